/*
 * Runs the database side of the till's basket through one VeriBaglanti, whose single cursor
 * (KayitDizisiOLUSTUR … SonrakiKayidiOku … KayitDizisiKAPAT) and single pending row
 * (VeriTablosunaEKLE, then KAYDET or Guncelle) every function here shares in turn. Product lookups
 * build a SELECT over URUNLER and copy each record into an Urun. Writes of sale lines all pass
 * through satirEkle, wrapped in a VeriIslemi that must be committed. A completed sale settles its
 * receipt number from the FISNO counter and the largest number stored, then lowers stock, inserts
 * the lines and the ODEMELER row, in that order, before one commit. odemeDenetimi runs first, on
 * the payment panel's boxes, and hands satisiKaydet the amounts and number it checked.
 */
#include "till/sepetkayit.h"

#include "data/veribaglanti.h"

#include <QMap>
#include <QPair>

#include <algorithm>

namespace {

using namespace satis;

// The second field of every Uyari that odemeDenetimi returns.
const QString kUyari = QStringLiteral("UYARI");

// Reads the cursor's current record; the initializers follow Urun's member order, so the two must
// change together.
Urun urunSatiri(VeriBaglanti &vb)
{
    return {vb.VeriOku(QStringLiteral("otokod")),    vb.VeriOku(QStringLiteral("barkod")),
            vb.VeriOku(QStringLiteral("uruncinsi")), vb.VeriOku(QStringLiteral("alfiyat")),
            vb.VeriOku(QStringLiteral("satfiyat")),  vb.VeriOku(QStringLiteral("grupkodu"))};
}

// A query that fails gives the same empty vector as one that finds nothing. Each record is read
// before the cursor moves on, and the cursor is closed before returning.
QVector<Urun> urunleriOku(VeriBaglanti &vb, const QString &sql, const QVariantList &params)
{
    QVector<Urun> urunler;
    if (vb.KayitDizisiOLUSTUR(sql, params) != 0)
        return urunler;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        urunler.append(urunSatiri(vb));
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return urunler;
}

// Adds one stored sale line to the pending row and inserts it; false when that failed.
bool satirEkle(VeriBaglanti &vb, const QString &tablo, const QString &id, const SatisSatiri &s)
{
    // The texts come in satirSutunlari order, matched by index; only the first column is passed
    // true, as the first value of each row this file writes is.
    const QStringList degerler = s.metinler();
    for (int i = 0; i < satirSutunlari.size(); ++i)
        vb.VeriTablosunaEKLE(satirSutunlari.at(i), degerler.at(i), 0, i == 0);
    vb.VeriTablosunaEKLE(QStringLiteral("id"), id);
    vb.VeriTablosunuKAYDET(tablo);
    // Success is read from the connection's error flag after the save, not from the save call.
    return !vb.hataVar();
}

// Ends in WHERE: each caller appends its condition and ORDER BY otokod, so rows come back in
// otokod order.
const QString kUrunSorgusu =
    QStringLiteral("SELECT otokod, barkod, uruncinsi, alfiyat, satfiyat, grupkodu FROM URUNLER WHERE ");

} // namespace

