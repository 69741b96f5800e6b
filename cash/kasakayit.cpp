#include "cash/kasakayit.h"

#include "access/denetim.h"
#include "common/turkish.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"

namespace kasakayit {
namespace {

// The sum of a column over the rows `kaynak` ("TABLE WHERE …") names, in SQL (the exact decimal
// sum of the data layer), with the count of what it summed. The sum is NULL over no values (a
// total of 0), and when it lies outside the range or a stored value is no number (no total: never
// a wrong one); then the values that cdbl cannot read are fetched, and those that are no number
// (not past the range) counted into the status, the first kept. False when a query failed (no
// total either: never a zero).
bool topla(VeriBaglanti &vb, const QString &sutun, const QString &kaynak, const QVariantList &params,
           std::optional<Decimal> *toplam, Durum &d)
{
    *toplam = std::nullopt;
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT sum(%1), count(%1) FROM %2").arg(sutun, kaynak),
                              params) != 0)
        return false;
    *toplam = Decimal();
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    const QStringList satir = satirlar.value(0);
    if (satir.value(1) == QLatin1String("0"))
        return true;
    *toplam = Decimal::parse(satir.value(0));
    if (*toplam)
        return true;
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT %1 FROM %2 AND cdbl(%1) IS NULL").arg(sutun, kaynak),
                              params) != 0)
        return false;
    for (const QStringList &okunamayan : vb.tumSatirlar()) {
        const QString &metin = okunamayan.value(0);
        if (Decimal::isBeyondRange(metin))
            continue;
        if (d.okunamayan++ == 0)
            d.ilkOkunamayan = metin;
    }
    vb.KayitDizisiKAPAT();
    return true;
}

QString okunamayanlarMetni(qint64 sayi, const QString &ilk)
{
    return QStringLiteral("%1 KAYDIN TUTARI SAYI DEĞİL (İLKİ: %2). ").arg(sayi).arg(ilk.trimmed());
}

} // namespace

std::optional<Decimal> tutarDegeri(const QString &tutar)
{
    const std::optional<Decimal> deger = Decimal::parse(tutar);
    if (!deger || *deger <= Decimal())
        return std::nullopt;
    return deger;
}

std::optional<Ret> hareketDenetimi(const QString &aciklama, const QString &tutar)
{
    if (aciklama.isEmpty())
        return Ret{QStringLiteral("LÜTFEN AÇIKLAMA YAZIN!"), QStringLiteral("aciklamatxt")};
    // Money in the drawer is counted to the kuruş, and so is every list and status of it: an
    // amount with a finer part would be stored as typed and shown otherwise.
    if (const std::optional<QString> metin =
            saklanamayanSayiMetni(tutar, Decimal::MoneyPlaces, QStringLiteral("KAYIT YAPILMADI.")))
        return Ret{*metin, QStringLiteral("tutartxt")};
    if (!tutarDegeri(tutar))
        return Ret{QStringLiteral("LÜTFEN TUTAR YAZIN!"), QStringLiteral("tutartxt")};
    return std::nullopt;
}

