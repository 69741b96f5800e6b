// The till's quick product search on a shop-sized file: with 100,000 products, the time from a
// keystroke in the search box to the refreshed list (query, list filled, count shown, list
// painted), over the keystrokes of a cashier typing product names and barcodes.

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/listegorunumu.h"
#include "common/metinkutusu.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/urunaramapaneli.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    {
        auto vb = folder.connect();
        VeriIslemi islem(*vb);
        for (int i = 0; i < 100000; ++i) {
            // Names built from a shop's words, so a typed text matches as it would in a real list.
            const QString ad = olcek::urunAdi(i);
            vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, "
                               "kritikstok, grupkodu, depomagaza) VALUES (?, ?, '1,00', ?, '10', "
                               "'1', 'GENEL', ?)"),
                {QString::number(8690000000000LL + i * 37LL), ad,
                 QStringLiteral("%1,%2").arg(1 + i % 500).arg(i % 100, 2, 10, QLatin1Char('0')),
                 i % 3 ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO")});
        }
        islem.commit();
    }

    QWidget kasa;
    kasa.resize(900, 600);
    auto *panel = new UrunAramaPaneli(&kasa);
    panel->setGeometry(10, 10, 860, 560);
    kasa.show();
    QElapsedTimer acilis;
    acilis.start();
    panel->Ac();
    const double ilkAcilis = acilis.nsecsElapsed() / 1e6;
    panel->urunbul->setFocus();

    // What a cashier types, key by key; the box is emptied between entries (each deletion is a
    // keystroke too).
    const QStringList girisler{"şeker güneş", "çikolata",    "peynir ege", "8690000012",
                               "zeytin ş",    "kağıt havlu", "lokum",      "deterjan 5"};
    std::vector<double> times;
    QElapsedTimer timer;
    const auto tus = [&](Qt::Key key, const QString &text) {
        timer.start();
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, key, text, Qt::NoModifier);
        panel->ListView2->viewport()->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    };
    int satirlar = 0;
    for (const QString &giris : girisler) {
        for (QChar c : giris)
            tus(Qt::Key_unknown, QString(c));
        satirlar += panel->urunsayisilbl->text().toInt();
        while (!panel->urunbul->text().isEmpty())
            tus(Qt::Key_Backspace, QString());
    }
    std::sort(times.begin(), times.end());
    report(QStringLiteral("search keystroke to refreshed list, 100,000 products (%1 keystrokes)")
               .arg(times.size()),
           times[times.size() / 2]);
    report(QStringLiteral("  90th percentile"), times[times.size() * 9 / 10]);
    report(QStringLiteral("  slowest (empty box: every product listed)"), times.back());
    QTextStream(stdout) << "rows after the typed entries: " << satirlar << Qt::endl;

    // After a write by another connection the next keystroke reads the changed product only.
    std::vector<double> sonraYazim;
    for (int i = 0; i < 5; ++i) {
        folder.exec(QStringLiteral("UPDATE URUNLER SET satfiyat=? WHERE otokod=?"),
                    {QStringLiteral("%1,00").arg(10 + i), 1 + i * 1000});
        times.clear();
        tus(Qt::Key_unknown, QStringLiteral("a"));
        sonraYazim.push_back(times.back());
        tus(Qt::Key_Backspace, QString());
    }
    std::sort(sonraYazim.begin(), sonraYazim.end());
    report(QStringLiteral("first opening of the panel (products read)"), ilkAcilis);
    report(QStringLiteral("keystroke after another window repriced a product (that product read again)"),
           sonraYazim[sonraYazim.size() / 2]);
    return 0;
}
