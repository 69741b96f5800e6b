#pragma once

// Fade: a small control that fades its parent window in (fully transparent to opaque) or out
// (opaque to gone) in 100 steps of a 5 ms timer, through SaydamlikAyarla / SaydamlikKaldir. Step
// n shows the window with alpha n x 2.55 rounded (3 at step 1, 127 at 50, 255 at 100). A finished
// fade-in leaves an ordinary opaque window; a finished fade-out closes the parent. It draws
// nothing of its own.

#include <QString>
#include <QWidget>

namespace platform {
class Zamanlayici;
}

class Fade : public QWidget
{
    Q_OBJECT

public:
    explicit Fade(QWidget *parent);

    // Kept and reported, default 5, at most 100 (a larger value says so and becomes 100); the
    // fade's pace does not depend on it.
    int Speed() const { return m_speed; }
    void setSpeed(int speed);

    // With true: starts the fade from its own starting step, whatever the fade did before.
    // With false: nothing.
    void FadeIn(bool Val);
    void FadeOut(bool Val);

    // "FadeIn", "FadeOut", or empty before the first fade.
    QString mod() const { return m_mod; }
    int adim() const { return m_adim; }

    static int alfa(int adim);

    platform::Zamanlayici *Timer1;
    // One tick of the timer.
    void Timer1_Timer();

private:
    QWidget *ebeveyn() const;

    int m_speed = 5;
    QString m_mod;
    int m_adim = 0;
};
