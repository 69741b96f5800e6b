#include "report/yazitipi.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QtEndian>

#include <map>

namespace rapor {

namespace {

const QString KaynakAile = QStringLiteral("DejaVu Sans");
const QString KopyaAile = QStringLiteral("Velostra Rapor Sans");

quint16 oku16(const QByteArray &b, qsizetype i)
{
    return i + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + i) : 0;
}

quint32 oku32(const QByteArray &b, qsizetype i)
{
    return i + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + i) : 0;
}

void yaz16(QByteArray &b, quint16 v)
{
    char c[2];
    qToBigEndian(v, c);
    b.append(c, 2);
}

void yaz32(QByteArray &b, quint32 v)
{
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

void koy16(QByteArray &b, qsizetype i, quint16 v)
{
    qToBigEndian(v, b.data() + i);
}

// One glyph's data without its instructions, appended to the glyph table; the outline, its points
// and a composite glyph's components stay byte for byte.
void talimatsizEkle(QByteArray &hedef, const char *glif, qsizetype boy)
{
    const QByteArray g = QByteArray::fromRawData(glif, boy);
    if (boy < 10) {
        hedef.append(glif, boy);
        return;
    }
    const auto konturlar = qint16(oku16(g, 0));
    if (konturlar >= 0) {
        const qsizetype uzunlukYeri = 10 + 2 * qsizetype(konturlar);
        const qsizetype kalan = uzunlukYeri + 2 + oku16(g, uzunlukYeri);
        if (kalan > boy) {
            hedef.append(glif, boy);
            return;
        }
        hedef.append(glif, uzunlukYeri);
        yaz16(hedef, 0);
        hedef.append(glif + kalan, boy - kalan);
        return;
    }
    // A composite glyph: its components, each without the flag that announces instructions after
    // the last one; whatever follows the components (those instructions) is left out.
    constexpr quint16 KelimeArguman = 0x0001, Olcek = 0x0008, DahaFazla = 0x0020, XYOlcek = 0x0040,
                      IkiyeIki = 0x0080, TalimatVar = 0x0100;
    const qsizetype bas = hedef.size();
    qsizetype i = 10;
    QList<qsizetype> bayrakYerleri;
    for (;;) {
        if (i + 4 > boy) {
            hedef.append(glif, boy);
            return;
        }
        const quint16 bayrak = oku16(g, i);
        bayrakYerleri << i;
        i += 4 + ((bayrak & KelimeArguman) ? 4 : 2);
        if (bayrak & Olcek)
            i += 2;
        else if (bayrak & XYOlcek)
            i += 4;
        else if (bayrak & IkiyeIki)
            i += 8;
        if (!(bayrak & DahaFazla))
            break;
    }
    if (i > boy) {
        hedef.append(glif, boy);
        return;
    }
    hedef.append(glif, i);
    for (const qsizetype yer : std::as_const(bayrakYerleri))
        koy16(hedef, bas + yer, oku16(g, yer) & ~TalimatVar);
}

// A name table holding the family, style, full and PostScript names (Windows Unicode records).
QByteArray adTablosu(const QString &aile, const QString &stil)
{
    const QString tamAd = stil == QLatin1String("Regular") ? aile : aile + QLatin1Char(' ') + stil;
    QString psAd = aile + QLatin1Char('-') + stil;
    psAd.remove(QLatin1Char(' '));
    const std::map<quint16, QString> adlar{{1, aile}, {2, stil}, {4, tamAd}, {6, psAd}};
    QByteArray kayitlar, metinler;
    for (const auto &[no, metin] : adlar) {
        QByteArray utf16;
        for (const QChar c : metin)
            yaz16(utf16, c.unicode());
        yaz16(kayitlar, 3);      // Windows
        yaz16(kayitlar, 1);      // Unicode BMP
        yaz16(kayitlar, 0x0409); // English (United States)
        yaz16(kayitlar, no);
        yaz16(kayitlar, quint16(utf16.size()));
        yaz16(kayitlar, quint16(metinler.size()));
        metinler.append(utf16);
    }
    QByteArray t;
    yaz16(t, 0);
    yaz16(t, quint16(adlar.size()));
    yaz16(t, quint16(6 + 12 * adlar.size()));
    return t + kayitlar + metinler;
}

quint32 saglama(const QByteArray &tablo)
{
    quint32 toplam = 0;
    qsizetype i = 0;
    for (; i + 4 <= tablo.size(); i += 4)
        toplam += oku32(tablo, i);
    quint32 son = 0; // the last word, padded with zeros
    for (int k = 0; i + k < tablo.size(); ++k)
        son |= quint32(quint8(tablo.at(i + k))) << (24 - 8 * k);
    return toplam + son;
}

// The font file of the tables, in the order of their tags.
QByteArray sfnt(const std::map<QByteArray, QByteArray> &tablolar)
{
    const auto sayi = quint16(tablolar.size());
    quint16 ikininKuvveti = 1, us = 0;
    while (ikininKuvveti * 2 <= sayi) {
        ikininKuvveti *= 2;
        ++us;
    }
    const auto dortluk = [](qsizetype n) { return (n + 3) / 4 * 4; };
    const quint32 dizinSonu = 12 + 16 * quint32(sayi);
    qsizetype toplam = dizinSonu;
    for (const auto &[etiket, tablo] : tablolar)
        toplam += dortluk(tablo.size());
    QByteArray dosya;
    dosya.reserve(toplam);
    yaz32(dosya, 0x00010000);
    yaz16(dosya, sayi);
    yaz16(dosya, quint16(ikininKuvveti * 16));
    yaz16(dosya, us);
    yaz16(dosya, quint16(sayi * 16 - ikininKuvveti * 16));
    quint32 yer = dizinSonu;
    for (const auto &[etiket, tablo] : tablolar) {
        dosya.append(etiket);
        yaz32(dosya, saglama(tablo));
        yaz32(dosya, yer);
        yaz32(dosya, quint32(tablo.size()));
        yer += quint32(dortluk(tablo.size()));
    }
    for (const auto &[etiket, tablo] : tablolar) {
        dosya.append(tablo);
        dosya.append(dortluk(tablo.size()) - tablo.size(), '\0');
    }
    return dosya;
}

} // namespace

