/*
 * Checks the fixed-point Decimal type and its wide DecimalSum accumulator through Qt Test
 * data-driven slots. Each _data slot fills a table of rows, and its partner slot runs once per
 * row, fetching the columns and comparing them against parsing, formatting, arithmetic and
 * summing. Expected raw integers are the value scaled by 10000, so "7" is 70000 and "1.234,50" is
 * 12345000, with a comma for decimals and points for thousands. Arithmetic on
 * std::optional<Decimal> yields an empty optional once an operand is empty or a result leaves the
 * range, and several slots check that this emptiness carries through later steps. DecimalSum keeps
 * exact totals past that range.
 */
#include "common/decimal.h"

#include <QTest>

#include <limits>

// Registers std::optional<qint64> with the meta-type system so QTest::addColumn and QFETCH can
// carry it in the thousandsPoints and range tables, where an empty value means the text is
// refused.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestDecimal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each slot in declaration order; a slot with a _data partner runs once per row
    // that partner adds, while arithmetic, sumsPastTheRange and storedTextsInASum run once with
    // fixed values.
    void parse_data();
    void parse();
    void refused_data();
    void refused();
    void thousandsPoints_data();
    void thousandsPoints();
    void moneyText_data();
    void moneyText();
    void plainTextRoundTrip_data();
    void plainTextRoundTrip();
    void arithmetic();
    void sumOfProducts_data();
    void sumOfProducts();
    void textsReadBack_data();
    void textsReadBack();
    void range_data();
    void range();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void sumsPastTheRange();
    void storedTextsInASum();
    void keptAsTyped_data();
    void keptAsTyped();
    void fromDouble_data();
    void fromDouble();
};

// Rows pair an accepted text with its raw value at four decimals, rounding the fifth half away
// from zero: "1.234,56785" is 12345678,5 ten-thousandths and becomes 12345679, and "-0,00005"
// becomes -1.
void TestDecimal::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("whole") << "7" << qint64(70000);
    QTest::newRow("decimal comma") << "7,5" << qint64(75000);
    QTest::newRow("money with thousands point") << "1.234,50" << qint64(12345000);
    QTest::newRow("two thousands points") << "1.234.567,89" << qint64(12345678900);
    QTest::newRow("thousands point without decimals") << "12.345" << qint64(123450000);
    QTest::newRow("negative") << "-2" << qint64(-20000);
    QTest::newRow("negative money") << "-1.234,56" << qint64(-12345600);
    QTest::newRow("plus sign") << "+3,25" << qint64(32500);
    QTest::newRow("blanks around") << "  12,30 " << qint64(123000);
    QTest::newRow("trailing comma") << "5," << qint64(50000);
    QTest::newRow("leading comma") << ",5" << qint64(5000);
    QTest::newRow("fifth decimal rounds up") << "0,00005" << qint64(1);
    QTest::newRow("fifth decimal rounds down") << "0,00004" << qint64(0);
    QTest::newRow("negative fifth decimal away from zero") << "-0,00005" << qint64(-1);
    QTest::newRow("15 significant digits") << "12345678901,2345" << qint64(123456789012345);
    // A 15-digit whole 123456789012345 gives raw 1234567890123450000, still below the
    // 922337203685477 limit the range rows use.
    QTest::newRow("15 digit whole number") << "123456789012345" << qint64(1234567890123450000);
    // What follows the fourth decimal here is below half a unit, so the nines do not push it up
    // and the raw stays 20000.
    QTest::newRow("sixth decimal decides") << "2,000049999" << qint64(20000);
    // Eighteen nines round up across every place into a whole 1, raw 10000.
    QTest::newRow("eighteen decimals") << "0,999999999999999999" << qint64(10000);
    QTest::newRow("decimals past eighteen ignored") << "0,0000499999999999999999" << qint64(0);
    QTest::newRow("thousands points and five decimals") << "1.234,56785" << qint64(12345679);
}

// Each accepted text must parse to exactly the tabled raw value; a refused text fails at QVERIFY
// before the compare.
void TestDecimal::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, raw);
    const std::optional<Decimal> value = Decimal::parse(text);
    QVERIFY(value.has_value());
    QCOMPARE(value->raw(), raw);
}

