#include "data/vtbaglantisi.h"

#include "data/deyim.h"
#include "data/sunucubaglantisi.h"
#include "data/vtdosyasi.h"
#include "data/vthatasi.h"

#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

QVariant VtBaglantisi::sutunDegeri(sqlite3_stmt *st, int sutun)
{
    switch (sqlite3_column_type(st, sutun)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, sutun));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, sutun);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, sutun)),
                          sqlite3_column_bytes(st, sutun));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, sutun)),
                                 sqlite3_column_bytes(st, sutun));
    }
}

VtBaglantisi::VtBaglantisi() = default;

VtBaglantisi::~VtBaglantisi()
{
    birak();
}

bool VtBaglantisi::dosyayaBaglan(const QString &yol, const QString &sifre)
{
    birak();
    // Never creates a file: a missing data.pvx is a failed connection. A file without a password
    // (FRData.mdb) takes no key. A wrong password or a foreign file fails here, before anything
    // is written.
    QString neden;
    m_db = vtdosyasi::programBaglantisi(yol, sifre, &neden);
    return m_db || basarisiz(neden);
}

bool VtBaglantisi::sunucuyaBaglan(const sunucu::Ayarlar &ayarlar, int saniye)
{
    birak();
    QString neden;
    m_sunucu = SunucuBaglantisi::baglan(ayarlar, saniye, &neden);
    return m_sunucu || basarisiz(neden);
}

bool VtBaglantisi::kapat(QString *neden)
{
    if (m_sunucu) {
        const bool kapandi = m_sunucu->kapat(neden);
        m_sunucu.reset();
        m_islemDerinligi = 0;
        return kapandi;
    }
    if (!m_db)
        return true;
    islemiBirak();
    deyimleriBirak();
    const int rc = sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (rc != SQLITE_OK) {
        *neden = vthata::metin(rc, QString());
        return false;
    }
    return true;
}

