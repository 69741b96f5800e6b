// The stockless sale without its window: the amount, the checks in their order and the box each
// sends the focus to, and the two rows written together or not at all.

#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/stoksuzsatis.h"

#include <QTest>

#include <memory>

// Registers the focus-target enum with Qt's meta-type system, so that QTest::addColumn<Kutu> and
// QFETCH in denetle can carry it as a data column. Without this, the build fails at the column
// declaration.
Q_DECLARE_METATYPE(StoksuzSatis::Kutu)

using Kutu = StoksuzSatis::Kutu;

namespace {

// A fixed moment for every sale built here. kaydet expects both written rows to show exactly this
// moment in their date columns, so any other moment would break those comparisons.
const QDateTime Saat(QDate(2024, 3, 15), QTime(14, 3, 9));

// Builds a sale from the five entries exactly as typed, with a fixed cashier and moment, so each
// test varies only the entries. Nothing here trims or checks the text; that is left to denetle and
// kaydet, whose results the tests compare.
StoksuzSatis stoksuzSatis(const QString &satistipi, const QString &barkod, const QString &urun,
                          const QString &miktar, const QString &fiyat)
{
    StoksuzSatis s;
    s.satistipi = satistipi;
    s.barkod = barkod;
    s.uruncinsi = urun;
    s.miktar = miktar;
    s.fiyat = fiyat;
    s.kullanici = QStringLiteral("AYŞE");
    s.an = Saat;
    return s;
}

} // namespace

// Exercises the stockless sale's rules on plain strings, apart from any widget: the amount, the
// quantity step and its correction, the checks with their focus target, and the two-row write.
// QTEST_GUILESS_MAIN runs it without widgets.
class TestStoksuzSatisKurallari : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tutar_data();
    void tutar();
    void miktarAdimi_data();
    void miktarAdimi();
    void denetle_data();
    void denetle();
    void kaydet_data();
    void kaydet();
    void satirYazilamazsaHicbiriYazilmaz_data();
    void satirYazilamazsaHicbiriYazilmaz();

private:
    // Counts the rows of one table through the test folder. The name is concatenated into the SQL,
    // so it must be one of the literal table names this file passes.
    int satirSayisi(const QString &tablo) const
    {
        return m_folder->value(QStringLiteral("SELECT count(*) FROM ") + tablo).toInt();
    }

    // Each of the three is created in init and dropped in cleanup for every test function and data
    // row, so each run starts from a fresh folder holding only the one product.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_platform;
    std::unique_ptr<VeriBaglanti> m_vb;
};

void TestStoksuzSatisKurallari::init()
{
    // Each test gets its own folder. The product added below gives URUNLER a row whose stock
    // kaydet reads back, to show the sale left it alone.
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    // The scripted platform is installed before anything could show a box, which lets cleanup
    // require that none was recorded.
    m_platform = std::make_unique<platform::ScriptedScope>();
    QVERIFY(m_folder->addProduct(QStringLiteral("8690000000011"), QStringLiteral("ÇAY"),
                                 QStringLiteral("12,50")));
    // This is the connection the rules write through. bagli confirms it opened before any test
    // uses it.
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
}

