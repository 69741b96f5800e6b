#include "data/anahtarlistesi.h"

#include "data/deyim.h"
#include "data/veribaglanti.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <vector>

std::optional<QVector<qint64>> AnahtarListesi::oku(VeriBaglanti &vb, const QString &sql,
                                                   const QVariantList &degerler)
{
    Deyim d(vb, sql);
    if (!d.bagla(degerler))
        return std::nullopt;
    QVector<qint64> anahtarlar;
    while (d.sonraki())
        anahtarlar.append(d.tamsayi(0));
    if (!d.basarili())
        return std::nullopt;
    return anahtarlar;
}

bool AnahtarListesi::yukle(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler)
{
    std::optional<QVector<qint64>> okunan = oku(vb, sql, degerler);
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
    const std::optional<QVector<qint64>> yeniSira = oku(vb, sql, degerler);
    if (!yeniSira)
        return false;
    // The listed keys by value, each with its row, to find a key of the statement among them.
    std::vector<std::pair<qint64, qsizetype>> listede;
    listede.reserve(size_t(m_anahtarlar.size()));
    for (qsizetype i = 0; i < m_anahtarlar.size(); ++i)
        listede.emplace_back(m_anahtarlar[i], i);
    std::sort(listede.begin(), listede.end());
    std::vector<bool> yerlesti(size_t(m_anahtarlar.size()), false);
    QVector<qint64> sirali;
    sirali.reserve(m_anahtarlar.size());
    for (qint64 a : *yeniSira) {
        const auto it = std::lower_bound(listede.begin(), listede.end(), std::pair<qint64, qsizetype>(a, 0));
        if (it == listede.end() || it->first != a || yerlesti[size_t(it->second)])
            continue;
        yerlesti[size_t(it->second)] = true;
        sirali.append(a);
    }
    for (qsizetype i = 0; i < m_anahtarlar.size() && sirali.size() < m_anahtarlar.size(); ++i) {
        if (!yerlesti[size_t(i)])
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
