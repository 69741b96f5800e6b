#include "products/urunislemleri.h"

#include "common/turkish.h"
#include "data/deyim.h"
#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"

#include <algorithm>
#include <memory>

namespace urunkarti {
namespace {

constexpr int IlerlemeAdimi = 2000;

// The listed keys a part at a time: the check and the write of each part bind the change as ?1 to
// ?3 and the part's keys after it, within the engine's limit of bound values.
constexpr int FiyatParcasi = 400;

QByteArray anahtarYerleri(qsizetype adet, const char *bicim)
{
    QByteArray sql;
    for (qsizetype i = 0; i < adet; ++i) {
        if (i)
            sql += ',';
        sql += QByteArray(bicim).replace("%", QByteArray::number(i + 4));
    }
    return sql;
}

// The keys of a part whose product is gone, and the listed products the change leaves as they
// are or that stop it (reason in the last column: the new price, NULL when there is none).
QByteArray denetimSorgusu(qsizetype adet, bool indirim)
{
    QByteArray sql =
        "WITH k(otokod) AS (VALUES " + anahtarYerleri(adet, "(?%)") +
        ") SELECT k.otokod, u.otokod IS NULL, u.barkod, u.satfiyat, "
        "fiyat_degisimi(u.satfiyat, ?1, ?2, ?3) FROM k LEFT JOIN URUNLER u ON u.otokod = k.otokod "
        "WHERE u.otokod IS NULL OR fiyat_degisimi(u.satfiyat, ?1, ?2, ?3) IS NULL";
    // Only a reduction can take a price below zero.
    if (indirim)
        sql += " OR substr(fiyat_degisimi(u.satfiyat, ?1, ?2, ?3), 1, 1) = '-'";
    return sql;
}

QByteArray yazmaSorgusu(qsizetype adet)
{
    return "UPDATE URUNLER SET satfiyat = fiyat_degisimi(satfiyat, ?1, ?2, ?3) WHERE otokod IN (" +
           anahtarYerleri(adet, "?%") + ") AND fiyat_degisimi(satfiyat, ?1, ?2, ?3) IS NOT NULL";
}

bool degisimiBagla(Deyim &d, const FiyatHesabi &h)
{
    return d.bagla(1, h.carpan.toPlainText()) && d.bagla(2, h.bolen.toPlainText()) &&
           d.bagla(3, h.eklenen.toPlainText());
}

bool parcayiBagla(Deyim &d, const FiyatHesabi &h, const qint64 *anahtar, qsizetype adet)
{
    if (!degisimiBagla(d, h))
        return false;
    for (qsizetype i = 0; i < adet; ++i) {
        if (!d.bagla(int(i + 4), anahtar[i]))
            return false;
    }
    return true;
}

// The statements of a part of the given size: those of a full part are prepared once.
class ParcaDeyimleri
{
public:
    ParcaDeyimleri(VeriBaglanti &vb, bool indirim) : m_vb(vb), m_indirim(indirim) {}
    Deyim &denetim(qsizetype adet)
    {
        return al(m_denetim, m_denetimAdedi, adet, [&] { return denetimSorgusu(adet, m_indirim); });
    }
    Deyim &yazma(qsizetype adet)
    {
        return al(m_yazma, m_yazmaAdedi, adet, [&] { return yazmaSorgusu(adet); });
    }

private:
    template <typename Sorgu>
    Deyim &al(std::unique_ptr<Deyim> &d, qsizetype &kacli, qsizetype adet, Sorgu sorgu)
    {
        if (!d || kacli != adet) {
            d.reset();
            d = std::make_unique<Deyim>(m_vb, sorgu().constData());
            kacli = adet;
        }
        return *d;
    }

