#include "report/disaaktar.h"
#include "common/calismakitabi.h"
#include "common/dosyayazimi.h"
#include "report/cizim.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace rapor {

bool araligiDuzelt(const HazirRapor &rapor, int *ilk, int *son)
{
    if (rapor.sayfalar.isEmpty())
        return false;
    const int n = int(rapor.sayfalar.size());
    if (*son < 0 || *son >= n)
        *son = n - 1;
    *ilk = qBound(0, *ilk, *son);
    return true;
}

namespace {

bool yaz(const QString &yol, const QByteArray &veri, QString *hata)
{
    return dosyayazimi::yaz(yol, veri, hata);
}

bool bosRapor(QString *hata)
{
    if (hata)
        *hata = QStringLiteral("RAPORDA SAYFA YOK.");
    return false;
}

// A barcode or picture as a small PNG, for formats that carry pictures.
QByteArray ogeResmi(const HazirOge &o, double dpi, QSize *boyut = nullptr)
{
    HazirSayfa tek{o.alan.size(), {o}};
    tek.ogeler[0].alan.moveTopLeft(QPointF(0, 0));
    tek.ogeler[0].bicim.cerceve = 0;
    const QImage resim = sayfaResmi(tek, dpi);
    if (boyut)
        *boyut = resim.size();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    resim.save(&buffer, "PNG");
    return png;
}

QString mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

// Texts grouped into lines by their top edge, for the formats that have rows.
struct Satir
{
    double ust;
    double yukseklik;
    QVector<const HazirOge *> ogeler;
};

QVector<Satir> satirlar(const HazirSayfa &sayfa, bool baslikAltlikAtla)
{
    QVector<const HazirOge *> ogeler;
    for (const HazirOge &o : sayfa.ogeler) {
        if (o.tur == NesneTuru::Resim || o.metin.isEmpty())
            continue;
        if (baslikAltlikAtla && (o.band == BandTuru::SayfaBasligi || o.band == BandTuru::SayfaAltligi))
            continue;
        ogeler << &o;
    }
    std::stable_sort(ogeler.begin(), ogeler.end(),
                     [](const HazirOge *a, const HazirOge *b) { return a->alan.top() < b->alan.top(); });
    QVector<Satir> sonuc;
    for (const HazirOge *o : ogeler) {
        if (sonuc.isEmpty() || o->alan.top() - sonuc.last().ust > 0.5)
            sonuc << Satir{o->alan.top(), o->alan.height(), {}};
        sonuc.last().ogeler << o;
        sonuc.last().yukseklik = qMax(sonuc.last().yukseklik, o->alan.height());
    }
    for (Satir &s : sonuc)
        std::stable_sort(s.ogeler.begin(), s.ogeler.end(), [](const HazirOge *a, const HazirOge *b) {
            return a->alan.left() < b->alan.left();
        });
    return sonuc;
}

} // namespace

// --- HTML ----------------------------------------------------------------------------------------

