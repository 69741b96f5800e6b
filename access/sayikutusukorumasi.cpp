/*
 * Copies a Tanim onto a MetinKutusu: its typed-length limit, the overflow refusal text, the Enter
 * check, and whether buttons take the entry.
 */
#include "access/sayikutusukorumasi.h"

void sayiKutusunuKoru(MetinKutusu *kutu, const sayikutusu::Tanim &tanim, MetinKutusu::EntryCheck kodDenetimi)
{
    kutu->setMaxTypedLength(tanim.hane);
    kutu->setOverflowRefusal(sayikutusu::cokUzun(tanim));
    kutu->setEntryCheck(std::move(kodDenetimi));
    kutu->setTakenByButton(tanim.dugmeAlir);
}
