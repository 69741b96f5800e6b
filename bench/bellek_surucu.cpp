// Loaded into the real velostra program by bench_bellek_masaustu (a Qt generic plugin, named in
// QT_QPA_GENERIC_PLUGINS): it drives the program as a cashier would and reads the process's
// memory at each step. The program itself is the shipped executable, started as a shop starts it
// (splash, start-up clean-ups, schema check, sign-in); the plugin only finds its windows by their
// controls' names, types the first user and the password (VELOSTRA_BENCH_KULLANICI,
// VELOSTRA_BENCH_SIFRE) into the sign-in window, and presses the till's search panel button.
// It prints the figures and ends the process.

#include "bench/benchutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

namespace {

// The first visible top-level window holding a visible control of that name.
template <typename T> T *gorunen(const char *ad)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        T *c = w->findChild<T *>(QString::fromLatin1(ad));
        if (c && c->isVisible())
            return c;
    }
    return nullptr;
}

// Resident memory of this plugin's own mappings, in MB.
double eklentininPayi()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    double kb = 0;
    bool bizim = false;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        if (!satir.isEmpty() && !satir.startsWith("Rss:") && satir.contains('-') && satir.contains(' '))
            bizim = satir.contains("bellek_surucu");
        else if (bizim && satir.startsWith("Rss:"))
            kb += satir.mid(4).trimmed().split(' ').first().toDouble();
    }
    return kb / 1024;
}

class Surucu : public QObject
{
public:
    Surucu()
    {
        connect(&m_zaman, &QTimer::timeout, this, &Surucu::adim);
        m_zaman.start(50);
        QTimer::singleShot(180000, this, [] {
            QTextStream(stderr) << "the program did not reach the search panel" << Qt::endl;
            ::_exit(1);
        });
    }

private:
    void adim()
    {
        switch (m_adim) {
        case 0: { // the sign-in window is up: the first user and the password
            auto *kullanici = gorunen<QComboBox>("Combo1");
            auto *sifre = gorunen<QLineEdit>("xpText1");
            auto *giris = gorunen<QAbstractButton>("Button1");
            if (!kullanici || !sifre || !giris)
                return;
            m_giriste = bellekMB();
            kullanici->setCurrentText(qEnvironmentVariable("VELOSTRA_BENCH_KULLANICI"));
            sifre->setText(qEnvironmentVariable("VELOSTRA_BENCH_SIFRE"));
            giris->click();
            m_adim = 1;
            return;
        }
        case 1: { // the till is up: its search panel
            auto *dugme = gorunen<QAbstractButton>("Button4");
            if (!dugme)
                return;
            m_kasada = bellekMB();
            dugme->click();
            m_adim = 2;
            return;
        }
        case 2: { // the panel lists the place's products; the event loop runs on a while
            auto *sayi = gorunen<QLabel>("urunsayisilbl");
            if (!sayi || sayi->text() == QLatin1String("0"))
                return;
            m_adim = 3;
            QTimer::singleShot(2000, this, [this, sayi] {
                m_yerListesi = sayi->text();
                m_panelde = bellekMB();
                // A letter typed and deleted: every product listed.
                auto *kutu = gorunen<QLineEdit>("urunbul");
                if (!kutu) {
                    QTextStream(stderr) << "no search box" << Qt::endl;
                    ::_exit(1);
                }
                tus(kutu, Qt::Key_unknown, QStringLiteral("ç"));
                QTimer::singleShot(500, this, [this, kutu, sayi] {
                    tus(kutu, Qt::Key_Backspace, QString());
                    QTimer::singleShot(3000, this, [this, sayi] { bitir(sayi->text()); });
                });
            });
            return;
        }
        default:
            return;
        }
    }

    static void tus(QWidget *kutu, Qt::Key tus, const QString &metin)
    {
        QKeyEvent basildi(QEvent::KeyPress, tus, Qt::NoModifier, metin);
        QKeyEvent birakildi(QEvent::KeyRelease, tus, Qt::NoModifier, metin);
        QCoreApplication::sendEvent(kutu, &basildi);
        QCoreApplication::sendEvent(kutu, &birakildi);
    }

    void bitir(const QString &hepsi)
    {
        QTextStream(stdout) << "listed in the panel: " << m_yerListesi << " (its place), then " << hepsi
                            << " (a letter typed and deleted)" << Qt::endl;
        const QString taban = QStringLiteral("the same process at its sign-in window");
        satir(QStringLiteral("velostra signed in, till shown, resident"), m_kasada, taban, m_giriste,
              QStringLiteral("-"), "MB");
        satir(QStringLiteral("velostra, till + search panel open on its place, resident"), m_panelde, taban,
              m_giriste, QStringLiteral("< 80 MB"), "MB");
        satir(QStringLiteral("velostra, till + search panel listing every product, resident"), bellekMB(),
              taban, m_giriste, QStringLiteral("< 80 MB"), "MB");
        satir(QStringLiteral("velostra, till + search panel, peak"), bellekMB("VmHWM:"), taban, m_giriste,
              QStringLiteral("< 90 MB"), "MB");
        QTextStream(stdout) << "  (of which this driver's own code: "
                            << QString::number(eklentininPayi(), 'f', 2) << " MB)" << Qt::endl;
        // What the heap holds free but resident: after the figures, given back to see.
        const double once = bellekMB();
        malloc_trim(0);
        QTextStream(stdout) << "  (free heap memory still resident: "
                            << QString::number(once - bellekMB(), 'f', 1) << " MB)" << Qt::endl;
        ::_exit(0);
    }

    QTimer m_zaman;
    int m_adim = 0;
    double m_panelde = 0;
    QString m_yerListesi;
    double m_giriste = 0;
    double m_kasada = 0;
};

} // namespace

class BellekSurucusu : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "bellek_surucu.json")

public:
    QObject *create(const QString &, const QString &) override { return new Surucu; }
};

#include "bellek_surucu.moc"
