// The till on the real desktop platform, as main() wires it (kasa_dene): a scanned barcode plays
// its sound or stays silent on machines that lack what playing needs, and the till's safe exit
// ends the program with code 0 after the backup on exit. A barcode scanned into the quantity or the
// discount box, a box of the payment panel, the line edit's new value or the stockless sale's
// quantity or price (miktar_dene) is refused with a box that the scanner's own keys do not close;
// on an X server under a window manager, so is a code that leaves the quantity, the discount, the
// card amount or the money put into the drawer by Tab or by a click elsewhere.
// On a shop's screens of 1024 x 768, 1366 x 768 and 1920 x 1080 (ekran_dene) every control a
// cashier works with lies inside the screen and clear of the on-screen keypad. The till closed by
// the window manager during the backup on exit (yedekte_kapat) ends with the backup all the same.

#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "tests/app/masaustutesti.h"
#include "tests/support/sqlcipherkabugu.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QHash>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace masaustutesti;

namespace {

// The products a scan into a number box meets: one priced above every code, a weighed one, one
// whose short code is an amount a hand might type, and one whose code holds letters.
void kodluUrunler(TestFolder &klasor)
{
    klasor.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("5000000"));
    klasor.addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    klasor.addProduct(QStringLiteral("1000"), QStringLiteral("KİBRİT"), QStringLiteral("0,50"));
    klasor.addProduct(QStringLiteral("ABC123"), QStringLiteral("KALEM"), QStringLiteral("5,00"));
}

// An X server of the given size (Xvfb) with a window manager on it (openbox), for as long as the
// object lives; both are ended with it.
class XMasaustu
{
public:
    explicit XMasaustu(QSize boyut)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            m_hata = QStringLiteral("Xvfb or openbox missing: scripts/deps.sh installs them");
            return;
        }
        // The server writes the display it took once it listens.
        m_sunucu = std::make_unique<Surec>(
            xvfb, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(boyut.width()).arg(boyut.height()),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray okunan;
        if (!m_sunucu->basladi() || !m_sunucu->bekle("\n", 20000, &okunan)) {
            m_hata = QStringLiteral("Xvfb did not start: ") + QString::fromUtf8(okunan);
            return;
        }
        m_ekran = QLatin1Char(':') + QString::fromLatin1(okunan.trimmed());
        // openbox runs its start-up command once it manages the screen.
        SurecAyari ayar;
        ayar.ortam = ortamla({QStringLiteral("DISPLAY=") + m_ekran, QStringLiteral("WAYLAND_DISPLAY=")});
        m_pencereYoneticisi =
            std::make_unique<Surec>(openbox,
                                    QStringList{QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                QStringLiteral("echo hazir")},
                                    ayar);
        if (!m_pencereYoneticisi->basladi() || !m_pencereYoneticisi->bekle("hazir", 20000, &okunan))
            m_hata = QStringLiteral("openbox did not start: ") + QString::fromUtf8(okunan);
    }
    ~XMasaustu()
    {
        if (m_pencereYoneticisi)
            m_pencereYoneticisi->bitir(Surec::Bitis::Sonlandir, 5000);
        if (m_sunucu)
            m_sunucu->bitir(Surec::Bitis::Sonlandir, 5000);
    }

    bool hazir() const { return m_hata.isEmpty(); }
    QString hata() const { return m_hata; }
    // ":N", for DISPLAY.
    QString ekran() const { return m_ekran; }

private:
    std::unique_ptr<Surec> m_sunucu;
    std::unique_ptr<Surec> m_pencereYoneticisi;
    QString m_ekran;
    QString m_hata;
};

