// ses_cal FILE…: plays each file through the real desktop platform the way the till does
// (SesCal), one after another, then says how many it played and ends normally. Each file is
// played on its own turn of the event loop, and the program ends on a later turn: what a sound
// does on the event loop (loading, failing, starting to play) happens while the program runs.

#include "ui/yardimcilar.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <functional>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList dosyalar = QApplication::arguments().mid(1);
    qsizetype sira = 0;
    std::function<void()> adim = [&] {
        if (sira < dosyalar.size()) {
            SesCal(dosyalar.at(sira++));
            QTimer::singleShot(0, &app, adim);
            return;
        }
        QTextStream(stdout) << sira << " ses çalındı" << Qt::endl;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    };
    QTimer::singleShot(0, &app, adim);
    return app.exec();
}
