#pragma once

// A disk of 64 MB of the test's own, to fill: the row of the test function that runs now is run
// again in a process whose temporary folder (and with it the program folder and every folder the
// test makes there) lies on a file system of that size, mounted for that process alone
// (`unshare --user --mount`, a tmpfs). Where the system allows no such namespace the row is
// skipped. A test function starts with
//
//     if (!kucukdisk::icinde()) {
//         kucukdisk::calistir(); // fails or skips the row here as it went there
//         return;
//     }

#include <QString>

namespace kucukdisk {

// Whether this process is the one on the small disk.
bool icinde();
// Runs the current row in its own process on the small disk and checks that it passed there.
void calistir();
// A file that takes every byte left on the disk but about `birak` (rounded up to the disk's
// blocks); false when it could not be made.
bool doldur(const QString &dolgu, qint64 birak = 0);

} // namespace kucukdisk
