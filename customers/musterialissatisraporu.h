#pragma once

// musterialissatisraporu ("ALIŞ - SATIŞ RAPORLARI"): the sales and purchases entered on the
// account cards of every customer within a range of days, newest first, with the sales total,
// the purchases total, their net, the profit on the sales (sales less quantity x purchase price)
// and the count. Opens filled for 01.01.2000 to today; "Döküm &Al" prints the ticked rows with the
// figures of the whole list.

#include "customers/raporpenceresi.h"

class QLabel;

class musterialissatisraporu : public MusteriRaporPenceresi
{
    Q_OBJECT

public:
    explicit musterialissatisraporu(const QString &firmaAdi = {}, QWidget *parent = nullptr);

    QLabel *sonbakiyesilbl; // "NET TUTAR"
    QLabel *satistoplamlbl;
    QLabel *alistoplamlbl;
    QLabel *kazanclbl;

    void RaporuYukle();
    void DokumAl();
};
