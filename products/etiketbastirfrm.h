#pragma once

// The shelf label ("ETİKET BASTIR"): one label of one product on yerlietiket.fr3 with its
// barcode, name, sale price, unit price, price-change date, place of production and the firm's
// name, shown in the previewer. The opener presets the product and lends its connection:
//     etiketbastirfrm f([this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
//     f.urun_barkodu->setText(barkod); f.urun_cinsi->setText(ad); f.satistxt->setText(fiyat);
//     f.setFirmaAdi(firma);
//     modalAc(&f);
// The window writes nothing in the database; through the opener's connection it reads only
// whether what Enter ends in a price box is a product's barcode (scanned there by mistake).

#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QDateEdit>
#include <QLabel>

#include <functional>

class VeriBaglanti;

class etiketbastirfrm : public Pencere
{
    Q_OBJECT

public:
    using Baglanti = std::function<VeriBaglanti &()>;

    explicit etiketbastirfrm(Baglanti baglanti, QWidget *parent = nullptr);

    void setFirmaAdi(const QString &firmaAdi) { m_firmaAdi = firmaAdi; }

    QLabel *urun_barkodu;
    QLabel *urun_cinsi;
    MetinKutusu *satistxt;
    MetinKutusu *birimtxt;
    QDateEdit *DTPicker1;
    MetinKutusu *uretimyeritxt;
    Dugme *Button1; // "Bastır"
    Dugme *Button2; // "Ka&pat -Esc-"

private:
    void Button1_Click();

    QString m_firmaAdi;
};
