#pragma once

// musteriraporfrm ("RAPORLAMALAR"): the customer reports behind four buttons, each shown modally
// with the menu staying open behind it: the debtor and creditor lists, the trade report, the
// collections and debts report and the critical-stock list. "Ka&pat -ESC-" closes the menu.
// The critical-stock list is offered only with the options right, as everywhere else.

#include "common/oturum.h"
#include "ui/pencere.h"

class Dugme;

class musteriraporfrm : public Pencere
{
    Q_OBJECT

public:
    explicit musteriraporfrm(const Haklar &haklar = Haklar::tumu(), const QString &firmaAdi = {},
                             QWidget *parent = nullptr);

    Dugme *Button7; // "Borçlular  Alacaklılar"
    Dugme *Button2; // "Alış / Satış Raporları"
    Dugme *Button3; // "Tahsilat Raporları"
    Dugme *Button1; // "Kritik Stoklar"
    Dugme *Button8; // "Ka&pat -ESC-"

private:
    Haklar m_haklar;
    QString m_firmaAdi;
};
