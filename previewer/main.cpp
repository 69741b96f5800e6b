#include "platform/ceviriler.h"
#include "previewer/onizleme.h"
#include "report/raporcikti.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

// raporla FILE: shows one report file saved by Velostra until the preview is closed.
// raporla --dene FILE: a check of an installation; the report is laid out and shown as always,
// then the program says how many pages it shows and ends.
int main(int argc, char *argv[])
{
    // Without a report file there is nothing to show.
    if (argc < 2 || argv[1][0] == '\0')
        return 0;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velostra"));
    QApplication::setApplicationName(QStringLiteral("raporla"));
    QApplication::setApplicationDisplayName(QStringLiteral("ÖNİZLEME"));
    platform::qtCevirileriniYukle();
    // Only the first argument counts; Qt has taken out its own options by now.
    QStringList argumanlar = QApplication::arguments();
    const bool dene = argumanlar.size() > 1 && argumanlar.at(1) == QLatin1String("--dene");
    if (dene)
        argumanlar.removeAt(1);
    const QString dosya = argumanlar.size() > 1 ? argumanlar.at(1) : QString();
    // Qt's own options (-platform …) alone name no report either.
    if (dosya.isEmpty())
        return 0;
    // A preview's file is the previewer's while it is open and goes when it closes.
    const OnizlemeDosyasi tut(dosya);
    Onizleme onizleme;
    onizleme.raporuAc(dosya);
    onizleme.showMaximized();
    if (dene)
        QTimer::singleShot(0, &onizleme, [&onizleme] {
            QTextStream(stdout) << "Önizleme açıldı: " << onizleme.sayfaSayisi() << " sayfa" << Qt::endl;
            QApplication::quit();
        });
    app.exec();
    return 0;
}
