/*
 * Data access and checks for customer accounts: movements (sales, purchases, collections, added
 * debts) in MUSTERIDATA, notes in MUSTERINOTLAR and the stored last balance in MUSTERILER. Reads
 * turn statement rows into Hareket and Not values, and balances are summed in SQL over bakiyeno up
 * to the end of a day. Each movement write runs in one transaction: it notes whether the
 * customer's balance could be had, writes the row, then recomputes and stores the balance, and
 * commits only after every step succeeded. The check functions return the warning text, title,
 * icon and box to focus for the first missing or invalid field.
 */
#include "customers/hesap.h"

#include "common/turkish.h"
#include "data/deyim.h"
#include "data/satissatiri.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"

namespace musteriler {

namespace {

const QString Hareketler = QStringLiteral("MUSTERIDATA");
const QString Notlar_ = QStringLiteral("MUSTERINOTLAR");
const QString GunBicimi = QStringLiteral("dd.MM.yyyy");

// Columns follow the order of HareketSutunlari; a short row leaves the missing fields empty and
// otokod 0.
Hareket satirdanHareket(const QStringList &s)
{
    Hareket h;
    h.otokod = s.value(0).toLongLong();
    h.islemtipi = s.value(1);
    h.urunkodu = s.value(2);
    h.urunadi = s.value(3);
    h.birimi = s.value(4);
    h.miktar = s.value(5);
    h.fiyat = s.value(6);
    h.tutar = s.value(7);
    h.islemtarihi = s.value(8);
    h.aciklama = s.value(9);
    h.alisfiyati = s.value(10);
    h.islemid = s.value(11);
    return h;
}

const QString HareketSutunlari = QStringLiteral("otokod, islemtipi, urunkodu, urunadi, birimi, miktar, "
                                                "fiyat, tutar, islemtarihi, aciklama, alisfiyati, islemid");

// The rows of a customer's notes: otokod, subject, message, reminder date, moment of saving.
Not satirdanNot(const QStringList &s)
{
    return Not{s.value(0).toLongLong(), s.value(1), s.value(2), s.value(3), s.value(4)};
}

} // namespace

// +1 for movements that raise what the customer owes (sales, added debt), -1 for those that lower
// it (purchases, collections), 0 for any other type.
int bakiyeIsareti(const QString &islemtipi)
{
    if (islemtipi == SatisIslemi || islemtipi == BorcEkle)
        return 1;
    if (islemtipi == AlisIslemi || islemtipi == TahsilatAl)
        return -1;
    return 0;
}

// The stored form is day-first with a 24-hour time, as dd.MM.yyyy HH:mm:ss.
QString islemTarihiMetni(const QDate &gun, const QTime &saat)
{
    return gun.toString(GunBicimi) + QLatin1Char(' ') + saat.toString(QStringLiteral("HH:mm:ss"));
}

void Toplamlar::ekle(const QString &islemtipi, const QString &tutar)
{
    // An amount that does not parse adds nothing, and types other than the four named are ignored.
    const auto t = Decimal::parse(tutar);
    if (!t)
        return;
    if (islemtipi == SatisIslemi)
        satis.add(*t);
    else if (islemtipi == AlisIslemi)
        alis.add(*t);
    else if (islemtipi == TahsilatAl)
        tahsilat.add(*t);
    else if (islemtipi == BorcEkle)
        borc.add(*t);
}

// kosul is placed after WHERE and may end in ORDER BY, and degerler fill its ? marks in order.
// Without a connection, or when binding fails, the list is empty. Columns 12 to 14 carry the
// customer identity beside the twelve movement columns.
QVector<Hareket> HareketleriOku(VeriBaglanti &vb, const QString &kosul, const QVariantList &degerler)
{
    QVector<Hareket> sonuc;
    if (!vb.bagli())
        return sonuc;
    // Tens of thousands of rows: read straight from the statement into the movements, without the
    // record set's copy of every cell.
    const QString sql = (QStringLiteral("SELECT ") + HareketSutunlari +
                         QStringLiteral(", cari_kodu, grup_kodu, adisoyadi FROM MUSTERIDATA WHERE ") + kosul);
    Deyim st(vb, sql);
    if (!st.bagla(degerler)) {
        qWarning("MUSTERIDATA: %s", qPrintable(st.hata()));
        return sonuc;
    }
    while (st.sonraki()) {
        Hareket h;
        h.otokod = st.tamsayi(0);
        h.islemtipi = st.metin(1);
        h.urunkodu = st.metin(2);
        h.urunadi = st.metin(3);
        h.birimi = st.metin(4);
        h.miktar = st.metin(5);
        h.fiyat = st.metin(6);
        h.tutar = st.metin(7);
        h.islemtarihi = st.metin(8);
        h.aciklama = st.metin(9);
        h.alisfiyati = st.metin(10);
        h.islemid = st.metin(11);
        h.cari_kodu = st.metin(12);
        h.grup_kodu = st.metin(13);
        h.adisoyadi = st.metin(14);
        sonuc.append(std::move(h));
    }
    return sonuc;
}

QVector<Hareket> KartHareketleri(VeriBaglanti &vb, const QString &cariotokod, const QDate &bas,
                                 const QDate &son)
{
    // A reversed range returns nothing without a query. Otherwise the range runs from the start of
    // bas to the end of son, newest first, with ties ordered by otokod.
    if (bas > son)
        return {};
    return HareketleriOku(
        vb, QStringLiteral("cariotokod = ? AND tarihno BETWEEN ? AND ? ORDER BY tarihno DESC, otokod ASC"),
        {cariotokod, tarihno::gunBasi(bas), tarihno::gunSonu(son)});
}

Toplamlar toplamlar(const QVector<Hareket> &hareketler)
{
    Toplamlar t;
    for (const Hareket &h : hareketler)
        t.ekle(h.islemtipi, h.tutar);
    return t;
}

// The day bound is the first ? and kosul's marks follow it, so callers bind the day first. With
// kosul "cariotokod = ?" the query ends "AND (cariotokod = ?) GROUP BY cariotokod". Movements with
// no tarihno always count.
QString BakiyeSorgusu(const QString &kosul)
{
    // Every customer's sum runs over the index (cariotokod, tarihno, bakiyeno) in key order, the
    // rows themselves never read.
    return QStringLiteral("SELECT cariotokod, tutarno_toplami(bakiyeno) AS bakiye FROM MUSTERIDATA "
                          "WHERE (tarihno <= ? OR tarihno IS NULL)") +
           (kosul.isEmpty() ? QString() : QStringLiteral(" AND (") + kosul + QLatin1Char(')')) +
           QStringLiteral(" GROUP BY cariotokod");
}

namespace {

// The balances of the customers the condition names (as texts of their keys), by key; false when
// the movements could not be read.
bool bakiyeleriOku(VeriBaglanti &vb, const QString &kosul, const QVariantList &degerler, const QDate &gun,
                   QHash<QString, std::optional<Decimal>> *sonuc)
{
    if (!vb.bagli())
        return false;
    // The end of the day is bound ahead of the condition's values, matching the order of marks in
    // BakiyeSorgusu.
    Deyim d(vb, BakiyeSorgusu(kosul));
    if (!d.bagla(QVariantList{tarihno::gunSonu(gun)} + degerler))
        return false;
    while (d.sonraki())
        sonuc->insert(d.metin(0), d.bosMu(1) ? std::nullopt : std::optional(Decimal::fromRaw(d.tamsayi(1))));
    // basarili() also catches a failure during the row loop, not only one at binding.
    return d.basarili();
}

} // namespace

QHash<qint64, std::optional<Decimal>> GunSonuBakiyeleri(VeriBaglanti &vb, const QVector<qint64> &anahtarlar,
                                                        const QDate &gun)
{
    QHash<qint64, std::optional<Decimal>> sonuc;
    // SQLite takes at most 999 values in one statement.
    constexpr int Parca = 500;
    // 1200 keys run as 500, 500 and 200. A failing chunk returns the balances of the chunks before
    // it.
    for (int bas = 0; bas < anahtarlar.size(); bas += Parca) {
        const int adet = std::min<int>(Parca, anahtarlar.size() - bas);
        QVariantList degerler;
        for (int i = 0; i < adet; ++i)
            degerler.append(QString::number(anahtarlar[bas + i]));
        QHash<QString, std::optional<Decimal>> bulunan;
        if (!bakiyeleriOku(vb,
                           QStringLiteral("cariotokod IN (") +
                               QStringList(adet, QStringLiteral("?")).join(QLatin1Char(',')) +
                               QLatin1Char(')'),
                           degerler, gun, &bulunan))
            return sonuc;
        // A customer without movements up to the day owes nothing.
        for (const QVariant &anahtar : std::as_const(degerler))
            sonuc.insert(anahtar.toLongLong(), bulunan.value(anahtar.toString(), Decimal()));
    }
    return sonuc;
}

std::optional<Decimal> GunSonuBakiyesi(VeriBaglanti &vb, const QString &cariotokod, const QDate &gun)
{
    QHash<QString, std::optional<Decimal>> bulunan;
    if (!bakiyeleriOku(vb, QStringLiteral("cariotokod = ?"), {cariotokod}, gun, &bulunan))
        return std::nullopt;
    // nullopt when the query failed or the sum could not be had; a customer with no movement up to
    // the day gets the default Decimal.
    return bulunan.value(cariotokod, Decimal());
}

std::optional<Decimal> Bakiye(VeriBaglanti &vb, qint64 otokod)
{
    // A key is always inserted once its chunk succeeded, so the nullopt default only answers a
    // failed read.
    return GunSonuBakiyeleri(vb, {otokod}, platform::now().date()).value(otokod, std::nullopt);
}

std::optional<Decimal> TumHareketlerinBakiyesi(VeriBaglanti &vb, const QString &cariotokod)
{
    // The latest date QDate can bound, so every dated movement counts; undated ones count anyway.
    return GunSonuBakiyesi(vb, cariotokod, QDate(9999, 12, 31));
}

QString listeTutari(const QString &metin)
{
    const auto t = Decimal::parse(metin);
    // Text that is no amount is shown as typed.
    return t ? t->toMoneyText() : metin;
}

namespace {

// Whether quantity × price leaves the range (either of them does, or their product does).
bool tutarSigmiyor(const QString &miktar, const QString &fiyat)
{
    if (Decimal::isBeyondRange(miktar) || Decimal::isBeyondRange(fiyat))
        return true;
    const auto m = Decimal::parse(miktar);
    const auto f = Decimal::parse(fiyat);
    // The product is empty when it overflows. Texts that do not parse are not counted as
    // overflowing and are left to the other checks.
    return m && f && !(*m * *f);
}

} // namespace

QString satirTutari(const QString &miktar, const QString &fiyat)
{
    // An empty quantity or price gives "0", an out-of-range product gives an empty text, and a
    // value that does not parse gives "0".
    if (miktar.isEmpty() || fiyat.isEmpty())
        return QStringLiteral("0");
    if (tutarSigmiyor(miktar, fiyat))
        return QString();
    // Rounded once to the kuruş, as the till rounds a line's amount.
    const auto tutar = satis::satirTutari(Decimal::parse(miktar), Decimal::parse(fiyat));
    return tutar ? tutar->toMoneyText() : QStringLiteral("0");
}

std::optional<Urun> KodaGoreUrunuBul(VeriBaglanti &vb, const QString &kod)
{
    // The index finds the candidates by the Turkish collation; the second test keeps only the
    // exact text. Of equal barcodes the one entered last wins.
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT barkod, uruncinsi, satfiyat, alfiyat FROM URUNLER WHERE barkod = ? "
                           "AND barkod = ? COLLATE BINARY ORDER BY otokod DESC LIMIT 1"),
            {kod, kod}) != 0)
        return std::nullopt;
    std::optional<Urun> urun;
    // LIMIT 1 leaves at most one row, and the record set is closed after it is read.
    if (vb.Kayit_Sayisi() > 0)
        urun = Urun{vb.VeriOku(QStringLiteral("barkod")), vb.VeriOku(QStringLiteral("uruncinsi")),
                    vb.VeriOku(QStringLiteral("satfiyat")), vb.VeriOku(QStringLiteral("alfiyat"))};
    vb.KayitDizisiKAPAT();
    return urun;
}

