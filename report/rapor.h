#pragma once

// The report template model and its file format.
//
// A template (and a wired report, which is the same thing with its bindings and texts
// filled in) is an XML file of our own, kept under the ".fr3" names. Units are millimetres.
//
//   <rapor ad="vel_satis" baslik="Satış Fişi" surum="1">   (baslik: the title of exports)
//     <veri ad="Data">
//       <baglanti ad="Baglanti" dosya="/program/FRData.mdb"/>
//       <sorgu ad="tablo_glr" baglanti="Baglanti" sql="Select * from TABLO_GLR">
//         <kayitlar>                          (optional: rows saved with a report file)
//           <alan ad="S1"/> <alan ad="S2"/>
//           <satir><d>869…</d><d>SÜT</d></satir>
//         </kayitlar>
//       </sorgu>
//     </veri>
//     <sayfa ad="Page1" genislik="80" yukseklik="200" sol="2" ust="2" sag="2" alt="2" sonsuz="1">
//       <band ad="MasterData1" tur="anaVeri" yukseklik="5" veriKumesi="TABLO_GLR">
//         <memo ad="Memo2" x="0" y="0" genislik="40" yukseklik="5" metin="[TABLO_GLR.&quot;S2&quot;]"
//               yaziTipi="DejaVu Sans" punto="8" kalin="1" italik="0" yatay="sol|orta|sag"
//               dikey="ust|orta|alt" sarma="1" esnek="0" duz="0" cerceve="sol ust sag alt"
//               cizgi="0.2" renk="#000000" zemin="#ffffff" kod="0" sistem=""/>
//         <barkod ad="BarCode1" x y genislik yukseklik tur="EAN13|EAN8|CODE128|OTOMATIK"
//         ifade="&lt;tablo_glr.&quot;s1&quot;&gt;"
//                 metinGoster="1"/>
//         <resim ad="Picture1" x y genislik yukseklik oranKoru="1">base64 PNG</resim>
//       </band>
//     </sayfa>
//   </rapor>
//
// Band kinds: raporBasligi (once, at the top), sayfaBasligi (every page), anaVeri (once per row
// of its data set), sayfaAltligi (bottom of every page), ozet (once, after the last row).
// A memo's text is shown as written, unless the whole text is one field reference of the form
// [TABLE."FIELD"]; then it shows that field of the current row (names matched without regard
// to case). Nothing else in a text is ever evaluated, and a memo marked duz="1" (a literal text
// the program wrote into it) is never read as a reference at all. A memo with `sistem` shows its text
// followed by the page number ("sayfa"), the page count ("sayfaSayisi"), both as "N / M"
// ("sayfaToplam"), or the date ("tarih") or time ("saat") of the report: the attribute
// an="yyyy-MM-ddTHH:mm:ss" of <rapor> in a made report, else the moment it is laid out.
// A memo that does not wrap (sarma="0") shows what fits its box on its one line, an ellipsis
// ("…") where its text was cut, except a figure (digits with thousands dots and a decimal comma)
// or a code (kod="1"): that one is printed in a smaller type as far as half its own size and,
// wider still, wrapped at any character at that size, the memo and its band growing downwards.
// No digit of an amount or a barcode is ever cut.

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace rapor {

enum class BandTuru { RaporBasligi, SayfaBasligi, AnaVeri, SayfaAltligi, Ozet };
enum class NesneTuru { Memo, Barkod, Resim };

enum Kenar { KenarSol = 1, KenarUst = 2, KenarSag = 4, KenarAlt = 8 };

struct Bicim
{
    QString yaziTipi = QStringLiteral("DejaVu Sans");
    double punto = 9;
    bool kalin = false;
    bool italik = false;
    Qt::Alignment hizalama = Qt::AlignLeft | Qt::AlignTop;
    bool sarma = true;
    int cerceve = 0;    // Kenar flags
    double cizgi = 0.2; // frame line width, mm
    QColor renk = Qt::black;
    QColor zemin; // invalid: transparent
    // A code (barcode, receipt or customer number): exported as text whatever its length, never
    // as a number that would lose its leading zeros or gain thousands separators.
    bool kod = false;
    // Set by the layout, never read from a template: a figure or code too long for its box even in
    // the smallest type it may shrink to is wrapped there at any character (it has no blanks to
    // wrap at), the memo growing downwards to hold it.
    bool harfteSar = false;
    bool operator==(const Bicim &) const = default;
};

struct Nesne
{
    NesneTuru tur = NesneTuru::Memo;
    QString ad;
    QRectF alan; // relative to the band, mm
    Bicim bicim;
    QString metin;      // memo text, or the barcode's expression
    bool esnek = false; // memo grows downwards to fit its text
    bool duz = false;   // memo: a literal text, shown as it is even when it looks like [T."F"]
    QString sistem;     // memo: page number, page count, date (see above)
    QString barkodTuru = QStringLiteral("EAN13");
    bool barkodMetni = true;
    QImage resim;
    bool oranKoru = true;
};

struct Band
{
    BandTuru tur = BandTuru::AnaVeri;
    QString ad;
    double yukseklik = 5;
    QString veriKumesi; // data bands: the query's name
    QVector<Nesne> nesneler;
};

struct Sayfa
{
    QString ad = QStringLiteral("Page1");
    QSizeF boyut{210, 297};
    QMarginsF kenar{10, 10, 10, 10};
    bool sonsuz = false; // the page grows with its content (till receipts)
    QVector<Band> bandlar;
};

struct VeriKumesi
{
    QStringList alanlar;
    QVector<QStringList> satirlar;
    // Position of a field, matched without regard to case; -1 when absent.
    int alanSirasi(const QString &alan) const;
    bool operator==(const VeriKumesi &) const = default;
};

struct Baglanti
{
    QString ad = QStringLiteral("Baglanti");
    QString dosya; // the report data file
};

struct Sorgu
{
    QString ad;
    QString baglanti = QStringLiteral("Baglanti");
    QString sql;
    // Rows saved with the report, so that it shows what it was made with.
    std::optional<VeriKumesi> kayitlar;
};

// A field reference written in a memo ([T."F"]) or a barcode (<T."F"> or [T."F"]).
struct AlanReferansi
{
    QString tablo;
    QString alan;
};
std::optional<AlanReferansi> alanReferansi(const QString &metin);
QString memoAlanMetni(const QString &tablo, const QString &alan);   // [TABLO."ALAN"]
QString barkodAlanMetni(const QString &tablo, const QString &alan); // <tablo."alan">

class Rapor
{
public:
    QString ad;
    QString baslik; // the report's name as readers see it (PDF title); empty: the id
    // The moment a made report stands for (a sale's receipt: the sale), shown by its date and
    // time memos wherever and whenever it is opened; invalid in a template, which then shows
    // the moment it is laid out.
    QDateTime an;
    QString veriSayfasi = QStringLiteral("Data");
    QVector<Baglanti> baglantilar;
    QVector<Sorgu> sorgular;
    QVector<Sayfa> sayfalar;

    // Whole file in or out; false with the reason in *hata.
    bool yukle(const QString &yol, QString *hata = nullptr);
    bool kaydet(const QString &yol, QString *hata = nullptr) const;
    bool xmldenOku(const QByteArray &xml, QString *hata = nullptr);
    QByteArray xml() const;

    // Lookups by name, without regard to case; null when absent.
    Nesne *nesneBul(const QString &ad);
    Band *bandBul(const QString &ad);
    Sorgu *sorguBul(const QString &ad);
    Baglanti *baglantiBul(const QString &ad);
    const Nesne *nesneBul(const QString &ad) const;
    const Sorgu *sorguBul(const QString &ad) const;
    const Baglanti *baglantiBul(const QString &ad) const;
    bool veriSayfasiVar() const { return !veriSayfasi.isEmpty(); }
};

bool ayniAd(const QString &a, const QString &b);

} // namespace rapor
