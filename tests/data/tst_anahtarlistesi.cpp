// A list's keys read whole at its load and kept: they are the statement's keys in its order; a
// re-sort orders the same keys by the statement's new order, leaving out a row added meanwhile by
// another connection and putting a deleted one last; a statement the file cannot answer gives no
// keys. The reads of one AnlikOkuma see one moment: a row another connection writes between them
// is in neither.

#include "data/anahtarlistesi.h"
#include "data/deyim.h"
#include "data/veribaglanti.h"
#include "tests/support/testfolder.h"

#include <QTest>

class TestAnahtarListesi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statementsKeys_data();
    void statementsKeys();
    void resortKeepsTheListedKeys_data();
    void resortKeepsTheListedKeys();
    void unreadableStatement();
    void oneMomentOfTheFile();
};

namespace {

const QString Sorgu = QStringLiteral("SELECT k FROM LISTE WHERE k > ? ORDER BY ad, k");

// Names that sort otherwise than the keys, a name shared by many keys (ordered by key).
bool listeYaz(const TestFolder &tf, int sayi)
{
    return tf.exec(QStringLiteral("CREATE TABLE LISTE (k INTEGER PRIMARY KEY, ad TEXT)")) &&
           tf.exec(
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 WHERE ? > 0 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO LISTE (k, ad) SELECT i * 3, "
                              "printf('%05d', (i * 7919) % 1500) FROM n"),
               {sayi, sayi});
}

QVector<qint64> anahtarlar(const TestFolder &tf, const QString &sql)
{
    QVector<qint64> sonuc;
    for (const QStringList &r : tf.rows(sql, {0}))
        sonuc.append(r.value(0).toLongLong());
    return sonuc;
}

} // namespace

void TestAnahtarListesi::statementsKeys_data()
{
    QTest::addColumn<int>("sayi");
    QTest::addColumn<int>("beklenen"); // the room made before the keys are read
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one row") << 1 << 0;
    QTest::newRow("many rows") << 3000 << 0;
    QTest::newRow("many rows, room for all") << 3000 << 3000;
    QTest::newRow("many rows, room for fewer") << 3000 << 10;
    // A count far past the rows (a file of many deleted keys) leaves no such room behind.
    QTest::newRow("one row, room for a million") << 1 << 1000000;
}

void TestAnahtarListesi::statementsKeys()
{
    QFETCH(int, sayi);
    QFETCH(int, beklenen);
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(listeYaz(tf, sayi));
    const QVector<qint64> butun = anahtarlar(tf, Sorgu);
    QCOMPARE(butun.size(), sayi);

    auto vb = tf.connect();
    AnahtarListesi liste;
    QVERIFY(liste.yukle(*vb, Sorgu, {0}, beklenen));
    QCOMPARE(liste.hepsi(), butun);
    QVERIFY2(liste.hepsi().capacity() <= 2 * sayi + 1024,
             qPrintable(QString::number(liste.hepsi().capacity())));
    QCOMPARE(liste.sayi(), qint64(sayi));
    QCOMPARE(liste.anahtar(-1), qint64(0));
    QCOMPARE(liste.anahtar(sayi), qint64(0));
    QCOMPARE(liste.anahtarlar(sayi - 2, 5), butun.mid(std::max(0, sayi - 2)));
    for (int r : {0, sayi / 2, sayi - 1}) {
        if (r >= 0 && r < sayi) {
            QCOMPARE(liste.anahtar(r), butun[r]);
            QCOMPARE(liste.satirBul(butun[r]), qint64(r));
        }
    }
    QCOMPARE(liste.satirBul(1), qint64(-1));

    // Rows another connection adds or deletes afterwards change nothing of the list.
    QVERIFY(tf.exec(QStringLiteral("INSERT INTO LISTE (k, ad) VALUES (1, '00000')")));
    if (sayi > 0)
        QVERIFY(tf.exec(QStringLiteral("DELETE FROM LISTE WHERE k = ?"), {butun.first()}));
    QCOMPARE(liste.hepsi(), butun);
    QCOMPARE(liste.anahtar(0), butun.value(0));
}

