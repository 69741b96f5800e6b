#pragma once

// The bulk price panel of the product card window ("Zam / İndirim Oranı Bilgilerini Giriniz"):
// a rise or a cut, by a rate or by an amount, of the sale price of every listed product, in one
// write, with its progress bar. The window shows it from its menu and lists afresh when the
// prices have changed (fiyatlarDegisti).
//     zampanel = new FiyatDegisimPaneli(*model, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
//     connect(zampanel, &FiyatDegisimPaneli::fiyatlarDegisti, this, &urunler::UrunCinsiAra);

#include "products/urunislemleri.h"

#include <QFrame>

#include <functional>

class Dugme;
class MetinKutusu;
class QLabel;
class QProgressBar;
class QRadioButton;
class UrunlerModeli;
class VeriBaglanti;

class FiyatDegisimPaneli : public QFrame
{
    Q_OBJECT

public:
    using Baglanti = std::function<VeriBaglanti &()>;

    FiyatDegisimPaneli(const UrunlerModeli &model, Baglanti baglanti, QWidget *parent);

    QLabel *Label32;
    QRadioButton *Option1; // raise by a rate
    QRadioButton *Option2; // lower by a rate
    QRadioButton *Option3; // raise by an amount
    QRadioButton *Option4; // lower by an amount
    MetinKutusu *zamorani;
    MetinKutusu *indirimorani;
    MetinKutusu *zamtutari;
    MetinKutusu *indirimtutari;
    Dugme *Button20; // "&Uygula"
    Dugme *Button21; // "&Kapat"
    QProgressBar *pbar1;

    // The progress of a long write of the window (also its deletes).
    void ilerlemeGoster(int yapilan, int toplam);

Q_SIGNALS:
    // The listed products' prices were written; the window lists them afresh.
    void fiyatlarDegisti();

private:
    void Button20_Click();
    void fiyatDegistir(urunkarti::FiyatDegisimi tur, MetinKutusu *kutu);
    void Button21_Click();

    const UrunlerModeli &m_model;
    Baglanti m_baglanti;
};