Denetim SatirDenetimi(const QString &tip, const QString &kod, const QString &ad, const QString &birim,
                      const QString &miktar, const QString &fiyat)
{
    const QString uyari = QStringLiteral("UYARI");
    const auto kritik = platform::Icon::Critical;
    // Fields are checked in form order, and the first empty one names the box to focus.
    if (tip.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN İŞLEM TİPİ SEÇİNİZ! ALIŞ? SATIŞ?"), uyari, kritik,
                     QStringLiteral("islemtipicmb")};
    if (kod.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN ÜRÜN KODU YAZINIZ"), uyari, kritik,
                     QStringLiteral("urunkodutxt")};
    if (ad.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN ÜRÜN ADI YAZINIZ"), uyari, kritik, QStringLiteral("urunaditxt")};
    if (birim.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN BİRİMİ SEÇİNİZ"), uyari, kritik, QStringLiteral("birimicmb")};
    if (miktar.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN MİKTARI YAZINIZ"), uyari, kritik, QStringLiteral("miktartxt")};
    if (fiyat.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN FİYATI YAZINIZ"), uyari, kritik, QStringLiteral("fiyattxt")};
    // Quantity and price are stored as typed: a digit past what an amount keeps would be rounded
    // away in every sum while the row still showed it.
    const QString yapilmadi = QStringLiteral("KAYIT YAPILMADI.");
    for (const auto &[metin, kutu] :
         {std::pair{miktar, QStringLiteral("miktartxt")}, {fiyat, QStringLiteral("fiyattxt")}})
        if (Decimal::read(metin, Decimal::Places) == Decimal::Reading::TooManyDecimals)
            return Uyari{fazlaOndalikMetni(Decimal::Places, yapilmadi), uyari, kritik, kutu};
    // A product out of range always points at the quantity box.
    if (tutarSigmiyor(miktar, fiyat))
        return Uyari{sigmayanSayiMetni(QStringLiteral("KAYIT YAPILMADI.")), uyari, kritik,
                     QStringLiteral("miktartxt")};
    return std::nullopt;
}

Hareket saklanacakSatir(const Hareket &h)
{
    // Product name and note are upper-cased by Turkish rules (i becomes İ), and the row is marked
    // SatisAlis whatever islemid it held.
    Hareket s = h;
    s.urunadi = TurkceBuyukHarf(h.urunadi);
    s.aciklama = TurkceBuyukHarf(h.aciklama);
    s.islemid = SatisAlis;
    return s;
}

namespace {

// Whether the customer's balance can be had today and over all its movements (those dated later
// too): an amount that is no number, or a sum past what an amount holds, makes it unknown.
bool bakiyeBilinir(VeriBaglanti &vb, const QString &cariotokod)
{
    // Both the balance up to today and the one over all movements must be computable.
    return GunSonuBakiyesi(vb, cariotokod, platform::now().date()) && TumHareketlerinBakiyesi(vb, cariotokod);
}

// Stores the customer's balance as the card shows it (the movements dated up to today) in the
// write of the movement that changed it: a movement and the balance it leaves are never written
// apart, and a write stopped halfway leaves neither. A write that would leave a balance that can
// no longer be had, where there was one, is refused: nothing is stored from a sum that does not
// fit.
bool bakiyeyiSakla(VeriBaglanti &vb, const QString &cariotokod, bool bilinirdi, QString *neden)
{
    const std::optional<Decimal> bakiye = GunSonuBakiyesi(vb, cariotokod, platform::now().date());
    // Refused only when the balance could be had before this write and cannot be had after it. A
    // customer whose balance was already unknown, and still is, keeps its stored balance
    // untouched.
    if (bilinirdi && (!bakiye || !TumHareketlerinBakiyesi(vb, cariotokod))) {
        if (neden)
            *neden =
                vb.hataVar() ? vb.sonHata() : QStringLiteral("BU İŞLEMLE MÜŞTERİNİN BAKİYESİ HESAPLANAMAZ.");
        return false;
    }
    if (!bakiye)
        return hataYok(vb, neden);
    // The stored text is the money form of the balance up to today, not the all-time sum.
    return SonbakiyeYaz(vb, cariotokod, bakiye->toMoneyText(), neden);
}

// The customer of a movement, read inside the write that changes it; none when it is gone.
std::optional<QString> hareketinCarisi(VeriBaglanti &vb, qint64 otokod, QString *neden)
{
    // A failed query returns nullopt with neden taken from the connection; no row gives "İşlem
    // bulunamadı.".
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT cariotokod FROM MUSTERIDATA WHERE otokod = ?"),
                              {otokod}) != 0) {
        hataYok(vb, neden);
        return std::nullopt;
    }
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    if (satirlar.isEmpty()) {
        if (neden)
            *neden = QStringLiteral("İşlem bulunamadı.");
        return std::nullopt;
    }
    return satirlar.first().value(0);
}

} // namespace

bool HareketEkle(VeriBaglanti &vb, const Hareket &h, const QString &cariotokod, const Musteri &kimlik,
                 QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataYok(vb, neden);
    // Taken before the row is written so that bakiyeyiSakla can compare the balance before and
    // after.
    const bool bilinirdi = bakiyeBilinir(vb, cariotokod);
    // Cash rows, such as the ones tahsilatHareketi builds, store no purchase price.
    const bool nakit = h.islemid == Nakit;
    vb.VeriTablosunaEKLE(QStringLiteral("islemtipi"), h.islemtipi, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("urunkodu"), h.urunkodu);
    vb.VeriTablosunaEKLE(QStringLiteral("urunadi"), h.urunadi);
    vb.VeriTablosunaEKLE(QStringLiteral("birimi"), h.birimi);
    vb.VeriTablosunaEKLE(QStringLiteral("miktar"), h.miktar);
    vb.VeriTablosunaEKLE(QStringLiteral("fiyat"), h.fiyat);
    if (!nakit)
        vb.VeriTablosunaEKLE(QStringLiteral("alisfiyati"), h.alisfiyati);
    vb.VeriTablosunaEKLE(QStringLiteral("tutar"), h.tutar);
    vb.VeriTablosunaEKLE(QStringLiteral("islemtarihi"), h.islemtarihi);
    vb.VeriTablosunaEKLE(QStringLiteral("aciklama"), h.aciklama);
    vb.VeriTablosunaEKLE(QStringLiteral("islemid"), h.islemid);
    // The customer's identity is copied into the movement row along with its key.
    vb.VeriTablosunaEKLE(QStringLiteral("cariotokod"), cariotokod);
    vb.VeriTablosunaEKLE(QStringLiteral("cari_kodu"), kimlik.cari_kodu);
    vb.VeriTablosunaEKLE(QStringLiteral("grup_kodu"), kimlik.grup_kodu);
    vb.VeriTablosunaEKLE(QStringLiteral("adisoyadi"), kimlik.adisoyadi);
    vb.VeriTablosunaEKLE(QStringLiteral("ev_tel"), kimlik.ev_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("is_tel"), kimlik.is_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("cep_tel"), kimlik.cep_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("eposta"), kimlik.eposta);
    vb.VeriTablosunaEKLE(QStringLiteral("sirket"), kimlik.sirket);
    vb.VeriTablosunaEKLE(QStringLiteral("vdaire"), kimlik.vdaire);
    vb.VeriTablosunaEKLE(QStringLiteral("vno"), kimlik.vno);
    vb.VeriTablosunaEKLE(QStringLiteral("adres"), kimlik.adres);
    vb.VeriTablosunuKAYDET(Hareketler);
    // Every return before commit leaves the transaction uncommitted; a failed commit reports the
    // connection's error.
    if (!hataYok(vb, neden) || !bakiyeyiSakla(vb, cariotokod, bilinirdi, neden))
        return false;
    return islem.commit() || hataYok(vb, neden);
}

bool HareketDuzenle(VeriBaglanti &vb, qint64 otokod, const Hareket &h, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataYok(vb, neden);
    // The customer comes from the movement row itself, read inside the transaction, so the balance
    // recomputed is the one the edit changes.
    const std::optional<QString> cari = hareketinCarisi(vb, otokod, neden);
    if (!cari)
        return false;
    const bool bilinirdi = bakiyeBilinir(vb, *cari);
    // An edit replaces only the movement's own fields; the customer key and the copied identity
    // stay as they were.
    vb.VeriTablosunaEKLE(QStringLiteral("islemtipi"), h.islemtipi, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("urunkodu"), h.urunkodu);
    vb.VeriTablosunaEKLE(QStringLiteral("urunadi"), h.urunadi);
    vb.VeriTablosunaEKLE(QStringLiteral("birimi"), h.birimi);
    vb.VeriTablosunaEKLE(QStringLiteral("miktar"), h.miktar);
    vb.VeriTablosunaEKLE(QStringLiteral("fiyat"), h.fiyat);
    vb.VeriTablosunaEKLE(QStringLiteral("alisfiyati"), h.alisfiyati);
    vb.VeriTablosunaEKLE(QStringLiteral("tutar"), h.tutar);
    vb.VeriTablosunaEKLE(QStringLiteral("islemtarihi"), h.islemtarihi);
    vb.VeriTablosunaEKLE(QStringLiteral("aciklama"), h.aciklama);
    vb.VeriTablosunaEKLE(QStringLiteral("islemid"), h.islemid);
    if (!satirGuncelle(vb, Hareketler, QStringLiteral("otokod"), QString::number(otokod), neden) ||
        !bakiyeyiSakla(vb, *cari, bilinirdi, neden))
        return false;
    return islem.commit() || hataYok(vb, neden);
}

// nullopt when not connected, when the query fails or when no movement has the key.
std::optional<Hareket> HareketOku(VeriBaglanti &vb, qint64 otokod)
{
    SatirSonlariyla satirSonlari(vb);
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT ") + HareketSutunlari +
                QStringLiteral(", cari_kodu, grup_kodu, adisoyadi FROM MUSTERIDATA WHERE otokod = ?"),
            {otokod}) != 0)
        return std::nullopt;
    // Besides the movement columns, columns 12 to 14 fill cari_kodu, grup_kodu and adisoyadi.
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    if (satirlar.isEmpty())
        return std::nullopt;
    Hareket h = satirdanHareket(satirlar.first());
    h.cari_kodu = satirlar.first().value(12);
    h.grup_kodu = satirlar.first().value(13);
    h.adisoyadi = satirlar.first().value(14);
    return h;
}

