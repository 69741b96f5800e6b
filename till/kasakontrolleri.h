#pragma once

// Small builders the till window and its panels share: named buttons that never take the focus
// from the barcode box, named labels and panels, the colour fill of a shape.

#include "ui/dugme.h"
#include "ui/pencere.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace kasakontrol {

constexpr int kTwip = 15; // twips per pixel at 96 dpi

inline Dugme *dugme(QWidget *parent, const QString &ad, const QString &yazi, const QString &ipucu = {})
{
    auto *d = adli(new Dugme(yazi, parent), ad);
    if (!ipucu.isEmpty())
        d->setToolTip(ipucu);
    d->setFocusPolicy(Qt::NoFocus);
    return d;
}

inline QLabel *etiket(QWidget *parent, const QString &ad, const QString &yazi)
{
    return adli(new QLabel(yazi, parent), ad);
}

inline QFrame *panel(QWidget *parent, const QString &ad)
{
    auto *p = adli(new QFrame(parent), ad);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    return p;
}

inline void doldur(QFrame *shape, const QColor &renk)
{
    if (!renk.isValid())
        return;
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, renk);
    shape->setPalette(p);
}

} // namespace kasakontrol
