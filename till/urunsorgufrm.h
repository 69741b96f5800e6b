#pragma once

// "EN ÇOK SORGULANAN ÜRÜNLER": the products looked up most often in the price checker between
// two dates, from its query log ENCOKSORGULANAN, and the super-administrator's reset of that log.
// Opened modal by the price checker's "En Çok Sorgulanan Ürünler".

#include "common/pencere.h"

#include <QDate>

#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QDateEdit;
class QFrame;
class QLabel;
class ResimDugmesi;
class VeriBaglanti;

class urunsorgufrm : public Pencere
{
    Q_OBJECT

public:
    explicit urunsorgufrm(QWidget *parent = nullptr);
    ~urunsorgufrm() override;

    QLabel *Label8;
    ListeGorunumu *ListView3;
    QDateEdit *tarih1;
    QDateEdit *tarih2;
    QLabel *csayi;
    Dugme *Button10;
    Dugme *Button2;
    Dugme *Button3;
    QFrame *Picture2;
    QLabel *Label1;
    MetinKutusu *adminsifretxt;
    Dugme *Button9;
    ResimDugmesi *Image2;

    // Lists the products of the range tarih1..tarih2, most queried first.
    void EnCokSorgulananUrunler();
    // Checks the super-administrator password in the box; on success goes on to Sifirla.
    void SistemeGir();
    // Asks, then deletes the log rows of the listed range and lists again.
    void Sifirla();

private:
    void sifirlamaPaneliniAc();
    void onayla();
    void paneliKapat();

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    // The range the list shows; the reset deletes exactly these days.
    QDate m_listeBas;
    QDate m_listeSon;
};
