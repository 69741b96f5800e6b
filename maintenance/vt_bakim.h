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
// While a compaction runs it holds a lock on its Temp.mdb, so that another till starting on
// the same folder at that moment leaves the copy alone; a copy nobody holds is what a killed
// compaction left, and the next start removes it with its logs (artiklariTemizle).

#include <QString>

#include <functional>

class QWidget;

// The folder part of a path, up to and including the last separator ("/" or "\"); "" without one.
QString KlasorKisminiAl(const QString &path);

bool VeriTabaniniSikistir(const QString &path, const QString &password, QWidget *parent = nullptr);

namespace vtbakim {
// The compaction without the box: false and the reason in *error on failure.
bool sikistir(const QString &path, const QString &password, QString *error);
// What a compaction that was stopped (the process killed) left in the folder: Temp.mdb and its
// logs, unless a compaction still holds it. Runs at start, before any window opens the database.
void artiklariTemizle(const QString &klasor);
// Tests stop a compaction at its named steps through this hook ("kopyaYazildi").
void adimKancasiKoy(std::function<void(const QString &adim)> kanca);
} // namespace vtbakim
