#include "chooser/urunsecimi.h"

#include "common/decimal.h"
#include "common/turkish.h"
#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"

#include <QVariantList>

#include <algorithm>

namespace urunsecimi {

namespace {

// Critical stock above the stock, both as numbers; a value that is no number marks nothing.
bool stokAzaldi(const QString &stok, const QString &kritik)
{
    const std::optional<Decimal> s = Decimal::parse(stok);
    const std::optional<Decimal> k = Decimal::parse(kritik);
    return s && k && k->raw() > s->raw();
}

QVector<Satir> filtreliOku(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler)
{
    QVector<Satir> satirlar;
    if (vb.KayitDizisiOLUSTUR(sql, degerler) != 0)
        return satirlar;
    satirlar.reserve(vb.Kayit_Sayisi());
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        satirlar.append(
            {vb.VeriOku(QStringLiteral("barkod")), vb.VeriOku(QStringLiteral("uruncinsi")),
             vb.VeriOku(QStringLiteral("satfiyat")), vb.VeriOku(QStringLiteral("grupkodu")),
             vb.VeriOku(QStringLiteral("depomagaza")),
             stokAzaldi(vb.VeriOku(QStringLiteral("stok")), vb.VeriOku(QStringLiteral("kritikstok")))});
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return satirlar;
}

} // namespace

QVector<Satir> hepsi(VeriBaglanti &vb)
{
    QVector<Satir> satirlar;
    // Read in the table's own order and sorted here: by name in the Turkish order, equal names
    // in the order they were added. Walking the name index costs a row lookup per product.
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT otokod,barkod,uruncinsi,satfiyat,grupkodu,depomagaza from URUNLER")) != 0)
        return satirlar;
    struct Okunan
    {
        qint64 otokod;
        Satir satir;
    };
    QVector<Okunan> okunan;
    okunan.reserve(vb.Kayit_Sayisi());
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        okunan.append(
            {vb.hucre(r, 0).toLongLong(),
             {vb.hucre(r, 1), vb.hucre(r, 2), vb.hucre(r, 3), vb.hucre(r, 4), vb.hucre(r, 5), false}});
    }
    vb.KayitDizisiKAPAT();
    std::sort(okunan.begin(), okunan.end(), [](const Okunan &a, const Okunan &b) {
        const QString &x = a.satir.uruncinsi;
        const QString &y = b.satir.uruncinsi;
        const int c =
            sqlfunctions::compareTurkish(reinterpret_cast<const char16_t *>(x.constData()), int(x.size()),
                                         reinterpret_cast<const char16_t *>(y.constData()), int(y.size()));
        return c != 0 ? c < 0 : a.otokod < b.otokod;
    });
    satirlar.reserve(okunan.size());
    for (Okunan &o : okunan)
        satirlar.append(std::move(o.satir));
    return satirlar;
}

// The filters find few products among many: they are sorted after the filter ("+uruncinsi")
// instead of walking the whole name index to find them.
QVector<Satir> ara(VeriBaglanti &vb, const QString &metin)
{
    // The search text goes in as a value: an apostrophe is searched for like any other letter.
    const QString t = TurkceBuyukHarf(metin);
    return filtreliOku(vb,
                       QStringLiteral("SELECT * FROM URUNLER where barkod like '%' || ? || '%' or uruncinsi "
                                      "like '%' || ? || '%' order by +uruncinsi ASC, otokod"),
                       {t, t});
}

QVector<Satir> grubaGore(VeriBaglanti &vb, const QString &grupkodu)
{
    return filtreliOku(
        vb, QStringLiteral("SELECT * FROM URUNLER where (grupkodu=?) order by +uruncinsi ASC, otokod"),
        {grupkodu});
}

QVector<Satir> yereGore(VeriBaglanti &vb, const QString &depomagaza)
{
    return filtreliOku(
        vb, QStringLiteral("SELECT * FROM URUNLER where (depomagaza=?) order by +uruncinsi ASC, otokod"),
        {depomagaza});
}

} // namespace urunsecimi
