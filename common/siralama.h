#pragma once

// How the lists compare two cells when a column header is clicked: text in natural order
// (A2 before A10, the file extension first, letter case ignored), number or date. The
// comparison is a strict weak ordering: equal texts compare equal, so a sort keeps them
// in their order and never loops.

#include <QString>

enum class SiralamaTuru { Metin = 0, Sayi = 1, Tarih = 2 };

// The callers' kind numbers: 1 number, 2 date, any other value text in natural order.
SiralamaTuru siralamaTuru(int kind);

// Natural-order comparison: negative when a comes first, 0 when they rank the same, positive
// when a comes after. Embedded digit runs compare by value; a text with an extension (a "."
// after its last "\" or "/") sorts by the extension first; letters follow the Turkish
// alphabet with case ignored (turkceKarsilastir, the database's order), and among texts equal
// without regard to case the one greater by exact comparison comes first (small letters
// before capitals).
int DogalKarsilastir(const QString &a, const QString &b);

// One cell against another, ascending. Numbers read Turkish texts ("1.234,50"), dates
// "dd.MM.yyyy" with an optional time; a cell that is empty or does not convert sorts before
// every convertible one, and two such cells compare as natural text.
int HucreKarsilastir(const QString &a, const QString &b, SiralamaTuru kind);
