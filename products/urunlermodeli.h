#pragma once

// The product card window's list as a model: the keys of the listed products in list order, as the
// load read them (a sort by a column orders the same keys anew), the rows read a page at a time as
// the view shows them, the tick of every row (kept by key, so a tick stays with its product
// through a re-sort; "every row" is kept as such, not as a million keys), the red rows of critical
// products and their icons. Every command of the window takes its keys from here: the products the
// list showed, none another till added since. It reads through the window's connection.

#include "data/anahtarlistesi.h"
#include "products/urunlistesi.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QSet>

class VeriBaglanti;

class UrunlerModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The key of a row, under Qt::UserRole of every column (the list row's tag).
    static constexpr int AnahtarRolu = Qt::UserRole;
    // The rows are read this many at a time, by key, as the view shows them.
    static constexpr int SayfaBoyu = 200;

    explicit UrunlerModeli(VeriBaglanti &vb, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Lists the products of the keys, read for the filter in the loaders' order (urunkarti::listeOku);
    // ticks are dropped.
    void yukle(const urunkarti::Filtre &filtre, QVector<qint64> anahtarlar);
    // Sorts the listed products by a column (0-based). The list has one direction, which every
    // call reverses whichever column it is; the first sort is descending.
    bool sirala(int sutun);
    // Empties the list.
    void temizle();
    // Reads the shown rows again (after a write), keeping keys, order and ticks.
    void satirlariYenile();

    const urunkarti::Filtre &filtre() const { return m_filtre; }
    const urunkarti::Siralama &siralama() const { return m_siralama; }

    qint64 anahtar(int satir) const;
    // The row as shown; null when it is out of range or its product is gone.
    const urunkarti::ListeSatiri *satir(int satir) const;
    // Every listed key in list order.
    const QVector<qint64> &tumAnahtarlar() const { return m_liste.hepsi(); }
    int satirBul(qint64 anahtar) const;

    bool isaretli(int satir) const;
    void setIsaretli(int satir, bool isaretli);
    void tumunuIsaretle(bool isaretli);
    int isaretliSayisi() const;
    // The ticked keys in list order.
    QVector<qint64> isaretliAnahtarlar() const;
    // The rows of the keys as stored now, in the keys' order; the keys of products gone meanwhile
    // (deleted by another till) in `yokOlanlar`. No value when they cannot be read.
    std::optional<QVector<urunkarti::ListeSatiri>> guncelSatirlar(const QVector<qint64> &anahtarlar,
                                                                  QVector<qint64> *yokOlanlar) const;
    // The box text naming listed products found gone when a command came to them (deleted by another
    // till meanwhile): the barcodes the list has shown for them (at most ten), and how many more.
    QString silinmisMetni(const QVector<qint64> &anahtarlar) const;

    static QIcon stoktaSimgesi();
    static QIcon kritikSimgesi();

Q_SIGNALS:
    // A tick changed (by the user, or for all rows at once).
    void isaretlerDegisti();

private:
    void sayfaOku(int satir) const;

    VeriBaglanti &m_vb;
    urunkarti::Filtre m_filtre;
    urunkarti::Siralama m_siralama;
    bool m_azalan = true; // direction of the next sort
    AnahtarListesi m_liste;
    mutable QHash<qint64, urunkarti::ListeSatiri> m_satirlar;
    mutable QSet<int> m_okunanSayfalar;
    // The barcode of every row shown since the load, to name it once it is gone.
    mutable QHash<qint64, QString> m_gosterilenBarkodlar;
    // The ticks: the keys ticked, or with every row ticked, the keys unticked since.
    bool m_hepsiIsaretli = false;
    QSet<qint64> m_isaretli;
    QIcon m_stokta;
    QIcon m_kritik;
};
