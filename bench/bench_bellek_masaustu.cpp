// Resident memory of the program on the desktop platform, as a shop runs it: the splash, the
// sign-in (the first user and password typed into the sign-in window), the till, then its search
// panel opened with its button on 100,000 products (or the number given). The program's windows
// and wiring are the real program's (sign-in, till, search panel, the desktop's boxes, sounds and
// timers), under a real X server: run it under Xvfb,
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_bellek_masaustu [products]
//
// The data is made by another process; the measuring process starts from nothing. Its baseline is
// the same process once the sign-in window is up (Qt, the platform and the start-up windows
// loaded), and the products' text as the database stores it.

#include "app/satisekrani.h"
#include "bench/olcekverisi.h"
#include "common/dugme.h"
#include "common/metinkutusu.h"
#include "platform/ceviriler.h"
#include "platform/scripted.h"
#include "startup/sistemegirfrm.h"
#include "startup/splah.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "till/urunaramapaneli.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

using namespace olcek;

namespace {

anaform *kasa = nullptr;

anaform &kasayiYukle()
{
    if (!kasa)
        kasa = new anaform;
    return *kasa;
}

int olc()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    int argc = 1;
    char ad[] = "velostra";
    char *argv[] = {ad, nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velostra"));
    platform::qtCevirileriniYukle();
    sistemegirfrm giris;
    satisEkraniniBagla(giris, kasayiYukle);
    splah acilis(&giris);
    acilis.show();

    double giriste = 0;
    double kasada = 0;
    int adim = 0;
    QTimer surucu;
    QObject::connect(&surucu, &QTimer::timeout, [&] {
        switch (adim) {
        case 0: // the sign-in window is up: the first user and the password
            if (!giris.isVisible())
                return;
            giriste = bellekMB();
            giris.Combo1->setCurrentText(settings::firstUserName());
            giris.xpText1->setText(settings::firstUserPassword());
            giris.Button1->click();
            adim = 1;
            return;
        case 1: // the till is up: its search panel
            if (!kasa || !kasa->isVisible())
                return;
            kasada = bellekMB();
            kasa->Button4->click();
            adim = 2;
            return;
        case 2: // the panel lists the products; the event loop runs on a while
            if (!kasa->Picture12->acik() || kasa->Picture12->urunsayisilbl->text() == QLatin1String("0"))
                return;
            adim = 3;
            QTimer::singleShot(3000, [&] {
                QTextStream(stdout) << "listed in the panel: " << kasa->Picture12->urunsayisilbl->text()
                                    << Qt::endl;
                satir(QStringLiteral("desktop program signed in, till shown, resident"), kasada,
                      QStringLiteral("the same process at its sign-in window"), giriste, QStringLiteral("-"),
                      "MB");
                satir(QStringLiteral("desktop program, till + search panel open, resident"), bellekMB(),
                      QStringLiteral("the same process at its sign-in window"), giriste,
                      QStringLiteral("< 80 MB"), "MB");
                satir(QStringLiteral("desktop program, till + search panel open, peak"), bellekMB("VmHWM:"),
                      QStringLiteral("the same process at its sign-in window"), giriste,
                      QStringLiteral("< 90 MB"), "MB");
                ::_exit(0);
            });
            return;
        default:
            return;
        }
    });
    surucu.start(50);
    QTimer::singleShot(120000, [] {
        QTextStream(stderr) << "the program did not reach the search panel" << Qt::endl;
        ::_exit(1);
    });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("VELOSTRA_PROGRAM_SOURCE"))
        qputenv("VELOSTRA_PROGRAM_SOURCE", VELOSTRA_PROGRAM_DIR);
    if (argc > 1 && qstrcmp(argv[1], "--olc") == 0)
        return olc();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "no X server: run under xvfb-run" << Qt::endl;
        return 1;
    }
    const int urunSayisi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    QCoreApplication app(argc, argv);
    TestFolder folder; // VELOSTRA_HOME names it for the measuring process too
    {
        platform::ScriptedScope sp;
        auto vb = folder.connect();
        if (!folder.isValid() || !urunleriEkle(*vb, urunSayisi))
            return 1;
        QTextStream(stdout) << urunSayisi << " products; their text as stored: "
                            << QString::number(olcek::urunMetniMB(*vb), 'f', 1) << " MB" << Qt::endl;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--olc")});
    p.waitForFinished(-1);
    return p.exitCode();
}
