// Backups and restores that go wrong: an archive with entries that would leave the program
// folder, a damaged or foreign archive, and folders a backup cannot be written to. Each leaves
// the database and the program folder as they were, and says so. Restores killed halfway are in
// tst_yedek_kesinti.

#include "common/klasorkilidi.h"
#include "common/ozeldosya.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "maintenance/yedek_al_2012.h"
#include "maintenance/yedekleme.h"
#include "platform/scripted.h"
#include "tests/maintenance/programidene.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/kucukdisk.h"
#include "tests/support/pencereyardimi.h"
#include "ui/dugme.h"

#include <sqlcipher/sqlite3.h>

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yedektesti;

namespace {

// An archive with the given entries and contents.
bool icerikliArsivYaz(const QString &yol, const QList<QPair<QString, QByteArray>> &girdiler)
{
    ziparsivi::Yazici zip(yol);
    if (!zip.ac())
        return false;
    for (const auto &[ad, icerik] : girdiler) {
        ziparsivi::YazilanGirdi f(zip, ad);
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            return false;
        f.close();
    }
    return zip.kapat();
}

// An archive with the given entries, each holding its own name.
bool arsivYaz(const QString &yol, const QStringList &adlar)
{
    QList<QPair<QString, QByteArray>> girdiler;
    for (const QString &ad : adlar)
        girdiler.append({ad, ad.toUtf8()});
    return icerikliArsivYaz(yol, girdiler);
}

// Flips bytes of an entry's stored data, keeping the archive's table of contents whole.
bool girdiyiBoz(const QString &arsiv, const QByteArray &ad)
{
    QFile f(arsiv);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray icerik = f.readAll();
    const qsizetype yer = icerik.indexOf(ad);
    if (yer < 0)
        return false;
    for (qsizetype i = yer + ad.size() + 40; i < yer + ad.size() + 104 && i < icerik.size(); ++i)
        icerik[i] = char(icerik[i] ^ 0x5A);
    f.seek(0);
    return f.write(icerik) == icerik.size();
}

// A copy of the program folder's database keyed with another password.
bool baskaSifreyleKopyala(const QString &kaynak, const QString &hedef)
{
    vtdosyasi::Baglanti db = vtdosyasi::ac(kaynak, settings::databasePassword(), nullptr);
    if (!db || !ozeldosya::olustur(hedef))
        return false;
    sqlite3_stmt *st = nullptr;
    const QByteArray yol = QFile::encodeName(hedef);
    bool tamam = sqlite3_prepare_v2(db.get(), "ATTACH DATABASE ? AS baska KEY 'baska-sifre'", -1, &st,
                                    nullptr) == SQLITE_OK &&
                 sqlite3_bind_text(st, 1, yol.constData(), yol.size(), SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return tamam && sqlite3_exec(db.get(), "SELECT sqlcipher_export('baska'); DETACH DATABASE baska", nullptr,
                                 nullptr, nullptr) == SQLITE_OK;
}

// The folder's lock file and the database's logs tell only who has the folder open.
bool acikOlduguIcin(const QString &ad)
{
    return ad == klasorkilidi::KilitDosyasi || ad.startsWith(QLatin1String("data.pvx-"));
}

// Every file of the folder, sub-folders included, with its content's digest.
QMap<QString, QByteArray> klasorHali(const QString &klasor)
{
    return yedektesti::klasorHali(klasor, acikOlduguIcin);
}

// The room the folder's files take on the disk: their blocks, not the sizes they claim.
qint64 diskKullanimi(const QString &klasor)
{
    qint64 toplam = 0;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat bilgi = {};
        if (::lstat(QFile::encodeName(it.next()).constData(), &bilgi) == 0)
            toplam += qint64(bilgi.st_blocks) * 512;
    }
    return toplam;
}

// The bytes this process has written so far through write() and its kin, as the kernel counts
// them (/proc/self/io).
qint64 yazilanBaytlar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : io.readAll().split('\n'))
        if (satir.startsWith("wchar:"))
            return satir.mid(6).trimmed().toLongLong();
    return -1;
}

// What is made in a folder (a file or folder created or moved in) from now on, as the kernel
// reports it.
class Izleyici
{
public:
    explicit Izleyici(const QString &klasor) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_izleme =
                ::inotify_add_watch(m_fd, QFile::encodeName(klasor).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~Izleyici()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Izleyici(const Izleyici &) = delete;
    Izleyici &operator=(const Izleyici &) = delete;

    bool izliyor() const { return m_izleme >= 0; }
    QStringList yapilanlar() const
    {
        QStringList adlar;
        alignas(inotify_event) char tampon[64 * 1024];
        for (ssize_t n; (n = ::read(m_fd, tampon, sizeof tampon)) > 0;) {
            for (const char *p = tampon; p < tampon + n;) {
                const auto *olay = reinterpret_cast<const inotify_event *>(p);
                if (olay->len > 0)
                    adlar.append(QFile::decodeName(olay->name));
                p += sizeof(inotify_event) + olay->len;
            }
        }
        return adlar;
    }

private:
    int m_fd;
    int m_izleme = -1;
};

} // namespace

