/*
 * Provides a timer that runs either on its own QTimer or on a time source installed for the whole
 * program through zamanKaynagiKur. The source is read at each start(), so a timer keeps the source
 * it started on even if another one is installed later, and stop() tells that same source. Both
 * paths end in tik(), which stops a single-shot timer before it emits timeout.
 */
#include "platform/zamanlayici.h"

namespace platform {

namespace {

ZamanKaynagi *g_kaynak = nullptr;

} // namespace

ZamanKaynagi *zamanKaynagiKur(ZamanKaynagi *kaynak)
{
    ZamanKaynagi *onceki = g_kaynak;
    g_kaynak = kaynak;
    return onceki;
}

Zamanlayici::Zamanlayici(QObject *parent) : QObject(parent)
{
    connect(&m_qt, &QTimer::timeout, this, &Zamanlayici::tik);
}

Zamanlayici::~Zamanlayici()
{
    stop();
}

void Zamanlayici::setInterval(int ms)
{
    // Negative intervals become 0.
    m_aralik = qMax(0, ms);
    m_qt.setInterval(m_aralik);
    // As with QTimer: a running timer starts its interval again.
    if (isActive())
        start();
}

void Zamanlayici::setSingleShot(bool tekSefer)
{
    m_tekSefer = tekSefer;
    m_qt.setSingleShot(tekSefer);
}

bool Zamanlayici::isActive() const
{
    return m_kaynak ? m_adimliAktif : m_qt.isActive();
}

void Zamanlayici::start()
{
    // Stopping first releases the old source or QTimer before start chooses again, so a restart
    // never leaves the timer registered twice.
    stop();
    if (g_kaynak) {
        m_kaynak = g_kaynak;
        m_adimliAktif = true;
        m_kaynak->baslat(this);
    } else {
        m_qt.start();
    }
}

void Zamanlayici::start(int ms)
{
    m_aralik = qMax(0, ms);
    m_qt.setInterval(m_aralik);
    start();
}

void Zamanlayici::stop()
{
    if (m_kaynak) {
        // m_kaynak is cleared before durdur is called, so isActive already reports false and a
        // nested stop does nothing.
        ZamanKaynagi *kaynak = m_kaynak;
        m_kaynak = nullptr;
        m_adimliAktif = false;
        kaynak->durdur(this);
    }
    m_qt.stop();
}

void Zamanlayici::tik()
{
    // Stopping before the signal lets a timeout handler start the timer again.
    if (m_tekSefer)
        stop();
    Q_EMIT timeout();
}

void Zamanlayici::singleShot(int ms, QObject *baglam, std::function<void()> f)
{
    auto *z = new Zamanlayici(baglam);
    z->setSingleShot(true);
    connect(z, &Zamanlayici::timeout, baglam, [z, f = std::move(f)] {
        // The timer is still emitting here, so it is deleted later rather than at once; because
        // baglam is both its parent and the connection's context, f is not called once baglam is
        // gone.
        z->deleteLater();
        f();
    });
    z->start(ms);
}

} // namespace platform
