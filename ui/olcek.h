#pragma once

// A window on a screen smaller than its design. Every window is laid out for the size its design
// gives it (the till at least 1200 x 706); a shop's monitor of 1024 x 768 has less room than
// that. Before such a window is shown for the first time it is scaled as one into the room its
// screen has for it: its type, the fixed and least sizes of its controls, its layouts' margins and
// spacing, the panels it places itself and their pictures, all by the one factor that makes its
// least size fit. Nothing else changes: the same controls in the same places, only smaller, every
// one inside the window. A window whose least size fits keeps its design as it is. Pencere does
// this for every window.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace olcek {

// The room a window may take on its screen for itself, its frame left out: the screen's
// available area less the window manager's frame (what the window system says of it, or a
// title bar of the style's height while the window has no frame yet).
QSize pencereAlani(const QWidget *pencere);

// The factor that brings the least size into the room: 1 when it fits.
double gerekenOran(QSize enAz, QSize alan);

// Scales the window as one by the factor, from its design (as it was at its first scaling); 1
// gives the design back. Sizes are rounded, type sizes kept to a quarter point.
void olcekle(QWidget *pencere, double oran);

// The factor the window has been scaled by (1 when never).
double oran(const QWidget *pencere);

// Makes the window fit its screen as the heading says; called before it is shown.
void ekranaSigdir(QWidget *pencere);

} // namespace olcek
