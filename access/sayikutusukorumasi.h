#pragma once

// The window side of a number box's guard against a barcode scanned into it (the texts:
// access/sayikutusu.h). Every number box a scanner can type into is guarded here and only here:
// its length, the refusal of an entry past it (typed, pasted, scanned or keyed on an on-screen
// keypad: refused whole, never cut), and the check of the entry that Enter ends (a product's
// barcode as typed is refused, and that Enter confirms nothing; ui/pencere.h).

#include "access/sayikutusu.h"
#include "ui/metinkutusu.h"

// kodDenetimi judges the entry Enter ends: the products' own check (products/okutulankod.h), or
// the till's through its sale session.
void sayiKutusunuKoru(MetinKutusu *kutu, const sayikutusu::Tanim &tanim, MetinKutusu::EntryCheck kodDenetimi);
