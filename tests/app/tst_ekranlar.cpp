// Every window a user reaches from the till, the options hub and the customer list, as a shop's
// 1366 x 768 screen shows it, with a day of sales, customers and movements in the database: no
// button, check box or radio button below its size hint, no list row lower than its font, no
// text under 4.5:1 against what is behind it, no checked state that cannot be seen, no list
// column wider than its list or cut while room is left. Each window's picture is kept (in docs/
// when VELOSTRA_EKRAN_KLASORU names it: scripts/ekran_goruntuleri.sh).
//
// Two test programs are built from this file and run side by side: tst_ekranlar_secenekler takes
// the windows the options hub opens (SECENEKLER_PENCERELERI), tst_ekranlar the rest (sign-in,
// till, customers). A third, tst_ekranlar_1024 (KUCUK_EKRAN), opens every window on a shop's touch
// monitor of 1024 x 768, maximised ones as a window manager gives them the screen: each fits the
// screen, every control whole inside it, no button below its size hint and no text smaller than
// EnAzPunto.
//
// And every number box of those windows (a text box whose key filter takes digits alone) guards
// against a barcode scanned into it, its length and its entry judged, unless it is named among
// the boxes that hold a password or a code.

#include "announcements/duyuru_haber.h"
#include "announcements/tcmbxml.h"
#include "cash/kasaekle.h"
#include "cash/kasarapor.h"
#include "cash/kasaraporu.h"
#include "cash/nakitraporfrm.h"
#include "cash/urunbazlirapor.h"
#include "common/oturum.h"
#include "customers/musterilerfrm.h"
#include "data/veribaglanti.h"
#include "maintenance/yedek_al_2012.h"
#include "options/secenek_satis_ekran.h"
#include "options/secenekler.h"
#include "platform/scripted.h"
#include "products/kritikstoklar.h"
#include "products/urunler.h"
#include "reports/satis_rapor.h"
#include "startup/sistemegirfrm.h"
#include "startup/superadmingiris.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/ornekler.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/testfolder.h"
#include "tests/support/yerelsunucu.h"
#include "till/anaform.h"
#include "till/giriscubugu.h"
#include "till/odemepaneli.h"
#include "till/stoksuzsatisfrm.h"
#include "till/urunaramapaneli.h"
#include "till/urunfiyatgorfrm.h"
#include "ui/metinkutusu.h"
#include "ui/olcek.h"
#include "ui/pencere.h"
#include "ui/resimdugmesi.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

using namespace platform;

