#pragma once

// The colours of the single RENKLER row, without a window.

#include <QColor>

class VeriBaglanti;

// Reads the row ("SELECT * from RENKLER") and gives the interface colour and the list colour;
// false when the row cannot be read (the colours are then left as they were).
bool renkleriOku(VeriBaglanti &vb, QColor *arayuz, QColor *liste = nullptr);
