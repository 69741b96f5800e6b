#include "report/disaaktar.h"
#include "report/cizim.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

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
    QSaveFile dosya(yol);
    if (dosya.open(QIODevice::WriteOnly) && dosya.write(veri) == veri.size() && dosya.commit())
        return true;
    if (hata)
        *hata = QStringLiteral("DOSYA YAZILAMADI: %1").arg(yol);
    return false;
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
         rapor.ad.toHtmlEscaped() + QStringLiteral("</title>\n<style>\n") +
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
            QString stil =
                QStringLiteral("left: %1; top: %2; width: %3; height: %4;")
                    .arg(mm(o.alan.left()), mm(o.alan.top()), mm(o.alan.width()), mm(o.alan.height()));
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
            const QString kenar = QStringLiteral("%1 solid %2").arg(mm(b.cizgi), b.renk.name());
            if (b.cerceve & KenarSol)
                stil += QStringLiteral(" border-left: ") + kenar + QLatin1Char(';');
            if (b.cerceve & KenarUst)
                stil += QStringLiteral(" border-top: ") + kenar + QLatin1Char(';');
            if (b.cerceve & KenarSag)
                stil += QStringLiteral(" border-right: ") + kenar + QLatin1Char(';');
            if (b.cerceve & KenarAlt)
                stil += QStringLiteral(" border-bottom: ") + kenar + QLatin1Char(';');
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

