// The till's quick product search on a shop-sized file, 100,000 products (or the number given):
// the first opening of the panel (the remembered place, the shop's, its products listed and painted), five
// panels each made anew, beside the place list's statement on a connection opened in the round by the
// program's opener; the time from a keystroke in the search box to the refreshed, painted list over
// the keystrokes of a cashier typing product names and barcodes, beside the same filter over the
// same rows in plain C++ on every keystroke (the panel filters the rows it keeps in memory); and a
// text with a LIKE wildcard, which the panel sends to the database, beside its statement. The
// benchmark stops when a baseline lists other products than the panel, or in another order.
// Run: ./bench/bench_urunarama [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

#include "bench/benchutil.h"
#include "bench/duzarama.h"
#include "bench/olcekverisi.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "common/yerbayraklari.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/urunaramapaneli.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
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
    const QString dosya = folder.file(QStringLiteral("data.pvx"));
    const QString anahtar = settings::databasePassword();
    // The till sells in the shop: the panel opens on the shop's products (three in four), as the
    // flag the panel keeps says.
    if (QFile flag(folder.file(MagazaBayragi)); !flag.open(QIODevice::WriteOnly))
        return 1;

    // The first opening: a panel made in each round (its own connection, every product read),
    // opened and painted; beside it, in turn, the place list's statement on a connection opened
    // in the round by the program's opener.
    QWidget kasa;
    kasa.resize(900, 600);
    kasa.show();
    QApplication::processEvents();
    QString yer;
    qint64 listelenen = 0;
    std::vector<std::vector<QString>> tabanSatirlari;
    // Timed up to the painted list: the comparison with the baseline's rows and the panel's end
    // come after.
    const Karsilastirma acilis = yanYanaOlcen(
        5,
        [&] {
            const Kronometre z;
            auto panel = std::make_unique<UrunAramaPaneli>(&kasa);
            panel->setGeometry(10, 10, 860, 560);
            panel->Ac();
            panel->ListView2->viewport()->repaint();
            const Sure sure = z.gecen();
            yer = panel->Magazabtn->isChecked() ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO");
            listelenen = panel->urunsayisilbl->text().toLongLong();
            if (tabanSatirlari.size())
                ayniUrunler(QStringLiteral("place list"), *panel->ListView2->model(), tabanSatirlari);
            return sure;
        },
        [&] {
            tabanSatirlari.clear();
            const Kronometre z;
            sqlite3 *db = hamAc(dosya, anahtar);
            hamOku(db,
                   "SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where depomagaza=? order by "
                   "uruncinsi ASC",
                   {yer.isEmpty() ? QStringLiteral("DEPO") : yer}, nullptr, &tabanSatirlari);
            sqlite3_close_v2(db);
            return z.gecen();
        });
    ayniSayi(QStringLiteral("place list"), listelenen, qint64(tabanSatirlari.size()));
    satir(QStringLiteral("search panel, first opening: %1 products of %2 listed and painted (%3 products), "
                         "panel and connection made, median of 5")
              .arg(listelenen)
              .arg(yer, kac),
          acilis.program,
          QStringLiteral("SQLCipher, a connection opened as the program's, then the place list's statement"),
          acilis.taban, QStringLiteral("< 300 ms (< 1.5 s at 1,000,000)"));

    // The keystrokes, in one panel; beside each, the same filter over the same rows in plain C++.
    sqlite3 *taban = hamAc(dosya, anahtar);
    DuzArama duz;
    if (!duz.oku(taban))
        return 1;
    auto *panel = new UrunAramaPaneli(&kasa);
    panel->setGeometry(10, 10, 860, 560);
    panel->Ac();
    panel->urunbul->setFocus();
    // What a cashier types, key by key; the box is emptied between entries (each deletion is a
    // keystroke too).
    const QStringList girisler{"şeker güneş", "çikolata",    "peynir ege", "8691000012",
                               "zeytin ş",    "kağıt havlu", "lokum",      "deterjan 5"};
    std::vector<double> times, timesCpu;
    std::vector<double> tabanlar, tabanlarCpu;
    int tuslar = 0;
    const auto tus = [&](Qt::Key key, const QString &text) {
        // The baseline first on every other keystroke, so that neither side always follows the other.
        const QString sonraki =
            key == Qt::Key_Backspace ? panel->urunbul->text().chopped(1) : panel->urunbul->text() + text;
        std::vector<int> bulunan;
        const auto duzAra = [&] {
            const Kronometre z;
            bulunan = duz.ara(sonraki);
            tabanlar.push_back(z.gecen().duvar);
            tabanlarCpu.push_back(z.gecen().islemci);
        };
        if (++tuslar % 2)
            duzAra();
        yukAraligi().gor(yukOrtalamasi());
        const Kronometre timer;
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, key, text, Qt::NoModifier);
        panel->ListView2->viewport()->repaint();
        times.push_back(timer.gecen().duvar);
        timesCpu.push_back(timer.gecen().islemci);
        if (tuslar % 2 == 0)
            duzAra();
        duz.ayniMi(QStringLiteral("search \"%1\"").arg(panel->urunbul->text()), *panel->ListView2->model(),
                   bulunan);
    };
    int bulunanSatir = 0;
    for (const QString &giris : girisler) {
        for (QChar c : giris)
            tus(Qt::Key_unknown, QString(c));
        bulunanSatir += panel->urunsayisilbl->text().toInt();
        while (!panel->urunbul->text().isEmpty())
            tus(Qt::Key_Backspace, QString());
    }
    const QString tabanAdi =
        QStringLiteral("plain C++, the same filter over the same %1 rows (every row, every keystroke)")
            .arg(duz.sayi());
    const Karsilastirma tuslarda{olcum(times), olcum(tabanlar)};
    const Karsilastirma tuslardaCpu{olcum(timesCpu), olcum(tabanlarCpu)};
    const YukAraligi yuk = yukAraligi();
    satirlar(QStringLiteral("search keystroke to the painted list, %1 products, %2 keystrokes")
                 .arg(kac)
                 .arg(times.size()),
             tuslarda, tabanAdi, QStringLiteral("< 50 ms"),
             QStringLiteral("< 50 ms (< 100 ms at 1,000,000)"));
    yukAraligi() = yuk;
    satirlar(QStringLiteral("search keystroke, CPU time of the process"), tuslardaCpu, tabanAdi,
             QStringLiteral("< 50 ms"), QStringLiteral("< 50 ms (< 100 ms at 1,000,000)"));
    yukAraligi() = yuk;
    satir(QStringLiteral("search keystroke, slowest (the emptied box: every product listed)"),
          *std::max_element(times.begin(), times.end()), tabanAdi,
          *std::max_element(tabanlar.begin(), tabanlar.end()), QStringLiteral("-"));
    QTextStream(stdout) << "rows after the typed entries: " << bulunanSatir << Qt::endl;

    // A text with a LIKE wildcard goes to the database: its keystroke beside its statement on
    // SQLCipher alone (the Backspace after it, which searches "ç%" again, untimed).
    const QString likeMetni = QStringLiteral("ç%y");
    const QByteArray likeSorgusu = UrunAramaListesi::LikeSorgusu.toUtf8();
    const Karsilastirma like = yanYanaOlcen(
        7,
        [&] {
            panel->urunbul->setText(likeMetni.chopped(1));
            const Kronometre z;
            QTest::sendKeyEvent(QTest::Click, panel->urunbul, Qt::Key_unknown, QStringLiteral("y"),
                                Qt::NoModifier);
            panel->ListView2->viewport()->repaint();
            return z.gecen();
        },
        [&] {
            const QString desen = QLatin1Char('%') + TurkceBuyukHarf(likeMetni) + QLatin1Char('%');
            tabanSatirlari.clear();
            const Kronometre z;
            hamOku(taban, likeSorgusu.constData(), {desen, desen, desen}, nullptr, &tabanSatirlari);
            return z.gecen();
        });
    panel->urunbul->setText(likeMetni);
    ayniUrunler(QStringLiteral("search \"%1\"").arg(likeMetni), *panel->ListView2->model(), tabanSatirlari);
    satir(QStringLiteral("search keystroke with a LIKE wildcard (\"%1\"), %2 listed, median")
              .arg(likeMetni)
              .arg(tabanSatirlari.size()),
          like.program, QStringLiteral("SQLCipher, the panel's LIKE statement"), like.taban,
          QStringLiteral("-"));
    delete panel;
    sqlite3_close_v2(taban);
    return 0;
}
