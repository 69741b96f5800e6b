/*
 * Turns a sale line into its twelve stored texts and back, and works out a line's amount from its
 * quantity and price.
 */
#include "data/satissatiri.h"

namespace satis {

QStringList SatisSatiri::metinler() const
{
    return {barkod, uruncinsi, miktar,  satfiyat, iskonto,  tutar,
            tarih,  satistipi, alfiyat, kasa_adi, grupkodu, fisno};
}

SatisSatiri SatisSatiri::metinlerden(const QStringList &t, const QString &otokod)
{
    SatisSatiri s;
    // A list shorter than twelve leaves the missing fields empty instead of failing, and texts
    // past the twelfth are ignored.
    auto at = [&t](int i) { return i < t.size() ? t.at(i) : QString(); };
    s.otokod = otokod;
    s.barkod = at(0);
    s.uruncinsi = at(1);
    s.miktar = at(2);
    s.satfiyat = at(3);
    s.iskonto = at(4);
    s.tutar = at(5);
    s.tarih = at(6);
    s.satistipi = at(7);
    s.alfiyat = at(8);
    s.kasa_adi = at(9);
    s.grupkodu = at(10);
    s.fisno = at(11);
    return s;
}

std::optional<Decimal> satirTutari(std::optional<Decimal> miktar, std::optional<Decimal> fiyat)
{
    // A missing quantity or price gives no amount; it is not counted as zero.
    if (!miktar || !fiyat)
        return std::nullopt;
    return miktar->scaled(*fiyat, Decimal::fromInt(1), Decimal::MoneyPlaces);
}

} // namespace satis
