#include "maintenance/vt_bakim.h"

#include "common/ozeldosya.h"
#include "data/sqlfunctions.h"
#include "data/vtdosyasi.h"
#include "data/vthatasi.h"
#include "platform/platform.h"

#include <QFile>
#include <QStringList>

#include <sqlcipher/sqlite3.h>

namespace {

class Baglanti
{
public:
    ~Baglanti() { sqlite3_close_v2(db); }
    sqlite3 *db = nullptr;
};

QString hataMetni(sqlite3 *db, int rc)
{
    return vthata::metin(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
}

// Opens an existing file with its password; false with the reason on failure.
bool ac(Baglanti &b, const QString &path, const QString &password, QString *error)
{
    b.db = vtdosyasi::sifreliAc(path, password, false, error);
    if (!b.db)
        return false;
    // The schema's own collations and functions, needed to rebuild its indexes.
    if (!sqlfunctions::registerAll(b.db)) {
        *error = hataMetni(b.db, SQLITE_ERROR);
        return false;
    }
    return true;
}

bool calistir(sqlite3 *db, const char *sql, const QStringList &params, QString *error)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    QList<QByteArray> tut;
    for (int i = 0; rc == SQLITE_OK && i < params.size(); ++i) {
        tut.append(params[i].toUtf8());
        rc = sqlite3_bind_text(st, i + 1, tut.last().constData(), tut.last().size(), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) {
        do
            rc = sqlite3_step(st);
        while (rc == SQLITE_ROW);
    }
    if (rc != SQLITE_DONE)
        *error = hataMetni(db, rc);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// Every table with its row count, as "name=count".
bool sayimlar(sqlite3 *db, QStringList *out, QString *error)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                                &st, nullptr);
    QStringList tablolar;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            tablolar.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        *error = hataMetni(db, rc);
        return false;
    }
    for (const QString &t : tablolar) {
        const QByteArray sql = "SELECT count(*) FROM \"" +
                               QString(t).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8() + '"';
        rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW)
            out->append(t + QLatin1Char('=') + QString::number(sqlite3_column_int64(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) {
            *error = hataMetni(db, rc);
            return false;
        }
    }
    return true;
}

bool saglam(sqlite3 *db, QString *error)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    QString sonuc;
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW)
        sonuc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (sonuc == QLatin1String("ok"))
        return true;
    *error = sonuc.isEmpty() ? hataMetni(db, rc) : QStringLiteral("Sıkıştırılmış kopya bozuk: ") + sonuc;
    return false;
}

} // namespace

QString KlasorKisminiAl(const QString &path)
{
    const int son = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return son < 0 ? QString() : path.left(son + 1);
}

namespace vtbakim {

bool sikistir(const QString &path, const QString &password, QString *error)
{
    const QString kopya = KlasorKisminiAl(path) + QStringLiteral("Temp.mdb");
    if (QFile::exists(kopya) && !QFile::remove(kopya)) {
        *error = QStringLiteral("Eski kopya silinemedi: ") + kopya;
        return false;
    }

    Baglanti kaynak;
    if (!ac(kaynak, path, password, error))
        return false;
    QStringList once;
    if (!sayimlar(kaynak.db, &once, error))
        return false;

    // 1. The compacted copy, keyed with the same password. The file's connection never
    //    creates files, so the copy starts as an empty file (an empty database).
    if (!ozeldosya::olustur(kopya, error))
        return false;
    if (!calistir(kaynak.db, "ATTACH DATABASE ? AS sikistirilmis KEY ?", {kopya, password}, error))
        return false;
    // The copy keeps the file's page size, so backups of the file still restore into it.
    if (!password.isEmpty() && !calistir(kaynak.db,
                                         QByteArray("PRAGMA sikistirilmis.cipher_page_size = " +
                                                    QByteArray::number(vtdosyasi::sayfaBoyutu(kaynak.db)))
                                             .constData(),
                                         {}, error))
        return false;
    const bool aktarildi = calistir(kaynak.db, "SELECT sqlcipher_export('sikistirilmis')", {}, error);
    QString yoksay;
    calistir(kaynak.db, "DETACH DATABASE sikistirilmis", {}, aktarildi ? error : &yoksay);
    bool tamam = aktarildi;

    // 2. The copy must open with the password, be sound and hold every row.
    if (tamam) {
        Baglanti yeni;
        QStringList sonra;
        tamam =
            ac(yeni, kopya, password, error) && saglam(yeni.db, error) && sayimlar(yeni.db, &sonra, error);
        if (tamam && sonra != once) {
            *error = QStringLiteral("Sıkıştırılmış kopyada kayıtlar eksik.");
            tamam = false;
        }

        // 3. The copy's pages in place of the file's, in one write transaction of the file.
        if (tamam) {
            sqlite3_backup *yedek = sqlite3_backup_init(kaynak.db, "main", yeni.db, "main");
            if (!yedek) {
                *error = hataMetni(kaynak.db, sqlite3_errcode(kaynak.db));
                tamam = false;
            } else {
                const int rc = sqlite3_backup_step(yedek, -1);
                sqlite3_backup_finish(yedek);
                if (rc != SQLITE_DONE) {
                    *error = hataMetni(kaynak.db, rc);
                    tamam = false;
                }
            }
        }
    }
    if (tamam) {
        QStringList sonra;
        tamam = saglam(kaynak.db, error) && sayimlar(kaynak.db, &sonra, error);
        if (tamam && sonra != once) {
            *error = QStringLiteral("Veri tabanında kayıtlar eksik.");
            tamam = false;
        }
    }
    // The compacted pages sit in the write-ahead log until it is merged into the file: only then
    // does the file shrink, and the log is emptied rather than left to grow.
    if (tamam)
        tamam = vtdosyasi::gunluguBosalt(kaynak.db, error);
    QFile::remove(kopya);
    return tamam;
}

} // namespace vtbakim

bool VeriTabaniniSikistir(const QString &path, const QString &password, QWidget *parent)
{
    QString hata;
    if (vtbakim::sikistir(path, password, &hata))
        return true;
    platform::box(parent, hata, QStringLiteral("HATA OLUŞTU"), platform::Icon::Warning);
    return false;
}
