// The till on the real desktop platform, as main() wires it (kasa_dene): a scanned barcode plays
// its sound or stays silent on machines that lack what playing needs, and the till's safe exit
// ends the program with code 0 after the backup on exit. A barcode scanned into the quantity box
// (miktar_dene) is refused with a box that the scanner's own keys do not close.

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
    void miktarKutusunaOkutma_data();
    void miktarKutusunaOkutma();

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

void TestMasaustuKasa::miktarKutusunaOkutma_data()
{
    // Keys a scanner sends into the quantity box, 5 ms apart ("\n" its Enter).
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("kutu");
    const QString uzun = QStringLiteral("MİKTAR EN FAZLA 7 HANELİ OLABİLİR; YAZILAN MİKTAR SİLİNDİ VE ÜRÜN "
                                        "EKLENMEDİ. (MİKTAR KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)");
    const QString barkod =
        QStringLiteral("MİKTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). "
                       "MİKTAR OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("13 digits and Enter") << "8690000000012\\n" << uzun;
    QTest::newRow("the weighed key and Enter") << "2812345\\n" << barkod;
    QTest::newRow("the weighed key, CR and LF") << "2812345\\n\\n" << barkod;
}

void TestMasaustuKasa::miktarKutusunaOkutma()
{
    // The box is still up 700 ms after the scanner's last key, nothing of the scan is sold, and the
    // product scanned next into the barcode box sells one; read by SQL from this process.
    QFETCH(QString, tuslar);
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    klasor.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"));
    klasor.addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    const Sonuc s = calistir(QStringLiteral(MIKTAR_DENE), {tuslar},
                             ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    QVERIFY2(s.normalBitti, qPrintable(s.cikti));
    QFETCH(QString, kutu);
    QCOMPARE(s.cikti.trimmed().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("kutu: ") + kutu, "miktar: ", "satır: 0", "satır: 1", "satır: 0"}));
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(klasor.rows(QStringLiteral("SELECT barkod, miktar, tutar FROM KAYITLAR")),
             (QVector<QStringList>{{"8690001", "1", "10,00"}}));
    QCOMPARE(klasor.rows(QStringLiteral("SELECT barkod, stok FROM URUNLER ORDER BY barkod")),
             (QVector<QStringList>{{"2812345", "10"}, {"8690001", "9"}}));
}

QTEST_MAIN(TestMasaustuKasa)
#include "tst_masaustu_kasa.moc"
