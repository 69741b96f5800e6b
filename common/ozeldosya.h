#pragma once

// Files that hold the database key, passwords or the shop's business data are readable and
// writable by their owner alone: velostra.ini, data.pvx and its logs, FRData.mdb, backups,
// report files and every temporary copy of them.

#include <QString>

namespace ozeldosya {

// Creates a new, empty file readable by the owner alone; false (reason in *neden) when it already
// exists or cannot be made.
bool olustur(const QString &yol, QString *neden = nullptr);
// Narrows an existing file to its owner alone: the group's and others' bits taken away, the
// owner's left as they are (never one added); true for a file that does not exist.
bool daralt(const QString &yol);
// The program folder's files of that kind: velostra.ini, data.pvx, FRData.mdb and their logs.
void programDosyalariniDaralt(const QString &klasor);

} // namespace ozeldosya
