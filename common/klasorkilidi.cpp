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

// The byte of the database that every till holds shared and a maintenance step alone. The
// database engine locks its own bytes from 1 GB to 1 GB + 512; this one lies well past them, so
// neither lock ever meets the other.
constexpr off_t kKasaBayti = off_t(0x40000000) + 0x10000;

// The file names of the folder's lock file and of its database: the lock is held on both. A lock
// file removed or replaced while tills run (by hand, by a program writing over it) is another
// file than the one they hold; the database is the file every till has open and a maintenance
// step works on, so what holds it is seen whatever became of the lock file.
const QString kVeriTabani = QStringLiteral("data.pvx");

// One descriptor of the lock file per folder and process, and how many holds of each kind the
// process has on it: the lock changes kind only on that descriptor, so a process never stands in
// its own way. The database's descriptor is never closed: the engine's locks on the file are
// record locks of the process, which the closing of any descriptor of the file would drop.
struct Kayit
{
    int fd = -1;
    int vtFd = -1;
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

// The whole file (kilitBayti 0) or the one byte of the database.
bool kilitle(int fd, short tur, off_t bayt = 0)
{
    struct flock f = {};
    f.l_type = tur;
    f.l_whence = SEEK_SET;
    f.l_start = bayt;
    f.l_len = bayt == 0 ? 0 : 1;
    return ::fcntl(fd, F_OFD_SETLK, &f) == 0;
}

// Whether the lock that stands in the way of one of the given kind is held alone.
bool yalnizTutuluyor(int fd, off_t bayt = 0)
{
    struct flock f = {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = bayt;
    f.l_len = bayt == 0 ? 0 : 1;
    return ::fcntl(fd, F_OFD_GETLK, &f) == 0 && f.l_type == F_WRLCK;
}

// Whether the name leads to the open file itself (not through a link).
bool ayniDosya(int fd, const QString &yol)
{
    struct stat acik, adi;
    return ::fstat(fd, &acik) == 0 && ::lstat(QFile::encodeName(yol).constData(), &adi) == 0 &&
           acik.st_dev == adi.st_dev && acik.st_ino == adi.st_ino;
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

// The lock file this process holds is no longer the one at its name: tills started since hold
// another, which this process cannot see.
QString degistiSorunu(const QString &yol)
{
    return QStringLiteral("PROGRAM KLASÖRÜNÜN KİLİT DOSYASI (") + KilitDosyasi +
           QStringLiteral(") PROGRAM AÇIKKEN SİLİNMİŞ YA DA BAŞKA BİR DOSYAYLA DEĞİŞTİRİLMİŞ; BU KASA "
                          "DİĞER KASALARI GÖREMİYOR. BÜTÜN KASALARDA PROGRAMI KAPATIP YENİDEN AÇIN, SONRA "
                          "YENİDEN DENEYİN.\nTeknik bilgi: ") +
           QDir::toNativeSeparators(yol);
}

bool kilitDosyasiniAc(Kayit &k, const QString &yol, QString *sorun)
{
    k.fd = ::open(QFile::encodeName(yol).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0600);
    struct stat st;
    if (k.fd >= 0 && (::fstat(k.fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(k.fd);
        k.fd = -1;
        errno = EINVAL;
    }
    if (k.fd < 0)
        *sorun = sorunu(yol, errno);
    return k.fd >= 0;
}

// The descriptor of the database at its name (-1 when there is none there, or no regular file): the
// one held, or a new one when the name leads to another file now. A descriptor of another file is
// let go of its lock but kept open.
int vtTanimlayici(Kayit &k, const QString &yol)
{
    if (k.vtFd >= 0 && ayniDosya(k.vtFd, yol))
        return k.vtFd;
    const QByteArray ad = QFile::encodeName(yol);
    int fd = ::open(ad.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(ad.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd); // no database: nothing of the engine's can be on it
        return -1;
    }
    if (fd < 0)
        return -1;
    if (k.vtFd >= 0)
        kilitle(k.vtFd, F_UNLCK, kKasaBayti);
    k.vtFd = fd;
    return fd;
}

// Whether a database stands at the name that no descriptor of the process is open on.
bool vtYerinde(int vt, const QString &yol)
{
    if (vt >= 0)
        return ayniDosya(vt, yol);
    struct stat st;
    return ::lstat(QFile::encodeName(yol).constData(), &st) != 0 || !S_ISREG(st.st_mode);
}

// The kind of lock a process with these holds has on the folder.
short turu(int ortak, int yalniz)
{
    return yalniz > 0 ? F_WRLCK : ortak > 0 ? F_RDLCK : F_UNLCK;
}

// Both locks of the process set to the kind; with none, the lock file's descriptor is closed.
void geriKoy(Kayit &k, short tur)
{
    if (k.vtFd >= 0)
        kilitle(k.vtFd, tur, kKasaBayti);
    if (k.fd < 0)
        return; // a till whose lock file could not be had holds the database's byte alone
    if (tur != F_UNLCK) {
        kilitle(k.fd, tur);
        return;
    }
    ::close(k.fd);
    k.fd = -1;
}

bool al(const QString &klasor, Kilit::Tur tur, QString *sorun, bool *baskasiYalniz)
{
    Kayit &k = kayitlar()[anahtar(klasor)];
    const QString kilitYolu = QDir(anahtar(klasor)).filePath(KilitDosyasi);
    const QString vtYolu = QDir(anahtar(klasor)).filePath(kVeriTabani);
    const short onceki = turu(k.ortak, k.yalniz);
    const short istenen = turu(k.ortak + (tur == Kilit::Ortak), k.yalniz + (tur == Kilit::Yalniz));
    // Each name is checked again once its file is locked: a file put in its place meanwhile is
    // taken anew.
    for (int deneme = 0; deneme < 5; ++deneme) {
        const bool yeni = k.fd < 0;
        if (yeni && !kilitDosyasiniAc(k, kilitYolu, sorun))
            return false;
        if (!kilitle(k.fd, istenen)) {
            // Who stands in the way: a lock held alone is a maintenance step's.
            *baskasiYalniz = yalnizTutuluyor(k.fd);
            geriKoy(k, onceki);
            return false;
        }
        const int vt = vtTanimlayici(k, vtYolu);
        if (vt >= 0 && !kilitle(vt, istenen, kKasaBayti)) {
            *baskasiYalniz = yalnizTutuluyor(vt, kKasaBayti);
            geriKoy(k, onceki);
            return false;
        }
        // A step that holds the folder alone holds the lock file that tills starting now take; a
        // shared hold the process had already stays on the file it was taken on.
        const bool kilitYerinde = (!yeni && tur == Kilit::Ortak) || ayniDosya(k.fd, kilitYolu);
        if (kilitYerinde && vtYerinde(vt, vtYolu)) {
            ++(tur == Kilit::Ortak ? k.ortak : k.yalniz);
            return true;
        }
        geriKoy(k, onceki);
        if (!kilitYerinde && !yeni)
            break;
    }
    *sorun = degistiSorunu(kilitYolu);
    return false;
}

// A till whose lock file cannot be had holds the database's byte shared all the same: a step that
// takes the folder alone once the file is put right (removed, as the till's warning asks) must
// have the byte too, and does not get it while the till runs. False when a step holds it alone.
bool sadeceBaytiAl(const QString &klasor)
{
    Kayit &k = kayitlar()[anahtar(klasor)];
    const QString vtYolu = QDir(anahtar(klasor)).filePath(kVeriTabani);
    for (int deneme = 0; deneme < 5; ++deneme) {
        const int vt = vtTanimlayici(k, vtYolu);
        if (vt >= 0 && !kilitle(vt, F_RDLCK, kKasaBayti))
            return false;
        if (vtYerinde(vt, vtYolu)) {
            ++k.ortak;
            return true;
        }
        if (vt >= 0)
            kilitle(vt, F_UNLCK, kKasaBayti);
    }
    return false;
}

void birak(const QString &klasor, Kilit::Tur tur)
{
    Kayit &k = kayitlar()[anahtar(klasor)];
    const short onceki = turu(k.ortak, k.yalniz);
    --(tur == Kilit::Ortak ? k.ortak : k.yalniz);
    // Alone back to shared without letting go in between.
    if (const short simdi = turu(k.ortak, k.yalniz); simdi != onceki)
        geriKoy(k, simdi);
}

} // namespace

bool kasaAcildi(const QString &klasor, QString *sorun)
{
    // Held until the process ends.
    static Kilit *kasa = nullptr;
    static bool sadeceBayt = false;
    if (kasa || sadeceBayt)
        return true;
    auto *kilit = new Kilit(klasor, Kilit::Ortak);
    if (kilit->alindi()) {
        kasa = kilit;
        return true;
    }
    // A lock file nobody can have holds nothing another till could take from it; the database's
    // byte is held without it, unless a maintenance step holds that alone.
    const bool dosyaYok = kilit->dosyaYok();
    if (sorun)
        *sorun = kilit->sorun();
    delete kilit;
    sadeceBayt = dosyaYok && sadeceBaytiAl(klasor);
    return sadeceBayt;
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
