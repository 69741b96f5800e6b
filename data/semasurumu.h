#pragma once

// Versioned steps of the data.pvx schema. The file's PRAGMA user_version says which steps it
// has; the setup runs them all on a new file and the program runs the missing ones when it
// starts, each in one transaction, so a shop's existing data moves forward with the program.
// Every step first looks for what it makes (a column, a table, an index, a trigger) and is safe to
// run again: a file whose version number was lost (a copy that did not carry it) runs its steps
// once more and is mended instead of refused.

#include <QString>

struct sqlite3;

namespace semasurumu {

// A write that changes many products at once (a bulk price change) is logged as one entry of
// URUNDEGISIKLIK without a key, which tells a reader of the log that every product may have
// changed, in place of one entry per product: inside the write's transaction, TopluYazimBasi before
// the first product's write, then the statements of TopluYazimSonu in turn after the last.
inline constexpr char TopluYazimBasi[] = "INSERT INTO URUNDEGISIKLIK (otokod) VALUES (-1)";
inline constexpr const char *TopluYazimSonu[] = {"DELETE FROM URUNDEGISIKLIK WHERE otokod IS NULL",
                                                 "UPDATE URUNDEGISIKLIK SET otokod = NULL WHERE otokod = -1"};

// The receipt numbers (fisno of KAYITLAR and ODEMELER) that read as whole numbers the receipt box
// takes: the condition of each table's index of them (version 16). A statement that repeats it
// word for word is answered from that index; stored files hold the index with this text, so it
// never changes.
inline constexpr char FisNoSayiSarti[] = "length(fisno) BETWEEN 1 AND 15 AND fisno NOT GLOB '*[^0-9]*'";

// The version every step brings a file to.
int guncelSurum();
// The file's version (PRAGMA user_version); -1 when it cannot be read.
int surum(sqlite3 *db);
// Runs the steps the file lacks, in one transaction; false with the reason in *error (the
// file then stays as it was). A file newer than this program is refused.
bool guncelle(sqlite3 *db, QString *error);
// The same on a database file opened with its password; a missing file is an error.
bool dosyayiGuncelle(const QString &path, const QString &key, QString *error);
// What the program runs at start: the program folder's data.pvx with the password of the
// settings. A folder without data.pvx has nothing to upgrade (true); the sign-in reports it.
bool programVeritabaniniGuncelle(QString *error);

} // namespace semasurumu
