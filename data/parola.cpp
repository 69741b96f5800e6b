#include "data/parola.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace {

constexpr int Rounds = 20000;
constexpr int DigestLength = 32;

QByteArray digest(const QString &parola, const QByteArray &salt, int rounds)
{
    return pbkdf2(QCryptographicHash::Sha256, parola.toUtf8(), salt, rounds, DigestLength);
}

const EVP_MD *evpHash(QCryptographicHash::Algorithm hash)
{
    switch (hash) {
    case QCryptographicHash::Sha1:
        return EVP_sha1();
    case QCryptographicHash::Sha256:
        return EVP_sha256();
    default:
        return nullptr;
    }
}

} // namespace

QByteArray pbkdf2(QCryptographicHash::Algorithm hash, const QByteArray &parola, const QByteArray &salt,
                  int rounds, int length)
{
    const EVP_MD *md = evpHash(hash);
    if (!md || rounds < 1 || length < 1)
        return {};
    QByteArray key(length, Qt::Uninitialized);
    // The password may be empty: libcrypto takes a null pointer with length 0 as an empty key.
    if (PKCS5_PBKDF2_HMAC(parola.constData(), int(parola.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), rounds,
                          md, length, reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

QString parolaOzeti(const QString &parola)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    const QByteArray ozet = digest(parola, salt, Rounds);
    if (ozet.size() != DigestLength)
        return {};
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(Rounds)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(ozet.toBase64()));
}

bool parolaOzetiMi(const QString &deger)
{
    const QStringList parts = deger.split(QLatin1Char('$'));
    return parts.size() == 4 && parts[0] == QLatin1String("pbkdf2-sha256") && parts[1].toInt() > 0 &&
           !parts[2].isEmpty() && !parts[3].isEmpty();
}

bool parolaDogrula(const QString &parola, const QString &ozet)
{
    if (!parolaOzetiMi(ozet))
        return false;
    const QStringList parts = ozet.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Only a full digest on both sides is compared: a derivation that failed gives nothing, and
    // nothing must never match a stored value that decodes to nothing.
    if (expected.size() != DigestLength)
        return false;
    const QByteArray actual = digest(parola, salt, parts[1].toInt());
    if (actual.size() != DigestLength)
        return false;
    // Compare every byte so the time taken says nothing about where they differ.
    unsigned char diff = 0;
    for (int i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return diff == 0;
}
