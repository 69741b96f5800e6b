#pragma once

// The rows of a sales list for a view: one row per key of a satisrapor::Liste, its texts read
// from the database a page at a time as the view asks for them (a year of lines costs its keys,
// not its texts), a check box in the first column, the line's key as Qt::UserRole, every cell
// whole in its tooltip.
//     SatisListesiModeli model;
//     model.setListe(vb, liste);     // after satisrapor::yukle
//     view->setModel(&model);

#include "reports/satisrapor.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

class SatisListesiModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SatisListesiModeli(QObject *parent = nullptr);

    // Replaces every row (ticks included) with the lines of the list; vb must outlive the model
    // or the next setListe.
    void setListe(VeriBaglanti *vb, const satisrapor::Liste &liste);
    void temizle();
    satisrapor::Tablo tablo() const { return m_tablo; }
    QVector<satisrapor::Sutun> sutunlar() const { return m_sutunlar; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    qint64 anahtar(int row) const { return m_anahtarlar.at(row); }
    const QVector<qint64> &anahtarlar() const { return m_anahtarlar; }
    // The stored line of a row (read when not at hand); a line gone since loading is empty but
    // for its key.
    satisrapor::Satir satir(int row) const;
    QString metin(int row, satisrapor::Sutun sutun) const;

    bool isaretli(int row) const { return m_isaretler[size_t(row)] != 0; }
    void setIsaretli(int row, bool on);
    void tumunuIsaretle(bool on);
    int isaretliSayisi() const { return m_isaretliSayisi; }
    // Keys of the ticked rows, in list order.
    QVector<qint64> isaretliAnahtarlar() const;
    QVector<int> isaretliSatirlar() const;

Q_SIGNALS:
    // A tick changed (once for tumunuIsaretle).
    void isaretlerDegisti();

private:
    static constexpr int Sayfa = 256;
    static constexpr int EnCokSayfa = 64;
    const QVector<satisrapor::Satir> &sayfa(int no) const;

    VeriBaglanti *m_vb = nullptr;
    satisrapor::Tablo m_tablo = satisrapor::Tablo::Kayitlar;
    QVector<satisrapor::Sutun> m_sutunlar;
    QVector<qint64> m_anahtarlar;
    std::vector<char> m_isaretler;
    int m_isaretliSayisi = 0;
    // Pages read lately, the most recent last.
    mutable QList<QPair<int, QVector<satisrapor::Satir>>> m_sayfalar;
};
