// The product card window on a shop-sized file (100,000 products, or the number given): opening the
// window to its painted list with its totals, and a 3-letter name search to the refreshed list.
// Beside each, its baseline in the same run: the window's own statements through SQLCipher alone
// on the same file (the same key, the page size of the file, the program's functions), connection
// opened beforehand: the listed keys in name order, the totals, and the rows of the first screen.
// The file is made by the program's set-up, so it holds the index the totals are read from. The
// benchmark stops when a baseline lists another number of products or other totals.
// Run: ./bench/bench_urunler [products]

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/barkod.h"
#include "common/metinkutusu.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "platform/scripted.h"
#include "products/urunler.h"
#include "products/urunlistesi.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTreeView>

#include <cstring>

#include <sqlcipher/sqlite3.h>

namespace {

void urunleriYaz(TestFolder &folder, int sayi)
{
    const QStringList gruplar{"TEMEL GIDA", "İÇECEK", "TEMİZLİK", "ŞARKÜTERİ", "KAHVALTILIK"};
    auto vb = folder.connect();
    VeriIslemi islem(*vb);
    for (const QString &g : gruplar)
        gerekli(vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"), {g}));
    for (int i = 0; i < sayi; ++i) {
        const QString ad = olcek::urunAdi(i);
        const QString barkod = olcek::eanKodu(i);
        const int kurus = 100 + (i * 37) % 50000;
        gerekli(vb->SQL_KOMUT_ISLE(
            QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, "
                           "kritikstok, grupkodu, depomagaza) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {barkod, ad, QStringLiteral("%1,%2").arg(kurus / 100).arg(kurus % 100, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1,%2").arg(kurus * 13 / 1000).arg(kurus % 10, 2, 10, QLatin1Char('0')),
             QString::number(i % 250), QString::number(i % 20), gruplar[i % gruplar.size()],
             i % 3 ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO")}));
    }
    gerekli(islem.commit());
}

// The four totals as the window shows them, from the totals statement's sums.
QStringList toplamMetinleri(sqlite3 *db, const char *kosul, const QVariantList &degerler)
{
    QStringList metinler;
    sqlite3_stmt *st = nullptr;
    const QByteArray sql =
        QByteArray("SELECT kesin_toplamlar(alfiyat, satfiyat, stok) FROM URUNLER WHERE ") + kosul;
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

// The window's statements for one filter through SQLCipher alone: the listed keys in name order
// (on opening: every key from the name index, less those the barcode index holds without a
// barcode; a name search: one statement in name order), the totals, and the first screen's rows
// by key. The number of products listed.
qint64 tabanListe(sqlite3 *db, const char *kosul, const QString &desen, bool adaGore)
{
    const QVariantList degerler = desen.isEmpty() ? QVariantList() : QVariantList{desen};
    std::vector<qint64> liste;
    if (adaGore) {
        olcek::hamOku(db,
                      QByteArray(QByteArray("SELECT otokod FROM URUNLER WHERE ") + kosul +
                                 " ORDER BY uruncinsi ASC, otokod ASC")
                          .constData(),
                      degerler, &liste);
    } else {
        std::vector<qint64> sirali, barkodsuz;
        olcek::hamOku(db, "SELECT otokod FROM URUNLER ORDER BY uruncinsi ASC, otokod ASC", QVariantList(),
                      &sirali);
        olcek::hamOku(db, "SELECT otokod FROM URUNLER WHERE barkod IS NULL", QVariantList(), &barkodsuz);
        const QSet<qint64> kume(barkodsuz.cbegin(), barkodsuz.cend());
        for (qint64 a : sirali)
            if (!kume.contains(a))
                liste.push_back(a);
    }
    olcek::hamOku(
        db,
        QByteArray(
            QByteArray("SELECT count(*), kesin_toplamlar(alfiyat, satfiyat, stok) FROM URUNLER WHERE ") +
            kosul)
            .constData(),
        degerler);
    QString sql = QStringLiteral("SELECT otokod,barkod,uruncinsi,alfiyat,satfiyat,stok,kritikstok,grupkodu,"
                                 "depomagaza FROM URUNLER WHERE otokod IN (");
    QVariantList ilkler;
    for (size_t i = 0; i < std::min<size_t>(250, liste.size()); ++i) {
        sql += i ? QStringLiteral(",?") : QStringLiteral("?");
        ilkler.append(liste[i]);
    }
    olcek::hamOku(db, (sql + QLatin1Char(')')).toUtf8().constData(), ilkler);
    return qint64(liste.size());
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
    platform::ScriptedScope scripted;
    TestFolder folder;
    urunleriYaz(folder, sayi);
    sqlite3 *taban = olcek::hamAc(folder.file(QStringLiteral("data.pvx")), settings::databasePassword());

    // Opening: the window made (connection, first list of every product, totals, groups, colour),
    // shown and painted.
    int listelenen = 0;
    QStringList toplamlar;
    const double acilis = medianMilliseconds(7, [&] {
        urunler pencere;
        pencere.show();
        pencere.repaint();
        listelenen = pencere.csayi->text().toInt();
        toplamlar = penceredekiToplamlar(pencere);
    });
    qint64 tabanSayi = 0;
    const double acilisTaban = medianMilliseconds(7, [&] {
        olcek::hamOku(taban, "SELECT * from URUN_GRUPKODU order by grupkodu ASC", QVariantList());
        olcek::hamOku(taban, "SELECT * from RENKLER", QVariantList());
        tabanSayi = tabanListe(taban, "(barkod IS NOT NULL)", QString(), false);
    });
    olcek::ayniSayi(QStringLiteral("opening"), listelenen, tabanSayi);
    ayniToplamlar(QStringLiteral("opening"), toplamlar, toplamMetinleri(taban, "(barkod IS NOT NULL)", {}));
    olcek::satir(QStringLiteral("product cards opened and painted, %1 products listed with their totals")
                     .arg(listelenen),
                 acilis, QStringLiteral("SQLCipher, the window's statements (keys, totals, first screen)"),
                 acilisTaban, QStringLiteral("< 200 ms (< 1 s at 1,000,000)"));

    // A 3-letter name search with the search button, to the list painted with its totals.
    urunler pencere;
    pencere.show();
    pencere.uruncinsi->click();
    pencere.urunbul->setText(QStringLiteral("şek"));
    const double arama = medianMilliseconds(15, [&] {
        pencere.urunsec->click();
        pencere.ListView1->viewport()->repaint();
    });
    const double aramaTaban = medianMilliseconds(
        15, [&] { tabanSayi = tabanListe(taban, "(uruncinsi LIKE ?)", QStringLiteral("%ŞEK%"), true); });
    olcek::ayniSayi(QStringLiteral("name search"), pencere.csayi->text().toInt(), tabanSayi);
    ayniToplamlar(QStringLiteral("name search"), penceredekiToplamlar(pencere),
                  toplamMetinleri(taban, "(uruncinsi LIKE ?)", {QStringLiteral("%ŞEK%")}));
    olcek::satir(QStringLiteral("3-letter name search \"şek\" to the painted list and totals, %1 listed")
                     .arg(tabanSayi),
                 arama, QStringLiteral("SQLCipher, the window's statements"), aramaTaban,
                 QStringLiteral("-"));
    sqlite3_close_v2(taban);
    return 0;
}
