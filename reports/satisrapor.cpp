#include "reports/satisrapor.h"

#include "data/deyim.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "products/urunlistesi.h"
#include "till/sepet.h"
#include "till/sepetkayit.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace satisrapor {
namespace {

const QString kUyari = QStringLiteral("UYARI");

// The pattern of a text anywhere in a column, with LIKE's own characters taken literally.
QString icerenDesen(const QString &metin)
{
    QString desen = metin;
    desen.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'%', QLatin1String("\\%"))
        .replace(u'_', QLatin1String("\\_"));
    return QLatin1Char('%') + desen + QLatin1Char('%');
}

Decimal sayi(QStringView metin)
{
    return Decimal::parseOrZero(metin);
}

// Runs a statement on the connection; each row goes to the callback.
template <typename Satirda>
bool sorgula(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler, Satirda satirda,
             QString *hata)
{
    Deyim deyim(vb, sql);
    if (!deyim.bagla(degerler))
        return hataVer(hata, deyim.hata());
    while (deyim.sonraki())
        satirda(deyim);
    return deyim.basarili() || hataVer(hata, deyim.hata());
}

const char *const kSatirSutunlari =
    "otokod, barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, satistipi, alfiyat, kasa_adi, "
    "grupkodu, fisno, id";

Satir satirOku(const Deyim &deyim)
{
    Satir s;
    s.otokod = QString::number(deyim.tamsayi(0));
    QString *alanlar[] = {&s.barkod,   &s.uruncinsi, &s.miktar,    &s.satfiyat, &s.iskonto,
                          &s.tutar,    &s.tarih,     &s.satistipi, &s.alfiyat,  &s.kasa_adi,
                          &s.grupkodu, &s.fisno,     &s.id};
    for (int i = 0; i < 13; ++i) {
        // As the record set hands texts to the windows: line breaks flattened.
        QString t = deyim.metin(i + 1);
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n'));
        *alanlar[i] = t;
    }
    return s;
}

} // namespace

QString tabloAdi(Tablo tablo)
{
    return tablo == Tablo::Kayitlar ? QStringLiteral("KAYITLAR") : QStringLiteral("KAYITDISI");
}

QString satirTuru(Tablo tablo)
{
    return tablo == Tablo::Kayitlar ? QStringLiteral("SATIS") : QStringLiteral("KAYITDISISATIS");
}