bool hareketEkle(VeriBaglanti &vb, const QString &aciklama, const QString &tutar, const QDate &gun,
                 const QString &islemid, const QString &kullanici, QString *hata)
{
    if (hareketDenetimi(aciklama, tutar) || (islemid != ParaGiris && islemid != ParaCikis) || !gun.isValid())
        return hataVer(hata, QStringLiteral("Geçersiz kasa hareketi."));
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    vb.VeriTablosunaEKLE(QStringLiteral("aciklama"), TurkceBuyukHarf(aciklama), 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("tutar"), tutar);
    vb.VeriTablosunaEKLE(QStringLiteral("islemtarihi"), dateText(gun));
    vb.VeriTablosunaEKLE(QStringLiteral("islemid"), islemid);
    vb.VeriTablosunaEKLE(QStringLiteral("kullanici"), kullanici);
    vb.VeriTablosunuKAYDET(QStringLiteral("KASA"));
    if (vb.hataVar() || !islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

Durum kasaDurumu(VeriBaglanti &vb, const QDate &ilkGun, const QDate &sonGun)
{
    Durum d;
    const QVariantList aralik = {tarihno::gunBasi(ilkGun), tarihno::gunSonu(sonGun)};
    const QString kasa = QStringLiteral("KASA WHERE tarihno BETWEEN ? AND ? AND islemid = ? COLLATE BINARY");
    // The first query that fails ends the reading (the data-access object has said why, once): the
    // figures of a status that could not be read are none, never zeros.
    d.okundu = topla(vb, QStringLiteral("tutar"),
                     QStringLiteral("KAYITLAR WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS' COLLATE BINARY"),
                     aralik, &d.satis, d) &&
               topla(vb, QStringLiteral("nakitodemetutari"),
                     QStringLiteral("ODEMELER WHERE tarihno BETWEEN ? AND ?"), aralik, &d.nakitSatis, d) &&
               topla(vb, QStringLiteral("tutar"), kasa, aralik + QVariantList{ParaGiris}, &d.giris, d) &&
               topla(vb, QStringLiteral("tutar"), kasa, aralik + QVariantList{ParaCikis}, &d.cikis, d);
    if (!d.okundu)
        d = Durum{std::nullopt, std::nullopt, std::nullopt, std::nullopt, false};
    return d;
}

HareketListesi hareketler(VeriBaglanti &vb)
{
    HareketListesi liste;
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT otokod, aciklama, tutar, islemtarihi, islemid, kullanici "
                           "FROM KASA ORDER BY tarihno ASC, otokod ASC")) != 0) {
        liste.okundu = false;
        return liste;
    }
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    liste.hareketler.reserve(satirlar.size());
    for (const QStringList &s : satirlar) {
        const Hareket h{s.value(0), s.value(1), s.value(2), s.value(3), s.value(4), s.value(5)};
        DecimalSum *toplam = h.islemid == ParaGiris   ? &liste.giris
                             : h.islemid == ParaCikis ? &liste.cikis
                                                      : nullptr;
        if (toplam && !h.tutar.trimmed().isEmpty() && !Decimal::parse(h.tutar) &&
            !Decimal::isBeyondRange(h.tutar)) {
            toplam->addWithoutValue();
            if (liste.okunamayan++ == 0)
                liste.ilkOkunamayan = h;
        } else if (toplam) {
            toplam->addText(h.tutar);
        }
        liste.hareketler.append(h);
    }
    return liste;
}

std::optional<QString> okunamayanTutarMetni(const Durum &d)
{
    if (d.okunamayan == 0)
        return std::nullopt;
    return okunamayanlarMetni(d.okunamayan, d.ilkOkunamayan);
}

std::optional<QString> okunamayanTutarMetni(const HareketListesi &liste)
{
    if (liste.okunamayan == 0 || !liste.ilkOkunamayan)
        return std::nullopt;
    const Hareket &h = *liste.ilkOkunamayan;
    return okunamayanlarMetni(liste.okunamayan,
                              h.tutar + QStringLiteral(", ") + h.islemtarihi + QLatin1Char(' ') + h.aciklama);
}

QString tutarMetni(const QString &kayitli)
{
    const std::optional<Decimal> sayi = Decimal::parse(kayitli);
    return sayi ? sayi->toMoneyText() : kayitli;
}

bool hareketleriSil(VeriBaglanti &vb, const QStringList &otokodlar, QString *hata)
{
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    for (const QString &otokod : otokodlar) {
        if (!vb.VERI_SIL(QStringLiteral("KASA"), QStringLiteral("otokod"), otokod))
            return hataVer(hata, vb.sonHata());
    }
    if (!islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

QVector<KasaAdi> kasalar(VeriBaglanti &vb)
{
    QVector<KasaAdi> sonuc;
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT otokod, kasa_adi FROM KASALAR ORDER BY kasa_adi ASC, otokod ASC")) != 0)
        return sonuc;
    for (const QStringList &s : vb.tumSatirlar())
        sonuc.append({s.value(0), s.value(1)});
    vb.KayitDizisiKAPAT();
    return sonuc;
}

bool kasaEkle(VeriBaglanti &vb, const QString &ad, QString *hata)
{
    if (ad.isEmpty())
        return hataVer(hata, QStringLiteral("KASA ADI YAZINIZ."));
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    vb.VeriTablosunaEKLE(QStringLiteral("kasa_adi"), TurkceBuyukHarf(ad), 0, true);
    vb.VeriTablosunuKAYDET(QStringLiteral("KASALAR"));
    if (vb.hataVar() || !islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

bool kasaSil(VeriBaglanti &vb, const QString &otokod, QString *hata)
{
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    if (!vb.VERI_SIL(QStringLiteral("KASALAR"), QStringLiteral("otokod"), otokod) || !islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

} // namespace kasakayit
