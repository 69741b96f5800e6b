#pragma once

// musteritahsilatborcraporu ("TAHSİLAT - BORÇ RAPORLARI"): the collections taken and the debts
// added of every customer within a range of days, newest first, with the collection total, the
// added-debt total, their net (debts less collections) and the count. Opens filled for 01.01.2000
// to today; "Döküm &Al" does nothing here.

#include "customers/raporpenceresi.h"

class QLabel;

class musteritahsilatborcraporu : public MusteriRaporPenceresi
{
    Q_OBJECT

public:
    explicit musteritahsilatborcraporu(QWidget *parent = nullptr);

    QLabel *sonbakiyesilbl; // "NET TUTAR"
    QLabel *tahsilattoplamlbl;
    QLabel *borctoplamlbl;

    void TahsilatBorcYukle();
};
