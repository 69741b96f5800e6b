/*
 * Reads and writes the quick-sale favourite slots, kept in one table per favourite group, with a
 * name column and a barcode column for each slot. tablo and anahtar map a group to its table and
 * to the favori_id value that updates target; slotSayisi gives 18 slots for the picture group and
 * 30 for the other two, and slot numbers start at 1. Writes stage columns with VeriTablosunaEKLE
 * and then apply them with VeriTablosunuGuncelle, and the first column staged in a batch passes
 * true.
 */
#include "chooser/favoriler.h"

#include "data/veribaglanti.h"

namespace favori {

QString tablo(FavoriGrubu grup)
{
    switch (grup) {
    case FavoriGrubu::Birinci:
        return QStringLiteral("FAVORILER");
    case FavoriGrubu::Ikinci:
        return QStringLiteral("GFAVORILER");
    case FavoriGrubu::Resimli:
        // The picture group breaks out to the return after the switch, which also catches any
        // value outside the enum.
        break;
    }
    return QStringLiteral("RESFAVORILER");
}

QString anahtar(FavoriGrubu grup)
{
    switch (grup) {
    case FavoriGrubu::Birinci:
        return QStringLiteral("FAVORI");
    case FavoriGrubu::Ikinci:
        return QStringLiteral("GFAVORI");
    case FavoriGrubu::Resimli:
        break;
    }
    return QStringLiteral("RESFAVORI");
}

int slotSayisi(FavoriGrubu grup)
{
    return grup == FavoriGrubu::Resimli ? 18 : 30;
}

bool yaz(VeriBaglanti &vb, FavoriGrubu grup, int n, const QString &ad, const QString &barkod)
{
    // Slot numbers outside 1 to the group's count are refused before anything is staged; slot 19,
    // for example, fails for the picture group but is valid for the others.
    if (n < 1 || n > slotSayisi(grup))
        return false;
    vb.VeriTablosunaEKLE(QStringLiteral("hizliurun%1").arg(n), ad, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("hizliurunkodu%1").arg(n), barkod, 0, false);
    return vb.VeriTablosunuGuncelle(tablo(grup), QStringLiteral("favori_id"), anahtar(grup));
}

QString barkodOku(VeriBaglanti &vb, FavoriGrubu grup, int n)
{
    QString barkod;
    if (n < 1 || n > slotSayisi(grup))
        return barkod;
    const QString sutun = QStringLiteral("hizliurunkodu%1").arg(n);
    // A non-zero result from opening the query counts as failure and returns an empty barcode.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT %1 from %2").arg(sutun, tablo(grup))) != 0)
        return barkod;
    // Every row is read and the last row's barcode is the one kept.
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        barkod = vb.VeriOku(sutun);
        vb.SonrakiKayidiOku();
    }
    vb.KayitDizisiKAPAT();
    return barkod;
}

std::optional<QVector<Slot>> slotlar(VeriBaglanti &vb, FavoriGrubu grup)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from %1").arg(tablo(grup))) != 0)
        return std::nullopt;
    std::optional<QVector<Slot>> sonuc;
    // The last row read wins, as it does for the barcode a press sells.
    for (int r = 0; r < vb.Kayit_Sayisi(); ++r) {
        // Each row yields a full vector in which slot i+1 sits at index i.
        QVector<Slot> s(slotSayisi(grup));
        for (int i = 0; i < s.size(); ++i) {
            s[i].ad = vb.VeriOku(QStringLiteral("hizliurun%1").arg(i + 1));
            s[i].barkod = vb.VeriOku(QStringLiteral("hizliurunkodu%1").arg(i + 1));
        }
        sonuc = std::move(s);
        vb.SonrakiKayidiOku();
    }
    // With no rows the result stays std::nullopt, the same as a failed query.
    vb.KayitDizisiKAPAT();
    return sonuc;
}

namespace {

bool tabloyuSifirla(VeriBaglanti &vb, FavoriGrubu grup)
{
    for (int n = 1; n <= slotSayisi(grup); ++n) {
        // Only the first column of the batch passes true, as the name column does in yaz.
        vb.VeriTablosunaEKLE(QStringLiteral("hizliurun%1").arg(n), bosAd, 0, n == 1);
        vb.VeriTablosunaEKLE(QStringLiteral("hizliurunkodu%1").arg(n), bosKod, 0, false);
    }
    return vb.VeriTablosunuGuncelle(tablo(grup), QStringLiteral("favori_id"), anahtar(grup));
}

} // namespace

bool hepsiniSifirla(VeriBaglanti &vb)
{
    // All three tables are reset under one transaction; a failure returns before commit is
    // reached.
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return false;
    for (FavoriGrubu grup : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci, FavoriGrubu::Resimli}) {
        if (!tabloyuSifirla(vb, grup))
            return false;
    }
    return islem.commit();
}

} // namespace favori
