#pragma once

// The common till password of the older sign-in (giris) and its change (sifre_tanimla), without
// a window. PAROLA holds one row, pass_id 'PASS', whose password is a password digest
// (data/parola.h); the password itself is never stored. Every check fails closed: a missing
// row, a value that is no digest or a failed read never lets anybody in.

#include "access/denetim.h"

#include <QString>
#include <QStringList>

class VeriBaglanti;

namespace kasaparolasi {

// The till names of KASALAR in their order ("SELECT * from KASALAR order by kasa_adi ASC ").
QStringList KasalariOku(VeriBaglanti &vb);

enum class Sonuc { Dogru, Yanlis, SatirYok };
// Whether the typed text is the till password, exactly as typed. SatirYok when the row is
// missing or cannot be read: the sign-in then says nothing and lets nobody in.
Sonuc ParolaKontrol(VeriBaglanti &vb, const QString &typed);

// Whether the password is still the one a new database is made with (giris shows it as a hint
// only then).
bool VarsayilanParolada(VeriBaglanti &vb);

// The checks of the sign-in before the password is looked at: a till chosen (focus kasacmb),
// a password typed (focus passtxt).
Denetim GirisDenetimi(const QString &kasa, const QString &sifre);

// The change of the password, checks in this order: the old password right (a missing row
// counts as wrong; focus passtxt), the new one and its repetition at least 6 characters (focus
// yeni1, yeni2), the two equal as numbers (an entry that is not digits with at most one comma
// never matches).
Denetim DegistirmeDenetimi(VeriBaglanti &vb, const QString &eski, const QString &yeni, const QString &tekrar);

// Stores the digest of the new password, exactly as typed, and the set-up default leaves
// velostra.ini; false (reason in *neden) when nothing was stored. *uyari, when given, says that
// velostra.ini could not be written and keeps the default in clear (empty when it went).
bool ParolayiDegistir(VeriBaglanti &vb, const QString &yeni, QString *neden = nullptr,
                      QString *uyari = nullptr);

} // namespace kasaparolasi