bool yukle(VeriBaglanti &vb, const Filtre &f, Liste *liste, QString *hata)
{
    liste->tablo = f.tablo;
    liste->anahtarlar.clear();
    liste->toplam = {};
    if (!f.bas.isValid() || !f.son.isValid())
        return true;

    // KAYITDISI is matched exactly; KAYITLAR with the columns' own (Turkish, letter-case-free)
    // comparison.
    const bool kayitdisi = f.tablo == Tablo::Kayitdisi;
    const QString esit = kayitdisi ? QStringLiteral(" = ? COLLATE BINARY") : QStringLiteral(" = ?");
    QString sql = QStringLiteral("SELECT otokod, alfiyat, tutar, iskonto, miktar FROM ") + tabloAdi(f.tablo) +
                  QStringLiteral(" WHERE tarihno BETWEEN ? AND ?");
    QVariantList degerler{tarihno::gunBasi(f.bas), tarihno::gunSonu(f.son)};
    if (f.arama.isEmpty()) {
        sql += QStringLiteral(" AND id") + (f.turTam ? QStringLiteral(" = ? COLLATE BINARY") : esit);
        degerler << satirTuru(f.tablo);
    } else {
        const QString desen = icerenDesen(f.arama);
        sql += QStringLiteral(" AND (uruncinsi LIKE ? ESCAPE '\\' OR barkod LIKE ? ESCAPE '\\'");
        degerler << desen << desen;
        if (!kayitdisi) {
            sql += QStringLiteral(" OR fisno LIKE ? ESCAPE '\\'");
            degerler << desen;
        }
        sql += QLatin1Char(')');
    }
    const std::pair<const char *, const std::optional<QString> *> esitlikler[] = {
        {"satistipi", &f.satistipi}, {"grupkodu", &f.grupkodu}, {"fisno", &f.fisno}};
    for (const auto &[sutun, deger] : esitlikler) {
        if (deger->has_value()) {
            sql += QStringLiteral(" AND ") + QLatin1String(sutun) + esit;
            degerler << **deger;
        }
    }
    // A user's lines are found through the index on the user and the moment, a product's through
    // the barcode index (both compare by the Turkish rule), then compared exactly.
    const std::pair<const char *, const std::optional<QString> *> tamEsitlikler[] = {
        {"kasa_adi", &f.kullanici}, {"barkod", &f.barkod}};
    for (const auto &[sutun, deger] : tamEsitlikler) {
        if (deger->has_value()) {
            sql += QStringLiteral(" AND %1 = ? AND %1 = ? COLLATE BINARY").arg(QLatin1String(sutun));
            degerler << **deger << **deger;
        }
    }
    // Newest first; the date index gives this order without sorting.
    sql += QStringLiteral(" ORDER BY tarihno DESC, otokod DESC");

    Toplamlar &t = liste->toplam;
    QVector<qint64> &anahtarlar = liste->anahtarlar;
    const bool tamam = sorgula(
        vb, sql, degerler,
        [&](const Deyim &d) {
            anahtarlar.append(d.tamsayi(0));
            t.alis.addText(d.metinGorunumu(1));
            t.satis.addText(d.metinGorunumu(2));
            t.iskonto.addText(d.metinGorunumu(3));
            t.miktar.addText(d.metinGorunumu(4));
        },
        hata);
    if (!tamam) {
        anahtarlar.clear();
        t = {};
        return false;
    }
    t.islemSayisi = anahtarlar.size();
    return true;
}

QHash<qint64, Satir> satirlariOku(VeriBaglanti &vb, Tablo tablo, const QVector<qint64> &anahtarlar,
                                  QString *hata)
{
    QHash<qint64, Satir> sonuc;
    // SQLite takes at most 999 values in one statement.
    constexpr int Parca = 500;
    for (int bas = 0; bas < anahtarlar.size(); bas += Parca) {
        const int n = std::min<int>(Parca, anahtarlar.size() - bas);
        QString yerler;
        yerler.reserve(n * 2);
        QVariantList degerler;
        degerler.reserve(n);
        for (int i = 0; i < n; ++i) {
            yerler += i ? QStringLiteral(",?") : QStringLiteral("?");
            degerler << anahtarlar.at(bas + i);
        }
        const QString sql = QStringLiteral("SELECT ") + QLatin1String(kSatirSutunlari) +
                            QStringLiteral(" FROM ") + tabloAdi(tablo) +
                            QStringLiteral(" WHERE otokod IN (") + yerler + QLatin1Char(')');
        if (!sorgula(
                vb, sql, degerler, [&](const Deyim &d) { sonuc.insert(d.tamsayi(0), satirOku(d)); }, hata))
            return sonuc;
    }
    return sonuc;
}

QString tutarMetni(const QString &kayitli)
{
    const std::optional<Decimal> d = Decimal::parse(kayitli);
    return d ? d->toMoneyText() : kayitli;
}

QVector<Sutun> sutunlar(Tablo tablo)
{
    QVector<Sutun> s{Sutun::Barkod,  Sutun::UrunCinsi, Sutun::Miktar, Sutun::SatisFiyati,
                     Sutun::Iskonto, Sutun::Tutar,     Sutun::Tarih,  Sutun::Kullanici,
                     Sutun::Grup,    Sutun::Alis,      Sutun::FisNo};
    if (tablo == Tablo::Kayitdisi)
        s.removeOne(Sutun::Alis);
    return s;
}

