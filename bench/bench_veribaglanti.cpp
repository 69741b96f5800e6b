// Data access speed on a shop-sized file: one product by barcode among 100,000, and a
// 100,000-row record set read whole.

#include "bench/benchutil.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    auto vb = folder.connect();
    {
        VeriIslemi islem(*vb);
        for (int i = 0; i < 100000; ++i) {
            vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, "
                                              "kritikstok, grupkodu, depomagaza) VALUES (?, ?, '1,00', '2,50', "
                                              "'10', '1', 'GENEL', 'MAGAZA')"),
                               {QString::number(8690000000000LL + i), QStringLiteral("ÜRÜN %1").arg(i)});
        }
        islem.commit();
    }
    int i = 0;
    report(QStringLiteral("one product by barcode among 100,000"), medianMilliseconds(501, [&] {
               vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER WHERE barkod = ?"),
                                      {QString::number(8690000000000LL + (i++ * 7919) % 100000)});
               vb->VeriOku(QStringLiteral("uruncinsi"));
           }));
    report(QStringLiteral("100,000-row record set read and walked"), medianMilliseconds(7, [&] {
               vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
               for (int r = 1; r <= vb->Kayit_Sayisi(); ++r) {
                   vb->VeriOku(QStringLiteral("barkod"));
                   vb->SonrakiKayidiOku();
               }
               vb->KayitDizisiKAPAT();
           }));
    return 0;
}
