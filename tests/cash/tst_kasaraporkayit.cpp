// The cash reports without a window: sale lines per user and per product with their totals,
// best sellers ranked by their number of lines, the workbook read back, the payments and the checks of a
// payment correction.

#include "cash/kasaraporkayit.h"
#include "common/secilendosya.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "tests/cash/raporfikstur.h"
#include "tests/support/openpyxl.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kasarapor;

// Each test slot runs against a fresh data folder and a connection to it; Qt Test calls init
// before every slot and cleanup after it, so no slot sees rows written by another.
class TestKasaRaporKayit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the folder first and stops the slot if it is unusable, then opens the connection the
    // report functions read through.
    void init();
    // Releases the connection before the folder, the reverse of the order init made them in.
    void cleanup();
    void satislar_data();
    void satislar();
    void toplamlarAralikDisi();
    void satirSutunlari();
    void enCokSatanUrunBazli();
    void enCokSatanFiyataGore();
    void enCokSatanGruplari();
    void enCokSatanlarDizindenOkunur_data();
    void enCokSatanlarDizindenOkunur();
    void ortalamaSifirMiktar();
    void calismaKitabi();
    void calismaKitabiYazilamazsaEskisiKalir();
    void calismaKitabiSahibininOlur();
    void odemeListesi();
    void duzeltmeDenetimi_data();
    void duzeltmeDenetimi();
    void odemeDuzeltme();

private:
    // The test's data folder; tests write fixture rows through it and read stored rows back with
    // its value and rows queries.
    std::unique_ptr<TestFolder> m_folder;
    // The connection handed to every kasarapor call; it belongs to the test and is reset in
    // cleanup.
    std::unique_ptr<VeriBaglanti> m_vb;
};

void TestKasaRaporKayit::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_vb = m_folder->connect();
}

void TestKasaRaporKayit::cleanup()
{
    m_vb.reset();
    m_folder.reset();
}

// Each row gives a date range, a user and a barcode, then the sale-line dates expected newest
// first and the six formatted totals; "*" leaves that filter unset.
void TestKasaRaporKayit::satislar_data()
{
    QTest::addColumn<QDate>("ilk");
    QTest::addColumn<QDate>("son");
    QTest::addColumn<QString>("kullanici"); // "*" all
    QTest::addColumn<QString>("barkod");    // "*" all
    QTest::addColumn<QStringList>("tarihler");
    // Profit is sales minus purchases and does not take the discount off: in the first row 49,50 −
    // 37,00 = 12,50, while the discount of 1,00 is reported on its own.
    QTest::addColumn<QStringList>("toplamlar"); // alış, satış, iskonto, kar, miktar, sayı
    const QDate g = raporfikstur::Gun;
    QTest::newRow("all users") << g << g << "*"
                               << "*" << QStringList{"15.03.2026 23:59:59", "15.03.2026 13:00:00",
                                                     "15.03.2026 12:00:00", "15.03.2026 11:00:00",
                                                     "15.03.2026 10:00:00", "15.03.2026 09:00:00",
                                                     "15.03.2026 08:00:00"}
                               << QStringList{"37,00", "49,50", "1,00", "12,50", "17,5", "7"};
    // The user filter compares names exactly: these four lines are KASİYER's, and the lowercase
    // row below finds a different single line.
    QTest::newRow("one user, exact name") << g << g << "KASİYER"
                                          << "*"
                                          << QStringList{"15.03.2026 23:59:59", "15.03.2026 11:00:00",
                                                         "15.03.2026 09:00:00", "15.03.2026 08:00:00"}
                                          << QStringList{"31,00", "40,50", "0,00", "9,50", "14,5", "4"};
    // A lowercase "kasiyer" matches only the one line stored with that spelling, not the four of
    // "KASİYER".
    QTest::newRow("other letter case")
        << g << g << "kasiyer"
        << "*" << QStringList{"15.03.2026 12:00:00"} << QStringList{"2,00", "3,00", "0,00", "1,00", "1", "1"};
    // An empty user name is a filter that matches no line, not "all users"; the totals are then
    // zeros, not missing.
    QTest::newRow("empty user") << g << g << ""
                                << "*" << QStringList{}
                                << QStringList{"0,00", "0,00", "0,00", "0,00", "0", "0"};
    // One barcode over three days: lines of the day before, the day and the day after are all
    // listed, midnight of the 16th included.
    QTest::newRow("one product, three days")
        << g.addDays(-1) << g.addDays(1) << "*"
        << "8690000000036" << QStringList{"16.03.2026 00:00:00", "15.03.2026 23:59:59", "15.03.2026 12:00:00"}
        << QStringList{"9,00", "13,50", "0,00", "4,50", "4,5", "3"};
    // A start after the end reads successfully and yields no lines and zero totals.
    QTest::newRow("first after last")
        << g.addDays(1) << g << "*"
        << "*" << QStringList{} << QStringList{"0,00", "0,00", "0,00", "0,00", "0", "0"};
}

