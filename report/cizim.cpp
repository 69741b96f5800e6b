#include "report/cizim.h"

#include "common/barkod.h"
#include "common/dosyayazimi.h"
#include "report/yazitipi.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <zint.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace rapor {

QFont yaziTipi(const Bicim &bicim)
{
    QFont f(cizimAilesi(bicim.yaziTipi, bicim.italik));
    f.setPointSizeF(bicim.punto);
    f.setBold(bicim.kalin);
    f.setItalic(bicim.italik);
    // The same widths on every device, so that a layout measured once fits everywhere.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

namespace {

// One-line texts are measured at a fine resolution: without hinting, advances scale with the
// device, so what fits here fits on every page.
constexpr double SigmaDpi = 1200;

const QImage &olcumAygiti()
{
    static const QImage aygit = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(SigmaDpi / 0.0254));
        i.setDotsPerMeterY(qRound(SigmaDpi / 0.0254));
        return i;
    }();
    return aygit;
}

// The room a one-line text has in a box of the given width, in measuring units.
double siganGenislik(double genislikMm)
{
    return (genislikMm - 2 * MetinBoslugu) * SigmaDpi / 25.4;
}

} // namespace

std::optional<double> sigdirilmisPunto(const QString &metin, const Bicim &bicim, double genislikMm)
{
    if (bicim.sarma || metin.isEmpty() || metin.contains(QLatin1Char('\n')))
        return bicim.punto;
    const double sigan = siganGenislik(genislikMm);
    const auto sigar = [&](double punto) {
        Bicim b = bicim;
        b.punto = punto;
        return QFontMetricsF(yaziTipi(b), &olcumAygiti()).horizontalAdvance(metin) <= sigan;
    };
    if (sigar(bicim.punto))
        return bicim.punto;
    // Sizes in quarter points; the widths of one text grow with its size.
    int alt = qMax(1, int(std::ceil(bicim.punto * EnKucukPuntoOrani * 4)));
    int ust = int(std::floor(bicim.punto * 4)) - 1;
    if (ust < alt || !sigar(alt / 4.0))
        return std::nullopt;
    while (alt < ust) {
        const int orta = (alt + ust + 1) / 2;
        if (sigar(orta / 4.0))
            alt = orta;
        else
            ust = orta - 1;
    }
    return alt / 4.0;
}

QString gorunenMetin(const QString &metin, const Bicim &bicim, double genislikMm)
{
    if (bicim.sarma || metin.isEmpty() || metin.contains(QLatin1Char('\n')))
        return metin;
    const QFontMetricsF olcu(yaziTipi(bicim), &olcumAygiti());
    const double sigan = siganGenislik(genislikMm);
    if (olcu.horizontalAdvance(metin) <= sigan)
        return metin;
    // Cut where the box ends, and marked so that a reader sees the text goes on: a right-aligned
    // text keeps its end, any other its start.
    return olcu.elidedText(metin, bicim.hizalama & Qt::AlignRight ? Qt::ElideLeft : Qt::ElideRight, sigan);
}

namespace {

struct SembolSilici
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};
using Sembol = std::unique_ptr<zint_symbol, SembolSilici>;

bool uzunlukUygun(const QString &tur, const QString &kod)
{
    for (const QChar c : kod)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    if (tur.compare(QLatin1String("EAN8"), Qt::CaseInsensitive) == 0)
        return kod.size() == 7 || kod.size() == 8;
    // A product's full EAN-8 code on an EAN-13 object is drawn as the EAN-8 it is.
    return kod.size() == 8 || kod.size() == 12 || kod.size() == 13;
}

Sembol sembolYap(int symbology, const QString &kod, bool metinGoster)
{
    Sembol s(ZBarcode_Create());
    if (!s)
        return nullptr;
    s->symbology = symbology;
    s->show_hrt = metinGoster ? 1 : 0;
    s->input_mode = DATA_MODE;
    const QByteArray veri = kod.toLatin1();
    const int sonuc =
        ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(veri.constData()), int(veri.size()));
    if (sonuc >= ZINT_ERROR)
        return nullptr;
    return s;
}

bool code128Uygun(const QString &kod)
{
    if (kod.isEmpty() || kod.size() > 80)
        return false;
    for (const QChar c : kod)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

} // namespace

// A whole EAN code: 8 or 13 digits ending in their right check digit.
static bool tamEanMi(const QString &kod)
{
    if (kod.size() != 8 && kod.size() != 13)
        return false;
    const QString tam = BarkodaKontrolHanesiEkle(kod.left(kod.size() - 1));
    return !tam.isEmpty() && tam == kod;
}

