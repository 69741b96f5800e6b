#pragma once

// Passwords are kept only as salted PBKDF2 digests: "pbkdf2-sha256$<rounds>$<salt>$<digest>".

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// A new salted digest of the password; empty (a value that matches nothing) if it cannot be made.
QString parolaOzeti(const QString &parola);
// Whether a typed password matches a stored digest; an empty or malformed digest never matches.
bool parolaDogrula(const QString &parola, const QString &ozet);
// Whether a stored value has the digest form (and not a password in clear).
bool parolaOzetiMi(const QString &deger);

// PBKDF2 with the HMAC of the given hash (RFC 8018), through libcrypto (which SQLCipher already
// loads): the digests above (SHA-256) and the database file's key (SHA-1, as SQLCipher derives
// it). Only Sha1 and Sha256 are known; an unknown hash, a bad argument or a failure of libcrypto
// gives an empty array.
QByteArray pbkdf2(QCryptographicHash::Algorithm hash, const QByteArray &parola, const QByteArray &salt,
                  int rounds, int length);
