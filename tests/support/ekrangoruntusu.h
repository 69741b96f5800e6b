#pragma once

// Checks on a window as it is drawn, for the tests that keep a picture of it: a picture that is
// not one flat colour, and controls that are shown whole inside it with their text drawn in a
// colour that stands out from what is behind it.

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

class QWidget;

// Distinct colours in the picture (counted up to enough).
int renkSayisi(const QImage &resim, int enFazla = 64);

// Pixels of the rectangle whose colour lies near renk (the sum of the channels' differences at
// most tolerans).
int yakinPikselSayisi(const QImage &resim, const QRect &alan, const QColor &renk, int tolerans = 90);

// What is wrong with each control as the window's picture shows it, one line per fault ("Text1:
// outside the picture", "Label3: text cut short", "aktar: text not drawn"); empty when every
// control is shown, lies inside the picture, is wide enough for its text and has its text drawn.
// The picture is the window's grab().
QStringList kusurluKontroller(QWidget *pencere, const QImage &goruntu, const QList<QWidget *> &kontroller);
