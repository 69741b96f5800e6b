#pragma once

// The till's settings and side reads without a window: the basket list's column widths, the
// critical-stock count, the price checker's lookup and its query log, and the most-queried
// products. Reads give no value when the database could not answer (the
// data-access control has said why).

#include "common/decimal.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class VeriBaglanti;

namespace anaformkayit {

// The widths of basket columns 1 to 9 in twips (STUNANA st1 … st9); a column whose stored value
// is no number or is negative has none. With several rows the last readable value wins.
using SutunGenislikleri = std::array<std::optional<qint64>, 9>;
SutunGenislikleri sutunGenislikleri(VeriBaglanti &vb);
// Updates the STUN row; false when it was not written.
bool sutunGenislikleriniYaz(VeriBaglanti &vb, const std::array<qint64, 9> &twip);

// How many products are below their critical stock: counted from the critical-stock index alone,
// which holds the two stocks beside each such product.
std::optional<int> kritikStokSayisi(VeriBaglanti &vb);
inline const QString KritikStokSayimi =
    QStringLiteral("SELECT count(*) as KritikStokSayisiKac FROM URUNLER where cdbl(stok) < cdbl(kritikstok)");

// The price checker's product rows for a barcode.
struct FiyatSatiri
{
    QString barkod;
    QString uruncinsi;
    QString satfiyat;
    QString stok;
};
std::optional<QVector<FiyatSatiri>> fiyatBul(VeriBaglanti &vb, const QString &barkod);
// One row of the query log (ENCOKSORGULANAN) with the texts shown; false when not written.
bool sorguYaz(VeriBaglanti &vb, const FiyatSatiri &gosterilen, const QString &tarih);

// The products queried between the two days (inclusive), most queried first.
struct SorguToplami
{
    QString barkod;
    QString uruncinsi;
    QString toplam;
};
std::optional<QVector<SorguToplami>> enCokSorgulananlar(VeriBaglanti &vb, const QDate &bas, const QDate &son);
// Empties the whole query log, whatever its dates.
bool sorgulariSil(VeriBaglanti &vb);

} // namespace anaformkayit
