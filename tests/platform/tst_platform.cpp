#include "platform/platform.h"
#include "platform/scripted.h"

#include <QDialog>
#include <QFile>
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
    void desktopStartsProgramInWorkingFolder();
};

void TestPlatform::scriptedBoxesAnswerInOrder()
{
    platform::ScriptedScope scripted;
    QVERIFY(platform::ask(nullptr, QStringLiteral("SİLİNSİN Mİ?")));
    scripted->answers.enqueue(platform::Answer::No);
    QVERIFY(!platform::ask(nullptr, QStringLiteral("ONAYLIYOR MUSUNUZ?"), QStringLiteral("DİKKAT!")));
    QCOMPARE(platform::box(nullptr, QStringLiteral("TAMAM"), {}, platform::Icon::Critical),
             platform::Answer::Ok);
    QCOMPARE(scripted->boxTexts(), QStringList({"SİLİNSİN Mİ?", "ONAYLIYOR MUSUNUZ?", "TAMAM"}));
    QCOMPARE(scripted->boxes[0].icon, platform::Icon::Question);
    QVERIFY(scripted->boxes[1].yesNo);
    QCOMPARE(scripted->boxes[1].title, QStringLiteral("DİKKAT!"));
    QCOMPARE(scripted->boxes[2].icon, platform::Icon::Critical);
    QVERIFY(!scripted->boxes[2].yesNo);
}

void TestPlatform::scriptedScopeRestoresThePlatform()
{
    platform::Platform *before = &platform::current();
    {
        platform::ScriptedScope outer;
        QCOMPARE(&platform::current(), &*outer);
        {
            platform::ScriptedScope inner;
            QCOMPARE(&platform::current(), &*inner);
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
    QVERIFY(!dialog.isVisible());
    bool wasVisible = false;
    scripted->onModal = [&](QDialog *shown) {
        wasVisible = shown->isVisible();
        ok->click();
    };
    QCOMPARE(platform::current().execModal(&dialog), int(QDialog::Accepted));
    QVERIFY(wasVisible);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(scripted->modalCount, 2);
}

void TestPlatform::scriptedPrinterWritesPdf()
{
    platform::ScriptedScope scripted;
    QTemporaryDir folder;
    scripted->printFolder = folder.path();
    {
        std::unique_ptr<QPrinter> printer = platform::current().printer(QString());
        QVERIFY(printer);
        QPainter painter(printer.get());
        painter.drawText(100, 100, QStringLiteral("FİŞ"));
    }
    QCOMPARE(scripted->printed.size(), 1);
    QFile pdf(scripted->printed.first());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5).startsWith("%PDF"));
    scripted->hasPrinter = false;
    QVERIFY(!platform::current().printer(QString()));
}

void TestPlatform::scriptedPickersAndClock()
{
    platform::ScriptedScope scripted;
    scripted->fixedNow = QDateTime(QDate(2012, 1, 2), QTime(9, 30));
    QCOMPARE(platform::now(), QDateTime(QDate(2012, 1, 2), QTime(9, 30)));
    scripted->fileNames.enqueue(QStringLiteral("/tmp/a.xlsx"));
    QCOMPARE(platform::current().saveFileName(nullptr, QStringLiteral("KAYDET"), QString(), QString()),
             QStringLiteral("/tmp/a.xlsx"));
    QCOMPARE(platform::current().openFileName(nullptr, QStringLiteral("AÇ"), QString(), QString()),
             QString());
    QCOMPARE(scripted->dialogCaptions, QStringList({"KAYDET", "AÇ"}));
    QColor color(Qt::black);
    QVERIFY(!platform::current().chooseColor(nullptr, color));
    scripted->colors.enqueue(QColor(0, 128, 128));
    QVERIFY(platform::current().chooseColor(nullptr, color));
    QCOMPARE(color, QColor(0, 128, 128));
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
    QTRY_VERIFY(QFile::exists(out) && QFile(out).size() > 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()).trimmed(), QDir(folder.path()).canonicalPath());
    QVERIFY(!platform::current().startDetached(folder.filePath(QStringLiteral("yok")), {}, folder.path()));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
