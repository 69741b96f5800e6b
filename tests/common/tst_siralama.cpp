/*
 * Checks, without any window, the cell comparison that orders list columns and the EAN check-digit
 * helpers. Data rows feed pairs to HucreKarsilastir for the text, number and date kinds, and each
 * pair is compared both ways so the sign must flip. A pass over every triple of mixed cells checks
 * that each kind gives a strict weak ordering. Against a scratch database, the text kind and
 * turkceSirala must sort names exactly as the database's ORDER BY does. The barcode rows check
 * that BarkodaKontrolHanesiEkle, EanKontrolHanesi and barkodHatasi agree on which codes take a
 * check digit.
 */
#include "common/barkod.h"
#include "common/siralama.h"
#include "common/turkish.h"
#include "tests/support/testfolder.h"

#include <QTest>

#include <algorithm>

// Column comparison of the lists and the check digits: rules without a window.
class TestSiralama : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data();
    void compare();
    void strictWeakOrdering_data();
    void strictWeakOrdering();
    void kindNumbers();
    void sameOrderAsDatabase();
    void checkDigit_data();
    void checkDigit();
};

void TestSiralama::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected"); // sign of the comparison

    // The kinds are kept as plain ints in the rows and cast back to SiralamaTuru in compare().
    const int text = int(SiralamaTuru::Metin);
    const int number = int(SiralamaTuru::Sayi);
    const int date = int(SiralamaTuru::Tarih);

    // Digit runs compare by value, not character by character: 2 < 10 < 100, so A2 comes first
    // although '1' sorts before '2' as a character.
    QTest::newRow("A2 before A10") << "A2"
                                   << "A10" << text << -1;
    QTest::newRow("A10 before A100") << "A10"
                                     << "A100" << text << -1;
    QTest::newRow("A100 after A10") << "A100"
                                    << "A10" << text << 1;
    // Leading zeros do not change a run's value, so A02 and A2 tie at 0 instead of being ordered
    // by their characters.
    QTest::newRow("A02 and A2 rank the same") << "A02"
                                              << "A2" << text << 0;
    QTest::newRow("equal texts are equal") << "ELMA"
                                           << "ELMA" << text << 0;
    // Case is ignored first, so armut precedes ELMA (A before E). Only on a tie do small letters
    // come before capitals, as the next two rows show.
    QTest::newRow("case ignored first") << "armut"
                                        << "ELMA" << text << -1;
    QTest::newRow("small letters before capitals") << "abc"
                                                   << "ABC" << text << -1;
    QTest::newRow("capitals after small letters") << "ABC"
                                                  << "abc" << text << 1;
    // These rows pin the Turkish alphabet order C Ç D, S Ş T, I İ and O Ö P, which a plain
    // code-point order would not give.
    QTest::newRow("Turkish order C Ç") << "CAM"
                                       << "ÇAM" << text << -1;
    QTest::newRow("Turkish order Ç D") << "ÇAM"
                                       << "DAM" << text << -1;
    QTest::newRow("Turkish order S Ş") << "ŞEKER"
                                       << "TUZ" << text << -1;
    QTest::newRow("Turkish order I İ") << "ILIK"
                                       << "İNCE" << text << -1;
    QTest::newRow("Turkish order O Ö") << "ÖRTÜ"
                                       << "PİL" << text << -1;
    // The extension is compared before the name: doc before txt puts zeta.doc ahead of alfa.txt,
    // and a name without an extension comes before every name that has one.
    QTest::newRow("extension decides first") << "zeta.doc"
                                             << "alfa.txt" << text << -1;
    QTest::newRow("no extension before any") << "zzz"
                                             << "aaa.doc" << text << -1;
    // The dot sits before a backslash, so it is not an extension; the cell counts as having none
    // and precedes aaa.doc.
    QTest::newRow("path separator hides the dot") << "klasor.v2\\dosya"
                                                  << "aaa.doc" << text << -1;
    // Even as text, a day.month.year cell orders by year first, so 31.12.2011 precedes 01.01.2012.
    // Within one year, the next row expects 02.01.2012 after 01.02.2012.
    QTest::newRow("date as text orders by year first") << "31.12.2011"
                                                       << "01.01.2012" << text << -1;
    QTest::newRow("date as text, year then day") << "02.01.2012"
                                                 << "01.02.2012" << text << 1;
    QTest::newRow("empty before text") << ""
                                       << "A" << text << -1;

    // Number cells read the dot as thousands separator and the comma as decimal mark: 1.234,50 is
    // 1234.5 and ranks above 999,00, although '1' < '9' as text.
    QTest::newRow("amount after smaller amount") << "1.234,50"
                                                 << "999,00" << number << 1;
    QTest::newRow("1.250,50 after 999,99") << "1.250,50"
                                           << "999,99" << number << 1;
    QTest::newRow("1,20 before 1,40") << "1,20"
                                      << "1,40" << number << -1;
    QTest::newRow("negative before zero") << "-5"
                                          << "0" << number << -1;
    // 1.000 and 1000,00 parse to the same value, so they tie at 0.
    QTest::newRow("same value, other form") << "1.000"
                                            << "1000,00" << number << 0;
    // Cells that do not read as numbers, empty or text, rank before every number, even -999. Two
    // such cells fall back to a text comparison.
    QTest::newRow("empty cell first") << ""
                                      << "-999" << number << -1;
    QTest::newRow("text cell first") << "YOK"
                                     << "0" << number << -1;
    QTest::newRow("two empty cells equal") << ""
                                           << "" << number << 0;
    QTest::newRow("unreadable cells by text") << "ABC"
                                              << "XYZ" << number << -1;

    // Date cells compare as moments: a date with a time ranks above the date alone only when the
    // time is past midnight. A day that does not exist, like 31 February, ranks with the empty
    // cells before every real date.
    QTest::newRow("next day of next year") << "02.01.2012"
                                           << "31.12.2011" << date << 1;
    QTest::newRow("time decides within a day") << "12.03.2012 09:00:00"
                                               << "12.03.2012 14:25:00" << date << -1;
    QTest::newRow("midnight equals date alone") << "12.03.2012"
                                                << "12.03.2012 00:00:00" << date << 0;
    QTest::newRow("empty date first") << ""
                                      << "01.01.1990" << date << -1;
    QTest::newRow("broken date first") << "31.02.2012"
                                       << "01.01.1990" << date << -1;
}

