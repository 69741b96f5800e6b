#include "common/settings.h"
#include "data/kurulum.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QTest>

#include <sqlcipher/sqlite3.h>

namespace {

// Opens a keyed file the way a plain SQLCipher client does, with no page size of its own.
int duzAc(const QString &path, const QString &key, const char *pragma)
{
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray k = key.toUtf8();
    if (rc == SQLITE_OK)
        rc = sqlite3_key(db, k.constData(), k.size());
    if (rc == SQLITE_OK && pragma)
        rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return rc;
}

} // namespace

class TestVtDosyasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newFileHasTheDefaultPageSize();
    void fileWithOtherPageSizeOpens();
    void wrongPasswordFails();
};

void TestVtDosyasi::newFileHasTheDefaultPageSize()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString yol = tf.file(QStringLiteral("data.pvx"));
    // New files keep SQLCipher's default page size, which every other reader assumes.
    QCOMPARE(duzAc(yol, settings::databasePassword(), nullptr), SQLITE_OK);
    auto vb = tf.connect();
    QVERIFY(vb->bagli());
    QCOMPARE(vtdosyasi::sayfaBoyutu(vb->handle()), 1024);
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
        const QByteArray k = settings::databasePassword().toUtf8();
        QCOMPARE(sqlite3_key(db, k.constData(), k.size()), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE T (ad TEXT); INSERT INTO T VALUES ('eski satır')", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close_v2(db);
    }
    QCOMPARE(duzAc(yol, settings::databasePassword(), "PRAGMA cipher_page_size = 4096"), SQLITE_OK);
    platform::ScriptedScope scripted;
    VeriBaglanti vb;
    vb.setDosyaadi(yol);
    vb.setSifre(settings::databasePassword());
    QCOMPARE(vb.VeriTabaninaBaglan(), 0);
    QCOMPARE(vtdosyasi::sayfaBoyutu(vb.handle()), 4096);
    QCOMPARE(vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT ad FROM T")), 0);
    QCOMPARE(vb.VeriOku(QStringLiteral("ad")), QStringLiteral("eski satır"));
    QVERIFY(scripted->boxes.isEmpty());
}

void TestVtDosyasi::wrongPasswordFails()
{
    TestFolder tf;
    QVERIFY(tf.isValid());
    QString hata;
    QVERIFY(
        !vtdosyasi::sifreliAc(tf.file(QStringLiteral("data.pvx")), QStringLiteral("yanlış"), false, &hata));
    QVERIFY(!hata.isEmpty());
    QVERIFY(!QFile::exists(tf.file(QStringLiteral("yok.pvx"))));
    QVERIFY(!vtdosyasi::sifreliAc(tf.file(QStringLiteral("yok.pvx")), settings::databasePassword(), false,
                                  &hata));
    QVERIFY(!QFile::exists(tf.file(QStringLiteral("yok.pvx"))));
}

QTEST_GUILESS_MAIN(TestVtDosyasi)
#include "tst_vtdosyasi.moc"