class TestYedekAriza : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void hostileEntryIsRefused_data();
    void hostileEntryIsRefused();
    void badArchiveLeavesTheDatabaseAsItWas_data();
    void badArchiveLeavesTheDatabaseAsItWas();
    void failedBackupSaysSo_data();
    void failedBackupSaysSo();
    void oversizedArchiveWritesNothing_data();
    void oversizedArchiveWritesNothing();
    void fullDiskDuringRestoreSaysSo_data();
    void fullDiskDuringRestoreSaysSo();
    void fullDiskAtTheDecisionTellsTheTruth_data();
    void fullDiskAtTheDecisionTellsTheTruth();
    void fullDiskWhileTheReportDataIsWritten_data();
    void fullDiskWhileTheReportDataIsWritten();
};

void TestYedekAriza::hostileEntryIsRefused_data()
{
    QTest::addColumn<QString>("girdi");
    QTest::newRow("parent folder") << QStringLiteral("../kacak.txt");
    QTest::newRow("parent behind a folder") << QStringLiteral("UrunResim/../../kacak.txt");
    QTest::newRow("backslashes") << QStringLiteral("..\\kacak.txt");
    QTest::newRow("absolute path") << QStringLiteral("%1/kacak.txt"); // %1: the outside folder
    QTest::newRow("drive letter") << QStringLiteral("C:/kacak.txt");
}

void TestYedekAriza::hostileEntryIsRefused()
{
    QFETCH(QString, girdi);
    if (girdi.contains(QLatin1String("%1")))
        girdi = girdi.arg(m_hedef->path());
    const QString arsiv = QDir(m_hedef->path()).filePath(QStringLiteral("kotu.zip"));
    // The folder above the program folder is shared: no earlier run may have left the file there.
    const QString yukari = QDir(m_folder->path()).filePath(QStringLiteral("../kacak.txt"));
    QFile::remove(yukari);
    // A harmless entry first: it must not be written either.
    QVERIFY(arsivYaz(arsiv, {QStringLiteral("iyi.txt"), girdi}));

    (*m_platform)->fileNames.enqueue(arsiv);
    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button3->click();
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    QVERIFY((*m_platform)->lastBoxText().startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!")));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("iyi.txt"))));
    QVERIFY(!QFile::exists(QDir(m_hedef->path()).filePath(QStringLiteral("kacak.txt"))));
    QVERIFY(!QFile::exists(yukari));
    // The window is usable again.
    QVERIFY(w->Button1->isEnabled() && w->Button2->isEnabled() && w->Button3->isEnabled() &&
            w->Button4->isEnabled());
    QCOMPARE(w->Label3->text(), Yedek_Al_2012::ipucu());
}

void TestYedekAriza::badArchiveLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QString>("bozukluk");
    QTest::newRow("damaged entry after the database") << QStringLiteral("bozuk girdi");
    QTest::newRow("data.pvx is a text file") << QStringLiteral("metin");
    QTest::newRow("database with another password") << QStringLiteral("baska sifre");
    QTest::newRow("database of another program") << QStringLiteral("yabanci");
    QTest::newRow("no database") << QStringLiteral("veritabani yok");
}

