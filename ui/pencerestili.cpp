#include "ui/pencerestili.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

void paletiBoya(QPalette &palet)
{
    for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
        palet.setColor(grup, QPalette::Highlight, SecimRengi);
        palet.setColor(grup, QPalette::HighlightedText, SecimYaziRengi);
    }
    // A shut button's or label's caption is greyed, not faded away.
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::ButtonText})
        palet.setColor(QPalette::Disabled, rol, KapaliYaziRengi);
}

// A shut box still shows its figure (the payment's card and cash amounts) in the text's own colour
// on the grey of a shut box. Only the boxes: a shut menu entry or list keeps the
// style's faded text, so that what cannot be used is seen to be shut.
void kutulariBoya()
{
    QPalette kutular = QApplication::palette();
    kutular.setColor(QPalette::Disabled, QPalette::Text, kutular.color(QPalette::Active, QPalette::Text));
    for (const char *sinif : {"QLineEdit", "QAbstractSpinBox", "QComboBox", "QTextEdit", "QPlainTextEdit"})
        QApplication::setPalette(kutular, sinif);
}

// A key's caption: a character or two ("7", "X", "+"), or a few signs ("...").
bool kisaYazi(const QString &yazi)
{
    const QString metin = QString(yazi).remove(u'&').trimmed();
    if (metin.isEmpty())
        return false;
    return metin.size() <= 2 || (metin.size() <= 3 && std::none_of(metin.cbegin(), metin.cend(), [](QChar c) {
                                     return c.isLetterOrNumber();
                                 }));
}

// The colour a list row given its own colour (a critical stock's red) is drawn in while its list is
// shut: moved toward the list's background as far as the list's own text is in its shut state, so
// that it fades as the other rows do.
QColor solukRenk(const QColor &renk, const QPalette &liste)
{
    const QColor kendi = liste.color(QPalette::Active, QPalette::Text);
    const QColor kapali = liste.color(QPalette::Disabled, QPalette::Text);
    const QColor zemin = liste.color(QPalette::Disabled, QPalette::Base);
    const int yol = qGray(zemin.rgb()) - qGray(kendi.rgb());
    const double oran =
        yol == 0 ? 0.5 : std::clamp(double(qGray(kapali.rgb()) - qGray(kendi.rgb())) / yol, 0.0, 1.0);
    const auto kanal = [oran](int r, int z) { return int(std::lround(r + oran * (z - r))); };
    return QColor(kanal(renk.red(), zemin.red()), kanal(renk.green(), zemin.green()),
                  kanal(renk.blue(), zemin.blue()));
}

class PencereStili : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement oge, const QStyleOption *secenek, QPainter *p,
                     const QWidget *w) const override
    {
        // A row's own text colour stands for every state of the row: shut, it would stay at full
        // strength beside the faded rows of the same list.
        const auto *satir = qstyleoption_cast<const QStyleOptionViewItem *>(secenek);
        if (oge == CE_ItemViewItem && satir && !(satir->state & State_Enabled)) {
            const QPalette liste = w ? w->palette() : QApplication::palette();
            const QColor renk = satir->palette.color(QPalette::Disabled, QPalette::Text);
            if (renk != liste.color(QPalette::Disabled, QPalette::Text)) {
                QStyleOptionViewItem soluk(*satir);
                soluk.palette.setColor(QPalette::Disabled, QPalette::Text, solukRenk(renk, liste));
                QProxyStyle::drawControl(oge, &soluk, p, w);
                return;
            }
        }
        QProxyStyle::drawControl(oge, secenek, p, w);
    }

    QPalette standardPalette() const override
    {
        QPalette palet = QProxyStyle::standardPalette();
        paletiBoya(palet);
        return palet;
    }

    void polish(QPalette &palet) override
    {
        QProxyStyle::polish(palet);
        paletiBoya(palet);
    }

    using QProxyStyle::polish;

    QSize sizeFromContents(ContentsType tur, const QStyleOption *secenek, const QSize &boyut,
                           const QWidget *w) const override
    {
        QSize sonuc = QProxyStyle::sizeFromContents(tur, secenek, boyut, w);
        if (tur == CT_ItemViewItem) {
            if (const auto *oge = qstyleoption_cast<const QStyleOptionViewItem *>(secenek);
                oge && (oge->features & QStyleOptionViewItem::HasDisplay))
                sonuc.setHeight(std::max(sonuc.height(), turkceSatirYuksekligi(oge->font)));
        } else if (tur == CT_PushButton) {
            if (const auto *dugme = qstyleoption_cast<const QStyleOptionButton *>(secenek);
                dugme && dugme->icon.isNull() && kisaYazi(dugme->text)) {
                const int kenar = 2 * (pixelMetric(PM_ButtonMargin, secenek, w) +
                                       pixelMetric(PM_DefaultFrameWidth, secenek, w));
                sonuc.setWidth(std::min(sonuc.width(), boyut.width() + kenar));
            }
        }
        return sonuc;
    }
};

} // namespace

int turkceSatirYuksekligi(const QFont &font)
{
    // Asked for every cell a list lays out: measured once per font.
    static QHash<QFont, int> olculen;
    if (const auto it = olculen.constFind(font); it != olculen.constEnd())
        return it.value();
    const QFontMetrics fm(font);
    const QRect murekkep =
        fm.boundingRect(QStringLiteral("ÂÇĞİÖŞÜ")).united(fm.boundingRect(QStringLiteral("çğşgjpqy")));
    // The line is centred in the row: what stands out above the ascent or below the descent
    // needs its room on both sides.
    const int ust = std::max(0, -murekkep.top() - fm.ascent());
    const int alt = std::max(0, murekkep.bottom() + 1 - fm.descent());
    return *olculen.insert(font, fm.height() + 2 * std::max(ust, alt) + 2);
}

void pencereStiliniKur()
{
    static bool kuruldu = false;
    if (kuruldu || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    kuruldu = true;
    QApplication::setStyle(new PencereStili(QStyleFactory::create(QApplication::style()->name())));
    kutulariBoya();
}
