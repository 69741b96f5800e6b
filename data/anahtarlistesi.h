#pragma once

// AnahtarListesi: the keys of a list that may run to a million rows, in the list's order, read a
// block at a time as its rows are asked for. The list is a statement whose first column gives the
// keys in list order; block n is its rows n * BlokBoyu onwards (LIMIT and OFFSET after it), so a
// list opens with its first block only and a row far down costs the engine a walk over the keys
// before it, never the rows' texts. A list whose order has no index behind it (a sort by a
// column) is better read whole once than sorted again for every block: it is given whole.
//
// Between two blocks another connection may add or delete rows; a block then starts a row early
// or late, as the list would after reading it anew. A block that cannot be read gives no keys (its
// rows stay empty) and is tried again when asked for once more.

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

class VeriBaglanti;

class AnahtarListesi
{
public:
    static constexpr int BlokBoyu = 1024;

    // The list of the statement (its values bound in order), `sayi` rows long; nothing is read
    // yet. vb must outlive the list or the next call.
    void ayarla(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler, qint64 sayi);
    // A list given whole.
    void ayarla(QVector<qint64> anahtarlar);
    void temizle();

    qint64 sayi() const { return m_sayi; }
    // The key of a row; 0 outside the list or where its block gives none.
    qint64 anahtar(qint64 satir) const;
    // The keys of the rows from `bas` on, at most `adet` of them and none past the list's end; 0
    // where a row's block gives none.
    QVector<qint64> anahtarlar(qint64 bas, qint64 adet) const;
    // Every key in order, read whole first where it is not; no value when that read fails.
    std::optional<QVector<qint64>> hepsi() const;
    // Whether every key is at hand.
    bool tamMi() const { return m_tam.has_value(); }
    // The row of a key, -1 when the list has none: looked for among the blocks read, then in the
    // whole list.
    qint64 satirBul(qint64 anahtar) const;

private:
    const QVector<qint64> *blok(qint64 no) const;
    std::optional<QVector<qint64>> oku(qint64 bas, qint64 adet) const;

    VeriBaglanti *m_vb = nullptr;
    QString m_sql;
    QVariantList m_degerler;
    qint64 m_sayi = 0;
    mutable QHash<qint64, QVector<qint64>> m_bloklar;
    mutable std::optional<QVector<qint64>> m_tam;
};
