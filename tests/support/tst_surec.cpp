// The tests' way of starting programs: what a run gives back however it ends, a program past its
// time or left behind by its test killed and reaped, the programs it started ended with it, and a
// program waited for until it says it is ready; and the same of a part of the test forked.

#include "tests/support/surec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <optional>

#include <unistd.h>

namespace {

// Whether the process still exists, a zombie too (not yet reaped).
bool varMi(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

// Whether the process runs: it exists and has not ended. A process the test did not start (a
// program's child) is reaped by whoever adopts it, if at all: ended, it may stay a zombie.
bool calisiyorMu(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state …": the state follows the name's closing bracket.
    const QByteArray satir = stat.readAll();
    const qsizetype kapanis = satir.lastIndexOf(')');
    return kapanis > 0 && satir.size() > kapanis + 2 && satir.at(kapanis + 2) != 'Z' &&
           satir.at(kapanis + 2) != 'X';
}

// The process a forked child started, as the child reports it on a pipe.
class TorunBorusu
{
public:
    TorunBorusu() { m_acik = ::pipe(m_uclar) == 0; }
    ~TorunBorusu()
    {
        if (m_acik) {
            ::close(m_uclar[0]);
            ::close(m_uclar[1]);
        }
    }
    // In the child: forks a grandchild that waits for a signal, says its id, gives kod.
    int torunBaslat(int kod) const
    {
        const pid_t torun = ::fork();
        if (torun == 0) {
            ::pause();
            ::_exit(0);
        }
        return ::write(m_uclar[1], &torun, sizeof torun) == ssize_t(sizeof torun) ? kod : 99;
    }
    // In the test: the grandchild's id.
    pid_t torun() const
    {
        pid_t torun = 0;
        return m_acik && ::read(m_uclar[0], &torun, sizeof torun) == ssize_t(sizeof torun) ? torun : 0;
    }

private:
    int m_uclar[2] = {-1, -1};
    bool m_acik = false;
};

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
    void whatTheProgramStartedEndsWithIt_data();
    void whatTheProgramStartedEndsWithIt();
    void forkedChildEndsAsItEnded_data();
    void forkedChildEndsAsItEnded();
    void forkedChildPastItsTimeOrLeftBehindIsKilledAndReaped_data();
    void forkedChildPastItsTimeOrLeftBehindIsKilledAndReaped();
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

void TestSurec::whatTheProgramStartedEndsWithIt_data()
{
    // A shell that starts a program and waits for it (as an installer starts the server it sets
    // up), or leaves it running behind its own end; each row ends the shell another way.
    QTest::addColumn<QString>("betik");
    QTest::addColumn<int>("nasil"); // -1: the test leaves it behind
    QTest::addColumn<int>("sureMs");
    QTest::addColumn<bool>("normalBitti");
    QTest::addColumn<bool>("zamanAsti");
    const QString bekleyen = QStringLiteral("sleep 60 & echo $!; wait");
    QTest::newRow("past its time limit") << bekleyen << int(Surec::Bitis::Bekle) << 300 << false << true;
    QTest::newRow("asked to end") << bekleyen << int(Surec::Bitis::Sonlandir) << 30000 << false << false;
    QTest::newRow("killed") << bekleyen << int(Surec::Bitis::Oldur) << 30000 << false << false;
    QTest::newRow("left behind by its test") << bekleyen << -1 << 30000 << false << false;
    QTest::newRow("its child left running at its end") << QStringLiteral("sleep 60 >/dev/null 2>&1 & echo $!")
                                                       << int(Surec::Bitis::Bekle) << 30000 << true << false;
}

void TestSurec::whatTheProgramStartedEndsWithIt()
{
    QFETCH(QString, betik);
    QFETCH(int, nasil);
    QFETCH(int, sureMs);
    SurecAyari ayar;
    ayar.sureMs = sureMs;
    qint64 torun = 0;
    qint64 pid = 0;
    {
        Surec surec(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), betik}, ayar);
        QVERIFY(surec.basladi());
        pid = surec->processId();
        QByteArray okunan;
        QVERIFY(surec.bekle("\n", 30000, &okunan));
        torun = okunan.trimmed().toLongLong();
        QVERIFY2(calisiyorMu(torun), okunan.constData());
        if (nasil >= 0) {
            const SurecSonucu s = surec.bitir(Surec::Bitis(nasil));
            QVERIFY2(s.basladi, qPrintable(s.aciklama()));
            QTEST(s.normalBitti, "normalBitti");
            QTEST(s.zamanAsti, "zamanAsti");
        }
    }
    QVERIFY(!varMi(pid));
    // Killed: it ends within moments, its zombie reaped by whoever adopted it.
    QTRY_VERIFY2(!calisiyorMu(torun), qPrintable(QString::number(torun)));
}

void TestSurec::forkedChildEndsAsItEnded_data()
{
    QTest::addColumn<int>("ne"); // 0: ends with 7, 1: killed by a signal, 2: starts a child, ends with 5
    QTest::addColumn<bool>("normalBitti");
    QTest::addColumn<int>("cikisKodu");
    QTest::newRow("ends with a code") << 0 << true << 7;
    QTest::newRow("killed by a signal") << 1 << false << -1;
    QTest::newRow("its child left running at its end") << 2 << true << 5;
}

void TestSurec::forkedChildEndsAsItEnded()
{
    QFETCH(int, ne);
    const TorunBorusu boru;
    Cocuk cocuk([&] {
        if (ne == 1)
            ::raise(SIGKILL);
        return ne == 2 ? boru.torunBaslat(5) : 7;
    });
    QVERIFY(cocuk.basladi());
    const pid_t torun = ne == 2 ? boru.torun() : 0;
    const SurecSonucu s = cocuk.bekle();
    QVERIFY(s.basladi);
    QCOMPARE(s.zamanAsti, false);
    QTEST(s.normalBitti, "normalBitti");
    QTEST(s.cikisKodu, "cikisKodu");
    QVERIFY(!cocuk.calisiyor());
    QVERIFY(!varMi(cocuk.pid()));
    if (ne == 2) {
        QVERIFY(torun > 0);
        QTRY_VERIFY2(!calisiyorMu(torun), qPrintable(QString::number(torun)));
    }
}

void TestSurec::forkedChildPastItsTimeOrLeftBehindIsKilledAndReaped_data()
{
    QTest::addColumn<bool>("birakilan"); // left behind by its test, not waited for
    QTest::newRow("past its time limit") << false;
    QTest::newRow("left behind by its test") << true;
}

void TestSurec::forkedChildPastItsTimeOrLeftBehindIsKilledAndReaped()
{
    QFETCH(bool, birakilan);
    const TorunBorusu boru;
    pid_t pid = 0;
    pid_t torun = 0;
    {
        // A child that starts its own and then waits for a signal that never comes.
        Cocuk cocuk([&] {
            boru.torunBaslat(0);
            ::pause();
            return 0;
        });
        QVERIFY(cocuk.basladi());
        pid = cocuk.pid();
        torun = boru.torun();
        QVERIFY(calisiyorMu(torun));
        QVERIFY(cocuk.calisiyor());
        if (!birakilan) {
            const SurecSonucu s = cocuk.bekle(300);
            QVERIFY(s.basladi && s.zamanAsti && !s.normalBitti && !s.basarili());
            QVERIFY(!cocuk.calisiyor());
        }
    }
    QVERIFY(!varMi(pid));
    QTRY_VERIFY2(!calisiyorMu(torun), qPrintable(QString::number(torun)));
}

QTEST_GUILESS_MAIN(TestSurec)
#include "tst_surec.moc"
