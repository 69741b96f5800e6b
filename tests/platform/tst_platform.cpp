/*
 * Tests the platform layer: the scripted platform that window tests install with ScriptedScope,
 * the stepped clock that drives platform::Zamanlayici timers under it, and the desktop platform's
 * program start and file dialog. While a ScriptedScope is alive, platform::current() returns its
 * scripted platform, and nested scopes put the outer one back when they end. The scripted platform
 * records boxes, modal windows, printed files, picker captions and started programs, and answers
 * from queues the test fills beforehand. Timer tests move the clock with saat.ilerlet and compare
 * the ticks that fire; without a scope, the timers run on the Qt event loop.
 */
#include "platform/masaustu.h"
#include "platform/platform.h"
#include "platform/scripted.h"
#include "platform/zamanlayici.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The scripted platform every window test relies on, and the parts of the desktop one that run
// without a desktop.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptedBoxesAnswerInOrder();
    void scriptedScopeRestoresThePlatform();
    void scriptedModalNeverBlocks();
    void scriptedPrinterWritesPdf();
    void scriptedPickersAndClock();
    void steppedTimersFireInTimeOrder();
    void steppedTimerHandlersChangeTimers();
    void steppedClockOutlivedByTimers();
    void timersRunOnEventLoopWithoutClock();
    void desktopStartsProgramInWorkingFolder();
    void desktopFileDialogStartsInAFolderThatIsThere_data();
    void desktopFileDialogStartsInAFolderThatIsThere();
};

void TestPlatform::scriptedBoxesAnswerInOrder()
{
    platform::ScriptedScope scripted;
    // The answer queue is still empty here, and ask still returns true.
    QVERIFY(platform::ask(nullptr, QStringLiteral("SİLİNSİN Mİ?")));
    // Queued answers are taken in the order the boxes come, so this No goes to the next question.
    scripted->answers.enqueue(platform::Answer::No);
    QVERIFY(!platform::ask(nullptr, QStringLiteral("ONAYLIYOR MUSUNUZ?"), QStringLiteral("DİKKAT!")));
    QCOMPARE(platform::box(nullptr, QStringLiteral("TAMAM"), {}, platform::Icon::Critical),
             platform::Answer::Ok);
    // Every box is recorded in the order shown, the one answered from the queue included.
    QCOMPARE(scripted->boxTexts(), QStringList({"SİLİNSİN Mİ?", "ONAYLIYOR MUSUNUZ?", "TAMAM"}));
    // ask was given no icon, yet it is recorded with the Question icon and, as index 1 shows, as a
    // yes/no box.
    QCOMPARE(scripted->boxes[0].icon, platform::Icon::Question);
    QVERIFY(scripted->boxes[1].yesNo);
    QCOMPARE(scripted->boxes[1].title, QStringLiteral("DİKKAT!"));
    QCOMPARE(scripted->boxes[2].icon, platform::Icon::Critical);
    QVERIFY(!scripted->boxes[2].yesNo);
}

void TestPlatform::scriptedScopeRestoresThePlatform()
{
    // Kept so the test can check that leaving the outermost scope puts back whatever platform was
    // current before.
    platform::Platform *before = &platform::current();
    {
        platform::ScriptedScope outer;
        QCOMPARE(&platform::current(), &*outer);
        {
            platform::ScriptedScope inner;
            QCOMPARE(&platform::current(), &*inner);
            // This box goes to the inner platform only, which is why the outer one has recorded no
            // boxes at 413.
            platform::box(nullptr, QStringLiteral("İÇ"));
        }
        QCOMPARE(&platform::current(), &*outer);
        QVERIFY(outer->boxes.isEmpty());
    }
    QCOMPARE(&platform::current(), before);
}

