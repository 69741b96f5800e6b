#include "till/sepet.h"

#include "data/veribaglanti.h"

#include <QHash>
#include <QMap>

namespace satis {

namespace {

const QString kUyari = QStringLiteral("UYARI");

Decimal sayiOku(const QString &text)
{
    return Decimal::parseOrZero(text);
}

Uyari sigmiyor(const QString &ne)
{
    return {sigmayanSayiMetni(ne), kUyari};
}

const QString kSatirEklenmedi = QStringLiteral("SATIR EKLENMEDİ.");
const QString kSatirDegismedi = QStringLiteral("SATIR DEĞİŞTİRİLMEDİ.");

// A line's amount never goes below zero by an edit: its discount may not exceed quantity × price.
Uyari iskontoCarpimdanBuyuk()
{
    return {QStringLiteral("İSKONTO TUTARI MİKTAR FİYAT ÇARPIMINDAN BÜYÜK OLAMAZ."), kUyari};
}

// The quantity box: empty or 0 sells one; a number beyond the range has no value.
std::optional<Decimal> miktarKutusu(const QString &text)
{
    if (Decimal::isBeyondRange(text))
        return std::nullopt;
    const Decimal d = sayiOku(text);
    return d.isZero() || d.isNegative() ? Decimal::fromInt(1) : d;
}

QString miktarMetni(const QString &text)
{
    const Decimal d = sayiOku(text);
    return d.isZero() || d.isNegative() ? QStringLiteral("1") : text.trimmed();
}

QString iskontoMetni(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
}

Uyari degerHatasi(const QString &mesaj)
{
    return {mesaj, QStringLiteral("Uyarı")};
}

// A typed new value: a number above 0, else none.
std::optional<Decimal> yeniDeger(const QString &text)
{
    const std::optional<Decimal> d = Decimal::parse(text);
    if (!d || d->isZero() || d->isNegative())
        return std::nullopt;
    return d;
}

Urun urunSatiri(VeriBaglanti &vb)
{
    return {vb.VeriOku(QStringLiteral("otokod")),    vb.VeriOku(QStringLiteral("barkod")),
            vb.VeriOku(QStringLiteral("uruncinsi")), vb.VeriOku(QStringLiteral("alfiyat")),
            vb.VeriOku(QStringLiteral("satfiyat")),  vb.VeriOku(QStringLiteral("grupkodu"))};
}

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

// A new basket line of a product; the amounts are the caller's.
SatisSatiri yeniSatir(const Urun &u, const GirisBilgisi &giris)
{
    SatisSatiri s;
    s.otokod = u.otokod;
    s.barkod = u.barkod;
    s.uruncinsi = u.uruncinsi;
    s.iskonto = iskontoMetni(giris.iskonto);
    s.tarih = giris.tarih;
    s.satistipi = giris.odemeTipi;
    s.kasa_adi = giris.kasaAdi;
    s.grupkodu = u.grupkodu;
    s.fisno = giris.fisno;
    return s;
}

// Adds one stored sale line to the pending row and inserts it; false when that failed.
bool satirEkle(VeriBaglanti &vb, const QString &tablo, const QString &id, const SatisSatiri &s)
{
    const QStringList degerler = s.metinler();
    for (int i = 0; i < satirSutunlari.size(); ++i)
        vb.VeriTablosunaEKLE(satirSutunlari.at(i), degerler.at(i), 0, i == 0);
    vb.VeriTablosunaEKLE(QStringLiteral("id"), id);
    vb.VeriTablosunuKAYDET(tablo);
    return !vb.hataVar();
}

// The checks of a product row before it is sold: a price that is a number (above 0 for a weighed
// line, whose quantity is worked out from it) and a discount not above it. The line sells at the
// price to the kuruş, as its price column and the labels show it, and works its amount out of
// that: a card may keep four decimals, and 3 × 1,555 is sold as 3 × 1,56 = 4,68. A price that is
// not 0 but would sell for 0,00 is refused. An accepted row names the product and its price for
// the labels.
std::optional<Decimal> satilabilirFiyat(const Urun &u, const Decimal &iskonto, bool sifirFiyatRed,
                                        GirisSonucu &sonuc, bool *fiyatYok = nullptr)
{
    const std::optional<Decimal> kartta = Decimal::parse(u.satfiyat);
    const std::optional<Decimal> fiyat =
        kartta ? std::optional<Decimal>(kartta->rounded(Decimal::MoneyPlaces)) : std::nullopt;
    const bool kurustanAz = kartta && !kartta->isZero() && fiyat->isZero();
    const bool yok = !fiyat || kurustanAz || (sifirFiyatRed && (fiyat->isZero() || fiyat->isNegative()));
    if (fiyatYok)
        *fiyatYok = yok;
    if (kurustanAz) {
        sonuc.uyari = {QStringLiteral("ÜRÜNÜN SATIŞ FİYATI (") + u.satfiyat.trimmed() +
                           QStringLiteral(") BİR KURUŞTAN AZ; 0,00 TL'YE SATILAMAZ. FİYATI ÜRÜN KARTINDAN "
                                          "DÜZELTİN. SATIR EKLENMEDİ."),
                       kUyari};
        return std::nullopt;
    }
    if (yok) {
        sonuc.uyari = {QStringLiteral("ÜRÜNÜN SATIŞ FİYATI GEÇERLİ DEĞİL."), kUyari};
        return std::nullopt;
    }
    if (*fiyat < iskonto) {
        sonuc.uyari = {QStringLiteral("İSKONTO TUTARI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ."), kUyari};
        return std::nullopt;
    }
    sonuc.urunAdi = u.uruncinsi;
    sonuc.fiyat = fiyat->toMoneyText();
    return fiyat;
}

const QString kUrunSorgusu =
    QStringLiteral("SELECT otokod, barkod, uruncinsi, alfiyat, satfiyat, grupkodu FROM URUNLER WHERE ");

} // namespace

int Sepet::sirasi(int seri) const
{
    for (int i = 0; i < m_satirlar.size(); ++i) {
        if (m_satirlar.at(i).seri == seri)
            return i;
    }
    return -1;
}

Uyari Sepet::satirSecimi(int index) const
{
    if (index >= 0 && index < m_satirlar.size())
        return {};
    return {QStringLiteral("LÜTFEN LİSTEDEN BİR SATIR SEÇİN."), kUyari};
}

bool Sepet::teraziKodu(const QString &kod)
{
    return kod.startsWith(QLatin1String("28")) || kod.startsWith(QLatin1String("29"));
}

QString Sepet::urunAnahtari(const QString &kod)
{
    return kod.left(7);
}

std::optional<Decimal> Sepet::teraziAgirligi(const QString &kod)
{
    if (kod.size() < 12)
        return std::nullopt;
    const QString gram = kod.mid(7, 5);
    for (QChar c : gram) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // A gram is ten ten-thousandths of a kilogram.
    const Decimal kg = Decimal::fromRaw(gram.toLongLong() * (Decimal::Scale / 1000));
    if (kg.isZero())
        return std::nullopt;
    return kg;
}

std::optional<Decimal> Sepet::toplamIle(int index, const QString &tutar) const
{
    DecimalSum t;
    for (int i = 0; i < m_satirlar.size(); ++i) {
        if (i != index)
            t.add(sayiOku(m_satirlar.at(i).tutar));
    }
    t.add(sayiOku(tutar));
    return t.toDecimal();
}

GirisSonucu Sepet::Hizli_SAtis(const QVector<Urun> &urunler, const GirisBilgisi &giris)
{
    GirisSonucu sonuc;
    sonuc.bulunanUrun = urunler.size();
    const std::optional<Decimal> kutu = miktarKutusu(giris.miktar);
    const std::optional<Decimal> iskonto = Decimal::parse(iskontoMetni(giris.iskonto));
    if (!kutu || (!iskonto && Decimal::isBeyondRange(giris.iskonto))) {
        sonuc.uyari = sigmiyor(kSatirEklenmedi);
        sonuc.reddedildi = true;
        return sonuc;
    }
    for (const Urun &u : urunler) {
        const Decimal alis = sayiOku(u.alfiyat);
        // The last line in list order with this barcode takes the quantity.
        int eslesen = -1;
        for (int i = 0; i < m_satirlar.size(); ++i) {
            if (m_satirlar.at(i).barkod == u.barkod)
                eslesen = i;
        }
        if (eslesen >= 0) {
            // The line changes only when its quantity, amount and cost, and the basket's total,
            // all fit.
            SatisSatiri &s = m_satirlar[eslesen];
            const std::optional<Decimal> yeniMiktar = sayiOku(s.miktar) + kutu;
            const std::optional<Decimal> tutar = sayiOku(s.tutar) + sayiOku(s.satfiyat) * kutu;
            const std::optional<Decimal> maliyet = yeniMiktar * alis;
            if (!yeniMiktar || !tutar || !maliyet || !toplamIle(eslesen, tutar->toMoneyText())) {
                sonuc.uyari = sigmiyor(kSatirDegismedi);
                break;
            }
            s.miktar = yeniMiktar->toPlainText();
            s.tutar = tutar->toMoneyText();
            s.alfiyat = maliyet->toMoneyText();
        }
        const std::optional<Decimal> fiyat = satilabilirFiyat(u, iskonto.value_or(Decimal()), false, sonuc);
        if (!fiyat)
            break;
        if (eslesen >= 0)
            continue;
        SatisSatiri s = yeniSatir(u, giris);
        const std::optional<Decimal> net = *fiyat - iskonto.value_or(Decimal());
        const std::optional<Decimal> tutar = kutu * net;
        const std::optional<Decimal> maliyet = kutu * alis;
        if (!tutar || !maliyet || !toplamIle(-1, tutar->toMoneyText())) {
            sonuc.uyari = sigmiyor(kSatirEklenmedi);
            break;
        }
        s.miktar = miktarMetni(giris.miktar);
        s.satfiyat = net->toMoneyText();
        s.tutar = tutar->toMoneyText();
        s.alfiyat = maliyet->toMoneyText();
        s.seri = sonrakiSeri();
        sonuc.secilecekSeri = s.seri;
        m_satirlar.append(s);
    }
    return sonuc;
}

GirisSonucu Sepet::RaporYukle(const QString &kod, const QVector<Urun> &urunler, const GirisBilgisi &giris)
{
    GirisSonucu sonuc;
    sonuc.bulunanUrun = urunler.size();
    if (urunler.isEmpty())
        return sonuc;
    const std::optional<Decimal> agirlik = teraziAgirligi(kod);
    if (!agirlik) {
        sonuc.uyari = {QStringLiteral("TERAZİ BARKODUNDAN AĞIRLIK OKUNAMADI."), kUyari};
        sonuc.reddedildi = true;
        return sonuc;
    }
    const std::optional<Decimal> miktar = *agirlik * miktarKutusu(giris.miktar);
    const std::optional<Decimal> iskonto = Decimal::parse(iskontoMetni(giris.iskonto));
    if (!miktar || (!iskonto && Decimal::isBeyondRange(giris.iskonto))) {
        sonuc.uyari = sigmiyor(kSatirEklenmedi);
        sonuc.reddedildi = true;
        return sonuc;
    }
    // A refused row stops the step; the rows before it keep their lines, as with a plain code. A
    // price that is no price refuses the entry when no line came of it.
    const int once = m_satirlar.size();
    for (const Urun &u : urunler) {
        bool fiyatYok = false;
        const std::optional<Decimal> fiyat =
            satilabilirFiyat(u, iskonto.value_or(Decimal()), true, sonuc, &fiyatYok);
        if (!fiyat) {
            sonuc.reddedildi = fiyatYok && m_satirlar.size() == once;
            break;
        }
        const std::optional<Decimal> net = *fiyat - iskonto.value_or(Decimal());
        const std::optional<Decimal> tutar = miktar * net;
        const std::optional<Decimal> maliyet = miktar * sayiOku(u.alfiyat);
        if (!tutar || !maliyet || !toplamIle(-1, tutar->toMoneyText())) {
            sonuc.uyari = sigmiyor(kSatirEklenmedi);
            break;
        }
        SatisSatiri s = yeniSatir(u, giris);
        s.miktar = miktar->toPlainText();
        s.satfiyat = net->toMoneyText();
        s.tutar = tutar->toMoneyText();
        s.alfiyat = maliyet->toPlainText();
        s.seri = sonrakiSeri();
        // The new line becomes the selected one, as a plain code's does: the next void or edit
        // is meant for the line just weighed.
        sonuc.secilecekSeri = s.seri;
        m_satirlar.append(s);
    }
    return sonuc;
}

void Sepet::ekle(SatisSatiri satir)
{
    satir.seri = sonrakiSeri();
    m_satirlar.append(satir);
}

void Sepet::sil(int index)
{
    if (index >= 0 && index < m_satirlar.size())
        m_satirlar.removeAt(index);
}

void Sepet::siraUygula(const QVector<int> &seriler)
{
    QVector<SatisSatiri> yeni;
    yeni.reserve(m_satirlar.size());
    for (int seri : seriler) {
        const int i = sirasi(seri);
        if (i >= 0)
            yeni.append(m_satirlar.at(i));
    }
    if (yeni.size() == m_satirlar.size())
        m_satirlar = yeni;
}

std::optional<Decimal> Sepet::toplam() const
{
    return toplamIle(-1, QString());
}

DecimalSum Sepet::iskontoToplami() const
{
    DecimalSum t;
    for (const SatisSatiri &s : m_satirlar)
        t.add(sayiOku(s.iskonto));
    return t;
}

SepetToplamlari Sepet::toplamlar() const
{
    const std::optional<Decimal> t = toplam();
    return {iskontoToplami().toMoneyText(), t ? t->toMoneyText() : QString(), QString::number(sayi())};
}

DolulukDurumu Sepet::doluluk(int n, const DolulukDurumu &simdiki)
{
    DolulukDurumu d = simdiki;
    if (n > 4)
        d.renk = QColor(192, 192, 0);
    if (n > 8)
        d.renk = QColor(255, 128, 0);
    if (n > 12)
        d.renk = QColor(255, 0, 0);
    if (n > 16)
        d.renk = QColor(192, 0, 0);
    if (n < 4) {
        d.renk = QColor(0, 192, 0);
        d.rastgele = false;
    }
    if (n > 18)
        d.rastgele = true;
    return d;
}

void Sepet::odemeTipiYaz(const QString &tip)
{
    for (SatisSatiri &s : m_satirlar)
        s.satistipi = tip;
}

void Sepet::fisNoYaz(const QString &fisno)
{
    for (SatisSatiri &s : m_satirlar)
        s.fisno = fisno;
}

Uyari Sepet::satirDuzenle(int index, const QString &deger, const QString &mesaj,
                          const std::function<Uyari(SatisSatiri &, const Decimal &)> &degisiklik)
{
    // The value first, then the line, as the panel checks them. The line keeps two decimals of
    // each value: one that is 0 there (0,001) is refused as 0 is, one with a digit past them
    // (0,005, 1,23456) is refused, never rounded into another value than the one typed.
    std::optional<Decimal> v = yeniDeger(deger);
    if (!v || v->rounded(Decimal::MoneyPlaces).isZero())
        return Decimal::isBeyondRange(deger) ? sigmiyor(kSatirDegismedi) : degerHatasi(mesaj);
    if (const std::optional<QString> ret =
            saklanamayanSayiMetni(deger, Decimal::MoneyPlaces, kSatirDegismedi))
        return degerHatasi(*ret);
    if (const Uyari secim = satirSecimi(index); !secim.bos())
        return secim;
    // The line changes only when all its values and the basket's total fit.
    SatisSatiri yeni = m_satirlar.at(index);
    if (const Uyari u = degisiklik(yeni, *v); !u.bos())
        return u;
    if (!toplamIle(index, yeni.tutar))
        return sigmiyor(kSatirDegismedi);
    m_satirlar[index] = yeni;
    return {};
}

Uyari Sepet::FiyatiDegistir(int index, const QString &deger)
{
    return satirDuzenle(index, deger, QStringLiteral("YENİ FİYATI KONTROL EDİNİZ."),
                        [](SatisSatiri &s, const Decimal &v) {
                            const std::optional<Decimal> tutar = sayiOku(s.miktar) * v - sayiOku(s.iskonto);
                            if (!tutar)
                                return sigmiyor(kSatirDegismedi);
                            if (tutar->isNegative())
                                return iskontoCarpimdanBuyuk();
                            s.satfiyat = v.toMoneyText();
                            s.tutar = tutar->toMoneyText();
                            return Uyari{};
                        });
}

Uyari Sepet::TutariDegistir(int index, const QString &deger)
{
    return satirDuzenle(
        index, deger, QStringLiteral("YENİ TUTARI KONTROL EDİNİZ."), [](SatisSatiri &s, const Decimal &v) {
            const Decimal miktar = sayiOku(s.miktar);
            if (miktar.isZero())
                return degerHatasi(QStringLiteral("SATIRIN MİKTARI 0, TUTAR DEĞİŞTİRİLEMEZ."));
            const std::optional<Decimal> fiyat = v / miktar;
            if (!fiyat)
                return sigmiyor(kSatirDegismedi);
            s.tutar = v.toMoneyText();
            s.satfiyat = fiyat->toMoneyText();
            return Uyari{};
        });
}

Uyari Sepet::MiktariDegistir(int index, const QString &deger)
{
    return satirDuzenle(index, deger, QStringLiteral("YENİ MİKTARI KONTROL EDİNİZ."),
                        [](SatisSatiri &s, const Decimal &v) {
                            const Decimal eskiMiktar = sayiOku(s.miktar);
                            const std::optional<Decimal> birimMaliyet =
                                eskiMiktar.isZero() ? Decimal() : sayiOku(s.alfiyat) / eskiMiktar;
                            const std::optional<Decimal> tutar = v * sayiOku(s.satfiyat) - sayiOku(s.iskonto);
                            const std::optional<Decimal> maliyet = birimMaliyet * v;
                            if (!tutar || !maliyet)
                                return sigmiyor(kSatirDegismedi);
                            if (tutar->isNegative())
                                return iskontoCarpimdanBuyuk();
                            s.miktar = v.toMoneyText();
                            s.tutar = tutar->toMoneyText();
                            s.alfiyat = maliyet->toMoneyText();
                            return Uyari{};
                        });
}

Uyari Sepet::iskontoUygula(int index, const QString &deger)
{
    return satirDuzenle(index, deger, QStringLiteral("İSKONTO TUTARI YAZINIZ."),
                        [](SatisSatiri &s, const Decimal &v) {
                            const std::optional<Decimal> brut = sayiOku(s.miktar) * sayiOku(s.satfiyat);
                            if (!brut)
                                return sigmiyor(kSatirDegismedi);
                            if (*brut < v)
                                return iskontoCarpimdanBuyuk();
                            s.iskonto = v.toMoneyText();
                            s.tutar = (*brut - v)->toMoneyText();
                            return Uyari{};
                        });
}

Uyari Sepet::dusulecekTutarKontrol(const QString &deger)
{
    if (!yeniDeger(deger))
        return Decimal::isBeyondRange(deger) ? sigmiyor(kSatirDegismedi)
                                             : degerHatasi(QStringLiteral("YENİ TUTARI KONTROL EDİNİZ."));
    // An amount of money, to the kuruş.
    if (const std::optional<QString> ret =
            saklanamayanSayiMetni(deger, Decimal::MoneyPlaces, kSatirDegismedi))
        return degerHatasi(*ret);
    return {};
}

Uyari Sepet::ToplamTutardanDus(const QString &deger)
{
    if (const Uyari u = dusulecekTutarKontrol(deger); !u.bos())
        return u;
    if (m_satirlar.isEmpty())
        return {};
    const std::optional<Decimal> pay = *yeniDeger(deger) / Decimal::fromInt(m_satirlar.size());
    // Every line or none: the lines change together once all of them and the total fit.
    QVector<SatisSatiri> yeni = m_satirlar;
    DecimalSum toplam;
    for (SatisSatiri &s : yeni) {
        const std::optional<Decimal> tutar = sayiOku(s.tutar) - pay;
        if (!tutar)
            return sigmiyor(kSatirDegismedi);
        s.iskonto = QStringLiteral("0");
        s.tutar = tutar->toMoneyText();
        toplam.add(sayiOku(s.tutar));
        const Decimal miktar = sayiOku(s.miktar);
        if (!miktar.isZero()) {
            const std::optional<Decimal> fiyat = sayiOku(s.tutar) / miktar;
            if (!fiyat)
                return sigmiyor(kSatirDegismedi);
            s.satfiyat = fiyat->toMoneyText();
        }
    }
    if (!toplam.toDecimal())
        return sigmiyor(kSatirDegismedi);
    m_satirlar = yeni;
    return {};
}

} // namespace satis

