#include "data/acikbaglantilar.h"

#include "data/sunucubaglantisi.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"

#include <QSet>

#include <sqlcipher/sqlite3.h>

#include <set>

namespace acikbaglantilar {
namespace {

std::set<VeriBaglanti *> &acikNesneler()
{
    static std::set<VeriBaglanti *> nesneler;
    return nesneler;
}

} // namespace

void ekle(VeriBaglanti *vb)
{
    static const bool cikistaKapat = [] {
        platform::cikistaCalistir(&VeriBaglanti::tumBaglantilariKapat);
        return true;
    }();
    Q_UNUSED(cikistaKapat);
    acikNesneler().insert(vb);
}

void cikar(VeriBaglanti *vb)
{
    acikNesneler().erase(vb);
}

} // namespace acikbaglantilar

void VeriBaglanti::tumBaglantilariKapat()
{
    // A server rolls back what its connection left open when the connection ends.
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (vb->m_sunucu) {
            vb->m_sunucu.reset();
            vb->m_transactionDepth = 0;
            vb->m_kayitlar.bosalt();
        }
    }
    // Every open transaction ends before any log is merged: a merge waits for the file's writer,
    // so one left open would hold the exit for the whole busy wait.
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (vb->m_db && vb->m_transactionDepth > 0)
            sqlite3_exec(vb->m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        vb->m_transactionDepth = 0;
    }
    QSet<QString> bosaltilan;
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (!vb->m_db)
            continue;
        const QString dosya = QString::fromUtf8(sqlite3_db_filename(vb->m_db, "main"));
        if (!bosaltilan.contains(dosya) &&
            sqlite3_wal_checkpoint_v2(vb->m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
                SQLITE_OK)
            bosaltilan.insert(dosya);
    }
    // The last connection of a file to close removes its emptied log.
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (!vb->m_db)
            continue;
        vb->deyimleriBirak();
        sqlite3_close_v2(vb->m_db);
        vb->m_db = nullptr;
        vb->m_kayitlar.bosalt();
    }
}
