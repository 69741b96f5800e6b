// The locks SQLite holds on data.pvx survive what the program does beside its connections: a
// file dialog shown on the program folder, a backup. Linux drops every lock a process holds on a
// file when any descriptor of it is closed; a second process that opens and closes the database
// afterwards would then take the file for its own, merge and delete the log, and every sale the
// program writes next would go into a deleted file.

#include "common/settings.h"
#include "maintenance/yedekleme.h"
#include "platform/masaustu.h"
#include "tests/startup/yardim.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

class TestKilitler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void salesSurviveASecondProcess_data();
    void salesSurviveASecondProcess();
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

QTEST_MAIN(TestKilitler)
#include "tst_kilitler.moc"