static Sembol kodla(const QString &tur, const QString &kod, bool metinGoster)
{
    if (tur.compare(QLatin1String("CODE128"), Qt::CaseInsensitive) == 0)
        return code128Uygun(kod) ? sembolYap(BARCODE_CODE128, kod, metinGoster) : nullptr;
    // On an object whose kind follows the code (a product label) only a whole EAN-13 or EAN-8
    // is drawn as such; every other code (a 12-digit UPC-A, 7 digits, letters, a wrong check
    // digit) prints as Code 128, which reads back as the code itself. An EAN drawn from 12 or
    // 7 digits would carry a check digit the product's code does not have.
    if (tur.compare(QLatin1String("OTOMATIK"), Qt::CaseInsensitive) == 0) {
        if (tamEanMi(kod))
            return sembolYap(BARCODE_EANX_CHK, kod, metinGoster);
        return code128Uygun(kod) ? sembolYap(BARCODE_CODE128, kod, metinGoster) : nullptr;
    }
    if (uzunlukUygun(tur, kod)) {
        // A whole code (8 or 13 digits) must carry its right check digit; a code without one gets
        // it added. zint's plain EAN would take 8 digits for an EAN-13 padded with zeros.
        if (Sembol s = sembolYap(kod.size() == 8 || kod.size() == 13 ? BARCODE_EANX_CHK : BARCODE_EANX, kod,
                                 metinGoster))
            return s;
    }
    // An EAN object writes a code that is no EAN as text.
    return nullptr;
}

namespace {

void metinCiz(QPainter &p, const QRectF &alan, const Bicim &b, const QString &metin, double pikselPerMm)
{
    const double bosluk = MetinBoslugu * pikselPerMm;
    int bayraklar = int(b.hizalama);
    if (b.sarma)
        bayraklar |= b.harfteSar ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
    p.setFont(yaziTipi(b));
    p.setPen(b.renk);
    p.drawText(alan.adjusted(bosluk, bosluk, -bosluk, -bosluk), bayraklar,
               gorunenMetin(metin, b, alan.width() / pikselPerMm));
}

} // namespace

bool barkodGecerliMi(const QString &tur, const QString &kod)
{
    return kodla(tur, kod, false) != nullptr;
}

void barkodCiz(QPainter &p, const QRectF &alan, const QString &tur, const QString &kod, bool metinGoster,
               const Bicim &bicim)
{
    Sembol s = kodla(tur, kod, metinGoster);
    if (!s || ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector || s->vector->width <= 0 ||
        s->vector->height <= 0) {
        // Not a code of this kind: the text itself, so the label still says what it is.
        Bicim b = bicim;
        b.hizalama = Qt::AlignCenter;
        const double pikselPerMm = p.device() ? p.device()->logicalDpiX() / 25.4 : 4;
        metinCiz(p, alan, b, kod, pikselPerMm);
        return;
    }
    const zint_vector *v = s->vector;
    const double sx = alan.width() / v->width;
    const double sy = alan.height() / v->height;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bicim.renk);
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next)
        p.drawRect(QRectF(alan.left() + r->x * sx, alan.top() + r->y * sy, r->width * sx, r->height * sy));
    p.setPen(bicim.renk);
    for (const zint_vector_string *t = v->strings; t; t = t->next) {
        QFont f(cizimAilesi(bicim.yaziTipi, false));
        f.setPixelSize(qMax(1, qRound(t->fsize * sy * 0.85)));
        p.setFont(f);
        const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(t->text), t->length);
        const double w = (t->width > 0 ? t->width : t->fsize * t->length) * sx;
        const double x = alan.left() + t->x * sx;
        const double y = alan.top() + t->y * sy;
        QRectF kutu;
        int hiza = Qt::AlignBottom;
        if (t->halign == 1) {
            kutu = QRectF(x, y - t->fsize * sy, w, t->fsize * sy);
            hiza |= Qt::AlignLeft;
        } else if (t->halign == 2) {
            kutu = QRectF(x - w, y - t->fsize * sy, w, t->fsize * sy);
            hiza |= Qt::AlignRight;
        } else {
            kutu = QRectF(x - w / 2, y - t->fsize * sy, w, t->fsize * sy);
            hiza |= Qt::AlignHCenter;
        }
        p.drawText(kutu, hiza, metin);
    }
    p.restore();
}

