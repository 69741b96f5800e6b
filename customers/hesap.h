#pragma once

// A customer's account without a window: the movements of the account card (sales and
// purchases entered line by line, collections and added debts), their totals and the balance,
// the product lookup of the card's entry strip, and the customer's notes with their reminder
// dates. All in namespace musteriler; the card, the collection window and the notes window
// only wire their controls to it.
//
// MUSTERIDATA holds one row per movement (key otokod), every value text. A movement belongs to
// its customer through cariotokod (the customer's otokod_cari as text) and carries a frozen copy
// of the customer's identity. Amounts are Turkish number texts ("1.234,50", "250,5"); the card
// stores its amounts formatted, the collection window as typed.
//
// A customer's balance is that of every movement of the customer dated up to today, whatever
// range the card's list shows (a movement dated after today counts from its day on): sales and
// added debts raise what the customer owes, purchases and collections lower it. The card, the
// customer list with its state dots, the delete check and the debtor and creditor lists all show
// this one balance, from one statement (BakiyeSorgusu). It is summed exactly in SQL: each
// movement's share is kept beside its amount text as a whole number of ten-thousandths (bakiyeno,
// by schema triggers), and the index (cariotokod, tarihno, bakiyeno) holds all a sum needs.

#include "access/denetim.h"
#include "common/decimal.h"
#include "customers/musteri.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

class VeriBaglanti;

namespace musteriler {

inline const QString SatisIslemi = QStringLiteral("SATIS ISLEMI");
inline const QString AlisIslemi = QStringLiteral("ALIS ISLEMI");
inline const QString TahsilatAl = QStringLiteral("TAHSILAT AL");
inline const QString BorcEkle = QStringLiteral("BORC EKLE");
// islemid of the card's lines and of the collection window's rows.
inline const QString SatisAlis = QStringLiteral("SATIS-ALIS");
inline const QString Nakit = QStringLiteral("NAKIT");

// +1 for a sale or an added debt, -1 for a purchase or a collection, 0 for any other kind.
int bakiyeIsareti(const QString &islemtipi);

// The stored moment of a movement: "dd.MM.yyyy HH:mm:ss" of the day with the time of day.
QString islemTarihiMetni(const QDate &gun, const QTime &saat);

struct Hareket
{
    qint64 otokod = 0;
    QString islemtipi;
    QString urunkodu;
    QString urunadi;
    QString birimi;
    QString miktar;
    QString fiyat;
    QString alisfiyati;
    QString tutar;
    QString islemtarihi;
    QString aciklama;
    QString islemid;
    QString cari_kodu;
    QString grup_kodu;
    QString adisoyadi;
};

// The four totals of a list of movements; the kind of each row decides its total. Exact at any
// size: a list's totals never wrap.
struct Toplamlar
{
    DecimalSum satis;
    DecimalSum alis;
    DecimalSum tahsilat;
    DecimalSum borc;

