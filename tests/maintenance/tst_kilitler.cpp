// The locks SQLite holds on data.pvx survive what the program does beside its connections: a
// file dialog shown on the program folder, a backup. Linux drops every lock a process holds on a
// file when any descriptor of it is closed; a second process that opens and closes the database
// afterwards would then take the file for its own, merge and delete the log, and every sale the
// program writes next would go into a deleted file.

#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "maintenance/vt_bakim.h"
#include "maintenance/yedek_al_2012.h"
#include "maintenance/yedekleme.h"
#include "options/secenek_satis_ekran.h"
#include "platform/masaustu.h"
#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/hizliuruneklefrm.h"
#include "products/urunler.h"
#include "tests/maintenance/programidene.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/pencereyardimi.h"
#include "ui/dugme.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

class TestKilitler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void salesSurviveASecondProcess_data();
    void salesSurviveASecondProcess();
    void chosenDatabaseFileIsNeverRead_data();
    void chosenDatabaseFileIsNeverRead();
    void brokenLockFileIsNamed_data();
    void brokenLockFileIsNamed();
    void lockFileReplacedWhileATillRuns_data();
    void lockFileReplacedWhileATillRuns();
};

void TestKilitler::salesSurviveASecondProcess_data()
{
    QTest::addColumn<QString>("islem");
    QTest::newRow("picture dialog on the program folder") << QStringLiteral("dialog");
    QTest::newRow("backup") << QStringLiteral("yedek");
}

void TestKilitler::salesSurviveASecondProcess()
{
    QFETCH(QString, islem);
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString vt = tf.file(QStringLiteral("data.pvx"));
    const QString anahtar = settings::databasePassword();
    auto vb = tf.connect();
    QVERIFY(vb->bagli());
    auto satis = [&vb](const QString &barkod) {
        return vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES (?, 'SATIS')"),
                                  {barkod});
    };
    QVERIFY(satis(QStringLiteral("A")));
    QVERIFY(QFile::exists(vt + QStringLiteral("-wal")));

    if (islem == QLatin1String("dialog")) {
        auto dialog =
            platform::dosyaDialogu(nullptr, QString(), tf.path(), QStringLiteral("Tüm dosyalar (*)"));
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto *model = dialog->findChild<QFileSystemModel *>();
        QVERIFY(model);
        // Every file of the database is listed with its type, as the user sees it: the dialog's
        // gatherer has been through each of them.
        for (const QString &ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QTRY_VERIFY(!model->type(model->index(vt + ek)).isEmpty());
        dialog->close();
    } else {
        QTemporaryDir hedef;
        const yedekleme::Sonuc sonuc =
            yedekleme::yedekle(tf.path(), hedef.path(), QDateTime::currentDateTime());
        QVERIFY2(sonuc.basarili, qPrintable(sonuc.neden));
    }

    // A second till, a dump tool: opens the file and closes it again.
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("1"));
    QVERIFY(satis(QStringLiteral("B")));
    // What the file holds for anyone else while the program runs on (it ends without closing).
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("A,B"));
}

void TestKilitler::chosenDatabaseFileIsNeverRead_data()
{
    // One row per dialog that reads the file the user chose; each chooses a file of the database
    // under its own name or another one (a hard link, a symbolic link).
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QString>("secilen");
    QTest::newRow("background picture: data.pvx") << "arkaplan"
                                                  << "data.pvx";
    // The folder's lock file, which every running till holds: each of the five dialogs.
    for (const char *pencere : {"arkaplan", "urunresmi", "hizliekle", "excel", "geriyukle"})
        QTest::addRow("%s: the lock file", pencere) << QString::fromLatin1(pencere) << ".velostra.kilit";
    QTest::newRow("product card picture: the log") << "urunresmi"
                                                   << "data.pvx-wal";
    QTest::newRow("quick add picture: the shared memory") << "hizliekle"
                                                          << "data.pvx-shm";
    QTest::newRow("Excel import: a hard link to data.pvx") << "excel"
                                                           << "bag:stok.xls";
    QTest::newRow("Excel import: the report data file") << "excel"
                                                        << "FRData.mdb";
    QTest::newRow("restore: a symbolic link to data.pvx") << "geriyukle"
                                                          << "sembolik:yedek.zip";
}

