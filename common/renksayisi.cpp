/*
 * Converts between QColor and the stored number, with red in the low byte and blue in the high
 * one, and measures readability with the web's contrast ratio. okunurYaziRengi picks whichever of
 * black and white has the higher ratio on a background. okunurRenk moves a text colour's HSL
 * lightness in steps of 5 towards that side until the wanted ratio is met.
 */
#include "common/renksayisi.h"

#include <algorithm>
#include <cmath>

QColor vbRengi(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return {};
    // For example, 8454016 is 0x80FF80, which gives red 128, green 255 and blue 128.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QColor vbRengi(const QString &number)
{
    bool ok = false;
    const qint64 value = number.trimmed().toLongLong(&ok);
    return ok ? vbRengi(value) : QColor();
}

qint64 vbRengiSayisi(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return qint64(rgb.red()) | (qint64(rgb.green()) << 8) | (qint64(rgb.blue()) << 16);
}

QString vbRengiMetni(const QColor &color)
{
    return QString::number(vbRengiSayisi(color));
}

namespace {

// Relative luminance of a colour as the contrast rules of the web define it.
double parlaklik(const QColor &renk)
{
    const auto kanal = [](int deger) {
        const double c = deger / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = renk.toRgb();
    return 0.2126 * kanal(rgb.red()) + 0.7152 * kanal(rgb.green()) + 0.0722 * kanal(rgb.blue());
}

} // namespace

double kontrastOrani(const QColor &a, const QColor &b)
{
    const double la = parlaklik(a);
    const double lb = parlaklik(b);
    // The added 0.05 keeps the ratio finite on black: black on black gives 1, and white on black
    // gives 1.05/0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor okunurYaziRengi(const QColor &zemin)
{
    return kontrastOrani(Qt::white, zemin) >= kontrastOrani(Qt::black, zemin) ? QColor(Qt::white)
                                                                              : QColor(Qt::black);
}

QColor okunurRenk(const QColor &yazi, const QColor &zemin, double enAz)
{
    if (!yazi.isValid() || !zemin.isValid() || kontrastOrani(yazi, zemin) >= enAz)
        return yazi;
    const bool acilsin = okunurYaziRengi(zemin) == QColor(Qt::white);
    QColor renk = yazi.toHsl();
    // 52 steps of 5 cover the whole 0–255 lightness range from any start, so pure white or black
    // is reached before the loop ends.
    for (int adim = 0; adim < 52; ++adim) {
        const int l = acilsin ? std::min(255, renk.lightness() + 5) : std::max(0, renk.lightness() - 5);
        renk.setHsl(renk.hslHue(), renk.hslSaturation(), l);
        if (kontrastOrani(renk, zemin) >= enAz)
            return renk.toRgb();
    }
    return okunurYaziRengi(zemin);
}
