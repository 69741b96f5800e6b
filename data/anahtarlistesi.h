#pragma once

// AnahtarListesi: the keys of a list that may run to a million rows, in the list's order, as they
// stood when the list was loaded. The rows themselves are read a page at a time as the view shows
// them, by key; what the user acts on is what the list showed, so the keys are read whole once, at
// the load, and kept: a row another till adds afterwards is not among them, and one it deletes
// keeps its place (its row then reads empty) until the list is loaded again. A million keys take
// 8 MB and one walk of an index in the list's order; a row far down then costs what a row at the
// top costs, the page of rows by key, never a walk over the keys before it.
//
// AnlikOkuma: the statements read while it lives see one moment of the file, so that a list's
// count and totals are those of the keys read beside them, whatever another till writes meanwhile.

#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

struct sqlite3;
class VeriBaglanti;

class AnahtarListesi
{
public:
    // The keys the statement gives in its order (its values bound in order; its first column the
    // key); no value when it cannot be read. Room for `beklenen` keys (the number the caller
    // counted or expects) is made before the first is read, so a million keys are not moved as
    // the list grows.
    static std::optional<QVector<qint64>> oku(VeriBaglanti &vb, const QString &sql,
                                              const QVariantList &degerler, qsizetype beklenen = 0);

    // Reads the statement's keys whole; false when they cannot be read (the list is then empty).
    bool yukle(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler, qsizetype beklenen = 0);
    // A list given whole.
    void ayarla(QVector<qint64> anahtarlar);
    void temizle();

    qint64 sayi() const { return m_anahtarlar.size(); }
    // The key of a row; 0 outside the list.
    qint64 anahtar(qint64 satir) const;
    // The keys of the rows from `bas` on, at most `adet` of them and none past the list's end.
    QVector<qint64> anahtarlar(qint64 bas, qint64 adet) const;
    // Every key in list order.
    const QVector<qint64> &hepsi() const { return m_anahtarlar; }
    // The row of a key, -1 when the list has none.
    qint64 satirBul(qint64 anahtar) const;

    // The same keys in the order the statement gives its rows: a key the statement no longer
    // gives (its row deleted since, or changed out of the list) goes last, in the order it had; a
    // key it gives that the list does not hold (a row added since) stays out. False, with the
    // order kept, when the statement cannot be read.
    bool sirala(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler);

private:
    QVector<qint64> m_anahtarlar;
};

class AnlikOkuma
{
public:
    // Opens a read on the connection unless it is already inside one (a transaction of its own).
    explicit AnlikOkuma(VeriBaglanti &vb);
    // Ends the read: nothing was written in it.
    ~AnlikOkuma();
    AnlikOkuma(const AnlikOkuma &) = delete;
    AnlikOkuma &operator=(const AnlikOkuma &) = delete;

private:
    sqlite3 *m_db = nullptr;
};
