#pragma once

// VtBaglantisi: one connection of VeriBaglanti, to a database file or to a database server
// (SunucuBaglantisi), with what runs on it: statements with bound values, their rows handed over
// one at a time, nested transactions, and the reason of the last failure in the user's words. It
// shows no box: the caller decides what the user sees.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class SunucuBaglantisi;
namespace sunucu {
struct Ayarlar;
}

class VtBaglantisi
{
public:
    VtBaglantisi();
    // Closes the connection; an open transaction is rolled back.
    ~VtBaglantisi();
    VtBaglantisi(const VtBaglantisi &) = delete;
    VtBaglantisi &operator=(const VtBaglantisi &) = delete;

    // Opens the program's database file with its password (never creating it), or connects to a
    // server within the given seconds; a connection open before is closed first. False with the
    // reason in hata().
    [[nodiscard]] bool dosyayaBaglan(const QString &yol, const QString &sifre);
    [[nodiscard]] bool sunucuyaBaglan(const sunucu::Ayarlar &ayarlar, int saniye);
    // Ends the connection (an open transaction rolled back); false with the reason when the
    // engine or the server reports one. It is closed either way.
    [[nodiscard]] bool kapat(QString *neden);
    // Closes it without asking how it went (an open transaction rolled back).
    void birak();

    bool bagli() const { return m_db != nullptr || m_sunucu != nullptr; }
    // The database file's connection; null on a server.
    sqlite3 *handle() const { return m_db; }
    bool sunucuda() const { return m_sunucu != nullptr; }
    // A table or column name quoted for the connection's SQL (brackets for the file, also while
    // not connected), and the statement that inserts a row of default values.
    QString ad(const QString &ad) const;
    QString varsayilanSatirEkle(const QString &tablo) const;
    // Whether a name can go into a statement's text: a plain name of letters, digits and "_".
    static bool duzAd(const QString &ad);

    // A row of the file's statement (its column count) or a server's cells.
    using DosyaSatiri = std::function<void(sqlite3_stmt *, int)>;
    using SunucuSatiri = std::function<void(const QVariant *, int)>;
    // Runs a statement; "?" placeholders take the values in order (a QDate or QDateTime as its
    // stored text). The column names go to *sutunlar (may be null) and each row to the handler
    // of the connection's kind (may be empty). False with the reason; reddedildi() then tells
    // whether a server refused a value it cannot carry before anything was sent.
    [[nodiscard]] bool sorgula(const QString &sql, const QVariantList &degerler, QStringList *sutunlar,
                               const DosyaSatiri &dosyada, const SunucuSatiri &sunucuda);
    // The same with every cell of every row, one after the other, as a value: an invalid one for
    // a null, qlonglong, double, QString or QByteArray.
    [[nodiscard]] bool degerleriOku(const QString &sql, const QVariantList &degerler,
                                    QVector<QVariant> *hucreler);
    // A cell of the file's statement as degerleriOku gives it.
    static QVariant sutunDegeri(sqlite3_stmt *deyim, int sutun);
    // Runs a statement that returns no rows; the reason of an earlier failure goes on success.
    [[nodiscard]] bool calistir(const QString &sql, const QVariantList &degerler);
    bool reddedildi() const { return m_reddedildi; }
    // Rows the last INSERT, UPDATE or DELETE wrote (an UPDATE: the rows it found); 0 while not
    // connected.
    int degisenSatirSayisi() const;
    // Whether the database holds a table of that name, letter case ignored (not the engine's
    // own); false also on a failure.
    [[nodiscard]] bool tabloVar(const QString &tablo, bool *var);

    // Nested transactions: the outermost waits for the file's writer and begins, inner ones are
    // save points. A rollback keeps the reason of the failure that led to it. One that fails is
    // false with its reason after that one, and the connection keeps the level the engine still
    // holds: the level stays open, or none is when the engine had ended the whole transaction
    // itself (true only for the outermost level: that is what it asked for).
    [[nodiscard]] bool islemBaslat();
    [[nodiscard]] bool islemOnayla();
    [[nodiscard]] bool islemGeriAl();
    bool islemde() const { return m_islemDerinligi > 0; }

    // The reason of the last failure (in Turkish, the engine's own text on its second line); the
    // callers set their own too.
    bool hataVar() const { return !m_hata.isEmpty(); }
    QString hata() const { return m_hata; }
    bool basarisiz(const QString &neden);
    void hatayiSil() { m_hata.clear(); }
    // The file connection's last engine failure as the reason; false.
    bool motorHatasiniKaydet();

    // For the process's way out: rolls back an open transaction without closing; then merges the
    // file's write-ahead log into it and empties it (false on failure or a server).
    void islemiBirak();
    bool gunluguBosalt();
    // The database file the connection has open; empty on a server.
    QString dosya() const;

private:
    // Steps the file's statement, handing each row to satirda with the column count.
    bool adimla(const QString &sql, const QVariantList &degerler, QStringList *sutunlar,
                const DosyaSatiri &satirda);
    // Finalizes the statements kept for running again (before the connection closes).
    void deyimleriBirak();

    sqlite3 *m_db = nullptr;
    std::unique_ptr<SunucuBaglantisi> m_sunucu;
    // The last statements run, most recent first, reset, by their text.
    std::vector<std::pair<QByteArray, sqlite3_stmt *>> m_deyimler;
    int m_islemDerinligi = 0;
    bool m_reddedildi = false;
    QString m_hata;
};
