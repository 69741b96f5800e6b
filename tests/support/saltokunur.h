#pragma once

// A file the program may only read, while the object lives. A file's mode binds root nobody: a
// test run as root has the file mounted read-only over itself instead, in a mount namespace of the
// test's own (the rest of the machine sees nothing of it).

#include <QString>

class SaltOkunurDosya
{
public:
    explicit SaltOkunurDosya(const QString &yol);
    // Writable by its owner again.
    ~SaltOkunurDosya();
    SaltOkunurDosya(const SaltOkunurDosya &) = delete;
    SaltOkunurDosya &operator=(const SaltOkunurDosya &) = delete;

    // False when this machine lets the test make no read-only file (root without a mount
    // namespace): the test then skips.
    bool yapildi() const { return m_yapildi; }

private:
    QString m_yol;
    bool m_baglandi = false;
    bool m_yapildi = false;
};
