#pragma once

// The till's on-screen keypad of the quantity box (sanalklavye): the digits letter[0]..letter[9]
// ("2", "1", "3", "4", "5", "6", "7", "8", "9", "0") laid out 1 2 3 / 4 5 6 / 7 8 9 /
// Temizle 0 Kapat. A digit clicks ("tus.ses"), is added to the quantity and hands the focus back
// to the barcode box (a digit past the box's length refuses the quantity as typing it would); "Temizle"
// (jcbutton7) empties the quantity; "Kapat" (jcbutton6) hides the keypad, a quantity of nothing or zero
// becoming "1". The till shows it under the bar of the quantity box, at the box, its keys of one width,
// clear of what it must leave in view and to hand (the bar itself with the total, the critical-stock
// light and "Fiyat Gör"; the favourites): a press there reaches them.

#include <QFrame>
#include <QList>

#include <array>

class Dugme;
class MetinKutusu;

class MiktarKlavyesi : public QFrame
{
    Q_OBJECT

public:
    MiktarKlavyesi(MetinKutusu *miktar, QWidget *barkodKutusu, QList<QWidget *> acikKalanlar,
                   QWidget *parent);

    std::array<Dugme *, 10> letter{};
    Dugme *jcbutton7; // "Temizle"
    Dugme *jcbutton6; // "Kapat"

    // Shown just under the bar of the quantity box, at the box (further left where it would cover
    // one of acikKalanlar).
    void goster();
    // Kept there when the window changes its size.
    void yerlestir();

private:
    void kapat();

    MetinKutusu *m_miktar;
    QWidget *m_barkodKutusu;
    QList<QWidget *> m_acikKalanlar;
};
