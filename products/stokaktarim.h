#pragma once

// The stock import from a workbook without a window: reading the first worksheet of an Excel
// file (.xls through freexl, .xlsx through the zip reader and Qt's XML reader) into rows of texts, and
// inserting those rows into URUNLER in one transaction. exceldenstokaktarfrm shows these; tests
// call them directly.
//
// Columns A to G are the barcode, name, purchase price, sale price, stock, critical stock and
// group. A cell is taken by its value and written as text in the Turkish form: a number with the
// decimal comma and no thousands separator, a barcode as its digits (never in exponent form), a
// name in Turkish upper case as the product card writes it. A formula is taken by the value the
// program that saved it wrote; a cell without a value to take (a formula saved without one, an
// error) leaves its row out with its number named, never stored empty.
//
// Every read is bounded by what a stock list can hold: a workbook beyond it is refused before
// its bulk is unpacked, with memory that does not grow with the file.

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

// What a stock list can hold.
inline constexpr int EnCokSatir = 200'000;                     // product rows of the sheet
inline constexpr int EnUzunHucre = 32'767;                     // characters of a cell (Excel's limit)
inline constexpr qint64 EnBuyukXls = qint64(64) << 20;         // an .xls file
inline constexpr qint64 EnCokXlsHucresi = 4'000'000;           // cells all sheets of an .xls declare
inline constexpr qint64 EnBuyukSayfaXml = qint64(160) << 20;   // an .xlsx's sheet, unpacked
inline constexpr qint64 EnBuyukMetinlerXml = qint64(48) << 20; // its shared texts, unpacked
inline constexpr qint64 EnBuyukTanimXml = qint64(4) << 20;     // its list of sheets and their parts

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
    // Sheet rows (1-based) left out because a cell in them could not be read as its column
    // needs (a number column's text, a formula without a value, an error).
    QList<int> reddedilenler;
    // Sheet rows left out because a number in them is not one the product card takes: past the
    // range of an amount; with a digit past the four decimals an amount keeps; below zero.
    QList<int> cokBuyukler;
    QList<int> fazlaOndaliklilar;
    QList<int> eksiler;
    // Per row of satirlar: the barcode as the sheet held it when it was a 12-digit number that
    // got its leading zero back, else empty; the list marks these rows.
    QVector<QString> ozgunBarkodlar;
    // Sheet rows (1-based) whose barcode got its leading zero back.
    QList<int> sifirEklenenler;
};

// Reads the first worksheet of the workbook. The file's content decides its kind, whatever its
// extension. Rows whose cells are all empty are left out; the first row with cells whose price
// cells are texts but no numbers is the header and is left out too. A barcode held as a number of
// 12 digits that makes an EAN-13 with a zero before it (an EAN-13 that lost its leading zero)
// gets the zero back; other numbers keep their digits as they are.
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

// The storage places a product can have, as the product card offers them.
QStringList stokYerleri();

// Inserts every row into URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok,
// grupkodu, each the row's text, and depomagaza = `yer`) in one transaction: all rows or none.
AktarimSonucu stoklaraAktar(VeriBaglanti &vb, const QVector<QStringList> &satirlar, const QString &yer,
                            const Ilerleme &ilerleme = {});

} // namespace stokaktarim
