// The receipt's content, built by the till's rules without a window and printed through the report
// output to a PDF that pdftotext reads back: every line, the totals, the receipt number, the user,
// the firm's details and the sale's moment.

#include "platform/scripted.h"
#include "report/raporcikti.h"
#include "tests/support/ornekler.h"
#include "tests/support/testfolder.h"
#include "till/fis.h"

#include <QRegularExpression>
#include <QTest>

using satis::SatisSatiri;

class TestFis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fisPdfte();

private:
    std::unique_ptr<TestFolder> m_klasor;
    std::unique_ptr<platform::ScriptedScope> m_platform;
};

void TestFis::init()
{
    m_klasor = std::make_unique<TestFolder>();
    QVERIFY(m_klasor->isValid());
    m_platform = std::make_unique<platform::ScriptedScope>();
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 3, 20), QTime(18, 45));
}

void TestFis::cleanup()
{
    m_platform.reset();
    m_klasor.reset();
}

void TestFis::fisPdfte()
{
    const QVector<SatisSatiri> satirlar{
        ornekSatir(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("2"),
                   QStringLiteral("10,00"), QStringLiteral("1,00"), QStringLiteral("19,00")),
        ornekSatir(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("1,25"),
                   QStringLiteral("20,00"), QStringLiteral("0"), QStringLiteral("25,00")),
        ornekSatir(QStringLiteral("9789750000001"), QStringLiteral("ANNE'NİN KEKİ [DİLİM]"),
                   QStringLiteral("1"), QStringLiteral("7,50"), QStringLiteral("0"), QStringLiteral("7,50")),
    };
    satis::FisBilgisi bilgi;
    bilgi.iskontoToplami = QStringLiteral("1,00");
    bilgi.toplam = QStringLiteral("51,50");
    bilgi.satirSayisi = QStringLiteral("3");
    bilgi.fisno = QStringLiteral("412");
    bilgi.kullanici = QStringLiteral("AYŞE");
    bilgi.firma = ornekFirma();
    bilgi.firma.firmaadres = QStringLiteral("ÇARŞI CAD. 5 ÜSKÜDAR");
    bilgi.an = QDateTime(QDate(2026, 3, 1), QTime(10, 5, 0));

    const RaporIcerigi icerik = satis::fisIcerigi(satirlar, bilgi);
    QCOMPARE(icerik.satirlar.size(), satirlar.size());
    Fr_raport_module m;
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
    QVERIFY2(QRegularExpression(QStringLiteral("FİŞ NO:\\s*412\\b")).match(metin).hasMatch(),
             qPrintable(metin));
    // The sale's moment, not the day it is printed.
    QVERIFY2(metin.contains(QStringLiteral("01.03.2026")) && metin.contains(QStringLiteral("10:05")),
             qPrintable(metin));
    QVERIFY(!metin.contains(QStringLiteral("20.03.2026")));
}

QTEST_MAIN(TestFis)
#include "tst_fis.moc"
