// Resident memory of the till with its search panel open on 100,000 products (the empty search:
// every product listed), measured in a process of its own after the data was made by another.
// The baseline is the same process before the till was built (Qt and the platform loaded), and
// the products' text as the database stores it.
// Run: ./bench/bench_olcek_bellek

#include "bench/olcekverisi.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "till/urunaramapaneli.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>

using namespace olcek;

namespace {

int olc()
{
    platform::ScriptedScope sp;
    const double taban = bellekMB();
    {
        anaform f;
        f.HaklariUygula(Haklar::tumu());
        f.resize(1280, 760);
        f.show();
        if (!QTest::qWaitForWindowExposed(&f))
            return 1;
        const double kasa = bellekMB();
        f.Picture12->Ac();
        f.Picture12->urunbul->setFocus();
        // A Turkish letter has no key of its own in QTest's table: it comes as the key's text.
        QTest::sendKeyEvent(QTest::Click, f.Picture12->urunbul, Qt::Key_unknown, QStringLiteral("ç"),
                            Qt::NoModifier);
        QTest::keyClick(f.Picture12->urunbul, Qt::Key_Backspace);
        QApplication::processEvents();
        const double panel = bellekMB();
        QTextStream(stdout) << "listed in the panel: " << f.Picture12->urunsayisilbl->text() << Qt::endl;
        satir(QStringLiteral("till alone, resident"), kasa, QStringLiteral("process before the till"), taban,
              QStringLiteral("-"), "MB");
        satir(QStringLiteral("till + search panel on 100,000 products, resident"), panel,
              QStringLiteral("process before the till"), taban, QStringLiteral("< 80 MB"), "MB");
        QTextStream(stdout) << "  the panel adds " << QString::number(panel - kasa, 'f', 1) << " MB; peak "
                            << QString::number(bellekMB("VmHWM:"), 'f', 1) << " MB" << Qt::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VELOSTRA_PROGRAM_SOURCE"))
        qputenv("VELOSTRA_PROGRAM_SOURCE", VELOSTRA_PROGRAM_DIR);
    if (argc > 1 && qstrcmp(argv[1], "--olc") == 0) {
        QApplication app(argc, argv);
        return olc();
    }
    QCoreApplication app(argc, argv);
    TestFolder folder; // VELOSTRA_HOME names it for the measuring process too
    {
        platform::ScriptedScope sp;
        auto vb = folder.connect();
        if (!folder.isValid() || !urunleriEkle(*vb, 100000))
            return 1;
        QTextStream(stdout) << "products' text as stored: "
                            << QString::number(olcek::urunMetniMB(*vb), 'f', 1) << " MB" << Qt::endl;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--olc")});
    p.waitForFinished(-1);
    return p.exitCode();
}
