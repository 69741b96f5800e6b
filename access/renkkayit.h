#pragma once

// The colours of the single RENKLER row and the till's font of the single FONTS row, without a
// window.

#include <QColor>
#include <QFont>
#include <QString>

class VeriBaglanti;

// Reads the row ("SELECT * from RENKLER") and gives the interface colour and the list colour;
// false when the row cannot be read (the colours are then left as they were).
bool renkleriOku(VeriBaglanti &vb, QColor *arayuz, QColor *liste = nullptr);

// Stores a colour in a column of the row ("anaformcolor", "listviewcolor"); false when the write
// was refused (the reason in vb.sonHata()).
bool renkKaydet(VeriBaglanti &vb, const QString &sutun, const QColor &renk);
// Reads the FONTS row onto the font: its name (unless blank), its size (unless it is no positive
// number) and the four styles, and gives its colour (when renk is given); false when the row
// cannot be read (the font and colour are then left as they were).
bool yaziTipiOku(VeriBaglanti &vb, QFont *yazi, QColor *renk = nullptr);
// Stores the font with its effects and its colour (black when invalid) in the FONTS row; false when
// the write was refused (the reason in vb.sonHata()).
bool yaziTipiKaydet(VeriBaglanti &vb, const QFont &yazi, const QColor &renk);
