/*
 * Reads the interface colour once, then paints each given widget; a failed read paints none.
 */
#include "access/arayuzrengi.h"

#include "access/renkkayit.h"
#include "ui/renk.h"

void arayuzRenginiUygula(VeriBaglanti &vb, std::initializer_list<QWidget *> boyanacaklar)
{
    QColor renk;
    if (!renkleriOku(vb, &renk))
        return;
    for (QWidget *w : boyanacaklar)
        pencereyiBoya(w, renk);
}
