// The maintenance steps killed before each of their file operations in turn, as a power cut or
// kill -9 would stop them: a restore, a backup (onto a local disk and onto network shares that lack
// what a local disk can do), a compaction, each a real process of its own, and
// the start-up clean-up that finishes an interrupted restore, killed before its 1st rename, removal,
// sync or creation, then its 2nd, and so on until it runs to its end (the killer library kesici counts
// the calls, the database engine's own among them). After every kill the program is started as a
// shop starts it and the folder is compared file by file, and the database by SQL, with the state
// before the step and the state it was to make: it must be wholly one or the other.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "tests/maintenance/programidene.h"
#include "tests/maintenance/yedektesti.h"

#include <QDirIterator>

using namespace yedektesti;

namespace {

// The operations the killer counts: every rename, removal, truncation, sync and creation of a file
// or folder (writes are too many to kill before each; a write cut off is a sync not reached).
const QString kCagrilar =
    QStringLiteral("rename,renameat,renameat2,unlink,unlinkat,rmdir,ftruncate,fsync,fdatasync,olustur");
// No step takes this many of them: a loop that gets here never ends by itself.
constexpr int kEnCok = 2000;

// A folder's files (sub-folders included) with their digests, but for what only tells who has
// the folder open or what a start writes anew (the lock file and the record of the last restore,
// the databases' logs, the drivers' list) and the databases, which are compared by SQL.
QMap<QString, QByteArray> hal(const QString &klasor)
{
    return klasorHali(klasor, [](const QString &ad) {
        return ad.startsWith(QLatin1String(".velostra.")) || ad == QLatin1String("odbcinst.ini") ||
               ad.startsWith(QLatin1String("data.pvx")) || ad.startsWith(QLatin1String("FRData.mdb"));
    });
}

// Everything in the folder removed.
bool bosalt(const QString &klasor)
{
    for (const QFileInfo &bilgi :
         QDir(klasor).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const bool silindi = bilgi.isDir() && !bilgi.isSymLink() ? QDir(bilgi.filePath()).removeRecursively()
                                                                 : QFile::remove(bilgi.filePath());
        if (!silindi)
            return false;
    }
    return true;
}

// The folder emptied and filled with a copy of another.
bool kopyala(const QString &kaynak, const QString &hedef)
{
    const QDir h(hedef);
    if (!bosalt(hedef))
        return false;
    QDirIterator it(kaynak, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo bilgi(it.next());
        const QString hedefYol = h.filePath(QDir(kaynak).relativeFilePath(bilgi.filePath()));
        if (bilgi.isDir() ? !QDir().mkpath(hedefYol) : !QFile::copy(bilgi.filePath(), hedefYol))
            return false;
    }
    return true;
}

struct Kosu
{
    bool olduruldu = false; // killed by the killer
    int kod = -1;
    QString cikti;
};

// A program run on the folder with the killer set to its Nth call (0: no killer), its files on a
// network share as the library paylasim plays one (the share's PAYLASIM_ variables; none: a local
// disk).
Kosu calistir(const QString &program, const QStringList &argumanlar, const QString &klasor, int n,
              const QProcessEnvironment &paylasim = {})
{
    SurecAyari ayar;
    ayar.ortam = QProcessEnvironment::systemEnvironment();
    ayar.ortam.insert(QStringLiteral("VELOSTRA_HOME"), klasor);
    ayar.ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QStringList onceYuklenen;
    if (n > 0) {
        onceYuklenen.append(QStringLiteral(KESICI));
        ayar.ortam.insert(QStringLiteral("KESICI_CAGRILAR"), kCagrilar);
        ayar.ortam.insert(QStringLiteral("KESICI_SIRA"), QString::number(n));
    }
    if (!paylasim.isEmpty()) {
        onceYuklenen.append(QStringLiteral(PAYLASIM));
        ayar.ortam.insert(paylasim);
    }
    if (!onceYuklenen.isEmpty()) {
        ayar.ortam.insert(QStringLiteral("LD_PRELOAD"), onceYuklenen.join(QLatin1Char(' ')));
        // A sanitized build takes another library loaded before its runtime.
        QString asan = ayar.ortam.value(QStringLiteral("ASAN_OPTIONS"));
        ayar.ortam.insert(QStringLiteral("ASAN_OPTIONS"),
                          (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                              QStringLiteral("verify_asan_link_order=0"));
    }
    ayar.sureMs = 60000;
    const SurecSonucu s = programiCalistir(program, argumanlar, ayar);
    Kosu k;
    if (s.zamanAsti) {
        k.cikti = QStringLiteral("<did not end>");
        return k;
    }
    k.olduruldu = s.basladi && !s.normalBitti;
    k.kod = s.cikisKodu;
    k.cikti = QString::fromUtf8(s.cikti).trimmed();
    return k;
}

// One side of a step: the folder's files and the database's rows.
struct Taraf
{
    QMap<QString, QByteArray> dosyalar;
    QString satirlar;
};

const QString kGiris = QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ");

} // namespace

class TestBakimKesintileri : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void restoreKilledAtEachStep();
    void startAfterARestoreKilledAtEachStep_data();
    void startAfterARestoreKilledAtEachStep();
    void backupKilledAtEachStep_data();
    void backupKilledAtEachStep();
    void compactionKilledAtEachStep();

private:
    // The sale lines and products the database holds (the test's connections closed again, so
    // that the next process finds the file as a shop's till would).
    QString satirlar()
    {
        const QString sonuc =
            m_folder->value(QStringLiteral("SELECT (SELECT group_concat(barkod) FROM (SELECT barkod FROM "
                                           "KAYITLAR ORDER BY barkod)) || ' / ' || "
                                           "(SELECT count(*) FROM URUNLER)"));
        VeriBaglanti::tumBaglantilariKapat();
        return sonuc;
    }

