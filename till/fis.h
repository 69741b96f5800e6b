#pragma once

// The receipt of a sale: its lines, totals, receipt number, user and the firm's details bound to
// the receipt template, ready to be printed. No window is needed to build it.

#include "common/oturum.h"
#include "till/sepet.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class Fr_raport_module;

namespace satis {

struct FisBilgisi
{
    QString iskontoToplami; // as the till shows them
    QString toplam;
    QString satirSayisi;
    QString fisno;
    QString kullanici;
    FirmaKaydi firma;
    QDateTime an; // the sale's moment; invalid: the moment of printing
};

// Fills the report data table with the lines and wires vel_satis.fr3 to it.
void fisiHazirla(Fr_raport_module &r, const QVector<SepetSatiri> &satirlar, const FisBilgisi &fis);

} // namespace satis
