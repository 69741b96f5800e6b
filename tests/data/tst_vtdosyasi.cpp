/*
 * Tests of the keyed database file and of the SQL extension: the page size of new and older files,
 * a wrong password or a missing file, how often the key is derived, and what the extension returns
 * when loaded into outside hosts. Each case works on a fresh TestFolder. duzAc reads a file the
 * way a plain SQLCipher client does, so files made by the program are also checked from outside
 * it. The sqlcipher shell and Python runs go through helpers that return nothing when the host
 * program is missing, and those cases are then skipped.
 */
#include "common/settings.h"
#include "data/kurulum.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "platform/scripted.h"
#include "tests/support/sqlcipherkabugu.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlcipher/sqlite3.h>

namespace {

// Opens a keyed file the way a plain SQLCipher client does, with no page size of its own.
int duzAc(const QString &path, const QString &key, const char *pragma)
{
    // sqlite3_close_v2 at the end runs on every path; with a null handle it does nothing.
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray k = key.toUtf8();
    // Each step runs only while the previous one returned SQLITE_OK, so the result is the first
    // failing code.
    if (rc == SQLITE_OK)
        rc = sqlite3_key(db, k.constData(), k.size());
    if (rc == SQLITE_OK && pragma)
        rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    // The key is only checked when a page is read; a wrong key or page size shows up here as
    // SQLITE_NOTADB.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return rc;
}

// Debian's Python over the system's own SQLite (not SQLCipher): the extension loaded into a
// connection of another SQLite library, the statement's rows printed as the shell prints them.
std::optional<KabukCiktisi> pythondaCalistir(const QString &sql)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    // Returning nullopt instead of an error lets the caller skip the case.
    if (!QFileInfo::exists(python))
        return std::nullopt;
    // argv[1] is the extension path and argv[2] the statement; each row is joined with '|', the
    // same as the shell's default output, so both hosts share the expected strings.
    static const char *betik = "import sqlite3, sys\n"
                               "c = sqlite3.connect(':memory:')\n"
                               "c.enable_load_extension(True)\n"
                               "c.load_extension(sys.argv[1])\n"
                               "for r in c.execute(sys.argv[2]):\n"
                               "    print('|'.join(str(v) for v in r))\n";
    const SurecSonucu s =
        programiCalistir(python, {QStringLiteral("-c"), QString::fromLatin1(betik),
                                  QStringLiteral(VELOSTRA_PROGRAM_DIR "/velostra_sqlite"), sql});
    KabukCiktisi k;
    k.surec = s;
    if (!s.basladi) {
        k.hatalar = QStringLiteral("python3 did not start");
        return k;
    }
    if (s.zamanAsti) {
        k.hatalar = QStringLiteral("python3 did not finish");
        return k;
    }
    // Error text adds up (stderr, then a crash or exit code) because the test requires it to be
    // empty as a whole.
    k.hatalar = QString::fromUtf8(s.hatalar);
    if (!s.normalBitti)
        k.hatalar += QStringLiteral("python3 crashed");
    else if (s.cikisKodu != 0)
        k.hatalar += QStringLiteral("python3 ended with %1").arg(s.cikisKodu);
    // Trimmed so the final newline from print does not reach the comparison.
    k.cikti = QString::fromUtf8(s.cikti).trimmed();
    return k;
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestVtDosyasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newFileHasTheDefaultPageSize();
    void fileWithOtherPageSizeOpens();
    void wrongPasswordFails();
    void keyDerivedOncePerProcess();
    void shellFindsThePageSize_data();
    void shellFindsThePageSize();
    void shellSumAndCdblAtTheEdges_data();
    void shellSumAndCdblAtTheEdges();
    void extensionInEitherHost_data();
    void extensionInEitherHost();
};

void TestVtDosyasi::newFileHasTheDefaultPageSize()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    // duzAc opens without SQLITE_OPEN_CREATE, so this file must already be in the folder.
    const QString yol = tf.file(QStringLiteral("data.pvx"));
    // New files have 4 KB cipher pages: a plain SQLCipher client reads them with that size only.
    QCOMPARE(duzAc(yol, settings::databasePassword(), "PRAGMA cipher_page_size = 4096"), SQLITE_OK);
    QCOMPARE(duzAc(yol, settings::databasePassword(), nullptr), SQLITE_NOTADB);
    auto vb = tf.connect();
    QVERIFY(vb->bagli());
    QCOMPARE(vtdosyasi::sayfaBoyutu(vb->handle()), 4096);
}

