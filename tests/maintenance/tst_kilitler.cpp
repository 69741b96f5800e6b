// The locks SQLite holds on data.pvx survive what the program does beside its connections: a
// file dialog shown on the program folder, a backup. Linux drops every lock a process holds on a
// file when any descriptor of it is closed; a second process that opens and closes the database
// afterwards would then take the file for its own, merge and delete the log, and every sale the
// program writes next would go into a deleted file.

#include "common/settings.h"
#include "maintenance/yedek_al_2012.h"
#include "maintenance/yedekleme.h"
#include "options/secenek_satis_ekran.h"
#include "platform/masaustu.h"
#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/hizliuruneklefrm.h"
#include "products/urunler.h"
#include "tests/support/pencereyardimi.h"
#include "ui/dugme.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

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
    QVERIFY2(sp->lastBoxText().contains(
                 QStringLiteral("SEÇİLEN DOSYA PROGRAMIN VERİ TABANI DOSYASIDIR, AÇILAMAZ.\n"
                                "LÜTFEN BAŞKA BİR DOSYA SEÇİN.")),
             qPrintable(sp->boxTexts().join(QLatin1Char('|'))));
    QVERIFY(sp->exitCodes.isEmpty());

    // A second till opens and closes the file; the program's next sale still lands in it.
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("1"));
    QVERIFY(satis(QStringLiteral("B")));
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("A,B"));
}

QTEST_MAIN(TestKilitler)
#include "tst_kilitler.moc"
