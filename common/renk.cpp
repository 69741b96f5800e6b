/*
 * Sets a widget's window colour and a black or white text colour chosen by contrast, with autofill
 * on so the background is drawn.
 */
#include "common/renk.h"

#include <QPalette>
#include <QWidget>

void pencereyiBoya(QWidget *widget, const QColor &color)
{
    if (!widget || !color.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, okunurYaziRengi(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
