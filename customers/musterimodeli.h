#pragma once

// The rows of the customer list as a model: the keys of the customers found, in the order of
// their names, and their rows read from the database a page at a time as the view shows them,
// so that a list of any size opens at once. Thirteen columns: code, group, name, the three
// telephones, e-mail, company, tax office, tax number, address (on one line), balance
// ("#,##0.00", right-aligned) and state (with its icon in the first column). The balance is that
// of the customer's movements up to today, read with the page (hesap.h). Qt::UserRole of any cell
// is the customer's key.

#include "customers/musteri.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

class VeriBaglanti;

class MusteriModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SutunSayisi = 13;
    static constexpr int SayfaBoyu = 200;

    explicit MusteriModeli(QObject *parent = nullptr);

    // Finds the customers for the search text on this connection, which the model reads the
    // rows from until the next call.
    void yukle(VeriBaglanti *vb, const QString &arama);
    void temizle();

    qint64 anahtar(int satir) const;
    // The row of a key; -1 when it is not listed.
    int satirOf(qint64 anahtar) const;
    // The customer of a row (read when it was not yet).
    const musteriler::Musteri *musteri(int satir) const;
    // Its balance today; none when it cannot be had.
    std::optional<Decimal> bakiye(int satir) const;

    static QIcon durumSimgesi(musteriler::Durum d);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void sayfaOku(int sayfa) const;

    VeriBaglanti *m_vb = nullptr;
    QVector<qint64> m_anahtarlar;
    struct Satir
    {
        musteriler::Musteri musteri;
        std::optional<Decimal> bakiye;
        bool bulundu = false; // false: deleted since the list was loaded
    };
    const Satir *satirOku(int satir) const;

    mutable QHash<int, QVector<Satir>> m_sayfalar;
};
