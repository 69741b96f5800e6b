// Restores killed at each of their steps, finished or undone at the next start, and what killed
// backups and restores leave behind, removed at the next start.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedekleme.h"
#include "tests/maintenance/programidene.h"
#include "tests/maintenance/yedektesti.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace yedektesti;

class TestYedekKesinti : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void interruptedRestoreIsFinishedOrUndoneAtStart_data();
    void interruptedRestoreIsFinishedOrUndoneAtStart();
    void leftoversAreRemovedAtStart();
    void tillStartingDuringRestoreLeavesItAlone_data();
    void tillStartingDuringRestoreLeavesItAlone();

private:
    // The program folder after a backup, and the backup's archive (arsiv): enough products that
    // the database is written in several steps; since the backup a sale, a template and a picture
    // changed. The first call makes them; the later ones start from copies of the same files.
    void sonrakiHal(const QString &arsiv)
    {
        static QByteArray sonrakiVeri;
        static QByteArray arsivIcerigi;
        if (arsivIcerigi.isEmpty()) {
            QVERIFY(m_folder->exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) "
                                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                                  "ALL SELECT i + 1 FROM n WHERE i < 12000) SELECT 'P' || i, "
                                                  "'URUN ' || i, '1,00', '1' FROM n")));
            QVERIFY(m_folder->yaz(
                satis::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
            QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
            QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
            const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
            QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
            QCOMPARE(yedek.arsiv, arsiv);
            QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
            QVERIFY(m_folder->yaz(
                satis::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));
            QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "yeni sablon"));
            QVERIFY(QFile::remove(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))));
            VeriBaglanti::tumBaglantilariKapat();
            sonrakiVeri = dosyaOku(m_folder->file(QStringLiteral("data.pvx")));
            arsivIcerigi = dosyaOku(arsiv);
        } else {
            QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("data.pvx")), sonrakiVeri));
            QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "yeni sablon"));
            QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("UrunResim"))));
            QVERIFY(dosyaYaz(arsiv, arsivIcerigi));
        }
    }
};

void TestYedekKesinti::interruptedRestoreIsFinishedOrUndoneAtStart_data()
{
    QTest::addColumn<QString>("adim");
    QTest::addColumn<bool>("geriYuklendi");
    QTest::newRow("archive unpacked") << QStringLiteral("cikarildi") << false;
    QTest::newRow("archive checked") << QStringLiteral("denetlendi") << false;
    QTest::newRow("safety copy taken") << QStringLiteral("guvenlikKopyasi") << false;
    QTest::newRow("first file moved") << QStringLiteral("dosyaTasindi") << false;
    QTest::newRow("database half written") << QStringLiteral("veritabaniYaziliyor") << false;
    QTest::newRow("database installed") << QStringLiteral("veritabaniKuruldu") << true;
}

void TestYedekKesinti::interruptedRestoreIsFinishedOrUndoneAtStart()
{
    QFETCH(QString, adim);
    QFETCH(bool, geriYuklendi);
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    sonrakiHal(arsiv);
    if (QTest::currentTestFailed())
        return;
    const QString canli = m_folder->file(QStringLiteral("data.pvx"));
    const QByteArray once = ozet(canli);

    // The restore in a process of its own, killed at the step.
    const pid_t cocuk = fork();
    QVERIFY(cocuk >= 0);
    if (cocuk == 0) {
        yedekleme::adimKancasiKoy([adim](const QString &simdiki) {
            if (simdiki == adim)
                ::_exit(9);
        });
        yedekleme::geriYukle(arsiv, m_folder->path());
        ::_exit(0);
    }
    int durum = 0;
    QCOMPARE(waitpid(cocuk, &durum, 0), cocuk);
    QVERIFY(WIFEXITED(durum));
    QCOMPARE(WEXITSTATUS(durum), 9);

    // The next start.
    yedekleme::artiklariTemizle(m_folder->path());
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    if (geriYuklendi) {
        QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
                 QStringLiteral("ESKI"));
        QCOMPARE(m_folder->value(QStringLiteral("PRAGMA application_id")), QStringLiteral("0"));
        QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("ozel.fr3"))), QByteArray("eski sablon"));
        QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))), QByteArray("resim"));
    } else {
        QCOMPARE(ozet(canli), once);
        QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
                 QStringLiteral("YENI"));
        QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("ozel.fr3"))), QByteArray("yeni sablon"));
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))));
    }
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("12000"));
}

