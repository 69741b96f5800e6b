/*
 * Tests the product record rules: when stock counts as critical, which form of a typed barcode is
 * stored, how a typed code is completed into EAN-8 or EAN-13, automatic barcodes, and the lookup
 * of products by barcode. Each data-driven slot takes its rows from the matching `_data` slot. The
 * automatic-barcode and lookup tests each open their own TestFolder database. The random source is
 * passed in as a lambda, so each draw is fixed. The lookup that cannot run uses an unconnected
 * VeriBaglanti inside a platform::ScriptedScope.
 */
#include "common/barkod.h"
#include "platform/scripted.h"
#include "products/otomatikbarkod.h"
#include "products/urun.h"
#include "tests/support/testfolder.h"

#include <QTest>

// The product record rules and the automatic barcodes.
class TestUrun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void critical_data();
    void critical();
    void storedBarcode_data();
    void storedBarcode();
    void completion_data();
    void completion();
    void automaticBarcode_data();
    void automaticBarcode();
    void automaticBarcodeSkipsTakenCodes();
    void randomSourceRange();
    void duplicateLookup();
};

void TestUrun::critical_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("kritikstok");
    QTest::addColumn<bool>("critical");
    // Equal stock is not critical, so only stock strictly below the critical level counts. Values
    // are read as Turkish numbers, so "1.200" is 1200 and lies above 900.
    QTest::newRow("equal is not critical") << "5"
                                           << "5" << false;
    QTest::newRow("one unit less") << "4"
                                   << "5" << true;
    QTest::newRow("fractions") << "4,99"
                               << "5" << true;
    QTest::newRow("comma forms") << "5,00"
                                 << "5" << false;
    QTest::newRow("compared as numbers, not texts") << "10"
                                                    << "9" << false;
    QTest::newRow("thousands") << "1.200"
                               << "900" << false;
    QTest::newRow("below zero") << "-1"
                                << "0" << true;
    QTest::newRow("no critical stock") << "0"
                                       << "0" << false;
    // An empty stock is read as 0, and 0 is below 1, so the row is critical.
    QTest::newRow("empty counts as 0") << ""
                                       << "1" << true;
}

void TestUrun::critical()
{
    QFETCH(QString, stok);
    QFETCH(QString, kritikstok);
    QFETCH(bool, critical);
    QCOMPARE(urun::kritikMi(stok, kritikstok), critical);
}

void TestUrun::storedBarcode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "8690000000012"
                           << "8690000000012";
    QTest::newRow("blanks around") << "  8690000000012 "
                                   << "8690000000012";
    // A code starting with 28 or 29 is stored as its first seven characters, the product key. Only
    // a leading 28 or 29 counts, as the "28 inside" row shows.
    QTest::newRow("weighed 28: product key") << "2812345012504"
                                             << "2812345";
    QTest::newRow("weighed 29: product key") << "2900042001000"
                                             << "2900042";
    QTest::newRow("weighed with blanks") << " 2812345012504"
                                         << "2812345";
    QTest::newRow("weighed key itself") << "2812345"
                                        << "2812345";
    QTest::newRow("28 inside is no weighed code") << "8628123450125"
                                                  << "8628123450125";
    QTest::newRow("letters") << "ABC 1"
                             << "ABC 1";
}

void TestUrun::storedBarcode()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(urun::saklanacakBarkod(typed), stored);
}

void TestUrun::completion_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");
    const QString tooShort = QStringLiteral("BARKOD NUMARASI EN AZ 7 HANELİ OLMALIDIR!");
    // Under seven characters gives no code and the too-short warning. "860", the raw code of a
    // zero draw, is refused the same way.
    QTest::newRow("empty") << ""
                           << "" << tooShort;
    QTest::newRow("6 characters") << "869000"
                                  << "" << tooShort;
    QTest::newRow("raw code of n = 0") << "860"
                                       << "" << tooShort;
    // Seven to eleven characters make an EAN-8 from the first seven plus a check digit: "8670710"
    // becomes "86707107".
    QTest::newRow("7: EAN-8") << "8670710"
                              << "86707107"
                              << "";
    QTest::newRow("11: first 7 kept") << "86707109999"
                                      << "86707107"
                                      << "";
    // Twelve or more characters make an EAN-13 from the first twelve plus a check digit. A
    // thirteenth digit that was typed is replaced by the computed one.
    QTest::newRow("12: EAN-13") << "862718281828"
                                << "8627182818289"
                                << "";
    QTest::newRow("13: 13th replaced") << "8627182818284"
                                       << "8627182818289"
                                       << "";
    QTest::newRow("20: first 12 kept") << "86271828182899999999"
                                       << "8627182818289"
                                       << "";
    // Letters give no code, and the warning carries the barcode error text after its prefix.
    QTest::newRow("letters") << "ABCDEFG"
                             << ""
                             << QStringLiteral("Error occurred: ") + barkodHatasi(QStringLiteral("ABCDEFG"));
}

void TestUrun::completion()
{
    QFETCH(QString, box);
    QFETCH(QString, code);
    QFETCH(QString, warning);
    const BarkodTamamlama result = BARKODOLUSTUR(box);
    QCOMPARE(result.kod, code);
    QCOMPARE(result.uyari, warning);
    // A completed code must end in the check digit recomputed from its other digits.
    if (result.tamam())
        QCOMPARE(BarkodaKontrolHanesiEkle(code.chopped(1)), code);
}

