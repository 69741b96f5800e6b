#include "chooser/urunsecimi.h"

#include "common/decimal.h"
#include "common/turkish.h"
#include "data/deyim.h"
#include "data/veribaglanti.h"

#include <QVariantList>

#include <algorithm>
#include <limits>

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
             stokAzaldi(vb.VeriOku(QStringLiteral("stok")), vb.VeriOku(QStringLiteral("kritikstok"))),
             vb.VeriOku(QStringLiteral("otokod")).toLongLong()});
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return satirlar;
}

} // namespace

const char *const TumSorgu = "SELECT otokod FROM URUNLER ORDER BY uruncinsi, otokod";
const char *const GrupSorgusu = "SELECT otokod FROM URUNLER WHERE grupkodu = ? ORDER BY uruncinsi, otokod";
const char *const YerSorgusu = "SELECT otokod FROM URUNLER WHERE depomagaza = ? ORDER BY uruncinsi, otokod";

qsizetype urunSayisiUstSiniri(VeriBaglanti &vb)
{
    // Each end from the key's own order, one step each; min() and max() in one query would read
    // every row.
    Deyim d(vb, "SELECT (SELECT max(otokod) FROM URUNLER) - (SELECT min(otokod) FROM URUNLER) + 1");
    if (!d.bagla(QVariantList()) || !d.sonraki())
        return 0;
    return qsizetype(std::clamp<qint64>(d.tamsayi(0), 0, std::numeric_limits<int>::max()));
}

QString satirSorgusu(qsizetype n)
{
    QString yerler;
    yerler.reserve(2 * n);
    for (qsizetype i = 0; i < n; ++i)
        yerler += i ? QStringLiteral(",?") : QStringLiteral("?");
    return QStringLiteral("SELECT otokod,barkod,uruncinsi,satfiyat,grupkodu,depomagaza,stok,kritikstok FROM "
                          "URUNLER WHERE otokod IN (") +
           yerler + QLatin1Char(')');
}

QHash<qint64, Satir> satirlar(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, bool azalanlar)
{
    QHash<qint64, Satir> sonuc;
    // SQLite takes at most 999 values in one statement.
    constexpr int Parca = 500;
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += Parca) {
        const qsizetype n = std::min<qsizetype>(Parca, anahtarlar.size() - bas);
        QVariantList degerler;
        degerler.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            degerler.append(anahtarlar[bas + i]);
        if (vb.KayitDizisiOLUSTUR(satirSorgusu(n), degerler) != 0)
            return sonuc;
        for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
            const qint64 otokod = vb.hucre(r, 0).toLongLong();
            sonuc.insert(otokod,
                         {vb.hucre(r, 1), vb.hucre(r, 2), vb.hucre(r, 3), vb.hucre(r, 4), vb.hucre(r, 5),
                          azalanlar && stokAzaldi(vb.hucre(r, 6), vb.hucre(r, 7)), otokod});
        }
        vb.KayitDizisiKAPAT();
    }
    return sonuc;
}

// A search finds few products among many: they are sorted after the filter ("+uruncinsi")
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

Durum oku(VeriBaglanti &vb, qint64 otokod, Satir *satir)
{
    if (vb.KayitDizisiOLUSTUR(satirSorgusu(1), {otokod}) != 0)
        return Durum::Okunamadi;
    const bool var = vb.Kayit_Sayisi() > 0;
    if (var)
        *satir = {vb.hucre(0, 1), vb.hucre(0, 2), vb.hucre(0, 3),
                  vb.hucre(0, 4), vb.hucre(0, 5), stokAzaldi(vb.hucre(0, 6), vb.hucre(0, 7)),
                  otokod};
    vb.KayitDizisiKAPAT();
    return var ? Durum::Var : Durum::Yok;
}

} // namespace urunsecimi
