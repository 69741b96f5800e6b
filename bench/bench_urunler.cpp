// The product card window on a shop-sized file (100,000 products, or the number given): opening the
// window to its painted list with its totals, the first 3-letter name search in a freshly opened
// window and the same search again, each to the painted list and totals. Beside each, in turn
// round after round, its baseline: the window's own statements (the listed keys in name order, the
// totals, the rows of the first screen) through SQLCipher alone on the same file, on a connection
// opened by the program's own opener (the same key, page size, page cache, functions and
// collation), made in the round where the window makes its own, or kept open. The file is made by
// the program's set-up, so it holds the index the totals are read from. The benchmark stops when
// a baseline lists another number of products or other totals.
// Run: ./bench/bench_urunler [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/barkod.h"
#include "common/settings.h"
#include "data/anahtarlistesi.h"
#include "data/sqlfunctions.h"
#include "platform/scripted.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "products/urunlistesi.h"
#include "tests/support/testfolder.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTreeView>

#include <cstring>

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

// The window's statements for one filter through SQLCipher alone: the totals with the number of
// products listed, the first block of keys in list order (from the statement the window pages
// through), and the first screen's rows by key. The number of products listed.
qint64 tabanListe(sqlite3 *db, const urunkarti::Filtre &filtre, std::vector<qint64> *ilkAnahtarlar = nullptr)
{
    const urunkarti::Kosul k = urunkarti::kosul(filtre);
    std::vector<qint64> sayi;
    olcek::hamOku(
        db,
        QString(QStringLiteral(
                    "SELECT count(*), kesin_toplamlar(alfiyat, satfiyat, stok, otokod) FROM URUNLER WHERE ") +
                k.metin)
            .toUtf8()
            .constData(),
        k.degerler, &sayi);
    const urunkarti::Kosul anahtar = urunkarti::anahtarSorgusu(filtre);
    std::vector<qint64> liste;
    olcek::hamOku(db, (anahtar.metin + QStringLiteral(" LIMIT ? OFFSET ?")).toUtf8().constData(),
                  anahtar.degerler + QVariantList{AnahtarListesi::BlokBoyu, 0}, &liste);
    QString sql = QStringLiteral("SELECT otokod,barkod,uruncinsi,alfiyat,satfiyat,stok,kritikstok,grupkodu,"
                                 "depomagaza FROM URUNLER WHERE otokod IN (");
    QVariantList ilkler;
    for (size_t i = 0; i < std::min<size_t>(200, liste.size()); ++i) {
        sql += i ? QStringLiteral(",?") : QStringLiteral("?");
        ilkler.append(liste[i]);
    }
    olcek::hamOku(db, (sql + QLatin1Char(')')).toUtf8().constData(), ilkler);
    if (ilkAnahtarlar)
        ilkAnahtarlar->assign(liste.begin(), liste.begin() + qsizetype(ilkler.size()));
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
    std::vector<qint64> tabanIlkler;
    const auto tabanAcilis = [&](sqlite3 *db, qint64 *sayi) {
        olcek::hamOku(db, "SELECT * from URUN_GRUPKODU order by grupkodu ASC", QVariantList());
        olcek::hamOku(db, "SELECT * from RENKLER", QVariantList());
        *sayi = tabanListe(db, {urunkarti::Arama::Barkod, QString()}, &tabanIlkler);
    };
    int listelenen = 0;
    QStringList toplamlar;
    std::vector<qint64> gosterilenIlkler;
    qint64 tabanSayi = 0, acikSayi = 0;
    const std::vector<Olcum> acilis =
        sirayla(7, {[&] {
                        urunler pencere;
                        pencere.show();
                        pencere.repaint();
                        listelenen = pencere.csayi->text().toInt();
                        toplamlar = penceredekiToplamlar(pencere);
                        gosterilenIlkler.clear();
                        for (int r = 0; r < 200 && r < listelenen; ++r)
                            gosterilenIlkler.push_back(pencere.model()->anahtar(r));
                    },
                    [&] {
                        sqlite3 *db = olcek::hamAc(dosya, anahtar);
                        tabanAcilis(db, &tabanSayi);
                        sqlite3_close_v2(db);
                    },
                    [&] { tabanAcilis(acik, &acikSayi); }});
    olcek::ayniSayi(QStringLiteral("opening"), listelenen, tabanSayi);
    olcek::ayniSayi(QStringLiteral("opening, connection kept open"), listelenen, acikSayi);
    olcek::ayniSatirlar(QStringLiteral("opening, the first screen's keys"), gosterilenIlkler, tabanIlkler);
    ayniToplamlar(QStringLiteral("opening"), toplamlar, toplamMetinleri(acik, "(barkod IS NOT NULL)", {}));
    const YukAraligi yuk = yukAraligi();
    satir(
        QStringLiteral("product cards opened and painted, %1 of %2 products listed with their totals, median")
            .arg(listelenen)
            .arg(kac),
        acilis[0],
        QStringLiteral("SQLCipher, a connection opened as the program's, then the window's statements (keys, "
                       "totals, first screen)"),
        acilis[1], QStringLiteral("< 200 ms (< 1 s at 1,000,000), ratio <= 1.5"));
    yukAraligi() = yuk;
    satir(QStringLiteral("product cards opened and painted, median"), acilis[0],
          QStringLiteral("SQLCipher, the same statements on a connection kept open (its cache warm)"),
          acilis[2], QStringLiteral("-"));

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
    sqlite3_close_v2(acik);
    return 0;
}
