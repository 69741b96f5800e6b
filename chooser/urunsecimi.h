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
    bool azaldi = false; // critical stock above the stock (only the filtered loads mark it)
};

// The keys of every product by name in the Turkish order, equal names in the order they were
// added: read from the name index alone, so that a long product file lists at once and its rows
// are read (satirlar) as they are shown.
QVector<qint64> tumAnahtarlar(VeriBaglanti &vb);
// The rows of the given products, each by its key; a product deleted since has none.
QHash<qint64, Satir> satirlar(VeriBaglanti &vb, const QVector<qint64> &anahtarlar);
// Products whose barcode or name contains the text (Turkish upper-cased first).
QVector<Satir> ara(VeriBaglanti &vb, const QString &metin);
QVector<Satir> grubaGore(VeriBaglanti &vb, const QString &grupkodu);
QVector<Satir> yereGore(VeriBaglanti &vb, const QString &depomagaza);

} // namespace urunsecimi