// Fills the standard fixture, turns the data row into a filter and compares the listed dates and
// the totals against the row's expectations.
void TestKasaRaporKayit::satislar()
{
    QFETCH(QDate, ilk);
    QFETCH(QDate, son);
    QFETCH(QString, kullanici);
    QFETCH(QString, barkod);
    raporfikstur::satislar(*m_folder);
    // Both optional filters start unset so that "*" means no condition on that column.
    SatisSuzgeci s{ilk, son, std::nullopt, std::nullopt};
    if (kullanici != QLatin1String("*"))
        s.kullanici = kullanici;
    if (barkod != QLatin1String("*"))
        s.barkod = barkod;
    const SatisListesi liste = kasarapor::satislar(*m_vb, s);
    // Even the empty results must report a successful read.
    QVERIFY(liste.okundu);
    QStringList tarihler;
    for (const SatisSatiri &satir : liste.satirlar)
        tarihler << satir.tarih;
    QTEST(tarihler, "tarihler");
    const SatisToplami &t = liste.toplam;
    // Money totals come out with two decimals and dot thousands separators; the quantity as plain
    // text without trailing zeros ("17,5"); the line count as a plain integer.
    QTEST((QStringList{t.alis.toMoneyText(), t.satis.toMoneyText(), t.iskonto.toMoneyText(),
                       t.kar().toMoneyText(), t.miktar.toPlainText(), QString::number(t.sayi)}),
          "toplamlar");
}

void TestKasaRaporKayit::toplamlarAralikDisi()
{
    // Three sale lines and payments of 400 trillion and two of 300 trillion and a kuruş: the
    // totals of the per-user report and of the payments list are exact past the range of an
    // amount, never wrapped.
    const QString dortYuz = QStringLiteral("400.000.000.000.000,00");
    // Two of the five lines carry an extra kuruş, so the expected totals show whether the last
    // digits survive the sum.
    const QString ucYuz = QStringLiteral("300.000.000.000.000,01");
    const QString an = QStringLiteral("20.03.2026 10:00:00");
    // Each of the five amounts becomes both a sale line and a payment, so the same large sum is
    // checked in two reports.
    for (const QString &t : {dortYuz, dortYuz, dortYuz, ucYuz, ucYuz}) {
        // Quantity 1, price and line amount equal to t, no discount, purchase price 0,01: the
        // purchase total is 5 × 0,01 = 0,05.
        raporfikstur::satir(*m_folder, QStringLiteral("8690000000012"), QStringLiteral("ALTIN"),
                            QStringLiteral("1"), t, QStringLiteral("0"), t, an, QStringLiteral("0,01"),
                            QStringLiteral("KASİYER"));
        // Total and cash both t with no card part, so the cash total must equal the payments total
        // and the card total must stay 0,00.
        raporfikstur::odeme(*m_folder, t, t, QStringLiteral("0"), QStringLiteral("0"), an,
                            QStringLiteral("KASİYER"));
    }
    const QDate gun(2026, 3, 20);
    // No user and no barcode filter: every line of that day.
    const SatisListesi satis = kasarapor::satislar(*m_vb, {gun, gun, std::nullopt, std::nullopt});
    QVERIFY(satis.okundu);
    const SatisToplami &t = satis.toplam;
    // Worked sum: 3 × 400 trillion + 2 × (300 trillion + 0,01) = 1.800.000.000.000.000,02, and
    // profit is that minus 0,05, ending in 99,97.
    QCOMPARE((QStringList{t.alis.toMoneyText(), t.satis.toMoneyText(), t.kar().toMoneyText(),
                          t.miktar.toPlainText(), QString::number(t.sayi)}),
             (QStringList{"0,05", "1.800.000.000.000.000,02", "1.799.999.999.999.999,97", "5", "5"}));
    // Payments over the same single day as the sale lines.
    const OdemeListesi odeme = kasarapor::odemeler(*m_vb, gun, gun);
    QVERIFY(odeme.okundu);
    QCOMPARE((QStringList{odeme.nakit.toMoneyText(), odeme.kart.toMoneyText(), odeme.toplam.toMoneyText()}),
             (QStringList{"1.800.000.000.000.000,02", "0,00", "1.800.000.000.000.000,02"}));
}

