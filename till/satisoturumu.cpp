/*
 * Holds a till's sale logic apart from its window. Each step checks the user's rights and the
 * basket, writes through sepetkayit over the till's connection, and answers with an Adim, or a
 * richer result. The answer says whether the step was done, refused, not allowed or not written,
 * along with the box the window should show. Lines leave the basket only after the write that
 * records them succeeds, so a failed write leaves the screen as it was. Holding, taking back,
 * voiding and leaving all work around a single held basket. tusKarari maps the function keys to
 * steps, and tanim describes each numeric box for sayikutusu.
 */
#include "till/satisoturumu.h"

#include "common/turkish.h"
#include "platform/platform.h"
#include "products/okutulankod.h"

namespace satis {

namespace {

const QString kUyari = QStringLiteral("UYARI");
const QString kBilgi = QStringLiteral("BİLGİ");

// Carries no box: only FiyatDegistir adds one, for a double click.
Adim yetkisiz()
{
    return {Adim::Sonuc::Yetkisiz, {}, false};
}

// Every refusal built here carries a box; the third field stays false unless a caller passes true,
// as the empty-basket refusals do.
Adim reddet(const QString &mesaj, const QString &baslik, platform::Icon ikon, bool barkodaDon = false)
{
    return {Adim::Sonuc::Reddedildi, Uyari(mesaj, baslik, ikon), barkodaDon};
}

Adim yazilamadi(const QString &neden)
{
    return {Adim::Sonuc::KayitHatasi, SatisOturumu::kayitHatasi(neden), false};
}

// A function-local static shared by GuvenliCikis and CikistaSepet, so both refusals use the same
// words.
const QString &sepetiBitirin()
{
    static const QString metin = QStringLiteral("SATIŞI BİTİRİN YADA LİSTEYİ TEMİZLEYİN.");
    return metin;
}

} // namespace

// Parcali, and any value outside the enum, falls out of the switch to odemetipi::parcali.
QString odemeTipi(OdemeTuru tur)
{
    switch (tur) {
    case OdemeTuru::Kart:
        return odemetipi::kart;
    case OdemeTuru::Nakit:
        return odemetipi::nakit;
    case OdemeTuru::Parcali:
        break;
    }
    return odemetipi::parcali;
}

// All five rights are needed: with any one missing, tusKarari treats every F-key as an ordinary
// key.
bool SatisOturumu::fonksiyonTuslariAcik() const
{
    return m_haklar.satisibitir && m_haklar.satirsil && m_haklar.temizle && m_haklar.degistir &&
           m_haklar.secenekler;
}

// The reason goes on a new line after "\r" only when one is given; an empty reason leaves the
// fixed text alone.
Uyari SatisOturumu::kayitHatasi(const QString &neden)
{
    QString metin = QStringLiteral("İŞLEM KAYDEDİLEMEDİ. LİSTE OLDUĞU GİBİ DURUYOR.");
    if (!neden.isEmpty())
        metin += QStringLiteral("\r") + neden;
    return {metin, QStringLiteral("HATA OLUŞTU"), platform::Icon::Critical};
}

// ---------------------------------------------------------------------------------------------
// Entry

GirisSonucu SatisOturumu::DUZSATIS(const QString &kod, const GirisBilgisi &giris)
{
    return m_sepet.Hizli_SAtis(sepetkayit::KodVArmi(m_vb, kod), giris);
}

GirisSonucu SatisOturumu::KGSATIS(const QString &kod, const GirisBilgisi &giris)
{
    // The lookup uses Sepet::urunAnahtari(kod), while RaporYukle still receives the full code as
    // entered.
    return m_sepet.RaporYukle(kod, sepetkayit::KodVArmiKG(m_vb, Sepet::urunAnahtari(kod)), giris);
}

Adim SatisOturumu::kodGirildi(const QString &kod) const
{
    // Only an empty code is refused here; any other text passes with a default Adim.
    if (kod.isEmpty())
        return reddet(QStringLiteral("LÜTFEN BARKODU OKUTUN YADA ELLE GİRİP AKTARA BASIN"), kUyari,
                      platform::Icon::Critical, true);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Line edits

Adim SatisOturumu::FiyatDegistir(bool ciftTiklama) const
{
    // Without the right, a double click gets a box, while the other routes refuse without one.
    if (!hakVar(&Haklar::degistir)) {
        Adim a = yetkisiz();
        if (ciftTiklama)
            a.kutu = Uyari(QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK."), kUyari, platform::Icon::Critical);
        return a;
    }
    if (m_sepet.bos())
        return reddet(QStringLiteral("LİSTEDE İŞLEM YOK."), QStringLiteral("İşlem Yok"),
                      platform::Icon::Critical, true);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Held basket

Adim SatisOturumu::Satisi_Beklet()
{
    if (m_sepet.bos())
        return reddet(QStringLiteral("BEKLETİLECEK İŞLEM YOK"), kUyari, platform::Icon::Critical, true);
    QString hata;
    // The basket is cleared only when the lines were held; ZatenVar and Sayilamadi leave it on the
    // screen untouched.
    switch (sepetkayit::sepetiBeklet(m_vb, m_sepet.satirlar(), &hata)) {
    case sepetkayit::Bekletme::Bekletildi:
        m_sepet.temizle();
        return {};
    case sepetkayit::Bekletme::ZatenVar:
        return reddet(QStringLiteral("BEKLEYEN BİR SATIŞ ZATEN VAR. ÖNCE ONU GERİ ALIN."), kUyari,
                      platform::Icon::Critical);
    case sepetkayit::Bekletme::Sayilamadi:
        // A count that failed holds nothing: a second held basket would come back mixed with the
        // first. The connection has said why.
        return {Adim::Sonuc::Reddedildi, {}, false};
    // Yazilamadi leaves the switch and is reported with the write error's reason.
    case sepetkayit::Bekletme::Yazilamadi:
        break;
    }
    return yazilamadi(hata);
}

Adim SatisOturumu::BekletiYukle()
{
    if (!m_sepet.bos())
        return reddet(
            QStringLiteral("EKRANDA SATIŞ VAR. BEKLEYEN SATIŞ İÇİN ÖNCE SATIŞI BİTİRİN YADA LİSTEYİ "
                           "TEMİZLEYİN."),
            kUyari, platform::Icon::Critical);
    QString hata;
    const std::optional<QVector<SatisSatiri>> satirlar = sepetkayit::bekletiAl(m_vb, &hata);
    // No value means the read failed: this is reported as a write error, and the basket stays
    // empty.
    if (!satirlar)
        return yazilamadi(hata);
    // Another till took the held basket back first: nothing comes back here, and the cashier is
    // told so (the window shows nothing held from now on).
    if (satirlar->isEmpty())
        return {Adim::Sonuc::Yapildi,
                Uyari(QStringLiteral("BEKLEYEN SATIŞ YOK: BAŞKA BİR KASADAN GERİ ALINMIŞ OLABİLİR."), kUyari,
                      platform::Icon::Information),
                true};
    // The held lines are added back in the order they were returned.
    for (const SatisSatiri &s : *satirlar)
        m_sepet.ekle(s);
    return {};
}

// There are three outcomes: nothing (a count of 0 or less, or a failed count), Bekliyor while the
// basket has lines, or Yukle with its box.
BekleyenDurumu SatisOturumu::BekletismisSatisVarmi()
{
    // A count that failed shows nothing held; the connection has said why.
    if (sepetkayit::bekleyenSayisi(m_vb).value_or(0) <= 0)
        return {};
    // Never over a basket on the screen: the blinking button waits for it.
    if (!m_sepet.bos())
        return {BekleyenDurumu::Sonuc::Bekliyor, {}};
    return {BekleyenDurumu::Sonuc::Yukle,
            Uyari(QStringLiteral("BEKLEYEN SATIŞLARINIZ VAR"), kUyari, platform::Icon::Information)};
}

// ---------------------------------------------------------------------------------------------
// Voiding

Adim SatisOturumu::kayitDisinaYaz(const QVector<SatisSatiri> &satirlar)
{
    QString hata;
    if (!sepetkayit::Kayitdisi_Satisi_Bitir(m_vb, satirlar, &hata))
        return yazilamadi(hata);
    return {};
}

// The order is rights, then an empty basket, then the selection check, then the void write; the
// line is removed from the basket only after that write succeeds.
Adim SatisOturumu::SatirSil(int index)
{
    if (!hakVar(&Haklar::satirsil))
        return yetkisiz();
    if (m_sepet.bos())
        return reddet(QStringLiteral("SİLİNECEK ÜRÜN İŞLEM YOK!"), QStringLiteral("UYARI!"),
                      platform::Icon::Information, true);
    if (const Uyari secim = m_sepet.satirSecimi(index); !secim.bos())
        return reddet(secim.mesaj, secim.baslik, platform::Icon::Critical);
    const Adim a = kayitDisinaYaz({m_sepet.satir(index)});
    if (a.yapildi())
        m_sepet.sil(index);
    return a;
}

Adim SatisOturumu::ListeyiTemizle()
{
    if (!hakVar(&Haklar::temizle))
        return yetkisiz();
    // An empty basket writes nothing and counts as done.
    if (m_sepet.bos())
        return {};
    return cikistaSil();
}

// ---------------------------------------------------------------------------------------------
// Leaving

Adim SatisOturumu::GuvenliCikis() const
{
    if (!m_sepet.bos())
        return reddet(sepetiBitirin(), kUyari, platform::Icon::Critical);
    return {};
}

// An empty basket lets the program close. Otherwise, reddet true keeps it open. Failing that, the
// lines are held and the basket cleared; if holding them fails, the user is asked.
CikisKarari SatisOturumu::CikistaSepet(bool reddet)
{
    CikisKarari k;
    if (m_sepet.bos())
        return k;
    if (reddet) {
        k.sonuc = CikisKarari::Sonuc::Kalmali;
        k.kutu = Uyari(sepetiBitirin(), kUyari, platform::Icon::Critical);
        return k;
    }
    QString hata;
    if (sepetkayit::sepetiBeklet(m_vb, m_sepet.satirlar(), &hata) == sepetkayit::Bekletme::Bekletildi) {
        m_sepet.temizle();
        k.kutu = Uyari(QStringLiteral("KASADAKİ SATIŞ BEKLETİLDİ. PROGRAM YENİDEN AÇILDIĞINDA KALDIĞINIZ "
                                      "YERDEN DEVAM EDEBİLİRSİNİZ."),
                       kBilgi, platform::Icon::Information);
        return k;
    }
    // One basket can be held: the lines on the screen are voided, as "TEMİZLE" voids them, only
    // when the user says so.
    k.sonuc = CikisKarari::Sonuc::Sor;
    // An empty error text gets the "a held sale already exists" wording; a non-empty one is shown
    // under "KASADAKİ SATIŞ BEKLETİLEMEDİ.".
    k.soru = Uyari((hata.isEmpty() ? QStringLiteral("KASADA BİTMEMİŞ BİR SATIŞ VAR VE BEKLEYEN BİR "
                                                    "SATIŞ ZATEN KAYITLI.")
                                   : QStringLiteral("KASADAKİ SATIŞ BEKLETİLEMEDİ.\n") + hata) +
                       QStringLiteral("\nSATIŞTAKİ ÜRÜNLER SİLİNSİN (KAYIT DIŞI İŞLEMLERE YAZILIR) "
                                      "VE PROGRAM KAPATILSIN MI?"),
                   kUyari, platform::Icon::Question);
    return k;
}

Adim SatisOturumu::cikistaSil()
{
    // All lines are voided in a single write, and the basket is cleared only if it succeeds;
    // ListeyiTemizle uses the same path.
    const Adim a = kayitDisinaYaz(m_sepet.satirlar());
    if (a.yapildi())
        m_sepet.temizle();
    return a;
}

// ---------------------------------------------------------------------------------------------
// Payment and completion

QString SatisOturumu::fisNoOku()
{
    // Without a counter row, the text is returned as read. With one, sayactakiFisNo turns it into
    // the number the sale takes, falling back to the raw text when it gives none.
    bool satirVar = false;
    const QString sayac = sepetkayit::fisNoOku(m_vb, &satirVar);
    if (!satirVar)
        return sayac;
    // The number the sale takes, also when the counter cannot be read as one.
    const std::optional<qint64> no = sepetkayit::sayactakiFisNo(m_vb, sayac);
    return no ? QString::number(*no) : sayac;
}

Adim SatisOturumu::OdemePaneliniAc() const
{
    if (!hakVar(&Haklar::satisibitir))
        return yetkisiz();
    if (m_sepet.bos())
        return reddet(QStringLiteral("SATIŞ EKRANINDA ÜRÜN YOK."), kBilgi, platform::Icon::Critical, true);
    return {};
}

void SatisOturumu::odemeTuruYaz(OdemeTuru tur)
{
    m_sepet.odemeTipiYaz(odemeTipi(tur));
}

Adim SatisOturumu::SatisiOnayla() const
{
    if (!hakVar(&Haklar::satisibitir))
        return yetkisiz();
    if (m_sepet.bos())
        return reddet(QStringLiteral("SATIŞ EKRANI BOŞ"), kBilgi, platform::Icon::Critical);
    return {};
}

SatisSonucu SatisOturumu::satisiKaydet(const OdemeGirisi &giris, const QString &kullanici,
                                       const QDateTime &an)
{
    SatisSonucu s;
    // A refused payment writes nothing and names the box to focus.
    const OdemeDenetimi d = odemeDenetimi(m_sepet.toplam(), giris);
    if (!d.uyari.bos()) {
        s.sonuc = Adim::Sonuc::Reddedildi;
        s.kutu = Uyari(d.uyari.mesaj, d.uyari.baslik, platform::Icon::Critical);
        s.odak = d.odak;
        return s;
    }
    // The payment type and receipt number go into the basket before the write, so they are set
    // even if the write then fails.
    odemeTuruYaz(giris.tur);
    m_sepet.fisNoYaz(giris.fisno.trimmed());
    QString hata;
    // alinan starts at the checked receipt number; the write may change it when another till has
    // taken that number.
    qint64 alinan = d.fisno;
    QStringList okunamayan;
    if (!sepetkayit::satisiKaydet(m_vb, m_sepet.satirlar(), d.fisno, d.odeme, kullanici, momentText(an),
                                  &hata, &alinan, &okunamayan)) {
        s.sonuc = Adim::Sonuc::KayitHatasi;
        s.kutu = kayitHatasi(hata);
        return s;
    }
    // Stock that could not be read does not undo the sale; it only adds a warning box.
    if (!okunamayan.isEmpty())
        s.kutu = Uyari(QStringLiteral("SATIŞ KAYDEDİLDİ. ") + sepetkayit::okunamayanStokMetni(okunamayan),
                       kUyari, platform::Icon::Warning);
    // Another till took the number shown: the sale has the next free one, and so has its receipt.
    if (alinan != d.fisno) {
        s.alinanFisNo = QString::number(alinan);
        m_sepet.fisNoYaz(s.alinanFisNo);
    }
    // Lines and totals are copied out before temizle empties the basket, so the result still
    // describes the sale.
    s.satirlar = m_sepet.satirlar();
    s.toplamlar = m_sepet.toplamlar();
    m_sepet.temizle();
    return s;
}

// ---------------------------------------------------------------------------------------------
// Keys

TusKarari SatisOturumu::tusKarari(int tus, Qt::KeyboardModifiers tuslar, bool miktarKutusunda,
                                  bool barkodKutusundaKod) const
{
    TusKarari k;
    const bool acik = fonksiyonTuslariAcik();
    // Qt::Key_F2 to Qt::Key_F12 are consecutive key codes. An F-key held with Ctrl or Alt does not
    // count as a function key.
    const bool fonksiyonTusu = acik && tus >= Qt::Key_F2 && tus <= Qt::Key_F12 &&
                               !(tuslar & (Qt::ControlModifier | Qt::AltModifier));
    // Every key the window sees keeps the quantity at 1 or more; while the cashier types into the
    // quantity box itself only the function keys do, so that the typing is not rewritten.
    k.miktariDuzelt = acik && (fonksiyonTusu || !miktarKutusunda);
    // A scan while the payment panel is open sells the code; Enter with an empty box confirms.
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && barkodKutusundaKod) {
        // Enter with a code in the barcode box takes priority over everything else, even while the
        // function keys are off.
        k.aktar = true;
        k.tuket = true;
        return k;
    }
    if (!fonksiyonTusu)
        return k;
    k.tuket = true;
    static constexpr TusIsi isler[] = {TusIsi::MiktarAzalt,     TusIsi::MiktarArttir, TusIsi::SatisiOnayla,
                                       TusIsi::OdemePaneliniAc, TusIsi::SatirSil,     TusIsi::ListeyiTemizle,
                                       TusIsi::FiyatDegistir,   TusIsi::Secenekler,   TusIsi::StoksuzSatis,
                                       TusIsi::KartSec,         TusIsi::NakitSec};
    // The key picks its entry by offset from F2, across 11 entries: F2 gives MiktarAzalt, F5 gives
    // OdemePaneliniAc, and F12 gives NakitSec.
    k.is = isler[tus - Qt::Key_F2];
    return k;
}

// Examples: "", "0" or "0,5" become "1"; "3" gives nullopt; so does a number beyond the range,
// which stays as typed.
std::optional<QString> SatisOturumu::miktarDuzeltmesi(const QString &miktar)
{
    // A number too large for the range stays: the entry refuses it with a box.
    if (!Decimal::isBeyondRange(miktar) && Decimal::parseOrZero(miktar) < Decimal::fromInt(1))
        return QStringLiteral("1");
    return std::nullopt;
}

sayikutusu::Tanim SatisOturumu::tanim(SayiKutusu kutu)
{
    const QString okutun = QStringLiteral("ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    // The payment panel's Enter confirms the sale: the Enter of an entry refused is dropped.
    const QString onaylanmadi = QStringLiteral("SATIŞ ONAYLANMADI");
    // An amount of the payment panel is taken by what confirms the sale; a quantity keyed on the
    // on-screen keypad is taken as it stands.
    const QString onayla = QStringLiteral("YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN");
    // The five payment-panel boxes share the same refusal and retry texts. The quantity and
    // discount entries point the cashier back to entry; YeniDeger names "UYGULA".
    switch (kutu) {
    case SayiKutusu::Miktar:
        return {QStringLiteral("MİKTAR"),
                MiktarHanesi,
                false,
                QStringLiteral("ÜRÜN EKLENMEDİ"),
                okutun,
                QStringLiteral("EKRAN KLAVYESİYLE YAZIN"),
                false};
    case SayiKutusu::Iskonto:
        return {QStringLiteral("İSKONTO"),
                IskontoHanesi,
                false,
                QStringLiteral("ÜRÜN EKLENMEDİ"),
                okutun,
                {},
                false};
    case SayiKutusu::Kart:
        return {QStringLiteral("KART TUTARI"), OdemeHanesi, true, onaylanmadi, okutun, onayla};
    case SayiKutusu::Nakit:
        return {QStringLiteral("NAKİT TUTARI"), OdemeHanesi, true, onaylanmadi, okutun, onayla};
    case SayiKutusu::OdemeIskontosu:
        return {QStringLiteral("İSKONTO TUTARI"), OdemeHanesi, true, onaylanmadi, okutun, onayla};
    case SayiKutusu::FisNo:
        return {QStringLiteral("FİŞ NO"), OdemeHanesi, true, onaylanmadi, okutun, onayla};
    case SayiKutusu::Alinan:
        return {QStringLiteral("ALINAN PARA"), OdemeHanesi, true, onaylanmadi, okutun, onayla};
    case SayiKutusu::YeniDeger:
        return {QStringLiteral("YENİ DEĞER"),
                YeniDegerHanesi,
                true,
                QStringLiteral("SATIR DEĞİŞMEDİ"),
                okutun,
                sayikutusu::dugmeyleAlinir(QStringLiteral("UYGULA"))};
    }
    // A value outside the enum gives an empty Tanim.
    return {};
}

Adim SatisOturumu::sayiKutusunaGirildi(SayiKutusu kutu, const QString &yazilan)
{
    // When okutulanKod returns a text, the entry is refused with it as a critical warning;
    // otherwise the step passes.
    if (const std::optional<QString> ret = sayikutusu::okutulanKod(m_vb, tanim(kutu), yazilan))
        return reddet(*ret, kUyari, platform::Icon::Critical);
    return {};
}

QString SatisOturumu::cokUzun(SayiKutusu kutu)
{
    return sayikutusu::cokUzun(tanim(kutu));
}

} // namespace satis
