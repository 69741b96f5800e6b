#pragma once

// Drawing prepared pages: on a painter (screen, printer), into PDF files and pictures.

#include "report/dizgi.h"

#include <QFont>
#include <QImage>

#include <optional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace rapor {

// Inner space between a memo's frame and its text, mm.
constexpr double MetinBoslugu = 0.5;

QFont yaziTipi(const Bicim &bicim);

// The type a one-line memo's text (a figure, a code) stands whole in within a box of the given width: the
// memo's own size when it fits, else the largest smaller one (in quarter points) that holds it, down to half
// the memo's own size (EnKucukPuntoOrani); none when it does not fit even there (the layout then
// wraps it at that size and lets the memo grow). Texts that wrap anyway, and texts of several
// lines, keep their size.
constexpr double EnKucukPuntoOrani = 0.5;
std::optional<double> sigdirilmisPunto(const QString &metin, const Bicim &bicim, double genislikMm);

// The part of a one-line text that shows in a box of the given width (a laid-out page gives a
// figure or a code a type it fits in, so there it is the whole of one): a text that does not
// wrap and is wider than its box is cut to the box with an ellipsis ("…") where it was cut (at
// the end; at the start when it is right-aligned), so that a reader sees that it goes on and
// what a reader copies or an export holds is what the page shows. Other texts come back as they
// are. Every output that draws a memo's line takes it from here.
QString gorunenMetin(const QString &metin, const Bicim &bicim, double genislikMm);

// Draws one page with its top-left corner at the painter's origin; pikselPerMm says how many
// device units one millimetre takes (the painter's device decides the font resolution).
void sayfaCiz(QPainter &p, const HazirSayfa &sayfa, double pikselPerMm);

// Draws a barcode into the rectangle. An EAN-13 object draws an EAN-13 or EAN-8 code as such; an
// EAN-8 object draws only EAN-8 codes; a CODE128 object any printable code; an OTOMATIK object
// (the kind follows the code) a whole EAN-13 or EAN-8 code (13 or 8 digits with their right check
// digit) as such and any other printable code (12 or 7 digits, letters, a wrong check digit) as
// Code 128. A code the kind cannot draw is
// written as plain text instead.
void barkodCiz(QPainter &p, const QRectF &alan, const QString &tur, const QString &kod, bool metinGoster,
               const Bicim &bicim);

// Pages [ilk, son] (0-based, inclusive; -1 for the last) onto a paged device: each page takes
// the device's page size from the report page. False when the painter cannot start.
bool sayfalariCiz(QPagedPaintDevice &aygit, const HazirRapor &rapor, int ilk = 0, int son = -1);
bool yaziciyaGonder(QPrinter &yazici, const HazirRapor &rapor, int ilk = 0, int son = -1);
// The pages [ilk, son] as a PDF file, written whole or not at all; false, with the reason in
// *hata, when it could not be written (a file that was there then stays as it was).
bool pdfYaz(const HazirRapor &rapor, const QString &yol, int ilk = 0, int son = -1,
            const QString &baslik = {}, QString *hata = nullptr);

// One page as a picture at the given resolution (white background).
QImage sayfaResmi(const HazirSayfa &sayfa, double dpi);

} // namespace rapor
