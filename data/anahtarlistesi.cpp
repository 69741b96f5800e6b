#include "data/anahtarlistesi.h"

#include "data/deyim.h"

#include <algorithm>

void AnahtarListesi::ayarla(VeriBaglanti &vb, const QString &sql, const QVariantList &degerler, qint64 sayi)
{
    temizle();
    m_vb = &vb;
    m_sql = sql;
    m_degerler = degerler;
    m_sayi = std::max<qint64>(0, sayi);
}

void AnahtarListesi::ayarla(QVector<qint64> anahtarlar)
{
    temizle();
    m_sayi = anahtarlar.size();
    m_tam = std::move(anahtarlar);
}

void AnahtarListesi::temizle()
{
    m_vb = nullptr;
    m_sql.clear();
    m_degerler.clear();
    m_sayi = 0;
    m_bloklar.clear();
    m_tam.reset();
}

std::optional<QVector<qint64>> AnahtarListesi::oku(qint64 bas, qint64 adet) const
{
    if (!m_vb)
        return std::nullopt;
    const bool tumu = adet < 0;
    Deyim d(*m_vb, tumu ? m_sql : m_sql + QStringLiteral(" LIMIT ? OFFSET ?"));
    QVariantList degerler = m_degerler;
    if (!tumu)
        degerler << adet << bas;
    if (!d.bagla(degerler))
        return std::nullopt;
    QVector<qint64> anahtarlar;
    anahtarlar.reserve(tumu ? m_sayi : adet);
    while (d.sonraki())
        anahtarlar.append(d.tamsayi(0));
    if (!d.basarili())
        return std::nullopt;
    return anahtarlar;
}

const QVector<qint64> *AnahtarListesi::blok(qint64 no) const
{
    if (const auto it = m_bloklar.constFind(no); it != m_bloklar.cend())
        return &it.value();
    std::optional<QVector<qint64>> okunan = oku(no * BlokBoyu, BlokBoyu);
    if (!okunan)
        return nullptr;
    return &m_bloklar.insert(no, std::move(*okunan)).value();
}

qint64 AnahtarListesi::anahtar(qint64 satir) const
{
    if (satir < 0 || satir >= m_sayi)
        return 0;
    if (m_tam)
        return satir < m_tam->size() ? m_tam->at(satir) : 0;
    const QVector<qint64> *b = blok(satir / BlokBoyu);
    const qint64 i = satir % BlokBoyu;
    return b && i < b->size() ? b->at(i) : 0;
}

QVector<qint64> AnahtarListesi::anahtarlar(qint64 bas, qint64 adet) const
{
    QVector<qint64> sonuc;
    const qint64 son = std::min(m_sayi, bas + adet);
    sonuc.reserve(std::max<qint64>(0, son - bas));
    for (qint64 r = bas; r < son; ++r)
        sonuc.append(anahtar(r));
    return sonuc;
}

std::optional<QVector<qint64>> AnahtarListesi::hepsi() const
{
    if (!m_tam) {
        // Read whole once; the blocks are then its parts.
        m_tam = oku(0, -1);
        if (m_tam)
            m_bloklar.clear();
    }
    return m_tam;
}

qint64 AnahtarListesi::satirBul(qint64 anahtar) const
{
    for (auto it = m_bloklar.cbegin(); it != m_bloklar.cend(); ++it) {
        const qsizetype i = it.value().indexOf(anahtar);
        if (i >= 0)
            return it.key() * BlokBoyu + i;
    }
    const std::optional<QVector<qint64>> tum = hepsi();
    return tum ? tum->indexOf(anahtar) : -1;
}
