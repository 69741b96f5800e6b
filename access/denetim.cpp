/*
 * Helpers that turn the state of a VeriBaglanti into a bool with an optional reason. Each writes
 * its reason only through a non-null pointer, so a caller may pass null to drop it.
 */
#include "access/denetim.h"

#include "data/veribaglanti.h"
#include "data/vthatasi.h"

bool hataVer(QString *hata, const QString &neden)
{
    if (hata)
        *hata = neden;
    return false;
}

bool hataYok(VeriBaglanti &vb, QString *neden)
{
    // With no error this returns true and leaves *neden alone; otherwise hataVer stores sonHata
    // and gives false.
    return !vb.hataVar() || hataVer(neden, vb.sonHata());
}

bool bagliMi(VeriBaglanti &vb, QString *neden)
{
    if (vb.bagli())
        return true;
    if (neden)
        *neden = vthata::baglantiYok();
    return false;
}

bool satirYazildi(VeriBaglanti &vb, bool calisti, const QString &satirYok, QString *neden)
{
    if (!calisti) {
        if (neden)
            *neden = vb.sonHata();
        return false;
    }
    // A statement that ran but changed zero rows still fails, with the caller's satirYok text as
    // the reason.
    if (vb.degisenSatirSayisi() < 1) {
        if (neden)
            *neden = satirYok;
        return false;
    }
    return true;
}

bool satirGuncelle(VeriBaglanti &vb, const QString &tablo, const QString &alan, const QString &anahtar,
                   QString *neden)
{
    // bagliMi runs first, so with no connection the update is never attempted.
    return bagliMi(vb, neden) && satirYazildi(vb, vb.VeriTablosunuGuncelle(tablo, alan, anahtar),
                                              QStringLiteral("Güncellenecek kayıt bulunamadı."), neden);
}
