// Restores killed at each of their steps, finished or undone at the next start; the scratch
// states a restore or a start killed halfway leaves, each taken to one side by the next start and
// left there by the one after; what killed backups and restores leave behind, removed at the
// next start; and archives of either page size restored onto folders of either, in a process of
// their own, the program starting on what they left. The kills before each single file operation
// are tst_bakim_kesintileri's.

#include "common/settings.h"
#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "maintenance/islemgunlugu.h"
#include "maintenance/yedekleme.h"
#include "tests/maintenance/programidene.h"
#include "tests/maintenance/yedektesti.h"

#include <QDirIterator>

#include <limits>

#include <unistd.h>

using namespace yedektesti;

namespace {

// How long a restore in a process of its own may take, as the restore run by the second till.
constexpr int GeriYuklemeSuresi = 120000;

// Every file of the program folder but the lock file, the databases and the scratch folders,
// with its content.
QMap<QString, QByteArray> dosyalarVeIcerik(const QString &klasor)
{
    return klasorHali(
        klasor,
        [](const QString &ad) {
            return ad.startsWith(QLatin1String(".velostra.")) || ad.startsWith(QLatin1String("data.pvx")) ||
                   ad.startsWith(QLatin1String("FRData.mdb")) ||
                   ad.startsWith(QLatin1String(".geriyukleme-"));
        },
        dosyaOku);
}

// Every entry of the folder (sub-folders included, links not followed) but what only tells who has
// the folder open or what a start writes anew (the lock file, the databases' logs, the drivers'
// list) and the databases, which are compared by SQL: a file by its SHA-1, a link by its target.
QMap<QString, QByteArray> sha1Haritasi(const QString &klasor)
{
    QMap<QString, QByteArray> hal;
    QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo bilgi(it.next());
        const QString ad = QDir(klasor).relativeFilePath(bilgi.filePath());
        if (ad == QLatin1String(".velostra.kilit") || ad == QLatin1String("odbcinst.ini") ||
            ad.startsWith(QLatin1String("data.pvx")) || ad.startsWith(QLatin1String("FRData.mdb")))
            continue;
        if (bilgi.isSymLink())
            hal.insert(ad, "-> " + QFile::encodeName(bilgi.symLinkTarget()));
        else if (bilgi.isFile())
            hal.insert(
                ad, QCryptographicHash::hash(dosyaOku(bilgi.filePath()), QCryptographicHash::Sha1).toHex());
    }
    return hal;
}

// The sale lines of the database as the sqlcipher shell reads them, another program than ours.
QString kabuktanSatislar(const QString &vt)
{
    QString hata;
    for (const int sayfa : {4096, 1024}) {
        const KabukCiktisi k = sqlcipherKabugu(
            vt,
            QStringLiteral(
                "SELECT 'satislar:' || coalesce(group_concat(barkod), '') FROM (SELECT barkod FROM "
                "KAYITLAR ORDER BY barkod COLLATE BINARY);\n"),
            {.anahtar = settings::databasePassword(), .sayfaBoyutu = sayfa, .uzanti = true, .sureMs = 30000});
        if (!k.surec.basladi)
            return QStringLiteral("<the sqlcipher shell did not start>");
        if (k.surec.zamanAsti)
            return QStringLiteral("<the sqlcipher shell did not end>");
        hata += k.hatalar;
        const qsizetype yer = k.cikti.indexOf(QLatin1String("satislar:"));
        if (yer >= 0)
            return k.cikti.mid(yer + 9).trimmed();
    }
    return QStringLiteral("<unreadable: %1>").arg(hata);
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
    void backupsSharingAFolderKeepTheirArchives_data();
    void backupsSharingAFolderKeepTheirArchives();
    void tillStartingDuringRestoreLeavesItAlone_data();
    void tillStartingDuringRestoreLeavesItAlone();
    void startLeavesWhatItCannotTrust_data();
    void startLeavesWhatItCannotTrust();
    void restoreRefusedWhileAnInterruptedOneStands();
    void restoreStopsAtALinkInTheProgramFolder();
    void anyPageSizeRestores_data();
    void anyPageSizeRestores();
    void archiveOfEachSchemaVersion_data();
    void archiveOfEachSchemaVersion();
    void reportDataLeftAsItIsIsNamedAtStart_data();
    void reportDataLeftAsItIsIsNamedAtStart();
    void restoreNumberNeverWraps_data();
    void restoreNumberNeverWraps();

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
    Cocuk cocuk([&] {
        yedekleme::adimKancasiKoy([adim](const QString &simdiki) {
            if (simdiki == adim)
                ::_exit(9);
        });
        yedekleme::geriYukle(arsiv, m_folder->path());
        return 0;
    });
    QVERIFY(cocuk.basladi());
    const SurecSonucu durum = cocuk.bekle(GeriYuklemeSuresi);
    QVERIFY2(durum.normalBitti, qPrintable(durum.aciklama()));
    QCOMPARE(durum.cikisKodu, 9);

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
    // already holds the decision. Without it nothing is taken from the program folder: a scratch
    // folder with nothing set aside goes, one with the shop's file in eski/ stays as it is, and
    // every start says so.
    QTest::addColumn<QString>("yer");
    QTest::addColumn<bool>("isaretYeni");
    QTest::addColumn<bool>("gunlukVar");
    QTest::addColumn<QByteArray>("sablon"); // ozel.fr3 afterwards ("<yok>": none)
    QTest::addColumn<bool>("resim");        // UrunResim/b.png afterwards
    QTest::addColumn<QString>("satis");     // the sale the database holds afterwards
    QTest::addColumn<QString>("mesaj");     // the start of the clean-up's message
    QTest::addColumn<bool>("birakilir");    // the scratch folder stays, and every start says so

    const QString tamam = QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME TAMAMLANDI");
    const QString geri = QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME GERİ ALINDI");
    const QString birakildi =
        QStringLiteral("YARIDA KESİLMİŞ BİR GERİ YÜKLEMENİN KLASÖRÜ OLDUĞU GİBİ BIRAKILDI");
    for (const char *yer : {"yeni", "ikisi", "eski", "hicbiri"}) {
        for (const bool isaretYeni : {false, true}) {
            const bool ileri = isaretYeni && qstrcmp(yer, "hicbiri") != 0;
            QTest::addRow("%s, mark %s, journal", yer, isaretYeni ? "new" : "old")
                << QString::fromLatin1(yer) << isaretYeni << true
                << (ileri ? QByteArray("yeni sablon") : QByteArray("eski sablon")) << ileri
                << (ileri ? QStringLiteral("YENI") : QStringLiteral("ESKI")) << (ileri ? tamam : geri)
                << false;
            const bool kenarada = qstrcmp(yer, "ikisi") == 0 || qstrcmp(yer, "eski") == 0;
            QTest::addRow("%s, mark %s, no journal", yer, isaretYeni ? "new" : "old")
                << QString::fromLatin1(yer) << isaretYeni << false
                << (qstrcmp(yer, "eski") == 0    ? QByteArray("yeni sablon")
                    : qstrcmp(yer, "ikisi") == 0 ? QByteArray("<yok>")
                                                 : QByteArray("eski sablon"))
                << (qstrcmp(yer, "yeni") != 0)
                << (isaretYeni ? QStringLiteral("YENI") : QStringLiteral("ESKI"))
                << (kenarada ? birakildi : QString()) << kenarada;
        }
    }
}

