#pragma once

// The firm's details in FIRMA_ADI (one row, id 'FIRMA'), without a window: the record the
// sign-in hands to the till, the contact details of the firm window and the writes of both
// firm windows.

#include "common/oturum.h"

#include <QString>

#include <optional>

class VeriBaglanti;

namespace firmakayit {

// The first row of FIRMA_ADI as the sign-in reads it; nullopt when it has no row or cannot be
// read. In both records the address keeps its line breaks, each one LF.
std::optional<FirmaKaydi> FirmaOku(VeriBaglanti &vb);
// The row 'FIRMA' with the address's line breaks kept (the contact window); nullopt when the
// row is missing or cannot be read.
std::optional<FirmaKaydi> FirmaIletisimOku(VeriBaglanti &vb);

// The writes; false with the reason in *neden when nothing was written. The contact details
// leave the firm's name as stored.
bool FirmaAdiKaydet(VeriBaglanti &vb, const QString &firma, QString *neden = nullptr);
bool FirmaIletisimKaydet(VeriBaglanti &vb, const FirmaKaydi &firma, QString *neden = nullptr);

} // namespace firmakayit
