#pragma once

// The product rows the chooser lists, without a window: every product in name order, or the
// products a search text, a group or a storage place picks. A failed read gives no rows (the
// data-access control has said why).

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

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
    qint64 otokod = 0;   // the product's key
};

// The rows of the given products, each by its key; a product deleted since has none. Those
// whose stock fell below their critical stock are marked when asked (azaldi).
QHash<qint64, Satir> satirlar(VeriBaglanti &vb, const QVector<qint64> &anahtarlar, bool azalanlar = false);
// Products whose barcode or name contains the text (Turkish upper-cased first).
QVector<Satir> ara(VeriBaglanti &vb, const QString &metin);

// The product of a key as stored now (into `satir` when it is there): gone when another till
// deleted it since it was listed; unreadable when the read failed (the data-access control has
// said why).
enum class Durum { Var, Yok, Okunamadi };
Durum oku(VeriBaglanti &vb, qint64 otokod, Satir *satir);

// The lists of keys the chooser shows, every product's, a group's (one value, the group) and a
// place's (the place), by name in the Turkish order, equal names in the order they were added;
// and the rows of n keys (n values, the keys), read as they are shown. Each list is answered by
// walking an index alone in its order (the name's; the group's, which holds the name; the search
// index, which holds the place beside the name): its keys are read whole in one walk, nothing
// sorted.
extern const char *const TumSorgu;
extern const char *const GrupSorgusu;
extern const char *const YerSorgusu;
QString satirSorgusu(qsizetype n);
// The most keys the list of every product can hold: the span of the product keys, read from the
// two ends of their order; the number of products in a file where none was deleted, the room
// the list makes before it reads them. 0 when it cannot be read.
qsizetype urunSayisiUstSiniri(VeriBaglanti &vb);

} // namespace urunsecimi
