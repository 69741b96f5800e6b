/*
 * Exercises VeriBaglanti, the program's database connection, against a password-protected SQLite
 * file in a folder made fresh for every test function. The functions cover connecting and failing
 * to connect, record sets read by column name, the pending-row members that insert and update,
 * deletes and lookups by key, Turkish collation and LIKE, the cdbl, datevalue and cdate functions,
 * transactions, settings kept in ini files, and pictures. init builds a scripted platform scope
 * and a TestFolder holding table T, and cleanup drops both, so every function starts with an empty
 * T and no recorded boxes. Message boxes are not shown: the scripted platform collects them, so
 * each function can count them and compare their text, icon and title.
 */
#include "common/settings.h"
#include "data/resimjpeg.h"
#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sqlcipher/sqlite3.h>

// QTest runs the private slots in declaration order, each wrapped by init and cleanup; a slot
// ending in _data fills the rows that its same-named slot then runs once per row.
class TestVeriBaglanti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void connectsToProgramFolder();
    void connectFailures_data();
    void connectFailures();
    void lockedFileMakesWritersWait();
    void engineFailuresReadInTurkish_data();
    void engineFailuresReadInTurkish();
    void exitMergesTheLogAndClosesEveryConnection();
    void emptyFileStaysEmptyAtStart();
    void unconnectedMembersShowTheirBoxes_data();
    void unconnectedMembersShowTheirBoxes();
    void badQueryShowsBoxWithoutSql_data();
    void badQueryShowsBoxWithoutSql();
    void readIdiomWalksRows();
    void readErrors();
    void largeRecordSetReadsEveryCellBack_data();
    void largeRecordSetReadsEveryCellBack();
    void sameNameInAnotherCaseReadsTheFirstColumn();
    void rowByRowReadGivesTheRecordSetTexts();
    void lineBreaksFlattenedUnlessAsked_data();
    void lineBreaksFlattenedUnlessAsked();
    void valuesAndKeysAreLiteral_data();
    void valuesAndKeysAreLiteral();
    void pendingRowRules();
    void updateAndDeleteByKey();
    void allRowsMembers();
    void allRowsForm_data();
    void allRowsForm();
    void singleValueReadsLastRow();
    void tableMembers();
    void turkishCaseInsensitiveMatch_data();
    void turkishCaseInsensitiveMatch();
    void turkishOrdering();
    void turkishLike_data();
    void turkishLike();
    void namesAreNeverSqlText_data();
    void namesAreNeverSqlText();
    void jetFunctions_data();
    void jetFunctions();
    void typedParameters_data();
    void typedParameters();
    void failedStepInTransactionWritesNothing();
    void rollbackAgreesWithTheEngine_data();
    void rollbackAgreesWithTheEngine();
    void deletedKeyIsNeverReused();
    void generatedKeyShape();
    void serverKindSettings();
    void persistedSettings();
    void pictures();
    void jpegSaver();

private:
    // Rebuilt by init for every slot. It holds data.pvx, resolves names inside the folder with
    // file(), and reads or writes the database directly with exec, value and rows, so checks see
    // what was really stored rather than what VeriBaglanti reports.
    std::unique_ptr<TestFolder> m_folder;
    // Dereferenced, it gives boxes, the list of message boxes the code asked to show (text, icon,
    // title), and lastBoxText, the newest one.
    std::unique_ptr<platform::ScriptedScope> m_platform;
    // Returns the connection even when connecting failed; the failure is only warned about, so the
    // calling slot fails later on its own checks.
    std::unique_ptr<VeriBaglanti> connected();
    void addNumbersAndMoments(VeriBaglanti &vb);
};

// Rows a, b, c with stored amounts (deger) and moments (ad2) in the forms the windows write.
void TestVeriBaglanti::addNumbersAndMoments(VeriBaglanti &vb)
{
    // T from init has no moment column, so ad2 is added here. The amounts use the Turkish form
    // with dots for thousands and a comma for decimals; for example 1.234,50 stands for 1234.5.
    QVERIFY(vb.SQL_KOMUT_ISLE(QStringLiteral("ALTER TABLE T ADD COLUMN ad2 TEXT")));
    // Row c keeps a date without a time, which the midnight cases of jetFunctions and
    // typedParameters look for.
    const QVector<QStringList> rows{{"a", "1.234,50", "03.01.2013 10:00:00"},
                                    {"b", "7,8", "24.12.2012 23:59:59"},
                                    {"c", "5", "25.12.2012"}};
    for (const QStringList &r : rows)
        QVERIFY(vb.SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger, ad2) VALUES (?, ?, ?)"),
                                  {r[0], r[1], r[2]}));
}

std::unique_ptr<VeriBaglanti> TestVeriBaglanti::connected()
{
    auto vb = VeriBaglanti::programVeritabani();
    // VeriTabaninaBaglan returns 0 on success; any other value counts as a failure here.
    if (vb->VeriTabaninaBaglan() != 0)
        qWarning("connect failed: %s", qPrintable(vb->sonHata()));
    return vb;
}

void TestVeriBaglanti::init()
{
    // The platform scope is made before the folder and released after it in cleanup, so the folder
    // only exists while the scripted platform is in place.
    m_platform = std::make_unique<platform::ScriptedScope>();
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    // otokod is an autoincrement key; ad and deger use the TURKCE collation that the Turkish
    // matching, ordering and LIKE slots rely on; resim holds pictures. deger is TEXT, so amounts
    // are stored as Turkish texts and compared through cdbl or sum.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TABLE T (otokod INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "ad TEXT COLLATE TURKCE, deger TEXT COLLATE TURKCE, resim BLOB)")));
}

void TestVeriBaglanti::cleanup()
{
    m_folder.reset();
    m_platform.reset();
}

void TestVeriBaglanti::connectsToProgramFolder()
{
    // programVeritabani points the connection at data.pvx in the program folder, which in these
    // tests is the test folder; cozulmusYol gives the full path.
    auto vb = connected();
    QVERIFY(vb->bagli());
    QCOMPARE(vb->cozulmusYol(), m_folder->file(QStringLiteral("data.pvx")));
    QVERIFY((*m_platform)->boxes.isEmpty());
    // BaglantiyiKes returns 0 both times, so closing an already closed connection is not an error.
    QCOMPARE(vb->BaglantiyiKes(), 0);
    QVERIFY(!vb->bagli());
    QCOMPARE(vb->BaglantiyiKes(), 0);
}

void TestVeriBaglanti::connectFailures_data()
{
    // case_ picks how the connection is made to fail; showBox is passed to setHataMesajiGoster.
    QTest::addColumn<QString>("case_");
    QTest::addColumn<bool>("showBox");
    QTest::newRow("missing file") << "missing" << true;
    // The same missing file once more with boxes switched off, so that the connect failure can be
    // seen to record no box.
    QTest::newRow("missing file, silent") << "missing" << false;
    QTest::newRow("wrong password") << "password" << true;
    QTest::newRow("foreign file") << "foreign" << true;
    QTest::newRow("empty file") << "empty" << true;
    // Connection kind 2 with a local address; it has to fail in the same way as the file cases.
    QTest::newRow("server kind") << "server" << true;
}