bool htmlYaz(const HazirRapor &rapor, const QString &yol, const HtmlSecenekleri &s, int ilk, int son,
             QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
         rapor.baslikMetni().toHtmlEscaped() + QStringLiteral("</title>\n<style>\n") +
         QStringLiteral(
             "body { background: #ffffff; margin: 0; padding: 8px; }\n"
             ".sayfa { position: relative; background: #ffffff; margin-bottom: 8px; border: 1px solid "
             "#c0c0c0; overflow: hidden; }\n"
             ".o { position: absolute; overflow: hidden; box-sizing: border-box; padding: 0.5mm; }\n") +
         (s.ortala ? QStringLiteral(".sayfa { margin-left: auto; margin-right: auto; }\n") : QString()) +
         QStringLiteral("</style>\n</head>\n<body>\n");
    for (int i = ilk; i <= son; ++i) {
        const HazirSayfa &sayfa = rapor.sayfalar.at(i);
        h += QStringLiteral("<div class=\"sayfa\" id=\"sayfa%1\" style=\"%2height: %3;\">\n")
                 .arg(i + 1)
                 .arg(s.sabitGenislik
                          ? QStringLiteral("width: ") + mm(sayfa.boyut.width()) + QStringLiteral("; ")
                          : QString())
                 .arg(mm(sayfa.boyut.height()));
        for (const HazirOge &o : sayfa.ogeler) {
            QString stil = QStringLiteral("left: %1; top: %2; width: %3; height: %4;")
                               .arg(mm(o.alan.left()), mm(o.alan.top()), mm(o.alan.width()),
                                    mm(o.alan.height() + o.altUzama));
            if (o.tur == NesneTuru::Resim || (o.tur == NesneTuru::Barkod && o.barkodGecerli)) {
                h +=
                    QStringLiteral(
                        "<img class=\"o\" style=\"%1\" alt=\"%2\" src=\"data:image/png;base64,%3\">\n")
                        .arg(stil, o.metin.toHtmlEscaped(), QString::fromLatin1(ogeResmi(o, 150).toBase64()));
                continue;
            }
            const Bicim &b = o.bicim;
            stil += QStringLiteral(" font-family: '%1'; font-size: %2pt; color: %3;")
                        .arg(b.yaziTipi.toHtmlEscaped())
                        .arg(b.punto)
                        .arg(b.renk.name());
            if (b.kalin)
                stil += QStringLiteral(" font-weight: bold;");
            if (b.italik)
                stil += QStringLiteral(" font-style: italic;");
            if (b.zemin.isValid())
                stil += QStringLiteral(" background: %1;").arg(b.zemin.name());
            if (b.hizalama & Qt::AlignHCenter)
                stil += QStringLiteral(" text-align: center;");
            else if (b.hizalama & Qt::AlignRight)
                stil += QStringLiteral(" text-align: right;");
            if (!b.sarma)
                stil += QStringLiteral(" white-space: nowrap;");
            else if (b.harfteSar)
                stil += QStringLiteral(" word-break: break-all;");
            const QString kenar = QStringLiteral("%1 solid %2").arg(mm(b.cizgi), b.renk.name());
            if (b.cerceve & KenarSol)
                stil += QStringLiteral(" border-left: ") + kenar + QLatin1Char(';');
            if (b.cerceve & KenarUst)
                stil += QStringLiteral(" border-top: ") + kenar + QLatin1Char(';');
            if (b.cerceve & KenarSag)
                stil += QStringLiteral(" border-right: ") + kenar + QLatin1Char(';');
            if (b.cerceve & KenarAlt)
                stil += QStringLiteral(" border-bottom: ") + kenar + QLatin1Char(';');
            // A cell grown with its row: its frame reaches the row's foot, its text stays.
            if (o.altUzama > 0)
                stil += QStringLiteral(" padding-bottom: ") + mm(0.5 + o.altUzama) + QLatin1Char(';');
            QString metin = o.metin.toHtmlEscaped();
            metin.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            if (metin.isEmpty() && s.bosSatirlar)
                metin = QStringLiteral("&nbsp;");
            h += QStringLiteral("<div class=\"o\" style=\"%1\">%2</div>\n").arg(stil, metin);
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body>\n</html>\n");
    return yaz(yol, h.toUtf8(), hata);
}

// --- Excel ---------------------------------------------------------------------------------------

namespace {

// A number in the shop's form ("1.234,50", "-3", "12,5") without a leading zero to lose. An
// ungrouped run of more than six digits is a code (barcode, receipt, phone or tax number), not
// an amount: the program writes amounts with thousands separators. *ondalik is the number of
// digits after the comma, so the cell shows what the report showed.
std::optional<double> sayiMi(const QString &metin, int *ondalik)
{
    static const QRegularExpression kalip(
        QStringLiteral(R"(^-?(0|[1-9]\d{0,2}(\.\d{3})+|[1-9]\d{0,5})(,\d+)?$)"));
    if (metin.size() > 18 || !kalip.match(metin).hasMatch())
        return std::nullopt;
    QString duz = metin;
    duz.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = duz.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const qsizetype virgul = metin.indexOf(QLatin1Char(','));
    *ondalik = virgul < 0 ? 0 : int(metin.size() - virgul - 1);
    return d;
}

// The spreadsheet's paper number for a page size in millimetres, either way round: A4 (9), A5
// (11), A3 (8), letter (1); 0 (the printer's default) for any other size, such as a receipt roll.
uint8_t kagitNo(const QSizeF &mm)
{
    const double kisa = qMin(mm.width(), mm.height());
    const double uzun = qMax(mm.width(), mm.height());
    const auto yakin = [&](double k, double u) { return qAbs(kisa - k) < 2 && qAbs(uzun - u) < 2; };
    if (yakin(210, 297))
        return 9;
    if (yakin(148, 210))
        return 11;
    if (yakin(297, 420))
        return 8;
    if (yakin(215.9, 279.4))
        return 1;
    return 0;
}

// Cell formats by boldness and decimals, made once per workbook.
class Bicimler
{
public:
    explicit Bicimler(lxw_workbook *kitap) : m_kitap(kitap) {}

    lxw_format *metin(bool kalin) { return bul(kalin, -1); }
    lxw_format *sayi(bool kalin, int ondalik) { return bul(kalin, qBound(0, ondalik, 10)); }

private:
    lxw_format *bul(bool kalin, int ondalik)
    {
        const int anahtar = (ondalik + 1) * 2 + (kalin ? 1 : 0);
        auto it = m_bicimler.find(anahtar);
        if (it != m_bicimler.end())
            return it->second;
        lxw_format *f = nullptr;
        if (kalin || ondalik >= 0) {
            f = workbook_add_format(m_kitap);
            if (kalin)
                format_set_bold(f);
            if (ondalik == 0)
                format_set_num_format(f, "#,##0");
            else if (ondalik > 0)
                format_set_num_format(f, QByteArray("#,##0." + QByteArray(ondalik, '0')).constData());
        }
        m_bicimler.emplace(anahtar, f);
        return f;
    }

    lxw_workbook *m_kitap;
    std::map<int, lxw_format *> m_bicimler;
};

// How many characters wide a column must be to show the text (a number in its cell format).
double karakterGenisligi(const QString &metin)
{
    return metin.size() * 1.1 + 2;
}

} // namespace

bool excelYaz(const HazirRapor &rapor, const QString &yol, const ExcelSecenekleri &s, int ilk, int son,
              QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    // The columns: every distinct left edge of a text in the range, half a millimetre apart.
    std::map<int, int> sutunlar; // left edge in half millimetres -> column
    QVector<QVector<Satir>> sayfaSatirlari;
    for (int i = ilk; i <= son; ++i) {
        sayfaSatirlari << satirlar(rapor.sayfalar.at(i), s.baslikAltlikAtla);
        for (const Satir &satir : sayfaSatirlari.last())
            for (const HazirOge *o : satir.ogeler)
                sutunlar.emplace(qRound(o->alan.left() * 2), 0);
    }
    int n = 0;
    for (auto &[sol, sutun] : sutunlar)
        sutun = n++;

    CalismaKitabi dosya(yol);
    lxw_workbook *kitap = dosya.kitap();
    if (!kitap) {
        if (hata)
            *hata = dosya.hata();
        return false;
    }
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
    Bicimler bicimler(kitap);

    // A column is as wide as the longest text of its rows and headings; titles, page footers
    // and totals spill over their neighbours as they do on paper, unless a column holds
    // nothing else.
    QVector<double> veriGenisligi(n, 0), digerGenislik(n, 0);

    lxw_row_t satirNo = 0;
    for (const QVector<Satir> &sayfaninSatirlari : std::as_const(sayfaSatirlari)) {
        for (int r = 0; r < sayfaninSatirlari.size(); ++r) {
            const Satir &satir = sayfaninSatirlari.at(r);
            if (s.bosSatirlar && r > 0) {
                const Satir &onceki = sayfaninSatirlari.at(r - 1);
                if (satir.ust - (onceki.ust + onceki.yukseklik) > qMax(onceki.yukseklik, 3.0))
                    ++satirNo;
            }
            for (const HazirOge *o : satir.ogeler) {
                const int sutun = sutunlar.at(qRound(o->alan.left() * 2));
                const bool veri = o->band == BandTuru::AnaVeri || o->band == BandTuru::SayfaBasligi;
                double &genislik = veri ? veriGenisligi[sutun] : digerGenislik[sutun];
                genislik = qMax(genislik, karakterGenisligi(o->metin));
                int ondalik = 0;
                // A column the template marks as a code stays text whatever its length.
                const auto sayi = s.metinOlarak || o->bicim.kod ? std::nullopt : sayiMi(o->metin, &ondalik);
                if (sayi)
                    worksheet_write_number(sayfa, satirNo, lxw_col_t(sutun), *sayi,
                                           bicimler.sayi(o->bicim.kalin, ondalik));
                else
                    worksheet_write_string(sayfa, satirNo, lxw_col_t(sutun), o->metin.toUtf8().constData(),
                                           bicimler.metin(o->bicim.kalin));
            }
            ++satirNo;
        }
    }
    for (int i = 0; i < n; ++i) {
        const double genislik =
            veriGenisligi.at(i) > 0 ? veriGenisligi.at(i) : qMin(digerGenislik.at(i), 12.0);
        worksheet_set_column(sayfa, lxw_col_t(i), lxw_col_t(i), qBound(2.0, genislik, 100.0), nullptr);
    }
    // Printed from the spreadsheet, the columns fit the width of the report's own paper and
    // orientation; the rows run on over as many pages as they need, each page filled. The
    // report's own page ends set no breaks: scaled to the width, a report page takes only part of
    // a printed one, and a break after each would leave every printed page part empty.
    worksheet_fit_to_pages(sayfa, 1, 0);
    if (const HazirSayfa &ilkSayfa = rapor.sayfalar.at(ilk); ilkSayfa.boyut.width() > ilkSayfa.boyut.height())
        worksheet_set_landscape(sayfa);
    else
        worksheet_set_portrait(sayfa);
    worksheet_set_paper(sayfa, kagitNo(rapor.sayfalar.at(ilk).boyut));
    if (!dosya.bitir()) {
        if (hata)
            *hata = dosya.hata();
        return false;
    }
    return true;
}

// --- RTF -----------------------------------------------------------------------------------------

namespace {

int twip(double mmDegeri)
{
    return qRound(mmDegeri * 1440.0 / 25.4);
}

// The code-page 1254 byte of a character (the document's own code page), for readers that do
// not take the Unicode form; 0 when the code page has none.
uchar cp1254(char16_t u)
{
    static const char16_t ust[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};
    switch (u) {
    case 0x011E:
        return 0xD0; // Ğ
    case 0x0130:
        return 0xDD; // İ
    case 0x015E:
        return 0xDE; // Ş
    case 0x011F:
        return 0xF0; // ğ
    case 0x0131:
        return 0xFD; // ı
    case 0x015F:
        return 0xFE; // ş
    case 0xD0:
    case 0xDD:
    case 0xDE:
    case 0xF0:
    case 0xFD:
    case 0xFE:
        return 0; // the Latin-1 letters whose places the Turkish ones took
    default:
        break;
    }
    if (u >= 0xA0 && u <= 0xFF)
        return uchar(u);
    for (int i = 0; i < 32; ++i)
        if (ust[i] == u)
            return uchar(0x80 + i);
    return 0;
}

QByteArray rtfMetni(const QString &metin)
{
    QByteArray sonuc;
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            sonuc += '\\';
            sonuc += char(u);
        } else if (c == QLatin1Char('\n')) {
            sonuc += "\\line ";
        } else if (u == '\t') {
            sonuc += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            sonuc += char(u);
        } else {
            // The Unicode form, then what a reader without it shows instead (\uc1: one character).
            sonuc += "\\u" + QByteArray::number(qint16(u));
            const uchar yedek = cp1254(u);
            if (yedek)
                sonuc += "\\'" + QByteArray::number(yedek, 16).rightJustified(2, '0');
            else
                sonuc += '?';
        }
    }
    return sonuc;
}

// The colour table: black first; every text and background colour of the range gets a place.
class Renkler
{
public:
    int sira(const QColor &renk)
    {
        const QRgb rgb = renk.rgb() & 0xFFFFFF;
        const int i = int(m_renkler.indexOf(rgb));
        if (i >= 0)
            return i + 1;
        m_renkler << rgb;
        return int(m_renkler.size());
    }
    QByteArray tablo() const
    {
        QByteArray t = "{\\colortbl;";
        for (const QRgb r : m_renkler)
            t += "\\red" + QByteArray::number(qRed(r)) + "\\green" + QByteArray::number(qGreen(r)) +
                 "\\blue" + QByteArray::number(qBlue(r)) + ';';
        return t + "}\n";
    }

private:
    QVector<QRgb> m_renkler{0};
};

QByteArray kenarlar(const Bicim &b, Renkler &renkler)
{
    if (!b.cerceve)
        return {};
    const QByteArray cizgi = "\\brdrs\\brdrw" + QByteArray::number(qBound(1, twip(b.cizgi), 75)) +
                             "\\brdrcf" + QByteArray::number(renkler.sira(b.renk));
    QByteArray k;
    if (b.cerceve & KenarUst)
        k += "\\brdrt" + cizgi;
    if (b.cerceve & KenarAlt)
        k += "\\brdrb" + cizgi;
    if (b.cerceve & KenarSol)
        k += "\\brdrl" + cizgi;
    if (b.cerceve & KenarSag)
        k += "\\brdrr" + cizgi;
    return k;
}

} // namespace

