// Data access speed on a shop-sized file: one product by barcode among 100,000, and a
// 100,000-row record set read whole, each beside the same statement through SQLCipher alone on the
// same file (a connection made by the program's opener), every cell decoded, in turn round after
// round.
// The benchmark stops when the two give another number of rows.

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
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
            gerekli(vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, "
                               "kritikstok, grupkodu, depomagaza) VALUES (?, ?, '1,00', '2,50', "
                               "'10', '1', 'GENEL', 'MAGAZA')"),
                {QString::number(8690000000000LL + i), QStringLiteral("ÜRÜN %1").arg(i)}));
        }
        gerekli(islem.commit());
    }
    sqlite3 *taban = olcek::hamAc(folder.file(QStringLiteral("data.pvx")), settings::databasePassword());
    int i = 0;
    int j = 0;
    int bulunan = 0;
    qint64 tabanBulunan = 0;
    const Karsilastirma tek = yanYana(
        501,
        [&] {
            vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER WHERE barkod = ?"),
                                   {QString::number(8690000000000LL + (i++ * 7919) % 100000)});
            vb->VeriOku(QStringLiteral("uruncinsi"));
            bulunan += vb->Kayit_Sayisi();
        },
        [&] {
            tabanBulunan += olcek::hamOku(taban, "SELECT * FROM URUNLER WHERE barkod = ?",
                                          {QString::number(8690000000000LL + (j++ * 7919) % 100000)});
        });
    olcek::ayniSayi(QStringLiteral("by barcode"), bulunan, tabanBulunan);
    satir(QStringLiteral("one product by barcode among 100,000 (VeriBaglanti), median"), tek.program,
          QStringLiteral("SQLCipher, the same statement"), tek.taban, QStringLiteral("-"));
    int satirSayisi = 0;
    qint64 tabanSatir = 0;
    const Karsilastirma tum = yanYana(
        7,
        [&] {
            vb->KayitDizisiOLUSTUR(QStringLiteral("SELECT * FROM URUNLER"));
            satirSayisi = vb->Kayit_Sayisi();
            for (int r = 1; r <= vb->Kayit_Sayisi(); ++r) {
                vb->VeriOku(QStringLiteral("barkod"));
                vb->SonrakiKayidiOku();
            }
            vb->KayitDizisiKAPAT();
        },
        [&] { tabanSatir = olcek::hamOku(taban, "SELECT * FROM URUNLER"); });
    olcek::ayniSayi(QStringLiteral("record set"), satirSayisi, tabanSatir);
    satir(QStringLiteral("100,000-row record set read and walked (VeriBaglanti), median"), tum.program,
          QStringLiteral("SQLCipher, the same statement, every cell decoded"), tum.taban,
          QStringLiteral("-"));
    sqlite3_close_v2(taban);
    return 0;
}
