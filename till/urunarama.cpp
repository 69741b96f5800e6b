#include "till/urunarama.h"

#include "data/deyim.h"
#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// More changed products than this are read again as a whole: one pass beats many merges.
constexpr int EnCokDegisiklik = 5000;

qint64 tekSayi(VeriBaglanti &vb, const QString &sql, bool *ok, const QVariantList &degerler = {})
{
    *ok = vb.KayitDizisiOLUSTUR(sql, degerler) == 0 && vb.Kayit_Sayisi() > 0;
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
    m_sonAramalar.clear();
    m_kayitlar.bosalt();
    m_metin.bosalt();
    m_bosMetin = 0;
    m_yerler.clear();
    m_katliYerler.clear();
    m_yerNo.clear();
    m_surum.clear();
    m_sonDegisiklik = -1;
}

// By name in the database's Turkish order; equal names in the order they were added in.
bool UrunAramaListesi::onceGelir(const Kayit &a, const Kayit &b) const
{
    const QStringView x = cins(a);
    const QStringView y = cins(b);
    const int c = sqlfunctions::compareTurkish(x.utf16(), int(x.size()), y.utf16(), int(y.size()));
    return c != 0 ? c < 0 : a.otokod < b.otokod;
}

UrunAramaListesi::Urun UrunAramaListesi::urun(int i) const
{
    const Kayit &k = m_kayitlar[size_t(i)];
    Urun u;
    u.otokod = k.otokod;
    u.barkod = metin(k.bas, k.barkodBoy).toString();
    u.uruncinsi = cins(k).toString();
    u.satfiyat = metin(k.bas + k.barkodBoy + 1 + k.cinsBoy, k.fiyatBoy).toString();
    u.depomagaza = m_yerler[k.yer];
    u.arama = katli(k) + QChar(1) + m_katliYerler[k.yer];
    u.hepsiBos = k.hepsiBos;
    return u;
}

namespace {

// Whether folding leaves the text as it is (names are mostly kept in capitals already).
bool katliDurur(QStringView metin)
{
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u < 128 ? (u >= u'a' && u <= u'z') : (u == u'ı' || c.toUpper() != c))
            return false;
    }
    return true;
}

// hedef := the UTF-8 text, in hedef's own buffer (no new string per cell): one- and two-byte
// sequences (ASCII and every Turkish letter) decoded here, anything else by Qt's decoder.
void utf8Yaz(QString &hedef, const unsigned char *p, int n)
{
    hedef.resize(n);
    char16_t *o = reinterpret_cast<char16_t *>(hedef.data());
    int j = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            o[j++] = c;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            o[j++] = char16_t(((c & 0x1F) << 6) | (p[i + 1] & 0x3F));
            ++i;
        } else {
            hedef = QString::fromUtf8(reinterpret_cast<const char *>(p), n);
            return;
        }
    }
    hedef.resize(j);
}

} // namespace

bool UrunAramaListesi::satir(VeriBaglanti &vb, int r, int ilk)
{
    return ekle(vb.hucre(r, ilk).toLongLong(), vb.hucre(r, ilk + 1), vb.hucre(r, ilk + 2),
                vb.hucre(r, ilk + 3), vb.hucre(r, ilk + 4), vb.hucre(r, ilk + 5) == QLatin1String("1"));
}

void UrunAramaListesi::metneEkle(QStringView parca)
{
    m_metin.ekle(reinterpret_cast<const char16_t *>(parca.utf16()), size_t(parca.size()));
}

