#pragma once

// The super-administrator password: one check for every window that guards something with it
// (the gate window and each window's own SistemeGir), the hint of the gate, and the change of
// the password. SUPERADMIN holds one row, id 'ADMINSIFRE', whose sifresi is a password digest
// (data/parola.h); the password itself is never stored.

#include "access/denetim.h"
#include "startup/sayisalsifre.h"

#include <QString>

class VeriBaglanti;

// The stored digest; empty when the row is missing or cannot be read.
QString SuperAdminOzeti(VeriBaglanti &vb);

// Whether the typed text is the super-administrator password: whole text, exact. A missing
// row, an empty or malformed stored value, or a failed read never lets anything in, an empty
// box included.
bool SuperAdminSifresiDogru(VeriBaglanti &vb, const QString &typed);

// Whether the password is still the one a new database is made with (the gate's hint shows it
// only then).
bool SuperAdminVarsayilanSifrede(VeriBaglanti &vb);

// The change of the password, checks in this order: current password given, new one and its
// repetition at least 6 characters, the two equal as numbers, the current one right. The
// focus names are those of the user window's password panel (xpText4, xpText5, xpText6).
Denetim SuperAdminSifreDenetimi(VeriBaglanti &vb, const QString &aktif, const QString &yeni,
                                const QString &tekrar);
// Stores the digest of the new password, and the set-up default leaves velostra.ini; false
// (reason in *neden) when nothing was stored. *uyari, when given, says that velostra.ini could not
// be written and keeps the default in clear (empty when it went).
bool SifreyiDegistir(VeriBaglanti &vb, const QString &yeni, QString *neden = nullptr,
                     QString *uyari = nullptr);
