#pragma once

// The boxes a number is typed into (a quantity, a price, an amount, a receipt number, a rate) and
// what a barcode scanner types into one by mistake. A scanner types a code and its Enter a few
// milliseconds a key into whichever box has the focus, and the Enter then confirms what the window
// confirms. So a number box refuses, with a box:
//  - an entry past the characters it takes, typed, pasted, scanned or keyed on an on-screen keypad,
//    whole: it is taken out of the box, never cut to its first digits;
//  - an entry of BarkodSayilanHane characters or more, ended with Enter, that is the barcode of a
//    product as it was typed, its letters included (a box of digits keeps "123" of "ABC123"):
//    taken out of the box, and its Enter confirms nothing.
// Here the box's name and length and the texts of its refusals; whether an entry is a product's
// barcode is the products' to say (products/okutulankod.h), and the window toolkit's side is
// access/sayikutusukorumasi.h.

#include <QString>

namespace sayikutusu {

// A number box, as its refusals name it.
struct Tanim
{
    QString ad;          // the box's name in the messages: "MİKTAR", "KART TUTARI"
    int hane = 0;        // the characters it takes as typed
    bool virgul = false; // it takes a decimal comma: its length is told in characters, not digits
    QString yapilmadi;   // what an entry past the length left undone ("ÜRÜN EKLENMEDİ"); empty: none
    QString yapilacak;   // what to do with a product's barcode instead ("ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.")
    // How a number typed by hand that is also a product's code is taken instead of by Enter
    // (dugmeyleAlinir); empty: no way is named.
    QString alinis = {};
    // A button pressed takes the entry as it stands (the button alinis names); false: a press of
    // any button judges it as Enter does (the till's quantity and discount, which its product
    // buttons sell with).
    bool dugmeAlir = true;
};

// The shortest entry taken for a barcode: shorter codes are quantities and amounts people type.
constexpr int BarkodSayilanHane = 4;

// The box of an entry past the box's length.
QString cokUzun(const Tanim &kutu);

// The box of an entry that is the barcode kod of the product named urunAdi. A kod that is a number
// the box takes as typed may be the cashier's own: the box then names the way it is taken.
QString barkodOkutuldu(const Tanim &kutu, const QString &kod, const QString &urunAdi);

// The way a number is taken by the button of the caption given ("&Onayla": typed again and taken
// with the button "ONAYLA"), for Tanim::alinis.
QString dugmeyleAlinir(const QString &dugmeYazisi);

} // namespace sayikutusu
