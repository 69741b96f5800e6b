#pragma once

// What freexl does not tell about an Excel 97 workbook (.xls), read from the file itself before
// freexl is given it: whether the workbook is encrypted, whether its sheets declare more cells
// than a stock list can hold (freexl would take memory for all of them), and the values that
// the formula cells of the first worksheet were saved with (freexl reads a formula cell as
// empty).
//
// The file is a compound file (sectors chained through an allocation table) holding the
// workbook stream, a run of records: each a 16-bit kind, a 16-bit length and its data. Every
// offset, chain and length is checked against the file; nothing is read beyond it.

#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace stokaktarim::xls {

// A formula cell's saved value.
struct Formul
{
    enum class Tur : quint8 { Sayi, Metin, Okunamaz };
    Tur tur = Tur::Okunamaz;
    double sayi = 0;
    QString metin;
};

enum class Durum : quint8 {
    Tamam,
    Bozuk,    // no compound file, no workbook stream, or records that do not fit
    Sifreli,  // saved with a password (an encrypted workbook, or an encrypted .xlsx package)
    CokBuyuk, // more cells declared than a stock list can hold
};

struct Ozet
{
    Durum durum = Durum::Bozuk;
    // Formula cells of the first worksheet in columns A to G, by hucreAnahtari(row, column)
    // (both 0-based).
    QHash<quint32, Formul> formuller;
};

inline quint32 hucreAnahtari(quint32 satir, quint32 sutun)
{
    return (satir << 8) | (sutun & 0xFF);
}

// `dosya` is the whole file. `enCokHucre` bounds the cells all sheets may declare together.
Ozet incele(QByteArrayView dosya, qint64 enCokHucre, int sutunSayisi);

} // namespace stokaktarim::xls
