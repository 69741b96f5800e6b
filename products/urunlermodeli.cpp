#include "products/urunlermodeli.h"
#include "common/renksayisi.h"
#include "products/urunsimgeleri.h"

#include <QBrush>

namespace {

constexpr int SayfaBoyu = 200;

} // namespace

UrunlerModeli::UrunlerModeli(VeriBaglanti &vb, QObject *parent)
    : QAbstractTableModel(parent), m_vb(vb), m_stokta(stoktaSimgesi()), m_kritik(kritikSimgesi())
{}

QIcon UrunlerModeli::stoktaSimgesi()
{
    return urunsimgeleri::bilgi(QColor(40, 160, 60));
}

QIcon UrunlerModeli::kritikSimgesi()
{
    return urunsimgeleri::bilgi(QColor(220, 0, 0));
}

int UrunlerModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_anahtarlar.size());
}

int UrunlerModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : urunkarti::SutunSayisi;
}

QVariant UrunlerModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_anahtarlar.size())
        return {};
    if (role == AnahtarRolu)
        return QVariant::fromValue<qlonglong>(m_anahtarlar[index.row()]);
    if (role == Qt::CheckStateRole)
        return index.column() == 0 ? QVariant(isaretli(index.row()) ? Qt::Checked : Qt::Unchecked)
                                   : QVariant();
    if (role == Qt::TextAlignmentRole)
        return urunkarti::sayiSutunu(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    const urunkarti::ListeSatiri *s = satir(index.row());
    if (!s)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return s->metin(index.column());
    case Qt::DecorationRole:
        return index.column() == 0 ? (s->kritik ? m_kritik : m_stokta) : QVariant();
    case Qt::ForegroundRole:
        return s->kritik ? QVariant(QBrush(UyariKirmizisi)) : QVariant();
    }
    return {};
}

bool UrunlerModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    setIsaretli(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags UrunlerModeli::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant UrunlerModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= urunkarti::SutunSayisi)
        return {};
    if (role == Qt::DisplayRole)
        return urunkarti::sutunBasliklari().at(section);
    if (role == Qt::TextAlignmentRole)
        return urunkarti::sayiSutunu(section) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

bool UrunlerModeli::yukle(const urunkarti::Filtre &filtre)
{
    beginResetModel();
    m_filtre = filtre;
    m_siralama = {};
    m_satirlar.clear();
    m_okunanSayfalar.clear();
    m_isaretli.clear();
    const std::optional<QVector<qint64>> anahtarlar = urunkarti::anahtarlar(m_vb, m_filtre, m_siralama);
    m_anahtarlar = anahtarlar.value_or(QVector<qint64>());
    endResetModel();
    Q_EMIT isaretlerDegisti();
    return anahtarlar.has_value();
}

bool UrunlerModeli::sirala(int sutun)
{
    if (sutun < 0 || sutun >= urunkarti::SutunSayisi)
        return false;
    const urunkarti::Siralama yeni{sutun, m_azalan};
    m_azalan = !m_azalan;
    const std::optional<QVector<qint64>> anahtarlar = urunkarti::anahtarlar(m_vb, m_filtre, yeni);
    if (!anahtarlar)
        return false;
    // Only the order changes: rows, ticks and the read pages' rows stay valid by key.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList eski = persistentIndexList();
    QVector<qint64> eskiAnahtarlar;
    for (const QModelIndex &i : eski)
        eskiAnahtarlar.append(anahtar(i.row()));
    m_siralama = yeni;
    m_anahtarlar = *anahtarlar;
    m_okunanSayfalar.clear();
    QHash<qint64, int> yer;
    yer.reserve(m_anahtarlar.size());
    for (int i = 0; i < m_anahtarlar.size(); ++i)
        yer.insert(m_anahtarlar[i], i);
    QModelIndexList yeniler;
    for (int i = 0; i < eski.size(); ++i) {
        const int satir = yer.value(eskiAnahtarlar[i], -1);
        yeniler.append(satir < 0 ? QModelIndex() : index(satir, eski[i].column()));
    }
    changePersistentIndexList(eski, yeniler);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

void UrunlerModeli::temizle()
{
    beginResetModel();
    m_anahtarlar.clear();
    m_satirlar.clear();
    m_okunanSayfalar.clear();
    m_isaretli.clear();
    endResetModel();
    Q_EMIT isaretlerDegisti();
}

void UrunlerModeli::satirlariYenile()
{
    m_satirlar.clear();
    m_okunanSayfalar.clear();
    if (!m_anahtarlar.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_anahtarlar.size()) - 1, urunkarti::SutunSayisi - 1));
}

qint64 UrunlerModeli::anahtar(int satir) const
{
    return satir >= 0 && satir < m_anahtarlar.size() ? m_anahtarlar[satir] : 0;
}

const urunkarti::ListeSatiri *UrunlerModeli::satir(int satir) const
{
    if (satir < 0 || satir >= m_anahtarlar.size())
        return nullptr;
    if (!m_okunanSayfalar.contains(satir / SayfaBoyu))
        sayfaOku(satir);
    const auto it = m_satirlar.constFind(m_anahtarlar[satir]);
    return it == m_satirlar.cend() ? nullptr : &it.value();
}

int UrunlerModeli::satirBul(qint64 anahtar) const
{
    return int(m_anahtarlar.indexOf(anahtar));
}

void UrunlerModeli::sayfaOku(int satir) const
{
    const int sayfa = satir / SayfaBoyu;
    m_okunanSayfalar.insert(sayfa);
    const QVector<qint64> anahtarlar = m_anahtarlar.mid(qsizetype(sayfa) * SayfaBoyu, SayfaBoyu);
    if (const auto okunan = urunkarti::satirlar(m_vb, anahtarlar))
        m_satirlar.insert(*okunan);
}

bool UrunlerModeli::isaretli(int satir) const
{
    return m_isaretli.contains(anahtar(satir));
}

void UrunlerModeli::setIsaretli(int satir, bool isaretli)
{
    if (satir < 0 || satir >= m_anahtarlar.size() || this->isaretli(satir) == isaretli)
        return;
    if (isaretli)
        m_isaretli.insert(m_anahtarlar[satir]);
    else
        m_isaretli.remove(m_anahtarlar[satir]);
    const QModelIndex i = index(satir, 0);
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
    Q_EMIT isaretlerDegisti();
}

void UrunlerModeli::tumunuIsaretle(bool isaretli)
{
    if (isaretli)
        m_isaretli = QSet<qint64>(m_anahtarlar.cbegin(), m_anahtarlar.cend());
    else
        m_isaretli.clear();
    if (!m_anahtarlar.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_anahtarlar.size()) - 1, 0), {Qt::CheckStateRole});
    Q_EMIT isaretlerDegisti();
}

QVector<qint64> UrunlerModeli::isaretliAnahtarlar() const
{
    QVector<qint64> sonuc;
    if (m_isaretli.isEmpty())
        return sonuc;
    for (qint64 a : m_anahtarlar) {
        if (m_isaretli.contains(a))
            sonuc.append(a);
    }
    return sonuc;
}

QVector<urunkarti::ListeSatiri> UrunlerModeli::isaretliSatirlar() const
{
    QVector<urunkarti::ListeSatiri> satirlar;
    for (int i = 0; i < m_anahtarlar.size(); ++i) {
        if (!m_isaretli.contains(m_anahtarlar.at(i)))
            continue;
        if (const urunkarti::ListeSatiri *s = satir(i))
            satirlar.append(*s);
    }
    return satirlar;
}
