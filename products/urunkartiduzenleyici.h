#pragma once

// The product card editor: the boxes of one product (barcode, name, prices, stock, critical
// stock, group, storage place), its picture, the automatic barcode and the add (checks,
// duplicate test, question, insert, picture file). The product card window (urunler) shows it
// in its card panel, the quick add (hizliuruneklefrm) as its whole window; each window keeps its
// own save click and what follows a save.
//     UrunKartiDuzenleyici::Ayarlar ayarlar{...};
//     kart = new UrunKartiDuzenleyici(ayarlar, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, panel);
//     connect(kart->jcbutton7, &QPushButton::clicked, this, &Pencerem::kaydet);
// The controls keep the names the windows and their tests know them by. The editor paints no
// background: it shows the panel it stands on, and its captions are white.

#include "products/otomatikbarkod.h"
#include "products/urun.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class ResimKutusu;
class VeriBaglanti;

class UrunKartiDuzenleyici : public QWidget
{
    Q_OBJECT

public:
    // What the two windows do differently.
    struct Ayarlar
    {
        QString kaydetYazisi;      // the save button's caption
        QString stokYeriUyarisi;   // the check's text when no storage place is chosen
        QString ekleSorusuBasligi; // the title of "EKLEMEK İSTİYOR MUSUNUZ?" (empty: the program's)
        bool tekTiklaGoster;       // a click (true) or a double-click shows the picture full size
    };
    using Baglanti = std::function<VeriBaglanti &()>;

    UrunKartiDuzenleyici(const Ayarlar &ayarlar, Baglanti baglanti, QWidget *parent);

    MetinKutusu *barkodtxt;
    Dugme *jcbutton12; // "Otomatik"
    MetinKutusu *uruntxt;
    MetinKutusu *alistxt;
    MetinKutusu *satistxt;
    MetinKutusu *stoktxt;
    MetinKutusu *kritiktxt;
    QComboBox *grupcmb;
    QComboBox *depomagazacmb;
    QLabel *Label7;      // hint under the prices
    ResimKutusu *Image3; // the card's picture
    ResimKutusu *Image4; // hidden: the placeholder
    Dugme *Button4;      // "S&eç": picks a picture file
    Dugme *jcbutton7;    // the save (its caption from Ayarlar)
    Dugme *jcbutton8;    // "&Vazgeç"

    // Puts a control of the window beside the critical-stock box.
    void kritikYaninaKoy(QWidget *kontrol);

    // The draws behind "Otomatik"; tests set a fixed sequence.
    void setBarkodKaynagi(BarkodKaynagi kaynak) { m_barkodKaynagi = std::move(kaynak); }

    // The picture a save writes (the card's, at its own size) and putting one on the card.
    QImage resim() const { return m_resim; }
    void resmiGoster(const QImage &resim);

    // Fills the group list afresh, nothing chosen; the names, or none when they could not be read
    // (the list stays empty).
    std::optional<QStringList> GrupYukle();
    // Completes the barcode box's code with its check digit; the focus moves to the name.
    void BARKODOLUSTUR();
    // Barcode and name empty, prices "0,00", stocks "0", the placeholder; the group and storage
    // place stay chosen.
    void KutuTemizle();
    // Shows a stored product as stored. A group or place missing from its list stays the
    // product's own: it is added to the list for this card, so a save writes it back.
    void doldur(const urun::UrunKaydi &kayit);

    // The boxes as a record under the given barcode.
    urun::UrunKaydi kutulardakiKayit(const QString &barkod) const;
    // The save's checks in their order: the first failing one shows its box, takes the focus to
    // its control and gives no record. Then an empty price box becomes "0,00" with its box.
    std::optional<urun::UrunKaydi> denetle(const QString &barkod);
    // 1 when a product has the barcode (one box per such product; also when the lookup failed).
    int UrunKodVArmi(const QString &barkod);
    // Duplicate test, question and insert (the name in Turkish capitals); true when inserted.
    bool UrunEkle(const urun::UrunKaydi &kayit);
    // Writes the card's picture as the picture file of the barcode; false when it could not (a
    // picture that could not be written is told in a box).
    bool ResimEkle(const QString &barkod) const;
    QWidget *alanKutusu(urun::Alan alan) const;

private:
    void jcbutton12_Click();
    void Button4_Click();
    void resmiBuyukGoster();

    Ayarlar m_ayarlar;
    Baglanti m_baglanti;
    BarkodKaynagi m_barkodKaynagi;
    QImage m_resim;
    QHBoxLayout *m_kritikSatiri = nullptr;
};
