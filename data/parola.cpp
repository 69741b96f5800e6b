#include "data/parola.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr int Rounds = 20000;
constexpr int DigestLength = 32;

QByteArray digest(const QString &parola, const QByteArray &salt, int rounds)
{
    return pbkdf2(QCryptographicHash::Sha256, parola.toUtf8(), salt, rounds, DigestLength);
}

} // namespace

QByteArray pbkdf2(QCryptographicHash::Algorithm hash, const QByteArray &parola, const QByteArray &salt,
                  int rounds, int length)
{
    QMessageAuthenticationCode hmac(hash, parola);
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        hmac.reset();
        hmac.addData(salt);
        const char sira[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        hmac.addData(sira, 4);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < rounds; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        key += t;
    }
    return key.left(length);
}

QString parolaOzeti(const QString &parola)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(Rounds)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(digest(parola, salt, Rounds).toBase64()));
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
    const QByteArray actual = digest(parola, salt, parts[1].toInt());
    if (actual.size() != expected.size())
        return false;
    // Compare every byte so the time taken says nothing about where they differ.
    unsigned char diff = 0;
    for (int i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return diff == 0;
}
