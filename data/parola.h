#pragma once

// Passwords are kept only as salted PBKDF2 digests: "pbkdf2-sha256$<rounds>$<salt>$<digest>".

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

QString parolaOzeti(const QString &parola);
// Whether a typed password matches a stored digest; an empty or malformed digest never matches.
bool parolaDogrula(const QString &parola, const QString &ozet);
// Whether a stored value has the digest form (and not a password in clear).
bool parolaOzetiMi(const QString &deger);

// PBKDF2 with the HMAC of the given hash (RFC 8018), on QtCore alone: the digests above
// (SHA-256) and the database file's key (SHA-1, as SQLCipher derives it).
QByteArray pbkdf2(QCryptographicHash::Algorithm hash, const QByteArray &parola, const QByteArray &salt,
                  int rounds, int length);
