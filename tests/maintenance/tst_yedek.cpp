// The backup window: backing the program folder up into the chosen folder, restoring an
// archive, the stored folder, the flag file of the backup on exit, and the till's safe exit.

#include "app/satisekrani.h"
#include "cash/kasaraporkayit.h"
#include "common/ozeldosya.h"
#include "common/programdancik.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "maintenance/yedek_al_2012.h"
#include "maintenance/yedekleme.h"
#include "platform/scripted.h"
#include "startup/sistemegirfrm.h"
#include "tests/support/openpyxl.h"
#include "tests/support/penceretesti.h"
#include "tests/support/yardim.h"
#include "till/anaform.h"

#include <sqlcipher/sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime kAn(QDate(2012, 3, 15), QTime(14, 5, 9));
const QString kAdi = QStringLiteral("VLQ7_15032012140509.zip");

// What Info-ZIP's unzip prints for an archive; empty when it cannot read it.
QByteArray unzip(const QStringList &argumanlar)
{
    QProcess p;
    // Names are printed as UTF-8 only under a UTF-8 locale.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral("unzip"), argumanlar);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The entries in the archive's own order, as unzip lists them.
QStringList girdilerSirasi(const QString &arsiv)
{
    const QByteArray cikti = unzip({QStringLiteral("-Z1"), arsiv});
    return QString::fromUtf8(cikti).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList girdiler(const QString &arsiv)
{
    QStringList adlar = girdilerSirasi(arsiv);
    if (adlar.isEmpty())
        return {QStringLiteral("<açılamadı>")};
    adlar.sort();
    return adlar;
}

QByteArray girdiIcerigi(const QString &arsiv, const QString &ad)
{
    if (!girdilerSirasi(arsiv).contains(ad))
        return "<yok>";
    return unzip({QStringLiteral("-p"), arsiv, ad});
}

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

bool dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

QByteArray dosyaOku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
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

QByteArray ozet(const QString &yol)
{
    return QCryptographicHash::hash(dosyaOku(yol), QCryptographicHash::Sha256).toHex();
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

QStringList kalintilar(const QString &klasor)
{
    return QDir(klasor).entryList({QStringLiteral(".geriyukleme*"), QStringLiteral(".yedek-*")},
                                  QDir::AllEntries | QDir::Hidden);
}

// The program as main() wires it: the sign-in, and the till loaded on its first use.
struct Program
{
    Program()
    {
        satisEkraniniBagla(giris, [this]() -> anaform & {
            if (!kasa)
                kasa = std::make_unique<anaform>();
            return *kasa;
        });
        giris.show();
    }
    ~Program()
    {
        StunAnaKaydetAyarla({});
        SepetCikisiAyarla({});
    }

    std::unique_ptr<anaform> kasa;
    sistemegirfrm giris;
};

} // namespace

class TestYedek : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void init();
    void cleanup();

    void archiveNameFromTheClock_data();
    void archiveNameFromTheClock();
    void backupHoldsTheProgramFolderAndNotItself_data();
    void backupHoldsTheProgramFolderAndNotItself();
    void backupDatabaseHoldsTheLastSaleAlone();
    void restorePutsTheDataBack();
    void backupRestoreAndWorkbookInOneProcess();
    void restoreKeepsTheProgramAndItsSettings();
    void restoreAskedAndCancelledChangesNothing();
    void hostileEntryIsRefused_data();
    void hostileEntryIsRefused();
    void badArchiveLeavesTheDatabaseAsItWas_data();
    void badArchiveLeavesTheDatabaseAsItWas();
    void interruptedRestoreIsFinishedOrUndoneAtStart_data();
    void interruptedRestoreIsFinishedOrUndoneAtStart();
    void leftoversAreRemovedAtStart();
    void whatComesBack_data();
    void whatComesBack();
    void folderChoiceIsStoredAndReadBack();
    void cancelledFolderChoiceStoresNoFolder();
    void flagFileFollowsTheCheckBox();
    void flagFileStaysWhileTheFolderIsMissing();
    void failedBackupSaysSo_data();
    void failedBackupSaysSo();
    void tillSafeExitBacksUp();
    void closeButtonEndsTheProgram();
    void hintFollowsThePointer_data();
    void hintFollowsThePointer();

private:
    std::unique_ptr<Yedek_Al_2012> pencere();
    void klasorKaydet(const QString &yol);
    std::unique_ptr<QTemporaryDir> m_hedef;
};

void TestYedek::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = kAn;
    m_hedef = std::make_unique<QTemporaryDir>();
    QVERIFY(m_hedef->isValid());
}