QString baslik(Sutun sutun)
{
    switch (sutun) {
    case Sutun::Barkod:
        return QStringLiteral("Barkod");
    case Sutun::UrunCinsi:
        return QStringLiteral("Ürün Cinsi");
    case Sutun::Miktar:
        return QStringLiteral("Miktar");
    case Sutun::SatisFiyati:
        return QStringLiteral("Satış Fiyatı");
    case Sutun::Iskonto:
        return QStringLiteral("İskonto");
    case Sutun::Tutar:
        return QStringLiteral("Tutar");
    case Sutun::Tarih:
        return QStringLiteral("Tarih");
    case Sutun::Kullanici:
        return QStringLiteral("Kullanıcı");
    case Sutun::Grup:
        return QStringLiteral("Ürün Grup Kodu");
    case Sutun::Alis:
        return QStringLiteral("Alış Fiyat Toplam");
    case Sutun::FisNo:
        return QStringLiteral("Fiş No");
    }
    return {};
}

QString hucre(const Satir &s, Sutun sutun)
{
    switch (sutun) {
    case Sutun::Barkod:
        return s.barkod;
    case Sutun::UrunCinsi:
        return s.uruncinsi;
    case Sutun::Miktar:
        return s.miktar;
    case Sutun::SatisFiyati:
        return tutarMetni(s.satfiyat);
    case Sutun::Iskonto:
        return s.iskonto;
    case Sutun::Tutar:
        return tutarMetni(s.tutar);
    case Sutun::Tarih:
        return s.tarih;
    case Sutun::Kullanici:
        return s.kasa_adi;
    case Sutun::Grup:
        return s.grupkodu;
    case Sutun::Alis:
        return tutarMetni(s.alfiyat);
    case Sutun::FisNo:
        return s.fisno;
    }
    return {};
}

QStringList fisNolari(VeriBaglanti &vb)
{
    // In the order the database gives them: the receipt-number index's own, nothing sorted here.
    QStringList nolar;
    sorgula(
        vb, QStringLiteral("SELECT DISTINCT fisno FROM KAYITLAR"), {},
        [&](const Deyim &d) { nolar << d.metin(0); }, nullptr);
    return nolar;
}

QStringList gruplar(VeriBaglanti &vb)
{
    return urunkarti::gruplar(vb).value_or(QStringList());
}

std::optional<AylikToplamlar> aylikSatislar(VeriBaglanti &vb, int yil, QString *hata)
{
    AylikToplamlar t;
    // The completed sale lines of the year by the moment each was added (the date index), their
    // kind and payment kind compared exactly.
    const bool tamam = sorgula(
        vb,
        QStringLiteral(
            "SELECT tarihno, satistipi, tutar FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? AND "
            "id = 'SATIS' COLLATE BINARY AND satistipi COLLATE BINARY IN ('NAKIT', 'KREDI KARTI')"),
        {tarihno::gunBasi(QDate(yil, 1, 1)), tarihno::gunSonu(QDate(yil, 12, 31))},
        [&](const Deyim &d) {
            const int ay = int(d.tamsayi(0) / 100000000 % 100);
            if (ay < 1 || ay > 12)
                return;
            const bool nakit = d.metinGorunumu(1) == QLatin1String("NAKIT");
            (nakit ? t.nakit : t.kart)[size_t(ay - 1)].addText(d.metinGorunumu(2));
        },
        hata);
    if (!tamam)
        return std::nullopt;
    return t;
}

QString sonDurum(const QString &stok, const QString &iade)
{
    const std::optional<Decimal> s = Decimal::parse(stok) + sayi(iade);
    if (!s)
        return {};
    return s->toPlainText();
}

std::optional<QString> stokOku(VeriBaglanti &vb, const QString &barkod)
{
    std::optional<QString> stok;
    sorgula(
        vb, QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = ? ORDER BY otokod"), {barkod},
        [&](const Deyim &d) { stok = d.metin(0); }, nullptr);
    return stok;
}

