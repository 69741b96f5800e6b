#pragma once

// The product rows the chooser lists, without a window: every product in name order, or the
// products a search text, a group or a storage place picks. A failed read gives no rows (the
// data-access control has said why).

#include <QHash>
#include <QString>
#include <QVector>

class VeriBaglanti;

namespace urunsecimi {

struct Satir
{
    QString barkod;
    QString uruncinsi;
    QString satfiyat;
    QString grupkodu;
    QString depomagaza;
    bool azaldi = false; // critical stock above the stock (only the filtered lists mark it)
};

// The keys of every product by name in the Turkish order, equal names in the order they were
// added: read from the name index alone, so that a long product file lists at once and its rows
// are read (satirlar) as they are shown.
QVector<qint64> tumAnahtarlar(VeriBaglanti &vb);
// The keys of a group's products, or a storage place's, in the same order, read from an index
// alone: the group's and the name's, the search index for a place.
QVector<qint64> grubunAnahtarlari(VeriBaglanti &vb, const QString &grupkodu);
QVector<qint64> yerinAnahtarlari(VeriBaglanti &vb, const QString &depomagaza);
// The rows of the given products, each by its key; a product deleted since has none. Those
// whose stock fell below their critical stock are marked when asked (azaldi).
QHash<qint64, Satir> satirlar(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, bool azalanlar = false);
// Products whose barcode or name contains the text (Turkish upper-cased first).
QVector<Satir> ara(VeriBaglanti &vb, const QString &metin);

// The statements of the lists above: the keys in name order, every product's, a group's (one
// value, the group) and a place's (the place); the rows of n keys (n values, the keys).
extern const char *const TumSorgu;
extern const char *const GrupSorgusu;
extern const char *const YerSorgusu;
QString satirSorgusu(qsizetype n);

} // namespace urunsecimi
