#pragma once

// Colours as the database stores them, without a window: the 32-bit colour number of the old
// program, blue in the high byte and red in the low one (0x00BBGGRR), written as decimal text
// ("8454016").

#include <QColor>
#include <QString>

// The colour of a stored number; invalid for text that is no number or a system-colour
// number (negative or above 0xFFFFFF), so the caller keeps its own colour.
QColor vbRengi(const QString &number);
QColor vbRengi(qint64 number);
// The stored number of a colour, as decimal text.
QString vbRengiMetni(const QColor &color);
qint64 vbRengiSayisi(const QColor &color);

// The interface colour the program is delivered with, and the colour the windows paint
// themselves with before they read the stored one: a blue on which white text reads.
inline constexpr qint64 TeslimArayuzRengi = 12871732; // 0x00C46834

// The contrast ratio of two colours (1 to 21; text wants at least 4.5).
double kontrastOrani(const QColor &a, const QColor &b);
// Black or white, whichever reads better on the background.
QColor okunurYaziRengi(const QColor &zemin);
