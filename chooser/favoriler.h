#pragma once

// The till's favourite slots. Three single-row tables, one per set of favourite buttons:
// FAVORILER (first text grid, 30 slots), GFAVORILER (second text grid, 30) and RESFAVORILER
// (picture buttons, 18). Slot N is the pair hizliurunN (the product's name) and hizliurunkoduN
// (its barcode); an empty slot holds "ÜRÜN YOK" and "-". The row is addressed by favori_id.
//
// The chooser writes one slot at a time (name and barcode in one update); the till reads the
// names for its captions and reads a slot's barcode at the moment a button is pressed; the
// reset writes the empty value into every slot of the three tables in one transaction.

#include <QString>
#include <QVector>

#include <optional>

class VeriBaglanti;

enum class FavoriGrubu { Birinci, Ikinci, Resimli };

namespace favori {

inline const QString bosAd = QStringLiteral("ÜRÜN YOK");
inline const QString bosKod = QStringLiteral("-");

QString tablo(FavoriGrubu grup);   // FAVORILER, GFAVORILER, RESFAVORILER
QString anahtar(FavoriGrubu grup); // FAVORI, GFAVORI, RESFAVORI
int slotSayisi(FavoriGrubu grup);  // 30, 30, 18

// Writes the product into slot n (1-based) of the set; false when n is out of range or the
// update failed (the data-access object has reported it).
bool yaz(VeriBaglanti &vb, FavoriGrubu grup, int n, const QString &ad, const QString &barkod);

// The barcode held by slot n now (the last row read wins); empty when the table has no row.
QString barkodOku(VeriBaglanti &vb, FavoriGrubu grup, int n);

// One slot: the product's name and barcode.
struct Slot
{
    QString ad;
    QString barkod;
};
// Every slot of the set as the last row holds it; none when the table has no row or cannot be
// read (the buttons then keep what they show).
std::optional<QVector<Slot>> slotlar(VeriBaglanti &vb, FavoriGrubu grup);

// Every slot of the three sets back to the empty value, all or nothing; false when a write
// failed (nothing is changed then).
bool hepsiniSifirla(VeriBaglanti &vb);

} // namespace favori
