/*
 * Drives the fade of the window that holds a Fade. Each start sets the mode and the starting step,
 * sets the window's first alpha and starts the timer; each tick moves one step, applies its alpha
 * and, at the last step, stops the timer and either removes the transparency or closes the window.
 */
#include "startup/fade.h"

#include "platform/platform.h"
#include "platform/zamanlayici.h"
#include "startup/modtransparant.h"

#include <cmath>

Fade::Fade(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Fade1"));
    setFixedSize(15, 15);
    hide();
    Timer1 = new platform::Zamanlayici(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5);
    connect(Timer1, &platform::Zamanlayici::timeout, this, &Fade::Timer1_Timer);
}

QWidget *Fade::ebeveyn() const
{
    // The fade acts on the top-level window holding the control, not on its direct parent; with no
    // parent it is null.
    return parentWidget() ? parentWidget()->window() : nullptr;
}

int Fade::alfa(int adim)
{
    // 2.55 as a double is a hair below 2.55, so step 50 gives 127, as the fade always showed.
    return int(std::lround(adim * 2.55));
}

void Fade::setSpeed(int speed)
{
    m_speed = speed;
    if (m_speed > 100) {
        platform::box(this, QStringLiteral("Maximum Hız = 100 olabilir."), QStringLiteral("Pelmir Yazılım"),
                      platform::Icon::Information);
        m_speed = 100;
    }
}

void Fade::FadeIn(bool Val)
{
    if (!Val)
        return;
    m_mod = QStringLiteral("FadeIn");
    m_adim = 0;
    // The window goes fully transparent at once; the first tick then shows step 1, alpha 3.
    SaydamlikAyarla(ebeveyn(), 0);
    Timer1->start();
}

void Fade::FadeOut(bool Val)
{
    if (!Val)
        return;
    m_mod = QStringLiteral("FadeOut");
    m_adim = 100;
    // A fade-out starts from an ordinary window; the ticks then set steps 99 down to 0.
    SaydamlikKaldir(ebeveyn());
    Timer1->start();
}

void Fade::Timer1_Timer()
{
    if (m_mod == QLatin1String("FadeIn")) {
        ++m_adim;
        SaydamlikAyarla(ebeveyn(), alfa(m_adim));
        if (m_adim >= 100) {
            Timer1->stop();
            // At step 100 the alpha layer is removed, leaving an ordinary window rather than one
            // held at alpha 255.
            SaydamlikKaldir(ebeveyn());
        }
    } else if (m_mod == QLatin1String("FadeOut")) {
        --m_adim;
        SaydamlikAyarla(ebeveyn(), alfa(m_adim));
        // Step 0 is shown at alpha 0 before the window is closed.
        if (m_adim <= 0) {
            Timer1->stop();
            if (QWidget *w = ebeveyn())
                w->close();
        }
    }
}
