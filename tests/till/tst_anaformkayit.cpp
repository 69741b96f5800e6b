// The till's settings and side reads without a window: the basket's column widths as stored; the
// critical-stock count, which is what a full read of the table counts and is answered from the
// critical-stock index alone (on a new file and on one of the earlier index form brought up to
// date), and which is none when it cannot be read, never a count of 0; and the price checker's
// lookup, its query log and the most-queried products of a range of days.

#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "products/kritikstok.h"
#include "tests/support/kritikstokornekleri.h"
#include "tests/support/penceretesti.h"
#include "till/anaformkayit.h"

#include <QTest>

using namespace anaformkayit;

class TestAnaformKayit : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void sutunGenislikleri_data();
    void sutunGenislikleri();
    void criticalCountReadsTheIndexAlone_data();
    void criticalCountReadsTheIndexAlone();
    void kritikStokSayisiOkunamazsa();
    void fiyatSorgusuVeEnCokSorgulananlar();
};

void TestAnaformKayit::sutunGenislikleri_data()
{
    QTest::addColumn<QString>("saklanan"); // st1's stored text
    QTest::addColumn<qint64>("okunan");    // -1: no width
    QTest::newRow("twips") << "2250" << qint64(2250);
    QTest::newRow("with decimals, cut") << "2250,75" << qint64(2250);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("negative") << "-15" << qint64(-1);
    QTest::newRow("no number") << "geniş" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestAnaformKayit::sutunGenislikleri()
{
    QFETCH(QString, saklanan);
    QFETCH(qint64, okunan);
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE STUNANA SET st1 = ?, st3 = '825'"), {saklanan}));
    const SutunGenislikleri g = anaformkayit::sutunGenislikleri(*m_vb);
    QCOMPARE(g[0].value_or(-1), okunan);
    QCOMPARE(g[2].value_or(-1), qint64(825));
    // Written back: the STUN row holds the nine widths as whole twips.
    QVERIFY(sutunGenislikleriniYaz(*m_vb, {3000, 2700, 825, 1125, 975, 1275, 1875, 0, 0}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT st1, st2, st3, st8, st9 FROM STUNANA WHERE id = 'STUN'")),
             QVector<QStringList>({{"3000", "2700", "825", "0", "0"}}));
}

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
    TestFolder &tf = *m_folder;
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

void TestAnaformKayit::kritikStokSayisiOkunamazsa()
{
    // A count that cannot be taken is no count: the caller lights the indicator all the same.
    m_folder->addProduct(QStringLiteral("8690011"), QStringLiteral("ÇAY"), QStringLiteral("5"),
                         QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("GIDA"),
                         QStringLiteral("5"));
    QCOMPARE(anaformkayit::kritikStokSayisi(*m_vb), std::optional<int>(1));
    QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    QVERIFY(!anaformkayit::kritikStokSayisi(*m_vb).has_value());
    QCOMPARE((*m_platform)->boxes.size(), 1);
}

void TestAnaformKayit::fiyatSorgusuVeEnCokSorgulananlar()
{
    m_folder->addProduct(QStringLiteral("8690011"), QStringLiteral("ÇAY"), QStringLiteral("42,50"));
    m_folder->addProduct(QStringLiteral("8690028"), QStringLiteral("ŞEKER"), QStringLiteral("30"));
    const std::optional<QVector<FiyatSatiri>> cay = fiyatBul(*m_vb, QStringLiteral("8690011"));
    QVERIFY(cay.has_value());
    QCOMPARE(cay->size(), 1);
    QCOMPARE(cay->first().uruncinsi, QStringLiteral("ÇAY"));
    QCOMPARE(cay->first().satfiyat, QStringLiteral("42,50"));
    QVERIFY(fiyatBul(*m_vb, QStringLiteral("8690099"))->isEmpty());

    // Three lookups of the tea and one of the sugar on 3 March, one of the sugar on 5 March.
    const FiyatSatiri seker = fiyatBul(*m_vb, QStringLiteral("8690028"))->first();
    for (int i = 0; i < 3; ++i)
        QVERIFY(sorguYaz(*m_vb, cay->first(), QStringLiteral("03.03.2024 10:0%1:00").arg(i)));
    QVERIFY(sorguYaz(*m_vb, seker, QStringLiteral("03.03.2024 11:00:00")));
    QVERIFY(sorguYaz(*m_vb, seker, QStringLiteral("05.03.2024 09:00:00")));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT barkod, fiyat, sorgusayisi, id FROM ENCOKSORGULANAN "
                                           "WHERE tarih = '03.03.2024 11:00:00'")),
             QVector<QStringList>({{"8690028", "30", "1", "SORGU"}}));
    const auto toplamlar = [this](const QDate &bas, const QDate &son) {
        QStringList s;
        const std::optional<QVector<SorguToplami>> liste = enCokSorgulananlar(*m_vb, bas, son);
        for (const SorguToplami &t : liste.value_or(QVector<SorguToplami>{}))
            s.append(t.barkod + QLatin1Char(' ') + t.toplam);
        return s;
    };
    QCOMPARE(toplamlar(QDate(2024, 3, 1), QDate(2024, 3, 31)), (QStringList{"8690011 3", "8690028 2"}));
    QCOMPARE(toplamlar(QDate(2024, 3, 4), QDate(2024, 3, 5)), (QStringList{"8690028 1"}));
    QCOMPARE(toplamlar(QDate(2024, 3, 3), QDate(2024, 3, 3)), (QStringList{"8690011 3", "8690028 1"}));
    QVERIFY(sorgulariSil(*m_vb));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestAnaformKayit)
#include "tst_anaformkayit.moc"