void TestYedekAriza::badArchiveLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, bozukluk);
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("zz_sablon.fr3")), QByteArray(200000, 'a')));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("zz_sablon.fr3")), "yeni sablon"));

    QString arsiv = QDir(m_hedef->path()).filePath(QStringLiteral("bozuk.zip"));
    const QByteArray sablon = "sablon";
    QTemporaryDir calisma;
    const QString vt = QDir(calisma.path()).filePath(QStringLiteral("data.pvx"));
    if (bozukluk == QLatin1String("bozuk girdi")) {
        arsiv = yedek.arsiv;
        QVERIFY(girdilerSirasi(arsiv).indexOf(QStringLiteral("zz_sablon.fr3")) >
                girdilerSirasi(arsiv).indexOf(QStringLiteral("data.pvx")));
        QVERIFY(girdiyiBoz(arsiv, "zz_sablon.fr3"));
    } else if (bozukluk == QLatin1String("metin")) {
        QVERIFY(icerikliArsivYaz(arsiv, {{QStringLiteral("data.pvx"), "bu bir veri tabani degil\n"},
                                         {QStringLiteral("zz_sablon.fr3"), sablon}}));
    } else if (bozukluk == QLatin1String("baska sifre")) {
        QVERIFY(baskaSifreyleKopyala(m_folder->file(QStringLiteral("data.pvx")), vt));
        QVERIFY(icerikliArsivYaz(
            arsiv, {{QStringLiteral("data.pvx"), dosyaOku(vt)}, {QStringLiteral("zz_sablon.fr3"), sablon}}));
    } else if (bozukluk == QLatin1String("yabanci")) {
        {
            vtdosyasi::Baglanti db;
            QVERIFY(ozeldosya::olustur(vt));
            db = vtdosyasi::ac(vt, settings::databasePassword(), nullptr);
            QVERIFY(db);
            QCOMPARE(sqlite3_exec(db.get(), "CREATE TABLE URUNLER (barkod TEXT)", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        }
        QVERIFY(icerikliArsivYaz(
            arsiv, {{QStringLiteral("data.pvx"), dosyaOku(vt)}, {QStringLiteral("zz_sablon.fr3"), sablon}}));
    } else {
        QVERIFY(icerikliArsivYaz(arsiv, {{QStringLiteral("zz_sablon.fr3"), sablon}}));
    }

    // The file as it stands, every committed sale merged into it.
    VeriBaglanti::tumBaglantilariKapat();
    const QString canli = m_folder->file(QStringLiteral("data.pvx"));
    const QByteArray once = ozet(canli);

    (*m_platform)->fileNames.enqueue(arsiv);
    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button3->click();
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n")),
             qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
    QVERIFY(w->Button3->isEnabled());
    QCOMPARE(ozet(canli), once);
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("zz_sablon.fr3"))), QByteArray("yeni sablon"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI,YENI"));
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
}

void TestYedekAriza::failedBackupSaysSo_data()
{
    QTest::addColumn<QString>("klasor"); // %1: the outside folder
    QTest::addColumn<bool>("cikista");   // the backup on exit rather than the window's button
    // Nobody, not even the administrator, can create a file in /proc.
    QTest::newRow("unwritable folder") << QStringLiteral("/proc") << false;
    QTest::newRow("unwritable folder, on exit") << QStringLiteral("/proc") << true;
    QTest::newRow("missing folder, on exit") << QStringLiteral("%1/silinmis") << true;
    // A file of the program folder that cannot be read halfway through the archive.
    QTest::newRow("unreadable file") << QStringLiteral("%1/okunamaz") << false;
}

void TestYedekAriza::failedBackupSaysSo()
{
    QFETCH(QString, klasor);
    QFETCH(bool, cikista);
    klasor = klasor.arg(m_hedef->path());
    if (klasor.endsWith(QLatin1String("okunamaz"))) {
        QVERIFY(QDir().mkpath(klasor));
        // Opens, but every read fails.
        QVERIFY(
            QFile::link(QStringLiteral("/proc/self/mem"), m_folder->file(QStringLiteral("zz_bozuk.dat"))));
    }
    klasorKaydet(klasor);

    auto w = std::make_unique<Yedek_Al_2012>();
    (*m_platform)->clear();
    if (cikista)
        w->Guvenli_Cikis();
    else
        w->Button1->click();

    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("YEDEKLEME YAPILAMADI!\n")),
             qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
    // The backup on exit still ends the program (the box told the user); the window stays usable.
    QCOMPARE((*m_platform)->exitCodes, cikista ? QList<int>{0} : QList<int>{});
    if (!cikista) {
        QVERIFY(w->Button1->isEnabled() && w->Button2->isEnabled());
        QCOMPARE(w->Label3->text(), Yedek_Al_2012::ipucu());
    }
    // No half-written archive is left anywhere.
    if (QFileInfo(klasor).isDir() && klasor != QLatin1String("/proc"))
        QCOMPARE(QDir(klasor).entryList(QDir::Files), QStringList{});
}