    VeriBaglanti &m_vb;
    bool m_indirim;
    std::unique_ptr<Deyim> m_denetim, m_yazma;
    qsizetype m_denetimAdedi = 0, m_yazmaAdedi = 0;
};

} // namespace

std::optional<FiyatHesabi> fiyatHesabi(FiyatDegisimi tur, Decimal x)
{
    const Decimal yuz = Decimal::fromInt(100);
    const Decimal bir = Decimal::fromInt(1);
    // A rate is a percentage of the price (P × (100 ± X) ÷ 100, which is P ± P × X ÷ 100); an
    // amount is added or taken off.
    std::optional<Decimal> carpan;
    switch (tur) {
    case FiyatDegisimi::ZamOrani:
        carpan = yuz + x;
        return carpan ? std::optional<FiyatHesabi>({*carpan, yuz, Decimal()}) : std::nullopt;
    case FiyatDegisimi::IndirimOrani:
        carpan = yuz - x;
        return carpan ? std::optional<FiyatHesabi>({*carpan, yuz, Decimal()}) : std::nullopt;
    case FiyatDegisimi::ZamTutari:
        return FiyatHesabi{bir, bir, x};
    case FiyatDegisimi::IndirimTutari:
        return FiyatHesabi{bir, bir, -x};
    }
    return std::nullopt;
}

std::optional<Decimal> yeniFiyat(Decimal fiyat, FiyatDegisimi tur, Decimal x)
{
    const std::optional<FiyatHesabi> h = fiyatHesabi(tur, x);
    if (!h)
        return std::nullopt;
    return fiyat.scaled(h->carpan, h->bolen, Decimal::Places) + h->eklenen;
}

std::optional<Decimal> degisimMiktari(const QString &kutu)
{
    if (kutu.isEmpty() || kutu == QLatin1String("0"))
        return std::nullopt;
    Decimal x;
    if (Decimal::read(kutu, Decimal::Places, &x) != Decimal::Reading::Number || x.isNegative())
        return std::nullopt;
    return x;
}

QString gecersizMiktarMetni(FiyatDegisimi tur)
{
    switch (tur) {
    case FiyatDegisimi::ZamOrani:
        return QStringLiteral("GEÇERLİ BİR ZAM ORANI GİRİNİZ.");
    case FiyatDegisimi::IndirimOrani:
        return QStringLiteral("GEÇERLİ BİR İNDİRİM ORANI GİRİNİZ.");
    case FiyatDegisimi::ZamTutari:
        return QStringLiteral("GEÇERLİ BİR ZAM TUTARI GİRİNİZ.");
    case FiyatDegisimi::IndirimTutari:
        return QStringLiteral("GEÇERLİ BİR İNDİRİM TUTARI GİRİNİZ.");
    }
    return {};
}

FiyatSonucu topluFiyatDegistir(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, FiyatDegisimi tur,
                               Decimal x, const Ilerleme &ilerleme)
{
    FiyatSonucu sonuc;
    const std::optional<FiyatHesabi> hesap = fiyatHesabi(tur, x);
    if (!hesap) {
        sonuc.hata = sigmayanSayiMetni(QStringLiteral("HİÇBİR FİYAT DEĞİŞTİRİLMEDİ."));
        return sonuc;
    }
    if (!vb.bagli()) {
        sonuc.hata = vthata::baglantiYok();
        return sonuc;
    }
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    // Read and written under the write lock taken above, so a price another till saves meanwhile
    // is either already in or waits for the change to end. In key order, the order of the rows and
    // of the product log: their pages are changed one after another, each while it is in the page
    // cache (in the list's name order every product lands on another page).
    QVector<qint64> sirali = anahtarlar;
    std::sort(sirali.begin(), sirali.end());
    sirali.erase(std::unique(sirali.begin(), sirali.end()), sirali.end());
    const auto calistir = [&](const char *sql) {
        Deyim d(vb, sql);
        if (!d.calistir())
            sonuc.hata = d.hata();
        return sonuc.hata.isEmpty();
    };
    // The product log gets one entry for the whole change, not one per product.
    if (!calistir(semasurumu::TopluYazimBasi))
        return sonuc;
    const bool indirim = tur == FiyatDegisimi::IndirimOrani || tur == FiyatDegisimi::IndirimTutari;
    ParcaDeyimleri deyimler(vb, indirim);
    int sonrakiIlerleme = IlerlemeAdimi;
    for (qsizetype bas = 0; bas < sirali.size(); bas += FiyatParcasi) {
        const qsizetype adet = std::min<qsizetype>(FiyatParcasi, sirali.size() - bas);
        const qint64 *parca = sirali.constData() + bas;
        // First what the part's write leaves out, so that a reduction that would take a price
        // below zero stops the change before anything of it is kept.
        Deyim &denetim = deyimler.denetim(adet);
        if (!parcayiBagla(denetim, *hesap, parca, adet)) {
            sonuc.hata = denetim.hata();
            return sonuc;
        }
        while (denetim.sonraki()) {
            if (denetim.tamsayi(1) != 0) {
                sonuc.bulunamayan.append(denetim.tamsayi(0));
                continue;
            }
            const QString barkod = denetim.metin(2);
            const std::optional<Decimal> eski = Decimal::parse(denetim.metinGorunumu(3));
            if (eski && eski->isNegative()) {
                // No price to change from: a raise by a rate would take it further down.
                sonuc.eksiFiyatli.append(barkod);
            } else if (!eski || denetim.bosMu(4)) {
                sonuc.sayiOlmayan.append(barkod);
            } else {
                sonuc.eksiyeDusen = barkod;
                return sonuc;
            }
        }
        if (!denetim.basarili()) {
            sonuc.hata = denetim.hata();
            return sonuc;
        }
        Deyim &yazma = deyimler.yazma(adet);
        if (!parcayiBagla(yazma, *hesap, parca, adet) || !yazma.calistir()) {
            sonuc.hata = yazma.hata();
            return sonuc;
        }
        sonuc.degisen += vb.degisenSatirSayisi();
        if (ilerleme && bas + adet >= sonrakiIlerleme && bas + adet < sirali.size()) {
            ilerleme(int(bas + adet), int(sirali.size()));
            sonrakiIlerleme += IlerlemeAdimi;
        }
    }
    // A change of nothing leaves nothing, not even the log's entry.
    if (sonuc.degisen > 0) {
        for (const char *sql : semasurumu::TopluYazimSonu) {
            if (!calistir(sql))
                return sonuc;
        }
        if (!islem.commit()) {
            sonuc.hata = vb.sonHata();
            return sonuc;
        }
    }
    if (ilerleme)
        ilerleme(sonuc.degisen, sonuc.degisen);
    sonuc.tamam = true;
    return sonuc;
}

SilmeSonucu urunleriSil(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, const Ilerleme &ilerleme)
{
    SilmeSonucu sonuc;
    // Nothing deleted; the connection keeps the reason.
    const auto basarisiz = [&] {
        [[maybe_unused]] const bool kaydedildi = vb.motorHatasiniKaydet();
        return SilmeSonucu{};
    };
    if (!vb.bagli())
        return basarisiz();
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return sonuc;
    // A product without a barcode stays, though it was ticked; one that deletes nothing and is not
    // there any more was deleted meanwhile.
    Deyim sil(vb, "DELETE FROM URUNLER WHERE otokod=? AND barkod<>''");
    Deyim var(vb, "SELECT 1 FROM URUNLER WHERE otokod=?");
    for (int i = 0; i < anahtarlar.size(); ++i) {
        if (!sil.bagla(1, anahtarlar[i]) || !sil.calistir())
            return basarisiz();
        if (vb.degisenSatirSayisi() > 0) {
            ++sonuc.silinen;
        } else {
            if (!var.bagla(1, anahtarlar[i]))
                return basarisiz();
            const bool duruyor = var.sonraki();
            if (!var.basarili() || !var.calistir())
                return basarisiz();
            if (!duruyor)
                sonuc.bulunamayan.append(anahtarlar[i]);
        }
        if (ilerleme && (i + 1) % IlerlemeAdimi == 0)
            ilerleme(i + 1, int(anahtarlar.size()));
    }
    sonuc.tamam = islem.commit();
    return sonuc;
}

bool tumUrunleriSil(VeriBaglanti &vb)
{
    if (!vb.bagli())
        return vb.motorHatasiniKaydet();
    return vb.SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM URUNLER"));
}

bool stoklariSifirla(VeriBaglanti &vb)
{
    return vb.bagli() && vb.SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET stok='0'"));
}

std::optional<QVector<Grup>> grupListesi(VeriBaglanti &vb)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from URUN_GRUPKODU order by grupkodu ASC")) != 0)
        return std::nullopt;
    QVector<Grup> gruplar;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        gruplar.append(
            {vb.VeriOku(QStringLiteral("otokod")).toLongLong(), vb.VeriOku(QStringLiteral("grupkodu"))});
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return gruplar;
}

