/*
 * A push button with a settable background colour and picture. setBackColor puts a valid colour
 * and a matching caption colour into the palette, or goes back to a default palette for an invalid
 * one. setPicture shows the picture as the icon.
 */
#include "common/dugme.h"

#include <QPalette>

Dugme::Dugme(QWidget *parent) : QPushButton(parent) {}

Dugme::Dugme(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void Dugme::setBackColor(const QColor &color)
{
    m_backColor = color;
    QPalette p = palette();
    if (color.isValid()) {
        p.setColor(QPalette::Button, color);
        // Dark backs get light captions so the caption stays readable.
        p.setColor(QPalette::ButtonText, color.lightness() < 110 ? Qt::white : Qt::black);
    } else {
        // An invalid colour discards the earlier palette changes, and the autofill below is
        // switched off with it.
        p = QPalette();
    }
    setPalette(p);
    setAutoFillBackground(color.isValid());
}

void Dugme::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    // boundedTo caps each side separately: a 100x40 picture shows at 64x40, and a 32x32 one at its
    // own size.
    if (!picture.isNull())
        setIconSize(picture.size().boundedTo(QSize(64, 64)));
}
