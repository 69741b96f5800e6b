// The printouts of the sales reports: the receipt reprint on vel_satis.fr3, the list of ticked
// lines on vel_sat_rapor.fr3, and "&Tasarla" starting the designer on the list template.

#include "common/turkish.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "reports/satis_rapor.h"
#include "reports/satislistesimodeli.h"
#include "tests/reports/satisfikstur.h"
#include "tests/support/ornekler.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/rapordokum.h"
#include "ui/dugme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTreeView>

using satisrapor::Tablo;

namespace {

// The texts of the named objects of a laid-out page, in page order.
QStringList metinleri(const rapor::HazirRapor &r, const QStringList &adlar)
{
    // Collects the texts in the order the objects lie on the pages, not in the order of adlar. An
    // object repeated per line gives one text per line, so several names come out interleaved line
    // by line, as the reprint's check below expects.
    QStringList sonuc;
    for (const rapor::HazirSayfa &s : r.sayfalar)
        for (const rapor::HazirOge &o : s.ogeler)
            if (adlar.contains(o.ad))
                sonuc << o.metin;
    return sonuc;
}

// Text of the one object with that name.
QString metni(const rapor::HazirRapor &r, const QString &ad)
{
    const QStringList m = metinleri(r, {ad});
    // When the name matches no object or several, it returns a marker such as "<0 × Memo16>" or
    // "<2 × Memo16>" instead of picking one. That marker matches no expected value, so the failing
    // QCOMPARE shows how many were found.
    return m.size() == 1 ? m.first() : QStringLiteral("<%1 × %2>").arg(m.size()).arg(ad);
}

} // namespace

// Drives Satis_Rapor windows over the sales fixture and checks what reaches the scripted platform.
// That covers boxes shown, programs started and the report handed to the previewer, which is laid
// out and read back by object name, PDF text and page image.
class TestSatisDokum : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fisNoSecilmeli();
    void fisYenidenBasilir();
    void listeDokumu();
    void isaretsizListe();
    void kayitdisiListe();
    void uzunDegerlerKesilmez();
    void tasarla_data();
    void tasarla();

private:
    // The report the previewer was started on, laid out as the previewer does.
    rapor::HazirRapor onizlenen();
};

void TestSatisDokum::init()
{
    PencereTesti::init();
    // When the base setup has already failed, the fixture and the fixed clock are not set up on
    // top of it.
    if (QTest::currentTestFailed())
        return;
    // The fixture is loaded first, then the platform's clock is pinned. The list printouts show
    // that pinned day as their printed date (Memo18), so the outcome does not depend on when the
    // test runs.
    satisfikstur::kur(*m_folder);
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 3, 10), QTime(15, 0));
}

rapor::HazirRapor TestSatisDokum::onizlenen()
{
    // Lays out whatever report the previewer was last started on, so each call reflects the latest
    // print action.
    return testrapor::onizlenen(**m_platform, *m_folder);
}

void TestSatisDokum::fisNoSecilmeli()
{
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    // Printing a receipt with no receipt number chosen must only warn: a UYARI box and no
    // previewer started.
    w.Button4->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("FİŞ NO SEÇİNİZ!"));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI"));
    QVERIFY((*m_platform)->started.isEmpty());
}