void TestYedekKesinti::leftoversAreRemovedAtStart()
{
    // What killed backups and restores leave: snapshot and scratch folders in the program folder,
    // unfinished archives in the backup folder.
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral(".yedek-a1b2c3/data.pvx")), "kopya"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral(".geriyukleme-x1y2z3/yeni/data.pvx")), "kopya"));
    const QDir hedef(m_hedef->path());
    for (const char *ad : {"VLQ7_15032012140509.zip.part", "VLQ7_15032012140509.zip", "notlar.part"})
        QVERIFY(dosyaYaz(hedef.filePath(QLatin1String(ad)), "x"));
    // They never go into a backup.
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_folder->path(), kAn.addSecs(1));
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    for (const QString &ad : girdiler(yedek.arsiv))
        QVERIFY2(!ad.startsWith(QLatin1Char('.')), qPrintable(ad));

    yedekleme::artiklariTemizle(m_folder->path());
    yedekleme::yarimArsivleriSil(m_folder->path(), m_hedef->path());
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    QCOMPARE(hedef.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("VLQ7_15032012140509.zip"), QStringLiteral("notlar.part")}));
    QVERIFY(QFile::exists(yedek.arsiv));
}

void TestYedekKesinti::tillStartingDuringRestoreLeavesItAlone_data()
{
    QTest::addColumn<QString>("adim");
    QTest::newRow("archive unpacked") << QStringLiteral("cikarildi");
    QTest::newRow("archive checked") << QStringLiteral("denetlendi");
    QTest::newRow("safety copy taken") << QStringLiteral("guvenlikKopyasi");
    QTest::newRow("first file moved") << QStringLiteral("dosyaTasindi");
    QTest::newRow("database half written") << QStringLiteral("veritabaniYaziliyor");
    QTest::newRow("database installed") << QStringLiteral("veritabaniKuruldu");
}

void TestYedekKesinti::tillStartingDuringRestoreLeavesItAlone()
{
    // Another till is started (the program itself) at a step of the restore: it does not start,
    // its start-up clean-up touches nothing of the restore, and the restore ends well.
    QFETCH(QString, adim);
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    sonrakiHal(arsiv);
    if (QTest::currentTestFailed())
        return;
    // A template of the shop's that the archive does not hold.
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("yerel.fr3")), "yerel sablon"));
    int baslatilan = 0;
    int kod = -1;
    QByteArray cikti;
    yedekleme::adimKancasiKoy([&](const QString &simdiki) {
        if (simdiki == adim && baslatilan++ == 0)
            kod = programiDene(m_folder->path(), &cikti);
    });
    const yedekleme::Sonuc sonuc = yedekleme::geriYukle(arsiv, m_folder->path());
    yedekleme::adimKancasiKoy({});

    QVERIFY(baslatilan > 0);
    QCOMPARE(kod, 1);
    QCOMPARE(QString::fromUtf8(cikti).trimmed(), kBakimSuruyor);
    QVERIFY2(sonuc.basarili, qPrintable(sonuc.neden));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    // The archive's data, read by another process and by unzip.
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(ikinciSurec(vt, settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    QCOMPARE(ikinciSurec(vt, settings::databasePassword(), QStringLiteral("SELECT count(*) FROM URUNLER")),
             QStringLiteral("12000"));
    for (const QString &ad : {QStringLiteral("ozel.fr3"), QStringLiteral("vel_satis.fr3"),
                              QStringLiteral("UrunResim/8690001.jpg")})
        QCOMPARE(dosyaOku(m_folder->file(ad)), girdiIcerigi(arsiv, ad));
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("yerel.fr3"))), QByteArray("yerel sablon"));

    // Once the restore is over, the till starts.
    QCOMPARE(programiDene(m_folder->path(), &cikti), 0);
    QCOMPARE(QString::fromUtf8(cikti).trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

QTEST_GUILESS_MAIN(TestYedekKesinti)
#include "tst_yedek_kesinti.moc"