void TestYedek::cleanup()
{
    m_platform.reset();
    m_folder.reset();
    m_hedef.reset();
}

std::unique_ptr<Yedek_Al_2012> TestYedek::pencere()
{
    return std::make_unique<Yedek_Al_2012>();
}

void TestYedek::klasorKaydet(const QString &yol)
{
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE Yedek_Adresi SET YedekYolu = ?"), {yol}));
}

void TestYedek::archiveNameFromTheClock_data()
{
    QTest::addColumn<QDateTime>("an");
    QTest::addColumn<QString>("ad");
    QTest::newRow("afternoon") << kAn << kAdi;
    QTest::newRow("midnight keeps its time")
        << QDateTime(QDate(2013, 1, 1), QTime(0, 0)) << "VLQ7_01012013000000.zip";
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 9), QTime(7, 8, 9)) << "VLQ7_09122026070809.zip";
}

void TestYedek::archiveNameFromTheClock()
{
    QFETCH(QDateTime, an);
    QFETCH(QString, ad);
    (*m_platform)->fixedNow = an;
    klasorKaydet(m_hedef->path());
    auto w = pencere();
    w->Button1->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(QDir(m_hedef->path()).entryList(QDir::Files), QStringList{ad});
}

void TestYedek::backupHoldsTheProgramFolderAndNotItself_data()
{
    QTest::addColumn<QString>("hedef"); // "" the outside folder, else a folder in the program folder
    QTest::newRow("outside folder") << QString();
    QTest::newRow("program folder itself") << QStringLiteral(".");
    QTest::newRow("folder inside the program folder") << QStringLiteral("Yedekler");
}

void TestYedek::backupHoldsTheProgramFolderAndNotItself()
{
    QFETCH(QString, hedef);
    const QString klasor =
        hedef.isEmpty() ? m_hedef->path() : QDir::cleanPath(QDir(m_folder->path()).filePath(hedef));
    QVERIFY(QDir().mkpath(klasor));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("notlar.txt")), "kasa notu"));
    // The process's current folder is not the program folder: nothing of it goes in.
    // An older archive of the same name is replaced, not packed into the new one.
    QVERIFY(dosyaYaz(QDir(klasor).filePath(kAdi), "eski arsiv"));
    QTemporaryDir baska;
    QVERIFY(dosyaYaz(QDir(baska.path()).filePath(QStringLiteral("yabanci.txt")), "x"));
    const QString onceki = QDir::currentPath();
    QDir::setCurrent(baska.path());
    klasorKaydet(klasor);

    auto w = pencere();
    w->Button1->click();
    QDir::setCurrent(onceki);

    QCOMPARE((*m_platform)->boxes.size(), 0);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(w->Label3->text(), QStringLiteral("YEDEKLEME BAŞLADI. BEKLEYİN.!"));
    QVERIFY(!w->Button1->isEnabled() && !w->Button2->isEnabled() && !w->Button3->isEnabled() &&
            !w->Button4->isEnabled());
    const QString arsiv = QDir(klasor).filePath(kAdi);
    const QStringList adlar = girdiler(arsiv);
    for (const char *ad : {"data.pvx", "UrunResim/8690001.jpg", "notlar.txt", "velostra.ini"})
        QVERIFY2(adlar.contains(QLatin1String(ad)), ad);
    QCOMPARE(girdiIcerigi(arsiv, QStringLiteral("notlar.txt")), QByteArray("kasa notu"));
    for (const QString &ad : adlar) {
        QVERIFY2(!ad.endsWith(kAdi) && !ad.endsWith(QLatin1String(".part")), qPrintable(ad));
        QVERIFY2(!ad.contains(QLatin1String("yabanci")), qPrintable(ad));
    }
    // Only the finished archive is left in the folder.
    QCOMPARE(QDir(klasor).entryList({QStringLiteral("VLQ7_*")}, QDir::Files), QStringList{kAdi});
}

