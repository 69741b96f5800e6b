// The announcements page made ready for the view, without a window or a server: the count of
// its markup set against the text engine's own parse, and the limits that refuse a page before
// and while it is laid out.

#include "announcements/duyurubelgesi.h"
#include "announcements/duyurusayfasi.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <ctime>

namespace {

QString tekrar(const QString &parca, int kez)
{
    return parca.repeated(kez);
}

// How deep the engine itself nests the tables of a page.
int motorunTabloDerinligi(const QTextFrame *cerceve)
{
    int enDerin = 0;
    for (const QTextFrame *cocuk : cerceve->childFrames()) {
        const int tablo = qobject_cast<const QTextTable *>(cocuk) ? 1 : 0;
        enDerin = std::max(enDerin, tablo + motorunTabloDerinligi(cocuk));
    }
    return enDerin;
}

// The pixels of a drawn page in the blue its text was given.
int maviSayisi(const QImage &resim)
{
    int sayi = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            sayi += c.alpha() > 200 && c.blue() > 200 && c.red() < 60 ? 1 : 0;
        }
    return sayi;
}

} // namespace

class TestDuyuruBelgesi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableNestingNeverBelowTheEngines_data();
    void tableNestingNeverBelowTheEngines();
    void pageLimits_data();
    void pageLimits();
    void voidElementsHideNothing_data();
    void voidElementsHideNothing();
    void givenUpWorkGivesNothing();
    void refusedPageReadNoFurtherThanItsLimit_data();
    void refusedPageReadNoFurtherThanItsLimit();
    void readyPageDrawnByAreas();
};

void TestDuyuruBelgesi::tableNestingNeverBelowTheEngines_data()
{
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<int>("sayim"); // what the count finds

    QTest::newRow("two nested") << QStringLiteral(
                                       "<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>")
                                << 2;
    QTest::newRow("closed tables side by side")
        << QStringLiteral("<table><tr><td>a</td></tr></table><table><tr><td>b</td></tr></table>") << 1;
    QTest::newRow("a close in a comment closes nothing")
        << QStringLiteral("<table><tr><td><!-- </table> --><table><tr><td>x") << 2;
    QTest::newRow("a close in a quoted value closes nothing")
        << QStringLiteral("<table><tr><td><p title=\"</table>\"><table><tr><td>x") << 2;
    QTest::newRow("a close in a declaration closes nothing")
        << QStringLiteral("<table><tr><td><!x </table>><table><tr><td>x") << 2;
    QTest::newRow("an unclosed quote swallows the rest")
        << QStringLiteral("<table><tr><td><p title=\"x></table><table><tr><td>y") << 1;
    QTest::newRow("a close in a script closes")
        << QStringLiteral("<table><tr><td><script></table></script><table><tr><td>x") << 1;
    QTest::newRow("capitals and blanks")
        << QStringLiteral("< TABLE ><TR><TD>< TABLE><tr><td>x< /table>< /TABLE >") << 2;
    QTest::newRow("a quoted name") << QStringLiteral("<\"table\"><tr><td><table><tr><td>x") << 2;
    QTest::newRow("in an open paragraph") << QStringLiteral("<p><table><tr><td><p><table><tr><td>x") << 2;
    QTest::newRow("a cell's close ends the tables in it")
        << QStringLiteral("<table><tr><td><table><tr><td>x</td></tr></table></td><td><table><tr><td>y") << 2;
    QTest::newRow("self-closed tables hold nothing") << QStringLiteral("<table/><table /><td>x") << 1;
    QTest::newRow("a stray row makes its table") << QStringLiteral("<tr><td>x") << 1;
    // Without a single table tag: every cell after a closed row starts a table in the last one.
    QTest::newRow("closed rows nest the cells after them") << tekrar(QStringLiteral("<td>x</tr>"), 4) << 4;
    // The engine makes a table of a cell in a table without rows, but keeps only one of the two:
    // the count takes both.
    QTest::newRow("a cell without a row") << QStringLiteral("<table><td>x") << 2;
    QTest::newRow("thousands deep") << tekrar(QStringLiteral("<td>x</tr>"), 3000)
                                    << int(duyurusayfasi::EnDerinTablo + 1);
}

