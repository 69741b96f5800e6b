#pragma once

// A figure tile of a window's totals bar: a caption over the figure, in one box. The windows of
// the cash, the account card and the customer reports each give their tiles their own look. The
// figure is always shown whole: the tile takes the width its figure needs where the window has
// room, and where it has not the figure is drawn in a smaller type (its tooltip giving it too).

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

struct KaroBicimi
{
    // The caption's band: white bold text on it. None: a bold caption on the window's background.
    QColor baslikZemini{};
    // The caption's font, as a style sheet gives it ("bold 12pt 'Tahoma'"); empty: the window's, bold.
    QString baslikYazisi{};
    // A frame round the whole tile, of the width; none without a colour.
    QColor cerceve{};
    int cerceveKalinligi = 3;
    // A frame of 3 pixels round the figure alone; none without a colour.
    QColor degerCercevesi{};
    // The figure's background, the figure written in white or black, whichever reads on it; none:
    // the window's background and text colour.
    QColor degerZemini{};
    // The figure's point size; 0: the label's own times buyutme.
    double punto = 0;
    double buyutme = 1;
    int enAzGenislik = 0;
};

// A new tile on ust holding the caption and the figure label, which the window keeps and fills.
QWidget *rakamKarosu(const QString &baslik, QLabel *deger, const KaroBicimi &bicim, QWidget *ust);
