#pragma once

// The product card window's list without a window: which products a search or filter lists, in
// which order, the totals over them, the rows as the list shows them, and reading and updating
// one card. urunler shows these; tests call them directly.
//
// A list is held as the keys (otokod) of its products in list order, read whole once when it is
// loaded, beside its totals; the rows themselves are read a page at a time when the list shows
// them, so a search over a shop-sized file costs one query of totals and one walk of an index for
// the keys. Filtering, ordering and the totals run in SQL.

#include "common/decimal.h"
#include "products/urun.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

class VeriBaglanti;

namespace urunkarti {

// Sets up a connection for the list's queries (a page cache that holds a shop-sized file).
void listeBaglantisiniHazirla(VeriBaglanti &vb);

// The five loaders of the list.
enum class Arama {
    BarkodVeCins, // UrunAra: barcode or name contains the text
    Barkod,       // BarkodUrunAra: barcode contains the text (the first list of the window)
    Cins,         // UrunCinsiAra: name contains the text
    Grup,         // GrupUrunAra: the group equals the chosen one
    StokYeri,     // DepoMagazaUrunAra: the storage place equals the chosen one
};

struct Filtre
{
    Arama tur = Arama::Barkod;
    // The search text as typed, or the chosen group or storage place.
    QString metin;
};

// The list's columns, in their order.
enum Sutun { Barkod, UrunCinsi, AlisFiyati, SatisFiyati, Stok, KritikStok, GrupKodu, StokYeri, SutunSayisi };
QStringList sutunBasliklari();
// Whether a column holds numbers (sorted by value) or text.
bool sayiSutunu(int sutun);

// The order of a list: the loaders' own (by name), or a clicked column in a direction.
struct Siralama
{
    int sutun = -1; // -1: by name, as the loaders list
    bool azalan = false;
};

// The condition of a filter with its bound values. The search texts are compared in Turkish
// capitals and may stand anywhere in the column ("%" and "_" in them act as wildcards).
struct Kosul
{
    QString metin;
    QVariantList degerler;
};
Kosul kosul(const Filtre &filtre);

// The statement of the listed products' keys in list order. In the loaders' order (by name, equal
// names by key) it is answered from an index alone, walked in that order: the name's, the group's,
// or the search index, which holds barcode and place beside name and key; nothing is sorted.
Kosul anahtarSorgusu(const Filtre &filtre, const Siralama &siralama = {});
// The keys of the listed products in list order, read whole (room for `beklenen` of them made
// first: the count of the totals); no value when the query failed.
std::optional<QVector<qint64>> anahtarlar(VeriBaglanti &vb, const Filtre &filtre,
                                          const Siralama &siralama = {}, qsizetype beklenen = 0);

// The totals of the window over the listed products, in fixed point from the stored texts, summed
// without overflow whatever values the products hold. A value past the range, or a stored text
// that is no number ("abc", "12,5x", "12.50" with its point out of place), leaves the sums it takes
// part in without a value; the products holding such a text are counted (okunamayan, the first
// one's key in ilkOkunamayan). A blank cell adds nothing.
struct Toplamlar
{
    qint64 sayi = 0;
    DecimalSum alis;      // sum of alfiyat
    DecimalSum satis;     // sum of satfiyat
    DecimalSum stokAlis;  // sum of stok x alfiyat
    DecimalSum stokSatis; // sum of stok x satfiyat
    qint64 okunamayan = 0;
    qint64 ilkOkunamayan = 0;
    bool operator==(const Toplamlar &) const = default;
};
std::optional<Toplamlar> toplamlar(VeriBaglanti &vb, const Filtre &filtre);

// A loaded list: its keys in the loaders' order and its totals, read from one moment of the file,
// so that the totals are those of exactly the listed products. No value when either cannot be read.
struct Liste
{
    QVector<qint64> anahtarlar;
    Toplamlar toplamlar;
};
std::optional<Liste> listeOku(VeriBaglanti &vb, const Filtre &filtre);

// One product as the list shows it.
struct ListeSatiri
{
    qint64 otokod = 0;
    QString barkod;
    QString uruncinsi;
    QString alfiyat; // "#,##0.00", or as stored when it is no number
    QString satfiyat;
    QString stok; // as stored
    QString kritikstok;
    QString grupkodu;
    QString depomagaza;
    bool kritik = false;

    QString metin(int sutun) const;
};
// The rows of the given keys (a key whose product is gone has no row); no value on failure.
std::optional<QHash<qint64, ListeSatiri>> satirlar(VeriBaglanti &vb, const QVector<qint64> &anahtarlar);

// A stored price as the list shows it: "#,##0.00", or the stored text when it is no number.
QString fiyatGosterimi(const QString &kayitli);
// Red in the list: the critical stock above the stock, or either of them no number.
bool listedeKritik(const QString &stok, const QString &kritikstok);

// The product of the key as stored; no value when there is none or it cannot be read.
std::optional<urun::UrunKaydi> kartiOku(VeriBaglanti &vb, const QString &otokod);
// What writing a card over a product did.
enum class KartYazimi {
    Yazildi,
    Bulunamadi, // no product has the key any more (another till deleted it): nothing written
    Yazilamadi, // the database refused it (the connection says why)
};
// Writes the card over the product of the key.
KartYazimi urunGuncelle(VeriBaglanti &vb, const QString &otokod, const urun::UrunKaydi &kayit);

// The group names, in order (of grupListesi).
std::optional<QStringList> gruplar(VeriBaglanti &vb);

} // namespace urunkarti
