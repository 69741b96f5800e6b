#include "platform/ceviriler.h"
#include "previewer/onizleme.h"

#include <QApplication>

// raporla FILE: shows one report file saved by Velostra until the preview is closed.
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
    const QStringList argumanlar = QApplication::arguments();
    const QString dosya = argumanlar.size() > 1 ? argumanlar.at(1) : QString();
    // Qt's own options (-platform …) alone name no report either.
    if (dosya.isEmpty())
        return 0;
    Onizleme onizleme;
    onizleme.raporuAc(dosya);
    onizleme.showMaximized();
    app.exec();
    return 0;
}