    // The program folder kept small (a template of the program's own and the shop's files), so
    // that each run is quick: a sale, a template of the shop's, a picture and the backup on exit
    // switched on, backed up (the archive, the side a restore makes); since then another sale,
    // the template changed, the picture and the flag removed, another picture and template made
    // (the side before the restore).
    void restoreFixture(QString *arsiv, Taraf *once, Taraf *sonra)
    {
        const QDir kok(m_folder->path());
        for (const QString &ad : kok.entryList({QStringLiteral("*.fr3")}, QDir::Files))
            if (ad != QLatin1String("vel_satis.fr3"))
                QVERIFY(QFile::remove(kok.filePath(ad)));
        QVERIFY(m_folder->yaz(
            satis::SatisSatiri{.barkod = QStringLiteral("YEDEK"), .id = QStringLiteral("SATIS")}));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "yedekteki sablon"));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/1.jpg")), "yedekteki resim"));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("yedek.oto")), ""));
        const Kosu yedek = calistir(QStringLiteral(KASA_SURECI), {QStringLiteral("yedekle"), m_hedef->path()},
                                    kok.path(), 0);
        QCOMPARE(yedek.cikti, QStringLiteral("yedeklendi"));
        const QStringList arsivler = QDir(m_hedef->path()).entryList({QStringLiteral("VLQ7_*.zip")});
        QCOMPARE(arsivler.size(), 1);
        *arsiv = QDir(m_hedef->path()).filePath(arsivler.first());
        VeriBaglanti::tumBaglantilariKapat();
        sonra->dosyalar = hal(kok.path());
        sonra->satirlar = satirlar();

        QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
        QVERIFY(m_folder->yaz(
            satis::SatisSatiri{.barkod = QStringLiteral("SONRA"), .id = QStringLiteral("SATIS")}));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "sonraki sablon"));
        QVERIFY(QFile::remove(kok.filePath(QStringLiteral("UrunResim/1.jpg"))));
        QVERIFY(QFile::remove(kok.filePath(QStringLiteral("yedek.oto"))));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/2.jpg")), "sonraki resim"));
        QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("yerel.fr3")), "yerel sablon"));
        VeriBaglanti::tumBaglantilariKapat();
        once->dosyalar = hal(kok.path());
        once->satirlar = satirlar();
        // What the restore does not bring back stays as the shop has it.
        for (const QString &ad : {QStringLiteral("UrunResim/2.jpg"), QStringLiteral("yerel.fr3")})
            sonra->dosyalar.insert(ad, once->dosyalar.value(ad));
        QVERIFY(once->satirlar != sonra->satirlar);
    }

    // The folder after a kill and a start: wholly one side, nothing of the step left behind. The
    // start's box about the restore, when it says one, names the side.
    void tekTaraf(const QString &ne, const Taraf &once, const Taraf &sonra, const Kosu &baslangic)
    {
        const QString klasor = m_folder->path();
        QVERIFY2(baslangic.kod == 0 && baslangic.cikti.endsWith(kGiris),
                 qPrintable(ne + QLatin1String(": ") + baslangic.cikti));
        QCOMPARE(kalintilar(klasor), QStringList{});
        QCOMPARE(QDir(klasor).entryList({QStringLiteral("Temp.mdb*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList{});
        QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        VeriBaglanti::tumBaglantilariKapat();
        const QString simdiki = satirlar();
        const Taraf &taraf = simdiki == sonra.satirlar ? sonra : once;
        QVERIFY2(simdiki == taraf.satirlar, qPrintable(ne + QLatin1String(": rows ") + simdiki));
        const QMap<QString, QByteArray> dosyalar = hal(klasor);
        if (dosyalar != taraf.dosyalar) {
            QStringList farklar;
            for (const QString &ad : QSet<QString>(dosyalar.keyBegin(), dosyalar.keyEnd()) +
                                         QSet<QString>(taraf.dosyalar.keyBegin(), taraf.dosyalar.keyEnd()))
                if (dosyalar.value(ad) != taraf.dosyalar.value(ad))
                    farklar.append(ad);
            QFAIL(qPrintable(ne + QLatin1String(": the rows of one side, files of another: ") +
                             farklar.join(QLatin1String(", "))));
        }
        if (baslangic.cikti.contains(QLatin1String("GERİ YÜKLEME TAMAMLANDI")))
            QVERIFY2(&taraf == &sonra, qPrintable(ne));
        if (baslangic.cikti.contains(QLatin1String("GERİ YÜKLEME GERİ ALINDI")))
            QVERIFY2(&taraf == &once, qPrintable(ne));
    }
};

void TestBakimKesintileri::restoreKilledAtEachStep()
{
    QString arsiv;
    Taraf once, sonra;
    restoreFixture(&arsiv, &once, &sonra);
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir ilk;
    QVERIFY(kopyala(m_folder->path(), ilk.path()));

    int n = 1;
    for (; n < kEnCok; ++n) {
        QVERIFY(kopyala(ilk.path(), m_folder->path()));
        const Kosu geriYukleme =
            calistir(QStringLiteral(KASA_SURECI), {QStringLiteral("geriyukle"), arsiv}, m_folder->path(), n);
        if (!geriYukleme.olduruldu) {
            QCOMPARE(geriYukleme.cikti, QStringLiteral("geriyuklendi"));
            break;
        }
        tekTaraf(
            QStringLiteral("restore killed at %1").arg(n), once, sonra,
            calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, m_folder->path(), 0));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(n > 10 && n < kEnCok, qPrintable(QString::number(n)));
    qInfo("the restore ran to its end after %d kills", n - 1);
    // The restore that ran to its end: the archive's side, and the start says nothing of it.
    const Kosu baslangic =
        calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, m_folder->path(), 0);
    QCOMPARE(baslangic.cikti, kGiris);
    QCOMPARE(hal(m_folder->path()), sonra.dosyalar);
    QCOMPARE(satirlar(), sonra.satirlar);
}

void TestBakimKesintileri::startAfterARestoreKilledAtEachStep_data()
{
    // Where the restore was stopped, and the side its start must take.
    QTest::addColumn<QString>("adim");
    QTest::addColumn<bool>("geriYuklendi");
    QTest::newRow("restore stopped after its first file") << QStringLiteral("dosyaTasindi") << false;
    QTest::newRow("restore stopped once its database was in") << QStringLiteral("veritabaniKuruldu") << true;
}

void TestBakimKesintileri::startAfterARestoreKilledAtEachStep()
{
    QFETCH(QString, adim);
    QFETCH(bool, geriYuklendi);
    QString arsiv;
    Taraf once, sonra;
    restoreFixture(&arsiv, &once, &sonra);
    if (QTest::currentTestFailed())
        return;
    const Kosu geriYukleme = calistir(QStringLiteral(KASA_SURECI), {QStringLiteral("geriyukle"), arsiv, adim},
                                      m_folder->path(), 0);
    QCOMPARE(geriYukleme.kod, 9);
    QCOMPARE(kalintilar(m_folder->path()).size(), 1);
    QTemporaryDir yarim;
    QVERIFY(kopyala(m_folder->path(), yarim.path()));
    const Taraf &beklenen = geriYuklendi ? sonra : once;

    int n = 1;
    for (; n < kEnCok; ++n) {
        QVERIFY(kopyala(yarim.path(), m_folder->path()));
        const Kosu kesilen =
            calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, m_folder->path(), n);
        if (!kesilen.olduruldu) {
            tekTaraf(QStringLiteral("start not killed"), once, sonra, kesilen);
            break;
        }
        tekTaraf(
            QStringLiteral("start killed at %1").arg(n), once, sonra,
            calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, m_folder->path(), 0));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(satirlar(), beklenen.satirlar);
    }
    QVERIFY2(n > 5 && n < kEnCok, qPrintable(QString::number(n)));
    qInfo("the start ran to its end after %d kills", n - 1);
    QCOMPARE(satirlar(), beklenen.satirlar);
}