// Checks every column a sale line carries, the stored row key, and the money formatter on its own.
void TestKasaRaporKayit::satirSutunlari()
{
    raporfikstur::satislar(*m_folder);
    // MÜDÜR has two lines that day; the second in newest-first order is the 10:00 line checked
    // below.
    const SatisListesi liste = kasarapor::satislar(
        *m_vb, {raporfikstur::Gun, raporfikstur::Gun, QStringLiteral("MÜDÜR"), std::nullopt});
    QCOMPARE(liste.satirlar.size(), 2);
    const SatisSatiri &s = liste.satirlar.at(1);
    // Prices and amounts come formatted as money, while quantity and discount keep their stored
    // texts ("2", "1").
    QCOMPARE((QStringList{s.barkod, s.uruncinsi, s.miktar, s.satfiyat, s.iskonto, s.tutar, s.tarih, s.alfiyat,
                          s.kasa_adi, s.grupkodu}),
             (QStringList{"8690000000012", "ÇAY 500 GR", "2", "3,00", "1", "6,00", "15.03.2026 10:00:00",
                          "4,00", "MÜDÜR", "İÇECEK"}));
    // The line's key must be the otokod of the stored row with that timestamp, which the fixture
    // keeps unique.
    QCOMPARE(s.otokod,
             m_folder->value(QStringLiteral("SELECT otokod FROM KAYITLAR WHERE tarih = ?"), {s.tarih}));
    // A numeric text is reformatted as money ("1234,5" to "1.234,50"); a text that is no number
    // comes back unchanged.
    QCOMPARE(paraMetni(QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
    QCOMPARE(paraMetni(QStringLiteral("yok")), QStringLiteral("yok"));
}

// Product-based best sellers: groups by barcode and name, ranked by how many sale lines each
// holds.
void TestKasaRaporKayit::enCokSatanUrunBazli()
{
    raporfikstur::satislar(*m_folder);
    // Set by the call; only a successful read makes the returned list meaningful.
    bool okundu = false;
    const QVector<EnCokSatan> liste =
        enCokSatanlar(*m_vb, raporfikstur::Gun, raporfikstur::Gun, false, &okundu);
    QVERIFY(okundu);
    QStringList satirlar;
    for (const EnCokSatan &g : liste)
        satirlar << QStringList{g.barkod,
                                g.uruncinsi,
                                g.miktar.toPlainText(),
                                g.ortalamaFiyat()->toMoneyText(),
                                g.toplamTutar.toMoneyText(),
                                QString::number(g.satirSayisi)}
                        .join(QLatin1Char('|'));
    // By the number of sale lines, whatever the quantity: two lines of three units come before one
    // line of ten; groups of as many lines by barcode.
    QCOMPARE(satirlar,
             (QStringList{"8690000000012|ÇAY 500 GR|3|3,33|10,00|2", "8690000000036|CİPS|3,5|3,00|10,50|2",
                          "8690000000012|ÇAY ESKİ|1|4,00|4,00|1", "8690000000029|ŞEKER 1 KG|10|2,50|25,00|1",
                          "8690000000043|BEDAVA NUMUNE|0|0,00|0,00|1"}));
}

// Price-based best sellers: lines of one product at different prices, or with different line
// amounts, become separate rows.
void TestKasaRaporKayit::enCokSatanFiyataGore()
{
    raporfikstur::satislar(*m_folder);
    // Three lines of one unit each: the group ranks above one line of ten units.
    for (const char *saat : {"15.03.2026 16:00:00", "15.03.2026 16:05:00", "15.03.2026 16:10:00"})
        raporfikstur::satir(*m_folder, "8690000000067", "KİBRİT", "1", "1,00", "0", "1,00", saat, "0,50",
                            "KASİYER");
    QStringList satirlar;
    // True selects the by-price grouping; the okundu out-parameter is left out here.
    for (const EnCokSatan &g : enCokSatanlar(*m_vb, raporfikstur::Gun, raporfikstur::Gun, true))
        satirlar << QStringList{g.uruncinsi, g.satfiyat, g.tutar, g.miktar.toPlainText(),
                                QString::number(g.satirSayisi)}
                        .join(QLatin1Char('|'));
    // KİBRİT leads with three lines; the single-line rows follow in barcode order, ÇAY at 3,00
    // before 4,00, and CİPS splits into its 3,00 and 7,50 amounts though both are priced 3,00.
    QCOMPARE(satirlar,
             (QStringList{"KİBRİT|1,00|1,00|3|3", "ÇAY 500 GR|3,00|6,00|2|1", "ÇAY 500 GR|4,00|4,00|1|1",
                          "ÇAY ESKİ|4,00|4,00|1|1", "ŞEKER 1 KG|2,50|25,00|10|1", "CİPS|3,00|3,00|1|1",
                          "CİPS|3,00|7,50|2,5|1", "BEDAVA NUMUNE|0,00|0,00|0|1"}));
    // The line counts are those of the stored rows.
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod = '8690000000067' AND "
                                       "tarih LIKE '15.03.2026%' AND id = 'SATIS' COLLATE BINARY")),
        QStringLiteral("3"));
}

