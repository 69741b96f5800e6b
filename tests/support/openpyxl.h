#pragma once

// What openpyxl (Debian's python3-openpyxl), a reader this project did not write, reads from a
// workbook: the first sheet's cells as reference -> (kind, value), its page setup and its row
// breaks (tests/support/xlsx_oku.py).

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

struct OpenpyxlOkunan
{
    QHash<QString, std::pair<QString, QString>> hucreler; // "B2" -> ("s" text / "n" number, value)
    QString sayfaAdi;
    QStringList sayfaDuzeni;    // fitToPage, fitToWidth, fitToHeight, orientation, paperSize
    QStringList satirKesmeleri; // the rows after which a printed page is made to end
    QString hata;               // what the reader said when it could not read the file
};

OpenpyxlOkunan openpyxlOku(const QString &yol);
