#pragma once

// A picture shown as a window's background, read at no more than the screen's size: a photo of
// 6000 x 4000 pixels is decoded straight to a screenful (a JPEG at a fraction of its size), never
// whole into memory. The appearance window stores the till's background this way, and the till
// reads the stored file (which an older version, a person or a restored backup may have left
// larger) the same way.

#include <QImage>
#include <QSize>

class QString;
class QWidget;

namespace ekranresmi {

// The largest picture read at all: 100 million pixels, 400 MB when a format that cannot be
// decoded scaled is read whole. A JPEG whose decoder keeps every coefficient at once, whatever
// size it decodes to (a progressive one), is read only while those fit in the same 400 MB.
inline constexpr qint64 EnCokPiksel = 100000000;
inline constexpr qint64 EnCokBellek = EnCokPiksel * 4;

// CokBellek: a JPEG within the pixels whose decoder would keep more than EnCokBellek.
enum class Sonuc { Okundu, CokBuyuk, CokBellek, Acilamadi };

struct Okunan
{
    Sonuc sonuc = Sonuc::Acilamadi;
    // No larger than the size asked, its proportions kept; null unless read.
    QImage resim;
    // The picture's own size as its file gives it, turned as it is shown; invalid when the file
    // gives none.
    QSize boyut;
};

// The screen the widget is on (the primary screen before it is shown), in its own pixels.
QSize ekranBoyu(const QWidget *widget);

// Reads the picture in the file at no more than enCok (an invalid enCok: at its own size), turned
// as its orientation tag says. A picture of more than EnCokPiksel pixels, or a JPEG that would
// take more than EnCokBellek to decode, is refused before anything of it is decoded, and so is a
// JPEG whose data cannot hold the size its header declares (Acilamadi, as for any file damaged
// past reading).
Okunan oku(const QString &dosya, const QSize &enCok);

} // namespace ekranresmi