void TestPlatform::scriptedModalNeverBlocks()
{
    platform::ScriptedScope scripted;
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("&Onayla"), &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Without a handler the window is shown and closed at once.
    QCOMPARE(scripted->execModal(&dialog), int(QDialog::Rejected));
    // Without a handler execModal still shows the window, and it is hidden again when the call
    // returns.
    QVERIFY(!dialog.isVisible());
    bool wasVisible = false;
    // The handler runs while the dialog is shown; the click accepts it, and execModal returns that
    // result.
    scripted->onModal = [&](QDialog *shown) {
        wasVisible = shown->isVisible();
        ok->click();
    };
    QCOMPARE(platform::current().execModal(&dialog), int(QDialog::Accepted));
    QVERIFY(wasVisible);
    QVERIFY(!dialog.isVisible());
    // Both calls count, the one without a handler included.
    QCOMPARE(scripted->modalCount, 2);
}

void TestPlatform::scriptedPrinterWritesPdf()
{
    platform::ScriptedScope scripted;
    QTemporaryDir folder;
    // Scripted printers write their PDF files into printFolder, and each file's path is added to
    // printed.
    scripted->printFolder = folder.path();
    {
        // The printer and painter live only in this block, so painting has ended and the file is
        // written before printed is read.
        std::unique_ptr<QPrinter> printer = platform::current().printer(QString());
        QVERIFY(printer);
        QPainter painter(printer.get());
        painter.drawText(100, 100, QStringLiteral("FİŞ"));
    }
    QCOMPARE(scripted->printed.size(), 1);
    QFile pdf(scripted->printed.first());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes "%PDF".
    QVERIFY(pdf.read(5).startsWith("%PDF"));
    // With hasPrinter off, printer() hands back no printer at all.
    scripted->hasPrinter = false;
    QVERIFY(!platform::current().printer(QString()));
}

void TestPlatform::scriptedPickersAndClock()
{
    platform::ScriptedScope scripted;
    // fixedNow pins platform::now() to this moment.
    scripted->fixedNow = QDateTime(QDate(2012, 1, 2), QTime(9, 30));
    QCOMPARE(platform::now(), QDateTime(QDate(2012, 1, 2), QTime(9, 30)));
    scripted->fileNames.enqueue(QStringLiteral("/tmp/a.xlsx"));
    QCOMPARE(platform::current().saveFileName(nullptr, QStringLiteral("KAYDET"), QString(), QString()),
             QStringLiteral("/tmp/a.xlsx"));
    // The one queued name went to the save dialog, so the open dialog gets an empty string; both
    // captions are still recorded.
    QCOMPARE(platform::current().openFileName(nullptr, QStringLiteral("AÇ"), QString(), QString()),
             QString());
    QCOMPARE(scripted->dialogCaptions, QStringList({"KAYDET", "AÇ"}));
    QColor color(Qt::black);
    QVERIFY(!platform::current().chooseColor(nullptr, color));
    scripted->colors.enqueue(QColor(0, 128, 128));
    QVERIFY(platform::current().chooseColor(nullptr, color));
    QCOMPARE(color, QColor(0, 128, 128));
    // The program, its arguments and its working folder are recorded, and the argument with a
    // blank stays one entry.
    QVERIFY(
        platform::current().startDetached(QStringLiteral("raporla"), {"a b.fr3"}, QStringLiteral("/tmp")));
    QCOMPARE(scripted->started.first().arguments, QStringList({"a b.fr3"}));
    QCOMPARE(scripted->started.first().workingFolder, QStringLiteral("/tmp"));
}

void TestPlatform::desktopStartsProgramInWorkingFolder()
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("cikti.txt"));
    // The argument with blanks arrives as one argument; the program runs in the given folder.
    QVERIFY(platform::current().startDetached(QStringLiteral("/bin/sh"),
                                              {QStringLiteral("-c"), QStringLiteral("pwd > \"$0\""), out},
                                              folder.path()));
    // The program runs detached, so the test waits until sh has written the file; with sh -c the
    // first argument after the script becomes $0, here the output path.
    QTRY_VERIFY(QFile::exists(out) && QFile(out).size() > 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared with the canonical path, since the temporary folder's path may differ from the
    // resolved one that pwd prints.
    QCOMPARE(QString::fromLocal8Bit(file.readAll()).trimmed(), QDir(folder.path()).canonicalPath());
    // A program that does not exist makes startDetached return false.
    QVERIFY(!platform::current().startDetached(folder.filePath(QStringLiteral("yok")), {}, folder.path()));
}