void TestStoksuzSatisKurallari::cleanup()
{
    // The rules give their refusals back; they show nothing themselves.
    QVERIFY((*m_platform)->boxes.isEmpty());
    // Torn down in reverse of init: the connection goes first, then the platform scope, then the
    // folder the connection was opened on.
    m_vb.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestStoksuzSatisKurallari::tutar_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("tutar"); // "-" for no value

    // Amounts come back without trailing zeros: 2 × 2,50 gives "5", not "5,00", and 1 × 0,00 gives
    // "0".
    QTest::newRow("2 x 2,50") << "2"
                              << "2,50"
                              << "5";
    QTest::newRow("3 x 1,25") << "3"
                              << "1,25"
                              << "3,75";
    QTest::newRow("zero price") << "1"
                                << "0,00"
                                << "0";
    // A trailing comma is read as the number before it, so "1," × 2 gives 2 while the quantity is
    // still being typed. A lone comma holds no number and gives no amount.
    QTest::newRow("comma being typed") << "1,"
                                       << "2"
                                       << "2";
    // 0,5 × 3,33 = 1,665 sits exactly half a kuruş above 1,66 and is rounded up to 1,67.
    QTest::newRow("decimal quantity") << "0,5"
                                      << "3,33"
                                      << "1,67";
    QTest::newRow("lone comma") << ","
                                << "2"
                                << "-";
    // An empty price gives no amount rather than zero.
    QTest::newRow("empty price") << "2"
                                 << ""
                                 << "-";
    // What the amount box shows is stored: a price or quantity the program cannot keep as typed
    // gives no amount, rather than one worked out of a rounded price; the product itself is
    // rounded once, to the kuruş.
    QTest::newRow("a fifth decimal in the price") << "11"
                                                  << "0,00005"
                                                  << "-";
    QTest::newRow("a fifth decimal in the quantity") << "0,00005"
                                                     << "11"
                                                     << "-";
    // Trailing zeros are not counted as decimals: 0,000500 is taken as 0,0005, and 11 × 0,0005 =
    // 0,0055 rounds up to 0,01.
    QTest::newRow("zeros past the fourth decimal") << "11"
                                                   << "0,000500"
                                                   << "0,01";
    // Rounding the price first would give 0,12 × 1,5 = 0,18. The exact product 0,18525, rounded
    // once, gives 0,19. duzTutar takes this four-decimal price, although denetle refuses a price
    // past two decimals.
    QTest::newRow("the product rounded once (0,18525)") << "1,5"
                                                        << "0,1235"
                                                        << "0,19";
    // 1,009 × 4,95 = 4,99455 is under 4,995, so it gives 4,99. Rounding in steps, through 4,9946
    // and then 4,995, would end at 5.
    QTest::newRow("just below half a kuruş (4,99455)") << "1,009"
                                                       << "4,95"
                                                       << "4,99";
}

void TestStoksuzSatisKurallari::tutar()
{
    QFETCH(QString, miktar);
    QFETCH(QString, fiyat);
    QFETCH(QString, tutar);
    // value_or turns an empty optional into "-", so one string comparison checks both the amount
    // and its absence.
    QCOMPARE(StoksuzSatis::duzTutar(miktar, fiyat).value_or(QStringLiteral("-")), tutar);
}

void TestStoksuzSatisKurallari::miktarAdimi_data()
{
    // The buttons and F2/F3 step alike, and so does every key for the box's own text: the quantity
    // never goes below 1, however it got there.
    QTest::addColumn<QString>("miktar");
    // fark is the step added to the quantity, +1 or -1 in these rows.
    QTest::addColumn<int>("fark");
    QTest::addColumn<QString>("adim");       // "-": the box stays as it is
    QTest::addColumn<QString>("duzeltilen"); // at a key press; "-": stays

    // adim is checked against miktarAdimi and duzeltilen against miktarDuzeltmesi, both on the
    // same starting text.
    QTest::newRow("up from 1") << "1" << 1 << "2"
                               << "-";
    QTest::newRow("down from 3") << "3" << -1 << "2"
                                 << "-";
    QTest::newRow("down from 1") << "1" << -1 << "1"
                                 << "-";
    // A step keeps the decimals (2,5 down gives 1,5), but 1,5 down is held at 1 instead of
    // reaching 0,5.
    QTest::newRow("down from 2,5") << "2,5" << -1 << "1,5"
                                   << "-";
    QTest::newRow("down from 1,5 stops at 1") << "1,5" << -1 << "1"
                                              << "-";
    // Below 1 the step still adds one: 0 gives 1 and 0,5 gives 1,5. The key-press correction
    // instead lifts both 0 and 0,5 straight to 1.
    QTest::newRow("up from 0 gives 1") << "0" << 1 << "1"
                                       << "1";
    QTest::newRow("up from 0,5") << "0,5" << 1 << "1,5"
                                 << "1";
    // For stepping, an empty box is taken as 1, so up gives 1 + 1 = 2. The correction also fills
    // the empty box with 1.
    QTest::newRow("an empty box counts as 1") << "" << 1 << "2"
                                              << "1";
    // "1," steps as 1 and is left alone by the correction, so the comma survives while typing. A
    // lone comma gets neither a step nor a correction.
    QTest::newRow("a comma being typed") << "1," << 1 << "2"
                                         << "-";
    QTest::newRow("a lone comma") << "," << -1 << "-"
                                  << "-";
}

