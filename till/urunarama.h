#pragma once

// The product rows of the till's quick search, kept in memory in name order so that a keystroke
// filters without asking the database. They stay current without being read again as a whole:
// the schema logs every product written (added, deleted, or changed in a column the list shows)
// in URUNDEGISIKLIK, and a refresh reads only the products logged since the last one. A sale
// changes stock only, which the list does not show, so it costs the list nothing.

#include <QHash>
#include <QString>
#include <QVector>

class VeriBaglanti;

class UrunAramaListesi
{
public:
    struct Urun
    {
        qint64 otokod = 0;
        QString barkod;
        QString uruncinsi;
        QString satfiyat;
        QString depomagaza;
        // Barcode, name and place folded for Turkish case-insensitive search, joined by \x01.
        QString arama;
        bool hepsiBos = false; // barcode, name and place all missing
    };

    // Brings the rows up to date through the connection; false when the database cannot be read
    // (the rows then stay as they were).
    bool tazele(VeriBaglanti &vb);
    // Forgets the rows: the next refresh reads them all.
    void bosalt();

    const QVector<Urun> &urunler() const { return m_urunler; }
    // Rows whose barcode, name or place contains the text (Turkish case-insensitive); an empty
    // text gives every row with at least one of the three.
    QVector<int> ara(const QString &metin) const;
    // Rows whose place is the given one (Turkish case-insensitive).
    QVector<int> yerdekiler(const QString &yer) const;
    // How many times every product was read; a refresh after other writes leaves it alone.
    int tamOkumaSayisi() const { return m_tamOkuma; }

    // Rows whose barcode, name or place is LIKE %text% by the database's own LIKE (a text with
    // "%" or "_" keeps their meaning), in name order; empty when the database cannot be read.
    static QVector<Urun> likeIleAra(VeriBaglanti &vb, const QString &metin);

    // A text folded the way the database's Turkish LIKE and "=" compare: i and İ alike, ı and I
    // alike, then the ordinary capitals; two texts match exactly when their folded forms do.
    static QString katla(const QString &metin);

private:
    bool hepsiniOku(VeriBaglanti &vb, qint64 sonDegisiklik);
    bool degisenleriOku(VeriBaglanti &vb, qint64 sonDegisiklik);
    Urun satir(VeriBaglanti &vb, int r, int ilkSutun);

    QVector<Urun> m_urunler;
    QHash<QString, QString> m_yerler; // one shared copy of each place word
    QString m_surum;                  // data version the rows were brought up to date at
    qint64 m_sonDegisiklik = -1;      // last URUNDEGISIKLIK entry applied; -1: nothing read
    int m_tamOkuma = 0;
};
