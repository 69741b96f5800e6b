#pragma once

// One prepared page on the screen at a zoom, with the last found text marked.

#include "report/dizgi.h"

#include <QImage>
#include <QWidget>

class SayfaGorunumu : public QWidget
{
    Q_OBJECT

public:
    explicit SayfaGorunumu(QWidget *parent = nullptr);

    // The page stays owned by the caller; null shows nothing.
    void sayfaVer(const rapor::HazirSayfa *sayfa, double yakinlik, const QRectF &isaret = {});
    double yakinlik() const { return m_yakinlik; }
    // Screen pixels of one millimetre at the current zoom.
    double pikselPerMm() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const rapor::HazirSayfa *m_sayfa = nullptr;
    double m_yakinlik = 1.0;
    QRectF m_isaret;
    QImage m_onbellek;
};
