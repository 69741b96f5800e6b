#pragma once

// A workbook file written whole or not at all: the workbook writer fills `<yol>.yaziliyor`, made
// beforehand for the owner alone, and the finished file takes the place of `yol` in one step.

#include <QString>

#include <xlsxwriter.h>

namespace calismakitabi {

// A workbook to be written for `yol`; null, with nothing left behind, when it cannot be made.
lxw_workbook *ac(const QString &yol);

enum class Sonuc { Tamam, Yazilamadi, YerineKonamadi };

// Writes the workbook out and puts it in place of `yol`. On failure nothing is left behind;
// *hata is the writer's own reason when writing it out failed.
Sonuc bitir(lxw_workbook *kitap, const QString &yol, lxw_error *hata = nullptr);

// The name of the file being written for `yol`.
QString geciciAdi(const QString &yol);

} // namespace calismakitabi
