// Restores killed at each of their steps, finished or undone at the next start, and what killed
// backups and restores leave behind, removed at the next start.

#include "data/veribaglanti.h"
#include "maintenance/yedekleme.h"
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
    // The program folder after a backup and the backup's archive: enough products that the
    // database is written in several steps. The first row makes them; the later rows start from
    // copies of the same database and archive.
    static QByteArray sonrakiVeri;
    static QByteArray arsivIcerigi;
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    if (arsivIcerigi.isEmpty()) {
        QVERIFY(m_folder->exec(QStringLiteral(
            "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
            "ALL SELECT i + 1 FROM n WHERE i < 12000) SELECT 'P' || i, 'URUN ' || i, '1,00', '1' FROM n")));
        QVERIFY(m_folder->yaz(
            satiryazici::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
        QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
        QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
        const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
        QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
        QCOMPARE(yedek.arsiv, arsiv);
        QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
        QVERIFY(m_folder->yaz(
            satiryazici::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));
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
    yedekleme::yarimArsivleriSil(m_hedef->path());
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    QCOMPARE(hedef.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("VLQ7_15032012140509.zip"), QStringLiteral("notlar.part")}));
    QVERIFY(QFile::exists(yedek.arsiv));
}

QTEST_GUILESS_MAIN(TestYedekKesinti)
#include "tst_yedek_kesinti.moc"
