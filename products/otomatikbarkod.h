#pragma once

// Barcodes the program makes for products that come without one: "86", a random number and the
// GS1 check digit, an EAN-13 code (nearly always) or an EAN-8 code.

#include <QString>

#include <functional>

class VeriBaglanti;

// Completes the code in a barcode box with its check digit, by the length of its text:
// 0 to 6 characters cannot be completed (uyari says why and kod stays empty); 7 to 11 give the
// first 7 characters and their check digit (EAN-8); 12 and more give the first 12 and theirs
// (EAN-13). Characters beyond the 7th or 12th are dropped. A code holding anything but digits
// cannot take a check digit either: uyari then carries the reason.
struct BarkodTamamlama
{
    QString kod;
    QString uyari;
    bool tamam() const { return !kod.isEmpty(); }
};
BarkodTamamlama BARKODOLUSTUR(const QString &kutudaki);

// The random part of an automatic barcode: a whole number 0 <= n < 99999999999, drawn anew on
// every call. Tests replace it with a fixed sequence.
using BarkodKaynagi = std::function<qint64()>;
inline constexpr qint64 BarkodUstSiniri = 99999999999LL;
BarkodKaynagi rastgeleBarkodKaynagi();

// The raw code of one draw: "86" followed by the digits of n, without leading zeros.
QString hamBarkod(qint64 n);

// An automatic barcode no product in URUNLER has yet: draws until the raw code completes to an
// EAN-13 or EAN-8 code that is free. Empty only when no free code came up in many draws (or the
// products could not be read).
QString otomatikBarkod(VeriBaglanti &vb, const BarkodKaynagi &kaynak = rastgeleBarkodKaynagi());