void VtBaglantisi::birak()
{
    m_sunucu.reset(); // a server rolls back what its connection left open when it ends
    islemiBirak();
    if (m_db) {
        deyimleriBirak();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void VtBaglantisi::islemiBirak()
{
    if (m_db && m_islemDerinligi > 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_islemDerinligi = 0;
}

bool VtBaglantisi::gunluguBosalt()
{
    return m_db && sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
                       SQLITE_OK;
}

QString VtBaglantisi::dosya() const
{
    return m_db ? QString::fromUtf8(sqlite3_db_filename(m_db, "main")) : QString();
}

void VtBaglantisi::deyimleriBirak()
{
    for (const auto &[metin, deyim] : m_deyimler)
        sqlite3_finalize(deyim);
    m_deyimler.clear();
}

QString VtBaglantisi::ad(const QString &ad) const
{
    // Brackets, not double quotes: SQLite reads an unknown double-quoted name as a text.
    return m_sunucu ? m_sunucu->ad(ad) : QLatin1Char('[') + ad + QLatin1Char(']');
}

QString VtBaglantisi::varsayilanSatirEkle(const QString &tablo) const
{
    return m_sunucu ? m_sunucu->varsayilanSatirEkle(tablo)
                    : QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(ad(tablo));
}

bool VtBaglantisi::duzAd(const QString &ad)
{
    // Table and column names go into statement texts, so only plain names pass.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(ad).hasMatch();
}

bool VtBaglantisi::adimla(const QString &sql, const QVariantList &degerler, QStringList *sutunlar,
                          const DosyaSatiri &satirda)
{
    // A statement run again (every line of a sale, every product of a page) is taken from the
    // connection's few last ones instead of being compiled anew with its table's triggers. It
    // leaves them while it runs, so a statement run inside satirda compiles its own.
    const QByteArray metin = sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    for (auto it = m_deyimler.begin(); it != m_deyimler.end(); ++it) {
        if (it->first == metin) {
            st = it->second;
            m_deyimler.erase(it);
            break;
        }
    }
    if (!st && sqlite3_prepare_v2(m_db, metin.constData(), int(metin.size()), &st, nullptr) != SQLITE_OK)
        return motorHatasiniKaydet();
    if (!st) // blank text or a comment: no statement at all
        return basarisiz(QStringLiteral("SQL komutu boş."));
    if (deyim::degerleriBagla(st, degerler) != SQLITE_OK) {
        sqlite3_finalize(st);
        return motorHatasiniKaydet();
    }
    // The columns after the first step: a kept statement compiled before another connection
    // changed the schema (a column added) is compiled anew by that step, with the new columns.
    int rc = sqlite3_step(st);
    const int sayi = sqlite3_column_count(st);
    if (sutunlar) {
        sutunlar->clear();
        for (int i = 0; i < sayi; ++i)
            sutunlar->append(QString::fromUtf8(sqlite3_column_name(st, i)));
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (satirda)
            satirda(st, sayi);
    }
    if (rc != SQLITE_DONE) {
        const QString neden = vthata::metin(m_db);
        sqlite3_finalize(st);
        return basarisiz(neden);
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    constexpr size_t EnCokDeyim = 16;
    m_deyimler.insert(m_deyimler.begin(), {metin, st});
    if (m_deyimler.size() > EnCokDeyim) {
        sqlite3_finalize(m_deyimler.back().second);
        m_deyimler.pop_back();
    }
    return true;
}

bool VtBaglantisi::sorgula(const QString &sql, const QVariantList &degerler, QStringList *sutunlar,
                           const DosyaSatiri &dosyada, const SunucuSatiri &sunucuda)
{
    m_reddedildi = false;
    if (!m_sunucu)
        return adimla(sql, degerler, sutunlar, dosyada);
    QString neden;
    const SunucuSatiri hicbiri = [](const QVariant *, int) {};
    if (m_sunucu->calistir(sql, degerler, sutunlar, sunucuda ? sunucuda : hicbiri, &neden, &m_reddedildi))
        return true;
    return basarisiz(neden);
}

bool VtBaglantisi::degerleriOku(const QString &sql, const QVariantList &degerler, QVector<QVariant> *hucreler)
{
    return sorgula(
        sql, degerler, nullptr,
        [hucreler](sqlite3_stmt *st, int sayi) {
            for (int i = 0; i < sayi; ++i)
                hucreler->append(sutunDegeri(st, i));
        },
        [hucreler](const QVariant *satir, int sayi) {
            hucreler->append(QVector<QVariant>(satir, satir + sayi));
        });
}

bool VtBaglantisi::calistir(const QString &sql, const QVariantList &degerler)
{
    if (!sorgula(sql, degerler, nullptr, {}, {}))
        return false;
    hatayiSil();
    return true;
}

int VtBaglantisi::degisenSatirSayisi() const
{
    return m_db ? sqlite3_changes(m_db) : m_sunucu ? m_sunucu->degisenSatirSayisi() : 0;
}

bool VtBaglantisi::tabloVar(const QString &tablo, bool *var)
{
    *var = false;
    if (m_sunucu) {
        QString neden;
        return m_sunucu->tabloVar(tablo, var, &neden) || basarisiz(neden);
    }
    QVector<QVariant> satirlar;
    if (!degerleriOku(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE "
                           "AND substr(name, 1, 7) <> 'sqlite_'"),
            {tablo}, &satirlar))
        return false;
    *var = !satirlar.isEmpty();
    return true;
}

bool VtBaglantisi::basarisiz(const QString &neden)
{
    m_hata = neden.isEmpty() ? QStringLiteral("HATA") : neden;
    return false;
}

bool VtBaglantisi::motorHatasiniKaydet()
{
    // The connection's last failure in the user's words, the engine's text kept for the technician.
    return basarisiz(vthata::metin(m_db));
}

bool VtBaglantisi::islemBaslat()
{
    hatayiSil();
    if (!bagli())
        return basarisiz(vthata::baglantiYok());
    if (m_sunucu) {
        QString neden;
        if (!m_sunucu->islemBaslat(m_islemDerinligi, &neden))
            return basarisiz(neden);
        ++m_islemDerinligi;
        return true;
    }
    const QString sql = m_islemDerinligi == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                              : QStringLiteral("SAVEPOINT s%1").arg(m_islemDerinligi);
    if (!calistir(sql, {}))
        return false;
    ++m_islemDerinligi;
    return true;
}

bool VtBaglantisi::islemOnayla()
{
    hatayiSil();
    if (!bagli() || m_islemDerinligi == 0)
        return basarisiz(QStringLiteral("AÇIK BİR VERİ TABANI İŞLEMİ YOK."));
    if (m_sunucu) {
        QString neden;
        if (!m_sunucu->islemOnayla(m_islemDerinligi, &neden))
            return basarisiz(neden);
        --m_islemDerinligi;
        return true;
    }
    const QString sql = m_islemDerinligi == 1 ? QStringLiteral("COMMIT")
                                              : QStringLiteral("RELEASE s%1").arg(m_islemDerinligi - 1);
    if (!calistir(sql, {}))
        return false;
    --m_islemDerinligi;
    return true;
}

bool VtBaglantisi::islemGeriAl()
{
    if (!bagli()) {
        m_islemDerinligi = 0; // a closed connection holds no transaction
        return true;
    }
    if (m_islemDerinligi == 0)
        return true;
    const QString onceki = m_hata;
    bool tamam;
    if (m_sunucu) {
        QString neden;
        tamam = m_sunucu->islemGeriAl(m_islemDerinligi, &neden) || basarisiz(neden);
        if (tamam)
            --m_islemDerinligi;
    } else {
        const int hedef = m_islemDerinligi - 1;
        tamam = hedef == 0 ? calistir(QStringLiteral("ROLLBACK"), {})
                           : calistir(QStringLiteral("ROLLBACK TO s%1").arg(hedef), {}) &&
                                 calistir(QStringLiteral("RELEASE s%1").arg(hedef), {});
        if (tamam) {
            m_islemDerinligi = hedef;
        } else if (sqlite3_get_autocommit(m_db)) {
            // The engine had ended the whole transaction itself (a statement that rolled it back, a
            // full disk): the connection holds none either. Only the outermost level asked for that.
            m_islemDerinligi = 0;
            tamam = hedef == 0;
        }
        // Otherwise the engine still holds the level, and so does the connection.
    }
    // The reason of the failure that led here is kept; the rollback's own follows it.
    if (tamam)
        m_hata = onceki;
    else if (!onceki.isEmpty() && onceki != m_hata)
        m_hata = onceki + QLatin1Char('\n') + m_hata;
    return tamam;
}