void TestVeriBaglanti::connectFailures()
{
    QFETCH(QString, case_);
    QFETCH(bool, showBox);
    VeriBaglanti vb;
    vb.programVeritabaniniKullan();
    vb.setHataMesajiGoster(showBox);
    // Holds the watched file's bytes before connecting, so the comparison afterwards proves a
    // failed connect wrote nothing into it.
    QByteArray before;
    // The file whose contents must stay unchanged; data.pvx unless the case names its own file.
    QString watched = m_folder->file(QStringLiteral("data.pvx"));
    if (case_ == QLatin1String("missing")) {
        vb.setDosyaadi(QStringLiteral("yok.pvx"));
        watched = m_folder->file(QStringLiteral("yok.pvx"));
    } else if (case_ == QLatin1String("password")) {
        vb.setSifre(QStringLiteral("yanlis"));
    } else if (case_ == QLatin1String("foreign")) {
        watched = m_folder->file(QStringLiteral("yabanci.pvx"));
        QFile f(watched);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Some plain text that is not a database file.
        f.write("Standard Jet DB, not ours at all, just some bytes\n");
        f.close();
        vb.setDosyaadi(QStringLiteral("yabanci.pvx"));
    } else if (case_ == QLatin1String("empty")) {
        watched = m_folder->file(QStringLiteral("bos.pvx"));
        QFile f(watched);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file of zero bytes.
        f.close();
        vb.setDosyaadi(QStringLiteral("bos.pvx"));
    } else {
        // Connection kind 2; the watched file stays data.pvx.
        vb.setBaglantiSekli(2);
        vb.setHedefBilgisayarIP(QStringLiteral("127.0.0.1"));
    }
    QFile watchedFile(watched);
    // A missing file cannot be opened, so before stays empty for that case.
    if (watchedFile.open(QIODevice::ReadOnly))
        before = watchedFile.readAll();
    watchedFile.close();

    // VeriTabaninaBaglan returns 1 for every failure case.
    QCOMPARE(vb.VeriTabaninaBaglan(), 1);
    QVERIFY(!vb.bagli());
    if (showBox) {
        QCOMPARE((*m_platform)->boxes.size(), 1);
        // The box text begins with a fixed Turkish prefix followed at once by the file name the
        // connection was set to.
        QVERIFY((*m_platform)
                    ->boxes[0]
                    .text.startsWith(QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-") + vb.Dosyaadi()));
        QCOMPARE((*m_platform)->boxes[0].icon, platform::Icon::Critical);
    } else {
        QVERIFY((*m_platform)->boxes.isEmpty());
    }
    // The file is left exactly as it was (and a missing one is not created).
    QFile after(watched);
    // For the missing-file and server cases the check is only that yok.pvx was not created.
    if (case_ == QLatin1String("missing") || case_ == QLatin1String("server")) {
        QCOMPARE(QFile::exists(m_folder->file(QStringLiteral("yok.pvx"))), false);
    } else {
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        // For the foreign and empty files there must also be no -wal file beside them afterwards.
        if (case_ != QLatin1String("password"))
            QVERIFY(!QFile::exists(watched + QStringLiteral("-wal")));
    }
    // Later queries say there is no connection and give no rows.
    QCOMPARE(vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM FISNO")), 1);
    QCOMPARE(vb.Kayit_Sayisi(), 0);
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"));
}

void TestVeriBaglanti::exitMergesTheLogAndClosesEveryConnection()
{
    // Two connections to one file: yazan commits its row at once, while islemde keeps a
    // transaction open with an uncommitted row.
    auto yazan = connected();
    auto islemde = connected();
    QVERIFY(yazan->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('KAYDEDILDI')")));
    QVERIFY(islemde->islemBaslat());
    QVERIFY(islemde->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('YARIM')")));
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    // The -wal file has content before exit, so its absence afterwards shows the exit steps merged
    // it into the main file and removed it.
    QVERIFY(QFileInfo(vt + QStringLiteral("-wal")).size() > 0);

    // What the program's ways out run before the process ends.
    platform::cikisAdimlariniCalistir();
    QVERIFY(!yazan->bagli());
    QVERIFY(!islemde->bagli());
    QVERIFY(!QFile::exists(vt + QStringLiteral("-wal")));
    // The file alone holds the committed row, and only that one.
    QTemporaryDir kopya;
    const QString yalniz = QDir(kopya.path()).filePath(QStringLiteral("data.pvx"));
    QVERIFY(QFile::copy(vt, yalniz));
    QCOMPARE(
        ikinciSurec(yalniz, settings::databasePassword(), QStringLiteral("SELECT group_concat(ad) FROM T")),
        QStringLiteral("KAYDEDILDI"));
}

void TestVeriBaglanti::emptyFileStaysEmptyAtStart()
{
    // The schema steps the program runs at start open the file before any window does.
    const QString bos = m_folder->file(QStringLiteral("bos.pvx"));
    QFile dosya(bos);
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    QString hata;
    // dosyayiGuncelle returns false for a zero-byte file, and the file stays zero bytes with no
    // -wal, -shm or -journal file beside it.
    QVERIFY(!semasurumu::dosyayiGuncelle(bos, settings::databasePassword(), &hata));
    QCOMPARE(QFileInfo(bos).size(), 0);
    for (const char *ek : {"-wal", "-shm", "-journal"})
        QVERIFY(!QFile::exists(bos + QLatin1String(ek)));
}

void TestVeriBaglanti::lockedFileMakesWritersWait()
{
    // Another connection holds the write lock: a second writer fails after the busy wait
    // instead of hanging, and nothing committed is lost. The wait is a setting (five seconds
    // unless velostra.ini says otherwise); here it is short.
    QCOMPARE(settings::databaseBusyTimeoutMs(), 5000);
    // The setting is written through ayarYaz and read back at once as 50, so databaseBusyTimeoutMs
    // reflects the new value without a restart.
    ayarYaz(QStringLiteral("Veritabani/KilitBeklemeMs"), 50);
    QCOMPARE(settings::databaseBusyTimeoutMs(), 50);
    auto holder = connected();
    // This row is committed before the transaction begins, so the count after the commit is 2:
    // kilit plus yazılıyor.
    QVERIFY(holder->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('kilit')")));
    QVERIFY(holder->islemBaslat());
    QVERIFY(holder->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('yazılıyor')")));

    auto other = connected();
    QVERIFY(other->bagli());
    // holder's open transaction holds the write lock, so this insert fails once the 50 ms wait
    // runs out, and hataVar is set.
    QVERIFY(!other->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('ikinci')")));
    QVERIFY(other->hataVar());
    // Once holder commits, both of its rows are present and the same insert from other succeeds,
    // so the earlier failure left the connection usable.
    QVERIFY(holder->islemOnayla());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("2"));
    QVERIFY(other->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('ikinci')")));
}

void TestVeriBaglanti::engineFailuresReadInTurkish_data()
{
    // durum selects how the failure is caused, ilkSatir is the exact first line of sonHata, and
    // motor is a piece of the engine text expected on a second line; an empty motor means there is
    // no second line.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("ilkSatir");
    QTest::addColumn<QString>("motor");
    // Suffix added only to the missing-table message, whose first line therefore ends with the
    // advice to restart and restore.
    const QString yeniden = QStringLiteral(
        " PROGRAMI YENİDEN BAŞLATIN; HATA SÜRERSE SON YEDEĞİ GERİ YÜKLEYİN YA DA TEKNİK DESTEĞE BAŞVURUN.");
    QTest::newRow("another till writes")
        << "kilit"
        << "VERİ TABANI BAŞKA BİR KASA TARAFINDAN KULLANILIYOR, TEKRAR DENEYİN."
        << "database is locked";
    QTest::newRow("no such table") << "tablo"
                                   << "VERİ TABANINDA BU İŞLEMİN TABLOSU YOK: DOSYA ESKİ YA DA EKSİK." +
                                          yeniden
                                   << "no such table: KAYITLAR";
    QTest::newRow("disk full") << "dolu"
                               << "DİSK DOLU, KAYIT YAPILAMADI. DİSKTE YER AÇIP TEKRAR DENEYİN."
                               << "database or disk is full";
    QTest::newRow("read-only") << "salt"
                               << "VERİ TABANI DOSYASI SALT OKUNUR, KAYIT YAPILAMADI. DOSYANIN VE PROGRAM "
                                  "KLASÖRÜNÜN YAZMA İZNİNİ DENETLEYİP TEKRAR DENEYİN."
                               << "attempt to write a readonly database";
    QTest::newRow("same key twice")
        << "anahtar"
        << "BU KAYIT ZATEN VAR (AYNI ANAHTAR İKİ KEZ). BİLGİLERİ DENETLEYİP TEKRAR "
           "DENEYİN."
        << "UNIQUE constraint failed: T.otokod";
    QTest::newRow("not a database") << "yabanci"
                                    << "VERİ TABANI DOSYASI BOZUK YA DA ŞİFRESİ BU PROGRAMINKİ DEĞİL. SON "
                                       "YEDEĞİ GERİ YÜKLEYİN YA DA TEKNİK DESTEĞE BAŞVURUN."
                                    << "not a database";
    // With no connection there is no engine text at all, so sonHata is a single line.
    QTest::newRow("no connection")
        << "bagsiz"
        << "VERİ TABANINA BAĞLANTI YOK. PENCEREYİ KAPATIP YENİDEN AÇIN; HATA SÜRERSE "
           "PROGRAMI YENİDEN BAŞLATIN."
        << "";
}

void TestVeriBaglanti::engineFailuresReadInTurkish()
{
    // Each failure made by the engine itself; the reason a box shows says in Turkish what
    // happened and what to do, the engine's text only on a second line.
    QFETCH(QString, durum);
    QFETCH(QString, ilkSatir);
    QFETCH(QString, motor);
    auto vb = connected();
    // A row with otokod 1, so the anahtar case collides with it on the key.
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (otokod, ad) VALUES (1, 'bir')")));
    std::unique_ptr<VeriBaglanti> diger;
    bool basarili = true;
    if (durum == QLatin1String("kilit")) {
        // A second connection (another till) holds the write lock; no waiting in the test.
        diger = connected();
        QVERIFY(diger->islemBaslat());
        QVERIFY(diger->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('öteki kasa')")));
        // The busy timeout is set to zero directly on the engine handle, so the update fails at
        // once with "database is locked" instead of waiting for the other connection.
        sqlite3_busy_timeout(vb->handle(), 0);
        basarili = vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE T SET ad = 'x'"));
    } else if (durum == QLatin1String("tablo")) {
        // KAYITLAR is a table of the program database; once it is dropped, a delete with WHERE 0,
        // which matches no rows, fails only because the table is missing.
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("DROP TABLE KAYITLAR")));
        basarili = vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM KAYITLAR WHERE 0"));
    } else if (durum == QLatin1String("dolu")) {
        // The page limit is set to the current page count, read through the folder, so a
        // 200000-character text cannot fit and the insert fails as a full disk.
        const QString sayfa = m_folder->value(QStringLiteral("PRAGMA page_count"));
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("PRAGMA max_page_count = ") + sayfa));
        basarili = vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES (?)"),
                                      {QString(200000, QLatin1Char('x'))});
    } else if (durum == QLatin1String("salt")) {
        // query_only makes any write fail with the read-only message.
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("PRAGMA query_only = 1")));
        basarili = vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE T SET ad = 'x'"));
    } else if (durum == QLatin1String("anahtar")) {
        basarili = vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (otokod, ad) VALUES (1, 'iki')"));
    } else if (durum == QLatin1String("yabanci")) {
        QFile f(m_folder->file(QStringLiteral("yabanci.pvx")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes that are not a database. Reconnecting the already open vb to this file fails
        // and shows one box; everything after the box's first line equals sonHata. The box is then
        // cleared, so the shared check below that no box was shown still holds.
        f.write(QByteArray(4096, 'J'));
        f.close();
        vb->setDosyaadi(QStringLiteral("yabanci.pvx"));
        basarili = vb->VeriTabaninaBaglan() == 0;
        QCOMPARE((*m_platform)->boxes.size(), 1);
        QCOMPARE((*m_platform)->boxes[0].text.section(QLatin1Char('\n'), 1),
                 vb->sonHata()); // the box carries the same two lines
        (*m_platform)->boxes.clear();
    } else {
        // After disconnecting, VERI_SIL fails with the no-connection reason and no engine line.
        QCOMPARE(vb->BaglantiyiKes(), 0);
        QVERIFY(!vb->VERI_SIL(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1")));
        basarili = false;
    }
    QVERIFY(!basarili);
    const QStringList satirlar = vb->sonHata().split(QLatin1Char('\n'));
    QCOMPARE(satirlar.value(0), ilkSatir);
    if (motor.isEmpty()) {
        QCOMPARE(satirlar.size(), 1);
    } else {
        QCOMPARE(satirlar.size(), 2);
        // The engine line starts with "Teknik bilgi: " and holds the engine's own message; it is
        // printed if the check fails.
        QVERIFY2(satirlar[1].startsWith(QStringLiteral("Teknik bilgi: ")) && satirlar[1].contains(motor),
                 qPrintable(satirlar[1]));
    }
    // Engine failures of these members are reported only through sonHata, never as a box.
    QVERIFY((*m_platform)->boxes.isEmpty());
    // Rolls back the other connection's transaction so that the write lock is released.
    if (diger)
        QVERIFY(diger->islemGeriAl());
}

void TestVeriBaglanti::unconnectedMembersShowTheirBoxes_data()
{
    // member names the call made without a connection, text is the exact box text and icon its
    // icon, kept as int for the data table.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    const int info = int(platform::Icon::Information);
    const int critical = int(platform::Icon::Critical);
    QTest::newRow("KayitDizisiOLUSTUR")
        << "KayitDizisiOLUSTUR"
        << "DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ" << critical;
    QTest::newRow("VeriOku") << "VeriOku"
                             << "KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ" << info;
    QTest::newRow("SonrakiKayidiOku") << "SonrakiKayidiOku"
                                      << "KAYIT DİZİSİ OLUŞTURULMADAN SONRAKİ KAYIDA GEÇEMEZSİNİZ" << info;
    QTest::newRow("SQL_KOMUT_ISLE") << "SQL_KOMUT_ISLE"
                                    << "BAĞLANTI SAĞLANMADAN SQL KOMUT İŞLEYEMEZSİNİZ" << info;
    // The two pending-row messages end in a newline, which is part of the exact expected text.
    QTest::newRow("VeriTablosunuKAYDET") << "VeriTablosunuKAYDET"
                                         << "DOSYAYA BAĞLANTI SAĞLAMADAN VERİ KAYIT YAPAMAZSINIZ\n"
                                         << info;
    QTest::newRow("VeriTablosunuGuncelle") << "VeriTablosunuGuncelle"
                                           << "DOSYAYA BAĞLANTI SAĞLAMADAN VERİ GÜNCELLEME YAPAMAZSINIZ\n"
                                           << info;
    QTest::newRow("TABLO_VARMI") << "TABLO_VARMI"
                                 << "BAĞLANTI SAĞLANMADAN TABLO SORGULAYAMAZSINIZ" << critical;
    QTest::newRow("TEK_DEGER_OKU") << "TEK_DEGER_OKU"
                                   << "BAĞLANTI SAĞLANMADAN DEĞER OKUMA YAPAMAZSINIZ!" << info;
    QTest::newRow("RESIM_EKLE") << "RESIM_EKLE"
                                << "BAĞLANTI SAĞLANMADAN RESİM EKLEME YAPAMAZSINIZ!" << info;
    QTest::newRow("RESIM_GOSTER") << "RESIM_GOSTER"
                                  << "BAĞLANTI SAĞLANMADAN RESİM GÖSTERİMİ YAPAMAZSINIZ!" << info;
}

void TestVeriBaglanti::unconnectedMembersShowTheirBoxes()
{
    QFETCH(QString, member);
    QFETCH(QString, text);
    QFETCH(int, icon);
    // A connection that was configured but never connected.
    VeriBaglanti vb;
    vb.programVeritabaniniKullan();
    if (member == QLatin1String("KayitDizisiOLUSTUR")) {
        QCOMPARE(vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT 1")), 1);
    } else if (member == QLatin1String("VeriOku")) {
        QCOMPARE(vb.VeriOku(QStringLiteral("x")), QString());
    } else if (member == QLatin1String("SonrakiKayidiOku")) {
        vb.SonrakiKayidiOku();
    } else if (member == QLatin1String("SQL_KOMUT_ISLE")) {
        QVERIFY(!vb.SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM T")));
    } else if (member == QLatin1String("VeriTablosunuKAYDET")) {
        vb.VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("x"), 0, true);
        // Saving without a connection returns "-1" and still drops the pending fields, unlike a
        // failed save on a live connection in pendingRowRules, which keeps them.
        QCOMPARE(vb.VeriTablosunuKAYDET(QStringLiteral("T")), QStringLiteral("-1"));
        QCOMPARE(vb.bekleyenAlanSayisi(), 0);
    } else if (member == QLatin1String("VeriTablosunuGuncelle")) {
        vb.VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("x"), 0, true);
        QVERIFY(
            !vb.VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1")));
    } else if (member == QLatin1String("TABLO_VARMI")) {
        QVERIFY(!vb.TABLO_VARMI(QStringLiteral("T")));
    } else if (member == QLatin1String("TEK_DEGER_OKU")) {
        QCOMPARE(vb.TEK_DEGER_OKU(QStringLiteral("T"), QStringLiteral("ad"), QStringLiteral("otokod"),
                                  QStringLiteral("1")),
                 QString());
    } else if (member == QLatin1String("RESIM_EKLE")) {
        vb.RESIM_EKLE(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1"),
                      QStringLiteral("resim"), QImage(4, 4, QImage::Format_RGB32));
    } else {
        QVERIFY(vb.RESIM_GOSTER(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1"),
                                QStringLiteral("resim"))
                    .isNull());
    }
    // Exactly one box, with this exact text and icon and an empty title.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes[0].text, text);
    QCOMPARE(int((*m_platform)->boxes[0].icon), icon);
    QVERIFY((*m_platform)->boxes[0].title.isEmpty());
    // Members without a box of their own fail quietly for the caller.
    QVERIFY(!vb.VERI_SIL(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1")));
    QVERIFY(vb.hataVar());
    QCOMPARE((*m_platform)->boxes.size(), 1);
}

void TestVeriBaglanti::badQueryShowsBoxWithoutSql_data()
{
    // Every row is a statement that cannot make a record set, including an empty one, one that is
    // only a comment, and one with more values than placeholders.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::newRow("syntax error") << "SELEC * FROM T" << QVariantList();
    QTest::newRow("missing table") << "SELECT * FROM YOKTABLO" << QVariantList();
    QTest::newRow("missing column") << "SELECT yokalan FROM T" << QVariantList();
    QTest::newRow("empty statement") << "" << QVariantList();
    QTest::newRow("comment only") << "-- nothing" << QVariantList();
    QTest::newRow("too many values") << "SELECT * FROM T WHERE ad = ?" << QVariantList{1, 2};
}

void TestVeriBaglanti::badQueryShowsBoxWithoutSql()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    auto vb = connected();
    // KayitDizisiOLUSTUR returns 1 and leaves an empty record set.
    QCOMPARE(vb->KayitDizisiOLUSTUR(sql, params), 1);
    QCOMPARE(vb->Kayit_Sayisi(), 0);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    const platform::ShownBox shown = (*m_platform)->boxes[0];
    QVERIFY(shown.text.startsWith(
        QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.")));
    QCOMPARE(shown.icon, platform::Icon::Critical);
    // The box never quotes the statement; an empty statement cannot be looked for in the text, so
    // that case skips the check.
    QVERIFY(sql.isEmpty() || !shown.text.contains(sql));
    // A read afterwards says no record set is open.
    QCOMPARE(vb->VeriOku(QStringLiteral("ad")), QString());
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ"));
}

void TestVeriBaglanti::readIdiomWalksRows()
{
    auto vb = connected();
    for (const char *name : {"bir", "iki", "üç"})
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES (?, ?)"),
                                   {QString::fromUtf8(name), QString::fromUtf8(name).toUpper()}));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('boş')")));
    // deger is aliased D; reading "AD" and "d" below shows column names are found whatever their
    // case.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT otokod, ad, deger AS D FROM T ORDER BY otokod")),
             0);
    QCOMPARE(vb->Kayit_Sayisi(), 4);
    QStringList names;
    // The read idiom: read the current row with VeriOku, then step with SonrakiKayidiOku, once per
    // row counted by Kayit_Sayisi.
    for (int i = 1; i <= vb->Kayit_Sayisi(); ++i) {
        names << vb->VeriOku(QStringLiteral("AD")) + QLatin1Char('/') + vb->VeriOku(QStringLiteral("d"));
        vb->SonrakiKayidiOku();
    }
    // The row inserted without deger reads as an empty text after the slash.
    QCOMPARE(names, QStringList({"bir/BIR", "iki/IKI", "üç/ÜÇ", "boş/"}));
    // A second record set replaces the first.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM T WHERE otokod = ?"), {2}), 0);
    QCOMPARE(vb->Kayit_Sayisi(), 1);
    QCOMPARE(vb->VeriOku(QStringLiteral("otokod")), QStringLiteral("2"));
    // KayitDizisiKAPAT returns 0 and leaves no rows; calling it again with nothing open also
    // returns 0.
    QCOMPARE(vb->KayitDizisiKAPAT(), 0);
    QCOMPARE(vb->Kayit_Sayisi(), 0);
    QCOMPARE(vb->KayitDizisiKAPAT(), 0);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::rowByRowReadGivesTheRecordSetTexts()
{
    auto vb = connected();
    // The stored CRLF is flattened to a single space when read.
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES ('satır\r\nbir', 'x')")));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('iki')")));
    const QString sql =
        QStringLiteral("SELECT otokod, ad, deger, 2.5, 7, NULL, x'00' FROM T WHERE otokod >= ? "
                       "ORDER BY otokod");
    // An open record set stays open and in place through the row-by-row read.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT ad FROM T ORDER BY otokod")), 0);
    vb->SonrakiKayidiOku();
    QVector<QStringList> satirlar;
    // The callback receives each row's cells as texts; satirSatirOku returns 0 on success.
    QCOMPARE(vb->satirSatirOku(sql, {1}, [&](const QStringList &s) { satirlar.append(s); }), 0);
    QCOMPARE(vb->VeriOku(QStringLiteral("ad")), QStringLiteral("iki"));
    QCOMPARE(vb->KayitDizisiOLUSTUR(sql, {1}), 0);
    // The rows gathered one by one equal tumSatirlar of the same query made as a record set.
    QCOMPARE(satirlar, vb->tumSatirlar());
    QCOMPARE(satirlar.size(), 2);
    // mid(1) drops otokod; 2.5 reads as 2,5 with a decimal comma, while the NULL and the blob both
    // read as empty texts.
    QCOMPARE(satirlar.at(0).mid(1), (QStringList{"satır bir", "x", "2,5", "7", "", ""}));
    QVERIFY((*m_platform)->boxes.isEmpty());

    // A failed statement shows the record set's box, never the SQL.
    QCOMPARE(vb->satirSatirOku(QStringLiteral("SELECT yok FROM T"), {}, [](const QStringList &) {}), 1);
    QVERIFY(vb->hataVar());
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY((*m_platform)
                ->boxes[0]
                .text.startsWith(
                    QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.")));
    QVERIFY(!(*m_platform)->boxes[0].text.contains(QStringLiteral("SELECT")));
}

void TestVeriBaglanti::largeRecordSetReadsEveryCellBack_data()
{
    // Rows, and every how many rows a long text comes with how many letters per row number.
    QTest::addColumn<int>("satirSayisi");
    // uzunAralik says how often a long text comes; uzunCarpan is how many letters it gets per row
    // number.
    QTest::addColumn<int>("uzunAralik");
    QTest::addColumn<int>("uzunCarpan");
    // Every 500th row gets n*20 letters, e.g. row 500 gets 10000; the last row of the larger case
    // gets 150000*2 = 300000.
    QTest::newRow("3,000 rows") << 3000 << 500 << 20;
    // Some megabytes of cells and texts: the blocks move to mappings of their own and grow there.
    QTest::newRow("150,000 rows") << 150000 << 15000 << 2;
}

void TestVeriBaglanti::largeRecordSetReadsEveryCellBack()
{
    // Thousands of rows of every storage class, long Turkish texts among them, so the record
    // set's block grows many times over; read back in changing column orders.
    QFETCH(int, satirSayisi);
    QFETCH(int, uzunAralik);
    QFETCH(int, uzunCarpan);
    auto vb = connected();
    // A recursive CTE makes rows n = 1 to satirSayisi. fiyat is NULL when n is a multiple of 5,
    // otherwise n + 0.25; karisik cycles over n % 4 through an empty text, NULL, a blob and -n;
    // uzun turns hex(zeroblob(k)), which is 2k zeros, into k letters ç, with k = n * uzunCarpan.
    const QString sql =
        QStringLiteral(
            "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
            "SELECT n AS sira, 'Şeker İğdır ü' || n AS ad, CASE WHEN n % 5 = 0 THEN NULL ELSE n + 0.25 END "
            "AS fiyat, "
            "CASE n % 4 WHEN 0 THEN '' WHEN 1 THEN NULL WHEN 2 THEN x'C3A7' ELSE -n END AS karisik, "
            "CASE WHEN n % %2 = 0 THEN replace(hex(zeroblob(n * %3)), '00', 'ç') ELSE 'ı' END AS uzun "
            "FROM s ORDER BY n")
            .arg(satirSayisi)
            .arg(uzunAralik)
            .arg(uzunCarpan);
    QCOMPARE(vb->KayitDizisiOLUSTUR(sql), 0);
    QCOMPARE(vb->Kayit_Sayisi(), satirSayisi);
    const QStringList sutunlar = vb->sutunlar();
    for (int n = 1; n <= satirSayisi; ++n) {
        QStringList okunan(sutunlar.size());
        for (int i = 0; i < sutunlar.size(); ++i) {
            // The order of reads changes per row: reversed when n % 3 is 0, natural when it is 1,
            // and (i*2) % 5 when it is 2, which gives 0, 2, 4, 1, 3 and so still visits each of
            // the five columns once. Even rows look the names up in upper case.
            const int c = n % 3 == 0 ? int(sutunlar.size()) - 1 - i : n % 3 == 1 ? i : (i * 2) % 5;
            okunan[c] = vb->VeriOku(n % 2 ? sutunlar[c] : sutunlar[c].toUpper());
        }
        // Only the -n case of karisik reads as a value; the empty text, the NULL and the blob all
        // read as empty.
        const QString karisik = n % 4 == 3 ? QString::number(-n) : QString();
        const QString uzun =
            n % uzunAralik == 0 ? QString(n * uzunCarpan, QChar(0x00E7)) : QStringLiteral("ı");
        // fiyat is compared with itself here because its decimal form is not rebuilt; only whether
        // it is empty is checked on the next line.
        const QStringList beklenen{QString::number(n), QStringLiteral("Şeker İğdır ü") + QString::number(n),
                                   okunan[2], karisik, uzun};
        QCOMPARE(okunan, beklenen);
        QCOMPARE(okunan[2].isEmpty(), n % 5 == 0); // a stored null reads as an empty text
        vb->SonrakiKayidiOku();
        QVERIFY(!vb->hataVar());
    }
    // hucre counts from zero, so row 6 is n = 7: fiyat 7 + 0.25 reads as 7,25, and 7 % 4 = 3 gives
    // karisik -7.
    QCOMPARE(vb->hucre(6, 2), QStringLiteral("7,25"));
    QCOMPARE(vb->hucre(6, 3), QStringLiteral("-7"));
    // The row-by-row read decodes each value from the engine itself: the same texts.
    QVector<QStringList> satirlar;
    QCOMPARE(vb->satirSatirOku(sql, {}, [&](const QStringList &s) { satirlar.append(s); }), 0);
    QCOMPARE(vb->tumSatirlar(), satirlar);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::sameNameInAnotherCaseReadsTheFirstColumn()
{
    auto vb = connected();
    // Names that differ only in letter case, including Turkish letters: VeriOku returns the first
    // column with a matching name, so ad and AD both give a, and ÜRÜN and ürün both give d.
    QCOMPARE(vb->KayitDizisiOLUSTUR(
                 QStringLiteral("SELECT 'a' AS ad, 'b' AS AD, 'c' AS x, 'd' AS ürün, 'e' AS ÜRÜN")),
             0);
    const QList<QPair<QString, QString>> okumalar{{"ad", "a"}, {"AD", "a"}, {"x", "c"},    {"AD", "a"},
                                                  {"ad", "a"}, {"Ad", "a"}, {"ÜRÜN", "d"}, {"ürün", "d"}};
    // The same lookups run twice, to show that repeating a lookup gives the same answer.
    for (int tur = 0; tur < 2; ++tur) {
        for (const auto &[ad, deger] : okumalar)
            QCOMPARE(vb->VeriOku(ad), deger);
    }
    QVERIFY(!vb->hataVar());
}

void TestVeriBaglanti::readErrors()
{
    auto vb = connected();
    // An empty record set: Kayit_Sayisi is 0.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM T WHERE 0=1")), 0);
    QCOMPARE(vb->Kayit_Sayisi(), 0);
    // No row: the read is an error for the caller, without a box.
    QCOMPARE(vb->VeriOku(QStringLiteral("ad")), QString());
    QVERIFY(vb->hataVar());
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('x')")));
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM T")), 0);
    // An unknown column name reads as empty and sets hataVar.
    QCOMPARE(vb->VeriOku(QStringLiteral("yok")), QString());
    QVERIFY(vb->hataVar());
    // With one row, the first step past it clears the error, while stepping again beyond the end
    // sets hataVar; hataVar therefore reflects only the latest call.
    vb->SonrakiKayidiOku();
    QVERIFY(!vb->hataVar());
    vb->SonrakiKayidiOku();
    QVERIFY(vb->hataVar());
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::lineBreaksFlattenedUnlessAsked_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("read");
    // By default each CRLF, lone LF or lone CR becomes one blank.
    QTest::newRow("CRLF") << "iki\r\nsatır" << false << "iki satır";
    // A multi-line box of the windows gives LF alone: still one blank, never glued words.
    QTest::newRow("lone LF") << "iki\nsatır" << false << "iki satır";
    // Worked case: \n becomes a blank, \r\n a blank and \r another blank, giving two blanks before
    // üç.
    QTest::newRow("two lines, three breaks") << "bir\niki\r\n\rüç" << false << "bir iki  üç";
    QTest::newRow("lone CR") << "iki\rsatır" << false << "iki satır";
    QTest::newRow("kept") << "iki\r\nsatır" << true << "iki\r\nsatır";
}

void TestVeriBaglanti::lineBreaksFlattenedUnlessAsked()
{
    QFETCH(QString, stored);
    QFETCH(bool, keep);
    QFETCH(QString, read);
    auto vb = connected();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES (?)"), {stored}));
    vb->setEnterChar_Gosterilsin(keep);
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT ad FROM T")), 0);
    QCOMPARE(vb->VeriOku(QStringLiteral("ad")), read);
}

void TestVeriBaglanti::valuesAndKeysAreLiteral_data()
{
    QTest::addColumn<QString>("text");
    // Texts with quotes, a percent sign or SQL in them must be stored and matched as they are.
    QTest::newRow("apostrophe") << "ÇİÇEK'İN SÜTÜ";
    QTest::newRow("percent") << "%50 İNDİRİM";
    QTest::newRow("injection") << "x'; DROP TABLE T; --";
    QTest::newRow("quotes") << "\"çift\" ve 'tek'";
}

void TestVeriBaglanti::valuesAndKeysAreLiteral()
{
    QFETCH(QString, text);
    auto vb = connected();
    // The true fourth argument starts a new pending row; the second call adds to it. KAYDET
    // returns an empty string when no key column is asked for.
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), text, 0, true);
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("1"));
    QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("T")), QString());
    QVERIFY(!vb->hataVar());
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("başka"), 0, true);
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("2"));
    // A second row, so that the lookups, update and delete below must pick only the first.
    vb->VeriTablosunuKAYDET(QStringLiteral("T"));

    QCOMPARE(vb->VERI_KAYIT_VARMI(QStringLiteral("T"), QStringLiteral("ad"), text), 1);
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("T"), QStringLiteral("deger"), QStringLiteral("ad"), text),
             QStringLiteral("1"));
    // The pattern is characters 1 to 4 of the text inside percent signs; for ÇİÇEK'İN SÜTÜ it is
    // %İÇEK%.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT ad FROM T WHERE ad LIKE ?"),
                                    {QString(QLatin1Char('%') + text.mid(1, 4) + QLatin1Char('%'))}),
             0);
    QCOMPARE(vb->Kayit_Sayisi(), 1);
    QCOMPARE(vb->VeriOku(QStringLiteral("ad")), text);

    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("3"), 0, true);
    // The update selects by ad = text and changes only row 1; row 2 keeps 2.
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("ad"), text));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT deger FROM T WHERE otokod = 1")), QStringLiteral("3"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT deger FROM T WHERE otokod = 2")), QStringLiteral("2"));
    QVERIFY(vb->VERI_SIL(QStringLiteral("T"), QStringLiteral("ad"), text));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("1"));
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("T")));
    // A name that is not a plain name never reaches a statement.
    QVERIFY(!vb->VERI_SIL(QStringLiteral("T"), QStringLiteral("ad = ad OR 1"), QStringLiteral("x")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("1"));
}

