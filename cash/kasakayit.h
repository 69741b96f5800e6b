#pragma once

// The register without a window: money put in and taken out by hand (KASA), the register
// status over a range of days, the movement list with its totals and the register names
// (KASALAR). The cash windows show what these functions return; tests call them directly.
// Every function that writes runs in one transaction and returns false with the reason in
// *hata when nothing was written.

#include "common/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class VeriBaglanti;

namespace kasakayit {

// The two kinds of a movement, stored in islemid exactly so.
inline const QString ParaGiris = QStringLiteral("PARA GIRIS");
inline const QString ParaCikis = QStringLiteral("PARA CIKIS");

// A refused input: the message and the objectName of the box that gets the focus.
struct Ret
{
    QString mesaj;
    QString odak;
};

// One KASA row as stored.
struct Hareket
{
    QString otokod;
    QString aciklama;
    QString tutar;
    QString islemtarihi;
    QString islemid;
    QString kullanici;
};

// The amount of a movement as the amount box holds it: a number above zero. None for an empty
// box, zero, a lone comma or anything else that is no positive number.
std::optional<Decimal> tutarDegeri(const QString &tutar);

// The checks before a movement is saved, in the window's order: a description (blanks pass),
// then an amount above zero of whole kuruş (one with a finer part is refused, never rounded).
std::optional<Ret> hareketDenetimi(const QString &aciklama, const QString &tutar);

// Writes one movement: the description upper-cased by the Turkish rule, the amount exactly as
// typed, the day as "dd.MM.yyyy". Call only after hareketDenetimi passed.
bool hareketEkle(VeriBaglanti &vb, const QString &aciklama, const QString &tutar, const QDate &gun,
                 const QString &islemid, const QString &kullanici, QString *hata = nullptr);

// The register over a range of days, both days included. A figure whose sum lies outside the
// range of an amount, or that would leave out a stored amount that is no number ("12.5" written
// by another program), has no value: it cannot be shown, and neither can the drawer's status.
struct Durum
{
    std::optional<Decimal> satis;      // every completed sale line, whatever it was paid with
    std::optional<Decimal> nakitSatis; // the cash actually taken: the cash part of every payment
    std::optional<Decimal> giris;      // money put in
    std::optional<Decimal> cikis;      // money taken out
    bool okundu = true;                // false when a query failed (no figure is then had)
    qint64 okunamayan = 0;             // stored amounts of the range that are no number
    QString ilkOkunamayan{};           // the first of them, as stored

    // Whether every figure has a value.
    bool sigdi() const { return satis && nakitSatis && giris && cikis; }
    // What should be in the drawer: cash taken + money in - money out, each figure as shown
    // (rounded to two decimals). Card payments never reach the drawer. Exact at any size; none
    // when a figure has no value.
    std::optional<DecimalSum> sonDurum() const
    {
        if (!nakitSatis || !giris || !cikis)
            return std::nullopt;
        DecimalSum s;
        s.add(nakitSatis->rounded(2));
        s.add(giris->rounded(2));
        s.add(-cikis->rounded(2));
        return s;
    }
};
Durum kasaDurumu(VeriBaglanti &vb, const QDate &ilkGun, const QDate &sonGun);

// Every movement, in calendar order of its day and then in the order it was entered, with
// the money-in and money-out totals. An amount that reads as no number is listed as stored and
// leaves its total without a value, as one past the range does; such money-in and money-out
// movements are counted, the first named.
struct HareketListesi
{
    QVector<Hareket> hareketler;
    DecimalSum giris;
    DecimalSum cikis;
    bool okundu = true;
    qint64 okunamayan = 0;
    std::optional<Hareket> ilkOkunamayan{};
};
HareketListesi hareketler(VeriBaglanti &vb);

// What the box says of the stored amounts that are no number, before what could not be done: "2
// KAYDIN TUTARI SAYI DEĞİL (İLKİ: 12.5). ", the list's first named by its day and description too;
// none when there are none.
std::optional<QString> okunamayanTutarMetni(const Durum &d);
std::optional<QString> okunamayanTutarMetni(const HareketListesi &liste);

// The amount as the lists show it ("#,##0.00"); text that is no number as stored.
QString tutarMetni(const QString &kayitli);

// Deletes the movements with these keys, all or none.
bool hareketleriSil(VeriBaglanti &vb, const QStringList &otokodlar, QString *hata = nullptr);

// --- register names ---------------------------------------------------------------------
struct KasaAdi
{
    QString otokod;
    QString kasa_adi;
};
// Every name in name order.
QVector<KasaAdi> kasalar(VeriBaglanti &vb);
// Adds the name upper-cased by the Turkish rule; duplicates are allowed.
bool kasaEkle(VeriBaglanti &vb, const QString &ad, QString *hata = nullptr);
bool kasaSil(VeriBaglanti &vb, const QString &otokod, QString *hata = nullptr);

} // namespace kasakayit
