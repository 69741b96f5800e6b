#include "products/xlsokuyucu.h"

#include <QVector>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>

namespace stokaktarim::xls {
namespace {

quint16 u16(QByteArrayView d, qsizetype o)
{
    return o >= 0 && o + 2 <= d.size() ? qFromLittleEndian<quint16>(d.data() + o) : 0;
}

quint32 u32(QByteArrayView d, qsizetype o)
{
    return o >= 0 && o + 4 <= d.size() ? qFromLittleEndian<quint32>(d.data() + o) : 0;
}

constexpr quint32 ZincirSonu = 0xFFFFFFFE;
constexpr quint32 AkisYok = 0xFFFFFFFF;
constexpr int BaslikBoyu = 512;
constexpr int GirdiBoyu = 128;
constexpr int BaslikFatSayisi = 109;

// A compound file: sectors of 512 or 4096 bytes chained through the allocation table (FAT);
// streams smaller than the cut-off live in 64-byte sectors of the root's mini stream.
class BilesikDosya
{
public:
    explicit BilesikDosya(QByteArrayView d) : m_d(d) {}

    bool ac()
    {
        static const char imza[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (m_d.size() < BaslikBoyu || std::memcmp(m_d.data(), imza, 8) != 0)
            return false;
        const quint16 kaydirma = u16(m_d, 0x1E);
        if ((kaydirma != 9 && kaydirma != 12) || u16(m_d, 0x20) != 6)
            return false;
        m_sektorBoyu = 1u << kaydirma;
        m_sektorSayisi = quint32(std::max<qint64>(0, (m_d.size() - qint64(m_sektorBoyu)) / m_sektorBoyu));
        m_kesim = u32(m_d, 0x38);

        // The sectors of the allocation table: 109 in the header, the rest in a chain of its own.
        const quint32 fatSektorleri = u32(m_d, 0x2C);
        if (fatSektorleri > m_sektorSayisi)
            return false;
        QVector<quint32> fatYerleri;
        for (int i = 0; i < BaslikFatSayisi && quint32(fatYerleri.size()) < fatSektorleri; ++i)
            fatYerleri.append(u32(m_d, 0x4C + 4 * i));
        quint32 dif = u32(m_d, 0x44);
        const quint32 girdiBasina = m_sektorBoyu / 4 - 1;
        for (quint32 adim = 0; quint32(fatYerleri.size()) < fatSektorleri; ++adim) {
            if (dif >= m_sektorSayisi || adim > m_sektorSayisi)
                return false;
            const QByteArrayView s = sektor(dif);
            for (quint32 i = 0; i < girdiBasina && quint32(fatYerleri.size()) < fatSektorleri; ++i)
                fatYerleri.append(u32(s, 4 * i));
            dif = u32(s, 4 * girdiBasina);
        }
        m_fat.reserve(int(fatYerleri.size() * (m_sektorBoyu / 4)));
        for (const quint32 y : fatYerleri) {
            if (y >= m_sektorSayisi)
                return false;
            const QByteArrayView s = sektor(y);
            for (quint32 i = 0; i < m_sektorBoyu / 4; ++i)
                m_fat.append(u32(s, 4 * i));
        }

        const std::optional<QByteArray> dizin = zincir(u32(m_d, 0x30), -1);
        if (!dizin || dizin->size() < GirdiBoyu)
            return false;
        for (qsizetype o = 0; o + GirdiBoyu <= dizin->size(); o += GirdiBoyu) {
            const QByteArrayView g(dizin->constData() + o, GirdiBoyu);
            const quint16 adBoyu = u16(g, 0x40);
            Girdi girdi;
            if (adBoyu >= 2 && adBoyu <= 64)
                girdi.ad = QString::fromUtf16(reinterpret_cast<const char16_t *>(g.data()), adBoyu / 2 - 1);
            girdi.tur = quint8(g[0x42]);
            girdi.bas = u32(g, 0x74);
            girdi.boy = u32(g, 0x78);
            m_girdiler.append(girdi);
        }
        if (m_girdiler.isEmpty() || m_girdiler.first().tur != 5)
            return false;
        // The root entry holds the mini stream; the mini allocation table has a chain of its own.
        const std::optional<QByteArray> mini = zincir(m_girdiler.first().bas, m_girdiler.first().boy);
        const std::optional<QByteArray> miniFat = zincir(u32(m_d, 0x3C), -1);
        if (!mini || !miniFat)
            return false;
        m_miniAkis = *mini;
        for (qsizetype o = 0; o + 4 <= miniFat->size(); o += 4)
            m_miniFat.append(u32(*miniFat, o));
        return true;
    }

    bool akisVar(const QString &ad) const { return bul(ad) != nullptr; }

    std::optional<QByteArray> akis(const QString &ad) const
    {
        const Girdi *g = bul(ad);
        if (!g)
            return std::nullopt;
        if (g->boy < m_kesim)
            return miniZincir(g->bas, g->boy);
        return zincir(g->bas, g->boy);
    }

private:
    struct Girdi
    {
        QString ad;
        quint8 tur = 0;
        quint32 bas = AkisYok;
        qint64 boy = 0;
    };

    const Girdi *bul(const QString &ad) const
    {
        for (const Girdi &g : m_girdiler)
            if (g.tur == 2 && g.ad.compare(ad, Qt::CaseInsensitive) == 0)
                return &g;
        return nullptr;
    }

    QByteArrayView sektor(quint32 no) const
    {
        return m_d.sliced(qsizetype(no + 1) * m_sektorBoyu, m_sektorBoyu);
    }

    // A chain of sectors from `bas`; `boy` bytes of it, or all of it when `boy` is -1. Every
    // sector must lie in the file and be visited once: a chain that loops or leaves the file
    // makes the file damaged.
    std::optional<QByteArray> zincir(quint32 bas, qint64 boy) const
    {
        QByteArray sonuc;
        if (boy > qint64(m_sektorSayisi) * m_sektorBoyu)
            return std::nullopt;
        if (boy >= 0)
            sonuc.reserve(boy);
        quint32 s = bas;
        for (quint32 adim = 0; s != ZincirSonu && (boy < 0 || sonuc.size() < boy); ++adim) {
            if (s >= m_sektorSayisi || adim > m_sektorSayisi || s >= quint32(m_fat.size()))
                return std::nullopt;
            sonuc.append(sektor(s).data(), m_sektorBoyu);
            s = m_fat.at(int(s));
        }
        if (boy >= 0) {
            if (sonuc.size() < boy)
                return std::nullopt;
            sonuc.truncate(boy);
        }
        return sonuc;
    }

    std::optional<QByteArray> miniZincir(quint32 bas, qint64 boy) const
    {
        constexpr int MiniBoy = 64;
        QByteArray sonuc;
        if (boy > m_miniAkis.size())
            return std::nullopt;
        sonuc.reserve(boy);
        quint32 s = bas;
        for (quint32 adim = 0; sonuc.size() < boy; ++adim) {
            if (s >= quint32(m_miniFat.size()) || adim > quint32(m_miniFat.size()) ||
                (qint64(s) + 1) * MiniBoy > m_miniAkis.size())
                return std::nullopt;
            sonuc.append(m_miniAkis.constData() + qsizetype(s) * MiniBoy, MiniBoy);
            s = m_miniFat.at(int(s));
        }
        sonuc.truncate(boy);
        return sonuc;
    }

    QByteArrayView m_d;
    quint32 m_sektorBoyu = 512;
    quint32 m_sektorSayisi = 0;
    quint32 m_kesim = 4096;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QVector<Girdi> m_girdiler;
    QByteArray m_miniAkis;
};

// Record kinds of the workbook stream.
enum : quint16 {
    Bof = 0x0809,
    Eof = 0x000A,
    FilePass = 0x002F,
    BoundSheet = 0x0085,
    Sst = 0x00FC,
    Dimension = 0x0200,
    Formula = 0x0006,
    StringKaydi = 0x0207,
};

bool hucreKaydi(quint16 tur)
{
    switch (tur) {
    case 0x0006: // FORMULA
    case 0x0203: // NUMBER
    case 0x00FD: // LABELSST
    case 0x0204: // LABEL
    case 0x027E: // RK
    case 0x00BD: // MULRK
    case 0x0201: // BLANK
    case 0x00BE: // MULBLANK
    case 0x0205: // BOOLERR
        return true;
    default:
        return false;
    }
}

// The text a formula left in the STRING record after it.
Formul formulMetni(QByteArrayView v, bool biff8)
{
    Formul f;
    const quint16 uzunluk = u16(v, 0);
    if (!biff8) {
        // Excel 95 writes the text in the workbook's code page: only plain ASCII is sure.
        if (v.size() < 2 + uzunluk)
            return f;
        for (qsizetype i = 0; i < uzunluk; ++i)
            if (quint8(v[2 + i]) >= 0x80)
                return f;
        f.tur = Formul::Tur::Metin;
        f.metin = QString::fromLatin1(v.data() + 2, uzunluk);
        return f;
    }
    const quint8 bayrak = quint8(v.size() > 2 ? v[2] : 0);
    qsizetype o = 3;
    if (bayrak & 0x08)
        o += 2; // number of formatting runs
    if (bayrak & 0x04)
        o += 4; // size of the phonetic block
    const bool genis = bayrak & 0x01;
    const qsizetype bayt = genis ? 2 * qsizetype(uzunluk) : qsizetype(uzunluk);
    if (o + bayt > v.size())
        return f; // continued in another record: not read
    f.tur = Formul::Tur::Metin;
    f.metin = genis ? QString::fromUtf16(reinterpret_cast<const char16_t *>(v.data() + o), uzunluk)
                    : QString::fromLatin1(v.data() + o, uzunluk);
    return f;
}

Formul formulDegeri(QByteArrayView v, bool *metinBekliyor)
{
    Formul f;
    *metinBekliyor = false;
    // Six bytes after the cell's position and format: a number, or a kind when the last two
    // bytes are FFFF (0 text in a STRING record, 1 truth value, 2 error, 3 empty text).
    if (u16(v, 12) == 0xFFFF) {
        switch (quint8(v[6])) {
        case 0:
            *metinBekliyor = true;
            break;
        case 1:
            f.tur = Formul::Tur::Metin;
            f.metin = quint8(v[8]) ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case 3:
            f.tur = Formul::Tur::Metin;
            break;
        default:
            break; // an error value: no value to take
        }
        return f;
    }
    double d = 0;
    std::memcpy(&d, v.data() + 6, sizeof d);
    d = qFromLittleEndian(d);
    if (std::isfinite(d)) {
        f.tur = Formul::Tur::Sayi;
        f.sayi = d;
    }
    return f;
}

} // namespace

Ozet incele(QByteArrayView dosya, qint64 enCokHucre, int sutunSayisi)
{
    Ozet ozet;
    BilesikDosya bd(dosya);
    if (!bd.ac())
        return ozet;
    // A password-protected .xlsx is a compound file holding the encrypted package.
    if (bd.akisVar(QStringLiteral("EncryptedPackage"))) {
        ozet.durum = Durum::Sifreli;
        return ozet;
    }
    std::optional<QByteArray> kitap = bd.akis(QStringLiteral("Workbook"));
    if (!kitap)
        kitap = bd.akis(QStringLiteral("Book"));
    if (!kitap)
        return ozet;
    const QByteArrayView k(*kitap);

    // One walk over every record: each must fit in the stream. The globals, up to their end,
    // give the password, the sheets and the shared texts; every sheet's declared size counts,
    // since freexl takes memory for it.
    const auto kayit = [&](qsizetype o) {
        return std::pair<quint16, QByteArrayView>(u16(k, o), k.sliced(o + 4, u16(k, o + 2)));
    };
    if (k.size() < 4 || u16(k, 0) != Bof || 4 + u16(k, 2) > k.size())
        return ozet;
    const bool biff8 = u16(k, 4) == 0x0600;
    bool genel = true;
    qint64 ilkSayfa = -1;
    bool sayfaBulundu = false;
    qint64 hucreler = 0;
    for (qsizetype o = 0; o + 4 <= k.size();) {
        if (o + 4 + u16(k, o + 2) > k.size())
            return ozet;
        const auto [tur, v] = kayit(o);
        sayfaBulundu = sayfaBulundu || o == ilkSayfa;
        if (genel && tur == FilePass) {
            ozet.durum = Durum::Sifreli;
            return ozet;
        }
        if (genel && tur == BoundSheet && ilkSayfa < 0 && v.size() >= 6 && quint8(v[5]) == 0)
            ilkSayfa = u32(v, 0);
        // Each shared text takes at least three bytes: a count beyond that is no workbook's.
        if (genel && tur == Sst && qint64(u32(v, 4)) > k.size() / 3)
            return ozet;
        if (tur == Eof)
            genel = false;
        if (tur == Dimension) {
            qint64 satir = 0;
            qint64 sutun = 0;
            if (biff8 && v.size() >= 12) {
                satir = qint64(u32(v, 4)) - u32(v, 0);
                sutun = qint64(u16(v, 10)) - u16(v, 8);
            } else if (v.size() >= 8) {
                satir = qint64(u16(v, 2)) - u16(v, 0);
                sutun = qint64(u16(v, 6)) - u16(v, 4);
            }
            hucreler += std::max<qint64>(0, satir) * std::max<qint64>(0, sutun);
            if (hucreler > enCokHucre) {
                ozet.durum = Durum::CokBuyuk;
                return ozet;
            }
        }
        o += 4 + v.size();
    }
    if (!sayfaBulundu || u16(k, ilkSayfa) != Bof)
        return ozet;

    // The formula cells of the first worksheet, to the end of its records (charts inside it
    // bring records of their own between another BOF and EOF).
    int derinlik = 0;
    std::optional<quint32> bekleyen;
    for (qsizetype o = ilkSayfa; o + 4 <= k.size();) {
        const auto [tur, v] = kayit(o);
        o += 4 + v.size();
        if (tur == Bof)
            ++derinlik;
        else if (tur == Eof && --derinlik == 0)
            break;
        if (derinlik != 1)
            continue;
        if (tur == StringKaydi && bekleyen) {
            ozet.formuller[*bekleyen] = formulMetni(v, biff8);
            bekleyen.reset();
        } else if (hucreKaydi(tur)) {
            bekleyen.reset();
            if (tur == Formula && v.size() >= 20 && u16(v, 2) < sutunSayisi) {
                bool metinBekliyor = false;
                const quint32 anahtar = hucreAnahtari(u16(v, 0), u16(v, 2));
                ozet.formuller.insert(anahtar, formulDegeri(v, &metinBekliyor));
                if (metinBekliyor)
                    bekleyen = anahtar;
            }
        }
    }
    ozet.durum = Durum::Tamam;
    return ozet;
}

} // namespace stokaktarim::xls