namespace {

const QDate Gun(2024, 5, 15);

// The smallest type a window scaled into a small screen may show its texts in.
constexpr double EnAzPunto = 6.5;

// A day of a shop: products with 13-digit barcodes and Turkish letters, sales paid in cash, by
// card and split, a voided line, queries at the price checker, money in and out, customers of
// both states with their movements and a note.
void dukkanGunu(const TestFolder &tf)
{
    const QStringList urunler[] = {
        {"8691001000018", "SÜT 1 LT", "9,75", "12,50", "50", "5", "KAHVALTILIK", "MAGAZA"},
        {"8691001000025", "YOĞURT 1 KG", "21,00", "27,50", "3", "5", "KAHVALTILIK", "MAGAZA"},
        {"8691003000030", "PİRİNÇ 1 KG", "38,00", "46,50", "40", "5", "TEMEL GIDA", "MAGAZA"},
        {"8691004000015", "ÇAY 1 KG", "145,00", "179,90", "12", "5", "ÇAY KAHVE", "DEPO"},
        {"8691003000047", "AYÇİÇEK YAĞI 1 LT", "52,00", "64,90", "20", "5", "TEMEL GIDA", "DEPO"},
        {"2812345", "BEYAZ PEYNİR KG", "160,00", "210,00", "8", "2", "KAHVALTILIK", "MAGAZA"},
        // One very long name: no fitted column grows past its list.
        {"8691005000014",
         "ÇOK UZUN ADLI ÜRÜN: DOĞAL KAYNAK SUYU 0,5 LT PET ŞİŞE 24 LÜ KOLİ (İÇECEK REYONU, ÜST RAF, SOL "
         "TARAF, KAMPANYALI SATIŞ İÇİN AYRILMIŞ ÖZEL ÜRÜN)",
         "90,00", "119,90", "30", "5", "TEMEL GIDA", "DEPO"},
    };
    for (const QStringList &u : urunler)
        tf.addProduct(u[0], u[1], u[3], u[4], u[2], u[6], u[5], u[7]);
    for (const char *grup : {"KAHVALTILIK", "TEMEL GIDA", "ÇAY KAHVE"})
        tf.exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"), {QString::fromUtf8(grup)});

    const auto satir = [&](bool iptal, const QStringList &u, const QString &miktar, const QString &tutar,
                           const QString &saat, const QString &tip, const QString &fis, const QString &id) {
        tf.yaz(satis::SatisSatiri{.barkod = u[0],
                                  .uruncinsi = u[1],
                                  .miktar = miktar,
                                  .satfiyat = u[3],
                                  .iskonto = QStringLiteral("0"),
                                  .tutar = tutar,
                                  .tarih = QString(QStringLiteral("15.05.2024 ") + saat),
                                  .satistipi = tip,
                                  .alfiyat = u[2],
                                  .kasa_adi = QStringLiteral("TEST-1"),
                                  .grupkodu = u[6],
                                  .fisno = fis,
                                  .id = id},
               {.iptal = iptal});
    };
    satir(false, urunler[0], QStringLiteral("2,00"), QStringLiteral("25,00"), QStringLiteral("09:12:40"),
          QStringLiteral("NAKIT"), QStringLiteral("101"), QStringLiteral("SATIS"));
    satir(false, urunler[3], QStringLiteral("1,00"), QStringLiteral("179,90"), QStringLiteral("09:12:45"),
          QStringLiteral("NAKIT"), QStringLiteral("101"), QStringLiteral("SATIS"));
    satir(false, urunler[2], QStringLiteral("3,00"), QStringLiteral("139,50"), QStringLiteral("11:40:02"),
          QStringLiteral("KREDI KARTI"), QStringLiteral("102"), QStringLiteral("SATIS"));
    satir(false, urunler[5], QStringLiteral("1,25"), QStringLiteral("262,50"), QStringLiteral("16:05:10"),
          QStringLiteral("PARCALI"), QStringLiteral("103"), QStringLiteral("SATIS"));
    satir(false, urunler[6], QStringLiteral("1,00"), QStringLiteral("119,90"), QStringLiteral("16:06:00"),
          QStringLiteral("PARCALI"), QStringLiteral("103"), QStringLiteral("SATIS"));
    satir(true, urunler[1], QStringLiteral("1,00"), QStringLiteral("27,50"), QStringLiteral("12:00:00"),
          QStringLiteral("NAKIT"), QStringLiteral("103"), QStringLiteral("KAYITDISISATIS"));
    const auto odeme = [&](const QString &toplam, const QString &nakit, const QString &kart,
                           const QString &saat) {
        tf.yaz(satiryazici::Odeme{.toplamtutar = toplam,
                                  .islemtarihi = QString(QStringLiteral("15.05.2024 ") + saat),
                                  .nakitodemetutari = nakit,
                                  .kartodemetutari = kart,
                                  .iskontotutari = QStringLiteral("0"),
                                  .nakitodeme = QStringLiteral("NAKIT"),
                                  .kartodeme = QStringLiteral("KREDI KARTI"),
                                  .iskontoodeme = QStringLiteral("ISKONTO"),
                                  .kullanici = QStringLiteral("TEST-1")});
    };
    odeme(QStringLiteral("204,90"), QStringLiteral("204,90"), QStringLiteral("0"),
          QStringLiteral("09:12:50"));
    odeme(QStringLiteral("139,50"), QStringLiteral("0"), QStringLiteral("139,50"),
          QStringLiteral("11:40:05"));
    odeme(QStringLiteral("262,50"), QStringLiteral("100"), QStringLiteral("162,50"),
          QStringLiteral("16:05:20"));
    const auto kasaHareketi = [&](const QString &aciklama, const QString &tutar, const QString &tur) {
        tf.yaz(satiryazici::KasaHareketi{.aciklama = aciklama,
                                         .tutar = tutar,
                                         .islemtarihi = QStringLiteral("15.05.2024"),
                                         .islemid = tur,
                                         .kullanici = QStringLiteral("TEST-1")});
    };
    kasaHareketi(QStringLiteral("SABAH AÇILIŞ"), QStringLiteral("200"), QStringLiteral("PARA GIRIS"));
    kasaHareketi(QStringLiteral("KİRA ÖDEMESİ"), QStringLiteral("350,50"), QStringLiteral("PARA CIKIS"));
    kasaHareketi(QStringLiteral("TEDARİKÇİYE ÖDEME: ÖZ GÜVEN GIDA LTD. ŞTİ. NİSAN AYI SÜT, YOĞURT VE PEYNİR "
                                "FATURASI (FATURA NO 2024-000123, VADE 15.05.2024, KALAN BORÇ AY SONUNDA "
                                "ÖDENECEK)"),
                 QStringLiteral("1.250,00"), QStringLiteral("PARA CIKIS"));
    tf.exec(
        QStringLiteral("INSERT INTO ENCOKSORGULANAN (barkod, uruncinsi, fiyat, stok, sorgusayisi, tarih, id) "
                       "VALUES ('8691001000018', 'SÜT 1 LT', '12,50', '50', '1', '15.05.2024', 'SORGU')"));

    tf.exec(QStringLiteral("INSERT INTO CARI_GRUPLAR (gruplar) VALUES ('TOPTAN'), ('PERAKENDE')"));
    const auto musteri = [&](const QString &kod, const QString &ad, const QString &bakiye) {
        tf.yaz(satiryazici::Musteri{.cari_kodu = kod,
                                    .grup_kodu = QStringLiteral("TOPTAN"),
                                    .adisoyadi = ad,
                                    .ev_tel = QStringLiteral("0212 555 10 20"),
                                    .is_tel = QStringLiteral("0212 555 10 21"),
                                    .cep_tel = QStringLiteral("0532 555 10 22"),
                                    .eposta = QStringLiteral("bilgi@ornek.example"),
                                    .sirket = QStringLiteral("ÖZ GÜVEN GIDA LTD. ŞTİ."),
                                    .vdaire = QStringLiteral("KADIKÖY"),
                                    .vno = QStringLiteral("1234567890"),
                                    .adres = QStringLiteral("MODA CAD. NO:12 KADIKÖY İSTANBUL"),
                                    .sonbakiye = bakiye});
        return QString::number(tf.sonAnahtar());
    };
    const QString ilk = musteri(QStringLiteral("1"), QStringLiteral("AYŞE ÇELİK"), QStringLiteral("130,00"));
    const QString ikinci =
        musteri(QStringLiteral("2"), QStringLiteral("İSMAİL ÖZTÜRK"), QStringLiteral("-45,50"));
    const auto hareket = [&](const QString &cari, const QString &tip, const QString &kimlik,
                             const QString &tutar) {
        tf.yaz(satiryazici::MusteriHareketi{.islemtipi = tip,
                                            .urunkodu = QStringLiteral("8691001000018"),
                                            .urunadi = QStringLiteral("SÜT 1 LT"),
                                            .birimi = QStringLiteral("ADET"),
                                            .miktar = QStringLiteral("1"),
                                            .fiyat = tutar,
                                            .alisfiyati = QStringLiteral("9,75"),
                                            .tutar = tutar,
                                            .islemtarihi = QStringLiteral("15.05.2024 10:00:00"),
                                            .aciklama = QStringLiteral("AÇIKLAMA"),
                                            .islemid = kimlik,
                                            .cariotokod = cari,
                                            .cari_kodu = QStringLiteral("1"),
                                            .grup_kodu = QStringLiteral("TOPTAN"),
                                            .adisoyadi = QStringLiteral("AYŞE ÇELİK")});
    };
    hareket(ilk, QStringLiteral("SATIS ISLEMI"), QStringLiteral("SATIS-ALIS"), QStringLiteral("150,00"));
    hareket(ilk, QStringLiteral("TAHSILAT AL"), QStringLiteral("NAKIT"), QStringLiteral("20,00"));
    hareket(ikinci, QStringLiteral("ALIS ISLEMI"), QStringLiteral("SATIS-ALIS"), QStringLiteral("45,50"));
    tf.exec(QStringLiteral(
                "INSERT INTO MUSTERINOTLAR (konubaslik, mesaj, kayittarihi, hatirlatmatarihi, otokodcari) "
                "VALUES ('ÖDEME GÜNÜ', 'AY SONU ÖDEYECEK', '15.05.2024', '31.05.2024', ?)"),
            {ilk});
}

// One window of the walk: how it is reached. `kok` makes the window a user starts from; each
// step of `yol` opens the next window modal over the last one; `hazirla` brings the last one
// into the state to look at (a panel opened).
using Kok = std::function<std::unique_ptr<QWidget>()>;
using Adim = std::function<void(QWidget *)>;

struct Ekran
{
    Kok kok;
    QList<Adim> yol;
    Adim hazirla;
};

Adim tikla(const char *ad)
{
    return [ad](QWidget *w) {
        auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(ad));
        QVERIFY2(b, ad);
        b->click();
    };
}

