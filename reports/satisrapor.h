#pragma once

// The sales reports without a window: the sale lines of KAYITLAR (completed sales) or
// KAYITDISI (lines voided at the till) for a range of days, narrowed by payment kind, product
// group, receipt number or a search text, with their six totals; the return of part or all of
// a sold line; the deletion of sale lines. Satis_Rapor shows these; tests and the other reports
// call them directly.
//
// Loading is split in two so that a year of lines stays cheap: yukle() walks the matching rows
// once, newest first, and keeps only their keys and the sums; satirlariOku() reads the texts of
// the rows a list actually shows (or a printout needs) by key.

#include "access/denetim.h"
#include "common/decimal.h"
#include "data/satissatiri.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class VeriBaglanti;

namespace satisrapor {

enum class Tablo { Kayitlar, Kayitdisi };

// "KAYITLAR" / "KAYITDISI".
QString tabloAdi(Tablo tablo);
// The id every listed row of the table carries: "SATIS" / "KAYITDISISATIS".
QString satirTuru(Tablo tablo);

// Which lines a list holds. Days are whole days, both ends included; a from-day after the
// to-day lists nothing.
struct Filtre
{
    Tablo tablo = Tablo::Kayitlar;
    QDate bas;
    QDate son;
    // Equal to the stored value (KAYITLAR compares without letter case, as its readers always
    // did; KAYITDISI compares exactly).
    std::optional<QString> satistipi;
    std::optional<QString> grupkodu;
    std::optional<QString> fisno; // KAYITLAR only
    // Exactly this user (kasa_adi) or this barcode, letter case included.
    std::optional<QString> kullanici;
    std::optional<QString> barkod;
    // The row kind (id) compared exactly, letter case included, also in KAYITLAR (the cash
    // reports).
    bool turTam = false;
    // Not empty: the text search. It looks at every row of the range whatever its id, for the
    // text anywhere in uruncinsi or barkod (and fisno in KAYITLAR), Turkish letter case ignored.
    QString arama;
};

struct Toplamlar
{
    int islemSayisi = 0;
    // Exact at any size: a year of lines never wraps.
    DecimalSum alis;    // sum of alfiyat (each line's total cost)
    DecimalSum satis;   // sum of tutar
    DecimalSum iskonto; // sum of the stored iskonto values
    DecimalSum miktar;  // sum of miktar
    DecimalSum kar() const { return satis - alis; }