bool HareketSil(VeriBaglanti &vb, qint64 otokod, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataYok(vb, neden);
    const std::optional<QString> cari = hareketinCarisi(vb, otokod, neden);
    if (!cari)
        return false;
    const bool bilinirdi = bakiyeBilinir(vb, *cari);
    // A delete that removes no row fails with the given message; otherwise the customer's balance
    // is recomputed without the row.
    if (!satirYazildi(vb, vb.VERI_SIL(Hareketler, QStringLiteral("otokod"), QString::number(otokod)),
                      QStringLiteral("Silinecek işlem bulunamadı."), neden) ||
        !bakiyeyiSakla(vb, *cari, bilinirdi, neden))
        return false;
    return islem.commit() || hataYok(vb, neden);
}

bool duzenlenebilir(const QString &islemtipi)
{
    // False for collections and added debts; any other type, unknown ones too, counts as editable.
    return islemtipi != TahsilatAl && islemtipi != BorcEkle;
}

QString silmeSorusu(const Hareket &h)
{
    // A collection or an added debt stores a blank as its product code.
    return h.islemtipi + QLatin1Char(' ') + h.urunkodu + QStringLiteral(" SİLİNSİN Mİ?");
}

bool SonbakiyeYaz(VeriBaglanti &vb, const QString &cariotokod, const QString &bakiye, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    // The update targets the MUSTERILER row whose otokod_cari is the customer key, and a failed
    // update reports through hataYok.
    vb.VeriTablosunaEKLE(QStringLiteral("sonbakiye"), bakiye, 0, true);
    return vb.VeriTablosunuGuncelle(QStringLiteral("MUSTERILER"), QStringLiteral("otokod_cari"),
                                    cariotokod) ||
           hataYok(vb, neden);
}

