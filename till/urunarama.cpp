#include "till/urunarama.h"

#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"

#include <QSet>

#include <algorithm>

namespace {

// More changed products than this are read again as a whole: one pass beats many merges.
constexpr int EnCokDegisiklik = 5000;

// By name in the database's Turkish order; equal names in the order they were added in.
bool onceGelir(const UrunAramaListesi::Urun &a, const UrunAramaListesi::Urun &b)
{
    const int c = sqlfunctions::compareTurkish(
        reinterpret_cast<const char16_t *>(a.uruncinsi.constData()), int(a.uruncinsi.size()),
        reinterpret_cast<const char16_t *>(b.uruncinsi.constData()), int(b.uruncinsi.size()));
    return c != 0 ? c < 0 : a.otokod < b.otokod;
}

qint64 tekSayi(VeriBaglanti &vb, const QString &sql, bool *ok)
{
    *ok = vb.KayitDizisiOLUSTUR(sql) == 0 && vb.Kayit_Sayisi() > 0;
    const qint64 sayi = *ok ? vb.hucre(0, 0).toLongLong() : 0;
    vb.KayitDizisiKAPAT();
    return sayi;
}

} // namespace

QString UrunAramaListesi::katla(const QString &metin)
{
    QString out(metin.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(metin.constData());
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = in[i];
        if (c < 128)
            o[i] = c == u'i' ? u'İ' : (c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
        else if (c == u'ı')
            o[i] = u'I';
        else
            o[i] = QChar(c).toUpper().unicode();
    }
    return out;
}

void UrunAramaListesi::bosalt()
{
    m_urunler = {};
    m_yerler.clear();
    m_surum.clear();
    m_sonDegisiklik = -1;
}

UrunAramaListesi::Urun UrunAramaListesi::satir(VeriBaglanti &vb, int r, int ilk)
{
    Urun u;
    u.otokod = vb.hucre(r, ilk).toLongLong();
    u.barkod = vb.hucre(r, ilk + 1);
    u.uruncinsi = vb.hucre(r, ilk + 2);
    u.satfiyat = vb.hucre(r, ilk + 3);
    const QString yer = vb.hucre(r, ilk + 4);
    auto it = m_yerler.constFind(yer);
    if (it == m_yerler.constEnd())
        it = m_yerler.insert(yer, yer);
    u.depomagaza = it.value();
    u.hepsiBos = vb.hucre(r, ilk + 5) == QLatin1String("1");
    u.arama = katla(u.barkod) + QChar(1) + katla(u.uruncinsi) + QChar(1) + katla(u.depomagaza);
    return u;
}

bool UrunAramaListesi::tazele(VeriBaglanti &vb)
{
    // Any write of another connection moves this connection's data version; the list's own
    // connection never writes. An unchanged version needs nothing more.
    bool ok = false;
    const QString surum = QString::number(tekSayi(vb, QStringLiteral("PRAGMA data_version"), &ok));
    if (!ok)
        return false;
    if (m_sonDegisiklik >= 0 && surum == m_surum)
        return true;
    // The log's end first: a product written while the rows are read is read again next time.
    const qint64 son = tekSayi(vb, QStringLiteral("SELECT ifnull(max(no), 0) FROM URUNDEGISIKLIK"), &ok);
    if (!ok)
        return false;
    // A log behind the last one applied is another file (a restored backup): read it all.
    if (m_sonDegisiklik < 0 || son < m_sonDegisiklik)
        ok = hepsiniOku(vb, son);
    else
        ok = son == m_sonDegisiklik || degisenleriOku(vb, son);
    if (ok)
        m_surum = surum;
    return ok;
}

bool UrunAramaListesi::hepsiniOku(VeriBaglanti &vb, qint64 sonDegisiklik)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral(
            "SELECT otokod, barkod, uruncinsi, satfiyat, depomagaza, (barkod IS NULL AND uruncinsi IS "
            "NULL AND depomagaza IS NULL) FROM URUNLER")) != 0)
        return false;
    bosalt();
    ++m_tamOkuma;
    m_urunler.reserve(vb.Kayit_Sayisi());
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r)
        m_urunler.append(satir(vb, r, 0));
    vb.KayitDizisiKAPAT();
    std::sort(m_urunler.begin(), m_urunler.end(), onceGelir);
    m_sonDegisiklik = sonDegisiklik;
    return true;
}

