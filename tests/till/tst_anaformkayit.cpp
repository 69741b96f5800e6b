// The till's start counts the products under their critical stock, and the critical-stock list
// lists them: the count is what a full read of the table counts, and both are answered from the
// critical-stock index alone (no row of the table read), on a new file and on a file of the
// earlier index form brought up to date at start.

#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "products/kritikstok.h"
#include "tests/support/kritikstokornekleri.h"
#include "tests/support/testfolder.h"
#include "till/anaformkayit.h"

#include <QtTest>

class TestAnaformKayit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void criticalCountReadsTheIndexAlone_data();
    void criticalCountReadsTheIndexAlone();
};

void TestAnaformKayit::criticalCountReadsTheIndexAlone_data()
{
    QTest::addColumn<QString>("eskiIndeks");
    QTest::newRow("new file") << QString();
    // The index of the earlier form held the name only: the count read each such product's row.
    QTest::newRow("file of the name-only index, brought up to date") << QStringLiteral(
        "CREATE INDEX URUNLER_kritik ON URUNLER (uruncinsi) WHERE cdbl(stok) < cdbl(kritikstok)");
}

void TestAnaformKayit::criticalCountReadsTheIndexAlone()
{
    QFETCH(QString, eskiIndeks);
    TestFolder tf;
    QVERIFY(tf.isValid());
    QVERIFY(kritikStokOrnekleriniYaz(tf, QStringLiteral("ÇAY")));
    if (!eskiIndeks.isEmpty()) {
        QVERIFY(tf.exec(QStringLiteral("DROP INDEX URUNLER_kritik")));
        QVERIFY(tf.exec(eskiIndeks));
        QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = 12")));
        QString hata;
        QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    }
    auto vb = tf.connect();
    const QString tamTarama =
        QStringLiteral("SELECT count(*) FROM URUNLER NOT INDEXED WHERE cdbl(stok) < cdbl(kritikstok)");
    QCOMPARE(anaformkayit::kritikStokSayisi(*vb), std::optional<int>(KritikStokAltindakiOrnekler));
    QCOMPARE(QString::number(*anaformkayit::kritikStokSayisi(*vb)), tf.value(tamTarama));
    for (const QString &sorgu : {anaformkayit::KritikStokSayimi, kritikstok::ListeSorgusu}) {
        const QVector<QStringList> plan = tf.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sorgu);
        QVERIFY(!plan.isEmpty());
        QVERIFY2(plan.first()
                     .join(QLatin1Char(' '))
                     .contains(QLatin1String("USING COVERING INDEX URUNLER_kritik")),
                 qPrintable(plan.first().join(QLatin1Char(' '))));
    }
    // The list gives the products the count counts, each row as the table holds it.
    const auto liste = kritikstok::kritikUrunler(*vb);
    QVERIFY(liste);
    QCOMPARE(liste->size(), KritikStokAltindakiOrnekler);
    for (const kritikstok::KritikUrun &u : *liste)
        QCOMPARE(
            u.stok + QLatin1Char('/') + u.kritikstok,
            tf.value(QStringLiteral("SELECT ifnull(stok, '') || '/' || ifnull(kritikstok, '') FROM URUNLER "
                                    "NOT INDEXED WHERE otokod = ?"),
                     {u.otokod}));
    // A sale takes a product under its critical stock, a delivery lifts one above it: the index
    // follows and the count stays the full read's.
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET stok = '4' WHERE stok = '5'")));
    QVERIFY(tf.exec(QStringLiteral("UPDATE URUNLER SET stok = '7' WHERE stok = '3'")));
    QCOMPARE(anaformkayit::kritikStokSayisi(*vb), std::optional<int>(KritikStokAltindakiOrnekler));
    QCOMPARE(QString::number(*anaformkayit::kritikStokSayisi(*vb)), tf.value(tamTarama));
}

QTEST_GUILESS_MAIN(TestAnaformKayit)
#include "tst_anaformkayit.moc"