void TestAnahtarListesi::resortKeepsTheListedKeys_data()
{
    // A row written before the load (the keys then spread past what a bit per key holds), and what
    // another connection does between the load and the re-sort.
    QTest::addColumn<QString>("onceki");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<bool>("eklenen");   // a row added (key 1)
    QTest::addColumn<qint64>("silinen"); // the key of a row deleted, 0 for none
    const QString uzak = QStringLiteral("INSERT INTO LISTE (k, ad) VALUES (4000000000000000000, '00250')");
    QTest::newRow("nothing") << QString() << QString() << false << qint64(0);
    QTest::newRow("a row added") << QString()
                                 << QStringLiteral("INSERT INTO LISTE (k, ad) VALUES (1, '99999')") << true
                                 << qint64(0);
    QTest::newRow("a row deleted") << QString() << QStringLiteral("DELETE FROM LISTE WHERE k = 300") << false
                                   << qint64(300);
    QTest::newRow("a row renamed out of the list")
        << QString() << QStringLiteral("UPDATE LISTE SET k = 2 WHERE k = 300") << false << qint64(300);
    QTest::newRow("keys spread wide, a row added")
        << uzak << QStringLiteral("INSERT INTO LISTE (k, ad) VALUES (1, '99999')") << true << qint64(0);
    QTest::newRow("keys spread wide, a row deleted")
        << uzak << QStringLiteral("DELETE FROM LISTE WHERE k = 300") << false << qint64(300);
}

void TestAnahtarListesi::resortKeepsTheListedKeys()
{
    QFETCH(QString, onceki);
    QFETCH(QString, yazi);
    QFETCH(bool, eklenen);
    QFETCH(qint64, silinen);
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(listeYaz(tf, 500));
    if (!onceki.isEmpty())
        QVERIFY(tf.exec(onceki));
    auto vb = tf.connect();
    AnahtarListesi liste;
    QVERIFY(liste.yukle(*vb, Sorgu, {0}));
    const QVector<qint64> yuklenen = liste.hepsi();
    if (!yazi.isEmpty())
        QVERIFY(tf.exec(yazi));

    const QString tersSira = QStringLiteral("SELECT k FROM LISTE WHERE k > ? ORDER BY ad DESC, k DESC");
    QVERIFY(liste.sirala(*vb, tersSira, {0}));
    QVector<qint64> beklenen;
    for (qint64 a : anahtarlar(tf, tersSira)) {
        if (yuklenen.contains(a))
            beklenen.append(a);
    }
    if (silinen)
        beklenen.append(silinen);
    QCOMPARE(liste.hepsi(), beklenen);
    QCOMPARE(liste.sayi(), qint64(yuklenen.size()));
    QCOMPARE(liste.hepsi().contains(1), false);
    QVERIFY(!eklenen || anahtarlar(tf, tersSira).contains(1));

    // A statement the file cannot answer keeps the order.
    QVERIFY(!liste.sirala(*vb, QStringLiteral("SELECT k FROM OLMAYAN"), {}));
    QCOMPARE(liste.hepsi(), beklenen);
}

void TestAnahtarListesi::unreadableStatement()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    auto vb = tf.connect();
    AnahtarListesi liste;
    liste.ayarla({7, 8});
    QVERIFY(!liste.yukle(*vb, QStringLiteral("SELECT k FROM OLMAYAN ORDER BY k"), {}));
    QCOMPARE(liste.sayi(), qint64(0));
    QCOMPARE(liste.anahtar(0), qint64(0));
    QCOMPARE(AnahtarListesi::oku(*vb, QStringLiteral("SELECT k FROM OLMAYAN"), {}),
             std::optional<QVector<qint64>>());
}

void TestAnahtarListesi::oneMomentOfTheFile()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(listeYaz(tf, 50));
    auto vb = tf.connect();
    const auto say = [&] {
        Deyim d(*vb, "SELECT count(*) FROM LISTE");
        return d.sonraki() ? d.tamsayi(0) : -1;
    };
    {
        const AnlikOkuma an(*vb);
        QCOMPARE(say(), qint64(50));
        // Another connection writes and commits between the two reads.
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO LISTE (k, ad) VALUES (1, '00000')")));
        QVERIFY(tf.exec(QStringLiteral("DELETE FROM LISTE WHERE k = 3")));
        const std::optional<QVector<qint64>> okunan = AnahtarListesi::oku(*vb, Sorgu, {0});
        QVERIFY(okunan);
        QCOMPARE(okunan->size(), 50);
        QVERIFY(okunan->contains(3));
        QVERIFY(!okunan->contains(1));
    }
    // Once it ends, the connection reads the file as it is now, and can write.
    QCOMPARE(say(), qint64(50));
    QVERIFY(!AnahtarListesi::oku(*vb, Sorgu, {0})->contains(3));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM LISTE WHERE k = 1")));
    QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM LISTE")), QStringLiteral("49"));
}

QTEST_GUILESS_MAIN(TestAnahtarListesi)
#include "tst_anahtarlistesi.moc"
