#pragma once

// Making a new program folder's database files. The program itself never creates a table of
// data.pvx: this runs from `velostra --kur` and the tests' fixtures, and the report output makes
// its scratch file FRData.mdb anew through raporVeriDosyasiOlustur when it is missing or damaged.

#include <QString>

struct sqlite3;

namespace kurulum {

// Creates data.pvx (keyed with the database password of the settings) with every table and
// settings row, and FRData.mdb, in the folder, after velostra.ini has every key (with its
// default where the file lacks it). An existing data.pvx is left untouched and reported as an
// error; so is a velostra.ini that cannot be written, before anything is made. Returns false with
// the reason in *error.
bool veritabaniOlustur(const QString &folder, QString *error);
// Creates FRData.mdb alone when it is missing.
bool raporVeriDosyasiOlustur(const QString &folder, QString *error);
// Adds a handful of sample products and groups, so a new shop can sell at once.
bool ornekUrunleriEkle(const QString &folder, QString *error);

// Opens a database file with a key; null on failure. For the setup and the tests only.
sqlite3 *dosyaAc(const QString &path, const QString &key, bool create, QString *error);

} // namespace kurulum
