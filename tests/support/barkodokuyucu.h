#pragma once

// Reads printed barcodes back with zbar, a decoder this project did not write: what a scanner at
// the till would read from the label.

#include <QImage>
#include <QStringList>

namespace testbarkod {

// Every symbol zbar finds in the picture, as "KIND:text" (KIND as zbar names it: EAN-13, EAN-8,
// CODE-128 …).
QStringList oku(const QImage &resim);

} // namespace testbarkod
