/*
 * Wraps one SQLite prepared statement. Every constructor prepares it through hazirla. Binding,
 * stepping and reading then go through m_st, while m_kod and m_hata keep the first failure. Each
 * bagla overload, sonraki and calistir checks basarili() first, so after a failure they return
 * false without calling the engine again. Stepping to the end resets the statement so it can be
 * run again. KucukOnbellek shrinks the connection's page cache while it lives and puts the earlier
 * size back when it goes.
 */
#include "data/deyim.h"

#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "data/vthatasi.h"

#include <sqlcipher/sqlite3.h>

Deyim::Deyim(VeriBaglanti &vb, const QString &sql)
{
    // sqlite3_prepare_v2 takes UTF-8 with its byte length, so the text is converted first.
    hazirla(vb.handle(), sql.toUtf8());
}

Deyim::Deyim(VeriBaglanti &vb, const char *sql)
{
    hazirla(vb.handle(), QByteArray(sql));
}

Deyim::Deyim(sqlite3 *db, const QByteArray &sql)
{
    hazirla(db, sql);
}

Deyim::~Deyim()
{
    // Finalizing a null statement is a no-op in SQLite, so an unprepared Deyim needs no check
    // here.
    sqlite3_finalize(m_st);
}

void Deyim::hazirla(sqlite3 *db, const QByteArray &sql)
{
    m_db = db;
    if (!m_db) {
        // m_st stays null, so basarili() is false and every later call returns at once.
        m_kod = SQLITE_MISUSE;
        m_hata = vthata::baglantiYok();
        return;
    }
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &m_st, nullptr);
    // A text of only blanks or a comment prepares with SQLITE_OK but gives no statement. It is
    // recorded as SQLITE_MISUSE so hataKodu() is nonzero.
    if (rc != SQLITE_OK || !m_st) {
        sqlite3_finalize(m_st);
        m_st = nullptr;
        basarisiz(rc == SQLITE_OK ? SQLITE_MISUSE : rc);
    }
}

bool Deyim::basarisiz(int kod)
{
    m_kod = kod;
    // The message is the connection's latest one, so this must run right after the failing call,
    // before another engine call replaces it.
    m_hata = vthata::metin(kod, QString::fromUtf8(sqlite3_errmsg(m_db)));
    return false;
}

bool Deyim::basarili() const
{
    return m_st && m_kod == 0;
}

bool Deyim::saltOkur() const
{
    return m_st && sqlite3_stmt_readonly(m_st);
}

int Deyim::sutunSayisi() const
{
    return m_st ? sqlite3_column_count(m_st) : 0;
}

QString Deyim::sutunAdi(int sutun) const
{
    return m_st ? QString::fromUtf8(sqlite3_column_name(m_st, sutun)) : QString();
}

bool Deyim::bagla(const QVariantList &degerler)
{
    if (!basarili())
        return false;
    const int rc = deyim::degerleriBagla(m_st, degerler);
    // True on success; otherwise basarisiz records the code and yields false.
    return rc == SQLITE_OK || basarisiz(rc);
}

bool Deyim::bagla(int yer, qint64 deger)
{
    if (!basarili())
        return false;
    const int rc = sqlite3_bind_int64(m_st, yer, deger);
    return rc == SQLITE_OK || basarisiz(rc);
}

bool Deyim::bagla(int yer, const QString &deger)
{
    if (!basarili())
        return false;
    const QByteArray utf8 = deger.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, since utf8 is destroyed when this returns.
    const int rc = sqlite3_bind_text(m_st, yer, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return rc == SQLITE_OK || basarisiz(rc);
}

bool Deyim::sonraki()
{
    if (!basarili())
        return false;
    const int rc = sqlite3_step(m_st);
    // Any code other than SQLITE_ROW or SQLITE_DONE is a failure. That lets a caller tell the end
    // from a failure through basarili().
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        basarisiz(rc);
    else
        sqlite3_reset(m_st); // at the end, ready to be given new values as after calistir
    return false;
}

bool Deyim::calistir()
{
    if (!basarili())
        return false;
    int rc;
    // Rows are stepped past and dropped, so a statement that returns rows also runs to its end.
    while ((rc = sqlite3_step(m_st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        return basarisiz(rc);
    // A reset keeps the bound values, so a repeated write need rebind only the values that change.
    sqlite3_reset(m_st);
    return true;
}

qint64 Deyim::tamsayi(int sutun) const
{
    return m_st ? sqlite3_column_int64(m_st, sutun) : 0;
}

QStringView Deyim::metinGorunumu(int sutun) const
{
    const void *veri = m_st ? sqlite3_column_text16(m_st, sutun) : nullptr;
    if (!veri)
        return {};
    // The byte count is read after the UTF-16 conversion and halved into code units.
    return QStringView(static_cast<const char16_t *>(veri), sqlite3_column_bytes16(m_st, sutun) / 2);
}

QString Deyim::metin(int sutun) const
{
    return metinGorunumu(sutun).toString();
}

QByteArrayView Deyim::utf8Gorunumu(int sutun) const
{
    const unsigned char *metin = m_st ? sqlite3_column_text(m_st, sutun) : nullptr;
    if (!metin)
        return {};
    return QByteArrayView(reinterpret_cast<const char *>(metin), sqlite3_column_bytes(m_st, sutun));
}

QByteArrayView Deyim::ikiliGorunumu(int sutun) const
{
    const void *veri = m_st ? sqlite3_column_blob(m_st, sutun) : nullptr;
    if (!veri)
        return {};
    return QByteArrayView(static_cast<const char *>(veri), sqlite3_column_bytes(m_st, sutun));
}

bool Deyim::bosMu(int sutun) const
{
    // With no statement, every cell reads as null.
    return !m_st || sqlite3_column_type(m_st, sutun) == SQLITE_NULL;
}

namespace deyim {

int degerleriBagla(sqlite3_stmt *st, const QVariantList &degerler)
{
    // Placeholders are 1-based, hence i + 1. The first failing bind stops the loop and leaves the
    // rest unbound.
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant &v = degerler[i];
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = v.toByteArray();
            rc = sqlite3_bind_blob(st, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            // A number stays a number, so it compares with cdbl() and sum() by value.
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
            // Dates travel in the stored Turkish form, so datevalue(?) and cdate(?) read them.
            const QString form =
                v.typeId() == QMetaType::QDate ? dateText(v.toDate()) : momentText(v.toDateTime());
            const QByteArray text = form.toUtf8();
            rc = sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace deyim

KucukOnbellek::KucukOnbellek(VeriBaglanti &vb)
{
    // When the size cannot be read, m_db stays null and the destructor restores nothing.
    Deyim boy(vb, "PRAGMA cache_size");
    if (!boy.sonraki())
        return;
    m_onceki = boy.tamsayi(0);
    // A negative cache size is in KiB, so -512 means 512 KiB. m_db is set only when the change
    // took effect.
    if (sqlite3_exec(vb.handle(), "PRAGMA cache_size = -512", nullptr, nullptr, nullptr) == SQLITE_OK)
        m_db = vb.handle();
}

KucukOnbellek::~KucukOnbellek()
{
    // The earlier value goes back as it was read, whether it counted pages or KiB.
    if (m_db)
        sqlite3_exec(m_db, QByteArray("PRAGMA cache_size = " + QByteArray::number(m_onceki)).constData(),
                     nullptr, nullptr, nullptr);
}
