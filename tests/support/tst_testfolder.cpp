// The fixture's steps that fail fail the test that asked for them, at the test's own line, and
// a umask a test sets is given back when it fails: each step runs in a child test program (this
// one, started with --adim) and its result, and the umask it ends with, is read back.

#include "common/settings.h"
#include "platform/scripted.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace {

// The child's one test function: it runs the named step on a fresh folder.
class Adim : public QObject
{
    Q_OBJECT

public:
    explicit Adim(QString ad) : m_ad(std::move(ad)) {}

private Q_SLOTS:
    void adim()
    {
        TestFolder folder;
        QVERIFY(folder.isValid());
        // A query that fails shows its box on the platform.
        platform::ScriptedScope kutular;
        const QString yazilamaz = QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'yazilamaz'); END");
        if (m_ad == QLatin1String("exec")) {
            folder.exec(QStringLiteral("INSERT INTO YOK_BOYLE_TABLO (a) VALUES (?)"), {1});
        } else if (m_ad == QLatin1String("addProduct")) {
            QVERIFY(folder.exec(QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON URUNLER") + yazilamaz));
            folder.addProduct(QStringLiteral("8690000000012"), QStringLiteral("ÇAY"), QStringLiteral("1,00"));
        } else if (m_ad == QLatin1String("yaz")) {
            QVERIFY(folder.exec(QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON KAYITLAR") + yazilamaz));
            folder.yaz(satis::SatisSatiri{.barkod = QStringLiteral("1"), .id = QStringLiteral("SATIS")});
        } else if (m_ad == QLatin1String("value")) {
            folder.value(QStringLiteral("SELECT a FROM YOK_BOYLE_TABLO"));
        } else if (m_ad == QLatin1String("rows")) {
            folder.rows(QStringLiteral("SELECT a FROM YOK_BOYLE_TABLO WHERE b = ?"), {1});
        } else if (m_ad == QLatin1String("eskiSurumdenGuncelle")) {
            folder.eskiSurumdenGuncelle(3, QStringLiteral("YOK_BOYLE_INDEKS"));
        } else if (m_ad == QLatin1String("ayarYaz")) {
            // A folder where the settings file should be: no one can write it, not even root.
            const QString ini = programPath(QStringLiteral("velostra.ini"));
            QVERIFY(QFile::remove(ini) && QDir().mkdir(ini));
            ayarYaz(QStringLiteral("Ag/KurSunucusu"), QStringLiteral("http://127.0.0.1:1"));
        } else if (m_ad == QLatin1String("umask")) {
            // A test that sets the umask and fails on the way.
            const UmaskKapsami maske(0077);
            QFAIL("a check failed under its own umask");
        } else if (m_ad == QLatin1String("hepsi yazilir")) {
            QVERIFY(folder.addProduct(QStringLiteral("8690000000012"), QStringLiteral("ÇAY"),
                                      QStringLiteral("1,00")));
            QVERIFY(
                folder.yaz(satis::SatisSatiri{.barkod = QStringLiteral("1"), .id = QStringLiteral("SATIS")}));
            QCOMPARE(folder.value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("1"));
            QVERIFY(ayarYaz(QStringLiteral("Ag/KurSunucusu"), QStringLiteral("http://127.0.0.1:1")));
        } else {
            QFAIL("no such step");
        }
    }

private:
    QString m_ad;
};

} // namespace

class TestTestFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedStepFailsTheTest_data();
    void failedStepFailsTheTest();
};

void TestTestFolder::failedStepFailsTheTest_data()
{
    QTest::addColumn<QString>("adim");
    QTest::addColumn<bool>("gecer");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("a statement") << "exec" << false
                                 << "fixture statement failed: INSERT INTO YOK_BOYLE_TABLO";
    QTest::newRow("a product") << "addProduct" << false << "yazilamaz";
    QTest::newRow("a sale line") << "yaz" << false << "fixture row failed";
    QTest::newRow("a value read") << "value" << false
                                  << "fixture query failed: SELECT a FROM YOK_BOYLE_TABLO";
    QTest::newRow("rows read") << "rows" << false << "fixture query failed";
    QTest::newRow("an older schema") << "eskiSurumdenGuncelle" << false << "YOK_BOYLE_INDEKS";
    QTest::newRow("a setting") << "ayarYaz" << false << "velostra.ini could not be written: Ag/KurSunucusu";
    QTest::newRow("a check failed under its own umask")
        << "umask" << false << "a check failed under its own umask";
    QTest::newRow("steps that work pass") << "hepsi yazilir" << true << "";
}

void TestTestFolder::failedStepFailsTheTest()
{
    QFETCH(QString, adim);
    QFETCH(bool, gecer);
    QFETCH(QString, mesaj);
    // The child starts with this program's umask and tells the one it ends with.
    const mode_t umaskimiz = ::umask(0);
    ::umask(umaskimiz);
    SurecAyari ayar;
    ayar.sureMs = 60000;
    ayar.kanallar = QProcess::MergedChannels;
    const SurecSonucu cocuk =
        programiCalistir(QCoreApplication::applicationFilePath(), {QStringLiteral("--adim"), adim}, ayar);
    const QString cikti = QString::fromUtf8(cocuk.cikti);
    QVERIFY2(cocuk.normalBitti, qPrintable(cocuk.aciklama()));
    QVERIFY2((cocuk.cikisKodu == 0) == gecer, qPrintable(cikti));
    QVERIFY2(cikti.contains(QStringLiteral("umask %1\n").arg(umaskimiz, 4, 8, QLatin1Char('0'))),
             qPrintable(cikti));
    if (gecer)
        return;
    QVERIFY2(cikti.contains(QStringLiteral("FAIL!")) && cikti.contains(mesaj), qPrintable(cikti));
    // Told at the line of the test that asked for the step, not inside the fixture.
    QVERIFY2(cikti.contains(QStringLiteral("tst_testfolder.cpp(")), qPrintable(cikti));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--adim") == 0) {
        Adim adim{QString::fromUtf8(argv[2])};
        const int sonuc = QTest::qExec(&adim, 1, argv);
        const mode_t umask = ::umask(0);
        std::printf("umask %04o\n", unsigned(umask));
        return sonuc;
    }
    TestTestFolder t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_testfolder.moc"
