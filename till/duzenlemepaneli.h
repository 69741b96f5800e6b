#pragma once

// The till's line-edit panel (Picture9): what to change (price, amount, quantity, discount of the
// selected line, or an amount taken off the whole basket), the new value with its digit pad, and
// the selected product's picture. The panel checks the value and changes the basket; the till
// opens it, and after a change refreshes its list and totals and closes it.

#include "till/sepet.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <array>

class DuzenlemePaneli : public QFrame
{
    Q_OBJECT

public:
    explicit DuzenlemePaneli(QWidget *parent = nullptr);

    // Opens on the product of the selected line (barkod empty: none selected): its picture, or the
    // placeholder. The box keeps what it held and takes the focus.
    void Ac(const QString &barkod);
    // "UYGULA": the selected option on the basket's line satir (or spread over every line). Says
    // what stops it in a box; true when the basket changed.
    bool Uygula(satis::Sepet &sepet, int satir);

    QRadioButton *ToplamdanDus;
    QRadioButton *Option1; // price
    QRadioButton *Option4; // amount
    QRadioButton *Option3; // quantity
    QRadioButton *Option5; // discount
    MetinKutusu *yenitutar;
    std::array<Dugme *, 10> numpad{}; // numpad[0] is index 10
    Dugme *virgul;
    Dugme *Button1;  // "&Temizle"
    Dugme *Button2;  // "&Kapat"
    Dugme *Button72; // "UYGULA"
    QLabel *gorsel;
    // The placeholder shown for a product without a picture file.
    QPixmap tempimage;

Q_SIGNALS:
    // "&Kapat": the panel is hidden; the till takes the focus back.
    void kapatildi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