void TestPlatform::steppedTimersFireInTimeOrder()
{
    platform::ScriptedScope scripted;
    QStringList ticks;
    platform::Zamanlayici a, b, once;
    a.setInterval(300);
    b.setInterval(500);
    once.setSingleShot(true);
    once.setInterval(400);
    for (auto [timer, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{&once, "once"}})
        connect(timer, &platform::Zamanlayici::timeout, this, [&ticks, &scripted, name] {
            ticks << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(scripted->saat.simdi());
        });
    // All three start at 0: a ticks every 300 ms, b every 500 ms, once at 400 ms only.
    a.start();
    b.start();
    once.start();
    QVERIFY(a.isActive() && b.isActive() && once.isActive());
    QCOMPARE(scripted->saat.calisanSayisi(), 3);
    // The earliest tick is a at 300, so after 299 ms nothing has fired.
    scripted->saat.ilerlet(299);
    QVERIFY(ticks.isEmpty());
    // 299 + 701 = 1000, and b's tick due at exactly 1000 is included in the step.
    scripted->saat.ilerlet(701);
    QCOMPARE(ticks, QStringList({"a@300", "once@400", "b@500", "a@600", "a@900", "b@1000"}));
    // A single-shot timer is no longer active once it has fired.
    QVERIFY(!once.isActive());
    QCOMPARE(scripted->saat.simdi(), 1000);
    // Two timers due at one moment tick in the order they were started.
    ticks.clear();
    // start(100) sets the interval and counts it from now, so both timers are due at 1100.
    a.start(100);
    b.start(100);
    scripted->saat.ilerlet(100);
    QCOMPARE(ticks, QStringList({"a@1100", "b@1100"}));
    // A stopped timer ticks no more; the clock moves on all the same.
    a.stop();
    b.stop();
    QCOMPARE(scripted->saat.calisanSayisi(), 0);
    // With no timers running, the clock still moves from 1100 to 6100.
    scripted->saat.ilerlet(5000);
    QCOMPARE(ticks.size(), 2);
    QCOMPARE(scripted->saat.simdi(), 6100);
}

void TestPlatform::steppedTimerHandlersChangeTimers()
{
    platform::ScriptedScope scripted;
    platform::Zamanlayici first, second;
    first.setInterval(10);
    second.setInterval(25);
    int firstTicks = 0, secondTicks = 0;
    // The first timer starts the second on its third tick and stops itself.
    connect(&first, &platform::Zamanlayici::timeout, this, [&] {
        // first ticks at 10, 20 and 30; on the third it stops and starts second at 30, which is
        // then due at 55.
        if (++firstTicks == 3) {
            first.stop();
            second.start();
        }
    });
    connect(&second, &platform::Zamanlayici::timeout, this, [&] { ++secondTicks; });
    first.start();
    scripted->saat.ilerlet(54);
    QCOMPARE(firstTicks, 3);
    QCOMPARE(secondTicks, 0); // started at 30, due at 55
    // 54 + 1 = 55, second's first tick.
    scripted->saat.ilerlet(1);
    QCOMPARE(secondTicks, 1);
    // A new interval starts the running timer's interval again.
    scripted->saat.ilerlet(20);
    // The interval counts again from 75, so the next tick is due at 175 and not at 155 or 105; 174
    // shows none, 175 shows one.
    second.setInterval(100);
    scripted->saat.ilerlet(99);
    QCOMPARE(secondTicks, 1);
    scripted->saat.ilerlet(1);
    QCOMPARE(secondTicks, 2);
    // A timer of interval 0 ticks at the next step, then once a millisecond on this clock, so a
    // step always ends.
    second.stop();
    platform::Zamanlayici zero;
    int zeroTicks = 0;
    connect(&zero, &platform::Zamanlayici::timeout, this, [&] { ++zeroTicks; });
    // Interval 0 ticks once on a step of 0 ms, then once for each of the next 5 milliseconds, 6
    // ticks in all.
    zero.start(0);
    scripted->saat.ilerlet(0);
    QCOMPARE(zeroTicks, 1);
    scripted->saat.ilerlet(5);
    QCOMPARE(zeroTicks, 6);
    zero.stop();
    // One shot through the clock.
    bool shot = false;
    // The static single shot also runs on the scripted clock while the scope is alive, due 2000 ms
    // from now.
    platform::Zamanlayici::singleShot(2000, this, [&shot] { shot = true; });
    scripted->saat.ilerlet(1999);
    QVERIFY(!shot);
    scripted->saat.ilerlet(1);
    QVERIFY(shot);
}

