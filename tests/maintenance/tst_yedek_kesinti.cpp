// Restores killed at each of their steps, finished or undone at the next start; the scratch
// states a restore or a start killed halfway leaves, each taken to one side by the next start and
// left there by the one after; and what killed backups and restores leave behind, removed at the
// next start. The kills before each single file operation are tst_bakim_kesintileri's.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedekleme.h"
#include "tests/maintenance/programidene.h"
#include "tests/maintenance/yedektesti.h"

#include <QDirIterator>

#include <sys/wait.h>
#include <unistd.h>

using namespace yedektesti;

namespace {

// Every file of the program folder but the lock file, the databases and the scratch folders,
// with its content.
QMap<QString, QByteArray> dosyalarVeIcerik(const QString &klasor)
{
    QMap<QString, QByteArray> hal;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ad = QDir(klasor).relativeFilePath(it.next());
        if (ad == QLatin1String(".velostra.kilit") || ad.startsWith(QLatin1String("data.pvx")) ||
            ad.startsWith(QLatin1String("FRData.mdb")) || ad.startsWith(QLatin1String(".geriyukleme-")))
            continue;
        hal.insert(ad, dosyaOku(it.filePath()));
    }
    return hal;
}

} // namespace

class TestYedekKesinti : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void interruptedRestoreIsFinishedOrUndoneAtStart_data();
    void interruptedRestoreIsFinishedOrUndoneAtStart();
    void scratchStateTakesOneSideAndKeepsIt_data();
    void scratchStateTakesOneSideAndKeepsIt();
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

void TestYedekKesinti::scratchStateTakesOneSideAndKeepsIt_data()
{
    // The scratch folder of a restore as a kill leaves it, built by hand: where the template
    // ozel.fr3 (the shop's old one, replaced by the archive's) lies, whether the database carries
    // the journal's mark (its transaction committed) and whether the journal is there. The
    // archive's picture UrunResim/b.png had nothing before it; it moves first (names in order).
    //   yeni: killed before the first rename (the picture's move begun, not made)
    //   ikisi: killed between the template's two renames: set aside in eski/, the archive's still
    //          in yeni/, nothing in its place (the picture already moved in)
    //   eski: killed right after the template's second rename, before it was marked done
    //   hicbiri: a start that had decided to go back killed after putting the template back (the
    //            picture not yet taken away)
    // With its journal the restore goes wholly one way: the mark decides, unless the journal
    // already holds the decision. Without it nothing is taken from the program folder: only a
    // set-aside file whose place is empty comes back.
    QTest::addColumn<QString>("yer");
    QTest::addColumn<bool>("isaretYeni");
    QTest::addColumn<bool>("gunlukVar");
    QTest::addColumn<QByteArray>("sablon"); // ozel.fr3 afterwards
    QTest::addColumn<bool>("resim");        // UrunResim/b.png afterwards
    QTest::addColumn<QString>("satis");     // the sale the database holds afterwards
    QTest::addColumn<QString>("mesaj");     // the start of the first clean-up's message

    const QString tamam = QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME TAMAMLANDI");
    const QString geri = QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME GERİ ALINDI");
    for (const char *yer : {"yeni", "ikisi", "eski", "hicbiri"}) {
        for (const bool isaretYeni : {false, true}) {
            const bool ileri = isaretYeni && qstrcmp(yer, "hicbiri") != 0;
            QTest::addRow("%s, mark %s, journal", yer, isaretYeni ? "new" : "old")
                << QString::fromLatin1(yer) << isaretYeni << true
                << (ileri ? QByteArray("yeni sablon") : QByteArray("eski sablon")) << ileri
                << (ileri ? QStringLiteral("YENI") : QStringLiteral("ESKI")) << (ileri ? tamam : geri);
            const bool yerinde = qstrcmp(yer, "eski") == 0;
            QTest::addRow("%s, mark %s, no journal", yer, isaretYeni ? "new" : "old")
                << QString::fromLatin1(yer) << isaretYeni << false
                << (yerinde ? QByteArray("yeni sablon") : QByteArray("eski sablon"))
                << (qstrcmp(yer, "yeni") != 0)
                << (isaretYeni ? QStringLiteral("YENI") : QStringLiteral("ESKI")) << QString();
        }
    }
}

