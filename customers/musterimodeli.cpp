/*
 * A table model over the keys of the customers a search found, reading their rows only when asked,
 * in pages of SayfaBoyu rows. yukle and temizle replace the key list inside a model reset and drop
 * every cached page. satirOku maps a row to its page and calls sayfaOku on a miss, storing the
 * page in the mutable m_sayfalar so that the const data(), musteri() and bakiye() can fill it. The
 * balance read with each page gives the state text and the coloured icon in the first column.
 */
#include "customers/musterimodeli.h"

#include "customers/hesap.h"
#include "platform/platform.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Headers by column number; headerData checks the section against SutunSayisi before indexing, so
// this list must keep exactly that many entries.
const QStringList &basliklar()
{
    static const QStringList b{
        QStringLiteral("Müşteri Kodu"), QStringLiteral("Grup Kodu"),   QStringLiteral("Adı Soyadı"),
        QStringLiteral("Ev Telefonu"),  QStringLiteral("İş Telefonu"), QStringLiteral("Cep Telefonu"),
        QStringLiteral("E-Posta"),      QStringLiteral("Şirket Adı"),  QStringLiteral("Vergi Dairesi"),
        QStringLiteral("Vergi No"),     QStringLiteral("Adres"),       QStringLiteral("Son Bakiye"),
        QStringLiteral("Durumu")};
    return b;
}

// A 16×16 transparent pixmap with an antialiased dot inset 2.5 px, outlined in the colour darkened
// by a factor of 150.
QIcon nokta(const QColor &renk)
{
    QPixmap resim(16, 16);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(renk.darker(150));
    p.setBrush(renk);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.end();
    // The selected row shows the same colour, not the style's tint over the highlight.
    QIcon simge(resim);
    simge.addPixmap(resim, QIcon::Selected);
    return simge;
}

} // namespace

MusteriModeli::MusteriModeli(QObject *parent) : QAbstractTableModel(parent) {}

void MusteriModeli::yukle(VeriBaglanti *vb, const QString &arama)
{
    // The reset brackets the swap so a view never reads old pages against the new keys; a null
    // connection gives an empty list.
    beginResetModel();
    m_vb = vb;
    m_sayfalar.clear();
    m_anahtarlar = vb ? musteriler::CariAnahtarlari(*vb, arama) : QVector<qint64>();
    endResetModel();
}

// Leaves m_vb as it is; only the keys and pages go.
void MusteriModeli::temizle()
{
    beginResetModel();
    m_sayfalar.clear();
    m_anahtarlar.clear();
    endResetModel();
}

qint64 MusteriModeli::anahtar(int satir) const
{
    // Any row outside the list gives key 0.
    return satir >= 0 && satir < m_anahtarlar.size() ? m_anahtarlar[satir] : 0;
}

int MusteriModeli::satirOf(qint64 anahtar) const
{
    // A linear search of the keys.
    return int(m_anahtarlar.indexOf(anahtar));
}

QIcon MusteriModeli::durumSimgesi(musteriler::Durum d)
{
    // Built once, on the first call, and shared by every later call.
    static const QIcon borclu = nokta(QColor(220, 40, 40));
    static const QIcon alacakli = nokta(QColor(40, 90, 220));
    static const QIcon temiz = nokta(QColor(40, 170, 60));
    switch (d) {
    case musteriler::Durum::Borclu:
        return borclu;
    case musteriler::Durum::Alacakli:
        return alacakli;
    case musteriler::Durum::Temiz:
        return temiz;
    // An unreadable state, like any value not listed, gives a null icon.
    case musteriler::Durum::Okunamaz:
        break;
    }
    return {};
}