void TestKilitler::chosenDatabaseFileIsNeverRead()
{
    QFETCH(QString, pencere);
    QFETCH(QString, secilen);
    TestFolder tf;
    QVERIFY(tf.isValid());
    platform::ScriptedScope sp;
    const QString vt = tf.file(QStringLiteral("data.pvx"));
    const QString anahtar = settings::databasePassword();
    auto vb = tf.connect();
    QVERIFY(vb->bagli());
    auto satis = [&vb](const QString &barkod) {
        return vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES (?, 'SATIS')"),
                                  {barkod});
    };
    QVERIFY(satis(QStringLiteral("A")));

    QString yol = tf.file(secilen.section(QLatin1Char(':'), -1));
    if (secilen.startsWith(QLatin1String("bag:"))) {
        QVERIFY(::link(QFile::encodeName(vt).constData(), QFile::encodeName(yol).constData()) == 0);
    } else if (secilen.startsWith(QLatin1String("sembolik:"))) {
        QVERIFY(QFile::link(vt, yol));
    }
    // A till runs on the folder: the lock file is there, held.
    const klasorkilidi::Kilit kasa(tf.path(), klasorkilidi::Kilit::Ortak);
    QVERIFY(kasa.alindi());
    QVERIFY(QFileInfo::exists(yol));
    sp->fileNames.enqueue(yol);
    if (pencere == QLatin1String("arkaplan")) {
        secenek_satis_ekran w;
        w.jcbutton4->click();
    } else if (pencere == QLatin1String("urunresmi")) {
        urunler w;
        w.kart->Button4->click();
    } else if (pencere == QLatin1String("hizliekle")) {
        hizliuruneklefrm w;
        w.kart->Button4->click();
    } else if (pencere == QLatin1String("excel")) {
        exceldenstokaktarfrm w;
        w.Button4->click();
    } else {
        Yedek_Al_2012 w;
        w.Button3->click();
    }
    const QString ne =
        secilen == klasorkilidi::KilitDosyasi ? QStringLiteral("KİLİT") : QStringLiteral("VERİ TABANI");
    QVERIFY2(
        sp->lastBoxText().contains(QStringLiteral("SEÇİLEN DOSYA PROGRAMIN ") + ne +
                                   QStringLiteral(" DOSYASIDIR, AÇILAMAZ.\nLÜTFEN BAŞKA BİR DOSYA SEÇİN.")),
        qPrintable(sp->boxTexts().join(QLatin1Char('|'))));
    QVERIFY(sp->exitCodes.isEmpty());

    // A second till opens and closes the file; the program's next sale still lands in it.
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("1"));
    QVERIFY(satis(QStringLiteral("B")));
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("A,B"));
}

void TestKilitler::brokenLockFileIsNamed_data()
{
    // What stands at the lock file's name, and the step that needs the lock: each says so, naming
    // the file, rather than blame another till or the folder.
    QTest::addColumn<QString>("yerinde");
    QTest::addColumn<QString>("adim");
    for (const char *yerinde : {"bag", "klasor"})
        for (const char *adim : {"sikistir", "geriyukle", "yedekle", "basla"})
            QTest::addRow("%s: %s", yerinde == QByteArray("bag") ? "a link" : "a folder", adim)
                << QString::fromLatin1(yerinde) << QString::fromLatin1(adim);
}