// Stored texts decide the groups with no folding of case, empty values or bad quantities.
void TestKasaRaporKayit::enCokSatanGruplari()
{
    // Groups go by the stored texts exactly: another letter case is another product, a barcode
    // never written is the empty one, a quantity that is no number counts the line and adds 0.
    const QString g = QStringLiteral("15.03.2026 10:00:00");
    // Same barcode as the next line, name in another letter case, so the two stay separate groups
    // in both modes.
    raporfikstur::satir(*m_folder, "8690000000050", "Çay 500 gr", "2", "4,00", "0", "8,00", g, "6,00",
                        "KASİYER");
    raporfikstur::satir(*m_folder, "8690000000050", "ÇAY 500 GR", "1", "4,00", "0", "4,00", g, "3,00",
                        "KASİYER");
    // A line stored with an empty barcode text.
    raporfikstur::satir(*m_folder, "", "POŞET", "2", "0,25", "0", "0,50", g, "0,10", "KASİYER");
    // A line written without any barcode; it joins the empty-barcode group of the line above.
    QVERIFY(m_folder->yaz(satis::SatisSatiri{.uruncinsi = QStringLiteral("POŞET"),
                                             .miktar = QStringLiteral("1"),
                                             .satfiyat = QStringLiteral("0,25"),
                                             .tutar = QStringLiteral("0,25"),
                                             .tarih = g,
                                             .id = QStringLiteral("SATIS")}));
    // A quantity that is no number: the line still counts as one and adds 0 to the quantity.
    raporfikstur::satir(*m_folder, "8690000000067", "KİBRİT", "yok", "1,00", "0", "1,00", g, "0,50",
                        "KASİYER");
    // Runs the same data through both groupings to compare how each splits or joins the rows.
    for (bool fiyataGore : {false, true}) {
        QStringList satirlar;
        for (const EnCokSatan &e : enCokSatanlar(*m_vb, raporfikstur::Gun, raporfikstur::Gun, fiyataGore))
            satirlar << QStringList{e.barkod, e.uruncinsi, e.miktar.toPlainText(),
                                    e.toplamTutar.toMoneyText(), QString::number(e.satirSayisi)}
                            .join(QLatin1Char('|'));
        // By price the two POŞET lines (1 unit for 0,25 and 2 units for 0,50) stay apart; by
        // product they merge into 3 units, 0,75, two lines, and rank first.
        const QStringList beklenen =
            fiyataGore
                ? QStringList{"|POŞET|1|0,25|1", "|POŞET|2|0,50|1", "8690000000050|ÇAY 500 GR|1|4,00|1",
                              "8690000000050|Çay 500 gr|2|8,00|1", "8690000000067|KİBRİT|0|1,00|1"}
                : QStringList{"|POŞET|3|0,75|2", "8690000000050|ÇAY 500 GR|1|4,00|1",
                              "8690000000050|Çay 500 gr|2|8,00|1", "8690000000067|KİBRİT|0|1,00|1"};
        QCOMPARE(satirlar, beklenen);
    }
}

// Runs the index check on a newly made file and on one carried over from an older format.
void TestKasaRaporKayit::enCokSatanlarDizindenOkunur_data()
{
    QTest::addColumn<bool>("eski"); // a file made before the index, brought up to date at start
    QTest::newRow("new file") << false;
    QTest::newRow("file of version 14 brought up to date") << true;
}