void TestPlatform::steppedClockOutlivedByTimers()
{
    // Declared outside the scope so that it outlives the scripted clock it starts on.
    platform::Zamanlayici kept;
    {
        platform::ScriptedScope scripted;
        auto gone = std::make_unique<platform::Zamanlayici>();
        gone->start(10);
        kept.start(10);
        QCOMPARE(scripted->saat.calisanSayisi(), 2);
        // A timer destroyed while it runs leaves the clock.
        gone.reset();
        QCOMPARE(scripted->saat.calisanSayisi(), 1);
    }
    // The clock is gone: the timer that ran on it is stopped, and starts on the event loop.
    QVERIFY(!kept.isActive());
    bool ticked = false;
    connect(&kept, &platform::Zamanlayici::timeout, this, [&ticked] { ticked = true; });
    kept.setSingleShot(true);
    // With no scope alive, start uses the event loop, which QTRY_VERIFY keeps processing while it
    // waits.
    kept.start(1);
    QVERIFY(kept.isActive());
    QTRY_VERIFY(ticked);
    QVERIFY(!kept.isActive());
}

void TestPlatform::timersRunOnEventLoopWithoutClock()
{
    platform::Zamanlayici timer;
    int ticks = 0;
    connect(&timer, &platform::Zamanlayici::timeout, this, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    // No scope is open, so the ticks come from the real event loop that QTRY_COMPARE runs.
    timer.start(1);
    QTRY_COMPARE(ticks, 3);
    QVERIFY(!timer.isActive());
}

void TestPlatform::desktopFileDialogStartsInAFolderThatIsThere_data()
{
    // The folder or suggested file a dialog is given (under a folder of the test's) and the folder
    // it opens in; "~" is the home folder.
    QTest::addColumn<QString>("verilen");
    QTest::addColumn<QString>("acilan");
    QTest::newRow("a folder") << "belgeler"
                              << "belgeler";
    QTest::newRow("a name in a folder that is there") << "belgeler/rapor.pdf"
                                                      << "belgeler";
    QTest::newRow("a name in a folder that is not there") << "yok/rapor.pdf"
                                                          << "~";
    QTest::newRow("nothing") << ""
                             << "~";
}

void TestPlatform::desktopFileDialogStartsInAFolderThatIsThere()
{
    QFETCH(QString, verilen);
    QFETCH(QString, acilan);
    QTemporaryDir folder;
    // Only "belgeler" is created, so the "yok" row has no folder to open in and falls back to
    // home.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("belgeler")));
    // An empty given path is passed as a null string; the dialog's directory is checked without
    // showing it.
    const auto dialog = platform::dosyaDialogu(nullptr, QStringLiteral("KAYDET"),
                                               verilen.isEmpty() ? QString() : folder.filePath(verilen),
                                               QStringLiteral("PDF dosyası (*.pdf)"));
    // "~" stands for the home folder; any other expected folder is taken under the temporary
    // folder.
    const QString beklenen = acilan == u"~" ? QDir::homePath() : folder.filePath(acilan);
    QCOMPARE(dialog->directory().absolutePath(), QDir(beklenen).absolutePath());
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