void TestYedekKesinti::scratchStateTakesOneSideAndKeepsIt()
{
    QFETCH(QString, yer);
    QFETCH(bool, isaretYeni);
    QFETCH(bool, gunlukVar);
    const quint32 isaret = 424242;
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
        QVERIFY(m_folder->exec(QStringLiteral("PRAGMA application_id = %1").arg(isaret)));
        VeriBaglanti::tumBaglantilariKapat();
    }

    // The two files where the kill left them, and the journal's records up to it.
    const QString sablonAdi = QStringLiteral("ozel.fr3"), resimAdi = QStringLiteral("UrunResim/b.png");
    QByteArray gunluk = gunlukBasligi(
        1, isaret, {{QStringLiteral("UrunResim/b.png"), "yeni resim"}, {sablonAdi, "yeni sablon"}});
    if (yer == QLatin1String("yeni")) {
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/") + resimAdi), "yeni resim"));
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/") + sablonAdi), "yeni sablon"));
        gunluk += "> yerine UrunResim/b.png\n";
    } else {
        QVERIFY(dosyaYaz(kok.filePath(resimAdi), "yeni resim"));
        gunluk += "> yerine UrunResim/b.png\n< yerine UrunResim/b.png\n" +
                  kenaraKaydi(sablonAdi, "eski sablon") + "< kenara ozel.fr3\n> yerine ozel.fr3\n";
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
    QFETCH(bool, birakilir);
    QMap<QString, QByteArray> beklenen = once;
    if (sablon == "<yok>")
        beklenen.remove(sablonAdi);
    else
        beklenen.insert(sablonAdi, sablon);
    if (resim)
        beklenen.insert(resimAdi, "yeni resim");
    for (int kez = 1; kez <= 2; ++kez) {
        const QString soylenen = yedekleme::artiklariTemizle(kok.path());
        QVERIFY2((kez == 1 || birakilir) && !mesaj.isEmpty() ? soylenen.startsWith(mesaj)
                                                             : soylenen.isEmpty(),
                 qPrintable(QStringLiteral("start %1: %2").arg(kez).arg(soylenen)));
        QCOMPARE(kalintilar(kok.path()), birakilir ? QStringList{calisma.dirName()} : QStringList{});
        QCOMPARE(dosyalarVeIcerik(kok.path()), beklenen);
        QCOMPARE(ikinciSurec(kok.filePath(QStringLiteral("data.pvx")), settings::databasePassword(),
                             QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
                 satis);
        QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        VeriBaglanti::tumBaglantilariKapat();
    }
    // Once the restore is finished its mark is gone from the database.
    if (gunlukVar && !birakilir)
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
    for (const char *ad : {"VLQ7_15032012140509.zip", "notlar.part"})
        QVERIFY(dosyaYaz(hedef.filePath(QLatin1String(ad)), "x"));
    // An unfinished archive this folder's backup left when it was killed.
    {
        yedekleme::YarimArsiv yarim(m_folder->path(), hedef.filePath(kAdi));
        QVERIFY2(yarim.acildi(), qPrintable(yarim.neden()));
        QVERIFY(dosyaYaz(yarim.yol(), "x"));
    }
    QCOMPARE(hedef.entryList({QStringLiteral("*.part")}, QDir::Files).size(), 2);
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

void TestYedekKesinti::backupsSharingAFolderKeepTheirArchives_data()
{
    QTest::addColumn<int>("yedekler");    // backups of the folder started at the same moment, each in
                                          // a process of its own, all named from the same second
    QTest::addColumn<QString>("varOlan"); // what has the archive's name in the backup folder already:
                                          // an earlier archive, a folder
    QTest::addColumn<QString>("yarim");   // an unfinished archive in the backup folder: this folder's,
                                          // another program folder's, or of the earlier form
    QTest::addColumn<bool>("tutuluyor");  // a backup still writing it (a live process) holds it
    QTest::addColumn<bool>("silinir");    // the start removes it
    QTest::newRow("two backups in one second") << 2 << QString() << QString() << false << false;
    QTest::newRow("three in one second, an archive of that name there")
        << 3 << QStringLiteral("arsiv") << QString() << false << false;
    QTest::newRow("a folder of that name there")
        << 1 << QStringLiteral("klasor") << QString() << false << false;
    QTest::newRow("own leftover") << 1 << QString() << QStringLiteral("kendi") << false << true;
    QTest::newRow("own, a backup still writing it")
        << 1 << QString() << QStringLiteral("kendi") << true << false;
    QTest::newRow("another folder's leftover") << 1 << QString() << QStringLiteral("baska") << false << false;
    QTest::newRow("another folder's backup writing it")
        << 2 << QString() << QStringLiteral("baska") << true << false;
    QTest::newRow("earlier form, owner unknown")
        << 1 << QString() << QStringLiteral("eski") << false << false;
}

void TestYedekKesinti::backupsSharingAFolderKeepTheirArchives()
{
    // Tills of two program folders (and backups of one till) share one backup folder: a backup
    // never takes another's name, a start removes only what its own folder's backup left.
    QFETCH(int, yedekler);
    QFETCH(QString, varOlan);
    QFETCH(QString, yarim);
    QFETCH(bool, tutuluyor);
    QFETCH(bool, silinir);
    QVERIFY(m_folder->yaz(
        satis::SatisSatiri{.barkod = QStringLiteral("PAYLASILAN"), .id = QStringLiteral("SATIS")}));
    VeriBaglanti::tumBaglantilariKapat();
    const QDir hedef(m_hedef->path());
    const QString arsiv = hedef.filePath(kAdi);
    if (varOlan == QLatin1String("arsiv"))
        QVERIFY(dosyaYaz(arsiv, "onceki yedek"));
    else if (varOlan == QLatin1String("klasor"))
        QVERIFY(QDir().mkpath(arsiv));

    // The unfinished archive, written by a backup of this folder or of another one, which a live
    // process still holds or which was left behind.
    QTemporaryDir baskaKlasor;
    const QString sahip = yarim == QLatin1String("baska") ? baskaKlasor.path() : m_folder->path();
    std::unique_ptr<Cocuk> yazan;
    QString yarimYol;
    if (yarim == QLatin1String("eski")) {
        yarimYol = arsiv + QStringLiteral(".part");
        QVERIFY(dosyaYaz(yarimYol, "yarim"));
    } else if (!yarim.isEmpty() && tutuluyor) {
        yazan = std::make_unique<Cocuk>([&] {
            yedekleme::YarimArsiv y(sahip, arsiv);
            if (!y.acildi())
                return 1;
            ::pause();
            return 0;
        });
        QVERIFY(yazan->basladi());
        QTRY_COMPARE_WITH_TIMEOUT(hedef.entryList({QStringLiteral("*.part")}, QDir::Files).size(), 1, 10000);
        yarimYol = hedef.filePath(hedef.entryList({QStringLiteral("*.part")}, QDir::Files).first());
        QTRY_VERIFY_WITH_TIMEOUT(kilitTutuluyor(yarimYol, "OFDLCK"), 10000);
    } else if (!yarim.isEmpty()) {
        yedekleme::YarimArsiv y(sahip, arsiv);
        QVERIFY2(y.acildi(), qPrintable(y.neden()));
        yarimYol = y.yol();
        QVERIFY(QFileInfo(yarimYol).fileName().startsWith(
            kAdi + QLatin1Char('.') + yedekleme::yarimArsivSahibi(sahip) + QLatin1Char('.')));
    }

    // A till of this folder starts.
    yedekleme::yarimArsivleriSil(m_folder->path(), m_hedef->path());
    if (!yarimYol.isEmpty())
        QCOMPARE(QFile::exists(yarimYol), !silinir);

    // The backups at the same moment, each in a process of its own.
    std::vector<std::unique_ptr<Cocuk>> yedekAlanlar;
    for (int i = 0; i < yedekler; ++i) {
        yedekAlanlar.push_back(std::make_unique<Cocuk>([&] {
            const yedekleme::Sonuc s = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
            if (!s.basarili)
                qWarning("%s", qPrintable(s.neden));
            return s.basarili ? 0 : 1;
        }));
        QVERIFY(yedekAlanlar.back()->basladi());
    }
    for (const auto &yedek : yedekAlanlar) {
        const SurecSonucu durum = yedek->bekle(60000);
        QVERIFY2(durum.basarili(), qPrintable(durum.aciklama()));
    }

    // Every backup has an archive of its own, the earlier one is as it was, and the unfinished
    // archive the start left is still there.
    QStringList beklenen;
    for (int i = varOlan.isEmpty() ? 1 : 2; int(beklenen.size()) < yedekler; ++i)
        beklenen.append(i == 1 ? kAdi : QStringLiteral("VLQ7_15032012140509_%1.zip").arg(i));
    if (!varOlan.isEmpty())
        beklenen.append(kAdi);
    beklenen.sort();
    QCOMPARE(hedef.entryList({QStringLiteral("VLQ7_*.zip")}, QDir::Files | QDir::Dirs, QDir::Name), beklenen);
    for (const QString &ad : beklenen) {
        if (!varOlan.isEmpty() && ad == kAdi) {
            if (varOlan == QLatin1String("arsiv"))
                QCOMPARE(dosyaOku(arsiv), QByteArray("onceki yedek"));
            else
                QVERIFY(QFileInfo(arsiv).isDir() && QDir(arsiv).isEmpty());
            continue;
        }
        QVERIFY2(!unzip({QStringLiteral("-tq"), hedef.filePath(ad)}).isEmpty(), qPrintable(ad));
        QCOMPARE(arsivdekiSatislar(hedef.filePath(ad)), QStringLiteral("PAYLASILAN"));
    }
    const QStringList yarimlar = hedef.entryList({QStringLiteral("*.part")}, QDir::Files);
    QCOMPARE(yarimlar,
             silinir || yarimYol.isEmpty() ? QStringList{} : QStringList{QFileInfo(yarimYol).fileName()});

    // Once the backup that held it has died, a start of its own folder removes it, and only then.
    if (yazan) {
        yazan.reset();
        yedekleme::yarimArsivleriSil(m_folder->path(), m_hedef->path());
        QCOMPARE(QFile::exists(yarimYol), yarim == QLatin1String("baska"));
        yedekleme::yarimArsivleriSil(baskaKlasor.path(), m_hedef->path());
        QVERIFY(!QFile::exists(yarimYol));
    }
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

void TestYedekKesinti::startLeavesWhatItCannotTrust_data()
{
    // Scratch folders of a restore built by hand that the start cannot trust. Each is followed by
    // a real start of the program and then another: each says what it left and names it, and
    // moves, removes and writes nothing, in the program folder or in a folder outside it that a
    // link points to.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("neden"); // what the box says of it
    QTest::newRow("old journal beside a newer completed restore")
        << QStringLiteral("eski gunluk") << QStringLiteral("daha sonra tamamlanan");
    QTest::newRow("first line damaged") << QStringLiteral("ilk satir") << QStringLiteral("ilk satırı bozuk");
    QTest::newRow("header cut off, the shop's template set aside")
        << QStringLiteral("yarim baslik") << QStringLiteral("kenara konmuş dosyalar var");
    QTest::newRow("records cut off, the shop's template set aside")
        << QStringLiteral("yarim kayitlar") << QStringLiteral("günlükte yazılı olmayan");
    QTest::newRow("link at yeni/UrunResim")
        << QStringLiteral("yeni bag") << QStringLiteral("Bağlantı (link)");
    QTest::newRow("link at eski/UrunResim, putting back")
        << QStringLiteral("eski bag geri") << QStringLiteral("Bağlantı (link)");
    QTest::newRow("link at eski/UrunResim, setting aside")
        << QStringLiteral("eski bag ileri") << QStringLiteral("Bağlantı (link)");
    QTest::newRow("eski a link, no journal")
        << QStringLiteral("eski klasor bag") << QStringLiteral("Bağlantı (link)");
    QTest::newRow("journal a link to a file that begins with the signature")
        << QStringLiteral("islem bag") << QStringLiteral("Bağlantı (link)");
    QTest::newRow("scratch folder a link") << QStringLiteral("calisma bag") << QStringLiteral("bir bağlantı");
    QTest::newRow("journal names a file the restore never wrote")
        << QStringLiteral("yazilmamis") << QStringLiteral("geri yüklemenin yazdığı dosya değil");
    QTest::newRow("journal names the database")
        << QStringLiteral("veritabani")
        << QStringLiteral("bir geri yüklemenin taşımayacağı bir ad: data.pvx");
    // A hard link is a file like any other: only what it holds and how many names it has tell it
    // from the file the journal recorded.
    QTest::newRow("hard link in eski/ to an outside file, putting back")
        << QStringLiteral("eski sert bag") << QStringLiteral("Kenara konan dosya günlükte yazılı olan değil");
    QTest::newRow("hard link in eski/ to an outside copy of the shop's file, putting back")
        << QStringLiteral("eski sert bag ayni")
        << QStringLiteral("Kenara konan dosya günlükte yazılı olan değil");
    QTest::newRow("hard link in yeni/ to an outside copy of the archive's file, putting in place")
        << QStringLiteral("yeni sert bag")
        << QStringLiteral("Yedekten çıkarılan dosya günlükte yazılı olan değil");
}

void TestYedekKesinti::startLeavesWhatItCannotTrust()
{
    QFETCH(QString, durum);
    QFETCH(QString, neden);
    const QDir kok(m_folder->path());
    const QString calismaAdi = QStringLiteral(".geriyukleme-el1234");
    const QDir calisma(kok.filePath(calismaAdi));
    QTemporaryDir disariKlasor;
    QVERIFY(disariKlasor.isValid());
    const QDir disari(disariKlasor.path());
    const quint32 isaret = 123456;

    // The shop's files and sale; a folder outside with pictures and a file that reads as a
    // journal of the program.
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("DUKKAN"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "dukkanin sablonu"));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/a.jpg")), "dukkanin a resmi"));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/x.jpg")), "dukkanin x resmi"));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("c.jpg")), "dukkanin c resmi"));
    QVERIFY(dosyaYaz(disari.filePath(QStringLiteral("resimler/a.jpg")), "disaridaki a"));
    QVERIFY(dosyaYaz(disari.filePath(QStringLiteral("resimler/x.jpg")), "disaridaki x"));
    QVERIFY(dosyaYaz(disari.filePath(QStringLiteral("gunluk.txt")),
                     "velostra-geriyukleme 1\nisaret 5\neski 0\ndosya UrunResim/x.jpg\nbasla\n> geri Urun"));
    QVERIFY(calisma.mkpath(QStringLiteral("yeni")));
    QVERIFY(calisma.mkpath(QStringLiteral("eski")));
    auto gunlukYaz = [&](const QByteArray &metin) {
        return dosyaYaz(calisma.filePath(QStringLiteral("islem")), metin);
    };
    auto isaretKoy = [&] { return m_folder->exec(QStringLiteral("PRAGMA application_id = %1").arg(isaret)); };
    const QString resimler = disari.filePath(QStringLiteral("resimler"));

    if (durum == QLatin1String("eski gunluk")) {
        // Restore 1 stopped after putting its a.jpg in place; restore 2 completed since, its
        // a.jpg the one in the folder.
        QVERIFY(dosyaYaz(kok.filePath(islemgunlugu::SonGeriYukleme), "son 2\n"));
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("eski/UrunResim/a.jpg")), "ilk a resmi"));
        QVERIFY(gunlukYaz(
            gunlukBasligi(1, isaret, {{QStringLiteral("UrunResim/a.jpg"), "birinci yedegin a resmi"}}) +
            kenaraKaydi(QStringLiteral("UrunResim/a.jpg"), "ilk a resmi") +
            "< kenara UrunResim/a.jpg\n> yerine UrunResim/a.jpg\n< yerine "
            "UrunResim/a.jpg\n"));
    } else if (durum == QLatin1String("ilk satir") || durum == QLatin1String("yarim kayitlar") ||
               durum == QLatin1String("yarim baslik")) {
        // Killed between the template's two moves: the shop's in eski/, the archive's in yeni/.
        QVERIFY(QFile::rename(kok.filePath(QStringLiteral("ozel.fr3")),
                              calisma.filePath(QStringLiteral("eski/ozel.fr3"))));
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/ozel.fr3")), "yedegin sablonu"));
        QByteArray metin = gunlukBasligi(1, isaret, {{QStringLiteral("ozel.fr3"), "yedegin sablonu"}});
        if (durum == QLatin1String("ilk satir"))
            metin = metin.replace("geriyukleme 3", "geriyuklemf 3") +
                    kenaraKaydi(QStringLiteral("ozel.fr3"), "dukkanin sablonu") + "< kenara ozel.fr3\n";
        else if (durum == QLatin1String("yarim baslik"))
            metin.truncate(metin.indexOf("\nisaret") + 5);
        QVERIFY(gunlukYaz(metin));
    } else if (durum == QLatin1String("yeni bag")) {
        // Forward (the database carries the mark): the shop's a.jpg set aside, the archive's
        // about to come from yeni/UrunResim, a link to the outside folder.
        QVERIFY(isaretKoy());
        QVERIFY(calisma.mkpath(QStringLiteral("eski/UrunResim")));
        QVERIFY(QFile::rename(kok.filePath(QStringLiteral("UrunResim/a.jpg")),
                              calisma.filePath(QStringLiteral("eski/UrunResim/a.jpg"))));
        QVERIFY(QFile::link(resimler, calisma.filePath(QStringLiteral("yeni/UrunResim"))));
        QVERIFY(gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("UrunResim/a.jpg"), "disaridaki a"}}) +
                          kenaraKaydi(QStringLiteral("UrunResim/a.jpg"), "dukkanin a resmi") +
                          "< kenara UrunResim/a.jpg\n> yerine UrunResim/a.jpg\n"));
    } else if (durum == QLatin1String("eski bag geri")) {
        // Back (no mark): the archive's a.jpg in place, eski/UrunResim a link to the outside.
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/a.jpg")), "yedegin a resmi"));
        QVERIFY(QFile::link(resimler, calisma.filePath(QStringLiteral("eski/UrunResim"))));
        QVERIFY(gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("UrunResim/a.jpg"), "yedegin a resmi"}}) +
                          kenaraKaydi(QStringLiteral("UrunResim/a.jpg"), "dukkanin a resmi") +
                          "< kenara UrunResim/a.jpg\n> yerine UrunResim/a.jpg\n< "
                          "yerine UrunResim/a.jpg\n"));
    } else if (durum == QLatin1String("eski bag ileri")) {
        // Forward, nothing moved yet: the shop's x.jpg is to be set aside into eski/UrunResim, a
        // link to the outside folder, which holds an x.jpg of its own.
        QVERIFY(isaretKoy());
        QVERIFY(dosyaYaz(calisma.filePath(QStringLiteral("yeni/UrunResim/x.jpg")), "yedegin x resmi"));
        QVERIFY(QFile::link(resimler, calisma.filePath(QStringLiteral("eski/UrunResim"))));
        QVERIFY(
            gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("UrunResim/x.jpg"), "yedegin x resmi"}})));
    } else if (durum == QLatin1String("eski klasor bag")) {
        QVERIFY(calisma.rmdir(QStringLiteral("eski")));
        QVERIFY(QFile::link(resimler, calisma.filePath(QStringLiteral("eski"))));
    } else if (durum == QLatin1String("islem bag")) {
        QVERIFY(QFile::link(disari.filePath(QStringLiteral("gunluk.txt")),
                            calisma.filePath(QStringLiteral("islem"))));
    } else if (durum == QLatin1String("calisma bag")) {
        QVERIFY(QDir(calisma.path()).removeRecursively());
        QVERIFY(QFile::link(resimler, calisma.path()));
    } else if (durum == QLatin1String("yazilmamis")) {
        // Back (no mark): the journal says c.jpg was put where nothing was; the c.jpg there is the
        // shop's.
        QVERIFY(gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("c.jpg"), "yedegin c resmi"}}) +
                          "> yerine c.jpg\n< yerine c.jpg\n"));
    } else if (durum == QLatin1String("veritabani")) {
        QVERIFY(gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("data.pvx"), "yedegin veritabani"}}) +
                          "> yerine data.pvx\n< yerine data.pvx\n"));
    } else if (durum.startsWith(QLatin1String("eski sert bag"))) {
        // Back (no mark): the archive's a.jpg in place, the shop's recorded as set aside; in its
        // place in eski/ a hard link to a file outside (holding the shop's picture, for the second).
        const QString disaridaki = disari.filePath(QStringLiteral("resimler/a.jpg"));
        if (durum.endsWith(QLatin1String("ayni")))
            QVERIFY(dosyaYaz(disaridaki, "dukkanin a resmi"));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/a.jpg")), "yedegin a resmi"));
        QVERIFY(calisma.mkpath(QStringLiteral("eski/UrunResim")));
        QCOMPARE(
            ::link(QFile::encodeName(disaridaki).constData(),
                   QFile::encodeName(calisma.filePath(QStringLiteral("eski/UrunResim/a.jpg"))).constData()),
            0);
        QVERIFY(gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("UrunResim/a.jpg"), "yedegin a resmi"}}) +
                          kenaraKaydi(QStringLiteral("UrunResim/a.jpg"), "dukkanin a resmi") +
                          "< kenara UrunResim/a.jpg\n> yerine UrunResim/a.jpg\n< yerine UrunResim/a.jpg\n"));
    } else if (durum == QLatin1String("yeni sert bag")) {
        // Forward (the mark): the shop's a.jpg set aside, the archive's about to come from yeni/,
        // where a hard link to a file outside holds what the journal says the archive's holds.
        QVERIFY(isaretKoy());
        QVERIFY(calisma.mkpath(QStringLiteral("eski/UrunResim")));
        QVERIFY(calisma.mkpath(QStringLiteral("yeni/UrunResim")));
        QVERIFY(QFile::rename(kok.filePath(QStringLiteral("UrunResim/a.jpg")),
                              calisma.filePath(QStringLiteral("eski/UrunResim/a.jpg"))));
        QCOMPARE(
            ::link(QFile::encodeName(disari.filePath(QStringLiteral("resimler/a.jpg"))).constData(),
                   QFile::encodeName(calisma.filePath(QStringLiteral("yeni/UrunResim/a.jpg"))).constData()),
            0);
        QVERIFY(gunlukYaz(gunlukBasligi(1, isaret, {{QStringLiteral("UrunResim/a.jpg"), "disaridaki a"}}) +
                          kenaraKaydi(QStringLiteral("UrunResim/a.jpg"), "dukkanin a resmi") +
                          "< kenara UrunResim/a.jpg\n"));
    } else {
        QFAIL(qPrintable(durum));
    }
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    VeriBaglanti::tumBaglantilariKapat();
    const QMap<QString, QByteArray> programda = sha1Haritasi(kok.path());
    const QMap<QString, QByteArray> disarida = sha1Haritasi(disari.path());
    const QString satislar = kabuktanSatislar(kok.filePath(QStringLiteral("data.pvx")));
    QCOMPARE(satislar, QStringLiteral("DUKKAN"));

    for (int kez = 1; kez <= 2; ++kez) {
        QByteArray cikti;
        const int kod = programiDene(kok.path(), &cikti);
        const QString soylenen = QString::fromUtf8(cikti);
        QVERIFY2(kod == 0 && soylenen.trimmed().endsWith(QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ")),
                 qPrintable(QStringLiteral("start %1 (%2): %3").arg(kez).arg(kod).arg(soylenen)));
        QVERIFY2(soylenen.startsWith(QStringLiteral("YARIDA KESİLMİŞ BİR GERİ YÜKLEMENİN KLASÖRÜ OLDUĞU GİBİ "
                                                    "BIRAKILDI")) &&
                     soylenen.contains(calisma.path()) && soylenen.contains(neden),
                 qPrintable(QStringLiteral("start %1: %2").arg(kez).arg(soylenen)));
        QCOMPARE(sha1Haritasi(kok.path()), programda);
        QCOMPARE(sha1Haritasi(disari.path()), disarida);
        QCOMPARE(kabuktanSatislar(kok.filePath(QStringLiteral("data.pvx"))), satislar);
    }
}