// Compares the best-seller list before and after the index step and checks that SQLite plans the
// query on the covering index alone.
void TestKasaRaporKayit::enCokSatanlarDizindenOkunur()
{
    // The best sellers of a month read every line's texts from the index of the moment alone, as
    // the engine plans the statement: no sale line's own row is read.
    QFETCH(bool, eski);
    raporfikstur::satislar(*m_folder);
    // Reads the by-price best sellers of the fixture day into comparable text rows.
    const auto liste = [this] {
        QStringList satirlar;
        for (const EnCokSatan &g : enCokSatanlar(*m_vb, raporfikstur::Gun, raporfikstur::Gun, true))
            satirlar << QStringList{g.barkod,
                                    g.uruncinsi,
                                    g.satfiyat,
                                    g.tutar,
                                    g.miktar.toPlainText(),
                                    QString::number(g.satirSayisi)}
                            .join(QLatin1Char('|'));
        return satirlar;
    };
    // Taken before any upgrade so the final comparison shows that the index step changes no
    // result.
    const QStringList once = liste();
    QVERIFY(!once.isEmpty());
    // The helper is given version 14 and the index name; the plan check below then expects that
    // index to be usable.
    if (eski)
        QVERIFY(m_folder->eskiSurumdenGuncelle(14, QStringLiteral("KAYITLAR_encoksatan")));
    // Planned on a connection opened after the file was brought up to date, as the program's are.
    const std::unique_ptr<VeriBaglanti> yeni = m_folder->connect();
    // Plans the report's own statement text with the same day-start and day-end bounds; a return
    // of 0 is success here.
    QCOMPARE(yeni->KayitDizisiOLUSTUR(
                 QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(EnCokSatanSorgusu),
                 {tarihno::gunBasi(raporfikstur::Gun), tarihno::gunSonu(raporfikstur::Gun)}),
             0);
    // The plan rows read from that connection; a single step means no separate table lookup.
    const QVector<QStringList> plan = yeni->tumSatirlar();
    QCOMPARE(plan.size(), 1);
    // The last column of the plan row is its detail text, which must name the covering index.
    QVERIFY2(plan.first().last().contains(QLatin1String("COVERING INDEX KAYITLAR_encoksatan")),
             qPrintable(plan.first().last()));
    // Same rows as before the upgrade.
    QCOMPARE(liste(), once);
}

// Average price with quantity zero, then with a real quantity.
void TestKasaRaporKayit::ortalamaSifirMiktar()
{
    EnCokSatan g;
    // An amount of 5 with no quantity yet: the average is 0,00 instead of a division by zero.
    g.toplamTutar.add(Decimal::fromInt(5));
    QCOMPARE(g.ortalamaFiyat()->toMoneyText(), QStringLiteral("0,00"));
    g.miktar.add(Decimal::fromInt(3));
    g.toplamTutar.add(Decimal::fromInt(5));
    // Quantity 3 and total 10: 10 / 3 = 3,333… shows as 3,33.
    QCOMPARE(g.ortalamaFiyat()->toMoneyText(), QStringLiteral("3,33"));
}

