// Resident memory of the real program as a shop runs it: the velostra executable of the build,
// started on a program folder of 100,000 products (or the number given; realistic Turkish names),
// through its splash, start-up and sign-in (the first user and password), to the till, then its
// search panel opened with its button on the shop's products. A small driver loaded into that process as a Qt
// plugin (bellek_surucu) presses the buttons and reads the memory; it says how much of the figure is its own.
// Under a real X server: run it under Xvfb,
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_bellek_masaustu [products]
//
// The data is made by this process; the program starts from nothing. Its baseline is the same
// process once the sign-in window is up (Qt, the platform and the start-up windows loaded), and
// the products' text as the database stores it.

#include "bench/olcekverisi.h"
#include "common/settings.h"
#include "common/yerbayraklari.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>
#include <QProcess>

using namespace olcek;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("VELOSTRA_PROGRAM_SOURCE"))
        qputenv("VELOSTRA_PROGRAM_SOURCE", VELOSTRA_PROGRAM_DIR);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "no X server: run under xvfb-run" << Qt::endl;
        return 1;
    }
    const int urunSayisi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    QCoreApplication app(argc, argv);
    TestFolder folder; // VELOSTRA_HOME names it for the program too
    QString kullanici, sifre;
    {
        platform::ScriptedScope sp;
        auto vb = folder.connect();
        if (!folder.isValid() || !urunleriEkle(*vb, urunSayisi))
            return 1;
        QTextStream(stdout) << urunSayisi << " products; their text as stored: "
                            << QString::number(olcek::urunMetniMB(*vb), 'f', 1) << " MB" << Qt::endl;
        kullanici = settings::firstUserName();
        sifre = settings::firstUserPassword();
    }
    // The till sells in the shop: its search panel opens on the shop's products (three in four),
    // as the flag the panel keeps says.
    if (QFile flag(folder.file(MagazaBayragi)); !flag.open(QIODevice::WriteOnly))
        return 1;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"),
               QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("velostrabellek"));
    env.insert(QStringLiteral("VELOSTRA_BENCH_KULLANICI"), kullanici);
    env.insert(QStringLiteral("VELOSTRA_BENCH_SIFRE"), sifre);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELOSTRA_PROGRAM_DIR "/velostra"), {});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        QTextStream(stderr) << "the program did not end normally" << Qt::endl;
        return 1;
    }
    return p.exitCode();
}
