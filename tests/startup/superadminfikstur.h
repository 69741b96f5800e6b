#pragma once

// How the start-up tests store the super-administrator password before a case: its digest, a
// missing row, an empty or NULL value, the password in clear, or a row of another id.

#include "data/parola.h"
#include "tests/support/testfolder.h"

enum SuperAdminSaklanan { Ozet, SatirYok, BosOzet, NullOzet, AcikMetin, BaskaId };

inline void superAdminHazirla(const TestFolder &folder, int saklanan, const QString &sifre)
{
    switch (saklanan) {
    case Ozet:
        folder.exec(QStringLiteral("UPDATE SUPERADMIN SET sifresi=?"), {parolaOzeti(sifre)});
        break;
    case SatirYok:
        folder.exec(QStringLiteral("DELETE FROM SUPERADMIN"));
        break;
    case BosOzet:
        folder.exec(QStringLiteral("UPDATE SUPERADMIN SET sifresi=''"));
        break;
    case NullOzet:
        folder.exec(QStringLiteral("UPDATE SUPERADMIN SET sifresi=NULL"));
        break;
    case AcikMetin:
        folder.exec(QStringLiteral("UPDATE SUPERADMIN SET sifresi=?"), {sifre});
        break;
    case BaskaId:
        folder.exec(QStringLiteral("UPDATE SUPERADMIN SET id='BASKA', sifresi=?"), {parolaOzeti(sifre)});
        break;
    }
}