void TestSatisDokum::fisYenidenBasilir()
{
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    // Both receipt-range dates are set to the sale's day before receipt 103 is chosen in fisnocmb.
    w.Tarih3->setDate(QDate(2026, 3, 11));
    w.Tarih4->setDate(QDate(2026, 3, 11));
    secenegiSec(w.fisnocmb, QStringLiteral("103"));
    // One of the two lines ticked: the reprint holds both.
    w.model->setIsaretli(0, true);
    w.Button4->click();
    // No box means the reprint went through without a warning.
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor r = onizlenen();
    QCOMPARE(r.sayfalar.size(), 1);
    // Per line, in the template's order: name, barcode, quantity, price, amount.
    QCOMPARE(metinleri(r, {"Memo1", "Memo2", "Memo3", "Memo21", "Memo20"}),
             (QStringList{"KALEM", "8690000000043", "3", "7,50", "22,50", "KİTAP", "9789750000001", "0,5",
                          "39,00", "19,50"}));
    // 42,00 is the sum of the two line amounts, 22,50 + 19,50.
    QCOMPARE(metni(r, "Memo16"), QStringLiteral("42,00"));
    QCOMPARE(metni(r, "Memo12"), QStringLiteral("1,00"));
    // Line count of the receipt: two, although only one line is ticked.
    QCOMPARE(metni(r, "Memo17"), QStringLiteral("2"));
    QCOMPARE(metni(r, "Fisnomemo"), QStringLiteral("103"));
    // The sale's own user and moment, not the day it is printed.
    QCOMPARE(metni(r, "MemoKullanici"), QStringLiteral("AYŞE"));
    QCOMPARE(metni(r, "TarihMemo"), QStringLiteral("11.03.2026"));
    QCOMPARE(metni(r, "SaatMemo"), QStringLiteral("12:30:00"));
    QCOMPARE(metni(r, "Memo8"), QStringLiteral("KÖŞE BAKKAL"));
    QCOMPARE(metni(r, "Memocep"), QStringLiteral("0555 111 22 33"));

    const QString pdf = m_folder->file(QStringLiteral("fis.pdf"));
    QVERIFY(rapor::pdfYaz(r, pdf));
    const QString metin = pdfText(pdf);
    for (const char *parca : {"KÖŞE BAKKAL", "ÇARŞI CAD. 5", "0212 444 55 66", "103", "AYŞE", "11.03.2026",
                              "12:30:00", "KALEM", "KİTAP", "22,50", "19,50", "42,00"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + "\n" + metin));
    // Today's date must not appear: the reprint carries the sale's own date, not the print day.
    QVERIFY(!metin.contains(dateText(QDate::currentDate())));
    // Saves a rendered image of the page to the test output for inspection; only the save is
    // checked.
    QVERIFY(rapor::sayfaResmi(r.sayfalar.at(0), 90).save(testOutputPath(QStringLiteral("fis_yeniden.png"))));
}

void TestSatisDokum::listeDokumu()
{
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    w.show();
    w.DTPicker3->setDate(QDate(2026, 3, 12));
    // Lines 7 and 5 ticked among seven.
    w.model->setIsaretli(1, true);
    w.model->setIsaretli(3, true);
    // A group list of other dates loaded afterwards: the printed range is still the main one.
    w.Tarih1->setDate(QDate(2026, 3, 9));
    w.Tarih2->setDate(QDate(2026, 3, 13));
    // F10 on the list prints the ticked lines.
    QTest::keyClick(w.ListView1, Qt::Key_F10);
    QVERIFY((*m_platform)->boxes.isEmpty());
    rapor::HazirRapor r = onizlenen();
    QCOMPARE(r.sayfalar.size(), 1);
    QCOMPARE(
        metinleri(r, {"Memo1", "Memo2", "Memo3", "Memo21", "Memo14", "Memo12", "Memo13"}),
        (QStringList{"8690000000036", "ŞEKER 1 KG", "1", "1.234,50", "0", "1.234,50", "12.03.2026 00:00:00",
                     "8690000000043", "KALEM", "3", "7,50", "0", "22,50", "11.03.2026 12:30:00"}));
    // The totals are those of all seven listed lines.
    QStringList yazilar;
    for (const char *memo : {"Memo18", "Memo20", "Memo40", "Memo44", "Memo19", "Memo42", "Memo47", "Memo8"})
        yazilar << metni(r, QLatin1String(memo));
    QCOMPARE(yazilar, (QStringList{"10.03.2026", "12.03.2026", "1.207,00", "1.506,50", "1,00", "299,50", "7",
                                   "KÖŞE BAKKAL"}));
    const QString pdf = m_folder->file(QStringLiteral("liste.pdf"));
    QVERIFY(rapor::pdfYaz(r, pdf));
    const QString metin = pdfText(pdf);
    for (const char *parca : {"SATIŞ RAPORU", "ŞEKER 1 KG", "KALEM", "1.506,50", "299,50"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + "\n" + metin));
    // SÜT 1 L is listed but not ticked, so it must not reach the printout.
    QVERIFY(!metin.contains(QStringLiteral("SÜT 1 L")));
    QVERIFY(
        rapor::sayfaResmi(r.sayfalar.at(0), 60).save(testOutputPath(QStringLiteral("satis_listesi.png"))));

    // The pop-up menu's "Döküm Al" prints the same way.
    QVERIFY(w.dokumal->isEnabled());
    // The menu action must print the same two ticked lines as F10, read again from the newly
    // started previewer.
    w.dokumal->trigger();
    r = onizlenen();
    QCOMPARE(metinleri(r, {"Memo2"}), (QStringList{"ŞEKER 1 KG", "KALEM"}));
}

