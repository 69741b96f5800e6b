/*
 * Runs test programs and forked children under time limits, each in a process group of its own, so
 * that a kill also reaches whatever they started. A Surec wraps a QProcess: the constructor starts
 * it and writes its input, bekle reads its output for a marker, and bitir ends it, waits for it
 * and collects the result. The destructor kills and waits for whatever still runs. A Cocuk forks,
 * then polls waitpid the same way. kilitTutuluyor reads the kernel's lock table.
 */
#include "tests/support/surec.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How long a killed program is waited for: the kernel reaps it at once unless it hangs in a
// file system.
constexpr int OldurulenBekleme = 30000;
// How long a start is waited for, whatever the program's own time limit.
constexpr int BaslamaBeklemesi = 30000;

} // namespace

QString SurecSonucu::aciklama() const
{
    QString ne;
    // The first cause that applies is the one given: not started, then timed out, then killed by a
    // signal, then the exit code.
    if (!basladi)
        ne = QStringLiteral("the program did not start");
    else if (zamanAsti)
        ne = QStringLiteral("the program did not end in time and was killed");
    else if (!normalBitti)
        ne = QStringLiteral("the program was killed by a signal");
    else
        ne = QStringLiteral("the program ended with code %1").arg(cikisKodu);
    // Uses standard error when it holds anything, otherwise standard output, which also carries
    // the errors when the channels were merged.
    const QByteArray hata = hatalar.isEmpty() ? cikti : hatalar;
    return hata.isEmpty() ? ne : ne + QStringLiteral(": ") + QString::fromLocal8Bit(hata.trimmed());
}

