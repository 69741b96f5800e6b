#pragma once

// Deyim: one prepared statement on a connection, for the rules and queries that step through
// many rows or repeat one write many times without the record set's copy of every cell. Values
// are bound by position (never pasted into the text), rows are stepped one at a time and their
// cells read by type. The statement is finalized when the object goes.
//
//     Deyim d(vb, "SELECT otokod, barkod FROM URUNLER WHERE grupkodu = ?");
//     if (!d.bagla({grup}))
//         return d.hata();
//     while (d.sonraki())
//         liste.append({d.tamsayi(0), d.metin(1)});
//     if (!d.basarili())
//         return d.hata();

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;
class VeriBaglanti;

class Deyim
{
public:
    // Prepares the statement on the connection of vb; a connection that is not open, or a text
    // the engine refuses, leaves it unprepared with the reason in hata().
    Deyim(VeriBaglanti &vb, const QString &sql);
    Deyim(VeriBaglanti &vb, const char *sql);
    // The same on a connection to a database file opened for whole-file work (vtdosyasi), which
    // stays open while the statement lives.
    Deyim(sqlite3 *db, const QByteArray &sql);
    ~Deyim();
    Deyim(const Deyim &) = delete;
    Deyim &operator=(const Deyim &) = delete;

    // Whether the statement was prepared and nothing has failed since.
    [[nodiscard]] bool basarili() const;
    // Whether the statement changes nothing in the database (false when it was not prepared).
    bool saltOkur() const;
    // Its result columns and their names as the statement gives them.
    int sutunSayisi() const;
    QString sutunAdi(int sutun) const;

    // Binds the values to the placeholders in order, from the first: a null value as NULL,
    // integers as integers, a real number as a number, bytes as a blob, a date or moment in its
    // stored Turkish form ("dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss"), anything else as its text.
    [[nodiscard]] bool bagla(const QVariantList &degerler);
    // One placeholder (1-based).
    [[nodiscard]] bool bagla(int yer, qint64 deger);
    [[nodiscard]] bool bagla(int yer, const QString &deger);

    // Steps to the next row: true while there is one; false at the end or on a failure
    // (basarili() tells them apart).
    [[nodiscard]] bool sonraki();
    // Runs a statement that returns no rows to its end and makes it ready to run again with
    // new values; false on a failure.
    [[nodiscard]] bool calistir();

    // Cells of the current row (0-based columns). A NULL is 0 or an empty text.
    qint64 tamsayi(int sutun) const;
    QString metin(int sutun) const;
    // The text without a copy; valid until the next step.
    QStringView metinGorunumu(int sutun) const;
    bool bosMu(int sutun) const;
    // The text's UTF-8 bytes without a copy or a decoding; valid until the next step.
    QByteArrayView utf8Gorunumu(int sutun) const;
    // The bytes of a blob without a copy; valid until the next step.
    QByteArrayView ikiliGorunumu(int sutun) const;

    // The engine's result code of the failure (0 when none) and why it failed, as a text for the
    // user.
    int hataKodu() const { return m_kod; }
    QString hata() const { return m_hata; }

private:
    void hazirla(sqlite3 *db, const QByteArray &sql);
    bool basarisiz(int kod);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_st = nullptr;
    int m_kod = 0;
    QString m_hata;
};

// While it lives, the connection of vb keeps at most half a megabyte of pages, for a read that
// passes once over every page of a large table or index: the connection keeps no copy of them
// afterwards (tens of megabytes with a million products). The earlier size comes back when it
// goes. Nothing changes on a connection that is not open or whose size cannot be read.
class KucukOnbellek
{
public:
    explicit KucukOnbellek(VeriBaglanti &vb);
    ~KucukOnbellek();
    KucukOnbellek(const KucukOnbellek &) = delete;
    KucukOnbellek &operator=(const KucukOnbellek &) = delete;

private:
    sqlite3 *m_db = nullptr;
    qint64 m_onceki = 0;
};

namespace deyim {

// Binds the values to the statement's placeholders from the first, as Deyim::bagla does; the
// engine's result code of the first that fails, or 0.
int degerleriBagla(sqlite3_stmt *st, const QVariantList &degerler);

} // namespace deyim