// Texts parse must turn down: blanks, lone signs or separators, stray letters, a point after the
// comma, and whole parts past 922337203685477, the largest whole value the range rows accept.
void TestDecimal::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("lone comma") << ",";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("two commas") << "1,2,3";
    QTest::newRow("point after comma") << "1,234.5";
    QTest::newRow("letters") << "12a";
    QTest::newRow("currency sign") << "12 TL";
    QTest::newRow("beyond the range") << "9999999999999999";
    QTest::newRow("one past the largest") << "922.337.203.685.478";
}

void TestDecimal::refused()
{
    QFETCH(QString, text);
    QVERIFY(!Decimal::parse(text).has_value());
    // parseOrZero gives a zero raw wherever parse gives nothing.
    QCOMPARE(Decimal::parseOrZero(text).raw(), qint64(0));
}

// Each row gives the raw value or the empty yok; a point is accepted only as a thousands
// separator, so "1.000" is one thousand (raw 10000000) while "12.5", "1.2345" and "12." are
// refused rather than read as decimals.
void TestDecimal::thousandsPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("raw"); // none: no number
    const std::optional<qint64> yok;
    QTest::newRow("plain") << "12,5" << std::optional<qint64>(125000);
    QTest::newRow("negative plain") << "-2" << std::optional<qint64>(-20000);
    QTest::newRow("money") << "1.234,50" << std::optional<qint64>(12345000);
    QTest::newRow("groups of three") << "-1.234.567" << std::optional<qint64>(-12345670000);
    QTest::newRow("thousands without decimals") << " 12.500 " << std::optional<qint64>(125000000);
    QTest::newRow("one thousand") << "1.000" << std::optional<qint64>(10000000);
    QTest::newRow("decimal point") << "12.5" << yok;
    QTest::newRow("two decimals after a point") << "12.50" << yok;
    QTest::newRow("points that group nothing") << "1.2.3" << yok;
    QTest::newRow("group of four") << "1.2345" << yok;
    QTest::newRow("group of two before the comma") << "1.23,5" << yok;
    QTest::newRow("first group of four") << "1234.567" << yok;
    QTest::newRow("leading point") << ".500" << yok;
    QTest::newRow("trailing point") << "12." << yok;
    QTest::newRow("point before the comma") << "12.,5" << yok;
    QTest::newRow("two points") << "1..234" << yok;
    QTest::newRow("letters") << "abc" << yok;
    QTest::newRow("empty") << "" << yok;
    QTest::newRow("past the range") << "922.337.203.685.478" << yok;
    // A first group that starts with 0 groups no thousands: half a kilo written with a point.
    QTest::newRow("0.500") << "0.500" << yok;
    QTest::newRow("0.005") << "0.005" << yok;
    QTest::newRow("000.250") << "000.250" << yok;
    QTest::newRow("00.500") << "00.500" << yok;
    QTest::newRow("01.000") << "01.000" << yok;
    QTest::newRow("-0.250") << "-0.250" << yok;
    QTest::newRow("0.500,25") << "0.500,25" << yok;
    QTest::newRow("0.000") << "0.000" << yok;
    QTest::newRow("0.5") << "0.5" << yok;
    // A zero inside a group is fine: 10 thousand and 50, raw 100500000; only a first group
    // starting with 0 is refused.
    QTest::newRow("a 0 inside the groups") << "10.050" << std::optional<qint64>(100500000);
    // Leading zeros with no point remain a plain number: 0012,5 is 12,5.
    QTest::newRow("leading zeros, no group") << "0012,5" << std::optional<qint64>(125000);
    QTest::newRow("zero and a comma") << "-0,250" << std::optional<qint64>(-2500);
}

void TestDecimal::thousandsPoints()
{
    // A point stands only between groups of three digits of the whole part. Every reader agrees:
    // what parse takes, read takes as typed and a sum adds; what it refuses, read calls no number
    // (never a number read a hundred times too large) and a sum leaves out.
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, raw);
    const std::optional<Decimal> value = Decimal::parse(text);
    // An empty expected raw must match an empty parse result, and a present one must equal the
    // parsed raw.
    QCOMPARE(value ? std::optional<qint64>(value->raw()) : std::nullopt, raw);
    Decimal typed;
    // read must give Reading::Number and write typed for exactly the texts parse accepts, compared
    // the same way.
    const Decimal::Reading r = Decimal::read(text, Decimal::Places, &typed);
    QCOMPARE(r == Decimal::Reading::Number ? std::optional<qint64>(typed.raw()) : std::nullopt, raw);
    // A refused row must read as NotANumber, unless isBeyondRange recognizes it as a number past
    // the range.
    if (!raw)
        QVERIFY(r == Decimal::Reading::NotANumber || Decimal::isBeyondRange(text));
    // The sum starts at 1 (raw 10000), so a text that adds nothing leaves 10000; for "1.000" the
    // total must be 10000 + 10000000.
    DecimalSum sum;
    sum.add(Decimal::fromInt(1));
    sum.addText(text);
    // A text beyond the range marks the sum overflowed instead of adding a value.
    if (Decimal::isBeyondRange(text))
        QVERIFY(sum.overflowed());
    else
        QCOMPARE(sum.toDecimal().value_or(Decimal()).raw(), 10000 + raw.value_or(0));
}

