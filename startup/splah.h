#pragma once

// splah: the start-up window. Borderless, rounded, with a drop shadow, centred, not in the task
// bar; it fades in when shown and, 2.5 s later, hides itself and shows the sign-in window
// (whatever the fade has reached). It stays loaded and hidden for the rest of the run.

#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace platform {
class Zamanlayici;
}

class Fade;

class splah : public QWidget
{
    Q_OBJECT

public:
    // girisPenceresi: the sign-in window the timer shows.
    explicit splah(QWidget *girisPenceresi = nullptr);

    Fade *Fade1;
    platform::Zamanlayici *Timer1;

    // The window's size in pixels and its rounded outline.
    float genislik = 0;
    float yukseklik = 0;
    QRegion bolge;

    void Form_Load();
    // The 2.5 s tick: hide, show the sign-in window, timer off.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_giris;
    bool m_yuklendi = false;
    bool m_golge = false;

    friend void GolgeEkle(QWidget *pencere);
};

// Gives the window a drop shadow (the splash draws it along its lower and right edge).
void GolgeEkle(QWidget *pencere);
