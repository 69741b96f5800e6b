/*
 * Builds the SQL of the product list from a filter and an order, reads the listed keys and the
 * totals over them, pages rows in by key, and reads and writes a single card. kosul gives the
 * WHERE part that anahtarSorgusu and toplamlar both use, so the keys and the totals cover the same
 * products. listeOku reads the totals first and uses their count to size the key list, both while
 * one AnlikOkuma is alive. satirlar then reads rows for any set of keys, in groups of SayfaBoyu
 * bound values.
 */
#include "products/urunlistesi.h"

#include "products/urunislemleri.h"

#include "common/turkish.h"
#include "data/anahtarlistesi.h"
#include "data/deyim.h"
#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"

#include <climits>
#include <cstring>
#include <memory>

namespace urunkarti {
namespace {

// Rows are read by key in groups of this size (well under SQLite's limit of bound values).
constexpr int SayfaBoyu = 250;

// The columns satirlar selects, in the order its reads use by index (0 otokod through 8
// depomagaza); a change here must move those indexes with it.
const QString Sutunlar =
    QStringLiteral("otokod,barkod,uruncinsi,alfiyat,satfiyat,stok,kritikstok,grupkodu,depomagaza");

QString siralamaMetni(const Siralama &s)
{
    // Follows the Sutun enum from Barkod to StokYeri, one name per column; otokod has no list
    // column of its own.
    static const QStringList adlar{QStringLiteral("barkod"),   QStringLiteral("uruncinsi"),
                                   QStringLiteral("alfiyat"),  QStringLiteral("satfiyat"),
                                   QStringLiteral("stok"),     QStringLiteral("kritikstok"),
                                   QStringLiteral("grupkodu"), QStringLiteral("depomagaza")};
    // Any column outside 0..SutunSayisi-1, including the default -1, gives the loaders' order: by
    // name, then by key.
    if (s.sutun < 0 || s.sutun >= SutunSayisi)
        return QStringLiteral(" ORDER BY uruncinsi ASC, otokod ASC");
    const QString ad = adlar[s.sutun];
    // For column 2 descending this builds " ORDER BY CASE WHEN trim(coalesce(alfiyat,''))='' THEN
    // NULL ELSE cdbl(alfiyat) END DESC, uruncinsi ASC, otokod ASC".
    const QString yon = s.azalan ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // Numbers by value; a cell that is empty or no number comes before every number.
    const QString ifade =
        sayiSutunu(s.sutun)
            ? QStringLiteral("CASE WHEN trim(coalesce(%1,''))='' THEN NULL ELSE cdbl(%1) END").arg(ad)
            : ad;
    // Name and then key break ties, so the order is fully determined even among products with
    // equal values in the sorted column.
    return QStringLiteral(" ORDER BY ") + ifade + yon + QStringLiteral(", uruncinsi ASC, otokod ASC");
}

} // namespace

// A negative cache_size is counted in kibibytes, so this asks SQLite for a 32 MiB page cache. The
// result is ignored, and nothing is done without a connection.
void listeBaglantisiniHazirla(VeriBaglanti &vb)
{
    // Room for the whole product table in the page cache: re-sorting and paging through a long
    // list then reads no page twice from the (encrypted) file. Where it cannot be set, the cache
    // keeps its size and the list reads more pages, nothing else.
    if (vb.bagli())
        (void)vb.SQL_KOMUT_ISLE(QStringLiteral("PRAGMA cache_size=-32768"));
}

// One heading per Sutun value in the same order, eight in all; the model's columns and sort
// indexes depend on this order.
QStringList sutunBasliklari()
{
    return {QStringLiteral("Barkod"),         QStringLiteral("Ürün Cinsi"),   QStringLiteral("Alış Fiyatı"),
            QStringLiteral("Satış Fiyatı"),   QStringLiteral("Stok Miktarı"), QStringLiteral("Ktirik Stok"),
            QStringLiteral("Ürün Grup Kodu"), QStringLiteral("Stok Yeri")};
}

bool sayiSutunu(int sutun)
{
    // True for AlisFiyati, SatisFiyati, Stok and KritikStok, the values between the two bounds;
    // reordering Sutun changes which columns sort by value.
    return sutun >= AlisFiyati && sutun <= KritikStok;
}

Kosul kosul(const Filtre &filtre)
{
    // One pattern serves every LIKE: the text in Turkish capitals wrapped in "%", so "kalem"
    // becomes "%KALEM%".
    const QString desen = QLatin1Char('%') + TurkceBuyukHarf(filtre.metin) + QLatin1Char('%');
    switch (filtre.tur) {
    case Arama::BarkodVeCins:
        // Two placeholders, so the same pattern is bound twice, in order.
        return {QStringLiteral("(barkod LIKE ? OR uruncinsi LIKE ?)"), {desen, desen}};
    case Arama::Barkod:
        // An empty text matches every barcode there is; said so, the query needs no text test.
        if (filtre.metin.isEmpty())
            return {QStringLiteral("(barkod IS NOT NULL)"), {}};
        return {QStringLiteral("(barkod LIKE ?)"), {desen}};
    case Arama::Cins:
        return {QStringLiteral("(uruncinsi LIKE ?)"), {desen}};
    case Arama::Grup:
        // Group and storage place compare the chosen text exactly as given: not capitalised, and
        // without wildcards.
        return {QStringLiteral("(grupkodu = ?)"), {filtre.metin}};
    case Arama::StokYeri:
        return {QStringLiteral("(depomagaza = ?)"), {filtre.metin}};
    }
    // Reached only for a tur outside the enum: a condition no row meets, so nothing is listed.
    return {QStringLiteral("(0=1)"), {}};
}

Kosul anahtarSorgusu(const Filtre &filtre, const Siralama &siralama)
{
    const Kosul k = kosul(filtre);
    // The condition and the order are joined into one statement; the bound values stay those of
    // kosul, since ORDER BY binds none.
    return {QStringLiteral("SELECT otokod FROM URUNLER WHERE ") + k.metin + siralamaMetni(siralama),
            k.degerler};
}

std::optional<QVector<qint64>> anahtarlar(VeriBaglanti &vb, const Filtre &filtre, const Siralama &siralama,
                                          qsizetype beklenen)
{
    const Kosul sorgu = anahtarSorgusu(filtre, siralama);
    // beklenen only reserves room in the result; the read itself and its failure come from
    // AnahtarListesi::oku.
    return AnahtarListesi::oku(vb, sorgu.metin, sorgu.degerler, beklenen);
}

std::optional<Toplamlar> toplamlar(VeriBaglanti &vb, const Filtre &filtre)
{
    const Kosul k = kosul(filtre);
    // kesin_toplamlar: the four sums in one pass, exact (data/sqlfunctions).
    Deyim deyim(vb, QStringLiteral("SELECT count(*), kesin_toplamlar(alfiyat, satfiyat, stok, otokod) FROM "
                                   "URUNLER WHERE ") +
                        k.metin);
    // An aggregate without GROUP BY returns one row even when no product matches, so a missing row
    // or a failed bind counts as a failed read.
    if (!deyim.bagla(k.degerler) || !deyim.sonraki())
        return std::nullopt;
    const QByteArrayView blob = deyim.ikiliGorunumu(1);
    // The four sums arrive as one blob holding a KesinToplamlar; a blob of any other size cannot
    // be read as one, so there are no totals.
    if (blob.size() != qsizetype(sizeof(sqlfunctions::KesinToplamlar)))
        return std::nullopt;
    sqlfunctions::KesinToplamlar d;
    // memcpy instead of a pointer cast, because the blob's bytes need not be aligned for the
    // struct.
    memcpy(static_cast<void *>(&d), blob.data(), sizeof d);
    Toplamlar t;
    t.sayi = deyim.tamsayi(0);
    t.alis = d.alis;
    t.satis = d.satis;
    t.stokAlis = d.stokAlis;
    t.stokSatis = d.stokSatis;
    t.okunamayan = d.okunamayan;
    t.ilkOkunamayan = d.ilkOkunamayan;
    return t;
}

std::optional<Liste> listeOku(VeriBaglanti &vb, const Filtre &filtre)
{
    // The AnlikOkuma stays alive across both reads, so the totals and the keys come from the same
    // moment of the file.
    const AnlikOkuma an(vb);
    std::optional<Toplamlar> t = toplamlar(vb, filtre);
    if (!t)
        return std::nullopt;
    std::optional<QVector<qint64>> k =
        anahtarlar(vb, filtre, {}, qsizetype(std::min<qint64>(t->sayi, INT_MAX)));
    if (!k)
        return std::nullopt;
    return Liste{std::move(*k), *t};
}

QString ListeSatiri::metin(int sutun) const
{
    // Follows Sutun; a column outside it gives an empty text.
    switch (sutun) {
    case Barkod:
        return barkod;
    case UrunCinsi:
        return uruncinsi;
    case AlisFiyati:
        return alfiyat;
    case SatisFiyati:
        return satfiyat;
    case Stok:
        return stok;
    case KritikStok:
        return kritikstok;
    case GrupKodu:
        return grupkodu;
    case StokYeri:
        return depomagaza;
    }
    return {};
}

std::optional<QHash<qint64, ListeSatiri>> satirlar(VeriBaglanti &vb, const QVector<qint64> &anahtarlar)
{
    QHash<qint64, ListeSatiri> sonuc;
    // Keys go in groups of SayfaBoyu: 600 keys become three queries, of 250, 250 and 100
    // placeholders.
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += SayfaBoyu) {
        const qsizetype adet = std::min<qsizetype>(SayfaBoyu, anahtarlar.size() - bas);
        QString yerler;
        QVariantList degerler;
        for (qsizetype i = 0; i < adet; ++i) {
            yerler += i ? QStringLiteral(",?") : QStringLiteral("?");
            degerler.append(QVariant::fromValue<qlonglong>(anahtarlar[bas + i]));
        }
        Deyim deyim(vb, QStringLiteral("SELECT ") + Sutunlar +
                            QStringLiteral(" FROM URUNLER WHERE otokod IN (") + yerler + QLatin1Char(')'));
        if (!deyim.bagla(degerler))
            return std::nullopt;
        // Rows come back in no set order, and a key whose product is gone brings none, hence a
        // hash by otokod rather than a vector by position.
        while (deyim.sonraki()) {
            ListeSatiri s;
            s.otokod = deyim.tamsayi(0);
            s.barkod = deyim.metin(1);
            s.uruncinsi = deyim.metin(2);
            // Prices are reformatted for display; stock and critical stock stay as stored.
            s.alfiyat = fiyatGosterimi(deyim.metin(3));
            s.satfiyat = fiyatGosterimi(deyim.metin(4));
            s.stok = deyim.metin(5);
            s.kritikstok = deyim.metin(6);
            s.grupkodu = deyim.metin(7);
            s.depomagaza = deyim.metin(8);
            s.kritik = listedeKritik(s.stok, s.kritikstok);
            sonuc.insert(s.otokod, s);
        }
        // A statement that did not end well fails the whole read, so a part-read group is never
        // returned.
        if (!deyim.basarili())
            return std::nullopt;
    }
    return sonuc;
}

