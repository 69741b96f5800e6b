// Bulk price change on a shop-sized file: a 10 % rise of the sale price of 100,000 listed products
// (or the number given), through the product card window (question answered, progress bar, one
// transaction, list read again), beside its baseline in turn round after round: one UPDATE of every
// product doing the same change through SQLCipher alone on the same file, on a connection made by
// the program's opener, between the same two entries of the product log, in one transaction. The
// benchmark stops unless both change every listed product, and unless the baseline, run once on a
// copy of the file, stores the very prices the window stores.
// Run: ./bench/bench_fiyat [products]
// (VELOSTRA_BENCH_VERI=<folder> keeps the products' file for later runs: see olcekverisi.h.)

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/settings.h"
#include "data/semasurumu.h"
#include "data/vtdosyasi.h"
#include "platform/scripted.h"
#include "products/fiyatdegisimpaneli.h"
#include "products/urunislemleri.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "tests/support/testfolder.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include <sqlcipher/sqlite3.h>

#include <algorithm>

namespace {

// One UPDATE of every product with the rule's change, between the product log's entries as the rule
// writes them; the number of rows changed.
int tabanZam(sqlite3 *db, const urunkarti::FiyatHesabi &h)
{
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, semasurumu::TopluYazimBasi, nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE URUNLER SET satfiyat = fiyat_degisimi(satfiyat, ?1, ?2, ?3) "
                       "WHERE fiyat_degisimi(satfiyat, ?1, ?2, ?3) IS NOT NULL",
                       -1, &st, nullptr);
    int i = 0;
    for (const Decimal d : {h.carpan, h.bolen, h.eklenen}) {
        const QByteArray t = d.toPlainText().toUtf8();
        sqlite3_bind_text(st, ++i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    const int degisen = sqlite3_step(st) == SQLITE_DONE ? sqlite3_changes(db) : -1;
    sqlite3_finalize(st);
    for (const char *sql : semasurumu::TopluYazimSonu)
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return degisen;
}

// Every product's key and sale price, in key order.
std::vector<std::vector<QString>> fiyatlar(sqlite3 *db)
{
    std::vector<std::vector<QString>> satirlar;
    olcek::hamOku(db, "SELECT otokod, satfiyat FROM URUNLER ORDER BY otokod", {}, nullptr, &satirlar);
    return satirlar;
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
    sqlite3 *db = olcek::hamAc(folder.file(QStringLiteral("data.pvx")), settings::databasePassword());

    urunler pencere;
    pencere.show();
    pencere.zampanel->zamorani->setText(QStringLiteral("10"));
    pencere.zampanel->Option1->setChecked(true);
    const QVector<qint64> anahtarlar = pencere.model()->tumAnahtarlar();
    const urunkarti::FiyatHesabi zam =
        *urunkarti::fiyatHesabi(urunkarti::FiyatDegisimi::ZamOrani, Decimal::fromInt(10));
    const auto pencereyle = [&] {
        pencere.zampanel->Button20->click();
        // A rise that did not happen would pass for a fast one.
        if (!scripted->lastBoxText().startsWith(QStringLiteral("İŞLEM TAMAMLANDI"))) {
            QTextStream(stderr) << "the window's rise failed: " << scripted->lastBoxText() << Qt::endl;
            std::exit(1);
        }
    };
    // The baseline's prices are the window's: one rise each, the baseline's on a copy of the file.
    {
        const QString yol = folder.file(QStringLiteral("taban.pvx"));
        gerekli(olcek::kopyala(db, yol, settings::databasePassword(), vtdosyasi::sayfaBoyutu(db)));
        sqlite3 *kopya = olcek::hamAc(yol, settings::databasePassword());
        olcek::ayniSayi(QStringLiteral("repriced products, first rise"), anahtarlar.size(),
                        tabanZam(kopya, zam));
        pencereyle();
        olcek::ayniSatirlar(QStringLiteral("prices after the first rise"), fiyatlar(db), fiyatlar(kopya));
        sqlite3_close_v2(kopya);
        QFile::remove(yol);
    }
    int degisen = 0;
    const Karsilastirma k = yanYana(5, pencereyle, [&] { degisen = tabanZam(db, zam); });
    olcek::ayniSayi(QStringLiteral("repriced products"), anahtarlar.size(), degisen);
    olcek::ayniSayi(QStringLiteral("products listed after the rise"), anahtarlar.size(),
                    pencere.csayi->text().toLongLong());
    satir(QStringLiteral("10 % rise of %1 listed products of %2 through the window (list read again), median")
              .arg(anahtarlar.size())
              .arg(kac),
          k.program,
          QStringLiteral("SQLCipher, one UPDATE of every product with the same change and log entries, one "
                         "transaction"),
          k.taban, QStringLiteral("< 2 s at 100,000, ≤ 1.5 × raw"));

    // Where the baseline's time goes: the same statements on copies of the file, one without the
    // two covering indexes that hold the sale price (the search list's and the totals'), one
    // without the trigger that logs a changed product for the search panel, in turn. Taken up to
    // 200,000 products: at a million, fifteen more rises of every product take the best part of an
    // hour on a shared machine.
    if (sayi > 200000) {
        sqlite3_close_v2(db);
        return 0;
    }
    const QString anahtar = settings::databasePassword();
    const QString dosya = folder.file(QStringLiteral("data.pvx"));
    const auto kopya = [&](const QString &ad, const char *degisiklik) {
        const QString yol = folder.file(ad);
        gerekli(olcek::kopyala(db, yol, anahtar, vtdosyasi::sayfaBoyutu(db)));
        sqlite3 *k = olcek::hamAc(yol, anahtar);
        gerekli(sqlite3_exec(k, degisiklik, nullptr, nullptr, nullptr) == SQLITE_OK);
        return k;
    };
    sqlite3 *indekssiz =
        kopya(QStringLiteral("indekssiz.pvx"), "DROP INDEX URUNLER_arama; DROP INDEX URUNLER_toplamlar");
    sqlite3 *tetiksiz = kopya(QStringLiteral("tetiksiz.pvx"), "DROP TRIGGER URUNLER_degisiklik_degis");
    int d1 = 0, d2 = 0, d3 = 0;
    const std::vector<Olcum> nedenler =
        sirayla(5, {[&] { d1 = tabanZam(db, zam); }, [&] { d2 = tabanZam(indekssiz, zam); },
                    [&] { d3 = tabanZam(tetiksiz, zam); }});
    olcek::ayniSayi(QStringLiteral("repriced products, copy without the indexes"), d1, d2);
    olcek::ayniSayi(QStringLiteral("repriced products, copy without the trigger"), d1, d3);
    const YukAraligi yuk = yukAraligi();
    satir(QStringLiteral("the baseline's UPDATE, data.pvx, median"), nedenler[0],
          QStringLiteral("the same on a copy without URUNLER_arama and URUNLER_toplamlar"), nedenler[1],
          QStringLiteral("-"));
    yukAraligi() = yuk;
    satir(QStringLiteral("the baseline's UPDATE, data.pvx, median"), nedenler[0],
          QStringLiteral("the same on a copy without the trigger URUNLER_degisiklik_degis"), nedenler[2],
          QStringLiteral("-"));
    sqlite3_close_v2(indekssiz);
    sqlite3_close_v2(tetiksiz);
    sqlite3_close_v2(db);
    return 0;
}
