#pragma once

// Figures shown whole. A figure (a total, a balance) that is wider than the room its control
// has is drawn in a smaller type rather than cut: the same face in the largest smaller size that
// holds it, and the control's tooltip gives the figure as well while its type is smaller than
// its own.

#include <QFont>
#include <QString>

class QLabel;

// The type the text stands whole in within yer pixels: the font itself when it fits, else the
// same face in the largest smaller size (in steps of a quarter point, or of a pixel for a font
// sized in pixels) that holds it, down to the smallest size there is.
QFont sigdirilmisYazi(const QFont &taban, const QString &metin, int yer);

// Keeps a one-line label's text whole from now on, whatever text the window gives it later: the
// label's type shrinks to the room the label has, and grows back to the label's own (the font it
// has now) when the room or a shorter text allows. The label asks its layout for the room its
// text takes in its own type, but may be given less: a window of many figures then fits its
// screen with every figure in it.
void rakamiSigdir(QLabel *etiket);