bool rtfYaz(const HazirRapor &rapor, const QString &yol, const RtfSecenekleri &s, int ilk, int son,
            QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    Renkler renkler;
    QByteArray govde;
    const QSizeF ilkBoyut = rapor.sayfalar.at(ilk).boyut;
    govde += "\\paperw" + QByteArray::number(twip(ilkBoyut.width())) + "\\paperh" +
             QByteArray::number(twip(ilkBoyut.height())) + "\\margl0\\margr0\\margt0\\margb0\n";
    for (int i = ilk; i <= son; ++i) {
        const HazirSayfa &sayfa = rapor.sayfalar.at(i);
        if (i > ilk)
            govde += "\\sect\\sectd\\pgwsxn" + QByteArray::number(twip(sayfa.boyut.width())) + "\\pghsxn" +
                     QByteArray::number(twip(sayfa.boyut.height())) + "\n";
        if (s.wysiwyg) {
            for (const HazirOge &o : sayfa.ogeler) {
                QByteArray konum =
                    "\\pard\\plain\\phpg\\pvpg\\posx" + QByteArray::number(twip(o.alan.left())) + "\\posy" +
                    QByteArray::number(twip(o.alan.top())) + "\\absw" +
                    QByteArray::number(twip(o.alan.width())) + "\\absh-" +
                    QByteArray::number(twip(o.alan.height() + o.altUzama)) + kenarlar(o.bicim, renkler);
                if (o.bicim.zemin.isValid())
                    konum += "\\cbpat" + QByteArray::number(renkler.sira(o.bicim.zemin));
                if (o.tur == NesneTuru::Memo || (o.tur == NesneTuru::Barkod && !o.barkodGecerli)) {
                    if (o.metin.isEmpty() && !o.bicim.cerceve && !o.bicim.zemin.isValid())
                        continue;
                    const Qt::Alignment h = o.bicim.hizalama;
                    konum += h & Qt::AlignHCenter ? "\\qc" : h & Qt::AlignRight ? "\\qr" : "\\ql";
                    // A text that does not wrap shows what fits its frame, as on the page: wrapped
                    // inside a frame of fixed height it would run into the next row.
                    const QString metin =
                        o.tur == NesneTuru::Memo ? gorunenMetin(o.metin, o.bicim, o.alan.width()) : o.metin;
                    govde += "{" + konum + "\\f0\\fs" + QByteArray::number(qRound(o.bicim.punto * 2)) +
                             "\\cf" + QByteArray::number(renkler.sira(o.bicim.renk)) +
                             (o.bicim.kalin ? "\\b" : "") + (o.bicim.italik ? "\\i" : "") + " " +
                             rtfMetni(metin) + "\\par}\n";
                } else {
                    QSize boyut;
                    const QByteArray png = ogeResmi(o, 150, &boyut);
                    govde += "{" + konum + "{\\pict\\pngblip\\picw" + QByteArray::number(boyut.width()) +
                             "\\pich" + QByteArray::number(boyut.height()) + "\\picwgoal" +
                             QByteArray::number(twip(o.alan.width())) + "\\pichgoal" +
                             QByteArray::number(twip(o.alan.height())) + "\n" + png.toHex() + "}\\par}\n";
                }
            }
        } else {
            MetinSecenekleri ms;
            ms.sayfaSonlari = false;
            ms.bosSatirlar = true;
            HazirRapor tek;
            tek.sayfalar << sayfa;
            const QStringList satirlar = metinHali(tek, ms, 0, 0).split(QLatin1Char('\n'));
            for (const QString &satir : satirlar)
                govde += "{\\pard\\plain\\f1\\fs18 " + rtfMetni(satir) + "\\par}\n";
        }
        if (i < son && s.wysiwyg)
            govde += "\\page\n";
    }
    // The document information is a group of its own after the tables, with the report's title.
    const QByteArray r = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n"
                         "{\\fonttbl{\\f0\\fswiss\\fcharset162 DejaVu Sans;}{\\f1\\fmodern\\fcharset162 "
                         "DejaVu Sans Mono;}}\n" +
                         renkler.tablo() + "{\\info{\\title " + rtfMetni(rapor.baslikMetni()) +
                         "}{\\author Velostra}}\n" + govde + "}\n";
    return yaz(yol, r, hata);
}

