/*
 * Checks the first-run set-up against files in a TestFolder: opening the encrypted database with
 * and without its password, the settings rows and hashed passwords it writes, that a database
 * already present is left alone, that a hand-written settings file is merged into rather than
 * replaced, the sample products with their store-or-depot marker file, and owner-only permissions
 * on files holding secrets. Most tests start from a folder that already holds a set-up database
 * and read cells back through value() as text, so every expected cell in the data tables is a
 * string. handWrittenSettingsKept instead deletes those files so veritabaniOlustur starts from
 * nothing.
 */
#include "common/ozeldosya.h"
#include "common/settings.h"
#include "data/kurulum.h"
#include "data/parola.h"
#include "data/veribaglanti.h"
#include "tests/support/saltokunur.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

#include <sqlcipher/sqlite3.h>

class TestKurulum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNeedsItsPassword();
    void settingsRowsExist_data();
    void settingsRowsExist();
    void noPasswordInClear();
    void existingFileIsNotTouched();
    void handWrittenSettingsKept_data();
    void handWrittenSettingsKept();
    void sampleProducts();
    void filesWithSecretsAreTheOwners_data();
    void filesWithSecretsAreTheOwners();
};

void TestKurulum::fileNeedsItsPassword()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    QString error;
    // With no password data.pvx must not open, which shows the file is not plain SQLite.
    sqlite3 *plain = kurulum::dosyaAc(folder.file(QStringLiteral("data.pvx")), QString(), false, &error);
    QVERIFY(!plain);
    // A wrong key is refused by dosyaAc itself, before any query is run.
    sqlite3 *wrong =
        kurulum::dosyaAc(folder.file(QStringLiteral("data.pvx")), QStringLiteral("1234"), false, &error);
    QVERIFY(!wrong);
    // Only the key from settings::databasePassword() opens it, and the error text is printed if it
    // does not.
    sqlite3 *right = kurulum::dosyaAc(folder.file(QStringLiteral("data.pvx")), settings::databasePassword(),
                                      false, &error);
    QVERIFY2(right, qPrintable(error));
    sqlite3_close_v2(right);
    // The report data file has no password.
    sqlite3 *report = kurulum::dosyaAc(folder.file(QStringLiteral("FRData.mdb")), QString(), false, &error);
    QVERIFY2(report, qPrintable(error));
    sqlite3_close_v2(report);
}

void TestKurulum::settingsRowsExist_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // Count rows expect exactly one settings row per key, and concatenated columns check several
    // default texts in one comparison.
    QTest::newRow("FISNO") << "SELECT fis_no FROM FISNO WHERE fis_id = 'FIS'"
                           << "1";
    QTest::newRow("STUNANA") << "SELECT count(*) FROM STUNANA WHERE id = 'STUN'"
                             << "1";
    QTest::newRow("SUPERADMIN") << "SELECT count(*) FROM SUPERADMIN WHERE id = 'ADMINSIFRE'"
                                << "1";
    QTest::newRow("PAROLA") << "SELECT count(*) FROM PAROLA WHERE pass_id = 'PASS'"
                            << "1";
    QTest::newRow("FIRMA_ADI") << "SELECT count(*) FROM FIRMA_ADI WHERE id = 'FIRMA'"
                               << "1";
    QTest::newRow("RENKLER") << "SELECT count(*) FROM RENKLER WHERE color_id = 'color'"
                             << "1";
    QTest::newRow("FONTS") << "SELECT count(*) FROM FONTS WHERE font_id = 'fontayar'"
                           << "1";
    QTest::newRow("Yedek_Adresi") << "SELECT count(*) FROM Yedek_Adresi"
                                  << "1";
    QTest::newRow("STUNLAR") << "SELECT count(*) FROM STUNLAR"
                             << "1";
    QTest::newRow("FAVORILER")
        << "SELECT hizliurun30 || hizliurunkodu30 FROM FAVORILER WHERE favori_id = 'FAVORI'"
        << "ÜRÜN YOK-";
    QTest::newRow("GFAVORILER") << "SELECT hizliurun1 FROM GFAVORILER WHERE favori_id = 'GFAVORI'"
                                << "ÜRÜN YOK";
    QTest::newRow("RESFAVORILER") << "SELECT hizliurunkodu18 FROM RESFAVORILER WHERE favori_id = 'RESFAVORI'"
                                  << "-";
    QTest::newRow("first user") << "SELECT kullaniciadi || satisibitir || favorisil FROM KULLANICILAR"
                                << "TEST-111";
    // BEKLET must exist, or the query fails, yet hold no rows.
    QTest::newRow("empty BEKLET") << "SELECT count(otokod) as BeklemeSayisi FROM BEKLET"
                                  << "0";
}