void TestYedekAriza::oversizedArchiveWritesNothing_data()
{
    // Archives written by Python's zipfile, each holding the database as a backup took it (%1)
    // beside an entry no backup of the shop's would hold. Zeros pack about a thousand to one: a
    // few MB of archive unpack to GBs.
    QTest::addColumn<QStringList>("girdiler"); // as arsiv_yaz.py takes them
    QTest::addColumn<bool>("reddedilir");      // refused whole, or the entry alone left out
    QTest::addColumn<QString>("neden");        // what the box says
    QTest::addColumn<bool>("kucukDisk");       // the program folder on a disk of 64 MB

    const QString vt = QStringLiteral("data.pvx=@%1");
    QTest::newRow("database that unpacks to 2 GB of zeros")
        << QStringList{QStringLiteral("data.pvx=0:2147483648")} << true
        << QStringLiteral("Yedek dosyası bozuk: veri tabanı 2048 MB tutacağını bildiriyor") << false;
    // The database's log is encrypted as the database is.
    QTest::newRow("database log that unpacks to 2 GB of zeros")
        << QStringList{vt, QStringLiteral("data.pvx-wal=0:2147483648")} << true
        << QStringLiteral("Yedek dosyası bozuk: veri tabanının günlüğü (data.pvx-wal) 2048 MB tutacağını "
                          "bildiriyor")
        << false;
    // The report data file has no key; what it holds is no database of the size it claims.
    QTest::newRow("report data that unpacks to 2 GB of zeros")
        << QStringList{vt, QStringLiteral("FRData.mdb=0:2147483648")} << false
        << QStringLiteral("FRData.mdb (2048 MB, bu boyda bir veri tabanı değil)") << false;
    QTest::newRow("report data whose directory claims 1 TB")
        << QStringList{vt, QStringLiteral("FRData.mdb=0:4096:1099511627776")} << false
        << QStringLiteral("FRData.mdb (1048576 MB, bu boyda bir veri tabanı değil)") << false;
    // A true first page whose page count says 2 GB, zeros after it: no database of that size
    // holds that.
    QTest::newRow("report data whose first page declares 2 GB in use")
        << QStringList{vt, QStringLiteral("FRData.mdb=sqlite:2147483648")} << false
        << QStringLiteral("FRData.mdb (2048 MB, yedekte 2 MB: içi bu boyda bir veri tabanı değil)") << false;
    // The same page declaring every page after it free: free pages are listed on pages that are
    // not zeros.
    QTest::newRow("report data whose first page declares 256 MB, all of it free")
        << QStringList{vt, QStringLiteral("FRData.mdb=sqlitebos:268435456")} << false
        << QStringLiteral("FRData.mdb (256 MB, yedekte 1 MB: içi bu boyda bir veri tabanı değil)") << false;
    // One declaring more than the disk holds is refused for the room it would take, not read
    // through first.
    QTest::newRow("report data whose first page declares more than the disk holds")
        << QStringList{vt, QStringLiteral("FRData.mdb=sqlite:134217728")} << true
        << QStringLiteral("Diskte yer yetmiyor") << true;
    // A true database whose pages are nearly all free (a large printout's table dropped): its
    // zeroed free pages pack as zeros do, and it comes back.
    QTest::newRow("report data of 9 MB, nearly all of it free pages")
        << QStringList{vt, QStringLiteral("FRData.mdb=seyrek:8000000")} << false
        << QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!") << false;
    // Two entries of the zip64 form that claim 2^63 bytes each: never a size that fits.
    QTest::newRow("two entries claiming 2^63 bytes each")
        << QStringList{vt, QStringLiteral("FRData.mdb=0:67108864:9223372036854775808"),
                       QStringLiteral("data.pvx-wal=0:4096:9223372036854775808")}
        << true << QStringLiteral("Yedek dosyası bozuk: veri tabanının günlüğü (data.pvx-wal)") << false;
    // A database whose directory (in the zip64 form) claims more bytes packed than unpacked, in
    // an archive of a fraction of either: the claim cannot be true.
    QTest::newRow("database claiming a packed size beyond the archive")
        << QStringList{QStringLiteral("data.pvx=0:268435456::5368709120")} << true
        << QStringLiteral("Yedek dosyası bozuk: data.pvx yedekte 5120 MB tuttuğunu bildiriyor") << false;
    QTest::newRow("more than the disk holds")
        << QStringList{vt, QStringLiteral("UrunResim/8690002.jpg=0:104857600")} << true
        << QStringLiteral("Diskte yer yetmiyor") << true;
    QTest::newRow("picture of 300 MB")
        << QStringList{vt, QStringLiteral("UrunResim/8690001.jpg=0:314572800")} << false
        << QStringLiteral("UrunResim/8690001.jpg (300 MB, bu türden bir dosya "
                          "için çok büyük)")
        << false;
    QTest::newRow("template of 40 MB")
        << QStringList{vt, QStringLiteral("ozel.fr3=0:41943040")} << false
        << QStringLiteral("ozel.fr3 (40 MB, bu türden bir dosya için çok büyük)") << false;
    QTest::newRow("flag file of 40 MB")
        << QStringList{vt, QStringLiteral("depo.oto=0:41943040")} << false
        << QStringLiteral("depo.oto (40 MB, bu türden bir dosya için çok büyük)") << false;
}