void TestVeriBaglanti::pendingRowRules()
{
    auto vb = connected();
    // A column named twice takes its later value; the new-row flag starts afresh.
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("ilk"), 0, true);
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("a"));
    // ad is named twice; the later value son is the one written.
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("son"));
    QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("T")), QString());
    QCOMPARE(vb->bekleyenAlanSayisi(), 0);
    // A new pending row drops the earlier entries, so the second row has only ad and its deger
    // reads as empty.
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("ikinci"), 0, true);
    vb->VeriTablosunuKAYDET(QStringLiteral("T"));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT ad, deger FROM T ORDER BY otokod")),
             QVector<QStringList>({{"son", "a"}, {"ikinci", ""}}));

    // An update keeps the pending row: a second update writes the earlier entries again.
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("b"), 0, true);
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1")));
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("yeni"));
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("2")));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT ad, deger FROM T ORDER BY otokod")),
             QVector<QStringList>({{"son", "b"}, {"yeni", "b"}}));

    // 1000 entries pass, the 1001st is refused.
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("0"), 0, true);
    // Entries are counted one by one even when the column repeats: 1000 entries for the single
    // column ad.
    for (int i = 1; i < 1000; ++i)
        vb->VeriTablosunaEKLE(QStringLiteral("ad"), QString::number(i));
    QVERIFY(!vb->hataVar());
    QCOMPARE(vb->bekleyenAlanSayisi(), 1000);
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("fazla"));
    QVERIFY(vb->hataVar());
    QCOMPARE(vb->bekleyenAlanSayisi(), 1000);

    // A failed insert (unknown column) writes nothing and keeps the pending row.
    vb->VeriTablosunaEKLE(QStringLiteral("yokalan"), QStringLiteral("x"), 0, true);
    // The insert fails with "-1", keeps the one pending entry and shows no box; T still holds its
    // 2 rows.
    QCOMPARE(vb->VeriTablosunuKAYDET(QStringLiteral("T")), QStringLiteral("-1"));
    QVERIFY(vb->hataVar());
    QCOMPARE(vb->bekleyenAlanSayisi(), 1);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("2"));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::updateAndDeleteByKey()
{
    auto vb = connected();
    for (int i = 0; i < 3; ++i)
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES ('aynı', ?)"), {i}));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES ('farklı', 'x')")));
    // Three rows match: all three change. The numeric key matches as quoted text.
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("ortak"), 0, true);
    // The key AYNI matches 'aynı' through the TURKCE collation, where dotless ı pairs with I.
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("ad"), QStringLiteral("AYNI")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T WHERE deger = 'ortak'")),
             QStringLiteral("3"));
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("dört"), 0, true);
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("4")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT deger FROM T WHERE otokod = 4")), QStringLiteral("dört"));
    // No row matches: nothing changes, no box.
    QVERIFY(vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("99")));
    QVERIFY(vb->VERI_SIL(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("99")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("4"));
    QVERIFY(vb->VERI_SIL(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("4")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("3"));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::allRowsMembers()
{
    auto vb = connected();
    for (int i = 0; i < 3; ++i)
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES (?)"), {QString::number(i)}));
    // VeriTablosununTumunuGuncelle writes the pending row into every row of T, and VERI_TUMUNU_SIL
    // empties T.
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("0"), 0, true);
    QVERIFY(vb->VeriTablosununTumunuGuncelle(QStringLiteral("T")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T WHERE deger = '0'")),
             QStringLiteral("3"));
    QVERIFY(vb->VERI_TUMUNU_SIL(QStringLiteral("T")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("0"));
}

// The callers' all-rows form: the key column "'A'" with the key "A" makes the condition compare
// two texts, so a delete empties the table and an update writes every row; another key matches no
// row. The two texts go to the statement as values, never as its text.
void TestVeriBaglanti::allRowsForm_data()
{
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("hepsi"); // rows the condition holds for
    QTest::newRow("'A' and A: every row") << "'A'"
                                          << "A" << 3;
    QTest::newRow("'A' and B: no row") << "'A'"
                                       << "B" << 0;
    QTest::newRow("a quoted text with a statement in it") << "'x; DELETE FROM T; --'"
                                                          << "y" << 0;
}

void TestVeriBaglanti::allRowsForm()
{
    QFETCH(QString, alan);
    QFETCH(QString, kod);
    QFETCH(int, hepsi);
    auto vb = connected();
    for (int i = 0; i < 3; ++i)
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES (?, 'eski')"),
                                   {QString::number(i)}));
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("0"), 0, true);
    // QVERIFY2 prints sonHata if the update fails.
    QVERIFY2(vb->VeriTablosunuGuncelle(QStringLiteral("T"), alan, kod), qPrintable(vb->sonHata()));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T WHERE deger = '0'")),
             QString::number(hepsi));
    QVERIFY2(vb->VERI_SIL(QStringLiteral("T"), alan, kod), qPrintable(vb->sonHata()));
    // The rows left are 3 - hepsi; for 'A' with B nothing is deleted and all 3 remain.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QString::number(3 - hepsi));
    // The table survives even when the quoted text holds a statement.
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("T")));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::singleValueReadsLastRow()
{
    auto vb = connected();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES ('k', 'önce')")));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES ('k', 'sonra')")));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES ('n', NULL)")));
    // Two rows match k; the value of the last inserted one, sonra, is returned.
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("T"), QStringLiteral("deger"), QStringLiteral("ad"),
                               QStringLiteral("k")),
             QStringLiteral("sonra"));
    // A NULL value and a missing row both read as empty, and neither sets hataVar; only an unknown
    // column in the next call does.
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("T"), QStringLiteral("deger"), QStringLiteral("ad"),
                               QStringLiteral("n")),
             QString());
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("T"), QStringLiteral("deger"), QStringLiteral("ad"),
                               QStringLiteral("yok")),
             QString());
    QVERIFY(!vb->hataVar());
    QCOMPARE(vb->TEK_DEGER_OKU(QStringLiteral("T"), QStringLiteral("yokalan"), QStringLiteral("ad"),
                               QStringLiteral("k")),
             QString());
    QVERIFY(vb->hataVar());
}

