#pragma once

// Writing prepared pages to other formats: HTML, Excel table (.xlsx), RTF, JPEG pictures
// (one file per page) and plain text. PDF is in cizim.h. Every writer takes a page range
// [ilk, son] (0-based, -1 for the last page) and returns false with the reason in *hata.

#include "report/dizgi.h"

namespace rapor {

struct HtmlSecenekleri
{
    bool sabitGenislik = true; // pages keep their width in millimetres
    bool ortala = false;
    bool bosSatirlar = true;
};
bool htmlYaz(const HazirRapor &rapor, const QString &yol, const HtmlSecenekleri &s, int ilk, int son,
             QString *hata = nullptr);

struct ExcelSecenekleri
{
    bool metinOlarak = false; // false: numbers become numeric cells
    bool bosSatirlar = true;
    bool baslikAltlikAtla = false; // leave page headers and footers out
};
bool excelYaz(const HazirRapor &rapor, const QString &yol, const ExcelSecenekleri &s, int ilk, int son,
              QString *hata = nullptr);

struct RtfSecenekleri
{
    bool wysiwyg = true; // every text at its place on the page; else one paragraph per line
};
bool rtfYaz(const HazirRapor &rapor, const QString &yol, const RtfSecenekleri &s, int ilk, int son,
            QString *hata = nullptr);

struct JpegSecenekleri
{
    int kalite = 90;
    int dpi = 96;
};
// The files jpegYaz writes for that many pages: yol for the first, "_2", "_3" … before the
// extension for the others.
QStringList jpegDosyaAdlari(const QString &yol, int sayfaSayisi);
// yol names the first file; more pages get "_2", "_3" … before the extension. The written
// files are returned in *dosyalar.
bool jpegYaz(const HazirRapor &rapor, const QString &yol, const JpegSecenekleri &s, int ilk, int son,
             QStringList *dosyalar = nullptr, QString *hata = nullptr);

struct MetinSecenekleri
{
    bool sayfaSonlari = true; // a form feed between pages
    bool bosSatirlar = false;
};
// The pages as lines of characters, at the places their texts stand. A code is never cut: a
// column holding one longer than its room is widened, on every page, to the longest, and the
// columns after it move along.
QString metinHali(const HazirRapor &rapor, const MetinSecenekleri &s, int ilk, int son);
bool metinYaz(const HazirRapor &rapor, const QString &yol, const MetinSecenekleri &s, int ilk, int son,
              QString *hata = nullptr);

// Clamps a range to the report's pages; false when the report has none.
bool araligiDuzelt(const HazirRapor &rapor, int *ilk, int *son);

} // namespace rapor
