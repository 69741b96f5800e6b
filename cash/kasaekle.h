#pragma once

// KasaEkle ("KASA EKLE"): the names of the shop's registers. "&Ekle" adds the typed name after a
// question; "&Sil" (also Enter) deletes the selected one after a question whose Enter is No.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QFrame;
class QLabel;
class VeriBaglanti;

class KasaEkle : public Pencere
{
    Q_OBJECT

public:
    explicit KasaEkle(QWidget *parent = nullptr);
    ~KasaEkle() override;

    QFrame *Frame1;
    QLabel *Label1; // heading
    ListeGorunumu *ListView1;
    MetinKutusu *kasatxt;
    Dugme *Button10; // "&Ekle"
    Dugme *Button11; // "&Sil"
    Dugme *Button12; // "&Kapat -Esc-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void KasaYukle();
    void RenkOku();

private:
    void Button10_Click();
    void Button11_Click();
};
