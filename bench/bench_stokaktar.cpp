// Stock import on a shop-sized workbook: 100,000 product rows (or the number given as the first
// argument) in an .xlsx laid out as a spreadsheet program saves it (shared strings, numbers as
// numbers), read and transferred through the import window (question answered, progress bar,
// one transaction), against SQLCipher-alone inserts of the same rows in one transaction into an
// empty database of the same schema, on a connection made by the program's opener; the two in
// turn round after round, each into an emptied product table.

#include "bench/benchutil.h"
#include "common/barkod.h"
#include "common/settings.h"
#include "common/ziparsivi.h"
#include "data/sqlfunctions.h"
#include "data/vtdosyasi.h"
#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/stokaktarim.h"
#include "products/stokaktarimmodeli.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QXmlStreamWriter>

#include <sqlcipher/sqlite3.h>

#include <cstdlib>

namespace {

// One product as the seven cell texts of a workbook row, in column order A to G: barcode, name,
// buying price, selling price, stock, critical stock and group.
struct Satir
{
    QString barkod, ad, alis, satis, stok, kritik, grup;
};

// Builds n rows from the index alone, so every run writes the same workbook. Barcodes count up
// from 869000000000 with BarkodaKontrolHanesiEkle applied; names cycle through eight words and
// carry the index, so no two names are equal; groups cycle through four.
QVector<Satir> satirlarYap(int n)
{
    const QStringList adlar{"ŞEKER", "ÇAY", "PEYNİR", "ZEYTİN", "PİRİNÇ", "YOĞURT", "ÇİKOLATA", "DETERJAN"};
    const QStringList gruplar{"GIDA", "İÇECEK", "SÜT ÜRÜNLERİ", "TEMİZLİK"};
    QVector<Satir> s;
    s.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Buying price in cents, from 1.00 up to 500.99. The selling price takes whole units from
        // kurus*5/400, and its cents from kurus%4 times 25, so they are always 00, 25, 50 or 75.
        // For i = 3, kurus = 211, which gives "2.11" and "2.75".
        const int kurus = 100 + (i * 37) % 50000;
        s.append({BarkodaKontrolHanesiEkle(QString::number(869000000000LL + i)),
                  adlar[i % adlar.size()] + QStringLiteral(" %1").arg(i),
                  QStringLiteral("%1.%2").arg(kurus / 100).arg(kurus % 100, 2, 10, QLatin1Char('0')),
                  QStringLiteral("%1.%2").arg(kurus * 5 / 400).arg(kurus % 4 * 25, 2, 10, QLatin1Char('0')),
                  QString::number(i % 50), QStringLiteral("5"), gruplar[i % gruplar.size()]});
    }
    return s;
}

// Writes one entry of the archive. It fails on an open failure or a short write, and it checks
// hataVar only after close, so an error raised while closing the entry also counts.
bool parcaYaz(ziparsivi::Yazici &zip, const QString &ad, const QByteArray &icerik)
{
    ziparsivi::YazilanGirdi f(zip, ad);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        return false;
    f.close();
    return !f.hataVar();
}

