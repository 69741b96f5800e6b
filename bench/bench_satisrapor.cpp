// The general sales report over a large KAYITLAR: opening the window to its painted list (its
// connection, the product groups, every receipt number, today's lines), and the time from a
// chosen date range to a filled list (lines read, six totals summed, the list view laid out and
// painted) for one day, one month and one year. Beside each, in turn round after round, its
// baseline: the window's own statements through SQLCipher alone on the same file, on a connection
// made by the program's opener (the same key, page size, page cache and functions), in the round
// for the opening (the window makes its own), kept open for the ranges; the benchmark stops when a
// baseline gives another number of rows. Also the memory the process holds with a year listed.
//
//     bench_satisrapor [lines]      (default 1,000,000 lines over two years)

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "reports/satis_rapor.h"
#include "reports/satislistesimodeli.h"
#include "tests/support/satiryazici.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QRandomGenerator>
#include <QTreeView>

#include <sqlcipher/sqlite3.h>

namespace {

// Resident and peak memory of the process in MB, from /proc.
std::pair<double, double> bellek()
{
    QFile f(QStringLiteral("/proc/self/status"));
    double rss = 0, hwm = 0;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &satir : f.readAll().split('\n')) {
            if (satir.startsWith("VmRSS:"))
                rss = satir.mid(6).trimmed().split(' ').first().toDouble() / 1024;
            else if (satir.startsWith("VmHWM:"))
                hwm = satir.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return {rss, hwm};
}

bool doldur(VeriBaglanti &vb, int satirSayisi, const QDate &ilkGun, int gunSayisi)
{
    const QStringList gruplar{"GIDA", "İÇECEK", "TEMİZLİK", "ŞARKÜTERİ", "MANAV"};
    const QStringList kullanicilar{"AYŞE YILMAZ", "MEHMET ÖZTÜRK", "ŞÜKRÜ ÇELİK"};
    const QStringList turler{"NAKIT", "NAKIT", "KREDI KARTI", "PARCALI"};
    QRandomGenerator rnd(20260313);

    sqlite3 *db = vb.handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    satiryazici::SatirYazici yazici(db);
    // Receipts of 1 to 8 lines, spread evenly over the days, in time order within a day.
    const qint64 saniyeler = qint64(gunSayisi) * 86400;
    int fisno = 1;
    int yazilan = 0;
    while (yazilan < satirSayisi) {
        const int satir = 1 + int(rnd.bounded(8));
        const qint64 an = saniyeler * yazilan / satirSayisi;
        const QDateTime zaman(ilkGun.addDays(an / 86400), QTime(0, 0).addSecs(int(an % 86400)));
        const QString tur = turler[rnd.bounded(turler.size())];
        const QString kullanici = kullanicilar[rnd.bounded(kullanicilar.size())];
        for (int k = 0; k < satir && yazilan < satirSayisi; ++k, ++yazilan) {
            const int urun = int(rnd.bounded(5000));
            const qint64 kurus = 150 + (urun * 7919) % 50000;
            const int miktar = 1 + int(rnd.bounded(4));
            if (!yazici.yaz(satis::SatisSatiri{
                    .barkod = olcek::eanKodu(urun),
                    .uruncinsi = olcek::urunAdi(urun),
                    .miktar = QString::number(miktar),
                    .satfiyat = Decimal::fromCents(kurus).toMoneyText(),
                    .iskonto = QStringLiteral("0"),
                    .tutar = (Decimal::fromCents(kurus) * Decimal::fromInt(miktar))->toMoneyText(),
                    .tarih = zaman.addSecs(k * 3).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                    .satistipi = tur,
                    .alfiyat = (Decimal::fromCents(kurus * 8 / 10) * Decimal::fromInt(miktar))->toMoneyText(),
                    .kasa_adi = kullanici,
                    .grupkodu = gruplar[urun % gruplar.size()],
                    .fisno = QString::number(fisno),
                    .id = QStringLiteral("SATIS")})) {
                QTextStream(stderr) << yazici.hata() << Qt::endl;
                return false;
            }
        }
        ++fisno;
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The loader's statement (keys and the four summed columns of a range, newest first) through
// SQLCipher alone, every value read; the row count.
int taban(sqlite3 *db, const QDate &bas, const QDate &son)
{
    return int(
        olcek::hamOku(db,
                      "SELECT otokod, alfiyat, tutar, iskonto, miktar FROM KAYITLAR WHERE tarihno BETWEEN ? "
                      "AND ? AND id = ? ORDER BY tarihno DESC, otokod DESC",
                      {tarihno::gunBasi(bas), tarihno::gunSonu(son), QStringLiteral("SATIS")}));
}

// The opening's statements: the colour, the product groups, every receipt number, today's keys and
// totals, then the rows of the first screen. The number of receipt numbers.
int tabanAcilis(sqlite3 *db, const QDate &bugun)
{
    olcek::hamOku(db, "SELECT * from RENKLER", QVariantList());
    olcek::hamOku(db, "SELECT * from URUN_GRUPKODU order by grupkodu ASC", QVariantList());
    const int fisler = int(olcek::hamOku(db, "SELECT distinct fisno FROM KAYITLAR", QVariantList()));
    std::vector<qint64> anahtarlar;
    olcek::hamOku(
        db,
        "SELECT otokod, alfiyat, tutar, iskonto, miktar FROM KAYITLAR WHERE tarihno BETWEEN ? AND ? "
        "AND id = ? ORDER BY tarihno DESC, otokod DESC",
        {tarihno::gunBasi(bugun), tarihno::gunSonu(bugun), QStringLiteral("SATIS")}, &anahtarlar);
    QString sql = QStringLiteral("SELECT * FROM KAYITLAR WHERE otokod IN (");
    QVariantList ilkler;
    for (size_t i = 0; i < std::min<size_t>(50, anahtarlar.size()); ++i) {
        sql += i ? QStringLiteral(",?") : QStringLiteral("?");
        ilkler.append(anahtarlar[i]);
    }
    olcek::hamOku(db, (sql + QLatin1Char(')')).toUtf8().constData(), ilkler);
    return fisler;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int satirSayisi = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;
    platform::ScriptedScope scripted;
    scripted->fixedNow = QDateTime(QDate(2026, 6, 15), QTime(12, 0));
    TestFolder folder;
    const QDate ilkGun(2025, 1, 1);
    const int gunSayisi = 730;
    {
        auto vb = folder.connect();
        QElapsedTimer t;
        t.start();
        if (!doldur(*vb, satirSayisi, ilkGun, gunSayisi))
            return 1;
        QTextStream(stdout) << satirSayisi << " sale lines over " << gunSayisi << " days written in "
                            << t.elapsed() / 1000.0 << " s" << Qt::endl;
    }
    const auto [rss0, hwm0] = bellek();
    const QString dosya = folder.file(QStringLiteral("data.pvx"));
    sqlite3 *tabanDb = olcek::hamAc(dosya, settings::databasePassword());

    // Opening: the window made (connection, groups, receipt numbers, today's lines) and painted,
    // beside the opening's statements on a connection opened in the round by the program's opener.
    int fisSayisi = 0;
    int bugunSatir = 0;
    int tabanFis = 0;
    const Karsilastirma acilis = yanYana(
        5,
        [&] {
            Satis_Rapor w(satisrapor::Tablo::Kayitlar);
            w.setWindowState(Qt::WindowNoState);
            w.resize(1280, 800);
            w.show();
            w.repaint();
            fisSayisi = w.fisnocmb->count();
            bugunSatir = w.model->rowCount();
        },
        [&] {
            sqlite3 *db = olcek::hamAc(dosya, settings::databasePassword());
            tabanFis = tabanAcilis(db, scripted->fixedNow.date());
            sqlite3_close_v2(db);
        });
    olcek::ayniSayi(QStringLiteral("receipt numbers"), fisSayisi, tabanFis);
    olcek::ayniSayi(QStringLiteral("today's lines"), bugunSatir,
                    taban(tabanDb, scripted->fixedNow.date(), scripted->fixedNow.date()));
    satir(QStringLiteral("sales report window opened and painted, %1 lines stored, %2 receipt numbers, %3 "
                         "lines today, median")
              .arg(satirSayisi)
              .arg(fisSayisi)
              .arg(bugunSatir),
          acilis.program,
          QStringLiteral("SQLCipher, a connection opened as the program's, then the opening's statements"),
          acilis.taban, QStringLiteral("< 300 ms at 1,000,000 lines"));

    Satis_Rapor w(satisrapor::Tablo::Kayitlar);
    w.setWindowState(Qt::WindowNoState);
    w.resize(1280, 800);
    w.show();
    QApplication::processEvents();

    struct Aralik
    {
        const char *ad;
        QDate bas, son;
        const char *hedef;
    };
    const Aralik araliklar[] = {{"one day", {2026, 3, 12}, {2026, 3, 12}, "< 100 ms"},
                                {"one month", {2026, 3, 1}, {2026, 3, 31}, "< 1 s"},
                                {"one year", {2025, 1, 1}, {2025, 12, 31}, "< 2 s"}};
    for (const Aralik &a : araliklar) {
        int satir = 0;
        int tabanSatir = 0;
        const Karsilastirma k = yanYana(
            5,
            [&] {
                // Both pickers set, then the one load a change of a picker runs.
                {
                    QSignalBlocker b2(w.DTPicker2), b3(w.DTPicker3);
                    w.DTPicker2->setDate(a.bas);
                    w.DTPicker3->setDate(a.son);
                }
                w.SatislariYukle();
                w.ListView1->viewport()->repaint();
                satir = w.model->rowCount();
            },
            [&] { tabanSatir = taban(tabanDb, a.bas, a.son); });
        olcek::ayniSayi(QString::fromLatin1(a.ad), satir, tabanSatir);
        ::satir(QStringLiteral("%1: %2 lines listed and painted, median").arg(QLatin1String(a.ad)).arg(satir),
                k.program, QStringLiteral("SQLCipher, the loader's statement"), k.taban,
                QString::fromLatin1(a.hedef));
    }
    const auto [rss1, hwm1] = bellek();
    QTextStream(stdout) << "memory: " << QString::number(rss0, 'f', 0) << " MB before the window, "
                        << QString::number(rss1, 'f', 0) << " MB with a year listed (peak "
                        << QString::number(hwm1, 'f', 0) << " MB)" << Qt::endl;
    return 0;
}
