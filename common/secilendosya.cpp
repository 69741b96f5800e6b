#include "common/secilendosya.h"

#include "common/klasorkilidi.h"
#include "common/settings.h"

#include <QFile>

#include <sys/stat.h>

namespace secilendosya {

std::optional<Kimlik> kimlik(const QString &yol)
{
    struct stat st;
    if (yol.isEmpty() || ::stat(QFile::encodeName(yol).constData(), &st) != 0)
        return std::nullopt;
    return Kimlik{quint64(st.st_dev), quint64(st.st_ino)};
}

QString okumaEngeli(const QString &yol)
{
    const std::optional<Kimlik> secilen = kimlik(yol);
    if (!secilen)
        return {};
    for (const char *vt : {"data.pvx", "FRData.mdb"}) {
        for (const char *ek : {"", "-wal", "-shm", "-journal"}) {
            if (kimlik(programPath(QLatin1String(vt) + QLatin1String(ek))) == secilen)
                return QStringLiteral("SEÇİLEN DOSYA PROGRAMIN VERİ TABANI DOSYASIDIR, AÇILAMAZ.\n"
                                      "LÜTFEN BAŞKA BİR DOSYA SEÇİN.");
        }
    }
    // The folder's lock: closing a descriptor of it is harmless, but it holds nothing to read.
    if (kimlik(programPath(klasorkilidi::KilitDosyasi)) == secilen)
        return QStringLiteral(
            "SEÇİLEN DOSYA PROGRAMIN KİLİT DOSYASIDIR, AÇILAMAZ.\nLÜTFEN BAŞKA BİR DOSYA SEÇİN.");
    return {};
}

} // namespace secilendosya