// --- JPEG ----------------------------------------------------------------------------------------

QStringList jpegDosyaAdlari(const QString &yol, int sayfaSayisi)
{
    const QFileInfo bilgi(yol);
    QStringList adlar{yol};
    for (int n = 2; n <= sayfaSayisi; ++n)
        adlar << bilgi.dir().filePath(bilgi.completeBaseName() + QStringLiteral("_%1.").arg(n) +
                                      (bilgi.suffix().isEmpty() ? QStringLiteral("jpg") : bilgi.suffix()));
    return adlar;
}

bool jpegYaz(const HazirRapor &rapor, const QString &yol, const JpegSecenekleri &s, int ilk, int son,
             QStringList *dosyalar, QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    // Every page is written and on the disk before any takes its name: a page that cannot be
    // written leaves every file as it was.
    const QStringList adlar = jpegDosyaAdlari(yol, son - ilk + 1);
    std::vector<std::unique_ptr<DosyaYazimi>> sayfalar;
    const auto basarisiz = [&](DosyaYazimi &dosya) {
        const QString neden = dosya.basarisizlik(QStringLiteral("RESİM YAPILAMADI."));
        if (hata)
            *hata = neden;
        return false;
    };
    for (int i = ilk; i <= son; ++i) {
        auto &dosya = sayfalar.emplace_back(std::make_unique<DosyaYazimi>(adlar.at(i - ilk)));
        if (!dosya->ac())
            return basarisiz(*dosya);
        const QImage resim = sayfaResmi(rapor.sayfalar.at(i), qBound(36, s.dpi, 600));
        QImageWriter yazici(dosya->aygit(), "jpg");
        yazici.setQuality(qBound(1, s.kalite, 100));
        if (!yazici.write(resim) || !dosya->hazirla())
            return basarisiz(*dosya);
    }
    for (size_t k = 0; k < sayfalar.size(); ++k) {
        if (!sayfalar[k]->yerineKoy())
            return basarisiz(*sayfalar[k]);
        if (dosyalar)
            dosyalar->append(adlar.at(qsizetype(k)));
    }
    return true;
}

