#pragma once

// Laying a report out into pages: the prepared document that every output (screen, printer,
// PDF, pictures, exports) draws from.

#include "report/rapor.h"

#include <QDateTime>
#include <QHash>

namespace rapor {

// The resolution texts are measured at when a report is laid out; a page drawn at another one
// lays its texts out there and is scaled (sayfaResmi), so that a line breaks and stands where
// the layout measured it.
constexpr double OlcumDpi = 720.0;

struct HazirOge
{
    NesneTuru tur = NesneTuru::Memo;
    QString ad; // the template object it came from
    BandTuru band = BandTuru::AnaVeri;
    QRectF alan; // on the page, mm
    // The frame and back colour reach this much lower than alan, mm: a cell of a row that grew
    // for another cell's text (the text stays in alan).
    double altUzama = 0;
    Bicim bicim;
    QString metin; // shown text; for barcodes the code
    QString barkodTuru;
    bool barkodMetni = true;
    bool barkodGecerli = false; // false: the code is printed as text
    QImage resim;
    bool oranKoru = true;
};

struct HazirSayfa
{
    QSizeF boyut; // mm
    QVector<HazirOge> ogeler;
};

struct HazirRapor
{
    QString ad;
    QString baslik;
    QVector<HazirSayfa> sayfalar;
    // The name readers see (document titles): the report's title, else its id.
    QString baslikMetni() const { return baslik.isEmpty() ? ad : baslik; }
    // All the texts of one page, top to bottom and left to right (find, text exports).
    QStringList sayfaMetinleri(int sayfa) const;
};

// Where the rows of a report's queries come from (the report data file, in the programs).
class VeriKaynagi
{
public:
    virtual ~VeriKaynagi() = default;
    virtual bool oku(const Baglanti &baglanti, const Sorgu &sorgu, VeriKumesi *sonuc, QString *hata) = 0;
};

// Data sets by query name (upper-cased). Rows saved in the report come first; a query
// without them is read through the source. Failures are collected in *hatalar.
using VeriKumeleri = QHash<QString, VeriKumesi>;
VeriKumeleri verileriTopla(const Rapor &rapor, VeriKaynagi *kaynak, QStringList *hatalar = nullptr);

struct DizgiSecenekleri
{
    // For memos showing the date and time of a report that carries no moment of its own.
    QDateTime an = QDateTime::currentDateTime();
};

HazirRapor diz(const Rapor &rapor, const VeriKumeleri &veriler, const DizgiSecenekleri &secenekler = {});

// Whether a code can be drawn as that kind of barcode (digits and a right check digit).
bool barkodGecerliMi(const QString &tur, const QString &kod);

} // namespace rapor
