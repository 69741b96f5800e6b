// The chooser's whole-file list without a window: every product's key in the Turkish order of
// names, straight from the name index, and what the read leaves on the connection.

#include "chooser/urunsecimi.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QTest>

namespace {

qint64 onbellek(VeriBaglanti &vb)
{
    vb.KayitDizisiOLUSTUR(QStringLiteral("PRAGMA cache_size"));
    const qint64 deger = vb.hucre(0, 0).toLongLong();
    vb.KayitDizisiKAPAT();
    return deger;
}

} // namespace

class TestUrunSecimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tumAnahtarlar();
    void okunamayinca();
};

// Names in the alphabet's order (I before İ, S before Ş, Ç after C), letter case aside; equal
// names by key, whatever the order they were written in; a product without a name first. The
// connection's page cache is as it was after the walk.
void TestUrunSecimi::tumAnahtarlar()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QList<QPair<int, QVariant>> urunler{
        {1, QStringLiteral("ŞEKER")},     {2, QStringLiteral("SABUN")}, {40, QStringLiteral("ÇAY 500 G")},
        {3, QStringLiteral("çay 500 g")}, {5, QStringLiteral("ARMUT")}, {6, QVariant()},
        {7, QStringLiteral("İNCİR")},     {8, QStringLiteral("IŞIK")},  {9, QStringLiteral("CEVİZ")},
        {10, QStringLiteral("ÜZÜM")},     {11, QStringLiteral("UN")},   {12, QStringLiteral("ÇAY 500 G")}};
    for (const auto &[otokod, ad] : urunler)
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO URUNLER (otokod, barkod, uruncinsi) VALUES (?, ?, ?)"),
                        {otokod, QStringLiteral("869%1").arg(otokod), ad}));
    auto vb = tf.connect();
    const qint64 once = onbellek(*vb);
    QCOMPARE(urunsecimi::tumAnahtarlar(*vb), (QVector<qint64>{6, 5, 9, 3, 12, 40, 8, 7, 2, 1, 11, 10}));
    QCOMPARE(onbellek(*vb), once);
    QVERIFY(!vb->hataVar());
}

// A file the keys cannot be read from gives no rows and says why in a box; the connection's page
// cache is as it was.
void TestUrunSecimi::okunamayinca()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    platform::ScriptedScope scripted;
    tf.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY"), QStringLiteral("1,00"));
    QVERIFY(tf.exec(QStringLiteral("DROP INDEX URUNLER_uruncinsi")));
    QVERIFY(tf.exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    auto vb = tf.connect();
    const qint64 once = onbellek(*vb);
    QVERIFY(urunsecimi::tumAnahtarlar(*vb).isEmpty());
    QCOMPARE(scripted->boxes.size(), 1);
    QVERIFY(scripted->boxes.first().text.contains(QStringLiteral("URUNLER")));
    QCOMPARE(onbellek(*vb), once);
}

QTEST_GUILESS_MAIN(TestUrunSecimi)
#include "tst_urunsecimi.moc"
