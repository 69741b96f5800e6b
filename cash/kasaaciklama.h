#pragma once

// kasaaciklama ("KASA PARA GİRİŞ VE ÇIKIŞLARI"): every cash movement with the money-in and
// money-out totals. Rows are ticked for the printout (kasagiriscikis.fr3) and for deleting;
// the ticked movements are deleted, all in one go, only after the super-administrator password.
// The count shows the rows after a load and "ticked/rows" after every change of the ticks.
//     kasaaciklama frm(firmaAdi, this);
//     modalAc(&frm);

#include "ui/pencere.h"
#include "ui/rakamdenetimi.h"

#include <QString>

#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QFrame;
class QLabel;
class SuperAdminPaneli;
class VeriBaglanti;

class kasaaciklama : public Pencere
{
    Q_OBJECT

public:
    explicit kasaaciklama(const QString &firmaAdi, QWidget *parent = nullptr);
    ~kasaaciklama() override;

    ListeGorunumu *ListView1;
    QLabel *toplamgirislbl;
    QLabel *toplamcikislbl;
    QLabel *csayi;
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *Button2; // "Döküm &Al"
    Dugme *Button3; // "İşaretli İşlemleri Sil"
    Dugme *Button4; // "Kapat -ESC-"

    SuperAdminPaneli *Picture2; // the password panel
    MetinKutusu *adminsifretxt;
    Dugme *Button9; // "&Onayla"
    Dugme *Image2;  // hides the panel

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void KasaAciklamaYukle();
    void SecilenleriTopla();
    void KasaGircikDokumAl();

private:
    void silmePaneliniAc();
    void SecilenleriSil();
    void paneliKapat();

    QString m_firmaAdi;
    RakamDenetimi m_rakamlar; // whether the totals of the last listing could all be had
};
