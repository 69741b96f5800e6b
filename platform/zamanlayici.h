#pragma once

// The windows' timers (the splash's wait, the fade, the till's blink and the payment panel's
// slide). On the desktop a Zamanlayici runs on the event loop as a QTimer does. While a stepped
// clock is installed (the scripted platform installs one) a started timer waits for that clock
// instead, and a test moves the clock on by hand: no test waits in real time for a window's timer.

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

class Zamanlayici;

// Who runs the started timers; without one, the event loop.
class ZamanKaynagi
{
public:
    virtual ~ZamanKaynagi() = default;
    // The timer was started: its first tick is due one interval from now.
    virtual void baslat(Zamanlayici *zamanlayici) = 0;
    virtual void durdur(Zamanlayici *zamanlayici) = 0;
};

// Installs the source of time for the timers started from now on and returns the one it
// replaces (null: the event loop).
ZamanKaynagi *zamanKaynagiKur(ZamanKaynagi *kaynak);

class Zamanlayici : public QObject
{
    Q_OBJECT

public:
    explicit Zamanlayici(QObject *parent = nullptr);
    ~Zamanlayici() override;

    int interval() const { return m_aralik; }
    void setInterval(int ms);
    bool isSingleShot() const { return m_tekSefer; }
    void setSingleShot(bool tekSefer);
    bool isActive() const;

    void start();
    void start(int ms);
    void stop();

    // Calls f once, ms milliseconds from now, while baglam lives.
    static void singleShot(int ms, QObject *baglam, std::function<void()> f);

Q_SIGNALS:
    void timeout();

private:
    friend class AdimliSaat;
    // A tick from the source that runs the timer.
    void tik();

    QTimer m_qt;
    ZamanKaynagi *m_kaynak = nullptr; // the source running it while active, null: m_qt
    bool m_adimliAktif = false;
    int m_aralik = 0;
    bool m_tekSefer = false;
};

} // namespace platform