void TestVeriBaglanti::tableMembers()
{
    auto vb = connected();
    // Table names match whatever their case; urunler is expected in the program database.
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("t")));
    QVERIFY(vb->TABLO_VARMI(QStringLiteral("urunler")));
    QVERIFY(!vb->TABLO_VARMI(QStringLiteral("YOK")));
    // The engine's own bookkeeping table is no table of the program.
    QVERIFY(!vb->TABLO_VARMI(QStringLiteral("sqlite_sequence")));
    QVERIFY(vb->TABLO_SIL(QStringLiteral("sqlite_sequence")));
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")),
        QStringLiteral("1"));
    QVERIFY(vb->TABLO_SIL(QStringLiteral("t")));
    QVERIFY(!vb->TABLO_VARMI(QStringLiteral("T")));
    // Dropping a table that no longer exists also returns true.
    QVERIFY(vb->TABLO_SIL(QStringLiteral("T")));
}

void TestVeriBaglanti::turkishCaseInsensitiveMatch_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("equal");
    QTest::newRow("all letters") << "ığüşöç"
                                 << "IĞÜŞÖÇ" << true;
    QTest::newRow("dotted i") << "i"
                              << "İ" << true;
    QTest::newRow("dotless i") << "ı"
                               << "I" << true;
    QTest::newRow("i is not I") << "i"
                                << "I" << false;
    QTest::newRow("word") << "şeker"
                          << "ŞEKER" << true;
    QTest::newRow("different") << "çay"
                               << "cay" << false;
}

