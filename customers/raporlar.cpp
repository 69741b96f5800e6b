/*
 * Readers behind the customer reports. BakiyeListesiOku streams every customer's balance up to a
 * day, keeping debtors or creditors. The trade and the collection/debt reports share
 * aileHareketleri, which reads the movements of one islemid over whole days, and they total the
 * amounts by type.
 */
#include "customers/raporlar.h"

#include "access/denetim.h"
#include "data/deyim.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"

namespace musteriler {

namespace {

// The movements of one family in the range, newest first, with the customer columns.
QVector<Hareket> aileHareketleri(VeriBaglanti &vb, const QString &islemid, const QDate &bas, const QDate &son)
{
    // A reversed range gives an empty list without a query.
    if (bas > son)
        return {};
    return HareketleriOku(
        vb,
        QStringLiteral("islemid = ? AND islemid = ? COLLATE BINARY AND tarihno BETWEEN ? AND ? "
                       "ORDER BY tarihno DESC, otokod ASC"),
        {islemid, islemid, tarihno::gunBasi(bas), tarihno::gunSonu(son)});
}

} // namespace

BakiyeListesi BakiyeListesiOku(VeriBaglanti &vb, BakiyeYonu yon, const QDate &gun)
{
    BakiyeListesi liste;
    // Without a connection the list comes back empty, with the reason in hata.
    if (!bagliMi(vb, &liste.hata))
        return liste;
    // The balances of every customer, as every window gives them; one that cannot be had is in
    // neither list.
    const QString sql =
        QStringLiteral("WITH b AS (") + BakiyeSorgusu() +
        QStringLiteral(
            ") SELECT c.otokod_cari, c.cari_kodu, c.grup_kodu, c.adisoyadi, c.ev_tel, c.is_tel, c.cep_tel, "
            "c.eposta, c.sirket, c.vdaire, c.vno, c.adres, b.bakiye FROM b JOIN MUSTERILER c "
            "ON c.otokod_cari = b.cariotokod AND CAST(c.otokod_cari AS TEXT) = b.cariotokod WHERE b.bakiye "
            "%1 0 "
            "ORDER BY c.adisoyadi ASC, c.otokod_cari ASC")
            .arg(yon == BakiyeYonu::Borclular ? QLatin1Char('>') : QLatin1Char('<'));
    // Tens of thousands of rows: read straight from the statement.
    Deyim st(vb, sql);
    // Balances run up to the end of the given day.
    if (!st.bagla({tarihno::gunSonu(gun)})) {
        liste.hata = st.hata();
        return liste;
    }
    while (st.sonraki()) {
        BakiyeSatiri b;
        Musteri &m = b.musteri;
        m.otokod_cari = st.tamsayi(0);
        m.cari_kodu = st.metin(1);
        m.grup_kodu = st.metin(2);
        m.adisoyadi = st.metin(3);
        m.ev_tel = st.metin(4);
        m.is_tel = st.metin(5);
        m.cep_tel = st.metin(6);
        m.eposta = st.metin(7);
        m.sirket = st.metin(8);
        m.vdaire = st.metin(9);
        m.vno = st.metin(10);
        m.adres = st.metin(11);
        // The balance comes back as a raw integer and is shown as money text.
        b.bakiye = Decimal::fromRaw(st.tamsayi(12));
        m.sonbakiye = b.bakiye.toMoneyText();
        // The total covers only the rows that were read.
        liste.toplam.add(b.bakiye);
        liste.satirlar.append(std::move(b));
    }
    // Rows read up to a failure are no list: a customer left out would look settled.
    if (!st.basarili())
        return BakiyeListesi{{}, {}, st.hata()};
    return liste;
}

AlisSatisRaporu AlisSatisRaporuOku(VeriBaglanti &vb, const QDate &bas, const QDate &son)
{
    AlisSatisRaporu r;
    r.satirlar = aileHareketleri(vb, SatisAlis, bas, son);
    for (const Hareket &h : r.satirlar) {
        // An unreadable amount leaves the row in the list but out of the totals.
        const auto tutar = Decimal::parse(h.tutar);
        if (h.islemtipi == SatisIslemi) {
            if (tutar)
                r.satis.add(*tutar);
            const auto miktar = Decimal::parse(h.miktar);
            const auto alis = Decimal::parse(h.alisfiyati);
            // Cost is quantity × purchase price, added only when both parse.
            if (miktar && alis)
                r.maliyet.addProduct(*miktar, *alis);
        } else if (h.islemtipi == AlisIslemi && tutar) {
            r.alis.add(*tutar);
        }
    }
    return r;
}

TahsilatBorcRaporu TahsilatBorcRaporuOku(VeriBaglanti &vb, const QDate &bas, const QDate &son)
{
    TahsilatBorcRaporu r;
    r.satirlar = aileHareketleri(vb, Nakit, bas, son);
    for (const Hareket &h : r.satirlar) {
        const auto tutar = Decimal::parse(h.tutar);
        // Rows of any other type, or with an unreadable amount, are listed but not totalled.
        if (!tutar)
            continue;
        if (h.islemtipi == TahsilatAl)
            r.tahsilat.add(*tutar);
        else if (h.islemtipi == BorcEkle)
            r.borc.add(*tutar);
    }
    return r;
}

} // namespace musteriler
