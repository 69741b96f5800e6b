// miktar_dene KEYS [BOX]: the till as main() wires it, on the real desktop platform. Signs the
// first user in and types KEYS into BOX (the quantity box miktartxt when not given, the discount
// box iskontotxt, a box of the payment panel: karttxt, nakittxt, iskontotxtt, paratxt, fisnotxt,
// the line edit's new value yenitutar, the stockless sale's stoksuz/miktartxt or
// stoksuz/fiyattxt, or the amount of money put into the drawer, kasaya/tutartxt) as a barcode
// scanner does: a key every 5 ms, each to the window that has the focus at that moment (a box as
// soon as it is up), as the window system hands keys on ("\n" is Enter, "\t" Tab, and "\c" a click
// of the mouse elsewhere in its window: the barcode box, the payment panel's other amount, the
// stockless sale's other box, the money's description; "\d" a click on the till's button
// "Aktar -Enter-"). For a box of the payment panel it first
// scans 8690001 into the barcode box and opens the panel (F5), choosing split for the card, cash
// and discount boxes and ticking "Fiş Bastır" for the receipt number; for the new value it scans
// 8690001 and opens the line edit (F8) on the quantity; for the stockless sale it opens its window
// ("Barkodsuz Satış -F10-"); for the money it opens the drawer's "Kasaya Para Gir" over the till
// with "AÇILIŞ" for its description, and once the box is answered confirms it ("Onayla", every
// box after it answered Yes or OK and written as "onay: TEXT") and closes it.
// 700 ms after the last key it writes the box that is up ("kutu: TEXT", else "kutu yok") and
// answers it as the cashier does (its button). Then it writes what BOX holds ("hedef: T"), closes
// the line edit or the stockless window, writes what the quantity and the discount boxes hold
// ("miktar: Q", "iskonto: D") and the basket's line count, scans 8690001 into the barcode box,
// sells the basket in cash (F5, F12, F4; "Fiş Bastır" unticked, which offers the stored receipt
// number again) and leaves through the till's safe exit (code 0).