// Has the window manager on the screen close the program's one visible window as a user does:
// "alt+F4" with the window active, or "kapatma kutusu", a click on the close box at the right end
// of the window's title bar (a square as high as the bar). xdotool sends the keys and the click as
// a keyboard and a mouse would. Why it could not, or "".
QString pencereYoneticisiKapatir(const QString &ekran, qint64 pid, const QString &nasil)
{
    SurecAyari ayar;
    ayar.ortam = ortamla({QStringLiteral("DISPLAY=") + ekran});
    const auto calistir = [&](const QString &program, const QStringList &argumanlar, QString *cikti) {
        const SurecSonucu s = programiCalistir(program, argumanlar, ayar);
        *cikti = QString::fromUtf8(s.cikti);
        return s.basarili() ? QString()
                            : program + QLatin1Char(' ') + argumanlar.join(QLatin1Char(' ')) +
                                  QStringLiteral(": ") + s.aciklama();
    };
    QString cikti;
    if (QString hata = calistir(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--pid"), QString::number(pid)},
                                &cikti);
        !hata.isEmpty())
        return hata;
    const QStringList pencereler = cikti.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (pencereler.size() != 1)
        return QStringLiteral("visible windows of the program: ") + pencereler.join(QLatin1Char(' '));
    const QString pencere = pencereler.first();
    if (nasil == QLatin1String("alt+F4"))
        return calistir(QStringLiteral("xdotool"),
                        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), pencere,
                         QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")},
                        &cikti);
    // The window's place on the screen (xwininfo's absolute corner), and how far the frame reaches
    // above it.
    if (QString hata = calistir(QStringLiteral("xwininfo"), {QStringLiteral("-id"), pencere}, &cikti);
        !hata.isEmpty())
        return hata;
    QHash<QString, int> yer;
    for (const QString &satir : cikti.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        yer.insert(satir.section(QLatin1Char(':'), 0, 0).trimmed(),
                   satir.section(QLatin1Char(':'), 1).toInt());
    if (QString hata =
            calistir(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), pencere, QStringLiteral("_NET_FRAME_EXTENTS")}, &cikti);
        !hata.isEmpty())
        return hata;
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QStringList kenarlar = cikti.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    const int ust = kenarlar.value(2).trimmed().toInt();
    if (kenarlar.size() != 4 || ust <= 0)
        return QStringLiteral("no title bar: ") + cikti;
    const int x =
        yer.value(QStringLiteral("Absolute upper-left X")) + yer.value(QStringLiteral("Width")) - ust / 2;
    const int y = yer.value(QStringLiteral("Absolute upper-left Y")) - ust / 2;
    return calistir(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                     QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
                    &cikti);
}

} // namespace

class TestMasaustuKasa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kasaOkutupYedekleyipCikar_data();
    void kasaOkutupYedekleyipCikar();
    void yedeklerkenKapatilir_data();
    void yedeklerkenKapatilir();
    void miktarKutusunaOkutma_data();
    void miktarKutusunaOkutma();
    void kodKutudanCikar_data();
    void kodKutudanCikar();
    void ekranaSigar_data();
    void ekranaSigar();

private:
    // What miktar_dene leaves behind once the scan was refused: ÇAY 500 G sold alone (once, or
    // twice when it was in the basket before), in cash, under the receipt number the till offered,
    // and its stock the only one lowered; read by SQL from this process.
    static void yalnizCaySatildi(const TestFolder &klasor, bool panelde, const QString &fisno);

    QTemporaryDir m_klasor;
};

void TestMasaustuKasa::yalnizCaySatildi(const TestFolder &klasor, bool panelde, const QString &fisno)
{
    const QString miktar = panelde ? QStringLiteral("2") : QStringLiteral("1");
    const QString tutar = panelde ? QStringLiteral("10.000.000,00") : QStringLiteral("5.000.000,00");
    const QString odenen = panelde ? QStringLiteral("10000000") : QStringLiteral("5000000");
    QCOMPARE(klasor.rows(QStringLiteral("SELECT barkod, miktar, iskonto, tutar, fisno FROM KAYITLAR")),
             (QVector<QStringList>{{"8690001", miktar, "0", tutar, fisno}}));
    QCOMPARE(
        klasor.rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari "
                                   "FROM ODEMELER")),
        (QVector<QStringList>{{odenen, odenen, "0", "0"}}));
    QCOMPARE(klasor.value(QStringLiteral("SELECT fis_no FROM FISNO")), QString::number(fisno.toInt() + 1));
    QCOMPARE(klasor.rows(QStringLiteral("SELECT barkod, stok FROM URUNLER WHERE barkod <> '1234567' "
                                        "ORDER BY barkod")),
             (QVector<QStringList>{
                 {"1000", "10"}, {"2812345", "10"}, {"8690001", panelde ? "8" : "9"}, {"ABC123", "10"}}));
}

void TestMasaustuKasa::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    QVERIFY(QDir().mkpath(m_klasor.filePath(QStringLiteral("bos"))));
}

void TestMasaustuKasa::kasaOkutupYedekleyipCikar_data()
{
    makineler(m_klasor.filePath(QStringLiteral("bos")));
}

