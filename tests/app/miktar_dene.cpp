// miktar_dene KEYS [BOX]: the till as main() wires it, on the real desktop platform. Signs the
// first user in and types KEYS into BOX (the quantity box miktartxt when not given, or the discount
// box iskontotxt) as a barcode scanner does: a key every 5 ms, each to the window that has the
// focus at that moment (a box as soon as it is up), as the window system hands keys on ("\n" is
// Enter). 700 ms after the last key it writes the box that is up ("kutu: TEXT", else "kutu yok")
// and answers it as the cashier does (its button). Then it writes what the quantity and the
// discount boxes hold ("miktar: Q", "iskonto: D") and the basket's line count, scans 8690001 into
// the barcode box, sells the basket in cash (F5, F12, F4) and leaves through the till's safe exit
// (code 0).

#include "tests/app/kasagirisi.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString tuslar =
        QApplication::arguments().value(1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    QTextStream cikti(stdout);
    const QString kutuAdi = QApplication::arguments().value(2, QStringLiteral("miktartxt"));
    constexpr int Aralik = 5;

    KasaGirisi giris;

    // Nothing may wait for a user: a run that hangs ends here.
    QTimer::singleShot(30000, &app, [&cikti] {
        cikti << "süre doldu" << Qt::endl;
        QApplication::exit(4);
    });

    QTimer::singleShot(0, &app, [&] {
        anaform *kasa = giris.girisYap(cikti);
        if (!kasa)
            return;
        kasa->activateWindow();
        auto *hedef = kasa->findChild<MetinKutusu *>(kutuAdi);
        if (!hedef) {
            cikti << "kutu bulunamadı: " << kutuAdi << Qt::endl;
            QApplication::exit(5);
            return;
        }
        hedef->setFocus();
        // Each key on a timer of its own: the key that brings a box up waits in it, and the
        // scanner goes on typing regardless.
        for (qsizetype i = 0; i < tuslar.size(); ++i) {
            const QChar c = tuslar.at(i);
            QTimer::singleShot(int(i + 1) * Aralik, &app, [c] {
                // A box that comes up takes the keys at once, as soon as a window manager can
                // give it the focus.
                QWidget *kutu = QApplication::activeModalWidget();
                QWindow *pencere =
                    kutu && kutu->windowHandle() ? kutu->windowHandle() : QGuiApplication::focusWindow();
                if (!pencere)
                    return;
                if (c == u'\n')
                    QTest::keyClick(pencere, Qt::Key_Return);
                else
                    QTest::keyClick(pencere, c.toLatin1());
            });
        }
        const int son = int(tuslar.size() + 1) * Aralik;
        QTimer::singleShot(son + 700, &app, [&cikti] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu) {
                cikti << "kutu yok" << Qt::endl;
                return;
            }
            cikti << "kutu: " << kutu->text() << Qt::endl;
            if (!kutu->buttons().isEmpty())
                kutu->buttons().first()->click();
        });
        QTimer::singleShot(son + 900, &app, [&cikti, kasa] {
            cikti << "miktar: " << kasa->miktartxt->text() << Qt::endl;
            cikti << "iskonto: " << kasa->iskontotxt->text() << Qt::endl;
            cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
            kasa->Text1->setFocus();
            QTest::keyClicks(kasa->Text1, QStringLiteral("8690001"));
            QTest::keyClick(kasa->Text1, Qt::Key_Return);
            cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
            for (Qt::Key tus : {Qt::Key_F5, Qt::Key_F12, Qt::Key_F4})
                QTest::keyClick(kasa->Text1, tus);
            cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
            // Ends the process with the safe exit's code; returning here would be a fault.
            kasa->jcbutton9->click();
            cikti << "güvenli çıkış programı bitirmedi" << Qt::endl;
            QApplication::exit(3);
        });
    });
    return app.exec();
}