namespace sepetkayit {

using namespace satis;

QVector<Urun> KodVArmi(VeriBaglanti &vb, const QString &kod)
{
    return urunleriOku(vb, kUrunSorgusu + QStringLiteral("barkod = ? ORDER BY otokod"), {kod});
}

QVector<Urun> KodVArmiKG(VeriBaglanti &vb, const QString &anahtar)
{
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
    for (const Urun &u : bulunan) {
        if (u.barkod.startsWith(anahtar, Qt::CaseInsensitive))
            sonuc.append(u);
    }
    return sonuc;
}

bool satirlariYaz(VeriBaglanti &vb, const QString &tablo, const QString &id,
                  const QVector<SatisSatiri> &satirlar, QString *hata)
{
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
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM BEKLET ORDER BY tarihno ASC, otokod ASC")) != 0) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    QVector<SatisSatiri> satirlar;
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i) {
        QStringList t;
        for (const QString &sutun : satirSutunlari)
            t.append(vb.VeriOku(sutun));
        satirlar.append(SatisSatiri::metinlerden(t));
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    if (!vb.VERI_TUMUNU_SIL(QStringLiteral("BEKLET")) || !islem.commit()) {
        hataVer(hata, vb.sonHata());
        return std::nullopt;
    }
    return satirlar;
}

QString fisNoOku(VeriBaglanti &vb, bool *satirVar)
{
    QString fisno;
    if (satirVar)
        *satirVar = false;
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from FISNO")) != 0)
        return fisno;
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
    // The counter read as the receipt box reads a number; one that cannot be read so is no guide.
    if (const std::optional<qint64> no = fisNoSayisi(sayac))
        return no;
    const std::optional<qint64> sonFis = enBuyukFisNo(vb);
    if (!sonFis)
        return std::nullopt;
    return *sonFis + 1;
}

std::optional<qint64> enBuyukFisNo(VeriBaglanti &vb)
{
    // The receipt numbers the sales and their payments carry, as far as they are whole numbers
    // the receipt box takes (the stockless sale's "00000" reads 0). Asked only while the counter
    // cannot be read: the sale then writes a counter that can.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral(
            "SELECT max(CAST(fisno AS INTEGER)) AS EnBuyuk FROM (SELECT fisno FROM KAYITLAR UNION ALL "
            "SELECT fisno FROM ODEMELER) WHERE length(fisno) BETWEEN 1 AND 15 AND fisno NOT GLOB "
            "'*[^0-9]*'")) != 0)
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
    vb.VeriTablosunaEKLE(QStringLiteral("nakitodeme"), odemetipi::nakit);
    vb.VeriTablosunaEKLE(QStringLiteral("kartodeme"), odemetipi::kart);
    vb.VeriTablosunaEKLE(QStringLiteral("iskontoodeme"), odemetipi::iskonto);
    vb.VeriTablosunaEKLE(QStringLiteral("kullanici"), kullanici);
    if (!fisno.isEmpty())
        vb.VeriTablosunaEKLE(QStringLiteral("fisno"), fisno);
    vb.VeriTablosunuKAYDET(QStringLiteral("ODEMELER"));
    return !vb.hataVar();
}

