/*
 * Restricts files to their owner. olustur makes a new file with owner read and write only, and
 * fails instead of reusing a name that exists. daralt strips the group and other bits from an
 * existing file. programDosyalariniDaralt applies daralt to velostra.ini and to both databases
 * with their -wal and -shm files, and skips names that are absent.
 */
#include "common/ozeldosya.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ozeldosya {

namespace {

constexpr QFileDevice::Permissions kSahibi = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

bool olustur(const QString &yol, QString *neden)
{
    QFile dosya(yol);
    // NewOnly makes the open fail on an existing name, so a file with wider permissions is never
    // reported as freshly made.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::NewOnly, kSahibi)) {
        if (neden)
            *neden = dosya.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(yol);
        return false;
    }
    return true;
}

bool daralt(const QString &yol)
{
    if (!QFile::exists(yol))
        return true;
    constexpr QFileDevice::Permissions baskalari = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions izin = QFile::permissions(yol);
    // No group or other bit is set, so the file is left as it is and counted a success.
    if (!(izin & baskalari))
        return true;
    // Only taken away: the owner keeps the bits he had and gains none (a file he made read-only
    // stays so).
    constexpr QFileDevice::Permissions sahibinin =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QFile::setPermissions(yol, izin & sahibinin);
}

void programDosyalariniDaralt(const QString &klasor)
{
    const QDir kok(klasor);
    daralt(kok.filePath(QStringLiteral("velostra.ini")));
    for (const QString &vt : {QStringLiteral("data.pvx"), QStringLiteral("FRData.mdb")})
        for (const QString &ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            daralt(kok.filePath(vt + ek));
}

} // namespace ozeldosya
