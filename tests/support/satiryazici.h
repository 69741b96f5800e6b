#pragma once

// One writer of the rows the till, the register and the customer windows store, for the
// fixtures of the tests and the benchmarks: sale lines (KAYITLAR), payments (ODEMELER), money
// put in and taken out (KASA), customers (MUSTERILER) and their account movements
// (MUSTERIDATA). A row sets the columns it names, as text (a QString, or UTF-8 bytes) or a number
// (tarihno, on a file without the triggers that fill it); a column it leaves unset stays empty
// (NULL), as it does when a window never writes it. Statements are prepared once per set of
// columns, so a benchmark writes its millions of rows through the same few.

#include "data/satissatiri.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdlib>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace satiryazici {

// What a sale line's row holds beside the line's own texts.
struct SatisEki
{
    bool iptal = false; // a voided line: kept in KAYITDISI, with the same columns
    QVariant tarihno{};
};

struct Odeme
{
    QVariant toplamtutar{}, islemtarihi{}, nakitodemetutari{}, kartodemetutari{}, iskontotutari{},
        nakitodeme{}, kartodeme{}, iskontoodeme{}, kullanici{}, tarihno{}, fisno{};
};

struct KasaHareketi
{
    QVariant aciklama{}, tutar{}, islemtarihi{}, islemid{}, kullanici{}, tarihno{};
};

struct Musteri
{
    QVariant cari_kodu{}, grup_kodu{}, adisoyadi{}, ev_tel{}, is_tel{}, cep_tel{}, eposta{}, sirket{},
        vdaire{}, vno{}, adres{}, sonbakiye{};
};

struct MusteriHareketi
{
    QVariant islemtipi{}, urunkodu{}, urunadi{}, birimi{}, miktar{}, fiyat{}, alisfiyati{}, tutar{},
        islemtarihi{}, aciklama{}, islemid{}, cariotokod{}, cari_kodu{}, grup_kodu{}, adisoyadi{}, ev_tel{},
        is_tel{}, cep_tel{}, eposta{}, sirket{}, vdaire{}, vno{}, adres{}, tarihno{};
};

class SatirYazici
{
public:
    // Writes on an open connection (a benchmark's file, VeriBaglanti::handle()); the connection
    // outlives the writer.
    explicit SatirYazici(sqlite3 *db);
    ~SatirYazici();
    SatirYazici(const SatirYazici &) = delete;
    SatirYazici &operator=(const SatirYazici &) = delete;

    // A sale line: its texts, id among them; a text left null stays NULL (otokod and seri are
    // not written).
    [[nodiscard]] bool yaz(const satis::SatisSatiri &s, const SatisEki &ek = {});
    [[nodiscard]] bool yaz(const Odeme &o);
    [[nodiscard]] bool yaz(const KasaHareketi &k);
    [[nodiscard]] bool yaz(const Musteri &m);
    [[nodiscard]] bool yaz(const MusteriHareketi &h);

    sqlite3 *db() const { return m_db; }
    // The key of the row written last (a customer's otokod_cari).
    qint64 sonAnahtar() const;
    // Why the last write failed: the statement and the engine's message.
    const QString &hata() const { return m_hata; }

private:
    using Sutun = std::pair<const char *, const QVariant *>;
    bool ekle(const char *tablo, const QList<Sutun> &sutunlar);

    sqlite3 *m_db;
    QHash<QByteArray, sqlite3_stmt *> m_deyimler;
    QString m_hata;
};

// For a benchmark's fixture: writes the row, or ends the program with the reason (a benchmark
// measured on rows it never wrote would prove nothing).
template <class Satir> void yazOlmazsaCik(SatirYazici &yazici, const Satir &satir)
{
    if (!yazici.yaz(satir)) {
        qCritical("%s", qPrintable(yazici.hata()));
        std::exit(1);
    }
}

} // namespace satiryazici
