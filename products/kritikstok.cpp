/*
 * Reads and writes the products behind the critical-stock list through a VeriBaglanti record set:
 * the whole list, one product by key, the stock write, the check of a typed stock and the shown
 * form of a price. Each read opens a record set, walks it with a counter while advancing the
 * cursor, then closes it; a nonzero result from opening counts as failure and yields no value. The
 * write stages the stock field on the connection before updating the row of the key.
 */
#include "products/kritikstok.h"

#include "common/decimal.h"
#include "data/veribaglanti.h"
#include "products/urun.h"

namespace kritikstok {

std::optional<QVector<KritikUrun>> kritikUrunler(VeriBaglanti &vb)
{
    // A nonzero result means the query failed; no record set is walked or closed then.
    if (vb.KayitDizisiOLUSTUR(ListeSorgusu) != 0)
        return std::nullopt;
    QVector<KritikUrun> urunler;
    urunler.reserve(vb.Kayit_Sayisi());
    // The cursor moves after each row through the comma expression, so row i is read before the
    // step to row i+1.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku()) {
        urunler.append({vb.VeriOku(QStringLiteral("otokod")), vb.VeriOku(QStringLiteral("barkod")),
                        vb.VeriOku(QStringLiteral("uruncinsi")), vb.VeriOku(QStringLiteral("alfiyat")),
                        vb.VeriOku(QStringLiteral("satfiyat")), vb.VeriOku(QStringLiteral("stok")),
                        vb.VeriOku(QStringLiteral("kritikstok")), vb.VeriOku(QStringLiteral("depomagaza"))});
    }
    vb.KayitDizisiKAPAT();
    return urunler;
}

std::optional<KritikUrun> urunOku(VeriBaglanti &vb, const QString &otokod)
{
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT otokod,barkod,uruncinsi,stok,kritikstok FROM URUNLER WHERE (otokod = ?)"),
            {otokod}) != 0)
        return std::nullopt;
    std::optional<KritikUrun> urun;
    // With more than one matching row the last one read is returned; with none, the optional stays
    // empty.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku()) {
        KritikUrun u;
        u.otokod = vb.VeriOku(QStringLiteral("otokod"));
        u.barkod = vb.VeriOku(QStringLiteral("barkod"));
        u.uruncinsi = vb.VeriOku(QStringLiteral("uruncinsi"));
        u.stok = vb.VeriOku(QStringLiteral("stok"));
        u.kritikstok = vb.VeriOku(QStringLiteral("kritikstok"));
        urun = u;
    }
    vb.KayitDizisiKAPAT();
    return urun;
}

bool stokGuncelle(VeriBaglanti &vb, const QString &otokod, const QString &stok)
{
    // The field is staged on the connection first; the update then writes it to the row whose
    // otokod equals the key.
    vb.VeriTablosunaEKLE(QStringLiteral("stok"), stok, 0, true);
    return vb.VeriTablosunuGuncelle(urun::Tablo, QStringLiteral("otokod"), otokod);
}

std::optional<QString> yeniStokHatasi(const QString &yazilan)
{
    // Only the exact text "0" is caught here; other spellings of zero go on to the later checks.
    // The zero test comes before the empty test, and both before the numeric reading.
    if (yazilan == QLatin1String("0"))
        return QStringLiteral("STOK DEĞERİ SIFIR OLAMAZ!");
    if (yazilan.isEmpty())
        return QStringLiteral("STOK DEĞERİ GİRİN!");
    if (urun::sayiOkunusu(yazilan) == Decimal::Reading::NotANumber)
        return QStringLiteral("GEÇERLİ BİR STOK DEĞERİ GİRİN!");
    // Stored as typed, as the product card stores it: held to the card's reading.
    return saklanamayanSayiMetni(yazilan, urun::SayiHanesi, QStringLiteral("KAYIT YAPILMADI."));
}

QString fiyatMetni(const QString &kayitli)
{
    // Text that does not parse is returned unchanged, so a stored "abc" is listed as "abc".
    const std::optional<Decimal> sayi = Decimal::parse(kayitli);
    return sayi ? sayi->toMoneyText() : kayitli;
}

} // namespace kritikstok