// The workbook: names and groups in the shared strings, the other cells numbers.
bool calismaKitabiYaz(const QString &yol, const QVector<Satir> &satirlar)
{
    // Shared strings: paylasilan holds each distinct text once, in the order first met, and sira
    // maps a text to its position in that list.
    QStringList paylasilan;
    QHash<QString, int> sira;
    // Gives the index of a text, appending the text on first sight. Row 0 gives "ŞEKER 0" index 0
    // and "GIDA" index 1; row 4 reuses index 1 for "GIDA", so the four groups take only four
    // entries.
    const auto metin = [&](const QString &m) {
        auto it = sira.find(m);
        if (it == sira.end()) {
            it = sira.insert(m, int(paylasilan.size()));
            paylasilan.append(m);
        }
        return *it;
    };
    QByteArray sayfa;
    {
        QXmlStreamWriter w(&sayfa);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("worksheet"));
        w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
        w.writeStartElement(QStringLiteral("sheetData"));
        for (int r = 0; r < satirlar.size(); ++r) {
            const Satir &s = satirlar[r];
            w.writeStartElement(QStringLiteral("row"));
            // Row numbers start at 1, as spreadsheet references do.
            w.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
            const QStringList hucreler{s.barkod, s.ad, s.alis, s.satis, s.stok, s.kritik, s.grup};
            for (int k = 0; k < hucreler.size(); ++k) {
                w.writeStartElement(QStringLiteral("c"));
                // Cell reference from the column letter 'A'+k and the row number; for example k =
                // 6 on the first row gives "G1".
                w.writeAttribute(QStringLiteral("r"), QString(QChar(u'A' + k)) + QString::number(r + 1));
                // Only the name (column 1) and the group (column 6) are shared-string cells, whose
                // value is the index. The other cells carry their text as a value with no type, so
                // the barcode, prices and stocks are read as numbers.
                if (k == 1 || k == 6) {
                    w.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
                    w.writeTextElement(QStringLiteral("v"), QString::number(metin(hucreler[k])));
                } else {
                    w.writeTextElement(QStringLiteral("v"), hucreler[k]);
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        // writeEndDocument closes the elements still open (sheetData and worksheet).
        w.writeEndDocument();
    }
    QByteArray sst;
    {
        QXmlStreamWriter w(&sst);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("sst"));
        w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
        for (const QString &m : paylasilan) {
            w.writeStartElement(QStringLiteral("si"));
            w.writeTextElement(QStringLiteral("t"), m);
            w.writeEndElement();
        }
        w.writeEndDocument();
    }
    ziparsivi::Yazici zip(yol);
    // The parts are written in order and && stops at the first one that fails, so kapat runs only
    // when every part was written.
    return zip.ac() &&
           parcaYaz(zip, QStringLiteral("xl/workbook.xml"),
                    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                    "<sheets><sheet name=\"Stok\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>") &&
           parcaYaz(zip, QStringLiteral("xl/_rels/workbook.xml.rels"),
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>") &&
           parcaYaz(zip, QStringLiteral("xl/sharedStrings.xml"), sst) &&
           parcaYaz(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sayfa) && zip.kapat();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // When an argument is given, a text that is not a number gives 0 from toInt, and std::max
    // raises it to 1.
    const int n = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    platform::ScriptedScope scripted;
    // The baseline's folder first: the program's folder, made after it, is the program's.
    TestFolder tabanKlasoru;
    TestFolder folder;
    const QVector<Satir> satirlar = satirlarYap(n);
    const QString yol = folder.file(QStringLiteral("stok.xlsx"));
    if (!calismaKitabiYaz(yol, satirlar)) {
        QTextStream(stderr) << "workbook not written" << Qt::endl;
        return 1;
    }

    // The baseline: the same rows, as texts already in memory (as the window reads them), inserted
    // through SQLCipher alone into an empty program database (the same table, indexes, collation
    // and triggers), on a connection made by the program's opener.
    QVector<QStringList> metinler;
    QByteArray yer;
    {
        // One window reads the workbook before any timing, so the baseline binds exactly the texts
        // the window makes and its selected storage place. The block destroys the window before
        // the rounds begin.
        exceldenstokaktarfrm pencere;
        pencere.exceldenaktar(yol);
        metinler = pencere.model()->satirlar();
        yer = pencere.depomagazacmb->currentText().toUtf8();
    }
    sqlite3 *db = vtdosyasi::programBaglantisi(tabanKlasoru.file(QStringLiteral("data.pvx")),
                                               settings::databasePassword(), nullptr);
    // Any return code other than the expected one prints SQLite's message and ends the process, so
    // no round ever continues after a failed call.
    const auto kontrol = [&](int rc, int beklenen) {
        if (rc != beklenen) {
            QTextStream(stderr) << "SQLCipher alone: " << sqlite3_errmsg(db) << Qt::endl;
            std::exit(1);
        }
    };
    // A null handle is mapped to SQLITE_CANTOPEN so that it goes through the same check.
    kontrol(db ? SQLITE_OK : SQLITE_CANTOPEN, SQLITE_OK);
    // The table is emptied before the timer starts, so the measured time runs from BEGIN to COMMIT
    // and leaves out the DELETE.
    const auto tabanEkle = [&] {
        kontrol(sqlite3_exec(db, "DELETE FROM URUNLER", nullptr, nullptr, nullptr), SQLITE_OK);
        const Kronometre t;
        kontrol(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        kontrol(
            sqlite3_prepare_v2(db,
                               "INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                               "grupkodu, depomagaza) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                               -1, &st, nullptr),
            SQLITE_OK);
        // The window's storage place, as it gives every product.
        kontrol(sqlite3_bind_text(st, 8, yer.constData(), int(yer.size()), SQLITE_TRANSIENT), SQLITE_OK);
        // sqlite3_reset keeps bindings, so parameter 8, bound once above, stays set for every row,
        // while parameters 1 to 7 are bound again for each row. Each list must have at least seven
        // texts.
        for (const QStringList &s : metinler) {
            for (int k = 0; k < 7; ++k) {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so b may go out of scope when this
                // iteration ends.
                const QByteArray b = s[k].toUtf8();
                kontrol(sqlite3_bind_text(st, k + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT),
                        SQLITE_OK);
            }
            // An INSERT step must end in SQLITE_DONE. The reset readies the same statement for the
            // next row.
            kontrol(sqlite3_step(st), SQLITE_DONE);
            kontrol(sqlite3_reset(st), SQLITE_OK);
        }
        kontrol(sqlite3_finalize(st), SQLITE_OK);
        kontrol(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        return t.gecen();
    };
    // The program: a window made, the workbook read into the list and transferred into an empty
    // URUNLER; the reading and the transfer timed.
    std::vector<double> aktarmalar;
    // Each round empties URUNLER and builds a new window before its own timer starts, so only the
    // reading and the transfer are in the figure returned.
    const Karsilastirma k = yanYanaOlcen(
        5,
        [&] {
            gerekli(folder.exec(QStringLiteral("DELETE FROM URUNLER")));
            exceldenstokaktarfrm pencere;
            pencere.show();
            const Kronometre t;
            pencere.exceldenaktar(yol);
            // The Yes is queued before the click, so the question the transfer asks is answered
            // without anyone at the screen.
            scripted->answers.enqueue(platform::Answer::Yes);
            // Times the click alone. The times are gathered in aktarmalar for the separate
            // transfer-only line.
            const Kronometre aktarma;
            pencere.Button3->click();
            aktarmalar.push_back(aktarma.gecen().duvar);
            // A round counts only when the window's counter shows n and the last message box reads
            // the completion text; anything else ends the process.
            if (pencere.csayi->text() != QString::number(n) ||
                scripted->lastBoxText() != QStringLiteral("İŞLEM TAMAMLADI")) {
                QTextStream(stderr) << "import failed: " << pencere.csayi->text() << " "
                                    << scripted->lastBoxText() << Qt::endl;
                std::exit(1);
            }
            // t was started before exceldenaktar, so this figure covers both the read and the
            // transfer.
            return t.gecen();
        },
        tabanEkle);
    sqlite3_close(db);
    // Every round empties its table first, so after the last round each database must hold exactly
    // n products.
    if (tabanKlasoru.value(QStringLiteral("SELECT count(*) FROM URUNLER")) != QString::number(n) ||
        folder.value(QStringLiteral("SELECT count(*) FROM URUNLER")) != QString::number(n)) {
        QTextStream(stderr) << "the rows were not all inserted" << Qt::endl;
        return 1;
    }
    const QString taban = QStringLiteral("SQLCipher, the same rows inserted in one transaction");
    // The yukAraligi value found after the rounds is put back before the second line, so both
    // lines are printed from the same state.
    const YukAraligi yuk = yukAraligi();
    satir(
        QStringLiteral("import of %1 .xlsx rows through the window (read into the list, transferred into an "
                       "empty URUNLER), median")
            .arg(n),
        k.program, taban, k.taban, QStringLiteral("< 10 s"));
    yukAraligi() = yuk;
    // The transfer alone, as the 50th percentile of its rounds, set beside the baseline's median;
    // it has no target.
    satir(QStringLiteral("the transfer alone (one transaction, progress bar), median"),
          yuzdelik(aktarmalar, 50), taban, k.taban.medyan, QStringLiteral("-"));
    return 0;
}
