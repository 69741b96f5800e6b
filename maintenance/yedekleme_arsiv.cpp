// The archive's name, and the unfinished archive beside it: made under a name of its own, locked
// while it is written, given the archive's name once whole; the start removes those no backup
// holds.

#include "maintenance/yedekleme.h"

#include "common/klasorkilidi.h"
#include "maintenance/bagsizdosya.h"
#include "maintenance/yedekleme_ic.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yedekleme {

namespace {

// An unfinished archive's name: the archive's, the owner mark of the program folder writing it
// and a random part. The earlier form (the archive's name and ".part") is one too.
const QRegularExpression &yarimArsivKalibi()
{
    static const QRegularExpression re(
        QStringLiteral("^VLQ7_[0-9]*(?:_[0-9]+)?\\.zip\\.([0-9a-f]{16})\\.[0-9a-f]{8}\\.part$"));
    return re;
}

// A write lock on the whole file, taken without waiting; it lasts as long as the descriptor's
// open file description.
bool dosyaKilitle(int fd)
{
    struct flock f = {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &f) == 0;
}

// Whether the name leads to the open file itself.
bool ayniDosya(int fd, const QString &yol)
{
    struct stat acik, adi;
    return ::fstat(fd, &acik) == 0 && ::lstat(QFile::encodeName(yol).constData(), &adi) == 0 &&
           acik.st_dev == adi.st_dev && acik.st_ino == adi.st_ino;
}

QString sistemHatasi(int hata)
{
    return QString::fromLocal8Bit(std::strerror(hata));
}

// A new file at the name holding the text, on the disk; 0, or why it could not be made (nothing
// left at the name then).
int adiTut(const QByteArray &ad, const QByteArray &icerik)
{
    const int fd = ::open(ad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    qsizetype yazilan = 0;
    while (yazilan < icerik.size()) {
        const ssize_t n = ::write(fd, icerik.constData() + yazilan, size_t(icerik.size() - yazilan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        yazilan += n;
    }
    int hata = yazilan < icerik.size() ? (errno != 0 ? errno : EIO) : 0;
    if (hata == 0 && !bagsizdosya::esitle(fd))
        hata = errno;
    ::close(fd);
    if (hata != 0)
        ::unlink(ad.constData());
    return hata;
}

// The most a claim (an unfinished archive's name) holds.
constexpr qint64 kEnUzunAd = 255;

// The claims in the folder of the unfinished archives of the owner's: the name of the unfinished
// archive each holds, and the name it claims. Only regular files, never read through a link.
QHash<QString, QString> sahiplenilenAdlar(const QDir &klasor, const QString &sahip)
{
    QHash<QString, QString> adlar;
    for (const QString &ad : klasor.entryList({QStringLiteral("VLQ7_*.zip")}, QDir::Files | QDir::Hidden)) {
        const QByteArray yol = QFile::encodeName(klasor.filePath(ad));
        struct stat st;
        if (!eskiArsiv(ad) || ::lstat(yol.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
            st.st_size > kEnUzunAd)
            continue;
        const int fd = ::open(yol.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        char icerik[kEnUzunAd + 1];
        const ssize_t n = ::read(fd, icerik, sizeof icerik);
        ::close(fd);
        if (n <= 0)
            continue;
        const QString yarim = QFile::decodeName(QByteArray(icerik, qsizetype(n)));
        const QRegularExpressionMatch m = yarimArsivKalibi().match(yarim);
        if (m.hasMatch() && m.captured(1) == sahip)
            adlar.insert(yarim, ad);
    }
    return adlar;
}

// Whether an empty file stands at a name the unfinished archive may have claimed: its archive's, or
// one of <name>_2.zip, <name>_3.zip …
bool bosAdVar(const QDir &klasor, const QString &yarimAdi)
{
    const QString govde = yarimAdi.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 0, 1);
    for (const QString &ad :
         klasor.entryList({govde + QStringLiteral("*.zip")}, QDir::Files | QDir::Hidden)) {
        struct stat st;
        if (eskiArsiv(ad) &&
            (ad == govde + QStringLiteral(".zip") || ad.startsWith(govde + QLatin1Char('_'))) &&
            ::lstat(QFile::encodeName(klasor.filePath(ad)).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_size == 0)
            return true;
    }
    return false;
}

// An unfinished archive of the folder's that no backup holds (fd, its lock taken): one whose claim
// stands (its backup stopped between claiming the archive's name and renaming) takes that name;
// a whole one beside an empty file at a name it may have claimed (stopped before its claim said
// whose it is) stays; any other is removed.
void yarimArsiviBitir(const QDir &klasor, const QString &ad, int fd, const QString &sahiplenilen)
{
    const QByteArray yol = QFile::encodeName(klasor.filePath(ad));
    const bool butun = veriTabaniVar(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (!sahiplenilen.isEmpty()) {
        const QByteArray hedef = QFile::encodeName(klasor.filePath(sahiplenilen));
        if (butun) {
            if (::rename(yol.constData(), hedef.constData()) == 0)
                bagsizdosya::klasoruEsitle(klasor.path());
            return;
        }
        // A claim is made only for a whole archive: this one was damaged since, and both go.
        ::unlink(hedef.constData());
    } else if (butun && bosAdVar(klasor, ad)) {
        return;
    }
    if (ayniDosya(fd, klasor.filePath(ad)))
        ::unlink(yol.constData());
}

} // namespace

bool yarimArsiv(const QString &ad)
{
    static const QRegularExpression eski(QStringLiteral("^VLQ7_[0-9]*\\.zip\\.part$"));
    return yarimArsivKalibi().match(ad).hasMatch() || eski.match(ad).hasMatch();
}

// An archive of an earlier backup, wherever it lies: a backup never holds another.
bool eskiArsiv(const QString &ad)
{
    static const QRegularExpression re(QStringLiteral("^VLQ7_[0-9]*(?:_[0-9]+)?\\.zip$"));
    return re.match(ad).hasMatch();
}

QString arsivAdi(const QDateTime &an)
{
    QString zaman = an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    zaman.remove(QLatin1Char(' ')).remove(QLatin1Char(':')).remove(QLatin1Char('.'));
    return QStringLiteral("VLQ7_") + zaman + QStringLiteral(".zip");
}

QString yarimArsivSahibi(const QString &programKlasoru)
{
    const QFileInfo bilgi(programKlasoru);
    const QString yol =
        bilgi.canonicalFilePath().isEmpty() ? bilgi.absoluteFilePath() : bilgi.canonicalFilePath();
    struct stat st = {};
    ::stat(QFile::encodeName(yol).constData(), &st);
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    ozet.addData(QSysInfo::machineHostName().toUtf8());
    ozet.addData(QByteArrayView("\0", 1));
    ozet.addData(QFile::encodeName(yol));
    ozet.addData(QByteArrayView("\0", 1));
    ozet.addData(
        QByteArray(QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino))));
    return QString::fromLatin1(ozet.result().toHex().left(16));
}

YarimArsiv::YarimArsiv(const QString &programKlasoru, const QString &arsiv) : m_arsiv(arsiv)
{
    const QString sahip = yarimArsivSahibi(programKlasoru);
    // A name of its own, locked before anything is written; a start that removed it between its
    // making and its locking (it cannot know it yet) leaves another name to be tried.
    for (int deneme = 0; deneme < 8 && m_fd < 0; ++deneme) {
        m_yol = arsiv + QLatin1Char('.') + sahip + QLatin1Char('.') +
                QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')) +
                QStringLiteral(".part");
        const int fd = ::open(QFile::encodeName(m_yol).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            m_neden = sistemHatasi(errno);
            if (errno == EEXIST)
                continue;
            break;
        }
        const bool kilitlendi = dosyaKilitle(fd);
        const int kilitHatasi = errno;
        if (kilitlendi && ayniDosya(fd, m_yol)) {
            m_fd = fd;
            m_neden.clear();
            break;
        }
        // Never written into unlocked, where a start could not tell it from an abandoned one: the
        // file made here goes at once (one a start already took away is not followed).
        if (ayniDosya(fd, m_yol))
            ::unlink(QFile::encodeName(m_yol).constData());
        ::close(fd);
        m_neden = QStringLiteral("Yarım yedek dosyası kilitlenemedi") +
                  (kilitlendi ? QStringLiteral(".") : QStringLiteral(": ") + sistemHatasi(kilitHatasi));
        // A folder whose files take no locks at all refuses every name alike.
        if (!kilitlendi && kilitHatasi != EAGAIN && kilitHatasi != EACCES)
            break;
    }
    if (m_fd < 0)
        m_yol.clear();
}

QString YarimArsiv::acikYol() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

YarimArsiv::~YarimArsiv()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void YarimArsiv::sil()
{
    if (m_fd >= 0 && ayniDosya(m_fd, m_yol))
        ::unlink(QFile::encodeName(m_yol).constData());
}

QString YarimArsiv::adlandir(QString *neden)
{
    const QByteArray yarim = QFile::encodeName(m_yol);
    const QString govde = m_arsiv.endsWith(QLatin1String(".zip")) ? m_arsiv.chopped(4) : m_arsiv;
    for (int sira = 1; sira < 10000; ++sira) {
        const QString ad =
            sira == 1 ? m_arsiv : govde + QLatin1Char('_') + QString::number(sira) + QStringLiteral(".zip");
        const QByteArray hedef = QFile::encodeName(ad);
        bool alindi =
            ::renameat2(AT_FDCWD, yarim.constData(), AT_FDCWD, hedef.constData(), RENAME_NOREPLACE) == 0;
        int hata = alindi ? 0 : errno;
        if (hata == EINVAL || hata == ENOSYS || hata == ENOTSUP) {
            // A file system that cannot rename without replacing: a second link claims the name,
            // then the unfinished one goes.
            alindi = ::link(yarim.constData(), hedef.constData()) == 0;
            hata = alindi ? 0 : errno;
            if (alindi)
                ::unlink(yarim.constData());
        }
        if (hata == EPERM || hata == ENOTSUP || hata == EOPNOTSUPP) {
            // Nor links: a file claims the name, which only this backup then replaces. It holds the
            // unfinished archive's name, so that a start finishes what a backup stopped between the
            // two began (yarimArsivleriSil).
            hata = adiTut(hedef, QFile::encodeName(QFileInfo(m_yol).fileName()));
            if (hata == 0) {
                alindi = ::rename(yarim.constData(), hedef.constData()) == 0;
                hata = alindi ? 0 : errno;
                if (!alindi)
                    ::unlink(hedef.constData());
            }
        }
        if (alindi) {
            m_yol = ad;
            if (!bagsizdosya::klasoruEsitle(QFileInfo(ad).path())) {
                *neden = QStringLiteral("Klasör diske yazılamadı: ") +
                         QDir::toNativeSeparators(QFileInfo(ad).path());
                return {};
            }
            return ad;
        }
        if (hata != EEXIST) {
            *neden = sistemHatasi(hata);
            return {};
        }
    }
    *neden = QStringLiteral("Yedek klasöründe boş bir ad bulunamadı.");
    return {};
}

void yarimArsivleriSil(const QString &programKlasoru, const QString &yedekKlasoru)
{
    if (yedekKlasoru.isEmpty())
        return;
    // An archive being written by another till's backup is unfinished too.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Yalniz);
    if (!kilit.alindi())
        return;
    const QString sahip = yarimArsivSahibi(programKlasoru);
    const QDir klasor(yedekKlasoru);
    const QHash<QString, QString> sahiplenilen = sahiplenilenAdlar(klasor, sahip);
    for (const QString &ad : klasor.entryList({QStringLiteral("VLQ7_*.part")}, QDir::Files | QDir::Hidden)) {
        // Another folder's (or the earlier form, whose owner cannot be told) is not this start's.
        const QRegularExpressionMatch m = yarimArsivKalibi().match(ad);
        if (!m.hasMatch() || m.captured(1) != sahip)
            continue;
        // A backup writing it holds its lock.
        const QString yol = klasor.filePath(ad);
        const int fd =
            ::open(QFile::encodeName(yol).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (dosyaKilitle(fd) && ayniDosya(fd, yol))
            yarimArsiviBitir(klasor, ad, fd, sahiplenilen.value(ad));
        ::close(fd);
    }
}

} // namespace yedekleme
