/*
 * Copies the picture as 8-bit grey into a white canvas 40 pixels larger on every side and packs
 * its rows into one contiguous buffer. It hands that buffer to a zbar scanner as a Y800 image and
 * returns one "KIND:text" string for each symbol the scan finds.
 */
#include "tests/support/barkodokuyucu.h"

#include <zbar.h>

#include <memory>

namespace testbarkod {

QStringList oku(const QImage &resim)
{
    // zbar takes 8-bit grey ("Y800"), a quiet zone of white around the symbol and no alpha.
    QImage gri(resim.width() + 80, resim.height() + 80, QImage::Format_Grayscale8);
    gri.fill(Qt::white);
    {
        const QImage kaynak = resim.convertToFormat(QImage::Format_Grayscale8);
        // Each source row lands 40 rows down and 40 bytes in, so a 100x50 picture sits centred in
        // a 180x130 canvas.
        for (int y = 0; y < kaynak.height(); ++y)
            memcpy(gri.scanLine(y + 40) + 40, kaynak.constScanLine(y), size_t(kaynak.width()));
    }
    QByteArray veri;
    // QImage pads each scanline to a multiple of 4 bytes, so rows are appended with exactly width
    // bytes each. For a 181-wide canvas that drops the 3 padding bytes of each 184-byte line,
    // giving the tight width*height buffer Y800 expects.
    veri.reserve(gri.width() * gri.height());
    for (int y = 0; y < gri.height(); ++y)
        veri.append(reinterpret_cast<const char *>(gri.constScanLine(y)), gri.width());

    // The deleters are zbar's own destroy functions, so the scanner and the image are freed on
    // both returns, the early empty one included.
    std::unique_ptr<zbar::zbar_image_scanner_t, void (*)(zbar::zbar_image_scanner_t *)> tarayici(
        zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    std::unique_ptr<zbar::zbar_image_t, void (*)(zbar::zbar_image_t *)> goruntu(zbar::zbar_image_create(),
                                                                                zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(goruntu.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(goruntu.get(), unsigned(gri.width()), unsigned(gri.height()));
    // No cleanup handler is passed, so the bytes stay owned by veri, which lives until this
    // function returns.
    zbar::zbar_image_set_data(goruntu.get(), veri.constData(), unsigned(veri.size()), nullptr);

    QStringList sonuc;
    // A count of zero means no symbol was found and a negative one an error; both give an empty
    // list.
    if (zbar::zbar_scan_image(tarayici.get(), goruntu.get()) <= 0)
        return sonuc;
    for (const zbar::zbar_symbol_t *s = zbar::zbar_image_first_symbol(goruntu.get()); s;
         s = zbar::zbar_symbol_next(s)) {
        sonuc << QString::fromLatin1(zbar::zbar_get_symbol_name(zbar::zbar_symbol_get_type(s))) +
                     QLatin1Char(':') + QString::fromUtf8(zbar::zbar_symbol_get_data(s));
    }
    return sonuc;
}

} // namespace testbarkod