void TestBakimKesintileri::backupKilledAtEachStep_data()
{
    // Where the backup folder lies: a local disk, or a network share as paylasim plays one.
    QTest::addColumn<QString>("yok");    // what the share cannot do (PAYLASIM_YOK)
    QTest::addColumn<bool>("bag");       // another user of the share puts a link to an outside file
                                         // in place of the unfinished archive whenever a program
                                         // opens it by its name again
    QTest::addColumn<bool>("oldurulur"); // killed at each step in turn, else run once
    QTest::addColumn<QString>("sonuc");  // what the backup run to its end says
    QTest::newRow("local disk") << QString() << false << true << QStringLiteral("yedeklendi");
    QTest::newRow("share that renames only by replacing and makes no links")
        << QStringLiteral("noreplace,link") << false << true << QStringLiteral("yedeklendi");
    QTest::newRow("share whose files take no locks")
        << QStringLiteral("lock") << false << false << QStringLiteral("Yedek dosyası oluşturulamadı");
    QTest::newRow("share where the unfinished archive is made a link")
        << QString() << true << false << QStringLiteral("yedeklendi");
}

void TestBakimKesintileri::backupKilledAtEachStep()
{
    QFETCH(QString, yok);
    QFETCH(bool, bag);
    QFETCH(bool, oldurulur);
    QFETCH(QString, sonuc);
    QTemporaryDir disari;
    const QString baskasinin = QDir(disari.path()).filePath(QStringLiteral("baskasinin.txt"));
    QVERIFY(dosyaYaz(baskasinin, "baskasinin dosyasi"));
    QProcessEnvironment paylasim;
    if (!yok.isEmpty())
        paylasim.insert(QStringLiteral("PAYLASIM_YOK"), yok);
    if (bag)
        paylasim.insert(QStringLiteral("PAYLASIM_BAG"), baskasinin);

    // The backup folder is the stored one: the start removes an unfinished archive from it.
    const QDir kok(m_folder->path());
    for (const QString &ad : kok.entryList({QStringLiteral("*.fr3")}, QDir::Files))
        if (ad != QLatin1String("vel_satis.fr3"))
            QVERIFY(QFile::remove(kok.filePath(ad)));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("UrunResim/1.jpg")), "resim"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SATIS1"), .id = QStringLiteral("SATIS")}));
    klasorKaydet(m_hedef->path());
    VeriBaglanti::tumBaglantilariKapat();
    const Taraf once{hal(kok.path()), satirlar()};
    QTemporaryDir ilk;
    QVERIFY(kopyala(kok.path(), ilk.path()));
    const QDir hedef(m_hedef->path());

    int n = oldurulur ? 1 : 0;
    for (; n < kEnCok; ++n) {
        QVERIFY(kopyala(ilk.path(), kok.path()));
        QVERIFY(bosalt(hedef.path()));
        const Kosu yedek = calistir(QStringLiteral(KASA_SURECI), {QStringLiteral("yedekle"), hedef.path()},
                                    kok.path(), n, paylasim);
        if (!yedek.olduruldu)
            QVERIFY2(yedek.cikti.startsWith(sonuc), qPrintable(yedek.cikti));
        tekTaraf(
            yedek.olduruldu ? QStringLiteral("backup killed at %1").arg(n) : QStringLiteral("backup"), once,
            once,
            calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, kok.path(), 0, paylasim));
        if (QTest::currentTestFailed())
            return;
        // Nothing was written through the link.
        QCOMPARE(dosyaOku(baskasinin), QByteArray("baskasinin dosyasi"));
        // No unfinished archive; a finished one holds the database with the sale, as unzip reads it.
        const QStringList kalan =
            hedef.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QVERIFY2(kalan.size() <= 1, qPrintable(kalan.join(QLatin1Char(','))));
        if (!kalan.isEmpty()) {
            QVERIFY2(kalan.first().startsWith(QLatin1String("VLQ7_")) &&
                         kalan.first().endsWith(QLatin1String(".zip")),
                     qPrintable(kalan.first()));
            const QString arsiv = hedef.filePath(kalan.first());
            QVERIFY2(!QFileInfo(arsiv).isSymLink(), qPrintable(QFileInfo(arsiv).symLinkTarget()));
            QVERIFY2(
                !unzip({QStringLiteral("-tq"), arsiv}).isEmpty(),
                qPrintable(QStringLiteral("%1 (%2 bytes)").arg(kalan.first()).arg(QFileInfo(arsiv).size())));
            QCOMPARE(arsivdekiSatislar(arsiv), QStringLiteral("SATIS1"));
        } else {
            QVERIFY2(yedek.olduruldu || sonuc != QLatin1String("yedeklendi"),
                     "a backup that ended well left no archive");
        }
        if (!yedek.olduruldu)
            break;
    }
    if (oldurulur) {
        QVERIFY2(n > 5 && n < kEnCok, qPrintable(QString::number(n)));
        qInfo("the backup ran to its end after %d kills", n - 1);
    }
}

