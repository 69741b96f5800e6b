#pragma once
// The text object report templates of tests and benchmarks are made of.

#include "report/rapor.h"

namespace raporsablonu {

// A memo named `ad` at `alan` (mm, relative to its band) that shows `metin`.
inline rapor::Nesne memo(const QString &ad, const QRectF &alan, const QString &metin)
{
    rapor::Nesne n;
    n.ad = ad;
    n.alan = alan;
    n.metin = metin;
    return n;
}

} // namespace raporsablonu