void TestVeriBaglanti::turkishCaseInsensitiveMatch()
{
    QFETCH(QString, stored);
    QFETCH(QString, searched);
    QFETCH(bool, equal);
    auto vb = connected();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES (?)"), {stored}));
    // The same answer is expected from = and from LIKE with % on both sides.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM T WHERE ad = ?"), {searched}), 0);
    QCOMPARE(vb->Kayit_Sayisi(), equal ? 1 : 0);
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM T WHERE ad LIKE ?"),
                                    {QString(QLatin1Char('%') + searched + QLatin1Char('%'))}),
             0);
    QCOMPARE(vb->Kayit_Sayisi(), equal ? 1 : 0);
}

void TestVeriBaglanti::turkishOrdering()
{
    auto vb = connected();
    // Mixed case; the order follows the Turkish alphabet, c, ç, d, ı, i, o, ö, s, ş, z, without
    // regard to letter case.
    const QStringList names{"zeytin", "Çay", "cam", "İncir", "ılık", "dut", "şeker", "Su", "Ördek", "ot"};
    for (const QString &n : names)
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES (?)"), {n}));
    QCOMPARE(vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT ad FROM T ORDER BY ad ASC")), 0);
    QStringList sorted;
    for (const QStringList &row : vb->tumSatirlar())
        sorted << row.first();
    QCOMPARE(sorted,
             QStringList({"cam", "Çay", "dut", "ılık", "İncir", "ot", "Ördek", "Su", "şeker", "zeytin"}));
}

void TestVeriBaglanti::turkishLike_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("escape");
    QTest::addColumn<bool>("matches");
    // escape is empty when the statement has no ESCAPE clause; otherwise it is bound as the second
    // value.
    QTest::newRow("_ stands for a Turkish letter") << "ŞEKER"
                                                   << "ş_ker"
                                                   << "" << true;
    QTest::newRow("_ at the start") << "şeker"
                                    << "_EKER"
                                    << "" << true;
    QTest::newRow("_ is exactly one letter") << "şeker"
                                             << "ş_er"
                                             << "" << false;
    QTest::newRow("% on both sides") << "TOZ ŞEKER 1 KG"
                                     << "%şeker%"
                                     << "" << true;
    QTest::newRow("% for nothing") << "çay"
                                   << "%ÇAY%"
                                   << "" << true;
    QTest::newRow("% between runs") << "aXbYbc"
                                    << "a%b%c"
                                    << "" << true;
    QTest::newRow("no wildcard matches whole text") << "ışık"
                                                    << "IŞIK"
                                                    << "" << true;
    QTest::newRow("no wildcard, longer text") << "ışıklar"
                                              << "IŞIK"
                                              << "" << false;
    QTest::newRow("dotted and dotless stay apart") << "ışık"
                                                   << "%İŞİK%"
                                                   << "" << false;
    // An empty pattern matches nothing, while % alone matches even an empty text.
    QTest::newRow("empty pattern") << "çay"
                                   << ""
                                   << "" << false;
    QTest::newRow("% alone matches empty text") << ""
                                                << "%"
                                                << "" << true;
    // Two % signs in a row act as one wildcard.
    QTest::newRow("typed % is a wildcard") << "50 TL İNDİRİM"
                                           << "%50%%"
                                           << "" << true;
    // ! before % makes it a literal sign; %!%50% needs a % before 50, which 150 İNDİRİM lacks.
    QTest::newRow("escaped % is literal") << "%50 İNDİRİM"
                                          << "!%50%"
                                          << "!" << true;
    QTest::newRow("escaped % needs the sign") << "150 İNDİRİM"
                                              << "%!%50%"
                                              << "!" << false;
    QTest::newRow("escaped _ is literal") << "A_B"
                                          << "a!_b"
                                          << "!" << true;
    QTest::newRow("escaped _ needs the sign") << "AXB"
                                              << "a!_b"
                                              << "!" << false;
}

