#include "data/anahtarlistesi.h"

#include "data/deyim.h"
#include "data/veribaglanti.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

// The keys of a list, to take each of them once as a statement gives them, in constant time a key:
// a bit for every key in the list's span where the span is not much wider than the list (a
// table's keys as it numbers them), else the keys sorted with their rows, searched by halving.
class ListedekiAnahtarlar
{
public:
    explicit ListedekiAnahtarlar(const QVector<qint64> &anahtarlar) : m_anahtarlar(anahtarlar)
    {
        if (anahtarlar.isEmpty() || !bitlereKoy())
            sirala();
    }

    // True for a listed key not taken yet, which is taken now.
    bool al(qint64 a)
    {
        if (!m_bitler.empty()) {
            const quint64 yer = quint64(a) - quint64(m_enKucuk);
            if (yer > m_genislik || !(m_bitler[yer / 64] & (quint64(1) << (yer % 64))))
                return false;
            m_bitler[yer / 64] &= ~(quint64(1) << (yer % 64));
            return true;
        }
        const auto it =
            std::lower_bound(m_sirali.begin(), m_sirali.end(), std::pair<qint64, qsizetype>(a, 0));
        if (it == m_sirali.end() || it->first != a || m_alindi[size_t(it->second)])
            return false;
        m_alindi[size_t(it->second)] = true;
        return true;
    }

    // Whether the key of the list's row was never taken.
    bool kaldiMi(qsizetype satir) const
    {
        if (!m_bitler.empty()) {
            const quint64 yer = quint64(m_anahtarlar[satir]) - quint64(m_enKucuk);
            return m_bitler[yer / 64] & (quint64(1) << (yer % 64));
        }
        return !m_alindi[size_t(satir)];
    }

private:
    // False, with no bits, where the span is too wide or a key stands twice in the list.
    bool bitlereKoy()
    {
        const auto [enKucuk, enBuyuk] = std::minmax_element(m_anahtarlar.cbegin(), m_anahtarlar.cend());
        const quint64 genislik = quint64(*enBuyuk) - quint64(*enKucuk);
        if (genislik / 64 > quint64(m_anahtarlar.size()) + 1024)
            return false;
        m_enKucuk = *enKucuk;
        m_genislik = genislik;
        m_bitler.assign(size_t(genislik / 64 + 1), 0);
        for (qint64 a : m_anahtarlar) {
            const quint64 yer = quint64(a) - quint64(m_enKucuk);
            quint64 &kelime = m_bitler[yer / 64];
            const quint64 bit = quint64(1) << (yer % 64);
            if (kelime & bit) {
                m_bitler.clear();
                return false;
            }
            kelime |= bit;
        }
        return true;
    }

    void sirala()
    {
        m_sirali.reserve(size_t(m_anahtarlar.size()));
        for (qsizetype i = 0; i < m_anahtarlar.size(); ++i)
            m_sirali.emplace_back(m_anahtarlar[i], i);
        std::sort(m_sirali.begin(), m_sirali.end());
        m_alindi.assign(size_t(m_anahtarlar.size()), false);
    }

    const QVector<qint64> &m_anahtarlar;
    qint64 m_enKucuk = 0;
    quint64 m_genislik = 0;
    std::vector<quint64> m_bitler;
    std::vector<std::pair<qint64, qsizetype>> m_sirali;
    std::vector<bool> m_alindi;
};

} // namespace

std::optional<QVector<qint64>> AnahtarListesi::oku(VeriBaglanti &vb, const QString &sql,
                                                   const QVariantList &degerler, qsizetype beklenen)
{
    Deyim d(vb, sql);
    if (!d.bagla(degerler))
        return std::nullopt;
    QVector<qint64> anahtarlar;
    anahtarlar.reserve(std::max<qsizetype>(0, beklenen));
    while (d.sonraki())
        anahtarlar.append(d.tamsayi(0));
    if (!d.basarili())
        return std::nullopt;
    // Room asked for far past what came (a file whose keys run with gaps) is not kept.
    if (anahtarlar.capacity() > 2 * anahtarlar.size() + 1024)
        anahtarlar.squeeze();
    return anahtarlar;
}

bool AnahtarListesi::yukle(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler,
                           qsizetype beklenen)
{
    std::optional<QVector<qint64>> okunan = oku(vb, sql, degerler, beklenen);
    m_anahtarlar = okunan ? std::move(*okunan) : QVector<qint64>();
    return okunan.has_value();
}

void AnahtarListesi::ayarla(QVector<qint64> anahtarlar)
{
    m_anahtarlar = std::move(anahtarlar);
}

void AnahtarListesi::temizle()
{
    m_anahtarlar.clear();
}

qint64 AnahtarListesi::anahtar(qint64 satir) const
{
    return satir >= 0 && satir < m_anahtarlar.size() ? m_anahtarlar.at(satir) : 0;
}

QVector<qint64> AnahtarListesi::anahtarlar(qint64 bas, qint64 adet) const
{
    bas = std::clamp<qint64>(bas, 0, m_anahtarlar.size());
    const qint64 son = std::clamp<qint64>(bas + std::max<qint64>(0, adet), bas, m_anahtarlar.size());
    return m_anahtarlar.mid(bas, son - bas);
}

qint64 AnahtarListesi::satirBul(qint64 anahtar) const
{
    return m_anahtarlar.indexOf(anahtar);
}

bool AnahtarListesi::sirala(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler)
{
    Deyim d(vb, sql);
    if (!d.bagla(degerler))
        return false;
    // The statement's keys go straight into the new order as they come, each listed key once.
    ListedekiAnahtarlar listede(m_anahtarlar);
    QVector<qint64> sirali;
    sirali.reserve(m_anahtarlar.size());
    while (d.sonraki()) {
        const qint64 a = d.tamsayi(0);
        if (listede.al(a))
            sirali.append(a);
    }
    if (!d.basarili())
        return false;
    for (qsizetype i = 0; i < m_anahtarlar.size() && sirali.size() < m_anahtarlar.size(); ++i) {
        if (listede.kaldiMi(i))
            sirali.append(m_anahtarlar[i]);
    }
    m_anahtarlar = std::move(sirali);
    return true;
}

AnlikOkuma::AnlikOkuma(VeriBaglanti &vb)
{
    sqlite3 *db = vb.handle();
    // Inside a transaction of the connection the reads already share one moment.
    if (db && sqlite3_get_autocommit(db) && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
        m_db = db;
}

AnlikOkuma::~AnlikOkuma()
{
    if (m_db && !sqlite3_get_autocommit(m_db) &&
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
