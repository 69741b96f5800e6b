#pragma once

// What the files of the report output share among themselves (raporcikti.cpp: the module and its
// printing; raporverisi.cpp: the data file's life; raporsablonu.cpp: the template and its
// bindings; raporokuyucu.cpp: reading a report's rows; onizlemedosyasi.cpp: the preview files).
// No caller includes it.

#include "report/rapor.h"

#include <QString>

class VeriBaglanti;

namespace raporcikti {

// The report data file, in the program folder.
inline const QString VeriDosyasi = QStringLiteral("FRData.mdb");

// Table and column names come from the program's callers; anything else is refused rather
// than put into a statement.
bool duzAd(const QString &ad);

// The module's reader: the rows of its own data file through the connection that wrote them
// (inside the printout's write, switched to reading alone for the while), any other file through
// a connection of its own.
class ModulOkuyucusu : public rapor::VeriKaynagi
{
public:
    ModulOkuyucusu(VeriBaglanti *vb, const QString &dosya) : m_vb(vb), m_dosya(dosya) {}

    bool oku(const rapor::Baglanti &baglanti, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc,
             QString *hata) override;
    bool yazamaz() const { return m_yazamaz; }

private:
    VeriBaglanti *m_vb;
    QString m_dosya;
    bool m_yazamaz = false;
};

} // namespace raporcikti