void TestYedek::backupDatabaseHoldsTheLastSaleAlone()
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

void TestYedek::restorePutsTheDataBack()
{
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));

    // After the backup: a template changed, a picture lost, the sale gone and another made.
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "yeni sablon"));
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))));
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));

    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    auto w = pencere();
    w->Button3->click();
    QCOMPARE((*m_platform)->dialogCaptions, QStringList{QStringLiteral("YEDEK DOSYASI SEÇ")});
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QCOMPARE((*m_platform)->boxes[0].text, QStringLiteral("YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?"));
    QVERIFY((*m_platform)->boxes[0].yesNo);
    QVERIFY((*m_platform)->boxes[0].defaultNo);
    QVERIFY2((*m_platform)
                 ->boxes[1]
                 .text.startsWith(
                     QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!")),
             qPrintable((*m_platform)->boxes[1].text));
    QCOMPARE((*m_platform)->boxes[1].title, QStringLiteral("BAŞARILI"));
    QCOMPARE((*m_platform)->boxes[1].icon, platform::Icon::Information);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("ozel.fr3"))), QByteArray("eski sablon"));
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))), QByteArray("resim"));
    // The sales as they were, through the connection that stayed open and through a new one.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    QCOMPARE(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
}

// The program makes backups, restores them and writes workbooks in one process: each zip
// written by one is read by tools this project did not write, whichever ran first.
void TestYedek::backupRestoreAndWorkbookInOneProcess()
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

void TestYedek::restoreKeepsTheProgramAndItsSettings()
{
    // The archive carries a settings file that would run a shell as the template designer, and
    // programs of its own.
    const QString ini = m_folder->file(QStringLiteral("velostra.ini"));
    const QByteArray iyiIni = dosyaOku(ini);
    const QByteArray program = "#!/bin/sh\nexit 0\n";
    const QFileDevice::Permissions calisir =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(dosyaYaz(ini, "[Programlar]\nSablonTasarimcisi=/bin/sh\n"));
    for (const char *ad : {"velostra", "raporla"}) {
        QVERIFY(dosyaYaz(m_folder->file(QLatin1String(ad)), "#!/bin/sh\nexit 7\n"));
        QVERIFY(QFile::setPermissions(m_folder->file(QLatin1String(ad)), calisir));
    }
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(dosyaYaz(ini, iyiIni));
    for (const char *ad : {"velostra", "raporla"}) {
        QVERIFY(dosyaYaz(m_folder->file(QLatin1String(ad)), program));
        QVERIFY(QFile::setPermissions(m_folder->file(QLatin1String(ad)), calisir));
    }

    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    auto w = pencere();
    w->Button3->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    const QString mesaj = (*m_platform)->lastBoxText();
    QVERIFY2(mesaj.startsWith(QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI!")), qPrintable(mesaj));
    for (const char *ad : {"velostra", "raporla", "velostra.ini"})
        QVERIFY2(mesaj.contains(QLatin1String(ad)), qPrintable(mesaj));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    QCOMPARE(dosyaOku(ini), iyiIni);
    QCOMPARE(settings::templateDesigner(), QString());
    // The program still starts.
    for (const char *ad : {"velostra", "raporla"}) {
        QCOMPARE(dosyaOku(m_folder->file(QLatin1String(ad))), program);
        QCOMPARE(QFile::permissions(m_folder->file(QLatin1String(ad))) & calisir, calisir);
        QCOMPARE(QProcess::execute(m_folder->file(QLatin1String(ad)), {}), 0);
    }
}

void TestYedek::restoreAskedAndCancelledChangesNothing()
{
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("notlar.txt")), "eski not"));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY(yedek.basarili);
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("notlar.txt")), "yeni not"));

    auto w = pencere();
    w->Button3->click(); // the open dialog cancelled
    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    (*m_platform)->answers.enqueue(platform::Answer::No);
    w->Button3->click();
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?")});
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    QVERIFY(w->Button1->isEnabled());
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("notlar.txt"))), QByteArray("yeni not"));
}

