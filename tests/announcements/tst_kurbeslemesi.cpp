// The central bank's rate feed without a window: its paths and addresses, its reading into rows
// with the dollar's and the euro's selling rates, and a fetch that holds on the size it was
// given, against a web server on 127.0.0.1. The window is tst_kurlar's.

#include "announcements/kurlar.h"
#include "platform/scripted.h"
#include "tests/announcements/kurfikstur.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace kurfikstur;

// KurTesti gives each test function a fresh local web server in m_sunucu. Only the fetch test here
// uses it.
class TestKurBeslemesi : public KurTesti
{
    Q_OBJECT

private Q_SLOTS:
    void archivePath_data();
    void archivePath();
    void serverAddress_data();
    void serverAddress();
    void serverAddressReason_data();
    void serverAddressReason();
    void feedRead_data();
    void feedRead();
    void fetchLimitHoldsOnWhatArrived_data();
    void fetchLimitHoldsOnWhatArrived();
};

// kurYolu picks today's file when an falls on the same day as simdi. Any other day gets an archive
// path: a folder of year then month, and a file named day, month, year, zero-padded.
void TestKurBeslemesi::archivePath_data()
{
    QTest::addColumn<QDateTime>("an");
    QTest::addColumn<QDateTime>("simdi");
    QTest::addColumn<QString>("yol");
    const QDateTime simdi(QDate(2026, 12, 13), QTime(17, 5, 48));
    QTest::newRow("now") << simdi << simdi << QStringLiteral("/kurlar/today.xml");
    // The clock may move on between the two readings: still today's file.
    QTest::newRow("a second later, same day")
        << simdi << simdi.addSecs(1) << QStringLiteral("/kurlar/today.xml");
    QTest::newRow("15 March 2012") << QDateTime(QDate(2012, 3, 15), QTime(10, 0)) << simdi
                                   << QStringLiteral("/kurlar/201203/15032012.xml");
    // One day back is already the archive form, even though it is the newest file before today's.
    QTest::newRow("yesterday") << simdi.addDays(-1) << simdi << QStringLiteral("/kurlar/202612/12122026.xml");
}

void TestKurBeslemesi::archivePath()
{
    QFETCH(QDateTime, an);
    QFETCH(QDateTime, simdi);
    QFETCH(QString, yol);
    QCOMPARE(kurlar::kurYolu(an, simdi), yol);
}

// sunucuAdresi joins a server setting and a path into a URL. An empty string from toString means
// there is no usable server.
void TestKurBeslemesi::serverAddress_data()
{
    QTest::addColumn<QString>("sunucu");
    QTest::addColumn<QString>("adres");
    const QString yol = QStringLiteral("/kurlar/today.xml");
    QTest::newRow("https") << QStringLiteral("https://www.tcmb.gov.tr")
                           << QStringLiteral("https://www.tcmb.gov.tr/kurlar/today.xml");
    // A trailing slash on the server is not doubled when the path is joined.
    QTest::newRow("trailing slash") << QStringLiteral("http://127.0.0.1:8080/")
                                    << QStringLiteral("http://127.0.0.1:8080/kurlar/today.xml");
    // A bare host name gets an http scheme put in front of it.
    QTest::newRow("no scheme") << QStringLiteral("kurlar.example")
                               << QStringLiteral("http://kurlar.example/kurlar/today.xml");
    QTest::newRow("empty") << QString() << QString();
    // A file scheme yields an empty URL, never a path on the disk.
    QTest::newRow("a file is no server") << QStringLiteral("file:///etc") << QString();
}

void TestKurBeslemesi::serverAddress()
{
    QFETCH(QString, sunucu);
    QFETCH(QString, adres);
    QCOMPARE(kurlar::sunucuAdresi(sunucu, QStringLiteral("/kurlar/today.xml")).toString(), adres);
}