// Money text rounds to two decimals half away from zero and groups thousands: raw 10050 is 1,005
// and shows 1,01; raw 9999950 is 999,995 and carries to 1.000,00.
void TestDecimal::moneyText_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0,00";
    QTest::newRow("thousands") << qint64(12345000) << "1.234,50";
    QTest::newRow("millions") << qint64(12345678900) << "1.234.567,89";
    QTest::newRow("below one") << qint64(5000) << "0,50";
    QTest::newRow("negative") << qint64(-12345000) << "-1.234,50";
    QTest::newRow("negative below one") << qint64(-5000) << "-0,50";
    QTest::newRow(",005 rounds up") << qint64(50) << "0,01";
    QTest::newRow("1,005 rounds up") << qint64(10050) << "1,01";
    QTest::newRow(",0049 rounds down") << qint64(49) << "0,00";
    QTest::newRow("-,005 rounds away from zero") << qint64(-50) << "-0,01";
    // Raw -49 rounds to zero, and the text is "0,00" with no minus sign.
    QTest::newRow("tiny negative shows no minus") << qint64(-49) << "0,00";
    QTest::newRow("999,995 carries") << qint64(9999950) << "1.000,00";
}

void TestDecimal::moneyText()
{
    QFETCH(qint64, raw);
    QFETCH(QString, text);
    QCOMPARE(Decimal::fromRaw(raw).toMoneyText(), text);
    // What is shown reads back as the rounded value.
    QCOMPARE(Decimal::parse(text)->raw(), Decimal::fromRaw(raw).rounded(2).raw());
}

// Plain text keeps only the decimals the value needs and no thousands points, so each text here
// comes back unchanged: "7,5" rather than "7,5000", "1234,5" without a point.
void TestDecimal::plainTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << "7";
    QTest::newRow("one decimal") << "7,5";
    QTest::newRow("negative whole") << "-2";
    QTest::newRow("four decimals") << "0,0001";
    QTest::newRow("no thousands separator") << "1234,5";
    QTest::newRow("15 significant digits") << "12345678901,2345";
    QTest::newRow("negative with decimals") << "-1234,25";
}

void TestDecimal::plainTextRoundTrip()
{
    QFETCH(QString, text);
    const std::optional<Decimal> value = Decimal::parse(text);
    QVERIFY(value.has_value());
    QCOMPARE(value->toPlainText(), text);
}

void TestDecimal::arithmetic()
{
    // A thousand lines of 0,10 add up exactly.
    std::optional<Decimal> sum = Decimal();
    // Each step adds to an optional; 1000 × 0,10 in raw units is 1000 × 1000 = 1000000, which
    // money text shows as 100,00.
    for (int i = 0; i < 1000; ++i)
        sum += Decimal::parse(u"0,10");
    QCOMPARE(sum->toMoneyText(), QStringLiteral("100,00"));
    // Quantity times price keeps four decimals, rounded half away from zero.
    QCOMPARE((Decimal::parse(u"1,5") * Decimal::parse(u"2,35"))->toPlainText(), QStringLiteral("3,525"));
    // 0,333 × 0,5 is exactly 0,1665, so nothing is rounded in this row.
    QCOMPARE((Decimal::parse(u"0,333") * Decimal::parse(u"0,5"))->toPlainText(), QStringLiteral("0,1665"));
    // 10 ÷ 3 gives 3,3333 and -10 ÷ 3 its mirror -3,3333, four decimals either way.
    QCOMPARE((Decimal::fromInt(10) / Decimal::fromInt(3))->toPlainText(), QStringLiteral("3,3333"));
    QCOMPARE((Decimal::fromInt(-10) / Decimal::fromInt(3))->toPlainText(), QStringLiteral("-3,3333"));
    // The default Decimal is zero, as the running sum above shows, so dividing by it gives an
    // empty optional.
    QVERIFY(!(Decimal::fromInt(5) / Decimal()));
    // toFixedText(0) rounds half away from zero: 2,5 becomes 3 and -2,5 becomes -3.
    QCOMPARE(Decimal::parse(u"2,5").value().toFixedText(0), QStringLiteral("3"));
    QCOMPARE(Decimal::parse(u"-2,5").value().toFixedText(0), QStringLiteral("-3"));
}

