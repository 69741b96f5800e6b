/*
 * Reads and changes the common till password, which lives only as a digest in the PAROLA row keyed
 * 'PASS', and lists the till names. ozet fetches that digest, and ParolaKontrol and
 * VarsayilanParolada both compare typed text against it through parolaDogrula. The two Denetim
 * functions return the first warning with the name of the box to focus, or nullopt when every
 * check passes. ParolayiDegistir queues the new digest as a pending column and then updates the
 * row; only after the row is written does it drop the default from settings.
 */
#include "startup/kasaparolasi.h"

#include "common/settings.h"
#include "data/parola.h"
#include "data/veribaglanti.h"
#include "startup/sayisalsifre.h"

#include <optional>

namespace kasaparolasi {

namespace {

const QString Tablo = QStringLiteral("PAROLA");
const QString Satir = QStringLiteral("PASS");

// The stored digest; nullopt when the row is missing or cannot be read.
std::optional<QString> ozet(VeriBaglanti &vb)
{
    // A closed connection and a query that does not return 0 both give nullopt, which
    // ParolaKontrol turns into SatirYok.
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT password FROM PAROLA WHERE pass_id = ?"), {Satir}) != 0)
        return std::nullopt;
    std::optional<QString> deger;
    // With no row, deger stays nullopt, but the record set is still closed below.
    if (vb.Kayit_Sayisi() > 0)
        deger = vb.VeriOku(QStringLiteral("password"));
    vb.KayitDizisiKAPAT();
    return deger;
}

} // namespace

QStringList KasalariOku(VeriBaglanti &vb)
{
    QStringList kasalar;
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from KASALAR order by kasa_adi ASC ")) != 0)
        return kasalar;
    // Each pass appends the current row and then moves to the next, so Kayit_Sayisi rows are read
    // starting from the first.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku())
        kasalar.append(vb.VeriOku(QStringLiteral("kasa_adi")));
    vb.KayitDizisiKAPAT();
    return kasalar;
}

Sonuc ParolaKontrol(VeriBaglanti &vb, const QString &typed)
{
    const auto deger = ozet(vb);
    if (!deger)
        return Sonuc::SatirYok;
    // parolaDogrula refuses an empty or malformed digest, so a value in clear never matches.
    return parolaDogrula(typed, *deger) ? Sonuc::Dogru : Sonuc::Yanlis;
}

bool VarsayilanParolada(VeriBaglanti &vb)
{
    // A missing row gives SatirYok, which is not Dogru, so a database without the row never shows
    // the hint.
    return ParolaKontrol(vb, settings::defaultTillPassword()) == Sonuc::Dogru;
}

Denetim GirisDenetimi(const QString &kasa, const QString &sifre)
{
    const QString uyari = QStringLiteral("UYARI");
    if (kasa.isEmpty())
        return Uyari{QStringLiteral("KASA SEÇİNİZ."), uyari, platform::Icon::Critical,
                     QStringLiteral("kasacmb")};
    if (sifre.isEmpty())
        return Uyari{QStringLiteral("ŞİFREYİ GİRİNİZ."), uyari, platform::Icon::Critical,
                     QStringLiteral("passtxt")};
    return std::nullopt;
}

Denetim DegistirmeDenetimi(VeriBaglanti &vb, const QString &eski, const QString &yeni, const QString &tekrar)
{
    const QString uyari = QStringLiteral("UYARI");
    const auto kritik = platform::Icon::Critical;
    const QString kisa = QStringLiteral("ŞİFRE EN AZ 6 KARAKTER OLMALIDIR.");
    // The old password is checked first, and both Yanlis and SatirYok refuse the change.
    if (ParolaKontrol(vb, eski) != Sonuc::Dogru)
        return Uyari{QStringLiteral("Eski Şifre Yanlış"), uyari, kritik, QStringLiteral("passtxt")};
    if (yeni.size() < 6)
        return Uyari{kisa, uyari, kritik, QStringLiteral("yeni1")};
    if (tekrar.size() < 6)
        return Uyari{kisa, uyari, kritik, QStringLiteral("yeni2")};
    // "012345" and "12345,0" pass as equal. "12a456" fails sayisalSifreMi even when it matches its
    // repetition.
    if (!sayisalSifreMi(yeni) || !sayisalSifreMi(tekrar) || !sayiOlarakEsit(yeni, tekrar))
        return Uyari{QStringLiteral("YENİ ŞİFRELER UYUŞMUYOR"), uyari, kritik, {}};
    return std::nullopt;
}

bool ParolayiDegistir(VeriBaglanti &vb, const QString &yeni, QString *neden, QString *uyari)
{
    if (!bagliMi(vb, neden))
        return false;
    // The digest is of the new password exactly as typed, and satirGuncelle writes it to the row
    // keyed 'PASS'.
    vb.VeriTablosunaEKLE(QStringLiteral("password"), parolaOzeti(yeni), 0, true);
    if (!satirGuncelle(vb, Tablo, QStringLiteral("pass_id"), Satir, neden))
        return false;
    // This runs only after the row is written, so a failed update leaves the default in
    // velostra.ini.
    const QString kalan = settings::forgetDefaultTillPassword();
    if (uyari)
        *uyari = kalan;
    return true;
}

} // namespace kasaparolasi
