/*
 * Holds a non-blocking flock through a descriptor kept open for the object's lifetime, and closing
 * that descriptor drops the lock.
 */
#include "common/dosyakilidi.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DosyaKilidi::DosyaKilidi(const QString &yol, bool ortak)
{
    m_fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // With LOCK_NB, a lock held elsewhere fails at once; resetting m_fd to -1 makes held() false.
    if (m_fd >= 0 && ::flock(m_fd, (ortak ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

DosyaKilidi::~DosyaKilidi()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
