#include "data/vtdosyasi.h"

#include "common/ozeldosya.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "data/vthatasi.h"

#include <QFile>

#include <sqlcipher/sqlite3.h>

namespace vtdosyasi {

namespace {

constexpr int kAdim = 256; // pages per backup step

QString hataMetni(sqlite3 *db, int rc)
{
    return vthata::metin(
        db && sqlite3_errcode(db) == rc ? sqlite3_extended_errcode(db) : rc,
        QString::fromUtf8(db && sqlite3_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

bool calistir(sqlite3 *db, const QByteArray &sql, QString *neden)
{
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && neden)
        *neden = hataMetni(db, rc);
    return rc == SQLITE_OK;
}

// The first column of the first row, as text.
QString tekDeger(sqlite3 *db, const char *sql, int *rc)
{
    sqlite3_stmt *st = nullptr;
    QString deger;
    *rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(st);
        if (*rc == SQLITE_ROW) {
            deger = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            *rc = SQLITE_OK;
        } else if (*rc == SQLITE_DONE) {
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return deger;
}

// One try at one page size.
int dene(const QByteArray &yol, const QByteArray &anahtar, int flags, int sayfa, sqlite3 **out)
{
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(yol.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK && !anahtar.isEmpty())
        rc = sqlite3_key(db, anahtar.constData(), anahtar.size());
    if (rc == SQLITE_OK && !anahtar.isEmpty())
        rc =
            sqlite3_exec(db, QByteArray("PRAGMA cipher_page_size = " + QByteArray::number(sayfa)).constData(),
                         nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, settings::databaseBusyTimeoutMs());
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    *out = db;
    return rc;
}

} // namespace

sqlite3 *sifreliAc(const QString &yol, const QString &anahtar, bool olustur, QString *neden, int sayfa)
{
    const QByteArray dosya = QFile::encodeName(yol);
    const QByteArray k = anahtar.toUtf8();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (olustur ? SQLITE_OPEN_CREATE : 0);
    const bool bos = !QFile::exists(yol) || QFile(yol).size() == 0;
    sqlite3 *db = nullptr;
    int rc = dene(dosya, k, flags, sayfa > 0 ? sayfa : SayfaBoyutu, &db);
    if (rc == SQLITE_NOTADB && sayfa <= 0 && !bos && !k.isEmpty()) {
        // A file made with the other page size.
        sqlite3_close_v2(db);
        rc = dene(dosya, k, flags & ~SQLITE_OPEN_CREATE, SayfaBoyutu == 4096 ? 1024 : 4096, &db);
    }
    if (rc == SQLITE_OK)
        return db;
    if (neden)
        *neden = hataMetni(db, rc);
    sqlite3_close_v2(db);
    return nullptr;
}

int sayfaBoyutu(sqlite3 *db)
{
    int rc = SQLITE_OK;
    return tekDeger(db, "PRAGMA cipher_page_size", &rc).toInt();
}

void Kapatici::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

Baglanti ac(const QString &yol, const QString &anahtar, QString *neden)
{
    Baglanti db(sifreliAc(yol, anahtar, false, neden));
    // The schema's own collations and functions, which its indexes need.
    if (db && !sqlfunctions::registerAll(db.get())) {
        if (neden)
            *neden = hataMetni(db.get(), SQLITE_ERROR);
        return nullptr;
    }
    return db;
}

bool aktar(sqlite3 *kaynak, sqlite3 *hedef, QString *neden, const std::function<void()> &adimda)
{
    sqlite3_backup *yedek = sqlite3_backup_init(hedef, "main", kaynak, "main");
    if (!yedek) {
        if (neden)
            *neden = vthata::metin(hedef);
        return false;
    }
    int rc;
    while ((rc = sqlite3_backup_step(yedek, kAdim)) == SQLITE_OK || rc == SQLITE_BUSY ||
           rc == SQLITE_LOCKED) {
        if (rc != SQLITE_OK)
            sqlite3_sleep(20);
        else if (adimda)
            adimda();
    }
    const int son = sqlite3_backup_finish(yedek);
    if (rc == SQLITE_DONE && son == SQLITE_OK)
        return true;
    if (neden)
        *neden = hataMetni(hedef, rc == SQLITE_DONE ? son : rc);
    return false;
}

bool kopyala(const QString &kaynak, const QString &anahtar, const QString &hedef, QString *neden)
{
    Baglanti k = ac(kaynak, anahtar, neden);
    if (!k)
        return false;
    if (!ozeldosya::olustur(hedef, neden))
        return false;
    // The new file is empty: keyed like the source and with its page size, it takes its pages.
    Baglanti h(sifreliAc(hedef, anahtar, false, neden, anahtar.isEmpty() ? 0 : sayfaBoyutu(k.get())));
    const bool tamam = h && aktar(k.get(), h.get(), neden);
    h.reset();
    if (!tamam)
        QFile::remove(hedef);
    return tamam;
}

bool saglam(sqlite3 *db, QString *neden)
{
    int rc = SQLITE_OK;
    const QString sonuc = tekDeger(db, "PRAGMA integrity_check", &rc);
    if (rc == SQLITE_OK && sonuc == QLatin1String("ok"))
        return true;
    if (neden)
        *neden = rc != SQLITE_OK ? hataMetni(db, rc) : sonuc;
    return false;
}

bool tablolarVar(sqlite3 *db, const QStringList &tablolar, QString *neden)
{
    for (const QString &tablo : tablolar) {
        sqlite3_stmt *st = nullptr;
        int rc = sqlite3_prepare_v2(
            db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", -1, &st,
            nullptr);
        const QByteArray ad = tablo.toUtf8();
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(st, 1, ad.constData(), ad.size(), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) {
            if (neden)
                *neden = rc == SQLITE_DONE ? QStringLiteral("Tablo yok: ") + tablo : hataMetni(db, rc);
            return false;
        }
    }
    return true;
}

bool gunluguBosalt(sqlite3 *db, QString *neden)
{
    int log = 0, aktarilan = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &aktarilan);
    if (rc == SQLITE_OK)
        return true;
    if (neden)
        *neden = hataMetni(db, rc);
    return false;
}

qint32 isaret(sqlite3 *db)
{
    int rc = SQLITE_OK;
    return tekDeger(db, "PRAGMA application_id", &rc).toInt();
}

bool isaretKoy(sqlite3 *db, qint32 deger, QString *neden)
{
    return calistir(db, "PRAGMA application_id = " + QByteArray::number(deger), neden);
}

} // namespace vtdosyasi