    // The captions of the six total labels.
    QString islemSayisiMetni() const { return QString::number(islemSayisi); }
    QString alisMetni() const { return alis.toMoneyText(); }
    QString satisMetni() const { return satis.toMoneyText(); }
    QString iskontoMetni() const { return iskonto.toMoneyText(); }
    QString miktarMetni() const { return miktar.toPlainText(); }
    QString karMetni() const { return kar().toMoneyText(); }
};

struct Liste
{
    Tablo tablo = Tablo::Kayitlar;
    QVector<qint64> anahtarlar; // otokod of each listed line, newest first
    Toplamlar toplam;
};

// Reads the lines of the filter. An amount that is empty or no number adds 0 to its sum; one
// past the range leaves its sum without a value (DecimalSum::overflowed); a line whose tarih is
// no date is in no range. False with the reason in *hata when the
// database could not be read (the list is then empty).
bool yukle(VeriBaglanti &vb, const Filtre &filtre, Liste *liste, QString *hata = nullptr);

// One stored sale line, every value as stored (otokod its key).
using Satir = satis::SatisSatiri;

// The rows of the keys; a key whose row is gone is missing from the result.
QHash<qint64, Satir> satirlariOku(VeriBaglanti &vb, Tablo tablo, const QVector<qint64> &anahtarlar,
                                  QString *hata = nullptr);

// A stored amount as the list shows it, "#,##0.00"; text that is no number is shown as stored.
QString tutarMetni(const QString &kayitli);

// The columns of a list, in order, and the texts of one line under them.
enum class Sutun {
    Barkod,
    UrunCinsi,
    Miktar,
    SatisFiyati,
    Iskonto,
    Tutar,
    Tarih,
    Kullanici,
    Grup,
    Alis,
    FisNo
};
QVector<Sutun> sutunlar(Tablo tablo); // KAYITDISI has no purchase-cost column
QString baslik(Sutun sutun);
QString hucre(const Satir &satir, Sutun sutun);

// The receipt numbers of KAYITLAR, each once, in the order the database gives them.
QStringList fisNolari(VeriBaglanti &vb);
// The product groups in ascending order (the product cards' list of them); none when unreadable.
QStringList gruplar(VeriBaglanti &vb);

// --- the monthly chart ----------------------------------------------------------------------

// What the completed sale lines of one year (KAYITLAR, id "SATIS") bring in each month of the
// moment they were added (index 0 = January): the lines paid in cash and those paid by card, as
// they stand after returns. Split-payment lines ("PARCALI") are in neither. A month with an amount
// past the range has no sum (DecimalSum::overflowed).
struct AylikToplamlar
{
    std::array<DecimalSum, 12> nakit{};
    std::array<DecimalSum, 12> kart{};
};
std::optional<AylikToplamlar> aylikSatislar(VeriBaglanti &vb, int yil, QString *hata = nullptr);

// --- returns ------------------------------------------------------------------------------

// The resulting stock the return panel shows: stock + typed quantity, as plain number text;
// empty when the stock is no number (no product row).
QString sonDurum(const QString &stok, const QString &iade);
// The product's current stock (of the last row with the barcode); none without a product row.
std::optional<QString> stokOku(VeriBaglanti &vb, const QString &barkod);

// The checks of the apply, in order: a quantity above 0, not above the sold quantity.
Uyari iadeDenetimi(const QString &iade, const QString &satilan);

struct IadeSonucu
{
    bool tamami = false; // the whole line came back and was deleted
    Decimal iadeTutari;  // what the line gave back of the sales
    Decimal nakit;       // of it, paid back from the drawer
    Decimal kart;        // of it, paid back to the card
    // The product rows whose stored stock was left as it was (sepetkayit::okunamayanStok).
    QStringList stoguOkunamayan;
};

// The return of a quantity of one KAYITLAR line, in one transaction: every product row with
// the line's barcode gets the quantity added to its own stock (one whose stored stock reads as
// no number keeps it and is named in stoguOkunamayan, as a sale leaves it); the line loses the
// quantity, with its amount and cost in proportion (the line's own unit price, its discount
// already in it, written as the till writes them), or is deleted when all of it came back; and
// one payment row of the refund, with negative amounts, keeps the payments equal to the sales.
//
// The refund is paid back as the sale was paid. The sale's payment row (found by the line's
// receipt number) gives what was taken in cash, on the card and as the payment's discount. Once
// the returns of a receipt have taken back a part V of its total T, they have paid back in all
// (cash + card) × V / T and of it in cash cash × V / T, each to the kuruş, the card the rest; each
// return pays the step from the receipt's earlier refunds to there, never taking money in and
// never more than came back or than is left of either part. So a receipt returned whole gives back
// exactly the cash and the card it took (as they stand, a correction of the payment included),
// and the payment's discount is never paid out. A line whose sale has no payment row that names
// its receipt (a stockless sale, a sale recorded before payments named their receipts) is
// refunded by its payment kind: cash or card; a split one, whose parts are unknown, to the card,
// never from the drawer. The refund is booked to the user who makes the return, at the given
// moment: that till's drawer pays it.
//
// The line is read afresh: a line gone meanwhile, a quantity it no longer holds or an amount
// that reads as no number (nothing could be refunded for it) changes nothing. None, with the
// reason, when nothing was written.
std::optional<IadeSonucu> iadeYap(VeriBaglanti &vb, qint64 otokod, const QString &iade, const QDateTime &an,
                                  const QString &kullanici, QString *hata = nullptr);

// --- deletes ------------------------------------------------------------------------------

// Deletes the rows of the keys that have a barcode (a line without one stays), all or none.
bool satirlariSil(VeriBaglanti &vb, Tablo tablo, const QVector<qint64> &anahtarlar, QString *hata = nullptr);
// Deletes every row of the table, whatever its date or kind.
bool tumunuSil(VeriBaglanti &vb, Tablo tablo, QString *hata = nullptr);

} // namespace satisrapor
