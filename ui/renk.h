#pragma once

// Painting a window with a colour; the colour numbers of the database are common/renksayisi.h.
// The stored colours are read by access/renkkayit.h; access/arayuzrengi.h paints a window with
// the stored interface colour.

#include "common/renksayisi.h"

class QLabel;
class QString;
class QWidget;

// Paints the background of a window or panel with the colour (invalid colours are ignored);
// its texts that have no colour of their own take the one that reads on it, and those with a
// colour of their own are kept readable on it (yazilariOkunurYap).
void pencereyiBoya(QWidget *widget, const QColor &color);

// Every label under kok that has a text colour of its own (a figure in green, a total in navy, a
// warning in red) gets that colour again, or, where it would not read at 4.5:1 on what lies
// behind it (the label's own back colour, else the nearest painted panel's, else the window's),
// the same hue made lighter or darker until it does. Run when a window is shown and whenever it
// or a panel of it is painted, so a chosen interface colour never hides a text. Labels whose
// colours come from a style sheet keep them, and so do those marked with renkleriSabitle.
void yazilariOkunurYap(QWidget *kok);

// The property that marks a label whose text and back colours the window's design fixes (a
// white title on a red band): no interface colour stands behind it, and the readability rule
// leaves it as it is. The window checks read it.
inline constexpr char SabitRenkOzelligi[] = "velostra_sabitRenk";
void renkleriSabitle(QLabel *etiket);

// A caption in white, for a panel painted in a dark colour.
QLabel *beyazEtiket(const QString &metin, QWidget *ust);