void TestSatisDokum::isaretsizListe()
{
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    // With nothing ticked, the list still prints one page. It has no line objects (Memo1 and Memo2
    // are absent) but keeps the totals, the line count and the firm's name.
    w.jcbutton2->click();
    const rapor::HazirRapor r = onizlenen();
    QCOMPARE(r.sayfalar.size(), 1);
    QCOMPARE(metinleri(r, {"Memo1", "Memo2"}), QStringList());
    QStringList yazilar;
    for (const char *memo : {"Memo44", "Memo47", "Memo8", "Memo18"})
        yazilar << metni(r, QLatin1String(memo));
    QCOMPARE(yazilar, (QStringList{"142,00", "2", "KÖŞE BAKKAL", "10.03.2026"}));
}

void TestSatisDokum::kayitdisiListe()
{
    Satis_Rapor w(Tablo::Kayitdisi, ornekFirma());
    w.show();
    // F11 comes before row 1 is unticked, and F10 then prints. Two lines come out while Memo47
    // counts three, the number of listed lines.
    QTest::keyClick(w.ListView1, Qt::Key_F11);
    w.model->setIsaretli(1, false);
    QTest::keyClick(w.ListView1, Qt::Key_F10);
    const rapor::HazirRapor r = onizlenen();
    QCOMPARE(metinleri(r, {"Memo2", "Memo13"}),
             (QStringList{"KALEM", "10.03.2026 13:00:00", "ÇAY 500 GR", "10.03.2026 10:00:00"}));
    QCOMPARE((QStringList{metni(r, "Memo40"), metni(r, "Memo44"), metni(r, "Memo47")}),
             (QStringList{"64,00", "78,50", "3"}));
}

void TestSatisDokum::uzunDegerlerKesilmez()
{
    // The longest values the fields hold print whole: a 20-character barcode (the card's limit),
    // a long product name, a long cashier's name, amounts up to 99.999,99, and the amount and the
    // date of the list apart.
    const QString barkod = QStringLiteral("12345678901234567890");
    const QString ad = QStringLiteral("ÇOK UZUN ADLI ÜRÜN: ŞEFFAF GÖĞÜS KORUYUCULU İŞ ÖNLÜĞÜ, PAMUKLU, "
                                      "YIKANABİLİR, BEDEN XL/XXL SON");
    const QString kasiyer = QStringLiteral("ABDURRAHMAN ŞEREFETTİN KARAMANOĞLU");
    // The row repeats barkod, ad and kasiyer literally and belongs to receipt 107, so the reprint
    // can select it by that number.
    satisfikstur::ekle(
        *m_folder, QStringLiteral("KAYITLAR"),
        {{"11.03.2026 12:30:00", "12345678901234567890",
          "ÇOK UZUN ADLI ÜRÜN: ŞEFFAF GÖĞÜS KORUYUCULU İŞ ÖNLÜĞÜ, PAMUKLU, YIKANABİLİR, BEDEN XL/XXL SON",
          "12,345", "99.999,99", "0", "99.999,99", "NAKIT", "1,00", "ABDURRAHMAN ŞEREFETTİN KARAMANOĞLU",
          "GIDA", "107", "SATIS"}});
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    w.show();
    w.Tarih3->setDate(QDate(2026, 3, 11));
    w.Tarih4->setDate(QDate(2026, 3, 11));
    secenegiSec(w.fisnocmb, QStringLiteral("107"));
    w.Button4->click();
    const QString fis = m_folder->file(QStringLiteral("uzun_fis.pdf"));
    const rapor::HazirRapor r = onizlenen();
    QVERIFY(rapor::pdfYaz(r, fis));
    QVERIFY(rapor::sayfaResmi(r.sayfalar.at(0), 150).save(testOutputPath(QStringLiteral("fis_uzun.png"))));
    // simplified() turns every run of whitespace into one space. A long value that the extracted
    // text breaks over lines still matches as one string.
    const QString fisMetni = pdfText(fis, false).simplified();
    for (const QString &deger :
         {barkod, ad, kasiyer, QStringLiteral("12,345"), QStringLiteral("99.999,99"),
          QStringLiteral("11.03.2026"), QStringLiteral("12:30:00"), QStringLiteral("ÜRÜN"),
          QStringLiteral("MİKTAR"), QStringLiteral("FİYAT"), QStringLiteral("TUTAR")})
        QVERIFY2(fisMetni.contains(deger), qPrintable(deger + QStringLiteral("\n") + fisMetni));

    // The list of the ticked line.
    w.DTPicker3->setDate(QDate(2026, 3, 12));
    w.Tarih1->setDate(QDate(2026, 3, 9));
    w.Tarih2->setDate(QDate(2026, 3, 13));
    // The ticked row is found by scanning every cell for the barcode, since its position among the
    // listed lines is not fixed. The last match wins, and -1 stays only when the barcode is not
    // listed at all.
    int satir = -1;
    for (int i = 0; i < w.model->rowCount(); ++i)
        for (int k = 0; k < w.model->columnCount(); ++k)
            if (w.model->index(i, k).data().toString() == barkod)
                satir = i;
    QVERIFY(satir >= 0);
    w.model->setIsaretli(satir, true);
    QTest::keyClick(w.ListView1, Qt::Key_F10);
    const QString liste = m_folder->file(QStringLiteral("uzun_liste.pdf"));
    const rapor::HazirRapor l = onizlenen();
    QVERIFY(rapor::pdfYaz(l, liste));
    QVERIFY(rapor::sayfaResmi(l.sayfalar.at(0), 60)
                .save(testOutputPath(QStringLiteral("satis_listesi_uzun.png"))));
    const QString listeMetni = pdfText(liste, false).simplified();
    for (const QString &deger : {barkod, ad})
        QVERIFY2(listeMetni.contains(deger), qPrintable(deger + QStringLiteral("\n") + listeMetni));
    // Laid out as on the page: the amount and the date stand apart on their line.
    const QString satirlar = pdfText(liste);
    // Read with its layout kept, the amount and the date must be separated by at least one space,
    // not run together.
    QVERIFY2(satirlar.contains(QRegularExpression(QStringLiteral("99\\.999,99 +11\\.03\\.2026 12:30:00"))),
             qPrintable(satirlar));
}

