// The record set on its own, over statements of a plain SQLite connection: a server's cells read
// as the file's, and a set filled again forgets everything of the last one.

#include "data/kayitdizisi.h"

#include <QTest>

#include <sqlcipher/sqlite3.h>

class TestKayitDizisi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void serverCellsReadAsTheStatements_data();
    void serverCellsReadAsTheStatements();
    void refilledSetForgetsTheLastOne();

private:
    // Appends every row of the statement to the set and opens it; false when the statement fails.
    bool doldur(KayitDizisi &kd, const QByteArray &sql);
    sqlite3 *m_db = nullptr;
};

void TestKayitDizisi::init()
{
    QCOMPARE(sqlite3_open(":memory:", &m_db), SQLITE_OK);
}

void TestKayitDizisi::cleanup()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool TestKayitDizisi::doldur(KayitDizisi &kd, const QByteArray &sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        return false;
    kd.bosalt();
    QStringList sutunlar;
    for (int i = 0; i < sqlite3_column_count(st); ++i)
        sutunlar.append(QString::fromUtf8(sqlite3_column_name(st, i)));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!kd.satirEkle(st, sqlite3_column_count(st)))
            break;
    }
    sqlite3_finalize(st);
    kd.ac(sutunlar);
    return rc == SQLITE_DONE;
}

void TestKayitDizisi::serverCellsReadAsTheStatements_data()
{
    QTest::addColumn<QByteArray>("ifade");
    QTest::addColumn<QVariant>("sunucuHucresi");
    QTest::addColumn<bool>("satirSonlari");
    QTest::addColumn<QString>("okunan");
    QTest::newRow("integer") << QByteArray("-9007199254740993") << QVariant(qlonglong(-9007199254740993LL))
                             << false << "-9007199254740993";
    QTest::newRow("real, shop's form") << QByteArray("1234.5") << QVariant(1234.5) << false << "1234,5";
    QTest::newRow("real rounded to four decimals")
        << QByteArray("0.1 + 0.2") << QVariant(0.1 + 0.2) << false << "0,3";
    QTest::newRow("Turkish text") << QByteArray("'ŞİŞE ÇÖĞÜŞ ıi'")
                                  << QVariant(QStringLiteral("ŞİŞE ÇÖĞÜŞ ıi")) << false << "ŞİŞE ÇÖĞÜŞ ıi";
    QTest::newRow("line breaks flattened") << QByteArray("'a' || char(13, 10) || 'b' || char(10) || 'c'")
                                           << QVariant(QStringLiteral("a\r\nb\nc")) << false << "a b c";
    QTest::newRow("line breaks kept")
        << QByteArray("'a' || char(13, 10) || 'b'") << QVariant(QStringLiteral("a\r\nb")) << true << "a\r\nb";
    QTest::newRow("null") << QByteArray("NULL") << QVariant() << false << "";
    QTest::newRow("blob") << QByteArray("x'00ff41'") << QVariant(QByteArray("\x00\xff\x41", 3)) << false
                          << "";
    QTest::newRow("empty text") << QByteArray("''") << QVariant(QString()) << false << "";
}

void TestKayitDizisi::serverCellsReadAsTheStatements()
{
    QFETCH(QByteArray, ifade);
    QFETCH(QVariant, sunucuHucresi);
    QFETCH(bool, satirSonlari);
    QFETCH(QString, okunan);
    KayitDizisi dosyadan;
    dosyadan.setSatirSonlariKalsin(satirSonlari);
    QVERIFY(doldur(dosyadan, "SELECT 'önce' AS o, " + ifade + " AS deger"));
    KayitDizisi sunucudan;
    sunucudan.setSatirSonlariKalsin(satirSonlari);
    const QVariant hucreler[] = {QStringLiteral("önce"), sunucuHucresi};
    QVERIFY(sunucudan.satirEkle(hucreler, 2));
    sunucudan.ac({QStringLiteral("o"), QStringLiteral("deger")});

    for (KayitDizisi *kd : {&dosyadan, &sunucudan}) {
        QCOMPARE(kd->satirSayisi(), 1);
        QCOMPARE(kd->hucre(0, 1), okunan);
        QString deger, neden;
        QVERIFY(kd->oku(QStringLiteral("DEGER"), &deger, &neden));
        QCOMPARE(deger, okunan);
        QCOMPARE(kd->tumSatirlar(), QVector<QStringList>({{QStringLiteral("önce"), okunan}}));
    }
    // A value read another way (row by row) reads as the cell does.
    QCOMPARE(dosyadan.metin(sunucuHucresi), okunan);
}

void TestKayitDizisi::refilledSetForgetsTheLastOne()
{
    KayitDizisi kd;
    QVERIFY(doldur(kd, "SELECT 1 AS x, 'eski' AS ad UNION ALL SELECT 2, 'son'"));
    QString deger, neden;
    QVERIFY(kd.oku(QStringLiteral("ad"), &deger, &neden));
    QVERIFY(kd.sonraki(&neden));
    QVERIFY(kd.sonraki(&neden));
    QVERIFY(!kd.sonraki(&neden));
    QVERIFY(!neden.isEmpty());

    // As many columns, the name now twice in two cases: each read gives the first column of the
    // name, from the first row.
    QVERIFY(doldur(kd, "SELECT 'ilk' AS AD, 'ikinci' AS ad"));
    QVERIFY(kd.acik());
    QCOMPARE(kd.satirSayisi(), 1);
    for (const QString &ad : {QStringLiteral("AD"), QStringLiteral("ad")}) {
        QVERIFY(kd.oku(ad, &deger, &neden));
        QCOMPARE(deger, QStringLiteral("ilk"));
    }
    QVERIFY(!kd.oku(QStringLiteral("x"), &deger, &neden));

    // Closed for the cursor: its rows stay readable by place until it is emptied.
    kd.kapat();
    QVERIFY(!kd.acik());
    QCOMPARE(kd.hucre(0, 1), QStringLiteral("ikinci"));
    kd.bosalt();
    QCOMPARE(kd.satirSayisi(), 0);
    QCOMPARE(kd.hucre(0, 0), QString());
    QVERIFY(kd.sutunlar().isEmpty());
}

QTEST_GUILESS_MAIN(TestKayitDizisi)
#include "tst_kayitdizisi.moc"
