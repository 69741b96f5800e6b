#include "till/sepetlistesi.h"

#include "ui/pencere.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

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
    // The header shares the rows' selection only to highlight the selected columns, which it
    // does not do here; since a selected row spans every column, each scan (the new line is
    // selected) would repaint the whole header for nothing.
    header()->setSelectionModel(new QItemSelectionModel(model(), header()));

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

namespace {

// The tick every basket row shows.
QIcon tikSimgesi()
{
    static const QIcon tik = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 150, 0), 2.5));
        p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(7, 12), QPoint(13, 4)}));
        return QIcon(pm);
    }();
    return tik;
}

QTreeWidgetItem *yeniOge(const satis::SatisSatiri &s)
{
    auto *it = new QTreeWidgetItem(s.metinler());
    ListeGorunumu::setTag(it, s.otokod);
    it->setData(0, kSeriRolu, s.seri);
    it->setIcon(0, tikSimgesi());
    for (int c : {2, 3, 4, 5, 6, 11})
        it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

} // namespace

void SepetListesi::goster(const QVector<satis::SatisSatiri> &satirlar)
{
    gosterSatirlar(satirlar);
    rakamlariSigdir();
}

void SepetListesi::gosterSatirlar(const QVector<satis::SatisSatiri> &satirlar)
{
    // A scan adds a line or changes one: the rows already standing for the same lines in the same
    // order keep their items and take only the texts that changed, so the view lays out and paints
    // one row, not the whole list. Anything else (a line removed, a sort) builds the rows anew.
    const int mevcut = topLevelItemCount();
    bool ayni = mevcut <= satirlar.size();
    for (int i = 0; ayni && i < mevcut; ++i)
        ayni = seriOf(topLevelItem(i)) == satirlar[i].seri;
    if (ayni) {
        for (int i = 0; i < mevcut; ++i) {
            QTreeWidgetItem *it = topLevelItem(i);
            const QStringList metinler = satirlar[i].metinler();
            for (int c = 0; c < metinler.size(); ++c) {
                if (it->text(c) != metinler[c])
                    it->setText(c, metinler[c]);
            }
            if (ListeGorunumu::tag(it) != QVariant(satirlar[i].otokod))
                ListeGorunumu::setTag(it, satirlar[i].otokod);
        }
        QList<QTreeWidgetItem *> yeniler;
        for (qsizetype i = mevcut; i < satirlar.size(); ++i)
            yeniler.append(yeniOge(satirlar[i]));
        if (!yeniler.isEmpty()) {
            addTopLevelItems(yeniler);
            // The rows laid out now, as a rebuilt list is: its scroll bars are right at once. Only
            // the new rows are painted: the ones above them stand where they stood.
            m_yalnizEklendi = true;
            executeDelayedItemsLayout();
            m_yalnizEklendi = false;
            for (QTreeWidgetItem *it : std::as_const(yeniler)) {
                const QRect r = visualItemRect(it);
                if (r.isValid())
                    viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
            }
        }
        return;
    }
    const int secili = seriOf(currentItem());
    setUpdatesEnabled(false);
    clear();
    QTreeWidgetItem *seciliOge = nullptr;
    QList<QTreeWidgetItem *> ogeler;
    ogeler.reserve(satirlar.size());
    for (const satis::SatisSatiri &s : satirlar) {
        QTreeWidgetItem *it = yeniOge(s);
        if (s.seri == secili)
            seciliOge = it;
        ogeler.append(it);
    }
    addTopLevelItems(ogeler);
    if (seciliOge)
        setCurrentItem(seciliOge);
    setUpdatesEnabled(true);
}

namespace {

constexpr int kRakamSutunlari[] = {2, 3, 4, 5};

} // namespace

