#pragma once

// The cash reports without a window: completed sale lines of a range of days (all users, one
// user or one product) with their totals, best sellers ranked by their number of lines, the return of
// one sale line, the best-sellers workbook, and the payments with the correction of one
// payment's amounts. Dates are filtered through the indexed tarihno; every sum is exact.

#include "common/decimal.h"
#include "data/satissatiri.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class VeriBaglanti;

namespace kasarapor {

// --- sale lines -----------------------------------------------------------------------------

// One completed sale line (KAYITLAR, id exactly "SATIS") as stored.
using SatisSatiri = satis::SatisSatiri;

// Which lines: the days (both included) and, when given, exactly this user or this barcode.
struct SatisSuzgeci
{
    QDate ilkGun;
    QDate sonGun;
    std::optional<QString> kullanici;
    std::optional<QString> barkod;
};

struct SatisToplami
{
    DecimalSum alis;    // line costs
    DecimalSum satis;   // line totals
    DecimalSum iskonto; // per-unit discounts as stored, not multiplied by the quantity
    DecimalSum miktar;
    int sayi = 0;
    DecimalSum kar() const { return satis - alis; }
};

struct SatisListesi
{
    QVector<SatisSatiri> satirlar; // newest first
    SatisToplami toplam;
    bool okundu = true;
};

// Completed sale lines of the filter, newest first, with their totals. A value that reads as no
// number is listed as stored and adds nothing; one past the range leaves its total without a
// value.
SatisListesi satislar(VeriBaglanti &vb, const SatisSuzgeci &suzgec);

// A stored amount as the lists show it ("#,##0.00"); text that is no number as stored.
QString paraMetni(const QString &kayitli);

// --- products of the per-product report --------------------------------------------------------

// A product the per-product report can be run for.
struct RaporUrunu
{
    QString otokod;
    QString barkod;
    QString uruncinsi;
};

// The products whose barcode or name holds the typed text (Turkish capitals, "%" and "_" taken
// literally), by name; nothing when the table cannot be read.
std::optional<QVector<RaporUrunu>> raporUrunleriniAra(VeriBaglanti &vb, const QString &yazilan);

// --- best sellers ---------------------------------------------------------------------------

// One group of completed sale lines of a range.
struct EnCokSatan
{
    QString barkod;
    QString uruncinsi;
    QString satfiyat;  // as stored; empty when the groups are not split by price
    QString tutar;     // as stored; empty when the groups are not split by price
    DecimalSum miktar; // quantity sold; none when a stored quantity is past the range
    DecimalSum toplamTutar;
    int satirSayisi = 0;
    // Amount over quantity; 0 for a group whose quantity is 0; none when the sums or the average
    // lie outside the range.
    std::optional<Decimal> ortalamaFiyat() const;
};

// The statement of the best sellers' lines: a range of moments, answered from its index alone.
extern const char EnCokSatanSorgusu[];

// Groups of the range ranked by their number of sale lines, most first, whatever the quantity
// (groups of as many lines by barcode, name and price). fiyataGore: one group per barcode, name, unit price
// and line total (the per-user panel); otherwise one per barcode and name (the per-product panel).
QVector<EnCokSatan> enCokSatanlar(VeriBaglanti &vb, const QDate &ilkGun, const QDate &sonGun, bool fiyataGore,
                                  bool *okundu = nullptr);

// The workbook (.xlsx) of a best-seller list: sheet "Sayfa1", the header row, then one row per
// list row. The columns named in sayiSutunlari hold numbers (read from the shown Turkish texts),
// every other cell a text, never a formula. Written beside the target under a temporary name and
// moved over it only when complete, so a failed export leaves an existing file as it was.
inline const QString CalismaKitabiAdi = QStringLiteral("EncokSatanUrunlerDetayli.xlsx");
bool calismaKitabiYaz(const QString &yol, const QStringList &basliklar, const QVector<QStringList> &satirlar,
                      const QList<int> &sayiSutunlari, QString *hata = nullptr);

// --- payments -------------------------------------------------------------------------------

struct Odeme
{
    QString otokod;
    QString islemtarihi;
    QString kart;
    QString nakit;
    QString toplam;
    QString iskonto;
    QString kullanici;
    QString fisno; // the receipt the payment belongs to; empty for one that names none
};

struct OdemeListesi
{
    QVector<Odeme> odemeler; // in the order of their moments
    DecimalSum kart;
    DecimalSum nakit;
    DecimalSum toplam;
    bool okundu = true;
};

OdemeListesi odemeler(VeriBaglanti &vb, const QDate &ilkGun, const QDate &sonGun);
std::optional<Odeme> odeme(VeriBaglanti &vb, const QString &otokod);

// Why the payment's amounts cannot be corrected by hand, as the box says it; none when they can.
// A refund's amounts follow its return (its total below zero, or a row after the sale's own that
// names the receipt). A sale's payment whose receipt has had a return is kept as it is: its
// refunds were paid back in cash and to the card in the proportion of its parts, and only those
// parts let the rest of the receipt give back exactly what it took. A payment that names no
// receipt (a sale without a barcode, one stored before payments named their receipts) is kept as
// it is too: the return of its lines refunds each by the line's own payment kind, before a
// correction or after it. The box's text also when the rows could not be read.
std::optional<QString> duzeltmeEngeli(VeriBaglanti &vb, const Odeme &o);

// A refused correction: the message and the objectName of the box that gets the focus.
struct Ret
{
    QString mesaj;
    QString odak;
};

// The checks of a correction of the stored payment in the window's order: each box (cash, card,
// total) a number of the range with no digit past the kuruş, the total of a payment that names
// its receipt left as it is (it is the receipt's, which a return gives back in proportion to it),
// then card + cash + the payment's discount equal to the total, as a sale at the till requires
// (more than the total and less than it each have their message).
std::optional<Ret> duzeltmeDenetimi(const QString &kart, const QString &nakit, const QString &toplam,
                                    const Odeme &kayitli);

// Writes the three amounts as typed into the payment row, after the checks above and
// duzeltmeEngeli on the row as it stands then (another till may have made a return meanwhile);
// false with the reason when nothing was written (also when the row no longer exists).
bool odemeyiDuzelt(VeriBaglanti &vb, const QString &otokod, const QString &kart, const QString &nakit,
                   const QString &toplam, QString *hata = nullptr);

} // namespace kasarapor
