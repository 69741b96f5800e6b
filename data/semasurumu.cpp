#include "data/semasurumu.h"

#include "common/settings.h"
#include "data/kurulum.h"
#include "data/vthatasi.h"

#include <QFile>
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
                 << QStringLiteral("UPDATE %1 SET tarihno = %2").arg(tablo, tarihnoIfadesi(sutun))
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

// What a stored movement adds to its customer's balance, in ten-thousandths, in plain SQL:
// sales and added debts raise it, purchases and collections lower it, by the amount text
// ("1.234,50", "250,5"); any other kind adds nothing, and a text that is no number adds 0.
QString bakiyenoIfadesi(const QString &satir)
{
    const QString tip = satir + QStringLiteral(".islemtipi COLLATE BINARY");
    return QStringLiteral(
               "(CASE WHEN %1 IN ('SATIS ISLEMI', 'BORC EKLE') THEN 1 "
               "WHEN %1 IN ('ALIS ISLEMI', 'TAHSILAT AL') THEN -1 ELSE 0 END) * "
               "CAST(round(CAST(replace(replace(trim(%2.tutar), '.', ''), ',', '.') AS REAL) * 10000) "
               "AS INTEGER)")
        .arg(tip, satir);
}

// Version 3: each movement's share of its customer's balance as a number (`bakiyeno`, kept by
// triggers from the kind and the amount text), so that every customer's balance is a plain sum
// over one index; the same index serves the account card's date range. The customer reports
// read one family of movements by date.
QStringList surumMusteriHesap()
{
    const QString hesap = QStringLiteral("UPDATE MUSTERIDATA SET bakiyeno = %1 WHERE rowid = NEW.rowid;")
                              .arg(bakiyenoIfadesi(QStringLiteral("NEW")));
    return {
        QStringLiteral("ALTER TABLE MUSTERIDATA ADD COLUMN bakiyeno INTEGER"),
        QStringLiteral("UPDATE MUSTERIDATA SET bakiyeno = %1")
            .arg(bakiyenoIfadesi(QStringLiteral("MUSTERIDATA"))),
        QStringLiteral("CREATE TRIGGER MUSTERIDATA_bakiyeno_ekle AFTER INSERT ON MUSTERIDATA BEGIN %1 END")
            .arg(hesap),
        QStringLiteral(
            "CREATE TRIGGER MUSTERIDATA_bakiyeno_degis AFTER UPDATE OF islemtipi, tutar ON MUSTERIDATA "
            "BEGIN %1 END")
            .arg(hesap),
        QStringLiteral("CREATE INDEX MUSTERIDATA_hesap ON MUSTERIDATA (cariotokod, tarihno, bakiyeno)"),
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
            QStringLiteral("DROP INDEX IF EXISTS KAYITLAR_kasa_adi"),
            QStringLiteral("CREATE INDEX KAYITLAR_kasa_adi ON KAYITLAR (kasa_adi, tarihno)")};
}

using Adim = QStringList (*)();
constexpr Adim Adimlar[] = {surum1, surum2, surumMusteriHesap, surumKasa};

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
            if (!(ok = calistir(db, komut, error)))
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
    sqlite3_busy_timeout(db, 5000);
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
