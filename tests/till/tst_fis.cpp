// The receipt's content, built by the till's rules without a window and printed through the report
// output to a PDF that pdftotext reads back: every line, the totals, the receipt number, the user,
// the firm's details and the sale's moment.

#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "report/raporcikti.h"
#include "startup/firmakayit.h"
#include "tests/support/ornekler.h"
#include "tests/support/testfolder.h"
#include "till/fis.h"

#include <QRegularExpression>
#include <QTest>

using satis::SatisSatiri;

// Qt Test fixture in which init gives each test slot a fresh TestFolder and a scripted platform
// whose clock stands at 20 March 2026 18:45, and cleanup drops both after the slot.
class TestFis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fisPdfte();
    void adresSatirSatir_data();
    void adresSatirSatir();

private:
    // Owned test folder: it gives the PDF's file path and the database connections, and is reset
    // last in cleanup.
    std::unique_ptr<TestFolder> m_klasor;
    std::unique_ptr<platform::ScriptedScope> m_platform;
};

void TestFis::init()
{
    m_klasor = std::make_unique<TestFolder>();
    QVERIFY(m_klasor->isValid());
    // The platform scope is made after the folder, and its fixed clock sets a day unlike the
    // sale's, so fisPdfte can tell a printed sale moment from the day of printing.
    m_platform = std::make_unique<platform::ScriptedScope>();
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 3, 20), QTime(18, 45));
}

void TestFis::cleanup()
{
    // Released in the reverse of the order init made them.
    m_platform.reset();
    m_klasor.reset();
}

void TestFis::fisPdfte()
{
    // Amounts follow quantity times price less discount: 2 × 10,00 − 1,00 = 19,00, 1,25 × 20,00 =
    // 25,00 and 1 × 7,50 = 7,50; the names carry Turkish capitals, an apostrophe and brackets that
    // must come back from the PDF as given.
    const QVector<SatisSatiri> satirlar{
        ornekSatir(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("2"),
                   QStringLiteral("10,00"), QStringLiteral("1,00"), QStringLiteral("19,00")),
        ornekSatir(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("1,25"),
                   QStringLiteral("20,00"), QStringLiteral("0"), QStringLiteral("25,00")),
        ornekSatir(QStringLiteral("9789750000001"), QStringLiteral("ANNE'NİN KEKİ [DİLİM]"),
                   QStringLiteral("1"), QStringLiteral("7,50"), QStringLiteral("0"), QStringLiteral("7,50")),
    };
    satis::FisBilgisi bilgi;
    // 1,00 is the first line's discount alone, and 51,50 is 19,00 + 25,00 + 7,50.
    bilgi.iskontoToplami = QStringLiteral("1,00");
    bilgi.toplam = QStringLiteral("51,50");
    bilgi.satirSayisi = QStringLiteral("3");
    bilgi.fisno = QStringLiteral("412");
    bilgi.kullanici = QStringLiteral("AYŞE");
    bilgi.firma = ornekFirma();
    // The sample firm's address is replaced by a single line so it can be found whole in the
    // extracted text.
    bilgi.firma.firmaadres = QStringLiteral("ÇARŞI CAD. 5 ÜSKÜDAR");
    bilgi.an = QDateTime(QDate(2026, 3, 1), QTime(10, 5, 0));

    const RaporIcerigi icerik = satis::fisIcerigi(satirlar, bilgi);
    // One report row for each sale line.
    QCOMPARE(icerik.satirlar.size(), satirlar.size());
    Fr_raport_module m;
    // On failure the module's last error is shown as the test message.
    QVERIFY2(m.yukle(icerik), qPrintable(m.sonHata()));
    const QString pdf = m_klasor->file(QStringLiteral("fis.pdf"));
    QVERIFY2(m.RaporuPdfYap(pdf), qPrintable(m.sonHata()));
    const QString metin = pdfText(pdf);
    for (const SatisSatiri &s : satirlar)
        for (const QString &parca : {s.barkod, s.uruncinsi, s.miktar, s.satfiyat, s.tutar})
            QVERIFY2(metin.contains(parca), qPrintable(parca + QStringLiteral(" not in:\n") + metin));
    for (const QString &parca :
         {bilgi.toplam, bilgi.kullanici, bilgi.firma.firma_adimiz, bilgi.firma.firmaceptel,
          bilgi.firma.firmaistel, bilgi.firma.firmafaks, bilgi.firma.firmawebsite, bilgi.firma.firmaemail,
          bilgi.firma.firmaadres, bilgi.firma.firmavno, bilgi.firma.firmaticno})
        QVERIFY2(metin.contains(parca), qPrintable(parca + QStringLiteral(" not in:\n") + metin));
    // Whitespace may fall between the label and the number, and the word boundary keeps a longer
    // number such as 4120 from matching.
    QVERIFY2(QRegularExpression(QStringLiteral("FİŞ NO:\\s*412\\b")).match(metin).hasMatch(),
             qPrintable(metin));
    // The sale's moment, not the day it is printed.
    QVERIFY2(metin.contains(QStringLiteral("01.03.2026")) && metin.contains(QStringLiteral("10:05")),
             qPrintable(metin));
    // The scripted clock's date must not reach the receipt.
    QVERIFY(!metin.contains(QStringLiteral("20.03.2026")));
}

