#include "common/klasorkilidi.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>

namespace klasorkilidi {

namespace {

// One descriptor of the lock file per folder and process, and how many holds of each kind the
// process has on it: the lock changes kind only on that descriptor, so a process never stands in
// its own way.
struct Kayit
{
    int fd = -1;
    int ortak = 0;
    int yalniz = 0;
};

QHash<QString, Kayit> &kayitlar()
{
    static QHash<QString, Kayit> k;
    return k;
}

QString anahtar(const QString &klasor)
{
    return QDir::cleanPath(QDir(klasor.isEmpty() ? QStringLiteral(".") : klasor).absolutePath());
}

bool kilitle(int fd, short tur)
{
    struct flock f = {};
    f.l_type = tur;
    f.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &f) == 0;
}

bool al(const QString &klasor, Kilit::Tur tur, bool *dosyaYok)
{
    Kayit &k = kayitlar()[anahtar(klasor)];
    if (k.fd < 0) {
        const QByteArray yol = QFile::encodeName(QDir(anahtar(klasor)).filePath(KilitDosyasi));
        k.fd = ::open(yol.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        *dosyaYok = k.fd < 0;
        if (k.fd < 0)
            return false;
    }
    bool tamam;
    if (tur == Kilit::Ortak)
        tamam = k.ortak > 0 || k.yalniz > 0 || kilitle(k.fd, F_RDLCK);
    else
        tamam = k.yalniz > 0 || kilitle(k.fd, F_WRLCK);
    if (tamam)
        ++(tur == Kilit::Ortak ? k.ortak : k.yalniz);
    else if (k.ortak == 0 && k.yalniz == 0) {
        ::close(k.fd);
        k.fd = -1;
    }
    return tamam;
}

void birak(const QString &klasor, Kilit::Tur tur)
{
    Kayit &k = kayitlar()[anahtar(klasor)];
    --(tur == Kilit::Ortak ? k.ortak : k.yalniz);
    if (k.yalniz > 0)
        return;
    if (k.ortak > 0) {
        if (tur == Kilit::Yalniz)
            kilitle(k.fd, F_RDLCK); // back to shared, never let go of in between
        return;
    }
    ::close(k.fd);
    k.fd = -1;
}

} // namespace

bool kasaAcildi(const QString &klasor)
{
    // Held until the process ends.
    static Kilit *kasa = nullptr;
    if (kasa)
        return true;
    auto *kilit = new Kilit(klasor, Kilit::Ortak);
    if (kilit->alindi()) {
        kasa = kilit;
        return true;
    }
    // A folder the till cannot write to holds nothing another till could take from it.
    const bool dosyaYok = kilit->dosyaYok();
    delete kilit;
    return dosyaYok;
}

Kilit::Kilit(const QString &klasor, Tur tur)
    : m_klasor(klasor), m_tur(tur), m_alindi(al(klasor, tur, &m_dosyaYok))
{}

Kilit::~Kilit()
{
    if (m_alindi)
        birak(m_klasor, m_tur);
}

} // namespace klasorkilidi
