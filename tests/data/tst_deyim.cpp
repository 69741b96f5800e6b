// The prepared statement of the rules and queries: values bound by position as the record set
// binds them, rows stepped with typed cells, one statement run again and again, and a failure
// that stops it with a reason.

#include "data/deyim.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"
#include "tests/support/testfolder.h"

#include <QDate>
#include <QTest>

// Each test gets its own folder and connection, with table T created anew.
class TestDeyim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void valuesBoundAsTheRecordSetBindsThem_data();
    void valuesBoundAsTheRecordSetBindsThem();
    void rowsAndTypedCells();
    void oneWriteRunAgainAndAgain();
    void failuresStopTheStatementWithAReason_data();
    void failuresStopTheStatementWithAReason();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<VeriBaglanti> m_vb;
};

void TestDeyim::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
    // deger has no declared type, so each value keeps the storage class its binding gives, which
    // the typeof checks rely on. ad is UNIQUE so that a second 'VAR' fails at the step.
    QVERIFY(m_vb->SQL_KOMUT_ISLE(
        QStringLiteral("CREATE TABLE T (k INTEGER PRIMARY KEY, ad TEXT UNIQUE, deger, an TEXT)")));
}

void TestDeyim::cleanup()
{
    // The connection is released before the folder it was opened on.
    m_vb.reset();
    m_folder.reset();
}

void TestDeyim::valuesBoundAsTheRecordSetBindsThem_data()
{
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QString>("tur");
    // saklanan is the stored value as text: hex for a blob, an empty string for NULL.
    QTest::addColumn<QString>("saklanan");
    QTest::newRow("text") << QVariant(QStringLiteral("ŞEKER 1 KG")) << "text"
                          << "ŞEKER 1 KG";
    QTest::newRow("leading zeros stay text") << QVariant(QStringLiteral("00012")) << "text"
                                             << "00012";
    QTest::newRow("integer") << QVariant(qlonglong(8690000000012)) << "integer"
                             << "8690000000012";
    // "2,5" is how the folder's row reader renders the stored real 2.5.
    QTest::newRow("real") << QVariant(2.5) << "real"
                          << "2,5";
    QTest::newRow("null") << QVariant() << "null"
                          << "";
    // The date is stored as text in day.month.year form: 2012-03-05 becomes "05.03.2012".
    QTest::newRow("date in the stored form") << QVariant(QDate(2012, 3, 5)) << "text"
                                             << "05.03.2012";
    QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2)) << "blob"
                           << "0102";
    QTest::newRow("quote and semicolon stay a value")
        << QVariant(QStringLiteral("x'); DROP TABLE T; --")) << "text"
        << "x'); DROP TABLE T; --";
}

void TestDeyim::valuesBoundAsTheRecordSetBindsThem()
{
    QFETCH(QVariant, deger);
    QFETCH(QString, tur);
    QFETCH(QString, saklanan);
    Deyim d(*m_vb, "INSERT INTO T (ad, deger) VALUES (?, ?)");
    QVERIFY(d.bagla({QStringLiteral("satır"), deger}));
    QVERIFY(d.calistir());
    // The record set's own binding of the same value finds the row.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT typeof(deger), CASE typeof(deger) WHEN 'blob' THEN hex(deger) "
                                      "ELSE coalesce(deger, '') END FROM T WHERE ad = ?"),
                       {QStringLiteral("satır")}),
        (QVector<QStringList>{{tur, saklanan}}));
    // NULL is skipped because "deger = NULL" never matches, so the count would be 0.
    if (!deger.isNull())
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T WHERE deger = ?"), {deger}),
                 QStringLiteral("1"));
}