void TestDecimal::sumOfProducts_data()
{
    // A stock value: stock times price summed, each product rounded to four decimals half away
    // from zero, exact past what 64 bits hold.
    QTest::addColumn<QStringList>("stoklar");
    QTest::addColumn<QStringList>("fiyatlar");
    QTest::addColumn<QString>("toplam");
    // 10 × 2,50 = 25, 1,5 × 1.234,56 = 1851,84 and -1 × 4,99 = -4,99, total 1871,85.
    QTest::newRow("money") << QStringList{"10", "1,5", "-1"} << QStringList{"2,50", "1.234,56", "4,99"}
                           << "1871,85";
    // 0,0001 × 0,5 = 0,00005 rounds to 0,0001 and its negative twin to -0,0001, so the two cancel
    // to 0.
    QTest::newRow("half rounds away from zero")
        << QStringList{"0,0001", "-0,0001"} << QStringList{"0,5", "0,5"} << "0";
    // 0,0003 × 0,5 = 0,00015 rounds up to 0,0002.
    QTest::newRow("half of one product") << QStringList{"0,0003"} << QStringList{"0,5"} << "0,0002";
    QTest::newRow("half of a negative product") << QStringList{"-0,0003"} << QStringList{"0,5"} << "-0,0002";
    QTest::newRow("below half") << QStringList{"0,0001"} << QStringList{"0,4999"} << "0";
    // The raw product 10000000000 × 10000000001 is about 1e20, beyond 64 bits, yet 1000000000100 -
    // 999999000000 = 1000100 comes out exact.
    QTest::newRow("products past 64 bits")
        << QStringList{"1.000.000", "-999.999"} << QStringList{"1.000.000,0001", "1.000.000"} << "1000100";
    QTest::newRow("a product past 64 bits rounding")
        << QStringList{"1.234.567,8912"} << QStringList{"9.876.543,2109"} << "12193263124226,4899";
    // -1.234.567,8915 × 0,0002 = -246,9135783, rounded to -246,9136.
    QTest::newRow("a negative product rounding")
        << QStringList{"-1.234.567,8915"} << QStringList{"0,0002"} << "-246,9136";
}

// Each stock and price is parsed with value(), which throws on an empty optional, then fed to
// addProduct; toDecimal must hold a value because every total here is in range.
void TestDecimal::sumOfProducts()
{
    QFETCH(QStringList, stoklar);
    QFETCH(QStringList, fiyatlar);
    QFETCH(QString, toplam);
    DecimalSum sum;
    for (int i = 0; i < stoklar.size(); ++i)
        sum.addProduct(Decimal::parse(stoklar[i]).value(), Decimal::parse(fiyatlar[i]).value());
    QCOMPARE(sum.toDecimal().value().toPlainText(), toplam);
}

void TestDecimal::textsReadBack_data()
{
    // Every text form of a value reads back as that value (rounded as the form rounds), over the
    // whole range: both ends, the band between 461 and 922 trillion, values near zero.
    QTest::addColumn<qint64>("raw");
    // MaxRaw is the raw of 922337203685477, that is 9223372036854770000, and the smallest row is
    // its negation, so the range is symmetric.
    QTest::newRow("largest") << qint64(Decimal::MaxRaw);
    QTest::newRow("smallest") << -qint64(Decimal::MaxRaw);
    QTest::newRow("largest less 0,0001") << qint64(Decimal::MaxRaw - 1);
    QTest::newRow("smallest plus 0,5001") << qint64(-Decimal::MaxRaw + 5001);
    // Raw 8000000000000000100 is 800000000000000,01; doubling a raw this large would not fit in 64
    // bits.
    QTest::newRow("800 trillion and a kuruş") << qint64(8000000000000000100);
    QTest::newRow("just past 461 trillion") << qint64(4611686018427390001);
    QTest::newRow("-0,5") << qint64(-5000);
    QTest::newRow("0,0001") << qint64(1);
    QTest::newRow("zero") << qint64(0);
}

