#include "products/urunislemleri.h"

#include "common/turkish.h"
#include "data/deyim.h"
#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"

#include <algorithm>

namespace urunkarti {
namespace {

constexpr int IlerlemeAdimi = 2000;

struct Fiyat
{
    qint64 otokod;
    QString barkod;
    QString satfiyat;
};

// The stored sale prices of the keys, read a part at a time.
std::optional<QVector<Fiyat>> fiyatlariOku(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, QString *hata)
{
    QVector<Fiyat> sonuc;
    sonuc.reserve(anahtarlar.size());
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += FiyatOkumaParcasi) {
        const qsizetype adet = std::min<qsizetype>(FiyatOkumaParcasi, anahtarlar.size() - bas);
        Deyim d(vb, fiyatOkumaSorgusu(adet).constData());
        for (qsizetype i = 0; i < adet && d.bagla(int(i + 1), anahtarlar[bas + i]); ++i) {
        }
        while (d.sonraki())
            sonuc.append({d.tamsayi(0), d.metin(1), d.metin(2)});
        if (!d.basarili()) {
            *hata = d.hata();
            return std::nullopt;
        }
    }
    return sonuc;
}

// The keys given whose price was not read: their products are gone.
QVector<qint64> bulunmayanlar(const QVector<qint64> &anahtarlar, const QVector<Fiyat> &fiyatlar)
{
    QVector<qint64> okunan;
    okunan.reserve(fiyatlar.size());
    for (const Fiyat &f : fiyatlar)
        okunan.append(f.otokod);
    std::sort(okunan.begin(), okunan.end());
    QVector<qint64> sonuc;
    for (qint64 a : anahtarlar) {
        if (!std::binary_search(okunan.begin(), okunan.end(), a))
            sonuc.append(a);
    }
    return sonuc;
}

} // namespace

QByteArray fiyatOkumaSorgusu(qsizetype adet)
{
    QByteArray sql = "SELECT otokod, barkod, satfiyat FROM URUNLER WHERE otokod IN (";
    for (qsizetype i = 0; i < adet; ++i)
        sql += i ? ",?" : "?";
    return sql + ")";
}

std::optional<Decimal> yeniFiyat(Decimal fiyat, FiyatDegisimi tur, Decimal x)
{
    const Decimal yuz = Decimal::fromInt(100);
    // A rate is a percentage of the price; an amount is added or taken off. Either fits the range
    // or gives no price.
    std::optional<Decimal> oran;
    std::optional<Decimal> yeni;
    switch (tur) {
    case FiyatDegisimi::ZamOrani:
        oran = yuz + x;
        break;
    case FiyatDegisimi::IndirimOrani:
        oran = yuz - x;
        break;
    case FiyatDegisimi::ZamTutari:
        yeni = fiyat + x;
        break;
    case FiyatDegisimi::IndirimTutari:
        yeni = fiyat - x;
        break;
    }
    if (oran)
        return fiyat.scaled(*oran, yuz, 2);
    return yeni ? std::optional<Decimal>(yeni->rounded(2)) : std::nullopt;
}

std::optional<Decimal> degisimMiktari(const QString &kutu)
{
    if (kutu.isEmpty() || kutu == QLatin1String("0"))
        return std::nullopt;
    const std::optional<Decimal> x = Decimal::parse(kutu);
    if (!x || x->isNegative())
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
    if (!vb.bagli()) {
        sonuc.hata = vthata::baglantiYok();
        return sonuc;
    }
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    const auto fiyatlar = fiyatlariOku(vb, anahtarlar, &sonuc.hata);
    if (!fiyatlar)
        return sonuc;
    if (fiyatlar->size() < anahtarlar.size())
        sonuc.bulunamayan = bulunmayanlar(anahtarlar, *fiyatlar);
    // Every new price first, so that a reduction that would take a price below zero stops the
    // change before anything is written.
    QVector<QPair<qint64, QString>> yeniler;
    yeniler.reserve(fiyatlar->size());
    for (const Fiyat &f : *fiyatlar) {
        const std::optional<Decimal> eski = Decimal::parse(f.satfiyat);
        if (!eski) {
            sonuc.sayiOlmayan.append(f.barkod);
            continue;
        }
        // A price already below zero is no price to change from: a raise by a rate would take it
        // further down. It stays as it is, and the others change.
        if (eski->isNegative()) {
            sonuc.eksiFiyatli.append(f.barkod);
            continue;
        }
        const std::optional<Decimal> yeni = yeniFiyat(*eski, tur, x);
        if (!yeni) {
            sonuc.sayiOlmayan.append(f.barkod);
            continue;
        }
        if (yeni->isNegative()) {
            sonuc.eksiyeDusen = f.barkod;
            return sonuc;
        }
        yeniler.append({f.otokod, yeni->toFixedText(2)});
    }

    // Written in key order, the order of the rows and of the product log: their pages are
    // changed one after another, each while it is in the page cache. In the list's name order
    // every product lands on another page of each, read and decrypted again once the file is
    // larger than the cache (1,000,000 products: minutes instead of seconds).
    std::sort(yeniler.begin(), yeniler.end());
    // The product log gets one entry for the whole change, not one per product.
    const auto calistir = [&](const char *sql) {
        Deyim d(vb, sql);
        if (!d.calistir())
            sonuc.hata = d.hata();
        return sonuc.hata.isEmpty();
    };
    if (!yeniler.isEmpty() && !calistir(semasurumu::TopluYazimBasi))
        return sonuc;
    Deyim d(vb, FiyatYazmaSorgusu);
    if (!d.basarili()) {
        sonuc.hata = d.hata();
        return sonuc;
    }
    for (int i = 0; i < yeniler.size(); ++i) {
        if (!d.bagla(1, yeniler[i].second) || !d.bagla(2, yeniler[i].first) || !d.calistir()) {
            sonuc.hata = d.hata();
            return sonuc;
        }
        if (ilerleme && (i + 1) % IlerlemeAdimi == 0)
            ilerleme(i + 1, int(yeniler.size()));
    }
    for (const char *sql : semasurumu::TopluYazimSonu) {
        if (!yeniler.isEmpty() && !calistir(sql))
            return sonuc;
    }
    if (!islem.commit()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    if (ilerleme)
        ilerleme(int(yeniler.size()), int(yeniler.size()));
    sonuc.tamam = true;
    sonuc.degisen = int(yeniler.size());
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
