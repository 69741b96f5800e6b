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

// The red of warning texts, rows and title bands: it reads on white and white reads on it
// (6.5:1), where the pure red of the old program did not (4:1).
inline const QColor UyariKirmizisi(192, 0, 0);

// The blue of the windows' panels and bands, on which white reads (5:1; the old program's
// 68, 124, 219 gave 4:1).
inline const QColor PanelMavisi(46, 104, 204);

// The contrast ratio of two colours (1 to 21; text wants at least 4.5).
double kontrastOrani(const QColor &a, const QColor &b);
// Black or white, whichever reads better on the background.
QColor okunurYaziRengi(const QColor &zemin);
// The text colour itself when it stands out from the background by at least enAz; otherwise the
// same hue made lighter (on a dark background) or darker (on a light one) until it does, black
// or white at the end. A chosen interface colour never leaves a coloured text unreadable.
QColor okunurRenk(const QColor &yazi, const QColor &zemin, double enAz = 4.5);