void TestYedekKesinti::restoreRefusedWhileAnInterruptedOneStands()
{
    // A restore stopped after its first file; until a start has finished or undone it, another
    // restore is refused and says what to do, and nothing changes.
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    sonrakiHal(arsiv);
    if (QTest::currentTestFailed())
        return;
    Cocuk cocuk([&] {
        yedekleme::adimKancasiKoy([](const QString &simdiki) {
            if (simdiki == QLatin1String("dosyaTasindi"))
                ::_exit(9);
        });
        yedekleme::geriYukle(arsiv, m_folder->path());
        return 0;
    });
    QVERIFY(cocuk.basladi());
    const SurecSonucu durum = cocuk.bekle(GeriYuklemeSuresi);
    QVERIFY2(durum.normalBitti && durum.cikisKodu == 9, qPrintable(durum.aciklama()));
    const QStringList yarim = kalintilar(m_folder->path());
    QCOMPARE(yarim.size(), 1);
    const QMap<QString, QByteArray> once = sha1Haritasi(m_folder->path());

    const yedekleme::Sonuc reddedilen = yedekleme::geriYukle(arsiv, m_folder->path());
    QVERIFY(!reddedilen.basarili);
    QVERIFY2(reddedilen.neden.startsWith(QStringLiteral("Yarıda kesilmiş bir geri yükleme var: ")) &&
                 reddedilen.neden.contains(yarim.first()) &&
                 reddedilen.neden.contains(QStringLiteral("programı yeniden başlatın")),
             qPrintable(reddedilen.neden));
    QCOMPARE(kalintilar(m_folder->path()), yarim);
    QCOMPARE(sha1Haritasi(m_folder->path()), once);

    // The start undoes it; then the restore goes through.
    QByteArray cikti;
    QCOMPARE(programiDene(m_folder->path(), &cikti), 0);
    QVERIFY2(cikti.startsWith("YARIDA KESİLEN GERİ YÜKLEME GERİ ALINDI"), cikti.constData());
    QCOMPARE(kabuktanSatislar(m_folder->file(QStringLiteral("data.pvx"))), QStringLiteral("YENI"));
    const yedekleme::Sonuc sonuc = yedekleme::geriYukle(arsiv, m_folder->path());
    QVERIFY2(sonuc.basarili, qPrintable(sonuc.neden));
    QCOMPARE(kabuktanSatislar(m_folder->file(QStringLiteral("data.pvx"))), QStringLiteral("ESKI"));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
}