void TestDuyuruBelgesi::tableNestingNeverBelowTheEngines()
{
    QFETCH(QString, sayfa);
    QFETCH(int, sayim);
    const duyurusayfasi::Isaretleme olcu = duyurusayfasi::isaretlemeyiOlc(sayfa);
    QCOMPARE(olcu.tabloDerinligi, sayim);
    // A refused page goes no further (the count stopped at the limit).
    if (!duyurusayfasi::sinirlarIcinde(olcu))
        return;
    QTextDocument belge;
    belge.setHtml(sayfa);
    const int motor = motorunTabloDerinligi(belge.rootFrame());
    QVERIFY2(motor <= sayim, qPrintable(QStringLiteral("the engine nests %1 deep").arg(motor)));
}

void TestDuyuruBelgesi::pageLimits_data()
{
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<bool>("kabul");

    const QString p = QStringLiteral("<p>Kasa programının yeni sürümü Şubat ayında çıktı.</p>");
    QTest::newRow("plain text") << p << true;
    QTest::newRow("100 pictures") << tekrar(QStringLiteral("<img width=20 height=20>"), 100) + p << true;
    QTest::newRow("101 pictures") << tekrar(QStringLiteral("<img width=20 height=20>"), 101) + p << false;
    QTest::newRow("a picture 2000 high") << QStringLiteral("<img height=2000>") + p << true;
    QTest::newRow("a picture 30000 high") << QStringLiteral("<img height=30000>") + p << false;
    QTest::newRow("a picture 30000 wide") << QStringLiteral("<img width=30000>") + p << false;
    QTest::newRow("a margin of 500") << QStringLiteral("<p style=\"margin-top:500px\">x</p>") << true;
    QTest::newRow("a margin of 30000") << QStringLiteral("<p style=\"margin-top:30000px\">x</p>") << false;
    QTest::newRow("a margin of -30000") << QStringLiteral("<p style=\"margin-left:-30000px\">x</p>") << false;
    QTest::newRow("text indented 30000") << QStringLiteral("<p style=\"text-indent:30000px\">x</p>") << false;
    QTest::newRow("lines 30000 high") << QStringLiteral("<p style=\"line-height:30000px\">x</p>") << false;
    QTest::newRow("lines at 200 %") << QStringLiteral("<p style=\"line-height:200%\">x<br>y</p>") << true;
    QTest::newRow("cells padded by 30000")
        << QStringLiteral("<table cellpadding=30000><tr><td>x</td></tr></table>") << false;
    QTest::newRow("cells 30000 apart")
        << QStringLiteral("<table cellspacing=30000><tr><td>x</td><td>y</td></tr></table>") << false;
    QTest::newRow("a border of 30000")
        << QStringLiteral("<table border=30000><tr><td>x</td></tr></table>") << false;
    QTest::newRow("a table 30000 wide")
        << QStringLiteral("<table width=30000><tr><td>x</td></tr></table>") << false;
    QTest::newRow("a table at 1000 %")
        << QStringLiteral("<table width=1000%><tr><td>x</td></tr></table>") << false;
    QTest::newRow("a cell 30000 wide")
        << QStringLiteral("<table><tr><td width=30000>x</td></tr></table>") << false;
    QTest::newRow("a rule 30000 wide") << QStringLiteral("<hr width=30000>") + p << false;
    QTest::newRow("a font of 144 px") << QStringLiteral("<p style=\"font-size:144px\">x</p>") << true;
    QTest::newRow("a font of 3000 px") << QStringLiteral("<p style=\"font-size:3000px\">x</p>") << false;
    QTest::newRow("a font of 3000 pt") << QStringLiteral("<p style=\"font-size:3000pt\">x</p>") << false;
    QTest::newRow("letters 1000 apart")
        << QStringLiteral("<p style=\"letter-spacing:1000px\">xyz</p>") << false;
    QTest::newRow("words 1000 apart")
        << QStringLiteral("<p style=\"word-spacing:1000px\">x y z</p>") << false;
    QTest::newRow("lists 20 deep") << tekrar(QStringLiteral("<ul><li>x"), 20) << true;
    QTest::newRow("lists 40 deep") << tekrar(QStringLiteral("<ul><li>x"), 40) << false;
    QTest::newRow("tables 4 deep") << tekrar(QStringLiteral("<table><tr><td>x"), 4) << true;
    QTest::newRow("tables 5 deep") << tekrar(QStringLiteral("<table><tr><td>x"), 5) << false;
    QString genis = QStringLiteral("<table>");
    for (int i = 0; i < 30; ++i)
        genis += QStringLiteral("<tr><td colspan=1000>x</td></tr>");
    QTest::newRow("a grid stretched by spans") << genis + QStringLiteral("</table>") << false;
    QTest::newRow("4000 elements") << tekrar(QStringLiteral("<p>x"), 4000) << true;
    QTest::newRow("4001 elements") << tekrar(QStringLiteral("<p>x"), 4001) << false;
    QTest::newRow("1001 style rules")
        << QStringLiteral("<style>") + tekrar(QStringLiteral("p{}"), 1001) + QStringLiteral("</style>") + p
        << false;
    // Each size within its limit, the page past its height: refused where the layout passes it.
    QTest::newRow("a page 75000 high")
        << tekrar(QStringLiteral("<p style=\"margin-top:490px\">x</p>"), 150) << true;
    QTest::newRow("a page 250000 high")
        << tekrar(QStringLiteral("<p style=\"margin-top:490px\">x</p>"), 500) << false;
    QTest::newRow("a line 100000 wide")
        << QStringLiteral("<pre>") + QString(15000, u'W') + QStringLiteral("</pre>") << false;
}

