// The exchange-rate window and the announcements page against a web server on 127.0.0.1 that
// serves feeds written by the tests. The feed without the window is tst_kurbeslemesi's.

#include "announcements/duyuru_haber.h"
#include "announcements/duyurubelgesi.h"
#include "announcements/duyurusayfasi.h"
#include "announcements/kurlar.h"
#include "announcements/tcmbxml.h"
#include "platform/scripted.h"
#include "tests/announcements/kurfikstur.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/yerelsunucu.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"

#include <QBuffer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <optional>

using namespace kurfikstur;

namespace {

QStringList satirlar(const ListeGorunumu *liste)
{
    QStringList s;
    for (const QTreeWidgetItem *item : liste->rows())
        s.append(item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2));
    return s;
}

// Stands in for the customer list's two labels.
struct Etiketler : KurAlicisi
{
    QString dolar = QStringLiteral("0,0000");
    QString euro = QStringLiteral("0,0000");
    int cagri = 0;
    void dolarKurunuYaz(const QString &kur) override
    {
        dolar = kur;
        ++cagri;
    }
    void euroKurunuYaz(const QString &kur) override
    {
        euro = kur;
        ++cagri;
    }
};

// A solid red picture: wherever it would be drawn the page shows red.
QByteArray kirmiziResim()
{
    QImage resim(40, 40, QImage::Format_RGB32);
    resim.fill(QColor(255, 0, 0));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return png;
}

int kirmiziNoktalar(const QImage &ekran)
{
    int sayi = 0;
    for (int y = 0; y < ekran.height(); ++y)
        for (int x = 0; x < ekran.width(); ++x) {
            const QColor c = ekran.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++sayi;
        }
    return sayi;
}

// The announcements page's limit: 128 KB.
constexpr int DuyuruSiniri = 128 * 1024;

// A plain page of exactly that many bytes, the announcement first.
QByteArray duyuruSayfasi(int bayt)
{
    QByteArray sayfa("<html><body><p>DUYURU METNİ</p>");
    const QByteArray son("</body></html>");
    const QByteArray paragraf("<p>Kasa programının yeni sürümü Şubat ayında çıktı.</p>\n");
    while (sayfa.size() + paragraf.size() + son.size() <= bayt)
        sayfa += paragraf;
    sayfa += QByteArray(bayt - sayfa.size() - son.size(), ' ');
    return sayfa + son;
}

QByteArray icIceTablolar(int derinlik)
{
    QByteArray sayfa("<p>DUYURU METNİ</p>");
    for (int i = 0; i < derinlik; ++i)
        sayfa += "<table border=1><tr><td>x";
    for (int i = 0; i < derinlik; ++i)
        sayfa += "</td></tr></table>";
    return sayfa;
}

// Tables nested four deep with 3,500 cells of text (about 60 KB): within every limit of a page,
// and seconds of layout for the text engine.
QByteArray agirTablolar()
{
    QByteArray ic("<table border=1>");
    for (int satir = 0; satir < 35; ++satir) {
        ic += "<tr>";
        for (int hucre = 0; hucre < 25; ++hucre)
            ic += "<td>Şubat " + QByteArray::number(hucre) + "</td>";
        ic += "</tr>";
    }
    ic += "</table>";
    const QByteArray ikiIki = "<table><tr><td>" + ic + "</td><td>" + ic + "</td></tr><tr><td>" + ic +
                              "</td><td>" + ic + "</td></tr></table>";
    return "<p>DUYURU METNİ</p><table><tr><td><table><tr><td>" + ikiIki +
           "</td></tr></table></td></tr></table>";
}

QByteArray tekrar(const QByteArray &parca, int kez)
{
    return parca.repeated(kez);
}

// Holds every thread of the pool until released: a page that arrives meanwhile waits to be made
// ready, for as long as the test likes.
class HavuzuTut
{
public:
    HavuzuTut() : m_durum(std::make_shared<Durum>()), m_sayi(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_sayi; ++i)
            QThreadPool::globalInstance()->start([durum = m_durum] {
                durum->basladi.release();
                durum->birak.acquire();
            });
        m_durum->basladi.acquire(m_sayi);
    }
    ~HavuzuTut() { birak(); }
    void birak()
    {
        if (m_sayi > 0)
            m_durum->birak.release(std::exchange(m_sayi, 0));
    }

