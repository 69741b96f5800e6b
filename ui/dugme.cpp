#include "ui/dugme.h"

#include "ui/renk.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

Dugme::Dugme(QWidget *parent) : QPushButton(parent) {}

Dugme::Dugme(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void Dugme::setBackColor(const QColor &color)
{
    m_backColor = color;
    QPalette p = palette();
    if (!color.isValid()) {
        setPalette(QPalette());
        setAutoFillBackground(false);
        setStyleSheet(QString());
        return;
    }
    // The caption takes the colour that reads on the back. The face is drawn in exactly that
    // colour (a style would lighten it, and the caption would no longer read).
    const QColor yazi = okunurYaziRengi(color);
    p.setColor(QPalette::Button, color);
    p.setColor(QPalette::ButtonText, yazi);
    setPalette(p);
    setAutoFillBackground(true);
    const QColor kenar = color.darker(170);
    // A shut button's caption: the caption's colour faded towards the back, as far as it still
    // reads on it.
    const QColor kapali =
        okunurRenk(yazi == QColor(Qt::white) ? color.lighter(160) : color.darker(160), color);
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 3px; padding: 4px 8px; }"
                       "QPushButton:hover { border: 2px solid %3; }"
                       "QPushButton:pressed { background-color: %4; }"
                       "QPushButton:checked { background-color: %6; color: %7; border: 2px inset %3; }"
                       "QPushButton:disabled { color: %5; }")
            .arg(color.name(), yazi.name(), kenar.name(), color.darker(115).name(), kapali.name(),
                 SeciliDugmeRengi.name(), SeciliDugmeYazisi.name()));
}

void Dugme::paintEvent(QPaintEvent *event)
{
    // The style would draw a checked button only a shade darker than an unchecked one, and given
    // the dark blue it lightens it to a mid-blue on which the white caption hardly reads: the
    // face is drawn here in exactly that blue, sunken, and the style draws the caption on it.
    if (!isCheckable() || !isChecked() || !styleSheet().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton secenek;
    initStyleOption(&secenek);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF yuz = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(SeciliDugmeRengi.darker(isDown() ? 200 : 160), hasFocus() ? 2 : 1));
    p.setBrush(isDown() ? SeciliDugmeRengi.darker(115) : SeciliDugmeRengi);
    p.drawRoundedRect(yuz, 3, 3);
    secenek.palette.setColor(QPalette::ButtonText, SeciliDugmeYazisi);
    p.drawControl(QStyle::CE_PushButtonLabel, secenek);
}

void Dugme::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    if (!picture.isNull())
        setIconSize(picture.size().boundedTo(QSize(64, 64)));
}

void basiliKalanDugme(QAbstractButton *button)
{
    button->setStyleSheet(
        QStringLiteral(
            "QRadioButton, QCheckBox { background: #f0f0f0; color: #101010; border: 2px outset #9a9a9a;"
            " border-radius: 3px; padding: 6px 8px; spacing: 0px; font-weight: bold; }"
            "QRadioButton::indicator, QCheckBox::indicator { width: 0px; height: 0px; }"
            "QRadioButton:checked, QCheckBox:checked { background: %1; color: %2; border-style: inset;"
            " border-color: #0d3a6e; }"
            "QRadioButton:disabled, QCheckBox:disabled { color: #6a6a6a; }")
            .arg(SeciliDugmeRengi.name(), SeciliDugmeYazisi.name()));
}

Dugme *pencereDugmesi(const char *ad, const QString &yazi, QWidget *ust, int yukseklik)
{
    auto *d = new Dugme(yazi, ust);
    d->setObjectName(QString::fromLatin1(ad));
    d->setAutoDefault(false);
    d->setMinimumHeight(yukseklik);
    return d;
}

namespace {

class KapatRengi : public QObject
{
public:
    KapatRengi(const QColor &ayrilinca, QObject *parent) : QObject(parent), m_ayrilinca(ayrilinca) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *b = static_cast<Dugme *>(watched);
        if (event->type() == QEvent::Enter)
            b->setBackColor(Qt::red);
        else if (event->type() == QEvent::Leave)
            b->setBackColor(m_ayrilinca);
        return false;
    }

private:
    QColor m_ayrilinca;
};

} // namespace

void kapatRengiVer(Dugme *kapat, const QColor &ayrilinca)
{
    kapat->installEventFilter(new KapatRengi(ayrilinca, kapat));
}
