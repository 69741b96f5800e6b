// Backup and restore without the window: backups never hold earlier ones, the archive holds the
// last sale without the database's log, a restore and a workbook written in one process are read by tools
// this project did not write, the report data file comes back at the page size it was made with,
// and which files of an archive come back. The window is tst_yedek's; restores in a process of
// their own followed by starts of the program are tst_yedek_kesinti's.

#include "cash/kasaraporkayit.h"
#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedekleme.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/openpyxl.h"

#include <QScopeGuard>

using namespace yedektesti;

class TestYedekleme : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void repeatedBackupsNeverHoldEarlierOnes_data();
    void repeatedBackupsNeverHoldEarlierOnes();
    void backupFolderAnywhereHoldsTheProgramFiles_data();
    void backupFolderAnywhereHoldsTheProgramFiles();
    void backupWithoutTheDatabaseIsNoBackup();
    void backupDatabaseHoldsTheLastSaleAlone();
    void backupRestoreAndWorkbookInOneProcess();
    void reportDataOfAnyPageSizeComesBack_data();
    void reportDataOfAnyPageSizeComesBack();
    void whatComesBack_data();
    void whatComesBack();
    void startClearsABackupsScratchAndLeavesALink();
    void autoBackupFlagIsWrittenAsAName_data();
    void autoBackupFlagIsWrittenAsAName();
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

void TestYedekleme::backupFolderAnywhereHoldsTheProgramFiles_data()
{
    // Where the backups go, relative to the program folder (%kardes: a folder beside it): wherever
    // it lies, only archives stay out.
    QTest::addColumn<QString>("hedef");
    QTest::newRow("folder inside the program folder") << QStringLiteral("Yedekler");
    QTest::newRow("the program's picture folder") << QStringLiteral("UrunResim");
    QTest::newRow("the program folder itself") << QStringLiteral(".");
    QTest::newRow("a folder beside it") << QStringLiteral("%kardes");
    QTest::newRow("the folder above it") << QStringLiteral("..");
    QTest::newRow("the root") << QStringLiteral("/");
}

void TestYedekleme::backupFolderAnywhereHoldsTheProgramFiles()
{
    QFETCH(QString, hedef);
    const QString klasor = hedef == QLatin1String("%kardes")
                               ? m_hedef->path()
                               : QDir::cleanPath(QDir(m_folder->path()).filePath(hedef));
    QVERIFY(QDir().mkpath(klasor));
    if (!QFileInfo(klasor).isWritable())
        QSKIP("the folder cannot be written to by this user");
    // The shop's pictures, each of its own content, and an earlier archive among them.
    const QStringList resimler = {QStringLiteral("UrunResim/8690001.jpg"),
                                  QStringLiteral("UrunResim/8690002.jpg"),
                                  QStringLiteral("UrunResim/8690003.png")};
    for (const QString &resim : resimler)
        QVERIFY(dosyaYaz(m_folder->file(resim), resim.toUtf8().repeated(300)));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/VLQ7_01012012000000.zip")), "eski arsiv"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("Yedekler/not.txt")), "yedek klasorunun notu"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SON"), .id = QStringLiteral("SATIS")}));

    const yedekleme::Sonuc sonuc = yedekleme::yedekle(m_folder->path(), klasor, kAn);
    const auto sil = qScopeGuard([&] { QFile::remove(sonuc.arsiv); });
    QVERIFY2(sonuc.basarili, qPrintable(sonuc.neden));
    QCOMPARE(QFileInfo(sonuc.arsiv).path(), klasor);
    // As Info-ZIP reads it: the program's files, every picture as it is, the backup folder's
    // note, the database with the sale; no archive.
    const QStringList adlar = girdiler(sonuc.arsiv);
    for (const QString &ad : {QStringLiteral("data.pvx"), QStringLiteral("velostra.ini"),
                              QStringLiteral("vel_satis.fr3"), QStringLiteral("Yedekler/not.txt")})
        QVERIFY2(adlar.contains(ad),
                 qPrintable(ad + QLatin1String(" not in ") + adlar.join(QLatin1Char(','))));
    for (const QString &resim : resimler)
        QCOMPARE(girdiIcerigi(sonuc.arsiv, resim), resim.toUtf8().repeated(300));
    for (const QString &ad : adlar)
        QVERIFY2(!ad.contains(QLatin1String("VLQ7_")), qPrintable(ad));
    QVERIFY(!unzip({QStringLiteral("-tq"), sonuc.arsiv}).isEmpty());
    QCOMPARE(arsivdekiSatislar(sonuc.arsiv), QStringLiteral("SON"));
}