Adim tetikle(const char *ad)
{
    return [ad](QWidget *w) {
        auto *a = w->findChild<QAction *>(QString::fromLatin1(ad));
        QVERIFY2(a, ad);
        a->trigger();
    };
}

Adim tus(Qt::Key key)
{
    return [key](QWidget *w) {
        QWidget *odak = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(odak, key);
    };
}

// The first row of the window's list selected.
Adim ilkSatir(const char *liste)
{
    return [liste](QWidget *w) {
        auto *v = w->findChild<QAbstractItemView *>(QString::fromLatin1(liste));
        QVERIFY2(v && v->model() && v->model()->rowCount() > 0, liste);
        v->setCurrentIndex(v->model()->index(0, 0));
    };
}

Adim hepsi(QList<Adim> adimlar)
{
    return [adimlar](QWidget *w) {
        for (const Adim &a : adimlar)
            a(w);
    };
}

std::unique_ptr<QWidget> kasa()
{
    auto f = std::make_unique<anaform>();
    f->HaklariUygula(Haklar::tumu());
    f->kasamizlbl->setText(QStringLiteral("TEST-1"));
    f->setFirma(ornekFirma());
    return f;
}

// The till with a basket of three lines, one of them weighed.
Adim sepetDoldur()
{
    return [](QWidget *w) {
        auto *f = static_cast<anaform *>(w);
        for (const char *kod : {"8691001000018", "8691004000015", "2812345012504", "8691005000014"}) {
            f->Text1->setText(QString::fromLatin1(kod));
            f->aktar->click();
        }
    };
}

std::unique_ptr<QWidget> hub()
{
    auto h = std::make_unique<secenekler>(ornekFirma().firma_adimiz, [](Pencere *ust) {
        urunfiyatgorfrm f(ust);
        ust->modalAc(&f);
    });
    h->setFirma(ornekFirma());
    h->setKullanici(QStringLiteral("TEST-1"));
    return h;
}

std::unique_ptr<QWidget> musteriler()
{
    // As `velostra --musteriler` shows it.
    auto w = std::make_unique<musterilerfrm>(Haklar::tumu(), ornekFirma().firma_adimiz);
    w->setWindowState(Qt::WindowMaximized);
    return w;
}

// A signal of a control (a picture's click, a panel's request).
template <typename T, typename S> Adim yay(const char *ad, S sinyal)
{
    return [ad, sinyal](QWidget *w) {
        auto *k = w->findChild<T *>(QString::fromLatin1(ad));
        QVERIFY2(k, ad);
        Q_EMIT(k->*sinyal)();
    };
}

// Typed into a box.
Adim yaz(const char *ad, const QString &metin)
{
    return [ad, metin](QWidget *w) {
        auto *k = w->findChild<QLineEdit *>(QString::fromLatin1(ad));
        QVERIFY2(k, ad);
        k->setText(metin);
    };
}

template <typename T, typename... A> Kok yeni(A... a)
{
    return [a...]() -> std::unique_ptr<QWidget> { return std::make_unique<T>(a...); };
}

// The super-administrator's password typed into the gate.
Adim kapidanGec()
{
    return [](QWidget *w) {
        auto *kutu = w->findChild<QLineEdit *>(QStringLiteral("xpText1"));
        QVERIFY(kutu);
        kutu->setText(QStringLiteral("908172"));
        w->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    };
}

#ifndef KUCUK_EKRAN
#define KUCUK_EKRAN 0
#endif

// A window opened maximised fills the shop's screen; the others keep their own size. On the small
// screen a maximised window keeps what the platform gives it, the screen less its frame, as a
// window manager gives it.
void ekranaYerlestir(QWidget *pencere)
{
    QCoreApplication::processEvents();
    if (!KUCUK_EKRAN &&
        (pencere->windowState() & Qt::WindowMaximized || pencere->width() > DukkanEkrani.width() * 3 / 4)) {
        pencere->setWindowState(Qt::WindowNoState);
        pencere->resize(DukkanEkrani);
    }
    QApplication::setActiveWindow(pencere);
    QCoreApplication::processEvents();
}

