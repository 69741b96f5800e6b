/*
 * Fills the program's report module for three printouts: product labels, the product list with its
 * totals, and one shelf label. The first two also have wrappers that open a preview. Each filler
 * follows one order: declare the fields of the temporary table tablo_glr, write the data rows,
 * load the template from the program folder, bind the template's band, memos and barcode to the
 * table's fields, then write fixed texts into memos. Every step's result is ANDed into one flag.
 * Each call is placed before the flag, so a failed step does not skip the steps after it.
 */
#include "products/urunciktilari.h"

#include "common/settings.h"
#include "common/turkish.h"
#include "report/raporcikti.h"

namespace urunkarti {
namespace {

const QString RaporTablosu = QStringLiteral("tablo_glr");

} // namespace

bool etiketleriHazirla(Fr_raport_module &m, const QVector<EtiketSatiri> &satirlar, const QString &firmaAdi)
{
    // Declares fields S1 to S10; a label row fills only S1 to S3 (barcode, name, price).
    bool tamam =
        m.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    for (const EtiketSatiri &s : satirlar) {
        // In all three fillers the third argument is true only for S1, the first field of a row.
        m.RaporAlaniEkle(QStringLiteral("S1"), s.barkod, true);
        m.RaporAlaniEkle(QStringLiteral("S2"), s.ad, false);
        m.RaporAlaniEkle(QStringLiteral("S3"), s.fiyat, false);
        // The call comes first in the &&, so every row is written even after an earlier step has
        // failed.
        tamam = m.RaporSatiriYaz(RaporTablosu) && tamam;
    }
    tamam = m.RaporSablonuYukle(programPath(QStringLiteral("etiket.fr3")), QStringLiteral("Page1")) && tamam;
    tamam = m.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu) && tamam;
    tamam = m.MemoyaAlanBagla(QStringLiteral("Memo1"), RaporTablosu, QStringLiteral("s2")) && tamam;
    tamam = m.MemoyaAlanBagla(QStringLiteral("Memo2"), RaporTablosu, QStringLiteral("s3")) && tamam;
    tamam = m.BarkodaAlanBagla(RaporTablosu, QStringLiteral("BarCode1"), QStringLiteral("s1"),
                               QStringLiteral("OTOMATIK")) &&
            tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo3"), firmaAdi) && tamam;
    return tamam;
}

bool urunListesiniHazirla(Fr_raport_module &m, const QVector<QStringList> &satirlar,
                          const ListeToplamlari &toplam, const QString &firmaAdi)
{
    bool tamam =
        m.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/"));
    for (const QStringList &s : satirlar) {
        // Eight fields per row, S1 to S8; value() gives an empty text where a row holds fewer than
        // eight texts.
        for (int i = 0; i < 8; ++i)
            m.RaporAlaniEkle(QStringLiteral("S%1").arg(i + 1), s.value(i), i == 0);
        tamam = m.RaporSatiriYaz(RaporTablosu) && tamam;
    }
    tamam = m.RaporSablonuYukle(programPath(QStringLiteral("urunler.fr3")), QStringLiteral("Page1")) && tamam;
    tamam = m.RaporBandinaBagla(QStringLiteral("MasterData1"), RaporTablosu) && tamam;
    // Position i binds memolar[i] to field S(i+1): Memo21 shows S4 and Memo18 shows S8. The names
    // must match those in urunler.fr3.
    const char *memolar[] = {"Memo1", "Memo2", "Memo3", "Memo21", "Memo12", "Memo13", "Memo14", "Memo18"};
    for (int i = 0; i < 8; ++i)
        tamam = m.MemoyaAlanBagla(QString::fromLatin1(memolar[i]), RaporTablosu,
                                  QStringLiteral("S%1").arg(i + 1)) &&
                tamam;
    // The totals arrive as finished texts and go into their memos unchanged.
    tamam = m.MemoyaYaz(QStringLiteral("Memo40"), toplam.alis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo44"), toplam.satis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo19"), toplam.stokAlis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo23"), toplam.stokSatis) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo47"), toplam.sayi) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("Memo8"), firmaAdi) && tamam;
    return tamam;
}

bool rafEtiketiniHazirla(Fr_raport_module &m, const RafEtiketi &e, const QString &firmaAdi)
{
    bool tamam =
        m.RaporTablosuHazirla(RaporTablosu, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    // Six values fill S1 to S6 in this order; the date goes in as the text dateText makes of it.
    const QStringList degerler{e.barkod, e.ad, e.satisFiyati, e.birimFiyati, dateText(e.tarih), e.uretimYeri};
    for (int i = 0; i < degerler.size(); ++i)
        m.RaporAlaniEkle(QStringLiteral("S%1").arg(i + 1), degerler[i], i == 0);
    tamam = m.RaporSatiriYaz(RaporTablosu) && tamam;
    tamam =
        m.RaporSablonuYukle(programPath(QStringLiteral("yerlietiket.fr3")), QStringLiteral("Page1")) && tamam;
    tamam = m.BarkodaAlanBagla(RaporTablosu, QStringLiteral("BarCode1"), QStringLiteral("s1"),
                               QStringLiteral("OTOMATIK")) &&
            tamam;
    // The barcode is bound to s1 above; these pairs send fields s2 to s6 to their memos.
    const QList<QPair<QString, QString>> memolar{{QStringLiteral("Memo1"), QStringLiteral("s2")},
                                                 {QStringLiteral("Memo2"), QStringLiteral("s3")},
                                                 {QStringLiteral("Memo7"), QStringLiteral("s4")},
                                                 {QStringLiteral("Memo10"), QStringLiteral("s5")},
                                                 {QStringLiteral("Memo12"), QStringLiteral("s6")}};
    tamam = m.MemolaraAlanBagla(RaporTablosu, memolar) && tamam;
    tamam = m.MemoyaYaz(QStringLiteral("MemoFirma"), firmaAdi) && tamam;
    return tamam;
}

void etiketleriOnizle(QWidget *pencere, const QVector<ListeSatiri> &urunler, const QString &firmaAdi)
{
    QVector<EtiketSatiri> satirlar;
    for (const ListeSatiri &s : urunler)
        satirlar.append({s.barkod, s.uruncinsi, s.satfiyat});
    // The preview opens on the shared module whatever the filler returned.
    Fr_raport_module &m = Fr_raport_module::program();
    etiketleriHazirla(m, satirlar, firmaAdi);
    m.RaporuOnizle(pencere);
}

void urunListesiniOnizle(QWidget *pencere, const QVector<ListeSatiri> &urunler, const ListeToplamlari &toplam,
                         const QString &firmaAdi)
{
    QVector<QStringList> satirlar;
    for (const ListeSatiri &s : urunler) {
        QStringList metinler;
        // One text per list column through ListeSatiri::metin; urunListesiniHazirla uses at most
        // the first eight.
        for (int i = 0; i < SutunSayisi; ++i)
            metinler.append(s.metin(i));
        satirlar.append(metinler);
    }
    Fr_raport_module &m = Fr_raport_module::program();
    urunListesiniHazirla(m, satirlar, toplam, firmaAdi);
    m.RaporuOnizle(pencere);
}

} // namespace urunkarti