Surec::Surec(const QString &program, const QStringList &argumanlar, const SurecAyari &ayar)
    : m_sureMs(ayar.sureMs)
{
    if (!ayar.ortam.isEmpty())
        m_p.setProcessEnvironment(ayar.ortam);
    if (!ayar.klasor.isEmpty())
        m_p.setWorkingDirectory(ayar.klasor);
    m_p.setProcessChannelMode(ayar.kanallar);
    const bool testleBiter = ayar.testleBiter;
    // This runs in the child between fork and exec, so the group already exists before the program
    // can start children of its own.
    m_p.setChildProcessModifier([testleBiter] {
        // A group of its own, which its own children join.
        ::setpgid(0, 0);
        if (testleBiter)
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    m_p.start(program, argumanlar);
    m_basladi = m_p.waitForStarted(BaslamaBeklemesi);
    if (m_basladi)
        m_grup = pid_t(m_p.processId());
    if (m_basladi && !ayar.girdi.isEmpty())
        m_p.write(ayar.girdi);
}

Surec::~Surec()
{
    if (calisiyor()) {
        grubuOldur();
        m_p.waitForFinished(OldurulenBekleme);
    }
    // Kills a second time, also when the program had already ended, because children left in its
    // group can still be running after their leader ends.
    grubuOldur();
}

void Surec::grubuOldur()
{
    if (m_grup > 0)
        ::kill(-m_grup, SIGKILL);
    if (calisiyor())
        m_p.kill();
}

bool Surec::bekle(const QByteArray &metin, int sureMs, QByteArray *okunan)
{
    QByteArray gelen;
    QDeadlineTimer sure(sureMs);
    bool geldi = false;
    while (true) {
        gelen += m_p.readAllStandardOutput();
        if (gelen.contains(metin)) {
            geldi = true;
            break;
        }
        // Stops when time is up, when the program has ended, or when no new output arrives before
        // the deadline. waitForReadyRead is always given at least 1 ms.
        if (sure.hasExpired() || m_p.state() == QProcess::NotRunning ||
            !m_p.waitForReadyRead(int(std::max<qint64>(1, sure.remainingTime()))))
            break;
    }
    // One last read catches output that came after the loop's last check, for example when the
    // program wrote the marker and then ended.
    gelen += m_p.readAllStandardOutput();
    geldi = geldi || gelen.contains(metin);
    if (okunan)
        *okunan = gelen;
    return geldi;
}

SurecSonucu Surec::bitir(Bitis nasil, int sureMs)
{
    SurecSonucu s;
    s.basladi = m_basladi;
    if (!m_basladi) {
        s.hatalar = m_p.errorString().toLocal8Bit();
        return s;
    }
    switch (nasil) {
    case Bitis::Bekle:
        break;
    case Bitis::GirdiyiKapat:
        m_p.closeWriteChannel();
        break;
    case Bitis::Sonlandir:
        // The whole group, as a terminal ends a job.
        ::kill(-m_grup, SIGTERM);
        break;
    case Bitis::Oldur:
        grubuOldur();
        break;
    }
    // A negative sureMs means the limit given at construction. For example, bitir(Bekle) waits
    // ayar.sureMs, which is 30000 ms by default.
    if (calisiyor() && !m_p.waitForFinished(sureMs < 0 ? m_sureMs : sureMs)) {
        s.zamanAsti = true;
        grubuOldur();
        m_p.waitForFinished(OldurulenBekleme);
    }
    // What it started and left running goes with it.
    grubuOldur();
    s.normalBitti = !s.zamanAsti && m_p.exitStatus() == QProcess::NormalExit;
    s.cikisKodu = s.normalBitti ? m_p.exitCode() : -1;
    s.cikti = m_p.readAllStandardOutput();
    if (m_p.processChannelMode() != QProcess::MergedChannels)
        s.hatalar = m_p.readAllStandardError();
    return s;
}

SurecSonucu programiCalistir(const QString &program, const QStringList &argumanlar, const SurecAyari &ayar)
{
    Surec surec(program, argumanlar, ayar);
    return surec.bitir(Surec::Bitis::GirdiyiKapat);
}

ProgramCiktisi programinCiktisi(const QString &program, const QStringList &argumanlar,
                                const QProcessEnvironment &ortam, int sureMs)
{
    SurecAyari ayar;
    ayar.sureMs = sureMs;
    ayar.ortam = ortam;
    ayar.kanallar = QProcess::ForwardedErrorChannel;
    const SurecSonucu s = programiCalistir(program, argumanlar, ayar);
    ProgramCiktisi c;
    if (s.zamanAsti)
        return c;
    c.normalBitti = s.normalBitti;
    c.cikisKodu = s.cikisKodu;
    c.cikti = QString::fromUtf8(s.cikti).normalized(QString::NormalizationForm_C);
    return c;
}

Cocuk::Cocuk(const std::function<int()> &is)
{
    // In the child, where fork returned 0, the job runs and the child leaves through _exit. A
    // failed fork leaves m_pid at -1, so basladi() is false.
    m_pid = ::fork();
    if (m_pid == 0) {
        ::setpgid(0, 0);
        ::_exit(is());
    }
    // Set from this side too, so that the group stands before either side goes on.
    if (m_pid > 0)
        ::setpgid(m_pid, m_pid);
}

Cocuk::~Cocuk()
{
    if (!basladi())
        return;
    ::kill(-m_pid, SIGKILL);
    if (!m_bitti)
        ::waitpid(m_pid, &m_durum, 0);
}

bool Cocuk::calisiyor()
{
    // waitpid with WNOHANG reaps an ended child once and stores its status. After that, m_bitti
    // keeps waitpid from being called again on a pid the system may have reused.
    if (basladi() && !m_bitti && ::waitpid(m_pid, &m_durum, WNOHANG) == m_pid)
        m_bitti = true;
    return basladi() && !m_bitti;
}

SurecSonucu Cocuk::bekle(int sureMs)
{
    SurecSonucu s;
    s.basladi = basladi();
    if (!s.basladi)
        return s;
    const QDeadlineTimer sure(sureMs);
    // Looked at often at first (most children end within milliseconds), then every 20 ms.
    for (int ara = 1; calisiyor() && !sure.hasExpired(); ara = std::min(ara * 2, 20))
        QThread::msleep(ulong(std::min<qint64>(ara, std::max<qint64>(1, sure.remainingTime()))));
    if (calisiyor()) {
        s.zamanAsti = true;
        ::kill(-m_pid, SIGKILL);
        m_bitti = ::waitpid(m_pid, &m_durum, 0) == m_pid;
    }
    // What it started and left running goes with it.
    ::kill(-m_pid, SIGKILL);
    // WIFEXITED is false when a signal ended the child, and m_bitti is false when its status was
    // never reaped.
    s.normalBitti = !s.zamanAsti && m_bitti && WIFEXITED(m_durum);
    s.cikisKodu = s.normalBitti ? WEXITSTATUS(m_durum) : -1;
    return s;
}

bool kilitTutuluyor(const QString &yol, const QByteArray &tur)
{
    struct stat st;
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0)
        return false;
    QFile kilitler(QStringLiteral("/proc/locks"));
    if (!kilitler.open(QIODevice::ReadOnly))
        return false;
    // A /proc/locks line ends its file field with ":inode", followed by a space, so ":" plus the
    // inode plus " " picks out the file. The kind is matched with a space on each side, so it
    // cannot match inside another word.
    const QByteArray dugum = ":" + QByteArray::number(qulonglong(st.st_ino)) + " ";
    const QByteArray turu = " " + tur + " ";
    for (const QByteArray &satir : kilitler.readAll().split('\n'))
        if (satir.contains(turu) && satir.contains(dugum))
            return true;
    return false;
}