// A number in the shop's form ("1.234,50", "-3", "12,5") without a leading zero to lose.
std::optional<double> sayiMi(const QString &metin, bool *kesirli)
{
    static const QRegularExpression kalip(
        QStringLiteral(R"(^-?(0|[1-9]\d{0,2}(\.\d{3})*|[1-9]\d*)(,\d+)?$)"));
    if (!kalip.match(metin).hasMatch() || metin.size() > 18)
        return std::nullopt;
    QString duz = metin;
    duz.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = duz.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    *kesirli = metin.contains(QLatin1Char(','));
    return d;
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

    const QString gecici = yol + QStringLiteral(".yaziliyor");
    const QByteArray geciciAdi = QFile::encodeName(gecici);
    lxw_workbook *kitap = workbook_new(geciciAdi.constData());
    if (!kitap) {
        if (hata)
            *hata = QStringLiteral("DOSYA YAZILAMADI: %1").arg(yol);
        return false;
    }
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    lxw_format *tutar = workbook_add_format(kitap);
    format_set_num_format(tutar, "#,##0.00");
    lxw_format *kalinTutar = workbook_add_format(kitap);
    format_set_num_format(kalinTutar, "#,##0.00");
    format_set_bold(kalinTutar);

    // Column widths from the distance to the next column (about 2 mm a character).
    auto it = sutunlar.begin();
    while (it != sutunlar.end()) {
        auto sonraki = std::next(it);
        const double genislikMm = sonraki == sutunlar.end() ? 30.0 : (sonraki->first - it->first) / 2.0;
        worksheet_set_column(sayfa, lxw_col_t(it->second), lxw_col_t(it->second), qMax(2.0, genislikMm / 2.0),
                             nullptr);
        it = sonraki;
    }

    lxw_row_t satirNo = 0;
    QVector<lxw_row_t> kesmeler;
    for (const QVector<Satir> &sayfaninSatirlari : std::as_const(sayfaSatirlari)) {
        for (int r = 0; r < sayfaninSatirlari.size(); ++r) {
            const Satir &satir = sayfaninSatirlari.at(r);
            if (s.bosSatirlar && r > 0) {
                const Satir &onceki = sayfaninSatirlari.at(r - 1);
                if (satir.ust - (onceki.ust + onceki.yukseklik) > qMax(onceki.yukseklik, 3.0))
                    ++satirNo;
            }
            for (const HazirOge *o : satir.ogeler) {
                const lxw_col_t sutun = lxw_col_t(sutunlar.at(qRound(o->alan.left() * 2)));
                bool kesirli = false;
                const auto sayi = s.metinOlarak ? std::nullopt : sayiMi(o->metin, &kesirli);
                if (sayi) {
                    lxw_format *f =
                        kesirli ? (o->bicim.kalin ? kalinTutar : tutar) : (o->bicim.kalin ? kalin : nullptr);
                    worksheet_write_number(sayfa, satirNo, sutun, *sayi, f);
                } else {
                    worksheet_write_string(sayfa, satirNo, sutun, o->metin.toUtf8().constData(),
                                           o->bicim.kalin ? kalin : nullptr);
                }
            }
            ++satirNo;
        }
        kesmeler << satirNo;
    }
    if (s.sayfaSonlari && kesmeler.size() > 1) {
        kesmeler.removeLast();
        kesmeler << 0; // the list ends with a zero
        worksheet_set_h_pagebreaks(sayfa, kesmeler.data());
    }
    const lxw_error sonuc = workbook_close(kitap);
    if (sonuc != LXW_NO_ERROR) {
        QFile::remove(gecici);
        if (hata)
            *hata =
                QStringLiteral("DOSYA YAZILAMADI: %1 (%2)").arg(yol, QString::fromUtf8(lxw_strerror(sonuc)));
        return false;
    }
    QFile::remove(yol);
    if (!QFile::rename(gecici, yol)) {
        QFile::remove(gecici);
        if (hata)
            *hata = QStringLiteral("DOSYA YAZILAMADI: %1").arg(yol);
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

QByteArray rtfMetni(const QString &metin)
{
    QByteArray sonuc;
    for (const QChar c : metin) {
        const ushort u = c.unicode();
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
            sonuc += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return sonuc;
}

} // namespace

bool rtfYaz(const HazirRapor &rapor, const QString &yol, const RtfSecenekleri &s, int ilk, int son,
            QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    QByteArray r =
        "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset162 DejaVu Sans;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;}\n{\\info{\\creator Velostra}}\n";
    const QSizeF ilkBoyut = rapor.sayfalar.at(ilk).boyut;
    r += "\\paperw" + QByteArray::number(twip(ilkBoyut.width())) + "\\paperh" +
         QByteArray::number(twip(ilkBoyut.height())) + "\\margl0\\margr0\\margt0\\margb0\n";
    for (int i = ilk; i <= son; ++i) {
        const HazirSayfa &sayfa = rapor.sayfalar.at(i);
        if (i > ilk)
            r += "\\sect\\sectd\\pgwsxn" + QByteArray::number(twip(sayfa.boyut.width())) + "\\pghsxn" +
                 QByteArray::number(twip(sayfa.boyut.height())) + "\n";
        if (s.wysiwyg) {
            for (const HazirOge &o : sayfa.ogeler) {
                QByteArray konum = "\\pard\\plain\\phpg\\pvpg\\posx" +
                                   QByteArray::number(twip(o.alan.left())) + "\\posy" +
                                   QByteArray::number(twip(o.alan.top())) + "\\absw" +
                                   QByteArray::number(twip(o.alan.width())) + "\\absh-" +
                                   QByteArray::number(twip(o.alan.height()));
                if (o.tur == NesneTuru::Memo || (o.tur == NesneTuru::Barkod && !o.barkodGecerli)) {
                    if (o.metin.isEmpty())
                        continue;
                    const Qt::Alignment h = o.bicim.hizalama;
                    konum += h & Qt::AlignHCenter ? "\\qc" : h & Qt::AlignRight ? "\\qr" : "\\ql";
                    r += "{" + konum + "\\f0\\fs" + QByteArray::number(qRound(o.bicim.punto * 2)) +
                         (o.bicim.kalin ? "\\b" : "") + (o.bicim.italik ? "\\i" : "") + " " +
                         rtfMetni(o.metin) + "\\par}\n";
                } else {
                    QSize boyut;
                    const QByteArray png = ogeResmi(o, 150, &boyut);
                    r += "{" + konum + "{\\pict\\pngblip\\picw" + QByteArray::number(boyut.width()) +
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
                r += "{\\pard\\plain\\f0\\fs18 " + rtfMetni(satir) + "\\par}\n";
        }
        if (i < son && s.wysiwyg)
            r += "\\page\n";
    }
    r += "}\n";
    return yaz(yol, r, hata);
}

// --- JPEG ----------------------------------------------------------------------------------------

bool jpegYaz(const HazirRapor &rapor, const QString &yol, const JpegSecenekleri &s, int ilk, int son,
             QStringList *dosyalar, QString *hata)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return bosRapor(hata);
    const QFileInfo bilgi(yol);
    for (int i = ilk; i <= son; ++i) {
        QString ad = yol;
        if (i > ilk)
            ad = bilgi.dir().filePath(bilgi.completeBaseName() + QStringLiteral("_%1.").arg(i - ilk + 1) +
                                      (bilgi.suffix().isEmpty() ? QStringLiteral("jpg") : bilgi.suffix()));
        const QImage resim = sayfaResmi(rapor.sayfalar.at(i), qBound(36, s.dpi, 600));
        if (!resim.save(ad, "JPG", qBound(1, s.kalite, 100))) {
            if (hata)
                *hata = QStringLiteral("DOSYA YAZILAMADI: %1").arg(ad);
            return false;
        }
        if (dosyalar)
            dosyalar->append(ad);
    }
    return true;
}

// --- Text ----------------------------------------------------------------------------------------

namespace {

// A character cell of a dot-matrix printer: 10 characters an inch, 6 lines an inch.
constexpr double KarakterGenisligi = 25.4 / 10;
constexpr double SatirYuksekligi = 25.4 / 6;

void yerlestir(QString &satir, int sutun, const QString &metin)
{
    if (satir.size() < sutun + metin.size())
        satir.append(QString(sutun + metin.size() - satir.size(), QLatin1Char(' ')));
    satir.replace(sutun, metin.size(), metin);
}

QStringList sar(const QString &metin, int genislik, bool sarma)
{
    QStringList sonuc;
    for (const QString &parca : metin.split(QLatin1Char('\n'))) {
        if (!sarma) {
            sonuc << parca.left(genislik);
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
            while (satir.size() > genislik) {
                sonuc << satir.left(genislik);
                satir = satir.mid(genislik);
            }
        }
        sonuc << satir;
    }
    return sonuc;
}

} // namespace

QString metinHali(const HazirRapor &rapor, const MetinSecenekleri &s, int ilk, int son)
{
    if (!araligiDuzelt(rapor, &ilk, &son))
        return {};
    QStringList sayfalar;
    for (int i = ilk; i <= son; ++i) {
        const HazirSayfa &sayfa = rapor.sayfalar.at(i);
        QStringList satirlar;
        for (const HazirOge &o : sayfa.ogeler) {
            if (o.tur == NesneTuru::Resim || o.metin.isEmpty())
                continue;
            const int genislik = qMax(1, int(o.alan.width() / KarakterGenisligi));
            const int sutun = qMax(0, qRound(o.alan.left() / KarakterGenisligi));
            const int satirNo = qMax(0, qRound(o.alan.top() / SatirYuksekligi));
            const QStringList parcalar = sar(o.metin, genislik, o.bicim.sarma);
            const int sigan = qMax(1, int(o.alan.height() / SatirYuksekligi + 0.5));
            for (int k = 0; k < parcalar.size() && k < qMax(sigan, 1); ++k) {
                const QString &parca = parcalar.at(k);
                int bas = sutun;
                if (o.bicim.hizalama & Qt::AlignRight)
                    bas = sutun + genislik - int(parca.size());
                else if (o.bicim.hizalama & Qt::AlignHCenter)
                    bas = sutun + (genislik - int(parca.size())) / 2;
                while (satirlar.size() <= satirNo + k)
                    satirlar << QString();
                yerlestir(satirlar[satirNo + k], qMax(0, bas), parca);
            }
        }
        QStringList temiz;
        for (QString satir : std::as_const(satirlar)) {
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