void TestBakimKesintileri::compactionKilledAtEachStep()
{
    // A compaction's worth of work: products written and most of them deleted.
    QVERIFY(
        m_folder->exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) WITH "
                                      "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                      "600) SELECT 'P' || i, 'ÜRÜN ' || i || ' ' || hex(randomblob(100)), "
                                      "'1,00', '1' FROM n")));
    QVERIFY(
        m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE CAST(substr(barkod, 2) AS INTEGER) > 40")));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SATIS1"), .id = QStringLiteral("SATIS")}));
    VeriBaglanti::tumBaglantilariKapat();
    const QDir kok(m_folder->path());
    const Taraf once{hal(kok.path()), satirlar()};
    QTemporaryDir ilk;
    QVERIFY(kopyala(kok.path(), ilk.path()));

    int n = 1;
    for (; n < kEnCok; ++n) {
        QVERIFY(kopyala(ilk.path(), kok.path()));
        const Kosu bakim = calistir(QStringLiteral(KASA_SURECI), {QStringLiteral("sikistir")}, kok.path(), n);
        if (!bakim.olduruldu) {
            QVERIFY2(bakim.cikti.endsWith(QLatin1String("sikistirildi")), qPrintable(bakim.cikti));
            break;
        }
        tekTaraf(QStringLiteral("compaction killed at %1").arg(n), once, once,
                 calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, kok.path(), 0));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(n > 5 && n < kEnCok, qPrintable(QString::number(n)));
    qInfo("the compaction ran to its end after %d kills", n - 1);
    const Kosu baslangic =
        calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, kok.path(), 0);
    tekTaraf(QStringLiteral("compaction that ended"), once, once, baslangic);
}

QTEST_GUILESS_MAIN(TestBakimKesintileri)
#include "tst_bakim_kesintileri.moc"
