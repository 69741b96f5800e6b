/*
 * Builds the upper-case Turkish refusal texts of a number box from its Tanim, filling in the box's
 * name, length and follow-up texts with QString::arg.
 */
#include "access/sayikutusu.h"

#include "common/turkish.h"

#include <QRegularExpression>

namespace sayikutusu {

QString cokUzun(const Tanim &kutu)
{
    // A box that takes a comma counts KARAKTER, otherwise HANELİ; yapilmadi is appended after VE
    // only when it is set.
    return QStringLiteral("%1 EN FAZLA %2 %3 OLABİLİR; YAZILAN %1 SİLİNDİ%4. (%1 KUTUSUNA BARKOD OKUTULMUŞ "
                          "OLABİLİR.)")
        .arg(kutu.ad)
        .arg(kutu.hane)
        .arg(kutu.virgul ? QStringLiteral("KARAKTER") : QStringLiteral("HANELİ"),
             kutu.yapilmadi.isEmpty() ? QString() : QStringLiteral(" VE ") + kutu.yapilmadi);
}

QString barkodOkutuldu(const Tanim &kutu, const QString &kod, const QString &urunAdi)
{
    QString metin =
        QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE SİLİNDİ%4")
            .arg(kutu.ad, kod, urunAdi,
                 kutu.yapilacak.isEmpty() ? QStringLiteral(".") : QStringLiteral("; ") + kutu.yapilacak);
    // Matches only digits with at most one comma part, such as 12 or 12,5 but not 12.5 or 1A. Only
    // such a code gets the alinis sentence.
    static const QRegularExpression sayi(QStringLiteral("^[0-9]+(,[0-9]*)?$"));
    if (!kutu.alinis.isEmpty() && sayi.match(kod).hasMatch())
        metin += QStringLiteral(" %1 %2 İSE %3.").arg(kutu.ad, kod, kutu.alinis);
    return metin;
}

QString dugmeyleAlinir(const QString &dugmeYazisi)
{
    // The accelerator ampersand is removed before upper-casing: &Onayla gives ONAYLA.
    return QStringLiteral("YENİDEN YAZIP \"%1\" DÜĞMESİYLE ALIN")
        .arg(TurkceBuyukHarf(QString(dugmeYazisi).remove(QLatin1Char('&'))));
}

} // namespace sayikutusu
