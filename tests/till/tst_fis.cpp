// The receipt's content, built by the till's rules without a window and printed through the report
// output to a PDF that pdftotext reads back: every line, the totals, the receipt number, the user,
// the firm's details and the sale's moment.

#include "platform/scripted.h"
#include "report/raporcikti.h"
#include "tests/support/testfolder.h"
#include "till/fis.h"

#include <QRegularExpression>
#include <QTest>

using satis::SepetSatiri;

namespace {

SepetSatiri satir(const char *barkod, const char *ad, const char *miktar, const char *fiyat,
                  const char *iskonto, const char *tutar)
{
    SepetSatiri s;
    s.barkod = QString::fromUtf8(barkod);
    s.uruncinsi = QString::fromUtf8(ad);
    s.miktar = QString::fromUtf8(miktar);
    s.satfiyat = QString::fromUtf8(fiyat);
    s.iskonto = QString::fromUtf8(iskonto);
    s.tutar = QString::fromUtf8(tutar);
    return s;
}

} // namespace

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
    const QVector<SepetSatiri> satirlar{
        satir("8690001", "ÇAY 500 G", "2", "10,00", "1,00", "19,00"),
        satir("2812345", "BEYAZ PEYNİR", "1,25", "20,00", "0", "25,00"),
        satir("9789750000001", "ANNE'NİN KEKİ [DİLİM]", "1", "7,50", "0", "7,50"),
    };
    satis::FisBilgisi bilgi;
    bilgi.iskontoToplami = QStringLiteral("1,00");
    bilgi.toplam = QStringLiteral("51,50");
    bilgi.satirSayisi = QStringLiteral("3");
    bilgi.fisno = QStringLiteral("412");
    bilgi.kullanici = QStringLiteral("AYŞE");
    bilgi.firma.firma_adimiz = QStringLiteral("KÖŞE BAKKAL");
    bilgi.firma.firmaceptel = QStringLiteral("0555 111 22 33");
    bilgi.firma.firmaistel = QStringLiteral("0212 444 55 66");
    bilgi.firma.firmafaks = QStringLiteral("0212 444 55 67");
    bilgi.firma.firmawebsite = QStringLiteral("www.kosebakkal.example");
    bilgi.firma.firmaemail = QStringLiteral("bilgi@kosebakkal.example");
    bilgi.firma.firmaadres = QStringLiteral("ÇARŞI CAD. 5 ÜSKÜDAR");
    bilgi.firma.firmavd = QStringLiteral("ÜSKÜDAR");
    bilgi.firma.firmavno = QStringLiteral("1234567890");
    bilgi.firma.firmaticno = QStringLiteral("TS-98765");
    bilgi.an = QDateTime(QDate(2026, 3, 1), QTime(10, 5, 0));

    const RaporIcerigi icerik = satis::fisIcerigi(satirlar, bilgi);
    QCOMPARE(icerik.satirlar.size(), satirlar.size());
    Fr_raport_module m;
    QVERIFY2(m.yukle(icerik), qPrintable(m.sonHata()));
    const QString pdf = m_klasor->file(QStringLiteral("fis.pdf"));
    QVERIFY2(m.RaporuPdfYap(pdf), qPrintable(m.sonHata()));
    const QString metin = pdfText(pdf);
    for (const SepetSatiri &s : satirlar)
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