void TestYedekleme::backupWithoutTheDatabaseIsNoBackup()
{
    // A program folder whose database is gone: no archive is left and the reason names it.
    VeriBaglanti::tumBaglantilariKapat();
    for (const QString &ad : QDir(m_folder->path()).entryList({QStringLiteral("data.pvx*")}, QDir::Files))
        QVERIFY(QFile::remove(m_folder->file(ad)));
    const yedekleme::Sonuc sonuc = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY(!sonuc.basarili);
    QVERIFY2(sonuc.neden.contains(QStringLiteral("veri tabanı (data.pvx) yok")), qPrintable(sonuc.neden));
    QCOMPARE(QDir(m_hedef->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{});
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
    QCOMPARE(arsivdekiSatislar(yedek.arsiv), QStringLiteral("SON"));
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

void TestYedekleme::reportDataOfAnyPageSizeComesBack_data()
{
    // The report data file is made by the report engine with a page size of its own choosing.
    QTest::addColumn<int>("sayfa");
    for (const int sayfa : {1024, 4096, 65536})
        QTest::addRow("%d KB pages", sayfa / 1024) << sayfa;
}

void TestYedekleme::reportDataOfAnyPageSizeComesBack()
{
    QFETCH(int, sayfa);
    const QString rapor = m_folder->file(QStringLiteral("FRData.mdb"));
    QFile::remove(rapor);
    QCOMPARE(
        anahtarsizKabuk(rapor, QStringLiteral("PRAGMA page_size = %1;\nCREATE TABLE tablo_glr (ad TEXT);\n"
                                              "INSERT INTO tablo_glr VALUES ('ŞEKER 1 KG');\n")
                                   .arg(sayfa)),
        QString());
    const QString okunan = QStringLiteral("%1\nŞEKER 1 KG\nok").arg(sayfa);
    const QString sorgu = QStringLiteral(
        "PRAGMA page_size;\nSELECT group_concat(ad) FROM tablo_glr;\nPRAGMA integrity_check;\n");

    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    {
        // In the archive as the shell reads it, at the size it was made with.
        QTemporaryDir acilan;
        const QString arsivdeki = QDir(acilan.path()).filePath(QStringLiteral("FRData.mdb"));
        QVERIFY(dosyaYaz(arsivdeki, girdiIcerigi(yedek.arsiv, QStringLiteral("FRData.mdb"))));
        QCOMPARE(anahtarsizKabuk(arsivdeki, sorgu), okunan);
    }

    // Restored onto a folder without one.
    QVERIFY(QFile::remove(rapor));
    const yedekleme::Sonuc geri = yedekleme::geriYukle(yedek.arsiv, m_folder->path());
    QVERIFY2(geri.basarili, qPrintable(geri.neden));
    QVERIFY2(!geri.atlananlar.contains(QStringLiteral("FRData.mdb")), qPrintable(geri.atlananlar.join(u',')));
    QCOMPARE(anahtarsizKabuk(rapor, sorgu), okunan);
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

void TestYedekleme::startClearsABackupsScratchAndLeavesALink()
{
    // What a killed backup left is removed at the next start; a link bearing a restore's scratch
    // name is neither followed nor removed, and the start says so.
    const QDir kok(m_folder->path());
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral(".yedek-1234/data.pvx")), "yarim kopya"));
    const QString baska = QDir(m_hedef->path()).filePath(QStringLiteral("baska-dukkan"));
    QVERIFY(dosyaYaz(baska + QStringLiteral("/data.pvx"), "baska dukkanin verisi"));
    const QString bag = kok.filePath(QStringLiteral(".geriyukleme-5678"));
    QVERIFY(QFile::link(baska, bag));

    const QString mesaj = yedekleme::artiklariTemizle(m_folder->path());
    QVERIFY(!QFileInfo::exists(kok.filePath(QStringLiteral(".yedek-1234"))));
    QVERIFY2(mesaj.contains(QStringLiteral("OLDUĞU GİBİ BIRAKILDI")) && mesaj.contains(bag) &&
                 mesaj.contains(QStringLiteral("bağlantı (link)")),
             qPrintable(mesaj));
    QVERIFY(QFileInfo(bag).isSymLink());
    QCOMPARE(dosyaOku(baska + QStringLiteral("/data.pvx")), QByteArray("baska dukkanin verisi"));
}

