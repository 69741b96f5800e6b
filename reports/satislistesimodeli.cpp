/*
 * Serves a sales list to a Qt view as a table whose rows are the list's keys and whose cell texts
 * are read only when needed. setListe resets the keys, the ticks and the page cache together.
 * data, satir and metin read through sayfa, which fetches the lines of 256 keys at a time with
 * satisrapor::satirlariOku and keeps at most 64 such pages, dropping the one used least lately.
 * Ticks are one byte per row beside a running count that setIsaretli and tumunuIsaretle keep in
 * step, and each change is announced with isaretlerDegisti.
 */
#include "reports/satislistesimodeli.h"

using satisrapor::Satir;
using satisrapor::Sutun;

SatisListesiModeli::SatisListesiModeli(QObject *parent) : QAbstractTableModel(parent)
{
    // Before any setListe the columns are those of the default table, so the header shows even
    // with no rows.
    m_sutunlar = satisrapor::sutunlar(m_tablo);
}

void SatisListesiModeli::setListe(VeriBaglanti *vb, const satisrapor::Liste &liste)
{
    beginResetModel();
    m_vb = vb;
    m_tablo = liste.tablo;
    m_sutunlar = satisrapor::sutunlar(m_tablo);
    m_anahtarlar = liste.anahtarlar;
    // One zero byte per key, so isaretli can index every row of the new list.
    m_isaretler.assign(size_t(m_anahtarlar.size()), 0);
    m_isaretliSayisi = 0;
    // Cached pages hold the old list's lines by page number and would show under the wrong rows.
    m_sayfalar.clear();
    endResetModel();
}

void SatisListesiModeli::temizle()
{
    satisrapor::Liste bos;
    // Keeps the table, and so the columns, while every row goes.
    bos.tablo = m_tablo;
    setListe(m_vb, bos);
}

int SatisListesiModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_anahtarlar.size();
}

int SatisListesiModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_sutunlar.size();
}

const QVector<Satir> &SatisListesiModeli::sayfa(int no) const
{
    // Recent pages sit at the end, so the search starts there; a hit is moved to the end so the
    // front always holds the page used least lately.
    for (int i = m_sayfalar.size() - 1; i >= 0; --i) {
        if (m_sayfalar.at(i).first == no) {
            if (i != m_sayfalar.size() - 1)
                m_sayfalar.move(i, m_sayfalar.size() - 1);
            return m_sayfalar.last().second;
        }
    }
    const int bas = no * Sayfa;
    // E.g. page 3 of 900 keys: bas = 768, n = min(256, 132) = 132.
    const int n = std::min<int>(Sayfa, m_anahtarlar.size() - bas);
    const QVector<qint64> anahtarlar = m_anahtarlar.mid(bas, n);
    QHash<qint64, Satir> okunan;
    if (m_vb)
        okunan = satisrapor::satirlariOku(*m_vb, m_tablo, anahtarlar);
    QVector<Satir> satirlar;
    satirlar.reserve(n);
    for (qint64 a : anahtarlar) {
        // A key the read did not return, or any key when there is no connection, yields an empty
        // line that still carries its key.
        Satir s = okunan.value(a);
        s.otokod = QString::number(a);
        satirlar.append(std::move(s));
    }
    // Drops the oldest page once 64 are held, capping memory at 64 × 256 lines.
    if (m_sayfalar.size() >= EnCokSayfa)
        m_sayfalar.removeFirst();
    m_sayfalar.append({no, std::move(satirlar)});
    return m_sayfalar.last().second;
}

Satir SatisListesiModeli::satir(int row) const
{
    if (row < 0 || row >= m_anahtarlar.size())
        return {};
    // E.g. row 600 is page 2, position 88.
    return sayfa(row / Sayfa).at(row % Sayfa);
}

QString SatisListesiModeli::metin(int row, Sutun sutun) const
{
    if (row < 0 || row >= m_anahtarlar.size())
        return {};
    return satisrapor::hucre(sayfa(row / Sayfa).at(row % Sayfa), sutun);
}

QVariant SatisListesiModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_anahtarlar.size() || index.column() >= m_sutunlar.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return metin(index.row(), m_sutunlar.at(index.column()));
    case Qt::ToolTipRole: {
        // Whole, where the columns shared out over the list cut a long name or code short.
        const QString m = metin(index.row(), m_sutunlar.at(index.column()));
        return m.isEmpty() ? QVariant() : QVariant(m);
    }
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return isaretli(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::UserRole:
        // The key lets callers reach the stored line behind a row.
        return m_anahtarlar.at(index.row());
    case Qt::TextAlignmentRole:
        switch (m_sutunlar.at(index.column())) {
        case Sutun::Miktar:
        case Sutun::SatisFiyati:
        case Sutun::Iskonto:
        case Sutun::Tutar:
        case Sutun::Alis:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    default:
        return {};
    }
}

bool SatisListesiModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole ||
        index.row() >= m_anahtarlar.size())
        return false;
    // Any value but Qt::Checked, PartiallyChecked included, unticks.
    setIsaretli(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags SatisListesiModeli::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant SatisListesiModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_sutunlar.size())
        return {};
    return satisrapor::baslik(m_sutunlar.at(section));
}

void SatisListesiModeli::setIsaretli(int row, bool on)
{
    // An unchanged tick returns here, so the count is not shifted and no signal is sent.
    if (row < 0 || row >= m_anahtarlar.size() || isaretli(row) == on)
        return;
    m_isaretler[size_t(row)] = on;
    m_isaretliSayisi += on ? 1 : -1;
    const QModelIndex i = index(row, 0);
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
    Q_EMIT isaretlerDegisti();
}

void SatisListesiModeli::tumunuIsaretle(bool on)
{
    std::fill(m_isaretler.begin(), m_isaretler.end(), char(on));
    m_isaretliSayisi = on ? m_anahtarlar.size() : 0;
    if (!m_anahtarlar.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(m_anahtarlar.size() - 1, 0), {Qt::CheckStateRole});
    Q_EMIT isaretlerDegisti();
}

QVector<qint64> SatisListesiModeli::isaretliAnahtarlar() const
{
    QVector<qint64> sonuc;
    // The count equals the number of nonzero bytes, so this reserves exactly enough.
    sonuc.reserve(m_isaretliSayisi);
    for (size_t i = 0; i < m_isaretler.size(); ++i)
        if (m_isaretler[i])
            sonuc.append(m_anahtarlar.at(int(i)));
    return sonuc;
}

QVector<int> SatisListesiModeli::isaretliSatirlar() const
{
    QVector<int> sonuc;
    sonuc.reserve(m_isaretliSayisi);
    for (size_t i = 0; i < m_isaretler.size(); ++i)
        if (m_isaretler[i])
            sonuc.append(int(i));
    return sonuc;
}
