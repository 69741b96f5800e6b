// The till's quick product search on a shop-sized file, 100,000 products (or the number given):
// the first opening of the panel (the remembered place's products listed and painted), and the time
// from a keystroke in the search box to the refreshed, painted list over the keystrokes of a
// cashier typing product names and barcodes. Beside each, its baseline in the same run, through
// SQLCipher alone on the same file, connection opened beforehand: the place list's statement, and
// the statement the panel searches the database with (its LIKE, the matches sorted by name) for
// every tenth keystroke (every keystroke is timed on the panel's side; the statement reads every
// product each time, 20 s a keystroke at 1,000,000 products when it walks the name index). The
// benchmark stops when a baseline lists other products than the panel, or in another name order.
// Run: ./bench/bench_urunarama [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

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

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <vector>

using namespace olcek;

namespace {

// The panel's listed products against the baseline's rows (barcode, name, price, place): the
// same number, the same names in the same order, and the same products (barcode, name and place),
// whatever the order among products of one name.
void ayniUrunler(const QString &ne, const QAbstractItemModel &model,
                 const std::vector<std::vector<QString>> &taban)
{
    ayniSayi(ne, model.rowCount(), qint64(taban.size()));
    std::vector<std::array<QString, 3>> program;
    std::vector<std::array<QString, 3>> tabandaki;
    program.reserve(taban.size());
    tabandaki.reserve(taban.size());
    for (int r = 0; r < model.rowCount(); ++r) {
        program.push_back({model.index(r, 1).data().toString(), model.index(r, 0).data().toString(),
                           model.index(r, 3).data().toString()});
        tabandaki.push_back({taban[size_t(r)][1], taban[size_t(r)][0], taban[size_t(r)][3]});
        if (program.back()[0] != tabandaki.back()[0]) {
            QTextStream(stderr) << ne << ": row " << r << " is \"" << program.back()[0]
                                << "\" in the panel, \"" << tabandaki.back()[0] << "\" in the baseline"
                                << Qt::endl;
            std::exit(1);
        }
    }
    std::sort(program.begin(), program.end());
    std::sort(tabandaki.begin(), tabandaki.end());
    ayniSatirlar(ne, program, tabandaki);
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
    if (!folder.isValid() || !urunDosyasiHazirla(urunSayisi)) {
        QTextStream(stderr) << "setup failed" << Qt::endl;
        return 1;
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
    std::vector<std::vector<QString>> tabanSatirlari;
    const double yerTaban = medianMilliseconds(5, [&] {
        tabanSatirlari.clear();
        hamOku(taban,
               "SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where depomagaza=? order by "
               "uruncinsi ASC",
               {yer}, nullptr, &tabanSatirlari);
    });
    const qint64 yerSayisi = qint64(tabanSatirlari.size());
    ayniSayi(QStringLiteral("place list"), panel->urunsayisilbl->text().toLongLong(), yerSayisi);
    ayniUrunler(QStringLiteral("place list"), *panel->ListView2->model(), tabanSatirlari);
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
    const QByteArray likeSorgusu = UrunAramaListesi::LikeSorgusu.toUtf8();
    constexpr size_t TabanAraligi = 10;
    const auto tus = [&](Qt::Key key, const QString &text) {
        QElapsedTimer timer;
        timer.start();
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, key, text, Qt::NoModifier);
        panel->ListView2->viewport()->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        // The panel's database search, the same text, through SQLCipher alone: every tenth keystroke.
        if (times.size() % TabanAraligi != 1)
            return;
        const QString desen = QLatin1Char('%') + TurkceBuyukHarf(panel->urunbul->text()) + QLatin1Char('%');
        tabanSatirlari.clear();
        timer.start();
        hamOku(taban, likeSorgusu.constData(), {desen, desen, desen}, nullptr, &tabanSatirlari);
        tabanlar.push_back(timer.nsecsElapsed() / 1e6);
        ayniUrunler(QStringLiteral("search \"%1\"").arg(panel->urunbul->text()), *panel->ListView2->model(),
                    tabanSatirlari);
    };
    int satirlar = 0;
    for (const QString &giris : girisler) {
        for (QChar c : giris)
            tus(Qt::Key_unknown, QString(c));
        satirlar += panel->urunsayisilbl->text().toInt();
        while (!panel->urunbul->text().isEmpty())
            tus(Qt::Key_Backspace, QString());
    }
    const QString tabanAdi =
        QStringLiteral("SQLCipher, the panel's LIKE search statement, every %1th keystroke (%2)")
            .arg(TabanAraligi)
            .arg(tabanlar.size());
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
