#include "common/secilendosya.h"

#include "common/settings.h"

#include <QFile>

#include <sys/stat.h>

namespace secilendosya {

namespace {

bool durum(const QString &yol, struct stat *st)
{
    return ::stat(QFile::encodeName(yol).constData(), st) == 0;
}

} // namespace

QString okumaEngeli(const QString &yol)
{
    struct stat secilen;
    if (yol.isEmpty() || !durum(yol, &secilen))
        return {};
    for (const char *vt : {"data.pvx", "FRData.mdb"}) {
        for (const char *ek : {"", "-wal", "-shm", "-journal"}) {
            struct stat dosya;
            if (durum(programPath(QLatin1String(vt) + QLatin1String(ek)), &dosya) &&
                dosya.st_dev == secilen.st_dev && dosya.st_ino == secilen.st_ino)
                return QStringLiteral("SEÇİLEN DOSYA PROGRAMIN VERİ TABANI DOSYASIDIR, AÇILAMAZ.\n"
                                      "LÜTFEN BAŞKA BİR DOSYA SEÇİN.");
        }
    }
    return {};
}

} // namespace secilendosya