bool UrunAramaListesi::ekle(qint64 otokod, const QString &barkod, const QString &cins, const QString &fiyat,
                            const QString &yer, bool hepsiBos)
{
    // The block's places are 32-bit: a product file of 2 GB of text is not kept here.
    const size_t enCok = size_t(2 * (barkod.size() + cins.size() + 1) + fiyat.size());
    if (m_metin.size() + enCok > std::numeric_limits<quint32>::max() || !m_metin.yerAc(enCok) ||
        !m_kayitlar.yerAc(1))
        return false;
    Kayit k;
    k.otokod = otokod;
    auto it = m_yerNo.constFind(yer);
    if (it == m_yerNo.constEnd()) {
        it = m_yerNo.insert(yer, quint32(m_yerler.size()));
        m_yerler.append(yer);
        m_katliYerler.append(katla(yer));
    }
    k.yer = it.value();
    k.hepsiBos = hepsiBos;
    k.bas = quint32(m_metin.size());
    k.barkodBoy = quint32(barkod.size());
    k.cinsBoy = quint32(cins.size());
    k.fiyatBoy = quint32(fiyat.size());
    metneEkle(barkod);
    metneEkle(u"\x01");
    metneEkle(cins);
    metneEkle(fiyat);
    // Names are mostly kept in capitals already: then the folded text is the stored one.
    if (katliDurur(barkod) && katliDurur(cins)) {
        k.katliBas = k.bas;
    } else {
        k.katliBas = quint32(m_metin.size());
        metneEkle(katla(barkod));
        metneEkle(u"\x01");
        metneEkle(katla(cins));
    }
    m_kayitlar.ekle(&k, 1);
    return true;
}

void UrunAramaListesi::sikistir()
{
    // Where the memory for the new block cannot be had, the rows keep the old one.
    bellekblogu::Blok<char16_t> yeni;
    if (!yeni.yerAc(m_metin.size() - m_bosMetin))
        return;
    const auto kopyala = [&yeni](QStringView parca) {
        yeni.ekle(reinterpret_cast<const char16_t *>(parca.utf16()), size_t(parca.size()));
    };
    for (Kayit &k : m_kayitlar) {
        const quint32 boy = k.barkodBoy + 1 + k.cinsBoy + k.fiyatBoy;
        const quint32 bas = quint32(yeni.size());
        kopyala(metin(k.bas, boy));
        if (k.katliBas != k.bas) {
            const quint32 katliBas = quint32(yeni.size());
            kopyala(katli(k));
            k.katliBas = katliBas;
        } else {
            k.katliBas = bas;
        }
        k.bas = bas;
    }
    m_metin.takas(yeni);
    m_bosMetin = 0;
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
    // Every product in list order from the search index alone (the name and key, then the
    // barcode, price and place), each row's texts decoded once straight into the block, which is
    // thereby laid out in list order as a search walks it: nothing is sorted or moved here. Every
    // page passes through once, through a small page cache: the connection keeps no copy of the
    // index beside the rows.
    if (!vb.handle())
        return false;
    const KucukOnbellek onbellek(vb);
    Deyim d(vb, TumuSorgusu);
    if (!d.basarili())
        return false;
    bosalt();
    ++m_tamOkuma;
    // Each cell decoded into the same four strings, row after row.
    QString hucreler[4];
    bool sigdi = true;
    while (sigdi && d.sonraki()) {
        for (int c = 0; c < 4; ++c) {
            const QByteArrayView utf8 = d.utf8Gorunumu(c + 1);
            utf8Yaz(hucreler[c], reinterpret_cast<const unsigned char *>(utf8.data()), int(utf8.size()));
        }
        sigdi = ekle(d.tamsayi(0), hucreler[0], hucreler[1], hucreler[2], hucreler[3], d.tamsayi(5) != 0);
    }
    if (!sigdi || !d.basarili()) {
        bosalt();
        return false;
    }
    m_sonDegisiklik = sonDegisiklik;
    return true;
}

