#include "data/semasurumu.h"

#include "common/settings.h"
#include "data/kurulum.h"
#include "data/vthatasi.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <sqlcipher/sqlite3.h>

namespace semasurumu {
namespace {

// The dated tables and the text column their moment lives in.
struct TarihliTablo
{
    const char *tablo;
    const char *sutun;
};

constexpr TarihliTablo TarihliTablolar[] = {
    {"KAYITLAR", "tarih"},          {"KAYITDISI", "tarih"},      {"BEKLET", "tarih"},
    {"ENCOKSORGULANAN", "tarih"},   {"ODEMELER", "islemtarihi"}, {"KASA", "islemtarihi"},
    {"MUSTERIDATA", "islemtarihi"},
};

// yyyyMMddHHmmss of a stored "dd.MM.yyyy", "dd.MM.yyyy HH:mm" or "dd.MM.yyyy HH:mm:ss", in
// plain SQL so that the triggers hold in any tool that writes the file. Anything else (an empty
// cell, a foreign form) gives NULL, which no date range matches, as datevalue() gives NULL.
QString tarihnoIfadesi(const QString &sutun)
{
    const QString t = QStringLiteral("trim(") + sutun + QLatin1Char(')');
    const QString gun = QStringLiteral("[0-3][0-9].[01][0-9].[0-9][0-9][0-9][0-9]");
    const QString tarih = QStringLiteral("substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2)").arg(t);
    return QStringLiteral("CASE WHEN %1 GLOB '%2' THEN CAST(%3||'000000' AS INTEGER) "
                          "WHEN %1 GLOB '%2 [0-2][0-9]:[0-5][0-9]' "
                          "THEN CAST(%3||substr(%1,12,2)||substr(%1,15,2)||'00' AS INTEGER) "
                          "WHEN %1 GLOB '%2 [0-2][0-9]:[0-5][0-9]:[0-5][0-9]' "
                          "THEN CAST(%3||substr(%1,12,2)||substr(%1,15,2)||substr(%1,18,2) AS INTEGER) END")
        .arg(t, gun, tarih);
}

// Version 1: the indexed moment `tarihno` of every dated table, filled for the rows already there.
QStringList surum1()
{
    QStringList komutlar;
    for (const TarihliTablo &t : TarihliTablolar) {
        const QString tablo = QString::fromLatin1(t.tablo);
        const QString sutun = QString::fromLatin1(t.sutun);
        const QString hesap = QStringLiteral("UPDATE %1 SET tarihno = %2 WHERE rowid = NEW.rowid;")
                                  .arg(tablo, tarihnoIfadesi(QStringLiteral("NEW.") + sutun));
        komutlar << QStringLiteral("ALTER TABLE %1 ADD COLUMN tarihno INTEGER").arg(tablo)
                 << QStringLiteral("UPDATE %1 SET tarihno = %2 WHERE tarihno IS NOT %2")
                        .arg(tablo, tarihnoIfadesi(sutun))
                 << QStringLiteral("CREATE INDEX %1_tarihno ON %1 (tarihno)").arg(tablo)
                 << QStringLiteral("CREATE TRIGGER %1_tarihno_ekle AFTER INSERT ON %1 BEGIN %2 END")
                        .arg(tablo, hesap)
                 << QStringLiteral("CREATE TRIGGER %1_tarihno_degis AFTER UPDATE OF %2 ON %1 BEGIN %3 END")
                        .arg(tablo, sutun, hesap);
    }
    return komutlar;
}

// Version 2: the log of written products, so that lists kept in memory read only what changed.
// One entry per product, its latest change: the counter `no` grows with every write. A change of
// the stock alone (every sale) is not logged; the lists that show stock read it afresh.
QStringList surum2()
{
    const QString kaydet = QStringLiteral("DELETE FROM URUNDEGISIKLIK WHERE otokod = %1.otokod; "
                                          "INSERT INTO URUNDEGISIKLIK (otokod) VALUES (%1.otokod);");
    return {
        QStringLiteral("CREATE TABLE URUNDEGISIKLIK (no INTEGER PRIMARY KEY AUTOINCREMENT, otokod INTEGER)"),
        QStringLiteral("CREATE INDEX URUNDEGISIKLIK_otokod ON URUNDEGISIKLIK (otokod)"),
        QStringLiteral("CREATE TRIGGER URUNLER_degisiklik_ekle AFTER INSERT ON URUNLER BEGIN %1 END")
            .arg(kaydet.arg(QStringLiteral("NEW"))),
        QStringLiteral("CREATE TRIGGER URUNLER_degisiklik_sil AFTER DELETE ON URUNLER BEGIN %1 END")
            .arg(kaydet.arg(QStringLiteral("OLD"))),
        QStringLiteral("CREATE TRIGGER URUNLER_degisiklik_degis AFTER UPDATE OF otokod, barkod, uruncinsi, "
                       "alfiyat, satfiyat, kritikstok, grupkodu, depomagaza ON URUNLER BEGIN %1 %2 END")
            .arg(kaydet.arg(QStringLiteral("OLD")), kaydet.arg(QStringLiteral("NEW")))};
}

// What a stored movement adds to its customer's balance, in ten-thousandths: sales and added
// debts raise it, purchases and collections lower it, by the amount text read exactly as the
// program reads it (tutarno); any other kind adds 0, an amount that is no number NULL (the
// balance cannot be had).
QString bakiyenoIfadesi(const QString &satir)
{
    const QString tip = satir + QStringLiteral(".islemtipi COLLATE BINARY");
    return QStringLiteral("(CASE WHEN %1 IN ('SATIS ISLEMI', 'BORC EKLE') THEN tutarno(%2.tutar) "
                          "WHEN %1 IN ('ALIS ISLEMI', 'TAHSILAT AL') THEN -tutarno(%2.tutar) ELSE 0 END)")
        .arg(tip, satir);
}

// The triggers that keep `bakiyeno` and the filling of the rows already there.
QStringList bakiyenoKomutlari()
{
    const QString hesap = QStringLiteral("UPDATE MUSTERIDATA SET bakiyeno = %1 WHERE rowid = NEW.rowid;")
                              .arg(bakiyenoIfadesi(QStringLiteral("NEW")));
    return {
        QStringLiteral("UPDATE MUSTERIDATA SET bakiyeno = %1 WHERE bakiyeno IS NOT %1")
            .arg(bakiyenoIfadesi(QStringLiteral("MUSTERIDATA"))),
        QStringLiteral("CREATE TRIGGER MUSTERIDATA_bakiyeno_ekle AFTER INSERT ON MUSTERIDATA BEGIN %1 END")
            .arg(hesap),
        QStringLiteral(
            "CREATE TRIGGER MUSTERIDATA_bakiyeno_degis AFTER UPDATE OF islemtipi, tutar ON MUSTERIDATA "
            "BEGIN %1 END")
            .arg(hesap)};
}

// Version 3: each movement's share of its customer's balance as a number (`bakiyeno`, kept by
// triggers from the kind and the amount text), so that every customer's balance is a plain sum
// over one index; the same index serves the account card's date range. The customer reports
// read one family of movements by date.
QStringList surumMusteriHesap()
{
    return QStringList{QStringLiteral("ALTER TABLE MUSTERIDATA ADD COLUMN bakiyeno INTEGER")} +
           bakiyenoKomutlari() +
           QStringList{
               QStringLiteral(
                   "CREATE INDEX MUSTERIDATA_hesap ON MUSTERIDATA (cariotokod, tarihno, bakiyeno)"),
               QStringLiteral("CREATE INDEX MUSTERIDATA_islemid_tarihno ON MUSTERIDATA (islemid, tarihno)")};
}

// Version 4: the register status sums a range of days from its indexes alone, never reading a
// whole sale line or payment row: the completed lines' amounts and the cash part of the payments
// ride along the moment. The per-user report finds one user's lines of a range directly (the
// index on the user alone served no query).
QStringList surumKasa()
{
    return {QStringLiteral("CREATE INDEX KAYITLAR_tarihno_kasa ON KAYITLAR (tarihno, id, tutar)"),
            QStringLiteral("CREATE INDEX ODEMELER_tarihno_kasa ON ODEMELER (tarihno, nakitodemetutari)"),
            QStringLiteral("CREATE INDEX KAYITLAR_kasa_adi ON KAYITLAR (kasa_adi, tarihno)")};
}

// Version 5: the products under their critical stock in an index of their own, which the engine
// keeps as stock changes: the till's count at start and the critical-stock list read those few
// rows, not every product (the table's pages no longer fill the connection's cache). The
// statements name the same condition, so they stay as they are.
QStringList surumKritikStok()
{
    return {QStringLiteral("CREATE INDEX URUNLER_kritik ON URUNLER (uruncinsi) "
                           "WHERE cdbl(stok) < cdbl(kritikstok)")};
}

// Version 6: the product list's totals read from an index of their own that holds only the
// columns they sum and the barcode they filter on, less than half of the table's pages; the
// engine keeps it under every write, the program's or another tool's. Its columns compare as
// bytes: its order serves no query, and a write keeps it without the Turkish collation.
QStringList surumUrunToplamlari()
{
    return {QStringLiteral("CREATE INDEX URUNLER_toplamlar ON URUNLER (barkod COLLATE BINARY, "
                           "alfiyat COLLATE BINARY, satfiyat COLLATE BINARY, stok COLLATE BINARY)")};
}

// Version 7: the till's quick search reads every product's barcode, name, price and place in
// its list order (by name, equal names by key) from an index that holds them, in one pass over
// the index alone: no row looked up, nothing sorted or laid out again in memory. A sale changes
// stock only, which the index does not hold, so it costs a sale nothing.
QStringList surumUrunArama()
{
    return {QStringLiteral(
        "CREATE INDEX URUNLER_arama ON URUNLER (uruncinsi, otokod, barkod, satfiyat, depomagaza)")};
}

// Version 8: the chooser lists a group's products in name order from an index alone: it holds
// the name after the group and the key after the name, so the list needs neither a sort nor a
// row lookup per product. It serves every lookup the index of the group alone served, and takes
// its place. A place's products come the same way from the search index of version 7, which
// holds the place beside the name and key.
QStringList surumGrupAdlari()
{
    return {QStringLiteral("CREATE INDEX URUNLER_grup_ad ON URUNLER (grupkodu, uruncinsi)"),
            QStringLiteral("DROP INDEX IF EXISTS URUNLER_grupkodu")};
}

// Version 9: a payment row names the receipt it pays, so that a returned line finds how its sale
// was paid (cash, card, the payment's discount) and what was already refunded of it. Rows written
// before carry none.
QStringList surumOdemeFisNo()
{
    return {QStringLiteral("ALTER TABLE ODEMELER ADD COLUMN fisno TEXT COLLATE TURKCE"),
            QStringLiteral("CREATE INDEX ODEMELER_fisno ON ODEMELER (fisno)")};
}

// Version 10: `bakiyeno` read exactly, as the program reads an amount: it went through a binary
// floating-point number, which rounds an amount past some 900 billion (123.456.789.012.345,67
// became …345,6768), and took a text that is no amount for 0. Every row is read again.
QStringList surumKesinBakiye()
{
    return bakiyenoKomutlari();
}

// Version 11: a product changed under its own key is logged once. The log's trigger of version 2
// wrote the entry for the old key and then for the new one, which for the same key deleted and
// wrote its entry twice: a bulk price change of 100,000 products wrote 400,000 log rows and
// index entries where 200,000 do. A change of the key still logs both keys.
QStringList surumUrunDegisikligi()
{
    return {QStringLiteral(
        "CREATE TRIGGER URUNLER_degisiklik_degis AFTER UPDATE OF otokod, barkod, uruncinsi, alfiyat, "
        "satfiyat, kritikstok, grupkodu, depomagaza ON URUNLER BEGIN "
        "DELETE FROM URUNDEGISIKLIK WHERE otokod IN (OLD.otokod, NEW.otokod); "
        "INSERT INTO URUNDEGISIKLIK (otokod) SELECT OLD.otokod WHERE OLD.otokod IS NOT NEW.otokod; "
        "INSERT INTO URUNDEGISIKLIK (otokod) VALUES (NEW.otokod); END")};
}

// Version 12: the log's trigger finds a changed product's entry by one key at a time. The list
// of both keys (OLD and NEW) made the engine build and drop a temporary table for every product
// written, a fifth of the work of a bulk price change; the second key is looked up only when the
// key itself changed.
QStringList surumUrunDegisikligiAnahtarla()
{
    return {QStringLiteral(
        "CREATE TRIGGER URUNLER_degisiklik_degis AFTER UPDATE OF otokod, barkod, uruncinsi, alfiyat, "
        "satfiyat, kritikstok, grupkodu, depomagaza ON URUNLER BEGIN "
        "DELETE FROM URUNDEGISIKLIK WHERE otokod = OLD.otokod; "
        "DELETE FROM URUNDEGISIKLIK WHERE otokod = NEW.otokod AND NEW.otokod IS NOT OLD.otokod; "
        "INSERT INTO URUNDEGISIKLIK (otokod) SELECT OLD.otokod WHERE OLD.otokod IS NOT NEW.otokod; "
        "INSERT INTO URUNDEGISIKLIK (otokod) VALUES (NEW.otokod); END")};
}

// Version 13: the critical-stock index holds every column of the products under their critical
// stock, so that the till's count at start and the critical-stock list are answered from the
// index alone. With the name only, every such product cost a row read from the table for the
// condition: a shop with a few percent of its products under it read thousands of rows at every
// start, and their pages stayed in memory.
QStringList surumKritikSayim()
{
    return {QStringLiteral("CREATE INDEX URUNLER_kritik ON URUNLER (uruncinsi, stok, kritikstok, barkod, "
                           "alfiyat, satfiyat, grupkodu, depomagaza) WHERE cdbl(stok) < cdbl(kritikstok)")};
}

// Version 14: a write of many products at once logs itself once. While the log holds the mark of
// such a write (an entry of key -1, written first in the write's transaction), the trigger leaves
// the changed products unlogged; the write ends by turning the mark into one entry without a key,
// which tells a reader of the log that every product may have changed. A bulk price change of
// 100,000 products wrote 100,000 log rows and index entries in place of one: a third of its time.
QStringList surumTopluYazim()
{
    return {QStringLiteral(
        "CREATE TRIGGER URUNLER_degisiklik_degis AFTER UPDATE OF otokod, barkod, uruncinsi, alfiyat, "
        "satfiyat, kritikstok, grupkodu, depomagaza ON URUNLER "
        "WHEN NOT EXISTS (SELECT 1 FROM URUNDEGISIKLIK WHERE otokod = -1) BEGIN "
        "DELETE FROM URUNDEGISIKLIK WHERE otokod = OLD.otokod; "
        "DELETE FROM URUNDEGISIKLIK WHERE otokod = NEW.otokod AND NEW.otokod IS NOT OLD.otokod; "
        "INSERT INTO URUNDEGISIKLIK (otokod) SELECT OLD.otokod WHERE OLD.otokod IS NOT NEW.otokod; "
        "INSERT INTO URUNDEGISIKLIK (otokod) VALUES (NEW.otokod); END")};
}

// Version 15: the best sellers of a range read every completed line's barcode, name, price,
// amount and quantity from an index that holds them after the moment and the line's kind, never
// the lines' own rows: on a connection just opened, a month of lines read and decrypted the date
// index's pages and then the table's, with every other column of each line. The register status
// keeps its narrower index, which it reads alone.
QStringList surumEnCokSatan()
{
    return {QStringLiteral("CREATE INDEX KAYITLAR_encoksatan ON KAYITLAR (tarihno, id, barkod, uruncinsi, "
                           "satfiyat, tutar, miktar)")};
}

// Version 16: the largest receipt number stored, which the till asks at every scan and sale so
// that a counter behind the stored receipts never gives one of them a second sale, is the last
// entry of an index of the receipt numbers that read as whole numbers, in each table that
// carries them, never a pass over every sale line and payment.
QStringList surumFisNo()
{
    const QString sart = QStringLiteral("WHERE ") + QLatin1String(FisNoSayiSarti);
    return {QStringLiteral("CREATE INDEX KAYITLAR_fisno_sayi ON KAYITLAR (CAST(fisno AS INTEGER)) ") + sart,
            QStringLiteral("CREATE INDEX ODEMELER_fisno_sayi ON ODEMELER (CAST(fisno AS INTEGER)) ") + sart};
}

using Adim = QStringList (*)();
constexpr Adim Adimlar[] = {surum1,
                            surum2,
                            surumMusteriHesap,
                            surumKasa,
                            surumKritikStok,
                            surumUrunToplamlari,
                            surumUrunArama,
                            surumGrupAdlari,
                            surumOdemeFisNo,
                            surumKesinBakiye,
                            surumUrunDegisikligi,
                            surumUrunDegisikligiAnahtarla,
                            surumKritikSayim,
                            surumTopluYazim,
                            surumEnCokSatan,
                            surumFisNo};

bool calistir(sqlite3 *db, const QString &sql, QString *error)
{
    char *mesaj = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &mesaj) == SQLITE_OK)
        return true;
    *error =
        vthata::metin(sqlite3_extended_errcode(db), QString::fromUtf8(mesaj ? mesaj : sqlite3_errmsg(db)));
    sqlite3_free(mesaj);
    return false;
}

