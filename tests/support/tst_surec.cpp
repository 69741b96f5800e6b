// The tests' way of starting programs: what a run gives back however it ends, a program past its
// time or left behind by its test killed and reaped, and a program waited for until it says it
// is ready.

#include "tests/support/surec.h"

#include <QElapsedTimer>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

// Whether the process still exists, a zombie too (not yet reaped).
bool varMi(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

class TestSurec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runGivesWhatTheProgramDid_data();
    void runGivesWhatTheProgramDid();
    void programPastItsTimeIsKilledAndReaped();
    void programLeftBehindIsKilledAndReaped();
    void waitsUntilTheProgramSaysItIsReady();
    void endsAsAsked_data();
    void endsAsAsked();
};

void TestSurec::runGivesWhatTheProgramDid_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QByteArray>("girdi");
    QTest::addColumn<bool>("birlesik"); // the error output merged into the output
    QTest::addColumn<bool>("basladi");
    QTest::addColumn<bool>("normalBitti");
    QTest::addColumn<int>("cikisKodu");
    QTest::addColumn<QByteArray>("cikti");
    QTest::addColumn<QByteArray>("hatalar");
    const QString sh = QStringLiteral("/bin/sh");
    QTest::newRow("ends well") << sh << QStringList{"-c", "echo çıktı; echo hata >&2"} << QByteArray()
                               << false << true << true << 0 << QByteArray("çıktı\n") << QByteArray("hata\n");
    QTest::newRow("channels merged") << sh << QStringList{"-c", "echo a; echo b >&2; echo c"} << QByteArray()
                                     << true << true << true << 0 << QByteArray("a\nb\nc\n") << QByteArray();
    QTest::newRow("ends with a code") << sh << QStringList{"-c", "exit 3"} << QByteArray() << false << true
                                      << true << 3 << QByteArray() << QByteArray();
    QTest::newRow("killed by a signal") << sh << QStringList{"-c", "kill -9 $$"} << QByteArray() << false
                                        << true << false << -1 << QByteArray() << QByteArray();
    // The input is closed after it: a program that reads to the end ends.
    QTest::newRow("reads its input") << QStringLiteral("cat") << QStringList{} << QByteArray("bir\niki\n")
                                     << false << true << true << 0 << QByteArray("bir\niki\n")
                                     << QByteArray();
    QTest::newRow("a program that is not there")
        << QStringLiteral("/yok/boyle/program") << QStringList{} << QByteArray() << false << false << false
        << -1 << QByteArray() << QByteArray();
}

void TestSurec::runGivesWhatTheProgramDid()
{
    QFETCH(QString, program);
    QFETCH(QStringList, argumanlar);
    QFETCH(QByteArray, girdi);
    QFETCH(bool, birlesik);
    SurecAyari ayar;
    ayar.girdi = girdi;
    ayar.kanallar = birlesik ? QProcess::MergedChannels : QProcess::SeparateChannels;
    const SurecSonucu s = programiCalistir(program, argumanlar, ayar);
    QTEST(s.basladi, "basladi");
    QCOMPARE(s.zamanAsti, false);
    QTEST(s.normalBitti, "normalBitti");
    QTEST(s.cikisKodu, "cikisKodu");
    QTEST(s.cikti, "cikti");
    if (s.basladi)
        QTEST(s.hatalar, "hatalar");
    else
        QVERIFY2(s.aciklama().startsWith(QStringLiteral("the program did not start")),
                 qPrintable(s.aciklama()));
    QCOMPARE(s.basarili(), s.normalBitti && s.cikisKodu == 0);
    QVERIFY(!s.aciklama().isEmpty());
}

void TestSurec::programPastItsTimeIsKilledAndReaped()
{
    SurecAyari ayar;
    ayar.sureMs = 300;
    QElapsedTimer saat;
    saat.start();
    Surec surec(QStringLiteral("sleep"), {QStringLiteral("60")}, ayar);
    QVERIFY(surec.basladi());
    const qint64 pid = surec->processId();
    const SurecSonucu s = surec.bitir();
    QVERIFY2(saat.elapsed() < 20000, qPrintable(QString::number(saat.elapsed())));
    QVERIFY(s.basladi && s.zamanAsti && !s.normalBitti && !s.basarili());
    QVERIFY2(s.aciklama().contains(QStringLiteral("did not end in time")), qPrintable(s.aciklama()));
    QVERIFY(!varMi(pid));
}

void TestSurec::programLeftBehindIsKilledAndReaped()
{
    qint64 pid = 0;
    {
        Surec surec(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(surec.basladi());
        pid = surec->processId();
        QVERIFY(varMi(pid));
    }
    QVERIFY(!varMi(pid));
}

void TestSurec::waitsUntilTheProgramSaysItIsReady()
{
    Surec surec(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("sleep 0.2; echo hazır; sleep 60")});
    QByteArray okunan;
    QVERIFY(surec.bekle("hazır", 30000, &okunan));
    QCOMPARE(okunan, QByteArray("hazır\n"));
    // A text that never comes: false once the time is up, the program still running.
    QVERIFY(!surec.bekle("başka", 200));
    QVERIFY(surec.calisiyor());
    // A program that ends without saying it: false at its end, not at the time limit.
    Surec biten(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo başka")});
    QElapsedTimer saat;
    saat.start();
    QVERIFY(!biten.bekle("hazır", 60000, &okunan));
    QVERIFY(saat.elapsed() < 20000);
    QCOMPARE(okunan, QByteArray("başka\n"));
}

void TestSurec::endsAsAsked_data()
{
    QTest::addColumn<QString>("betik");
    QTest::addColumn<int>("nasil");
    QTest::addColumn<bool>("normalBitti");
    QTest::addColumn<bool>("zamanAsti");
    QTest::addColumn<QByteArray>("cikti");
    // A program that reads to the end of its input; one that says goodbye on SIGTERM; one that
    // takes no notice of SIGTERM; one killed at once.
    QTest::newRow("input closed") << "cat" << int(Surec::Bitis::GirdiyiKapat) << true << false
                                  << QByteArray("girdi");
    QTest::newRow("asked to end")
        << "trap 'echo hoşça kal; exit 0' TERM; echo hazır; while :; do sleep 0.1; done"
        << int(Surec::Bitis::Sonlandir) << true << false << QByteArray("hoşça kal\n");
    QTest::newRow("takes no notice") << "trap '' TERM; echo hazır; while :; do sleep 0.1; done"
                                     << int(Surec::Bitis::Sonlandir) << false << true << QByteArray();
    QTest::newRow("killed") << "echo hazır; sleep 60" << int(Surec::Bitis::Oldur) << false << false
                            << QByteArray();
}

void TestSurec::endsAsAsked()
{
    QFETCH(QString, betik);
    QFETCH(int, nasil);
    SurecAyari ayar;
    ayar.sureMs = 2000;
    ayar.girdi = "girdi";
    Surec surec(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), betik}, ayar);
    QVERIFY(surec.basladi());
    if (betik.contains(QStringLiteral("hazır")))
        QVERIFY(surec.bekle("hazır"));
    const qint64 pid = surec->processId();
    const SurecSonucu s = surec.bitir(Surec::Bitis(nasil));
    QTEST(s.normalBitti, "normalBitti");
    QTEST(s.zamanAsti, "zamanAsti");
    QTEST(s.cikti, "cikti");
    QVERIFY(!varMi(pid));
}

QTEST_GUILESS_MAIN(TestSurec)
#include "tst_surec.moc"
