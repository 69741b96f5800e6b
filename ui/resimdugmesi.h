#pragma once

// Picture and picture button: the picture scaled to the control with its alpha channel,
// a highlight (effect level 0..100, lighter as it grows) set while the pointer moves over it
// and reset on press or leave, a press offset (the picture moves while the button is held),
// and clicked() on release over the control.

#include <QPixmap>
#include <QWidget>

class ResimDugmesi : public QWidget
{
    Q_OBJECT

public:
    explicit ResimDugmesi(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    // Keep the picture's proportions inside the control (default) or stretch it.
    void setKeepAspect(bool on);

    // Level applied while the pointer is over the control; 0 switches the hover effect off.
    void setHoverEffect(int level) { m_hoverLevel = qBound(0, level, 100); }
    int hoverEffect() const { return m_hoverLevel; }
    // The level in effect now; windows may also set it themselves.
    void setEffectLevel(int level);
    int effectLevel() const { return m_effectLevel; }

    // Pixels the picture moves right and down while pressed.
    void setPressOffset(int pixels) { m_pressOffset = pixels; }
    int pressOffset() const { return m_pressOffset; }
    bool isDown() const { return m_down; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap m_picture;
    bool m_keepAspect = true;
    int m_hoverLevel = 0;
    int m_effectLevel = 0;
    int m_pressOffset = 1;
    bool m_down = false;
};
