// The product card window on a shop-sized file (100,000 products, or the number given): opening the
// window to its painted list with its totals, scrolling its list (the first jump to the middle, and
// a drag of the scroll bar from top to bottom), the first 3-letter name search in a freshly opened
// window and the same search again, each to the painted list and totals, and a click on a column's
// header, to the list painted in the column's order. Beside each, in turn round after round, its
// baseline: the window's own statements (every listed key in name order and the totals, read in
// one transaction; the sort's statement; the rows of the screen shown, by key) through SQLCipher
// alone on the same file, on a connection opened by the program's own opener (the same key, page
// size, page cache, functions and collation), made in the round where the window makes its own,
// or kept open. The file is made by the program's set-up, so it holds the index the totals are
// read from. The benchmark stops when a baseline lists another number of products, other keys or
// other totals.
// Run: ./bench/bench_urunler [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/barkod.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "platform/scripted.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "products/urunlistesi.h"
#include "tests/support/testfolder.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeView>

#include <cstring>
#include <map>

#include <sqlcipher/sqlite3.h>

namespace {

// The four totals as the window shows them, from the totals statement's sums.
QStringList toplamMetinleri(sqlite3 *db, const char *kosul, const QVariantList &degerler)
{
    QStringList metinler;
    sqlite3_stmt *st = nullptr;
    const QByteArray sql =
        QByteArray("SELECT kesin_toplamlar(alfiyat, satfiyat, stok, otokod) FROM URUNLER WHERE ") + kosul;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return metinler;
    const QByteArray desen = degerler.isEmpty() ? QByteArray() : degerler.first().toString().toUtf8();
    if (!degerler.isEmpty())
        sqlite3_bind_text(st, 1, desen.constData(), int(desen.size()), SQLITE_TRANSIENT);
    sqlfunctions::KesinToplamlar t;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_bytes(st, 0) == int(sizeof t)) {
        memcpy(static_cast<void *>(&t), sqlite3_column_blob(st, 0), sizeof t);
        for (const DecimalSum &toplam : {t.alis, t.satis, t.stokAlis, t.stokSatis})
            metinler.append(toplam.overflowed() ? QStringLiteral("ÇOK BÜYÜK") : toplam.toMoneyText());
    }
    sqlite3_finalize(st);
    return metinler;
}

// The totals the window shows.
QStringList penceredekiToplamlar(const urunler &pencere)
{
    return {pencere.aft->text(), pencere.sft->text(), pencere.saft->text(), pencere.ssft->text()};
}

constexpr int SayfaBoyu = UrunlerModeli::SayfaBoyu;

// The rows of the list's pages that hold rows `ilk` to `son`, by key, as the list reads them; the
// rows read, each as its texts.
std::vector<std::vector<QString>> sayfaSatirlari(sqlite3 *db, const std::vector<qint64> &anahtarlar,
                                                 qint64 ilk, qint64 son)
{
    std::vector<std::vector<QString>> satirlar;
    for (qint64 p = ilk / SayfaBoyu; p <= son / SayfaBoyu; ++p) {
        QString sql =
            QStringLiteral("SELECT otokod,barkod,uruncinsi,alfiyat,satfiyat,stok,kritikstok,grupkodu,"
                           "depomagaza FROM URUNLER WHERE otokod IN (");
        QVariantList degerler;
        for (qint64 i = p * SayfaBoyu; i < std::min<qint64>((p + 1) * SayfaBoyu, qint64(anahtarlar.size()));
             ++i) {
            sql += degerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
            degerler.append(anahtarlar[size_t(i)]);
        }
        if (!degerler.isEmpty())
            olcek::hamOku(db, (sql + QLatin1Char(')')).toUtf8().constData(), degerler, nullptr, &satirlar);
    }
    return satirlar;
}

