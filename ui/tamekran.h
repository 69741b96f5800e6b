#pragma once

// The window that shows one product picture as large as the user wants it ("Ürün Görseli").
// A caller fills Image1 and shows it modal; every showing starts from the design size.
//     TamEkran tam(this);
//     tam.Image1->setPicture(picture);
//     modalAc(&tam);
// The picture stretches with the window; a double-click on it maximises the window.

#include "ui/pencere.h"

#include <QLabel>

class ResimKutusu : public QLabel
{
    Q_OBJECT

public:
    explicit ResimKutusu(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);

Q_SIGNALS:
    void doubleClicked();
    // A left click released over the picture; only a picture something listens to for clicks
    // takes the press, so others leave it to their parents.
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TamEkran : public Pencere
{
    Q_OBJECT

public:
    explicit TamEkran(QWidget *parent = nullptr);

    ResimKutusu *Image1;

    // Opens the picture of a product (UrunResim/<barkod>.jpg) full size; false when there is
    // no such file. The opener's activation step runs when it closes.
    static bool urunResminiGoster(Pencere *opener, const QString &barkod);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
