#pragma once

// KayitDizisi: a query's result read whole into memory and walked row by row, the record set of
// VeriBaglanti. It is filled from the rows of a statement as the engine gives them (or a server's
// cells in the same storage classes), then opened on its column names; its cells are read as the
// windows get them: a number as its text, a real number in the shop's fixed-point form with a
// comma, a blob or a null as an empty text, and each line break (CR LF, CR or LF) as one blank
// unless line breaks are kept.

#include "common/bellekblogu.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

struct sqlite3_stmt;

class KayitDizisi
{
public:
    KayitDizisi() = default;
    KayitDizisi(const KayitDizisi &) = delete;
    KayitDizisi &operator=(const KayitDizisi &) = delete;

    // Whether texts are read with their line breaks (false: each break reads as one blank). The
    // setting holds for what is read next, whenever the rows came.
    bool satirSonlariKalsin() const { return m_satirSonlari; }
    void setSatirSonlariKalsin(bool kalsin) { m_satirSonlari = kalsin; }

    // Empties and closes the set; the memory goes back at once.
    void bosalt();
    // Appends the statement's current row (sayi columns); false when the set outgrows its memory
    // (4 GB), the row then partly kept: empty the set.
    bool satirEkle(sqlite3_stmt *deyim, int sayi);
    // The same for a server's row: an invalid QVariant for a null, qlonglong, double, a
    // QByteArray for a blob, anything else as its text.
    bool satirEkle(const QVariant *hucreler, int sayi);
    // Opens the set over the rows appended since it was emptied, the cursor on the first row.
    void ac(const QStringList &sutunlar);
    // Closes the set for the cursor; its rows stay readable by place until it is emptied.
    void kapat() { m_acik = false; }

    bool acik() const { return m_acik; }
    int satirSayisi() const { return m_satirSayisi; }
    const QStringList &sutunlar() const { return m_sutunlar; }
    // The first column with the name in any letter case; -1 when none.
    int sutunBul(const QString &alan);
    // The column's text in the cursor's row; false with the reason when the set has no such
    // column or the cursor is past the last row.
    bool oku(const QString &alan, QString *deger, QString *neden);
    // Moves the cursor to the next row; false with the reason when it is past the last already.
    bool sonraki(QString *neden);
    // One cell by row and column (0-based), without walking to it; empty outside the set.
    QString hucre(int satir, int sutun) const;
    // Every row, each row's texts in column order.
    QVector<QStringList> tumSatirlar() const;

    // A value as the set's cells read (for readers that take rows another way).
    QString metin(const QVariant &deger) const;

private:
    struct Hucre
    {
        quint32 bas;
        quint32 boyTur;
    };
    bool hucreEkle(int tur, const char *veri, int boy);
    QString hucreMetni(qsizetype hucre) const;
    QString satirSonsuz(QString metin) const;

    bool m_satirSonlari = false;
    bool m_acik = false;
    QStringList m_sutunlar;
    // Every cell, row after row (m_sutunlar.size() cells each), kept as the engine gives it in
    // one block (texts as UTF-8, numbers as their 8 bytes, blobs and nulls as nothing) and turned
    // into a QString only when read. A cell is its place in the block and its length and storage
    // class (the low three bits).
    bellekblogu::Blok<char> m_blok;
    bellekblogu::Blok<Hucre> m_hucreler;
    // Per column, whether no earlier column has its name in any letter case (see sutunBul); made
    // on the first read by name. The last column found is m_sonSutun.
    std::vector<char> m_ilkAd;
    int m_sonSutun = -1;
    int m_satirSayisi = 0;
    int m_konum = 0;
};
