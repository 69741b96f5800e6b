/*
 * Shows the start-up splash: a frameless, translucent window centred on the primary screen, cut to
 * a rounded outline and painted with a shadow, a teal gradient and a title. The first show runs
 * Form_Load, which sets the mask, turns the shadow on, and starts the fade-in and a 2.5 s timer.
 * The timer's tick hides the splash, shows the sign-in window if it still exists, and stops the
 * timer.
 */
#include "startup/splah.h"

#include "platform/zamanlayici.h"
#include "startup/fade.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>

namespace {

// 9015 x 3750 twips.
constexpr int Genislik = 601;
constexpr int Yukseklik = 250;
constexpr int KoseCapi = 30;
constexpr int Golge = 6;

} // namespace

splah::splah(QWidget *girisPenceresi)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_giris(girisPenceresi)
{
    setObjectName(QStringLiteral("splah"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Genislik, Yukseklik);
    Fade1 = new Fade(this);
    Timer1 = new platform::Zamanlayici(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2500);
    connect(Timer1, &platform::Zamanlayici::timeout, this, &splah::Timer1_Timer);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void splah::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Form_Load runs on the first show only, so showing the window again restarts neither the fade
    // nor the timer.
    if (!m_yuklendi) {
        m_yuklendi = true;
        Form_Load();
    }
}

void splah::Form_Load()
{
    genislik = float(width());
    yukseklik = float(height());
    QPainterPath yol;
    yol.addRoundedRect(QRectF(0, 0, genislik, yukseklik), KoseCapi / 2.0, KoseCapi / 2.0);
    // The mask follows the rounded outline, so the corners outside it are neither drawn nor
    // clickable.
    bolge = QRegion(yol.toFillPolygon().toPolygon());
    setMask(bolge);
    GolgeEkle(this);
    Fade1->FadeIn(true);
    Timer1->start();
}

void splah::Timer1_Timer()
{
    hide();
    // m_giris is a QPointer, so a sign-in window destroyed meanwhile is skipped rather than used.
    if (m_giris)
        m_giris->show();
    Timer1->stop();
}

void splah::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int kenar = m_golge ? Golge : 0;
    const QRectF govde(0, 0, width() - kenar, height() - kenar);
    const qreal r = KoseCapi / 2.0;
    // Layers run from farthest to nearest, with alpha rising by 18 each time. With the 6 px
    // shadow, offsets 6 down to 1 get alphas 18, 36 … 108, so the darkest layer lies next to the
    // body.
    for (int i = kenar; i > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18 * (kenar - i + 1)));
        p.drawRoundedRect(govde.translated(i, i), r, r);
    }
    QLinearGradient zemin(govde.topLeft(), govde.bottomRight());
    zemin.setColorAt(0, QColor(0, 128, 128));
    zemin.setColorAt(1, QColor(0, 60, 70));
    p.setBrush(zemin);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRoundedRect(govde.adjusted(0.5, 0.5, -0.5, -0.5), r, r);

    QFont baslik = font();
    baslik.setPointSize(40);
    baslik.setBold(true);
    p.setFont(baslik);
    p.setPen(Qt::white);
    p.drawText(govde.adjusted(0, 0, 0, -60), Qt::AlignCenter, QStringLiteral("VELOSTRA"));
    QFont alt = font();
    alt.setPointSize(13);
    p.setFont(alt);
    p.setPen(QColor(220, 240, 240));
    p.drawText(govde.adjusted(0, 70, 0, 0), Qt::AlignCenter, QStringLiteral("Satış ve Stok Programı"));
}

void GolgeEkle(QWidget *pencere)
{
    if (auto *s = qobject_cast<splah *>(pencere)) {
        s->m_golge = true;
        s->update();
    }
}
