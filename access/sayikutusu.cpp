#include "access/sayikutusu.h"

#include "products/urun.h"

namespace sayikutusu {

QString cokUzun(const Tanim &kutu)
{
    return QStringLiteral("%1 EN FAZLA %2 %3 OLABİLİR; YAZILAN %1 SİLİNDİ%4. (%1 KUTUSUNA BARKOD OKUTULMUŞ "
                          "OLABİLİR.)")
        .arg(kutu.ad)
        .arg(kutu.hane)
        .arg(kutu.virgul ? QStringLiteral("KARAKTER") : QStringLiteral("HANELİ"),
             kutu.yapilmadi.isEmpty() ? QString() : QStringLiteral(" VE ") + kutu.yapilmadi);
}

std::optional<QString> okutulanKod(VeriBaglanti &vb, const Tanim &kutu, const QString &yazilan)
{
    const QString kod = yazilan.trimmed();
    if (kod.size() < BarkodSayilanHane)
        return std::nullopt;
    const std::optional<QStringList> urunler = urun::barkodluUrunler(vb, kod);
    if (!urunler || urunler->isEmpty())
        return std::nullopt;
    return QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE SİLİNDİ%4")
        .arg(kutu.ad, kod, urunler->first(),
             kutu.yapilacak.isEmpty() ? QStringLiteral(".") : QStringLiteral("; ") + kutu.yapilacak);
}

} // namespace sayikutusu