QByteArray ipucsuzKopya(const QRawFont &kaynak, const QString &aile)
{
    // Tables of hinted rendering (programs, control values, hinted widths and heights) stay out;
    // everything a page or a reader uses is carried over.
    static const char *const Tasinanlar[] = {"OS/2", "cmap", "gasp", "hhea", "hmtx", "kern",
                                             "maxp", "post", "GDEF", "GPOS", "GSUB"};
    std::map<QByteArray, QByteArray> tablolar;
    for (const char *etiket : Tasinanlar) {
        const QByteArray t = kaynak.fontTable(etiket);
        if (!t.isEmpty())
            tablolar[QByteArray(etiket)] = t;
    }
    QByteArray head = kaynak.fontTable("head");
    const QByteArray loca = kaynak.fontTable("loca");
    const QByteArray glyf = kaynak.fontTable("glyf");
    const quint16 glifSayisi = oku16(tablolar["maxp"], 4);
    if (head.size() < 54 || glyf.isEmpty() || glifSayisi == 0 || !tablolar.count("cmap") ||
        !tablolar.count("hmtx"))
        return {};
    const bool uzunYerler = oku16(head, 50) == 1;
    const auto yerOku = [&](quint32 i) -> quint32 {
        return uzunYerler ? oku32(loca, i * 4) : 2u * oku16(loca, i * 2);
    };
    if (loca.size() < (qsizetype(glifSayisi) + 1) * (uzunYerler ? 4 : 2))
        return {};
    QByteArray yeniGlyf, yeniLoca;
    yeniGlyf.reserve(glyf.size());
    yeniLoca.reserve((qsizetype(glifSayisi) + 1) * 4);
    for (quint32 g = 0; g < glifSayisi; ++g) {
        yaz32(yeniLoca, quint32(yeniGlyf.size()));
        const quint32 bas = yerOku(g), son = yerOku(g + 1);
        if (son < bas || son > quint32(glyf.size()))
            return {};
        talimatsizEkle(yeniGlyf, glyf.constData() + bas, son - bas);
        while (yeniGlyf.size() % 4)
            yeniGlyf.append('\0');
    }
    yaz32(yeniLoca, quint32(yeniGlyf.size()));
    koy16(head, 50, 1);                        // long glyph offsets
    qToBigEndian<quint32>(0, head.data() + 8); // no file checksum is asked for
    tablolar["head"] = head;
    tablolar["glyf"] = yeniGlyf;
    tablolar["loca"] = yeniLoca;
    // The largest instruction size is kept as the source gives it: a font that states none at all,
    // and has no programs, would be hinted by the engine's automatic hinter instead.
    tablolar["name"] =
        adTablosu(aile, kaynak.weight() >= QFont::Bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    return sfnt(tablolar);
}

QString cizimAilesi(const QString &aile, bool italik)
{
    if (italik || aile.compare(KaynakAile, Qt::CaseInsensitive) != 0)
        return aile;
    // Made at the first report drawn in this process, regular and bold.
    static const bool hazir = [] {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return false;
        for (const bool kalin : {false, true}) {
            QFont f(KaynakAile);
            f.setBold(kalin);
            const QRawFont kaynak = QRawFont::fromFont(f);
            if (!kaynak.isValid() || kaynak.familyName() != KaynakAile ||
                (kaynak.weight() >= QFont::Bold) != kalin)
                return false;
            const QByteArray kopya = ipucsuzKopya(kaynak, KopyaAile);
            if (kopya.isEmpty() || QFontDatabase::addApplicationFontFromData(kopya) < 0)
                return false;
        }
        return true;
    }();
    return hazir ? KopyaAile : aile;
}

} // namespace rapor