// Every form is parsed back and compared with the value rounded to that form's places; the loop
// covers toFixedText from 0 decimals up to Decimal::Places, and the DecimalSum forms must agree
// with those of the plain value.
void TestDecimal::textsReadBack()
{
    QFETCH(qint64, raw);
    const Decimal x = Decimal::fromRaw(raw);
    QCOMPARE(Decimal::parse(x.toPlainText()), x);
    QCOMPARE(Decimal::parse(x.toMoneyText()), x.rounded(2));
    for (int decimals = 0; decimals <= Decimal::Places; ++decimals)
        QCOMPARE(Decimal::parse(x.toFixedText(decimals)), x.rounded(decimals));
    DecimalSum toplam;
    toplam.add(x);
    QCOMPARE(Decimal::parse(toplam.toPlainText()), x);
    QCOMPARE(Decimal::parse(toplam.toMoneyText()), x.rounded(2));
}

void TestDecimal::range_data()
{
    // A text's raw value, or none: "beyond" when it is a number outside the range.
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("raw");
    QTest::addColumn<bool>("beyond");
    QTest::newRow("largest") << "922.337.203.685.477" << std::optional<qint64>(Decimal::MaxRaw) << false;
    QTest::newRow("smallest") << "-922337203685477" << std::optional<qint64>(-Decimal::MaxRaw) << false;
    // 922337203685476,99995 rounds up into exactly the largest value, while 922337203685477,00005
    // rounds past it and is beyond.
    QTest::newRow("rounded up into the largest")
        << "922337203685476,99995" << std::optional<qint64>(Decimal::MaxRaw) << false;
    QTest::newRow("rounded up past the largest")
        << "922337203685477,00005" << std::optional<qint64>() << true;
    QTest::newRow("one past the largest") << "922337203685478" << std::optional<qint64>() << true;
    QTest::newRow("one past the smallest") << "-922.337.203.685.478" << std::optional<qint64>() << true;
    QTest::newRow("the band past 461 trillion")
        << "461.168.601.842.739" << std::optional<qint64>(4611686018427390000) << false;
    QTest::newRow("20 digits") << "12345678901234567890" << std::optional<qint64>() << true;
    // Leading zeros do not count toward the length: 23 digits still read as 1,5.
    QTest::newRow("leading zeros") << "00000000000000000000001,5" << std::optional<qint64>(15000) << false;
    // isBeyondRange is true only for texts that are numbers: a trailing letter makes the 20 digits
    // no number, so they are neither parsed nor beyond.
    QTest::newRow("20 digits and a letter") << "12345678901234567890a" << std::optional<qint64>() << false;
    QTest::newRow("no digits") << "." << std::optional<qint64>() << false;
}

// parse must agree with the row on presence and raw value, and QTEST compares isBeyondRange with
// the column named beyond.
void TestDecimal::range()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, raw);
    const std::optional<Decimal> d = Decimal::parse(text);
    QCOMPARE(d.has_value(), raw.has_value());
    if (d)
        QCOMPARE(d->raw(), *raw);
    QTEST(Decimal::isBeyondRange(text), "beyond");
}