void TestVeriBaglanti::turkishLike()
{
    QFETCH(QString, stored);
    QFETCH(QString, pattern);
    QFETCH(QString, escape);
    QFETCH(bool, matches);
    auto vb = connected();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES (?)"), {stored}));
    // The statement and its values grow with ESCAPE ? only when an escape character is given.
    const QString sql = escape.isEmpty() ? QStringLiteral("SELECT ad FROM T WHERE ad LIKE ?")
                                         : QStringLiteral("SELECT ad FROM T WHERE ad LIKE ? ESCAPE ?");
    const QVariantList params = escape.isEmpty() ? QVariantList{pattern} : QVariantList{pattern, escape};
    QCOMPARE(vb->KayitDizisiOLUSTUR(sql, params), 0);
    QCOMPARE(vb->Kayit_Sayisi(), matches ? 1 : 0);
    // NOT LIKE is the exact opposite.
    QCOMPARE(vb->KayitDizisiOLUSTUR(QString(sql).replace(QStringLiteral("LIKE"), QStringLiteral("NOT LIKE")),
                                    params),
             0);
    QCOMPARE(vb->Kayit_Sayisi(), matches ? 0 : 1);
}

void TestVeriBaglanti::namesAreNeverSqlText_data()
{
    // Each row gives a table or column that is not a plain name; the members must refuse them
    // before building any statement.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // A quoted text stands for the all-rows form only when it holds no quote of its own.
    QTest::newRow("quoted condition") << "T"
                                      << "'A' OR 'B'";
    QTest::newRow("condition as column") << "T"
                                         << "ad = ad OR 1";
    QTest::newRow("statement in table name") << "T; DELETE FROM T; --"
                                             << "ad";
    QTest::newRow("bracket in table name") << "T]"
                                           << "ad";
    QTest::newRow("quoted column") << "T"
                                   << "\"ad\"";
}

void TestVeriBaglanti::namesAreNeverSqlText()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    auto vb = connected();
    for (const char *name : {"bir", "iki"})
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad, deger) VALUES (?, 'eski')"),
                                   {QString::fromUtf8(name)}));
    // A snapshot of T, compared at the end to prove that no call changed anything.
    const QVector<QStringList> before = m_folder->rows(QStringLiteral("SELECT * FROM T ORDER BY otokod"));

    // Each member fails, sets hataVar and shows no box, whether the bad name is the table or the
    // column.
    QVERIFY(!vb->VERI_SIL(table, column, QStringLiteral("A")));
    QVERIFY(vb->hataVar());
    vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("yeni"), 0, true);
    QVERIFY(!vb->VeriTablosunuGuncelle(table, column, QStringLiteral("A")));
    QVERIFY(vb->hataVar());
    QCOMPARE(vb->TEK_DEGER_OKU(table, QStringLiteral("deger"), column, QStringLiteral("bir")), QString());
    QVERIFY(vb->hataVar());
    QCOMPARE(vb->TEK_DEGER_OKU(table, column, QStringLiteral("ad"), QStringLiteral("bir")), QString());
    QVERIFY(vb->hataVar());
    QCOMPARE(vb->VERI_KAYIT_VARMI(table, column, QStringLiteral("bir")), 0);
    QVERIFY(vb->hataVar());
    // The bad column is used as a pending field name too, so saving fails with "-1".
    vb->VeriTablosunaEKLE(column, QStringLiteral("x"), 0, true);
    QCOMPARE(vb->VeriTablosunuKAYDET(table), QStringLiteral("-1"));
    QVERIFY(vb->hataVar());

    QCOMPARE(m_folder->rows(QStringLiteral("SELECT * FROM T ORDER BY otokod")), before);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestVeriBaglanti::jetFunctions_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("result");
    // 1234,5 + 7,8 + 5 = 1247,3; the NULL deger of row d is left out of the sum.
    QTest::newRow("sum of Turkish texts") << "SELECT sum(deger) AS S FROM T"
                                          << "1247,3";
    // 7,8, 5 and row d's NULL, which cdbl makes 0, are below 100: three rows.
    QTest::newRow("cdbl compares numbers") << "SELECT count(*) FROM T WHERE cdbl(deger) < cdbl('100')"
                                           << "3";
    QTest::newRow("cdbl of NULL is 0, as a blank cell")
        << "SELECT group_concat(ad) FROM T WHERE cdbl(deger) < cdbl('1') AND cdbl(deger) = cdbl('')"
        << "d";
    // No ad is a number, so cdbl gives NULL for all four rows.
    QTest::newRow("cdbl of a non-number matches nothing") << "SELECT count(*) FROM T WHERE cdbl(ad) IS NULL"
                                                          << "4";
    QTest::newRow("cdbl orders by value") << "SELECT ad FROM T ORDER BY cdbl(deger) DESC LIMIT 1"
                                          << "a";
    QTest::newRow("sum orders by value") << "SELECT ad FROM T GROUP BY ad ORDER BY sum(deger) DESC LIMIT 1"
                                         << "a";
    // Per-group sums of 1234,5 and 7,8 exceed 6, while c's 5 and d's NULL do not: two.
    QTest::newRow("sum compares as a number")
        << "SELECT count(*) FROM (SELECT sum(deger) AS s FROM T GROUP BY ad) WHERE s > 6"
        << "2";
    QTest::newRow("sum of whole numbers") << "SELECT sum(deger) FROM T WHERE ad = 'c'"
                                          << "5";
    QTest::newRow("cdbl of thousands") << "SELECT ad FROM T WHERE cdbl(deger) > 1000"
                                       << "a";
    QTest::newRow("sum of cdbl") << "SELECT sum(cdbl(deger)) FROM T"
                                 << "1247,3";
    // Summing no rows gives an empty text.
    QTest::newRow("sum of nothing") << "SELECT sum(deger) FROM T WHERE 0=1"
                                    << "";
    // Sums at the edges of the range, read back as the program reads them: exact, or none.
    const QString toplam = QStringLiteral("WITH v(x) AS (VALUES %1) SELECT ifnull(sum(x), 'yok') FROM v");
    QTest::newRow("sum keeps a kuruş no real holds")
        << toplam.arg("('300.000.000.000.000,01'), ('300.000.000.000.000,01')") << "600000000000000,02";
    QTest::newRow("sum of a half near the end of the range")
        << toplam.arg("('800.000.000.000.000'), ('0,5')") << "800000000000000,5";
    // 3 × 400 trillion passes the range, so the sum has no value and reads 'yok'.
    QTest::newRow("sum past the range has no value")
        << toplam.arg("('400.000.000.000.000'), ('400.000.000.000.000'), ('400.000.000.000.000')") << "yok";
    // 900 + 900 trillion passes the range midway, yet subtracting 900 trillion and 0,25 ends
    // exactly at 899999999999999,75.
    QTest::newRow("sum back in range after passing it")
        << toplam.arg("('900.000.000.000.000'), ('900.000.000.000.000'), ('-900.000.000.000.000,25')")
        << "899999999999999,75";
    // b (24.12.2012) and c (25.12.2012) fall in 2012; a is in 2013.
    QTest::newRow("datevalue between") << "SELECT count(*) FROM T WHERE datevalue(ad2) BETWEEN "
                                          "datevalue('01.01.2012') AND datevalue('31.12.2012')"
                                       << "2";
    // The wide range holds a, b and c; d's NULL moment matches no range.
    QTest::newRow("datevalue of a NULL moment matches no range")
        << "SELECT count(*) FROM T WHERE datevalue(ad2) BETWEEN datevalue('01.01.1900') AND "
           "datevalue('31.12.2999')"
        << "3";
    QTest::newRow("datevalue at midnight")
        << "SELECT ad FROM T WHERE datevalue(ad2) = datevalue('25.12.2012')"
        << "c";
    // a, in 2013, is the latest moment.
    QTest::newRow("cdate ordering") << "SELECT ad FROM T ORDER BY cdate(ad2) DESC LIMIT 1"
                                    << "a";
    // count over no rows reads 0, not empty, and the alias is accepted.
    QTest::newRow("count alias") << "SELECT count(otokod) as BeklemeSayisi FROM T WHERE 0=1"
                                 << "0";
}

