#pragma once

// The till's button strip along the bottom (Picture2): finish the sale, delete a line, clear,
// change a line, hold the sale or take the held one back, define favourites, options and the
// safe exit. While a sale is held "BEKLEYEN SATIŞLAR" (Button6) stands in the place of
// "SATIŞI BEKLET" (Button5) and changes its colour every 0,4 s (Timer5). The till wires the
// buttons to its steps.

#include <QFrame>

class Dugme;

namespace platform {
class Zamanlayici;
}

class KomutCubugu : public QFrame
{
    Q_OBJECT

public:
    explicit KomutCubugu(QWidget *parent);

    Dugme *jcbutton1;  // "SATIŞI BİTİR -F5-"
    Dugme *jcbutton2;  // "SATIR SİL -F6-"
    Dugme *jcbutton3;  // "TEMİZLE  -F7-"
    Dugme *jcbutton4;  // "DEĞİŞTİR -F8-"
    Dugme *Button5;    // "SATIŞI BEKLET"
    Dugme *Button6;    // "BEKLEYEN SATIŞLAR"
    Dugme *jcbutton12; // "FAVORİ ÜRÜN TANIMLAMA"
    Dugme *jcbutton5;  // "SEÇENEKLER -F9-"
    Dugme *jcbutton9;  // "GÜVENLİ ÇIKIŞ"
    platform::Zamanlayici *Timer5;

    // A held sale waits (the blinking "BEKLEYEN SATIŞLAR") or none does ("SATIŞI BEKLET", white
    // again).
    void bekleyenGoster(bool var);
};
