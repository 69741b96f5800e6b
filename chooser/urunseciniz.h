#pragma once

// The product chooser: a modal list of the products with a search, a group filter and a
// storage-place filter, a preview of the product picture, and the hand-over of the chosen
// barcode to the window that opened it. A right click on a row opens the menu that assigns the
// product to a favourite button of the till (three groups: 30, 30 and 18 buttons); each item
// writes its slot at once and the chooser stays open.
//
// Where the barcode goes is the caption of the hidden label kodnereye, set by the opener
// before it shows the window:
//   "VELOSTRA"      the till's barcode box (the box given to the constructor); the design value
//   "MUSTERIKARTI"  the customer card's product box (musteriKartiKutusu, set by the card), which
//                   also gets the focus; the window closes
//   anything else   the window closes and hands nothing over
// The chooser only writes the box: the cashier confirms the code in the till.
//
// It reads and writes on the connection its opener keeps (the till's, whose page cache then holds
// what the last opening read) when one is given; otherwise on a connection of its own while it is
// open. Every read of it is a finished statement, so it holds no read or write open on that
// connection between two events, and keeps no record set open there.
//
//     UrunSeciniz secici(Text1, this, &veriBaglanti());
//     secici.kodnereye->setText(QStringLiteral("VELOSTRA"));
//     modalAc(&secici);

#include "chooser/favoriler.h"
#include "chooser/urunsecimi.h"
#include "ui/dugme.h"
#include "ui/duzliste.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <memory>

class VeriBaglanti;
class ResimKutusu;
class UrunSecimModeli;

// The chooser's product list: one row per product on a model, so that a long product file
// builds no widget and keeps nothing per row. A right click on a row selects it and reports it; a
// double-click anywhere on the list reports itself.
class UrunListesiGorunumu : public DuzListe
{
    Q_OBJECT

public:
    explicit UrunListesiGorunumu(QWidget *parent = nullptr);

Q_SIGNALS:
    void rightClicked(const QModelIndex &row, const QPoint &globalPos);
    void doubleClickedAnywhere();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class UrunSeciniz : public Pencere
{
    Q_OBJECT

public:
    explicit UrunSeciniz(QLineEdit *kasaBarkodKutusu, QWidget *parent = nullptr,
                         VeriBaglanti *baglanti = nullptr);
    ~UrunSeciniz() override;

    // Loaders (each replaces the list and sets csayi).
    void HizliYukle();
    void UrunleriYukle();
    void GrupKoduUrunleriYukle();
    void KayitYerineGoreUrunleriYukle();
    void GrupYukle();
    void RenkOku();
    void aramakutusunusec();
    // The hand-over (aktarbtn, Esc, a double-click on the list).
    void aktarbtn_Click();
    // The favourite writers: slot n of a group gets the selected row's product. Only for a user
    // with the right to define favourites (the opener says so; none until then): without it a
    // right click opens no menu and a writer writes nothing, each saying so in a box.
    void FavoriYaz(FavoriGrubu grup, int n);
    void setFavoriTanimlayabilir(bool evet) { m_favoriTanimlayabilir = evet; }
    bool favoriTanimlayabilir() const { return m_favoriTanimlayabilir; }

    // Columns "Barkod", "Ürün Cinsi", "Satış Fiyatı", "Alış Fiyatı" (hidden, always empty),
    // "Ürün Grup Kodu", "Kayıt Yeri"; a row's barcode is column 0, its name column 1.
    UrunListesiGorunumu *ListView1;
    // The barcode of the selected row; empty when none.
    QString seciliBarkod() const;
    QFrame *Picture1;
    QComboBox *gruparacmb;
    QComboBox *depomagazacmb;
    MetinKutusu *urunbul;
    Dugme *urunaratxt;
    Dugme *aktarbtn;
    Dugme *jcbutton1;
    QLabel *Label12;
    QLabel *csayi;
    QLabel *Label3;
    QLabel *kodnereye;
    // The account card's product-code box, the receiver of "MUSTERIKARTI".
    QPointer<QLineEdit> musteriKartiKutusu;
    QFrame *Picture2;
    QLabel *Label16;
    QLabel *Image2;
    ResimKutusu *gorsel;
    QPixmap tempimage;
    QIcon ImageList1[2]; // in stock, stock low
    QMenu *menu;
    QMenu *grup1;
    QMenu *grup2;
    QMenu *resimligrup;

    // The menu item of slot n (1-based) of a group.
    QAction *menuOgesi(FavoriGrubu grup, int n) const;
    // The keys of the products listed, in list order, when the whole file, a group or a place is
    // listed (a search lists its rows without keys: empty).
    QVector<qint64> listedekiAnahtarlar() const;

protected:
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kur();
    void menuKur();
    void yukle(QVector<urunsecimi::Satir> satirlar);
    // Products as keys, their rows read as they are shown; azalanlar marks low stock.
    // Room for `beklenen` keys is made before they are read.
    void anahtarlarlaYukle(const char *sorgu, const QVariantList &degerler, bool azalanlar,
                           qsizetype beklenen = 0);
    void resimOnizle();
    void tamBoyGoster();
    void sagTik(const QModelIndex &row, const QPoint &globalPos);
    void ilkSatiriSec();
    void sayiyiGoster();

    // The connection given, or the window's own.
    std::unique_ptr<VeriBaglanti> m_kendiBaglantisi;
    VeriBaglanti *VeriBaglanti1 = nullptr;
    UrunSecimModeli *m_model;
    QPointer<QLineEdit> m_kasaBarkodKutusu;
    std::array<QAction *, 30> m_grup1{};
    std::array<QAction *, 30> m_grup2{};
    std::array<QAction *, 18> m_resimli{};
    // Refuses assigning to a user without the right, with the box; true when allowed.
    bool favoriHakkiVar();
    // The selected row's product as stored now (empty when no row is selected); none when it
    // cannot be read, or when another till deleted it since it was listed (a box names it).
    std::optional<urunsecimi::Satir> seciliUrun();
    // The row selected last, as the list showed it, with its key.
    urunsecimi::Satir m_gosterilen;
    bool m_favoriTanimlayabilir = false;
};
