#pragma once

// The sample records the tests share: the shop's firm record and a sale line as the till's list
// shows it.

#include "common/oturum.h"
#include "data/satissatiri.h"

#include <QString>

// The firm of the tests, every detail of the receipt and the printouts filled.
FirmaKaydi ornekFirma();

// A sale line with the texts of the till's list (barcode, name, quantity, price, discount,
// amount); the other columns empty, for the test to set.
satis::SatisSatiri ornekSatir(const QString &barkod, const QString &ad, const QString &miktar,
                              const QString &fiyat, const QString &iskonto, const QString &tutar);
