#pragma once

// The database side of the basket: the product lookups of an entry, the writes of a held, voided
// or completed basket, the receipt counter and the payment row, and the checks the payment panel
// makes before a sale is recorded. Every function that writes runs in one transaction and returns
// false with the reason in *hata when nothing was written.

#include "access/denetim.h"
#include "common/decimal.h"
#include "data/satissatiri.h"
#include "data/semasurumu.h"
#include "till/sepet.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class VeriBaglanti;

namespace sepetkayit {

// The found checks of a code: the product rows whose barcode equals the code (letter case
// ignored, as the database compares); empty: no product has it.
QVector<satis::Urun> KodVArmi(VeriBaglanti &vb, const QString &kod);
// Product rows whose barcode starts with the weighed key.
QVector<satis::Urun> KodVArmiKG(VeriBaglanti &vb, const QString &anahtar);

// Inserts the lines into a table of sale lines: BEKLET ("BEKLET") or KAYITLAR ("SATIS").
bool satirlariYaz(VeriBaglanti &vb, const QString &tablo, const QString &id,
                  const QVector<satis::SatisSatiri> &satirlar, QString *hata);
// The log of voided lines: the lines into KAYITDISI ("KAYITDISISATIS").
bool Kayitdisi_Satisi_Bitir(VeriBaglanti &vb, const QVector<satis::SatisSatiri> &satirlar, QString *hata);
// The number of held lines; none when they could not be counted (the connection has said why,
// *hata holds it).
std::optional<int> bekleyenSayisi(VeriBaglanti &vb, QString *hata = nullptr);
// Holding a basket: one basket can be held, so the lines go into BEKLET only when it holds none.
// The count and the write are one transaction: of two tills holding at the same moment, the
// second waits for the first and finds its basket.
enum class Bekletme {
    Bekletildi,
    ZatenVar,   // a basket is held already: nothing written
    Sayilamadi, // the held lines could not be counted (the connection has said why, *hata holds it)
    Yazilamadi, // the write failed: nothing written, *hata says why
};
Bekletme sepetiBeklet(VeriBaglanti &vb, const QVector<satis::SatisSatiri> &satirlar, QString *hata);
// Reads the held basket in tarih order and empties BEKLET; none when that failed.
std::optional<QVector<satis::SatisSatiri>> bekletiAl(VeriBaglanti &vb, QString *hata);

// The stored number of the next receipt; empty when there is no FISNO row (*satirVar false).
QString fisNoOku(VeriBaglanti &vb, bool *satirVar = nullptr);
// A receipt number as the box holds it: a whole number of at most 15 digits, at least 1.
std::optional<qint64> fisNoSayisi(const QString &text);
// The largest number a sale takes: the counter after it still fits the box.
constexpr qint64 EnBuyukFisNo = 999'999'999'999'998;
// The box of a receipt number past it.
QString fisNoSiniri();
// The largest receipt number stored with a sale or a payment; 0 with none, none when it could not
// be read (the connection has said why).
std::optional<qint64> enBuyukFisNo(VeriBaglanti &vb);
// Its statement: the receipt numbers the sale lines and the payments carry, as far as they are
// whole numbers the receipt box takes (the stockless sale's "00000" reads 0). Asked at every scan
// and sale, each table's largest is the last entry of its index of those numbers (semasurumu),
// whose condition the statement repeats word for word so that the engine takes that index.
inline const QString EnBuyukFisNoSorgusu =
    QStringLiteral(
        "SELECT max(n) AS EnBuyuk FROM (SELECT (SELECT CAST(fisno AS INTEGER) FROM KAYITLAR WHERE ") +
    QLatin1String(semasurumu::FisNoSayiSarti) +
    QStringLiteral(
        " ORDER BY CAST(fisno AS INTEGER) DESC LIMIT 1) AS n UNION ALL SELECT (SELECT CAST(fisno AS "
        "INTEGER) FROM ODEMELER WHERE ") +
    QLatin1String(semasurumu::FisNoSayiSarti) +
    QStringLiteral(" ORDER BY CAST(fisno AS INTEGER) DESC LIMIT 1))");
// The number of the next receipt a sale takes from the counter's stored text: the counter when it
// reads as a receipt number (fisNoSayisi) past every receipt stored, else the number past them (a
// counter of 5 or 50 with receipts 1 to 56 stored gives 57); none when those could not be read
// (the connection has said why).
std::optional<qint64> sayactakiFisNo(VeriBaglanti &vb, const QString &sayac);

struct Odeme
{
    Decimal toplam;
    Decimal nakit;
    Decimal kart;
    Decimal iskonto;
};

// One ODEMELER row with the amounts as their stored texts, the three payment-kind words and the
// receipt it pays (none when empty: a stockless sale, whose receipt number "00000" is shared);
// false (with hataVar() on the connection) when it was not written.
bool odemeYaz(VeriBaglanti &vb, const QString &toplam, const QString &nakit, const QString &kart,
              const QString &iskonto, const QString &kullanici, const QString &islemTarihi,
              const QString &fisno = {});

// A product row whose stored stock reads as no number, named for the box that says its stock was
// left as it was: "name (barcode): "stored"".
QString okunamayanStok(const QString &uruncinsi, const QString &barkod, const QString &stok);
// That box's words, then the rows, one a line.
QString okunamayanStokMetni(const QStringList &urunler);

// The completed sale: the receipt number, the stock of every product row, one KAYITLAR row per
// line and the ODEMELER row. The receipt number is settled inside the sale's transaction: fisno,
// the number the box shows, unless another till has taken it already (the counter is past it);
// then the next free one. A counter that cannot be read gives way to the number past every
// receipt stored. The lines carry the number taken, *alinanFisNo tells it, and the counter moves
// on past it: numbers never repeat or go back. A product row whose stored stock reads as no number
// keeps it; *stoguOkunamayan names each such row (okunamayanStok).
bool satisiKaydet(VeriBaglanti &vb, const QVector<satis::SatisSatiri> &satirlar, qint64 fisno,
                  const Odeme &odeme, const QString &kullanici, const QString &islemTarihi, QString *hata,
                  qint64 *alinanFisNo = nullptr, QStringList *stoguOkunamayan = nullptr);

} // namespace sepetkayit

namespace satis {

// The payment kind chosen on the payment panel.
enum class OdemeTuru { Kart, Nakit, Parcali };

// What the payment panel holds at confirmation: the three amount boxes (read for a split
// payment only) and the receipt-number box.
struct OdemeGirisi
{
    OdemeTuru tur = OdemeTuru::Kart;
    QString kart;
    QString nakit;
    QString iskonto;
    QString fisno;
};

// The box a refusal points at.
enum class OdemeKutusu { Yok, Nakit, Kart, Iskonto, FisNo };

struct OdemeDenetimi
{
    Uyari uyari; // empty: the sale may be recorded
    OdemeKutusu odak = OdemeKutusu::Yok;
    sepetkayit::Odeme odeme;
    qint64 fisno = 0;
};

// The checks before a sale is recorded: a total that fits and is not below zero; a split must be
// numbers to the kuruş that add up to the total exactly; card or cash pays the whole total; the
// receipt number must be a whole number.
OdemeDenetimi odemeDenetimi(const std::optional<Decimal> &toplam, const OdemeGirisi &giris);

} // namespace satis
