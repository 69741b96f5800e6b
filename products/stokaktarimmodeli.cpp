#include "products/stokaktarimmodeli.h"

#include "products/stokaktarim.h"

#include <algorithm>

int StokAktarimModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_satirlar.size());
}

int StokAktarimModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : stokaktarim::SutunSayisi;
}

QVariant StokAktarimModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_satirlar.at(index.row()).value(index.column());
    return {};
}

QVariant StokAktarimModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return stokaktarim::basliklar().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void StokAktarimModeli::setSatirlar(QVector<QStringList> satirlar)
{
    beginResetModel();
    m_satirlar = std::move(satirlar);
    endResetModel();
}

bool StokAktarimModeli::sirala(int sutun)
{
    const std::optional<SiralamaTuru> tur = stokaktarim::sutunSiralamasi(sutun);
    if (!tur)
        return false;
    m_artan = !m_artan;
    const bool artan = m_artan;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(m_satirlar.begin(), m_satirlar.end(), [&](const QStringList &a, const QStringList &b) {
        const int k = HucreKarsilastir(a.value(sutun), b.value(sutun), *tur);
        return artan ? k < 0 : k > 0;
    });
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}
