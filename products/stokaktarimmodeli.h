#pragma once

// The stock import's list as a model: the rows read from the workbook (columns A to G as texts),
// sorted by a header click as the list's columns sort. A row whose barcode got its leading zero
// back is marked: a coloured background, and a tool tip with the number the sheet held.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

class StokAktarimModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // True on every cell of a row whose barcode got its leading zero back.
    static constexpr int SifirEklendiRolu = Qt::UserRole + 1;
    static const QColor IsaretRengi;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // ozgunBarkodlar: per row, the barcode as the sheet held it when a zero was put before it,
    // else empty (or no list at all when no row has one).
    void setSatirlar(QVector<QStringList> satirlar, QVector<QString> ozgunBarkodlar = {});
    const QVector<QStringList> &satirlar() const { return m_satirlar; }
    void temizle() { setSatirlar({}); }

    // Sorts by the column (0-based) in its kind; the direction turns at every sort, the first
    // one ascending. A column without a kind (the group) is left as it is: false.
    bool sirala(int sutun);

private:
    QVector<QStringList> m_satirlar;
    QVector<QString> m_ozgunBarkodlar; // as long as m_satirlar
    bool m_artan = false;              // direction of the last sort
};
