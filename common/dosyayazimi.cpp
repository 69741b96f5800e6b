#include "common/dosyayazimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The new file as a device: its writes gathered into blocks, each block written whole or its
// failure kept, so that a writer that does not look at what its writes return (the PDF writer)
// cannot hide one.
class DosyaYazimi::Aygit : public QIODevice
{
public:
    explicit Aygit(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    int hataNo() const { return m_hataNo; }

    bool bosalt()
    {
        qsizetype yazilan = 0;
        while (m_hataNo == 0 && yazilan < m_tampon.size()) {
            const ssize_t n =
                ::write(m_fd, m_tampon.constData() + yazilan, size_t(m_tampon.size() - yazilan));
            if (n > 0)
                yazilan += n;
            else if (n < 0 && errno != EINTR)
                m_hataNo = errno;
            else if (n == 0)
                m_hataNo = EIO;
        }
        m_tampon.clear();
        return m_hataNo == 0;
    }

    // A writer that closes its device when it ends (the PDF writer does) leaves nothing unwritten.
    void close() override
    {
        bosalt();
        QIODevice::close();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *veri, qint64 boy) override
    {
        if (m_hataNo != 0)
            return -1;
        m_tampon.append(veri, qsizetype(boy));
        if (m_tampon.size() >= Blok && !bosalt())
            return -1;
        return boy;
    }

private:
    static constexpr qsizetype Blok = 256 * 1024;
    int m_fd;
    int m_hataNo = 0;
    QByteArray m_tampon;
};

DosyaYazimi::DosyaYazimi(const QString &hedef, Kip kip, Kalicilik kalicilik)
    : m_hedef(QFileInfo(hedef).absoluteFilePath()), m_kip(kip), m_kalicilik(kalicilik)
{}

DosyaYazimi::~DosyaYazimi()
{
    birak();
}

QString DosyaYazimi::nedenMetni(int hataNo)
{
    switch (hataNo) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("DİSK DOLU: DİSKTE YER KALMADI.");
    case EFBIG:
        return QStringLiteral("DOSYA BU DİSK İÇİN ÇOK BÜYÜK.");
    case EACCES:
    case EPERM:
        return QStringLiteral("YAZMA İZNİ YOK.");
    case EROFS:
        return QStringLiteral("DİSK YALNIZ OKUNUR, YAZILAMAZ.");
    case EISDIR:
        return QStringLiteral("BU ADDA BİR KLASÖR VAR.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("KLASÖR BULUNAMADI.");
    case ENAMETOOLONG:
        return QStringLiteral("DOSYA ADI ÇOK UZUN.");
    case EIO:
        return QStringLiteral("DİSK OKUNUP YAZILAMIYOR (GİRDİ/ÇIKTI HATASI).");
    default:
        return QString::fromLocal8Bit(std::strerror(hataNo)).toUpper() + QLatin1Char('.');
    }
}

bool DosyaYazimi::ac()
{
    if (m_fd >= 0 || m_yerinde || !m_neden.isEmpty())
        return false;
    const QByteArray hedef = QFile::encodeName(m_hedef);
    struct stat st = {};
    if (::lstat(hedef.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return basarisiz(EISDIR);
        if (S_ISREG(st.st_mode)) {
            // A file the user may not write is not replaced behind his back; the new one takes
            // the mode of the one it replaces.
            if (::faccessat(AT_FDCWD, hedef.constData(), W_OK, AT_EACCESS) != 0)
                return basarisiz(errno);
            m_kipBitleri = int(st.st_mode & 0777);
        }
    } else if (errno != ENOENT) {
        return basarisiz(errno);
    }

    // A file without a name, which takes one only once it is whole: a write cut short (a kill, a
    // power cut) leaves nothing in the folder. A disk that cannot make one (a network share) gets
    // a file under a short name of its own.
    const QString klasor = QFileInfo(m_hedef).absolutePath();
    const mode_t kip = m_kip == Kip::YalnizSahibi ? 0600 : 0666;
    const int adsiz = ::open(QFile::encodeName(klasor).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kip);
    if (adsiz >= 0) {
        // Named through its descriptor: for a writer that fills a file by its name, and for the
        // link that gives it the target's name.
        const QString yol = QStringLiteral("/proc/self/fd/%1").arg(adsiz);
        if (::access(QFile::encodeName(yol).constData(), F_OK) == 0) {
            m_fd = adsiz;
            m_adsiz = true;
            m_gecici = yol;
            return true;
        }
        ::close(adsiz);
    }
    for (int deneme = 0; deneme < 100; ++deneme) {
        const QString ad = kisaAd(klasor);
        const int fd = ::open(QFile::encodeName(ad).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kip);
        if (fd >= 0) {
            m_fd = fd;
            m_gecici = ad;
            return true;
        }
        if (errno != EEXIST && errno != EINTR)
            return basarisiz(errno);
    }
    return basarisiz(EEXIST);
}

QString DosyaYazimi::kisaAd(const QString &klasor)
{
    // Not the target's name with more after it: a target named as long as the folder allows
    // leaves no room for that.
    return klasor + QStringLiteral("/yaziliyor-") +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

QIODevice *DosyaYazimi::aygit()
{
    if (!m_aygit && m_fd >= 0)
        m_aygit = std::make_unique<Aygit>(m_fd);
    return m_aygit.get();
}

bool DosyaYazimi::yaz(const QByteArray &veri)
{
    QIODevice *d = aygit();
    return d && d->write(veri) == veri.size();
}

bool DosyaYazimi::hazirla()
{
    if (m_hazir)
        return true;
    if (m_fd < 0)
        return m_neden.isEmpty() ? basarisiz(EBADF) : false;
    if (m_aygit) {
        m_aygit->bosalt();
        if (m_aygit->hataNo() != 0)
            return basarisiz(m_aygit->hataNo());
        if (m_aygit->isOpen())
            m_aygit->QIODevice::close();
    }
    if (m_kipBitleri >= 0 && ::fchmod(m_fd, mode_t(m_kipBitleri)) != 0)
        return basarisiz(errno);
    if (m_kalicilik == Kalicilik::Kalici && ::fsync(m_fd) != 0)
        return basarisiz(errno);
    // close() may be the first to hear of a write that the disk could not take. A file without a
    // name keeps its descriptor until it takes its name: a copy of it is closed instead.
    const int fd = m_adsiz ? ::dup(m_fd) : m_fd;
    if (!m_adsiz)
        m_fd = -1;
    if (fd < 0 || (::close(fd) != 0 && errno != EINTR))
        return basarisiz(errno);
    m_hazir = true;
    return true;
}

bool DosyaYazimi::yerineKoy()
{
    if (!m_hazir || m_yerinde || !m_neden.isEmpty())
        return m_neden.isEmpty() ? basarisiz(EBADF) : false;
    const QByteArray hedef = QFile::encodeName(m_hedef);
    if (m_adsiz) {
        // Where nothing stands, the file takes the name at once; over a file (or a link) there,
        // it takes a short name of its own and is renamed over it.
        const QByteArray kaynak = QFile::encodeName(m_gecici);
        if (::linkat(AT_FDCWD, kaynak.constData(), AT_FDCWD, hedef.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno != EEXIST)
                return basarisiz(errno);
            const QString klasor = QFileInfo(m_hedef).absolutePath();
            for (int deneme = 0; deneme < 100 && m_bagli.isEmpty(); ++deneme) {
                const QString ad = kisaAd(klasor);
                if (::linkat(AT_FDCWD, kaynak.constData(), AT_FDCWD, QFile::encodeName(ad).constData(),
                             AT_SYMLINK_FOLLOW) == 0)
                    m_bagli = ad;
                else if (errno != EEXIST)
                    return basarisiz(errno);
            }
            if (m_bagli.isEmpty())
                return basarisiz(EEXIST);
            if (::rename(QFile::encodeName(m_bagli).constData(), hedef.constData()) != 0)
                return basarisiz(errno);
            m_bagli.clear();
        }
        ::close(m_fd);
        m_fd = -1;
    } else if (::rename(QFile::encodeName(m_gecici).constData(), hedef.constData()) != 0) {
        return basarisiz(errno);
    }
    m_yerinde = true;
    if (m_kalicilik == Kalicilik::Karalama)
        return true;
    // The new name itself reaches the disk too.
    const int klasor = ::open(QFile::encodeName(QFileInfo(m_hedef).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (klasor >= 0) {
        ::fsync(klasor);
        ::close(klasor);
    }
    return true;
}

bool DosyaYazimi::bitir()
{
    return hazirla() && yerineKoy();
}

QString DosyaYazimi::hata() const
{
    if (m_neden.isEmpty())
        return {};
    return QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_hedef) + QLatin1Char('\n') +
           m_neden;
}

QString DosyaYazimi::basarisizlik(const QString &yoksa)
{
    if (m_neden.isEmpty())
        hazirla(); // the device's reason, if it had one
    if (m_neden.isEmpty() && !yoksa.isEmpty())
        return QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_hedef) + QLatin1Char('\n') +
               yoksa;
    return hata();
}

bool DosyaYazimi::basarisiz(int hataNo)
{
    return basarisiz(nedenMetni(hataNo));
}

bool DosyaYazimi::basarisiz(const QString &neden)
{
    if (m_neden.isEmpty())
        m_neden = neden;
    birak();
    return false;
}

void DosyaYazimi::birak()
{
    if (m_aygit && m_aygit->isOpen())
        m_aygit->QIODevice::close();
    if (m_fd >= 0) {
        ::close(m_fd); // a file without a name goes with its descriptor
        m_fd = -1;
    }
    if (!m_bagli.isEmpty()) {
        ::unlink(QFile::encodeName(m_bagli).constData());
        m_bagli.clear();
    }
    if (!m_yerinde && !m_adsiz && !m_gecici.isEmpty())
        ::unlink(QFile::encodeName(m_gecici).constData());
    if (!m_yerinde)
        m_gecici.clear();
}

namespace dosyayazimi {

bool yaz(const QString &hedef, const QByteArray &veri, QString *hata, DosyaYazimi::Kip kip,
         DosyaYazimi::Kalicilik kalicilik)
{
    DosyaYazimi dosya(hedef, kip, kalicilik);
    if (dosya.ac() && dosya.yaz(veri) && dosya.bitir())
        return true;
    const QString neden = dosya.basarisizlik();
    if (hata)
        *hata = neden;
    return false;
}

} // namespace dosyayazimi