Denetim TahsilatDenetimi(const QString &tutar)
{
    // Stored as typed; the account and its reports count it to the kuruş.
    if (const std::optional<QString> metin =
            saklanamayanSayiMetni(tutar, Decimal::MoneyPlaces, QStringLiteral("KAYIT YAPILMADI.")))
        return Uyari{*metin, QStringLiteral("UYARI"), platform::Icon::Critical, QStringLiteral("tutartxt")};
    const auto t = Decimal::parse(tutar);
    // Zero, blank and unparsable amounts all ask for an amount.
    if (!t || t->isZero())
        return Uyari{QStringLiteral("LÜTFEN TUTARI YAZINIZ"), QStringLiteral("UYARI"),
                     platform::Icon::Critical, QStringLiteral("tutartxt")};
    return std::nullopt;
}

// tip is the collection or debt type; the moment is stored in the form islemTarihiMetni gives.
Hareket tahsilatHareketi(const QString &tip, const QString &tutar, const QDate &gun, const QTime &saat,
                         const QString &aciklama)
{
    Hareket h;
    h.islemtipi = tip;
    const QString bosluk = QStringLiteral(" ");
    // Fields a collection does not have hold one space, which silmeSorusu then shows as the code.
    h.urunkodu = h.urunadi = h.birimi = h.miktar = h.fiyat = bosluk;
    h.tutar = tutar;
    h.islemtarihi = islemTarihiMetni(gun, saat);
    h.aciklama = TurkceBuyukHarf(aciklama);
    // Marked Nakit, so HareketEkle leaves out its purchase price.
    h.islemid = Nakit;
    return h;
}