// Only the sign of the result is checked, folded to -1, 0 or 1 by (r > 0) - (r < 0). Swapping the
// arguments must give the opposite sign, so every row also tests antisymmetry.
void TestSiralama::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, kind);
    QFETCH(int, expected);
    const int result = HucreKarsilastir(a, b, SiralamaTuru(kind));
    QCOMPARE((result > 0) - (result < 0), expected);
    const int reverse = HucreKarsilastir(b, a, SiralamaTuru(kind));
    QCOMPARE((reverse > 0) - (reverse < 0), -expected);
}

void TestSiralama::strictWeakOrdering_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cells");
    // The cells mix digit runs, cases, dotted and dotless I, extensions, amounts, dates and an
    // empty cell, so each kind meets cells it can read and cells it cannot.
    const QStringList mixed = {"A2",       "a2",     "A02",        "A10",   "abc",        "ABC",     "",
                               "1.234,50", "999,00", "31.12.2011", "x.txt", "X.TXT",      "y.doc",   "ılık",
                               "ILIK",     "ince",   "İNCE",       "-5",    "02.01.2012", "12 adet", "12,5"};
    QTest::newRow("text") << int(SiralamaTuru::Metin) << mixed;
    QTest::newRow("number") << int(SiralamaTuru::Sayi) << mixed;
    QTest::newRow("date") << int(SiralamaTuru::Tarih) << mixed;
}

// Irreflexive, antisymmetric and transitive, with transitive equality: what a sort needs.
void TestSiralama::strictWeakOrdering()
{
    QFETCH(int, kind);
    QFETCH(QStringList, cells);
    const auto cmp = [kind](const QString &a, const QString &b) {
        const int r = HucreKarsilastir(a, b, SiralamaTuru(kind));
        return (r > 0) - (r < 0);
    };
    // Every ordered triple of the 21 cells is tried, 9261 in all. A cell never ranks before
    // itself, swapping flips the sign, and both less-than and equality carry over from a, b, c to
    // a and c.
    for (const QString &a : cells) {
        QCOMPARE(cmp(a, a), 0);
        for (const QString &b : cells) {
            QCOMPARE(cmp(a, b), -cmp(b, a));
            for (const QString &c : cells) {
                if (cmp(a, b) < 0 && cmp(b, c) < 0)
                    QVERIFY2(cmp(a, c) < 0, qPrintable(a + " < " + b + " < " + c));
                if (cmp(a, b) == 0 && cmp(b, c) == 0)
                    QVERIFY2(cmp(a, c) == 0, qPrintable(a + " = " + b + " = " + c));
            }
        }
    }
}