#include "cash/kasayaparagircik.h"
#include "tests/app/kasagirisi.h"
#include "till/stoksuzsatisfrm.h"
#include "ui/coksatirlikutu.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A click is a character no scanner sends.
    static constexpr QChar Tikla(0x01);
    static constexpr QChar DugmeyeTikla(0x02);
    const QString tuslar = QApplication::arguments()
                               .value(1)
                               .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                               .replace(QStringLiteral("\\t"), QStringLiteral("\t"))
                               .replace(QStringLiteral("\\c"), QString(Tikla))
                               .replace(QStringLiteral("\\d"), QString(DugmeyeTikla));
    QTextStream cikti(stdout);
    const QString kutuAdi = QApplication::arguments().value(2, QStringLiteral("miktartxt"));
    constexpr int Aralik = 5;

    KasaGirisi giris;

    // Nothing may wait for a user: a run that hangs ends here.
    QTimer::singleShot(30000, &app, [&cikti] {
        cikti << "süre doldu" << Qt::endl;
        QApplication::exit(4);
    });

    // The box typed into and the control a click goes to, kept here: the stockless window's boxes
    // are found once it is up.
    QPointer<MetinKutusu> hedef;
    QPointer<QWidget> baskaYer;
    QPointer<QWidget> dugme;
    const QString stoksuzOnEki = QStringLiteral("stoksuz/");
    const bool stoksuz = kutuAdi.startsWith(stoksuzOnEki);
    const bool kasaya = kutuAdi == QLatin1String("kasaya/tutartxt");
    QPointer<kasayaparagircik> paraGirisi;

    // On a window manager a window is active some time after it is asked to be: the scanner's keys
    // start once the box has the focus in its active window, as the cashier would see it.
    const auto odakla = [&]() {
        if (!hedef || !QTest::qWaitForWindowActive(hedef->window()))
            return false;
        hedef->setFocus();
        return QTest::qWaitFor([&] { return hedef && hedef->hasFocus(); });
    };
    const auto odakYok = [&cikti]() {
        cikti << "kutu odak almadı" << Qt::endl;
        QApplication::exit(6);
    };

    // What the cashier does once the scanner is done: the rest of the basket sold, then the exit.
    const auto sat = [&cikti](anaform *kasa) {
        cikti << "miktar: " << kasa->miktartxt->text() << Qt::endl;
        cikti << "iskonto: " << kasa->iskontotxt->text() << Qt::endl;
        cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
        kasa->Text1->setFocus();
        QTest::keyClicks(kasa->Text1, QStringLiteral("8690001"));
        QTest::keyClick(kasa->Text1, Qt::Key_Return);
        cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
        QTest::keyClick(kasa->Text1, Qt::Key_F5);
        if (kasa->odemepanel->DokumAl->isChecked())
            kasa->odemepanel->DokumAl->click();
        for (Qt::Key tus : {Qt::Key_F12, Qt::Key_F4})
            QTest::keyClick(kasa->Text1, tus);
        cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
        // Ends the process with the safe exit's code; returning here would be a fault.
        kasa->jcbutton9->click();
        cikti << "güvenli çıkış programı bitirmedi" << Qt::endl;
        QApplication::exit(3);
    };

    // The scanner's keys into the box that has the focus, the answer to the box they bring up,
    // and what is left afterwards.
    const auto okut = [&](anaform *kasa) {
        // Each key on a timer of its own: the key that brings a box up waits in it, and the
        // scanner goes on typing regardless.
        for (qsizetype i = 0; i < tuslar.size(); ++i) {
            const QChar c = tuslar.at(i);
            QTimer::singleShot(int(i + 1) * Aralik, &app, [c, &baskaYer, &dugme] {
                if (c == Tikla || c == DugmeyeTikla) {
                    if (QWidget *yer = c == Tikla ? baskaYer.data() : dugme.data())
                        QTest::mouseClick(yer, Qt::LeftButton, {}, QPoint(5, yer->height() / 2));
                    return;
                }
                // A box that comes up takes the keys at once, as soon as a window manager can
                // give it the focus.
                QWidget *kutu = QApplication::activeModalWidget();
                QWindow *pencere =
                    kutu && kutu->windowHandle() ? kutu->windowHandle() : QGuiApplication::focusWindow();
                if (!pencere)
                    return;
                if (c == u'\n')
                    QTest::keyClick(pencere, Qt::Key_Return);
                else if (c == u'\t')
                    QTest::keyClick(pencere, Qt::Key_Tab);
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
        QTimer::singleShot(son + 900, &app, [&, kasa] {
            cikti << "hedef: " << (hedef ? hedef->text() : QStringLiteral("(kapandı)")) << Qt::endl;
            if (kasaya) {
                // The cashier confirms what the box holds; whatever it asks is answered Yes.
                QTimer onaylayici;
                QObject::connect(&onaylayici, &QTimer::timeout, [&cikti] {
                    if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                        cikti << "onay: " << kutu->text() << Qt::endl;
                        QAbstractButton *evet = kutu->button(QMessageBox::Yes);
                        (evet ? evet : kutu->buttons().first())->click();
                    }
                });
                onaylayici.start(100);
                if (paraGirisi) {
                    paraGirisi->Button1->click();
                    paraGirisi->reject();
                }
                sat(kasa);
                return;
            }
            if (!stoksuz) {
                if (kasa->Picture9->isVisible())
                    kasa->Picture9->Button2->click();
                sat(kasa);
                return;
            }
            // The stockless window closed as its "Vazgeç" would; the till goes on once its own
            // loop has ended.
            if (auto *frm = qobject_cast<stoksuzsatisfrm *>(QApplication::activeModalWidget()))
                frm->reject();
            QTimer::singleShot(100, &app, [&sat, kasa] { sat(kasa); });
        });
    };

    QTimer::singleShot(0, &app, [&] {
        anaform *kasa = giris.girisYap(cikti);
        if (!kasa)
            return;
        kasa->activateWindow();
        if (!QTest::qWaitForWindowActive(kasa))
            return odakYok();
        if (kasaya) {
            paraGirisi = new kasayaparagircik(settings::firstUserName(), kasa);
            paraGirisi->setAttribute(Qt::WA_DeleteOnClose);
            paraGirisi->paraGirisiHazirla();
            paraGirisi->aciklamatxt->setPlainText(QStringLiteral("AÇILIŞ"));
            paraGirisi->setWindowModality(Qt::ApplicationModal);
            paraGirisi->show();
            paraGirisi->activateWindow();
            hedef = paraGirisi->tutartxt;
            baskaYer = paraGirisi->aciklamatxt->viewport();
            if (!odakla())
                return odakYok();
            okut(kasa);
            return;
        }
        if (stoksuz) {
            // The window is modal: its box is given the focus once it is up.
            QTimer::singleShot(0, &app, [&, kasa] {
                auto *frm = qobject_cast<stoksuzsatisfrm *>(QApplication::activeModalWidget());
                hedef = frm ? frm->findChild<MetinKutusu *>(kutuAdi.mid(stoksuzOnEki.size())) : nullptr;
                if (!hedef) {
                    cikti << "kutu bulunamadı: " << kutuAdi << Qt::endl;
                    QApplication::exit(5);
                    return;
                }
                baskaYer = frm->findChild<MetinKutusu *>(
                    hedef == frm->findChild<MetinKutusu *>(QStringLiteral("fiyattxt"))
                        ? QStringLiteral("miktartxt")
                        : QStringLiteral("fiyattxt"));
                if (!odakla())
                    return odakYok();
                okut(kasa);
            });
            kasa->Button7->click();
            return;
        }
        hedef = kasa->findChild<MetinKutusu *>(kutuAdi);
        if (!hedef) {
            cikti << "kutu bulunamadı: " << kutuAdi << Qt::endl;
            QApplication::exit(5);
            return;
        }
        if (hedef->parentWidget() == kasa->odemepanel || hedef == kasa->Picture9->yenitutar) {
            kasa->Text1->setFocus();
            QTest::keyClicks(kasa->Text1, QStringLiteral("8690001"));
            QTest::keyClick(kasa->Text1, Qt::Key_Return);
        }
        if (hedef == kasa->Picture9->yenitutar) {
            QTest::keyClick(kasa->Text1, Qt::Key_F8);
            kasa->Picture9->Option3->click();
        } else if (hedef->parentWidget() == kasa->odemepanel) {
            QTest::keyClick(kasa->Text1, Qt::Key_F5);
            if (hedef == kasa->odemepanel->fisnotxt)
                kasa->odemepanel->DokumAl->click();
            else if (hedef != kasa->odemepanel->paratxt)
                kasa->odemepanel->parcali->click();
        }
        // A click elsewhere: the barcode box, or the payment panel's other amount; a click on a
        // button: "Aktar -Enter-".
        baskaYer = kasa->Text1;
        dugme = kasa->aktar;
        if (hedef->parentWidget() == kasa->odemepanel)
            baskaYer =
                hedef == kasa->odemepanel->nakittxt ? kasa->odemepanel->karttxt : kasa->odemepanel->nakittxt;
        if (!odakla())
            return odakYok();
        okut(kasa);
    });
    return app.exec();
}
