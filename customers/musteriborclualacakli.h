#pragma once

// musteriborclualacakli ("TÜM BORÇLULAR VE ALACAKLILAR RAPORU"): on demand every debtor ("Tüm
// Borçlular") or every creditor ("Tüm Alacaklılar") with the count and the sum of their balances.
// Balances come from all of each customer's movements. Opens empty; "Döküm &Al" prints the
// ticked rows with the list's total and count.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class QLabel;
class QTreeView;
class SatirModeli;
class VeriBaglanti;

class musteriborclualacakli : public Pencere
{
    Q_OBJECT

public:
    explicit musteriborclualacakli(const QString &firmaAdi = {}, QWidget *parent = nullptr);
    ~musteriborclualacakli() override;

    QTreeView *ListView1;
    SatirModeli *model;
    QLabel *toplamtutarlbl;
    QLabel *csayi;
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *Button2; // "Döküm &Al"
    Dugme *Option1; // "Tüm Borçlular"
    Dugme *Option2; // "Tüm Alacaklılar"
    Dugme *Button8; // "Ka&pat -ESC-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void BorcluCariYukle();
    void AlacakliCariYukle();
    void DokumAl();

private:
    void yukle(bool borclular);

    QString m_firmaAdi;
};