// A list sorted by its column and a list the database sorts show names in one order.
void TestSiralama::sameOrderAsDatabase()
{
    const QStringList adlar = {"TEMEL GIDA", "ÇAY KAHVE", "CAM",  "ÇAYCI", "A_B",   "A-B",  "A B",
                               "A@",         "AB",        "ılık", "İNCİR", "IRMAK", "içki", "şeker",
                               "SU",         "ÖRTÜ",      "ot",   "ÜZÜM",  "uçak",  "ĞÜL",  "gül",
                               "Z;",         "Z,",        "Z!",   "zq"};
    TestFolder tf;
    QVERIFY(tf.isValid());
    // The highest key before the inserts lets the query pick only these rows, whatever the scratch
    // folder already holds; coalesce turns an empty table into 0.
    const QString once = tf.value(QStringLiteral("SELECT coalesce(max(otokod), 0) FROM URUN_GRUPKODU"));
    for (const QString &ad : adlar)
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"), {ad}));
    QStringList veritabani;
    for (const QStringList &satir : tf.rows(
             QStringLiteral("SELECT grupkodu FROM URUN_GRUPKODU WHERE otokod > ? ORDER BY grupkodu"), {once}))
        veritabani << satir.value(0);
    // A count mismatch means an insert failed, and the order checks below would then compare the
    // wrong lists.
    QCOMPARE(veritabani.size(), adlar.size());

    // The same names are sorted two ways, by the text-kind cell comparison and by turkceSirala,
    // and each result must equal the database's ORDER BY result.
    QStringList liste = adlar;
    std::sort(liste.begin(), liste.end(), [](const QString &a, const QString &b) {
        return HucreKarsilastir(a, b, SiralamaTuru::Metin) < 0;
    });
    QCOMPARE(liste, veritabani);
    QStringList sirali = adlar;
    turkceSirala(sirali);
    QCOMPARE(sirali, veritabani);
    // The group filter's case: Ç comes before T.
    QVERIFY(sirali.indexOf(QStringLiteral("ÇAY KAHVE")) < sirali.indexOf(QStringLiteral("TEMEL GIDA")));
}

void TestSiralama::kindNumbers()
{
    // Stored kind numbers map 1 to number and 2 to date; every other value, including 0, 7 and -1,
    // falls back to text.
    QCOMPARE(siralamaTuru(1), SiralamaTuru::Sayi);
    QCOMPARE(siralamaTuru(2), SiralamaTuru::Tarih);
    QCOMPARE(siralamaTuru(0), SiralamaTuru::Metin);
    QCOMPARE(siralamaTuru(7), SiralamaTuru::Metin);
    QCOMPARE(siralamaTuru(-1), SiralamaTuru::Metin);
}

void TestSiralama::checkDigit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("complete"); // "" when the code cannot take a check digit
    // The complete codes follow the EAN rule of weights 1 and 3 from the left. For example,
    // 590123412345 sums to 83, and 10 - 3 gives check digit 7.
    QTest::newRow("EAN-13") << "590123412345"
                            << "5901234123457";
    QTest::newRow("EAN-13 second") << "400638133393"
                                   << "4006381333931";
    QTest::newRow("EAN-13 Turkish prefix") << "869000000001"
                                           << "8690000000012";
    // EAN-8 weighs its 7 digits 3, 1, 3 and so on: 9638507 sums to 86, so the check digit is 4.
    QTest::newRow("EAN-8") << "9638507"
                           << "96385074";
    QTest::newRow("EAN-8 second") << "5512345"
                                  << "55123457";
    QTest::newRow("seven zeros") << "0000000"
                                 << "00000000";
    QTest::newRow("twelve zeros") << "000000000000"
                                  << "0000000000000";
    // Only 7 or 12 digits take a check digit; other lengths are refused, including codes of 8 or
    // 13 digits that already look complete.
    QTest::newRow("6 digits") << "123456"
                              << "";
    QTest::newRow("8 digits") << "12345678"
                              << "";
    QTest::newRow("11 digits") << "12345678901"
                               << "";
    QTest::newRow("13 digits") << "1234567890123"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    // Anything but ASCII digits is refused, including a trailing blank and a digit from another
    // script.
    QTest::newRow("letter in 7") << "12345A7"
                                 << "";
    QTest::newRow("blank in 12") << "59012341234 "
                                 << "";
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("123456\u0667") << "";
}

void TestSiralama::checkDigit()
{
    QFETCH(QString, code);
    QFETCH(QString, complete);
    // The error text is seeded, so the test sees that success clears it and failure replaces it
    // with the same text barkodHatasi gives.
    QString error = QStringLiteral("old");
    const QString result = BarkodaKontrolHanesiEkle(code, &error);
    QCOMPARE(result, complete);
    if (complete.isEmpty()) {
        QVERIFY(!EanKontrolHanesi(code).has_value());
        QVERIFY(!error.isEmpty());
        QCOMPARE(error, barkodHatasi(code));
    } else {
        // On success the computed check digit equals the last digit of the completed code.
        QCOMPARE(EanKontrolHanesi(code).value(), complete.right(1).toInt());
        QVERIFY(error.isEmpty());
        QVERIFY(barkodHatasi(code).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSiralama)
#include "tst_siralama.moc"
