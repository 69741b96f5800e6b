#include "products/otomatikbarkod.h"

#include "common/barkod.h"
#include "products/urun.h"

#include <QRandomGenerator>

BarkodTamamlama BARKODOLUSTUR(const QString &kutudaki)
{
    const int uzunluk = kutudaki.size();
    if (uzunluk < 7)
        return {{}, QStringLiteral("BARKOD NUMARASI EN AZ 7 HANELİ OLMALIDIR!")};
    BarkodTamamlama sonuc;
    QString hata;
    sonuc.kod = BarkodaKontrolHanesiEkle(kutudaki.left(uzunluk < 12 ? 7 : 12), &hata);
    if (!sonuc.tamam())
        sonuc.uyari = QStringLiteral("Error occurred: ") + hata;
    return sonuc;
}

BarkodKaynagi rastgeleBarkodKaynagi()
{
    return [] { return qint64(QRandomGenerator::global()->bounded(quint64(BarkodUstSiniri))); };
}

QString hamBarkod(qint64 n)
{
    return QStringLiteral("86") + QString::number(n);
}

QString otomatikBarkod(VeriBaglanti &vb, const BarkodKaynagi &kaynak)
{
    // A free code comes up at the first draw but in a shop with a great many automatic codes;
    // the bound only keeps a broken source or database from looping for ever.
    for (int deneme = 0; deneme < 1000; ++deneme) {
        const BarkodTamamlama sonuc = BARKODOLUSTUR(hamBarkod(kaynak()));
        if (!sonuc.tamam())
            continue;
        const auto adlar = urun::barkodluUrunler(vb, sonuc.kod);
        if (!adlar)
            return {};
        if (adlar->isEmpty())
            return sonuc.kod;
    }
    return {};
}