void TestMasaustuKasa::kasaOkutupYedekleyipCikar()
{
    // The till on the real platform: a scan plays its sound or stays silent, and the safe exit
    // ends the program with code 0 after the backup on exit.
    QFETCH(QStringList, ortam);
    TestFolder klasor; // its VELOSTRA_HOME reaches the child too
    QVERIFY(klasor.isValid());
    klasor.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"));
    QTemporaryDir hedef;
    QVERIFY(hedef.isValid());
    QVERIFY(klasor.exec(QStringLiteral("UPDATE Yedek_Adresi SET YedekYolu = ?"), {hedef.path()}));
    QVERIFY(yaz(klasor.file(QStringLiteral("yedek.oto")), {}));
    ortam << QStringLiteral("QT_QPA_PLATFORM=offscreen");
    const ProgramCiktisi s =
        programinCiktisi(QStringLiteral(KASA_DENE), {QStringLiteral("8690001")}, ortamla(ortam));
    QVERIFY2(s.normalBitti, "the till did not end by itself");
    QCOMPARE(s.cikti.trimmed().split(QLatin1Char('\n')), QStringList({"satır: 1", "satır: 0"}));
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(QDir(hedef.path()).entryList({QStringLiteral("*.zip")}, QDir::Files).size(), 1);
}

void TestMasaustuKasa::yedeklerkenKapatilir_data()
{
    // While the backup on exit runs: the till closed by the window manager, through Alt+F4 or a
    // click on its title bar's close box; or a box of the program's own up when the archive is
    // named.
    QTest::addColumn<QString>("nasil");
    QTest::newRow("Alt+F4") << QStringLiteral("alt+F4");
    QTest::newRow("the close box") << QStringLiteral("kapatma kutusu");
    QTest::newRow("a box up when the archive is named") << QStringLiteral("kutu");
}

