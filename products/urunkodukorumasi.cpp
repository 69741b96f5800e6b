/*
 * Sets the entry to be taken by the captioned button before both the guard and its code check are
 * handed the definition.
 */
#include "products/urunkodukorumasi.h"

#include "access/sayikutusukorumasi.h"
#include "products/okutulankod.h"

void urunKoduylaKoru(MetinKutusu *kutu, sayikutusu::Tanim tanim, const QString &dugmeYazisi,
                     std::function<VeriBaglanti *()> baglanti)
{
    tanim.alinis = sayikutusu::dugmeyleAlinir(dugmeYazisi);
    sayiKutusunuKoru(kutu, tanim, sayikutusu::kodDenetimi(tanim, std::move(baglanti)));
}
