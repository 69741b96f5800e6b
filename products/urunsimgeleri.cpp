/*
 * Draws the product windows' small icons in code. Each public function passes a size and a drawing
 * to ciz, which returns a square, transparent, antialiased pixmap. bilgi and kritik wrap that
 * pixmap in a QIcon; the others return it as it is.
 */
#include "products/urunsimgeleri.h"

#include <QPainter>

#include <functional>

namespace urunsimgeleri {

namespace {

// A square transparent picture of the size with the drawing on it, smoothed.
QPixmap ciz(int boy, const std::function<void(QPainter &)> &cizim)
{
    QPixmap resim(boy, boy);
    // A new QPixmap's content is undefined, so it is cleared to transparent before anything is
    // drawn.
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    cizim(p);
    return resim;
}

} // namespace

QIcon bilgi(const QColor &renk)
{
    return QIcon(ciz(24, [&renk](QPainter &p) {
        // darker(150) divides the colour's brightness by 1.5, giving the outline a deeper shade of
        // the fill.
        p.setPen(renk.darker(150));
        p.setBrush(renk);
        // The half-pixel offset puts the one-pixel outline on whole pixels, so it stays sharp: the
        // circle spans 2.5 to 21.5 inside 24 pixels.
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(12, 7.5));
        p.drawLine(QPointF(12, 11.5), QPointF(12, 17));
    }));
}

QIcon kritik()
{
    return QIcon(ciz(16, [](QPainter &p) {
        p.setPen(QColor(128, 0, 0));
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(8, 4.5), QPointF(8, 9));
        p.drawPoint(QPointF(8, 11.5));
    }));
}

QPixmap kapat()
{
    return ciz(20, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(14, 14));
        p.drawLine(QPointF(14, 6), QPointF(6, 14));
    });
}

QPixmap ara()
{
    return ciz(22, [](QPainter &p) {
        p.setPen(QPen(QColor(40, 40, 40), 2.5));
        p.drawEllipse(QRectF(3, 3, 11, 11));
        p.setPen(QPen(QColor(40, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.5, 13.5), QPointF(19, 19));
    });
}

QPixmap arti()
{
    return ciz(20, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 120, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 3), QPointF(10, 17));
        p.drawLine(QPointF(3, 10), QPointF(17, 10));
    });
}

} // namespace urunsimgeleri