QVector<Not> Notlar(VeriBaglanti &vb, const QString &otokodcari)
{
    QVector<Not> notlar;
    SatirSonlariyla satirSonlari(vb);
    // Reminder dates are "dd.MM.yyyy" texts: they sort by year, month and day.
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(
            QStringLiteral(
                "SELECT otokod, konubaslik, mesaj, hatirlatmatarihi, kayittarihi FROM MUSTERINOTLAR "
                "WHERE otokodcari = ? ORDER BY substr(hatirlatmatarihi, 7, 4) || "
                "substr(hatirlatmatarihi, 4, 2) || substr(hatirlatmatarihi, 1, 2), otokod"),
            {otokodcari}) != 0)
        return notlar;
    for (const QStringList &s : vb.tumSatirlar())
        notlar.append(satirdanNot(s));
    vb.KayitDizisiKAPAT();
    return notlar;
}

// nullopt when not connected, when the query fails or when no note has the key.
std::optional<Not> NotOku(VeriBaglanti &vb, qint64 otokod)
{
    SatirSonlariyla satirSonlari(vb);
    if (!vb.bagli() || vb.KayitDizisiOLUSTUR(
                           QStringLiteral("SELECT otokod, konubaslik, mesaj, hatirlatmatarihi, kayittarihi "
                                          "FROM MUSTERINOTLAR WHERE otokod = ?"),
                           {otokod}) != 0)
        return std::nullopt;
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    if (satirlar.isEmpty())
        return std::nullopt;
    return satirdanNot(satirlar.first());
}