void TestStoksuzSatisKurallari::miktarAdimi()
{
    QFETCH(QString, miktar);
    QFETCH(int, fark);
    QFETCH(QString, adim);
    QFETCH(QString, duzeltilen);
    QCOMPARE(StoksuzSatis::miktarAdimi(miktar, fark).value_or(QStringLiteral("-")), adim);
    QCOMPARE(StoksuzSatis::miktarDuzeltmesi(miktar).value_or(QStringLiteral("-")), duzeltilen);
}

void TestStoksuzSatisKurallari::denetle_data()
{
    QTest::addColumn<QString>("satistipi");
    QTest::addColumn<QString>("barkod");
    QTest::addColumn<QString>("urun");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("mesaj"); // empty: the sale may be written
    QTest::addColumn<Kutu>("odak");

    const QString bar = QStringLiteral("0000000000000");
    const QString urun = QStringLiteral("BARKODSUZ URUN");
    const QString odeme = QStringLiteral("ÖDEME KART MI? NAKİT Mİ?");
    const QString sifir = QStringLiteral("TUTAR SIFIR OLAMAZ! ÜRÜNÜN FİYATINI YAZINIZ.");
    const QString miktar = QStringLiteral("LÜTFEN MİKTAR YAZINIZ.");
    const QString fiyat = QStringLiteral("LÜTFEN FİYAT YAZINIZ.");
    // The payment kind is checked before everything else. Even with every box empty, the only
    // refusal is about the kind, and no box is named for the focus (Kutu::Yok).
    QTest::newRow("all defaults, no kind") << "" << bar << urun << "1"
                                           << "0,00" << odeme << Kutu::Yok;
    QTest::newRow("no kind is asked first") << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "" << odeme << Kutu::Yok;
    // The default price "0,00" gets past the price check and is refused as a zero amount. In the
    // "zero price" row a typed "0" is refused as a missing price instead. Both send the focus to
    // the price box.
    QTest::newRow("all defaults, cash") << "NAKIT" << bar << urun << "1"
                                        << "0,00" << sifir << Kutu::Fiyat;
    QTest::newRow("empty barcode") << "KREDI KARTI"
                                   << "" << urun << "1"
                                   << "5"
                                   << "LÜTFEN BARKODU YAZINIZ." << Kutu::Barkod;
    // A barcode of spaces alone counts as empty, as does a name of spaces alone ("blank name"
    // below).
    QTest::newRow("blank barcode") << "KREDI KARTI"
                                   << "   " << urun << "1"
                                   << "5"
                                   << "LÜTFEN BARKODU YAZINIZ." << Kutu::Barkod;
    QTest::newRow("empty name") << "KREDI KARTI" << bar << ""
                                << "1"
                                << "5"
                                << "LÜTFEN ÜRÜN CİNSİ YAZINIZ." << Kutu::Urun;
    QTest::newRow("blank name") << "NAKIT" << bar << "  "
                                << "1"
                                << "5"
                                << "LÜTFEN ÜRÜN CİNSİ YAZINIZ." << Kutu::Urun;
    // Zero, empty, lone-comma and negative quantities all get the same refusal, which focuses the
    // quantity box.
    QTest::newRow("zero quantity") << "NAKIT" << bar << urun << "0"
                                   << "5" << miktar << Kutu::Miktar;
    QTest::newRow("empty quantity") << "NAKIT" << bar << urun << ""
                                    << "5" << miktar << Kutu::Miktar;
    QTest::newRow("lone comma quantity") << "NAKIT" << bar << urun << ","
                                         << "5" << miktar << Kutu::Miktar;
    QTest::newRow("negative quantity") << "NAKIT" << bar << urun << "-0,5"
                                       << "5" << miktar << Kutu::Miktar;
    // Empty, zero, lone-comma and negative prices share one refusal and the price box.
    QTest::newRow("empty price") << "NAKIT" << bar << urun << "1"
                                 << "" << fiyat << Kutu::Fiyat;
    QTest::newRow("zero price") << "NAKIT" << bar << urun << "1"
                                << "0" << fiyat << Kutu::Fiyat;
    QTest::newRow("lone comma price") << "NAKIT" << bar << urun << "1"
                                      << "," << fiyat << Kutu::Fiyat;
    QTest::newRow("negative price") << "NAKIT" << bar << urun << "1"
                                    << "-5" << fiyat << Kutu::Fiyat;
    // Unlike "0", the quantity "0,0" is not refused as missing. 0,0 × 5 = 0 reaches the
    // zero-amount refusal, which focuses the price box.
    QTest::newRow("zero amount") << "KREDI KARTI" << bar << urun << "0,0"
                                 << "5" << sifir << Kutu::Fiyat;
    // The quantity keeps four decimals; the price is money, to the kuruş, and the amount that
    // becomes the payment is quantity × price rounded once to it.
    const QString ondalik = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 4 HANE YAZILABİLİR. SATIŞ KAYDEDİLMEDİ.");
    const QString kurus = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIŞ KAYDEDİLMEDİ.");
    // A price past two decimals is refused with the focus on the price box, even where quantity ×
    // price could be rounded to a kuruş.
    QTest::newRow("a fifth decimal in the price") << "NAKIT" << bar << urun << "11"
                                                  << "0,00005" << kurus << Kutu::Fiyat;
    QTest::newRow("a third decimal in the price") << "KREDI KARTI" << bar << urun << "1"
                                                  << "10,555" << kurus << Kutu::Fiyat;
    // The quantity may have four decimals; a fifth brings the four-decimal refusal and the
    // quantity box.
    QTest::newRow("a fifth decimal in the quantity") << "NAKIT" << bar << urun << "0,00005"
                                                     << "11" << ondalik << Kutu::Miktar;
    // 0,5 × 3,33 = 1,665 falls between 1,66 and 1,67, and the sale is still allowed.
    QTest::newRow("an amount between two kuruş sells") << "NAKIT" << bar << urun << "0,5"
                                                       << "3,33" << QString() << Kutu::Yok;
    // 0,0001 × 0,49 = 0,000049 rounds to 0, so a positive quantity and price can still meet the
    // zero-amount refusal.
    QTest::newRow("an amount below half a kuruş") << "NAKIT" << bar << urun << "0,0001"
                                                  << "0,49" << sifir << Kutu::Fiyat;
    QTest::newRow("a sale") << "NAKIT" << bar << urun << "0,5"
                            << "3,34" << QString() << Kutu::Yok;
}

