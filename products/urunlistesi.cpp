#include "products/urunlistesi.h"

#include "products/urunislemleri.h"

#include "common/turkish.h"
#include "data/veribaglanti.h"

#include <sqlcipher/sqlite3.h>

#include <QSet>

#include <cstring>
#include <memory>

namespace urunkarti {
namespace {

// Rows are read by key in groups of this size (well under SQLite's limit of bound values).
constexpr int SayfaBoyu = 250;

const QString Sutunlar =
    QStringLiteral("otokod,barkod,uruncinsi,alfiyat,satfiyat,stok,kritikstok,grupkodu,depomagaza");

struct Deyim
{
    sqlite3_stmt *stmt = nullptr;
    ~Deyim() { sqlite3_finalize(stmt); }
};

bool hazirla(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler, Deyim &deyim)
{
    if (!vb.bagli())
        return false;
    if (sqlite3_prepare_v2(vb.handle(), sql.toUtf8().constData(), -1, &deyim.stmt, nullptr) != SQLITE_OK)
        return false;
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant &v = degerler[i];
        int rc;
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int64(deyim.stmt, i + 1, v.toLongLong());
        } else {
            const QByteArray metin = v.toString().toUtf8();
            rc = sqlite3_bind_text(deyim.stmt, i + 1, metin.constData(), metin.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

QString sutunMetni(sqlite3_stmt *stmt, int sutun)
{
    const void *veri = sqlite3_column_text16(stmt, sutun);
    if (!veri)
        return {};
    return QString::fromUtf16(static_cast<const char16_t *>(veri), sqlite3_column_bytes16(stmt, sutun) / 2);
}

std::optional<Decimal> sayiOku(sqlite3_value *deger)
{
    if (sqlite3_value_type(deger) == SQLITE_NULL)
        return std::nullopt;
    // The stored UTF-8 as it is: a number's text is a few ASCII characters, widened here on the
    // stack instead of SQLite converting every value to a UTF-16 copy.
    const auto *veri = reinterpret_cast<const char *>(sqlite3_value_text(deger));
    if (!veri)
        return std::nullopt;
    const int boy = sqlite3_value_bytes(deger);
    char16_t genis[64];
    if (boy > int(std::size(genis)))
        return Decimal::parse(QString::fromUtf8(veri, boy));
    for (int i = 0; i < boy; ++i) {
        if (static_cast<unsigned char>(veri[i]) >= 0x80)
            return Decimal::parse(QString::fromUtf8(veri, boy));
        genis[i] = char16_t(veri[i]);
    }
    return Decimal::parse(QStringView(genis, boy));
}

// The four sums of the totals in one pass, exact and without overflow: every value is read once
// from its stored text as a Decimal, and the sums go back whole, as the bytes of the sums.
struct ToplamDurumu
{
    DecimalSum alis, satis, stokAlis, stokSatis;
};

void toplamAdimi(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // SQLite gives the context zero-filled, which is an empty sum.
    auto *t = static_cast<ToplamDurumu *>(sqlite3_aggregate_context(ctx, sizeof(ToplamDurumu)));
    if (!t)
        return;
    const std::optional<Decimal> alis = sayiOku(argv[0]);
    const std::optional<Decimal> satis = sayiOku(argv[1]);
    const std::optional<Decimal> stok = sayiOku(argv[2]);
    if (alis) {
        t->alis.add(*alis);
        if (stok)
            t->stokAlis.addProduct(*stok, *alis);
    }
    if (satis) {
        t->satis.add(*satis);
        if (stok)
            t->stokSatis.addProduct(*stok, *satis);
    }
}

void toplamSonu(sqlite3_context *ctx)
{
    const auto *t = static_cast<ToplamDurumu *>(sqlite3_aggregate_context(ctx, 0));
    const ToplamDurumu bos{};
    if (!t)
        t = &bos;
    sqlite3_result_blob(ctx, t, int(sizeof(ToplamDurumu)), SQLITE_TRANSIENT);
}

} // namespace

bool toplamIsleviniKaydet(sqlite3 *db)
{
    return sqlite3_create_function(db, "kesin_toplamlar", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   nullptr, toplamAdimi, toplamSonu) == SQLITE_OK;
}

namespace {

QString siralamaMetni(const Siralama &s)
{
    static const QStringList adlar{QStringLiteral("barkod"),   QStringLiteral("uruncinsi"),
                                   QStringLiteral("alfiyat"),  QStringLiteral("satfiyat"),
                                   QStringLiteral("stok"),     QStringLiteral("kritikstok"),
                                   QStringLiteral("grupkodu"), QStringLiteral("depomagaza")};
    if (s.sutun < 0 || s.sutun >= SutunSayisi)
        return QStringLiteral(" ORDER BY uruncinsi ASC, otokod ASC");
    const QString ad = adlar[s.sutun];
    const QString yon = s.azalan ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // Numbers by value; a cell that is empty or no number comes before every number.
    const QString ifade =
        sayiSutunu(s.sutun)
            ? QStringLiteral("CASE WHEN trim(coalesce(%1,''))='' THEN NULL ELSE cdbl(%1) END").arg(ad)
            : ad;
    return QStringLiteral(" ORDER BY ") + ifade + yon + QStringLiteral(", uruncinsi ASC, otokod ASC");
}

} // namespace

void listeBaglantisiniHazirla(VeriBaglanti &vb)
{
    // Room for the whole product table in the page cache: re-sorting and paging through a long
    // list then reads no page twice from the (encrypted) file.
    if (vb.bagli())
        sqlite3_exec(vb.handle(), "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
}

QStringList sutunBasliklari()
{
    return {QStringLiteral("Barkod"),         QStringLiteral("Ürün Cinsi"),   QStringLiteral("Alış Fiyatı"),
            QStringLiteral("Satış Fiyatı"),   QStringLiteral("Stok Miktarı"), QStringLiteral("Ktirik Stok"),
            QStringLiteral("Ürün Grup Kodu"), QStringLiteral("Stok Yeri")};
}

bool sayiSutunu(int sutun)
{
    return sutun >= AlisFiyati && sutun <= KritikStok;
}

Kosul kosul(const Filtre &filtre)
{
    const QString desen = QLatin1Char('%') + TurkceBuyukHarf(filtre.metin) + QLatin1Char('%');
    switch (filtre.tur) {
    case Arama::BarkodVeCins:
        return {QStringLiteral("(barkod LIKE ? OR uruncinsi LIKE ?)"), {desen, desen}};
    case Arama::Barkod:
        // An empty text matches every barcode there is; said so, the query needs no text test.
        if (filtre.metin.isEmpty())
            return {QStringLiteral("(barkod IS NOT NULL)"), {}};
        return {QStringLiteral("(barkod LIKE ?)"), {desen}};
    case Arama::Cins:
        return {QStringLiteral("(uruncinsi LIKE ?)"), {desen}};
    case Arama::Grup:
        return {QStringLiteral("(grupkodu = ?)"), {filtre.metin}};
    case Arama::StokYeri:
        return {QStringLiteral("(depomagaza = ?)"), {filtre.metin}};
    }
    return {QStringLiteral("(0=1)"), {}};
}

namespace {

std::optional<QVector<qint64>> anahtarSorgusu(VeriBaglanti &vb, const QString &sql,
                                              const QVariantList &degerler)
{
    Deyim deyim;
    if (!hazirla(vb, sql, degerler, deyim))
        return std::nullopt;
    QVector<qint64> sonuc;
    int rc;
    while ((rc = sqlite3_step(deyim.stmt)) == SQLITE_ROW)
        sonuc.append(sqlite3_column_int64(deyim.stmt, 0));
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return sonuc;
}

} // namespace

std::optional<QVector<qint64>> anahtarlar(VeriBaglanti &vb, const Filtre &filtre, const Siralama &siralama)
{
    const Kosul k = kosul(filtre);
    if (siralama.sutun >= 0 || filtre.tur == Arama::Cins)
        return anahtarSorgusu(
            vb, QStringLiteral("SELECT otokod FROM URUNLER WHERE ") + k.metin + siralamaMetni(siralama),
            k.degerler);
    // In name order a condition on another column would make SQLite fetch every row in name order
    // from the table. Instead the matching keys come from the condition's own index and the order
    // from the name index, both read without touching the table.
    const auto sirali =
        anahtarSorgusu(vb, QStringLiteral("SELECT otokod FROM URUNLER") + siralamaMetni({}), {});
    if (!sirali)
        return std::nullopt;
    // Every product with a barcode (the opening list) leaves out only those without one, which the
    // barcode index holds at its start: no walk over every barcode to find that all match.
    const bool hepsiBarkodlu = filtre.tur == Arama::Barkod && filtre.metin.isEmpty();
    const auto eslesen = anahtarSorgusu(vb,
                                        QStringLiteral("SELECT otokod FROM URUNLER WHERE ") +
                                            (hepsiBarkodlu ? QStringLiteral("barkod IS NULL") : k.metin),
                                        hepsiBarkodlu ? QVariantList() : k.degerler);
    if (!eslesen)
        return std::nullopt;
    if (hepsiBarkodlu) {
        if (eslesen->isEmpty())
            return sirali;
        const QSet<qint64> barkodsuz(eslesen->cbegin(), eslesen->cend());
        QVector<qint64> sonuc;
        sonuc.reserve(sirali->size() - eslesen->size());
        for (qint64 a : *sirali) {
            if (!barkodsuz.contains(a))
                sonuc.append(a);
        }
        return sonuc;
    }
    if (eslesen->size() == sirali->size())
        return sirali;
    const QSet<qint64> kume(eslesen->cbegin(), eslesen->cend());
    QVector<qint64> sonuc;
    sonuc.reserve(eslesen->size());
    for (qint64 a : *sirali) {
        if (kume.contains(a))
            sonuc.append(a);
    }
    return sonuc;
}

std::optional<Toplamlar> toplamlar(VeriBaglanti &vb, const Filtre &filtre)
{
    if (!vb.bagli() || !toplamIsleviniKaydet(vb.handle()))
        return std::nullopt;
    const Kosul k = kosul(filtre);
    Deyim deyim;
    if (!hazirla(
            vb,
            QStringLiteral("SELECT count(*), kesin_toplamlar(alfiyat, satfiyat, stok) FROM URUNLER WHERE ") +
                k.metin,
            k.degerler, deyim))
        return std::nullopt;
    if (sqlite3_step(deyim.stmt) != SQLITE_ROW)
        return std::nullopt;
    if (sqlite3_column_bytes(deyim.stmt, 1) != int(sizeof(ToplamDurumu)))
        return std::nullopt;
    ToplamDurumu d;
    memcpy(static_cast<void *>(&d), sqlite3_column_blob(deyim.stmt, 1), sizeof d);
    Toplamlar t;
    t.sayi = sqlite3_column_int64(deyim.stmt, 0);
    t.alis = d.alis;
    t.satis = d.satis;
    t.stokAlis = d.stokAlis;
    t.stokSatis = d.stokSatis;
    return t;
}

QString ListeSatiri::metin(int sutun) const
{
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
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += SayfaBoyu) {
        const qsizetype adet = std::min<qsizetype>(SayfaBoyu, anahtarlar.size() - bas);
        QString yerler;
        QVariantList degerler;
        for (qsizetype i = 0; i < adet; ++i) {
            yerler += i ? QStringLiteral(",?") : QStringLiteral("?");
            degerler.append(QVariant::fromValue<qlonglong>(anahtarlar[bas + i]));
        }
        Deyim deyim;
        if (!hazirla(vb,
                     QStringLiteral("SELECT ") + Sutunlar +
                         QStringLiteral(" FROM URUNLER WHERE otokod IN (") + yerler + QLatin1Char(')'),
                     degerler, deyim))
            return std::nullopt;
        int rc;
        while ((rc = sqlite3_step(deyim.stmt)) == SQLITE_ROW) {
            ListeSatiri s;
            s.otokod = sqlite3_column_int64(deyim.stmt, 0);
            s.barkod = sutunMetni(deyim.stmt, 1);
            s.uruncinsi = sutunMetni(deyim.stmt, 2);
            s.alfiyat = fiyatGosterimi(sutunMetni(deyim.stmt, 3));
            s.satfiyat = fiyatGosterimi(sutunMetni(deyim.stmt, 4));
            s.stok = sutunMetni(deyim.stmt, 5);
            s.kritikstok = sutunMetni(deyim.stmt, 6);
            s.grupkodu = sutunMetni(deyim.stmt, 7);
            s.depomagaza = sutunMetni(deyim.stmt, 8);
            s.kritik = listedeKritik(s.stok, s.kritikstok);
            sonuc.insert(s.otokod, s);
        }
        if (rc != SQLITE_DONE)
            return std::nullopt;
    }
    return sonuc;
}

QString fiyatGosterimi(const QString &kayitli)
{
    const std::optional<Decimal> sayi = Decimal::parse(kayitli);
    return sayi ? sayi->toMoneyText() : kayitli;
}

bool listedeKritik(const QString &stok, const QString &kritikstok)
{
    const std::optional<Decimal> s = Decimal::parse(stok);
    const std::optional<Decimal> k = Decimal::parse(kritikstok);
    return !s || !k || urun::kritikMi(*s, *k);
}

std::optional<urun::UrunKaydi> kartiOku(VeriBaglanti &vb, const QString &otokod)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER where (otokod=?)"), {otokod}) != 0)
        return std::nullopt;
    std::optional<urun::UrunKaydi> kayit;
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

bool urunGuncelle(VeriBaglanti &vb, const QString &otokod, const urun::UrunKaydi &k)
{
    vb.VeriTablosunaEKLE(QStringLiteral("barkod"), k.barkod, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("uruncinsi"), k.uruncinsi);
    vb.VeriTablosunaEKLE(QStringLiteral("alfiyat"), k.alfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("satfiyat"), k.satfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("stok"), k.stok);
    vb.VeriTablosunaEKLE(QStringLiteral("kritikstok"), k.kritikstok);
    vb.VeriTablosunaEKLE(QStringLiteral("grupkodu"), k.grupkodu);
    vb.VeriTablosunaEKLE(QStringLiteral("depomagaza"), k.depomagaza);
    return vb.VeriTablosunuGuncelle(urun::Tablo, QStringLiteral("otokod"), otokod);
}

std::optional<QStringList> gruplar(VeriBaglanti &vb)
{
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
