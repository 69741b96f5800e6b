#pragma once

// "EN ÇOK SORGULANAN ÜRÜNLER": the products looked up most often in the price checker between
// two dates, from its query log ENCOKSORGULANAN, and the super-administrator's reset of that log.
// Opened modal by the price checker's "En Çok Sorgulanan Ürünler".

#include "ui/pencere.h"

#include <QDate>

#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QDateEdit;
class QFrame;
class QLabel;
class SuperAdminPaneli;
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
    SuperAdminPaneli *Picture2;
    MetinKutusu *adminsifretxt;
    Dugme *Button9;
    Dugme *Image2;

    // Lists the products of the range tarih1..tarih2, most queried first.
    void EnCokSorgulananUrunler();
    // Asks, then deletes the log rows of the listed range and lists again.
    void Sifirla();

private:
    void sifirlamaPaneliniAc();
    void paneliKapat();

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    // The range the list shows; the reset deletes exactly these days.
    QDate m_listeBas;
    QDate m_listeSon;
};
