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

#include <QString>

class QWidget;

// The folder part of a path, up to and including the last separator ("/" or "\"); "" without one.
QString KlasorKisminiAl(const QString &path);

bool VeriTabaniniSikistir(const QString &path, const QString &password, QWidget *parent = nullptr);

namespace vtbakim {
// The compaction without the box: false and the reason in *error on failure.
bool sikistir(const QString &path, const QString &password, QString *error);
} // namespace vtbakim