QMap<QString, Ekran> &ekranlar()
{
    static QMap<QString, Ekran> e;
    if (!e.isEmpty())
        return e;
    e[QStringLiteral("giris")] = {yeni<sistemegirfrm>(), {}, {}};
    e[QStringLiteral("firma-adi")] = {
        yeni<sistemegirfrm>(), {hepsi({yaz("xpText1", QStringLiteral("5172046391")), tus(Qt::Key_F2)})}, {}};
    // The till and what it opens.
    e[QStringLiteral("kasa")] = {kasa, {}, sepetDoldur()};
    e[QStringLiteral("kasa-odeme")] = {kasa, {}, hepsi({sepetDoldur(), tus(Qt::Key_F5)})};
    e[QStringLiteral("kasa-satir-degistir")] = {kasa, {}, hepsi({sepetDoldur(), tus(Qt::Key_F8)})};
    e[QStringLiteral("kasa-urun-arama")] = {kasa, {}, hepsi({sepetDoldur(), tikla("Button4")})};
    e[QStringLiteral("kasa-miktar-klavyesi")] = {
        kasa, {}, hepsi({sepetDoldur(), yay<GirisCubugu>("Picture1", &GirisCubugu::klavyeIstendi)})};
    e[QStringLiteral("urun-gorseli")] = {kasa, {hepsi({sepetDoldur(), tetikle("urungorseli")})}, {}};
    e[QStringLiteral("en-cok-sorgulanan")] = {kasa, {tikla("fiyatgor"), tikla("Button1")}, {}};
    e[QStringLiteral("stoksuz-satis")] = {kasa, {tus(Qt::Key_F10)}, {}};
    e[QStringLiteral("fiyat-gor")] = {kasa, {tikla("fiyatgor")}, {}};
    e[QStringLiteral("urun-seciniz")] = {kasa, {tikla("urunsec")}, {}};
    e[QStringLiteral("hizli-urun-ekle")] = {kasa,
                                            {[](QWidget *w) {
                                                auto *f = static_cast<anaform *>(w);
                                                f->Text1->setText(QStringLiteral("8699999999994"));
                                                f->aktar->click();
                                            }},
                                            {}};
    // The options hub and its windows.
    e[QStringLiteral("secenekler")] = {hub, {}, {}};
    e[QStringLiteral("yedekleme")] = {hub, {tikla("h1")}, {}};
    e[QStringLiteral("superadmin-giris")] = {hub, {tikla("jcbutton1")}, {}};
    e[QStringLiteral("kullanicilar")] = {hub, {tikla("jcbutton1"), kapidanGec()}, {}};
    e[QStringLiteral("kullanicilar-ekle")] = {hub, {tikla("jcbutton1"), kapidanGec()}, tikla("Button1")};
    e[QStringLiteral("kullanicilar-sifre")] = {hub, {tikla("jcbutton1"), kapidanGec()}, tikla("Button5")};
    e[QStringLiteral("firma-iletisim")] = {hub, {tikla("jcbutton1"), kapidanGec(), tikla("Button11")}, {}};
    e[QStringLiteral("renkler")] = {hub, {tikla("jcbutton4")}, {}};
    e[QStringLiteral("satis-raporu")] = {hub, {tikla("jcbutton2")}, {}};
    e[QStringLiteral("kayit-disi-rapor")] = {hub, {tikla("Button3")}, {}};
    e[QStringLiteral("grafik-rapor")] = {hub, {tikla("jcbutton2"), tikla("Button2")}, {}};
    e[QStringLiteral("urun-bazli-rapor")] = {hub, {tikla("jcbutton8")}, {}};
    e[QStringLiteral("urun-bazli-urunler")] = {hub, {tikla("jcbutton8")}, tikla("jcbutton2")};
    e[QStringLiteral("urun-bazli-satislar")] = {hub, {tikla("jcbutton8")}, [](QWidget *w) {
                                                    auto *r = static_cast<UrunBazliRapor *>(w);
                                                    r->jcbutton2->click();
                                                    r->urunarabul->setText(QStringLiteral("SÜT"));
                                                    r->jcbutton1->click();
                                                    QVERIFY(r->ListView2->topLevelItemCount() > 0);
                                                    r->ListView2->setCurrentItem(
                                                        r->ListView2->topLevelItem(0));
                                                    r->UrunleriRaporla();
                                                    r->Image2->click();
                                                }};
    e[QStringLiteral("en-cok-satilanlar")] = {
        hub, {tikla("jcbutton8")}, hepsi({tikla("jcbutton3"), tikla("Button10")})};
    e[QStringLiteral("kullanici-raporu")] = {
        hub, {tikla("jcbutton9")}, [](QWidget *w) { static_cast<KasaRapor *>(w)->TumKasaYukle(); }};
    e[QStringLiteral("urunler")] = {hub, {tikla("jcbutton3")}, {}};
    e[QStringLiteral("urunler-kart")] = {hub, {tikla("jcbutton3")}, tus(Qt::Key_F2)};
    e[QStringLiteral("urunler-zam")] = {hub, {tikla("jcbutton3")}, tetikle("zamindirimyap")};
    e[QStringLiteral("urunler-tumunu-sil")] = {hub, {tikla("jcbutton3")}, tus(Qt::Key_F7)};
    e[QStringLiteral("yerli-etiket")] = {
        hub, {tikla("jcbutton3"), hepsi({ilkSatir("ListView1"), tikla("Button6")})}, {}};
    e[QStringLiteral("excel-ornek")] = {
        hub, {tikla("jcbutton3"), tikla("Button8"), yay<ResimDugmesi>("Image1", &ResimDugmesi::clicked)}, {}};
    e[QStringLiteral("urun-gruplari")] = {hub, {tikla("jcbutton3"), tikla("Button5")}, {}};
    e[QStringLiteral("excel-stok-aktar")] = {hub, {tikla("jcbutton3"), tikla("Button8")}, {}};
    e[QStringLiteral("kritik-stoklar")] = {hub, {tikla("jcbutton7")}, {}};
    e[QStringLiteral("kritik-stok-guncelle")] = {
        hub, {tikla("jcbutton7")}, hepsi({tikla("urunsec"), tikla("Button1")})};
    e[QStringLiteral("kasa-raporu")] = {hub, {tikla("Button1")}, {}};
    e[QStringLiteral("kasaya-para-giris")] = {hub, {tikla("Button1"), tikla("Button1")}, {}};
    e[QStringLiteral("kasadan-para-cikis")] = {hub, {tikla("Button1"), tikla("Button3")}, {}};
    e[QStringLiteral("kasa-giris-cikis")] = {hub, {tikla("Button1"), tikla("Button4")}, {}};
    e[QStringLiteral("nakit-satis-raporu")] = {hub, {tikla("Button2")}, {}};
    e[QStringLiteral("nakit-satis-duzenle")] = {
        hub, {tikla("Button2")}, hepsi({tikla("Button1"), ilkSatir("ListView1"), tikla("Button2")})};
    e[QStringLiteral("satis-raporu-iade")] = {
        hub, {tikla("jcbutton2")}, hepsi({ilkSatir("ListView1"), tikla("jcbutton4")})};
    e[QStringLiteral("duyurular")] = {hub, {tikla("jcbutton11")}, {}};
    // The register names: a window no other window opens.
    e[QStringLiteral("kasa-ekle")] = {yeni<KasaEkle>(), {}, {}};
    // The customer list and what it opens.
    e[QStringLiteral("musteriler")] = {musteriler, {}, {}};
    e[QStringLiteral("musteri-ekle")] = {musteriler, {tikla("Button1")}, {}};
    e[QStringLiteral("musteri-gruplari")] = {musteriler, {tikla("Button1"), tikla("Button6")}, {}};
    e[QStringLiteral("musteri-karti")] = {musteriler, {hepsi({ilkSatir("ListView1"), tikla("Button5")})}, {}};
    e[QStringLiteral("musteri-tahsilat")] = {
        musteriler, {hepsi({ilkSatir("ListView1"), tikla("Button5")}), tikla("Button3")}, {}};
    e[QStringLiteral("musteri-notlari")] = {
        musteriler, {hepsi({ilkSatir("ListView1"), tikla("Button5")}), tikla("Button9")}, {}};
    e[QStringLiteral("musteri-raporlari")] = {musteriler, {tikla("Button6")}, {}};
    e[QStringLiteral("borclu-alacakli")] = {musteriler, {tikla("Button6"), tikla("Button7")}, {}};
    e[QStringLiteral("alis-satis-raporu")] = {musteriler, {tikla("Button6"), tikla("Button2")}, {}};
    e[QStringLiteral("tahsilat-raporu")] = {musteriler, {tikla("Button6"), tikla("Button3")}, {}};
    e[QStringLiteral("tcmb-kurlar")] = {musteriler, {tetikle("dozvikurlari")}, {}};
    return e;
}