void TestYedekKesinti::restoreStopsAtALinkInTheProgramFolder()
{
    // The shop's picture folder is a link to a folder elsewhere: the restore writes nothing through
    // it, moves nothing, names the link and leaves every file and row as it was.
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    sonrakiHal(arsiv);
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir disariKlasor;
    const QDir disari(disariKlasor.path());
    QVERIFY(dosyaYaz(disari.filePath(QStringLiteral("8690001.jpg")), "disaridaki resim"));
    QVERIFY(QDir(m_folder->file(QStringLiteral("UrunResim"))).removeRecursively());
    QVERIFY(QFile::link(disari.path(), m_folder->file(QStringLiteral("UrunResim"))));
    const QMap<QString, QByteArray> programda = sha1Haritasi(m_folder->path());
    const QMap<QString, QByteArray> disarida = sha1Haritasi(disari.path());

    const yedekleme::Sonuc sonuc = yedekleme::geriYukle(arsiv, m_folder->path());
    QVERIFY(!sonuc.basarili);
    QVERIFY2(sonuc.neden.contains(QStringLiteral("Bağlantı (link) bulundu")) &&
                 sonuc.neden.contains(m_folder->file(QStringLiteral("UrunResim"))),
             qPrintable(sonuc.neden));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    QCOMPARE(sha1Haritasi(m_folder->path()), programda);
    QCOMPARE(sha1Haritasi(disari.path()), disarida);
    QCOMPARE(kabuktanSatislar(m_folder->file(QStringLiteral("data.pvx"))), QStringLiteral("YENI"));
}

