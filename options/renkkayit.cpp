/*
 * Reads the anaformcolor and listviewcolor columns of RENKLER into whichever outputs are non-null,
 * closing the record set whenever the query opened it.
 */
#include "options/renkkayit.h"

#include "common/renk.h"
#include "data/veribaglanti.h"

bool renkleriOku(VeriBaglanti &vb, QColor *arayuz, QColor *liste)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from RENKLER")) != 0)
        return false;
    // Zero rows give false with the outputs untouched, as a failed query does.
    const bool var = vb.Kayit_Sayisi() > 0;
    if (var) {
        if (arayuz)
            *arayuz = vbRengi(vb.VeriOku(QStringLiteral("anaformcolor")));
        if (liste)
            *liste = vbRengi(vb.VeriOku(QStringLiteral("listviewcolor")));
    }
    vb.KayitDizisiKAPAT();
    return var;
}