void TestDecimal::checkedArithmetic_data()
{
    // a op b, or no value ("") when the result leaves the range.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QChar>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sonuc");
    // 99999999999999 × 179,90 is about 1,8e16, far past 922337203685477, so the product is empty;
    // the barcode × 100 row stays in range at 869000000001200.
    QTest::newRow("14 nines × 179,90") << "99999999999999" << QChar('*') << "179,90"
                                       << "";
    QTest::newRow("a barcode × 106,99") << "8690000000012" << QChar('*') << "106,99"
                                        << "";
    QTest::newRow("a barcode × 100") << "8690000000012" << QChar('*') << "100"
                                     << "869000000001200";
    QTest::newRow("100000000 × 9.999.999") << "100000000" << QChar('*') << "9.999.999"
                                           << "";
    QTest::newRow("largest × 1") << "922337203685477" << QChar('*') << "1"
                                 << "922337203685477";
    QTest::newRow("largest × -1") << "922337203685477" << QChar('*') << "-1"
                                  << "-922337203685477";
    // 461168601842739 × 2 = 922337203685478, one past the largest value.
    QTest::newRow("twice the band") << "461168601842739" << QChar('*') << "2"
                                    << "";
    // The raw product 922337203685477000 × 100000 exceeds 64 bits, yet the scaled result is
    // exactly the largest value and is kept.
    QTest::newRow("a product past 64 bits back in range") << "92233720368547,7" << QChar('*') << "10"
                                                          << "922337203685477";
    // 0,0001 × -0,5 = -0,00005, which rounds away from zero to -0,0001.
    QTest::newRow("half a unit rounds away") << "0,0001" << QChar('*') << "-0,5"
                                             << "-0,0001";
    QTest::newRow("largest + 0,0001") << "922337203685477" << QChar('+') << "0,0001"
                                      << "";
    QTest::newRow("smallest - 0,0001") << "-922337203685477" << QChar('-') << "0,0001"
                                       << "";
    QTest::newRow("400 + 400 trillion") << "400000000000000" << QChar('+') << "400000000000000"
                                        << "800000000000000";
    // Sums near 600 trillion keep their two decimals exactly.
    QTest::newRow("kuruş kept") << "300000000000000,01" << QChar('+') << "300000000000000,01"
                                << "600000000000000,02";
    QTest::newRow("largest - smallest") << "922337203685477" << QChar('-') << "-922337203685477"
                                        << "";
    // Dividing the largest value by 0,5 doubles it past the range.
    QTest::newRow("largest ÷ 0,5") << "922337203685477" << QChar('/') << "0,5"
                                   << "";
    QTest::newRow("÷ 0") << "1" << QChar('/') << "0"
                         << "";
    QTest::newRow("10 ÷ 3") << "10" << QChar('/') << "3"
                            << "3,3333";
}

// Both operands are parsed as optionals and the operator picked by op is applied to them, with the
// default branch serving '/'; an empty result is compared as an empty QString with the row's empty
// sonuc.
void TestDecimal::checkedArithmetic()
{
    QFETCH(QString, a);
    QFETCH(QChar, op);
    QFETCH(QString, b);
    QFETCH(QString, sonuc);
    const std::optional<Decimal> x = Decimal::parse(a);
    const std::optional<Decimal> y = Decimal::parse(b);
    QVERIFY(x && y);
    std::optional<Decimal> r;
    switch (op.unicode()) {
    case '+':
        r = x + y;
        break;
    case '-':
        r = x - y;
        break;
    case '*':
        r = x * y;
        break;
    default:
        r = x / y;
        break;
    }
    QCOMPARE(r ? r->toPlainText() : QString(), sonuc);
    // An empty step leaves the rest of an expression empty.
    QCOMPARE((r * Decimal::fromInt(1) + Decimal()).has_value(), r.has_value());
}

void TestDecimal::sumsPastTheRange()
{
    // Three lines of 400 trillion: a running Decimal sum has no value, the 128-bit sum is exact.
    std::optional<Decimal> toplam = Decimal();
    DecimalSum genis;
    for (int i = 0; i < 3; ++i) {
        // The optional is still 800 trillion after the second addition and becomes empty at the
        // third, 1.200 trillion; genis keeps all three lines.
        toplam += Decimal::parse(u"400.000.000.000.000,00");
        genis.add(*Decimal::parse(u"400.000.000.000.000,00"));
    }
    QVERIFY(!toplam);
    // toDecimal is empty while the total lies outside the Decimal range, yet money text still
    // shows the full 1.200.000.000.000.000,00.
    QVERIFY(!genis.toDecimal());
    QCOMPARE(genis.toMoneyText(), QStringLiteral("1.200.000.000.000.000,00"));
    // Subtracting a sum from itself gives a DecimalSum whose plain text is 0.
    QCOMPARE((genis - genis).toPlainText(), QStringLiteral("0"));
    // Back in range, it is a Decimal again.
    genis.add(*Decimal::parse(u"-900.000.000.000.000,01"));
    // 1.200.000.000.000.000 - 900.000.000.000.000,01 = 299999999999999,99, which fits a Decimal
    // again.
    QCOMPARE(genis.toDecimal()->toPlainText(), QStringLiteral("299999999999999,99"));
}

