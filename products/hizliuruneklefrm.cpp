#include "products/hizliuruneklefrm.h"

hizliuruneklefrm::hizliuruneklefrm(QWidget *parent) : Pencere(parent)
{
    setWindowTitle(QStringLiteral(" HIZLI ÜRÜN EKLE"));
    barkodtxt = new MetinKutusu(this);
    barkodtxt->setObjectName(QStringLiteral("barkodtxt"));
}

hizliuruneklefrm::~hizliuruneklefrm() = default;
