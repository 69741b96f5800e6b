#include "ui/ekranresmi.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace ekranresmi {

namespace {

// What a JPEG file's header says of the work of decoding it, read before any of it is decoded:
// its frame (the picture's size and the sampling of its components) and the first scan's header.
struct JpegBasligi
{
    bool huffmanDct = false; // blocks of 8 x 8, coded with Huffman tables (not arithmetic, not lossless)
    bool asamali = false;    // progressive
    // The decoder keeps every coefficient of the picture at once, whatever size it decodes to: a
    // progressive file, or one whose first scan holds only some of its components.
    bool butunKatsayilar = false;
    qint64 blok = 0;           // 8 x 8 blocks of every component, at the least
    qint64 katsayiBellegi = 0; // bytes the decoder's coefficients take when kept at once
    qint64 veriBaytlari = 0;   // bytes from the first scan's data to the end of the file
};

struct Bilesen
{
    int h = 0;
    int v = 0;
};

qint64 yukariBol(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

// The header of a JPEG file; nothing (huffmanDct and butunKatsayilar false) for a file that is no
// JPEG or whose header cannot be read: the decoder judges those.
JpegBasligi jpegBasligi(const QString &dosya)
{
    JpegBasligi b;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly) || f.read(2) != QByteArray("\xFF\xD8", 2))
        return b;
    const auto bayt = [&f](uchar *c) {
        char ch;
        if (!f.getChar(&ch))
            return false;
        *c = uchar(ch);
        return true;
    };
    std::vector<Bilesen> bilesenler;
    int genislik = 0, yukseklik = 0;
    bool huffman = false, dct = false;
    while (true) {
        uchar isaret = 0;
        // The next marker: its 0xFF, any fill bytes, its code.
        do {
            if (!bayt(&isaret))
                return {};
        } while (isaret != 0xFF);
        do {
            if (!bayt(&isaret))
                return {};
        } while (isaret == 0xFF);
        if (isaret == 0x01 || isaret == 0xD8 || (isaret >= 0xD0 && isaret <= 0xD7))
            continue;
        if (isaret == 0xD9)
            return {};
        uchar ust = 0, alt = 0;
        if (!bayt(&ust) || !bayt(&alt) || ((ust << 8) | alt) < 2)
            return {};
        const QByteArray icerik = f.read(((ust << 8) | alt) - 2);
        if (icerik.size() != ((ust << 8) | alt) - 2)
            return {};
        const auto u = [&icerik](int i) { return int(uchar(icerik.at(i))); };
        // A frame: C0 to CF but for the tables (C4, C8, CC).
        if (isaret >= 0xC0 && isaret <= 0xCF && isaret != 0xC4 && isaret != 0xC8 && isaret != 0xCC) {
            if (icerik.size() < 6 || icerik.size() < 6 + 3 * u(5))
                return {};
            huffman = isaret < 0xC8;
            b.asamali = isaret == 0xC2 || isaret == 0xC6 || isaret == 0xCA || isaret == 0xCE;
            dct = (isaret & 0x03) != 0x03;
            yukseklik = (u(1) << 8) | u(2);
            genislik = (u(3) << 8) | u(4);
            bilesenler.clear();
            for (int i = 0; i < u(5); ++i)
                bilesenler.push_back({u(7 + 3 * i) >> 4, u(7 + 3 * i) & 0x0f});
        }
        if (isaret != 0xDA)
            continue;
        // The first scan: what follows its header is coded data, up to the end of the file at most.
        if (icerik.isEmpty() || bilesenler.empty() || genislik == 0 || yukseklik == 0 || !dct)
            return {};
        int hEnCok = 1, vEnCok = 1;
        for (const Bilesen &c : bilesenler) {
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4)
                return {};
            hEnCok = std::max(hEnCok, c.h);
            vEnCok = std::max(vEnCok, c.v);
        }
        for (const Bilesen &c : bilesenler) {
            const qint64 yatay = yukariBol(qint64(genislik) * c.h, 8 * hEnCok);
            const qint64 dikey = yukariBol(qint64(yukseklik) * c.v, 8 * vEnCok);
            b.blok += yatay * dikey;
            // The decoder rounds each component up to whole groups of its blocks; a block holds
            // 64 coefficients of two bytes.
            b.katsayiBellegi += yukariBol(yatay, c.h) * c.h * yukariBol(dikey, c.v) * c.v * 128;
        }
        b.huffmanDct = huffman;
        b.butunKatsayilar = b.asamali || u(0) < int(bilesenler.size());
        b.veriBaytlari = f.size() - f.pos();
        return b;
    }
}

// Whether the coded data can hold the picture its header declares: a block takes one bit of a
// Huffman code at the least in a progressive file's first scan, two (its first coefficient, its
// end) in any other. A file that declares 9000 x 9000 over the data of 100 x 100 would be decoded
// as plain grey where its data runs out.
bool veriYeter(const JpegBasligi &b)
{
    return !b.huffmanDct || b.veriBaytlari * 8 >= b.blok * (b.asamali ? 1 : 2);
}

} // namespace

QSize ekranBoyu(const QWidget *widget)
{
    const QScreen *ekran = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return ekran ? (QSizeF(ekran->size()) * ekran->devicePixelRatio()).toSize() : QSize();
}

Okunan oku(const QString &dosya, const QSize &enCok)
{
    Okunan okunan;
    QImageReader okuyucu(dosya);
    okuyucu.setDecideFormatFromContent(true);
    // Turned as the camera's orientation tag says, as the product card shows it.
    okuyucu.setAutoTransform(true);
    const bool yanYatik = okuyucu.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize dosyadaki = okuyucu.size();
    okunan.boyut = yanYatik ? dosyadaki.transposed() : dosyadaki;
    const QSize &boyut = okunan.boyut;
    if (boyut.isValid() && qint64(boyut.width()) * boyut.height() > EnCokPiksel) {
        okunan.sonuc = Sonuc::CokBuyuk;
        return okunan;
    }
    if (okuyucu.format() == "jpeg") {
        const JpegBasligi baslik = jpegBasligi(dosya);
        if (!veriYeter(baslik))
            return okunan;
        if (baslik.butunKatsayilar && baslik.katsayiBellegi > EnCokBellek) {
            okunan.sonuc = Sonuc::CokBellek;
            return okunan;
        }
    }
    const auto sigdir = [&enCok](const QSize &s) {
        return enCok.isValid() && (s.width() > enCok.width() || s.height() > enCok.height())
                   ? s.scaled(enCok, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                   : s;
    };
    // A JPEG is decoded at a fraction of its size already; a format that cannot be decoded
    // scaled is read whole, up to the limit's memory. The limit is the whole program's: every
    // other reader keeps its own. The size asked is the file's own way round: the picture is
    // turned once decoded.
    if (boyut.isValid() && sigdir(boyut) != boyut)
        okuyucu.setScaledSize(yanYatik ? sigdir(boyut).transposed() : sigdir(boyut));
    const int sinir = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(int(EnCokBellek / (1024 * 1024)) + 1);
    QImage resim = okuyucu.read();
    QImageReader::setAllocationLimit(sinir);
    if (resim.isNull())
        return okunan;
    // A format that tells its size only once it is read is scaled after.
    if (sigdir(resim.size()) != resim.size())
        resim = resim.scaled(sigdir(resim.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    okunan.sonuc = Sonuc::Okundu;
    okunan.resim = std::move(resim);
    return okunan;
}

} // namespace ekranresmi
