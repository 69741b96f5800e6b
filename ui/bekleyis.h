#pragma once

// A notice over a window while a long piece of work runs on the window's own thread, which paints
// nothing until the work ends: the notice is drawn before the work starts, the mouse pointer shows
// the wait, and both go when the object goes.
//
//     {
//         const Bekleyis bekle(yazi); // yazi: a hidden label of the window, its text set
//         model->sirala(sutun);
//     }
//
// The label is centred in its parent and raised over the window's other controls.

class QLabel;
class QString;
class QWidget;

class Bekleyis
{
public:
    explicit Bekleyis(QLabel *yazi);
    ~Bekleyis();
    Bekleyis(const Bekleyis &) = delete;
    Bekleyis &operator=(const Bekleyis &) = delete;

private:
    QLabel *m_yazi;
};

// A hidden notice of the given text for a window: white bold capitals on navy in a box, named.
QLabel *bekleyisYazisi(const QString &ad, const QString &metin, QWidget *pencere);