#ifndef SECENEKLER_PENCERELERI
#define SECENEKLER_PENCERELERI 0
#endif

// Whether this program looks at the window: the hub's windows in one program, the others in the
// other.
bool buProgramda(const QString &ad)
{
    if (KUCUK_EKRAN)
        return true;
    // target() points into the function it is asked of: ask the table's own entry, never a copy
    // that is gone before the pointer is read.
    const auto ekran = ekranlar().constFind(ad);
    const auto *kok =
        ekran == ekranlar().cend() ? nullptr : ekran->kok.target<std::unique_ptr<QWidget> (*)()>();
    const bool hubdan = kok && *kok == &hub;
    return hubdan == bool(SECENEKLER_PENCERELERI);
}

} // namespace

class TestEkranlar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void herPencereOkunur_data();
    void herPencereOkunur();
    void sabitRenklerKalir_data();
    void sabitRenklerKalir();
    void cerceveVeBaslik_data();
    void cerceveVeBaslik();
    void sayiKutulariKorunur_data();
    void sayiKutulariKorunur();

    void tuslar_data();
    void tuslar();

private:
    void yuru(QWidget *pencere, QList<Adim> yol, const Adim &hazirla, const Adim &son);
    // Opens the named screen on the shop's screen, walks to its window and hands it to son.
    void pencereyeVar(const QString &ad, const Adim &son);
    void bak(QWidget *pencere, const QString &ad);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedScope> m_platform;
    std::unique_ptr<YerelSunucu> m_sunucu;
    std::function<void(QDialog *)> m_siradaki;
    bool m_bakildi = false;
};

void TestEkranlar::initTestCase()
{
    // The program's name, as a window manager writes it after every title.
    QCoreApplication::setApplicationName(QStringLiteral("Velostra"));
    offscreenUyarilariniAtla();
}

void TestEkranlar::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_platform = std::make_unique<ScriptedScope>();
    (*m_platform)->fixedNow = QDateTime(Gun, QTime(17, 30));
    (*m_platform)->onModal = [this](QDialog *d) {
        if (auto siradaki = std::exchange(m_siradaki, {}))
            siradaki(d);
        d->reject();
    };
    // Nothing is fetched from outside this machine.
    m_sunucu = std::make_unique<YerelSunucu>();
    ayarYaz(QStringLiteral("Ag/KurSunucusu"), m_sunucu->adres());
    ayarYaz(QStringLiteral("Ag/DuyuruSunucusu"), m_sunucu->adres());
    ayarYaz(QStringLiteral("Ag/ZamanAsimiSaniye"), 1);
    // The shop's day is written once; every later case starts from a copy of that database.
    static QByteArray gunluVeri;
    QFile veri(m_folder->file(QStringLiteral("data.pvx")));
    if (gunluVeri.isEmpty()) {
        dukkanGunu(*m_folder);
        VeriBaglanti::tumBaglantilariKapat();
        QVERIFY(veri.open(QIODevice::ReadOnly));
        gunluVeri = veri.readAll();
        QVERIFY(!gunluVeri.isEmpty());
    } else {
        QVERIFY(veri.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(veri.write(gunluVeri), gunluVeri.size());
    }
}

void TestEkranlar::cleanup()
{
    m_sunucu.reset();
    m_platform.reset();
    m_folder.reset();
}

// Every box of the window a user can type into keeps what it held when 100,000 characters are
// pasted into it: the paste is refused with a box, or dropped by the box's key filter, and never
// put in cut at some length of the toolkit's. A paste with a character the box cannot hold (an
// emoji) goes in whole or not at all, never without that character.
static QStringList yapistirmaKusurlari(QWidget *pencere)
{
    QStringList kusurlar;
    const auto yazilir = [](QWidget *k) {
        return k->isVisible() && k->isEnabled() && !qobject_cast<QAbstractSpinBox *>(k->parentWidget());
    };
    const QString emoji = QStringLiteral("ÇAY ") + QString::fromUcs4(U"\U0001F375");
    for (const QString &yapistirilan : {QString(100000, QLatin1Char('7')), emoji}) {
        QApplication::clipboard()->setText(yapistirilan);
        const auto bak = [&](QWidget *k, const QString &once, const QString &sonra) {
            if (sonra == once)
                return;
            if (yapistirilan == emoji && !sonra.contains(emoji))
                kusurlar
                    << QStringLiteral("%1: \"%2\" after pasting \"%3\"").arg(k->objectName(), sonra, emoji);
            else if (yapistirilan != emoji)
                kusurlar << QStringLiteral("%1: %2 characters after the paste")
                                .arg(k->objectName())
                                .arg(sonra.size());
        };
        for (QLineEdit *k : pencere->findChildren<QLineEdit *>()) {
            if (!yazilir(k) || k->isReadOnly())
                continue;
            const QString once = k->text();
            k->setFocus();
            QTest::keyClick(k, Qt::Key_V, Qt::ControlModifier);
            bak(k, once, k->text());
            k->setText(once);
        }
        for (QPlainTextEdit *k : pencere->findChildren<QPlainTextEdit *>()) {
            if (!yazilir(k) || k->isReadOnly())
                continue;
            const QString once = k->toPlainText();
            k->setFocus();
            QTest::keyClick(k, Qt::Key_V, Qt::ControlModifier);
            bak(k, once, k->toPlainText());
            k->setPlainText(once);
        }
    }
    return kusurlar;
}