void sayfaCiz(QPainter &p, const HazirSayfa &sayfa, double pikselPerMm)
{
    const auto px = [pikselPerMm](const QRectF &r) {
        return QRectF(r.left() * pikselPerMm, r.top() * pikselPerMm, r.width() * pikselPerMm,
                      r.height() * pikselPerMm);
    };
    for (const HazirOge &o : sayfa.ogeler) {
        const QRectF alan = px(o.alan);
        const QRectF kutu = alan.adjusted(0, 0, 0, o.altUzama * pikselPerMm);
        if (o.bicim.zemin.isValid())
            p.fillRect(kutu, o.bicim.zemin);
        switch (o.tur) {
        case NesneTuru::Memo:
            metinCiz(p, alan, o.bicim, o.metin, pikselPerMm);
            break;
        case NesneTuru::Barkod:
            barkodCiz(p, alan, o.barkodTuru, o.metin, o.barkodMetni, o.bicim);
            break;
        case NesneTuru::Resim:
            if (!o.resim.isNull()) {
                QRectF hedef = alan;
                if (o.oranKoru) {
                    QSizeF boyut = QSizeF(o.resim.size()).scaled(alan.size(), Qt::KeepAspectRatio);
                    hedef = QRectF(alan.center() - QPointF(boyut.width() / 2, boyut.height() / 2), boyut);
                }
                p.drawImage(hedef, o.resim);
            }
            break;
        }
        if (o.bicim.cerceve) {
            QPen kalem(o.bicim.renk);
            kalem.setWidthF(o.bicim.cizgi * pikselPerMm);
            kalem.setCapStyle(Qt::SquareCap);
            p.setPen(kalem);
            if (o.bicim.cerceve & KenarSol)
                p.drawLine(kutu.topLeft(), kutu.bottomLeft());
            if (o.bicim.cerceve & KenarUst)
                p.drawLine(kutu.topLeft(), kutu.topRight());
            if (o.bicim.cerceve & KenarSag)
                p.drawLine(kutu.topRight(), kutu.bottomRight());
            if (o.bicim.cerceve & KenarAlt)
                p.drawLine(kutu.bottomLeft(), kutu.bottomRight());
        }
    }
}

namespace {

void sayfaBoyutuVer(QPagedPaintDevice &aygit, const QSizeF &boyut)
{
    // A page size is given upright; a landscape layout turns it. Given as it is, a wide page would
    // be turned a second time and its right part cut off.
    const bool yatay = boyut.width() > boyut.height();
    const QPageSize ps(yatay ? boyut.transposed() : boyut, QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
    const QPageLayout::Orientation yon = yatay ? QPageLayout::Landscape : QPageLayout::Portrait;
    aygit.setPageLayout(QPageLayout(ps, yon, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

} // namespace

bool sayfalariCiz(QPagedPaintDevice &aygit, const HazirRapor &rapor, int ilk, int son)
{
    if (rapor.sayfalar.isEmpty())
        return false;
    if (son < 0 || son >= rapor.sayfalar.size())
        son = int(rapor.sayfalar.size()) - 1;
    ilk = qBound(0, ilk, son);
    sayfaBoyutuVer(aygit, rapor.sayfalar.at(ilk).boyut);
    QPainter p;
    if (!p.begin(&aygit))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = ilk; i <= son; ++i) {
        if (i > ilk) {
            sayfaBoyutuVer(aygit, rapor.sayfalar.at(i).boyut);
            aygit.newPage();
        }
        // The painter starts at the paper's corner: no margins were given to the device.
        const double pikselPerMm = aygit.logicalDpiX() / 25.4;
        sayfaCiz(p, rapor.sayfalar.at(i), pikselPerMm);
    }
    return p.end();
}

bool yaziciyaGonder(QPrinter &yazici, const HazirRapor &rapor, int ilk, int son)
{
    yazici.setFullPage(true);
    return sayfalariCiz(yazici, rapor, ilk, son);
}

bool pdfYaz(const HazirRapor &rapor, const QString &yol, int ilk, int son, const QString &baslik,
            QString *hata)
{
    // The PDF writer does not hear of a write that fails: it writes into a device that keeps the
    // failure, and the file takes its name only when all of it is on the disk.
    DosyaYazimi dosya(yol);
    bool cizildi = false;
    if (dosya.ac()) {
        QPdfWriter pdf(dosya.aygit());
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Velostra"));
        pdf.setTitle(baslik.isEmpty() ? rapor.baslikMetni() : baslik);
        if (rapor.sayfalar.isEmpty()) {
            // An empty report still gives a readable file: one blank page.
            QPainter p(&pdf);
            cizildi = p.end();
        } else {
            cizildi = sayfalariCiz(pdf, rapor, ilk, son);
        }
    }
    if (cizildi && dosya.bitir())
        return true;
    const QString neden = dosya.basarisizlik(QStringLiteral("PDF HAZIRLANAMADI."));
    if (hata)
        *hata = neden;
    return false;
}

QImage sayfaResmi(const HazirSayfa &sayfa, double dpi)
{
    const double pikselPerMm = dpi / 25.4;
    QImage resim(qMax(1, qRound(sayfa.boyut.width() * pikselPerMm)),
                 qMax(1, qRound(sayfa.boyut.height() * pikselPerMm)), QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        // Drawn at the resolution the layout measured its texts at and scaled to the picture's:
        // at a screen's resolution a font's lines come out a pixel taller or shorter, a wrapped
        // text no longer fits the height laid out for it, and its first line loses the dots and
        // accents of its capitals to the cell's edge.
        resim.setDotsPerMeterX(qRound(OlcumDpi / 0.0254));
        resim.setDotsPerMeterY(qRound(OlcumDpi / 0.0254));
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(dpi / OlcumDpi, dpi / OlcumDpi);
        sayfaCiz(p, sayfa, OlcumDpi / 25.4);
    }
    resim.setDotsPerMeterX(qRound(dpi / 0.0254));
    resim.setDotsPerMeterY(qRound(dpi / 0.0254));
    return resim;
}

} // namespace rapor