void TestDeyim::rowsAndTypedCells()
{
    // Row 7 has a NULL deger; row 9 stores the integer 12 and row 11 the text "x".
    QVERIFY(m_vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (k, ad, deger) VALUES (7, 'İĞNE', NULL), "
                                                "(9, 'ÇAY', 12), (11, 'ŞEKER', 'x')")));
    Deyim d(*m_vb, QStringLiteral("SELECT k, ad, deger FROM T WHERE k > ? ORDER BY k"));
    // Positions start at 1, as in SQLite; only rows 9 and 11 pass "k > 7".
    QVERIFY(d.bagla(1, qint64(7)));
    QStringList okunan;
    // The two-argument arg fills %2 and %3, and the last arg fills %4 with the bool as 0 or 1. For
    // example, row 9 gives "9|ÇAY|12|0", the integer cell shown as text.
    while (d.sonraki())
        okunan << QStringLiteral("%1|%2|%3|%4")
                      .arg(d.tamsayi(0))
                      .arg(d.metin(1), d.metinGorunumu(2).toString())
                      .arg(d.bosMu(2));
    // Succeeding after the loop shows the rows ran out rather than stepping failing.
    QVERIFY(d.basarili());
    QCOMPARE(okunan, (QStringList{"9|ÇAY|12|0", "11|ŞEKER|x|0"}));

    Deyim bos(*m_vb, "SELECT deger FROM T WHERE k = 7");
    QVERIFY(bos.sonraki());
    // A NULL cell reads as an empty string and as integer 0, so only bosMu tells it apart.
    QVERIFY(bos.bosMu(0));
    QCOMPARE(bos.metin(0), QString());
    QCOMPARE(bos.tamsayi(0), qint64(0));
    QVERIFY(!bos.sonraki());
    QVERIFY(bos.basarili());
}

void TestDeyim::oneWriteRunAgainAndAgain()
{
    // One statement, its values bound anew for each row, all in one transaction.
    VeriIslemi islem(*m_vb);
    QVERIFY(islem.basladi());
    Deyim d(*m_vb, "INSERT INTO T (ad, deger) VALUES (?, ?)");
    // Both positions are rebound on each pass before calistir runs the same prepared statement
    // again.
    for (int i = 1; i <= 500; ++i)
        QVERIFY(d.bagla(1, QStringLiteral("ÜRÜN %1").arg(i)) && d.bagla(2, qint64(i)) && d.calistir());
    QVERIFY(islem.commit());
    // The sum of 1 to 500 is 500 × 501 / 2 = 125250. The max name is "ÜRÜN 99" because text
    // compares character by character, and "9" is greater than the "5" of "ÜRÜN 500".
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT count(*), sum(deger), max(ad) FROM T")),
             (QVector<QStringList>{{"500", "125250", "ÜRÜN 99"}}));
}

void TestDeyim::failuresStopTheStatementWithAReason_data()
{
    QTest::addColumn<QString>("durum");
    QTest::newRow("not connected") << "bagli_degil";
    QTest::newRow("text the engine refuses") << "bozuk";
    QTest::newRow("too many values") << "fazla_deger";
    QTest::newRow("constraint at the step") << "kisit";
}

void TestDeyim::failuresStopTheStatementWithAReason()
{
    QFETCH(QString, durum);
    // This row makes the "kisit" case hit the UNIQUE constraint at the step, and it is the single
    // row the final count expects.
    QVERIFY(m_vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('VAR')")));
    VeriBaglanti bagsiz;
    // Only the "bagli_degil" case uses the connection that was never opened.
    VeriBaglanti &vb = durum == QLatin1String("bagli_degil") ? bagsiz : *m_vb;
    const char *sql = durum == QLatin1String("bozuk") ? "INSERT INTO YOK_BOYLE (ad) VALUES (?)"
                                                      : "INSERT INTO T (ad) VALUES (?)";
    Deyim d(vb, sql);
    // Binding can already fail here, when there is no connection or the text did not prepare;
    // calistir runs only if binding succeeded.
    bool tamam = d.bagla({QStringLiteral("VAR")});
    if (durum == QLatin1String("fazla_deger"))
        tamam = tamam && d.bagla({QStringLiteral("a"), QStringLiteral("b")});
    if (tamam)
        tamam = d.calistir();
    // Whichever step failed, the statement keeps a nonzero code and a non-empty reason.
    QVERIFY(!tamam);
    QVERIFY(!d.basarili());
    QVERIFY(d.hataKodu() != 0);
    QVERIFY(!d.hata().isEmpty());
    if (durum == QLatin1String("bagli_degil"))
        QCOMPARE(d.hata(), vthata::baglantiYok());
    // Nothing runs after a failure, and nothing was written.
    QVERIFY(!d.calistir());
    QVERIFY(!d.sonraki());
    // Only the row inserted at the start remains.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestDeyim)
#include "tst_deyim.moc"