void TestEkranlar::herPencereOkunur_data()
{
    QTest::addColumn<QString>("ad");
    for (auto it = ekranlar().cbegin(); it != ekranlar().cend(); ++it)
        if (buProgramda(it.key()))
            QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestEkranlar::herPencereOkunur()
{
    QFETCH(QString, ad);
    pencereyeVar(ad, [this, ad](QWidget *w) { bak(w, ad); });
}

void TestEkranlar::sayiKutulariKorunur_data()
{
    if (KUCUK_EKRAN)
        QSKIP("the other two programs look at every window's boxes");
    herPencereOkunur_data();
}

void TestEkranlar::sayiKutulariKorunur()
{
    // Digits typed into them are no amount a scan must not become: a password, a customer's code.
    static const QStringList Istisnalar{
        QStringLiteral("sistemegirfrm/xpText1"),   // the user's password at sign-in
        QStringLiteral("SuperAdminGiris/xpText1"), // the super-administrator's password
        QStringLiteral("sifre_tanimla/Text1"),     // a new password
        QStringLiteral("sifre_tanimla/Text2"),     // and again
        QStringLiteral("superadminayar/xpText2"),  // a user's password
        QStringLiteral("superadminayar/xpText3"),  // and again
        QStringLiteral("superadminayar/xpText4"),  // the super-administrator's password
        QStringLiteral("superadminayar/xpText5"),  // a new one
        QStringLiteral("superadminayar/xpText6"),  // and again
        QStringLiteral("musterieklefrm/mkodu"),    // a customer's code
    };
    QFETCH(QString, ad);
    pencereyeVar(ad, [](QWidget *pencere) {
        QStringList korunmayan;
        for (MetinKutusu *kutu : pencere->findChildren<MetinKutusu *>()) {
            const MetinKutusu::KeyFilter filtre = kutu->keyFilter();
            if (!filtre || filtre(QLatin1Char('7'), {}).isNull() || !filtre(QLatin1Char('x'), {}).isNull())
                continue;
            const QString adi = kutu->window()->objectName() + QLatin1Char('/') + kutu->objectName();
            const bool korunur = kutu->hasEntryCheck() && !kutu->overflowRefusal().isEmpty() &&
                                 kutu->maxTypedLength() < MetinKutusu::SutunUzunlugu;
            if (!korunur && !Istisnalar.contains(adi))
                korunmayan << adi;
        }
        QVERIFY2(korunmayan.isEmpty(), qPrintable(korunmayan.join(u'\n')));
    });
}

void TestEkranlar::pencereyeVar(const QString &ad, const Adim &son)
{
    const Ekran ekran = ekranlar().value(ad);
    std::unique_ptr<QWidget> kok = ekran.kok();
    kok->show();
    ekranaYerlestir(kok.get());
    m_bakildi = false;
    yuru(kok.get(), ekran.yol, ekran.hazirla, son);
    QVERIFY2(m_bakildi, "the window was not reached");
}

void TestEkranlar::sabitRenklerKalir_data()
{
    if (KUCUK_EKRAN)
        QSKIP("on the shop's screen of 1366 x 768");
    // Titles and bands whose colours the windows' design gives: drawn in them on the screen.
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("etiket");
    QTest::addColumn<QColor>("yazi");
    QTest::addColumn<QColor>("zemin");
    const struct
    {
        const char *ekran, *etiket;
        QColor yazi, zemin;
    } satirlar[] = {
        {"superadmin-giris", "Label1", Qt::white, QColor(255, 0, 0)},
        {"superadmin-giris", "Label3", Qt::white, QColor(255, 0, 0)},
        {"firma-iletisim", "Label26", Qt::white, QColor(255, 0, 0)},
        {"musteri-gruplari", "Label16", Qt::white, QColor(68, 124, 219)},
    };
    for (const auto &s : satirlar)
        if (buProgramda(QString::fromLatin1(s.ekran)))
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(s.ekran), QLatin1String(s.etiket))))
                << QString::fromLatin1(s.ekran) << QString::fromLatin1(s.etiket) << s.yazi << s.zemin;
}

