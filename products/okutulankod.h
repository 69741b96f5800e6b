#pragma once

// Whether what was typed into a number box is a product's barcode (the guard of the number boxes:
// access/sayikutusu.h): the products' side of it, read from the products' table.

#include "access/sayikutusu.h"

#include <QString>

#include <functional>
#include <optional>

class VeriBaglanti;

namespace sayikutusu {

// The box of an entry ended with Enter that is a product's barcode as typed; none when it is no
// barcode (shorter than BarkodSayilanHane, no product has it, or the products cannot be read).
std::optional<QString> okutulanKod(VeriBaglanti &vb, const Tanim &kutu, const QString &yazilan);

// The check of a box's entry (the text of its refusal, empty to take it), reading the products
// through the connection baglanti gives when the entry is judged; no connection (none open yet):
// the entry is taken.
std::function<QString(const QString &yazilan)> kodDenetimi(const Tanim &kutu,
                                                           std::function<VeriBaglanti *()> baglanti);

} // namespace sayikutusu
