#include "access/arayuzrengi.h"

#include "access/renkkayit.h"
#include "common/renk.h"

void arayuzRenginiUygula(VeriBaglanti &vb, std::initializer_list<QWidget *> boyanacaklar)
{
    QColor renk;
    if (!renkleriOku(vb, &renk))
        return;
    for (QWidget *w : boyanacaklar)
        pencereyiBoya(w, renk);
}