Uyari iadeDenetimi(const QString &iade, const QString &satilan)
{
    const std::optional<Decimal> r = Decimal::parse(iade);
    if (!r || r->isZero() || r->isNegative())
        return {QStringLiteral("İADE MİKTARI GİRİNİZ"), kUyari};
    if (*r > sayi(satilan))
        return {QStringLiteral("İADE MİKTARI, SATIŞ MİKTARINDAN BÜYÜK OLAMAZ!"), kUyari};
    return {};
}

namespace {

// The payment of a receipt as a return needs it: what the sale took in all, in cash and on the
// card (the rest is the payment's discount), how much of its total earlier returns took back and
// what they paid back in cash and to the card.
struct FisOdemesi
{
    Decimal toplam;
    Decimal nakit;
    Decimal kart;
    Decimal iadeEdilen;
    Decimal nakitIade;
    Decimal kartIade;
};

// The sale's payment row is the first that names the receipt (written with the sale); every
// later one is the refund of a return of it. False when the rows could not be read; *odeme stays
// empty when no row names the receipt or its amounts are no numbers.
bool fisOdemesiOku(VeriBaglanti &vb, const QString &fisno, std::optional<FisOdemesi> *odeme, QString *hata)
{
    odeme->reset();
    if (fisno.isEmpty())
        return true;
    QVector<std::array<std::optional<Decimal>, 3>> satirlar;
    if (!sorgula(
            vb,
            QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari FROM ODEMELER "
                           "WHERE fisno = ? AND fisno = ? COLLATE BINARY ORDER BY otokod"),
            {fisno, fisno},
            [&](const Deyim &d) {
                satirlar.append({Decimal::parse(d.metinGorunumu(0)), Decimal::parse(d.metinGorunumu(1)),
                                 Decimal::parse(d.metinGorunumu(2))});
            },
            hata))
        return false;
    if (satirlar.isEmpty())
        return true;
    const auto &[toplam, nakit, kart] = satirlar.first();
    if (!toplam || !nakit || !kart)
        return true;
    std::optional<Decimal> iadeEdilen = Decimal(), nakitIade = Decimal(), kartIade = Decimal();
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        iadeEdilen -= satirlar[i][0].value_or(Decimal());
        nakitIade -= satirlar[i][1].value_or(Decimal());
        kartIade -= satirlar[i][2].value_or(Decimal());
    }
    if (!iadeEdilen || !nakitIade || !kartIade)
        return hataVer(hata, sigmayanSayiMetni(QStringLiteral("İADE YAPILMADI.")));
    *odeme = FisOdemesi{*toplam, *nakit, *kart, *iadeEdilen, *nakitIade, *kartIade};
    return true;
}

// What of a part of a payment has gone back once the returns of its receipt took back iade of its
// total: the part in that proportion, to the kuruş.
Decimal geriOdenen(Decimal parca, Decimal iade, Decimal toplam)
{
    if (toplam <= Decimal())
        return Decimal();
    return parca.scaled(std::clamp(iade, Decimal(), toplam), toplam, 2).value_or(Decimal());
}

// The refund of a return of iade from a receipt, as {cash, card}. After it the receipt has paid
// back in all (cash and card together) and in cash each its proportion of what came back (to the
// kuruş); the card the difference. A step never takes money in, and never pays back more than
// came back or more than was left of either part. A receipt returned whole has so given back
// exactly the cash and the card it took, also when its parts were corrected between returns. None
// when the receipt's figures do not fit the range.
std::optional<std::pair<Decimal, Decimal>> iadeOdemesi(const FisOdemesi &o, Decimal iade)
{
    const std::optional<Decimal> sonra = o.iadeEdilen + iade;
    const std::optional<Decimal> odenen = o.nakitIade + o.kartIade;
    const std::optional<Decimal> nakitKalan = o.nakit - o.nakitIade;
    const std::optional<Decimal> toplamParca = o.nakit + o.kart;
    if (!sonra || !odenen || !nakitKalan || !toplamParca)
        return std::nullopt;
    const std::optional<Decimal> nakitPayi = geriOdenen(o.nakit, *sonra, o.toplam) - o.nakitIade;
    if (!nakitPayi)
        return std::nullopt;
    const Decimal nakit = std::clamp(*nakitPayi, Decimal(), std::max(Decimal(), std::min(*nakitKalan, iade)));
    const std::optional<Decimal> kartPayi = geriOdenen(*toplamParca, *sonra, o.toplam) - odenen - nakit;
    const std::optional<Decimal> kartKalan = o.kart - o.kartIade;
    const std::optional<Decimal> iadeKalan = iade - nakit;
    if (!kartPayi || !kartKalan || !iadeKalan)
        return std::nullopt;
    const Decimal kart =
        std::clamp(*kartPayi, Decimal(), std::max(Decimal(), std::min(*kartKalan, *iadeKalan)));
    return std::pair{nakit, kart};
}

} // namespace

