#include "till/fis.h"

#include "common/settings.h"
#include "report/raporcikti.h"

namespace satis {

void fisiHazirla(Fr_raport_module &r, const QVector<SepetSatiri> &satirlar, const FisBilgisi &fis)
{
    const QString tablo = QStringLiteral("tablo_glr");
    r.RaporTablosuHazirla(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    for (const SepetSatiri &s : satirlar) {
        r.RaporAlaniEkle(QStringLiteral("S1"), s.barkod, true);
        r.RaporAlaniEkle(QStringLiteral("S2"), s.uruncinsi, false);
        r.RaporAlaniEkle(QStringLiteral("S3"), s.miktar, false);
        r.RaporAlaniEkle(QStringLiteral("S4"), s.satfiyat, false);
        r.RaporAlaniEkle(QStringLiteral("S5"), s.iskonto, false);
        r.RaporAlaniEkle(QStringLiteral("S6"), s.tutar, false);
        r.RaporSatiriYaz(tablo);
    }
    r.RaporSablonuYukle(programPath(QStringLiteral("vel_satis.fr3")), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), tablo);
    r.MemoyaAlanBagla(QStringLiteral("Memo1"), tablo, QStringLiteral("s1"));
    r.MemoyaAlanBagla(QStringLiteral("Memo2"), tablo, QStringLiteral("s2"));
    r.MemoyaAlanBagla(QStringLiteral("Memo3"), tablo, QStringLiteral("s3"));
    r.MemoyaAlanBagla(QStringLiteral("Memo21"), tablo, QStringLiteral("s4"));
    r.MemoyaAlanBagla(QStringLiteral("Memo20"), tablo, QStringLiteral("s6"));
    r.MemoyaYaz(QStringLiteral("Memo12"), fis.iskontoToplami);
    r.MemoyaYaz(QStringLiteral("Memo16"), fis.toplam);
    r.MemoyaYaz(QStringLiteral("Memo17"), fis.satirSayisi);
    r.MemoyaYaz(QStringLiteral("Fisnomemo"), fis.fisno);
    r.MemoyaYaz(QStringLiteral("MemoKullanici"), fis.kullanici);
    const FirmaKaydi &f = fis.firma;
    r.MemoyaYaz(QStringLiteral("Memo8"), f.firma_adimiz);
    r.MemoyaYaz(QStringLiteral("Memocep"), f.firmaceptel);
    r.MemoyaYaz(QStringLiteral("Memois"), f.firmaistel);
    r.MemoyaYaz(QStringLiteral("Memofaks"), f.firmafaks);
    r.MemoyaYaz(QStringLiteral("Memoweb"), f.firmawebsite);
    r.MemoyaYaz(QStringLiteral("Memomail"), f.firmaemail);
    r.MemoyaYaz(QStringLiteral("Memoadres"), f.firmaadres);
    r.MemoyaYaz(QStringLiteral("Memovd"), f.firmavd);
    r.MemoyaYaz(QStringLiteral("Memovno"), f.firmavno);
    r.MemoyaYaz(QStringLiteral("Memoticno"), f.firmaticno);
    // The receipt shows its sale's moment, also when its file is opened again later.
    if (fis.an.isValid())
        r.RaporAniYaz(fis.an);
}

} // namespace satis
