#pragma once

// The critical-stock list without a window: the products whose stock is below their critical
// stock, one of them by key for the stock panel, the new stock's check and its write.

#include <QString>
#include <QVector>

#include <optional>

class VeriBaglanti;

namespace kritikstok {

// The list's query: products whose stock, read as a number, is below their critical stock, sorted
// after the filter (few rows) rather than found by a walk over the whole name index.
inline const QString ListeSorgusu = QStringLiteral(
    "SELECT * FROM URUNLER WHERE cdbl(stok) < cdbl(kritikstok) order by +uruncinsi ASC, otokod");

// A product of the list, its texts as stored.
struct KritikUrun
{
    QString otokod;
    QString barkod;
    QString uruncinsi;
    QString alfiyat;
    QString satfiyat;
    QString stok;
    QString kritikstok;
    QString depomagaza;
};

// The rows of ListeSorgusu; nothing when the query failed (its box has been shown).
std::optional<QVector<KritikUrun>> kritikUrunler(VeriBaglanti &vb);
// The product of the key (key, barcode, name, stock and critical stock filled); nothing when there
// is no such product or the read failed.
std::optional<KritikUrun> urunOku(VeriBaglanti &vb, const QString &otokod);
// Writes the stock as typed to the product of the key; false when the database refused it (its
// reason in vb.sonHata()).
bool stokGuncelle(VeriBaglanti &vb, const QString &otokod, const QString &stok);

// Why a typed new stock is refused, or nothing when it may be stored (as typed): "0" and an
// empty box are refused, and so is text that does not read as a number, which every stock
// comparison would silently drop, and a number the product card would not keep (past the range,
// a digit past the four decimals an amount keeps).
std::optional<QString> yeniStokHatasi(const QString &yazilan);

// A stored price as the list shows it ("#,##0.00"); text that is no number is shown as stored.
QString fiyatMetni(const QString &kayitli);

} // namespace kritikstok
