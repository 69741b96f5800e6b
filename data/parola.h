#pragma once

// Passwords are kept only as salted PBKDF2 digests: "pbkdf2-sha256$<rounds>$<salt>$<digest>".

#include <QString>

QString parolaOzeti(const QString &parola);
// Whether a typed password matches a stored digest; an empty or malformed digest never matches.
bool parolaDogrula(const QString &parola, const QString &ozet);
// Whether a stored value has the digest form (and not a password in clear).
bool parolaOzetiMi(const QString &deger);