void TestDuyuruBelgesi::pageLimits()
{
    QFETCH(QString, sayfa);
    QFETCH(bool, kabul);
    const std::atomic<bool> surer{false};
    const std::unique_ptr<DuyuruBelgesi> belge =
        duyuruBelgesiHazirla(sayfa, QApplication::font(), 900, surer);
    QCOMPARE(bool(belge), kabul);
    if (belge)
        QVERIFY(!belge->toPlainText().isEmpty());
}

void TestDuyuruBelgesi::voidElementsHideNothing_data()
{
    // An element that holds nothing by its kind, left open in the page's body as pages leave it:
    // what follows it is shown and drawn.
    QTest::addColumn<QString>("oge");
    QTest::newRow("a style sheet link") << QStringLiteral("<link rel=\"stylesheet\" href=\"/stil.css\">");
    QTest::newRow("a link in capitals") << QStringLiteral("<LINK REL=icon HREF=/a.ico>");
    QTest::newRow("a bare link") << QStringLiteral("<link>");
    QTest::newRow("a link whose value holds a '>'") << QStringLiteral("<link title=\"a > b\" href=x>");
    QTest::newRow("a link in a paragraph") << QStringLiteral("<p>ara<link rel=x>");
    QTest::newRow("a link in a cell")
        << QStringLiteral("<table><tr><td>hücre<link rel=x></td></tr></table><div><link rel=y>");
    QTest::newRow("a link already closed") << QStringLiteral("<link rel=x/>");
    QTest::newRow("a meta tag") << QStringLiteral("<meta name=a content=b>");
    QTest::newRow("a base") << QStringLiteral("<base href=\"/\">");
    QTest::newRow("an input") << QStringLiteral("<input type=text>");
    QTest::newRow("a source and a track") << QStringLiteral("<source src=a.mp4><track src=a.vtt>");
    QTest::newRow("a line break opportunity") << QStringLiteral("<wbr>");
    QTest::newRow("one of each") << QStringLiteral(
        "<area><base><br><col><embed><hr><img><input><link><meta><param><source><track><wbr>");
}

