/*
 * Reads, checks and replaces the super-administrator password digest in the ADMINSIFRE row of
 * SUPERADMIN, always through the caller's connection. The check compares the typed text with the
 * digest through parolaDogrula. A change is validated by SuperAdminSifreDenetimi first;
 * SifreyiDegistir then stores a new digest and has settings forget the default password.
 */
#include "startup/superadmin.h"

#include "common/settings.h"
#include "data/parola.h"
#include "data/veribaglanti.h"

namespace {

const QString AdminSatiri = QStringLiteral("ADMINSIFRE");

} // namespace

QString SuperAdminOzeti(VeriBaglanti &vb)
{
    // A closed connection, or a query result other than 0, yields an empty digest, which the check
    // then refuses.
    if (!vb.bagli())
        return {};
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT sifresi FROM SUPERADMIN WHERE id = ?"), {AdminSatiri}) !=
        0)
        return {};
    // With no row the digest is empty; the record set is closed either way before returning.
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
    // The current password is checked last, so it is judged only once the new pair is acceptable.
    if (!SuperAdminSifresiDogru(vb, aktif))
        return Uyari{QStringLiteral("ESKİ ŞİFRENİZİ YANLIŞ GİRDİNİZ!"), QStringLiteral("UYARI!"),
                     platform::Icon::Critical, QStringLiteral("xpText4")};
    return std::nullopt;
}

bool SifreyiDegistir(VeriBaglanti &vb, const QString &yeni, QString *neden, QString *uyari)
{
    vb.VeriTablosunaEKLE(QStringLiteral("sifresi"), parolaOzeti(yeni), 0, true);
    if (!satirGuncelle(vb, QStringLiteral("SUPERADMIN"), QStringLiteral("id"), AdminSatiri, neden))
        return false;
    // Reached only after the row was updated, so a failed write leaves the default in the
    // settings.
    const QString kalan = settings::forgetDefaultSuperAdminPassword();
    if (uyari)
        *uyari = kalan;
    return true;
}