int SepetListesi::gerekenGenislik(int sutun) const
{
    // The widest text by its advance, then that cell as the delegate lays it out (margins too).
    const QFontMetrics fm(font());
    int enGenis = 0;
    int satir = -1;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const int g = fm.horizontalAdvance(topLevelItem(i)->text(sutun));
        if (g > enGenis) {
            enGenis = g;
            satir = i;
        }
    }
    int gereken = header()->sectionSizeHint(sutun);
    if (satir >= 0) {
        const QModelIndex hucre = model()->index(satir, sutun);
        QStyleOptionViewItem secenek;
        initViewItemOption(&secenek);
        gereken = qMax(gereken, itemDelegateForIndex(hucre)->sizeHint(secenek, hucre).width());
    }
    return gereken;
}

void SepetListesi::rakamlariSigdir()
{
    QHeaderView *baslik = header();
    int son = -1;
    for (int i = baslik->count() - 1; i >= 0 && son < 0; --i) {
        if (!baslik->isSectionHidden(baslik->logicalIndex(i)))
            son = baslik->logicalIndex(i);
    }
    std::optional<int> oda; // worked out once a figure needs it
    for (int sutun : kRakamSutunlari) {
        if (sutun == son || baslik->isSectionHidden(sutun))
            continue;
        const int eksik = gerekenGenislik(sutun) - columnWidth(sutun);
        if (eksik <= 0)
            continue;
        if (!oda) {
            oda = viewport()->width() - (son >= 0 ? gerekenGenislik(son) : 0);
            for (int i = 0; i < columnCount(); ++i) {
                if (i != son && !baslik->isSectionHidden(i))
                    *oda -= columnWidth(i);
            }
        }
        const int ek = qMin(eksik, *oda);
        if (ek > 0) {
            setColumnWidth(sutun, columnWidth(sutun) + ek);
            *oda -= ek;
        }
    }
}

void SepetListesi::resizeEvent(QResizeEvent *event)
{
    ListeGorunumu::resizeEvent(event);
    rakamlariSigdir();
}

bool SepetListesi::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return ListeGorunumu::viewportEvent(event);
    auto *yardim = static_cast<QHelpEvent *>(event);
    const QModelIndex hucre = indexAt(yardim->pos());
    const QString metin = hucre.data().toString();
    QStyleOptionViewItem secenek;
    initViewItemOption(&secenek);
    const bool kesik =
        hucre.isValid() && !metin.isEmpty() &&
        itemDelegateForIndex(hucre)->sizeHint(secenek, hucre).width() > visualRect(hucre).width();
    if (kesik)
        QToolTip::showText(yardim->globalPos(), metin, viewport(), visualRect(hucre));
    else
        QToolTip::hideText();
    return true;
}

void SepetListesi::doItemsLayout()
{
    // The view lays out all its rows again and repaints its whole area and its header after any
    // row is added. When rows were only appended below the others, nothing standing moves or
    // changes, so the area and the header skip that repaint and goster asks for the new rows'
    // alone: a scan paints one row, not the whole basket. Should the layout move anything after
    // all (a scroll bar appearing, the last column stretched), everything is repainted.
    if (!m_yalnizEklendi) {
        ListeGorunumu::doItemsLayout();
        return;
    }
    const auto durum = [this] {
        QList<int> d{viewport()->width(), viewport()->height(), horizontalScrollBar()->value(),
                     verticalScrollBar()->value()};
        for (int i = 0; i < header()->count(); ++i)
            d.append(header()->sectionSize(i));
        return d;
    };
    const QList<int> once = durum();
    QList<QWidget *> durdurulan;
    for (QWidget *alan : {viewport(), header()->viewport()}) {
        if (alan->updatesEnabled()) {
            // Set directly: setUpdatesEnabled(true) would repaint the whole area afterwards.
            alan->setAttribute(Qt::WA_UpdatesDisabled, true);
            durdurulan.append(alan);
        }
    }
    ListeGorunumu::doItemsLayout();
    header()->length(); // the header's own deferred resize runs now, not at the next paint
    for (QWidget *alan : std::as_const(durdurulan))
        alan->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (durum() != once) {
        for (QWidget *alan : std::as_const(durdurulan))
            alan->update();
    }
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
    // Read again after every scan: rows already showing the number are left alone.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->text(11) != fisno)
            topLevelItem(i)->setText(11, fisno);
    }
}
