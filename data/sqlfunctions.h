#pragma once

// What the program's SQL expects of the database engine besides plain SQLite, registered on
// every connection: the Turkish case-insensitive collation TURKCE (named by every text
// column of the schema), a Turkish case-insensitive LIKE, and the conversions the queries
// use on stored Turkish texts: cdbl, datevalue, cdate, a sum over "1.234,50"-style texts, the
// product list's exact sums (kesin_toplamlar), an amount as a whole number of ten-thousandths
// (tutarno), the exact sum of such numbers (tutarno_toplami, the customers' balances) and a price
// raised or lowered by a rate or an amount (fiyat_degisimi, the bulk price change). Every one of
// them reads a stored number as Decimal::parse does.

#include "common/decimal.h"

struct sqlite3;

namespace sqlfunctions {

// What kesin_toplamlar(alfiyat, satfiyat, stok, otokod) gives back, as the bytes of its blob: the
// four sums, how many products hold a price or stock that is no number (those sums are then
// without a value) and the key of the first of them.
struct KesinToplamlar
{
    DecimalSum alis, satis, stokAlis, stokSatis;
    qint64 okunamayan = 0;
    qint64 ilkOkunamayan = 0;
};

bool registerAll(sqlite3 *db);

// The TURKCE ordering of two texts (negative, zero, positive): turkceKarsilastir of
// common/turkish.h, the order of every sorted list of names.
int compareTurkish(const char16_t *a, int lengthA, const char16_t *b, int lengthB);

} // namespace sqlfunctions
