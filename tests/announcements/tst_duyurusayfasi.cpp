// The announcements page before the text engine sees it, without a window: what its markup is
// counted as, and its bytes read as text by the character set the page declares.

#include "announcements/duyurusayfasi.h"

#include <QStringEncoder>
#include <QTest>

// Built with QTEST_APPLESS_MAIN, so the counting and the decoding below run with no application
// object at all.
class TestDuyuruSayfasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markupCounted_data();
    void markupCounted();
    void pageReadByItsCharacterSet_data();
    void pageReadByItsCharacterSet();
};

// Each row gives the counts isaretlemeyiOlc must report for the page: elements, pictures, the
// deepest nesting and the style rules.
void TestDuyuruSayfasi::markupCounted_data()
{
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<int>("etiket");
    QTest::addColumn<int>("resim");
    QTest::addColumn<int>("derinlik");
    QTest::addColumn<int>("stil");

    // Upper case and a self-closing slash still make each one an element and a picture, and none
    // of them holds another, so the depth stays 0.
    QTest::newRow("pictures") << QStringLiteral("<img><IMG src=a.png><img/>") << 3 << 3 << 0 << 0;
    // Comment markers and quoted attribute values are skipped as text, so only the paragraph
    // counts: one element, depth 1.
    QTest::newRow("a picture in a comment or a value is none")
        << QStringLiteral("<!-- <img> --><p title=\"<img>\">x</p>") << 1 << 0 << 1 << 0;
    // Seven elements in all (three p, one ul, three li). A new p or li closes the one before, so
    // the depth of 3 is the last p, the ul and one li.
    QTest::newRow("paragraphs and list items do not nest in themselves")
        << QStringLiteral("<p>a<p>b<p>c<ul><li>1<li>2<li>3") << 7 << 0 << 3 << 0;
    // Ten ul and li pairs make 20 elements, each opened inside the one before, so the depth is
    // also 20.
    QTest::newRow("lists nest") << QStringLiteral("<ul><li>").repeated(10) << 20 << 0 << 20 << 0;
    // The style element is one element at depth 1. Its two selector blocks count as two rules,
    // even though one of them is empty.
    QTest::newRow("style rules") << QStringLiteral("<style>p { color: red } b { }</style>") << 1 << 0 << 1
                                 << 2;
    // Escaped brackets are character references, not tags, so every count is zero.
    QTest::newRow("text that is no tag") << QStringLiteral("3 &lt; 4 &#60;table&#62;") << 0 << 0 << 0 << 0;
}

void TestDuyuruSayfasi::markupCounted()
{
    QFETCH(QString, sayfa);
    const duyurusayfasi::Isaretleme olcu = duyurusayfasi::isaretlemeyiOlc(sayfa);
    QTEST(int(olcu.etiket), "etiket");
    QTEST(int(olcu.resim), "resim");
    QTEST(int(olcu.derinlik), "derinlik");
    QTEST(int(olcu.stilKurali), "stil");
}

// Each row is raw bytes as they would arrive. Every row must decode to the same paragraph,
// whatever encoding or declaration it uses.
void TestDuyuruSayfasi::pageReadByItsCharacterSet_data()
{
    // "Şubat güncellemesi: ışık İZMİR" in the Turkish single-byte code page (windows-1254 and
    // ISO-8859-9 agree on these letters), written byte by byte.
    const QByteArray turkce("\xDE"
                            "ubat g\xFC"
                            "ncellemesi: \xFD\xFE\xFD"
                            "k \xDDZM\xDDR");
    const QByteArray utf8 = QStringLiteral("Şubat güncellemesi: ışık İZMİR").toUtf8();
    const QString paragraf = QStringLiteral("<p>Şubat güncellemesi: ışık İZMİR</p>");
    QStringEncoder utf16le(QStringEncoder::Utf16LE);
    // Two explicit bytes FF FE open the page, ahead of the little-endian encoding of the
    // paragraph.
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray(utf16le(paragraf));
    QTest::addColumn<QByteArray>("sayfa");
    QTest::newRow("UTF-8, nothing declared") << "<p>" + utf8 + "</p>";
    QTest::newRow("UTF-8 with its byte-order mark") << "\xEF\xBB\xBF<p>" + utf8 + "</p>";
    QTest::newRow("UTF-16 with its byte-order mark") << utf16;
    QTest::newRow("windows-1254 in a meta charset")
        << "<html><head><meta charset=\"windows-1254\"></head><body><p>" + turkce + "</p></body></html>";
    QTest::newRow("ISO-8859-9 in the content type")
        << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-9\">"
           "</head><body><p>" +
               turkce + "</p></body></html>";
    // A declared name that no codec knows must not stop the decoding. The bytes are then read as
    // UTF-8.
    QTest::newRow("a character set no one knows: UTF-8")
        << "<meta charset=\"x-yok-boyle\"><p>" + utf8 + "</p>";
}

void TestDuyuruSayfasi::pageReadByItsCharacterSet()
{
    QFETCH(QByteArray, sayfa);
    // The check is for containment, so a decoded byte-order mark or the declaring markup around
    // the paragraph does not matter.
    const QString metin = duyurusayfasi::metneCevir(sayfa);
    QVERIFY2(metin.contains(QStringLiteral("<p>Şubat güncellemesi: ışık İZMİR</p>")), qPrintable(metin));
}

QTEST_APPLESS_MAIN(TestDuyuruSayfasi)
#include "tst_duyurusayfasi.moc"