void TestVtDosyasi::fileWithOtherPageSizeOpens()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString yol = tf.file(QStringLiteral("eski.pvx"));
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(yol).constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                 SQLITE_OK);
        // SQLCipher's default page size (1 KB), as the files of earlier versions have.
        const QByteArray k = settings::databasePassword().toUtf8();
        QCOMPARE(sqlite3_key(db, k.constData(), k.size()), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE T (ad TEXT); INSERT INTO T VALUES ('eski satır')", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close_v2(db);
    }
    QCOMPARE(duzAc(yol, settings::databasePassword(), nullptr), SQLITE_OK);
    platform::ScriptedScope scripted;
    VeriBaglanti vb;
    vb.setDosyaadi(yol);
    vb.setSifre(settings::databasePassword());
    QCOMPARE(vb.VeriTabaninaBaglan(), 0);
    // The connection reads the file at its 1 KB size and does not convert it.
    QCOMPARE(vtdosyasi::sayfaBoyutu(vb.handle()), 1024);
    QCOMPARE(vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT ad FROM T")), 0);
    QCOMPARE(vb.VeriOku(QStringLiteral("ad")), QStringLiteral("eski satır"));
    QVERIFY(vb.SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T VALUES ('yeni satır')")));
    QVERIFY(scripted->boxes.isEmpty());
    vb.BaglantiyiKes();
    // Still a 1 KB file to any other client.
    QCOMPARE(duzAc(yol, settings::databasePassword(), nullptr), SQLITE_OK);
}

void TestVtDosyasi::wrongPasswordFails()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QString hata;
    // An existing file with the wrong key must fail and give a reason.
    QVERIFY(
        !vtdosyasi::sifreliAc(tf.file(QStringLiteral("data.pvx")), QStringLiteral("yanlış"), false, &hata));
    QVERIFY(!hata.isEmpty());
    // Opened with false as the third argument, a missing file must not be created.
    QVERIFY(!QFile::exists(tf.file(QStringLiteral("yok.pvx"))));
    QVERIFY(!vtdosyasi::sifreliAc(tf.file(QStringLiteral("yok.pvx")), settings::databasePassword(), false,
                                  &hata));
    QVERIFY(!QFile::exists(tf.file(QStringLiteral("yok.pvx"))));
}

void TestVtDosyasi::keyDerivedOncePerProcess()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString yol = tf.file(QStringLiteral("data.pvx"));
    QFile dosya(yol);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    // A SQLCipher file starts with its 16-byte salt. Comparing it afterwards shows that the four
    // connections did not rekey or rewrite the file.
    const QByteArray tuz = dosya.read(16);
    dosya.close();
    // Snapshot of the process-wide derivation counter; only the increase is checked, because
    // earlier cases may already have derived this key.
    const int once = vtdosyasi::turetmeSayisi();
    {
        platform::ScriptedScope scripted;
        std::vector<std::unique_ptr<VeriBaglanti>> baglantilar;
        // Four connections stay open at the same time on the same file.
        for (int i = 0; i < 4; ++i) {
            baglantilar.push_back(tf.connect());
            QVERIFY(baglantilar.back()->bagli());
        }
        // Written through one connection and counted through another, so the committed row must be
        // visible across connections.
        QVERIFY(baglantilar[1]->SQL_KOMUT_ISLE(
            QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('ŞEKERLEME')")));
        QCOMPARE(baglantilar[3]->KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS n FROM URUN_GRUPKODU "
                                                                   "WHERE grupkodu = 'ŞEKERLEME'")),
                 0);
        QCOMPARE(baglantilar[3]->VeriOku(QStringLiteral("n")), QStringLiteral("1"));
    }
    // Four connections, at most one derivation (none when another case of this process already
    // derived the key of these copies).
    QVERIFY(vtdosyasi::turetmeSayisi() - once <= 1);
    // The file keeps its salt, and its password still opens it in a plain client.
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.read(16), tuz);
    dosya.close();
    QCOMPARE(duzAc(yol, settings::databasePassword(), "PRAGMA cipher_page_size = 4096"), SQLITE_OK);
}

