// Scale with 100,000 products (Turkish names, valid EAN-13 codes), each figure beside a
// baseline of the same work in the same run:
//  - the first keystroke in the till's search panel after a sale, and after a product renamed,
//    against the same search as one plain SQLite query;
//  - opening the product chooser to a usable list, against reading its columns from plain SQLite;
//  - the critical-stock list and a chooser group filter (queries that filter few rows and sort
//    them), against plain SQLite walking the name index as the queries did before;
//  - 100,000 rows read through VeriBaglanti, against SQLCipher alone on the same file;
//  - reading the products with the file's own cipher pages (data.pvx keeps SQLCipher's 1 KB
//    pages), against a copy with 4 KB pages and against plain SQLite.
// Run: ./bench/bench_olcek_urunler

#include "bench/olcekverisi.h"
#include "chooser/urunseciniz.h"
#include "common/metinkutusu.h"
#include "common/settings.h"
#include "platform/scripted.h"
#include "products/kritikstok.h"
#include "tests/support/testfolder.h"
#include "till/urunaramapaneli.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace olcek;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    constexpr int UrunSayisi = 100000;
    auto vb = folder.connect();
    if (!folder.isValid() || !urunleriEkle(*vb, UrunSayisi)) {
        QTextStream(stderr) << "setup failed" << Qt::endl;
        return 1;
    }
    const QString anahtar = settings::databasePassword();
    sqlite3 *sifreli = hamAc(folder.file(QStringLiteral("data.pvx")), anahtar);
    const QString duzYol = folder.file(QStringLiteral("duz.db"));
    const QString eskiYol = folder.file(QStringLiteral("sayfa4k.pvx"));
    if (!sifreli || !kopyala(sifreli, duzYol, QString(), 0) || !kopyala(sifreli, eskiYol, anahtar, 4096)) {
        QTextStream(stderr) << "copies failed" << Qt::endl;
        return 1;
    }
    sqlite3 *duz = sayfaylaAc(duzYol, QString(), 0);
    sqlite3 *eski = sayfaylaAc(eskiYol, anahtar, 4096);
    QTextStream(stdout) << "100,000 products; SQLCipher page size of data.pvx: "
                        << vtdosyasi::sayfaBoyutu(sifreli) << Qt::endl;

    // --- search panel: keystroke after a write --------------------------------------------------
    QWidget kasa;
    kasa.resize(900, 600);
    auto *panel = new UrunAramaPaneli(&kasa);
    panel->setGeometry(10, 10, 860, 560);
    kasa.show();
    panel->Ac();
    panel->urunbul->setFocus();
    const auto tus = [&](Qt::Key key, const QString &text) {
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, key, text, Qt::NoModifier);
        panel->ListView2->viewport()->repaint();
    };
    for (QChar c : QStringLiteral("çay"))
        tus(Qt::Key_unknown, QString(c));
    int n = 0;
    const Olcum satistan = olc(41, [&] {
        // Done by the till's connection: a sale line and the product's stock.
        vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET stok = ? WHERE otokod = ?"),
                           {QString::number(n), 1 + n * 17});
        vb->SQL_KOMUT_ISLE(
            QStringLiteral("INSERT INTO KAYITLAR (barkod, tarih) VALUES (?, '01.03.2024 10:00:00')"),
            {eanKodu(n)});
        ++n;
        tus(n % 2 ? Qt::Key_Backspace : Qt::Key_unknown, n % 2 ? QString() : QStringLiteral("y"));
    });
    const Olcum adDegisince = olc(21, [&] {
        vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET uruncinsi = ? WHERE otokod = ?"),
                           {QStringLiteral("ÇAY YENİ AD %1").arg(n), 1 + n * 31});
        ++n;
        tus(n % 2 ? Qt::Key_Backspace : Qt::Key_unknown, n % 2 ? QString() : QStringLiteral("y"));
    });
    const Olcum aramaTaban = olc(41, [&] {
        hamOku(duz, "SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER WHERE barkod LIKE '%ÇAY%' OR "
                    "uruncinsi LIKE '%ÇAY%' OR depomagaza LIKE '%ÇAY%'");
    });
    satir(QStringLiteral("search panel: first keystroke after a sale, median"), satistan.medyan,
          QStringLiteral("plain SQLite LIKE search"), aramaTaban.medyan, QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search panel: first keystroke after a sale, 90th percentile"), satistan.yuzde90,
          QStringLiteral("plain SQLite LIKE search, 90th percentile"), aramaTaban.yuzde90,
          QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search panel: first keystroke after a product renamed, median"), adDegisince.medyan,
          QStringLiteral("plain SQLite LIKE search"), aramaTaban.medyan, QStringLiteral("< 50 ms"));
    satir(QStringLiteral("search panel: first keystroke after a product renamed, 90th percentile"),
          adDegisince.yuzde90, QStringLiteral("plain SQLite LIKE search, 90th percentile"),
          aramaTaban.yuzde90, QStringLiteral("< 50 ms"));
    QTextStream(stdout) << "  (every product read " << panel->liste().tamOkumaSayisi() << " time(s) in "
                        << (41 + 21) << " writes)" << Qt::endl;
    delete panel;

    // --- chooser: opening to a usable list -----------------------------------------------------------
    QLineEdit kutu;
    const Olcum secici = olc(5, [&] {
        UrunSeciniz s(&kutu);
        s.show();
        QApplication::processEvents();
        s.ListView1->viewport()->repaint();
        if (s.csayi->text() != QString::number(UrunSayisi))
            QTextStream(stderr) << "chooser listed " << s.csayi->text() << Qt::endl;
    });
    const Olcum seciciTaban = olc(5, [&] {
        hamOku(duz,
               "SELECT otokod,barkod,uruncinsi,satfiyat,grupkodu,depomagaza FROM URUNLER ORDER BY uruncinsi");
    });
    // The same work as the chooser now does: every key in name order, then a screen of rows.
    const Olcum seciciAyniIs = olc(5, [&] {
        hamOku(duz, "SELECT otokod FROM URUNLER ORDER BY uruncinsi, otokod");
        hamOku(duz, "SELECT otokod,barkod,uruncinsi,satfiyat,grupkodu,depomagaza FROM URUNLER ORDER BY "
                    "uruncinsi, otokod LIMIT 256");
    });
    satir(QStringLiteral("opening the product chooser, 100,000 products listed"), secici.medyan,
          QStringLiteral("plain SQLite read of its columns in name order"), seciciTaban.medyan,
          QStringLiteral("< 200 ms"));
    satir(QStringLiteral("opening the product chooser, 100,000 products listed"), secici.medyan,
          QStringLiteral("plain SQLite, the keys in name order and a page of rows"), seciciAyniIs.medyan,
          QStringLiteral("< 200 ms"));

    // --- filtered lists sorted after the filter -----------------------------------------------------
    const Olcum kritik = olc(9, [&] {
        vb->KayitDizisiOLUSTUR(kritikstok::ListeSorgusu);
        vb->KayitDizisiKAPAT();
    });
    const Olcum kritikTaban = olc(5, [&] {
        hamOku(duz, "SELECT * FROM URUNLER WHERE cdbl(stok) < cdbl(kritikstok) ORDER BY uruncinsi ASC");
    });
    satir(QStringLiteral("critical-stock list (VeriBaglanti, SQLCipher)"), kritik.medyan,
          QStringLiteral("plain SQLite, ORDER BY uruncinsi over the name index"), kritikTaban.medyan,
          QStringLiteral("< 100 ms"));
    const Olcum grup = olc(9, [&] {
        vb->KayitDizisiOLUSTUR(
            QStringLiteral("SELECT * FROM URUNLER where (grupkodu=?) order by +uruncinsi ASC, otokod"),
            {QStringLiteral("ŞEKERLEME")});
        vb->KayitDizisiKAPAT();
    });
    const Olcum grupTaban = olc(
        5, [&] { hamOku(duz, "SELECT * FROM URUNLER where (grupkodu='ŞEKERLEME') order by uruncinsi ASC"); });
    satir(QStringLiteral("chooser group filter, 5,000 of 100,000 (VeriBaglanti, SQLCipher)"), grup.medyan,
          QStringLiteral("plain SQLite, ORDER BY uruncinsi over the name index"), grupTaban.medyan,
          QStringLiteral("< 100 ms"));

    // --- VeriBaglanti against SQLCipher alone ---------------------------------------------------------
    const Olcum vbOku = olc(7, [&] {
        vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
        for (int r = 0; r < vb->Kayit_Sayisi(); ++r) {
            vb->VeriOku(QStringLiteral("barkod"));
            vb->SonrakiKayidiOku();
        }
        vb->KayitDizisiKAPAT();
    });
    const Olcum hamOkuma = olc(7, [&] { hamOku(sifreli, "SELECT * FROM URUNLER"); });
    satir(QStringLiteral("100,000 rows through VeriBaglanti (record set, walked)"), vbOku.medyan,
          QStringLiteral("SQLCipher alone, same file and query"), hamOkuma.medyan,
          QStringLiteral("ratio < 1.5"));
    // The same walk reading every cell, as the baseline decodes every cell.
    const Olcum vbHepsi = olc(7, [&] {
        vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
        const QStringList sutunlar = vb->sutunlar();
        for (int r = 0; r < vb->Kayit_Sayisi(); ++r) {
            for (const QString &s : sutunlar)
                vb->VeriOku(s);
            vb->SonrakiKayidiOku();
        }
        vb->KayitDizisiKAPAT();
    });
    satir(QStringLiteral("100,000 rows through VeriBaglanti (record set, walked, every cell read)"),
          vbHepsi.medyan, QStringLiteral("SQLCipher alone, same file and query"), hamOkuma.medyan,
          QStringLiteral("ratio < 1.5"));

    // --- cipher page size ------------------------------------------------------------------------------
    const Olcum eskiOkuma = olc(7, [&] { hamOku(eski, "SELECT * FROM URUNLER"); });
    const Olcum duzOkuma = olc(7, [&] { hamOku(duz, "SELECT * FROM URUNLER"); });
    // data.pvx keeps SQLCipher's 1 KB pages: backup, restore and compaction read it as another
    // process expecting them. The copy shows what 4 KB pages would give.
    const QString sayfali = QStringLiteral("SQLCipher, data.pvx (%1-byte pages), 100,000 rows read")
                                .arg(vtdosyasi::sayfaBoyutu(sifreli));
    satir(sayfali, hamOkuma.medyan, QStringLiteral("SQLCipher, a copy with 4 KB pages"), eskiOkuma.medyan,
          QStringLiteral("-"));
    satir(sayfali, hamOkuma.medyan, QStringLiteral("plain SQLite"), duzOkuma.medyan, QStringLiteral("-"));

    sqlite3_close_v2(duz);
    sqlite3_close_v2(eski);
    sqlite3_close_v2(sifreli);
    return 0;
}
