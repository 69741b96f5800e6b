/*
 * Judges whether a number box's entry is a product barcode: when trimmed, long enough and held by
 * a product, barkodOkutuldu gets the first product found; kodDenetimi wraps this in a reusable
 * check.
 */
#include "products/okutulankod.h"

#include "products/urun.h"

namespace sayikutusu {

std::optional<QString> okutulanKod(VeriBaglanti &vb, const Tanim &kutu, const QString &yazilan)
{
    const QString kod = yazilan.trimmed();
    if (kod.size() < BarkodSayilanHane)
        return std::nullopt;
    const std::optional<QStringList> urunler = urun::barkodluUrunler(vb, kod);
    if (!urunler || urunler->isEmpty())
        return std::nullopt;
    return barkodOkutuldu(kutu, kod, urunler->first());
}

std::function<QString(const QString &yazilan)> kodDenetimi(const Tanim &kutu,
                                                           std::function<VeriBaglanti *()> baglanti)
{
    return [kutu, baglanti = std::move(baglanti)](const QString &yazilan) {
        // The connection is fetched on each call, so a box made before one opens is still checked
        // once it exists.
        VeriBaglanti *vb = baglanti();
        if (!vb)
            return QString();
        return okutulanKod(*vb, kutu, yazilan).value_or(QString());
    };
}

} // namespace sayikutusu
