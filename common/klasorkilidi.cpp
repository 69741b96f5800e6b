#include "common/klasorkilidi.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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

// What keeps the lock file from being opened, for a box that names it.
QString sorunu(const QString &yol, int hata)
{
    const QString dosya =
        QStringLiteral("PROGRAM KLASÖRÜNÜN KİLİT DOSYASI (") + KilitDosyasi + QLatin1Char(')');
    const QString teknik = QStringLiteral("\nTeknik bilgi: ") + QDir::toNativeSeparators(yol);
    struct stat st;
    const bool var = ::lstat(QFile::encodeName(yol).constData(), &st) == 0;
    const QString sil = QStringLiteral(" HİÇBİR KASADA PROGRAM AÇIK DEĞİLKEN ONU SİLİP YENİDEN DENEYİN.");
    if (var && S_ISLNK(st.st_mode))
        return dosya +
               QStringLiteral(" BİR BAĞLANTI (SEMBOLİK BAĞ), DOSYA DEĞİL; KASALAR BİRBİRİNİ "
                              "GÖREMİYOR.") +
               sil + teknik;
    if (var && S_ISDIR(st.st_mode))
        return dosya + QStringLiteral(" BİR KLASÖR, DOSYA DEĞİL; KASALAR BİRBİRİNİ GÖREMİYOR.") + sil +
               teknik;
    if (var && !S_ISREG(st.st_mode))
        return dosya + QStringLiteral(" SIRADAN BİR DOSYA DEĞİL; KASALAR BİRBİRİNİ GÖREMİYOR.") + sil +
               teknik;
    return dosya +
           QStringLiteral(" AÇILAMADI: PROGRAM KLASÖRÜNE YAZILAMIYOR. KLASÖRÜN İZİNLERİNİ DENETLEYİN.") +
           teknik + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(hata)) + QLatin1Char(')');
}

bool al(const QString &klasor, Kilit::Tur tur, QString *sorun, bool *baskasiYalniz)
{
    Kayit &k = kayitlar()[anahtar(klasor)];
    if (k.fd < 0) {
        const QString yol = QDir(anahtar(klasor)).filePath(KilitDosyasi);
        k.fd = ::open(QFile::encodeName(yol).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st;
        if (k.fd >= 0 && (::fstat(k.fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(k.fd);
            k.fd = -1;
            errno = EINVAL;
        }
        if (k.fd < 0) {
            *sorun = sorunu(yol, errno);
            return false;
        }
    }
    bool tamam;
    if (tur == Kilit::Ortak)
        tamam = k.ortak > 0 || k.yalniz > 0 || kilitle(k.fd, F_RDLCK);
    else
        tamam = k.yalniz > 0 || kilitle(k.fd, F_WRLCK);
    if (!tamam) {
        // Who stands in the way: a lock held alone is a maintenance step's.
        struct flock f = {};
        f.l_type = F_WRLCK;
        f.l_whence = SEEK_SET;
        *baskasiYalniz = ::fcntl(k.fd, F_OFD_GETLK, &f) == 0 && f.l_type == F_WRLCK;
    }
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

bool kasaAcildi(const QString &klasor, QString *sorun)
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
    // A lock file nobody can have holds nothing another till could take from it.
    const bool dosyaYok = kilit->dosyaYok();
    if (sorun)
        *sorun = kilit->sorun();
    delete kilit;
    return dosyaYok;
}

Kilit::Kilit(const QString &klasor, Tur tur)
    : m_klasor(klasor), m_tur(tur), m_alindi(al(klasor, tur, &m_sorun, &m_baskasiYalniz))
{}

Kilit::~Kilit()
{
    if (m_alindi)
        birak(m_klasor, m_tur);
}

} // namespace klasorkilidi