QString fiyatGosterimi(const QString &kayitli)
{
    const std::optional<Decimal> sayi = Decimal::parse(kayitli);
    // Text Decimal cannot parse is shown unchanged, so a bad stored price stays visible as it was
    // typed.
    return sayi ? sayi->toMoneyText() : kayitli;
}

bool listedeKritik(const QString &stok, const QString &kritikstok)
{
    const std::optional<Decimal> s = Decimal::parse(stok);
    const std::optional<Decimal> k = Decimal::parse(kritikstok);
    // A stock or critical stock that does not parse marks the row red as well; only when both
    // parse does kritikMi decide.
    return !s || !k || urun::kritikMi(*s, *k);
}

std::optional<urun::UrunKaydi> kartiOku(VeriBaglanti &vb, const QString &otokod)
{
    // A non-zero result returns at once, before KayitDizisiKAPAT is reached.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER where (otokod=?)"), {otokod}) != 0)
        return std::nullopt;
    std::optional<urun::UrunKaydi> kayit;
    // With no row, kayit stays empty, so a missing product gives no value just as a failed read
    // does.
    if (vb.Kayit_Sayisi() > 0) {
        kayit =
            urun::UrunKaydi{vb.VeriOku(QStringLiteral("barkod")),   vb.VeriOku(QStringLiteral("uruncinsi")),
                            vb.VeriOku(QStringLiteral("alfiyat")),  vb.VeriOku(QStringLiteral("satfiyat")),
                            vb.VeriOku(QStringLiteral("stok")),     vb.VeriOku(QStringLiteral("kritikstok")),
                            vb.VeriOku(QStringLiteral("grupkodu")), vb.VeriOku(QStringLiteral("depomagaza"))};
    }
    vb.KayitDizisiKAPAT();
    return kayit;
}

