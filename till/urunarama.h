#pragma once

// The product rows of the till's quick search, kept in memory in name order so that a keystroke
// filters without asking the database. They stay current without being read again as a whole:
// the schema logs every product written (added, deleted, or changed in a column the list shows)
// in URUNDEGISIKLIK, and a refresh reads only the products logged since the last one. A sale
// changes stock only, which the list does not show, so it costs the list nothing.
// The texts of every product lie one after another in one block, in list order, so 100,000
// products cost their text and a small entry each, not a handful of strings apiece, and a search
// reads the block from start to end.

#include "common/bellekblogu.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class VeriBaglanti;

class UrunAramaListesi
{
public:
    // One product row, as the list hands it over.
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

    int sayi() const { return int(m_kayitlar.size()); }
    // Row i (0 <= i < sayi()), in name order.
    Urun urun(int i) const;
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
    // Its statement; the pattern "%text%" bound three times. The matches are sorted by name after
    // the filter: walking the name index would look up every product's row.
    static inline const QString LikeSorgusu =
        QStringLiteral("SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where barkod like ? or "
                       "uruncinsi like ? or depomagaza like ? order by +uruncinsi ASC");

    // Every product in list order (by name, equal names by key), with whether its barcode, name
    // and place are all missing; answered from the search index alone.
    static constexpr const char *TumuSorgusu =
        "SELECT otokod, barkod, uruncinsi, satfiyat, depomagaza, (barkod IS NULL AND uruncinsi IS NULL AND "
        "depomagaza IS NULL) FROM URUNLER ORDER BY uruncinsi, otokod";

    // A text folded the way the database's Turkish LIKE and "=" compare: i and İ alike, ı and I
    // alike, then the ordinary capitals; two texts match exactly when their folded forms do.
    static QString katla(const QString &metin);

private:
    // A row's place in m_metin: barcode, \x01, name and price one after another from bas; the
    // folded "barcode \x01 name" at katliBas (bas itself when folding changes nothing).
    struct Kayit
    {
        qint64 otokod;
        quint32 bas;
        quint32 katliBas;
        quint32 barkodBoy;
        quint32 cinsBoy;
        quint32 fiyatBoy;
        quint32 yer; // index into m_yerler
        bool hepsiBos;
    };

    bool hepsiniOku(VeriBaglanti &vb, qint64 sonDegisiklik);
    bool degisenleriOku(VeriBaglanti &vb, qint64 sonDegisiklik);
    bool satir(VeriBaglanti &vb, int r, int ilkSutun);
    // Appends a row, its texts to the block; false when the block would outgrow its 32-bit places
    // or the memory cannot be had.
    bool ekle(qint64 otokod, const QString &barkod, const QString &cins, const QString &fiyat,
              const QString &yer, bool hepsiBos);
    void metneEkle(QStringView parca);
    QStringView metin(quint32 bas, quint32 boy) const { return QStringView(m_metin.data() + bas, boy); }
    QStringView cins(const Kayit &k) const { return metin(k.bas + k.barkodBoy + 1, k.cinsBoy); }
    QStringView katli(const Kayit &k) const { return metin(k.katliBas, k.barkodBoy + 1 + k.cinsBoy); }
    bool onceGelir(const Kayit &a, const Kayit &b) const;
    // Copies the texts of the rows kept into a new block, leaving out those of rows gone.
    void sikistir();

    // The rows in list order.
    bellekblogu::Blok<Kayit> m_kayitlar;
    // The last searches and the rows they found, kept until the rows change.
    struct Arama
    {
        QString metin; // folded
        QVector<int> satirlar;
    };
    mutable QList<Arama> m_sonAramalar;
    bellekblogu::Blok<char16_t> m_metin; // the rows' texts
    size_t m_bosMetin = 0;               // characters of m_metin no row uses any more
    QStringList m_yerler;                // each place word once, and folded
    QStringList m_katliYerler;
    QHash<QString, quint32> m_yerNo;
    QString m_surum;             // data version the rows were brought up to date at
    qint64 m_sonDegisiklik = -1; // last URUNDEGISIKLIK entry applied; -1: nothing read
    int m_tamOkuma = 0;
};
