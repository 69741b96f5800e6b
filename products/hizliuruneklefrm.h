#pragma once

// Quick add of a product (" HIZLI ÜRÜN EKLE"): the till writes a code it did not find into
// barkodtxt and shows the window modal; the cashier completes the card and adds the product.
//     hizliuruneklefrm f(this);
//     f.barkodtxt->setText(code);
//     modalAc(&f);
// The window connects and fills its group list when it is made. Each add that passes the
// checks empties the boxes (group and storage place stay chosen) and the window stays open for
// the next product until the cashier closes it. It hands nothing back: a product added here is
// sold when its code is entered again.

#include "common/dugme.h"
#include "common/metinkutusu.h"
#include "common/pencere.h"
#include "common/resimdugmesi.h"
#include "products/otomatikbarkod.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <memory>

class VeriBaglanti;

class hizliuruneklefrm : public Pencere
{
    Q_OBJECT

public:
    explicit hizliuruneklefrm(QWidget *parent = nullptr);
    ~hizliuruneklefrm() override;

    QLabel *Label16;        // banner
    MetinKutusu *barkodtxt; // barcode
    Dugme *jcbutton12;      // "Otomatik"
    MetinKutusu *uruntxt;   // name
    MetinKutusu *alistxt;   // purchase price
    MetinKutusu *satistxt;  // sale price
    MetinKutusu *stoktxt;   // stock
    MetinKutusu *kritiktxt; // critical stock
    QComboBox *grupcmb;
    QComboBox *depomagazacmb;
    QLabel *Label7;       // hint under the prices
    ResimDugmesi *Image3; // preview; a click shows it full size
    ResimDugmesi *Image4; // hidden, holds the placeholder
    Dugme *Button4;       // "S&eç": picks a picture file
    Dugme *jcbutton7;     // "Ürünü &Ekle" (default button)
    Dugme *jcbutton8;     // "&Vazgeç" (cancel button)

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    // The picture the add writes (the preview's, at its own size).
    QImage onizleme() const { return m_onizleme; }

    // The draws behind "Otomatik"; tests set a fixed sequence.
    void setBarkodKaynagi(BarkodKaynagi kaynak) { m_barkodKaynagi = std::move(kaynak); }

    void GrupYukle();
    void BARKODOLUSTUR();
    // Writes the preview as the picture file of the barcode; false when it could not.
    bool ResimEkle(const QString &barkod);
    // Duplicate test, question and insert; true when the row was inserted.
    bool UrunEkle(const QString &barkod);
    // 1 when a product with the barcode exists (one box per such product), else 0.
    int UrunKodVArmi(const QString &barkod);
    void KutuTemizle();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void jcbutton12_Click();
    void Button4_Click();
    void Image3_Click();
    void jcbutton7_Click();
    void onizlemeyeKoy(const QImage &resim);
    QWidget *alanKutusu(int alan) const;

    QImage m_onizleme;
    BarkodKaynagi m_barkodKaynagi;
    bool m_ilkGosterim = true;
};
