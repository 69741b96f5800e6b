// Backup and restore without the window: the archive holds the last sale without the database's
// log, a restore and a workbook written in one process are read by tools this project did not
// write, and which files of an archive come back. The window is tst_yedek's.

#include "cash/kasaraporkayit.h"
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
    void backupDatabaseHoldsTheLastSaleAlone();
    void backupRestoreAndWorkbookInOneProcess();
    void whatComesBack_data();
    void whatComesBack();
};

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
