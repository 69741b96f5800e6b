#pragma once

// The customer reports without a window: the debtor and creditor lists, the trade report (the
// sales and purchases entered on the account cards) and the collections and debts report. In
// namespace musteriler.
//
// The lists take every customer's balance from its movements dated up to the day, from the one
// statement every window's balance comes from (BakiyeSorgusu), never from the text stored last.
// The
// reports read one family of movements (islemid) of a range of whole days over the index
// (islemid, tarihno). Every sum is fixed point.

#include "common/decimal.h"
#include "customers/hesap.h"
#include "customers/musteri.h"

#include <QDate>
#include <QVector>

class VeriBaglanti;

namespace musteriler {

// --- debtors and creditors -----------------------------------------------------------------------

enum class BakiyeYonu { Borclular, Alacaklilar };

struct BakiyeSatiri
{
    Musteri musteri; // sonbakiye holds the computed balance as "#,##0.00"
    Decimal bakiye;
};

struct BakiyeListesi
{
    QVector<BakiyeSatiri> satirlar;
    DecimalSum toplam; // the balances of many customers go past what one amount holds
    // Why the list could not be read (it then holds no row, and no total); empty when it was.
    QString hata;
};

// The customers whose balance at the end of the day is above zero (debtors) or below zero
// (creditors), by name; a balance of exactly zero, and a customer without movements up to that
// day, is in neither list. A list that could not be read whole is none: it says why.
BakiyeListesi BakiyeListesiOku(VeriBaglanti &vb, BakiyeYonu yon, const QDate &gun);

// --- the trade report ----------------------------------------------------------------------------

struct AlisSatisRaporu
{
    QVector<Hareket> satirlar; // newest first
    DecimalSum satis;          // S: the amounts of the sales
    DecimalSum alis;           // P: the amounts of the purchases
    DecimalSum maliyet;        // C: quantity x purchase price of the sales
    DecimalSum net() const { return satis - alis; }
    DecimalSum kazanc() const { return satis - maliyet; }
};

// The card lines (islemid SATIS-ALIS) of every customer dated from the first to the last day.
// A quantity or purchase price that is no number (a line of a product unknown to the shop) costs
// nothing; an amount that is no number counts nowhere.
AlisSatisRaporu AlisSatisRaporuOku(VeriBaglanti &vb, const QDate &bas, const QDate &son);

// --- the collections and debts report -------------------------------------------------------------

struct TahsilatBorcRaporu
{
    QVector<Hareket> satirlar; // newest first
    DecimalSum tahsilat;
    DecimalSum borc;
    // Added debts less collections.
    DecimalSum net() const { return borc - tahsilat; }
};

// The collections and added debts (islemid NAKIT) of every customer dated in the range.
TahsilatBorcRaporu TahsilatBorcRaporuOku(VeriBaglanti &vb, const QDate &bas, const QDate &son);

} // namespace musteriler