void TestYedekKesinti::anyPageSizeRestores_data()
{
    // The cipher page size of the archive's database and of the folder's (0: the folder has none):
    // 1 KB as files of earlier versions keep it, 4 KB as the program makes them, and every other
    // size the engine reads, which no backup of the program's holds (the archive packed by
    // Python's zipfile).
    QTest::addColumn<int>("arsivSayfa");
    QTest::addColumn<int>("klasorSayfa");
    for (const int arsiv : {1024, 4096, 2048, 8192, 16384, 32768, 65536})
        for (const int klasor : {1024, 4096, 0})
            QTest::addRow("archive %d KB, folder %s", arsiv / 1024,
                          klasor == 0      ? "without a database"
                          : klasor == 1024 ? "1 KB"
                                           : "4 KB")
                << arsiv << klasor;
}

void TestYedekKesinti::anyPageSizeRestores()
{
    QFETCH(int, arsivSayfa);
    QFETCH(int, klasorSayfa);
    const QString vt = m_folder->file(QStringLiteral("data.pvx"));
    // The archive: a backup of the folder while its database had the archive's page size (one of
    // the program's), or the database written by the sqlcipher shell with it and packed alone.
    const bool programinki = arsivSayfa == 1024 || arsivSayfa == 4096;
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ARSIV"), .id = QStringLiteral("SATIS")}));
    VeriBaglanti::tumBaglantilariKapat();
    QString arsiv;
    if (programinki) {
        QCOMPARE(kabuktaSayfaBoyutu(vt, arsivSayfa), QString());
        const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
        QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
        arsiv = yedek.arsiv;
    } else {
        QTemporaryDir yapilan;
        const QString kopya = QDir(yapilan.path()).filePath(QStringLiteral("data.pvx"));
        QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        VeriBaglanti::tumBaglantilariKapat();
        QVERIFY(QFile::copy(vt, kopya));
        QCOMPARE(kabuktaSayfaBoyutu(kopya, arsivSayfa), QString());
        arsiv = QDir(m_hedef->path()).filePath(kAdi);
        const QString python = pythonArsivi(arsiv, {QStringLiteral("data.pvx=@") + kopya});
        QVERIFY2(python.isEmpty(), qPrintable(python));
    }
    {
        // Read back at that size, and only at that size.
        QTemporaryDir acilan;
        const QString arsivVt = QDir(acilan.path()).filePath(QStringLiteral("data.pvx"));
        QVERIFY(dosyaYaz(arsivVt, girdiIcerigi(arsiv, QStringLiteral("data.pvx"))));
        QCOMPARE(anahtarsizKabuk(arsivVt, QStringLiteral("PRAGMA key = '%1';\nPRAGMA cipher_page_size = %2;\n"
                                                         "SELECT count(*) > 0 FROM sqlite_master;\n")
                                              .arg(settings::databasePassword())
                                              .arg(arsivSayfa)),
                 QStringLiteral("1"));
        if (!programinki)
            QVERIFY(kabuk(arsivVt, QStringLiteral("SELECT count(*) FROM sqlite_master;\n")).startsWith(u'<'));
    }
    // The folder since: another sale in a database of its page size, or no database at all.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET barkod = 'KLASOR'")));
    VeriBaglanti::tumBaglantilariKapat();
    if (klasorSayfa == 0)
        QVERIFY(QFile::remove(vt));
    else
        QCOMPARE(kabuktaSayfaBoyutu(vt, klasorSayfa), QString());

    // The restore, in a process of its own as the backup window runs it.
    SurecAyari ayar;
    ayar.kanallar = QProcess::MergedChannels;
    ayar.sureMs = GeriYuklemeSuresi;
    const SurecSonucu geri =
        programiCalistir(QStringLiteral(KASA_SURECI), {QStringLiteral("geriyukle"), arsiv}, ayar);
    const QString cikti = QString::fromUtf8(geri.cikti).trimmed();
    QVERIFY2(geri.basarili() && cikti == QLatin1String("geriyuklendi"), qPrintable(geri.aciklama()));

    // As the sqlcipher shell reads it: the archive's sale, sound, with the folder's page size
    // (where the folder had no database, the archive's when it is one the program opens, else the
    // program's own).
    QCOMPARE(kabuk(vt, QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR;\nPRAGMA integrity_check;\n"
                                      "PRAGMA cipher_page_size;\n")),
             QStringLiteral("ARSIV\nok\n%1")
                 .arg(klasorSayfa != 0 ? klasorSayfa
                      : programinki    ? arsivSayfa
                                       : 4096));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    QByteArray baslangic;
    QCOMPARE(programiDene(m_folder->path(), &baslangic), 0);
    QCOMPARE(QString::fromUtf8(baslangic).trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

void TestYedekKesinti::archiveOfEachSchemaVersion_data()
{
    // The schema version of the archive's database: older (0, as the set-up of a program before the
    // schema steps made it, by the sqlcipher shell from the schema's own script), this program's,
    // newer, and one no program writes.
    QTest::addColumn<int>("surum");
    QTest::addColumn<bool>("geriYuklenir");
    QTest::newRow("older") << 0 << true;
    QTest::newRow("this program's") << semasurumu::guncelSurum() << true;
    QTest::newRow("newer") << semasurumu::guncelSurum() + 1 << false;
    QTest::newRow("below zero") << -1 << false;
}

void TestYedekKesinti::archiveOfEachSchemaVersion()
{
    // A restore of each, in a process of its own as the backup window runs it, then a real start
    // of the program and a sale of a till: a database the program cannot bring up to date is
    // refused before anything moves, naming both versions, and the shop sells on as before.
    QFETCH(int, surum);
    QFETCH(bool, geriYuklenir);
    const QDir kok(m_folder->path());
    const QString vt = kok.filePath(QStringLiteral("data.pvx"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("DUKKAN"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "dukkanin sablonu"));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    VeriBaglanti::tumBaglantilariKapat();

    // The archive's database, its sale ARSIV, written by the sqlcipher shell.
    QTemporaryDir yapilan;
    const QString arsivVt = QDir(yapilan.path()).filePath(QStringLiteral("data.pvx"));
    if (surum == 0) {
        QCOMPARE(kabuk(arsivVt, QStringLiteral(".read %1\n.read %2\nINSERT INTO KAYITLAR (barkod, id) VALUES "
                                               "('ARSIV', 'SATIS');\nPRAGMA user_version;\n")
                                    .arg(QStringLiteral(SEMA_KLASORU "/schema.sql"),
                                         QStringLiteral(SEMA_KLASORU "/ayarlar.sql"))),
                 QStringLiteral("0"));
    } else {
        QVERIFY(QFile::copy(vt, arsivVt));
        QCOMPARE(kabuk(arsivVt, QStringLiteral("UPDATE KAYITLAR SET barkod = 'ARSIV';\nPRAGMA user_version = "
                                               "%1;\nPRAGMA user_version;\n")
                                    .arg(surum)),
                 QString::number(surum));
    }
    QVERIFY(dosyaYaz(QDir(yapilan.path()).filePath(QStringLiteral("ozel.fr3")), "yedekteki sablon"));
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    const QString python = pythonArsivi(
        arsiv, {QStringLiteral("data.pvx=@") + arsivVt,
                QStringLiteral("ozel.fr3=@") + QDir(yapilan.path()).filePath(QStringLiteral("ozel.fr3"))});
    QVERIFY2(python.isEmpty(), qPrintable(python));
    // Every file of the folder but the lock file, the databases' too, by its SHA-1.
    const QMap<QString, QByteArray> once = sha1Haritasi(kok.path());
    const QByteArray vtOnce = QCryptographicHash::hash(dosyaOku(vt), QCryptographicHash::Sha1);

    SurecAyari ayar;
    ayar.kanallar = QProcess::MergedChannels;
    ayar.sureMs = 120000;
    const SurecSonucu geri =
        programiCalistir(QStringLiteral(KASA_SURECI), {QStringLiteral("geriyukle"), arsiv}, ayar);
    const QString cikti = QString::fromUtf8(geri.cikti).trimmed();
    if (geriYuklenir) {
        QVERIFY2(geri.basarili() && cikti == QLatin1String("geriyuklendi"), qPrintable(geri.aciklama()));
        QCOMPARE(dosyaOku(kok.filePath(QStringLiteral("ozel.fr3"))), QByteArray("yedekteki sablon"));
    } else {
        const QString beklenen =
            surum < 0 ? QStringLiteral("sürümü geçersiz (%1); bu programın sürümü %2")
                      : QStringLiteral(
                            "yeni bir sürümle güncellenmiş: yedeğin veri tabanı sürümü %1, bu programın %2");
        QVERIFY2(!geri.basarili() && cikti.contains(beklenen.arg(surum).arg(semasurumu::guncelSurum())),
                 qPrintable(geri.aciklama()));
        QCOMPARE(sha1Haritasi(kok.path()), once);
        QCOMPARE(QCryptographicHash::hash(dosyaOku(vt), QCryptographicHash::Sha1), vtOnce);
    }
    QCOMPARE(kalintilar(kok.path()), QStringList{});

    // A real start, then a till's sale; the rows as the sqlcipher shell reads them.
    QByteArray baslangic;
    QCOMPARE(programiDene(kok.path(), &baslangic), 0);
    QCOMPARE(QString::fromUtf8(baslangic).trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
    const SurecSonucu satis =
        programiCalistir(QStringLiteral(KASA_SURECI), {QStringLiteral("sat"), QStringLiteral("YENI")}, ayar);
    QVERIFY2(satis.basarili() && QString::fromUtf8(satis.cikti).contains(QLatin1String("yazildi")),
             qPrintable(satis.aciklama()));
    QCOMPARE(kabuktanSatislar(vt),
             geriYuklenir ? QStringLiteral("ARSIV,YENI") : QStringLiteral("DUKKAN,YENI"));
    QCOMPARE(kabuk(vt, QStringLiteral("PRAGMA user_version;\nSELECT tarihno FROM KAYITLAR WHERE barkod = "
                                      "'YENI';\n")),
             QStringLiteral("%1\n20120315140509").arg(semasurumu::guncelSurum()));
}

void TestYedekKesinti::reportDataLeftAsItIsIsNamedAtStart_data()
{
    // What lies where the report data file goes when a start completes a restore: the archive's
    // copy cannot take its place, and the start says so.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("neden");
    QTest::newRow("a link to a database outside")
        << QStringLiteral("bag") << QStringLiteral("Bağlantı (link)");
    QTest::newRow("a folder") << QStringLiteral("klasor") << QStringLiteral("başka bir şey var");
    QTest::newRow("a damaged file") << QStringLiteral("bozuk") << QStringLiteral("not a database");
}

void TestYedekKesinti::reportDataLeftAsItIsIsNamedAtStart()
{
    // A restore stopped once it had decided to go forward, its files and database in place, the
    // archive's report data file still in the scratch folder. A real start puts what it can in
    // place and names the report data file it could not, keeping the archive's copy for the next
    // start and advising no restore (the backup is the one just restored); nothing is written
    // through a link. Each start tries again; once what lay in the way is gone, the next start
    // puts the copy in place and completes the restore, and the start after it says nothing more.
    QFETCH(QString, durum);
    QFETCH(QString, neden);
    const QDir kok(m_folder->path());
    const QDir calisma(kok.filePath(QStringLiteral(".geriyukleme-el1234")));
    const quint32 isaret = 515151;
    QTemporaryDir disariKlasor;
    QVERIFY(disariKlasor.isValid());
    const QString disaridaki = QDir(disariKlasor.path()).filePath(QStringLiteral("rapor.mdb"));
    QCOMPARE(anahtarsizKabuk(disaridaki, QStringLiteral("CREATE TABLE DISARIDAKI (a TEXT);")), QString());
    QVERIFY(calisma.mkpath(QStringLiteral("yeni")));
    const QString yedektekiKopya = calisma.filePath(QStringLiteral("yeni/FRData.mdb"));
    QCOMPARE(anahtarsizKabuk(yedektekiKopya, QStringLiteral("CREATE TABLE YEDEKTEKI (a TEXT);")), QString());
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ARSIV"), .id = QStringLiteral("SATIS")}));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA application_id = %1").arg(isaret)));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    VeriBaglanti::tumBaglantilariKapat();
    QVERIFY(
        dosyaYaz(calisma.filePath(QStringLiteral("islem")), gunlukBasligi(1, isaret, {}) + "karar ileri\n"));
    const QString rapor = kok.filePath(QStringLiteral("FRData.mdb"));
    for (const char *ek : {"", "-wal", "-shm"})
        QFile::remove(rapor + QLatin1String(ek));
    if (durum == QLatin1String("bag"))
        QVERIFY(QFile::link(disaridaki, rapor));
    else if (durum == QLatin1String("klasor"))
        QVERIFY(dosyaYaz(rapor + QStringLiteral("/icindeki.txt"), "klasorun icindeki"));
    else
        QVERIFY(dosyaYaz(rapor, QByteArray(8192, 'x')));
    auto raporHali = [&] {
        const QFileInfo bilgi(rapor);
        return bilgi.isSymLink() ? "-> " + QFile::encodeName(bilgi.symLinkTarget())
               : bilgi.isDir()   ? dosyaOku(rapor + QStringLiteral("/icindeki.txt"))
                                 : QCryptographicHash::hash(dosyaOku(rapor), QCryptographicHash::Sha1);
    };
    const QByteArray raporOnce = raporHali();
    const QByteArray disarisiOnce = dosyaOku(disaridaki);
    auto veriTabaniYuklendi = [&] {
        QCOMPARE(kabuktanSatislar(kok.filePath(QStringLiteral("data.pvx"))), QStringLiteral("ARSIV"));
        QCOMPARE(kabuk(kok.filePath(QStringLiteral("data.pvx")), QStringLiteral("PRAGMA application_id;\n")),
                 QStringLiteral("0"));
    };

    for (int kez = 1; kez <= 2; ++kez) {
        QByteArray cikti;
        QCOMPARE(programiDene(kok.path(), &cikti), 0);
        const QString soylenen = QString::fromUtf8(cikti).trimmed();
        QVERIFY2(soylenen.startsWith(yedektesti::RaporVerisiBekliyor) && soylenen.contains(neden) &&
                     !soylenen.contains(QStringLiteral("YEDEĞİ GERİ YÜKLEYİN")) &&
                     !soylenen.contains(QStringLiteral("GERİ YÜKLEMEYİ YENİDEN")) &&
                     soylenen.endsWith(QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ")),
                 qPrintable(QStringLiteral("start %1: %2").arg(kez).arg(soylenen)));
        QCOMPARE(kalintilar(kok.path()), QStringList{QFileInfo(calisma.path()).fileName()});
        QCOMPARE(
            anahtarsizKabuk(yedektekiKopya, QStringLiteral("SELECT group_concat(name) FROM sqlite_master;")),
            QStringLiteral("YEDEKTEKI"));
        QCOMPARE(raporHali(), raporOnce);
        QCOMPARE(dosyaOku(disaridaki), disarisiOnce);
        QCOMPARE(anahtarsizKabuk(disaridaki, QStringLiteral("SELECT group_concat(name) FROM sqlite_master;")),
                 QStringLiteral("DISARIDAKI"));
        veriTabaniYuklendi();
    }

    // What lay in the way taken away: the next start puts the archive's copy in place.
    if (QFileInfo(rapor).isDir() && !QFileInfo(rapor).isSymLink())
        QVERIFY(QDir(rapor).removeRecursively());
    else
        QVERIFY(QFile::remove(rapor));
    for (int kez = 3; kez <= 4; ++kez) {
        QByteArray cikti;
        QCOMPARE(programiDene(kok.path(), &cikti), 0);
        const QString soylenen = QString::fromUtf8(cikti).trimmed();
        QVERIFY2(soylenen == (kez == 3 ? QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME TAMAMLANDI: YEDEKTEKİ "
                                                        "VERİLER VE DOSYALAR YÜKLENDİ.\n")
                                       : QString()) +
                                 QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"),
                 qPrintable(QStringLiteral("start %1: %2").arg(kez).arg(soylenen)));
        QCOMPARE(kalintilar(kok.path()), QStringList{});
        QCOMPARE(anahtarsizKabuk(rapor, QStringLiteral("SELECT group_concat(name) FROM sqlite_master;")),
                 QStringLiteral("YEDEKTEKI"));
        QCOMPARE(dosyaOku(disaridaki), disarisiOnce);
        veriTabaniYuklendi();
    }
}

