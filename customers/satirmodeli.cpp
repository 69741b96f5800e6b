/*
 * Keeps a customer list's rows whole in memory and serves them to a QTreeView through the table
 * model roles. hucre gives the text, Qt::UserRole gives the row key, and the tick, icon and colour
 * come from the row's own fields. A window replaces the rows at once with yukle, lets the user or
 * tumunuIsaretle change ticks, and reads back isaretliSatirlar. The free functions build the
 * matching view, fit its columns, find its current row and make the date pickers.
 */
#include "customers/satirmodeli.h"

#include "ui/listegorunumu.h"

#include "customers/hesap.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QTreeView>

SatirModeli::SatirModeli(const QStringList &basliklar, QObject *parent)
    : QAbstractTableModel(parent), m_basliklar(basliklar)
{}

void SatirModeli::yukle(QVector<Satir> satirlar)
{
    // A reset rather than row inserts: the views drop every index and reread the whole list in one
    // pass.
    beginResetModel();
    m_satirlar = std::move(satirlar);
    endResetModel();
}

QString SatirModeli::hucre(int satir, int sutun) const
{
    if (satir < 0 || satir >= m_satirlar.size())
        return {};
    // value() gives an empty text for a column the row has no cell for, so a short row shows blank
    // cells.
    const QString metin = m_satirlar[satir].hucreler.value(sutun);
    // Amounts are formatted on each display, so satirlar() still holds the texts as they were
    // loaded.
    return m_tutarSutunlari.contains(sutun) ? musteriler::listeTutari(metin) : metin;
}

void SatirModeli::tumunuIsaretle(bool isaretli)
{
    // This guards the empty list, because index(-1, 0) below would be invalid.
    if (m_satirlar.isEmpty())
        return;
    for (Satir &s : m_satirlar)
        s.isaretli = isaretli;
    // One signal covers the whole first column and only the check role, so the view repaints the
    // ticks without rereading other cells.
    Q_EMIT dataChanged(index(0, 0), index(int(m_satirlar.size()) - 1, 0), {Qt::CheckStateRole});
}

QVector<int> SatirModeli::isaretliSatirlar() const
{
    QVector<int> sonuc;
    for (int i = 0; i < m_satirlar.size(); ++i) {
        if (m_satirlar[i].isaretli)
            sonuc.append(i);
    }
    return sonuc;
}

int SatirModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_satirlar.size());
}

int SatirModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_basliklar.size());
}

QVariant SatirModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size())
        return {};
    const Satir &s = m_satirlar[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return hucre(index.row(), index.column());
    case Qt::ToolTipRole: {
        // Whole, where a narrow column shows a long name or a large figure cut short.
        const QString metin = hucre(index.row(), index.column());
        // An empty cell gets no tooltip at all, rather than an empty one.
        return metin.isEmpty() ? QVariant() : QVariant(metin);
    }
    case Qt::UserRole:
        return s.anahtar;
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return s.isaretli ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::DecorationRole:
        if (index.column() == 0 && !s.simge.isNull())
            return s.simge;
        break;
    case Qt::ForegroundRole:
        // For example, renkliSutun 3 colours columns 0 to 2; the default 0 colours none.
        if (s.renk.isValid() && index.column() < s.renkliSutun)
            return s.renk;
        break;
    default:
        break;
    }
    return {};
}

bool SatirModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    // Only Qt::Checked ticks the row; Unchecked and PartiallyChecked both untick it.
    m_satirlar[index.row()].isaretli = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags SatirModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant SatirModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_basliklar.value(section);
    return {};
}

QTreeView *satirListesi(const QString &ad, SatirModeli *model, QWidget *ust)
{
    QTreeView *liste = modelListesi(ad, model, ust);
    liste->header()->setStretchLastSection(false);
    liste->header()->setSectionsMovable(false);
    // With unclickable headers, the user cannot sort by clicking a title, and the columns keep
    // their order.
    liste->header()->setSectionsClickable(false);
    return liste;
}

void listeyiSigdir(QTreeView *liste)
{
    // The contents of the first rows decide, as the header does for a list of any size.
    liste->header()->setResizeContentsPrecision(200);
    SutunlariSigdir(liste);
}

int seciliSatir(const QTreeView *liste)
{
    const QModelIndex current = liste->currentIndex();
    if (current.isValid())
        return current.row();
    // With no current index the first row stands in, so an action on "the selected row" works
    // before the user clicks one.
    return liste->model()->rowCount() > 0 ? 0 : -1;
}

QDateEdit *tarihKutusu(const QString &ad, const QDate &gun, QWidget *ust)
{
    // An invalid date falls back to 01.01.2000.
    auto *kutu = new QDateEdit(gun.isValid() ? gun : QDate(2000, 1, 1), ust);
    kutu->setObjectName(ad);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    kutu->setCalendarPopup(true);
    return kutu;
}
