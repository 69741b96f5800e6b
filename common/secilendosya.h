#pragma once

// A file the user chose in a dialog (a picture, a workbook, a backup archive) is read only when
// it is none of the program's database files under any name. SQLite's locks on data.pvx are
// POSIX locks, which the process loses when any descriptor of the file is closed: opening and
// closing data.pvx (or its logs) to read it as a picture would let another till take the file for
// its own, merge and delete the log, and lose every sale written afterwards.
//
// A file an export writes (a save dialog's choice, or a name the export makes beside it) is
// checked the same way before anything is written, and it never lies in the program folder.

#include <QString>

#include <optional>
#include <utility>

namespace secilendosya {

// What makes a file the same file under any name: its device and inode (of the file a link
// leads to); none when there is no file at the path.
using Kimlik = std::pair<quint64, quint64>;
std::optional<Kimlik> kimlik(const QString &yol);

// The refusal when the file at the path is data.pvx, its -wal, -shm or -journal log, or
// FRData.mdb or one of its logs, in the program folder: compared by device and inode, so another
// name of the same file (a link, another path) is refused too, and without opening the file.
// The folder's lock file (.velostra.kilit) is refused the same way. Empty when the file may be
// read (also when it does not exist: its reader says so).
QString okumaEngeli(const QString &yol);

// The refusal when an export may not write the file at the path: it is one of the files
// okumaEngeli refuses, under any name (a link, a hard link in another folder), or the file, or
// the file a link there leads to, lies in the program folder or a folder under it, whose files
// the program reads (templates, settings, sounds, flags, pictures) and which no export replaces
// or adds to, or it is any file of that folder under another name (a hard link in another
// folder, found by its identity). Empty when the export may write it.
QString yazmaEngeli(const QString &yol);

} // namespace secilendosya