void TestYedekAriza::oversizedArchiveWritesNothing()
{
    QFETCH(QStringList, girdiler);
    QFETCH(bool, reddedilir);
    QFETCH(QString, neden);
    QFETCH(bool, kucukDisk);
    if (kucukDisk && !kucukdisk::icinde()) {
        kucukdisk::calistir();
        return;
    }
    constexpr qint64 kMB = 1024 * 1024;

    // The shop's picture and template, the database as a backup takes it, a sale since.
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "eski resim"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("YEDEK"), .id = QStringLiteral("SATIS")}));
    VeriBaglanti::tumBaglantilariKapat();
    const QString vt = QDir(m_hedef->path()).filePath(QStringLiteral("data.pvx"));
    QVERIFY(QFile::copy(m_folder->file(QStringLiteral("data.pvx")), vt));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SONRA"), .id = QStringLiteral("SATIS")}));
    const QString arsiv = QDir(m_hedef->path()).filePath(QStringLiteral("kotu.zip"));
    for (QString &girdi : girdiler)
        girdi.replace(QLatin1String("%1"), vt);
    const QString python = pythonArsivi(arsiv, girdiler);
    QVERIFY2(python.isEmpty(), qPrintable(python));
    QVERIFY(QFile::remove(vt));

    VeriBaglanti::tumBaglantilariKapat();
    const QMap<QString, QByteArray> once = klasorHali(m_folder->path());
    const qint64 kullanim = diskKullanimi(m_folder->path());
    const qint64 yazilanOnce = yazilanBaytlar();
    const Izleyici izleyici(m_folder->path());
    QVERIFY(izleyici.izliyor());
    QStringList adimlar;
    qint64 acilinca = -1; // the room taken once the archive is unpacked
    yedekleme::adimKancasiKoy([&](const QString &adim) {
        adimlar.append(adim);
        if (adim == QLatin1String("cikarildi"))
            acilinca = diskKullanimi(m_folder->path());
    });
    (*m_platform)->fileNames.enqueue(arsiv);
    {
        auto w = std::make_unique<Yedek_Al_2012>();
        w->Button3->click();
    }
    yedekleme::adimKancasiKoy({});
    const qint64 yazilan = yazilanBaytlar() - yazilanOnce;
    QStringList yapilanlar = izleyici.yapilanlar();
    yapilanlar.removeIf(acikOlduguIcin);
    VeriBaglanti::tumBaglantilariKapat();
    const QString satislar = ikinciSurec(
        m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
        QStringLiteral("SELECT group_concat(barkod) FROM (SELECT barkod FROM KAYITLAR ORDER BY barkod)"));

    const QString kutu = (*m_platform)->lastBoxText();
    // What the process handed to the kernel to write meanwhile, as the kernel counts it: a
    // refused archive is refused before its bulk is written.
    if (reddedilir)
        QVERIFY2(yazilan < 4 * kMB, qPrintable(QStringLiteral("%1 bytes written").arg(yazilan)));
    QVERIFY2(kutu.contains(neden), qPrintable(kutu));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    if (reddedilir) {
        QVERIFY2(kutu.startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n")), qPrintable(kutu));
        QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
        QVERIFY((*m_platform)->exitCodes.isEmpty());
        // Refused before the first file was written: no step reached, nothing made in the folder,
        // every file as it was.
        QCOMPARE(adimlar, QStringList{});
        QCOMPARE(yapilanlar, QStringList{});
        QCOMPARE(klasorHali(m_folder->path()), once);
        QCOMPARE(satislar, QStringLiteral("SONRA,YEDEK"));
        QVERIFY(diskKullanimi(m_folder->path()) <= kullanim + kMB);
        return;
    }
    // The entry left out before it was unpacked, the rest restored.
    QVERIFY2(kutu.startsWith(QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI!")), qPrintable(kutu));
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QVERIFY2(acilinca >= 0 && acilinca <= kullanim + 16 * kMB,
             qPrintable(QStringLiteral("%1 -> %2 bytes").arg(kullanim).arg(acilinca)));
    QCOMPARE(satislar, QStringLiteral("YEDEK"));
    // The report data file is the archive's when the archive holds one the box does not name.
    if (girdiler.join(u' ').contains(QLatin1String("FRData.mdb=")) &&
        !kutu.contains(QLatin1String("FRData.mdb")))
        QCOMPARE(anahtarsizKabuk(m_folder->file(QStringLiteral("FRData.mdb")),
                                 QStringLiteral("SELECT a FROM SEYREK;")),
                 QStringLiteral("seyrek"));
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))), QByteArray("eski resim"));
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("ozel.fr3"))), QByteArray("eski sablon"));
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("depo.oto"))));
    QVERIFY(diskKullanimi(m_folder->path()) <= kullanim + 16 * kMB);
}

void TestYedekAriza::fullDiskDuringRestoreSaysSo_data()
{
    // The disk of the program folder runs full at a step of the restore (another program
    // filling it): the box says the disk is full, and nothing is changed.
    QTest::addColumn<QString>("adim");
    QTest::newRow("full once the archive is unpacked") << QStringLiteral("cikarildi");
    QTest::newRow("full once the archive's database is checked") << QStringLiteral("denetlendi");
}

