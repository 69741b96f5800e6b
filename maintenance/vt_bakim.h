#pragma once

// Vt_Bakim: compaction of the password-protected database file.
//
// VeriTabaniniSikistir(path, password) writes a compacted copy "Temp.mdb" beside the file,
// keyed with the same password, checks it (it opens with the password, passes the integrity
// check and holds as many rows in every table as the file), and only then puts the copy's
// content in place of the file's: through the database engine, in one transaction, so the
// connections that the open windows hold see the compacted file and nothing is ever left
// half-written. Temp.mdb is deleted afterwards. Any failure leaves the file as it was and is
// shown in one box ("HATA OLUŞTU"); the result says whether every step succeeded.
//
// Nothing is written to the file by anyone else while the compaction runs: it holds the program
// folder alone (it does not start while another till runs on the folder, and no till starts
// while it runs), and the file's own write lock from before its rows are counted to the moment
// the copy is in place, so no other program's write can come between and be lost.
//
// While a compaction runs it also holds a lock on its Temp.mdb, so that a process starting on
// the same folder at that moment leaves the copy alone; a copy nobody holds is what a killed
// compaction left, and the next start removes it with its logs (artiklariTemizle).

#include <QString>

#include <functional>

class QWidget;

// The folder part of a path, up to and including the last separator ("/" or "\"); "" without one.
QString KlasorKisminiAl(const QString &path);

// *not_, when given, receives what the user should know of a compaction that succeeded (the
// file could not yet be shrunk because another program was reading it).
bool VeriTabaniniSikistir(const QString &path, const QString &password, QWidget *parent = nullptr,
                          QString *not_ = nullptr);

namespace vtbakim {
// The compaction without the box: false and the reason in *error on failure.
bool sikistir(const QString &path, const QString &password, QString *error, QString *not_ = nullptr);
// What a compaction that was stopped (the process killed) left in the folder: Temp.mdb and its
// logs, only while no other till runs on the folder and no compaction holds the copy. Runs at start, before
// any window opens the database.
void artiklariTemizle(const QString &klasor);
// Tests stop a compaction at its named steps through this hook: "kilitlendi" (the file locked and
// its rows counted), "kopyaYaziliyor" (the copy being written), "kopyaYazildi", "denetlendi" (the
// copy checked), "aktariliyor" (the file locked again to take the copy), "aktarildi" (the copy
// in place, the log not yet merged).
void adimKancasiKoy(std::function<void(const QString &adim)> kanca);
} // namespace vtbakim