void TestYedekKesinti::restoreNumberNeverWraps_data()
{
    // The record of the last completed restore: the largest number there is, and the one before it.
    QTest::addColumn<quint64>("son");
    QTest::addColumn<quint64>("sonra"); // the record once a restore has completed
    constexpr quint64 enBuyuk = std::numeric_limits<quint64>::max();
    QTest::newRow("largest number") << enBuyuk << quint64(1);
    QTest::newRow("the one before it") << enBuyuk - 1 << enBuyuk;
}

void TestYedekKesinti::restoreNumberNeverWraps()
{
    // Restores one after another, each in a process of its own and each followed by a real start:
    // one stopped after its first file (the start undoes it), one complete, another stopped. None
    // is ever taken for older than the record, none refused.
    QFETCH(quint64, son);
    QFETCH(quint64, sonra);
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    sonrakiHal(arsiv);
    if (QTest::currentTestFailed())
        return;
    const QDir kok(m_folder->path());
    const QString kayit = kok.filePath(islemgunlugu::SonGeriYukleme);
    QVERIFY(dosyaYaz(kayit, "son " + QByteArray::number(son) + '\n'));
    SurecAyari ayar;
    ayar.kanallar = QProcess::MergedChannels;
    ayar.sureMs = 120000;
    auto kesik = [&](const QString &satislar) {
        const SurecSonucu geri =
            programiCalistir(QStringLiteral(KASA_SURECI),
                             {QStringLiteral("geriyukle"), arsiv, QStringLiteral("dosyaTasindi")}, ayar);
        QVERIFY2(geri.normalBitti && geri.cikisKodu == 9, qPrintable(geri.aciklama()));
        QCOMPARE(kalintilar(kok.path()).size(), 1);
        QByteArray cikti;
        QCOMPARE(programiDene(kok.path(), &cikti), 0);
        QVERIFY2(cikti.startsWith("YARIDA KESİLEN GERİ YÜKLEME GERİ ALINDI"), cikti.constData());
        QCOMPARE(kalintilar(kok.path()), QStringList{});
        QCOMPARE(kabuktanSatislar(kok.filePath(QStringLiteral("data.pvx"))), satislar);
    };
    kesik(QStringLiteral("YENI"));
    if (QTest::currentTestFailed())
        return;
    const SurecSonucu geri =
        programiCalistir(QStringLiteral(KASA_SURECI), {QStringLiteral("geriyukle"), arsiv}, ayar);
    QVERIFY2(geri.basarili() && QString::fromUtf8(geri.cikti).trimmed() == QLatin1String("geriyuklendi"),
             qPrintable(geri.aciklama()));
    QCOMPARE(dosyaOku(kayit), "son " + QByteArray::number(sonra) + '\n');
    QByteArray cikti;
    QCOMPARE(programiDene(kok.path(), &cikti), 0);
    QCOMPARE(QString::fromUtf8(cikti).trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
    QCOMPARE(kabuktanSatislar(kok.filePath(QStringLiteral("data.pvx"))), QStringLiteral("ESKI"));
    kesik(QStringLiteral("ESKI"));
}

QTEST_GUILESS_MAIN(TestYedekKesinti)
#include "tst_yedek_kesinti.moc"