void MusteriModeli::sayfaOku(int sayfa) const
{
    // For example, page 2 covers rows 400 to 599; mid clips the last page to the keys that remain.
    const int bas = sayfa * SayfaBoyu;
    const QVector<qint64> anahtarlar = m_anahtarlar.mid(bas, SayfaBoyu);
    QHash<qint64, musteriler::Musteri> bulunan;
    QHash<qint64, std::optional<Decimal>> bakiyeler;
    // Without a connection no customer is found, so the page holds only empty rows.
    if (m_vb) {
        for (const musteriler::Musteri &m : musteriler::CarileriOku(*m_vb, anahtarlar))
            bulunan.insert(m.otokod_cari, m);
        bakiyeler = musteriler::GunSonuBakiyeleri(*m_vb, anahtarlar, platform::now().date());
    }
    // A customer deleted meanwhile keeps its place as an empty row until the next load.
    QVector<Satir> satirlar;
    satirlar.reserve(anahtarlar.size());
    for (qint64 a : anahtarlar) {
        Satir s;
        // A missing key gets a default Musteri; its key is set back so the row still carries its
        // key.
        s.musteri = bulunan.value(a);
        s.musteri.otokod_cari = a;
        s.bulundu = bulunan.contains(a);
        if (s.bulundu)
            s.bakiye = bakiyeler.value(a, std::nullopt);
        satirlar.append(s);
    }
    m_sayfalar.insert(sayfa, satirlar);
}

const MusteriModeli::Satir *MusteriModeli::satirOku(int satir) const
{
    if (satir < 0 || satir >= m_anahtarlar.size())
        return nullptr;
    // For example, row 450 is on page 2 at index 50.
    const int sayfa = satir / SayfaBoyu;
    if (!m_sayfalar.contains(sayfa))
        sayfaOku(sayfa);
    const QVector<Satir> &satirlar = m_sayfalar[sayfa];
    const int i = satir % SayfaBoyu;
    // Guards against a page shorter than the index.
    return i < satirlar.size() ? &satirlar[i] : nullptr;
}

const musteriler::Musteri *MusteriModeli::musteri(int satir) const
{
    const Satir *s = satirOku(satir);
    return s ? &s->musteri : nullptr;
}

std::optional<Decimal> MusteriModeli::bakiye(int satir) const
{
    const Satir *s = satirOku(satir);
    return s ? s->bakiye : std::nullopt;
}

int MusteriModeli::rowCount(const QModelIndex &parent) const
{
    // A flat table: valid parents have no children.
    return parent.isValid() ? 0 : int(m_anahtarlar.size());
}

int MusteriModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SutunSayisi;
}

QVariant MusteriModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The key for any column, taken from the key list without reading a page.
    if (role == Qt::UserRole)
        return anahtar(index.row());
    // The balance column (11) is right-aligned, matching its header.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 11 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // The balance whole in its tooltip: a column narrower than a large balance shows it cut short.
    const bool bakiyeIpucu = role == Qt::ToolTipRole && index.column() == 11;
    // Any other role returns here, before a page would be read from the database.
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && !bakiyeIpucu)
        return {};
    const Satir *s = satirOku(index.row());
    // Rows of deleted customers show nothing in any role.
    if (!s || !s->bulundu)
        return {};
    if (bakiyeIpucu)
        return musteriler::bakiyeMetni(s->bakiye);
    const musteriler::Musteri *m = &s->musteri;
    if (role == Qt::DecorationRole)
        return index.column() == 0 ? QVariant(durumSimgesi(musteriler::durum(s->bakiye))) : QVariant();
    switch (index.column()) {
    case 0:
        return m->cari_kodu;
    case 1:
        return m->grup_kodu;
    case 2:
        return m->adisoyadi;
    case 3:
        return m->ev_tel;
    case 4:
        return m->is_tel;
    case 5:
        return m->cep_tel;
    case 6:
        return m->eposta;
    case 7:
        return m->sirket;
    case 8:
        return m->vdaire;
    case 9:
        return m->vno;
    case 10:
        return musteriler::tekSatir(m->adres);
    case 11:
        return musteriler::bakiyeMetni(s->bakiye);
    case 12:
        return musteriler::durumMetni(musteriler::durum(s->bakiye));
    }
    return {};
}

QVariant MusteriModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= SutunSayisi)
        return {};
    if (role == Qt::DisplayRole)
        return basliklar()[section];
    // The header alignment agrees with the balance cells.
    if (role == Qt::TextAlignmentRole && section == 11)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