void TestMasaustuKasa::yedeklerkenKapatilir()
{
    // The program ends by itself, with code 0, once the archive is named: no box waits for an
    // answer (a close request during the backup puts none up, and one that is up holds nothing
    // back). unzip reads the archive whole, the sqlcipher shell reads the sale in its database,
    // no process holds the folder's lock, and the program starts on the folder again.
    QFETCH(QString, nasil);
    const bool disaridan = nasil != QLatin1String("kutu");
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    QVERIFY(
        klasor.yaz(satis::SatisSatiri{.barkod = QStringLiteral("YEDEKTE"), .id = QStringLiteral("SATIS")}));
    // Random bytes, which no packing shrinks: a backup of seconds, for the close to come during it.
    QVERIFY(klasor.exec(QStringLiteral("CREATE TABLE DOLGU (veri BLOB)")));
    QVERIFY(klasor.exec(QStringLiteral("INSERT INTO DOLGU SELECT randomblob(4000) FROM (WITH RECURSIVE "
                                       "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                                       "SELECT i FROM n)")));
    QTemporaryDir hedef;
    QVERIFY(hedef.isValid());
    QVERIFY(klasor.exec(QStringLiteral("UPDATE Yedek_Adresi SET YedekYolu = ?"), {hedef.path()}));
    QVERIFY(yaz(klasor.file(QStringLiteral("yedek.oto")), {}));
    VeriBaglanti::tumBaglantilariKapat();

    XMasaustu x(QSize(1366, 768));
    QVERIFY2(x.hazir(), qPrintable(x.hata()));
    SurecAyari ayar;
    ayar.ortam = ortamla({QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + x.ekran(),
                          QStringLiteral("WAYLAND_DISPLAY=")});
    ayar.sureMs = 180000;
    Surec kasa(QStringLiteral(YEDEKTE_KAPAT), disaridan ? QStringList() : QStringList{QStringLiteral("kutu")},
               ayar);
    QVERIFY(kasa.basladi());
    QByteArray okunan;
    QVERIFY2(kasa.bekle("yedekleniyor: 0", 60000, &okunan), okunan.constData());
    if (disaridan) {
        const QString hata = pencereYoneticisiKapatir(x.ekran(), kasa->processId(), nasil);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }
    // A program that waits for a box never ends: it is killed at the limit, and this fails.
    const SurecSonucu s = kasa.bitir(Surec::Bitis::Bekle);
    const QString cikti = QString::fromUtf8(okunan + s.cikti);
    QVERIFY2(s.basarili(), qPrintable(s.aciklama() + QLatin1Char('\n') + cikti));
    const QStringList satirlar = cikti.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList kutular, kapatmalar;
    for (const QString &satir : satirlar) {
        if (satir.startsWith(QLatin1String("kutu: ")))
            kutular << satir.mid(6);
        else if (satir.startsWith(QLatin1String("kapatma: ")))
            kapatmalar << satir.mid(9);
    }
    if (disaridan) {
        QCOMPARE(kutular, QStringList());
        // The close came while the backup ran, before the archive was named.
        QVERIFY2(!kapatmalar.isEmpty(), qPrintable(cikti));
        for (const QString &yuzde : std::as_const(kapatmalar))
            QVERIFY2(yuzde.toInt() >= 0 && yuzde.toInt() < 100, qPrintable(cikti));
    } else {
        QCOMPARE(kutular, QStringList{QStringLiteral("ARADA AÇILAN KUTU")});
        QVERIFY2(!satirlar.contains(QStringLiteral("kutu kapandı")), qPrintable(cikti));
    }

    const QStringList arsivler = QDir(hedef.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(arsivler.size(), 1);
    const QString arsiv = QDir(hedef.path()).filePath(arsivler.first());
    QVERIFY2(arsiv.endsWith(QLatin1String(".zip")), qPrintable(arsiv));
    const SurecSonucu sinama = programiCalistir(QStringLiteral("unzip"), {QStringLiteral("-tq"), arsiv});
    QVERIFY2(sinama.basarili(), qPrintable(sinama.aciklama() + QString::fromUtf8(sinama.cikti)));
    QTemporaryDir acilan;
    QVERIFY(acilan.isValid());
    const SurecSonucu acma =
        programiCalistir(QStringLiteral("unzip"), {QStringLiteral("-q"), arsiv, QStringLiteral("data.pvx"),
                                                   QStringLiteral("-d"), acilan.path()});
    QVERIFY2(acma.basarili(), qPrintable(acma.aciklama()));
    const KabukCiktisi kabuk = sqlcipherKabugu(
        QDir(acilan.path()).filePath(QStringLiteral("data.pvx")),
        QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR;\nSELECT count(*) FROM DOLGU;"),
        {.anahtar = settings::databasePassword(), .uzanti = true, .ilkHatadaDur = true});
    QCOMPARE(kabuk.metin(), QStringLiteral("YEDEKTE\n12000"));

    const QString kilit = klasor.file(klasorkilidi::KilitDosyasi);
    for (const char *tur : {"OFDLCK", "POSIX", "FLOCK"})
        QVERIFY2(!kilitTutuluyor(kilit, tur), tur);
    const ProgramCiktisi yeniden =
        programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")},
                         ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    QVERIFY2(yeniden.basarili(), qPrintable(yeniden.cikti));
    QCOMPARE(yeniden.cikti.trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

void TestMasaustuKasa::miktarKutusunaOkutma_data()
{
    // Keys a scanner sends into the quantity or the discount box, into a box of the payment panel
    // (open over ÇAY 500 G), into the line edit's new value (F8 on ÇAY 500 G's quantity) or into
    // the stockless sale's quantity or price, 5 ms apart ("\n" its Enter).
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>(
        "kutular"); // the box typed into, the quantity and the discount box after the answer
    QTest::addColumn<bool>("panelde"); // ÇAY 500 G scanned before the panel opened
    const auto uzun = [](const QString &kutu, int hane, const QString &birim, const QString &yapilmadi) {
        return QStringLiteral("%1 EN FAZLA %2 %3 OLABİLİR; YAZILAN %1 SİLİNDİ VE %4. (%1 KUTUSUNA BARKOD "
                              "OKUTULMUŞ OLABİLİR.)")
            .arg(kutu)
            .arg(hane)
            .arg(birim, yapilmadi);
    };
    const auto barkod = [](const QString &kutu, const QString &kod, const QString &ad) {
        return QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE "
                              "SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.")
            .arg(kutu, kod, ad);
    };
    // A code that is a number may be the cashier's own: the box says how such a number is taken.
    const auto alinir = [](const QString &kutu, const QString &kod, const QString &nasil) {
        return QStringLiteral(" %1 %2 İSE %3.").arg(kutu, kod, nasil);
    };
    for (const QString &hedef : {QStringLiteral("miktartxt"), QStringLiteral("iskontotxt")}) {
        const bool miktar = hedef == QLatin1String("miktartxt");
        const QString ad = miktar ? QStringLiteral("MİKTAR") : QStringLiteral("İSKONTO");
        // The quantity keyed on the on-screen keypad is taken as it stands.
        const auto klavye = [&](const QString &kod) {
            return miktar ? alinir(ad, kod, QStringLiteral("EKRAN KLAVYESİYLE YAZIN")) : QString();
        };
        const QString kutular = miktar ? QStringLiteral("||0") : QStringLiteral("|1|");
        const auto satir = [&](const char *adi, const char *tuslar, const QString &kutu) {
            QTest::addRow("%s, %s", qPrintable(hedef), adi)
                << QString::fromLatin1(tuslar) << hedef << kutu << kutular << false;
        };
        const QString cokUzun = uzun(ad, 7, QStringLiteral("HANELİ"), QStringLiteral("ÜRÜN EKLENMEDİ"));
        satir("13 digits and Enter", "8690000000012\\n", cokUzun);
        satir("the weighed key and Enter", "2812345\\n",
              barkod(ad, "2812345", "BEYAZ PEYNİR") + klavye("2812345"));
        satir("the weighed key, CR and LF", "2812345\\n\\n",
              barkod(ad, "2812345", "BEYAZ PEYNİR") + klavye("2812345"));
        satir("four digits and Enter", "1000\\n", barkod(ad, "1000", "KİBRİT") + klavye("1000"));
        satir("letters and digits and Enter", "ABC123\\n", barkod(ad, "ABC123", "KALEM"));
    }
    // The payment panel's boxes take six characters, and their Enter confirms the sale.
    const std::pair<const char *, const char *> odeme[] = {{"karttxt", "KART TUTARI"},
                                                           {"nakittxt", "NAKİT TUTARI"},
                                                           {"iskontotxtt", "İSKONTO TUTARI"},
                                                           {"paratxt", "ALINAN PARA"},
                                                           {"fisnotxt", "FİŞ NO"}};
    for (const auto &[hedef, adi] : odeme) {
        const QString ad = QString::fromUtf8(adi);
        const auto satir = [&](const char *ne, const char *tuslar, const QString &kutu) {
            QTest::addRow("%s, %s", hedef, ne) << QString::fromLatin1(tuslar) << QString::fromLatin1(hedef)
                                               << kutu << QStringLiteral("|1|0") << true;
        };
        satir("letters and digits and Enter", "ABC123\\n", barkod(ad, "ABC123", "KALEM"));
        satir("four digits and Enter", "1000\\n",
              barkod(ad, "1000", "KİBRİT") +
                  alinir(ad, QStringLiteral("1000"),
                         QStringLiteral("YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN")));
        satir("the weighed key and Enter", "2812345\\n",
              uzun(ad, 6, QStringLiteral("KARAKTER"), QStringLiteral("SATIŞ ONAYLANMADI")));
    }
    // The line edit's new value takes seven characters, and its Enter applies it to the line.
    const QString yeni = QStringLiteral("YENİ DEĞER");
    const auto yeniSatir = [&](const char *ne, const char *tuslar, const QString &kutu) {
        QTest::addRow("yenitutar, %s", ne) << QString::fromLatin1(tuslar) << QStringLiteral("yenitutar")
                                           << kutu << QStringLiteral("|1|0") << true;
    };
    yeniSatir("letters and digits and Enter", "ABC123\\n", barkod(yeni, "ABC123", "KALEM"));
    yeniSatir(
        "four digits and Enter", "1000\\n",
        barkod(yeni, "1000", "KİBRİT") +
            alinir(yeni, QStringLiteral("1000"), QStringLiteral("YENİDEN YAZIP \"UYGULA\" DÜĞMESİYLE ALIN")));
    yeniSatir("13 digits and Enter", "8690000000012\\n",
              uzun(yeni, 7, QStringLiteral("KARAKTER"), QStringLiteral("SATIR DEĞİŞMEDİ")));
    // The stockless sale's boxes take seven characters, and their Enter finishes the sale.
    for (const auto &[hedef, adi] :
         {std::pair{"stoksuz/miktartxt", "MİKTAR"}, std::pair{"stoksuz/fiyattxt", "FİYAT"}}) {
        const QString ad = QString::fromUtf8(adi);
        const auto stoksuz = [&ad, &alinir](const char *kod, const char *urun) {
            const QString k = QString::fromUtf8(kod);
            QString metin =
                QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI "
                               "VE SİLİNDİ; KARTI OLAN ÜRÜNÜ SATIŞ EKRANINDA OKUTUN.")
                    .arg(ad, k, QString::fromUtf8(urun));
            if (k.front().isDigit())
                metin += alinir(ad, k, QStringLiteral("YENİDEN YAZIP \"SATIŞI BİTİR\" DÜĞMESİYLE ALIN"));
            return metin;
        };
        const auto satir = [&](const char *ne, const char *tuslar, const QString &kutu) {
            QTest::addRow("%s, %s", hedef, ne) << QString::fromLatin1(tuslar) << QString::fromLatin1(hedef)
                                               << kutu << QStringLiteral("|1|0") << false;
        };
        satir("letters and digits and Enter", "ABC123\\n", stoksuz("ABC123", "KALEM"));
        satir("four digits and Enter", "1000\\n", stoksuz("1000", "KİBRİT"));
        satir("the weighed key and Enter", "2812345\\n", stoksuz("2812345", "BEYAZ PEYNİR"));
    }
}

void TestMasaustuKasa::miktarKutusunaOkutma()
{
    // The box is still up 700 ms after the scanner's last key, nothing of the scan is sold or paid,
    // and the product scanned next into the barcode box (priced above every code) sells one more
    // without a discount, in cash, under the receipt number the till offered; read by SQL from
    // this process.
    QFETCH(QString, tuslar);
    QFETCH(QString, hedef);
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    kodluUrunler(klasor);
    const QString fisno = klasor.value(QStringLiteral("SELECT fis_no FROM FISNO"));
    const ProgramCiktisi s = programinCiktisi(QStringLiteral(MIKTAR_DENE), {tuslar, hedef},
                                              ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    QVERIFY2(s.normalBitti, qPrintable(s.cikti));
    QFETCH(QString, kutu);
    QFETCH(QString, kutular);
    const QStringList kutuSonra = kutular.split(QLatin1Char('|'));
    QFETCH(bool, panelde);
    const QString once = QStringLiteral("satır: %1").arg(panelde ? 1 : 0);
    QCOMPARE(s.cikti.trimmed().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("kutu: ") + kutu, QStringLiteral("hedef: ") + kutuSonra.at(0),
                          QStringLiteral("miktar: ") + kutuSonra.at(1),
                          QStringLiteral("iskonto: ") + kutuSonra.at(2), once, "satır: 1", "satır: 0"}));
    QCOMPARE(s.cikisKodu, 0);
    yalnizCaySatildi(klasor, panelde, fisno);
}

void TestMasaustuKasa::kodKutudanCikar_data()
{
    // A code scanned into the quantity, the discount, the split payment's card amount (the panel
    // open over ÇAY 500 G) or the amount of money put into the drawer, 5 ms a key, ended by Enter,
    // by Tab (a scanner set to end its codes so), or followed by a click elsewhere in the window
    // (the barcode box, the cash amount, the money's description), or by a click on a button.
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("kutular"); // the box typed into, the quantity and the discount box after
    QTest::addColumn<bool>("panelde");
    const auto okutuldu = [](const QString &kutu, const QString &kod, const QString &ad,
                             const QString &sonu) {
        return QStringLiteral(
                   "%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE SİLİNDİ%4")
            .arg(kutu, kod, ad, sonu);
    };
    const QString okutun = QStringLiteral("; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    const struct
    {
        const char *hedef;
        const char *kod;
        QString kutu;
        const char *kutular;
        bool panelde;
    } kutular[] = {{"miktartxt", "ABC123", okutuldu("MİKTAR", "ABC123", "KALEM", okutun), "||0", false},
                   {"iskontotxt", "ABC123", okutuldu("İSKONTO", "ABC123", "KALEM", okutun), "|1|", false},
                   {"karttxt", "ABC123", okutuldu("KART TUTARI", "ABC123", "KALEM", okutun), "|1|0", true},
                   {"kasaya/tutartxt", "1234567",
                    okutuldu("TUTAR", "1234567", "DEFTER",
                             QStringLiteral(". TUTAR 1234567 İSE YENİDEN YAZIP \"ONAYLA\" DÜĞMESİYLE ALIN.")),
                    "|1|0", false}};
    for (const auto &k : kutular) {
        for (const auto &[son, adi] :
             {std::pair{"\\n", "Enter"}, std::pair{"\\t", "Tab"}, std::pair{"\\c", "a click"}})
            QTest::addRow("%s, %s and %s", k.hedef, k.kod, adi)
                << QString::fromLatin1(k.kod) + QString::fromLatin1(son) << QString::fromLatin1(k.hedef)
                << k.kutu << QString::fromLatin1(k.kutular) << k.panelde;
    }
    // The till's product buttons sell with the quantity and the discount as they stand: a click on
    // one ("Aktar -Enter-") judges them first.
    for (const auto &k : {kutular[0], kutular[1]})
        QTest::addRow("%s, %s and a click on Aktar", k.hedef, k.kod)
            << QString::fromLatin1(k.kod) + QStringLiteral("\\d") << QString::fromLatin1(k.hedef) << k.kutu
            << QString::fromLatin1(k.kutular) << k.panelde;
}

void TestMasaustuKasa::kodKutudanCikar()
{
    // The box is up 700 ms after the last key; nothing of the code is sold, paid or put into the
    // drawer (whose confirmation then finds no amount), and the till sells ÇAY 500 G next as it
    // would have.
    QFETCH(QString, tuslar);
    QFETCH(QString, hedef);
    QFETCH(QString, kutu);
    QFETCH(QString, kutular);
    QFETCH(bool, panelde);
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    kodluUrunler(klasor);
    klasor.addProduct(QStringLiteral("1234567"), QStringLiteral("DEFTER"), QStringLiteral("15,00"));
    const QString fisno = klasor.value(QStringLiteral("SELECT fis_no FROM FISNO"));
    XMasaustu x(QSize(1366, 768));
    QVERIFY2(x.hazir(), qPrintable(x.hata()));
    const ProgramCiktisi s = programinCiktisi(
        QStringLiteral(MIKTAR_DENE), {tuslar, hedef},
        ortamla({QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + x.ekran(),
                 QStringLiteral("WAYLAND_DISPLAY=")}));
    QVERIFY2(s.normalBitti, qPrintable(s.cikti));
    QStringList satirlar = s.cikti.trimmed().split(QLatin1Char('\n'));
    // What the drawer's confirmation said; it took nothing.
    QStringList onaylar;
    for (const QString &satir : std::as_const(satirlar))
        if (satir.startsWith(QLatin1String("onay: ")))
            onaylar << satir.mid(6);
    satirlar.removeIf([](const QString &satir) { return satir.startsWith(QLatin1String("onay: ")); });
    QVERIFY2(!onaylar.contains(QStringLiteral("İŞLEM TAMAM")), qPrintable(onaylar.join(u'|')));
    const QStringList kutuSonra = kutular.split(QLatin1Char('|'));
    QCOMPARE(satirlar,
             (QStringList{QStringLiteral("kutu: ") + kutu, QStringLiteral("hedef: ") + kutuSonra.at(0),
                          QStringLiteral("miktar: ") + kutuSonra.at(1),
                          QStringLiteral("iskonto: ") + kutuSonra.at(2),
                          QStringLiteral("satır: %1").arg(panelde ? 1 : 0), "satır: 1", "satır: 0"}));
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(klasor.value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("0"));
    yalnizCaySatildi(klasor, panelde, fisno);
}

void TestMasaustuKasa::ekranaSigar_data()
{
    QTest::addColumn<QSize>("ekran");
    QTest::addColumn<bool>("tasarimBoyu");
    QTest::addColumn<bool>("xSunucusu");
    // A shop's touch monitor, a laptop's screen, a desktop monitor; the till's design is 1200 x 706
    // and keeps its own size wherever that fits. Each on an X server of that size under a window
    // manager (frames, maximising, least sizes as a shop's desktop has them), and on the offscreen
    // platform of the window tests.
    const QList<std::pair<QSize, bool>> ekranlar{
        {QSize(1024, 768), false}, {QSize(1366, 768), true}, {QSize(1920, 1080), true}};
    for (const auto &[ekran, tasarimBoyu] : ekranlar)
        for (const bool x : {true, false})
            QTest::addRow("%dx%d %s", ekran.width(), ekran.height(), x ? "X" : "offscreen")
                << ekran << tasarimBoyu << x;
}

void TestMasaustuKasa::ekranaSigar()
{
    // The total, the safe exit, "Resimli Ürünlerim", the 30 favourites, the critical-stock light
    // and "Fiyat Gör" lie whole inside the screen's available area with the keypad up, and the
    // keypad covers none of them; on a screen the design fits the till keeps its own type and
    // least size.
    QFETCH(QSize, ekran);
    QFETCH(bool, tasarimBoyu);
    QFETCH(bool, xSunucusu);
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    const QString resim =
        testOutputPath(QStringLiteral("kasa-%1x%2-%3.png")
                           .arg(ekran.width())
                           .arg(ekran.height())
                           .arg(xSunucusu ? QStringLiteral("x") : QStringLiteral("offscreen")));
    QStringList ortam;
    std::unique_ptr<XMasaustu> x;
    if (xSunucusu) {
        x = std::make_unique<XMasaustu>(ekran);
        QVERIFY2(x->hazir(), qPrintable(x->hata()));
        ortam << QStringLiteral("QT_QPA_PLATFORM=xcb") << QStringLiteral("DISPLAY=") + x->ekran()
              << QStringLiteral("WAYLAND_DISPLAY=");
    } else {
        const QString ayar =
            m_klasor.filePath(QStringLiteral("ekran-%1x%2.json").arg(ekran.width()).arg(ekran.height()));
        QVERIFY(yaz(
            ayar, QStringLiteral(R"({"screens": [{"name": "ekran", "x": 0, "y": 0, "width": %1, "height": %2,
                                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(ekran.width())
                      .arg(ekran.height())
                      .toUtf8()));
        ortam << QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + ayar;
    }
    const ProgramCiktisi s = programinCiktisi(QStringLiteral(EKRAN_DENE), {resim}, ortamla(ortam));
    QVERIFY2(s.normalBitti, qPrintable(s.cikti));
    QCOMPARE(s.cikisKodu, 0);
    QHash<QString, QString> satirlar;
    for (const QString &satir : s.cikti.trimmed().split(QLatin1Char('\n'))) {
        const qsizetype iki = satir.indexOf(QStringLiteral(": "));
        QVERIFY2(iki > 0, qPrintable(satir));
        satirlar.insert(satir.left(iki), satir.mid(iki + 2));
    }
    const auto alan = [&](const QString &ad) {
        const QStringList p = satirlar.value(ad).split(QLatin1Char(' '));
        return p.size() == 4 ? QRect(p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()) : QRect();
    };
    QCOMPARE(alan(QStringLiteral("ekran")), QRect(QPoint(0, 0), ekran));
    const QRect klavye = alan(QStringLiteral("sanalklavye"));
    QVERIFY2(klavye.isValid(), qPrintable(satirlar.value(QStringLiteral("sanalklavye"))));
    QStringList adlar{QStringLiteral("toptutar"), QStringLiteral("jcbutton9"), QStringLiteral("Option2"),
                      QStringLiteral("kir_gri"), QStringLiteral("fiyatgor")};
    for (int i = 1; i <= 30; ++i)
        adlar << QStringLiteral("h%1").arg(i);
    QStringList kusurlar;
    for (const QString &ad : std::as_const(adlar)) {
        const QRect r = alan(ad);
        if (!r.isValid())
            kusurlar << ad + QStringLiteral(": ") + satirlar.value(ad, QStringLiteral("yok"));
        else if (!QRect(QPoint(0, 0), ekran).contains(r))
            kusurlar << ad + QStringLiteral(" off the screen: ") + satirlar.value(ad);
        else if (klavye.intersects(r))
            kusurlar << ad + QStringLiteral(" under the keypad: ") + satirlar.value(ad);
    }
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(QLatin1Char('\n'))));
    QVERIFY2(QRect(QPoint(0, 0), ekran).contains(alan(QStringLiteral("pencere"))),
             qPrintable(satirlar.value(QStringLiteral("pencere"))));
    // On the X server the window manager framed the till: its title bar is part of what fits.
    if (xSunucusu)
        QVERIFY2(alan(QStringLiteral("cerceve")).y() > 0,
                 qPrintable(satirlar.value(QStringLiteral("cerceve"))));
    if (tasarimBoyu) {
        QCOMPARE(satirlar.value(QStringLiteral("yazi")), QStringLiteral("24"));
        QCOMPARE(satirlar.value(QStringLiteral("enaz")), QStringLiteral("1200 706"));
    } else {
        // Smaller, but still read from the till's place.
        QVERIFY2(satirlar.value(QStringLiteral("yazi")).toDouble() >= 18, qPrintable(satirlar.value("yazi")));
    }
}

QTEST_MAIN(TestMasaustuKasa)
#include "tst_masaustu_kasa.moc"
