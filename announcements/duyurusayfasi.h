#pragma once

// The announcements page before it is parsed: its text, and what its markup would ask of the
// text engine, counted in one pass over the characters. The engine's parse and layout cost
// grows faster than the page: many pictures in one paragraph, elements nested thousands deep
// (tables double the layout's work at every level) or thousands of style rules can hold a
// computer for minutes with a page of a few kilobytes. A page over these limits is refused
// before anything parses it.
//
// The count reads tags as the text engine does (comments, declarations, quoted attribute values,
// the engine's implied table and row around a stray cell, paragraphs and list items that do not
// nest in themselves, elements that hold nothing), so that the nesting it finds is never below
// what the engine would build; where the two could differ it counts more.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <atomic>
#include <optional>

namespace duyurusayfasi {

struct Isaretleme
{
    qsizetype etiket = 0;         // elements opened
    qsizetype resim = 0;          // pictures
    qsizetype derinlik = 0;       // the deepest nesting of elements
    qsizetype tabloDerinligi = 0; // the deepest nesting of tables
    qsizetype stilKurali = 0;     // opening braces: an upper bound of the style rules
};

inline constexpr qsizetype EnCokEtiket = 4000;
inline constexpr qsizetype EnCokResim = 100;
inline constexpr qsizetype EnDerinIcIce = 64;
inline constexpr qsizetype EnDerinTablo = 4;
inline constexpr qsizetype EnCokStilKurali = 1000;

Isaretleme isaretlemeyiOlc(QStringView sayfa);

// The page with every element that holds nothing by its kind (a link, a meta tag, a picture, a
// line break: HTML's void elements) closed where it opens ("<link rel=x>" becomes
// "<link rel=x />"), and nothing else changed. A page need not close them, but the text engine
// takes an unclosed link for a parent and shows nothing of what follows it. The page is counted
// as it reads once they are closed, in the same pass: none when it is beyond a limit above (read
// no further than that) or when vazgecildi is set meanwhile (looked at every few thousand
// characters).
std::optional<QString> bosOgeleriKapat(QStringView sayfa, const std::atomic<bool> &vazgecildi);

// True when the page is within every limit above.
bool sinirlarIcinde(const Isaretleme &olcu);

// The page's bytes as text, by the character set the page declares (a byte-order mark or a
// meta tag), else as UTF-8.
QString metneCevir(const QByteArray &sayfa);

} // namespace duyurusayfasi
