/*
 * Shows one prepared page scaled to a zoom, with a grey margin, a drop shadow and an optional
 * marked rectangle. sayfaVer stores the page, empties the cached image and resizes the widget.
 * paintEvent then renders the page into that cache once, at device pixels, and reuses it on later
 * paints until the next sayfaVer.
 */
#include "previewer/sayfagorunumu.h"

#include "report/cizim.h"

#include <QPainter>

namespace {
constexpr int Bosluk = 12; // grey around the page
}

SayfaGorunumu::SayfaGorunumu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sayfaGorunumu"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
}

double SayfaGorunumu::pikselPerMm() const
{
    // There are 25.4 mm to the inch, so at 96 dpi and zoom 1.0 one millimetre is about 3.78 pixels
    // and a 210 mm wide page takes about 794 pixels.
    return logicalDpiX() * m_yakinlik / 25.4;
}

void SayfaGorunumu::sayfaVer(const rapor::HazirSayfa *sayfa, double yakinlik, const QRectF &isaret)
{
    m_sayfa = sayfa;
    m_yakinlik = yakinlik;
    m_isaret = isaret;
    // Emptying the cache makes the next paint render the new page or zoom.
    m_onbellek = QImage();
    setFixedSize(sizeHint());
    update();
}

QSize SayfaGorunumu::sizeHint() const
{
    if (!m_sayfa)
        return QSize(2 * Bosluk, 2 * Bosluk);
    return QSize(qRound(m_sayfa->boyut.width() * pikselPerMm()) + 2 * Bosluk,
                 qRound(m_sayfa->boyut.height() * pikselPerMm()) + 2 * Bosluk);
}

void SayfaGorunumu::paintEvent(QPaintEvent *)
{
    if (!m_sayfa)
        return;
    const qreal oran = devicePixelRatioF();
    if (m_onbellek.isNull()) {
        // Drawn once per page and zoom, at the screen's real pixels.
        m_onbellek = rapor::sayfaResmi(*m_sayfa, logicalDpiX() * m_yakinlik * oran);
        m_onbellek.setDevicePixelRatio(oran);
    }
    QPainter p(this);
    const QRect sayfa(Bosluk, Bosluk, qRound(m_onbellek.width() / oran), qRound(m_onbellek.height() / oran));
    p.fillRect(sayfa.translated(3, 3), QColor(60, 60, 60));
    p.drawImage(sayfa.topLeft(), m_onbellek);
    if (!m_isaret.isNull()) {
        const double k = pikselPerMm();
        const QRectF r(Bosluk + m_isaret.left() * k, Bosluk + m_isaret.top() * k, m_isaret.width() * k,
                       m_isaret.height() * k);
        p.setPen(QPen(QColor(0, 90, 200), 2));
        p.fillRect(r, QColor(0, 120, 255, 50));
        p.drawRect(r);
    }
}