// Writes a workbook over an existing file and reads it back with openpyxl to check cell types and
// values.
void TestKasaRaporKayit::calismaKitabi()
{
    QTemporaryDir klasor;
    const QString yol = QDir(klasor.path()).filePath(CalismaKitabiAdi);
    // An older file at the target path, which the export has to replace.
    QFile eski(yol);
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski dosya");
    eski.close();
    const QStringList basliklar = {"Ürün Kodu", "Ürün Cinsi", "Miktar", "Fiyat", "Tutar"};
    // The leading zero of the first code and the formula-like name must come back unchanged as
    // text.
    const QVector<QStringList> satirlar = {{"0869000000012", "ÇAY 500 GR", "2,5", "1.234,50", "3.086,25"},
                                           {"8690000000029", "=SUM(A1:A9)", "10", "2,50", "25,00"}};
    QString hata;
    // The zero-based column indexes 2, 3 and 4 are written as numbers: column C's "2,5" reads back
    // as 2.5 and D's "1.234,50" as 1234.5.
    QVERIFY2(calismaKitabiYaz(yol, basliklar, satirlar, {2, 3, 4}, &hata), qPrintable(hata));
    // No file with the .yaziliyor suffix remains beside the workbook.
    QVERIFY(!QFile::exists(yol + QStringLiteral(".yaziliyor")));
    // Read back by openpyxl: texts stay texts (a leading "=" too), the figures are numbers.
    const OpenpyxlOkunan o = openpyxlOku(yol);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    // The single sheet is named "Sayfa1".
    QCOMPARE(o.sayfaAdi, QStringLiteral("Sayfa1"));
    // Cell address mapped to openpyxl's type letter ("s" text, "n" number) and value.
    const QHash<QString, std::pair<QString, QString>> beklenen = {
        {"A1", {"s", "Ürün Kodu"}},  {"B1", {"s", "Ürün Cinsi"}},    {"C1", {"s", "Miktar"}},
        {"D1", {"s", "Fiyat"}},      {"E1", {"s", "Tutar"}},         {"A2", {"s", "0869000000012"}},
        {"B2", {"s", "ÇAY 500 GR"}}, {"C2", {"n", "2.5"}},           {"D2", {"n", "1234.5"}},
        {"E2", {"n", "3086.25"}},    {"A3", {"s", "8690000000029"}}, {"B3", {"s", "=SUM(A1:A9)"}},
        {"C3", {"n", "10"}},         {"D3", {"n", "2.5"}},           {"E3", {"n", "25"}},
    };
    QCOMPARE(o.hucreler, beklenen);

    // An empty list: the header row only.
    QVERIFY(calismaKitabiYaz(yol, basliklar, {}, {2, 3, 4}, &hata));
    const OpenpyxlOkunan bos = openpyxlOku(yol);
    QVERIFY2(bos.hata.isEmpty(), qPrintable(bos.hata));
    // Five header cells and nothing in the second row.
    QCOMPARE(bos.hucreler.size(), 5);
    QVERIFY(!bos.hucreler.contains(QStringLiteral("A2")));
}

void TestKasaRaporKayit::calismaKitabiSahibininOlur()
{
    // A new best sellers' workbook is readable by the owner alone, as the program's other files,
    // whatever the umask lets others have; one that replaces a file others could read keeps that
    // file's mode.
    const UmaskKapsami maske(022);
    QTemporaryDir klasor;
    const QString yol = QDir(klasor.path()).filePath(CalismaKitabiAdi);
    constexpr QFileDevice::Permissions sahibi = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions herkes = sahibi | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // First pass makes the workbook fresh; second pass replaces it after its mode was widened.
    for (int tur = 0; tur < 2; ++tur) {
        if (tur == 1)
            QVERIFY(QFile::setPermissions(yol, herkes));
        QString hata;
        QVERIFY2(calismaKitabiYaz(yol, {"Ürün Kodu", "Miktar"}, {{"8690000000029", "2"}}, {1}, &hata),
                 qPrintable(hata));
        const OpenpyxlOkunan o = openpyxlOku(yol);
        QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
        QCOMPARE(o.hucreler.value(QStringLiteral("A2")), (std::pair<QString, QString>{"s", "8690000000029"}));
        // The user flags describe the current user's access and are masked out, leaving owner,
        // group and other bits to compare.
        QCOMPARE(QFileInfo(yol).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 tur == 0 ? sahibi : herkes);
        // Hidden files are listed too, so a leftover temporary file would fail this check.
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CalismaKitabiAdi});
    }
}

// A failed export must leave the existing file in place and report why.
void TestKasaRaporKayit::calismaKitabiYazilamazsaEskisiKalir()
{
    QTemporaryDir klasor;
    const QString yol = QDir(klasor.path()).filePath(CalismaKitabiAdi);
    QFile eski(yol);
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski dosya");
    eski.close();
    // The file's identity before the attempt, compared afterwards to show it was not replaced by
    // another file.
    const auto once = secilendosya::kimlik(yol);
    // The folder cannot take new files: the export fails, says why, and the old file stays.
    QVERIFY(QFile::setPermissions(klasor.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString hata;
    bool yazildi = true;
    {
        // The write is attempted only inside this scope, and etkin() must hold for the case to
        // mean anything.
        const YetkisizKapsami yetkisiz;
        QVERIFY(yetkisiz.etkin());
        yazildi = calismaKitabiYaz(yol, {"A"}, {{"1"}}, {}, &hata);
    }
    // Restored before the checks, so a failed check still leaves a folder that can be cleaned up.
    QFile::setPermissions(klasor.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!yazildi);
    // The message is the fixed prefix, the path, a newline and the reason.
    QCOMPARE(hata, QStringLiteral("DOSYA YAZILAMADI: ") + yol + QStringLiteral("\nYAZMA İZNİ YOK."));
    QVERIFY(eski.open(QIODevice::ReadOnly));
    QCOMPARE(eski.readAll(), QByteArray("eski dosya"));
    QCOMPARE(secilendosya::kimlik(yol), once);
    QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CalismaKitabiAdi});
}

