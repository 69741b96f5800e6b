#include "data/kurulum.h"

#include "common/ozeldosya.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "common/yerbayraklari.h"
#include "data/parola.h"
#include "data/semasurumu.h"
#include "data/sqlfunctions.h"
#include "data/vtdosyasi.h"
#include "data/vthatasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

static void initSchemaResource()
{
    Q_INIT_RESOURCE(schema);
}

namespace kurulum {
namespace {

QString readResource(const QString &name)
{
    initSchemaResource();
    QFile file(QStringLiteral(":/schema/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Runs every statement of a script; named parameters (:name) take their values from the map.
bool runScript(sqlite3 *db, const QString &script, const QHash<QString, QString> &values, QString *error)
{
    const QByteArray utf8 = script.toUtf8();
    const char *tail = utf8.constData();
    while (tail && *tail) {
        sqlite3_stmt *stmt = nullptr;
        const char *next = nullptr;
        if (sqlite3_prepare_v2(db, tail, -1, &stmt, &next) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
        tail = next;
        if (!stmt)
            continue;
        for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
            const char *name = sqlite3_bind_parameter_name(stmt, i);
            const QByteArray value = name ? values.value(QString::fromUtf8(name + 1)).toUtf8() : QByteArray();
            sqlite3_bind_text(stmt, i, value.constData(), value.size(), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
    }
    return true;
}

} // namespace

sqlite3 *dosyaAc(const QString &path, const QString &key, bool create, QString *error)
{
    // A new file is readable by its owner alone; its logs take the same permissions.
    if (create && !QFile::exists(path))
        ozeldosya::olustur(path);
    sqlite3 *db = vtdosyasi::sifreliAc(path, key, create, error);
    if (db && !sqlfunctions::registerAll(db)) {
        if (error)
            *error = vthata::metin(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

bool raporVeriDosyasiOlustur(const QString &folder, QString *error)
{
    const QString path = QDir(folder).filePath(QStringLiteral("FRData.mdb"));
    if (QFile::exists(path))
        return true;
    sqlite3 *db = dosyaAc(path, QString(), true, error);
    if (!db)
        return false;
    // The file holds no table until the first report; this makes it a real database file.
    const bool ok = sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return ok;
}

bool veritabaniOlustur(const QString &folder, QString *error)
{
    QString dummy;
    if (!error)
        error = &dummy;
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("data.pvx"));
    if (QFile::exists(path)) {
        *error = QStringLiteral("data.pvx zaten var: ") + path;
        return false;
    }
    // The settings the database is made from are written first: a file that cannot take them
    // stops the set-up before anything is made.
    if (!settings::writeDefaults(error))
        return false;
    QHash<QString, QString> values;
    values.insert(QStringLiteral("superadmin_sifresi"), parolaOzeti(settings::defaultSuperAdminPassword()));
    values.insert(QStringLiteral("parola"), parolaOzeti(settings::defaultTillPassword()));
    values.insert(QStringLiteral("ilk_kullanici"), TurkceBuyukHarf(settings::firstUserName()));
    values.insert(QStringLiteral("ilk_sifre"), parolaOzeti(TurkceBuyukHarf(settings::firstUserPassword())));

    sqlite3 *db = dosyaAc(path, settings::databasePassword(), true, error);
    if (!db)
        return false;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              runScript(db, readResource(QStringLiteral("schema.sql")), values, error) &&
              runScript(db, readResource(QStringLiteral("ayarlar.sql")), values, error) &&
              sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK &&
              semasurumu::guncelle(db, error);
    if (ok)
        ok = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    if (!ok) {
        QFile::remove(path);
        return false;
    }
    return raporVeriDosyasiOlustur(folder, error);
}

bool ornekUrunleriEkle(const QString &folder, QString *error)
{
    QString dummy;
    if (!error)
        error = &dummy;
    sqlite3 *db = dosyaAc(QDir(folder).filePath(QStringLiteral("data.pvx")), settings::databasePassword(),
                          false, error);
    if (!db)
        return false;
    const bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                    runScript(db, readResource(QStringLiteral("ornek_urunler.sql")), {}, error) &&
                    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    // The samples stand in the shop (MAGAZA): a folder whose till has not chosen a place yet
    // remembers that one, so the till's search panel opens on them instead of an empty store.
    const QDir dir(folder);
    if (ok && !QFileInfo::exists(dir.filePath(MagazaBayragi)) &&
        !QFileInfo::exists(dir.filePath(DepoBayragi)))
        bayrakYaz(dir.filePath(MagazaBayragi));
    return ok;
}

} // namespace kurulum