// The window's statements for one filter through SQLCipher alone: in one transaction the totals
// with the number of products listed and every key in list order, then the first screen's rows by
// key. The number of products listed.
qint64 tabanListe(sqlite3 *db, const urunkarti::Filtre &filtre, std::vector<qint64> *listedeki = nullptr)
{
    const urunkarti::Kosul k = urunkarti::kosul(filtre);
    std::vector<qint64> sayi;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    olcek::hamOku(
        db,
        QString(QStringLiteral("SELECT count(*), kesin_toplamlar(alfiyat, satfiyat, stok, otokod) FROM "
                               "URUNLER WHERE ") +
                k.metin)
            .toUtf8()
            .constData(),
        k.degerler, &sayi);
    const urunkarti::Kosul anahtar = urunkarti::anahtarSorgusu(filtre);
    std::vector<qint64> liste;
    olcek::hamOku(db, anahtar.metin.toUtf8().constData(), anahtar.degerler, &liste);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (!liste.empty())
        sayfaSatirlari(db, liste, 0, 0);
    if (listedeki)
        *listedeki = std::move(liste);
    return sayi.empty() ? -1 : sayi.front();
}

// The bench stops when the window's totals are not the baseline's.
void ayniToplamlar(const QString &ne, const QStringList &program, const QStringList &taban)
{
    if (program == taban)
        return;
    QTextStream(stderr) << ne << ": the window shows the totals " << program.join(QLatin1String(" / "))
                        << ", the baseline gives " << taban.join(QLatin1String(" / ")) << Qt::endl;
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sayi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    const QString kac = QLocale(QLocale::English).toString(sayi);
    platform::ScriptedScope scripted;
    TestFolder folder;
    if (!folder.isValid() || !olcek::urunDosyasiHazirla(sayi)) {
        QTextStream(stderr) << "setup failed" << Qt::endl;
        return 1;
    }
    const QString dosya = folder.file(QStringLiteral("data.pvx"));
    const QString anahtar = settings::databasePassword();
    // A connection opened beforehand, its page cache filled by the rounds before.
    sqlite3 *acik = olcek::hamAc(dosya, anahtar);

    // Opening: the window made (its connection, the first list of every product with a barcode,
    // the totals, the groups, the colour), shown and painted; beside it the window's statements
    // on a connection opened in the round as the window opens its own, and on one kept open.
    std::vector<qint64> tabanAnahtarlar;
    const auto tabanAcilis = [&](sqlite3 *db, qint64 *sayi) {
        olcek::hamOku(db, "SELECT * from URUN_GRUPKODU order by grupkodu ASC", QVariantList());
        olcek::hamOku(db, "SELECT * from RENKLER", QVariantList());
        *sayi = tabanListe(db, {urunkarti::Arama::Barkod, QString()}, &tabanAnahtarlar);
    };
    int listelenen = 0;
    QStringList toplamlar;
    QVector<qint64> listedeki;
    qint64 tabanSayi = 0, acikSayi = 0;
    const std::vector<Olcum> acilis = sirayla(7, {[&] {
                                                      urunler pencere;
                                                      pencere.show();
                                                      pencere.repaint();
                                                      listelenen = pencere.csayi->text().toInt();
                                                      toplamlar = penceredekiToplamlar(pencere);
                                                      listedeki = pencere.model()->tumAnahtarlar();
                                                  },
                                                  [&] {
                                                      sqlite3 *db = olcek::hamAc(dosya, anahtar);
                                                      tabanAcilis(db, &tabanSayi);
                                                      sqlite3_close_v2(db);
                                                  },
                                                  [&] { tabanAcilis(acik, &acikSayi); }});
    olcek::ayniSayi(QStringLiteral("opening"), listelenen, tabanSayi);
    olcek::ayniSayi(QStringLiteral("opening, connection kept open"), listelenen, acikSayi);
    olcek::ayniSatirlar(QStringLiteral("opening, the listed keys"), listedeki, tabanAnahtarlar);
    ayniToplamlar(QStringLiteral("opening"), toplamlar, toplamMetinleri(acik, "(barkod IS NOT NULL)", {}));
    const YukAraligi yuk = yukAraligi();
    satir(
        QStringLiteral("product cards opened and painted, %1 of %2 products listed with their totals, median")
            .arg(listelenen)
            .arg(kac),
        acilis[0],
        QStringLiteral("SQLCipher, a connection opened as the program's, then the window's statements (every "
                       "key and the totals, first screen)"),
        acilis[1], QStringLiteral("< 200 ms (< 1 s at 1,000,000), ratio <= 1.5"));
    yukAraligi() = yuk;
    satir(QStringLiteral("product cards opened and painted, median"), acilis[0],
          QStringLiteral("SQLCipher, the same statements on a connection kept open (its cache warm)"),
          acilis[2], QStringLiteral("-"));

    // Scrolling the list of every product: a window opened in each round (untimed), then the first
    // jump of the scroll bar to the middle, or a drag of it from top to bottom in 100 steps, each
    // step to the painted rows. Beside it the rows of the screens shown, by key, the page at a time
    // the list reads, on the connection kept open (its keys read whole beforehand, as the opening
    // reads them).
    constexpr int Adim = 100;
    std::vector<std::pair<qint64, qint64>> ekranlar; // the rows each step shows, first and last
    const auto kaydir = [&](urunler &pencere, int deger) {
        QScrollBar *cubuk = pencere.ListView1->verticalScrollBar();
        cubuk->setValue(deger);
        pencere.ListView1->viewport()->repaint();
    };
    const auto gorunen = [](const urunler &pencere) {
        const QRect alan = pencere.ListView1->viewport()->rect();
        const int ilk = pencere.ListView1->indexAt(alan.topLeft() + QPoint(1, 1)).row();
        int son = pencere.ListView1->indexAt(alan.bottomLeft() + QPoint(1, -1)).row();
        if (son < 0)
            son = pencere.ListView1->model()->rowCount() - 1;
        return std::pair<qint64, qint64>(ilk, son);
    };
    const auto adimDegeri = [](const urunler &pencere, int adim) {
        const QScrollBar *cubuk = pencere.ListView1->verticalScrollBar();
        return int(qint64(cubuk->maximum()) * adim / Adim);
    };
    // A window shown and laid out, its first screen painted: its scroll bar spans the list.
    const auto kaydirilacak = [](urunler &pencere) {
        pencere.show();
        QApplication::processEvents();
        pencere.repaint();
        if (pencere.ListView1->verticalScrollBar()->maximum() <= 0) {
            QTextStream(stderr) << "the list has no scroll bar to drag" << Qt::endl;
            std::exit(1);
        }
    };
    QStringList ortadakiBarkodlar;
    {
        urunler pencere;
        kaydirilacak(pencere);
        for (int a = 0; a <= Adim; ++a) {
            kaydir(pencere, adimDegeri(pencere, a));
            ekranlar.push_back(gorunen(pencere));
        }
        kaydir(pencere, adimDegeri(pencere, Adim / 2));
        const auto [ilk, son] = gorunen(pencere);
        if (ilk < 1000) {
            QTextStream(stderr) << "the middle of the list shows row " << ilk << Qt::endl;
            std::exit(1);
        }
        for (qint64 r = ilk; r <= son; ++r)
            ortadakiBarkodlar.append(pencere.model()->index(int(r), urunkarti::Barkod).data().toString());
    }
    std::vector<qint64> acikAnahtarlar;
    tabanListe(acik, {urunkarti::Arama::Barkod, QString()}, &acikAnahtarlar);
    {
        // The middle screen the window paints is the baseline's.
        const auto [ilk, son] = ekranlar[Adim / 2];
        std::map<qint64, QString> barkodlar;
        for (const std::vector<QString> &r : sayfaSatirlari(acik, acikAnahtarlar, ilk, son))
            barkodlar[r[0].toLongLong()] = r[1];
        QStringList tabanda;
        for (qint64 r = ilk; r <= son; ++r)
            tabanda.append(barkodlar[acikAnahtarlar[size_t(r)]]);
        olcek::ayniSatirlar(QStringLiteral("scroll, the middle screen"), ortadakiBarkodlar, tabanda);
    }
    const Karsilastirma orta = yanYanaOlcen(
        7,
        [&] {
            urunler pencere;
            kaydirilacak(pencere);
            const Kronometre z;
            kaydir(pencere, adimDegeri(pencere, Adim / 2));
            return z.gecen();
        },
        [&] {
            const Kronometre z;
            sayfaSatirlari(acik, acikAnahtarlar, ekranlar[Adim / 2].first, ekranlar[Adim / 2].second);
            return z.gecen();
        });
    satir(QStringLiteral("product cards, the first jump of the scroll bar to the middle of %1 products, to "
                         "the painted rows, median")
              .arg(kac),
          orta.program, QStringLiteral("SQLCipher, the screen's rows by key, the list's keys read before"),
          orta.taban, QStringLiteral("< 100 ms"));
    std::vector<Sure> enYavasProgram, enYavasTaban;
    const auto enYavas = [](std::vector<Sure> &enYavaslar, const Sure &s) {
        if (s.duvar > enYavaslar.back().duvar)
            enYavaslar.back().duvar = s.duvar;
        if (s.islemci > enYavaslar.back().islemci)
            enYavaslar.back().islemci = s.islemci;
    };
    const Karsilastirma surukle = yanYanaOlcen(
        5,
        [&] {
            urunler pencere;
            kaydirilacak(pencere);
            enYavasProgram.push_back({0, 0});
            Sure toplam{0, 0};
            for (int a = 0; a <= Adim; ++a) {
                const Kronometre z;
                kaydir(pencere, adimDegeri(pencere, a));
                const Sure s = z.gecen();
                enYavas(enYavasProgram, s);
                toplam.duvar += s.duvar;
                toplam.islemci += s.islemci;
            }
            return toplam;
        },
        [&] {
            enYavasTaban.push_back({0, 0});
            Sure toplam{0, 0};
            for (const auto &[ilk, son] : ekranlar) {
                const Kronometre z;
                sayfaSatirlari(acik, acikAnahtarlar, ilk, son);
                const Sure s = z.gecen();
                enYavas(enYavasTaban, s);
                toplam.duvar += s.duvar;
                toplam.islemci += s.islemci;
            }
            return toplam;
        });
    const auto medyan = [](const std::vector<Sure> &v) {
        std::vector<double> d, c;
        for (const Sure &s : v) {
            d.push_back(s.duvar);
            c.push_back(s.islemci);
        }
        return Olcum{yuzdelik(d, 50), yuzdelik(d, 90), yuzdelik(c, 50), yuzdelik(c, 90)};
    };
    {
        const YukAraligi yuk = yukAraligi();
        satir(
            QStringLiteral("product cards, a drag of the scroll bar from top to bottom of %1 products in %2 "
                           "steps, the slowest step to the painted rows, median over the drags")
                .arg(kac)
                .arg(Adim),
            medyan(enYavasProgram), QStringLiteral("SQLCipher, the slowest screen's rows by key"),
            medyan(enYavasTaban), QStringLiteral("< 100 ms"));
        yukAraligi() = yuk;
        satir(QStringLiteral("the same drag, every step, median"), surukle.program,
              QStringLiteral("SQLCipher, every screen's rows by key"), surukle.taban, QStringLiteral("-"));
    }

    // A 3-letter name search with the search button, to the list painted with its totals: the
    // first in a freshly opened window (beside the statements on a connection opened just before),
    // then again and again in one window (beside a connection kept open).
    const QString desen = QStringLiteral("%ŞEK%");
    const auto aramaHazir = [](urunler &pencere) {
        pencere.show();
        pencere.uruncinsi->click();
        pencere.urunbul->setText(QStringLiteral("şek"));
    };
    int ilkBulunan = 0;
    QStringList ilkToplamlar;
    const Karsilastirma ilk = yanYanaOlcen(
        7,
        [&] {
            urunler pencere;
            aramaHazir(pencere);
            const Kronometre z;
            pencere.urunsec->click();
            pencere.ListView1->viewport()->repaint();
            const Sure ms = z.gecen();
            ilkBulunan = pencere.csayi->text().toInt();
            ilkToplamlar = penceredekiToplamlar(pencere);
            return ms;
        },
        [&] {
            sqlite3 *db = olcek::hamAc(dosya, anahtar);
            tabanAcilis(db, &tabanSayi);
            const Kronometre z;
            tabanSayi = tabanListe(db, {urunkarti::Arama::Cins, QStringLiteral("şek")});
            const Sure ms = z.gecen();
            sqlite3_close_v2(db);
            return ms;
        });
    olcek::ayniSayi(QStringLiteral("first name search"), ilkBulunan, tabanSayi);
    ayniToplamlar(QStringLiteral("first name search"), ilkToplamlar,
                  toplamMetinleri(acik, "(uruncinsi LIKE ?)", {desen}));
    satir(
        QStringLiteral(
            "first 3-letter name search \"şek\" in a freshly opened window, to the painted list and "
            "totals, %1 listed, median")
            .arg(ilkBulunan),
        ilk.program,
        QStringLiteral("SQLCipher, the window's statements on a connection just opened as the window's (its "
                       "opening statements run before, untimed)"),
        ilk.taban, QStringLiteral("< 200 ms"));

    urunler pencere;
    aramaHazir(pencere);
    const Karsilastirma arama = yanYana(
        15,
        [&] {
            pencere.urunsec->click();
            pencere.ListView1->viewport()->repaint();
        },
        [&] {
            tabanSayi = tabanListe(acik, {urunkarti::Arama::Cins, QStringLiteral("şek")});
        });
    olcek::ayniSayi(QStringLiteral("name search"), pencere.csayi->text().toInt(), tabanSayi);
    ayniToplamlar(QStringLiteral("name search"), penceredekiToplamlar(pencere),
                  toplamMetinleri(acik, "(uruncinsi LIKE ?)", {desen}));
    satir(QStringLiteral("the same search again in an open window, median"), arama.program,
          QStringLiteral("SQLCipher, the window's statements on a connection kept open"), arama.taban,
          QStringLiteral("-"));

    // A click on a column's header in the list of every product, to the list painted in the
    // column's order (every click reverses the direction, the first one descending): a column of
    // numbers and one of names. Beside it, in turn, the sort's statement in the same direction on
    // the connection kept open, then the first screen's rows by key; the bench stops unless the
    // window lists the statement's keys in its order.
    const urunkarti::Filtre hepsi{urunkarti::Arama::Barkod, QString()};
    for (const int sutun : {int(urunkarti::SatisFiyati), int(urunkarti::UrunCinsi)}) {
        urunler liste;
        kaydirilacak(liste);
        bool tabanAzalan = true;
        std::vector<qint64> tabanSirasi;
        QVector<qint64> penceredeSira;
        const Karsilastirma siralama = yanYana(
            7,
            [&] {
                Q_EMIT liste.ListView1->header()->sectionClicked(sutun);
                liste.ListView1->viewport()->repaint();
            },
            [&] {
                const urunkarti::Kosul sorgu = urunkarti::anahtarSorgusu(hepsi, {sutun, tabanAzalan});
                tabanAzalan = !tabanAzalan;
                tabanSirasi.clear();
                olcek::hamOku(acik, sorgu.metin.toUtf8().constData(), sorgu.degerler, &tabanSirasi);
                sayfaSatirlari(acik, tabanSirasi, 0, 0);
            });
        penceredeSira = liste.model()->tumAnahtarlar();
        olcek::ayniSatirlar(QStringLiteral("column sort, the listed keys"), penceredeSira, tabanSirasi);
        satir(QStringLiteral(
                  "product cards, a click on the header of \"%1\" in the list of %2 products, to the "
                  "list painted in its order, median")
                  .arg(urunkarti::sutunBasliklari().at(sutun), kac),
              siralama.program,
              QStringLiteral("SQLCipher, the sort's statement on a connection kept open, then the first "
                             "screen's rows by key"),
              siralama.taban, QStringLiteral("<= 1.5 x raw"));
    }
    sqlite3_close_v2(acik);
    return 0;
}
