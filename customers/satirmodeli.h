#pragma once

// The rows of the customer accounts' lists (account card, debtor and creditor lists, the two
// reports) as a model, so that a list of tens of thousands of rows opens at once: each row its
// cell texts, a key (Qt::UserRole of every cell), a tick box in the first column, a small icon
// and a text colour for its first cells. Tick all / untick all and the ticked rows in list order
// are what the windows' buttons and printouts use. A cell's tooltip is its whole text.

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QIcon>
#include <QStringList>
#include <QVector>

class QTreeView;

class SatirModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Satir
    {
        QStringList hucreler;
        qint64 anahtar = 0;
        // The text colour of the first renkliSutun cells (invalid: the list's own colour).
        QColor renk;
        int renkliSutun = 0;
        QIcon simge;
        bool isaretli = false;
    };

    explicit SatirModeli(const QStringList &basliklar, QObject *parent = nullptr);

    // Columns whose stored amounts show as "#,##0.00" (a text that is no number as it is); the
    // rows keep the stored texts and are formatted as they are shown.
    void setTutarSutunlari(const QList<int> &sutunlar) { m_tutarSutunlari = sutunlar; }

    void yukle(QVector<Satir> satirlar);
    void temizle() { yukle({}); }
    const Satir &satir(int i) const { return m_satirlar.at(i); }
    const QVector<Satir> &satirlar() const { return m_satirlar; }
    // The cell as the list shows it.
    QString hucre(int satir, int sutun) const;

    void tumunuIsaretle(bool isaretli);
    // The ticked rows in list order.
    QVector<int> isaretliSatirlar() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_basliklar;
    QList<int> m_tutarSutunlari;
    QVector<Satir> m_satirlar;
};

// A report-style view of the model: whole rows selected one at a time, no editing, no tree lines.
QTreeView *satirListesi(const QString &ad, SatirModeli *model, QWidget *ust);
// Fits every column to its header and its contents.
void listeyiSigdir(QTreeView *liste);
// The row of the view's current index, the first row when none is current, -1 when empty.
int seciliSatir(const QTreeView *liste);
// A date picker showing "dd.MM.yyyy" with a calendar.
class QDateEdit;
QDateEdit *tarihKutusu(const QString &ad, const QDate &gun, QWidget *ust);
