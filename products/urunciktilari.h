#pragma once

// The product windows' printouts as report-output calls: the labels, the product list and the
// shelf label. The windows preview them; tests write them to PDF and read them back.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "products/urunlistesi.h"

class Fr_raport_module;
class QWidget;

namespace urunkarti {

// One label: barcode, name, sale price as the list shows it.
struct EtiketSatiri
{
    QString barkod;
    QString ad;
    QString fiyat;
};
// Wires etiket.fr3 with one label per row; the caller previews it (or, in tests, writes a PDF).
bool etiketleriHazirla(Fr_raport_module &m, const QVector<EtiketSatiri> &satirlar, const QString &firmaAdi);

// One line of the product list, the texts as the list shows them.
struct ListeYazdirmaSatiri
{
    QStringList metinler; // barcode, name, purchase, sale, stock, critical stock, group, place
};
struct ListeToplamlari
{
    QString alis, satis, stokAlis, stokSatis, sayi;
};
// Wires urunler.fr3 with the lines and the window's totals.
bool urunListesiniHazirla(Fr_raport_module &m, const QVector<QStringList> &satirlar,
                          const ListeToplamlari &toplam, const QString &firmaAdi);

// The product card window's printouts of its ticked rows, previewed over the window: their
// labels, and the list with the window's totals.
void etiketleriOnizle(QWidget *pencere, const QVector<ListeSatiri> &urunler, const QString &firmaAdi);
void urunListesiniOnizle(QWidget *pencere, const QVector<ListeSatiri> &urunler, const ListeToplamlari &toplam,
                         const QString &firmaAdi);

struct RafEtiketi
{
    QString barkod;
    QString ad;
    QString satisFiyati;
    QString birimFiyati;
    QDate tarih;
    QString uretimYeri;
};
// Wires yerlietiket.fr3 with the one shelf label.
bool rafEtiketiniHazirla(Fr_raport_module &m, const RafEtiketi &etiket, const QString &firmaAdi);

} // namespace urunkarti