Denetim NotDenetimi(const QString &konu, const QString &mesaj)
{
    if (konu.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN KONU BAŞLIĞI YAZINIZ!"), QStringLiteral("UYARI"),
                     platform::Icon::Critical, QStringLiteral("konutxt")};
    if (mesaj.isEmpty())
        return Uyari{QStringLiteral("LÜTFEN MESAJ İÇERİĞİ YAZINIZ!"), QStringLiteral("UYARI"),
                     platform::Icon::Critical, QStringLiteral("mesajtxt")};
    return std::nullopt;
}

bool NotEkle(VeriBaglanti &vb, const QString &konu, const QString &mesaj, const QDate &hatirlatma,
             const QDateTime &simdi, const QString &otokodcari, const Musteri &kimlik, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    // Notes are written without a transaction as a single row, with upper-cased subject and
    // message and with the saving moment and reminder day stored as texts.
    vb.VeriTablosunaEKLE(QStringLiteral("konubaslik"), TurkceBuyukHarf(konu), 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("mesaj"), TurkceBuyukHarf(mesaj));
    vb.VeriTablosunaEKLE(QStringLiteral("kayittarihi"),
                         simdi.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    vb.VeriTablosunaEKLE(QStringLiteral("hatirlatmatarihi"), hatirlatma.toString(GunBicimi));
    vb.VeriTablosunaEKLE(QStringLiteral("otokodcari"), otokodcari);
    vb.VeriTablosunaEKLE(QStringLiteral("carikodu"), kimlik.cari_kodu);
    vb.VeriTablosunaEKLE(QStringLiteral("grupkodu"), kimlik.grup_kodu);
    vb.VeriTablosunaEKLE(QStringLiteral("adisoyadi"), kimlik.adisoyadi);
    vb.VeriTablosunaEKLE(QStringLiteral("evtel"), kimlik.ev_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("istel"), kimlik.is_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("ceptel"), kimlik.cep_tel);
    vb.VeriTablosunaEKLE(QStringLiteral("eposta"), kimlik.eposta);
    vb.VeriTablosunaEKLE(QStringLiteral("sirket"), kimlik.sirket);
    vb.VeriTablosunaEKLE(QStringLiteral("vdaire"), kimlik.vdaire);
    vb.VeriTablosunaEKLE(QStringLiteral("vno"), kimlik.vno);
    vb.VeriTablosunaEKLE(QStringLiteral("adres"), kimlik.adres);
    vb.VeriTablosunuKAYDET(Notlar_);
    return hataYok(vb, neden);
}

bool NotDuzenle(VeriBaglanti &vb, qint64 otokod, const QString &konu, const QString &mesaj,
                const QDate &hatirlatma, const QDateTime &simdi, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    vb.VeriTablosunaEKLE(QStringLiteral("konubaslik"), TurkceBuyukHarf(konu), 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("mesaj"), TurkceBuyukHarf(mesaj));
    vb.VeriTablosunaEKLE(QStringLiteral("kayittarihi"),
                         simdi.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    vb.VeriTablosunaEKLE(QStringLiteral("hatirlatmatarihi"), hatirlatma.toString(GunBicimi));
    // An edit replaces subject, message, saving moment and reminder day; the customer fields stay.
    return satirGuncelle(vb, Notlar_, QStringLiteral("otokod"), QString::number(otokod), neden);
}

bool NotSil(VeriBaglanti &vb, qint64 otokod, QString *neden)
{
    if (!bagliMi(vb, neden))
        return false;
    // An otokod that matches no row fails with its own message.
    return satirYazildi(vb, vb.VERI_SIL(Notlar_, QStringLiteral("otokod"), QString::number(otokod)),
                        QStringLiteral("Silinecek not bulunamadı."), neden);
}

QString notSilmeSorusu(const Not &n)
{
    // The lines of the question are separated by a carriage return (13).
    const QChar cr(13);
    return QStringLiteral("Konu Başlığı:") + n.konubaslik + cr + QStringLiteral("Mesaj: ") + n.mesaj + cr +
           QStringLiteral("Hatırlatma Tar:") + n.hatirlatmatarihi + cr + QStringLiteral("SİLİNSİN Mİ?");
}

bool hatirlatmaGeldi(const Not &n, const QDate &bugun)
{
    // Only the first ten characters after trimming are read as dd.MM.yyyy. A day that cannot be
    // read is never due, and today's reminder is due.
    const QDate gun = QDate::fromString(n.hatirlatmatarihi.trimmed().left(10), GunBicimi);
    return gun.isValid() && gun <= bugun;
}

int GelenHatirlatmalar(VeriBaglanti &vb, const QString &otokodcari, const QDate &bugun)
{
    int adet = 0;
    // Counts the notes that are due; a failed read or a missing connection gives 0.
    for (const Not &n : Notlar(vb, otokodcari))
        adet += hatirlatmaGeldi(n, bugun) ? 1 : 0;
    return adet;
}

} // namespace musteriler