void TestYedekAriza::fullDiskDuringRestoreSaysSo()
{
    QFETCH(QString, adim);
    if (!kucukdisk::icinde()) {
        kucukdisk::calistir();
        return;
    }
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("YEDEK"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SONRA"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "yeni sablon"));
    VeriBaglanti::tumBaglantilariKapat();
    const QMap<QString, QByteArray> once = klasorHali(m_folder->path());

    // At the step, a file takes every byte left on the disk.
    const QString dolgu = QDir(m_hedef->path()).filePath(QStringLiteral("dolgu"));
    yedekleme::adimKancasiKoy([&](const QString &simdiki) {
        if (simdiki != adim)
            return;
        kucukdisk::doldur(dolgu);
    });
    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    {
        auto w = std::make_unique<Yedek_Al_2012>();
        w->Button3->click();
    }
    yedekleme::adimKancasiKoy({});
    QVERIFY(QFile::remove(dolgu));

    const QString kutu = (*m_platform)->lastBoxText();
    QVERIFY2(kutu.startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\nDİSK DOLU")), qPrintable(kutu));
    QCOMPARE(kutu.count(QStringLiteral("Teknik bilgi:")), 1);
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
    QCOMPARE(klasorHali(m_folder->path()), once);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM (SELECT barkod FROM KAYITLAR "
                                            "ORDER BY barkod)")),
             QStringLiteral("SONRA,YEDEK"));
}

void TestYedekAriza::fullDiskAtTheDecisionTellsTheTruth_data()
{
    // The disk of the program folder runs full once the archive's database is in, just before the
    // restore writes its decision: either the decision's own line is what finds no room (the
    // journal then ends on a page of its own, the disk's unit), or a step after it. Either way the
    // restore says at once that it is not complete and that the next start completes it, and a
    // start, once there is room, does.
    QTest::addColumn<bool>("kararda"); // the decision's write is the one that fails
    QTest::newRow("the decision's write") << true;
    QTest::newRow("a step after the decision") << false;
}

