// ses_cal FILE…: plays each file through the real desktop platform the way the till does
// (SesCal), one after another, then says how many it played and ends normally.

#include "common/yardimcilar.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList dosyalar = QApplication::arguments().mid(1);
    qsizetype sira = 0;
    QTimer adim;
    adim.setInterval(150);
    QObject::connect(&adim, &QTimer::timeout, &app, [&] {
        if (sira < dosyalar.size()) {
            SesCal(dosyalar.at(sira++));
            return;
        }
        adim.stop();
        QTextStream(stdout) << sira << " ses çalındı" << Qt::endl;
        // Time for the last sound to load and fail or play before the application ends.
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
    });
    adim.start();
    return app.exec();
}
