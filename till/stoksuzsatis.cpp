#include "till/stoksuzsatis.h"

#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "till/sepet.h"
#include "till/sepetkayit.h"

std::optional<Decimal> StoksuzSatis::sayi(const QString &text)
{
    return Decimal::parse(text);
}

std::optional<Decimal> StoksuzSatis::yazilanSayi(const QString &text)
{
    Decimal d;
    if (Decimal::read(text, Decimal::Places, &d) != Decimal::Reading::Number)
        return std::nullopt;
    return d;
}

std::optional<QString> StoksuzSatis::duzTutar(const QString &miktar, const QString &fiyat)
{
    const std::optional<Decimal> tutar = satis::satirTutari(yazilanSayi(miktar), yazilanSayi(fiyat));
    if (!tutar)
        return std::nullopt;
    return tutar->toPlainText();
}

std::optional<QString> StoksuzSatis::miktarAdimi(const QString &miktar, int fark)
{
    const std::optional<Decimal> m = miktar.isEmpty() ? Decimal::fromInt(1) : sayi(miktar);
    const std::optional<Decimal> yeni = m + Decimal::fromInt(fark);
    if (!yeni)
        return std::nullopt;
    return miktarDuzeltmesi(yeni->toPlainText()).value_or(yeni->toPlainText());
}

std::optional<QString> StoksuzSatis::miktarDuzeltmesi(const QString &miktar)
{
    const std::optional<Decimal> m = sayi(miktar);
    if (miktar.isEmpty() || (m && *m < Decimal::fromInt(1)))
        return QStringLiteral("1");
    return std::nullopt;
}

sayikutusu::Tanim StoksuzSatis::sayiKutusu(Kutu kutu)
{
    // A product that has a card is sold at the till, which lowers its stock.
    return {kutu == Kutu::Fiyat ? QStringLiteral("FİYAT") : QStringLiteral("MİKTAR"),
            Hane,
            true,
            {},
            QStringLiteral("KARTI OLAN ÜRÜNÜ SATIŞ EKRANINDA OKUTUN."),
            sayikutusu::dugmeyleAlinir(QStringLiteral("&Satışı Bitir"))};
}

std::optional<StoksuzSatis::Ret> StoksuzSatis::denetle() const
{
    if (satistipi.isEmpty())
        return Ret{QStringLiteral("ÖDEME KART MI? NAKİT Mİ?"), Kutu::Yok};
    if (barkod.trimmed().isEmpty())
        return Ret{QStringLiteral("LÜTFEN BARKODU YAZINIZ."), Kutu::Barkod};
    if (uruncinsi.trimmed().isEmpty())
        return Ret{QStringLiteral("LÜTFEN ÜRÜN CİNSİ YAZINIZ."), Kutu::Urun};
    // A quantity or price that is no number, or below zero (the down button can take a
    // quantity there), is refused like an empty one: such a sale would book a negative amount. One
    // too large for the range, or whose amount is, is refused as such.
    const QString kaydedilmedi = sigmayanSayiMetni(QStringLiteral("SATIŞ KAYDEDİLMEDİ."));
    if (Decimal::isBeyondRange(miktar))
        return Ret{kaydedilmedi, Kutu::Miktar};
    if (Decimal::isBeyondRange(fiyat))
        return Ret{kaydedilmedi, Kutu::Fiyat};
    // Both are stored as typed: a digit past what the program keeps would be rounded away in the
    // amount while the row still showed it. The price is money, to the kuruş, as the cash entry
    // takes it; the quantity may be weighed, to four decimals.
    const QString yapilmadi = QStringLiteral("SATIŞ KAYDEDİLMEDİ.");
    if (const std::optional<QString> ret = saklanamayanSayiMetni(miktar, Decimal::Places, yapilmadi))
        return Ret{*ret, Kutu::Miktar};
    if (const std::optional<QString> ret = saklanamayanSayiMetni(fiyat, Decimal::MoneyPlaces, yapilmadi))
        return Ret{*ret, Kutu::Fiyat};
    const std::optional<Decimal> m = sayi(miktar);
    if (miktar.isEmpty() || miktar == QLatin1String("0") || !m || m->isNegative())
        return Ret{QStringLiteral("LÜTFEN MİKTAR YAZINIZ."), Kutu::Miktar};
    const std::optional<Decimal> f = sayi(fiyat);
    if (fiyat.isEmpty() || fiyat == QLatin1String("0") || !f || f->isNegative())
        return Ret{QStringLiteral("LÜTFEN FİYAT YAZINIZ."), Kutu::Fiyat};
    // The amount is quantity × price rounded once to the kuruş, as the till's basket rounds it.
    const std::optional<Decimal> tutar = satis::satirTutari(m, f);
    if (!tutar)
        return Ret{kaydedilmedi, Kutu::Miktar};
    if (tutar->isZero())
        return Ret{QStringLiteral("TUTAR SIFIR OLAMAZ! ÜRÜNÜN FİYATINI YAZINIZ."), Kutu::Fiyat};
    return std::nullopt;
}

bool StoksuzSatis::kaydet(VeriBaglanti &vb, QString *hata) const
{
    const QString tutar = duzTutar(miktar, fiyat).value_or(QStringLiteral("0"));
    const QString zaman = momentText(an);
    const bool kart = satistipi == odemetipi::kart;

    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        if (hata)
            *hata = vb.sonHata();
        return false;
    }
    // The sale line of a till sale, with the marks of an item without a product card.
    satis::SatisSatiri satir;
    satir.barkod = barkod.trimmed();
    satir.uruncinsi = uruncinsi.trimmed();
    satir.miktar = miktar;
    satir.satfiyat = fiyat;
    satir.iskonto = QStringLiteral("0");
    satir.tutar = tutar;
    satir.tarih = zaman;
    satir.satistipi = satistipi;
    satir.alfiyat = QStringLiteral("0");
    satir.kasa_adi = kullanici;
    satir.grupkodu = QStringLiteral("BARKODSUZ");
    satir.fisno = QStringLiteral("00000");
    if (!sepetkayit::satirlariYaz(vb, QStringLiteral("KAYITLAR"), QStringLiteral("SATIS"), {satir}, hata))
        return false;
    const QString sifir = QStringLiteral("0");
    if (!sepetkayit::odemeYaz(vb, tutar, kart ? sifir : tutar, kart ? tutar : sifir, sifir, kullanici,
                              zaman) ||
        !islem.commit()) {
        if (hata)
            *hata = vb.sonHata();
        return false;
    }
    return true;
}
