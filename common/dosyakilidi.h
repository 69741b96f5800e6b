#pragma once

// A whole-file lock (flock) that tells other processes a file is in use: the compaction's copy
// while the compaction runs, a preview's report file while its previewer shows it. It is of its
// own kind, apart from the database engine's record locks, so taking and dropping it never
// touches those.

#include <QString>

class DosyaKilidi
{
public:
    // Takes the lock on an existing file without waiting; held() is false when the file is
    // missing or another process holds it. ortak: a shared lock (others may share it, no one
    // may take it alone).
    explicit DosyaKilidi(const QString &yol, bool ortak = false);
    ~DosyaKilidi();
    DosyaKilidi(const DosyaKilidi &) = delete;
    DosyaKilidi &operator=(const DosyaKilidi &) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