void TestDuyuruBelgesi::voidElementsHideNothing()
{
    QFETCH(QString, oge);
    const std::atomic<bool> surer{false};
    const std::unique_ptr<DuyuruBelgesi> belge =
        duyuruBelgesiHazirla(QStringLiteral("<html><body><h1>Yeni sürüm</h1>") + oge +
                                 QStringLiteral("<p>Şubat güncellemesi</p><p>SON DUYURU</p></body></html>"),
                             QApplication::font(), 900, surer);
    QVERIFY(belge);
    const QString metin = belge->toPlainText();
    QVERIFY2(metin.contains(QStringLiteral("Şubat güncellemesi")) &&
                 metin.contains(QStringLiteral("SON DUYURU")),
             qPrintable(metin));
    // The last paragraph is laid out and drawn where it stands: its text in the colour given.
    const QTextBlock son = belge->lastBlock();
    QCOMPARE(son.text(), QStringLiteral("SON DUYURU"));
    const QRect alan = belge->documentLayout()->blockBoundingRect(son).toAlignedRect();
    QVERIFY(alan.height() > 5);
    QPalette renkler;
    renkler.setColor(QPalette::Text, QColor(0, 0, 255));
    const int mavi = maviSayisi(duyuruResmi(*belge, alan, 1.0, renkler));
    QVERIFY2(mavi > 30, qPrintable(QString::number(mavi)));
}

void TestDuyuruBelgesi::givenUpWorkGivesNothing()
{
    const std::atomic<bool> vazgecildi{true};
    QVERIFY(!duyuruBelgesiHazirla(QStringLiteral("<p>DUYURU</p>"), QApplication::font(), 900, vazgecildi));
}

void TestDuyuruBelgesi::refusedPageReadNoFurtherThanItsLimit_data()
{
    // A page of the largest size the window takes (128 KB), every element of it left open:
    // teletype text 16,384 deep, then 16,384 cells, each of which makes the engine look for the
    // row it lacks through all that is open, name by name. Read whole, that is hundreds of
    // millions of steps; the page passes the nesting limit at its 65th element. Made ready as the
    // window makes it, or given up (the window closed) before the work starts.
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<bool>("vazgecildi");
    const QString sayfa = tekrar(QStringLiteral("<tt>"), 16384) + tekrar(QStringLiteral("<td>"), 16384);
    QTest::newRow("128 KB of open elements") << sayfa << false;
    QTest::newRow("128 KB of open elements, given up") << sayfa << true;
}

void TestDuyuruBelgesi::refusedPageReadNoFurtherThanItsLimit()
{
    QFETCH(QString, sayfa);
    QFETCH(bool, vazgecildi);
    QVERIFY(sayfa.size() <= 128 * 1024);
    QVERIFY(!duyurusayfasi::sinirlarIcinde(duyurusayfasi::isaretlemeyiOlc(sayfa)));
    const std::atomic<bool> bayrak{vazgecildi};
    // The work's own processor time, as the kernel counts it for this thread: reading the page
    // whole took seconds; stopping where it passes the limit takes a small fraction of a
    // millisecond, so a tenth of a second leaves room for any machine and any sanitizer.
    const auto islemciZamani = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    const qint64 once = islemciZamani();
    const std::unique_ptr<DuyuruBelgesi> belge =
        duyuruBelgesiHazirla(sayfa, QApplication::font(), 900, bayrak);
    const qint64 sure = islemciZamani() - once;
    QVERIFY(!belge);
    QVERIFY2(sure < 100000000, qPrintable(QStringLiteral("%1 ms of processor time").arg(sure / 1000000)));
}

void TestDuyuruBelgesi::readyPageDrawnByAreas()
{
    // A ready page is drawn where it was laid out, an area at a time, in the colours given: its
    // text where the page has text, nothing below its end.
    const std::atomic<bool> surer{false};
    const std::unique_ptr<DuyuruBelgesi> belge = duyuruBelgesiHazirla(
        QStringLiteral("<h1>Yeni sürüm</h1><p>Şubat</p>"), QApplication::font(), 900, surer);
    QVERIFY(belge);
    QCOMPARE(belge->textWidth(), 900.0);
    QPalette renkler;
    renkler.setColor(QPalette::Text, QColor(0, 0, 255));
    const QImage ust = duyuruResmi(*belge, QRect(0, 0, 900, int(belge->size().height())), 2.0, renkler);
    QCOMPARE(ust.size(), QSize(1800, 2 * int(belge->size().height())));
    QVERIFY(maviSayisi(ust) > 50);
    const QImage alt =
        duyuruResmi(*belge, QRect(0, int(belge->size().height()) + 10, 900, 300), 1.0, renkler);
    QCOMPARE(maviSayisi(alt), 0);
}

QTEST_MAIN(TestDuyuruBelgesi)
#include "tst_duyurubelgesi.moc"
