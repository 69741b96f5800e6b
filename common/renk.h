#pragma once

// Painting a window with a colour; the colour numbers of the database are common/renksayisi.h.
// The stored colours are read by options/renkkayit.h; options/arayuzrengi.h paints a window with
// the stored interface colour.

#include "common/renksayisi.h"

class QWidget;

// Paints the background of a window or panel with the colour (invalid colours are ignored);
// its texts that have no colour of their own take the one that reads on it.
void pencereyiBoya(QWidget *widget, const QColor &color);
