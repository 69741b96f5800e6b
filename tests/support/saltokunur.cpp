/*
 * Makes a file read-only while the object lives: for a user other than root it clears the file's
 * write bits, and for root it bind-mounts the file over itself and remounts that bind read-only.
 * The destructor undoes whichever of the two was done.
 */
#include "tests/support/saltokunur.h"

#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

SaltOkunurDosya::SaltOkunurDosya(const QString &yol) : m_yol(yol)
{
    if (::geteuid() != 0) {
        m_yapildi = QFile::setPermissions(yol, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return;
    }
    // This is static, so it runs once per process: the process gets its own mount namespace, and
    // its mounts are made private so that none of them spread outward.
    static const bool ayri =
        ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const QByteArray y = QFile::encodeName(yol);
    m_baglandi = ayri && ::mount(y.constData(), y.constData(), nullptr, MS_BIND, nullptr) == 0;
    m_yapildi = m_baglandi &&
                ::mount(nullptr, y.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

SaltOkunurDosya::~SaltOkunurDosya()
{
    if (m_baglandi)
        ::umount2(QFile::encodeName(m_yol).constData(), MNT_DETACH);
    else if (QFile::exists(m_yol))
        QFile::setPermissions(m_yol, QFile::ReadOwner | QFile::WriteOwner);
}
