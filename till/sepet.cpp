#include "till/sepet.h"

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
            const std::optional<Decimal> tutar = sayiOku(s.tutar) + satirTutari(sayiOku(s.satfiyat), kutu);
            const std::optional<Decimal> maliyet = satirTutari(yeniMiktar, alis);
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
        const std::optional<Decimal> tutar = satirTutari(kutu, net);
        const std::optional<Decimal> maliyet = satirTutari(kutu, alis);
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
        const std::optional<Decimal> tutar = satirTutari(miktar, net);
        // The cost stays a plain number of the four decimals kept (3,456), not one to the kuruş.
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
    return satirDuzenle(
        index, deger, QStringLiteral("YENİ FİYATI KONTROL EDİNİZ."), [](SatisSatiri &s, const Decimal &v) {
            const std::optional<Decimal> tutar = satirTutari(sayiOku(s.miktar), v) - sayiOku(s.iskonto);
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
            const std::optional<Decimal> fiyat = v.scaled(Decimal::fromInt(1), miktar, Decimal::MoneyPlaces);
            if (!fiyat)
                return sigmiyor(kSatirDegismedi);
            s.tutar = v.toMoneyText();
            s.satfiyat = fiyat->toMoneyText();
            return Uyari{};
        });
}

Uyari Sepet::MiktariDegistir(int index, const QString &deger)
{
    return satirDuzenle(
        index, deger, QStringLiteral("YENİ MİKTARI KONTROL EDİNİZ."), [](SatisSatiri &s, const Decimal &v) {
            // The cost keeps its cost per unit: cost × new ÷ old quantity.
            const Decimal eskiMiktar = sayiOku(s.miktar);
            const std::optional<Decimal> maliyet =
                eskiMiktar.isZero() ? Decimal()
                                    : sayiOku(s.alfiyat).scaled(v, eskiMiktar, Decimal::MoneyPlaces);
            const std::optional<Decimal> tutar = satirTutari(v, sayiOku(s.satfiyat)) - sayiOku(s.iskonto);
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
    return satirDuzenle(
        index, deger, QStringLiteral("İSKONTO TUTARI YAZINIZ."), [](SatisSatiri &s, const Decimal &v) {
            const std::optional<Decimal> brut = satirTutari(sayiOku(s.miktar), sayiOku(s.satfiyat));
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
    // Each line loses the share, value ÷ lines, unrounded: its amount is (amount × lines − value)
    // ÷ lines, rounded once to the kuruş.
    const Decimal dusulen = *yeniDeger(deger);
    const Decimal satirSayisi = Decimal::fromInt(m_satirlar.size());
    // Every line or none: the lines change together once all of them and the total fit.
    QVector<SatisSatiri> yeni = m_satirlar;
    DecimalSum toplam;
    for (SatisSatiri &s : yeni) {
        const std::optional<Decimal> kalan = sayiOku(s.tutar) * satirSayisi - dusulen;
        const std::optional<Decimal> tutar =
            kalan ? kalan->scaled(Decimal::fromInt(1), satirSayisi, Decimal::MoneyPlaces) : std::nullopt;
        if (!tutar)
            return sigmiyor(kSatirDegismedi);
        s.iskonto = QStringLiteral("0");
        s.tutar = tutar->toMoneyText();
        toplam.add(*tutar);
        const Decimal miktar = sayiOku(s.miktar);
        if (!miktar.isZero()) {
            const std::optional<Decimal> fiyat =
                tutar->scaled(Decimal::fromInt(1), miktar, Decimal::MoneyPlaces);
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
