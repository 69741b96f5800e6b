/*
 * Draws a picture as a clickable control. Mouse moves raise the effect level to m_hoverLevel,
 * while a press clears it and sets m_down so the picture is drawn shifted. A release inside the
 * control emits clicked(). paintEvent draws the picture and, while the effect level is above 0,
 * lays a whitened copy over it.
 */
#include "ui/resimdugmesi.h"

#include <QMouseEvent>
#include <QPainter>

ResimDugmesi::ResimDugmesi(QWidget *parent) : QWidget(parent)
{
    // Tracking delivers moves with no button held, which the hover highlight needs.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void ResimDugmesi::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // sizeHint follows the picture's size, so the layout has to be told it may have changed.
    updateGeometry();
    update();
}

void ResimDugmesi::setKeepAspect(bool on)
{
    m_keepAspect = on;
    update();
}

void ResimDugmesi::setEffectLevel(int level)
{
    // Out-of-range values are clamped, so 130 becomes 100; an unchanged level skips the repaint.
    level = qBound(0, level, 100);
    if (level == m_effectLevel)
        return;
    m_effectLevel = level;
    update();
}

QSize ResimDugmesi::sizeHint() const
{
    // Without a picture the control asks for 32 by 32.
    return m_picture.isNull() ? QSize(32, 32) : m_picture.size();
}

void ResimDugmesi::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target = rect();
    if (m_keepAspect) {
        // For example, a 200x100 picture in a 100x100 control is drawn at 100x50, centred, with 25
        // px above and below.
        const QSize size = m_picture.size().scaled(rect().size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), size);
        target.moveCenter(rect().center());
    }
    if (m_down)
        target.translate(m_pressOffset, m_pressOffset);
    painter.drawPixmap(target, m_picture);
    if (m_effectLevel > 0) {
        // Lighten only where the picture itself is drawn, so transparent parts stay transparent.
        QPixmap light(m_picture.size());
        light.fill(Qt::transparent);
        QPainter lp(&light);
        lp.drawPixmap(0, 0, m_picture);
        lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // The white's alpha is level × 160 / 100: level 100 gives 160 and level 50 gives 80, so
        // the picture is never fully whitened.
        lp.fillRect(light.rect(), QColor(255, 255, 255, m_effectLevel * 160 / 100));
        lp.end();
        painter.drawPixmap(target, light);
    }
}

void ResimDugmesi::mouseMoveEvent(QMouseEvent *event)
{
    // No highlight while the button is held.
    if (!m_down && m_hoverLevel > 0)
        setEffectLevel(m_hoverLevel);
    QWidget::mouseMoveEvent(event);
}

void ResimDugmesi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_down = true;
    setEffectLevel(0);
    update();
}

void ResimDugmesi::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no left press before it goes to the base class.
    if (event->button() != Qt::LeftButton || !m_down) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_down = false;
    update();
    // Moving off the control before releasing, or a disabled control, cancels the click.
    if (rect().contains(event->position().toPoint()) && isEnabled())
        Q_EMIT clicked();
}

void ResimDugmesi::leaveEvent(QEvent *event)
{
    setEffectLevel(0);
    QWidget::leaveEvent(event);
}
