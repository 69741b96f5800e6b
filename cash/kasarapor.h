#pragma once

// KasaRapor ("KULLANICI BAZLI RAPORLAR"): the completed sale lines of one user, or of all users
// ("TUMU"), over a range of days, with their totals; the ticked lines print on kasa_rapor.fr3.
// It also holds, behind two hidden buttons, the best-seller panel (ranked by quantity sold, its
// printout on kasa_rapor_grup.fr3 and its workbook) and the return of the selected sale line
// (the whole line, as the sales report returns it).
//     KasaRapor frm(firmaAdi, this);
//     modalAc(&frm);

#include "cash/raporsatislari.h"
#include "ui/pencere.h"

#include <QString>

#include <memory>

class Dugme;
class EnCokSatanPaneli;
class ListeGorunumu;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class VeriBaglanti;

class KasaRapor : public Pencere
{
    Q_OBJECT

public:
    explicit KasaRapor(const QString &firmaAdi, QWidget *parent = nullptr);
    ~KasaRapor() override;

    ListeGorunumu *ListView1;
    QFrame *Picture1;
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *jcbutton1; // "&Tasarla"
    Dugme *jcbutton2; // "&Döküm Al -F10-"
    Dugme *jcbutton3; // "&Kapat -Esc-"
    QDateEdit *DTPicker2;
    QDateEdit *DTPicker3;
    QComboBox *kasacmb;
    kasapencere::SatisRakamlari rakamlar; // the six figures under the list
    Dugme *Button1;                       // "&En Çok Satan Ürünler" (hidden)
    Dugme *jcbutton4;                     // "Seçileni İptal Et" (hidden)

    // The best-seller panel and the buttons the window adds to it.
    EnCokSatanPaneli *Frame2;
    Dugme *Button11; // "Excel'e Aktar"
    Dugme *Button2;  // "Döküm Al"

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    // The signed-in user: the refund of a return is paid from that till's drawer.
    QString kullanici;

    void TumKasaYukle();
    void KasaAdinaGoreYukle();
    void KasaYukle();
    void RenkOku();
    void ExceleAktar();
    void SeciliyiIadeEt();

protected:
private:
    void secimeGoreYukle();
    void yukle(bool tumu);
    void DokumAl();
    void EnCokSatanDokumAl();
    void paneliAc();

    QString m_firmaAdi;
};
