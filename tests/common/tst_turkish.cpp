/*
 * Checks the Turkish text helpers: upper and lower case, alphabetical comparison and sorting, the
 * dd.MM.yyyy date and moment texts with their parsers, and the regional number and date formats.
 * Upper-casing is also compared against turkishFold, so comparisons fold text the same way it is
 * shown. Moment texts are parsed back to prove the writer and the parser agree. The regional test
 * checks that BolgeselAyarlariYap changes the application's default QLocale while the system
 * locale stays as it was.
 */
#include "common/decimal.h"
#include "common/turkish.h"

#include <QTest>

class TestTurkish : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void upperCase_data();
    void upperCase();
    void upperCaseLeavesCallersText();
    void alphabeticalOrder_data();
    void alphabeticalOrder();
    void sortKeepsEqualNames();
    void dateTexts();
    void parseMoment_data();
    void parseMoment();
    void momentRoundTrip();
    void regionalFormats();
};

void TestTurkish::upperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("capitals and digits unchanged") << "ABC 123 ŞĞÜÇÖİI"
                                                   << "ABC 123 ŞĞÜÇÖİI";
    // Turkish casing maps i to İ and ı to I, unlike the default Unicode mapping, which turns both
    // into plain I.
    QTest::newRow("dotted i") << "i"
                              << "İ";
    QTest::newRow("dotless i") << "ı"
                               << "I";
    QTest::newRow("s cedilla") << "ş"
                               << "Ş";
    QTest::newRow("o umlaut") << "ö"
                              << "Ö";
    QTest::newRow("soft g") << "ğ"
                            << "Ğ";
    QTest::newRow("c cedilla") << "ç"
                               << "Ç";
    QTest::newRow("u umlaut") << "ü"
                              << "Ü";
    QTest::newRow("all Turkish small letters") << "abcçdefgğhıijklmnoöprsştuüvyz"
                                               << "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ";
    QTest::newRow("words") << "şişli içecek ılık"
                           << "ŞİŞLİ İÇECEK ILIK";
    // Circumflex vowels keep their mark when raised, and ğ inside a word becomes Ğ.
    QTest::newRow("circumflex letters") << "kâğıt hâlâ"
                                        << "KÂĞIT HÂLÂ";
    // Letters outside the Turkish alphabet are still upper-cased.
    QTest::newRow("letters outside Turkish") << "qwx"
                                             << "QWX";
}

void TestTurkish::upperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    const QString result = TurkceBuyukHarf(text);
    QCOMPARE(result, upper);
    // No small i of either kind may survive, whatever the input.
    QVERIFY(!result.contains(QChar(u'i')));
    QVERIFY(!result.contains(QChar(u'ı')));
    // The fold used for comparisons goes the same way.
    QCOMPARE(turkishFold(text), upper);
}

void TestTurkish::upperCaseLeavesCallersText()
{
    // The caller's string must stay as passed, so copy still equals original after the call.
    const QString original = QStringLiteral("ılık süt");
    QString copy = original;
    QCOMPARE(TurkceBuyukHarf(copy), QStringLiteral("ILIK SÜT"));
    QCOMPARE(copy, original);
    QCOMPARE(turkishLower(QStringLiteral("ILIK İÇ")), QStringLiteral("ılık iç"));
}

void TestTurkish::alphabeticalOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected"); // sign of the comparison
    // Ç sorts between C and D, not after Z as by code point, so ÇAY KAHVE comes before TEMEL GIDA.
    QTest::newRow("Ç before T") << "ÇAY KAHVE"
                                << "TEMEL GIDA" << -1;
    QTest::newRow("C before Ç") << "CİPS"
                                << "ÇAY" << -1;
    QTest::newRow("Ç before D") << "ÇAY"
                                << "DANA" << -1;
    QTest::newRow("G before Ğ before H") << "GÜL"
                                         << "ĞAĞA" << -1;
    QTest::newRow("Ğ before H") << "ĞAĞA"
                                << "HAMSİ" << -1;
    QTest::newRow("I before İ") << "ILIK"
                                << "İNCİR" << -1;
    // Case is folded the Turkish way before comparing, so ılık equals ILIK and incir equals İNCİR.
    QTest::newRow("dotless i is I") << "ılık"
                                    << "ILIK" << 0;
    QTest::newRow("dotted i is İ") << "incir"
                                   << "İNCİR" << 0;
    QTest::newRow("O before Ö before P") << "OT"
                                         << "ÖRTÜ" << -1;
    QTest::newRow("S before Ş before T") << "SU"
                                         << "ŞEKER" << -1;
    QTest::newRow("U before Ü before V") << "UÇAK"
                                         << "ÜZÜM" << -1;
    // A blank ranks before any letter, and a name that is a prefix of another comes first.
    QTest::newRow("blank before letters") << "A B"
                                          << "AB" << -1;
    QTest::newRow("shorter first") << "ÇAY"
                                   << "ÇAYCI" << -1;
    QTest::newRow("equal") << ""
                           << "" << 0;
}

