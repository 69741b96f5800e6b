#pragma once

// The window side of a number box's guard against a barcode scanned into it (the rule and its
// texts: access/sayikutusu.h). Every number box a scanner can type into is guarded here and only
// here: its length, the refusal of an entry past it (typed, pasted, scanned or keyed on an
// on-screen keypad: refused whole, never cut), and the check of the entry that Enter ends (a
// product's barcode as typed is refused, and that Enter confirms nothing; ui/pencere.h).

#include "access/sayikutusu.h"
#include "ui/metinkutusu.h"

#include <functional>

class VeriBaglanti;

// The products are read through the window's connection that baglanti gives when Enter comes; no
// connection (none open yet): the entry is taken.
void sayiKutusunuKoru(MetinKutusu *kutu, const sayikutusu::Tanim &tanim,
                      std::function<VeriBaglanti *()> baglanti);
// kodDenetimi judges the entry Enter ends (the till's boxes go through its sale session).
void sayiKutusunuKoru(MetinKutusu *kutu, const sayikutusu::Tanim &tanim, MetinKutusu::EntryCheck kodDenetimi);
