#pragma once

// Drawing prepared pages: on a painter (screen, printer), into PDF files and pictures.

#include "report/dizgi.h"

#include <QFont>
#include <QImage>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace rapor {

// Inner space between a memo's frame and its text, mm.
constexpr double MetinBoslugu = 0.5;

QFont yaziTipi(const Bicim &bicim);

// The part of a one-line text that shows in a box of the given width: a text that does not
// wrap and is wider than its box loses the characters the box cuts off (at the end; at the
// start when it is right-aligned; at both ends when centred), so that what a reader copies or
// an export holds is what the page shows. Other texts come back as they are.
QString gorunenMetin(const QString &metin, const Bicim &bicim, double genislikMm);

// Draws one page with its top-left corner at the painter's origin; pikselPerMm says how many
// device units one millimetre takes (the painter's device decides the font resolution).
void sayfaCiz(QPainter &p, const HazirSayfa &sayfa, double pikselPerMm);

// Draws a barcode (EAN-13 / EAN-8) into the rectangle; a code that is not valid for the
// kind is written as plain text instead. An EAN-13 object also draws a whole EAN-8 code.
void barkodCiz(QPainter &p, const QRectF &alan, const QString &tur, const QString &kod, bool metinGoster,
               const Bicim &bicim);

// Pages [ilk, son] (0-based, inclusive; -1 for the last) onto a paged device: each page takes
// the device's page size from the report page. False when the painter cannot start.
bool sayfalariCiz(QPagedPaintDevice &aygit, const HazirRapor &rapor, int ilk = 0, int son = -1);
bool yaziciyaGonder(QPrinter &yazici, const HazirRapor &rapor, int ilk = 0, int son = -1);
bool pdfYaz(const HazirRapor &rapor, const QString &yol, int ilk = 0, int son = -1,
            const QString &baslik = {});

// One page as a picture at the given resolution (white background).
QImage sayfaResmi(const HazirSayfa &sayfa, double dpi);

} // namespace rapor
