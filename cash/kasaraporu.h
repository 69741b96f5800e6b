#pragma once

// kasaraporu ("DETAYLI KASA RAPORLAMASI"): what should be in the register over a range of
// days. "&Listele" (Enter) fills the four figures: every completed sale, money put in, money
// taken out and the balance (cash actually taken + money in - money out); a fifth figure shows
// the cash part of the sales that the balance counts. From here the user records money in and
// out, opens the movement list and prints the figures on kasa_rapor_net.fr3. The figures
// change only on "&Listele".
//     kasaraporu frm(kullanici, firmaAdi, this);
//     modalAc(&frm);

#include "cash/kasakayit.h"
#include "ui/pencere.h"
#include "ui/rakamdenetimi.h"

#include <QString>

#include <memory>

class Dugme;
class QDateEdit;
class QLabel;
class VeriBaglanti;

class kasaraporu : public Pencere
{
    Q_OBJECT

public:
    // kullanici: the signed-in user (stored with a movement); firmaAdi: printed on the movement list.
    kasaraporu(const QString &kullanici, const QString &firmaAdi, QWidget *parent = nullptr);
    ~kasaraporu() override;

    QDateEdit *DTPicker2; // first day
    QDateEdit *DTPicker3; // last day
    QLabel *kasaparagirlbl;
    QLabel *kasaparaciklbl;
    QLabel *toplamsatislbl;
    QLabel *nakitsatislbl;
    QLabel *sondurumlbl;
    Dugme *Button6;  // "&Listele"
    Dugme *Button2;  // "Döküm &Al"
    Dugme *Button1;  // "Kasaya Para Giriş"
    Dugme *Button3;  // "Kasadan Para Çık"
    Dugme *Button4;  // "Kasa Para Giriş/Çıkış"
    Dugme *Button12; // "Kapat -Esc-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    // "&Listele": reads the figures of the pickers' days.
    void Listele();
    // "Döküm &Al": the figures as they stand, on kasa_rapor_net.fr3.
    void DokumAl();

private:
    void hareketAc(bool giris);
    // The figures of the status (empty where one has no value); the printout takes them as shown.
    void rakamlariYaz(const kasakayit::Durum &d);

    QString m_kullanici;
    QString m_firmaAdi;
    RakamDenetimi m_rakamlar; // whether every figure of the last listing could be had
    // Whether the status shown was read (the zeros of the opening count as read); one that was not
    // is not printed.
    bool m_okundu = true;
};