void TestTurkish::alphabeticalOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    // The sign is checked in both argument orders, so every row also tests antisymmetry.
    const int r = turkceKarsilastir(a, b);
    QCOMPARE((r > 0) - (r < 0), expected);
    const int ters = turkceKarsilastir(b, a);
    QCOMPARE((ters > 0) - (ters < 0), -expected);
}

void TestTurkish::sortKeepsEqualNames()
{
    // ılık and ILIK compare equal, and the expected list keeps them in their input order, so the
    // sort must be stable.
    QStringList adlar = {"TEMEL GIDA", "ılık", "ÇAY KAHVE", "ILIK", "CAM"};
    turkceSirala(adlar);
    QCOMPARE(adlar, (QStringList{"CAM", "ÇAY KAHVE", "ılık", "ILIK", "TEMEL GIDA"}));
}

void TestTurkish::dateTexts()
{
    QCOMPARE(dateText(QDate(2012, 1, 2)), QStringLiteral("02.01.2012"));
    QCOMPARE(momentText(QDateTime(QDate(2012, 12, 25), QTime(14, 3, 9))),
             QStringLiteral("25.12.2012 14:03:09"));
    // A moment at exactly midnight prints as the date alone, but a single second past midnight
    // brings the time back.
    QCOMPARE(momentText(QDateTime(QDate(2012, 12, 25), QTime(0, 0, 0))), QStringLiteral("25.12.2012"));
    QCOMPARE(momentText(QDateTime(QDate(2012, 12, 25), QTime(0, 0, 1))),
             QStringLiteral("25.12.2012 00:00:01"));
    QCOMPARE(timeText(QTime(7, 5, 0)), QStringLiteral("07:05:00"));
}

void TestTurkish::parseMoment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("moment");
    // A default QDateTime is invalid and marks the rows that must not parse.
    const QDateTime none;
    // A date alone parses to midnight; day and month may have one digit, and blanks around the
    // text are ignored.
    QTest::newRow("date") << "31.12.2011" << QDateTime(QDate(2011, 12, 31), QTime(0, 0));
    QTest::newRow("single digits") << "2.1.2012" << QDateTime(QDate(2012, 1, 2), QTime(0, 0));
    QTest::newRow("with minutes") << "12.03.2012 14:25" << QDateTime(QDate(2012, 3, 12), QTime(14, 25));
    QTest::newRow("with seconds") << "12.03.2012 14:25:07" << QDateTime(QDate(2012, 3, 12), QTime(14, 25, 7));
    QTest::newRow("blanks around") << " 01.02.2013 " << QDateTime(QDate(2013, 2, 1), QTime(0, 0));
    // Days and hours that do not exist, other separators, two-digit years and free text all fail.
    QTest::newRow("no such day") << "31.02.2012" << none;
    QTest::newRow("no such hour") << "01.02.2012 25:00" << none;
    QTest::newRow("slashes") << "01/02/2012" << none;
    QTest::newRow("two-digit year") << "01.02.12" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("text") << "bugün" << none;
}

void TestTurkish::parseMoment()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, moment);
    const std::optional<QDateTime> parsed = ::parseMoment(text);
    // A parse succeeds exactly when the row's moment is valid, and then parseDate must agree on
    // the date part.
    QCOMPARE(parsed.has_value(), moment.isValid());
    if (moment.isValid()) {
        QCOMPARE(*parsed, moment);
        QCOMPARE(parseDate(text).value(), moment.date());
    }
}

void TestTurkish::momentRoundTrip()
{
    // A leap day at its last second, a midnight that prints as the date alone, and a whole hour
    // must all survive the trip to text and back.
    const QList<QDateTime> moments = {QDateTime(QDate(2012, 2, 29), QTime(23, 59, 59)),
                                      QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0)),
                                      QDateTime(QDate(2030, 10, 5), QTime(8, 0, 0))};
    for (const QDateTime &m : moments)
        QCOMPARE(::parseMoment(momentText(m)).value(), m);
}

void TestTurkish::regionalFormats()
{
    // The system name is read first, so the end can check that only the default locale was
    // changed.
    const QString systemName = QLocale::system().name();
    BolgeselAyarlariYap();
    // After BolgeselAyarlariYap the default QLocale uses a comma for decimals and a dot for
    // grouping, and Decimal's money text agrees with it.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(QLocale().groupSeparator(), QStringLiteral("."));
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QCOMPARE(Decimal::parse(u"1234,5")->toMoneyText(), QStringLiteral("1.234,50"));
    // Today's date keeps the check off any fixed day; the expected text is built by hand as
    // dd.MM.yyyy with zero padding.
    const QDate today = QDate::currentDate();
    QCOMPARE(dateText(today), QStringLiteral("%1.%2.%3")
                                  .arg(today.day(), 2, 10, QLatin1Char('0'))
                                  .arg(today.month(), 2, 10, QLatin1Char('0'))
                                  .arg(today.year(), 4, 10, QLatin1Char('0')));
    // The system's own settings stay as they were.
    QCOMPARE(QLocale::system().name(), systemName);
}

QTEST_GUILESS_MAIN(TestTurkish)
#include "tst_turkish.moc"
