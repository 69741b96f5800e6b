#pragma once

// The sqlcipher shell, a program this project did not write, on a database file (":memory:" for
// none): the commands go to its standard input, one a line, as its batch mode reads them. What the
// tests read from it is proof from outside the program's own data layer.

#include "tests/support/surec.h"

#include <QString>

struct KabukAyari
{
    QString anahtar{};           // the file's key, given first ("PRAGMA key"); empty: none
    int sayfaBoyutu = 0;         // the cipher page size given after the key; 0: none
    bool uzanti = false;         // the program's functions and collation loaded (.load) after them
    bool ilkHatadaDur = false;   // -bail: the first command that fails ends the shell
    bool hatalarCiktida = false; // its error output in the same text as its output
    int sureMs = 60000;
};

struct KabukCiktisi
{
    SurecSonucu surec;
    QString cikti;   // its standard output, trimmed
    QString hatalar; // its error output (none apart with hatalarCiktida), or why it did not run to
                     // its end (it did not start, or did not end in time)

    // Ran to its end with exit code 0.
    bool basarili() const { return surec.basarili(); }
    // The output, or "<hata: …>" with how it ended and what it said when it did not succeed.
    QString metin() const;
};

// Whether the shell is installed.
bool sqlcipherVar();
KabukCiktisi sqlcipherKabugu(const QString &dosya, const QString &komutlar, const KabukAyari &ayar = {});
