#pragma once

// The database engine's failures in the shop's words. Every box that reports a failed read or
// write shows what happened and what to do in Turkish; the engine's own English text follows
// on a second line, for the technician only. The text is never empty.

#include <QString>

struct sqlite3;

namespace vthata {

// The text for a failure with the engine's result code (primary or extended) and its message.
// kod 0 (unknown) is found from the message when it is one of the engine's standard texts.
QString metin(int kod, const QString &motorMetni);
// The connection's last failure (its extended code and message).
QString metin(sqlite3 *db);

// The first line alone: what happened and what to do.
QString aciklama(int kod, const QString &motorMetni = {});

// The technician's part of a text in these words (what follows its "Teknik bilgi:"), for a note
// that has already said what happened; the text itself when it has no such part.
QString teknik(const QString &neden);

// The reason of a member that needs a connection when there is none.
QString baglantiYok();

} // namespace vthata