namespace sepetkayit {

using namespace satis;

QVector<Urun> KodVArmi(VeriBaglanti &vb, const QString &kod)
{
    return urunleriOku(vb, kUrunSorgusu + QStringLiteral("barkod = ? ORDER BY otokod"), {kod});
}

QVector<Urun> KodVArmiKG(VeriBaglanti &vb, const QString &anahtar)
{
    // An empty key is a prefix of every barcode, so it returns no rows rather than the whole
    // table.
    if (anahtar.isEmpty())
        return {};
    // A key of digits is a range on the barcode index: every text that starts with 2812345 lies
    // between 2812345 and 2812346. Other keys fall back to a pattern.
    bool rakam = true;
    for (QChar c : anahtar)
        rakam = rakam && c >= u'0' && c <= u'9';
    QString kosul;
    QVariantList degerler;
    if (rakam) {
        // The upper bound adds one to the last digit that is not 9 and zeroes the 9s after it:
        // "2812399" gives "2812400". A key of only 9s has no such digit and gets no upper bound.
        QString ust = anahtar;
        int i = ust.size() - 1;
        while (i >= 0 && ust.at(i) == u'9')
            ust[i--] = u'0';
        if (i >= 0) {
            ust[i] = QChar(ust.at(i).unicode() + 1);
            kosul = QStringLiteral("barkod >= ? AND barkod < ?");
            degerler = {anahtar, ust};
        } else {
            kosul = QStringLiteral("barkod >= ?");
            degerler = {anahtar};
        }
    } else {
        // Backslash is escaped first so that the escapes added for % and _ are not doubled; the
        // trailing % then makes the pattern a prefix match.
        QString desen = anahtar;
        desen.replace(u'\\', QLatin1String("\\\\"))
            .replace(u'%', QLatin1String("\\%"))
            .replace(u'_', QLatin1String("\\_"));
        kosul = QStringLiteral("barkod LIKE ? ESCAPE '\\'");
        degerler = {QVariant(desen + QLatin1Char('%'))};
    }
    const QVector<Urun> bulunan =
        urunleriOku(vb, kUrunSorgusu + kosul + QStringLiteral(" ORDER BY otokod"), degerler);
    QVector<Urun> sonuc;
    // The range also holds texts that do not start with the key ("281239:" lies between "2812399"
    // and "2812400"), and an open upper bound holds many more, so only barcodes that begin with
    // the key are kept, letter case ignored.
    for (const Urun &u : bulunan) {
        if (u.barkod.startsWith(anahtar, Qt::CaseInsensitive))
            sonuc.append(u);
    }
    return sonuc;
}

bool satirlariYaz(VeriBaglanti &vb, const QString &tablo, const QString &id,
                  const QVector<SatisSatiri> &satirlar, QString *hata)
{
    // All the lines go in one transaction; the first insert that fails returns its error before
    // commit. sepetiBeklet calls this while its own transaction is open.
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    for (const SatisSatiri &s : satirlar) {
        if (!satirEkle(vb, tablo, id, s))
            return hataVer(hata, vb.sonHata());
    }
    if (!islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

bool Kayitdisi_Satisi_Bitir(VeriBaglanti &vb, const QVector<SatisSatiri> &satirlar, QString *hata)
{
    return satirlariYaz(vb, QStringLiteral("KAYITDISI"), QStringLiteral("KAYITDISISATIS"), satirlar, hata);
}

std::optional<int> bekleyenSayisi(VeriBaglanti &vb, QString *hata)
{
    // The count is read from the first record; a query with no record counts as 0.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT count(otokod) as BeklemeSayisi FROM BEKLET")) != 0) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    const int n = vb.Kayit_Sayisi() > 0 ? vb.VeriOku(QStringLiteral("BeklemeSayisi")).toInt() : 0;
    vb.KayitDizisiKAPAT();
    return n;
}

Bekletme sepetiBeklet(VeriBaglanti &vb, const QVector<SatisSatiri> &satirlar, QString *hata)
{
    // The transaction takes the write lock before the count: another till's hold waits here.
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        hataVer(hata, vb.sonHata());
        return Bekletme::Yazilamadi;
    }
    const std::optional<int> bekleyen = bekleyenSayisi(vb, hata);
    if (!bekleyen)
        return Bekletme::Sayilamadi;
    if (*bekleyen > 0)
        return Bekletme::ZatenVar;
    const QString tablo = QStringLiteral("BEKLET");
    // This write opens its own VeriIslemi inside the one above; the commit below is the outer one.
    if (!satirlariYaz(vb, tablo, tablo, satirlar, hata))
        return Bekletme::Yazilamadi;
    if (!islem.commit()) {
        hataVer(hata, vb.sonHata());
        return Bekletme::Yazilamadi;
    }
    return Bekletme::Bekletildi;
}

std::optional<QVector<SatisSatiri>> bekletiAl(VeriBaglanti &vb, QString *hata)
{
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    // Lines come back in tarihno order, and otokod order within a tarihno.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM BEKLET ORDER BY tarihno ASC, otokod ASC")) != 0) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    QVector<SatisSatiri> satirlar;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        QStringList t;
        // Columns are read in satirSutunlari order, the order satirEkle wrote them, so metinlerden
        // gets them as metinler gave them.
        for (const QString &sutun : satirSutunlari)
            t.append(vb.VeriOku(sutun));
        satirlar.append(SatisSatiri::metinlerden(t));
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    // The delete runs in the same transaction as the read, so the lines returned are the ones
    // removed. When the delete fails, commit is not tried.
    if (!vb.VERI_TUMUNU_SIL(QStringLiteral("BEKLET")) || !islem.commit()) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    return satirlar;
}

QString fisNoOku(VeriBaglanti &vb, bool *satirVar)
{
    QString fisno;
    // Cleared first so that a failed query reports no row.
    if (satirVar)
        *satirVar = false;
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from FISNO")) != 0)
        return fisno;
    // With several FISNO rows, the last one read gives the value.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        fisno = vb.VeriOku(QStringLiteral("fis_no"));
        if (satirVar)
            *satirVar = true;
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return fisno;
}

std::optional<qint64> sayactakiFisNo(VeriBaglanti &vb, const QString &sayac)
{
    // The counter read as the receipt box reads a number; one that cannot be read so is no guide,
    // and one behind the receipts stored (written by another program) would give a stored
    // receipt a second sale.
    const std::optional<qint64> sonFis = enBuyukFisNo(vb);
    if (!sonFis)
        return std::nullopt;
    const std::optional<qint64> no = fisNoSayisi(sayac);
    // A counter of "60" with receipts up to 56 stored gives max(60, 57) = 60; an unreadable
    // counter counts as 0 and gives 57.
    return std::max(no.value_or(0), *sonFis + 1);
}

std::optional<qint64> enBuyukFisNo(VeriBaglanti &vb)
{
    if (vb.KayitDizisiOLUSTUR(EnBuyukFisNoSorgusu) != 0)
        return std::nullopt;
    const qint64 n = vb.Kayit_Sayisi() > 0 ? vb.VeriOku(QStringLiteral("EnBuyuk")).toLongLong() : 0;
    vb.KayitDizisiKAPAT();
    return n;
}

QString fisNoSiniri()
{
    return QStringLiteral("FİŞ NO EN FAZLA %1 OLABİLİR.").arg(EnBuyukFisNo);
}

std::optional<qint64> fisNoSayisi(const QString &text)
{
    const QString t = text.trimmed();
    // Trimmed first, so " 42 " reads 42. Signs, separators and more than 15 characters (leading
    // zeros count) are refused before conversion, so toLongLong never sees more than 15 digits.
    // "00000" reads 0 and is refused by the check below.
    if (t.isEmpty() || t.size() > 15)
        return std::nullopt;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint64 n = t.toLongLong();
    if (n < 1)
        return std::nullopt;
    return n;
}

bool odemeYaz(VeriBaglanti &vb, const QString &toplam, const QString &nakit, const QString &kart,
              const QString &iskonto, const QString &kullanici, const QString &islemTarihi,
              const QString &fisno)
{
    vb.VeriTablosunaEKLE(QStringLiteral("toplamtutar"), toplam, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("islemtarihi"), islemTarihi);
    vb.VeriTablosunaEKLE(QStringLiteral("nakitodemetutari"), nakit);
    vb.VeriTablosunaEKLE(QStringLiteral("kartodemetutari"), kart);
    vb.VeriTablosunaEKLE(QStringLiteral("iskontotutari"), iskonto);
    // The fixed kind words go beside their amounts in every payment row.
    vb.VeriTablosunaEKLE(QStringLiteral("nakitodeme"), odemetipi::nakit);
    vb.VeriTablosunaEKLE(QStringLiteral("kartodeme"), odemetipi::kart);
    vb.VeriTablosunaEKLE(QStringLiteral("iskontoodeme"), odemetipi::iskonto);
    vb.VeriTablosunaEKLE(QStringLiteral("kullanici"), kullanici);
    // An empty receipt number leaves the column unset rather than storing an empty text.
    if (!fisno.isEmpty())
        vb.VeriTablosunaEKLE(QStringLiteral("fisno"), fisno);
    vb.VeriTablosunuKAYDET(QStringLiteral("ODEMELER"));
    return !vb.hataVar();
}

QString okunamayanStok(const QString &uruncinsi, const QString &barkod, const QString &stok)
{
    // A product "A" with barcode "1" and stock "x" gives: A (1): "x".
    return uruncinsi + QStringLiteral(" (") + barkod + QStringLiteral("): \"") + stok + QLatin1Char('"');
}

QString okunamayanStokMetni(const QStringList &urunler)
{
    return QStringLiteral(
               "KAYITLI STOĞU OKUNAMAYAN ÜRÜNLERİN STOĞU DEĞİŞTİRİLMEDİ; ÜRÜN KARTINDAN DÜZELTİN:\n") +
           urunler.join(QLatin1Char('\n'));
}

bool satisiKaydet(VeriBaglanti &vb, const QVector<SatisSatiri> &satirlar, qint64 fisno, const Odeme &odeme,
                  const QString &kullanici, const QString &islemTarihi, QString *hata, qint64 *alinanFisNo,
                  QStringList *stoguOkunamayan)
{
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());

    // The write transaction holds the counter: a till that read the same number when its payment
    // panel opened waits here and then sees the counter past it. A counter that cannot be read
    // is no guide: the sale then takes a number past every receipt stored.
    const QString sayac = fisNoOku(vb);
    // fisNoOku reports no failure itself, so the connection's error flag is checked here.
    if (vb.hataVar())
        return hataVer(hata, vb.sonHata());
    const std::optional<qint64> siradaki = sayactakiFisNo(vb, sayac);
    if (!siradaki)
        return hataVer(hata, vb.sonHata());
    // The box shows 57, but another till already took it and the counter reads 58: the sale takes
    // 58 and the counter becomes 59. If the box shows 60 and the counter reads 58, the sale takes
    // 60.
    const qint64 alinan = std::max<qint64>(fisno, *siradaki);
    // The limit keeps alinan + 1, the counter written below, within fisNoSayisi's 15 digits.
    if (alinan > EnBuyukFisNo)
        return hataVer(hata, fisNoSiniri());
    vb.VeriTablosunaEKLE(QStringLiteral("fis_no"), QString::number(alinan + 1), 0, true);
    // Updates the FISNO row whose fis_id is "FIS".
    if (!vb.VeriTablosunuGuncelle(QStringLiteral("FISNO"), QStringLiteral("fis_id"), QStringLiteral("FIS")))
        return hataVer(hata, vb.sonHata());

    // Stock: each product row lowered once by the sum of its lines, from its own stock.
    QMap<QString, std::optional<Decimal>> satilan;
    // QMap iterates in key order, so sira keeps the order in which each barcode first appears. A
    // quantity that does not parse counts as 0: lines of 2 and 1,5 with one barcode lower its
    // stock by 3,5.
    QStringList sira;
    for (const SatisSatiri &s : satirlar) {
        auto it = satilan.find(s.barkod);
        if (it == satilan.end()) {
            sira.append(s.barkod);
            it = satilan.insert(s.barkod, Decimal());
        }
        *it += Decimal::parseOrZero(s.miktar);
    }
    // A stored stock that reads as no number (or one past the range) is not written over: the
    // product is named and its stock left as it was.
    QStringList okunamayan;
    for (const QString &barkod : sira) {
        if (vb.KayitDizisiOLUSTUR(
                QStringLiteral(
                    "SELECT otokod, stok, uruncinsi FROM URUNLER WHERE barkod = ? ORDER BY otokod"),
                {barkod}) != 0)
            return hataVer(hata, vb.sonHata());
        // Stocks are gathered first and the cursor is closed before the updates, which use the
        // same connection.
        QVector<QPair<QString, Decimal>> stoklar;
        for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
            const QString stok = vb.VeriOku(QStringLiteral("stok"));
            if (const std::optional<Decimal> d = Decimal::parse(stok))
                stoklar.append({vb.VeriOku(QStringLiteral("otokod")), *d});
            else
                okunamayan.append(okunamayanStok(vb.VeriOku(QStringLiteral("uruncinsi")), barkod, stok));
            vb.SonrakiKayidiOku();
        }
        vb.KayitDizisiKAPAT();
        for (const auto &[otokod, stok] : stoklar) {
            // The subtraction gives no value when the result is out of range or the sold sum had
            // none; the whole sale is then refused before commit.
            const std::optional<Decimal> kalan = stok - satilan.value(barkod);
            if (!kalan)
                return hataVer(hata, sigmayanSayiMetni(QStringLiteral("STOK HESAPLANAMIYOR (") + barkod +
                                                       QStringLiteral("). SATIŞ KAYDEDİLMEDİ.")));
            vb.VeriTablosunaEKLE(QStringLiteral("stok"), kalan->toPlainText(), 0, true);
            if (!vb.VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("otokod"), otokod))
                return hataVer(hata, vb.sonHata());
        }
    }

    // Each line is copied so that the caller's lines keep their own fisno.
    for (SatisSatiri s : satirlar) {
        s.fisno = QString::number(alinan);
        if (!satirEkle(vb, QStringLiteral("KAYITLAR"), QStringLiteral("SATIS"), s))
            return hataVer(hata, vb.sonHata());
    }

    if (!odemeYaz(vb, odeme.toplam.toPlainText(), odeme.nakit.toPlainText(), odeme.kart.toPlainText(),
                  odeme.iskonto.toPlainText(), kullanici, islemTarihi, QString::number(alinan)))
        return hataVer(hata, vb.sonHata());

    if (!islem.commit())
        return hataVer(hata, vb.sonHata());
    // The out-parameters are written only after the commit has succeeded.
    if (alinanFisNo)
        *alinanFisNo = alinan;
    if (stoguOkunamayan)
        *stoguOkunamayan = okunamayan;
    return true;
}

} // namespace sepetkayit

