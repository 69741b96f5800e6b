#pragma once

// One sale line as KAYITLAR, KAYITDISI and BEKLET store it, column for column, every value as
// stored text: the till's basket holds such lines, the sales and cash reports read them, and the
// tests' row writer writes them.

#include "common/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace satis {

struct SatisSatiri
{
    // The row's key in its table when read from one; in the till's basket, the product's key
    // (the list row's tag). Not written with the line.
    QString otokod{};
    QString barkod{};
    QString uruncinsi{};
    QString miktar{};
    QString satfiyat{};
    QString iskonto{};
    QString tutar{};
    QString tarih{};
    QString satistipi{};
    QString alfiyat{};
    QString kasa_adi{};
    QString grupkodu{};
    QString fisno{};
    // The stored kind of line ("SATIS" in KAYITLAR, "KAYITDISISATIS" in KAYITDISI); empty in the
    // basket.
    QString id{};
    // In the basket: stays with the line through sorting; the window finds its list row by it.
    int seri = 0;

    // The twelve stored texts (barcode first), in the order of satirSutunlari, and back.
    QStringList metinler() const;
    static SatisSatiri metinlerden(const QStringList &texts, const QString &otokod = {});
    bool operator==(const SatisSatiri &) const = default;
};

// The columns of a stored sale line, in writing order (the thirteenth, id, is added per table).
inline const QStringList satirSutunlari = {
    QStringLiteral("barkod"),   QStringLiteral("uruncinsi"), QStringLiteral("miktar"),
    QStringLiteral("satfiyat"), QStringLiteral("iskonto"),   QStringLiteral("tutar"),
    QStringLiteral("tarih"),    QStringLiteral("satistipi"), QStringLiteral("alfiyat"),
    QStringLiteral("kasa_adi"), QStringLiteral("grupkodu"),  QStringLiteral("fisno")};

// The amount of a quantity at a price (a line's amount, its cost): the exact product rounded once
// to the kuruş, half away from zero. 1,001 kg at 4,95 is 4,95495, so 4,95; rounding the product
// first to the four decimals a Decimal keeps (4,9550) and that again to the kuruş would give 4,96.
// None when either has no value or the amount does not fit.
std::optional<Decimal> satirTutari(std::optional<Decimal> miktar, std::optional<Decimal> fiyat);

} // namespace satis
