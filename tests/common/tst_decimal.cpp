#include "common/decimal.h"

#include <QTest>

class TestDecimal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void refused_data();
    void refused();
    void moneyText_data();
    void moneyText();
    void plainTextRoundTrip_data();
    void plainTextRoundTrip();
    void arithmetic();
    void sumOfProducts_data();
    void sumOfProducts();
};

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
    QTest::newRow("15 digit whole number") << "123456789012345" << qint64(1234567890123450000);
    QTest::newRow("sixth decimal decides") << "2,000049999" << qint64(20000);
    QTest::newRow("eighteen decimals") << "0,999999999999999999" << qint64(10000);
    QTest::newRow("decimals past eighteen ignored") << "0,0000499999999999999999" << qint64(0);
    QTest::newRow("thousands points and five decimals") << "1.234,56785" << qint64(12345679);
}

void TestDecimal::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, raw);
    const std::optional<Decimal> value = Decimal::parse(text);
    QVERIFY(value.has_value());
    QCOMPARE(value->raw(), raw);
}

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
}

void TestDecimal::refused()
{
    QFETCH(QString, text);
    QVERIFY(!Decimal::parse(text).has_value());
    QCOMPARE(Decimal::parseOrZero(text).raw(), qint64(0));
}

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
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum += Decimal::parse(u"0,10").value();
    QCOMPARE(sum.toMoneyText(), QStringLiteral("100,00"));
    // Quantity times price keeps four decimals, rounded half away from zero.
    QCOMPARE((Decimal::parse(u"1,5").value() * Decimal::parse(u"2,35").value()).toPlainText(),
             QStringLiteral("3,525"));
    QCOMPARE((Decimal::parse(u"0,333").value() * Decimal::parse(u"0,5").value()).toPlainText(),
             QStringLiteral("0,1665"));
    QCOMPARE((Decimal::fromInt(10) / Decimal::fromInt(3)).toPlainText(), QStringLiteral("3,3333"));
    QCOMPARE((Decimal::fromInt(-10) / Decimal::fromInt(3)).toPlainText(), QStringLiteral("-3,3333"));
    QCOMPARE((Decimal::fromInt(5) / Decimal()).raw(), qint64(0));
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
    QTest::newRow("money") << QStringList{"10", "1,5", "-1"} << QStringList{"2,50", "1.234,56", "4,99"}
                           << "1871,85";
    QTest::newRow("half rounds away from zero")
        << QStringList{"0,0001", "-0,0001"} << QStringList{"0,5", "0,5"} << "0";
    QTest::newRow("half of one product") << QStringList{"0,0003"} << QStringList{"0,5"} << "0,0002";
    QTest::newRow("half of a negative product") << QStringList{"-0,0003"} << QStringList{"0,5"} << "-0,0002";
    QTest::newRow("below half") << QStringList{"0,0001"} << QStringList{"0,4999"} << "0";
    QTest::newRow("products past 64 bits")
        << QStringList{"1.000.000", "-999.999"} << QStringList{"1.000.000,0001", "1.000.000"} << "1000100";
    QTest::newRow("a product past 64 bits rounding")
        << QStringList{"1.234.567,8912"} << QStringList{"9.876.543,2109"} << "12193263124226,4899";
    QTest::newRow("a negative product rounding")
        << QStringList{"-1.234.567,8915"} << QStringList{"0,0002"} << "-246,9136";
}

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

QTEST_GUILESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
