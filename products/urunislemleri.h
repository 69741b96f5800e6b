#pragma once

// The product card window's bulk operations without a window: the price change of the listed
// products, deleting products, the stock reset and the product groups. urunler and its side
// windows show these; tests call them directly. Their printouts are in urunciktilari.

#include "common/decimal.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class VeriBaglanti;

namespace urunkarti {

// Called now and then during a long write: rows done, rows in all.
using Ilerleme = std::function<void(int yapilan, int toplam)>;

// --- bulk price change ---------------------------------------------------------------------

enum class FiyatDegisimi { ZamOrani, IndirimOrani, ZamTutari, IndirimTutari };

// A change as the stored price P takes it: P × carpan ÷ bolen + eklenen. A rate X in percent is
// P × (100 ± X) ÷ 100, an amount P ± X. None when the rate leaves the range.
struct FiyatHesabi
{
    Decimal carpan;
    Decimal bolen;
    Decimal eklenen;
};
std::optional<FiyatHesabi> fiyatHesabi(FiyatDegisimi tur, Decimal x);

// The new price from the stored one, computed exactly and rounded once to the four decimals a
// price keeps (half away from zero): 10,01 raised by 3 % is 10,3103, 1,47 raised by 8,5 % is
// 1,59495 -> 1,595. No value when it is too large to hold. The change stores it in its plain form
// ("10,3103", "13,5", "1200", the SQL function fiyat_degisimi).
std::optional<Decimal> yeniFiyat(Decimal fiyat, FiyatDegisimi tur, Decimal x);

// The rate or amount a box holds: none for "0", an empty box or text that is no number, or one
// with more than four decimals (the operation's message then says so); "0,0" is a rate of zero,
// as typed.
std::optional<Decimal> degisimMiktari(const QString &kutu);
// The message when the box holds no usable rate or amount.
QString gecersizMiktarMetni(FiyatDegisimi tur);

struct FiyatSonucu
{
    bool tamam = false;
    int degisen = 0;
    // Products whose stored sale price is no number, or whose new one would be too large to hold:
    // left as they are.
    QStringList sayiOlmayan;
    // Products whose stored sale price is already below zero: left as they are.
    QStringList eksiFiyatli;
    // The first product whose price the reduction would take below zero; nothing is written then.
    QString eksiyeDusen;
    // Keys given whose product is gone (deleted by another till since the list was read): skipped.
    QVector<qint64> bulunamayan;
    QString hata; // the database's reason when the write failed (nothing written)
};

// Changes the sale price of the products of the keys, each computed from its own stored price,
// all in one transaction: the prices are read inside it, after the write lock is taken, so a price
// another till saves meanwhile is either already read or waits for the change to end. A reduction
// that would make any price negative writes nothing; a price already negative is left out. The
// keys are checked and written a part at a time, each part by one UPDATE; ilerleme hears of the
// keys done now and then, and of the products changed at the end.
FiyatSonucu topluFiyatDegistir(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, FiyatDegisimi tur,
                               Decimal x, const Ilerleme &ilerleme = {});

// --- deleting and the stock reset ------------------------------------------------------------

struct SilmeSonucu
{
    bool tamam = false; // false: nothing deleted (the connection holds the reason)
    int silinen = 0;
    // Keys given whose product was already gone (deleted by another till): skipped.
    QVector<qint64> bulunamayan;
};
// Deletes the products of the keys that have a barcode (one without stays) in one transaction.
SilmeSonucu urunleriSil(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, const Ilerleme &ilerleme = {});
bool tumUrunleriSil(VeriBaglanti &vb);
// Sets the stock of every product to "0".
bool stoklariSifirla(VeriBaglanti &vb);

// --- product groups --------------------------------------------------------------------------

struct Grup
{
    qint64 otokod = 0;
    QString ad;
};
// Every product group with its key, in ascending order of the name (the one query of the groups:
// the names alone are urunkarti::gruplar); no value when the table cannot be read.
std::optional<QVector<Grup>> grupListesi(VeriBaglanti &vb);
// The name as stored: Turkish capitals, blanks around it removed.
QString grupAdi(const QString &yazilan);
// Why a typed group cannot be added ("" when it can): blank, or a group of that name exists.
QString grupEklemeHatasi(VeriBaglanti &vb, const QString &yazilan);
bool grupEkle(VeriBaglanti &vb, const QString &yazilan);
// How many products carry the group's name.
int gruptakiUrunSayisi(VeriBaglanti &vb, const QString &ad);
bool grupSil(VeriBaglanti &vb, qint64 otokod);

} // namespace urunkarti