void TestKurulum::settingsRowsExist()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    TestFolder folder;
    QCOMPARE(folder.value(sql), expected);
}

void TestKurulum::noPasswordInClear()
{
    TestFolder folder;
    // parolaOzetiMi shows the column holds a digest, not clear text, and parolaDogrula shows it is
    // the digest of the default password.
    const QString admin = folder.value(QStringLiteral("SELECT sifresi FROM SUPERADMIN"));
    QVERIFY(parolaOzetiMi(admin));
    QVERIFY(parolaDogrula(QStringLiteral("908172"), admin));
    const QString user = folder.value(QStringLiteral("SELECT sifresi FROM KULLANICILAR"));
    QVERIFY(parolaOzetiMi(user));
    QVERIFY(parolaDogrula(QStringLiteral("908172"), user));
    // PAROLA is checked only for the digest form; the password behind it is not verified here.
    QVERIFY(parolaOzetiMi(folder.value(QStringLiteral("SELECT password FROM PAROLA"))));
}

void TestKurulum::existingFileIsNotTouched()
{
    TestFolder folder;
    // Marks the database with a value the set-up would not write, so any rewrite would show.
    QVERIFY(folder.exec(QStringLiteral("UPDATE FISNO SET fis_no = '42'")));
    QString error;
    // veritabaniOlustur reports false when the database exists, and the 42 that survives shows
    // nothing was made again.
    QVERIFY(!kurulum::veritabaniOlustur(folder.path(), &error));
    QCOMPARE(folder.value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("42"));
}

void TestKurulum::handWrittenSettingsKept_data()
{
    // How the shop's editor saved the file: as written below (Unix line ends); with a byte-order
    // mark before its first section; with Windows line ends; with both, as Windows' own editor
    // saves it. Or the file is read-only, so the keys it lacks cannot be added.
    QTest::addColumn<bool>("bom");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<bool>("saltOkunur");
    QTest::newRow("as written") << false << false << false;
    QTest::newRow("byte-order mark") << true << false << false;
    QTest::newRow("Windows line ends") << false << true << false;
    QTest::newRow("byte-order mark and Windows line ends") << true << true << false;
    QTest::newRow("read-only") << false << false << true;
}

void TestKurulum::handWrittenSettingsKept()
{
    // A shop writes velostra.ini before the first database is made: the set-up adds the keys the
    // file lacks beside what the person wrote, and takes what it names.
    QFETCH(bool, bom);
    QFETCH(bool, crlf);
    QFETCH(bool, saltOkunur);
    TestFolder folder;
    QVERIFY(folder.isValid());
    // Removes the database, its WAL and SHM companions and the report file; a file already absent
    // counts as removed.
    for (const char *ad : {"data.pvx", "data.pvx-wal", "data.pvx-shm", "FRData.mdb"})
        QVERIFY(!QFile::exists(folder.file(QLatin1String(ad))) ||
                QFile::remove(folder.file(QLatin1String(ad))));
    // The mark stands before the first section, the comment before it goes.
    const auto bicimle = [&](QByteArray metin) {
        if (bom)
            metin = "\xEF\xBB\xBF" + metin.mid(metin.indexOf('['));
        if (crlf)
            metin.replace("\n", "\r\n");
        return metin;
    };
    const QByteArray elle = bicimle("; kurulum notu\n"
                                    "[Veritabani]\n"
                                    "Sifre=5172046391\n"
                                    "; yerel ağ\n"
                                    "Sunucu=kasa-2\n"
                                    "\n"
                                    "[Kurulum]\n"
                                    "IlkKullanici=KASA-1\n");
    const QString yol = folder.file(QStringLiteral("velostra.ini"));
    {
        QFile ini(yol);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(ini.write(elle), elle.size());
    }
    // Emplaced only in the read-only row and kept to the end of the test.
    std::optional<SaltOkunurDosya> kilitli;
    if (saltOkunur && !kilitli.emplace(yol).yapildi())
        QSKIP("this machine lets the test make no read-only file (root without a mount namespace)");
    QString error;
    const bool kuruldu = kurulum::veritabaniOlustur(folder.path(), &error);
    QFile ini(yol);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    if (saltOkunur) {
        // Told, and nothing made: the set-up can be run again once the file is put right.
        QVERIFY(!kuruldu);
        QVERIFY2(error.contains(QStringLiteral("velostra.ini")), qPrintable(error));
        QCOMPARE(ini.readAll(), elle);
        for (const char *ad : {"data.pvx", "FRData.mdb"})
            QVERIFY2(!QFile::exists(folder.file(QLatin1String(ad))), ad);
        return;
    }
    QVERIFY2(kuruldu, qPrintable(error));
    // Written keys and comments keep their place and values, keys missing from an existing section
    // are added at its end before its blank line, and missing sections follow, each after a blank
    // line.
    QCOMPARE(ini.readAll(), bicimle("; kurulum notu\n"
                                    "[Veritabani]\n"
                                    "Sifre=5172046391\n"
                                    "; yerel ağ\n"
                                    "Sunucu=kasa-2\n"
                                    "SunucuZamanAsimiSaniye=10\n"
                                    "KilitBeklemeMs=5000\n"
                                    "\n"
                                    "[Kurulum]\n"
                                    "IlkKullanici=KASA-1\n"
                                    "SuperAdminSifresi=908172\n"
                                    "IlkKullaniciSifresi=908172\n"
                                    "KasaSifresi=908172\n"
                                    "\n"
                                    "[Yazici]\n"
                                    "FisYazicisi=\n"
                                    "\n"
                                    "[Programlar]\n"
                                    "SablonTasarimcisi=\n"
                                    "\n"
                                    "[Ag]\n"
                                    "KurSunucusu=https://www.tcmb.gov.tr\n"
                                    "DuyuruSunucusu=\n"
                                    "ZamanAsimiSaniye=10\n"));
    // The first user row takes the name given in the file rather than the default checked in
    // settingsRowsExist.
    QCOMPARE(folder.value(QStringLiteral("SELECT kullaniciadi FROM KULLANICILAR")), QStringLiteral("KASA-1"));
    // The settings read back the rate server the set-up wrote into the file.
    QCOMPARE(settings::exchangeRateServer(), QStringLiteral("https://www.tcmb.gov.tr"));
}

