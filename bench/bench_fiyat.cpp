// Bulk price change on a shop-sized file: a 10 % rise of the sale price of 100,000 listed
// products, through the product card window (question answered, progress bar, one transaction,
// list read again) and through the rules alone, against one SQL UPDATE of the same rows through
// SQLCipher alone on the same file (the same key, page size and functions).

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/barkod.h"
#include "common/metinkutusu.h"
#include "common/settings.h"
#include "data/sqlfunctions.h"
#include "platform/scripted.h"
#include "products/urunislemleri.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>

#include <sqlcipher/sqlite3.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    {
        const QStringList adlar{"ŞEKER",  "ÇAY",    "PEYNİR",   "ZEYTİN",
                                "PİRİNÇ", "YOĞURT", "ÇİKOLATA", "DETERJAN"};
        auto vb = folder.connect();
        VeriIslemi islem(*vb);
        for (int i = 0; i < 100000; ++i) {
            const int kurus = 100 + (i * 37) % 50000;
            gerekli(vb->SQL_KOMUT_ISLE(
                QStringLiteral(
                    "INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                    "grupkodu, depomagaza) VALUES (?, ?, '1,00', ?, '10', '1', 'GENEL', 'MAGAZA')"),
                {BarkodaKontrolHanesiEkle(QString::number(869000000000LL + i)),
                 QString(adlar[i % adlar.size()] + QStringLiteral(" %1").arg(i)),
                 QStringLiteral("%1,%2").arg(kurus / 100).arg(kurus % 100, 2, 10, QLatin1Char('0'))}));
        }
        gerekli(islem.commit());
    }

    urunler pencere;
    pencere.show();
    pencere.zampanel->zamorani->setText(QStringLiteral("10"));
    pencere.zampanel->Option1->setChecked(true);
    QElapsedTimer t;
    t.start();
    pencere.zampanel->Button20->click();
    const double pencereMs = t.nsecsElapsed() / 1e6;
    report(QStringLiteral("10 % rise of %1 listed products through the window (list read again)")
               .arg(pencere.csayi->text()),
           pencereMs);

    auto vb = folder.connect();
    const QVector<qint64> anahtarlar = pencere.model()->anahtarlar();
    int adim = 0;
    const double kurallar = medianMilliseconds(3, [&] {
        urunkarti::topluFiyatDegistir(*vb, anahtarlar, urunkarti::FiyatDegisimi::ZamOrani,
                                      Decimal::fromInt(10), [&](int, int) { ++adim; });
    });
    report(
        QStringLiteral("the same through the rules alone (one transaction, %1 progress steps)").arg(adim / 3),
        kurallar);

    // The baseline: one UPDATE of the same rows through SQLCipher alone on the same file (the
    // number conversion the schema's texts need).
    sqlite3 *db = olcek::programDosyasiniAc();
    int degisen = 0;
    const double duz = medianMilliseconds(3, [&] {
        sqlite3_exec(db,
                     "UPDATE URUNLER SET satfiyat = replace(printf('%.2f', cdbl(satfiyat) * 1.1), '.', ',')",
                     nullptr, nullptr, nullptr);
        degisen = sqlite3_changes(db);
    });
    sqlite3_close(db);
    olcek::ayniSayi(QStringLiteral("repriced products"), anahtarlar.size(), degisen);
    report(QStringLiteral("SQLCipher alone, one UPDATE of the same rows"), duz);
    QTextStream(stdout) << "  ratio window / baseline: " << QString::number(pencereMs / duz, 'f', 2)
                        << ", rules / baseline: " << QString::number(kurallar / duz, 'f', 2) << Qt::endl;
    return 0;
}