QString okunamayanStok(const QString &uruncinsi, const QString &barkod, const QString &stok)
{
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
    if (vb.hataVar())
        return hataVer(hata, vb.sonHata());
    const std::optional<qint64> siradaki = sayactakiFisNo(vb, sayac);
    if (!siradaki)
        return hataVer(hata, vb.sonHata());
    const qint64 alinan = std::max<qint64>(fisno, *siradaki);
    if (alinan > EnBuyukFisNo)
        return hataVer(hata, fisNoSiniri());
    vb.VeriTablosunaEKLE(QStringLiteral("fis_no"), QString::number(alinan + 1), 0, true);
    if (!vb.VeriTablosunuGuncelle(QStringLiteral("FISNO"), QStringLiteral("fis_id"), QStringLiteral("FIS")))
        return hataVer(hata, vb.sonHata());

    // Stock: each product row lowered once by the sum of its lines, from its own stock.
    QMap<QString, std::optional<Decimal>> satilan;
    QStringList sira;
    for (const SatisSatiri &s : satirlar) {
        auto it = satilan.find(s.barkod);
        if (it == satilan.end()) {
            sira.append(s.barkod);
            it = satilan.insert(s.barkod, Decimal());
        }
        *it += sayiOku(s.miktar);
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
            const std::optional<Decimal> kalan = stok - satilan.value(barkod);
            if (!kalan)
                return hataVer(hata, sigmayanSayiMetni(QStringLiteral("STOK HESAPLANAMIYOR (") + barkod +
                                                       QStringLiteral("). SATIŞ KAYDEDİLMEDİ.")));
            vb.VeriTablosunaEKLE(QStringLiteral("stok"), kalan->toPlainText(), 0, true);
            if (!vb.VeriTablosunuGuncelle(QStringLiteral("URUNLER"), QStringLiteral("otokod"), otokod))
                return hataVer(hata, vb.sonHata());
        }
    }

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
        odeme.kart = giris.tur == OdemeTuru::Kart ? *toplam : Decimal();
        odeme.nakit = giris.tur == OdemeTuru::Nakit ? *toplam : Decimal();
        odeme.iskonto = Decimal();
    }
    const std::optional<Decimal> odenen = odeme.nakit + odeme.kart + odeme.iskonto;
    if (!odenen)
        return dur(sigmayanSayiMetni(kaydedilmedi), OdemeKutusu::Yok);
    if (*toplam < *odenen)
        return dur(QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ"), OdemeKutusu::Yok);
    if (*odenen < *toplam)
        return dur(QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN AZ OLAMAZ. EKSİK TUTAR: ") +
                       (*toplam - *odenen)->toMoneyText(),
                   OdemeKutusu::Yok);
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