void TestVeriBaglanti::jetFunctions()
{
    QFETCH(QString, sql);
    QFETCH(QString, result);
    auto vb = connected();
    addNumbersAndMoments(*vb);
    // A row whose number and moment were never written.
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('d')")));
    QCOMPARE(vb->KayitDizisiOLUSTUR(sql), 0);
    // Every query in the data table returns exactly one row, whose first cell is compared.
    QCOMPARE(vb->Kayit_Sayisi(), 1);
    QCOMPARE(vb->tumSatirlar().first().first(), result);
}

void TestVeriBaglanti::typedParameters_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("param");
    QTest::addColumn<QString>("found");
    // A QDate compared through datevalue finds row c.
    QTest::newRow("date to datevalue")
        << "SELECT ad FROM T WHERE datevalue(ad2) = datevalue(?)" << QVariant(QDate(2012, 12, 25)) << "c";
    QTest::newRow("moment to cdate") << "SELECT ad FROM T WHERE cdate(ad2) = cdate(?)"
                                     << QVariant(QDateTime(QDate(2012, 12, 24), QTime(23, 59, 59))) << "b";
    // A midnight QDateTime equals the stored date-only text of row c directly, so it is bound in
    // the same form the windows store.
    QTest::newRow("moment at midnight as stored")
        << "SELECT ad FROM T WHERE ad2 = ?" << QVariant(QDateTime(QDate(2012, 12, 25), QTime(0, 0))) << "c";
    // 1000.5 as a number: only a (1234,5) is greater; the whole number 5 equals c's stored 5.
    QTest::newRow("number to cdbl") << "SELECT ad FROM T WHERE cdbl(deger) > ?" << QVariant(1000.5) << "a";
    QTest::newRow("whole number to cdbl") << "SELECT ad FROM T WHERE cdbl(deger) = ?" << QVariant(5) << "c";
    QTest::newRow("text as typed") << "SELECT ad FROM T WHERE deger = ?" << QVariant(QStringLiteral("7,8"))
                                   << "b";
}

void TestVeriBaglanti::typedParameters()
{
    QFETCH(QString, sql);
    QFETCH(QVariant, param);
    QFETCH(QString, found);
    auto vb = connected();
    addNumbersAndMoments(*vb);
    QCOMPARE(vb->KayitDizisiOLUSTUR(sql, {param}), 0);
    QCOMPARE(vb->Kayit_Sayisi(), 1);
    QCOMPARE(vb->VeriOku(QStringLiteral("ad")), found);
}

void TestVeriBaglanti::failedStepInTransactionWritesNothing()
{
    auto vb = connected();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('önceden')")));
    {
        // VeriIslemi begins a transaction on vb, and basladi reports that it did.
        VeriIslemi islem(*vb);
        QVERIFY(islem.basladi());
        vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("bir"), 0, true);
        vb->VeriTablosunuKAYDET(QStringLiteral("T"));
        QVERIFY(!vb->hataVar());
        vb->VeriTablosunaEKLE(QStringLiteral("deger"), QStringLiteral("değişti"), 0, true);
        QVERIFY(
            vb->VeriTablosunuGuncelle(QStringLiteral("T"), QStringLiteral("otokod"), QStringLiteral("1")));
        // A failing insert inside the transaction; the insert and the update before it succeeded.
        vb->VeriTablosunaEKLE(QStringLiteral("yokalan"), QStringLiteral("x"), 0, true);
        vb->VeriTablosunuKAYDET(QStringLiteral("T"));
        QVERIFY(vb->hataVar());
        // Leaving the scope without commit rolls everything back.
    }
    // Neither bir nor değişti survives; only the row from before the transaction is left, with an
    // empty deger.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT ad, deger FROM T")),
             QVector<QStringList>({{"önceden", ""}}));
    {
        VeriIslemi islem(*vb);
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('kalıcı')")));
        // commit keeps the row once the guard goes out of scope.
        QVERIFY(islem.commit());
    }
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("2"));
}

void TestVeriBaglanti::rollbackAgreesWithTheEngine_data()
{
    // derinlik is how many times islemBaslat is called; geriAlindi is what islemGeriAl must
    // return.
    QTest::addColumn<int>("derinlik");
    QTest::addColumn<bool>("geriAlindi");
    // The outermost level: what it asked for is done. An inner one: the levels around it are gone
    // too, which its caller must hear.
    QTest::newRow("outermost level") << 1 << true;
    QTest::newRow("inner level") << 2 << false;
}

void TestVeriBaglanti::rollbackAgreesWithTheEngine()
{
    // A statement whose failure makes the engine end the whole transaction by itself; the rollback
    // after it then fails in the engine ("no transaction is active"). The connection must not go on
    // believing in a transaction the engine no longer holds: the writes after it would each be
    // stored at once, under a commit that then fails.
    QFETCH(int, derinlik);
    QFETCH(bool, geriAlindi);
    // Made through the folder: the trigger raises ROLLBACK for any insert of ad 'geri'.
    QVERIFY(m_folder->exec(QStringLiteral(
        "CREATE TRIGGER hepsi_geri BEFORE INSERT ON T WHEN NEW.ad = 'geri' BEGIN SELECT RAISE(ROLLBACK, "
        "'test'); END")));
    auto vb = connected();
    for (int i = 0; i < derinlik; ++i)
        QVERIFY(vb->islemBaslat());
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('önce')")));
    QVERIFY(!vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('geri')")));
    const QString neden = vb->sonHata();
    // After the failure the engine is back in autocommit, so no transaction is left.
    QVERIFY(sqlite3_get_autocommit(vb->handle()));
    // islemGeriAl returns true at depth 1 and false at depth 2, and either way the connection no
    // longer reports a transaction.
    QCOMPARE(vb->islemGeriAl(), geriAlindi);
    QVERIFY(!vb->islemde());
    // The reason of the failure that led to the rollback comes first.
    QVERIFY2(vb->sonHata().startsWith(neden), qPrintable(vb->sonHata()));
    // A commit now fails, and the count of 0 shows that önce was undone together with the failed
    // row.
    QVERIFY(!vb->islemOnayla());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("0"));
    // The connection goes on as a fresh one: a new transaction begins and commits.
    {
        VeriIslemi islem(*vb);
        QVERIFY(islem.basladi());
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('sonra')")));
        QVERIFY(islem.commit());
    }
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(ad) FROM T")), QStringLiteral("sonra"));
}

