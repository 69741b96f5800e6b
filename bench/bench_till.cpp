// The till with 100,000 products (or the number given), driven through the real window offscreen
// on a 1920 x 1080 screen:
//  - a scan: Enter in Text1 until the new basket line and the totals are painted (the window's
//    pending paint done), in CPU time of the program's thread and in wall time;
//  - a 50-line sale: F4 until the sale is committed, the receipt written (printed to PDF) and the
//    basket empty again.
// Beside each, its baseline, the two in turn: the till's own statements through SQLCipher alone on
// the same file, on a connection opened beforehand by the program's opener (the same key, page
// size, page cache and functions): the product lookup of a scan; for the sale its writes in one
// transaction and the receipt's rows into a scratch file like FRData.mdb (no layout, no PDF). The
// benchmark stops when a baseline gives other rows than the till.
// Run: ./bench/bench_till [products]

#include "bench/benchutil.h"
#include "bench/olcekverisi.h"
#include "bench/satisyap.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "report/raporcikti.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "till/fis.h"
#include "till/odemepaneli.h"
#include "till/satisoturumu.h"
#include "till/sepetkayit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace olcek;

namespace {

bool calistir(sqlite3 *db, const char *sql, const QVariantList &degerler = {}, int *degisen = nullptr)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return false;
    for (int i = 0; i < degerler.size(); ++i) {
        const QByteArray t = degerler[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, t.constData(), t.size(), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    const bool ok = sqlite3_finalize(st) == SQLITE_OK;
    if (ok && degisen)
        *degisen += sqlite3_changes(db);
    return ok;
}

// The sale's writes as the till makes them, through SQLCipher alone: the receipt counter and the
// largest receipt stored, each product's stock read and lowered, the lines, the payment, one
// transaction. The number of sale lines written.
int tabanYazim(sqlite3 *db, const QVector<satis::SatisSatiri> &satirlar)
{
    int yazilan = 0;
    calistir(db, "BEGIN IMMEDIATE");
    hamOku(db, "SELECT * from FISNO", QVariantList());
    hamOku(db, sepetkayit::EnBuyukFisNoSorgusu.toUtf8().constData(), QVariantList());
    calistir(db, "UPDATE [FISNO] SET [fis_no] = ? WHERE [fis_id] = ?",
             {QStringLiteral("2"), QStringLiteral("FIS")});
    for (const satis::SatisSatiri &s : satirlar) {
        std::vector<qint64> otokod;
        hamOku(db, "SELECT otokod, stok FROM URUNLER WHERE barkod = ?", {s.barkod}, &otokod);
        for (qint64 o : otokod)
            calistir(db, "UPDATE [URUNLER] SET [stok] = ? WHERE [otokod] = ?", {QStringLiteral("999"), o});
    }
    for (const satis::SatisSatiri &s : satirlar) {
        QVariantList d;
        for (const QString &m : s.metinler())
            d.append(m);
        d.append(QStringLiteral("SATIS"));
        calistir(
            db,
            "INSERT INTO [KAYITLAR] ([barkod],[uruncinsi],[miktar],[satfiyat],[iskonto],[tutar],[tarih],"
            "[satistipi],[alfiyat],[kasa_adi],[grupkodu],[fisno],[id]) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            d, &yazilan);
    }
    calistir(db,
             "INSERT INTO [ODEMELER] ([toplamtutar],[islemtarihi],[nakitodemetutari],[kartodemetutari],"
             "[iskontotutari],[nakitodeme],[kartodeme],[iskontoodeme],[kullanici],[fisno]) "
             "VALUES (?,?,?,?,?,?,?,?,?,?)",
             {QStringLiteral("100"), QStringLiteral("01.03.2024 10:00:00"), QStringLiteral("0"),
              QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("NAKIT"),
              QStringLiteral("KREDI KARTI"), QStringLiteral("ISKONTO"), QStringLiteral("KASİYER"),
              QStringLiteral("1")});
    calistir(db, "COMMIT");
    return yazilan;
}

// The receipt's rows into the scratch file, as the report output writes them.
void tabanFis(sqlite3 *fisDosyasi, const QVector<satis::SatisSatiri> &satirlar)
{
    calistir(fisDosyasi, "DROP TABLE IF EXISTS [tablo_glr]");
    calistir(fisDosyasi, "CREATE TABLE [TABLO_GLR] ([S1] TEXT,[S2] TEXT,[S3] TEXT,[S4] TEXT,[S5] TEXT,[S6] "
                         "TEXT,[S7] TEXT,[S8] TEXT,[S9] TEXT,[S10] TEXT)");
    calistir(fisDosyasi, "BEGIN");
    for (const satis::SatisSatiri &s : satirlar)
        calistir(fisDosyasi, "INSERT INTO [tablo_glr] ([S1],[S2],[S3],[S4],[S5],[S6]) VALUES (?,?,?,?,?,?)",
                 {s.barkod, s.uruncinsi, s.miktar, s.satfiyat, s.iskonto, s.tutar});
    calistir(fisDosyasi, "COMMIT");
}

// The sale's writes, then the receipt's rows.
int tabanSatis(sqlite3 *db, sqlite3 *fisDosyasi, const QVector<satis::SatisSatiri> &satirlar)
{
    const int yazilan = tabanYazim(db, satirlar);
    tabanFis(fisDosyasi, satirlar);
    return yazilan;
}

} // namespace

int main(int argc, char *argv[])
{
    offscreenTamEkran();
    if (qEnvironmentVariableIsEmpty("VELOSTRA_PROGRAM_SOURCE"))
        qputenv("VELOSTRA_PROGRAM_SOURCE", VELOSTRA_PROGRAM_DIR);
    QApplication app(argc, argv);
    const int urunSayisi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    const QString kac = QLocale(QLocale::English).toString(urunSayisi);
    TestFolder tf;
    {
        platform::ScriptedScope sp;
        auto vb = tf.connect();
        if (!tf.isValid() || !urunleriEkle(*vb, urunSayisi)) {
            QTextStream(stderr) << "setup failed" << Qt::endl;
            return 1;
        }
    }
    // The receipt goes to a printer of the bench's own, which writes PDF files into a folder of
    // its own, whatever printers the machine has and whichever one the copied settings name: the
    // settings name it, and no default printer stands in for it.
    QTemporaryDir yazdirma;
    platform::ScriptedScope sp;
    sp->printFolder = yazdirma.path();
    sp->hasPrinter = false;
    const QString fisYazicisi = QStringLiteral("VELOSTRA-BENCH-FIS");
    sp->printerNames = {fisYazicisi};
    QSettings(tf.file(QStringLiteral("velostra.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("Yazici/FisYazicisi"), fisYazicisi);
    sqlite3 *taban = hamAc(tf.file(QStringLiteral("data.pvx")), settings::databasePassword());
    // The receipt's scratch file, new.
    sqlite3 *tabanFisDosyasi = nullptr;
    sqlite3_open(tf.file(QStringLiteral("taban_fis.mdb")).toUtf8().constData(), &tabanFisDosyasi);
    calistir(tabanFisDosyasi, "PRAGMA journal_mode=WAL");
    calistir(tabanFisDosyasi, "PRAGMA synchronous=NORMAL");

    anaform f;
    f.HaklariUygula(Haklar::tumu());
    f.kasamizlbl->setText(QStringLiteral("KASİYER"));
    f.resize(1280, 760);
    f.show();
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f))
        return 1;
    f.Text1->setFocus();
    QApplication::processEvents();

    // A scan: Enter -> the line and the totals painted; the basket kept under 20 lines.
    std::vector<double> giris, girisIslemci, arama;
    auto *rnd = QRandomGenerator::global();
    for (int i = 0; i < 400; ++i) {
        if (f.sepet().sayi() >= 20) {
            QTest::keyClick(f.Text1, Qt::Key_F7);
            QApplication::processEvents();
        }
        if (i % 40 == 0)
            yukAraligi().gor(yukOrtalamasi());
        const QString kod = eanKodu(int(rnd->bounded(urunSayisi)));
        f.Text1->setText(kod);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        const double c0 = izlekIslemciMs();
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QApplication::processEvents(); // the window's pending paint
        girisIslemci.push_back(izlekIslemciMs() - c0);
        giris.push_back(t.nsecsElapsed() / 1e6);
        // The till's lookup of the code through SQLCipher alone.
        t.start();
        const qint64 bulunan =
            hamOku(taban,
                   "SELECT otokod, barkod, uruncinsi, alfiyat, satfiyat, grupkodu FROM URUNLER "
                   "WHERE barkod = ? ORDER BY otokod",
                   {kod});
        arama.push_back(t.nsecsElapsed() / 1e6);
        bool sepette = false;
        for (const satis::SatisSatiri &s : f.sepet().satirlar())
            sepette = sepette || s.barkod == kod;
        ayniSayi(QStringLiteral("scan of %1").arg(kod), sepette ? 1 : 0, bulunan);
    }
    const QString tabanAdi = QStringLiteral("SQLCipher, the till's product lookup");
    const YukAraligi yuk = yukAraligi();
    satir(QStringLiteral("scan -> basket line and totals painted, %1 products, CPU, median").arg(kac),
          yuzdelik(girisIslemci, 50), tabanAdi, yuzdelik(arama, 50), QStringLiteral("< 2 ms CPU"));
    yukAraligi() = yuk;
    satir(QStringLiteral("scan -> basket line and totals painted, CPU, 90th percentile"),
          yuzdelik(girisIslemci, 90), tabanAdi, yuzdelik(arama, 90), QStringLiteral("< 2 ms CPU"));
    yukAraligi() = yuk;
    satir(QStringLiteral("scan -> basket line and totals painted, wall time, median"), yuzdelik(giris, 50),
          tabanAdi, yuzdelik(arama, 50), QStringLiteral("-"));

    // A 50-line sale: F4 -> committed, receipt printed to PDF, empty basket.
    QTest::keyClick(f.Text1, Qt::Key_F7);
    f.odemepanel->DokumAl->setChecked(true);
    std::vector<double> satis, satisIslemci, satisTaban, satisTabanIslemci;
    auto okuyan = tf.connect();
    for (int r = 0; r < 15; ++r) {
        yukAraligi().gor(yukOrtalamasi());
        for (int i = 0; i < 50; ++i) {
            f.Text1->setText(eanKodu(int(rnd->bounded(urunSayisi))));
            QTest::keyClick(f.Text1, Qt::Key_Return);
        }
        QTest::keyClick(f.Text1, Qt::Key_F5);
        if (!f.odemePaneliAcik())
            return 1;
        const QVector<satis::SatisSatiri> satirlar = f.sepet().satirlar();
        const int once = okuyan->KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS n FROM KAYITLAR")) == 0
                             ? okuyan->VeriOku(QStringLiteral("n")).toInt()
                             : -1;
        const int pdfOnce = int(QDir(yazdirma.path()).entryList(QDir::Files).size());
        QElapsedTimer t;
        t.start();
        const double c0 = izlekIslemciMs();
        QTest::keyClick(f.Text1, Qt::Key_F4);
        const double ms = t.nsecsElapsed() / 1e6;
        satisIslemci.push_back(izlekIslemciMs() - c0);
        if (!f.sepet().bos() || int(QDir(yazdirma.path()).entryList(QDir::Files).size()) != pdfOnce + 1) {
            QTextStream(stderr) << "sale not completed or no receipt: " << sp->lastBoxText() << Qt::endl;
            return 1;
        }
        const int sonra =
            okuyan->KayitDizisiOLUSTUR(QStringLiteral("SELECT count(*) AS n FROM KAYITLAR")) == 0
                ? okuyan->VeriOku(QStringLiteral("n")).toInt()
                : -1;
        satis.push_back(ms);
        t.start();
        const double tc0 = izlekIslemciMs();
        const int tabanYazilan = tabanSatis(taban, tabanFisDosyasi, satirlar);
        satisTaban.push_back(t.nsecsElapsed() / 1e6);
        satisTabanIslemci.push_back(izlekIslemciMs() - tc0);
        ayniSayi(QStringLiteral("sale lines written"), sonra - once, tabanYazilan);
        sp->saat.ilerlet(2000); // the payment panel slides out
        QApplication::processEvents();
    }
    const YukAraligi yukSatis = yukAraligi();
    satir(QStringLiteral("F4 on a 50-line sale -> committed, receipt printed to PDF, empty basket, median"),
          yuzdelik(satis, 50),
          QStringLiteral("SQLCipher, the sale's writes in one transaction + the receipt's rows (no layout)"),
          yuzdelik(satisTaban, 50), QStringLiteral("< 30 ms"));
    yukAraligi() = yukSatis;
    satir(QStringLiteral("F4 on a 50-line sale, CPU time of the program's thread, median"),
          yuzdelik(satisIslemci, 50), QStringLiteral("SQLCipher, the same, CPU time of the thread"),
          yuzdelik(satisTabanIslemci, 50), QStringLiteral("-"));

    // Where the sale's time goes, part by part, each beside its own statements, in turn: the sale
    // stored by the till's session (its basket of 50 lines filled untimed) against its writes
    // through SQLCipher alone; the receipt printed (its content, its rows in the report data file,
    // laid out, printed to PDF) against its rows into a scratch file.
    auto kasaBaglantisi = tf.connect();
    satis::SatisOturumu oturum(*kasaBaglantisi);
    oturum.setHaklar(Haklar::tumu());
    QVector<satis::SatisSatiri> sonSatirlar;
    int kayitYazilan = 0, kayitTaban = 0;
    const Karsilastirma kayit = yanYanaOlcen(
        15,
        [&] {
            QStringList kodlar;
            for (int i = 0; i < 50; ++i)
                kodlar << eanKodu(int(rnd->bounded(urunSayisi)));
            const satis::OdemeGirisi o = sepetiDoldur(oturum, kodlar);
            const Kronometre z;
            const satis::SatisSonucu sonuc = sepetiKaydet(oturum, o);
            const Sure sure = z.gecen();
            gerekli(sonuc.yapildi());
            sonSatirlar = sonuc.satirlar;
            kayitYazilan = int(sonuc.satirlar.size());
            return sure;
        },
        [&] {
            const Kronometre z;
            kayitTaban = tabanYazim(taban, sonSatirlar.isEmpty() ? f.sepet().satirlar() : sonSatirlar);
            return z.gecen();
        });
    ayniSayi(QStringLiteral("sale lines written by the session"), kayitYazilan, kayitTaban);
    const YukAraligi yukKayit = yukAraligi();
    satir(QStringLiteral("  of which: the sale stored by the till's session (50 lines), median"),
          kayit.program, QStringLiteral("SQLCipher, its writes in one transaction"), kayit.taban,
          QStringLiteral("-"));
    yukAraligi() = yukKayit;
    const int pdfOnce = int(QDir(yazdirma.path()).entryList(QDir::Files).size());
    const Karsilastirma fis = yanYanaOlcen(
        15,
        [&] {
            const Kronometre z;
            Fr_raport_module &r = Fr_raport_module::program();
            r.yukle(satis::fisIcerigi(sonSatirlar,
                                      {QStringLiteral("0,00"), QStringLiteral("100,00"), QStringLiteral("50"),
                                       QStringLiteral("1"), QStringLiteral("KASİYER"), FirmaKaydi(),
                                       QDateTime(QDate(2024, 3, 1), QTime(10, 0))}));
            gerekli(r.RaporuYazdir(nullptr, false));
            return z.gecen();
        },
        [&] {
            const Kronometre z;
            tabanFis(tabanFisDosyasi, sonSatirlar);
            return z.gecen();
        });
    ayniSayi(QStringLiteral("receipts printed"),
             int(QDir(yazdirma.path()).entryList(QDir::Files).size()) - pdfOnce, 15);
    satir(QStringLiteral(
              "  of which: the receipt printed to PDF (50 lines: content, rows, layout, PDF), median"),
          fis.program, QStringLiteral("its rows into a scratch file"), fis.taban, QStringLiteral("-"));
    sqlite3_close_v2(taban);
    sqlite3_close_v2(tabanFisDosyasi);
    return 0;
}
