// Backups and restores that go wrong: an archive with entries that would leave the program
// folder, a damaged or foreign archive, and folders a backup cannot be written to. Each leaves
// the database and the program folder as they were, and says so. Restores killed halfway are in
// tst_yedek_kesinti.

#include "common/dugme.h"
#include "common/ozeldosya.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "maintenance/yedek_al_2012.h"
#include "maintenance/yedekleme.h"
#include "platform/scripted.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/pencereyardimi.h"

#include <sqlcipher/sqlite3.h>

#include <QLabel>
#include <QPushButton>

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
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));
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
    // The archive's name is taken by a folder: the finished archive cannot be put in place.
    QTest::newRow("name taken") << QStringLiteral("%1/isgal") << false;
    // A file of the program folder that cannot be read halfway through the archive.
    QTest::newRow("unreadable file") << QStringLiteral("%1/okunamaz") << false;
}

void TestYedekAriza::failedBackupSaysSo()
{
    QFETCH(QString, klasor);
    QFETCH(bool, cikista);
    klasor = klasor.arg(m_hedef->path());
    if (klasor.endsWith(QLatin1String("isgal")))
        QVERIFY(QDir().mkpath(QDir(klasor).filePath(kAdi)));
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

QTEST_MAIN(TestYedekAriza)
#include "tst_yedek_ariza.moc"