void TestYedek::hostileEntryIsRefused_data()
{
    QTest::addColumn<QString>("girdi");
    QTest::newRow("parent folder") << QStringLiteral("../kacak.txt");
    QTest::newRow("parent behind a folder") << QStringLiteral("UrunResim/../../kacak.txt");
    QTest::newRow("backslashes") << QStringLiteral("..\\kacak.txt");
    QTest::newRow("absolute path") << QStringLiteral("%1/kacak.txt"); // %1: the outside folder
    QTest::newRow("drive letter") << QStringLiteral("C:/kacak.txt");
}

void TestYedek::hostileEntryIsRefused()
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
    auto w = pencere();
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

void TestYedek::badArchiveLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QString>("bozukluk");
    QTest::newRow("damaged entry after the database") << QStringLiteral("bozuk girdi");
    QTest::newRow("data.pvx is a text file") << QStringLiteral("metin");
    QTest::newRow("database with another password") << QStringLiteral("baska sifre");
    QTest::newRow("database of another program") << QStringLiteral("yabanci");
    QTest::newRow("no database") << QStringLiteral("veritabani yok");
}

void TestYedek::badArchiveLeavesTheDatabaseAsItWas()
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
    auto w = pencere();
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

void TestYedek::interruptedRestoreIsFinishedOrUndoneAtStart_data()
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

void TestYedek::interruptedRestoreIsFinishedOrUndoneAtStart()
{
    QFETCH(QString, adim);
    QFETCH(bool, geriYuklendi);
    // Enough products that the database is written in several steps.
    QVERIFY(m_folder->exec(QStringLiteral(
        "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
        "SELECT i + 1 FROM n WHERE i < 12000) SELECT 'P' || i, 'URUN ' || i, '1,00', '1' FROM n")));
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
    QVERIFY(m_folder->yaz(
        satiryazici::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "yeni sablon"));
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))));
    VeriBaglanti::tumBaglantilariKapat();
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
        yedekleme::geriYukle(yedek.arsiv, m_folder->path());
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

void TestYedek::leftoversAreRemovedAtStart()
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

void TestYedek::whatComesBack_data()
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

void TestYedek::whatComesBack()
{
    QFETCH(QString, ad);
    QTEST(yedekleme::geriYuklenir(ad), "gelir");
}

void TestYedek::folderChoiceIsStoredAndReadBack()
{
    // An apostrophe in the folder is kept as it is.
    const QString klasor = QDir(m_hedef->path()).filePath(QStringLiteral("Dükkân'ın yedekleri"));
    QVERIFY(QDir().mkpath(klasor));
    (*m_platform)->fileNames.enqueue(klasor);
    {
        auto w = pencere();
        w->Button4->click();
        QCOMPARE((*m_platform)->dialogCaptions, QStringList{QStringLiteral("NEREYE YEDEK ALINACAK?")});
        QCOMPARE(w->Text1->text(), QDir::toNativeSeparators(klasor));
        QVERIFY((*m_platform)->boxes.isEmpty());
    }
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT YedekYolu FROM Yedek_Adresi")),
             (QVector<QStringList>{{QDir::toNativeSeparators(klasor)}}));
    auto w = pencere();
    QCOMPARE(w->Text1->text(), QDir::toNativeSeparators(klasor));
    QVERIFY(!w->Text1->isEnabled());
}

void TestYedek::cancelledFolderChoiceStoresNoFolder()
{
    klasorKaydet(m_hedef->path());
    auto w = pencere();
    w->Button4->click(); // cancelled
    QCOMPARE(w->Text1->text(), QString());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT YedekYolu FROM Yedek_Adresi")), QString());
    w->Button1->click();
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("LÜTFEN PROGRAM YEDEKLERİNİN KOPYALANACAĞI KLASÖR/SÜRÜCÜ SEÇİNİZ. PROGRAMIN "
                            "KURULU OLDUĞU KLASÖRÜ SEÇMEYİNİZ."));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("KLASÖR/SÜRÜCÜ SEÇ"));
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    QVERIFY(QDir(m_hedef->path()).isEmpty());
}

