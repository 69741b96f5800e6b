// The compaction without a window: where the folder part of a path ends, and a compaction that
// fails (a wrong password, no room for its copy, the file busy when the copy would take its place)
// leaves the file as it was, to the byte, and says so in one box. The compaction beside other
// tills' processes and through the options window is tst_vt_bakim's.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/vt_bakim.h"
#include "tests/maintenance/yedektesti.h"

#include <QDir>
#include <QTest>

using yedektesti::dosyaOku;

class TestSikistirma : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void folderPart_data();
    void folderPart();
    void failureKeepsOriginal_data();
    void failureKeepsOriginal();
};

void TestSikistirma::folderPart_data()
{
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("klasor");
    QTest::newRow("unix") << QStringLiteral("/var/velostra/data.pvx") << QStringLiteral("/var/velostra/");
    QTest::newRow("backslashes") << QStringLiteral("C:\\VLQ\\data.pvx") << QStringLiteral("C:\\VLQ\\");
    QTest::newRow("no folder") << QStringLiteral("data.pvx") << QString();
}

void TestSikistirma::folderPart()
{
    QFETCH(QString, yol);
    QFETCH(QString, klasor);
    QCOMPARE(KlasorKisminiAl(yol), klasor);
}

void TestSikistirma::failureKeepsOriginal_data()
{
    QTest::addColumn<QString>("ariza");
    QTest::newRow("wrong password") << QStringLiteral("sifre");
    QTest::newRow("copy cannot be written") << QStringLiteral("klasor");
    // Another window is in the middle of a write: the copy is made and checked, but it cannot
    // take the file's place.
    QTest::newRow("file busy at the replace") << QStringLiteral("mesgul");
}

void TestSikistirma::failureKeepsOriginal()
{
    QFETCH(QString, ariza);
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ELMA"), QStringLiteral("2,00"));
    QString sifre = settings::databasePassword();
    if (ariza == QLatin1String("sifre"))
        sifre += QLatin1Char('9');
    else if (ariza == QLatin1String("klasor")) // a folder with content in the copy's place
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Temp.mdb/icerik")));
    std::unique_ptr<VeriBaglanti> yazan;
    if (ariza == QLatin1String("mesgul")) {
        // The replace gives up after the busy wait, which velostra.ini shortens here.
        ayarYaz(QStringLiteral("Veritabani/KilitBeklemeMs"), 50);
        yazan = VeriBaglanti::programVeritabani();
        QCOMPARE(yazan->VeriTabaninaBaglan(), 0);
        QVERIFY(yazan->islemBaslat());
        QVERIFY(yazan->SQL_KOMUT_ISLE(QStringLiteral("UPDATE FISNO SET fis_no = '77'")));
    }
    QVERIFY(QFile::exists(vt));
    const QByteArray once = dosyaOku(vt);

    QVERIFY(!VeriTabaniniSikistir(vt, sifre));
    QVERIFY2((*m_platform)->boxes.size() == 1, qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("HATA OLUŞTU"));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Warning);
    QVERIFY(dosyaOku(vt) == once);
    if (yazan) {
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Temp.mdb"))));
        QVERIFY(yazan->islemOnayla());
        yazan.reset();
        QCOMPARE(m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("77"));
    }
    QCOMPARE(m_folder->value(QStringLiteral("SELECT uruncinsi FROM URUNLER WHERE barkod = '8690001'")),
             QStringLiteral("ELMA"));
}

QTEST_GUILESS_MAIN(TestSikistirma)
#include "tst_sikistirma.moc"