// One column of every row of a query with text parameters; false with the reason.
bool sorgula(sqlite3 *db, const QString &sql, const QStringList &params, int sutun, QStringList *sonuc,
             QString *error)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < params.size(); ++i) {
        const QByteArray deger = params[i].toUtf8();
        rc = sqlite3_bind_text(st, i + 1, deger.constData(), int(deger.size()), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, sutun));
            sonuc->append(t ? QString::fromUtf8(t) : QString());
        }
    }
    if (rc != SQLITE_DONE)
        *error = vthata::metin(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// A statement's text as the schema keeps it, for comparing: blanks run together.
QString sade(const QString &sql)
{
    return sql.simplified();
}

// Runs one statement of a step unless what it makes is already there, so that every step can
// run again on a file that has it (a file whose version number was lost): a column is added
// only when the table lacks it, a table only when there is none of its name, and an index or a
// trigger is made only when none of its name exists with the same definition (one of another
// definition is replaced). Everything else (filling a column, dropping) runs as it is.
bool adimKomutu(sqlite3 *db, const QString &sql, QString *error)
{
    static const QRegularExpression sutunEkle(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+COLUMN\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nesneYap(
        QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?(TABLE|INDEX|TRIGGER|VIEW)\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = sutunEkle.match(sql); m.hasMatch()) {
        QStringList sutunlar;
        // The name is a plain word (the pattern above), so it may stand in the pragma's text.
        if (!sorgula(db, QStringLiteral("PRAGMA table_info(%1)").arg(m.captured(1)), {}, 1, &sutunlar, error))
            return false;
        for (const QString &s : std::as_const(sutunlar)) {
            if (s.compare(m.captured(2), Qt::CaseInsensitive) == 0)
                return true;
        }
    } else if (const QRegularExpressionMatch m = nesneYap.match(sql); m.hasMatch()) {
        const QString tur = m.captured(1).toLower();
        QStringList tanim;
        if (!sorgula(
                db,
                QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
                {tur, m.captured(2)}, 0, &tanim, error))
            return false;
        if (!tanim.isEmpty()) {
            if (tur == QLatin1String("table") || sade(tanim.first()) == sade(sql))
                return true;
            if (!calistir(db, QStringLiteral("DROP %1 %2").arg(tur.toUpper(), m.captured(2)), error))
                return false;
        }
    }
    return calistir(db, sql, error);
}

} // namespace

int guncelSurum()
{
    return int(std::size(Adimlar));
}

int surum(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    int sonuc = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        sonuc = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return sonuc;
}

bool guncelle(sqlite3 *db, QString *error)
{
    QString dummy;
    if (!error)
        error = &dummy;
    // The write lock first, so two programs starting at once never run a step twice.
    if (!calistir(db, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    const int eski = surum(db);
    bool ok = eski >= 0;
    if (!ok)
        *error = vthata::metin(db);
    if (ok && eski > guncelSurum()) {
        *error =
            QStringLiteral("Veritabanı bu programdan yeni bir sürümle güncellenmiş (sürüm %1).").arg(eski);
        ok = false;
    }
    for (int s = eski; ok && s < guncelSurum(); ++s) {
        for (const QString &komut : Adimlar[s]()) {
            if (!(ok = adimKomutu(db, komut, error)))
                break;
        }
    }
    if (ok && eski < guncelSurum())
        ok = calistir(db, QStringLiteral("PRAGMA user_version = %1").arg(guncelSurum()), error);
    if (ok)
        ok = calistir(db, QStringLiteral("COMMIT"), error);
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

bool dosyayiGuncelle(const QString &path, const QString &key, QString *error)
{
    QString dummy;
    if (!error)
        error = &dummy;
    if (!QFile::exists(path)) {
        *error = QStringLiteral("Veritabanı dosyası yok: ") + path;
        return false;
    }
    sqlite3 *db = kurulum::dosyaAc(path, key, false, error);
    if (!db)
        return false;
    sqlite3_busy_timeout(db, settings::databaseBusyTimeoutMs());
    const bool ok = guncelle(db, error);
    sqlite3_close_v2(db);
    return ok;
}

bool programVeritabaniniGuncelle(QString *error)
{
    const QString path = programPath(QStringLiteral("data.pvx"));
    if (!QFile::exists(path))
        return true;
    return dosyayiGuncelle(path, settings::databasePassword(), error);
}

} // namespace semasurumu
