#pragma once

// What a window must keep on a shop's screen, read from the window as it is drawn:
//  - every visible button, check box and radio button at least as large as its size hint;
//  - every row of a list at least as tall as the line of its font;
//  - every text (captions, boxes, list cells and headings) at least 4.5:1 against what is
//    drawn behind it, measured on the window's picture, disabled controls included (a shut box
//    still shows its figure; a list shut while a panel is open is greyed on purpose), and a
//    button's caption also while the button is held down and, for one that stays pressed (a
//    choice, a toggle), in its other state; a label whose colours the window's design fixes
//    (ui/renk.h, renkleriSabitle: a white title on a red band) at least the 3:1 of a title band;
//  - a disabled button, and a menu's entry once disabled, seen to be shut: the colour of its text
//    at least KapaliAyrimi apart from the colour it has enabled (each menu of the window is drawn
//    with its first entry enabled and disabled in turn);
//  - a check box, radio button or toggle button visibly different when checked (at least a
//    few pixels changing by 3:1 or more);
//  - no list column wider than its list, none starting beyond the list's right edge, and, where
//    every column would fit whole, none cut short and none ending beyond the edge;
//  - the window itself inside a 1366 x 768 screen, and wide enough for its title bar to show its
//    whole title;
//  - the keys of a keypad (a grid of buttons with a key's caption) of about one width, none
//    squeezed to less than 3/5 of the widest.
// Each fault is one line naming the control ("DokumAl: 40x20 below its size hint 86x32").

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QStringList>

#include <functional>

class QWidget;

inline constexpr QSize DukkanEkrani(1366, 768);

// Every fault of the shown window; empty when it keeps every rule. The window must be shown
// and laid out; its picture is taken here.
QStringList ekranKusurlari(QWidget *pencere);

// Whether the window is too narrow for its title bar to show its whole title (followed by the
// program's display name, as a window manager writes it) in a bold title font beside the bar's
// icon and buttons: the fault, or an empty text.
QString baslikKusuru(const QWidget *pencere);

// The contrast between a text and what is behind it inside a rectangle of a picture: the
// background is the rectangle's commonest colour, the text the colour that stands out most from
// it, taken over enough pixels that a stray pixel does not count (enAzPiksel; fewer for a
// caption of a sign or two, or a cell, whose glyphs are only a few pixels). 1 when nothing
// stands out.
double yaziKontrasti(const QImage &resim, const QRect &alan, int enAzPiksel = 4);

// The background of a rectangle of a picture (its commonest colour), the colour of its text (the
// one that stands out most from it, as yaziKontrasti takes it) and the contrast between the two.
struct YaziRengi
{
    QRgb zemin = 0;
    QRgb yazi = 0;
    double kontrast = 1;
};
YaziRengi yaziRengi(const QImage &resim, const QRect &alan, int enAzPiksel = 4);

// The contrast ratio of two colours, as the web's accessibility rules define it.
double renkOrani(QRgb a, QRgb b);

// How far apart the text colours of a control enabled and disabled must be to be seen as two
// states (black against a mid grey is 3.3:1; a text drawn alike in both states is 1:1).
inline constexpr double KapaliAyrimi = 1.5;

// Whether the text inside the rectangle, drawn by ciz(true) enabled and by ciz(false) disabled,
// is drawn apart in the two states.
bool kapaliAyri(const std::function<QImage(bool acik)> &ciz, const QRect &alan);

// The faults of a menu: its first entry drawn alike enabled and disabled.
QStringList menuKusurlari(class QMenu *menu);

// What keeps a shown window from having a fixed border with only a close box in its title bar (or,
// kapatmaKutusu false, with no box at all): a minimise or maximise box, the title bar's default
// boxes asked for, no close box (or one), or a size that can change (its minimum, maximum and
// present size not one). Empty when it has that frame.
QStringList sabitCerceveKusurlari(QWidget *pencere, bool kapatmaKutusu = true);

// What keeps a shown window from fitting the screen it stands on: the window with its frame (and
// the least size a window manager keeps it at) larger than the screen's available area, a control
// of it cut by the window or by the panel it lies in (a list's rows scroll and are the list's), a
// button below its size hint, or a text in a type smaller than enAzPunto points. Each fault is one
// line naming the control.
QStringList ekranaSigmaKusurlari(QWidget *pencere, double enAzPunto);

// Whether switching the check of the button changes its picture visibly.
bool isaretGorunur(QWidget *pencere, class QAbstractButton *dugme);
