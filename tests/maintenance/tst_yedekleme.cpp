// Backup and restore without the window: backups never hold earlier ones, the archive holds the
// last sale without the database's log, a restore and a workbook written in one process are read by tools
// this project did not write, and which files of an archive come back. The window is tst_yedek's.

#include "cash/kasaraporkayit.h"
#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedekleme.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/openpyxl.h"

using namespace yedektesti;

class TestYedekleme : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void repeatedBackupsNeverHoldEarlierOnes_data();
    void repeatedBackupsNeverHoldEarlierOnes();
    void backupDatabaseHoldsTheLastSaleAlone();
    void backupRestoreAndWorkbookInOneProcess();
    void whatComesBack_data();
    void whatComesBack();
};

void TestYedekleme::repeatedBackupsNeverHoldEarlierOnes_data()
{
    // Where the backups go: the folder as the user chose it, relative to the program folder.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<bool>("bagla"); // chosen through a symbolic link outside the program folder
    QTest::newRow("folder inside the program folder") << QStringLiteral("Yedekler") << false;
    QTest::newRow("the program folder itself") << QStringLiteral(".") << false;
    QTest::newRow("inside, chosen through a link") << QStringLiteral("Yedekler") << true;
}

void TestYedekleme::repeatedBackupsNeverHoldEarlierOnes()
{
    // Backups on every exit into a folder of the program folder: each holds the program's files
    // and none of the earlier archives, so they keep their size.
    QFETCH(QString, hedef);
    QFETCH(bool, bagla);
    QString klasor = QDir::cleanPath(QDir(m_folder->path()).filePath(hedef));
    QVERIFY(QDir().mkpath(klasor));
    if (bagla) {
        const QString bag = QDir(m_hedef->path()).filePath(QStringLiteral("yedek-baglantisi"));
        QVERIFY(QFile::link(klasor, bag));
        klasor = bag;
    }
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), QByteArray(20000, 'r')));
    // An archive the user copied into the program folder by hand.
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("eski/VLQ7_01012012000000.zip")), QByteArray(50000, 'z')));
    QStringList arsivler;
    for (int i = 0; i < 3; ++i) {
        const yedekleme::Sonuc sonuc = yedekleme::yedekle(m_folder->path(), klasor, kAn.addSecs(i));
        QVERIFY2(sonuc.basarili, qPrintable(sonuc.neden));
        arsivler.append(sonuc.arsiv);
    }
    for (const QString &arsiv : arsivler) {
        const QStringList adlar = girdiler(arsiv);
        QVERIFY(adlar.contains(QStringLiteral("data.pvx")));
        QVERIFY(adlar.contains(QStringLiteral("UrunResim/8690001.jpg")));
        for (const QString &ad : adlar)
            QVERIFY2(!ad.contains(QLatin1String("VLQ7_")) && !ad.startsWith(QLatin1String("Yedekler/")) &&
                         ad != klasorkilidi::KilitDosyasi,
                     qPrintable(arsiv + QLatin1String(": ") + ad));
        QVERIFY(!unzip({QStringLiteral("-tq"), arsiv}).isEmpty());
    }
    const qint64 ilk = QFileInfo(arsivler.first()).size();
    QVERIFY2(QFileInfo(arsivler.last()).size() < ilk + ilk / 10,
             qPrintable(QStringLiteral("%1 -> %2").arg(ilk).arg(QFileInfo(arsivler.last()).size())));
}

void TestYedekleme::backupDatabaseHoldsTheLastSaleAlone()
{
    // The sale sits in the write-ahead log of the open connection, not yet in data.pvx.
    auto vb = m_folder->connect();
    QVERIFY(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES ('SON', 'SATIS')")));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));

    const QStringList adlar = girdiler(yedek.arsiv);
    for (const QString &ad : adlar)
        QVERIFY2(!ad.endsWith(QLatin1String("-wal")) && !ad.endsWith(QLatin1String("-shm")), qPrintable(ad));
    QTemporaryDir yalniz;
    const QString vt = QDir(yalniz.path()).filePath(QStringLiteral("data.pvx"));
    QVERIFY(dosyaYaz(vt, girdiIcerigi(yedek.arsiv, QStringLiteral("data.pvx"))));
    QCOMPARE(ikinciSurec(vt, settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("SON"));
    // The archive holds the database and the password: readable by its owner alone.
    QVERIFY(yalnizSahibine(yedek.arsiv));
}

// The program makes backups, restores them and writes workbooks in one process: each zip
// written by one is read by tools this project did not write, whichever ran first.
void TestYedekleme::backupRestoreAndWorkbookInOneProcess()
{
    QVERIFY(m_folder->exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES ('ÇAY', 'SATIS')")));
    const QString kitap = QDir(m_hedef->path()).filePath(QStringLiteral("EncokSatanUrunlerDetayli.xlsx"));
    QString hata;
    QVERIFY2(kasarapor::calismaKitabiYaz(kitap, {QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar")},
                                         {{QStringLiteral("ÇAY 500 GR"), QStringLiteral("2,5")}}, {1}, &hata),
             qPrintable(hata));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY2(!unzip({QStringLiteral("-tq"), yedek.arsiv}).isEmpty(), "unzip could not test the backup");
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
    const yedekleme::Sonuc geri = yedekleme::geriYukle(yedek.arsiv, m_folder->path());
    QVERIFY2(geri.basarili, qPrintable(geri.neden));
    QCOMPARE(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ÇAY"));
    QVERIFY2(kasarapor::calismaKitabiYaz(kitap, {QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar")},
                                         {{QStringLiteral("ŞEKER 1 KG"), QStringLiteral("10")}}, {1}, &hata),
             qPrintable(hata));
    const OpenpyxlOkunan okunan = openpyxlOku(kitap);
    QVERIFY2(okunan.hata.isEmpty(), qPrintable(okunan.hata));
    QCOMPARE(okunan.hucreler.value(QStringLiteral("A2")), (std::pair<QString, QString>{"s", "ŞEKER 1 KG"}));
    QCOMPARE(okunan.hucreler.value(QStringLiteral("B2")), (std::pair<QString, QString>{"n", "10"}));
}

void TestYedekleme::whatComesBack_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("gelir");
    QTest::newRow("database") << "data.pvx" << true;
    QTest::newRow("report data file") << "FRData.mdb" << true;
    QTest::newRow("template") << "vel_satis.fr3" << true;
    QTest::newRow("flag file") << "yedek.oto" << true;
    QTest::newRow("background picture") << "Larkaplan.jpg" << true;
    QTest::newRow("product picture") << "UrunResim/8690001.jpg" << true;
    QTest::newRow("program") << "velostra" << false;
    QTest::newRow("previewer") << "raporla" << false;
    QTest::newRow("settings") << "velostra.ini" << false;
    QTest::newRow("database log") << "data.pvx-wal" << false;
    QTest::newRow("library") << "libsahte.so" << false;
    QTest::newRow("script in the picture folder") << "UrunResim/calistir.sh" << false;
    QTest::newRow("picture deeper down") << "UrunResim/alt/1.jpg" << false;
    QTest::newRow("sound") << "kasa.ses" << false;
}

void TestYedekleme::whatComesBack()
{
    QFETCH(QString, ad);
    QTEST(yedekleme::geriYuklenir(ad), "gelir");
}

QTEST_GUILESS_MAIN(TestYedekleme)
#include "tst_yedekleme.moc"