// Lists the fixture's payments for a day and over two months, and an empty reversed range.
void TestKasaRaporKayit::odemeListesi()
{
    raporfikstur::odemeler(*m_folder);
    const OdemeListesi gun = kasarapor::odemeler(*m_vb, raporfikstur::Gun, raporfikstur::Gun);
    QVERIFY(gun.okundu);
    QVector<QStringList> satirlar;
    for (const Odeme &o : gun.odemeler)
        satirlar << QStringList{o.islemtarihi, o.kart, o.nakit, o.toplam, o.iskonto, o.kullanici};
    // Oldest first, unlike the newest-first sale list.
    QCOMPARE(satirlar, (QVector<QStringList>{{"15.03.2026 09:00:00", "60", "40", "100", "0", "KASİYER"},
                                             {"15.03.2026 12:00:00", "1234,5", "0", "1234,5", "0", "KASİYER"},
                                             {"15.03.2026 23:59:59", "0", "45", "50", "5", "MÜDÜR"}}));
    // Sums of the rows: card 60 + 1234,5 + 0 = 1.294,50; cash 40 + 0 + 45 = 85,00; total 100 +
    // 1234,5 + 50 = 1.384,50, where the 50 includes a discount of 5.
    QCOMPARE(gun.kart.toMoneyText(), QStringLiteral("1.294,50"));
    QCOMPARE(gun.nakit.toMoneyText(), QStringLiteral("85,00"));
    QCOMPARE(gun.toplam.toMoneyText(), QStringLiteral("1.384,50"));

    // Calendar order across months, not the order of the texts.
    QStringList tarihler;
    // Only the day part of each timestamp is kept for the order check.
    for (const Odeme &o : kasarapor::odemeler(*m_vb, QDate(2026, 2, 1), QDate(2026, 3, 31)).odemeler)
        tarihler << o.islemtarihi.left(10);
    // Sorted as texts "02.03.2026" would come before "15.02.2026"; the report puts February first.
    QCOMPARE(tarihler, (QStringList{"15.02.2026", "02.03.2026", "15.03.2026", "15.03.2026", "15.03.2026",
                                    "16.03.2026"}));
    // A start after the end returns no payments and a zero total.
    const OdemeListesi bos = kasarapor::odemeler(*m_vb, raporfikstur::Gun.addDays(1), raporfikstur::Gun);
    QVERIFY(bos.odemeler.isEmpty());
    QCOMPARE(bos.toplam.toMoneyText(), QStringLiteral("0,00"));
}

