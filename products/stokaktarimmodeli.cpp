/*
 * Serves the imported rows to Qt views as a flat table of SutunSayisi columns, with a second
 * vector of sheet barcodes kept parallel to the rows. setSatirlar replaces both under one model
 * reset and pads the barcode vector to the row count, so data can index it by row. sirala reorders
 * both through a single permutation, so a mark never drifts to another row. A marked row answers
 * with the amber background, a tool tip naming the sheet's number, and true under
 * SifirEklendiRolu.
 */
#include "products/stokaktarimmodeli.h"

#include "products/stokaktarim.h"

#include <algorithm>
#include <numeric>

// Light amber: black text on it stays easy to read.
const QColor StokAktarimModeli::IsaretRengi(255, 214, 153);

int StokAktarimModeli::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a child index, and a flat table gives children no rows.
    return parent.isValid() ? 0 : int(m_satirlar.size());
}

int StokAktarimModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : stokaktarim::SutunSayisi;
}

QVariant StokAktarimModeli::data(const QModelIndex &index, int role) const
{
    // The row check refuses an index from before a reset; a column past the row's texts is handled
    // below by value().
    if (!index.isValid() || index.row() >= m_satirlar.size())
        return {};
    // at() is in range for every row, because setSatirlar makes m_ozgunBarkodlar exactly as long
    // as m_satirlar.
    const QString &ozgun = m_ozgunBarkodlar.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_satirlar.at(index.row()).value(index.column());
    case Qt::ToolTipRole:
        if (!ozgun.isEmpty())
            return QStringLiteral("EXCEL'DE %1 SAYISI VARDI; BARKODUN BAŞINA 0 EKLENDİ.").arg(ozgun);
        // An unmarked cell repeats its own text as the tip, so a text cut off by a narrow column
        // can still be read in full.
        return m_satirlar.at(index.row()).value(index.column());
    case Qt::BackgroundRole:
        return ozgun.isEmpty() ? QVariant() : QVariant(IsaretRengi);
    case SifirEklendiRolu:
        return !ozgun.isEmpty();
    default:
        return {};
    }
}

QVariant StokAktarimModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return stokaktarim::basliklar().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void StokAktarimModeli::setSatirlar(QVector<QStringList> satirlar, QVector<QString> ozgunBarkodlar)
{
    beginResetModel();
    m_satirlar = std::move(satirlar);
    m_ozgunBarkodlar = std::move(ozgunBarkodlar);
    // Pads with empty marks or cuts to the row count: three rows with no list (as temizle passes)
    // get three empty marks.
    m_ozgunBarkodlar.resize(m_satirlar.size());
    endResetModel();
}

bool StokAktarimModeli::sirala(int sutun)
{
    const std::optional<SiralamaTuru> tur = stokaktarim::sutunSiralamasi(sutun);
    if (!tur)
        return false;
    // m_artan starts false, so the first sort turns it true and runs ascending; the next sort of
    // any column runs descending.
    m_artan = !m_artan;
    const bool artan = m_artan;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows and their marks move together.
    QVector<int> sira(m_satirlar.size());
    std::iota(sira.begin(), sira.end(), 0);
    // stable_sort keeps rows with equal cells in their previous order. Descending uses k > 0
    // rather than negating k < 0, so equal cells stay unordered as the sort requires.
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        const int k = HucreKarsilastir(m_satirlar.at(a).value(sutun), m_satirlar.at(b).value(sutun), *tur);
        return artan ? k < 0 : k > 0;
    });
    QVector<QStringList> satirlar;
    QVector<QString> ozgunler;
    satirlar.reserve(sira.size());
    ozgunler.reserve(sira.size());
    // Each row is moved out of the old vectors; they are replaced whole just below, so nothing
    // reads the moved-from entries.
    for (const int i : sira) {
        satirlar.append(std::move(m_satirlar[i]));
        ozgunler.append(std::move(m_ozgunBarkodlar[i]));
    }
    m_satirlar = std::move(satirlar);
    m_ozgunBarkodlar = std::move(ozgunler);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}
