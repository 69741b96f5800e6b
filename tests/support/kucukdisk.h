#pragma once

// A small disk of the test's own, to fill: the row of the test function that runs now is run
// again in a process whose temporary folder (and with it the program folder and every folder the
// test makes there) lies on a file system of that size (64 MB unless the row asks for another),
// mounted for that process alone (`unshare --user --mount`, a tmpfs). A row may ask for the
// system's temporary folder /tmp to be that disk instead, with TMPDIR naming it, while the folders
// it writes to lie on a disk with room (genisKlasor()). Where the system allows no such namespace
// the row is skipped. A test function starts with
//
//     if (!kucukdisk::icinde()) {
//         kucukdisk::calistir(); // fails or skips the row here as it went there
//         return;
//     }

#include <QString>

namespace kucukdisk {

// Which folder of the row's process lies on the small disk.
enum class Yer {
    GeciciKlasor,   // the temporary folder TMPDIR names
    SistemGecicisi, // /tmp, which TMPDIR then names too
};

// Whether this process is the one on the small disk.
bool icinde();
// Runs the current row in its own process on the small disk (`boyut` as mount takes it: "64m",
// "64k") and checks that it passed there.
void calistir(Yer yer = Yer::GeciciKlasor, const QString &boyut = QStringLiteral("64m"));
// In the row's process: a folder on another disk, with room (and empty at the row's start).
QString genisKlasor();
// A file that takes every byte left on the disk but about `birak` (rounded up to the disk's
// blocks); false when it could not be made.
bool doldur(const QString &dolgu, qint64 birak = 0);

} // namespace kucukdisk
