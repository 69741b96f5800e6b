// The pending-row writer on its own: each statement it builds runs on a plain SQLite connection
// with its values bound in order, and writes the rows it says.

#include "data/bekleyensatir.h"
#include "data/deyim.h"
#include "data/vtbaglantisi.h"

#include <QTest>

#include <sqlcipher/sqlite3.h>

// Each data row of the test gets a fresh in-memory table holding three rows, so every expected
// string below starts from the same state and no case sees another's writes.
class TestBekleyenSatir : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void statementWritesTheRows_data();
    void statementWritesTheRows();

private:
    // The rows of T in key order, "otokod:ad:deger:anahtar" each, NULL as "-".
    QString satirlar() const;
    // Opened in init and closed in cleanup; it is nullptr between test rows.
    sqlite3 *m_db = nullptr;
};

void TestBekleyenSatir::init()
{
    // Each ":memory:" open makes a separate empty database, so nothing carries over from the
    // previous data row.
    QCOMPARE(sqlite3_open(":memory:", &m_db), SQLITE_OK);
    // otokod is INTEGER PRIMARY KEY, so the three rows get keys 1, 2 and 3 and the next insert
    // gets 4. ad defaults to 'yok', which the empty-row insert expects; deger and anahtar have no
    // default and read back as NULL, shown as "-".
    QCOMPARE(sqlite3_exec(m_db,
                          "CREATE TABLE T (otokod INTEGER PRIMARY KEY, ad TEXT DEFAULT 'yok', deger TEXT, "
                          "anahtar TEXT);"
                          "INSERT INTO T (ad, deger) VALUES ('a', 'x'), ('b', 'y'), ('c', 'z');",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
}

void TestBekleyenSatir::cleanup()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// group_concat joins the rows of the key-ordered subquery with single spaces. On an empty table it
// yields NULL, sqlite3_column_text gives a null pointer, and the result is an empty string, which
// is what the delete-every-row case expects.
QString TestBekleyenSatir::satirlar() const
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        m_db,
        "SELECT group_concat(otokod || ':' || ifnull(ad, '-') || ':' || ifnull(deger, '-') || ':' "
        "|| ifnull(anahtar, '-'), ' ') FROM (SELECT * FROM T ORDER BY otokod)",
        -1, &st, nullptr);
    QString metin;
    if (sqlite3_step(st) == SQLITE_ROW)
        metin = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return metin;
}

void TestBekleyenSatir::statementWritesTheRows_data()
{
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QStringList>("girdiler"); // column, value, column, value …
    // alan is the key column, or a quoted literal such as 'A'; kod is the key value compared with
    // it.
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sonuc");
    // The table as init leaves it, rendered by satirlar.
    const QString once = QStringLiteral("1:a:x:- 2:b:y:- 3:c:z:-");
    // ad is set as "ad" and again as "AD"; the expected row 4 carries "son", so the later entry
    // wins across letter case. The value with a quote and a semicolon is stored verbatim and the
    // table survives.
    QTest::newRow("insert, a column twice in two cases, a value with a statement in it")
        << "ekle" << QStringList{"ad", "ilk", "deger", "o'nun; DROP TABLE T; --", "AD", "son"} << ""
        << "" << once + " 4:son:o'nun; DROP TABLE T; --:-";
    // anahtar is both an entry ("elle") and the key column with value K1; the expected row stores
    // K1.
    QTest::newRow("insert with a key, the key's column also an entry")
        << "ekle" << QStringList{"anahtar", "elle", "ad", "n"} << "anahtar"
        << "K1" << once + " 4:n:-:K1";
    QTest::newRow("insert of an empty row: the defaults") << "ekle" << QStringList{} << ""
                                                          << "" << once + " 4:yok:-:-";
    QTest::newRow("update by key") << "guncelle" << QStringList{"deger", "yeni", "ad", "B"} << "otokod"
                                   << "2"
                                   << "1:a:x:- 2:B:yeni:- 3:c:z:-";
    // With the literal 'A' as the key column and kod "A", the condition holds for every row, so
    // all three deger values become 0; with kod "B" the next case changes nothing.
    QTest::newRow("update, every row") << "guncelle" << QStringList{"deger", "0"} << "'A'"
                                       << "A"
                                       << "1:a:0:- 2:b:0:- 3:c:0:-";
    QTest::newRow("update, the all-rows form with another key: none")
        << "guncelle" << QStringList{"deger", "0"} << "'A'"
        << "B" << once;
    // With no entries the builder gives no SQL, so the block that runs the statement is skipped
    // and the table stays as in "once".
    QTest::newRow("update of an empty row: no statement") << "guncelle" << QStringList{} << "otokod"
                                                          << "1" << once;
    QTest::newRow("delete by key") << "sil" << QStringList{} << "ad"
                                   << "b"
                                   << "1:a:x:- 3:c:z:-";
    // Deleting every row leaves satirlar returning an empty string.
    QTest::newRow("delete, every row") << "sil" << QStringList{} << "'A'"
                                       << "A"
                                       << "";
}

void TestBekleyenSatir::statementWritesTheRows()
{
    QFETCH(QString, islem);
    QFETCH(QStringList, girdiler);
    QFETCH(QString, alan);
    QFETCH(QString, kod);
    QFETCH(QString, sonuc);
    const VtBaglantisi dosyaninki; // not connected: names as the file's statements write them
    BekleyenSatir satir;
    // Entries are read in pairs; an odd last element would be ignored.
    for (qsizetype i = 0; i + 1 < girdiler.size(); i += 2)
        QVERIFY(satir.ekle(girdiler[i], girdiler[i + 1]));
    BekleyenSatir::Komut komut;
    QString neden;
    if (islem == QLatin1String("ekle")) {
        QVERIFY(satir.ekleme(dosyaninki, QStringLiteral("T"), alan, kod, &komut, &neden));
    } else if (islem == QLatin1String("guncelle")) {
        // The update condition is built on its own from the key column and value, then handed to
        // guncelleme.
        BekleyenSatir::Komut kosul;
        QVERIFY(BekleyenSatir::anahtarKosulu(dosyaninki, alan, kod, &kosul));
        QVERIFY(satir.guncelleme(dosyaninki, QStringLiteral("T"), kosul, &komut, &neden));
    } else {
        QVERIFY(BekleyenSatir::silme(dosyaninki, QStringLiteral("T"), alan, kod, &komut));
    }
    QVERIFY(neden.isEmpty());

    if (!komut.sql.isEmpty()) {
        const QByteArray sql = komut.sql.toUtf8();
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &st, nullptr), SQLITE_OK);
        // The placeholder count must equal the number of values, so every value is bound rather
        // than written into the SQL text.
        QCOMPARE(sqlite3_bind_parameter_count(st), int(komut.degerler.size()));
        QCOMPARE(deyim::degerleriBagla(st, komut.degerler), SQLITE_OK);
        const int rc = sqlite3_step(st);
        // Finalized before the QCOMPARE, because a failing QCOMPARE returns at once and would
        // leave the statement open.
        sqlite3_finalize(st);
        QCOMPARE(rc, SQLITE_DONE);
    }
    QCOMPARE(satirlar(), sonuc);
}

QTEST_GUILESS_MAIN(TestBekleyenSatir)
#include "tst_bekleyensatir.moc"
