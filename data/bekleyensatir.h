#pragma once

// BekleyenSatir: the row a window is about to write, as (column, value) entries, and the
// statements that write it: an INSERT of the row, an UPDATE of the rows a key picks with its
// columns, a DELETE by a key. Names go into the text only when they are plain names, quoted as
// the connection's SQL quotes them; every value is bound to a placeholder, never in the text.

#include <QString>
#include <QVariantList>
#include <QVector>

class VtBaglantisi;

class BekleyenSatir
{
public:
    // The most entries a row takes.
    static constexpr int EnCokAlan = 1000;

    // Adds an entry, after emptying the row when yeniSatir; false when the row is full.
    bool ekle(const QString &alan, const QString &deger, int tur = 0, bool yeniSatir = false);
    int alanSayisi() const { return int(m_alanlar.size()); }
    void bosalt() { m_alanlar.clear(); }

    // A statement and the values of its placeholders in order.
    struct Komut
    {
        QString sql;
        QVariantList degerler;
    };

    // The INSERT of the row into the table, anahtar in the column anahtarAlani when that is
    // given. A column named twice (in any letter case) is written once, with its later value; a
    // row without entries is a row of the table's defaults. False with the reason for a name
    // that is not plain.
    bool ekleme(const VtBaglantisi &bag, const QString &tablo, const QString &anahtarAlani,
                const QString &anahtar, Komut *komut, QString *neden) const;
    // The UPDATE that gives the rows the condition picks (a " WHERE …" with its values, or none
    // for every row) the row's entries; no statement (an empty text) for a row without entries.
    bool guncelleme(const VtBaglantisi &bag, const QString &tablo, const Komut &kosul, Komut *komut,
                    QString *neden) const;
    // The DELETE of the rows whose key column holds the key; false for a name that is not plain.
    static bool silme(const VtBaglantisi &bag, const QString &tablo, const QString &alan, const QString &kod,
                      Komut *komut);
    // The condition " WHERE …" of an update or a delete by a key column, with its values: the
    // column compared with the key, or the callers' all-rows form, a quoted text in place of the
    // column ("'A'" with the key "A"), which compares two texts (every row or none) and names no
    // column. False for any other column name.
    static bool anahtarKosulu(const VtBaglantisi &bag, const QString &alan, const QString &kod, Komut *kosul);

private:
    struct Alan
    {
        QString ad;
        QString deger;
        int tur;
    };
    using Girdiler = QVector<QPair<QString, QString>>;
    // The row's entries with the extra ones after them, each column once (a column named twice
    // with its later value); false with the reason when a name is not plain.
    bool tekilAlanlar(const Girdiler &ekler, Girdiler *tekil, QString *neden) const;

    QVector<Alan> m_alanlar;
};
