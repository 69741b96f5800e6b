#pragma once

// The product pictures: one file per product, UrunResim/<barkod>.jpg in the program folder.
// Files are recognised by their content, so a bitmap or a JPEG under the ".jpg" name both show;
// new pictures are written as 24-bit bitmaps (BMP data under the ".jpg" name). A barcode with a path
// separator, ".." or a control character names no file (urunResmiYolu in common/settings.h gives ""), so no
// barcode can reach a file outside the folder; such a product simply shows the placeholder. Picture files are
// never deleted: a product added later under the same barcode overwrites it.

#include "common/settings.h"

#include <QImage>
#include <QString>

// The placeholder shown for a product without a picture (built into the program).
QImage yerTutucuResim();

// The product's stored picture; a null image when there is none or it cannot be read.
QImage kayitliUrunResmi(const QString &barkod);
// The product's picture, or the placeholder when it has none.
QImage urunResmi(const QString &barkod);

// Writes the picture as the product's picture file (replacing an existing one whole, through
// common/dosyayazimi), creating the folder UrunResim when it is missing. False when the barcode
// cannot name a file or the picture cannot be written: the file that was there keeps its
// picture, and *hata says why in the user's words (empty when there was nothing to write).
bool urunResmiKaydet(const QString &barkod, const QImage &resim, QString *hata = nullptr);
