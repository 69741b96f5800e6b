// The product card window on a shop-sized file (100,000 products): opening the window to a
// filled list with its totals, and a 3-letter name search to the refreshed list, each against a
// plain SQLite run of the same query (every listed row read whole through the C API, the
// list's own order, no window).

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/barkod.h"
#include "common/metinkutusu.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "platform/scripted.h"
#include "products/urunler.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>

#include <sqlcipher/sqlite3.h>

namespace {

void urunleriYaz(TestFolder &folder)
{
    const QStringList gruplar{"TEMEL GIDA", "İÇECEK", "TEMİZLİK", "ŞARKÜTERİ", "KAHVALTILIK"};
    auto vb = folder.connect();
    VeriIslemi islem(*vb);
    for (const QString &g : gruplar)
        vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"), {g});
    for (int i = 0; i < 100000; ++i) {
        const QString ad = olcek::urunAdi(i);
        const QString barkod = BarkodaKontrolHanesiEkle(QString::number(869000000000LL + i * 7LL));
        const int kurus = 100 + (i * 37) % 50000;
        vb->SQL_KOMUT_ISLE(
            QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, "
                           "kritikstok, grupkodu, depomagaza) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {barkod, ad, QStringLiteral("%1,%2").arg(kurus / 100).arg(kurus % 100, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1,%2").arg(kurus * 13 / 1000).arg(kurus % 10, 2, 10, QLatin1Char('0')),
             QString::number(i % 250), QString::number(i % 20), gruplar[i % gruplar.size()],
             i % 3 ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO")});
    }
    islem.commit();
}

// The baseline: the list's query on a plain connection, every row stepped and every column read.
double duzSqlite(const QString &sql, const QByteArray &desen, int *satirlar)
{
    // The schema's columns name the Turkish collation, and the search is the Turkish LIKE.
    sqlite3 *db = olcek::programDosyasiniAc(SQLITE_OPEN_READONLY);
    const double ms = medianMilliseconds(7, [&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, desen.constData(), desen.size(), SQLITE_TRANSIENT);
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                sqlite3_column_text(st, c);
            ++n;
        }
        sqlite3_finalize(st);
        *satirlar = n;
    });
    sqlite3_close(db);
    return ms;
}

void karsilastir(const QString &ne, double pencere, double duz)
{
    report(ne + QStringLiteral(", window"), pencere);
    report(ne + QStringLiteral(", plain SQLite, same query"), duz);
    QTextStream(stdout) << "  ratio window / plain: " << QString::number(pencere / duz, 'f', 2) << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    urunleriYaz(folder);

    // Opening: the window made (connection, first list of every product, totals, groups, colour),
    // shown and its list painted.
    int listelenen = 0;
    const double acilis = medianMilliseconds(7, [&] {
        urunler pencere;
        pencere.show();
        pencere.ListView1->viewport()->repaint();
        listelenen = pencere.csayi->text().toInt();
    });
    int duzSatir = 0;
    const double acilisDuz = duzSqlite(
        QStringLiteral("SELECT * FROM URUNLER WHERE barkod LIKE ? ORDER BY uruncinsi ASC"), "%%", &duzSatir);
    karsilastir(QStringLiteral("opening, %1 products listed (plain: %2 rows)").arg(listelenen).arg(duzSatir),
                acilis, acilisDuz);

    // The first list alone, in an open window: every product, totals, painted.
    urunler pencere;
    pencere.show();
    const double ilkListe = medianMilliseconds(7, [&] {
        pencere.BarkodUrunAra();
        pencere.ListView1->viewport()->repaint();
    });
    karsilastir(QStringLiteral("first list of an open window, %1 products").arg(pencere.csayi->text()),
                ilkListe, acilisDuz);

    // A 3-letter name search with the search button, to the list painted with its totals.
    pencere.uruncinsi->click();
    pencere.urunbul->setText(QStringLiteral("şek"));
    const double arama = medianMilliseconds(15, [&] {
        pencere.urunsec->click();
        pencere.ListView1->viewport()->repaint();
    });
    const double aramaDuz =
        duzSqlite(QStringLiteral("SELECT * FROM URUNLER WHERE uruncinsi LIKE ? ORDER BY uruncinsi ASC"),
                  "%ŞEK%", &duzSatir);
    karsilastir(QStringLiteral("3-letter search \"şek\", %1 products listed (plain: %2 rows)")
                    .arg(pencere.csayi->text())
                    .arg(duzSatir),
                arama, aramaDuz);
    return 0;
}
