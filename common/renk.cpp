#include "common/renk.h"

#include <QPalette>
#include <QWidget>

QColor vbRengi(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return {};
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

void pencereyiBoya(QWidget *widget, const QColor &color)
{
    if (!widget || !color.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