void TestDecimal::storedTextsInASum()
{
    // Blank cells and texts that are no number add nothing; an amount past the range leaves the
    // sum without a value, whatever comes after it (never a wrapped or skipped figure).
    DecimalSum toplam;
    for (const char16_t *t : {u"1.234,50", u"", u"abc", u"-0,5"})
        toplam.addText(t);
    // 1.234,50 - 0,5 = 1.234,00; the empty text and "abc" add nothing.
    QCOMPARE(toplam.toMoneyText(), QStringLiteral("1.234,00"));
    // Raw 9223372036854779999 is above MaxRaw, so the sum overflows, and adding "1" afterwards
    // does not bring it back.
    toplam.addText(u"922.337.203.685.477,9999");
    toplam.addText(u"1");
    QVERIFY(toplam.overflowed());
    QVERIFY(!toplam.toDecimal());
    // An overflowed sum gives an empty money text, and subtracting another sum from it keeps the
    // plain text empty.
    QCOMPARE(toplam.toMoneyText(), QString());
    QCOMPARE((toplam - DecimalSum()).toPlainText(), QString());
}

// read checks a text against an allowed number of decimals: nonzero digits past that count give
// TooManyDecimals instead of rounding, and trailing zeros are allowed; sayi and fazla hold the two
// readings as ints for the column.
void TestDecimal::keptAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("reading"); // Decimal::Reading
    QTest::addColumn<qint64>("raw");
    const int sayi = int(Decimal::Reading::Number), fazla = int(Decimal::Reading::TooManyDecimals);
    QTest::newRow("a fifth decimal") << "0,00005" << 4 << fazla << qint64(0);
    QTest::newRow("seven decimals") << "0,1234567" << 4 << fazla << qint64(0);
    QTest::newRow("four decimals") << "0,1234" << 4 << sayi << qint64(1234);
    QTest::newRow("zeros past them") << "1,50000" << 4 << sayi << qint64(15000);
    QTest::newRow("a third decimal of kuruş") << "12,345" << 2 << fazla << qint64(0);
    QTest::newRow("kuruş") << "1.234,05" << 2 << sayi << qint64(12340500);
    // With places 0, "7," has no decimal digits and reads as a whole 7.
    QTest::newRow("whole, none allowed") << "7," << 0 << sayi << qint64(70000);
    QTest::newRow("a decimal, none allowed") << "7,5" << 0 << fazla << qint64(0);
    // This text both leaves the range and has five decimals, and read reports BeyondRange, so the
    // range check wins.
    QTest::newRow("past the range first")
        << "922337203685477,00005" << 4 << int(Decimal::Reading::BeyondRange) << qint64(0);
    QTest::newRow("no number") << "1,2a" << 4 << int(Decimal::Reading::NotANumber) << qint64(0);
}

// d starts at raw -1 so the test can see that read writes it only when it reports Number; every
// other reading must leave -1 in place.
void TestDecimal::keptAsTyped()
{
    QFETCH(QString, text);
    QFETCH(int, places);
    QFETCH(int, reading);
    QFETCH(qint64, raw);
    Decimal d = Decimal::fromRaw(-1);
    QCOMPARE(int(Decimal::read(text, places, &d)), reading);
    QCOMPARE(d.raw(), reading == int(Decimal::Reading::Number) ? raw : qint64(-1));
}

// Doubles convert to an optional Decimal: infinity, NaN and magnitudes past 922337203685477 give
// none, 0.1 comes out as 0,1, and -0.00005 rounds away from zero to -0,0001.
void TestDecimal::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("sonuc"); // "" no value
    QTest::newRow("1e300") << 1e300 << "";
    QTest::newRow("-1e300") << -1e300 << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("largest") << 922337203685477.0 << "922337203685477";
    QTest::newRow("one past the largest") << 922337203685478.0 << "";
    QTest::newRow("0,1") << 0.1 << "0,1";
    QTest::newRow("half rounds away") << -0.00005 << "-0,0001";
}

// QTEST compares the plain text, or an empty string for no value, with the row's sonuc column.
void TestDecimal::fromDouble()
{
    QFETCH(double, value);
    const std::optional<Decimal> d = Decimal::fromDouble(value);
    QTEST(d ? d->toPlainText() : QString(), "sonuc");
}

// QTEST_GUILESS_MAIN builds a main that runs every slot without a GUI application; the moc include
// supplies the meta-object code Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
