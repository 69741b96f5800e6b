#pragma once

// The large button of the windows. Caption (with "&" for the access key), enabled, tool tip and
// click are QPushButton's own; this adds the back colour and the picture. Which button Enter or
// Esc presses is the window's business (Pencere::setDefaultButton / setCancelButton). A
// checkable button (a choice, a toggle) is drawn dark blue with white text while it is checked,
// whatever its back colour, so that the choice can be seen at a glance.

#include <QColor>
#include <QPixmap>
#include <QPushButton>

class Dugme : public QPushButton
{
    Q_OBJECT

public:
    explicit Dugme(QWidget *parent = nullptr);
    explicit Dugme(const QString &caption, QWidget *parent = nullptr);

    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }

    // Picture shown beside (or, without caption, instead of) the caption; null removes it.
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor;
    QPixmap m_picture;
};

class QAbstractButton;

// The colour of a checked button, a selected option and a ticked toggle, and its text.
inline const QColor SeciliDugmeRengi(31, 95, 168);
inline const QColor SeciliDugmeYazisi(255, 255, 255);

// The graphical style of an option button or a check box: drawn as a push button that stays
// pressed (sunken and blue) while it is selected or ticked.
void basiliKalanDugme(QAbstractButton *button);

// A window's named button (the name tests and the window find it by) that Enter does not press
// unless the window makes it its default, at least `yukseklik` pixels tall.
Dugme *pencereDugmesi(const char *ad, const QString &yazi, QWidget *ust, int yukseklik);

// A close button painted red while the pointer is over it and `ayrilinca` again when it leaves
// (an invalid colour: the style's own).
void kapatRengiVer(Dugme *kapat, const QColor &ayrilinca = QColor());