KartYazimi urunGuncelle(VeriBaglanti &vb, const QString &otokod, const urun::UrunKaydi &k)
{
    // The eight columns are handed to the connection first; VeriTablosunuGuncelle then writes them
    // against the row whose otokod matches.
    vb.VeriTablosunaEKLE(QStringLiteral("barkod"), k.barkod, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("uruncinsi"), k.uruncinsi);
    vb.VeriTablosunaEKLE(QStringLiteral("alfiyat"), k.alfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("satfiyat"), k.satfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("stok"), k.stok);
    vb.VeriTablosunaEKLE(QStringLiteral("kritikstok"), k.kritikstok);
    vb.VeriTablosunaEKLE(QStringLiteral("grupkodu"), k.grupkodu);
    vb.VeriTablosunaEKLE(QStringLiteral("depomagaza"), k.depomagaza);
    if (!vb.VeriTablosunuGuncelle(urun::Tablo, QStringLiteral("otokod"), otokod))
        return KartYazimi::Yazilamadi;
    // One statement on the key: it changed the product, or there was none to change.
    return vb.degisenSatirSayisi() < 1 ? KartYazimi::Bulunamadi : KartYazimi::Yazildi;
}

std::optional<QStringList> gruplar(VeriBaglanti &vb)
{
    // Only the names, in grupListesi's order; a failure there passes on as no value.
    const std::optional<QVector<Grup>> liste = grupListesi(vb);
    if (!liste)
        return std::nullopt;
    QStringList adlar;
    adlar.reserve(liste->size());
    for (const Grup &g : *liste)
        adlar.append(g.ad);
    return adlar;
}

} // namespace urunkarti
