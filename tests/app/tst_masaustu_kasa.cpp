// The till on the real desktop platform, as main() wires it (kasa_dene): a scanned barcode plays
// its sound or stays silent on machines that lack what playing needs, and the till's safe exit
// ends the program with code 0 after the backup on exit.

#include "tests/app/masaustutesti.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace masaustutesti;

class TestMasaustuKasa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kasaOkutupYedekleyipCikar_data();
    void kasaOkutupYedekleyipCikar();

private:
    QTemporaryDir m_klasor;
};

void TestMasaustuKasa::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    QVERIFY(QDir().mkpath(m_klasor.filePath(QStringLiteral("bos"))));
}

void TestMasaustuKasa::kasaOkutupYedekleyipCikar_data()
{
    makineler(m_klasor.filePath(QStringLiteral("bos")));
}

void TestMasaustuKasa::kasaOkutupYedekleyipCikar()
{
    // The till on the real platform: a scan plays its sound or stays silent, and the safe exit
    // ends the program with code 0 after the backup on exit.
    QFETCH(QStringList, ortam);
    TestFolder klasor; // its VELOSTRA_HOME reaches the child too
    QVERIFY(klasor.isValid());
    klasor.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"));
    QTemporaryDir hedef;
    QVERIFY(hedef.isValid());
    QVERIFY(klasor.exec(QStringLiteral("UPDATE Yedek_Adresi SET YedekYolu = ?"), {hedef.path()}));
    QVERIFY(yaz(klasor.file(QStringLiteral("yedek.oto")), {}));
    ortam << QStringLiteral("QT_QPA_PLATFORM=offscreen");
    const Sonuc s = calistir(QStringLiteral(KASA_DENE), {QStringLiteral("8690001")}, ortamla(ortam));
    QVERIFY2(s.normalBitti, "the till did not end by itself");
    QCOMPARE(s.cikti.trimmed().split(QLatin1Char('\n')), QStringList({"satır: 1", "satır: 0"}));
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(QDir(hedef.path()).entryList({QStringLiteral("*.zip")}, QDir::Files).size(), 1);
}

QTEST_MAIN(TestMasaustuKasa)
#include "tst_masaustu_kasa.moc"
