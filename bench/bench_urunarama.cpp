// The till's quick product search on a shop-sized file, 100,000 products (or the number given):
// the first opening of the panel (the remembered place's products listed and painted), and the time
// from a keystroke in the search box to the refreshed, painted list over the keystrokes of a
// cashier typing product names and barcodes. Beside each, its baseline in the same run: the
// panel's statement (the place list's, the text search's, for every fourth keystroke) through
// SQLCipher alone on the same file, connection opened beforehand. The benchmark stops when a baseline lists another number
// of products than the panel.
// Run: ./bench/bench_urunarama [products]

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/listegorunumu.h"
#include "common/metinkutusu.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/urunaramapaneli.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <vector>

using namespace olcek;

namespace {

double yuzdelik(std::vector<double> v, int yuzde)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * size_t(yuzde) / 100)];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int urunSayisi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    const QString kac = QLocale(QLocale::English).toString(urunSayisi);
    platform::ScriptedScope scripted;
    TestFolder folder;
    {
        auto vb = folder.connect();
        if (!folder.isValid() || !urunleriEkle(*vb, urunSayisi)) {
            QTextStream(stderr) << "setup failed" << Qt::endl;
            return 1;
        }
    }
    sqlite3 *taban = hamAc(folder.file(QStringLiteral("data.pvx")), settings::databasePassword());

    QWidget kasa;
    kasa.resize(900, 600);
    auto *panel = new UrunAramaPaneli(&kasa);
    panel->setGeometry(10, 10, 860, 560);
    kasa.show();
    QApplication::processEvents();
    QElapsedTimer acilis;
    acilis.start();
    panel->Ac();
    panel->ListView2->viewport()->repaint();
    const double ilkAcilis = acilis.nsecsElapsed() / 1e6;
    const QString yer = panel->Magazabtn->isChecked() ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO");
    qint64 yerSayisi = 0;
    const double yerTaban = medianMilliseconds(5, [&] {
        yerSayisi =
            hamOku(taban,
                   "SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where depomagaza=? order by "
                   "uruncinsi ASC",
                   {yer});
    });
    ayniSayi(QStringLiteral("place list"), panel->urunsayisilbl->text().toLongLong(), yerSayisi);
    satir(QStringLiteral("search panel, first opening: %1 products of %2 listed and painted (%3 products)")
              .arg(yerSayisi)
              .arg(yer, kac),
          ilkAcilis, QStringLiteral("SQLCipher, the place list's statement"), yerTaban,
          QStringLiteral("< 300 ms (< 1.5 s at 1,000,000)"));
    panel->urunbul->setFocus();

    // What a cashier types, key by key; the box is emptied between entries (each deletion is a
    // keystroke too).
    const QStringList girisler{"şeker güneş", "çikolata",    "peynir ege", "8691000012",
                               "zeytin ş",    "kağıt havlu", "lokum",      "deterjan 5"};
    std::vector<double> times;
    std::vector<double> tabanlar;
    const auto tus = [&](Qt::Key key, const QString &text) {
        QElapsedTimer timer;
        timer.start();
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, key, text, Qt::NoModifier);
        panel->ListView2->viewport()->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        // The panel's text search through SQLCipher alone, the same text: every fourth keystroke
        // (the statement reads every product each time).
        if (times.size() % 4 != 1)
            return;
        const QString desen = QLatin1Char('%') + TurkceBuyukHarf(panel->urunbul->text()) + QLatin1Char('%');
        qint64 tabanSayi = 0;
        timer.start();
        tabanSayi = hamOku(taban,
                           "SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where barkod like ? or "
                           "uruncinsi like ? or depomagaza like ? order by uruncinsi ASC",
                           {desen, desen, desen});
        tabanlar.push_back(timer.nsecsElapsed() / 1e6);
        ayniSayi(QStringLiteral("search \"%1\"").arg(panel->urunbul->text()),
                 panel->urunsayisilbl->text().toLongLong(), tabanSayi);
    };
    int satirlar = 0;
    for (const QString &giris : girisler) {
        for (QChar c : giris)
            tus(Qt::Key_unknown, QString(c));
        satirlar += panel->urunsayisilbl->text().toInt();
        while (!panel->urunbul->text().isEmpty())
            tus(Qt::Key_Backspace, QString());
    }
    const QString tabanAdi = QStringLiteral("SQLCipher, the panel's LIKE search statement");
    satir(QStringLiteral("search keystroke to the painted list, %1 products, %2 keystrokes, median")
              .arg(kac)
              .arg(times.size()),
          yuzdelik(times, 50), tabanAdi, yuzdelik(tabanlar, 50), QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search keystroke, 90th percentile"), yuzdelik(times, 90), tabanAdi,
          yuzdelik(tabanlar, 90), QStringLiteral("< 50 ms (< 100 ms at 1,000,000)"));
    satir(QStringLiteral("search keystroke, slowest (the emptied box: every product listed)"),
          *std::max_element(times.begin(), times.end()), tabanAdi,
          *std::max_element(tabanlar.begin(), tabanlar.end()), QStringLiteral("-"));
    QTextStream(stdout) << "rows after the typed entries: " << satirlar << Qt::endl;

    // After a write by another connection the next keystroke reads the changed product only.
    std::vector<double> sonraYazim;
    for (int i = 0; i < 5; ++i) {
        folder.exec(QStringLiteral("UPDATE URUNLER SET satfiyat=? WHERE otokod=?"),
                    {QStringLiteral("%1,00").arg(10 + i), 1 + i * 1000 % urunSayisi});
        times.clear();
        tus(Qt::Key_unknown, QStringLiteral("a"));
        sonraYazim.push_back(times.back());
        tus(Qt::Key_Backspace, QString());
    }
    report(QStringLiteral("keystroke after another window repriced a product (that product read again)"),
           yuzdelik(sonraYazim, 50));
    delete panel;
    sqlite3_close_v2(taban);
    return 0;
}