// Rows of typed card, cash and total with a stored discount, and the refusal each should give.
void TestKasaRaporKayit::duzeltmeDenetimi_data()
{
    QTest::addColumn<QString>("kart");
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("toplam");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    const QString kontrol = QStringLiteral("PARÇALI ÖDEME TUTARLARINI KONTROL EDİN");
    const QString fazla = QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ");
    const QString eksik = QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARA EŞİT OLMALIDIR");
    // One row: card, cash, total and discount as typed, then the message and the box it focuses
    // (both empty where the amounts are accepted).
    const auto satir = [](const char *ad, const char *kart, const char *nakit, const char *toplam,
                          const char *iskonto, const QString &mesaj = QString(), const char *odak = "") {
        QTest::newRow(ad) << QString::fromUtf8(kart) << QString::fromUtf8(nakit) << QString::fromUtf8(toplam)
                          << QString::fromUtf8(iskonto) << mesaj << QString::fromUtf8(odak);
    };
    satir("30 + 70 = 100", "30", "70", "100", "0");
    // 60 + 50 = 110 exceeds 100: the total box gets the focus.
    satir("60 + 50 > 100", "60", "50", "100", "0", fazla, "tutartxt");
    satir("30 + 20 < 100", "30", "20", "100", "0", eksik, "tutartxt");
    satir("with the discount", "0", "45", "50", "5");
    // With the discount of 5, 0 + 50 + 5 = 55 exceeds the total of 50.
    satir("discount ignored", "0", "50", "50", "5", fazla, "tutartxt");
    // 0,10 + 0,20 must equal 0,30 exactly, with no rounding error.
    satir("exact hundredths", "0,10", "0,20", "0,30", "0");
    // Several boxes empty: cash is named first.
    satir("all empty: cash first", "", "", "", "0", kontrol, "nakittxt");
    satir("card empty", "", "70", "100", "0", kontrol, "karttxt");
    satir("total empty", "30", "70", "", "0", kontrol, "tutartxt");
    // A comma alone is no amount and is treated like an empty box.
    satir("lone comma", ",", "70", "100", "0", kontrol, "karttxt");
    // The stored payment in these rows totals 100 and names receipt 41 when its discount is "0/41".
    const QString fisinTutari = QStringLiteral(
        "TOPLAM TUTAR FİŞİN TUTARIDIR, DEĞİŞTİRİLEMEZ; YALNIZ KART VE NAKİT TUTARLARI DÜZELTİLİR.");
    satir("a receipt's parts swapped", "70", "30", "100", "0/41");
    satir("a receipt's total raised", "50", "70", "120", "0/41", fisinTutari, "tutartxt");
    satir("a receipt's total lowered", "30", "20", "50", "0/41", fisinTutari, "tutartxt");
    // Same value written differently is not a changed total: "100,00" passes against a stored 100.
    satir("a receipt's total written otherwise", "30", "70", "100,00", "0/41");
    // With no receipt number the total may change along with its parts.
    satir("no receipt: the total follows the parts", "50", "70", "120", "0");
}

// Builds the stored payment from the row and checks the refusal message and focus, or their
// absence.
void TestKasaRaporKayit::duzeltmeDenetimi()
{
    QFETCH(QString, kart);
    QFETCH(QString, nakit);
    QFETCH(QString, toplam);
    QFETCH(QString, iskonto);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    Odeme kayitli;
    // Every row's stored payment totals 100.
    kayitli.toplam = QStringLiteral("100");
    // "0/41" splits into discount "0" and receipt "41"; a plain "0" leaves the receipt number
    // empty.
    kayitli.iskonto = iskonto.section(QLatin1Char('/'), 0, 0);
    kayitli.fisno = iskonto.section(QLatin1Char('/'), 1);
    // No value back means accepted, compared as two empty strings.
    const std::optional<Ret> ret = kasarapor::duzeltmeDenetimi(kart, nakit, toplam, kayitli);
    QCOMPARE(ret ? ret->mesaj : QString(), mesaj);
    QCOMPARE(ret ? ret->odak : QString(), odak);
}

// Corrects one stored payment through the write path and reads it back; an unknown key must fail.
void TestKasaRaporKayit::odemeDuzeltme()
{
    raporfikstur::odemeler(*m_folder);
    // The 09:00 payment, stored as 60 card and 40 cash.
    const QString otokod = m_folder->value(
        QStringLiteral("SELECT otokod FROM ODEMELER WHERE islemtarihi = '15.03.2026 09:00:00'"));
    QString hata;
    // Arguments are card, cash and total in that order.
    QVERIFY2(odemeyiDuzelt(*m_vb, otokod, QStringLiteral("30"), QStringLiteral("70"), QStringLiteral("100"),
                           &hata),
             qPrintable(hata));
    // Only the two parts change; the time, discount and user stay as stored.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT kartodemetutari, nakitodemetutari, toplamtutar, islemtarihi, "
                                      "iskontotutari, kullanici FROM ODEMELER WHERE otokod = ?"),
                       {otokod}),
        (QVector<QStringList>{{"30", "70", "100", "15.03.2026 09:00:00", "0", "KASİYER"}}));
    // The single-payment reader returns the corrected card text.
    const std::optional<Odeme> o = odeme(*m_vb, otokod);
    QVERIFY(o);
    QCOMPARE(o->kart, QStringLiteral("30"));
    // A payment that no longer exists is reported, not passed off as corrected.
    QVERIFY(!odemeyiDuzelt(*m_vb, QStringLiteral("99999"), QStringLiteral("1"), QStringLiteral("1"),
                           QStringLiteral("2"), &hata));
    QVERIFY(!hata.isEmpty());
}

QTEST_GUILESS_MAIN(TestKasaRaporKayit)
#include "tst_kasaraporkayit.moc"
