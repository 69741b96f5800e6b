#pragma once

// "STOKSUZ SATIŞ": the window of the sale of an item that has no product card (the checks and
// the rows it writes are StoksuzSatis, till/stoksuzsatis.h). No printout; the window stays open
// for the next such sale.
//
// The till opens it modal (Button7 "Barkodsuz Satış -F10-" and F10) and hands over the signed-in
// user, the caption of its label kasamizlbl:
//     stoksuzsatisfrm frm(kasamizlbl->text(), this);
//     modalAc(&frm);

#include "till/stoksuzsatis.h"
#include "ui/pencere.h"

#include <QString>

#include <memory>

class Dugme;
class MetinKutusu;
class QLabel;
class ResimDugmesi;
class VeriBaglanti;

class stoksuzsatisfrm : public Pencere
{
    Q_OBJECT

public:
    explicit stoksuzsatisfrm(const QString &kullanici, QWidget *parent = nullptr);
    ~stoksuzsatisfrm() override;

    // The user written into kasa_adi and kullanici (the till's kasamizlbl).
    void setKullanici(const QString &kullanici) { m_kullanici = kullanici; }
    QString kullanici() const { return m_kullanici; }

    MetinKutusu *barkodtxt;
    MetinKutusu *uruntxt;
    MetinKutusu *miktartxt;
    ResimDugmesi *down;
    ResimDugmesi *up;
    MetinKutusu *fiyattxt;
    MetinKutusu *tutartxt;
    Dugme *kkart;
    Dugme *nakit;
    Dugme *jcbutton7;
    Dugme *jcbutton8;
    MetinKutusu *karttxt;
    MetinKutusu *nakittxt;
    QLabel *kartnakitlbl;

    // Amount from quantity and price; the chosen payment kind's amount follows it.
    void HESAPLA();
    // The finish: checks, both rows, the till sound, the boxes reset, the confirmation.
    void Satisi_Bitir();

protected:
    bool keyPreview(QKeyEvent *event) override;

private:
    void odemeSec(bool kart);
    // A quantity step of the buttons (with the step sound) and of F2/F3, by the rules' one way.
    void miktarAdimi(int adim, bool sesli);
    void kutulariSifirla();
    MetinKutusu *kutu(StoksuzSatis::Kutu k) const;

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    QString m_kullanici;
};
