/*
 * Reads and writes the till's stored settings and logs through one VeriBaglanti. Each reader opens
 * a record set with KayitDizisiOLUSTUR and treats a non-zero return as failure. It then walks the
 * rows with Kayit_Sayisi, VeriOku and SonrakiKayidiOku, and closes the set before it returns.
 * Writers queue field values with VeriTablosunaEKLE and then commit them with an update, save or
 * delete call on the named table.
 */
#include "till/anaformkayit.h"

#include "data/tarihno.h"
#include "data/veribaglanti.h"

namespace anaformkayit {

SutunGenislikleri sutunGenislikleri(VeriBaglanti &vb)
{
    SutunGenislikleri g;
    // On a failed query all nine entries stay empty.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from STUNANA")) != 0)
        return g;
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        // Index i reads column st(i+1), so st1 to st9 fill entries 0 to 8.
        for (int i = 0; i < 9; ++i) {
            const std::optional<Decimal> w = Decimal::parse(vb.VeriOku(QStringLiteral("st%1").arg(i + 1)));
            // A text that is empty, not a number or negative leaves the entry as an earlier row
            // set it. A readable value drops its fraction, so 1440.7 is stored as 1440.
            if (w && !w->isNegative())
                g[i] = w->truncated();
        }
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return g;
}

bool sutunGenislikleriniYaz(VeriBaglanti &vb, const std::array<qint64, 9> &twip)
{
    // The fourth argument is true only for the first field, as with the first field sorguYaz
    // queues.
    for (int i = 0; i < 9; ++i)
        vb.VeriTablosunaEKLE(QStringLiteral("st%1").arg(i + 1), QString::number(twip[i]), 0, i == 0);
    // The update targets the STUNANA row whose id is STUN, and its result is returned as it
    // stands.
    return vb.VeriTablosunuGuncelle(QStringLiteral("STUNANA"), QStringLiteral("id"), QStringLiteral("STUN"));
}

std::optional<int> kritikStokSayisi(VeriBaglanti &vb)
{
    if (vb.KayitDizisiOLUSTUR(KritikStokSayimi) != 0)
        return std::nullopt;
    // The count query gives one row. An empty set yields 0 rather than a read of a missing field.
    const int n = vb.Kayit_Sayisi() > 0 ? vb.VeriOku(QStringLiteral("KritikStokSayisiKac")).toInt() : 0;
    vb.KayitDizisiKAPAT();
    return n;
}

std::optional<QVector<FiyatSatiri>> fiyatBul(VeriBaglanti &vb, const QString &barkod)
{
    // The barcode is bound as a parameter. No match gives an empty vector, which differs from the
    // nullopt of a failed query.
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT barkod,uruncinsi,satfiyat,stok FROM URUNLER  where (barkod = ?)"),
            {barkod}) != 0)
        return std::nullopt;
    QVector<FiyatSatiri> satirlar;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        satirlar.append({vb.VeriOku(QStringLiteral("barkod")), vb.VeriOku(QStringLiteral("uruncinsi")),
                         vb.VeriOku(QStringLiteral("satfiyat")), vb.VeriOku(QStringLiteral("stok"))});
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return satirlar;
}

bool sorguYaz(VeriBaglanti &vb, const FiyatSatiri &gosterilen, const QString &tarih)
{
    // Closes the current record set before any fields are queued.
    vb.KayitDizisiKAPAT();
    vb.VeriTablosunaEKLE(QStringLiteral("barkod"), gosterilen.barkod, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("uruncinsi"), gosterilen.uruncinsi);
    vb.VeriTablosunaEKLE(QStringLiteral("fiyat"), gosterilen.satfiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("stok"), gosterilen.stok);
    // Each log row counts as one query; the totals come from summing these in enCokSorgulananlar.
    vb.VeriTablosunaEKLE(QStringLiteral("sorgusayisi"), QStringLiteral("1"));
    vb.VeriTablosunaEKLE(QStringLiteral("tarih"), tarih);
    // The id SORGU marks log rows: enCokSorgulananlar filters on it and sorgulariSil deletes by
    // it.
    vb.VeriTablosunaEKLE(QStringLiteral("id"), QStringLiteral("SORGU"));
    vb.VeriTablosunuKAYDET(QStringLiteral("ENCOKSORGULANAN"));
    // Success is read from the connection's error state after the save, not from a return value.
    return !vb.hataVar();
}

std::optional<QVector<SorguToplami>> enCokSorgulananlar(VeriBaglanti &vb, const QDate &bas, const QDate &son)
{
    // The range runs from the start of bas to the end of son, so both days are included.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT barkod, uruncinsi, sum(sorgusayisi) as TOPMIKTAR FROM "
                                             "ENCOKSORGULANAN WHERE tarihno BETWEEN ? AND ? and id='SORGU' "
                                             "GROUP BY barkod, uruncinsi order by count(sorgusayisi) desc"),
                              {tarihno::gunBasi(bas), tarihno::gunSonu(son)}) != 0)
        return std::nullopt;
    QVector<SorguToplami> satirlar;
    // The count only sets how many rows are read; rows are appended in the query's order.
    for (int i = vb.Kayit_Sayisi(); i > 0; --i) {
        satirlar.append({vb.VeriOku(QStringLiteral("barkod")), vb.VeriOku(QStringLiteral("uruncinsi")),
                         vb.VeriOku(QStringLiteral("TOPMIKTAR"))});
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return satirlar;
}

bool sorgulariSil(VeriBaglanti &vb)
{
    return vb.VERI_SIL(QStringLiteral("ENCOKSORGULANAN"), QStringLiteral("id"), QStringLiteral("SORGU"));
}

} // namespace anaformkayit