void TestYedekAriza::fullDiskAtTheDecisionTellsTheTruth()
{
    QFETCH(bool, kararda);
    if (!kucukdisk::icinde()) {
        kucukdisk::calistir();
        return;
    }
    constexpr qint64 kSayfa = 4096;
    const QDir kok(m_folder->path());
    // The database as a backup holds it, then a sale and a template changed since.
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("YEDEK"), .id = QStringLiteral("SATIS")}));
    QVERIFY(m_folder->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    VeriBaglanti::tumBaglantilariKapat();
    const QByteArray yedekVeri = dosyaOku(kok.filePath(QStringLiteral("data.pvx")));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SONRA"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(kok.filePath(QStringLiteral("ozel.fr3")), "yeni sablon"));
    VeriBaglanti::tumBaglantilariKapat();

    // The archive: the database, the old template and six new pictures whose names (and the
    // first one's size) set where the journal ends. Each picture's name stands three times in the
    // journal (its header line and the two lines of its move).
    auto resimler = [](const QList<int> &uzunluklar, int ilkBoy) {
        QList<QPair<QString, QByteArray>> liste;
        for (qsizetype i = 0; i < uzunluklar.size(); ++i)
            liste.append({QStringLiteral("UrunResim/%1%2.jpg").arg(i).arg(QString(uzunluklar[i], u'p')),
                          QByteArray(i == 0 ? ilkBoy : 5, 'r')});
        return liste;
    };
    auto arsivYaz = [&](const QString &yol, const QList<QPair<QString, QByteArray>> &ekler) {
        return icerikliArsivYaz(
            yol, QList<QPair<QString, QByteArray>>{{QStringLiteral("data.pvx"), yedekVeri},
                                                   {QStringLiteral("ozel.fr3"), "eski sablon"}} +
                     ekler);
    };
    // Where the journal ends with the shortest names, from a restore into a folder holding what
    // the program folder holds of the archive's names.
    const QList<int> kisa(6, 10);
    const QString olcum = QDir(m_hedef->path()).filePath(QStringLiteral("olcum.zip"));
    QVERIFY(arsivYaz(olcum, resimler(kisa, 5)));
    QTemporaryDir deneme;
    QVERIFY(QFile::copy(kok.filePath(QStringLiteral("data.pvx")),
                        QDir(deneme.path()).filePath(QStringLiteral("data.pvx"))));
    QVERIFY(dosyaYaz(QDir(deneme.path()).filePath(QStringLiteral("ozel.fr3")), "yeni sablon"));
    qint64 olculen = -1;
    auto gunlukBoyu = [](const QString &klasor) {
        const QStringList adlar =
            QDir(klasor).entryList({QStringLiteral(".geriyukleme-*")}, QDir::Dirs | QDir::Hidden);
        return adlar.size() == 1
                   ? QFileInfo(QDir(klasor).filePath(adlar.first() + QStringLiteral("/islem"))).size()
                   : qint64(-1);
    };
    yedekleme::adimKancasiKoy([&](const QString &adim) {
        if (adim == QLatin1String("kararYaziliyor"))
            olculen = gunlukBoyu(deneme.path());
    });
    const yedekleme::Sonuc olcuSonucu = yedekleme::geriYukle(olcum, deneme.path());
    yedekleme::adimKancasiKoy({});
    QVERIFY2(olcuSonucu.basarili, qPrintable(olcuSonucu.neden));
    QVERIFY(olculen > 0);

    // Longer names (three bytes a letter) and a first picture of 5, 50 or 500 bytes (one more
    // digit in the header each) bring the journal's end to the page's end, or to its middle.
    const qint64 hedef = kararda ? 0 : kSayfa / 2;
    qint64 eksik = ((hedef - olculen) % kSayfa + kSayfa) % kSayfa;
    const int basamak = int(eksik % 3);
    eksik -= basamak;
    QList<int> uzunluklar = kisa;
    for (int &uzunluk : uzunluklar) {
        const qint64 ek = std::min<qint64>(eksik / 3, 235);
        uzunluk += int(ek);
        eksik -= 3 * ek;
    }
    QCOMPARE(eksik, 0);
    const QList<QPair<QString, QByteArray>> ekler = resimler(uzunluklar, basamak == 0   ? 5
                                                                         : basamak == 1 ? 50
                                                                                        : 500);
    const QString arsiv = QDir(m_hedef->path()).filePath(QStringLiteral("yedek.zip"));
    QVERIFY(arsivYaz(arsiv, ekler));
    VeriBaglanti::tumBaglantilariKapat();

    // Once the database is in, just before the decision is written, a file takes every byte left
    // on the disk.
    const QString dolgu = QDir(m_hedef->path()).filePath(QStringLiteral("dolgu"));
    qint64 doldurulunca = -1;
    QString gunlukYolu;
    yedekleme::adimKancasiKoy([&](const QString &adim) {
        if (adim != QLatin1String("kararYaziliyor"))
            return;
        doldurulunca = gunlukBoyu(kok.path());
        gunlukYolu = kok.filePath(
            kok.entryList({QStringLiteral(".geriyukleme-*")}, QDir::Dirs | QDir::Hidden).value(0) +
            QStringLiteral("/islem"));
        kucukdisk::doldur(dolgu);
    });
    (*m_platform)->fileNames.enqueue(arsiv);
    {
        auto w = std::make_unique<Yedek_Al_2012>();
        w->Button3->click();
    }
    yedekleme::adimKancasiKoy({});
    QCOMPARE(doldurulunca % kSayfa, hedef);
    const QByteArray gunluk = dosyaOku(gunlukYolu);
    QVERIFY(QFile::remove(dolgu));

    // The box tells it as it is: not complete, completed at the next start.
    const QString kutu = (*m_platform)->lastBoxText();
    QVERIFY2(kutu.startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\nDİSK DOLU")) &&
                 kutu.contains(
                     QStringLiteral("yedekteki veri tabanı yerine kondu, ama geri yükleme tamamlanamadı")) &&
                 kutu.contains(QStringLiteral("Program bir sonraki açılışta geri yüklemeyi tamamlayacak")),
             qPrintable(kutu));
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    // Where it stopped: the decision not written, or written.
    QCOMPARE(gunluk.contains("\nkarar ileri\n"), !kararda);
    QCOMPARE(kalintilar(kok.path()).size(), 1);

    // A start completes it: the archive's rows, template and pictures, read from outside.
    for (int kez = 1; kez <= 2; ++kez) {
        QByteArray cikti;
        QCOMPARE(programiDene(kok.path(), &cikti), 0);
        const QString soylenen = QString::fromUtf8(cikti).trimmed();
        QVERIFY2(kez == 1 ? soylenen.startsWith(QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME TAMAMLANDI"))
                          : soylenen == QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"),
                 qPrintable(soylenen));
        QCOMPARE(kalintilar(kok.path()), QStringList{});
        QCOMPARE(ikinciSurec(kok.filePath(QStringLiteral("data.pvx")), settings::databasePassword(),
                             QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
                 QStringLiteral("YEDEK"));
        QCOMPARE(dosyaOku(kok.filePath(QStringLiteral("ozel.fr3"))), QByteArray("eski sablon"));
        for (const auto &[ad, icerik] : ekler)
            QCOMPARE(ozet(kok.filePath(ad)),
                     QCryptographicHash::hash(icerik, QCryptographicHash::Sha256).toHex());
    }
}

void TestYedekAriza::fullDiskWhileTheReportDataIsWritten_data()
{
    // The room the first start after the restore finds: all the disk had (the filler removed), or
    // 3 MB, more than a full disk's last megabyte and less than the archive's report data file.
    QTest::addColumn<qint64>("birak"); // bytes of room at the first start; -1: the filler removed
    QTest::newRow("room made before the start") << qint64(-1);
    QTest::newRow("too little room at the first start") << qint64(3 * 1024 * 1024);
}

void TestYedekAriza::fullDiskWhileTheReportDataIsWritten()
{
    // The disk runs full just as the archive's report data file (about 6 MB) is written into the
    // program's: the restore says that the disk is full and that it is not complete, keeps the
    // archive's copy, and a start puts it in place once there is room. A start that finds too
    // little room keeps the copy for the next start, says so and advises no restore.
    if (!kucukdisk::icinde()) {
        kucukdisk::calistir();
        return;
    }
    QFETCH(qint64, birak);
    const QDir kok(m_folder->path());
    const QString rapor = kok.filePath(QStringLiteral("FRData.mdb"));
    auto raporTablolari = [&] {
        return anahtarsizKabuk(rapor, QStringLiteral("SELECT group_concat(name) FROM sqlite_master;"));
    };
    QCOMPARE(anahtarsizKabuk(
                 rapor, QStringLiteral("CREATE TABLE YEDEKTEKI (a TEXT);\nINSERT INTO YEDEKTEKI "
                                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                       "i < 6000) SELECT hex(randomblob(500)) FROM n;")),
             QString());
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("YEDEK"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("SONRA"), .id = QStringLiteral("SATIS")}));
    QCOMPARE(anahtarsizKabuk(
                 rapor, QStringLiteral("DROP TABLE YEDEKTEKI;\nVACUUM;\nCREATE TABLE SONRAKI (a TEXT);")),
             QString());
    QCOMPARE(raporTablolari(), QStringLiteral("SONRAKI"));
    VeriBaglanti::tumBaglantilariKapat();

    const QString dolgu = QDir(m_hedef->path()).filePath(QStringLiteral("dolgu"));
    bool dolduruldu = false;
    yedekleme::adimKancasiKoy([&](const QString &adim) {
        if (adim == QLatin1String("raporVerisiYaziliyor") && !dolduruldu) {
            dolduruldu = true;
            kucukdisk::doldur(dolgu);
        }
    });
    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    {
        auto w = std::make_unique<Yedek_Al_2012>();
        w->Button3->click();
    }
    yedekleme::adimKancasiKoy({});
    QVERIFY(dolduruldu);

    const QString kutu = (*m_platform)->lastBoxText();
    QVERIFY2(kutu.startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\nDİSK DOLU")) &&
                 kutu.contains(QStringLiteral("geri yükleme tamamlanamadı")) &&
                 kutu.contains(QStringLiteral("FRData.mdb")) &&
                 kutu.contains(QStringLiteral("Program bir sonraki açılışta geri yüklemeyi tamamlayacak")),
             qPrintable(kutu));
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    // The archive's copy waits in the scratch folder.
    QCOMPARE(kalintilar(kok.path()).size(), 1);
    QCOMPARE(raporTablolari(), QStringLiteral("SONRAKI"));
    auto veriTabaniYuklendi = [&] {
        QCOMPARE(kabuk(kok.filePath(QStringLiteral("data.pvx")),
                       QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR;\n")),
                 QStringLiteral("YEDEK"));
    };

    if (birak >= 0) {
        // The filler gives back all but birak bytes of room: the first start cannot write the
        // archive's copy, keeps it and says so.
        QFile f(dolgu);
        QVERIFY(f.resize(0));
        QVERIFY(kucukdisk::doldur(dolgu, birak));
        QByteArray cikti;
        QCOMPARE(programiDene(kok.path(), &cikti), 0);
        const QString soylenen = QString::fromUtf8(cikti).trimmed();
        QVERIFY2(soylenen.startsWith(yedektesti::RaporVerisiBekliyor) &&
                     !soylenen.contains(QStringLiteral("GERİ YÜKLEYİN")) &&
                     !soylenen.contains(QStringLiteral("GERİ YÜKLEMEYİ YENİDEN")) &&
                     soylenen.endsWith(QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ")),
                 qPrintable(soylenen));
        QCOMPARE(kalintilar(kok.path()).size(), 1);
        QCOMPARE(raporTablolari(), QStringLiteral("SONRAKI"));
        veriTabaniYuklendi();
    }
    QVERIFY(QFile::remove(dolgu));

    for (int kez = 1; kez <= 2; ++kez) {
        QByteArray cikti;
        QCOMPARE(programiDene(kok.path(), &cikti), 0);
        const QString soylenen = QString::fromUtf8(cikti).trimmed();
        QVERIFY2(kez == 1
                     ? soylenen.startsWith(QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME TAMAMLANDI: YEDEKTEKİ "
                                                          "VERİLER VE DOSYALAR YÜKLENDİ.\n"))
                     : soylenen == QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"),
                 qPrintable(soylenen));
        QCOMPARE(kalintilar(kok.path()), QStringList{});
        QCOMPARE(raporTablolari(), QStringLiteral("YEDEKTEKI"));
        veriTabaniYuklendi();
    }
}

QTEST_MAIN(TestYedekAriza)
#include "tst_yedek_ariza.moc"