// adresNedeni sorts a setting: Yok when it is usable, SunucuYok when empty or blank, DosyaAdresi
// for a file scheme in any case, and WebAdresiDegil for other schemes.
void TestKurBeslemesi::serverAddressReason_data()
{
    QTest::addColumn<QString>("sunucu");
    QTest::addColumn<int>("neden");
    QTest::newRow("web address") << QStringLiteral("https://www.tcmb.gov.tr") << int(kurlar::Neden::Yok);
    QTest::newRow("no scheme") << QStringLiteral("kurlar.example") << int(kurlar::Neden::Yok);
    QTest::newRow("empty") << QString() << int(kurlar::Neden::SunucuYok);
    QTest::newRow("blanks") << QStringLiteral("  ") << int(kurlar::Neden::SunucuYok);
    QTest::newRow("a file") << QStringLiteral("file:///etc") << int(kurlar::Neden::DosyaAdresi);
    QTest::newRow("a file, capitals") << QStringLiteral("FILE:///srv/kur") << int(kurlar::Neden::DosyaAdresi);
    QTest::newRow("ftp") << QStringLiteral("ftp://kurlar.example") << int(kurlar::Neden::WebAdresiDegil);
}

// The second check ties nedenMetni's wording to the reason: only SunucuYok may produce the not-set
// phrase.
void TestKurBeslemesi::serverAddressReason()
{
    QFETCH(QString, sunucu);
    QFETCH(int, neden);
    QCOMPARE(int(kurlar::adresNedeni(sunucu)), neden);
    // The reason never says "not set" of a server that is set.
    QCOMPARE(kurlar::nedenMetni(kurlar::adresNedeni(sunucu), QStringLiteral("Kur sunucusu"))
                 .contains(QStringLiteral("ayarlı değil")),
             neden == int(kurlar::Neden::SunucuYok));
}

// Expected rows are compared with ad|alis|satis strings, built in feedRead from what KurlariOku
// returns.
void TestKurBeslemesi::feedRead_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<QString>("dolar");
    QTest::addColumn<QString>("euro");

    // feedRead puts in this text when satisKuru finds nothing, so a row expecting it means the
    // rate is absent.
    const QString bos = QStringLiteral("0,0000");
    QTest::newRow("rows in feed order")
        << besleme({Dolar, Avustralya, Danimarka, Euro, Sterlin})
        << QStringList{satir(Dolar), satir(Avustralya), satir(Danimarka), satir(Euro), satir(Sterlin)}
        << QStringLiteral("1,7982") << QStringLiteral("2,3675");
    // The walk stops at the first child that is not a currency, so the euro after it is never read
    // and its rate comes out absent.
    QTest::newRow("a child that is no currency ends the walk")
        << besleme({dovizOgesi(Dolar), dovizOgesi(Avustralya), QByteArray("<Duyuru>bakım</Duyuru>\n"),
                    dovizOgesi(Euro)})
        << QStringList{satir(Dolar), satir(Avustralya)} << QStringLiteral("1,7982") << bos;
    // The euro moves up to row 3 and is still found.
    Doviz bosSatis = Avustralya;
    bosSatis.satis.clear();
    Doviz bosAlis = Danimarka;
    bosAlis.alis.clear();
    // An empty selling rate or an empty buying rate drops that whole currency from the rows.
    QTest::newRow("an empty rate leaves the currency out")
        << besleme({Dolar, bosSatis, bosAlis, Euro, Sterlin})
        << QStringList{satir(Dolar), satir(Euro), satir(Sterlin)} << QStringLiteral("1,7982")
        << QStringLiteral("2,3675");
    Doviz harf = Avustralya;
    harf.alis = QStringLiteral("yok");
    Doviz eksi = Danimarka;
    eksi.alis = QStringLiteral("-2");
    eksi.satis = QStringLiteral("-3");
    // A rate that is not a number, and negative rates, drop their currencies, so only the dollar's
    // row is left.
    QTest::newRow("a rate that is no number, two negative rates")
        << besleme({harf, eksi, Dolar}) << QStringList{satir(Dolar)} << QStringLiteral("1,7982") << bos;
    QTest::newRow("another order still gives dollar and euro")
        << besleme({Euro, Sterlin, Dolar}) << QStringList{satir(Euro), satir(Sterlin), satir(Dolar)}
        << QStringLiteral("1,7982") << QStringLiteral("2,3675");
    // A code given only in the Kod attribute is still found, and the row name comes from Isim. The
    // row keeps the rates as written, 2.2, while satisKuru gives 2,2 with a comma.
    QTest::newRow("code only in Kod")
        << besleme({QByteArray("<Currency Kod=\"EUR\"><Unit>1</Unit><Isim>EURO</Isim><N>E</N>"
                               "<ForexBuying>2.1</ForexBuying><ForexSelling>2.2</ForexSelling></Currency>")})
        << QStringList{QStringLiteral("EURO|2.1|2.2")} << bos << QStringLiteral("2,2");
    // Input that is not XML gives no rows and no rates, rather than a failure.
    QTest::newRow("not XML") << QByteArray("<html><body>bakım") << QStringList{} << bos << bos;
    QTest::newRow("no currencies") << besleme(QList<Doviz>{}) << QStringList{} << bos << bos;
}