// --- Text ----------------------------------------------------------------------------------------

namespace {

// A character cell of a dot-matrix printer: 10 characters an inch, 6 lines an inch.
constexpr double KarakterGenisligi = 25.4 / 10;
constexpr double SatirYuksekligi = 25.4 / 6;

// The lines of a wrapping text no wider than the given width where it has blanks to break at: it
// breaks between words, and a word longer than the width keeps its line whole.
QStringList sar(const QString &metin, int genislik)
{
    QStringList sonuc;
    for (const QString &parca : metin.split(QLatin1Char('\n'))) {
        if (parca.size() <= genislik) {
            sonuc << parca;
            continue;
        }
        QString satir;
        for (const QString &kelime : parca.split(QLatin1Char(' '))) {
            const QString aday = satir.isEmpty() ? kelime : satir + QLatin1Char(' ') + kelime;
            if (aday.size() <= genislik || satir.isEmpty()) {
                satir = aday;
            } else {
                sonuc << satir;
                satir = kelime;
            }
        }
        sonuc << satir;
    }
    return sonuc;
}

// The room of a text with nothing after it on its line.
constexpr int SinirsizYer = 1 << 20;

// One text of a page on the character grid: the cell it was given, the room it has before the
// next text of its line, and its lines.
struct Hucre
{
    int sutun;
    int genislik;
    Qt::Alignment hizalama;
    bool sarma;
    bool kod; // a barcode, receipt or customer number
    QString metin;
    int yer = SinirsizYer;
    QStringList satirlar = {};
};

// Where a line of a cell stands at its alignment within the cell.
int hizali(const Hucre &h, const QString &parca)
{
    if (h.hizalama & Qt::AlignRight)
        return qMax(0, h.sutun + h.genislik - int(parca.size()));
    if (h.hizalama & Qt::AlignHCenter)
        return qMax(0, h.sutun + (h.genislik - int(parca.size())) / 2);
    return h.sutun;
}

// Where a line of a cell starts: at its alignment within the cell, within its room when it fits
// there, and never on or right after the text placed before it on the same line.
int baslangic(const Hucre &h, const QString &parca, int oncekiBitis)
{
    int bas = hizali(h, parca);
    if (parca.size() <= h.yer)
        bas = qMin(bas, h.sutun + h.yer - int(parca.size()));
    return oncekiBitis > 0 ? qMax(bas, oncekiBitis + 1) : bas;
}

// The lines of a line's texts, sorted by column. Each has its room, a blank short of where the
// next text starts (a text wider than its own cell counts from its cell's column). A wrapping text
// breaks between its words within its cell and its room; any other text, a code too, keeps its
// lines whole and pushes what follows it: a value printed in part is worse than one that runs
// past its cell.
void satirlariBul(QVector<Hucre> &hucreler)
{
    for (qsizetype i = hucreler.size() - 1; i >= 0; --i) {
        Hucre &h = hucreler[i];
        h.yer = SinirsizYer;
        for (qsizetype j = i + 1; j < hucreler.size(); ++j) {
            const Hucre &sonraki = hucreler.at(j);
            if (sonraki.sutun <= h.sutun)
                continue;
            for (const QString &parca : sonraki.satirlar) {
                if (!parca.isEmpty())
                    h.yer = qMin(h.yer, qMax(sonraki.sutun, hizali(sonraki, parca)) - 1 - h.sutun);
            }
        }
        h.yer = qMax(1, h.yer);
        if (h.sarma && !h.kod)
            h.satirlar = sar(h.metin, qMin(h.genislik, h.yer));
        else
            h.satirlar = h.metin.split(QLatin1Char('\n'));
    }
}

// A page's texts on the character grid, by the grid line they start on, left to right within a
// line.
using Izgara = std::map<int, QVector<Hucre>>;

Izgara izgara(const HazirSayfa &sayfa)
{
    Izgara gruplar;
    for (const HazirOge &o : sayfa.ogeler) {
        if (o.tur == NesneTuru::Resim || o.metin.isEmpty())
            continue;
        const int genislik = qMax(1, int(o.alan.width() / KarakterGenisligi));
        const int sutun = qMax(0, qRound(o.alan.left() / KarakterGenisligi));
        const int satirNo = qMax(0, qRound(o.alan.top() / SatirYuksekligi));
        gruplar[satirNo] << Hucre{
            sutun,  genislik, o.bicim.hizalama, o.bicim.sarma, o.bicim.kod || o.tur == NesneTuru::Barkod,
            o.metin};
    }
    for (auto &[satirNo, hucreler] : gruplar)
        std::stable_sort(hucreler.begin(), hucreler.end(),
                         [](const Hucre &a, const Hucre &b) { return a.sutun < b.sutun; });
    return gruplar;
}

// A code must never be cut: a piece of it on a line of its own reads as another code. So a column
// that holds a code longer than its room is widened, on every page, to the longest such code, and
// every text standing right of it moves along: the columns after it stay in line.
void kodSutunlariniGenislet(std::vector<Izgara> &sayfalar)
{
    std::map<int, int> genisletme; // column -> the characters it gains
    for (Izgara &sayfa : sayfalar) {
        for (auto &[satirNo, hucreler] : sayfa) {
            satirlariBul(hucreler);
            for (const Hucre &h : std::as_const(hucreler)) {
                if (!h.kod)
                    continue;
                for (const QString &parca : h.satirlar)
                    if (parca.size() > h.yer)
                        genisletme[h.sutun] = qMax(genisletme[h.sutun], int(parca.size()) - h.yer);
            }
        }
    }
    if (genisletme.empty())
        return;
    for (Izgara &sayfa : sayfalar) {
        for (auto &[satirNo, hucreler] : sayfa) {
            for (Hucre &h : hucreler) {
                int kayma = 0;
                for (const auto &[sutun, ek] : genisletme) {
                    if (sutun < h.sutun)
                        kayma += ek;
                    else if (sutun == h.sutun)
                        h.genislik += ek;
                }
                h.sutun += kayma;
            }
        }
    }
}

QStringList sayfaSatirlari(Izgara &gruplar)
{
    QStringList satirlar;
    int kayma = 0; // lines pushed down by texts above that needed more room
    for (auto &[satirNo, hucreler] : gruplar) {
        satirlariBul(hucreler);
        const int bas = qMax(satirNo + kayma, int(satirlar.size()));
        kayma = bas - satirNo;
        int yukseklik = 1;
        for (const Hucre &h : std::as_const(hucreler))
            yukseklik = qMax(yukseklik, int(h.satirlar.size()));
        while (satirlar.size() < bas + yukseklik)
            satirlar << QString();
        for (int k = 0; k < yukseklik; ++k) {
            QString &satir = satirlar[bas + k];
            for (const Hucre &h : std::as_const(hucreler)) {
                if (k >= h.satirlar.size() || h.satirlar.at(k).isEmpty())
                    continue;
                const QString &parca = h.satirlar.at(k);
                const int sutun = baslangic(h, parca, int(satir.size()));
                satir += QString(sutun - satir.size(), QLatin1Char(' ')) + parca;
            }
        }
    }
    return satirlar;
}

} // namespace

QString metinHali(const HazirRapor &rapor, const MetinSecenekleri &s, int ilk, int son)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return {};
    std::vector<Izgara> izgaralar;
    for (int i = ilk; i <= son; ++i)
        izgaralar.push_back(izgara(rapor.sayfalar.at(i)));
    kodSutunlariniGenislet(izgaralar);
    QStringList sayfalar;
    for (Izgara &sayfa : izgaralar) {
        QStringList temiz;
        for (QString satir : sayfaSatirlari(sayfa)) {
            while (satir.endsWith(QLatin1Char(' ')))
                satir.chop(1);
            if (!satir.isEmpty() || s.bosSatirlar)
                temiz << satir;
        }
        sayfalar << temiz.join(QLatin1Char('\n'));
    }
    return sayfalar.join(s.sayfaSonlari ? QStringLiteral("\n\f") : QStringLiteral("\n")) + QLatin1Char('\n');
}

bool metinYaz(const HazirRapor &rapor, const QString &yol, const MetinSecenekleri &s, int ilk, int son,
              QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    return yaz(yol, metinHali(rapor, s, ilk, son).toUtf8(), hata);
}

} // namespace rapor
