#pragma once

// The till's quick product search (Picture12): a panel inside the till window that lists the
// products of one storage place ("DEPO" or "MAĞAZA") or those matching a search text, and hands
// a double-clicked product's barcode to the till for selling.
//
// What the till does with it:
//     Picture12 = new UrunAramaPaneli(this);            // hidden until Ac()
//     connect(Picture12, &UrunAramaPaneli::urunSecildi, this, [this](const QString &barkod) {
//         Text1->setText(barkod);
//         aktar();                                      // exactly as "Aktar -Enter-"
//     });
//     connect(Picture12, &UrunAramaPaneli::acikDegisti, Button4,
//             [this](bool acik) { Button4->setEnabled(!acik); });
//     connect(Picture12, &UrunAramaPaneli::barkodKutusunaDon, Text1, qOverload<>(&QWidget::setFocus));
//     Button4 click -> Picture12->Ac();  payment panel / "..." -> Picture12->Kapat();
//
// The storage place chosen last is remembered in the empty flag files magaza.oto / depo.oto of
// the program folder: the panel opens on "MAĞAZA" when magaza.oto exists, else on "DEPO".
//
// Every change of the search text lists again. So that a keystroke stays quick with a large
// product file, the panel keeps the product rows in name order (UrunAramaListesi) and brings them
// up to date at each list by reading only the products written since.

#include "till/urunarama.h"
#include "ui/duzliste.h"

#include <QFrame>
#include <QPixmap>
#include <QVector>

#include <memory>

class MetinKutusu;
class Pencere;
class QLabel;
class QRadioButton;
class ResimDugmesi;
class UrunListesiModeli;
class VeriBaglanti;

class UrunAramaPaneli : public QFrame
{
    Q_OBJECT

public:
    using Urun = UrunAramaListesi::Urun;

    // Reads through its own connection to data.pvx, opened at the first list.
    explicit UrunAramaPaneli(QWidget *parent = nullptr);
    ~UrunAramaPaneli() override;

    QRadioButton *Tumubtn;
    QRadioButton *Depobtn;
    QRadioButton *Magazabtn;
    MetinKutusu *urunbul;
    // Columns "Barkod", "Ürün Cinsi", "Satış Fiyatı", "Stok Yeri"; a row's barcode is column 0.
    DuzListe *ListView2;
    QLabel *Label11;
    QLabel *urunsayisilbl;
    ResimDugmesi *Image5; // closes the panel
    ResimDugmesi *Image6; // decoration

    // Shows the panel on the remembered storage place and lists its products.
    void Ac();
    // Hides the panel (payment panel, product chooser); the list and the search stay as they are.
    void Kapat();
    bool acik() const { return !isHidden(); }

    // The products of the selected storage place, by name.
    void DepoMagazaUrunleriYukle();
    // The products whose barcode, name or storage place contain the search text, by name.
    void UrunleriYukle();
    // A double-click on the list: the selected product goes to urunSecildi.
    void ListView2_DblClick();

Q_SIGNALS:
    // A product to sell: the till writes it into its barcode box and runs its sale step.
    void urunSecildi(const QString &barkod);
    // The panel was opened (true) or closed (false): the till's Button4 is disabled while open.
    void acikDegisti(bool acik);
    // The panel's own close picture was clicked: the focus goes back to the barcode box.
    void barkodKutusunaDon();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VeriBaglanti *baglanti();
    // Brings the kept product rows up to date; false when the database cannot be read.
    bool urunleriTazele();
    void yerSecildi(bool magaza);
    // Lists rows of the kept products (liste) or of a database search (sqlSonuc); neither: none.
    void goster(const UrunAramaListesi *liste, const QVector<Urun> *sqlSonuc, QVector<int> satirlar);
    void sqlIleAra(const QString &metin);

    std::unique_ptr<VeriBaglanti> m_vb;
    UrunAramaListesi m_liste;
    QVector<Urun> m_sqlSonuc; // a search with LIKE wildcards in it, answered by the database itself
    UrunListesiModeli *m_model;

public:
    // The kept rows, for tests.
    const UrunAramaListesi &liste() const { return m_liste; }
};

// Product pictures as the till's windows show them (products/urunresmi.h): UrunResim/<barkod>.jpg
// in the program folder.
namespace urungorseli {

// The placeholder of a product without a picture in the till's windows: an open cardboard box.
QPixmap yerTutucu();
// The product's picture; the placeholder when there is no file, the file is no picture, or the
// code could name a file outside UrunResim ("../x", "a/b").
QPixmap resim(const QString &barkod);
// A picture full size in the picture window TamEkran, modal over opener.
void TamEkrandaGoster(Pencere *opener, const QPixmap &resim);
// "ÜRÜN GÖRSELİ": the product's picture (or the placeholder) full size in TamEkran, modal over opener.
void UrunGorseliGoster(Pencere *opener, const QString &barkod);

} // namespace urungorseli

// Small pictures the till's side windows draw for themselves, at any size in pixels.
namespace kasaresimleri {

// A magnifier: the search panel's row icon and the search buttons.
QPixmap buyutec(int boyut);
// A white cross on a red disc: closes a panel.
QPixmap kapat(int boyut);

} // namespace kasaresimleri
