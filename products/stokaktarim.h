#pragma once

// The stock import from a workbook without a window: reading the first worksheet of an Excel
// file (.xls through freexl, .xlsx through QuaZip and Qt's XML reader) into rows of texts, and
// inserting those rows into URUNLER in one transaction. exceldenstokaktarfrm shows these; tests
// call them directly.
//
// Columns A to G are the barcode, name, purchase price, sale price, stock, critical stock and
// group. A cell is taken by its value and written as text in the Turkish form: a number with the
// decimal comma and no thousands separator, a barcode as its digits (never in exponent form).

#include "common/siralama.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class VeriBaglanti;

namespace stokaktarim {

inline constexpr int SutunSayisi = 7;

// The list's headers, column A to G.
QStringList basliklar();

// How a click on a column header sorts it; none for the group column, whose click does nothing.
std::optional<SiralamaTuru> sutunSiralamasi(int sutun);

struct Okunan
{
    // The rows read, SutunSayisi texts each, in the sheet's order.
    QVector<QStringList> satirlar;
    // Why the file could not be read (the box's text); empty when it was read.
    QString hata;
    // The sheet row (1-based) taken as the header and left out; 0 when there was none.
    int baslikSatiri = 0;
    // Sheet rows (1-based) left out because a number in them could not be read.
    QList<int> reddedilenler;
};

// Reads the first worksheet of the workbook. The file's content decides its kind, whatever its
// extension. Rows whose cells are all empty are left out; the first row with cells whose price
// cells are texts but no numbers is the header and is left out too.
Okunan calismaKitabiOku(const QString &dosya);

// What the user is told after a reading that left rows out; empty when all were taken.
QString okumaBildirimi(const Okunan &okunan);

// Called now and then during the transfer: rows done, rows in all.
using Ilerleme = std::function<void(int yapilan, int toplam)>;

struct AktarimSonucu
{
    bool tamam = false;
    int eklenen = 0;
    QString hata; // the database's reason when nothing was written
};

// Inserts every row into URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok,
// grupkodu, each the row's text) in one transaction: all rows or none.
AktarimSonucu stoklaraAktar(VeriBaglanti &vb, const QVector<QStringList> &satirlar,
                            const Ilerleme &ilerleme = {});

} // namespace stokaktarim