void TestUrun::automaticBarcode_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("code");
    // The raw code is "86" followed by the draw: 27182818284 gives "8627182818284", and its 13
    // characters complete to an EAN-13.
    QTest::newRow("11 random digits") << qint64(27182818284) << "8627182818284"
                                      << "8627182818289";
    QTest::newRow("10 random digits") << qint64(1414213562) << "861414213562"
                                      << "8614142135623";
    // Five digits give seven characters and nine digits give eleven; both complete to an EAN-8
    // from the first seven.
    QTest::newRow("5 random digits: EAN-8") << qint64(70710) << "8670710"
                                            << "86707107";
    QTest::newRow("9 random digits: EAN-8") << qint64(707106781) << "86707106781"
                                            << "86707107";
    QTest::newRow("largest draw") << qint64(99999999998) << "8699999999998"
                                  << "8699999999994";
}

void TestUrun::automaticBarcode()
{
    QFETCH(qint64, n);
    QFETCH(QString, raw);
    QFETCH(QString, code);
    TestFolder folder;
    QVERIFY(folder.isValid());
    auto vb = folder.connect();
    QCOMPARE(hamBarkod(n), raw);
    // The source always returns n, and no product is added to this folder, so the first draw's
    // code is the result.
    QCOMPARE(otomatikBarkod(*vb, [n] { return n; }), code);
}

void TestUrun::automaticBarcodeSkipsTakenCodes()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    folder.addProduct(QStringLiteral("8627182818289"), QStringLiteral("ÇAY"), QStringLiteral("10,00"));
    auto vb = folder.connect();
    // A draw too small for a code, then one whose code a product has, then a free one.
    const QList<qint64> draws{0, 27182818284, 70710};
    int drawn = 0;
    QCOMPARE(otomatikBarkod(*vb, [&] { return draws.at(drawn++); }), QStringLiteral("86707107"));
    // Exactly three draws are made: a refused or taken code moves on to the next draw rather than
    // altering the code.
    QCOMPARE(drawn, 3);
    // A source that only ever gives taken codes gives up instead of looping.
    QCOMPARE(otomatikBarkod(*vb, [] { return qint64(27182818284); }), QString());
}

void TestUrun::randomSourceRange()
{
    const BarkodKaynagi source = rastgeleBarkodKaynagi();
    for (int i = 0; i < 200; ++i) {
        const qint64 n = source();
        // Every draw from the random source is checked against the range, then passed through
        // hamBarkod and completion.
        QVERIFY(n >= 0 && n < BarkodUstSiniri);
        const BarkodTamamlama result = BARKODOLUSTUR(hamBarkod(n));
        if (!result.tamam())
            continue; // a draw below 10000: about one in ten million
        // Each completed code keeps the 86 prefix and is an EAN-13 or an EAN-8 with a valid check
        // digit.
        QVERIFY(result.kod.startsWith(QLatin1String("86")));
        QVERIFY(result.kod.size() == 13 || result.kod.size() == 8);
        QCOMPARE(BarkodaKontrolHanesiEkle(result.kod.chopped(1)), result.kod);
    }
}

void TestUrun::duplicateLookup()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    folder.addProduct(QStringLiteral("O'NEIL"), QStringLiteral("KALEM"), QStringLiteral("2,00"));
    folder.addProduct(QStringLiteral("111"), QStringLiteral("SÜT"), QStringLiteral("2,00"));
    folder.addProduct(QStringLiteral("111"), QStringLiteral("SÜT 2"), QStringLiteral("2,00"));
    auto vb = folder.connect();
    // The lookup gives an optional list. Both products that share "111" are named, in the order
    // compared.
    QCOMPARE(urun::barkodluUrunler(*vb, QStringLiteral("111")), QStringList({"SÜT", "SÜT 2"}));
    // An apostrophe is a character of the barcode, not of the statement.
    QCOMPARE(urun::barkodluUrunler(*vb, QStringLiteral("O'NEIL")), QStringList({"KALEM"}));
    // A barcode no product uses gives an empty list rather than no value, and only that case
    // counts as free.
    QVERIFY(urun::barkodluUrunler(*vb, QStringLiteral("112"))->isEmpty());
    QVERIFY(!urun::barkodKullaniliyor(*vb, QStringLiteral("112")));
    QVERIFY(urun::barkodKullaniliyor(*vb, QStringLiteral("111")));

    // A lookup that cannot run never reports the barcode as free.
    platform::ScriptedScope scripted;
    VeriBaglanti offline;
    // An unconnected lookup gives no value. barkodKullaniliyor treats that as taken, and
    // otomatikBarkod returns an empty code.
    QVERIFY(!urun::barkodluUrunler(offline, QStringLiteral("112")).has_value());
    QVERIFY(urun::barkodKullaniliyor(offline, QStringLiteral("112")));
    QCOMPARE(otomatikBarkod(offline, [] { return qint64(27182818284); }), QString());
}

QTEST_GUILESS_MAIN(TestUrun)
#include "tst_urun.moc"
