/*
 * Serves the product list to its view from a vector of product keys and reads the rows themselves
 * from the database one page at a time, as the view asks for them. yukle replaces the keys and
 * resets the sort and the ticks. sirala reorders the keys with a database query and carries
 * persistent indexes over by key. satirlariYenile drops the read rows so they are fetched again.
 * Ticks are kept as an "all ticked" flag plus a set of exceptions, so ticking or clearing every
 * row is one step on a list of any size. The barcode of every row read is remembered, so a later
 * notice can name products deleted meanwhile.
 */
#include "products/urunlermodeli.h"
#include "common/renksayisi.h"
#include "products/urunsimgeleri.h"

#include <QBrush>

namespace {

// The pages of rows kept: a drag down a million rows keeps no more than these.
constexpr int EnCokSayfa = 64;

} // namespace

// The icons are built once and kept, so data() does not build an icon per cell. m_vb is a
// reference: the connection must outlive the model.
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
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_liste.sayi());
}

int UrunlerModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : urunkarti::SutunSayisi;
}

QVariant UrunlerModeli::data(const QModelIndex &index, int role) const
{
    // Key, tick and alignment are answered before satir() is reached, so asking for them never
    // reads a page. Only display, icon and colour may query the database.
    if (!index.isValid() || index.row() >= m_liste.sayi())
        return {};
    if (role == AnahtarRolu)
        return QVariant::fromValue<qlonglong>(anahtar(index.row()));
    if (role == Qt::CheckStateRole)
        return index.column() == 0 ? QVariant(isaretli(index.row()) ? Qt::Checked : Qt::Unchecked)
                                   : QVariant();
    if (role == Qt::TextAlignmentRole)
        return urunkarti::sayiSutunu(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    const urunkarti::ListeSatiri *s = satir(index.row());
    // A key the page read did not return, such as a product deleted meanwhile, shows as an empty
    // row.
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
    // Only ticks in column 0 are accepted. The call returns true even when the tick is unchanged,
    // and any state other than Checked, partial included, counts as unticked.
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    setIsaretli(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags UrunlerModeli::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No cell is editable, so setData is reached only through the check box in column 0.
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

// m_azalan is not reset, so the direction of the next header click carries on from earlier lists.
// isaretlerDegisti comes after the reset, so listeners see the empty tick count.
void UrunlerModeli::yukle(const urunkarti::Filtre &filtre, QVector<qint64> anahtarlar)
{
    beginResetModel();
    m_filtre = filtre;
    m_siralama = {};
    m_satirlar.clear();
    m_okunanSayfalar.clear();
    m_gosterilenBarkodlar.clear();
    m_hepsiIsaretli = false;
    m_isaretli.clear();
    m_liste.ayarla(std::move(anahtarlar));
    endResetModel();
    Q_EMIT isaretlerDegisti();
}

bool UrunlerModeli::sirala(int sutun)
{
    if (sutun < 0 || sutun >= urunkarti::SutunSayisi)
        return false;
    // Each call sorts in the current direction and flips it for the next call, so two clicks on
    // one column sort it first one way, then the other.
    const urunkarti::Siralama yeni{sutun, m_azalan};
    m_azalan = !m_azalan;
    // The listed products in the column's order: none added since joins them.
    AnahtarListesi sirali = m_liste;
    const urunkarti::Kosul sorgu = urunkarti::anahtarSorgusu(m_filtre, yeni);
    if (!sirali.sirala(m_vb, sorgu.metin, sorgu.degerler))
        return false;
    // Only the order changes: rows, ticks and the read pages' rows stay valid by key.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The keys of the old persistent indexes are taken before the key list is replaced. Each is
    // then moved to its key's new row, in the same column. For example, a selected row 5 with key
    // 812 follows 812 to its new row. A missing key gives an invalid index.
    const QModelIndexList eski = persistentIndexList();
    QVector<qint64> eskiAnahtarlar;
    for (const QModelIndex &i : eski)
        eskiAnahtarlar.append(anahtar(i.row()));
    m_siralama = yeni;
    m_liste = std::move(sirali);
    // Page numbers are row positions, which the new order invalidates. The rows already read stay
    // in m_satirlar, and a page read again overwrites them.
    m_okunanSayfalar.clear();
    QModelIndexList yeniler;
    for (int i = 0; i < eski.size(); ++i) {
        const qint64 satir = eskiAnahtarlar[i] ? m_liste.satirBul(eskiAnahtarlar[i]) : -1;
        yeniler.append(satir < 0 ? QModelIndex() : index(int(satir), eski[i].column()));
    }
    changePersistentIndexList(eski, yeniler);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

// Unlike yukle, this keeps m_filtre and m_siralama.
void UrunlerModeli::temizle()
{
    beginResetModel();
    m_liste.temizle();
    m_satirlar.clear();
    m_okunanSayfalar.clear();
    m_gosterilenBarkodlar.clear();
    m_hepsiIsaretli = false;
    m_isaretli.clear();
    endResetModel();
    Q_EMIT isaretlerDegisti();
}

// No reset: the keys, the row count and the ticks stay as they are. Only the read rows are
// dropped, and the whole table is marked changed so the view asks again. An empty list sends no
// signal.
void UrunlerModeli::satirlariYenile()
{
    m_satirlar.clear();
    m_okunanSayfalar.clear();
    if (m_liste.sayi() > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(m_liste.sayi()) - 1, urunkarti::SutunSayisi - 1));
}

qint64 UrunlerModeli::anahtar(int satir) const
{
    return m_liste.anahtar(satir);
}

const urunkarti::ListeSatiri *UrunlerModeli::satir(int satir) const
{
    // Key 0 stands for a row outside the list. The pointer returned points into m_satirlar and may
    // become invalid at the next page read, which can clear or grow the hash.
    const qint64 a = anahtar(satir);
    if (a == 0)
        return nullptr;
    if (!m_okunanSayfalar.contains(satir / SayfaBoyu))
        sayfaOku(satir);
    const auto it = m_satirlar.constFind(a);
    return it == m_satirlar.cend() ? nullptr : &it.value();
}

int UrunlerModeli::satirBul(qint64 anahtar) const
{
    return int(m_liste.satirBul(anahtar));
}

void UrunlerModeli::sayfaOku(int satir) const
{
    // When the limit is reached, every page is dropped at once rather than one. Remembered
    // barcodes survive this.
    if (m_okunanSayfalar.size() >= EnCokSayfa) {
        m_okunanSayfalar.clear();
        m_satirlar.clear();
    }
    const int sayfa = satir / SayfaBoyu;
    // The page is marked read even when the query fails, so it is not asked for again until the
    // page set is cleared. The first row is computed in 64 bits.
    m_okunanSayfalar.insert(sayfa);
    const QVector<qint64> anahtarlar = m_liste.anahtarlar(qint64(sayfa) * SayfaBoyu, SayfaBoyu);
    if (const auto okunan = urunkarti::satirlar(m_vb, anahtarlar)) {
        for (const urunkarti::ListeSatiri &s : *okunan)
            m_gosterilenBarkodlar.insert(s.otokod, s.barkod);
        m_satirlar.insert(*okunan);
    }
}

bool UrunlerModeli::isaretli(int satir) const
{
    const qint64 a = anahtar(satir);
    // A row is ticked when its membership in the set differs from the flag. For example, with all
    // ticked and key 7 in the set, row 7 is unticked. Key 0 is never ticked.
    return a != 0 && m_isaretli.contains(a) != m_hepsiIsaretli;
}

void UrunlerModeli::setIsaretli(int satir, bool isaretli)
{
    const qint64 a = anahtar(satir);
    // An unchanged tick sends no signal.
    if (a == 0 || this->isaretli(satir) == isaretli)
        return;
    // With every row ticked, the set holds the rows unticked since.
    if (isaretli != m_hepsiIsaretli)
        m_isaretli.insert(a);
    else
        m_isaretli.remove(a);
    const QModelIndex i = index(satir, 0);
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
    Q_EMIT isaretlerDegisti();
}

void UrunlerModeli::tumunuIsaretle(bool isaretli)
{
    // Ticking all on an empty list leaves the flag false, and the set is emptied either way.
    m_hepsiIsaretli = isaretli && m_liste.sayi() > 0;
    m_isaretli.clear();
    if (m_liste.sayi() > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(m_liste.sayi()) - 1, 0), {Qt::CheckStateRole});
    Q_EMIT isaretlerDegisti();
}

int UrunlerModeli::isaretliSayisi() const
{
    // For example, 1000 rows all ticked with 3 unticked since gives 997.
    return int(m_hepsiIsaretli ? m_liste.sayi() - m_isaretli.size() : m_isaretli.size());
}

QVector<qint64> UrunlerModeli::isaretliAnahtarlar() const
{
    QVector<qint64> sonuc;
    // The fast paths: nothing ticked gives an empty vector, and all ticked with no exceptions
    // gives the whole key list. Otherwise the keys are walked in list order, so the result follows
    // the shown order.
    if (!m_hepsiIsaretli && m_isaretli.isEmpty())
        return sonuc;
    if (m_hepsiIsaretli && m_isaretli.isEmpty())
        return m_liste.hepsi();
    sonuc.reserve(isaretliSayisi());
    for (qint64 a : m_liste.hepsi()) {
        if (m_isaretli.contains(a) != m_hepsiIsaretli)
            sonuc.append(a);
    }
    return sonuc;
}

std::optional<QVector<urunkarti::ListeSatiri>>
UrunlerModeli::guncelSatirlar(const QVector<qint64> &anahtarlar, QVector<qint64> *yokOlanlar) const
{
    // The rows are read as they stand now. A failed read gives no value. The result follows the
    // order of the given keys, keys not returned go to yokOlanlar when it is given, and the result
    // may be empty.
    const std::optional<QHash<qint64, urunkarti::ListeSatiri>> okunan = urunkarti::satirlar(m_vb, anahtarlar);
    if (!okunan)
        return std::nullopt;
    QVector<urunkarti::ListeSatiri> satirlar;
    satirlar.reserve(okunan->size());
    for (qint64 a : anahtarlar) {
        if (const auto it = okunan->constFind(a); it != okunan->cend())
            satirlar.append(*it);
        else if (yokOlanlar)
            yokOlanlar->append(a);
    }
    return satirlar;
}

QString UrunlerModeli::silinmisMetni(const QVector<qint64> &anahtarlar) const
{
    // Up to ten products are named by their remembered barcodes, a blank barcode as "(BARKODSUZ)";
    // the rest are counted. For example, with 14 keys of which 12 were shown, ten are named and
    // the text ends "VE 4 ÜRÜN DAHA". With none shown, it gives "14 ÜRÜN".
    constexpr int EnCok = 10;
    QStringList barkodlar;
    for (qint64 a : anahtarlar) {
        if (barkodlar.size() == EnCok)
            break;
        if (const auto it = m_gosterilenBarkodlar.constFind(a); it != m_gosterilenBarkodlar.cend())
            barkodlar.append(it->isEmpty() ? QStringLiteral("(BARKODSUZ)") : *it);
    }
    QString metin = QStringLiteral("LİSTEDEKİ ŞU ÜRÜNLER BU ARADA BAŞKA BİR YERDEN SİLİNMİŞ, ATLANDI: ");
    // The others were never shown, or are past the first ten: counted.
    const qsizetype kalan = anahtarlar.size() - barkodlar.size();
    if (barkodlar.isEmpty())
        return metin + QStringLiteral("%1 ÜRÜN").arg(kalan);
    metin += barkodlar.join(QStringLiteral(", "));
    if (kalan > 0)
        metin += QStringLiteral(" VE %1 ÜRÜN DAHA").arg(kalan);
    return metin;
}
