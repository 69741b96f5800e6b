// Date filters over 1,000,000 sale lines (three years, about 900 lines a day) among 100,000
// products, as the sales reports filter them: through the indexed moment `tarihno` and
// VeriBaglanti, beside the same statement through SQLCipher alone on the same file (a connection
// made by the program's opener), in turn round after round, and beside the same day filtered
// through datevalue() on the stored text (a parse per row, no index). For each range also the sales report's
// own load (the lines' keys and six totals, then the texts of the first screen of lines), beside the same two
// statements. The benchmark stops when a baseline gives another number of rows.
// Run: ./bench/bench_olcek_tarih [sale lines]   (default 1,000,000, always over three years)

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "common/settings.h"
#include "data/tarihno.h"
#include "platform/scripted.h"
#include "reports/satisrapor.h"
#include "tests/support/testfolder.h"

#include <QCoreApplication>
#include <QLocale>

using namespace olcek;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    const int SatisSayisi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1000000;
    auto vb = folder.connect();
    QElapsedTimer kurulum;
    kurulum.start();
    if (!folder.isValid() || !urunleriEkle(*vb, 100000) || !satislariEkle(*vb, SatisSayisi, 100000)) {
        QTextStream(stderr) << "setup failed: " << vb->sonHata() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << QLocale(QLocale::English).toString(SatisSayisi) << " sale lines written in "
                        << kurulum.elapsed() / 1000 << " s" << Qt::endl;
    sqlite3 *sifreli = hamAc(folder.file(QStringLiteral("data.pvx")), settings::databasePassword());
    if (!sifreli)
        return 1;
    const double bellekOnce = bellekMB();

    struct Aralik
    {
        const char *ad;
        QDate bas, son;
        const char *hedef;
        int kez;
    };
    const Aralik araliklar[] = {
        {"one day (15.06.2023)", QDate(2023, 6, 15), QDate(2023, 6, 15), "< 100 ms", 21},
        {"one month (06.2023)", QDate(2023, 6, 1), QDate(2023, 6, 30), "< 1 s", 7},
        {"one year (2023)", QDate(2023, 1, 1), QDate(2023, 12, 31), "< 2 s", 3}};
    for (const Aralik &a : araliklar) {
        const qint64 bas = tarihno::gunBasi(a.bas);
        const qint64 son = tarihno::gunSonu(a.son);
        int satirSayisi = 0;
        qint64 tabanSayi = 0;
        // The lines of the range, read whole into a record set, in the order they were sold.
        const Karsilastirma satirlar = yanYana(
            a.kez,
            [&] {
                vb->KayitDizisiOLUSTUR(
                    QStringLiteral(
                        "SELECT * FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? ORDER BY tarihno, otokod"),
                    {bas, son});
                satirSayisi = vb->Kayit_Sayisi();
                vb->KayitDizisiKAPAT();
            },
            [&] {
                tabanSayi = hamOku(
                    sifreli, "SELECT * FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? ORDER BY tarihno, otokod",
                    {bas, son});
            });
        ayniSayi(QString::fromLatin1(a.ad), satirSayisi, tabanSayi);
        satir(QStringLiteral("%1: %2 lines, VeriBaglanti over SQLCipher")
                  .arg(QLatin1String(a.ad))
                  .arg(satirSayisi),
              satirlar.program, QStringLiteral("SQLCipher, the same statement"), satirlar.taban,
              QString::fromLatin1(a.hedef));
        // The sales report's load: keys and totals of the range, newest first, then the first
        // screen's lines by key.
        int raporSatiri = 0;
        qint64 raporTabanSayi = 0;
        const Karsilastirma rapor = yanYana(
            a.kez,
            [&] {
                satisrapor::Filtre f;
                f.bas = a.bas;
                f.son = a.son;
                satisrapor::Liste liste;
                satisrapor::yukle(*vb, f, &liste);
                raporSatiri = int(liste.anahtarlar.size());
                satisrapor::satirlariOku(*vb, f.tablo, liste.anahtarlar.mid(0, 50));
            },
            [&] {
                raporTabanSayi = hamOku(sifreli,
                                        "SELECT otokod, alfiyat, tutar, iskonto, miktar FROM KAYITLAR WHERE "
                                        "tarihno BETWEEN ? AND ? "
                                        "AND id = 'SATIS' ORDER BY tarihno DESC, otokod DESC",
                                        {bas, son});
                hamOku(
                    sifreli,
                    "SELECT * FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? ORDER BY tarihno DESC, otokod DESC "
                    "LIMIT 50",
                    {bas, son});
            });
        ayniSayi(QStringLiteral("%1, the report's keys").arg(QLatin1String(a.ad)), raporSatiri,
                 raporTabanSayi);
        satir(QStringLiteral("%1: sales report load, %2 lines' keys and totals and the first 50 lines")
                  .arg(QLatin1String(a.ad))
                  .arg(raporSatiri),
              rapor.program,
              QStringLiteral("SQLCipher, the same keys-and-totals statement and the first 50 lines"),
              rapor.taban, QString::fromLatin1(a.hedef));
        // A report's totals of the range, per product group.
        const Karsilastirma toplam = yanYana(
            a.kez,
            [&] {
                vb->KayitDizisiOLUSTUR(
                    QStringLiteral("SELECT grupkodu, sum(tutar) AS toplam, count(*) AS adet FROM "
                                   "KAYITLAR WHERE tarihno BETWEEN ? AND ? GROUP BY grupkodu"),
                    {bas, son});
                vb->KayitDizisiKAPAT();
            },
            [&] {
                hamOku(
                    sifreli,
                    "SELECT grupkodu, sum(tutar), count(*) FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? GROUP "
                    "BY grupkodu",
                    {bas, son});
            });
        satir(QStringLiteral("%1: totals per group, VeriBaglanti over SQLCipher").arg(QLatin1String(a.ad)),
              toplam.program, QStringLiteral("SQLCipher, the same statement"), toplam.taban,
              QString::fromLatin1(a.hedef));
    }
    QTextStream(stdout) << "resident memory " << QString::number(bellekOnce, 'f', 0)
                        << " MB before the filters, " << QString::number(bellekMB(), 'f', 0)
                        << " MB after, peak " << QString::number(bellekMB("VmHWM:"), 'f', 0) << " MB"
                        << Qt::endl;

    // The same day filtered through datevalue() on every line's text, in turn with the indexed
    // moment.
    const Karsilastirma eskiYeni = yanYana(
        5,
        [&] {
            vb->KayitDizisiOLUSTUR(
                QStringLiteral("SELECT * FROM KAYITLAR WHERE tarihno BETWEEN ? AND ?"),
                {tarihno::gunBasi(QDate(2023, 6, 15)), tarihno::gunSonu(QDate(2023, 6, 15))});
            vb->KayitDizisiKAPAT();
        },
        [&] {
            vb->KayitDizisiOLUSTUR(
                QStringLiteral(
                    "SELECT * FROM KAYITLAR WHERE datevalue(tarih) BETWEEN datevalue(?) AND datevalue(?)"),
                {QDate(2023, 6, 15), QDate(2023, 6, 15)});
            vb->KayitDizisiKAPAT();
        });
    satir(QStringLiteral("one day through tarihno, median"), eskiYeni.program,
          QStringLiteral("datevalue() on every line's stored text"), eskiYeni.taban,
          QStringLiteral("< 100 ms"));
    sqlite3_close_v2(sifreli);
    return 0;
}
