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

#include "products/urunkartiduzenleyici.h"
#include "ui/pencere.h"

#include <QLabel>

#include <memory>

class VeriBaglanti;

class hizliuruneklefrm : public Pencere
{
    Q_OBJECT

public:
    explicit hizliuruneklefrm(QWidget *parent = nullptr);
    ~hizliuruneklefrm() override;

    QLabel *Label16; // banner
    // The card: its boxes, lists, picture and buttons ("Ürünü &Ekle" the default button,
    // "&Vazgeç" the cancel button); a click on its picture shows it full size.
    UrunKartiDuzenleyici *kart;
    MetinKutusu *barkodtxt; // the card's barcode box, which the till fills

    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    // The picture the add writes (the preview's, at its own size).
    QImage onizleme() const { return kart->resim(); }

    // The draws behind "Otomatik"; tests set a fixed sequence.
    void setBarkodKaynagi(BarkodKaynagi kaynak) { kart->setBarkodKaynagi(std::move(kaynak)); }

    void GrupYukle() { kart->GrupYukle(); }
    void BARKODOLUSTUR() { kart->BARKODOLUSTUR(); }
    // Writes the preview as the picture file of the barcode; false when it could not.
    bool ResimEkle(const QString &barkod) { return kart->ResimEkle(barkod); }
    // Duplicate test, question and insert of the boxes under the barcode; true when inserted.
    bool UrunEkle(const QString &barkod) { return kart->UrunEkle(kart->kutulardakiKayit(barkod)); }
    // 1 when a product with the barcode exists (one box per such product), else 0.
    int UrunKodVArmi(const QString &barkod) { return kart->UrunKodVArmi(barkod); }
    void KutuTemizle() { kart->KutuTemizle(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void jcbutton7_Click();

    bool m_ilkGosterim = true;
};