private:
    struct Durum
    {
        QSemaphore basladi;
        QSemaphore birak;
    };
    std::shared_ptr<Durum> m_durum;
    int m_sayi;
};

bool bekle(tcmbxml &w)
{
    if (!w.yukleniyor())
        return true;
    QSignalSpy bitti(&w, &tcmbxml::kurlarYuklendi);
    return bitti.wait(5000);
}

} // namespace

class TestKurlar : public KurTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void init();
    void feedToListAndLabels_data();
    void feedToListAndLabels();
    void listLooksAsTheWindowShould();
    void loadAsksTodaysFileAndAnotherDayTheArchive();
    void unreachableOrSlowServerLeavesListEmpty_data();
    void unreachableOrSlowServerLeavesListEmpty();
    void ratesHandedOnceFetchedAndNotFetchedAgain();
    void closeButtonAndEscClose();
    void announcementsPageShownWithoutScriptsOrRemoteContent();
    void announcementsWithoutServerOrOnFailureStayEmpty_data();
    void announcementsWithoutServerOrOnFailureStayEmpty();
    void announcementsHostilePages_data();
    void announcementsHostilePages();
    void announcementsNotReadyInTimeRefused();
    void announcementsWindowClosesWhileThePageIsMadeReady_data();
    void announcementsWindowClosesWhileThePageIsMadeReady();
    void announcementsWindowGoneBeforeThePageIsReady();
    void announcementsWindowAnswersWhileAHeavyPageIsShown_data();
    void announcementsWindowAnswersWhileAHeavyPageIsShown();
};

void TestKurlar::init()
{
    KurTesti::init();
    if (QTest::currentTestFailed())
        return;
    ayarYaz(QStringLiteral("Ag/KurSunucusu"), m_sunucu->adres());
    ayarYaz(QStringLiteral("Ag/DuyuruSunucusu"), m_sunucu->adres());
    ayarYaz(QStringLiteral("Ag/ZamanAsimiSaniye"), 1);
}

void TestKurlar::feedToListAndLabels_data()
{
    // What the feed gives reaches the list and the two labels (every reading of a feed is in
    // tst_kurbeslemesi).
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("dolar");
    QTest::addColumn<QString>("euro");

    const QString bos = QStringLiteral("0,0000");
    QTest::newRow("rows in feed order")
        << besleme({Dolar, Avustralya, Danimarka, Euro, Sterlin})
        << QStringList{satir(Dolar), satir(Avustralya), satir(Danimarka), satir(Euro), satir(Sterlin)}
        << QStringLiteral("1,7982") << QStringLiteral("2,3675");
    QTest::newRow("not XML") << QByteArray("<html><body>bakım") << QStringList{} << bos << bos;
}

