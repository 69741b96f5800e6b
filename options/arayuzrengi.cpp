/*
 * Reads the stored interface colour once and paints each given widget with it.
 */
#include "options/arayuzrengi.h"

#include "common/renk.h"
#include "options/renkkayit.h"

void arayuzRenginiUygula(VeriBaglanti &vb, std::initializer_list<QWidget *> boyanacaklar)
{
    QColor renk;
    if (!renkleriOku(vb, &renk))
        return;
    for (QWidget *w : boyanacaklar)
        pencereyiBoya(w, renk);
}