    // A row of any other kind, or whose amount is no number, counts nowhere.
    void ekle(const QString &islemtipi, const QString &tutar);
    // Sales and added debts less purchases and collections.
    DecimalSum bakiye() const { return satis + borc - alis - tahsilat; }
};

// The movements that satisfy the condition (a WHERE clause with its ORDER BY, "?" for each value),
// every column of the card and the customer's code, group and name; line breaks kept. For the
// queries of this folder.
QVector<Hareket> HareketleriOku(VeriBaglanti &vb, const QString &kosul, const QVariantList &degerler);

// --- the account card --------------------------------------------------------------------------

// The customer's movements dated from the first to the last day (both whole days), newest
// first; movements of one moment in the order they were entered.
QVector<Hareket> KartHareketleri(VeriBaglanti &vb, const QString &cariotokod, const QDate &bas,
                                 const QDate &son);
Toplamlar toplamlar(const QVector<Hareket> &hareketler);

// The statement of the customers' balances at the end of a day: one row (cariotokod, bakiye) per
// customer with movements dated up to then (or with no readable date), bakiye in ten-thousandths,
// NULL when it cannot be had (an amount that is no number, a sum past what an amount holds). Its
// first value is the day's end (tarihno::gunSonu); the condition, when given, narrows the
// customers with values of its own after it.
QString BakiyeSorgusu(const QString &kosul = {});

// The balance of one customer at the end of the day (0 without movements); nullopt when it
// cannot be had or the movements cannot be read.
std::optional<Decimal> GunSonuBakiyesi(VeriBaglanti &vb, const QString &cariotokod, const QDate &gun);
// The same for many customers at once (a page of the list), by key; a key missing from the result
// could not be read.
QHash<qint64, std::optional<Decimal>> GunSonuBakiyeleri(VeriBaglanti &vb, const QVector<qint64> &anahtarlar,
                                                        const QDate &gun);
// Today's balance (by the platform's clock): what every window shows.
std::optional<Decimal> Bakiye(VeriBaglanti &vb, qint64 otokod);
// The balance of every movement of the customer, whatever its day (those dated later too).
std::optional<Decimal> TumHareketlerinBakiyesi(VeriBaglanti &vb, const QString &cariotokod);

// A stored amount as the lists show it ("#,##0.00"); a text that is no number as it is.
QString listeTutari(const QString &metin);

// The amount box: quantity x price as "#,##0.00" when both boxes hold text, else "0"; a text
// that is no number (a lone comma) also gives "0". Empty when the product does not fit the range
// (the line is then refused by SatirDenetimi).
QString satirTutari(const QString &miktar, const QString &fiyat);

struct Urun
{
    QString barkod;
    QString uruncinsi;
    QString satfiyat;
    QString alfiyat;
};
// The product whose barcode is exactly the code (of several, the one entered last).
std::optional<Urun> KodaGoreUrunuBul(VeriBaglanti &vb, const QString &kod);

// The checks of "&Onayla" in their order (kind, code, name, unit, quantity, price); only the
// empty text counts as empty. Then quantity and price hold no digit past the four decimals an
// amount keeps, and quantity × price must fit the range.
Denetim SatirDenetimi(const QString &tip, const QString &kod, const QString &ad, const QString &birim,
                      const QString &miktar, const QString &fiyat);

// The line as the card stores it: name and description Turkish upper-cased, islemid SATIS-ALIS.
Hareket saklanacakSatir(const Hareket &h);
// Inserts a movement of the customer with its identity copy: a card line (islemid SATIS-ALIS)
// with all 23 columns, a collection or added debt (NAKIT) without the purchase price.
bool HareketEkle(VeriBaglanti &vb, const Hareket &h, const QString &cariotokod, const Musteri &kimlik,
                 QString *neden = nullptr);
// Rewrites the line's own columns (never its customer or the identity copy); fails when the
// row is gone.
bool HareketDuzenle(VeriBaglanti &vb, qint64 otokod, const Hareket &h, QString *neden = nullptr);
std::optional<Hareket> HareketOku(VeriBaglanti &vb, qint64 otokod);
bool HareketSil(VeriBaglanti &vb, qint64 otokod, QString *neden = nullptr);
// Whether the card may edit the movement: sales and purchases only.
bool duzenlenebilir(const QString &islemtipi);
// The question before a movement is deleted: its kind, a blank, its product code (a blank for a
// collection or an added debt) and " SİLİNSİN Mİ?".
QString silmeSorusu(const Hareket &h);

// Stores the balance text in the customer's record; a key no customer has changes nothing.
bool SonbakiyeYaz(VeriBaglanti &vb, const QString &cariotokod, const QString &bakiye,
                  QString *neden = nullptr);

// --- collections and added debts -----------------------------------------------------------------

// An amount beyond the range is refused as too large, one with a digit past the kuruş as such
// (the cash entry's words); an empty amount, a zero or a text that is no number: "LÜTFEN TUTARI
// YAZINIZ".
Denetim TahsilatDenetimi(const QString &tutar);
// The row of the collection window: no product (one blank each), the amount as typed, the
// description Turkish upper-cased, islemid NAKIT.
Hareket tahsilatHareketi(const QString &tip, const QString &tutar, const QDate &gun, const QTime &saat,
                         const QString &aciklama);

// --- notes and reminders -------------------------------------------------------------------------

struct Not
{
    qint64 otokod = 0;
    QString konubaslik;
    QString mesaj;
    QString hatirlatmatarihi;
    QString kayittarihi;
};

// The customer's notes by reminder date (the earliest first; notes of one day in the order they
// were added).
QVector<Not> Notlar(VeriBaglanti &vb, const QString &otokodcari);
std::optional<Not> NotOku(VeriBaglanti &vb, qint64 otokod);
// "LÜTFEN KONU BAŞLIĞI YAZINIZ!" (konutxt), then "LÜTFEN MESAJ İÇERİĞİ YAZINIZ!" (mesajtxt).
Denetim NotDenetimi(const QString &konu, const QString &mesaj);
// Inserts the note (subject and message Turkish upper-cased, line breaks kept) with the moment of
// saving and the customer's copy.
bool NotEkle(VeriBaglanti &vb, const QString &konu, const QString &mesaj, const QDate &hatirlatma,
             const QDateTime &simdi, const QString &otokodcari, const Musteri &kimlik,
             QString *neden = nullptr);
// Rewrites subject, message, moment of saving and reminder date; the customer copy stays.
bool NotDuzenle(VeriBaglanti &vb, qint64 otokod, const QString &konu, const QString &mesaj,
                const QDate &hatirlatma, const QDateTime &simdi, QString *neden = nullptr);
bool NotSil(VeriBaglanti &vb, qint64 otokod, QString *neden = nullptr);
// The question before a note is deleted.
QString notSilmeSorusu(const Not &n);
// Whether the reminder date has come (today or earlier); a date that cannot be read has not.
bool hatirlatmaGeldi(const Not &n, const QDate &bugun);
// The number of the customer's notes whose reminder has come.
int GelenHatirlatmalar(VeriBaglanti &vb, const QString &otokodcari, const QDate &bugun);

} // namespace musteriler
