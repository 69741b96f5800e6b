#pragma once

// "ÜRÜN FİYAT GÖR": the price checker. A scanned or typed barcode shows the product's name,
// price, stock and picture without touching the basket; every lookup that finds exactly one
// product adds a row to the query log ENCOKSORGULANAN, which "En Çok Sorgulanan Ürünler" counts.
//
// Opened modal, maximised, by the till (fiyatgor, the basket menu's urunfiyatgorfull, F9) and
// by the options:
//     urunfiyatgorfrm frm(this);
//     modalAc(&frm);

#include "ui/pencere.h"

#include <QPixmap>

#include <array>
#include <memory>

class Dugme;
class MetinKutusu;
class QFrame;
class QLabel;
class ResimDugmesi;
class ResimKutusu;
class SifreTusTakimi;
class VeriBaglanti;

class urunfiyatgorfrm : public Pencere
{
    Q_OBJECT

public:
    explicit urunfiyatgorfrm(QWidget *parent = nullptr);
    ~urunfiyatgorfrm() override;

    QFrame *urunpanel;
    QFrame *Picture2;
    ResimDugmesi *aicAlphaImage2;
    MetinKutusu *barkodtxt;
    Dugme *urunsec;
    SifreTusTakimi *tusTakimi;
    std::array<Dugme *, 10> letter{};
    Dugme *back;
    Dugme *Button4;
    QLabel *Label15;
    QLabel *Label12;
    QLabel *Label13;
    QLabel *Label1;
    QLabel *barkodlbl2;
    QLabel *urunlbl2;
    QLabel *fiyatlbl2;
    QLabel *stokdurumu;
    ResimKutusu *gorselgor;
    QLabel *tempimage;
    Dugme *Button1;
    Dugme *Button2;

    // Looks up the barcode box's text and shows what it finds.
    void FiyatGorun();
    // Writes one query-log row from the labels of the product shown.
    void SorguEkle();
    // The window's colour from RENKLER.
    void RenkOku();

protected:
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ara();
    void panoyuOrtala();

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;
    std::unique_ptr<VeriBaglanti> VeriBaglanti2;
    bool m_silBosKutuda = false;
};
