#include "startup/superadmin.h"

#include "common/metinkutusu.h"
#include "common/settings.h"
#include "data/parola.h"
#include "data/veribaglanti.h"

namespace {

const QString AdminSatiri = QStringLiteral("ADMINSIFRE");

// A number text without the zeros that do not change its value: "0012,500" -> "12,5", "12," -> "12".
QString sadeSayi(const QString &text)
{
    QString tam = text.section(QLatin1Char(','), 0, 0);
    QString kesir = text.contains(QLatin1Char(',')) ? text.section(QLatin1Char(','), 1) : QString();
    while (tam.startsWith(QLatin1Char('0')))
        tam.remove(0, 1);
    while (kesir.endsWith(QLatin1Char('0')))
        kesir.chop(1);
    if (tam.isEmpty())
        tam = QStringLiteral("0");
    return kesir.isEmpty() ? tam : tam + QLatin1Char(',') + kesir;
}

} // namespace

QString SuperAdminOzeti(VeriBaglanti &vb)
{
    if (!vb.bagli())
        return {};
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT sifresi FROM SUPERADMIN WHERE id = ?"), {AdminSatiri}) !=
        0)
        return {};
    const QString ozet = vb.Kayit_Sayisi() > 0 ? vb.VeriOku(QStringLiteral("sifresi")) : QString();
    vb.KayitDizisiKAPAT();
    return ozet;
}

bool SuperAdminSifresiDogru(VeriBaglanti &vb, const QString &typed)
{
    // parolaDogrula refuses an empty or malformed digest, so no stored value lets an empty box in.
    return parolaDogrula(typed, SuperAdminOzeti(vb));
}

bool SuperAdminVarsayilanSifrede(VeriBaglanti &vb)
{
    return SuperAdminSifresiDogru(vb, settings::defaultSuperAdminPassword());
}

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

bool sayiOlarakEsit(const QString &a, const QString &b)
{
    return sadeSayi(a) == sadeSayi(b);
}

Denetim SuperAdminSifreDenetimi(VeriBaglanti &vb, const QString &aktif, const QString &yeni,
                                const QString &tekrar)
{
    const QString kisa = QStringLiteral("ŞİFRE EN AZ 6 KARAKTER OLMALIDIR.");
    const QString uyari = QStringLiteral("UYARI");
    if (aktif.isEmpty())
        return Uyari{QStringLiteral("AKTİF ŞİFREYİ GİRİNİZ."), uyari, platform::Icon::Critical,
                     QStringLiteral("xpText4")};
    if (yeni.size() < 6)
        return Uyari{kisa, uyari, platform::Icon::Critical, QStringLiteral("xpText5")};
    if (tekrar.size() < 6)
        return Uyari{kisa, uyari, platform::Icon::Critical, QStringLiteral("xpText6")};
    if (!sayiOlarakEsit(yeni, tekrar))
        return Uyari{QStringLiteral("YENİ ŞİFRELER UYUMSUZ."), uyari, platform::Icon::Critical, {}};
    if (!SuperAdminSifresiDogru(vb, aktif))
        return Uyari{QStringLiteral("ESKİ ŞİFRENİZİ YANLIŞ GİRDİNİZ!"), QStringLiteral("UYARI!"),
                     platform::Icon::Critical, QStringLiteral("xpText4")};
    return std::nullopt;
}

bool SifreyiDegistir(VeriBaglanti &vb, const QString &yeni, QString *neden)
{
    vb.VeriTablosunaEKLE(QStringLiteral("sifresi"), parolaOzeti(yeni), 0, true);
    return satirGuncelle(vb, QStringLiteral("SUPERADMIN"), QStringLiteral("id"), AdminSatiri, neden);
}