void TestKilitler::brokenLockFileIsNamed()
{
    QFETCH(QString, yerinde);
    QFETCH(QString, adim);
    TestFolder tf;
    QVERIFY(tf.isValid());
    platform::ScriptedScope sp;
    const QString kilit = tf.file(klasorkilidi::KilitDosyasi);
    if (yerinde == QLatin1String("bag")) {
        QVERIFY(QFile(tf.file(QStringLiteral("baska.txt"))).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(tf.file(QStringLiteral("baska.txt")), kilit));
    } else {
        QVERIFY(QDir().mkpath(kilit));
    }
    const QString beklenen =
        QStringLiteral("PROGRAM KLASÖRÜNÜN KİLİT DOSYASI (.velostra.kilit) ") +
        (yerinde == QLatin1String("bag") ? QStringLiteral("BİR BAĞLANTI") : QStringLiteral("BİR KLASÖR"));
    QString soylenen;
    if (adim == QLatin1String("sikistir")) {
        QVERIFY(!VeriTabaniniSikistir(tf.file(QStringLiteral("data.pvx")), settings::databasePassword()));
        soylenen = sp->lastBoxText();
    } else if (adim == QLatin1String("geriyukle")) {
        QTemporaryDir hedef;
        const yedekleme::Sonuc yedek =
            yedekleme::yedekle(tf.path(), hedef.path(), QDateTime::currentDateTime());
        QVERIFY(!yedek.basarili);
        // An archive of the folder as an earlier backup made it, lock file or not.
        const QString arsiv = QDir(hedef.path()).filePath(QStringLiteral("VLQ7_01012012000000.zip"));
        QVERIFY(QFile::copy(tf.file(QStringLiteral("velostra.ini")), arsiv));
        sp->fileNames.enqueue(arsiv);
        Yedek_Al_2012 w;
        w.Button3->click();
        soylenen = sp->lastBoxText();
        QVERIFY(soylenen.startsWith(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n")));
    } else if (adim == QLatin1String("yedekle")) {
        QTemporaryDir hedef;
        const yedekleme::Sonuc yedek =
            yedekleme::yedekle(tf.path(), hedef.path(), QDateTime::currentDateTime());
        QVERIFY(!yedek.basarili);
        soylenen = yedek.neden;
        QCOMPARE(QDir(hedef.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    } else {
        // The till starts all the same (no till can hold the folder, so no step can take it from
        // under it), and says what is wrong.
        QByteArray cikti;
        QCOMPARE(programiDene(tf.path(), &cikti), 0);
        soylenen = QString::fromUtf8(cikti);
        QVERIFY2(soylenen.trimmed().endsWith(QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ")),
                 qPrintable(soylenen));
    }
    QVERIFY2(soylenen.contains(beklenen), qPrintable(soylenen));
    QVERIFY2(!soylenen.contains(QStringLiteral("BAŞKA BİR KASADA")) &&
                 !soylenen.contains(QStringLiteral("Başka bir kasada")),
             qPrintable(soylenen));
}

namespace {

// Every file of the folder with the digest of its content, but the lock file and the database's
// shared memory, which only tell who has the folder open.
QMap<QString, QByteArray> klasorOzeti(const QString &klasor)
{
    return yedektesti::klasorHali(klasor, [](const QString &ad) {
        return ad == klasorkilidi::KilitDosyasi || ad.endsWith(QLatin1String("-shm"));
    });
}

} // namespace

void TestKilitler::lockFileReplacedWhileATillRuns_data()
{
    // A till runs (a process of its own); then its lock file is removed, or replaced by another
    // file of the same name (a program writing over it); or the till was started while a folder,
    // a link or a pipe stood at the lock file's name (the program itself, showing its warning about
    // it), which is then removed as the warning asks. Then a compaction or a restore, run by a
    // program that holds nothing or by a till started since (it holds the new lock file).
    QTest::addColumn<QString>("kilit");
    QTest::addColumn<QString>("adim");
    QTest::addColumn<bool>("sonrakiKasa");
    const QHash<QByteArray, const char *> adlar = {{"silindi", "lock file removed"},
                                                   {"degisti", "lock file replaced"},
                                                   {"klasor", "started on a folder, then removed"},
                                                   {"bag", "started on a link, then removed"},
                                                   {"fifo", "started on a pipe, then removed"}};
    for (const char *kilit : {"silindi", "degisti", "klasor", "bag", "fifo"})
        for (const char *adim : {"sikistir", "geriyukle"})
            for (const bool sonrakiKasa : {false, true})
                QTest::addRow("%s, %s%s", adlar.value(kilit),
                              adim == QByteArray("sikistir") ? "compaction" : "restore",
                              sonrakiKasa ? " in a till started since" : "")
                    << QString::fromLatin1(kilit) << QString::fromLatin1(adim) << sonrakiKasa;
}

void TestKilitler::lockFileReplacedWhileATillRuns()
{
    QFETCH(QString, kilit);
    QFETCH(QString, adim);
    QFETCH(bool, sonrakiKasa);
    TestFolder tf;
    QVERIFY(tf.isValid());
    const QString vt = tf.file(QStringLiteral("data.pvx"));
    const QString anahtar = settings::databasePassword();
    QVERIFY(tf.exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES ('YEDEKTE', 'SATIS')")));
    QTemporaryDir hedef;
    const yedekleme::Sonuc yedek = yedekleme::yedekle(tf.path(), hedef.path(), QDateTime::currentDateTime());
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(tf.exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES ('SONRA', 'SATIS')")));
    VeriBaglanti::tumBaglantilariKapat();

    const QString kilitDosyasi = tf.file(klasorkilidi::KilitDosyasi);
    const bool bozukBasladi = kilit != QLatin1String("silindi") && kilit != QLatin1String("degisti");
    std::optional<Surec> kasa;
    SurecAyari ayar;
    ayar.kanallar = QProcess::ForwardedErrorChannel;
    if (bozukBasladi) {
        // The file the backup above made gives way to what stands at its name.
        const QByteArray ad = QFile::encodeName(kilitDosyasi);
        QVERIFY(QFile::remove(kilitDosyasi));
        if (kilit == QLatin1String("klasor")) {
            QVERIFY(QDir().mkpath(kilitDosyasi));
        } else if (kilit == QLatin1String("bag")) {
            QVERIFY(QFile(tf.file(QStringLiteral("baska.txt"))).open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(tf.file(QStringLiteral("baska.txt")), kilitDosyasi));
        } else {
            QCOMPARE(::mkfifo(ad.constData(), 0600), 0);
        }
        // The program itself, as a shop starts it: it holds the folder and waits on its warning
        // about the lock file, which the kernel's list of locks shows once it holds data.pvx
        // beside the engine's locks.
        ayar.ortam = QProcessEnvironment::systemEnvironment();
        ayar.ortam.insert(QStringLiteral("VELOSTRA_HOME"), tf.path());
        ayar.ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kasa.emplace(QStringLiteral(VELOSTRA_PROGRAMI), QStringList{}, ayar);
        QVERIFY(kasa->basladi());
        QTRY_VERIFY2_WITH_TIMEOUT(kilitTutuluyor(vt, "OFDLCK"), "the till holds nothing of data.pvx", 30000);
        QVERIFY(kasa->calisiyor());
        // Removed, as the warning asks.
        QCOMPARE(kilit == QLatin1String("klasor") ? ::rmdir(ad.constData()) : ::unlink(ad.constData()), 0);
    } else {
        kasa.emplace(QStringLiteral(KASA_SURECI), QStringList{QStringLiteral("ac")}, ayar);
        QByteArray ilk;
        QVERIFY2(kasa->bekle("\n", 30000, &ilk), ilk.constData());
        QCOMPARE(ilk.trimmed(), QByteArray("acik"));
        QVERIFY(QFile::remove(kilitDosyasi));
        if (kilit == QLatin1String("degisti")) {
            const QString yeni = tf.file(QStringLiteral("yeni-kilit.tmp"));
            QVERIFY(QFile(yeni).open(QIODevice::WriteOnly));
            QVERIFY(QFile::rename(yeni, kilitDosyasi));
        }
    }
    const QMap<QString, QByteArray> once = klasorOzeti(tf.path());
    QVERIFY(once.contains(QStringLiteral("data.pvx")));

    auto calistir = [&](QString *neden) {
        if (adim == QLatin1String("sikistir"))
            return vtbakim::sikistir(vt, anahtar, neden);
        const yedekleme::Sonuc sonuc = yedekleme::geriYukle(yedek.arsiv, tf.path());
        *neden = sonuc.neden;
        return sonuc.basarili;
    };
    {
        std::unique_ptr<klasorkilidi::Kilit> sonraki;
        if (sonrakiKasa) {
            sonraki = std::make_unique<klasorkilidi::Kilit>(tf.path(), klasorkilidi::Kilit::Ortak);
            QVERIFY(sonraki->alindi());
        }
        QString neden;
        QVERIFY(!calistir(&neden));
        // Told as it is: another till runs.
        QVERIFY2(neden.contains(QStringLiteral("BAŞKA BİR KASADA PROGRAM AÇIK")) ||
                     neden.contains(QStringLiteral("Başka bir kasada program açık")),
                 qPrintable(neden));
    }
    // Nothing moved, and the running till's folder is as it was.
    QCOMPARE(klasorOzeti(tf.path()), once);
    QCOMPARE(
        ikinciSurec(
            vt, anahtar,
            QStringLiteral("SELECT group_concat(barkod) FROM (SELECT barkod FROM KAYITLAR ORDER BY rowid)")),
        QStringLiteral("YEDEKTE,SONRA"));

    // Once the till is closed, the step goes ahead, and the program starts on what it left.
    if (bozukBasladi) {
        QVERIFY(kasa->calisiyor());
        kasa->bitir(Surec::Bitis::Oldur);
    } else {
        kasa->p().write("\n");
        const SurecSonucu kasaSonu = kasa->bitir();
        QVERIFY2(kasaSonu.basarili(), qPrintable(kasaSonu.aciklama()));
    }
    QString neden;
    QVERIFY2(calistir(&neden), qPrintable(neden));
    QCOMPARE(
        ikinciSurec(
            vt, anahtar,
            QStringLiteral("SELECT group_concat(barkod) FROM (SELECT barkod FROM KAYITLAR ORDER BY rowid)")),
        adim == QLatin1String("sikistir") ? QStringLiteral("YEDEKTE,SONRA") : QStringLiteral("YEDEKTE"));
    QByteArray cikti;
    QCOMPARE(programiDene(tf.path(), &cikti), 0);
    QCOMPARE(QString::fromUtf8(cikti).trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

QTEST_MAIN(TestKilitler)
#include "tst_kilitler.moc"
