#pragma once

// The clock tests move on by hand: timers started while it is installed fire only inside
// ilerlet(), each at its own moment, in time order (timers due together in the order they were
// started), as often as their intervals fit. The scripted platform carries one and installs it.

#include "platform/zamanlayici.h"

#include <QList>

namespace platform {

class AdimliSaat : public ZamanKaynagi
{
public:
    AdimliSaat() = default;
    AdimliSaat(const AdimliSaat &) = delete;
    AdimliSaat &operator=(const AdimliSaat &) = delete;
    // The timers it still runs stop.
    ~AdimliSaat() override;

    // Moves the clock on by ms milliseconds and fires every tick that falls due on the way.
    void ilerlet(qint64 ms);
    // Milliseconds since the clock was made.
    qint64 simdi() const { return m_simdi; }
    // Timers running on this clock.
    int calisanSayisi() const { return int(m_kayitlar.size()); }

    void baslat(Zamanlayici *zamanlayici) override;
    void durdur(Zamanlayici *zamanlayici) override;

private:
    struct Kayit
    {
        Zamanlayici *zamanlayici;
        qint64 zaman; // when the next tick is due
        quint64 sira; // start order, for ticks due at one moment
    };
    QList<Kayit> m_kayitlar;
    qint64 m_simdi = 0;
    quint64 m_sira = 0;
};

} // namespace platform
