#pragma once

// The receipt of a sale: its lines, totals, receipt number, user and the firm's details as the
// receipt template shows them. No window and no report engine is needed to build it; the till
// hands it to the report output to print.

#include "common/oturum.h"
#include "common/raporicerigi.h"
#include "till/sepet.h"

#include <QDateTime>
#include <QString>
#include <QVector>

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

// The receipt on vel_satis.fr3: one table row per line (barcode, name, quantity, price, discount,
// amount), the totals and the firm's details in their memos.
RaporIcerigi fisIcerigi(const QVector<SatisSatiri> &satirlar, const FisBilgisi &fis);

} // namespace satis
