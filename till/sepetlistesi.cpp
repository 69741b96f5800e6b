#include "till/sepetlistesi.h"

#include "common/pencere.h"

#include <QPainter>

namespace {

constexpr int kSeriRolu = Qt::UserRole + 1;

int seriOf(const QTreeWidgetItem *it)
{
    return it ? it->data(0, kSeriRolu).toInt() : 0;
}

} // namespace

SepetListesi::SepetListesi(QWidget *parent) : ListeGorunumu(parent)
{
    setObjectName(QStringLiteral("ListView1"));
    setColumnCount(12);
    setHeaderLabels({QStringLiteral("Barkod"), QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar"),
                     QStringLiteral("Fiyat"), QStringLiteral("İskonto"), QStringLiteral("Tutar"),
                     QStringLiteral("Tarih"), QStringLiteral("Satış Tipi"), QStringLiteral("Alış Fiyatı"),
                     QStringLiteral("Kullanıcı Adı"), QStringLiteral("Grup Kodu"), QStringLiteral("Fiş No")});
    for (int i : {2, 3, 4, 5, 6, 11})
        headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    setColumnKinds(QList<SiralamaTuru>(12, SiralamaTuru::Metin));

    kayitislem = adli(new QMenu(QStringLiteral("Satış İşlemleri"), this), QStringLiteral("kayitislem"));
    auto menuItem = [this](const QString &ad, const QString &yazi) {
        QAction *a = kayitislem->addAction(yazi);
        a->setObjectName(ad);
        return a;
    };
    satisibitir = menuItem(QStringLiteral("satisibitir"), QStringLiteral("SATIŞI BİTİR"));
    satirsil = menuItem(QStringLiteral("satirsil"), QStringLiteral("SATIR SİL"));
    temizle = menuItem(QStringLiteral("temizle"), QStringLiteral("LİSTEYİ TEMİZLE"));
    fisbastir = menuItem(QStringLiteral("fisbastir"), QStringLiteral("FİŞ BASTIR"));
    fiyatdegistir = menuItem(QStringLiteral("fiyatdegistir"), QStringLiteral("MİKTAR/FİYAT/TUTAR DEĞİŞTİR"));
    urungorseli = menuItem(QStringLiteral("urungorseli"), QStringLiteral("ÜRÜN GÖRSELİ"));
    urunfiyatgorfull =
        menuItem(QStringLiteral("urunfiyatgorfull"), QStringLiteral("ÜRÜN FİYAT GÖR TAM EKRAN"));
    connect(this, &ListeGorunumu::rightClicked, this,
            [this](QTreeWidgetItem *item, const QPoint &yer) { openRowMenu(item, kayitislem, yer); });
}

void SepetListesi::goster(const QVector<satis::SepetSatiri> &satirlar)
{
    const int secili = seriOf(currentItem());
    setUpdatesEnabled(false);
    clear();
    static const QIcon tik = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 150, 0), 2.5));
        p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(7, 12), QPoint(13, 4)}));
        return QIcon(pm);
    }();
    QTreeWidgetItem *seciliOge = nullptr;
    QList<QTreeWidgetItem *> ogeler;
    ogeler.reserve(satirlar.size());
    for (const satis::SepetSatiri &s : satirlar) {
        auto *it = new QTreeWidgetItem(s.metinler());
        ListeGorunumu::setTag(it, s.otokod);
        it->setData(0, kSeriRolu, s.seri);
        it->setIcon(0, tik);
        for (int c : {2, 3, 4, 5, 6, 11})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (s.seri == secili)
            seciliOge = it;
        ogeler.append(it);
    }
    addTopLevelItems(ogeler);
    if (seciliOge)
        setCurrentItem(seciliOge);
    setUpdatesEnabled(true);
}

void SepetListesi::seriSec(int seri)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = topLevelItem(i);
        if (seriOf(it) == seri) {
            setCurrentItem(it);
            scrollToItem(it);
        }
    }
}

int SepetListesi::seciliSeri() const
{
    const QList<QTreeWidgetItem *> secilen = selectedItems();
    return secilen.isEmpty() ? 0 : seriOf(secilen.first());
}

QVector<int> SepetListesi::seriler() const
{
    QVector<int> sonuc;
    for (int i = 0; i < topLevelItemCount(); ++i)
        sonuc.append(seriOf(topLevelItem(i)));
    return sonuc;
}

void SepetListesi::fisNoYaz(const QString &fisno)
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setText(11, fisno);
}
