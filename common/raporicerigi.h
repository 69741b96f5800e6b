#pragma once

// What one printout holds, as the report output takes it: the template, the rows of its report
// table, the memos that show a column of the row, the literal texts and the moment it shows.
// Rules build a printout's content without the report engine; the window hands it to the report
// output (Fr_raport_module::yukle), and tests read it without a window.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct RaporIcerigi
{
    QString sablon;  // the template's file name in the program folder
    QString alanlar; // the report table's columns, "S1#/S2#/…"
    // Each row's texts for S1, S2 … in order.
    QList<QStringList> satirlar;
    // The memos that show a column of the row (memo, column) and the literal texts (memo, text).
    QList<QPair<QString, QString>> alanBaglari;
    QList<QPair<QString, QString>> metinler;
    // The moment the date and time memos show; invalid: the moment the printout is made.
    QDateTime an;
};