void TestStoksuzSatisKurallari::denetle()
{
    QFETCH(QString, satistipi);
    QFETCH(QString, barkod);
    QFETCH(QString, urun);
    QFETCH(QString, miktar);
    QFETCH(QString, fiyat);
    QFETCH(QString, mesaj);
    QFETCH(Kutu, odak);

    // denetle gives nullopt when the sale may be written. Otherwise it gives one refusal, holding
    // its message and the box to focus.
    const std::optional<StoksuzSatis::Ret> ret =
        stoksuzSatis(satistipi, barkod, urun, miktar, fiyat).denetle();
    // An empty expected message requires nullopt; this is how the two passing rows are checked.
    QCOMPARE(ret.has_value(), !mesaj.isEmpty());
    if (ret) {
        QCOMPARE(ret->mesaj, mesaj);
        QCOMPARE(ret->odak, odak);
    }
}

void TestStoksuzSatisKurallari::kaydet_data()
{
    QTest::addColumn<QString>("satistipi");
    QTest::addColumn<QString>("nakitTutari");
    QTest::addColumn<QString>("kartTutari");

    // The amount is 2 × 2,50 = 5. The kind decides which payment column receives it, and the other
    // column holds 0.
    QTest::newRow("cash") << "NAKIT"
                          << "5"
                          << "0";
    QTest::newRow("card") << "KREDI KARTI"
                          << "0"
                          << "5";
}