namespace satis {

OdemeDenetimi odemeDenetimi(const std::optional<Decimal> &toplam, const OdemeGirisi &giris)
{
    OdemeDenetimi d;
    // Sets the message and focus on d and returns a copy of it; fields already filled stay filled.
    const auto dur = [&d](const QString &metin, OdemeKutusu odak) {
        d.uyari = {metin, kUyari};
        d.odak = odak;
        return d;
    };
    const QString kaydedilmedi = QStringLiteral("SATIŞ KAYDEDİLMEDİ.");
    if (!toplam)
        return dur(sigmayanSayiMetni(kaydedilmedi), OdemeKutusu::Yok);
    // A deduction spread over the lines can take the basket below zero; such a total is no sale.
    if (toplam->isNegative())
        return dur(QStringLiteral("TOPLAM TUTAR SIFIRDAN KÜÇÜK OLAMAZ (") + toplam->toMoneyText() +
                       QStringLiteral("). ") + kaydedilmedi,
                   OdemeKutusu::Yok);
    sepetkayit::Odeme &odeme = d.odeme;
    odeme.toplam = *toplam;
    if (giris.tur == OdemeTuru::Parcali) {
        const std::pair<const QString *, OdemeKutusu> kutular[] = {{&giris.nakit, OdemeKutusu::Nakit},
                                                                   {&giris.kart, OdemeKutusu::Kart},
                                                                   {&giris.iskonto, OdemeKutusu::Iskonto}};
        // Each split box is checked in nakit, kart, iskonto order, and the first bad box gets the
        // focus.
        for (const auto &[metin, kutu] : kutular) {
            // Each part is stored as a payment and counted by the drawer to the kuruş: a finer one
            // (20,005) is refused as the cash entry refuses it, never stored or rounded.
            if (const std::optional<QString> ret =
                    saklanamayanSayiMetni(*metin, Decimal::MoneyPlaces, kaydedilmedi))
                return dur(*ret, kutu);
            if (!Decimal::parse(*metin))
                return dur(QStringLiteral("PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"), kutu);
        }
        odeme.nakit = Decimal::parseOrZero(giris.nakit);
        odeme.kart = Decimal::parseOrZero(giris.kart);
        odeme.iskonto = Decimal::parseOrZero(giris.iskonto);
    } else {
        // Card or cash puts the whole total in one part and zero in the others, so the sum checks
        // below always pass for them.
        odeme.kart = giris.tur == OdemeTuru::Kart ? *toplam : Decimal();
        odeme.nakit = giris.tur == OdemeTuru::Nakit ? *toplam : Decimal();
        odeme.iskonto = Decimal();
    }
    const std::optional<Decimal> odenen = odeme.nakit + odeme.kart + odeme.iskonto;
    if (!odenen)
        return dur(sigmayanSayiMetni(kaydedilmedi), OdemeKutusu::Yok);
    // Over-payment and under-payment are checked apart so that the message says which. A total of
    // 100 split as 60 + 30 + 0 is refused with a shortfall of 10.
    if (*toplam < *odenen)
        return dur(QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ"), OdemeKutusu::Yok);
    if (*odenen < *toplam)
        return dur(QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN AZ OLAMAZ. EKSİK TUTAR: ") +
                       (*toplam - *odenen)->toMoneyText(),
                   OdemeKutusu::Yok);
    // An empty box gets its own message before the number check.
    if (giris.fisno.trimmed().isEmpty())
        return dur(QStringLiteral("FİŞ NO BOŞ OLAMAZ"), OdemeKutusu::FisNo);
    const std::optional<qint64> no = sepetkayit::fisNoSayisi(giris.fisno);
    if (!no)
        return dur(QStringLiteral("FİŞ NO TAM SAYI OLMALIDIR."), OdemeKutusu::FisNo);
    if (*no > sepetkayit::EnBuyukFisNo)
        return dur(sepetkayit::fisNoSiniri(), OdemeKutusu::FisNo);
    d.fisno = *no;
    return d;
}

} // namespace satis
