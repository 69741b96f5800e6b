#include "startup/superadminkapisi.h"

#include "common/metinkutusu.h"
#include "platform/platform.h"
#include "startup/superadmin.h"

bool SuperAdminKapisi(QWidget *pencere, VeriBaglanti &vb, MetinKutusu *adminsifretxt)
{
    if (SuperAdminSifresiDogru(vb, adminsifretxt->text()))
        return true;
    platform::box(pencere, QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"), QStringLiteral("UYARI!"),
                  platform::Icon::Critical);
    adminsifretxt->setFocus();
    adminsifretxt->selectAll();
    return false;
}
