/*
 * Builds the report content for the receipt template vel_satis.fr3 from the basket's lines and the
 * receipt details, with no widgets involved. The lines become table rows in basket order, chosen
 * row fields are bound to named memos, and the totals, user, receipt number and firm details fill
 * text memos as given.
 */
#include "till/fis.h"

namespace satis {

RaporIcerigi fisIcerigi(const QVector<SatisSatiri> &satirlar, const FisBilgisi &fis)
{
    RaporIcerigi r;
    r.sablon = QStringLiteral("vel_satis.fr3");
    r.alanlar = QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/");
    r.satirlar.reserve(satirlar.size());
    for (const SatisSatiri &s : satirlar)
        r.satirlar.append({s.barkod, s.uruncinsi, s.miktar, s.satfiyat, s.iskonto, s.tutar});
    // Memo1, Memo2 and Memo3 take row fields s1 to s3, Memo21 takes s4 and Memo20 takes s6.
    r.alanBaglari = {{QStringLiteral("Memo1"), QStringLiteral("s1")},
                     {QStringLiteral("Memo2"), QStringLiteral("s2")},
                     {QStringLiteral("Memo3"), QStringLiteral("s3")},
                     {QStringLiteral("Memo21"), QStringLiteral("s4")},
                     {QStringLiteral("Memo20"), QStringLiteral("s6")}};
    const FirmaKaydi &f = fis.firma;
    // The strings are used exactly as the till formatted them; nothing is reformatted or computed
    // here.
    r.metinler = {{QStringLiteral("Memo12"), fis.iskontoToplami},
                  {QStringLiteral("Memo16"), fis.toplam},
                  {QStringLiteral("Memo17"), fis.satirSayisi},
                  {QStringLiteral("Fisnomemo"), fis.fisno},
                  {QStringLiteral("MemoKullanici"), fis.kullanici},
                  {QStringLiteral("Memo8"), f.firma_adimiz},
                  {QStringLiteral("Memocep"), f.firmaceptel},
                  {QStringLiteral("Memois"), f.firmaistel},
                  {QStringLiteral("Memofaks"), f.firmafaks},
                  {QStringLiteral("Memoweb"), f.firmawebsite},
                  {QStringLiteral("Memomail"), f.firmaemail},
                  {QStringLiteral("Memoadres"), f.firmaadres},
                  {QStringLiteral("Memovd"), f.firmavd},
                  {QStringLiteral("Memovno"), f.firmavno},
                  {QStringLiteral("Memoticno"), f.firmaticno}};
    // The receipt shows its sale's moment, also when its file is opened again later.
    r.an = fis.an;
    return r;
}

} // namespace satis
