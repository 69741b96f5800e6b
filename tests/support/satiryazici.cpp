/*
 * Writes the fixtures' rows through INSERT statements on an open SQLite connection. Each yaz
 * overload turns a row struct into a list of pairs, each a column name and a pointer to its value,
 * and hands that list to ekle. ekle drops the unset values, builds the statement text from the
 * columns left, and binds and runs a statement cached under that text. The cache lives as long as
 * the writer, and the destructor finalizes every statement in it, so the writer must go before its
 * connection closes.
 */
#include "tests/support/satiryazici.h"

#include <sqlcipher/sqlite3.h>

namespace satiryazici {

SatirYazici::SatirYazici(sqlite3 *db) : m_db(db) {}

SatirYazici::~SatirYazici()
{
    for (sqlite3_stmt *st : std::as_const(m_deyimler))
        sqlite3_finalize(st);
}

qint64 SatirYazici::sonAnahtar() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool SatirYazici::ekle(const char *tablo, const QList<Sutun> &sutunlar)
{
    QByteArray adlar, yerler;
    QList<const QVariant *> degerler;
    for (const Sutun &s : sutunlar) {
        // An invalid QVariant is a column left out of the statement. A valid but null QVariant is
        // kept and bound as NULL.
        if (!s.second->isValid())
            continue;
        adlar += (adlar.isEmpty() ? "" : ", ") + QByteArray(s.first);
        yerler += yerler.isEmpty() ? "?" : ", ?";
        degerler.append(s.second);
    }
    QByteArray sql = "INSERT INTO " + QByteArray(tablo);
    // A row with no column set is still written. For example, Odeme{} gives "INSERT INTO ODEMELER
    // DEFAULT VALUES".
    sql += adlar.isEmpty() ? QByteArray(" DEFAULT VALUES")
                           : QByteArray(" (" + adlar + ") VALUES (" + yerler + ")");
    // This is a reference into the cache: a new text inserts a null entry that is prepared next. A
    // failed prepare removes that entry, so no null statement stays cached.
    sqlite3_stmt *&st = m_deyimler[sql];
    if (!st && sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        m_hata = QString::fromUtf8(sql + ": " + sqlite3_errmsg(m_db));
        m_deyimler.remove(sql);
        return false;
    }
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant &d = *degerler[i];
        if (d.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (d.typeId() == QMetaType::Int || d.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, d.toLongLong());
        } else {
            // Bytes as they are; everything else as its UTF-8 text.
            const QByteArray metin =
                d.typeId() == QMetaType::QByteArray ? d.toByteArray() : d.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
        }
    }
    const int rc = sqlite3_step(st);
    // The statement is reset and its bindings cleared whether or not the step worked, so the
    // cached statement starts clean for the next row.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) {
        m_hata = QString::fromUtf8(sql + ": " + sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

#define SUTUN(satir, ad) Sutun(#ad, &satir.ad)

bool SatirYazici::yaz(const satis::SatisSatiri &s, const SatisEki &ek)
{
    // The stored columns and id; a null text is a column never written.
    const QStringList metinler = s.metinler() << s.id;
    // Index i takes the i-th name of satirSutunlari, or "id" once past them, with the text at the
    // same index of metinler. These arrays hold what the Sutun pointers point at until ekle
    // returns.
    QByteArray adlar[13];
    QVariant degerler[13];
    QList<Sutun> sutunlar;
    for (int i = 0; i < 13; ++i) {
        adlar[i] = (i < satis::satirSutunlari.size() ? satis::satirSutunlari.at(i) : QStringLiteral("id"))
                       .toLatin1();
        if (!metinler.at(i).isNull())
            degerler[i] = metinler.at(i);
        sutunlar.append({adlar[i].constData(), &degerler[i]});
    }
    sutunlar.append({"tarihno", &ek.tarihno});
    return ekle(ek.iptal ? "KAYITDISI" : "KAYITLAR", sutunlar);
}

bool SatirYazici::yaz(const Odeme &o)
{
    return ekle("ODEMELER", {SUTUN(o, toplamtutar), SUTUN(o, islemtarihi), SUTUN(o, nakitodemetutari),
                             SUTUN(o, kartodemetutari), SUTUN(o, iskontotutari), SUTUN(o, nakitodeme),
                             SUTUN(o, kartodeme), SUTUN(o, iskontoodeme), SUTUN(o, kullanici),
                             SUTUN(o, tarihno), SUTUN(o, fisno)});
}

bool SatirYazici::yaz(const KasaHareketi &k)
{
    return ekle("KASA", {SUTUN(k, aciklama), SUTUN(k, tutar), SUTUN(k, islemtarihi), SUTUN(k, islemid),
                         SUTUN(k, kullanici), SUTUN(k, tarihno)});
}

bool SatirYazici::yaz(const Musteri &m)
{
    return ekle("MUSTERILER",
                {SUTUN(m, cari_kodu), SUTUN(m, grup_kodu), SUTUN(m, adisoyadi), SUTUN(m, ev_tel),
                 SUTUN(m, is_tel), SUTUN(m, cep_tel), SUTUN(m, eposta), SUTUN(m, sirket), SUTUN(m, vdaire),
                 SUTUN(m, vno), SUTUN(m, adres), SUTUN(m, sonbakiye)});
}

bool SatirYazici::yaz(const MusteriHareketi &h)
{
    return ekle("MUSTERIDATA",
                {SUTUN(h, islemtipi),   SUTUN(h, urunkodu),  SUTUN(h, urunadi),    SUTUN(h, birimi),
                 SUTUN(h, miktar),      SUTUN(h, fiyat),     SUTUN(h, alisfiyati), SUTUN(h, tutar),
                 SUTUN(h, islemtarihi), SUTUN(h, aciklama),  SUTUN(h, islemid),    SUTUN(h, cariotokod),
                 SUTUN(h, cari_kodu),   SUTUN(h, grup_kodu), SUTUN(h, adisoyadi),  SUTUN(h, ev_tel),
                 SUTUN(h, is_tel),      SUTUN(h, cep_tel),   SUTUN(h, eposta),     SUTUN(h, sirket),
                 SUTUN(h, vdaire),      SUTUN(h, vno),       SUTUN(h, adres),      SUTUN(h, tarihno)});
}

#undef SUTUN

} // namespace satiryazici