void TestYedekKesinti::scratchStateTakesOneSideAndKeepsIt()
{
    QFETCH(QString, yer);
    QFETCH(bool, isaretYeni);
    QFETCH(bool, gunlukVar);
    const QString isaret = QStringLiteral("424242");
    const QDir kok(m_folder->path());
    const QDir calisma(kok.filePath(QStringLiteral(".geriyukleme-el1234")));

    // The shop's files; the database as it was, its safety copy in the scratch folder.
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("yerel.fr3")), "yerel sablon"));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    VeriBaglanti::tumBaglantilariKapat();
    QVERIFY(calisma.mkpath(QStringLiteral("yeni/UrunResim")));
    QVERIFY(calisma.mkpath(QStringLiteral("eski")));
    QVERIFY(QFile::copy(kok.filePath(QStringLiteral("data.pvx")),
                        calisma.filePath(QStringLiteral("onceki.pvx"))));
    const QMap<QString, QByteArray> once = dosyalarVeIcerik(kok.path());
    // The archive's database installed: its sale, the journal's mark.
    if (isaretYeni) {
        QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
        QVERIFY(m_folder->yaz(
            satis::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));
        QVERIFY(m_folder->exec(QStringLiteral("PRAGMA application_id = ") + isaret));
        VeriBaglanti::tumBaglantilariKapat();
    }

    // The two files where the kill left them, and the journal's records up to it.
    const QString sablonAdi = QStringLiteral("ozel.fr3"), resimAdi = QStringLiteral("UrunResim/b.png");
    QByteArray gunluk = "velostra-geriyukleme 1\nisaret " + isaret.toLatin1() +
                        "\neski 0\ndosya UrunResim/b.png\ndosya ozel.fr3\nbasla\n";
    if (yer == QLatin1String("yeni")) {
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/") + resimAdi), "yeni resim"));
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/") + sablonAdi), "yeni sablon"));
        gunluk += "> yerine UrunResim/b.png\n";
    } else {
        QVERIFY(dosyaYaz(kok.filePath(resimAdi), "yeni resim"));
        gunluk += "> yerine UrunResim/b.png\n< yerine UrunResim/b.png\n> kenara ozel.fr3\n< kenara ozel.fr3\n"
                  "> yerine ozel.fr3\n";
        QVERIFY(QFile::remove(kok.filePath(sablonAdi)));
        if (yer == QLatin1String("ikisi")) {
            QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("eski/") + sablonAdi), "eski sablon"));
            QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/") + sablonAdi), "yeni sablon"));
        } else if (yer == QLatin1String("eski")) {
            QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("eski/") + sablonAdi), "eski sablon"));
            QVERIFY(dosyaYaz(kok.filePath(sablonAdi), "yeni sablon"));
        } else {
            QVERIFY(dosyaYaz(kok.filePath(sablonAdi), "eski sablon"));
            gunluk += "< yerine ozel.fr3\nkarar geri\n> geri ozel.fr3 koy\n";
        }
    }
    // A record cut off by the kill.
    gunluk += "> geri UrunRes";
    if (gunlukVar)
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("islem")), gunluk));

    // One start, then another: the first takes the folder to its side, the second leaves it there.
    QFETCH(QByteArray, sablon);
    QFETCH(bool, resim);
    QFETCH(QString, satis);
    QFETCH(QString, mesaj);
    QMap<QString, QByteArray> beklenen = once;
    beklenen.insert(sablonAdi, sablon);
    if (resim)
        beklenen.insert(resimAdi, "yeni resim");
    for (int kez = 1; kez <= 2; ++kez) {
        const QString soylenen = yedekleme::artiklariTemizle(kok.path());
        QVERIFY2(kez == 1 && !mesaj.isEmpty() ? soylenen.startsWith(mesaj) : soylenen.isEmpty(),
                 qPrintable(QStringLiteral("start %1: %2").arg(kez).arg(soylenen)));
        QCOMPARE(kalintilar(kok.path()), QStringList{});
        QCOMPARE(dosyalarVeIcerik(kok.path()), beklenen);
        QCOMPARE(ikinciSurec(kok.filePath(QStringLiteral("data.pvx")), settings::databasePassword(),
                             QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
                 satis);
        QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        VeriBaglanti::tumBaglantilariKapat();
    }
    // Once the restore is finished its mark is gone from the database.
    if (gunlukVar)
        QCOMPARE(ikinciSurec(kok.filePath(QStringLiteral("data.pvx")), settings::databasePassword(),
                             QStringLiteral("PRAGMA application_id")),
                 QStringLiteral("0"));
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