void TestYedek::flagFileFollowsTheCheckBox()
{
    const QString bayrak = m_folder->file(QStringLiteral("yedek.oto"));
    {
        // No folder yet: the tick is refused.
        auto w = pencere();
        w->Check1->click();
        QVERIFY(!w->Check1->isChecked());
        QVERIFY(!QFile::exists(bayrak));
        QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("KLASÖR/SÜRÜCÜ SEÇ"));
    }
    (*m_platform)->clear();
    klasorKaydet(m_hedef->path());
    {
        auto w = pencere();
        QVERIFY(!w->Check1->isChecked());
        w->Check1->click();
        QVERIFY(w->Check1->isChecked());
        QVERIFY(QFile::exists(bayrak));
        QCOMPARE(QFileInfo(bayrak).size(), 0);
    }
    {
        auto w = pencere();
        QVERIFY(w->Check1->isChecked());
        w->Check1->click();
        QVERIFY(!w->Check1->isChecked());
        QVERIFY(!QFile::exists(bayrak));
    }
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestYedek::flagFileStaysWhileTheFolderIsMissing()
{
    const QString bayrak = m_folder->file(QStringLiteral("yedek.oto"));
    QVERIFY(dosyaYaz(bayrak, {}));
    klasorKaydet(QDir(m_hedef->path()).filePath(QStringLiteral("silinmis")));
    auto w = pencere();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("BELİRTİLEN SÜRÜCÜ YADA KLASÖR YOK.")});
    QVERIFY(!w->Check1->isChecked());
    w->Check1->click(); // ticked, refused again
    QVERIFY(!w->Check1->isChecked());
    QVERIFY(QFile::exists(bayrak));
}

void TestYedek::failedBackupSaysSo_data()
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

void TestYedek::failedBackupSaysSo()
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

    auto w = pencere();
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

void TestYedek::tillSafeExitBacksUp()
{
    klasorKaydet(m_hedef->path());
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("yedek.oto")), {}));
    Program p;
    p.giris.Combo1->setCurrentIndex(p.giris.Combo1->findText(QStringLiteral("TEST-1")));
    QTest::keyClicks(p.giris.xpText1, QStringLiteral("908172"));
    QTest::keyClick(p.giris.xpText1, Qt::Key_Return);
    QVERIFY2(p.kasa && p.kasa->isVisible(), qPrintable((*m_platform)->boxTexts().join(QLatin1Char('|'))));

    p.kasa->jcbutton9->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QVERIFY((*m_platform)->boxes.isEmpty());
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    QVERIFY(girdiler(arsiv).contains(QStringLiteral("data.pvx")));
    QVERIFY(girdiler(arsiv).contains(QStringLiteral("yedek.oto")));
}

void TestYedek::closeButtonEndsTheProgram()
{
    auto w = pencere();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!")});
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("İŞLEM TAMAM"));
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
}

void TestYedek::hintFollowsThePointer_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("Button1") << "Button1"
                             << "Belirlemiş olduğunuz hedefe yedek alabilirsiniz.";
    QTest::newRow("Button3") << "Button3"
                             << "Daha önceden almış olduğunuz yedeklerinizi geri yüklemek için tıklayınız.";
    QTest::newRow("Button2") << "Button2"
                             << "Yedekleme ünitesini kapatır.";
    QTest::newRow("Button4") << "Button4" << Yedek_Al_2012::ipucu();
}

void TestYedek::hintFollowsThePointer()
{
    QFETCH(QString, dugme);
    QFETCH(QString, ipucu);
    auto w = pencere();
    // Another hint first, so that each row shows a change.
    QEvent giris(QEvent::Enter);
    QCoreApplication::sendEvent(dugme == QLatin1String("Button2") ? w->Button1 : w->Button2, &giris);
    QCoreApplication::sendEvent(w->findChild<QPushButton *>(dugme), &giris);
    QCOMPARE(w->Label3->text(), ipucu);
}

QTEST_MAIN(TestYedek)
#include "tst_yedek.moc"