void TestStoksuzSatisKurallari::kaydet()
{
    QFETCH(QString, satistipi);
    QFETCH(QString, nakitTutari);
    QFETCH(QString, kartTutari);

    // Read before the write, so the test can show that the sale changes neither the product's
    // stock nor the receipt number.
    const QString stokOnce = m_folder->value(QStringLiteral("SELECT stok FROM URUNLER"));
    const QString fisOnce = m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO"));
    // Barcode and name are padded with spaces; the stored line must hold them trimmed.
    const StoksuzSatis s = stoksuzSatis(satistipi, QStringLiteral("  123  "), QStringLiteral(" KAĞIT POŞET "),
                                        QStringLiteral("2"), QStringLiteral("2,50"));
    // kaydet is exercised only on a sale that passes denetle.
    QVERIFY(!s.denetle());
    QString hata;
    // On failure, QVERIFY2 prints the error text kaydet filled in.
    QVERIFY2(s.kaydet(*m_vb, &hata), qPrintable(hata));

    // Exactly one sale line: barcode and name trimmed, quantity and price as typed, amount 5, the
    // fixed moment, the kind and the cashier. The other columns hold the fixed values listed.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                                      "satistipi, alfiyat, kasa_adi, grupkodu, fisno, id FROM KAYITLAR")),
        (QVector<QStringList>{{"123", "KAĞIT POŞET", "2", "2,50", "0", "5", "15.03.2024 14:03:09", satistipi,
                               "0", "AYŞE", "BARKODSUZ", "00000", "SATIS"}}));
    // Exactly one payment row. The three kind-name columns hold the same labels whichever kind was
    // chosen; only the two amount columns follow the kind.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT toplamtutar, islemtarihi, nakitodemetutari, kartodemetutari, "
                                      "iskontotutari, nakitodeme, kartodeme, iskontoodeme, kullanici "
                                      "FROM ODEMELER")),
        (QVector<QStringList>{{"5", "15.03.2024 14:03:09", nakitTutari, kartTutari, "0", "NAKIT",
                               "KREDI KARTI", "ISKONTO", "AYŞE"}}));
    // No stock, no receipt number.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER")), stokOnce);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO")), fisOnce);
}

void TestStoksuzSatisKurallari::satirYazilamazsaHicbiriYazilmaz_data()
{
    QTest::addColumn<QString>("tablo");
    QTest::newRow("sale line refused") << "KAYITLAR";
    QTest::newRow("payment row refused") << "ODEMELER";
}

void TestStoksuzSatisKurallari::satirYazilamazsaHicbiriYazilmaz()
{
    QFETCH(QString, tablo);
    // A trigger aborts every insert into the chosen table, so only that table's write fails while
    // the other stays writable.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER yazilamaz BEFORE INSERT ON ") + tablo +
                           QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")));
    const StoksuzSatis s =
        stoksuzSatis(QStringLiteral("NAKIT"), QStringLiteral("0000000000000"),
                     QStringLiteral("BARKODSUZ URUN"), QStringLiteral("1"), QStringLiteral("4"));
    QString hata;
    // kaydet returns false and puts the database's abort message into hata.
    QVERIFY(!s.kaydet(*m_vb, &hata));
    QVERIFY2(hata.contains(QStringLiteral("disk dolu")), qPrintable(hata));
    // Neither table keeps a row, whichever of the two refused: the sale line and the payment are
    // written together or not at all.
    QCOMPARE(satirSayisi(QStringLiteral("KAYITLAR")), 0);
    QCOMPARE(satirSayisi(QStringLiteral("ODEMELER")), 0);

    // The connection is fit for the next try.
    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER yazilamaz")));
    // The same sale object is written again after the trigger is dropped. One row in each table
    // shows the failed attempt left nothing behind.
    QVERIFY(s.kaydet(*m_vb, &hata));
    QCOMPARE(satirSayisi(QStringLiteral("KAYITLAR")), 1);
    QCOMPARE(satirSayisi(QStringLiteral("ODEMELER")), 1);
}

QTEST_GUILESS_MAIN(TestStoksuzSatisKurallari)
#include "tst_stoksuzsatis.moc"
