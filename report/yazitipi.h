#pragma once

// The face a report's text is drawn with. A PDF (and so every printout, which goes to the printer
// as PDF) embeds the glyphs of each face it uses, and a face's hinting programs make that slow: each
// glyph's outline is loaded through them. DejaVu Sans, the reports' usual face, is therefore drawn
// through a copy of it that this process makes once without those programs: the same glyphs under
// the same numbers, the same outlines, widths, character map and shaping tables, so a page looks,
// measures and reads back (as text) the same.

#include <QByteArray>
#include <QString>

class QRawFont;

namespace rapor {

// The family to draw the template's face with: the process's hint-free copy for upright DejaVu
// Sans (regular or bold); any other face, or DejaVu Sans when no copy could be made, as it is.
QString cizimAilesi(const QString &aile, bool italik);

// A TrueType font made of the tables of the given one without its hinting programs (the font
// program, the control-value program and table, the glyphs' instructions, the tables of hinted
// widths), named after the given family. Empty when the font is no TrueType font.
QByteArray ipucsuzKopya(const QRawFont &kaynak, const QString &aile);

} // namespace rapor
