// kasa_dene BARCODE: the program as main() wires it, on the real desktop platform: signs the
// first user in, scans the barcode into the till (its sound plays or stays silent), clears the
// basket and leaves through the till's safe exit, which backs the program folder up first when
// yedek.oto is there. It says what it did on its standard output; a box that comes up is
// written there and closed, so nothing waits for a user.

#include "tests/app/kasagirisi.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString barkod = QApplication::arguments().value(1);
    QTextStream cikti(stdout);

    const KutuKapatici kutuKapatici(cikti);

    KasaGirisi giris;
    QTimer::singleShot(0, &app, [&] {
        anaform *kasa = giris.girisYap(cikti);
        if (!kasa)
            return;
        QTest::keyClicks(kasa->Text1, barkod);
        QTest::keyClick(kasa->Text1, Qt::Key_Return);
        cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
        QTest::keyClick(kasa->Text1, Qt::Key_F7);
        cikti << "satır: " << kasa->ListView1->topLevelItemCount() << Qt::endl;
        // Ends the process with the safe exit's code; returning here would be a fault.
        kasa->jcbutton9->click();
        cikti << "güvenli çıkış programı bitirmedi" << Qt::endl;
        QApplication::exit(3);
    });
    return app.exec();
}
