// A list's keys read a block at a time: whichever rows are asked for, in whichever order, each
// row's key is the one the statement gives at that place when read whole, across the blocks'
// edges; the whole list and the row of a key are the statement's; a statement the file cannot
// answer gives no keys.

#include "data/anahtarlistesi.h"
#include "data/veribaglanti.h"
#include "tests/support/testfolder.h"

#include <QTest>

class TestAnahtarListesi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bloklarButunListeyleAyni_data();
    void bloklarButunListeyleAyni();
    void okunamayanListe();
};

void TestAnahtarListesi::bloklarButunListeyleAyni_data()
{
    QTest::addColumn<int>("sayi");
    constexpr int B = AnahtarListesi::BlokBoyu;
    QTest::newRow("empty") << 0;
    QTest::newRow("one row") << 1;
    QTest::newRow("one block") << B;
    QTest::newRow("a row past a block") << B + 1;
    QTest::newRow("three blocks, the last part full") << 2 * B + 300;
}

void TestAnahtarListesi::bloklarButunListeyleAyni()
{
    QFETCH(int, sayi);
    TestFolder tf;
    QVERIFY(tf.isValid());
    // Names that sort otherwise than the keys, a name shared by many keys (ordered by key).
    QVERIFY(tf.exec(QStringLiteral("CREATE TABLE LISTE (k INTEGER PRIMARY KEY, ad TEXT)")));
    QVERIFY(
        tf.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 WHERE ? > 0 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < ?) INSERT INTO LISTE (k, ad) SELECT i * 3, "
                               "printf('%05d', (i * 7919) % 1500) FROM n"),
                {sayi, sayi}));
    const QString sorgu = QStringLiteral("SELECT k FROM LISTE WHERE k > ? ORDER BY ad, k");
    QVector<qint64> butun;
    for (const QStringList &r : tf.rows(sorgu, {0}))
        butun.append(r.value(0).toLongLong());
    QCOMPARE(butun.size(), sayi);

    auto vb = tf.connect();
    AnahtarListesi liste;
    liste.ayarla(*vb, sorgu, {0}, sayi);
    QCOMPARE(liste.sayi(), qint64(sayi));
    // The last row first, then every other row from the top, then the rest from the bottom up.
    QVector<qint64> okunan(sayi);
    if (sayi > 0)
        okunan[sayi - 1] = liste.anahtar(sayi - 1);
    for (int r = 0; r < sayi; r += 2)
        okunan[r] = liste.anahtar(r);
    for (int r = sayi - 1; r >= 0; --r)
        if (r % 2)
            okunan[r] = liste.anahtar(r);
    QCOMPARE(okunan, butun);
    QVERIFY(!liste.tamMi());
    QCOMPARE(liste.anahtar(-1), qint64(0));
    QCOMPARE(liste.anahtar(sayi), qint64(0));
    for (int r : {0, sayi / 2, sayi - 1}) {
        if (r >= 0 && r < sayi)
            QCOMPARE(liste.satirBul(butun[r]), qint64(r));
    }
    QCOMPARE(liste.satirBul(1), qint64(-1));
    QCOMPARE(liste.hepsi(), std::optional<QVector<qint64>>(butun));
    QVERIFY(liste.tamMi());
    if (sayi > 0)
        QCOMPARE(liste.anahtar(sayi - 1), butun.last());

    // A list given whole answers the same.
    AnahtarListesi verilen;
    verilen.ayarla(butun);
    QCOMPARE(verilen.sayi(), qint64(sayi));
    QCOMPARE(verilen.hepsi(), std::optional<QVector<qint64>>(butun));
    if (sayi > 0)
        QCOMPARE(verilen.satirBul(butun.last()), qint64(sayi - 1));
}

void TestAnahtarListesi::okunamayanListe()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    auto vb = tf.connect();
    AnahtarListesi liste;
    liste.ayarla(*vb, QStringLiteral("SELECT k FROM OLMAYAN ORDER BY k"), {}, 5);
    QCOMPARE(liste.anahtar(0), qint64(0));
    QCOMPARE(liste.hepsi(), std::optional<QVector<qint64>>());
    QCOMPARE(liste.satirBul(1), qint64(-1));
    liste.temizle();
    QCOMPARE(liste.sayi(), qint64(0));
    QCOMPARE(liste.anahtar(0), qint64(0));
}

QTEST_GUILESS_MAIN(TestAnahtarListesi)
#include "tst_anahtarlistesi.moc"