void TestKurlar::feedToListAndLabels()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, liste);
    QFETCH(QString, dolar);
    QFETCH(QString, euro);
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"), xml);

    tcmbxml w;
    Etiketler etiketler;
    w.KurlariAktar(etiketler);
    QVERIFY(bekle(w));
    QCOMPARE(satirlar(w.ListView1), liste);
    QCOMPARE(etiketler.dolar, dolar);
    QCOMPARE(etiketler.euro, euro);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestKurlar::listLooksAsTheWindowShould()
{
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"), besleme({Dolar, Euro}));
    tcmbxml w;
    QVERIFY(bekle(w));
    QCOMPARE(w.windowTitle(), QStringLiteral("TCMB Kurlar Sayfası - Online"));
    const QTreeWidgetItem *baslik = w.ListView1->headerItem();
    QCOMPARE((QStringList{baslik->text(0), baslik->text(1), baslik->text(2)}),
             (QStringList{QStringLiteral("Döviz Kodu"), QStringLiteral("Döviz Alış"),
                          QStringLiteral("Döviz Satış")}));
    QCOMPARE(w.ListView1->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(w.ListView1->font().pointSize(), 10);
    QVERIFY(w.ListView1->font().bold());
    for (const QTreeWidgetItem *item : w.ListView1->rows()) {
        QCOMPARE(item->foreground(0).color(), QColor(0, 0, 255));
        QVERIFY(item->foreground(2).color() != QColor(0, 0, 255));
    }
    // Fitted to the contents: the widest name is readable.
    const QFontMetrics fm(w.ListView1->font());
    QVERIFY(w.ListView1->columnWidth(0) >= fm.horizontalAdvance(Dolar.isim));
    QVERIFY(w.Label1->text().startsWith(QStringLiteral("Kurlar TCMB sisteminden online")));
}

void TestKurlar::loadAsksTodaysFileAndAnotherDayTheArchive()
{
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"), besleme({Dolar}));
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/201203/15032012.xml"), besleme({Euro, Dolar}));
    tcmbxml w;
    QVERIFY(bekle(w));
    QCOMPARE(satirlar(w.ListView1), QStringList{satir(Dolar)});

    w.KurlariListeyeYukle(QDateTime(QDate(2012, 3, 15), QTime(12, 0)));
    QVERIFY(w.ListView1->rows().isEmpty());
    QVERIFY(bekle(w));
    QCOMPARE(satirlar(w.ListView1), (QStringList{satir(Euro), satir(Dolar)}));
    QCOMPARE(m_sunucu->istenenYollar, (QStringList{QStringLiteral("/kurlar/today.xml"),
                                                   QStringLiteral("/kurlar/201203/15032012.xml")}));

    // A day the archive lacks: an error answer, an empty list.
    w.KurlariListeyeYukle(QDateTime(QDate(2012, 3, 17), QTime(12, 0)));
    QVERIFY(bekle(w));
    QVERIFY(w.ListView1->rows().isEmpty());
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestKurlar::unreachableOrSlowServerLeavesListEmpty_data()
{
    QTest::addColumn<bool>("sessiz");
    QTest::addColumn<QString>("ayar"); // Ag/ZamanAsimiSaniye
    QTest::addColumn<int>("sinirMs");  // when a silent server is given up
    QTest::addColumn<QString>("neden");
    const QString zamaninda = QStringLiteral("zamanında yanıt vermedi");
    QTest::newRow("nothing listens") << false << QStringLiteral("1") << 0
                                     << QStringLiteral("Sunucuya ulaşılamadı");
    QTest::newRow("server never answers") << true << QStringLiteral("1") << 1000 << zamaninda;
    // Seconds whose milliseconds are past what a timer counts: the longest wait, an hour.
    QTest::newRow("a limit of 2,147,484 s") << true << QStringLiteral("2147484") << 3600 * 1000 << zamaninda;
    QTest::newRow("a limit of 10^12 s")
        << true << QStringLiteral("1000000000000") << 3600 * 1000 << zamaninda;
    QTest::newRow("a limit of an hour") << true << QStringLiteral("3600") << 3600 * 1000 << zamaninda;
    QTest::newRow("a limit that is no number") << true << QStringLiteral("on") << 10 * 1000 << zamaninda;
    QTest::newRow("a limit of 0") << true << QStringLiteral("0") << 10 * 1000 << zamaninda;
}

void TestKurlar::unreachableOrSlowServerLeavesListEmpty()
{
    QFETCH(bool, sessiz);
    QFETCH(QString, ayar);
    QFETCH(int, sinirMs);
    QFETCH(QString, neden);
    ayarYaz(QStringLiteral("Ag/ZamanAsimiSaniye"), ayar);
    if (sessiz)
        m_sunucu->setSessiz(true);
    else
        ayarYaz(QStringLiteral("Ag/KurSunucusu"), YerelSunucu::bosAdres());

    tcmbxml w;
    Etiketler etiketler;
    w.KurlariAktar(etiketler);
    // The window is up at once; the fetch runs behind it.
    QVERIFY(w.yukleniyor() || !sessiz);
    if (sessiz) {
        // The server has the request and keeps silent: the fetch ends at the limit, not before.
        QTRY_COMPARE(m_sunucu->istenenYollar.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(w.yukleniyor());
        (*m_platform)->saat.ilerlet(sinirMs - 1);
        QCoreApplication::processEvents();
        QVERIFY(w.yukleniyor());
        (*m_platform)->saat.ilerlet(1);
    }
    QVERIFY(bekle(w));
    QVERIFY(w.ListView1->rows().isEmpty());
    QCOMPARE(etiketler.cagri, 0);
    QCOMPARE(etiketler.dolar, QStringLiteral("0,0000"));
    QVERIFY((*m_platform)->boxes.isEmpty());
    // The window says why its list is empty.
    QVERIFY2(!w.durumlbl->isHidden() && w.durumlbl->text().contains(neden), qPrintable(w.durumlbl->text()));
}

void TestKurlar::ratesHandedOnceFetchedAndNotFetchedAgain()
{
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"), besleme({Dolar, Euro}));
    tcmbxml w;
    Etiketler ilk;
    Etiketler ikinci;
    // Two calls while the feed is on its way: only the later receiver is served.
    w.KurlariAktar(ilk);
    w.KurlariAktar(ikinci);
    QCOMPARE(ikinci.cagri, 0);
    QVERIFY(bekle(w));
    QCOMPARE(ilk.cagri, 0);
    QCOMPARE(ikinci.dolar, QStringLiteral("1,7982"));
    // Once the feed is in, a call hands the rates over at once, from the list, without a fetch.
    Etiketler sonra;
    w.KurlariAktar(sonra);
    QCOMPARE(sonra.euro, QStringLiteral("2,3675"));
    QCOMPARE(m_sunucu->istenenYollar.size(), 1);
}

void TestKurlar::closeButtonAndEscClose()
{
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"), besleme({Dolar}));
    for (bool esc : {false, true}) {
        int sonuc = -1;
        (*m_platform)->onModal = [&](QDialog *d) {
            auto *w = static_cast<tcmbxml *>(d);
            w->show();
            if (esc)
                QTest::keyClick(w->ListView1, Qt::Key_Escape);
            else
                w->Button8->click();
            sonuc = w->isVisible() ? 1 : 0;
            if (w->isVisible())
                w->reject();
        };
        tcmbxml w;
        platform::current().execModal(&w);
        QCOMPARE(sonuc, 0);
    }
}

void TestKurlar::announcementsPageShownWithoutScriptsOrRemoteContent()
{
    m_sunucu->sayfaKoy(
        QStringLiteral("/duyuru/duyuru.htm"),
        QStringLiteral("<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" type=\"text/css\" "
                       "href=\"/stil.css\">"
                       "<script>document.write('BETİK ÇALIŞTI')</script></head><body>"
                       "<h1>Yeni sürüm çıktı</h1><p>Şubat ayı güncellemesi: ığüşöç İĞÜŞÖÇ</p>"
                       "<img src=\"/resim.png\"><img src=\"%1/uzak.png\"><a href=\"%1/baglanti\">bağlantı</a>"
                       "</body></html>")
            .arg(m_sunucu->adres())
            .toUtf8(),
        QByteArrayLiteral("text/html"));
    duyuru_haber w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Duyurular..."));
    QVERIFY(w.yukleniyor());
    QSignalSpy bitti(&w, &duyuru_haber::sayfaYuklendi);
    QVERIFY(bitti.wait(5000));
    const QString metin = w.WebBrowser1->toPlainText();
    QVERIFY2(metin.contains(QStringLiteral("Yeni sürüm çıktı")), qPrintable(metin));
    QVERIFY(metin.contains(QStringLiteral("ığüşöç İĞÜŞÖÇ")));
    QVERIFY(!metin.contains(QStringLiteral("BETİK")));
    QVERIFY(w.durumlbl->isHidden());
    // Nothing else of the page was fetched or is on its way: no picture, style sheet or link.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.findChildren<QNetworkReply *>().isEmpty());
    QCOMPARE(m_sunucu->istenenYollar, QStringList{QStringLiteral("/duyuru/duyuru.htm")});
    QVERIFY((*m_platform)->started.isEmpty());
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestKurlar::announcementsWithoutServerOrOnFailureStayEmpty_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("neden");
    QTest::newRow("no server set") << QStringLiteral("bos")
                                   << QStringLiteral("Duyuru sunucusu ayarlı değil.");
    // A file's address is set, so the setting is there: the page is only never fetched from a file.
    QTest::newRow("a file's address") << QStringLiteral("file:///srv/duyuru")
                                      << QStringLiteral("Duyuru sunucusu olarak bir dosya adresi yazılmış");
    QTest::newRow("no web address") << QStringLiteral("ftp://duyuru.example")
                                    << QStringLiteral("bir web adresi değil");
    QTest::newRow("page missing") << QStringLiteral("404") << QStringLiteral("sayfayı vermedi");
    QTest::newRow("nothing listens") << QStringLiteral("kapali") << QStringLiteral("Sunucuya ulaşılamadı");
    QTest::newRow("server never answers")
        << QStringLiteral("sessiz") << QStringLiteral("zamanında yanıt vermedi");
}

void TestKurlar::announcementsWithoutServerOrOnFailureStayEmpty()
{
    QFETCH(QString, durum);
    QFETCH(QString, neden);
    if (durum == QLatin1String("bos"))
        ayarYaz(QStringLiteral("Ag/DuyuruSunucusu"), QString());
    else if (durum == QLatin1String("kapali"))
        ayarYaz(QStringLiteral("Ag/DuyuruSunucusu"), YerelSunucu::bosAdres());
    else if (durum.contains(QLatin1String("://")))
        ayarYaz(QStringLiteral("Ag/DuyuruSunucusu"), durum);
    else if (durum == QLatin1String("sessiz"))
        m_sunucu->setSessiz(true);
    duyuru_haber w;
    QSignalSpy bitti(&w, &duyuru_haber::sayfaYuklendi);
    if (durum == QLatin1String("sessiz")) {
        // Ended by the limit (1 s in this folder), not before.
        QTRY_COMPARE(m_sunucu->istenenYollar.size(), 1);
        (*m_platform)->saat.ilerlet(999);
        QCoreApplication::processEvents();
        QCOMPARE(bitti.size(), 0);
        (*m_platform)->saat.ilerlet(1);
    }
    QVERIFY(bitti.size() == 1 || bitti.wait(5000));
    QVERIFY(w.WebBrowser1->toPlainText().trimmed().isEmpty());
    QCOMPARE(m_sunucu->istenenYollar.isEmpty(),
             durum != QLatin1String("404") && durum != QLatin1String("sessiz"));
    QVERIFY((*m_platform)->boxes.isEmpty());
    // The window says why its page is empty, in the shop's words: no file or setting named.
    QVERIFY2(!w.durumlbl->isHidden() && w.durumlbl->text().contains(neden), qPrintable(w.durumlbl->text()));
    QCOMPARE(w.durumlbl->text().contains(QStringLiteral("ayarlı değil")), durum == QLatin1String("bos"));
    QVERIFY2(!w.durumlbl->text().contains(QLatin1String("velostra.ini")) &&
                 !w.durumlbl->text().contains(QLatin1String("Ag/")),
             qPrintable(w.durumlbl->text()));
}

void TestKurlar::announcementsHostilePages_data()
{
    QTest::addColumn<QByteArray>("sayfa");
    QTest::addColumn<bool>("uzunlukYok");
    QTest::addColumn<bool>("gosterilir");

    // %D is the test's folder, which holds a red picture and a red style sheet; %S the server,
    // which serves the same picture. None of them may reach the screen.
    const QByteArray metin("<p>DUYURU METNİ</p>");
    QTest::newRow("picture from the disk by a file address")
        << "<img src=\"file://%D/gizli.png\" width=40 height=40>" + metin << false << true;
    QTest::newRow("picture from the disk by a bare path")
        << "<img src=\"%D/gizli.png\">" + metin << false << true;
    QTest::newRow("picture in a data address")
        << "<img src=\"data:image/png;base64," + kirmiziResim().toBase64() + "\">" + metin << false << true;
    QTest::newRow("picture from the server") << "<img src=\"%S/gizli.png\">" + metin << false << true;
    QTest::newRow("table background from the disk")
        << "<table background=\"file://%D/gizli.png\"><tr><td width=200 height=60>x</td></tr></table>" + metin
        << false << true;
    QTest::newRow("style sheet from the disk") << "<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                                                  "href=\"file://%D/gizli.css\"></head><body>" +
                                                      metin + "</body></html>"
                                               << false << true;
    QTest::newRow("style sheet by a bare path")
        << "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%D/gizli.css\"></head><body>" +
               metin + "</body></html>"
        << false << true;
    QTest::newRow("a page at the limit") << duyuruSayfasi(DuyuruSiniri) << false << true;
    QTest::newRow("one byte over, length announced") << duyuruSayfasi(DuyuruSiniri + 1) << false << false;
    QTest::newRow("one byte over, no length, one burst") << duyuruSayfasi(DuyuruSiniri + 1) << true << false;
    QTest::newRow("tables nested 4 deep") << icIceTablolar(4) << false << true;
    // Every level doubles the layout's work: 16 levels of 544 bytes hold the program for
    // seconds, 50 for ever.
    QTest::newRow("tables nested 5 deep") << icIceTablolar(5) << false << false;
    QTest::newRow("tables nested 16 deep") << icIceTablolar(16) << false << false;
    QByteArray genis = metin + "<table>";
    for (int i = 0; i < 30; ++i)
        genis += "<tr><td colspan=1000>x</td></tr>";
    QTest::newRow("a grid stretched by spans") << genis + "</table>" << false << false;
    // Pages that held the program for minutes: each is refused by what it asks of the text
    // engine, before anything lays it out.
    QTest::newRow("4,000 pictures 30,000 high (72 KB)")
        << metin + tekrar("<img height=30000>", 4000) << false << false;
    QTest::newRow("50 pictures 30,000 high") << metin + tekrar("<img height=30000>", 50) << false << false;
    QTest::newRow("tall margins") << metin + tekrar("<p style=\"margin-top:30000px\">x</p>", 100) << false
                                  << false;
    QTest::newRow("huge fonts") << metin + tekrar("<p style=\"font-size:3000px\">DUYURU</p>", 50) << false
                                << false;
    QTest::newRow("8,000 nested tables (120 KB)")
        << metin + tekrar("<table><tr><td>", 8000) << false << false;
    QTest::newRow("8,000 nested lists (64 KB)") << metin + tekrar("<ul><li>", 8000) << false << false;
    // Every size within reason, 800 of them: refused where the layout passes 200,000 pixels.
    QTest::newRow("a page 400,000 pixels tall")
        << metin + tekrar("<p style=\"margin-top:490px\">x</p>", 800) << false << false;
}

void TestKurlar::announcementsHostilePages()
{
    QFETCH(QByteArray, sayfa);
    QFETCH(bool, uzunlukYok);
    QFETCH(bool, gosterilir);

    const QByteArray resim = kirmiziResim();
    QFile dosya(m_folder->path() + QStringLiteral("/gizli.png"));
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write(resim);
    dosya.close();
    QFile stil(m_folder->path() + QStringLiteral("/gizli.css"));
    QVERIFY(stil.open(QIODevice::WriteOnly));
    stil.write("p { color: #ff0000; background-color: #ff0000; font-size: 40px }");
    stil.close();
    m_sunucu->sayfaKoy(QStringLiteral("/gizli.png"), resim, QByteArrayLiteral("image/png"));
    sayfa.replace("%D", m_folder->path().toUtf8()).replace("%S", m_sunucu->adres().toUtf8());
    m_sunucu->sayfaKoy(QStringLiteral("/duyuru/duyuru.htm"), sayfa,
                       QByteArrayLiteral("text/html; charset=utf-8"));
    m_sunucu->setUzunlukYok(uzunlukYok);

    duyuru_haber w;
    QSignalSpy bitti(&w, &duyuru_haber::sayfaYuklendi);
    // The window's clock does not move here: whatever is refused is refused by what the page
    // asks, well before the window's own limit (EnUzunHazirlikMs), and the work behind it ends.
    QVERIFY(bitti.wait(10000));
    // The work behind a refused page ends; a page shown is kept for drawing while it is shown.
    QTRY_COMPARE_WITH_TIMEOUT(DuyuruHazirligi::arkadaSurenler(), gosterilir ? 1 : 0, 10000);
    const QString gorunen = w.WebBrowser1->toPlainText();
    QCOMPARE(gorunen.contains(QStringLiteral("DUYURU METNİ")), gosterilir);
    if (!gosterilir) {
        QVERIFY(gorunen.trimmed().isEmpty());
        QVERIFY(!w.durumlbl->isHidden());
        QVERIFY2(w.durumlbl->text().contains(QStringLiteral("gösterilemeyecek kadar büyük")),
                 qPrintable(w.durumlbl->text()));
    }
    QCOMPARE(kirmiziNoktalar(w.WebBrowser1->grab().toImage()), 0);
    QCOMPARE(m_sunucu->istenenYollar, QStringList{QStringLiteral("/duyuru/duyuru.htm")});
    QVERIFY((*m_platform)->boxes.isEmpty());
    w.reject();
    QTRY_COMPARE(DuyuruHazirligi::arkadaSurenler(), 0);
}

void TestKurlar::announcementsNotReadyInTimeRefused()
{
    m_sunucu->sayfaKoy(QStringLiteral("/duyuru/duyuru.htm"), QByteArray("<p>DUYURU METNİ</p>"),
                       QByteArrayLiteral("text/html; charset=utf-8"));
    HavuzuTut havuz;
    duyuru_haber w;
    QSignalSpy bitti(&w, &duyuru_haber::sayfaYuklendi);
    // The page is in and waits for a thread: the window gives it up at its limit on its clock,
    // not before.
    QTRY_VERIFY(w.hazirlaniyor());
    (*m_platform)->saat.ilerlet(duyuru_haber::EnUzunHazirlikMs - 1);
    QCoreApplication::processEvents();
    QCOMPARE(bitti.size(), 0);
    QVERIFY(w.yukleniyor());
    (*m_platform)->saat.ilerlet(1);
    QCOMPARE(bitti.size(), 1);
    QVERIFY(!w.hazirlaniyor());
    QVERIFY(!w.yukleniyor());
    QVERIFY2(w.durumlbl->text().contains(QStringLiteral("zamanında hazırlanamadı")),
             qPrintable(w.durumlbl->text()));
    // The work, once it gets a thread, stops and hands nothing over.
    havuz.birak();
    QTRY_COMPARE(DuyuruHazirligi::arkadaSurenler(), 0);
    QCoreApplication::processEvents();
    QVERIFY(w.WebBrowser1->toPlainText().trimmed().isEmpty());
    QCOMPARE(bitti.size(), 1);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestKurlar::announcementsWindowClosesWhileThePageIsMadeReady_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("close box") << false;
    QTest::newRow("Esc") << true;
}

void TestKurlar::announcementsWindowClosesWhileThePageIsMadeReady()
{
    QFETCH(bool, esc);
    m_sunucu->sayfaKoy(QStringLiteral("/duyuru/duyuru.htm"), QByteArray("<p>DUYURU METNİ</p>"),
                       QByteArrayLiteral("text/html; charset=utf-8"));
    HavuzuTut havuz;
    bool calisiyordu = false;
    bool kapandi = false;
    // Opened modal, as the options hub and the customer list open it.
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *w = static_cast<duyuru_haber *>(d);
        QTRY_VERIFY(w->hazirlaniyor());
        calisiyordu = true;
        if (esc)
            QTest::keyClick(w->WebBrowser1, Qt::Key_Escape);
        else
            w->close();
        kapandi = !w->isVisible();
    };
    duyuru_haber w;
    QCOMPARE(platform::current().execModal(&w), int(QDialog::Rejected));
    QVERIFY(calisiyordu);
    QVERIFY(kapandi);
    QVERIFY(!w.hazirlaniyor());
    havuz.birak();
    QTRY_COMPARE(DuyuruHazirligi::arkadaSurenler(), 0);
    QCoreApplication::processEvents();
    QVERIFY(w.WebBrowser1->toPlainText().trimmed().isEmpty());
}

void TestKurlar::announcementsWindowGoneBeforeThePageIsReady()
{
    m_sunucu->sayfaKoy(QStringLiteral("/duyuru/duyuru.htm"), QByteArray("<p>DUYURU METNİ</p>"),
                       QByteArrayLiteral("text/html; charset=utf-8"));
    HavuzuTut havuz;
    {
        duyuru_haber w;
        QTRY_VERIFY(w.hazirlaniyor());
    }
    havuz.birak();
    QTRY_COMPARE(DuyuruHazirligi::arkadaSurenler(), 0);
    QCoreApplication::processEvents();
}

void TestKurlar::announcementsWindowAnswersWhileAHeavyPageIsShown_data()
{
    QTest::addColumn<QByteArray>("sayfa");
    QTest::newRow("tables 4 deep, 3,500 cells") << agirTablolar();
    QTest::newRow("one word of 100 KB") << "<p>DUYURU METNİ</p><p>" + tekrar("KASA", 25 * 1024) + "</p>";
}

void TestKurlar::announcementsWindowAnswersWhileAHeavyPageIsShown()
{
    // Pages every check accepts that take the text engine seconds to lay out: the window's thread
    // never does that work. While the pool's threads are held, the fetched page is neither laid out
    // nor shown (the window answering and closing meanwhile has tests of its own); let go, the page
    // is made ready away from the window and shown. Scrolled to its end, the view asks the work for
    // the picture of that end and shows it when it comes, never drawing the page itself. The
    // window's clock stands still: however long the work takes here, the page is not given up.
    QFETCH(QByteArray, sayfa);
    QVERIFY(duyurusayfasi::sinirlarIcinde(duyurusayfasi::isaretlemeyiOlc(QString::fromUtf8(sayfa))));
    m_sunucu->sayfaKoy(QStringLiteral("/duyuru/duyuru.htm"), sayfa,
                       QByteArrayLiteral("text/html; charset=utf-8"));
    std::optional<HavuzuTut> havuz(std::in_place);
    duyuru_haber w;
    QSignalSpy bitti(&w, &duyuru_haber::sayfaYuklendi);
    QSignalSpy istenen(w.WebBrowser1, &DuyuruGorunumu::resimIstendi);
    w.show();
    QTRY_VERIFY(w.hazirlaniyor());
    QCoreApplication::processEvents();
    QVERIFY(bitti.isEmpty());
    QVERIFY(w.WebBrowser1->toPlainText().isEmpty());
    QVERIFY(istenen.isEmpty());
    QVERIFY(w.hazirlaniyor());
    havuz.reset();

    // Made ready and drawn on the pool's threads; the page can take long there.
    QTRY_VERIFY_WITH_TIMEOUT(!bitti.isEmpty(), 120000);
    QVERIFY2(w.durumlbl->isHidden(), qPrintable(w.durumlbl->text()));
    QVERIFY(w.WebBrowser1->toPlainText().contains(QStringLiteral("DUYURU METNİ")));
    QTRY_VERIFY_WITH_TIMEOUT(w.WebBrowser1->resimTam(), 120000);
    QScrollBar *cubuk = w.WebBrowser1->verticalScrollBar();
    QVERIFY(cubuk->maximum() > 5000);
    istenen.clear();
    cubuk->setValue(cubuk->maximum());
    // The end is asked for, not drawn here: no picture of it yet.
    QCOMPARE(istenen.size(), 1);
    QVERIFY(istenen.first().first().toRect().contains(w.WebBrowser1->gorunenAlan()));
    QVERIFY(!w.WebBrowser1->resimTam());
    QTRY_VERIFY_WITH_TIMEOUT(w.WebBrowser1->resimTam(), 120000);
    // The end of the page is on the screen: its text, not an empty view.
    const QImage ekran = w.WebBrowser1->viewport()->grab().toImage();
    int koyu = 0;
    for (int y = 0; y < ekran.height(); ++y)
        for (int x = 0; x < ekran.width(); ++x)
            koyu += qGray(ekran.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY(koyu > 100);
    w.close();
    QTRY_COMPARE(DuyuruHazirligi::arkadaSurenler(), 0);
}

QTEST_MAIN(TestKurlar)
#include "tst_kurlar.moc"