void TestKurBeslemesi::feedRead()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, satirlar);
    QFETCH(QString, dolar);
    QFETCH(QString, euro);
    const QList<kurlar::Kur> kurlar = kurlar::KurlariOku(xml);
    QStringList okunan;
    for (const kurlar::Kur &k : kurlar)
        okunan.append(k.ad + QLatin1Char('|') + k.alis + QLatin1Char('|') + k.satis);
    QCOMPARE(okunan, satirlar);
    const QString bos = QStringLiteral("0,0000");
    QCOMPARE(kurlar::satisKuru(kurlar, QStringLiteral("USD")).value_or(bos), dolar);
    QCOMPARE(kurlar::satisKuru(kurlar, QStringLiteral("EUR")).value_or(bos), euro);
}

// Each row serves bayt bytes against a limit of 1000, with or without a declared length. gelir
// says whether the body is handed over.
void TestKurBeslemesi::fetchLimitHoldsOnWhatArrived_data()
{
    QTest::addColumn<int>("bayt");
    QTest::addColumn<bool>("uzunlukYok");
    QTest::addColumn<bool>("gelir");
    QTest::newRow("at the limit") << 1000 << false << true;
    QTest::newRow("at the limit, no length") << 1000 << true << true;
    QTest::newRow("one byte over, length announced") << 1001 << false << false;
    // With no length declared and the body in one burst, the limit must be applied to what
    // actually arrived.
    QTest::newRow("one byte over, no length, one burst") << 1001 << true << false;
}

void TestKurBeslemesi::fetchLimitHoldsOnWhatArrived()
{
    QFETCH(int, bayt);
    QFETCH(bool, uzunlukYok);
    QFETCH(bool, gelir);
    m_sunucu->sayfaKoy(QStringLiteral("/sayfa"), QByteArray(bayt, 'x'));
    m_sunucu->setUzunlukYok(uzunlukYok);
    QNetworkAccessManager ag;
    QObject baglam;
    // The outer optional is set only when the callback runs. The inner one holds the body, and is
    // empty when the fetch was refused.
    std::optional<std::optional<QByteArray>> sonuc;
    kurlar::Neden neden = kurlar::Neden::Yok;
    // The fourth argument, 1000, is the size limit that the rows are measured against.
    kurlar::getir(ag, QUrl(m_sunucu->adres() + QStringLiteral("/sayfa")), 5000, 1000, &baglam,
                  [&](std::optional<QByteArray> govde, kurlar::Neden n) {
                      sonuc = std::move(govde);
                      neden = n;
                  });
    // Waits up to five seconds for the callback to run at all.
    QTRY_VERIFY_WITH_TIMEOUT(sonuc.has_value(), 5000);
    QCOMPARE(sonuc->has_value(), gelir);
    // A refusal for size reports CokBuyuk, and a body handed over reports Yok.
    QCOMPARE(neden, gelir ? kurlar::Neden::Yok : kurlar::Neden::CokBuyuk);
    // At the limit the whole body arrives, so its size is exactly bayt.
    if (gelir)
        QCOMPARE(sonuc->value().size(), bayt);
}

QTEST_GUILESS_MAIN(TestKurBeslemesi)
#include "tst_kurbeslemesi.moc"