void TestVtDosyasi::shellFindsThePageSize_data()
{
    QTest::addColumn<int>("sayfa");
    QTest::newRow("4 KB, the program's") << 4096;
    QTest::newRow("1 KB, SQLCipher's default") << 1024;
}

void TestVtDosyasi::shellFindsThePageSize()
{
    QFETCH(int, sayfa);
    if (!sqlcipherVar())
        QSKIP("the sqlcipher shell is not installed");
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString yol = tf.file(QStringLiteral("kabuk.pvx"));
    {
        // true creates the file, here with the page size from the data row.
        sqlite3 *db = vtdosyasi::sifreliAc(yol, settings::databasePassword(), true, nullptr, sayfa);
        QVERIFY(db);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE T (ad TEXT); INSERT INTO T VALUES ('ŞEKER')", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        QCOMPARE(vtdosyasi::sayfaBoyutu(db), sayfa);
        sqlite3_close_v2(db);
    }
    // No page size is passed to the shell, so it has to find the page size itself for both 1 KB
    // and 4 KB files. cdbl reads '1.234,5' with a dot for thousands and a comma for decimals.
    const KabukCiktisi k =
        sqlcipherKabugu(yol, QStringLiteral("SELECT cdbl('1.234,5') = 1234.5, ad FROM T;\n"),
                        {.anahtar = settings::databasePassword(), .uzanti = true});
    QCOMPARE(k.hatalar, QString());
    QCOMPARE(k.cikti, QStringLiteral("1|ŞEKER"));
}

void TestVtDosyasi::shellSumAndCdblAtTheEdges_data()
{
    // What the sqlcipher shell prints with the extension loaded: sums exact in 128 bits, and no
    // value (NULL) for a sum or a number outside the range of an amount, never a wrapped one.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("cikti");
    // The sum of a few values, NULL written out.
    const auto toplam = [](const QString &degerler) {
        // ifnull turns a NULL sum into the text NULL, so an out-of-range result can be told apart
        // from empty output.
        return QStringLiteral("WITH v(x) AS (VALUES %1) SELECT ifnull(sum(x), 'NULL') FROM v").arg(degerler);
    };
    QTest::newRow("sum keeps its kuruş")
        << toplam("('300.000.000.000.000,01'), ('300.000.000.000.000,01')") << "600000000000000,02";
    // 922337203685477 is the whole part of 9223372036854775807 / 10000, the largest amount when
    // amounts are held as ten-thousandths. Take away 0,01 and you get 922337203685476,99.
    QTest::newRow("sum of the largest and a kuruş less")
        << toplam("('922.337.203.685.477'), ('-0,01')") << "922337203685476,99";
    // 3 × 400.000.000.000.000 = 1.200.000.000.000.000, which is past the largest amount, so the
    // result is NULL.
    QTest::newRow("sum of 3 × 400 trillion")
        << toplam("('400.000.000.000.000,00'), ('400.000.000.000.000,00'), ('400.000.000.000.000,00')")
        << "NULL";
    QTest::newRow("sum of the largest and a whole one more") << toplam("(922337203685477), (1)") << "NULL";
    QTest::newRow("sum of the smallest and a kuruş less")
        << toplam("('-922.337.203.685.477'), ('-0,01')") << "NULL";
    // 900 + 900 trillion goes past the range partway through, but the 128-bit total comes back to
    // 900 trillion. Only the final sum is checked against the range.
    QTest::newRow("sum passing the range and back")
        << toplam("('900.000.000.000.000'), ('900.000.000.000.000'), ('-900.000.000.000.000')")
        << "900000000000000";
    QTest::newRow("sum with a number past the range") << toplam("('1'), ('12345678901234567890')") << "NULL";
    QTest::newRow("sum of 64-bit integers") << toplam("(9223372036854775807), (1)") << "NULL";
    // Fractions of reals are not exact, so the row only checks that the type is real and that 0,1
    // + 0,2 is above 0.29.
    QTest::newRow("sum of reals stays a number")
        << "WITH v(x) AS (VALUES ('0,1'), ('0,2')) SELECT typeof(sum(x)), sum(x) > 0.29 FROM v"
        << "real|1";
    QTest::newRow("cdbl(1e300)") << "SELECT ifnull(cdbl(1e300), 'NULL')"
                                 << "NULL";
    QTest::newRow("cdbl(-1e300)") << "SELECT ifnull(cdbl(-1e300), 'NULL')"
                                  << "NULL";
    QTest::newRow("cdbl of the largest integer") << "SELECT ifnull(cdbl(9223372036854775807), 'NULL')"
                                                 << "NULL";
    QTest::newRow("cdbl of the largest amount") << "SELECT cdbl('922.337.203.685.477')"
                                                << "922337203685477";
    QTest::newRow("cdbl of the smallest amount") << "SELECT cdbl(-922337203685477.0)"
                                                 << "-922337203685477";
    QTest::newRow("cdbl one past the largest") << "SELECT ifnull(cdbl('922.337.203.685.478'), 'NULL')"
                                               << "NULL";
}