void TestKurulum::sampleProducts()
{
    TestFolder folder;
    QString error;
    QVERIFY2(kurulum::ornekUrunleriEkle(folder.path(), &error), qPrintable(error));
    // At least five products; the exact number is not fixed.
    QVERIFY(folder.value(QStringLiteral("SELECT count(*) FROM URUNLER")).toInt() >= 5);
    // The till's search panel opens on the place the samples stand in.
    const QString yer = folder.value(QStringLiteral("SELECT DISTINCT depomagaza FROM URUNLER"));
    QCOMPARE(yer, QStringLiteral("MAGAZA"));
    // The marker is made for the store, and none for the depot.
    QVERIFY(QFileInfo::exists(folder.file(QStringLiteral("magaza.oto"))));
    QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("depo.oto"))));

    // A till that has chosen the store keeps its choice when the samples are added again.
    QVERIFY(QFile::remove(folder.file(QStringLiteral("magaza.oto"))));
    QFile depo(folder.file(QStringLiteral("depo.oto")));
    QVERIFY(depo.open(QIODevice::WriteOnly));
    depo.close();
    QVERIFY2(kurulum::ornekUrunleriEkle(folder.path(), &error), qPrintable(error));
    // With depo.oto present, a second run must not make the store marker again.
    QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("magaza.oto"))));
}

QTEST_GUILESS_MAIN(TestKurulum)
void TestKurulum::filesWithSecretsAreTheOwners_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::newRow("settings with the database password") << "velostra.ini";
    QTest::newRow("database") << "data.pvx";
    QTest::newRow("database log") << "data.pvx-wal";
    QTest::newRow("report data file") << "FRData.mdb";
}

void TestKurulum::filesWithSecretsAreTheOwners()
{
    QFETCH(QString, dosya);
    TestFolder folder;
    QVERIFY(folder.isValid());
    // The log appears with the first write of a connection.
    auto vb = folder.connect();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE FISNO SET fis_no = '2'")));
    const QString yol = folder.file(dosya);
    QVERIFY2(yalnizSahibine(yol), qPrintable(yol));

    // A file an older program made readable by all is narrowed at the next start.
    vb.reset();
    // Widens the file to read for group and others, as an older program left it.
    QVERIFY(QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther) ||
            !QFile::exists(yol));
    // Must narrow the file back so that yalnizSahibine holds again.
    ozeldosya::programDosyalariniDaralt(folder.path());
    QVERIFY(yalnizSahibine(yol) || !QFile::exists(yol));
}

#include "tst_kurulum.moc"
