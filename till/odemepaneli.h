#pragma once

// The till's payment panel (odemepanel): the payment kind, the split amounts, "Fiş Bastır" with
// the receipt number, the money handed over with its change, and the slide in and out. The
// till decides what a choice or a confirmation does to the basket; the panel keeps its own
// boxes, banknotes and movement.

#include "platform/zamanlayici.h"
#include "till/sepetkayit.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/resimdugmesi.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include <array>

class OdemePaneli : public QFrame
{
    Q_OBJECT

public:
    explicit OdemePaneli(QWidget *parent = nullptr);

    // The chosen kind and the boxes as the sale's checks read them.
    satis::OdemeGirisi odemeGirisi() const;
    satis::OdemeTuru tur() const;
    // The box of the chosen kind takes the total; split keeps what the cashier typed.
    void kutulariDoldur(const QString &toplam);
    // Card, cash, discount and money handed over back to "0" (the change follows).
    void sifirla();
    void paraUstu();
    void banknotEkle(int deger);
    // Card, cash and discount open for typing (split) or closed (one kind takes the total).
    void kutulariAc(bool acik);
    // The box a refused sale points at takes the focus.
    void kutuyaOdaklan(satis::OdemeKutusu kutu);

    // The slide: in from the left, or out and hidden. solKenar() is the left edge in twips.
    void iceriKaydir();
    void disariKaydir();
    int solKenar() const { return m_x; }

    QRadioButton *kkart;
    QRadioButton *nakit;
    QRadioButton *parcali;
    MetinKutusu *karttxt;
    MetinKutusu *nakittxt;
    MetinKutusu *iskontotxtt;
    QCheckBox *DokumAl;
    MetinKutusu *fisnotxt;
    MetinKutusu *paratxt;
    std::array<ResimDugmesi *, 6> aicAlphaImage{}; // aicAlphaImage[0] is aicAlphaImage1
    Dugme *jcbutton8;
    QLabel *Label2;
    QLabel *Label6;
    Dugme *satisonayla;
    Dugme *vazgec;
    QFrame *Shape4;
    platform::Zamanlayici *Timer1; // slide in
    platform::Zamanlayici *Timer2; // slide out

Q_SIGNALS:
    // The left edge moved: the till places the panel.
    void konumDegisti();

private:
    void slaytIceri();
    void slaytDisari();

    int m_x = -6000; // left edge in twips while it slides
};