void TestVtDosyasi::shellSumAndCdblAtTheEdges()
{
    QFETCH(QString, sql);
    if (!sqlcipherVar())
        QSKIP("the sqlcipher shell is not installed");
    // An in-memory database with no key; only the extension is under test.
    const KabukCiktisi k = sqlcipherKabugu(QStringLiteral(":memory:"), sql + ";\n", {.uzanti = true});
    QCOMPARE(k.hatalar, QString());
    QTEST(k.cikti, "cikti");
}

void TestVtDosyasi::extensionInEitherHost_data()
{
    // The same statements in the sqlcipher shell and in Python's sqlite3, which runs another
    // SQLite library: the extension gives both the program's collation and functions.
    QTest::addColumn<bool>("python");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("cikti");
    const QString sirala = QStringLiteral(
        "WITH v(x) AS (VALUES ('şeker'), ('Zeytin'), ('İnci'), ('ılık'), ('çay'), ('ödev'), ('ışık'), "
        "('Irmak'), ('incir')) SELECT group_concat(x, ',') FROM (SELECT x FROM v ORDER BY x COLLATE TURKCE)");
    const struct
    {
        const char *ad;
        QString sql;
        QString cikti;
    } durumlar[] = {
        {"names in Turkish order", sirala,
         QStringLiteral("çay,ılık,Irmak,ışık,İnci,incir,ödev,şeker,Zeytin")},
        {"equal texts by Turkish letters",
         QStringLiteral("SELECT 'IŞIK' = 'ışık' COLLATE TURKCE, 'I' = 'i' COLLATE TURKCE"),
         QStringLiteral("1|0")},
        {"Turkish LIKE", QStringLiteral("SELECT 'İSTANBUL' LIKE 'ist%', 'ISPARTA' LIKE 'isp%'"),
         QStringLiteral("1|0")},
        {"cdbl of a Turkish amount", QStringLiteral("SELECT cdbl('1.234,5') = 1234.5, cdbl('-0,25') = -0.25"),
         QStringLiteral("1|1")},
        {"exact sum of Turkish amounts",
         QStringLiteral("WITH v(x) AS (VALUES ('300.000.000.000.000,01'), ('300.000.000.000.000,01')) "
                        "SELECT sum(x) FROM v"),
         QStringLiteral("600000000000000,02")},
        {"amounts as ten-thousandths and their sum",
         QStringLiteral("WITH v(x) AS (VALUES ('1.234,56'), ('-0,0001')) SELECT tutarno_toplami(tutarno(x)) "
                        "FROM v"),
         QStringLiteral("12345599")},
    };
    // Every case is added twice, once per host, so each host needs its own row name.
    for (const bool python : {false, true})
        for (const auto &d : durumlar)
            QTest::addRow("%s, %s", python ? "python3" : "sqlcipher", d.ad) << python << d.sql << d.cikti;
}

void TestVtDosyasi::extensionInEitherHost()
{
    QFETCH(bool, python);
    QFETCH(QString, sql);
    // nullopt means the chosen host is missing; that leads to the skip below rather than a
    // failure.
    const std::optional<KabukCiktisi> k =
        python           ? pythondaCalistir(sql)
        : sqlcipherVar() ? std::optional<KabukCiktisi>(
                               sqlcipherKabugu(QStringLiteral(":memory:"), sql + ";\n", {.uzanti = true}))
                         : std::nullopt;
    if (!k)
        QSKIP("the host program is not installed");
    QCOMPARE(k->hatalar, QString());
    QTEST(k->cikti, "cikti");
}

QTEST_GUILESS_MAIN(TestVtDosyasi)
#include "tst_vtdosyasi.moc"
