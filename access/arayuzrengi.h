#pragma once

// The colour step of the windows: each window or panel painted with the stored interface colour.

#include <initializer_list>

class QWidget;
class VeriBaglanti;

// Reads the interface colour and paints each window or panel with it (nothing when the colour
// cannot be read).
void arayuzRenginiUygula(VeriBaglanti &vb, std::initializer_list<QWidget *> boyanacaklar);