void TestYedekleme::autoBackupFlagIsWrittenAsAName_data()
{
    // What stands at the flag's name when the backup on exit is turned on.
    QTest::addColumn<QString>("yerinde");
    QTest::addColumn<bool>("konur");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("an old flag with bytes in it") << QStringLiteral("dosya") << true;
    QTest::newRow("a link to another file") << QStringLiteral("bag") << true;
    QTest::newRow("a folder") << QStringLiteral("klasor") << false;
}

void TestYedekleme::autoBackupFlagIsWrittenAsAName()
{
    // The flag is written as a name: a link there is replaced and the file it led to keeps its
    // bytes; a flag that cannot be written says why, and nothing is left beside it.
    QFETCH(QString, yerinde);
    QFETCH(bool, konur);
    const QString bayrak = yedekleme::bayrakDosyasi();
    QCOMPARE(QFileInfo(bayrak).path(), QDir(m_folder->path()).absolutePath());
    const QString baska = QDir(m_hedef->path()).filePath(QStringLiteral("fis.txt"));
    QVERIFY(dosyaYaz(baska, "baska bir dosya"));
    if (yerinde == QLatin1String("dosya"))
        QVERIFY(dosyaYaz(bayrak, "eski"));
    else if (yerinde == QLatin1String("bag"))
        QVERIFY(QFile::link(baska, bayrak));
    else if (yerinde == QLatin1String("klasor"))
        QVERIFY(QDir().mkpath(bayrak));
    // The program folder's names but the flag's own.
    const auto adlar = [&] {
        QStringList liste =
            QDir(m_folder->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        liste.removeAll(QFileInfo(bayrak).fileName());
        return liste;
    };
    const QStringList once = adlar();

    QString hata;
    QCOMPARE(yedekleme::bayrakKoy(&hata), konur);
    QCOMPARE(dosyaOku(baska), QByteArray("baska bir dosya"));
    QCOMPARE(adlar(), once);
    if (konur) {
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        const QFileInfo bilgi(bayrak);
        QVERIFY(bilgi.isFile() && !bilgi.isSymLink());
        QCOMPARE(bilgi.size(), 0);
        QVERIFY(yedekleme::bayrakVar());
        QVERIFY(yedekleme::bayrakSil());
        QVERIFY(!yedekleme::bayrakVar());
    } else {
        QVERIFY2(hata.startsWith(QStringLiteral("DOSYA YAZILAMADI: ")) && hata.contains(bayrak) &&
                     hata.contains(QStringLiteral("BU ADDA BİR KLASÖR VAR")),
                 qPrintable(hata));
        QVERIFY(QFileInfo(bayrak).isDir());
    }
}

QTEST_GUILESS_MAIN(TestYedekleme)
#include "tst_yedekleme.moc"
