#pragma once

// The look every window of the program shares: Qt's own style with what a shop's screen needs
// on top. Installed once for the whole program when the first window is made (Pencere does so),
// so the standard dialogs get it too:
//  - a list row is tall enough for the tallest Turkish letters of its font: the dots of İ, Ü and
//    Ö stand above the font's ascent and a row of the font's own height cuts them off;
//  - a selected row is drawn on a blue on which its white text reads (4.5:1 and more);
//  - a disabled box (a line, a date, a number, a drop-down or a text box) shows its text in the
//    text's own colour on the grey of a shut box, and a disabled button or label its caption in a
//    grey that still reads (5:1 and more), not the style's faint one; a disabled menu entry or list
//    keeps the style's faded text, so that what cannot be used is seen to be shut; a list row in a
//    colour of its own (a critical stock's red) fades with the rest of its shut list;
//  - a button whose caption is a key's (a digit, a letter or two, a few signs: "7", "X", "...")
//    is as wide as its caption needs instead of as wide as a dialog's "Tamam".
// Selected, ticked and pressed states of the windows' own buttons: ui/dugme.h.

#include <QColor>

class QFont;

void pencereStiliniKur();

// The height of a list row that shows a line of the font whole, Turkish capitals and
// descenders included, drawn centred as the lists draw it.
int turkceSatirYuksekligi(const QFont &font);

// The selection's colour and the text on it.
inline const QColor SecimRengi(31, 95, 168);
inline const QColor SecimYaziRengi(255, 255, 255);
// The caption of a disabled button or label.
inline const QColor KapaliYaziRengi(95, 95, 95);
