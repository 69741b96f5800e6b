/*
 * Reads and writes the row 'FIRMA' of FIRMA_ADI through a VeriBaglanti record set. A read opens a
 * query, satirdanFirma copies the current row's columns into a FirmaKaydi, and KayitDizisiKAPAT
 * closes the set. A write first sets its columns with VeriTablosunaEKLE and then applies them with
 * satirGuncelle keyed on id 'FIRMA', so a missing row is reported as not found and nothing is
 * inserted.
 */
#include "startup/firmakayit.h"

#include "access/denetim.h"
#include "data/veribaglanti.h"

namespace firmakayit {

namespace {

const QString FirmaSatiri = QStringLiteral("FIRMA");

FirmaKaydi satirdanFirma(VeriBaglanti &vb)
{
    FirmaKaydi f;
    f.firma_adimiz = vb.VeriOku(QStringLiteral("firma"));
    f.firmaceptel = vb.VeriOku(QStringLiteral("ceptel"));
    f.firmaistel = vb.VeriOku(QStringLiteral("istel"));
    f.firmafaks = vb.VeriOku(QStringLiteral("faks"));
    f.firmaemail = vb.VeriOku(QStringLiteral("email"));
    f.firmawebsite = vb.VeriOku(QStringLiteral("website"));
    {
        // The address is typed on several lines and printed so on the receipt: its line breaks
        // stay, one LF each however they were stored (CR LF, CR or LF).
        const SatirSonlariyla satirSonlari(vb);
        f.firmaadres = vb.VeriOku(QStringLiteral("adres"));
        // CR LF is replaced before lone CR: the other order would turn each CR LF into two LFs.
        // "a\r\nb\rc" becomes "a\nb\nc".
        f.firmaadres.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        f.firmaadres.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    f.firmavd = vb.VeriOku(QStringLiteral("vd"));
    f.firmavno = vb.VeriOku(QStringLiteral("vno"));
    f.firmaticno = vb.VeriOku(QStringLiteral("ticno"));
    return f;
}

} // namespace

std::optional<FirmaKaydi> FirmaOku(VeriBaglanti &vb)
{
    // A failed query returns nullopt, the same as a missing row.
    if (!vb.bagli() || vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from FIRMA_ADI")) != 0)
        return std::nullopt;
    std::optional<FirmaKaydi> f;
    // The first row is read whatever its id; with no row the result is nullopt and the record set
    // is still closed.
    if (vb.Kayit_Sayisi() > 0)
        f = satirdanFirma(vb);
    vb.KayitDizisiKAPAT();
    return f;
}

std::optional<FirmaKaydi> FirmaIletisimOku(VeriBaglanti &vb)
{
    if (!vb.bagli() ||
        vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM FIRMA_ADI WHERE (id=?)"), {FirmaSatiri}) != 0)
        return std::nullopt;
    vb.setEnterChar_Gosterilsin(true);
    std::optional<FirmaKaydi> f;
    // Every row is read in turn and overwrites f, so with several 'FIRMA' rows the last one wins;
    // with none the result is nullopt.
    for (int i = 0; i < vb.Kayit_Sayisi(); ++i, vb.SonrakiKayidiOku())
        f = satirdanFirma(vb);
    // Switched back off before the set is closed, so it does not carry over to later reads on the
    // same connection.
    vb.setEnterChar_Gosterilsin(false);
    vb.KayitDizisiKAPAT();
    return f;
}

bool FirmaAdiKaydet(VeriBaglanti &vb, const QString &firma, QString *neden)
{
    // Only the firma column is set, so the update changes the name alone.
    vb.VeriTablosunaEKLE(QStringLiteral("firma"), firma, 0, true);
    return satirGuncelle(vb, QStringLiteral("FIRMA_ADI"), QStringLiteral("id"), FirmaSatiri, neden);
}

bool FirmaIletisimKaydet(VeriBaglanti &vb, const FirmaKaydi &f, QString *neden)
{
    // The nine contact columns; firma is not among them, so the stored name keeps its value. The
    // first call carries the same extra arguments as the name's write.
    vb.VeriTablosunaEKLE(QStringLiteral("ceptel"), f.firmaceptel, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("istel"), f.firmaistel);
    vb.VeriTablosunaEKLE(QStringLiteral("faks"), f.firmafaks);
    vb.VeriTablosunaEKLE(QStringLiteral("email"), f.firmaemail);
    vb.VeriTablosunaEKLE(QStringLiteral("website"), f.firmawebsite);
    vb.VeriTablosunaEKLE(QStringLiteral("adres"), f.firmaadres);
    vb.VeriTablosunaEKLE(QStringLiteral("vd"), f.firmavd);
    vb.VeriTablosunaEKLE(QStringLiteral("vno"), f.firmavno);
    vb.VeriTablosunaEKLE(QStringLiteral("ticno"), f.firmaticno);
    return satirGuncelle(vb, QStringLiteral("FIRMA_ADI"), QStringLiteral("id"), FirmaSatiri, neden);
}

} // namespace firmakayit
