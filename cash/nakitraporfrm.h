#pragma once

// nakitraporfrm ("SATIŞ NAKİT RAPORLARI"): the payment of every completed sale of a range of
// days with the card, cash and overall totals, and the correction of one payment's amounts
// (card + cash + the discount of the sale must make the total, as at the till). The printout
// of the ticked rows (satis_nakit_rapor.fr3) sits behind hidden buttons.
//     nakitraporfrm frm(firmaAdi, this);
//     modalAc(&frm);

#include "cash/kasaraporkayit.h"
#include "ui/pencere.h"
#include "ui/rakamdenetimi.h"

#include <QString>

#include <memory>

class Dugme;
class ListeGorunumu;
class MetinKutusu;
class QDateEdit;
class QFrame;
class QLabel;
class VeriBaglanti;

class nakitraporfrm : public Pencere
{
    Q_OBJECT

public:
    explicit nakitraporfrm(const QString &firmaAdi, QWidget *parent = nullptr);
    ~nakitraporfrm() override;

    QDateEdit *DTPicker1;
    QDateEdit *DTPicker2;
    ListeGorunumu *ListView1;
    QLabel *kartlbl;
    QLabel *nakitlbl;
    QLabel *toplamtutarlbl;
    Dugme *Button1;     // "&Listele"
    Dugme *Button2;     // "&Düzenle"
    Dugme *Button3;     // "Döküm &Al" (hidden)
    Dugme *tumunusec;   // hidden
    Dugme *tumunubirak; // hidden
    Dugme *Button4;     // "Ka&pat -ESC-"

    QFrame *Picture4; // correction panel
    MetinKutusu *karttxt;
    MetinKutusu *nakittxt;
    MetinKutusu *tutartxt;
    QLabel *otokodlbl;
    QLabel *iskontolbl; // the sale's discount, part of the total
    Dugme *jcbutton7;   // "&Uygula"
    Dugme *jcbutton8;   // "&Vazgeç"

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void OdemeleriYukle();
    void KaydiBul();
    void duzenle();
    void DokumAl();

private:
    QString m_firmaAdi;
    kasarapor::Odeme m_acilan; // the payment the correction panel was opened on, as read then
    RakamDenetimi m_rakamlar;  // whether the totals of the last listing could all be had
};