QString grupAdi(const QString &yazilan)
{
    return TurkceBuyukHarf(yazilan.trimmed());
}

QString grupEklemeHatasi(VeriBaglanti &vb, const QString &yazilan)
{
    const QString ad = grupAdi(yazilan);
    if (ad.isEmpty())
        return QStringLiteral("GRUP ADI YAZINIZ.");
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS sayi FROM URUN_GRUPKODU WHERE grupkodu=?"),
                              {ad}) != 0)
        return QStringLiteral("GRUPLAR OKUNAMADI.");
    const int sayi = vb.VeriOku(QStringLiteral("sayi")).toInt();
    vb.KayitDizisiKAPAT();
    return sayi > 0 ? QStringLiteral("BU GRUP ZATEN KAYITLI.") : QString();
}

bool grupEkle(VeriBaglanti &vb, const QString &yazilan)
{
    vb.VeriTablosunaEKLE(QStringLiteral("grupkodu"), grupAdi(yazilan), 0, true);
    vb.VeriTablosunuKAYDET(QStringLiteral("URUN_GRUPKODU"));
    return vb.bagli() && !vb.hataVar();
}

int gruptakiUrunSayisi(VeriBaglanti &vb, const QString &ad)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS sayi FROM URUNLER WHERE grupkodu=?"),
                              {ad}) != 0)
        return -1;
    const int sayi = vb.VeriOku(QStringLiteral("sayi")).toInt();
    vb.KayitDizisiKAPAT();
    return sayi;
}

bool grupSil(VeriBaglanti &vb, qint64 otokod)
{
    return vb.bagli() && vb.SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM URUN_GRUPKODU WHERE otokod=?"),
                                           {QVariant::fromValue<qlonglong>(otokod)});
}

} // namespace urunkarti
