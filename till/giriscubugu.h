#pragma once

// The till's top bar (Picture1): the barcode box with "Aktar -Enter-", the chooser and search
// buttons, the quantity with its steps and the discount, the user and the last product with its
// price, the critical-stock indicator, the price checker and the stockless sale, and the totals
// box Picture8 (total, line count, discount total and the fullness colour Shape1). The till wires
// the buttons; the bar keeps its own boxes' colours and its info boxes.

#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QFrame>
#include <QLabel>

class GirisCubugu : public QFrame
{
    Q_OBJECT

public:
    explicit GirisCubugu(QWidget *parent = nullptr);

    // The quantity one up or down, never below 1; the barcode box takes the focus back.
    void miktarAdim(int fark, bool sesli);

    MetinKutusu *Text1;
    Dugme *aktar;
    Dugme *urunsec;
    Dugme *Button4;
    MetinKutusu *miktartxt;
    Dugme *down;
    Dugme *up;
    MetinKutusu *iskontotxt;
    QLabel *kasamizlbl;
    QLabel *urunlbl;
    QLabel *fiyatlbl;
    QLabel *kir_gri;
    QLabel *kirmizi;
    Dugme *fiyatgor;
    Dugme *Button7;
    QFrame *Picture8; // totals
    QLabel *toptutar;
    QLabel *sayi;
    QLabel *isktoplbl;
    QFrame *Shape1;

Q_SIGNALS:
    // A press on the quantity box: the till shows its keypad under it.
    void klavyeIstendi();
    // A click on the critical-stock indicator.
    void kritikStokIstendi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
