/*
 * Reads and writes the colour row RENKLER and the font row FONTS through VeriBaglanti. Each read
 * opens a record set, copies fields only when a row exists, and then closes the set. Each write
 * queues column values with VeriTablosunaEKLE and commits them with one VeriTablosunuGuncelle.
 * Colours travel as text through vbRengi and vbRengiMetni, style flags as True or False, and font
 * sizes with a decimal comma.
 */
#include "access/renkkayit.h"

#include "common/decimal.h"
#include "common/renksayisi.h"
#include "data/veribaglanti.h"

namespace {

QString evetHayir(bool on)
{
    // Writes booleans as the words True and False, which bayrak reads back.
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool bayrak(const QString &text)
{
    const QString t = text.trimmed().toLower();
    // Accepts true, 1 and -1 in any case and with surrounding spaces; anything else, empty text
    // included, is false.
    return t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("-1");
}

// A size in points as the locale writes it ("9,75").
QString puanMetni(double points)
{
    // Six significant digits, then the point swapped for a comma: 10.5 becomes 10,5.
    return QString::number(points, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

bool renkleriOku(VeriBaglanti &vb, QColor *arayuz, QColor *liste)
{
    // A non-zero result means the query failed; the outputs are then left untouched and no set is
    // closed.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from RENKLER")) != 0)
        return false;
    const bool var = vb.Kayit_Sayisi() > 0;
    if (var) {
        if (arayuz)
            *arayuz = vbRengi(vb.VeriOku(QStringLiteral("anaformcolor")));
        if (liste)
            *liste = vbRengi(vb.VeriOku(QStringLiteral("listviewcolor")));
    }
    // Closed on both the empty and the filled path, after every field has been read.
    vb.KayitDizisiKAPAT();
    return var;
}

bool renkKaydet(VeriBaglanti &vb, const QString &sutun, const QColor &renk)
{
    // The value is queued on vb first; the update then writes it to the RENKLER row keyed by color
    // in column color_id.
    vb.VeriTablosunaEKLE(sutun, vbRengiMetni(renk), 0, true);
    return vb.VeriTablosunuGuncelle(QStringLiteral("RENKLER"), QStringLiteral("color_id"),
                                    QStringLiteral("color"));
}

bool yaziTipiOku(VeriBaglanti &vb, QFont *yazi, QColor *renk)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from FONTS")) != 0)
        return false;
    const bool var = vb.Kayit_Sayisi() > 0;
    if (var) {
        const QString ad = vb.VeriOku(QStringLiteral("FontName"));
        if (!ad.isEmpty())
            yazi->setFamily(ad);
        // parseOrZero turns unreadable text into zero, so a blank, zero or negative size leaves
        // the font's size as it was. raw() divided by Scale turns the fixed-point value back into
        // points.
        const Decimal boy = Decimal::parseOrZero(vb.VeriOku(QStringLiteral("FontSize")));
        if (!boy.isZero() && !boy.isNegative())
            yazi->setPointSizeF(double(boy.raw()) / Decimal::Scale);
        // The four styles are always set, so a flag that reads false clears a style the font
        // already had.
        yazi->setBold(bayrak(vb.VeriOku(QStringLiteral("FontBold"))));
        yazi->setItalic(bayrak(vb.VeriOku(QStringLiteral("FontItalic"))));
        yazi->setUnderline(bayrak(vb.VeriOku(QStringLiteral("FontUnderline"))));
        yazi->setStrikeOut(bayrak(vb.VeriOku(QStringLiteral("FontStrikethru"))));
        if (renk)
            *renk = vbRengi(vb.VeriOku(QStringLiteral("Color")));
    }
    vb.KayitDizisiKAPAT();
    return var;
}

bool yaziTipiKaydet(VeriBaglanti &vb, const QFont &yazi, const QColor &renk)
{
    vb.VeriTablosunaEKLE(QStringLiteral("FontName"), yazi.family(), 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("FontSize"), puanMetni(yazi.pointSizeF()));
    vb.VeriTablosunaEKLE(QStringLiteral("FontBold"), evetHayir(yazi.bold()));
    vb.VeriTablosunaEKLE(QStringLiteral("FontItalic"), evetHayir(yazi.italic()));
    vb.VeriTablosunaEKLE(QStringLiteral("FontUnderline"), evetHayir(yazi.underline()));
    vb.VeriTablosunaEKLE(QStringLiteral("FontStrikethru"), evetHayir(yazi.strikeOut()));
    vb.VeriTablosunaEKLE(QStringLiteral("Color"), vbRengiMetni(renk.isValid() ? renk : QColor(Qt::black)));
    return vb.VeriTablosunuGuncelle(QStringLiteral("FONTS"), QStringLiteral("font_id"),
                                    QStringLiteral("fontayar"));
}