std::optional<IadeSonucu> iadeYap(VeriBaglanti &vb, qint64 otokod, const QString &iade, const QDateTime &an,
                                  const QString &kullanici, QString *hata)
{
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    const QHash<qint64, Satir> bulunan = satirlariOku(vb, Tablo::Kayitlar, {otokod}, hata);
    if (!bulunan.contains(otokod)) {
        hataVer(hata, QStringLiteral("İADE EDİLECEK SATIŞ BULUNAMADI."));
        return std::nullopt;
    }
    const Satir satir = bulunan.value(otokod);
    if (const Uyari u = iadeDenetimi(iade, satir.miktar); !u.bos()) {
        hataVer(hata, u.mesaj);
        return std::nullopt;
    }
    const Decimal r = sayi(iade);
    const Decimal q = sayi(satir.miktar);
    // What comes back is worked out of the line's amount: one that cannot be read would refund
    // nothing and leave the payments short of the sales.
    const std::optional<Decimal> okunanTutar = Decimal::parse(satir.tutar);
    if (!okunanTutar) {
        hataVer(hata, Decimal::isBeyondRange(satir.tutar)
                          ? sigmayanSayiMetni(QStringLiteral("İADE YAPILMADI."))
                          : QStringLiteral("SATIRIN TUTARI (%1) OKUNAMIYOR; İADE YAPILMADI.")
                                .arg(satir.tutar.isEmpty() ? QStringLiteral("BOŞ") : satir.tutar));
        return std::nullopt;
    }
    const Decimal tutar = *okunanTutar;
    IadeSonucu sonuc;
    sonuc.tamami = r == q;

    // Stock: every product row with the barcode, each from its own stock. A stored stock that
    // reads as no number is not written over: the product is named and its stock left as it was.
    QVector<QPair<QString, Decimal>> urunler;
    if (!sorgula(
            vb,
            QStringLiteral("SELECT otokod, stok, uruncinsi FROM URUNLER WHERE barkod = ? ORDER BY otokod"),
            {satir.barkod},
            [&](const Deyim &d) {
                if (const std::optional<Decimal> stok = Decimal::parse(d.metinGorunumu(1)))
                    urunler.append({d.metin(0), *stok});
                else
                    sonuc.stoguOkunamayan.append(
                        sepetkayit::okunamayanStok(d.metin(2), satir.barkod, d.metin(1)));
            },
            hata))
        return std::nullopt;
    const QString yapilmadi = sigmayanSayiMetni(QStringLiteral("İADE YAPILMADI."));
    for (const auto &[urun, stok] : urunler) {
        const std::optional<Decimal> yeniStok = stok + r;
        if (!yeniStok) {
            hataVer(hata, yapilmadi);
            return std::nullopt;
        }
        vb.VeriTablosunaEKLE(QStringLiteral("stok"), yeniStok->toPlainText(), 0, true);
        if (!vb.VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("otokod"), urun)) {
            hataVer(hata, vb.sonHata());
            return std::nullopt;
        }
    }

    const QString anahtar = QString::number(otokod);
    if (sonuc.tamami) {
        sonuc.iadeTutari = tutar;
        if (!vb.VERI_SIL(QStringLiteral("KAYITLAR"), QStringLiteral("otokod"), anahtar)) {
            hataVer(hata, vb.sonHata());
            return std::nullopt;
        }
    } else {
        // What stays keeps the line's own price per unit, discount included, and its cost per unit,
        // its amounts written as the till writes them (so one product at one price stays one):
        // amount × what stays ÷ what was sold, rounded once to the kuruş.
        const std::optional<Decimal> kalan = q - r;
        const std::optional<Decimal> yeniTutar =
            kalan ? tutar.scaled(*kalan, q, Decimal::MoneyPlaces) : std::nullopt;
        const std::optional<Decimal> yeniAlis =
            kalan ? sayi(satir.alfiyat).scaled(*kalan, q, Decimal::MoneyPlaces) : std::nullopt;
        const std::optional<Decimal> iadeTutari = tutar - yeniTutar;
        if (!yeniTutar || !yeniAlis || !iadeTutari) {
            hataVer(hata, yapilmadi);
            return std::nullopt;
        }
        sonuc.iadeTutari = *iadeTutari;
        vb.VeriTablosunaEKLE(QStringLiteral("miktar"), kalan->toPlainText(), 0, true);
        vb.VeriTablosunaEKLE(QStringLiteral("tutar"), yeniTutar->toMoneyText());
        vb.VeriTablosunaEKLE(QStringLiteral("alfiyat"), yeniAlis->toMoneyText());
        if (!vb.VeriTablosunuGuncelle(QStringLiteral("KAYITLAR"), QStringLiteral("otokod"), anahtar)) {
            hataVer(hata, vb.sonHata());
            return std::nullopt;
        }
    }

    // The refund leaves the drawer and goes back on the card as the sale was paid.
    std::optional<FisOdemesi> odeme;
    if (!fisOdemesiOku(vb, satir.fisno, &odeme, hata))
        return std::nullopt;
    if (odeme) {
        const std::optional<std::pair<Decimal, Decimal>> parcalar = iadeOdemesi(*odeme, sonuc.iadeTutari);
        if (!parcalar) {
            hataVer(hata, yapilmadi);
            return std::nullopt;
        }
        std::tie(sonuc.nakit, sonuc.kart) = *parcalar;
    } else if (satir.satistipi == odemetipi::nakit) {
        sonuc.nakit = sonuc.iadeTutari;
    } else {
        sonuc.kart = sonuc.iadeTutari;
    }
    const std::optional<Decimal> iskonto = sonuc.iadeTutari - sonuc.nakit - sonuc.kart;
    if (!iskonto) {
        hataVer(hata, yapilmadi);
        return std::nullopt;
    }
    if (!sepetkayit::odemeYaz(vb, (-sonuc.iadeTutari).toPlainText(), (-sonuc.nakit).toPlainText(),
                              (-sonuc.kart).toPlainText(), (-*iskonto).toPlainText(), kullanici,
                              an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                              odeme ? satir.fisno : QString())) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    if (!islem.commit()) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    return sonuc;
}

bool satirlariSil(VeriBaglanti &vb, Tablo tablo, const QVector<qint64> &anahtarlar, QString *hata)
{
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    // A line without a barcode stays, though it was ticked.
    const QString sil =
        QStringLiteral("DELETE FROM %1 WHERE otokod = ? AND barkod <> ''").arg(tabloAdi(tablo));
    for (qint64 anahtar : anahtarlar) {
        if (!vb.SQL_KOMUT_ISLE(sil, {anahtar}))
            return hataVer(hata, vb.sonHata());
    }
    if (!islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

bool tumunuSil(VeriBaglanti &vb, Tablo tablo, QString *hata)
{
    if (!vb.VERI_TUMUNU_SIL(tabloAdi(tablo)))
        return hataVer(hata, vb.sonHata());
    return true;
}

} // namespace satisrapor
