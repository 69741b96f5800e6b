// ekran_dene: the till as main() wires it, on the real desktop platform and whatever screen the
// platform gives (an X server under a window manager, or the offscreen platform). Signs the first user in,
// lets the till come up as it does in a shop (opened maximised, and never smaller than its least size, as a
// window manager keeps it), presses into the quantity box as a cashier does, which brings the on-screen
// keypad up, and writes where things stand on the screen, one line each, "NAME: x y width height" in the
// screen's coordinates:
//   ekran       the screen's available area
//   pencere     the till with its frame
//   cerceve     the frame's left, top (its title bar), right and bottom edges
//   sanalklavye the keypad
//   each control a cashier must see and reach: the total, the safe exit, the favourite groups'
//   "Resimli Ürünlerim", the 30 favourite buttons, the critical-stock light and "Fiyat Gör";
//   a control that its window or a panel cuts (or that is not shown) is written "NAME: kesik".
// Then "yazi: POINTS" for the total's type and "enaz: W H" for the till's least size, and it
// leaves through the till's safe exit (code 0). With an argument, the till's picture with the keypad
// up is saved under that name.

#include "tests/app/kasagirisi.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// The part of the control its window shows: cut by every widget it lies in.
QRect gorunenAlan(const QWidget *w)
{
    QRect alan(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget *ust = w->parentWidget(); ust; ust = ust->parentWidget())
        alan &= QRect(ust->mapToGlobal(QPoint(0, 0)), ust->size());
    return alan;
}

QString dikdortgen(const QRect &r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream cikti(stdout);

    const KutuKapatici kutuKapatici(cikti);
    QTimer::singleShot(30000, &app, [&cikti] {
        cikti << "süre doldu" << Qt::endl;
        QApplication::exit(4);
    });

    KasaGirisi giris;
    anaform *kasa = nullptr;
    QTimer::singleShot(0, &app, [&] {
        kasa = giris.girisYap(cikti);
        if (!kasa)
            return;
        // The window system maximises it and the layouts settle on the event loop; on X the
        // window manager frames it first.
        QTimer::singleShot(300, &app, [&] {
            if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
                // A window manager never gives a window less than its least size (the offscreen
                // platform does): the till stands as a shop's screen shows it.
                if (kasa->width() < kasa->minimumWidth() || kasa->height() < kasa->minimumHeight())
                    kasa->resize(kasa->size().expandedTo(kasa->minimumSize()));
            } else {
                // Without a window manager the frame stays empty, which the caller reads.
                if (!QTest::qWaitFor([&] { return !kasa->windowHandle()->frameMargins().isNull(); }, 10000))
                    cikti << "pencere yöneticisi çerçevelemedi" << Qt::endl;
                QTest::qWait(300);
            }
            QCoreApplication::processEvents();
            QTest::mouseClick(kasa->miktartxt, Qt::LeftButton);
            QTimer::singleShot(200, &app, [&] {
                const QScreen *ekran = kasa->screen();
                cikti << "ekran: " << dikdortgen(ekran->availableGeometry()) << Qt::endl;
                cikti << "pencere: " << dikdortgen(kasa->frameGeometry()) << Qt::endl;
                const QMargins c = kasa->windowHandle()->frameMargins();
                cikti << "cerceve: " << c.left() << ' ' << c.top() << ' ' << c.right() << ' ' << c.bottom()
                      << Qt::endl;
                QList<QWidget *> kontroller{kasa->sanalklavye,        kasa->toptutar, kasa->jcbutton9,
                                            kasa->favoriler->Option2, kasa->kir_gri,  kasa->fiyatgor};
                for (Dugme *d : kasa->favoriler->h)
                    kontroller << d;
                for (const QWidget *w : std::as_const(kontroller)) {
                    const QRect tum(w->mapToGlobal(QPoint(0, 0)), w->size());
                    if (w->isVisible() && gorunenAlan(w) == tum)
                        cikti << w->objectName() << ": " << dikdortgen(tum) << Qt::endl;
                    else
                        cikti << w->objectName() << ": kesik" << Qt::endl;
                }
                cikti << "yazi: " << kasa->toptutar->font().pointSizeF() << Qt::endl;
                cikti << "enaz: " << kasa->minimumWidth() << ' ' << kasa->minimumHeight() << Qt::endl;
                if (const QString resim = QApplication::arguments().value(1); !resim.isEmpty())
                    kasa->grab().save(resim);
                // Ends the process with the safe exit's code; returning here would be a fault.
                kasa->jcbutton9->click();
                cikti << "güvenli çıkış programı bitirmedi" << Qt::endl;
                QApplication::exit(3);
            });
        });
    });
    return app.exec();
}