void TestFis::adresSatirSatir_data()
{
    // How the address's line break is stored: as the contact window writes it, or by an older
    // program.
    QTest::addColumn<QString>("ayirac");
    // True saves the address through the contact window's store, false writes it to FIRMA_ADI by
    // SQL, as an older program would have left it.
    QTest::addColumn<bool>("pencereden");
    QTest::newRow("typed in the contact window") << QStringLiteral("\n") << true;
    QTest::newRow("CR LF") << QStringLiteral("\r\n") << false;
    QTest::newRow("CR alone") << QStringLiteral("\r") << false;
}

void TestFis::adresSatirSatir()
{
    QFETCH(QString, ayirac);
    QFETCH(bool, pencereden);
    const QStringList satirlar{QStringLiteral("ÇARŞI CAD. 5"), QStringLiteral("ÜSKÜDAR / İSTANBUL")};
    auto vb = m_klasor->connect();
    FirmaKaydi firma = ornekFirma();
    // Two address lines joined with the row's separator, e.g. "ÇARŞI CAD. 5\r\nÜSKÜDAR / İSTANBUL"
    // in the CR LF row.
    firma.firmaadres = satirlar.join(ayirac);
    QString neden;
    if (pencereden)
        QVERIFY2(firmakayit::FirmaIletisimKaydet(*vb, firma, &neden), qPrintable(neden));
    else
        QVERIFY(m_klasor->exec(QStringLiteral("UPDATE FIRMA_ADI SET adres = ? WHERE id = 'FIRMA'"),
                               {firma.firmaadres}));
    // Whichever way it was written, the stored address keeps the separator exactly as given.
    QCOMPARE(m_klasor->value(QStringLiteral("SELECT adres FROM FIRMA_ADI WHERE id = 'FIRMA'")),
             firma.firmaadres);

    // The firm record as the sign-in hands it to the till, on a receipt.
    const std::optional<FirmaKaydi> giris = firmakayit::FirmaOku(*vb);
    QVERIFY(giris.has_value());
    satis::FisBilgisi bilgi;
    bilgi.toplam = QStringLiteral("10,00");
    bilgi.satirSayisi = QStringLiteral("1");
    bilgi.fisno = QStringLiteral("7");
    bilgi.kullanici = QStringLiteral("AYŞE");
    // The firm record read back from the database, not the sample, so the receipt shows what the
    // sign-in would hand the till.
    bilgi.firma = *giris;
    bilgi.an = QDateTime(QDate(2026, 3, 1), QTime(10, 5, 0));
    const RaporIcerigi icerik = satis::fisIcerigi(
        {ornekSatir(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("1"),
                    QStringLiteral("10,00"), QStringLiteral("0"), QStringLiteral("10,00"))},
        bilgi);
    Fr_raport_module m;
    QVERIFY2(m.yukle(icerik), qPrintable(m.sonHata()));
    const QString pdf = m_klasor->file(QStringLiteral("fis.pdf"));
    QVERIFY2(m.RaporuPdfYap(pdf), qPrintable(m.sonHata()));
    // Each line of the address on a line of its own, in order, the firm's name above them.
    const QStringList metin = pdfText(pdf).split(QLatin1Char('\n'));
    QList<int> nerede;
    for (const QString &satir : satirlar) {
        int bulunan = -1;
        // The first extracted line holding each address part is taken, and the search stops as
        // soon as one is found.
        for (int i = 0; i < metin.size() && bulunan < 0; ++i)
            if (metin.at(i).contains(satir))
                bulunan = i;
        QVERIFY2(bulunan >= 0, qPrintable(satir + QStringLiteral(" not in:\n") + metin.join(u'\n')));
        nerede << bulunan;
    }
    // The second part must come below the first, and not on the first one's line, so the stored
    // break, in any of the three forms, became a printed line break.
    QVERIFY2(nerede.at(0) < nerede.at(1), qPrintable(metin.join(u'\n')));
    QVERIFY2(!metin.at(nerede.at(0)).contains(satirlar.at(1)), qPrintable(metin.join(u'\n')));
    // Returning as soon as a line above the address holds the firm's name passes the test;
    // reaching the end of the loop fails it.
    for (int i = 0; i < nerede.at(0); ++i)
        if (metin.at(i).contains(giris->firma_adimiz))
            return;
    QFAIL(qPrintable(QStringLiteral("the firm's name is not above its address:\n") + metin.join(u'\n')));
}

QTEST_MAIN(TestFis)
#include "tst_fis.moc"