void TestEkranlar::sabitRenklerKalir()
{
    QFETCH(QString, ad);
    QFETCH(QString, etiket);
    QFETCH(QColor, yazi);
    QFETCH(QColor, zemin);
    pencereyeVar(ad, [&](QWidget *w) {
        (*m_platform)->saat.ilerlet(2000);
        ekranaYerlestir(w);
        auto *l = w->findChild<QLabel *>(etiket);
        QVERIFY2(l && l->isVisible(), qPrintable(etiket));
        const QImage resim = w->grab(QRect(l->mapTo(w, QPoint(0, 0)), l->size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Behind the text its band's colour, and in the middle of its strokes the text's own.
        QHash<QRgb, int> sayilar;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                ++sayilar[resim.pixel(x, y)];
        QCOMPARE(QColor(std::max_element(sayilar.cbegin(), sayilar.cend()).key()), zemin);
        QVERIFY2(sayilar.value(yazi.rgb()) >= 20, qPrintable(QString::number(sayilar.value(yazi.rgb()))));
        m_bakildi = true;
    });
}

void TestEkranlar::cerceveVeBaslik_data()
{
    if (KUCUK_EKRAN)
        QSKIP("on the shop's screen of 1366 x 768");
    // Each window's caption, and its frame: a fixed one keeps one size and shows the close box
    // alone, or no box at all; a sizable one can be maximised.
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("cerceve");
    const QString sabit = QStringLiteral("sabit");
    const QString kutusuz = QStringLiteral("sabit, kutusuz");
    const QString boyutlanir = QStringLiteral("boyutlanır");
    const struct
    {
        const char *ekran, *baslik;
        const QString &cerceve;
    } satirlar[] = {
        {"nakit-satis-raporu", "SATIŞ NAKİT RAPORLARI", sabit},
        {"kasa-raporu", "DETAYLI KASA RAPORLAMASI", sabit},
        {"kasaya-para-giris", "Kasaya Para Gir/Çık", sabit},
        {"kasadan-para-cikis", "Kasaya Para Gir/Çık", sabit},
        {"kasa-ekle", "KASA EKLE", sabit},
        {"firma-iletisim", "FİRMA İLETİŞİM BİLGİLERİ", sabit},
        {"urun-gruplari", "KAYITLI ÜRÜN GRUPLARI", sabit},
        {"yerli-etiket", "ETİKET BASTIR", sabit},
        {"stoksuz-satis", "STOKSUZ SATIŞ", sabit},
        {"hizli-urun-ekle", " HIZLI ÜRÜN EKLE", sabit},
        {"musteri-gruplari", "GRUP EKLE", sabit},
        {"musteri-ekle", " Müşteri Ekle - Düzenle", sabit},
        {"tcmb-kurlar", "TCMB Kurlar Sayfası - Online", sabit},
        {"duyurular", "Duyurular...", sabit},
        {"yedekleme", "YEDEKLEME ÜNİTESİ", sabit},
        {"secenekler", " ", sabit},
        {"giris", "OTURUM AÇ", kutusuz},
        {"firma-adi", "FİRMA ADINI GİRİNİZ", kutusuz},
        {"superadmin-giris", "Süper Admin Girişi", kutusuz},
        {"musteri-karti", "MÜŞTERİ HESAP KARTI", boyutlanir},
    };
    for (const auto &s : satirlar)
        if (buProgramda(QString::fromLatin1(s.ekran)))
            QTest::newRow(s.ekran) << QString::fromLatin1(s.ekran) << QString::fromUtf8(s.baslik)
                                   << s.cerceve;
}

void TestEkranlar::cerceveVeBaslik()
{
    QFETCH(QString, ad);
    QFETCH(QString, baslik);
    QFETCH(QString, cerceve);
    pencereyeVar(ad, [&](QWidget *w) {
        ekranaYerlestir(w);
        QCOMPARE(w->windowTitle(), baslik);
        if (cerceve.startsWith(QLatin1String("sabit"))) {
            const QStringList kusurlar =
                sabitCerceveKusurlari(w, !cerceve.contains(QLatin1String("kutusuz")));
            QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(u'|')));
        } else {
            QVERIFY(w->windowHandle());
            QVERIFY(w->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
            QVERIFY(w->minimumSize() != w->maximumSize());
        }
        m_bakildi = true;
    });
}

void TestEkranlar::yuru(QWidget *pencere, QList<Adim> yol, const Adim &hazirla, const Adim &son)
{
    if (yol.isEmpty()) {
        if (hazirla)
            hazirla(pencere);
        m_bakildi = true;
        son(pencere);
        return;
    }
    const Adim ac = yol.takeFirst();
    m_siradaki = [this, yol, hazirla, son](QDialog *d) {
        ekranaYerlestir(d);
        yuru(d, yol, hazirla, son);
    };
    ac(pencere);
    m_siradaki = {};
}

void TestEkranlar::bak(QWidget *pencere, const QString &ad)
{
    // The panels slide and the layouts settle on the event loop and the platform's clock.
    (*m_platform)->saat.ilerlet(2000);
    ekranaYerlestir(pencere);
    const QImage resim = pencere->grab().toImage();
    const QString klasor = qEnvironmentVariable("VELOSTRA_EKRAN_KLASORU");
    const QString resimAdi = ad + (KUCUK_EKRAN ? QStringLiteral("-1024x768.png") : QStringLiteral(".png"));
    const QString dosya = klasor.isEmpty() ? testOutputPath(resimAdi) : QDir(klasor).filePath(resimAdi);
    QVERIFY(
        resim.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(dosya));
    // On the small screen what it takes to fit: the look itself is the one above, scaled.
    QStringList kusurlar = KUCUK_EKRAN ? ekranaSigmaKusurlari(pencere, EnAzPunto)
                                       : ekranKusurlari(pencere) + yapistirmaKusurlari(pencere);
    // On the shop's screen every window stands in its own design, none scaled to fit.
    if (!KUCUK_EKRAN && olcek::oran(pencere) != 1)
        kusurlar << QStringLiteral("%1: scaled by %2 on a screen of %3x%4")
                        .arg(pencere->objectName())
                        .arg(olcek::oran(pencere))
                        .arg(pencere->screen()->availableGeometry().width())
                        .arg(pencere->screen()->availableGeometry().height());
    if (!kusurlar.isEmpty())
        QFAIL(qPrintable(QStringLiteral("\n  ") + kusurlar.join(QStringLiteral("\n  "))));
}

// What a key or a button does in a window, read from the window afterwards: it is closed; a panel
// of it is hidden while the window stays; a box (a question, a message) says a text and no program
// was started; a text box holds a text.
enum class Sonuc { Kapanir, PanelKapanir, Kutu, Metin };

struct TusSatiri
{
    const char *ekran; // the window, as the walk above reaches it
    Adim once;         // typed or clicked before the key; may be empty
    int tus;           // the key pressed in the focused control, or 0: `yazi` typed there (if any)
    QString yazi;
    Sonuc sonuc;
    QString ad; // the panel or box, or the question
    QString metin;
};

// A text in a box (Turkish letters are no keys QTest can type), the focus in it after.
Adim kutuyaYaz(const char *ad, const QString &metin)
{
    return [ad, metin](QWidget *w) {
        auto *k = w->findChild<QWidget *>(QString::fromLatin1(ad));
        QVERIFY2(k, ad);
        QVERIFY(k->setProperty(k->property("plainText").isValid() ? "plainText" : "text", metin));
        k->setFocus();
        if (auto *duz = qobject_cast<QPlainTextEdit *>(k))
            duz->moveCursor(QTextCursor::End);
    };
}

const QList<QPair<QString, TusSatiri>> &tusTablosu()
{
    static const QList<QPair<QString, TusSatiri>> t{
        // Esc: the windows without a button close on it as on their close box.
        {QStringLiteral("per-product report: Esc closes"),
         {"urun-bazli-rapor", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("per-product report, product list open: Esc closes"),
         {"urun-bazli-urunler", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("per-product report, best sellers open: Esc closes the panel"),
         {"en-cok-satilanlar", {}, Qt::Key_Escape, {}, Sonuc::PanelKapanir, QStringLiteral("Frame2"), {}}},
        {QStringLiteral("announcements: Esc closes"),
         {"duyurular", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("product picture: Esc closes"),
         {"urun-gorseli", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("Excel sample: Esc closes"),
         {"excel-ornek", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        // Esc in a panel closes the panel, not the window behind it.
        {QStringLiteral("product cards, password panel: Esc closes the panel"),
         {"urunler-tumunu-sil", {}, Qt::Key_Escape, {}, Sonuc::PanelKapanir, QStringLiteral("Picture3"), {}}},
        {QStringLiteral("product cards, card editor: Esc closes the editor"),
         {"urunler-kart", {}, Qt::Key_Escape, {}, Sonuc::PanelKapanir, QStringLiteral("urunpanel"), {}}},
        {QStringLiteral("till, payment panel: Esc closes the panel"),
         {"kasa-odeme", {}, Qt::Key_Escape, {}, Sonuc::PanelKapanir, QStringLiteral("odemepanel"), {}}},
        // The other windows' own "Kapat -ESC-".
        {QStringLiteral("critical stock: Esc closes"),
         {"kritik-stoklar", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("price checker: Esc closes"),
         {"fiyat-gor", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("exchange rates: Esc closes"),
         {"tcmb-kurlar", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        {QStringLiteral("money movement: Esc closes"),
         {"kasadan-para-cikis", {}, Qt::Key_Escape, {}, Sonuc::Kapanir, {}, {}}},
        // Enter where the user has typed what the window asks for.
        {QStringLiteral("money out: Enter in the amount confirms"),
         {"kasadan-para-cikis",
          hepsi({kutuyaYaz("aciklamatxt", QStringLiteral("KİRA")),
                 kutuyaYaz("tutartxt", QStringLiteral("150"))}),
          Qt::Key_Return,
          {},
          Sonuc::Kutu,
          QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?"),
          {}}},
        {QStringLiteral("money out: Enter in the description starts a new line"),
         {"kasadan-para-cikis",
          kutuyaYaz("aciklamatxt", QStringLiteral("KİRA")),
          Qt::Key_Return,
          {},
          Sonuc::Metin,
          QStringLiteral("aciklamatxt"),
          QStringLiteral("KİRA\n")}},
        // The template buttons with no designer named say which setting names one.
        {QStringLiteral("options: receipt design, no designer"),
         {"secenekler",
          tikla("jcbutton12"),
          0,
          {},
          Sonuc::Kutu,
          QStringLiteral("Programlar/SablonTasarimcisi"),
          {}}},
        {QStringLiteral("sales report: Tasarla, no designer"),
         {"satis-raporu",
          tikla("jcbutton1"),
          0,
          {},
          Sonuc::Kutu,
          QStringLiteral("Programlar/SablonTasarimcisi"),
          {}}},
        {QStringLiteral("per-user report: Tasarla, no designer"),
         {"kullanici-raporu",
          tikla("jcbutton1"),
          0,
          {},
          Sonuc::Kutu,
          QStringLiteral("Programlar/SablonTasarimcisi"),
          {}}},
        {QStringLiteral("product cards: shelf label design, no designer"),
         {"urunler",
          tikla("Button7"),
          0,
          {},
          Sonuc::Kutu,
          QStringLiteral("Programlar/SablonTasarimcisi"),
          {}}},
        {QStringLiteral("product cards: label design, no designer"),
         {"urunler",
          tikla("Button11"),
          0,
          {},
          Sonuc::Kutu,
          QStringLiteral("Programlar/SablonTasarimcisi"),
          {}}},
        {QStringLiteral("critical stock, stock panel: digits go into the new stock"),
         {"kritik-stok-guncelle",
          {},
          0,
          QStringLiteral("25"),
          Sonuc::Metin,
          QStringLiteral("stoktxt"),
          QStringLiteral("25")}},
    };
    return t;
}

void TestEkranlar::tuslar_data()
{
    if (KUCUK_EKRAN)
        QSKIP("on the shop's screen of 1366 x 768");
    QTest::addColumn<int>("satir");
    for (int i = 0; i < tusTablosu().size(); ++i) {
        const QString ekran = QString::fromLatin1(tusTablosu()[i].second.ekran);
        // A row naming no window fails in the first program.
        if (!ekranlar().contains(ekran) ? !SECENEKLER_PENCERELERI : buProgramda(ekran))
            QTest::newRow(qPrintable(tusTablosu()[i].first)) << i;
    }
}

void TestEkranlar::tuslar()
{
    QFETCH(int, satir);
    const TusSatiri t = tusTablosu()[satir].second;
    QVERIFY2(ekranlar().contains(QString::fromLatin1(t.ekran)), t.ekran);
    const Ekran ekran = ekranlar().value(QString::fromLatin1(t.ekran));
    std::unique_ptr<QWidget> kok = ekran.kok();
    kok->show();
    ekranaYerlestir(kok.get());
    m_bakildi = false;
    yuru(kok.get(), ekran.yol, ekran.hazirla, [&](QWidget *w) {
        (*m_platform)->saat.ilerlet(2000);
        QCoreApplication::processEvents();
        (*m_platform)->boxes.clear();
        (*m_platform)->started.clear();
        if (t.once)
            t.once(w);
        QWidget *odak = w->focusWidget() ? w->focusWidget() : w;
        if (t.tus)
            QTest::keyClick(odak, Qt::Key(t.tus));
        else if (!t.yazi.isEmpty())
            QTest::keyClicks(odak, t.yazi);
        // Panels slide on the platform's clock.
        (*m_platform)->saat.ilerlet(2000);
        QCoreApplication::processEvents();
        switch (t.sonuc) {
        case Sonuc::Kapanir:
            QVERIFY2(!w->isVisible(), "the window is still open");
            break;
        case Sonuc::PanelKapanir: {
            auto *panel = w->findChild<QWidget *>(t.ad);
            QVERIFY2(panel, qPrintable(t.ad));
            QVERIFY2(!panel->isVisible(), "the panel is still open");
            QVERIFY2(w->isVisible(), "the window closed with the panel");
            break;
        }
        case Sonuc::Kutu: {
            const QStringList kutular = (*m_platform)->boxTexts();
            QVERIFY2(std::any_of(kutular.cbegin(), kutular.cend(),
                                 [&](const QString &k) { return k.contains(t.ad); }),
                     qPrintable(kutular.join(QLatin1Char('|'))));
            QVERIFY((*m_platform)->started.isEmpty());
            break;
        }
        case Sonuc::Metin: {
            auto *kutu = w->findChild<QWidget *>(t.ad);
            QVERIFY2(kutu, qPrintable(t.ad));
            const QString metin = kutu->property("plainText").isValid()
                                      ? kutu->property("plainText").toString()
                                      : kutu->property("text").toString();
            QCOMPARE(metin, t.metin);
            QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->lastBoxText()));
            break;
        }
        }
    });
    QVERIFY2(m_bakildi, "the window was not reached");
}

QTEST_MAIN(TestEkranlar)
#include "tst_ekranlar.moc"