bool UrunAramaListesi::degisenleriOku(VeriBaglanti &vb, qint64 sonDegisiklik)
{
    // An entry without a key is a write of many products at once: every product is read again.
    bool ok = false;
    const qint64 toplu = tekSayi(
        vb, QStringLiteral("SELECT count(*) FROM URUNDEGISIKLIK WHERE otokod IS NULL AND no > ? AND no <= ?"),
        &ok, {m_sonDegisiklik, sonDegisiklik});
    if (!ok)
        return false;
    if (toplu > 0)
        return hepsiniOku(vb, sonDegisiklik);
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
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r)
        degisen.insert(vb.hucre(r, 0).toLongLong());
    // The rows of the changed products leave; their texts stay in the block until it is compacted.
    const auto gidenler = std::remove_if(m_kayitlar.begin(), m_kayitlar.end(),
                                         [&degisen](const Kayit &k) { return degisen.contains(k.otokod); });
    for (auto it = gidenler; it != m_kayitlar.end(); ++it)
        m_bosMetin += it->barkodBoy + 1 + it->cinsBoy + it->fiyatBoy +
                      (it->katliBas != it->bas ? it->barkodBoy + 1 + it->cinsBoy : 0);
    m_kayitlar.kisalt(size_t(gidenler - m_kayitlar.begin()));
    const size_t eskiSayi = m_kayitlar.size();
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        if (vb.hucre(r, 1).isEmpty())
            continue;
        if (!satir(vb, r, 1)) {
            vb.KayitDizisiKAPAT();
            return hepsiniOku(vb, sonDegisiklik);
        }
    }
    vb.KayitDizisiKAPAT();
    const auto sira = [this](const Kayit &a, const Kayit &b) { return onceGelir(a, b); };
    std::sort(m_kayitlar.begin() + eskiSayi, m_kayitlar.end(), sira);
    std::inplace_merge(m_kayitlar.begin(), m_kayitlar.begin() + eskiSayi, m_kayitlar.end(), sira);
    m_sonAramalar.clear();
    if (m_bosMetin > m_metin.size() / 2)
        sikistir();
    m_sonDegisiklik = sonDegisiklik;
    return true;
}

QVector<int> UrunAramaListesi::ara(const QString &metin) const
{
    const QString aranan = katla(metin);
    QVector<int> satirlar;
    if (aranan.contains(QChar(1)))
        return satirlar;
    // A place matches for all its rows at once.
    std::vector<char> yerUyar(size_t(m_katliYerler.size()));
    for (qsizetype i = 0; i < m_katliYerler.size(); ++i)
        yerUyar[size_t(i)] = m_katliYerler[i].contains(aranan);
    const auto uyar = [&](int i) {
        const Kayit &k = m_kayitlar[size_t(i)];
        return aranan.isEmpty() ? !k.hepsiBos : yerUyar[k.yer] || katli(k).contains(aranan);
    };
    // A row holding the text holds every part of it: the rows of an earlier search for a part of
    // this text (the text typed so far, before the last letter) are all that need looking at.
    const Arama *onceki = nullptr;
    for (const Arama &a : m_sonAramalar) {
        if (!a.metin.isEmpty() && aranan.contains(a.metin) &&
            (!onceki || a.metin.size() > onceki->metin.size()))
            onceki = &a;
    }
    if (onceki && onceki->metin == aranan)
        return onceki->satirlar;
    if (onceki) {
        for (int i : onceki->satirlar)
            if (uyar(i))
                satirlar.append(i);
    } else {
        for (int i = 0; i < int(m_kayitlar.size()); ++i)
            if (uyar(i))
                satirlar.append(i);
    }
    if (!aranan.isEmpty()) {
        constexpr int EnCokArama = 8;
        if (m_sonAramalar.size() >= EnCokArama)
            m_sonAramalar.removeFirst();
        m_sonAramalar.append({aranan, satirlar});
    }
    return satirlar;
}

QVector<int> UrunAramaListesi::yerdekiler(const QString &yer) const
{
    const QString aranan = katla(yer);
    std::vector<char> uyan(size_t(m_katliYerler.size()));
    for (qsizetype i = 0; i < m_katliYerler.size(); ++i)
        uyan[size_t(i)] = m_katliYerler[i] == aranan;
    QVector<int> satirlar;
    for (int i = 0; i < int(m_kayitlar.size()); ++i) {
        if (uyan[m_kayitlar[size_t(i)].yer])
            satirlar.append(i);
    }
    return satirlar;
}

QVector<UrunAramaListesi::Urun> UrunAramaListesi::likeIleAra(VeriBaglanti &vb, const QString &metin)
{
    QVector<Urun> sonuc;
    const QString desen = QLatin1Char('%') + metin + QLatin1Char('%');
    if (vb.KayitDizisiOLUSTUR(LikeSorgusu, {desen, desen, desen}) != 0)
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
