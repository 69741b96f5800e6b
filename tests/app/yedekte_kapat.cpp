// yedekte_kapat [kutu]: the program as main() wires it, on the real desktop platform: signs the
// first user in and leaves through the till's safe exit, whose backup on exit (yedek.oto is in
// the program folder) ends the program. Meanwhile it writes on its standard output the figure of
// the till's wait text each time it changes ("yedekleniyor: N"), each close request the till gets
// from the window manager with the figure shown then ("kapatma: N") and each box that comes up
// ("kutu: TEXT"). No box is answered: one that comes up stays until the program ends. With
// "kutu" a box of the program's own comes up once the backup runs, as any window's box could.
// Returning from the safe exit is a fault (code 3).

#include "platform/platform.h"
#include "tests/app/kasagirisi.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The figure of the till's wait text ("… %N"); -1 while it shows none.
int bekleyinYuzdesi(const anaform &kasa)
{
    static const QRegularExpression yuzde(QStringLiteral("%(\\d+)$"));
    const QRegularExpressionMatch m = yuzde.match(kasa.Label34->text());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Writes every close request the till gets, with the wait text's figure then; the till itself
// decides what becomes of it.
class KapatmaGozcusu : public QObject
{
public:
    KapatmaGozcusu(anaform &kasa, QTextStream &cikti) : QObject(&kasa), m_kasa(kasa), m_cikti(cikti)
    {
        kasa.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_kasa && event->type() == QEvent::Close)
            m_cikti << "kapatma: " << bekleyinYuzdesi(m_kasa) << Qt::endl;
        return false;
    }

private:
    anaform &m_kasa;
    QTextStream &m_cikti;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool kutuAc = QApplication::arguments().value(1) == QLatin1String("kutu");
    QTextStream cikti(stdout);

    KasaGirisi giris;
    QTimer gozcu;
    int gosterilen = -1;
    QPointer<QMessageBox> yazilanKutu;
    bool kutuAcildi = false;
    QTimer::singleShot(0, &app, [&] {
        anaform *kasa = giris.girisYap(cikti);
        if (!kasa)
            return;
        new KapatmaGozcusu(*kasa, cikti);
        QObject::connect(&gozcu, &QTimer::timeout, [&, kasa] {
            if (const int yuzde = bekleyinYuzdesi(*kasa); yuzde != gosterilen) {
                cikti << "yedekleniyor: " << (gosterilen = yuzde) << Qt::endl;
                if (kutuAc && !kutuAcildi && yuzde >= 0) {
                    kutuAcildi = true;
                    QTimer::singleShot(0, kasa, [&cikti] {
                        platform::box(nullptr, QStringLiteral("ARADA AÇILAN KUTU"), QStringLiteral("UYARI"),
                                      platform::Icon::Information);
                        cikti << "kutu kapandı" << Qt::endl;
                    });
                }
            }
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (kutu && kutu != yazilanKutu) {
                cikti << "kutu: " << kutu->text() << Qt::endl;
                yazilanKutu = kutu;
            }
        });
        gozcu.start(20);
        // Ends the process with the safe exit's code.
        kasa->jcbutton9->click();
        cikti << "güvenli çıkış programı bitirmedi" << Qt::endl;
        QApplication::exit(3);
    });
    return app.exec();
}