void TestSatisDokum::tasarla_data()
{
    QTest::addColumn<QString>("tasarimci");
    QTest::addColumn<bool>("basliyor");
    // Three cases: no designer setting; a setting whose program starts; a setting whose program
    // fails to start. The path is only a value written to the ini file.
    QTest::newRow("no designer named") << QString() << true;
    QTest::newRow("named designer") << QStringLiteral("/opt/ornivex/ornivex") << true;
    QTest::newRow("nothing starts") << QStringLiteral("/opt/ornivex/ornivex") << false;
}

void TestSatisDokum::tasarla()
{
    QFETCH(QString, tasarimci);
    QFETCH(bool, basliyor);
    if (!tasarimci.isEmpty()) {
        // The setting is written to velostra.ini in the test folder only when a designer is named.
        // sync() puts it on disk before the window is built and the button is clicked.
        QSettings ini(m_folder->file(QStringLiteral("velostra.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Programlar/SablonTasarimcisi"), tasarimci);
        ini.sync();
    }
    (*m_platform)->startSucceeds = basliyor;
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    w.jcbutton1->click();
    if (tasarimci.isEmpty()) {
        // Nothing is handed to the desktop, which has no designer for the templates: the box says
        // which setting names one, and where the template is.
        QVERIFY((*m_platform)->started.isEmpty());
        QCOMPARE((*m_platform)->boxes.size(), 1);
        QVERIFY2(
            (*m_platform)->lastBoxText().contains(QStringLiteral("Programlar/SablonTasarimcisi")) &&
                (*m_platform)->lastBoxText().contains(m_folder->file(QStringLiteral("vel_sat_rapor.fr3"))),
            qPrintable((*m_platform)->lastBoxText()));
    } else {
        QCOMPARE((*m_platform)->started.size(), 1);
        QCOMPARE((*m_platform)->started.at(0).program, tasarimci);
        // The designer gets only the template's file name as its argument, not the full path shown
        // in the no-designer box.
        QCOMPARE((*m_platform)->started.at(0).arguments, QStringList{QStringLiteral("vel_sat_rapor.fr3")});
        // A failed start shows exactly one box with this text; a successful start shows none.
        QCOMPARE((*m_platform)->boxTexts(),
                 basliyor ? QStringList() : QStringList{QStringLiteral("TASARIM PROGRAMI BAŞLATILAMADI.")});
    }
    // The window stays enabled whether the designer started, failed or was never named.
    QVERIFY(w.isEnabled());
}

// QTEST_MAIN, unlike the GUI-less main of the return tests, gives these tests an application that
// can build the report windows.
QTEST_MAIN(TestSatisDokum)
#include "tst_satis_dokum.moc"
