/*
 * Implements the product rules that the card and the import share: storage places, when stock is
 * critical, how a weighed barcode maps to its product key, how number texts are read, the checks
 * before a new product is stored, the barcode lookup and the insert. Both checkers read the
 * record's number texts through one table of member pointers, so they test the same four boxes in
 * the same order and under the same names. barkodluUrunler opens a record set on the connection
 * and closes it before it returns a list. urunEkle stages each column on the connection and then
 * saves them as one row of URUNLER.
 */
#include "products/urun.h"

#include "chooser/favoriler.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"

#include <span>

namespace urun {

QStringList stokYerleri()
{
    return {Depo, Magaza};
}

bool kritikMi(Decimal stok, Decimal kritikstok)
{
    // The comparison is strict: stock 5 against critical 5 is not critical, and 4 against 5 is.
    return stok < kritikstok;
}

bool kritikMi(const QString &stok, const QString &kritikstok)
{
    return kritikMi(Decimal::parseOrZero(stok), Decimal::parseOrZero(kritikstok));
}

bool teraziBarkoduMu(const QString &kod)
{
    // Tests the raw text, so a leading blank hides the prefix; saklanacakBarkod trims before it
    // calls this.
    return kod.startsWith(QLatin1String("28")) || kod.startsWith(QLatin1String("29"));
}

QString teraziUrunAnahtari(const QString &kod)
{
    // "2812345000150" gives "2812345"; a code shorter than seven characters comes back whole.
    return kod.left(7);
}

QString saklanacakBarkod(const QString &yazilan)
{
    const QString barkod = yazilan.trimmed();
    // "  2901234005003 " is trimmed and then cut to "2901234"; a non-weighed code is only trimmed.
    return teraziBarkoduMu(barkod) ? teraziUrunAnahtari(barkod) : barkod;
}

QString yeniUrunAdi(const QString &yazilan)
{
    return TurkceBuyukHarf(yazilan);
}

Decimal::Reading sayiOkunusu(QStringView metin, Decimal *deger)
{
    return Decimal::read(metin, SayiHanesi, deger);
}

namespace {

struct SayiAlani
{
    Alan alan;
    // A member pointer, read as k.*metin, lets one loop take any of the four number texts of a
    // UrunKaydi.
    QString UrunKaydi::*metin;
    // True only for the two prices, whose empty box later stores "0,00".
    bool bosOlabilir;
    QString ad;
};

// The card's number boxes, in the order they are checked.
std::span<const SayiAlani> sayiAlanlari()
{
    // Built once on the first call; the returned span points into this static array, so it stays
    // valid after the call.
    static const SayiAlani alanlar[] = {
        {Alan::AlisFiyati, &UrunKaydi::alfiyat, true, QStringLiteral("ALIŞ FİYATI")},
        {Alan::SatisFiyati, &UrunKaydi::satfiyat, true, QStringLiteral("SATIŞ FİYATI")},
        {Alan::Stok, &UrunKaydi::stok, false, QStringLiteral("STOK MİKTARI")},
        {Alan::KritikStok, &UrunKaydi::kritikstok, false, QStringLiteral("KRİTİK STOK")}};
    return alanlar;
}

// Named as typed: a box that drops what it does not take shows "15" of "1a5".
Hata sayiDegil(const SayiAlani &s, const QString &yazilan)
{
    return Hata{s.alan,
                QStringLiteral("%1 OLARAK YAZILAN \"%2\" GEÇERLİ BİR SAYI DEĞİL.").arg(s.ad, yazilan)};
}

} // namespace

std::optional<Hata> yeniUrunuDenetle(const UrunKaydi &k, const QString &kayitYeriMetni)
{
    // Runs before the emptiness checks, with empty or unreadable prices read as 0: sale "" against
    // purchase "5" fails here, and equal prices pass.
    if (Decimal::parseOrZero(k.satfiyat) < Decimal::parseOrZero(k.alfiyat))
        return Hata{Alan::AlisFiyati, QStringLiteral("ALIŞ FİYATI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ!")};
    // Blanks alone are no barcode: stored trimmed, they would leave a product no scan can find.
    if (k.barkod.trimmed().isEmpty())
        return Hata{Alan::Barkod, QStringLiteral("BARKODU GİRİNİZ.")};
    // An empty favourite slot holds this mark: a product with it would be sold by every empty slot.
    if (k.barkod.trimmed() == favori::bosKod)
        return Hata{Alan::Barkod, QStringLiteral("\"") + favori::bosKod +
                                      QStringLiteral("\" BOŞ FAVORİ YERİNİN İŞARETİDİR, BARKOD OLAMAZ. "
                                                     "BARKODU GİRİNİZ.")};
    if (k.uruncinsi.isEmpty())
        return Hata{Alan::UrunCinsi, QStringLiteral("ÜRÜN CİNSİ YAZINIZ")};
    if (k.stok.isEmpty())
        return Hata{Alan::Stok, QStringLiteral("ÜRÜN STOK MİKTARI YAZINIZ")};
    if (k.kritikstok.isEmpty())
        return Hata{Alan::KritikStok, QStringLiteral("KRİTİK STOK YAZINIZ")};
    if (k.grupkodu.isEmpty())
        return Hata{Alan::GrupKodu, QStringLiteral("BİR ÜRÜN GRUP KODU SEÇİN")};
    if (k.depomagaza.isEmpty())
        return Hata{Alan::DepoMagaza, kayitYeriMetni};

    // The table's order decides which box is blamed when several are bad: purchase, sale, stock,
    // then critical stock.
    for (const SayiAlani &s : sayiAlanlari()) {
        const QString &metin = k.*s.metin;
        // Only an empty price is skipped; an empty stock or critical stock has already failed
        // above.
        if (s.bosOlabilir && metin.isEmpty())
            continue;
        // Text that is no number gets the message quoting the entry; a number that reads but
        // cannot be stored gets the reason saklanamayanSayiMetni gives.
        if (sayiOkunusu(metin) == Decimal::Reading::NotANumber)
            return sayiDegil(s, metin);
        if (const std::optional<QString> neden =
                saklanamayanSayiMetni(metin, SayiHanesi, QStringLiteral("KAYIT YAPILMADI.")))
            return Hata{s.alan, *neden};
    }
    return std::nullopt;
}

std::optional<Hata> yazilanSayilariDenetle(const UrunKaydi &yazilan, const UrunKaydi &kutudaki)
{
    for (const SayiAlani &s : sayiAlanlari()) {
        const QString &yazilanMetin = yazilan.*s.metin;
        const QString &kutuMetni = kutudaki.*s.metin;
        // Identical texts mean the key filter dropped nothing.
        if (yazilanMetin == kutuMetni)
            continue;
        Decimal yazilanSayi, kutudakiSayi;
        // A differing text passes only when both read as numbers of the same value: "12.5" typed
        // against a box holding 125 fails.
        if (sayiOkunusu(yazilanMetin, &yazilanSayi) != Decimal::Reading::Number ||
            sayiOkunusu(kutuMetni, &kutudakiSayi) != Decimal::Reading::Number || yazilanSayi != kutudakiSayi)
            return sayiDegil(s, yazilanMetin);
    }
    return std::nullopt;
}

std::optional<QStringList> barkodluUrunler(VeriBaglanti &vb, const QString &barkod)
{
    // A nonzero return means the query failed; that case gives no value, unlike an empty list. The
    // barcode is bound, not pasted into the SQL.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT barkod,uruncinsi from URUNLER where (barkod=?)"),
                              {barkod}) != 0)
        return std::nullopt;
    QStringList adlar;
    // One name per found row: read uruncinsi, then step to the next record.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        adlar.append(vb.VeriOku(QStringLiteral("uruncinsi")));
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return adlar;
}

bool barkodKullaniliyor(VeriBaglanti &vb, const QString &barkod)
{
    const auto adlar = barkodluUrunler(vb, barkod);
    // A failed lookup counts as taken, so a duplicate barcode cannot slip in while the database is
    // unreachable.
    return !adlar || !adlar->isEmpty();
}

bool urunEkle(VeriBaglanti &vb, const UrunKaydi &k)
{
    vb.VeriTablosunaEKLE(QStringLiteral("barkod"), k.barkod, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("uruncinsi"), k.uruncinsi);
    vb.VeriTablosunaEKLE(QStringLiteral("alfiyat"), k.alfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("satfiyat"), k.satfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("stok"), k.stok);
    vb.VeriTablosunaEKLE(QStringLiteral("kritikstok"), k.kritikstok);
    vb.VeriTablosunaEKLE(QStringLiteral("grupkodu"), k.grupkodu);
    vb.VeriTablosunaEKLE(QStringLiteral("depomagaza"), k.depomagaza);
    // Writes the columns staged by the calls above as one row of Tablo; the result is read from
    // hataVar afterwards.
    vb.VeriTablosunuKAYDET(Tablo);
    return !vb.hataVar();
}

} // namespace urun
