#pragma once

// A number box guarded against a product's barcode scanned into it, in one call: its length and
// refusals (access/sayikutusukorumasi.h) with the products' check of the entry Enter ends
// (products/okutulankod.h).

#include "access/sayikutusu.h"

#include <QString>

#include <functional>

class MetinKutusu;
class VeriBaglanti;

// Guards kutu as tanim names it; a number typed by hand that is also a product's code is taken with
// the button captioned dugmeYazisi ("&Onayla"), and the products are read through the connection
// baglanti gives when an entry is judged.
void urunKoduylaKoru(MetinKutusu *kutu, sayikutusu::Tanim tanim, const QString &dugmeYazisi,
                     std::function<VeriBaglanti *()> baglanti);
