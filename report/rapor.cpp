/*
 * Reads and writes report templates as XML. Rapor::xml walks data, pages, bands and objects
 * through small attribute helpers. Rapor::xmldenOku reverses this with a streaming reader: it
 * fills a fresh Rapor and assigns it over *this only when the whole text parsed without a reader
 * error. On read, missing or malformed attributes fall back to defaults or are clamped into range,
 * so a sparse file still gives a usable template. The lookup methods match names
 * case-insensitively and return the first hit, and the field-reference helpers build and recognise
 * the texts that bind a memo or barcode to a query field.
 */
#include "report/rapor.h"

#include "common/dosyayazimi.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rapor {

// The one name comparison used by every lookup here, so "Fatura" and "FATURA" name the same
// object, band, query, connection or field.
bool ayniAd(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Scans field names in order and returns the first case-insensitive match, or -1 when none matches
// (always -1 for a set with no fields).
int VeriKumesi::alanSirasi(const QString &alan) const
{
    for (int i = 0; i < alanlar.size(); ++i)
        if (ayniAd(alanlar.at(i), alan))
            return i;
    return -1;
}

// Splits a whole-text field reference into table and field. Example: [Fatura."Tutar"] gives
// {"Fatura", "Tutar"}, and so does <Fatura."Tutar">. "Toplam: [Fatura."Tutar"]" gives nullopt
// because both patterns are anchored. The table must start with a letter or underscore; the field
// may hold spaces but no quote, bracket or angle bracket.
std::optional<AlanReferansi> alanReferansi(const QString &metin)
{
    // Exactly one reference and nothing around it; every other text is literal.
    static const QRegularExpression memoKalibi(
        QStringLiteral(R"re(^\[([A-Za-z_][A-Za-z0-9_]*)\."([^"\[\]<>]+)"\]$)re"));
    static const QRegularExpression barkodKalibi(
        QStringLiteral(R"re(^<([A-Za-z_][A-Za-z0-9_]*)\."([^"\[\]<>]+)">$)re"));
    // The memo form is tried first; the two forms cannot both match, since they open with
    // different characters.
    QRegularExpressionMatch m = memoKalibi.match(metin);
    if (!m.hasMatch())
        m = barkodKalibi.match(metin);
    if (!m.hasMatch())
        return std::nullopt;
    return AlanReferansi{m.captured(1), m.captured(2)};
}

// Builds the memo form that alanReferansi reads back, e.g. ("Fatura", "Tutar") gives
// [Fatura."Tutar"]. Names are not escaped, so the round trip holds only for names the pattern
// accepts.
QString memoAlanMetni(const QString &tablo, const QString &alan)
{
    return QLatin1Char('[') + tablo + QStringLiteral(".\"") + alan + QStringLiteral("\"]");
}

// Barcode form of the same reference, e.g. <Fatura."Tutar">, which alanReferansi also recognises.
QString barkodAlanMetni(const QString &tablo, const QString &alan)
{
    return QLatin1Char('<') + tablo + QStringLiteral(".\"") + alan + QStringLiteral("\">");
}

namespace {

struct BandAdi
{
    BandTuru tur;
    const char *ad;
};
// The one table that both directions of the band-type conversion scan. A band type without an
// entry here is written as "anaVeri" and so comes back as AnaVeri after a save and load.
constexpr BandAdi BandAdlari[] = {{BandTuru::RaporBasligi, "raporBasligi"},
                                  {BandTuru::SayfaBasligi, "sayfaBasligi"},
                                  {BandTuru::AnaVeri, "anaVeri"},
                                  {BandTuru::SayfaAltligi, "sayfaAltligi"},
                                  {BandTuru::Ozet, "ozet"}};

// A type missing from the table falls back to the main data band's name, which is the same default
// the reader uses.
QString bandTuruAdi(BandTuru tur)
{
    for (const BandAdi &b : BandAdlari)
        if (b.tur == tur)
            return QLatin1String(b.ad);
    return QStringLiteral("anaVeri");
}

// The match is exact and case-sensitive; xmldenOku turns nullopt into AnaVeri.
std::optional<BandTuru> bandTuru(const QString &ad)
{
    for (const BandAdi &b : BandAdlari)
        if (ad == QLatin1String(b.ad))
            return b.tur;
    return std::nullopt;
}

// Keeps up to 10 significant digits in the shortest form, with '.' as the decimal point whatever
// the locale: 210 gives "210" and 0.1 gives "0.1".
QString sayi(double v)
{
    return QString::number(v, 'g', 10);
}

// Also accepts a comma as the decimal separator, so "12,5" reads as 12.5. An absent, empty or
// unparsable value gives varsayilan.
double sayiOku(const QXmlStreamAttributes &a, const char *ad, double varsayilan)
{
    const QStringView v = a.value(QLatin1String(ad));
    if (v.isEmpty())
        return varsayilan;
    bool ok = false;
    const double d = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? d : varsayilan;
}

// Once a value is present, only "1", "evet" or "true" count as true. Any other text, including "0"
// or "TRUE", is false. Only an absent or empty attribute gives varsayilan.
bool evetMi(const QXmlStreamAttributes &a, const char *ad, bool varsayilan)
{
    const QStringView v = a.value(QLatin1String(ad));
    if (v.isEmpty())
        return varsayilan;
    return v == u"1" || v == u"evet" || v == u"true";
}

QString metinOku(const QXmlStreamAttributes &a, const char *ad)
{
    return a.value(QLatin1String(ad)).toString();
}

void alanYaz(QXmlStreamWriter &w, const QRectF &r)
{
    w.writeAttribute(QStringLiteral("x"), sayi(r.x()));
    w.writeAttribute(QStringLiteral("y"), sayi(r.y()));
    w.writeAttribute(QStringLiteral("genislik"), sayi(r.width()));
    w.writeAttribute(QStringLiteral("yukseklik"), sayi(r.height()));
}

// A missing position reads as 0, and a missing size as 20 by 5 mm. Nothing is clamped here, so
// negative values pass through.
QRectF alanOku(const QXmlStreamAttributes &a)
{
    return QRectF(sayiOku(a, "x", 0), sayiOku(a, "y", 0), sayiOku(a, "genislik", 20),
                  sayiOku(a, "yukseklik", 5));
}

// Writes the set edges as space-separated words in the fixed order left, top, right, bottom.
// Example: left plus bottom gives "sol alt"; no edges give an empty string.
QString cerceveMetni(int c)
{
    QStringList parcalar;
    if (c & KenarSol)
        parcalar << QStringLiteral("sol");
    if (c & KenarUst)
        parcalar << QStringLiteral("ust");
    if (c & KenarSag)
        parcalar << QStringLiteral("sag");
    if (c & KenarAlt)
        parcalar << QStringLiteral("alt");
    return parcalar.join(QLatin1Char(' '));
}

// Reverses cerceveMetni and also accepts "hepsi" for all four edges. Unknown words are ignored and
// repeated words change nothing, so "sol sol foo" reads as left only.
int cerceveOku(const QString &metin)
{
    int c = 0;
    for (const QString &p : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("sol"))
            c |= KenarSol;
        else if (p == QLatin1String("ust"))
            c |= KenarUst;
        else if (p == QLatin1String("sag"))
            c |= KenarSag;
        else if (p == QLatin1String("alt"))
            c |= KenarAlt;
        else if (p == QLatin1String("hepsi"))
            c |= KenarSol | KenarUst | KenarSag | KenarAlt;
    }
    return c;
}

// Font and text colour are written only when they differ from a default-constructed Bicim, while
// size and both alignments are always written. Line width is written only when some edge is set,
// and the back colour only when it is valid.
void bicimYaz(QXmlStreamWriter &w, const Bicim &b)
{
    const Bicim v;
    if (b.yaziTipi != v.yaziTipi)
        w.writeAttribute(QStringLiteral("yaziTipi"), b.yaziTipi);
    w.writeAttribute(QStringLiteral("punto"), sayi(b.punto));
    if (b.kalin)
        w.writeAttribute(QStringLiteral("kalin"), QStringLiteral("1"));
    if (b.italik)
        w.writeAttribute(QStringLiteral("italik"), QStringLiteral("1"));
    // The centre flag is checked before the right flag; any other horizontal flag, justify
    // included, is written as "sol".
    const Qt::Alignment yatay = b.hizalama & Qt::AlignHorizontal_Mask;
    w.writeAttribute(QStringLiteral("yatay"), yatay & Qt::AlignHCenter ? QStringLiteral("orta")
                                              : yatay & Qt::AlignRight ? QStringLiteral("sag")
                                                                       : QStringLiteral("sol"));
    const Qt::Alignment dikey = b.hizalama & Qt::AlignVertical_Mask;
    w.writeAttribute(QStringLiteral("dikey"), dikey & Qt::AlignVCenter  ? QStringLiteral("orta")
                                              : dikey & Qt::AlignBottom ? QStringLiteral("alt")
                                                                        : QStringLiteral("ust"));
    if (!b.sarma)
        w.writeAttribute(QStringLiteral("sarma"), QStringLiteral("0"));
    if (b.cerceve) {
        w.writeAttribute(QStringLiteral("cerceve"), cerceveMetni(b.cerceve));
        w.writeAttribute(QStringLiteral("cizgi"), sayi(b.cizgi));
    }
    if (b.renk != v.renk)
        w.writeAttribute(QStringLiteral("renk"), b.renk.name());
    if (b.zemin.isValid())
        w.writeAttribute(QStringLiteral("zemin"), b.zemin.name());
    if (b.kod)
        w.writeAttribute(QStringLiteral("kod"), QStringLiteral("1"));
}

Bicim bicimOku(const QXmlStreamAttributes &a)
{
    Bicim b;
    const QString yazi = metinOku(a, "yaziTipi");
    if (!yazi.isEmpty())
        b.yaziTipi = yazi;
    b.punto = qBound(1.0, sayiOku(a, "punto", b.punto), 200.0);
    b.kalin = evetMi(a, "kalin", false);
    b.italik = evetMi(a, "italik", false);
    const QString yatay = metinOku(a, "yatay");
    const QString dikey = metinOku(a, "dikey");
    Qt::Alignment h = yatay == QLatin1String("orta")  ? Qt::AlignHCenter
                      : yatay == QLatin1String("sag") ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    Qt::Alignment d = dikey == QLatin1String("orta")  ? Qt::AlignVCenter
                      : dikey == QLatin1String("alt") ? Qt::AlignBottom
                                                      : Qt::AlignTop;
    b.hizalama = h | d;
    b.sarma = evetMi(a, "sarma", true);
    b.cerceve = cerceveOku(metinOku(a, "cerceve"));
    b.cizgi = qBound(0.05, sayiOku(a, "cizgi", b.cizgi), 5.0);
    const QColor renk(metinOku(a, "renk"));
    if (renk.isValid())
        b.renk = renk;
    const QColor zemin(metinOku(a, "zemin"));
    if (zemin.isValid())
        b.zemin = zemin;
    b.kod = evetMi(a, "kod", false);
    return b;
}

// One element per object type. A barcode's text goes under "ifade", and an image is stored as
// base64 PNG in the element's text rather than as an attribute.
void nesneYaz(QXmlStreamWriter &w, const Nesne &n)
{
    switch (n.tur) {
    case NesneTuru::Memo:
        w.writeStartElement(QStringLiteral("memo"));
        w.writeAttribute(QStringLiteral("ad"), n.ad);
        alanYaz(w, n.alan);
        w.writeAttribute(QStringLiteral("metin"), n.metin);
        bicimYaz(w, n.bicim);
        if (n.esnek)
            w.writeAttribute(QStringLiteral("esnek"), QStringLiteral("1"));
        if (n.duz)
            w.writeAttribute(QStringLiteral("duz"), QStringLiteral("1"));
        if (!n.sistem.isEmpty())
            w.writeAttribute(QStringLiteral("sistem"), n.sistem);
        w.writeEndElement();
        break;
    case NesneTuru::Barkod:
        w.writeStartElement(QStringLiteral("barkod"));
        w.writeAttribute(QStringLiteral("ad"), n.ad);
        alanYaz(w, n.alan);
        w.writeAttribute(QStringLiteral("tur"), n.barkodTuru);
        w.writeAttribute(QStringLiteral("ifade"), n.metin);
        w.writeAttribute(QStringLiteral("metinGoster"),
                         n.barkodMetni ? QStringLiteral("1") : QStringLiteral("0"));
        bicimYaz(w, n.bicim);
        w.writeEndElement();
        break;
    case NesneTuru::Resim: {
        w.writeStartElement(QStringLiteral("resim"));
        w.writeAttribute(QStringLiteral("ad"), n.ad);
        alanYaz(w, n.alan);
        w.writeAttribute(QStringLiteral("oranKoru"), n.oranKoru ? QStringLiteral("1") : QStringLiteral("0"));
        // A null image writes no text, and nesneOku then leaves resim null.
        if (!n.resim.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            n.resim.save(&buffer, "PNG");
            w.writeCharacters(QString::fromLatin1(png.toBase64()));
        }
        w.writeEndElement();
        break;
    }
    }
}

// Expects the reader on the start of a memo, barkod or resim element. It reads that element
// through to its end, so the caller's next readNextStartElement moves on to the next sibling. Any
// name other than memo or barkod is read as an image, and the function always returns true.
bool nesneOku(QXmlStreamReader &r, Nesne *n)
{
    const QXmlStreamAttributes a = r.attributes();
    n->ad = metinOku(a, "ad");
    n->alan = alanOku(a);
    n->bicim = bicimOku(a);
    if (r.name() == u"memo") {
        n->tur = NesneTuru::Memo;
        n->metin = metinOku(a, "metin");
        n->esnek = evetMi(a, "esnek", false);
        n->duz = evetMi(a, "duz", false);
        n->sistem = metinOku(a, "sistem");
        r.skipCurrentElement();
    } else if (r.name() == u"barkod") {
        n->tur = NesneTuru::Barkod;
        n->metin = metinOku(a, "ifade");
        const QString tur = metinOku(a, "tur");
        // An empty type reads as EAN13; any other type is upper-cased, e.g. "ean8" becomes "EAN8".
        n->barkodTuru = tur.isEmpty() ? QStringLiteral("EAN13") : tur.toUpper();
        n->barkodMetni = evetMi(a, "metinGoster", true);
        r.skipCurrentElement();
    } else {
        n->tur = NesneTuru::Resim;
        n->oranKoru = evetMi(a, "oranKoru", true);
        // Child elements are skipped and surrounding whitespace is trimmed. Data that does not
        // decode as PNG leaves a null image.
        const QString veri = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (!veri.isEmpty())
            n->resim = QImage::fromData(QByteArray::fromBase64(veri.toLatin1()), "PNG");
    }
    return true;
}

// Writes all field names first, then each row as <satir> holding one <d> per value in order. This
// puts every <alan> before any row, which the reader's padding depends on.
void kayitlariYaz(QXmlStreamWriter &w, const VeriKumesi &k)
{
    w.writeStartElement(QStringLiteral("kayitlar"));
    for (const QString &alan : k.alanlar) {
        w.writeStartElement(QStringLiteral("alan"));
        w.writeAttribute(QStringLiteral("ad"), alan);
        w.writeEndElement();
    }
    for (const QStringList &satir : k.satirlar) {
        w.writeStartElement(QStringLiteral("satir"));
        for (const QString &d : satir)
            w.writeTextElement(QStringLiteral("d"), d);
        w.writeEndElement();
    }
    w.writeEndElement();
}

// Reads up to the end of the kayitlar element. Padding uses the field count known when a row is
// read, so rows are only padded correctly when the fields come first. A row longer than the field
// list is kept whole.
void kayitlariOku(QXmlStreamReader &r, VeriKumesi *k)
{
    while (r.readNextStartElement()) {
        if (r.name() == u"alan") {
            k->alanlar << r.attributes().value(QLatin1String("ad")).toString();
            r.skipCurrentElement();
        } else if (r.name() == u"satir") {
            QStringList satir;
            while (r.readNextStartElement()) {
                if (r.name() == u"d")
                    satir << r.readElementText();
                else
                    r.skipCurrentElement();
            }
            // A short row is padded, so every row has a value per field.
            while (satir.size() < k->alanlar.size())
                satir << QString();
            k->satirlar << satir;
        } else {
            r.skipCurrentElement();
        }
    }
}

} // namespace

// Writes an indented document with surum="1" on the root. The moment is written in ISO form only
// when valid, and the data section only when veriSayfasiVar() is true. Attributes are emitted only
// for set values, so a round trip through xmldenOku restores the same defaults.
QByteArray Rapor::xml() const
{
    QByteArray cikti;
    QXmlStreamWriter w(&cikti);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("rapor"));
    w.writeAttribute(QStringLiteral("ad"), ad);
    if (!baslik.isEmpty())
        w.writeAttribute(QStringLiteral("baslik"), baslik);
    w.writeAttribute(QStringLiteral("surum"), QStringLiteral("1"));
    if (an.isValid())
        w.writeAttribute(QStringLiteral("an"), an.toString(Qt::ISODate));
    if (veriSayfasiVar()) {
        w.writeStartElement(QStringLiteral("veri"));
        w.writeAttribute(QStringLiteral("ad"), veriSayfasi);
        for (const Baglanti &b : baglantilar) {
            w.writeStartElement(QStringLiteral("baglanti"));
            w.writeAttribute(QStringLiteral("ad"), b.ad);
            w.writeAttribute(QStringLiteral("dosya"), b.dosya);
            w.writeEndElement();
        }
        for (const Sorgu &s : sorgular) {
            w.writeStartElement(QStringLiteral("sorgu"));
            w.writeAttribute(QStringLiteral("ad"), s.ad);
            w.writeAttribute(QStringLiteral("baglanti"), s.baglanti);
            w.writeAttribute(QStringLiteral("sql"), s.sql);
            // The saved rows of a query sit inside its element and are read back into
            // Sorgu::kayitlar.
            if (s.kayitlar)
                kayitlariYaz(w, *s.kayitlar);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    for (const Sayfa &s : sayfalar) {
        w.writeStartElement(QStringLiteral("sayfa"));
        w.writeAttribute(QStringLiteral("ad"), s.ad);
        w.writeAttribute(QStringLiteral("genislik"), sayi(s.boyut.width()));
        w.writeAttribute(QStringLiteral("yukseklik"), sayi(s.boyut.height()));
        w.writeAttribute(QStringLiteral("sol"), sayi(s.kenar.left()));
        w.writeAttribute(QStringLiteral("ust"), sayi(s.kenar.top()));
        w.writeAttribute(QStringLiteral("sag"), sayi(s.kenar.right()));
        w.writeAttribute(QStringLiteral("alt"), sayi(s.kenar.bottom()));
        if (s.sonsuz)
            w.writeAttribute(QStringLiteral("sonsuz"), QStringLiteral("1"));
        for (const Band &b : s.bandlar) {
            w.writeStartElement(QStringLiteral("band"));
            w.writeAttribute(QStringLiteral("ad"), b.ad);
            w.writeAttribute(QStringLiteral("tur"), bandTuruAdi(b.tur));
            w.writeAttribute(QStringLiteral("yukseklik"), sayi(b.yukseklik));
            if (!b.veriKumesi.isEmpty())
                w.writeAttribute(QStringLiteral("veriKumesi"), b.veriKumesi);
            for (const Nesne &n : b.nesneler)
                nesneYaz(w, n);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return cikti;
}

// Parses into a local Rapor, so on any failure *this is left exactly as it was.
bool Rapor::xmldenOku(const QByteArray &xmlMetni, QString *hata)
{
    Rapor yeni;
    // Cleared so that a file with no veri element leaves the data page name empty. A veri element
    // without a name gets "Data".
    yeni.veriSayfasi.clear();
    QXmlStreamReader r(xmlMetni);
    // The first element must be the rapor root; anything else is rejected before any reading.
    if (!r.readNextStartElement() || r.name() != u"rapor") {
        if (hata)
            *hata = QStringLiteral("RAPOR DOSYASI OKUNAMADI: BİÇİM TANINMADI.");
        return false;
    }
    yeni.ad = r.attributes().value(QLatin1String("ad")).toString();
    yeni.baslik = r.attributes().value(QLatin1String("baslik")).toString();
    // A missing or unparsable moment gives an invalid QDateTime, which xml() then leaves out.
    yeni.an = QDateTime::fromString(r.attributes().value(QLatin1String("an")).toString(), Qt::ISODate);
    while (r.readNextStartElement()) {
        if (r.name() == u"veri") {
            yeni.veriSayfasi = r.attributes().value(QLatin1String("ad")).toString();
            if (yeni.veriSayfasi.isEmpty())
                yeni.veriSayfasi = QStringLiteral("Data");
            while (r.readNextStartElement()) {
                const QXmlStreamAttributes a = r.attributes();
                if (r.name() == u"baglanti") {
                    yeni.baglantilar << Baglanti{metinOku(a, "ad"), metinOku(a, "dosya")};
                    r.skipCurrentElement();
                } else if (r.name() == u"sorgu") {
                    Sorgu s;
                    s.ad = metinOku(a, "ad");
                    s.baglanti = metinOku(a, "baglanti");
                    s.sql = metinOku(a, "sql");
                    while (r.readNextStartElement()) {
                        if (r.name() == u"kayitlar") {
                            VeriKumesi k;
                            kayitlariOku(r, &k);
                            s.kayitlar = k;
                        } else {
                            r.skipCurrentElement();
                        }
                    }
                    yeni.sorgular << s;
                } else {
                    r.skipCurrentElement();
                }
            }
        } else if (r.name() == u"sayfa") {
            const QXmlStreamAttributes a = r.attributes();
            Sayfa s;
            s.ad = metinOku(a, "ad");
            // The page size is clamped to 10..5000 mm per side with A4 (210 by 297) as the
            // default, and negative margins become 0. Example: genislik="-3" reads as 10.
            s.boyut = QSizeF(qBound(10.0, sayiOku(a, "genislik", 210), 5000.0),
                             qBound(10.0, sayiOku(a, "yukseklik", 297), 5000.0));
            s.kenar = QMarginsF(qMax(0.0, sayiOku(a, "sol", 10)), qMax(0.0, sayiOku(a, "ust", 10)),
                                qMax(0.0, sayiOku(a, "sag", 10)), qMax(0.0, sayiOku(a, "alt", 10)));
            s.sonsuz = evetMi(a, "sonsuz", false);
            while (r.readNextStartElement()) {
                if (r.name() != u"band") {
                    r.skipCurrentElement();
                    continue;
                }
                const QXmlStreamAttributes ba = r.attributes();
                Band b;
                b.ad = metinOku(ba, "ad");
                // An unknown or missing band type becomes AnaVeri, and the band height is clamped
                // to 0..5000 with 5 as the default.
                b.tur = bandTuru(metinOku(ba, "tur")).value_or(BandTuru::AnaVeri);
                b.yukseklik = qBound(0.0, sayiOku(ba, "yukseklik", 5), 5000.0);
                b.veriKumesi = metinOku(ba, "veriKumesi");
                while (r.readNextStartElement()) {
                    if (r.name() == u"memo" || r.name() == u"barkod" || r.name() == u"resim") {
                        Nesne n;
                        nesneOku(r, &n);
                        b.nesneler << n;
                    } else {
                        r.skipCurrentElement();
                    }
                }
                s.bandlar << b;
            }
            yeni.sayfalar << s;
        } else {
            r.skipCurrentElement();
        }
    }
    // Reader errors are checked only after the loop, so malformed XML anywhere rejects the whole
    // file. The error message carries the reader's line.
    if (r.hasError()) {
        if (hata)
            *hata = QStringLiteral("RAPOR DOSYASI OKUNAMADI: %1 (SATIR %2)")
                        .arg(r.errorString())
                        .arg(r.lineNumber());
        return false;
    }
    *this = std::move(yeni);
    return true;
}

// Reads the whole file and hands it to xmldenOku; only a failed open is reported here.
bool Rapor::yukle(const QString &yol, QString *hata)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        if (hata)
            *hata = QStringLiteral("RAPOR DOSYASI AÇILAMADI: %1").arg(yol);
        return false;
    }
    return xmldenOku(dosya.readAll(), hata);
}

bool Rapor::kaydet(const QString &yol, QString *hata) const
{
    // A template is read by every till of the folder: a new one has the usual mode.
    return dosyayazimi::yaz(yol, xml(), hata, DosyaYazimi::Kip::Olagan);
}

// Searches pages, then bands, then objects in order and returns the first case-insensitive match.
// The pointer refers into the vectors, so any change that reallocates them invalidates it.
Nesne *Rapor::nesneBul(const QString &nesneAdi)
{
    for (Sayfa &s : sayfalar)
        for (Band &b : s.bandlar)
            for (Nesne &n : b.nesneler)
                if (ayniAd(n.ad, nesneAdi))
                    return &n;
    return nullptr;
}

// Reuses the non-const search; the const_cast is only for the walk, which changes nothing.
const Nesne *Rapor::nesneBul(const QString &nesneAdi) const
{
    return const_cast<Rapor *>(this)->nesneBul(nesneAdi);
}

// First band whose name matches case-insensitively, across all pages; nullptr when none does.
Band *Rapor::bandBul(const QString &bandAdi)
{
    for (Sayfa &s : sayfalar)
        for (Band &b : s.bandlar)
            if (ayniAd(b.ad, bandAdi))
                return &b;
    return nullptr;
}

// First query whose name matches case-insensitively; nullptr when none does.
Sorgu *Rapor::sorguBul(const QString &sorguAdi)
{
    for (Sorgu &s : sorgular)
        if (ayniAd(s.ad, sorguAdi))
            return &s;
    return nullptr;
}

const Sorgu *Rapor::sorguBul(const QString &sorguAdi) const
{
    return const_cast<Rapor *>(this)->sorguBul(sorguAdi);
}

// First connection whose name matches case-insensitively; nullptr when none does.
Baglanti *Rapor::baglantiBul(const QString &baglantiAdi)
{
    for (Baglanti &b : baglantilar)
        if (ayniAd(b.ad, baglantiAdi))
            return &b;
    return nullptr;
}

const Baglanti *Rapor::baglantiBul(const QString &baglantiAdi) const
{
    return const_cast<Rapor *>(this)->baglantiBul(baglantiAdi);
}

} // namespace rapor
