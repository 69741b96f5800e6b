#pragma once

// Quick add of a product (" HIZLI ÜRÜN EKLE"): the till writes a code it did not find into
// barkodtxt and shows the window modal; the cashier completes the card and adds the product.
//     hizliuruneklefrm f(this);
//     f.barkodtxt->setText(code);
//     modalAc(&f);

#include "common/metinkutusu.h"
#include "common/pencere.h"

class hizliuruneklefrm : public Pencere
{
    Q_OBJECT

public:
    explicit hizliuruneklefrm(QWidget *parent = nullptr);
    ~hizliuruneklefrm() override;

    MetinKutusu *barkodtxt;
};