void TestVeriBaglanti::deletedKeyIsNeverReused()
{
    auto vb = connected();
    // URUNLER, with barkod and otokod columns, is a table of the program database; the inserts get
    // keys 1 to 3.
    for (int i = 0; i < 3; ++i)
        QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUNLER (barkod) VALUES (?)"),
                                   {QString::number(i)}));
    QVERIFY(vb->VERI_SIL(QStringLiteral("URUNLER"), QStringLiteral("otokod"), QStringLiteral("3")));
    // After key 3 is deleted, the new row gets 4, so otokod continues after the highest key ever
    // given out.
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUNLER (barkod) VALUES ('yeni')")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT otokod FROM URUNLER WHERE barkod = 'yeni'")),
             QStringLiteral("4"));
}

void TestVeriBaglanti::generatedKeyShape()
{
    auto vb = connected();
    // K has no key of its own; KAYDET with the column kod fills it with a generated key and
    // returns that key.
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("CREATE TABLE K (kod TEXT, ad TEXT)")));
    vb->VeriTablosunaEKLE(QStringLiteral("ad"), QStringLiteral("x"), 0, true);
    const QString key = vb->VeriTablosunuKAYDET(QStringLiteral("K"), QStringLiteral("kod"));
    // The key is 20 upper-case hex digits followed by H, and the same text is stored in kod.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{20}H$")).match(key).hasMatch(), qPrintable(key));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT kod FROM K")), key);
}

void TestVeriBaglanti::serverKindSettings()
{
    VeriBaglanti vb;
    vb.setSifre(QStringLiteral("gizli"));
    // Kind 1 sets the user SYSDBA and port 3050 and leaves the password as it was.
    vb.setBaglantiSekli(1);
    QCOMPARE(vb.kullaniciadi(), QStringLiteral("SYSDBA"));
    QCOMPARE(vb.PortNumarasi(), QStringLiteral("3050"));
    QCOMPARE(vb.Sifre(), QStringLiteral("gizli")); // no built-in server password
    // Kind 3 sets port 1433 and ignores the file name.
    vb.setBaglantiSekli(3);
    QCOMPARE(vb.PortNumarasi(), QStringLiteral("1433"));
    vb.setDosyaadi(QStringLiteral("x.pvx"));
    QCOMPARE(vb.Dosyaadi(), QString());
    vb.setVeriTabaniAdi(QStringLiteral("magaza"));
    // The connection text carries the database name but never the password.
    QVERIFY(vb.baglantiMetni().contains(QStringLiteral("Database=magaza")));
    QVERIFY(!vb.baglantiMetni().contains(QStringLiteral("gizli")));
    // Kind 0 clears the user, port and database name but keeps the password.
    vb.setBaglantiSekli(0);
    QCOMPARE(vb.kullaniciadi(), QString());
    QCOMPARE(vb.PortNumarasi(), QString());
    QCOMPARE(vb.VeriTabaniAdi(), QString());
    QCOMPARE(vb.Sifre(), QStringLiteral("gizli"));
    // An absolute path is kept as given; a relative one with backslashes is resolved inside the
    // program folder with forward slashes.
    vb.setDosyaadi(QStringLiteral("C:\\veri\\data.pvx"));
    QCOMPARE(vb.cozulmusYol(), QStringLiteral("C:\\veri\\data.pvx"));
    vb.setDosyaadi(QStringLiteral("alt\\data.pvx"));
    QCOMPARE(vb.cozulmusYol(), m_folder->file(QStringLiteral("alt/data.pvx")));
}

void TestVeriBaglanti::persistedSettings()
{
    QSettings ini(m_folder->file(QStringLiteral("pencere.ini")), QSettings::IniFormat);
    const QString group = QStringLiteral("urunler/VeriBaglanti1");

    // Defaults write no key at all; the password is never written.
    VeriBaglanti window;
    // A fresh connection reports no changed settings; programVeritabaniniKullan marks a change,
    // and saving clears it again.
    QVERIFY(!window.ayarlarDegisti());
    window.programVeritabaniniKullan();
    QVERIFY(window.ayarlarDegisti());
    window.ayarlariKaydet(ini, group);
    QVERIFY(!window.ayarlarDegisti());
    ini.beginGroup(group);
    // Only DosyaAdi differs from its default, so it is the only key written.
    QCOMPARE(ini.childKeys(), QStringList({QStringLiteral("DosyaAdi")}));
    ini.endGroup();

    // Every setting away from its default is written, and read back as it was.
    VeriBaglanti server;
    server.setBaglantiSekli(2);
    server.setHedefBilgisayarIP(QStringLiteral("10.0.0.5"));
    server.setKullaniciadi(QStringLiteral("kasa"));
    server.setVeriTabaniAdi(QStringLiteral("magaza"));
    server.setSifre(QStringLiteral("gizli"));
    server.setHataMesajiGoster(false);
    server.setEnterChar_Gosterilsin(true);
    server.setPortNumarasi(QStringLiteral("3307"));
    server.ayarlariKaydet(ini, group);
    ini.sync();
    QFile file(m_folder->file(QStringLiteral("pencere.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw ini file is searched for the password text.
    QVERIFY(!file.readAll().contains("gizli"));
    ini.beginGroup(group);
    const QStringList keys = ini.childKeys();
    // Compared as sets because the order of keys is not fixed; DosyaAdi is absent for kind 2.
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()),
             QSet<QString>({"BaglantiSekli", "HedefBilgisayarIP", "KullaniciAdi", "VeriTabaniAdi",
                            "HataMesajiGoster", "EnterChar_Gosterilsin", "PortNumarasi"}));
    ini.endGroup();

    VeriBaglanti read;
    // The password set before reading is kept, since ayarlariOku finds none in the ini.
    read.setSifre(QStringLiteral("ayardan"));
    read.ayarlariOku(ini, group);
    QCOMPARE(read.BaglantiSekli(), 2);
    QCOMPARE(read.HedefBilgisayarIP(), QStringLiteral("10.0.0.5"));
    QCOMPARE(read.kullaniciadi(), QStringLiteral("kasa"));
    QCOMPARE(read.VeriTabaniAdi(), QStringLiteral("magaza"));
    QCOMPARE(read.Sifre(), QStringLiteral("ayardan"));
    QVERIFY(!read.HataMesajiGoster());
    QVERIFY(read.EnterChar_Gosterilsin());
    QCOMPARE(read.PortNumarasi(), QStringLiteral("3307"));

    // Keys in other letter case are found; values go in without the setters' side effects
    // (kind 1 would set its own port and user); a missing key leaves the value as it was.
    QSettings other(m_folder->file(QStringLiteral("eski.ini")), QSettings::IniFormat);
    other.setValue(QStringLiteral("VB/baglantisekli"), 1);
    other.setValue(QStringLiteral("VB/DOSYAADI"), QStringLiteral("kasa.pvx"));
    other.setValue(QStringLiteral("VB/hatamesajigoster"), QStringLiteral("false"));
    VeriBaglanti lower;
    lower.setPortNumarasi(QStringLiteral("1"));
    lower.ayarlariOku(other, QStringLiteral("VB"));
    QCOMPARE(lower.BaglantiSekli(), 1);
    QCOMPARE(lower.Dosyaadi(), QStringLiteral("kasa.pvx"));
    QVERIFY(!lower.HataMesajiGoster());
    QCOMPARE(lower.PortNumarasi(), QStringLiteral("1"));
    QCOMPARE(lower.kullaniciadi(), QString());

    // Saving the defaults again drops the keys written before.
    window.ayarlariKaydet(ini, group);
    ini.beginGroup(group);
    QCOMPARE(ini.childKeys(), QStringList({QStringLiteral("DosyaAdi")}));
    ini.endGroup();
}

void TestVeriBaglanti::pictures()
{
    auto vb = connected();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('p')")));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('p')")));
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO T (ad) VALUES ('boş')")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // RESIM_EKLE writes the picture into resim on every row with ad = 'p': two rows.
    vb->RESIM_EKLE(QStringLiteral("T"), QStringLiteral("ad"), QStringLiteral("p"), QStringLiteral("resim"),
                   picture);
    QVERIFY(!vb->hataVar());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM T WHERE resim IS NOT NULL")),
             QStringLiteral("2"));
    const QImage back = vb->RESIM_GOSTER(QStringLiteral("T"), QStringLiteral("ad"), QStringLiteral("p"),
                                         QStringLiteral("resim"));
    // The picture read back has the size it was stored with.
    QCOMPARE(back.size(), picture.size());
    // A row without a picture and a missing row both give a null image.
    QVERIFY(vb->RESIM_GOSTER(QStringLiteral("T"), QStringLiteral("ad"), QStringLiteral("boş"),
                             QStringLiteral("resim"))
                .isNull());
    QVERIFY(vb->RESIM_GOSTER(QStringLiteral("T"), QStringLiteral("ad"), QStringLiteral("yok"),
                             QStringLiteral("resim"))
                .isNull());
    // No gecici.jpg is left behind in the folder.
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("gecici.jpg"))));
}

void TestVeriBaglanti::jpegSaver()
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QString path = m_folder->file(QStringLiteral("Larkaplan.jpg"));
    QString error;
    // ResmiJpegKaydet saves with quality 80 and returns true; the file loads back with the same
    // size.
    QVERIFY(ResmiJpegKaydet(picture, path, 80, &error));
    QImage read;
    QVERIFY(read.load(path));
    QCOMPARE(read.size(), picture.size());
    // Saving into folders that do not exist returns false and fills error with a text starting
    // with the fixed prefix.
    QVERIFY(!ResmiJpegKaydet(picture, m_folder->file(QStringLiteral("yok/klasor/x.jpg")), 80, &error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot save the image. GDI+ Error:")));
}

// QTEST_MAIN supplies main and runs the slots; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestVeriBaglanti)
#include "tst_veribaglanti.moc"
