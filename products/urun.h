#pragma once

// The product record (table URUNLER) as every writer stores it and every reader reads it.
//
// One row per product, every value text:
//   otokod      the key, given by the database on insert; no writer sets it
//   barkod      the barcode, without blanks around it; the till finds the product by it
//   uruncinsi   the name; a new product's name is stored in Turkish capitals
//   alfiyat     purchase price per unit, decimal comma ("12,50"); "0,00" when none was typed
//   satfiyat    sale price per unit, same form
//   stok        quantity in stock, same form; fractions for weighed goods; may fall below zero
//   kritikstok  the minimum stock, same form
//   grupkodu    the name of a product group (a copy of a URUN_GRUPKODU name, not a link)
//   depomagaza  the storage place: "DEPO" or "MAGAZA" (empty for imported products)
// Numbers keep the text the user typed ("5" stays "5").

#include "common/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

class VeriBaglanti;

namespace urun {

inline const QString Tablo = QStringLiteral("URUNLER");
inline const QString GrupTablosu = QStringLiteral("URUN_GRUPKODU");

// The storage places.
inline const QString Depo = QStringLiteral("DEPO");
inline const QString Magaza = QStringLiteral("MAGAZA");
QStringList stokYerleri();

// What an empty price box stores.
inline const QString BosFiyat = QStringLiteral("0,00");

// A product is critical when its stock is below its critical stock, both read as numbers;
// equal values are not critical. Text that is no number counts as 0.
bool kritikMi(Decimal stok, Decimal kritikstok);
bool kritikMi(const QString &stok, const QString &kritikstok);

// Weighed goods: a code that begins with "28" or "29" carries the weight, and the till finds
// the product by the code's first seven characters (the product key).
bool teraziBarkoduMu(const QString &kod);
QString teraziUrunAnahtari(const QString &kod);

// The barcode a new product is stored under: the typed text without blanks around it, and for
// a weighed code its product key, so that the next weighed scan of that product finds it.
QString saklanacakBarkod(const QString &yazilan);

// A new product's name as stored: Turkish capitals, blanks kept.
QString yeniUrunAdi(const QString &yazilan);

// How a price, stock or critical stock reads where it is stored as typed (the card's boxes, the
// stock import's cells): a number of the range with at most the four decimals an amount keeps, or
// why not. The card and the import hold their numbers to this one reading.
inline constexpr int SayiHanesi = Decimal::Places;
Decimal::Reading sayiOkunusu(QStringView metin, Decimal *deger = nullptr);

// One product as the card's boxes hold it.
struct UrunKaydi
{
    QString barkod;
    QString uruncinsi;
    QString alfiyat;
    QString satfiyat;
    QString stok;
    QString kritikstok;
    QString grupkodu;
    QString depomagaza;
};

// The box a failed check points at.
enum class Alan { Barkod, UrunCinsi, AlisFiyati, SatisFiyati, Stok, KritikStok, GrupKodu, DepoMagaza };

struct Hata
{
    Alan alan;
    QString metin;
};

// The checks before a new product is stored, in their order; the first failing one, or none.
//  1 sale price below purchase price (empty or unreadable box as 0; equal prices pass)
//  2 no barcode (blanks only count as none)   3 no name   4 no stock   5 no critical stock   6 no group
//  7 no storage place (its text differs between the windows: kayitYeriMetni)
//  8 a price, stock or critical stock that does not read as a number (a lone comma), lies past
//    the range or has a digit past the four decimals an amount keeps (sayiOkunusu): the row would
//    carry a value no reader computes with as stored. Empty prices pass (they become "0,00").
std::optional<Hata> yeniUrunuDenetle(const UrunKaydi &kayit, const QString &kayitYeriMetni);
// A number box whose entry, as typed before the box's key filter, is not the number the box holds:
// the filter dropped a point that groups no thousands ("12.5" left as 125, "1.2.3" as 123), a sign
// or letters. Refused in check 8's words rather than stored as another number; a thousands point
// ("1.000" held as 1000) passes.
std::optional<Hata> yazilanSayilariDenetle(const UrunKaydi &yazilan, const UrunKaydi &kutudaki);

// Names of the products stored under the barcode (one per row; empty when it is free); no
// value when the lookup failed, so the caller cannot take the barcode for free.
std::optional<QStringList> barkodluUrunler(VeriBaglanti &vb, const QString &barkod);
// Whether some product already has the barcode; true also when that cannot be found out.
bool barkodKullaniliyor(VeriBaglanti &vb, const QString &barkod);

// Inserts the product as one row (bound values); false when the database refused it.
bool urunEkle(VeriBaglanti &vb, const UrunKaydi &kayit);

} // namespace urun