bool UrunAramaListesi::degisenleriOku(VeriBaglanti &vb, qint64 sonDegisiklik)
{
    // Each logged product once, with its row as it is now (none when it was deleted).
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT d.otokod, u.otokod, u.barkod, u.uruncinsi, u.satfiyat, "
                           "u.depomagaza, (u.barkod IS NULL AND u.uruncinsi IS NULL AND "
                           "u.depomagaza IS NULL) FROM URUNDEGISIKLIK d LEFT JOIN URUNLER u "
                           "ON u.otokod = d.otokod WHERE d.no > ? AND d.no <= ?"),
            {m_sonDegisiklik, sonDegisiklik}) != 0)
        return false;
    if (vb.Kayit_Sayisi() > EnCokDegisiklik) {
        vb.KayitDizisiKAPAT();
        return hepsiniOku(vb, sonDegisiklik);
    }
    QSet<qint64> degisen;
    QVector<Urun> yeni;
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        degisen.insert(vb.hucre(r, 0).toLongLong());
        if (!vb.hucre(r, 1).isEmpty())
            yeni.append(satir(vb, r, 1));
    }
    vb.KayitDizisiKAPAT();
    m_urunler.erase(std::remove_if(m_urunler.begin(), m_urunler.end(),
                                   [&degisen](const Urun &u) { return degisen.contains(u.otokod); }),
                    m_urunler.end());
    std::sort(yeni.begin(), yeni.end(), onceGelir);
    const qsizetype eskiSayi = m_urunler.size();
    for (Urun &u : yeni)
        m_urunler.append(std::move(u));
    std::inplace_merge(m_urunler.begin(), m_urunler.begin() + eskiSayi, m_urunler.end(), onceGelir);
    m_sonDegisiklik = sonDegisiklik;
    return true;
}

QVector<int> UrunAramaListesi::ara(const QString &metin) const
{
    const QString aranan = katla(metin);
    QVector<int> satirlar;
    if (aranan.contains(QChar(1)))
        return satirlar;
    for (int i = 0; i < m_urunler.size(); ++i) {
        const Urun &u = m_urunler[i];
        if (aranan.isEmpty() ? !u.hepsiBos : u.arama.contains(aranan))
            satirlar.append(i);
    }
    return satirlar;
}

QVector<int> UrunAramaListesi::yerdekiler(const QString &yer) const
{
    const QString aranan = katla(yer);
    QHash<QString, bool> uyan;
    for (auto it = m_yerler.constBegin(); it != m_yerler.constEnd(); ++it)
        uyan.insert(it.key(), katla(it.key()) == aranan);
    QVector<int> satirlar;
    for (int i = 0; i < m_urunler.size(); ++i) {
        if (uyan.value(m_urunler[i].depomagaza))
            satirlar.append(i);
    }
    return satirlar;
}

QVector<UrunAramaListesi::Urun> UrunAramaListesi::likeIleAra(VeriBaglanti &vb, const QString &metin)
{
    QVector<Urun> sonuc;
    const QString desen = QLatin1Char('%') + metin + QLatin1Char('%');
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where barkod "
                           "like ? or uruncinsi like ? or depomagaza like ? order by +uruncinsi ASC"),
            {desen, desen, desen}) != 0)
        return sonuc;
    sonuc.reserve(vb.Kayit_Sayisi());
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        Urun u;
        u.barkod = vb.hucre(r, 0);
        u.uruncinsi = vb.hucre(r, 1);
        u.satfiyat = vb.hucre(r, 2);
        u.depomagaza = vb.hucre(r, 3);
        sonuc.append(std::move(u));
    }
    vb.KayitDizisiKAPAT();
    return sonuc;
}
