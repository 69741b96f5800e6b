#include "common/secilendosya.h"

#include "common/klasorkilidi.h"
#include "common/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace secilendosya {

namespace {

enum class Korunan { Degil, VeriTabani, Kilit };

// Which of the program folder's own files the file of that identity is.
Korunan korunan(const std::optional<Kimlik> &secilen)
{
    if (!secilen)
        return Korunan::Degil;
    for (const char *vt : {"data.pvx", "FRData.mdb"}) {
        for (const char *ek : {"", "-wal", "-shm", "-journal"}) {
            if (kimlik(programPath(QLatin1String(vt) + QLatin1String(ek))) == secilen)
                return Korunan::VeriTabani;
        }
    }
    if (kimlik(programPath(klasorkilidi::KilitDosyasi)) == secilen)
        return Korunan::Kilit;
    return Korunan::Degil;
}

// The path and, while it is a link, the paths it leads to in turn (a link to a file that does
// not exist yet included: writing the link's name creates that file).
QStringList baglantiZinciri(const QString &yol)
{
    QStringList zincir{QFileInfo(yol).absoluteFilePath()};
    // As many steps as the system follows before it gives up.
    for (int adim = 0; adim < 40; ++adim) {
        const QFileInfo bilgi(zincir.last());
        if (!bilgi.isSymLink())
            break;
        const QString hedef = bilgi.symLinkTarget();
        if (hedef.isEmpty() || zincir.contains(hedef))
            break;
        zincir << hedef;
    }
    return zincir;
}

// Whether the folder, or a folder it lies in, is the program folder (by identity, so that a link
// to the program folder or another path to it is known too).
bool programKlasorunde(const QString &klasor)
{
    const std::optional<Kimlik> program = kimlik(programFolder());
    if (!program)
        return false;
    // The folder as the system finds it, every link in its path followed; a folder that does
    // not exist (yet) is taken at its nearest existing parent.
    QString gercek = QDir::cleanPath(QDir(klasor).absolutePath());
    while (!QFileInfo::exists(gercek) && gercek != QDir::rootPath())
        gercek = QFileInfo(gercek).absolutePath();
    gercek = QFileInfo(gercek).canonicalFilePath();
    while (!gercek.isEmpty()) {
        if (kimlik(gercek) == program)
            return true;
        const QString ust = QFileInfo(gercek).absolutePath();
        if (ust == gercek)
            break;
        gercek = ust;
    }
    return false;
}

// The name, within the program folder, of the program folder's file that the file at the path is
// under another name (a hard link placed in another folder); empty when it is none. Only a file
// with more than one name can be one: the folder is walked for it then, following no link.
QString programDosyasi(const QString &yol)
{
    struct stat st;
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0 || S_ISDIR(st.st_mode) || st.st_nlink < 2)
        return {};
    const QString klasor = programFolder();
    QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ad = it.next();
        struct stat bu;
        if (::lstat(QFile::encodeName(ad).constData(), &bu) == 0 && bu.st_dev == st.st_dev &&
            bu.st_ino == st.st_ino)
            return QDir(klasor).relativeFilePath(ad);
    }
    return {};
}

} // namespace

std::optional<Kimlik> kimlik(const QString &yol)
{
    struct stat st;
    if (yol.isEmpty() || ::stat(QFile::encodeName(yol).constData(), &st) != 0)
        return std::nullopt;
    return Kimlik{quint64(st.st_dev), quint64(st.st_ino)};
}

QString okumaEngeli(const QString &yol)
{
    switch (korunan(kimlik(yol))) {
    case Korunan::VeriTabani:
        return QStringLiteral("SEÇİLEN DOSYA PROGRAMIN VERİ TABANI DOSYASIDIR, AÇILAMAZ.\n"
                              "LÜTFEN BAŞKA BİR DOSYA SEÇİN.");
    case Korunan::Kilit:
        // The folder's lock: closing a descriptor of it is harmless, but it holds nothing to read.
        return QStringLiteral(
            "SEÇİLEN DOSYA PROGRAMIN KİLİT DOSYASIDIR, AÇILAMAZ.\nLÜTFEN BAŞKA BİR DOSYA SEÇİN.");
    case Korunan::Degil:
        break;
    }
    return {};
}

QString yazmaEngeli(const QString &yol)
{
    if (yol.isEmpty())
        return {};
    switch (korunan(kimlik(yol))) {
    case Korunan::VeriTabani:
        return QStringLiteral("SEÇİLEN DOSYA PROGRAMIN VERİ TABANI DOSYASIDIR, ÜZERİNE YAZILAMAZ.\n"
                              "LÜTFEN BAŞKA BİR DOSYA ADI SEÇİN.");
    case Korunan::Kilit:
        return QStringLiteral("SEÇİLEN DOSYA PROGRAMIN KİLİT DOSYASIDIR, ÜZERİNE YAZILAMAZ.\n"
                              "LÜTFEN BAŞKA BİR DOSYA ADI SEÇİN.");
    case Korunan::Degil:
        break;
    }
    for (const QString &ad : baglantiZinciri(yol)) {
        if (programKlasorunde(QFileInfo(ad).absolutePath()))
            return QStringLiteral("PROGRAM KLASÖRÜNE DIŞA AKTARIM YAPILAMAZ: ORADAKİ DOSYALARI PROGRAM "
                                  "KULLANIR.\nLÜTFEN BAŞKA BİR KLASÖR SEÇİN.");
    }
    if (const QString ad = programDosyasi(yol); !ad.isEmpty())
        return QStringLiteral("SEÇİLEN DOSYA PROGRAM KLASÖRÜNDEKİ %1 DOSYASININ BAŞKA BİR ADIDIR, ÜZERİNE "
                              "YAZILAMAZ.\nLÜTFEN BAŞKA BİR DOSYA ADI SEÇİN.")
            .arg(QDir::toNativeSeparators(ad));
    return {};
}

} // namespace secilendosya
