// The cash windows driven through their controls: the movement window, the register status
// with its printout, the movement list (ticks, printout, delete behind the password) and the
// register names.

#include "cash/kasaaciklama.h"
#include "cash/kasaekle.h"
#include "cash/kasaraporu.h"
#include "cash/kasayaparagircik.h"
#include "data/parola.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "startup/superadminkapisi.h"
#include "tests/cash/kasafikstur.h"
#include "tests/support/penceretesti.h"
#include "tests/support/rapordokum.h"
#include "tests/support/testfolder.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

using platform::Answer;
using testrapor::memolar;
using testrapor::satirMetinleri;

namespace {

// Test password. init stores its hash in the super-admin row. silmeSifreIle types it unchanged for
// the row that deletes, and a lowercased copy for the row that must be refused.
const QString Sifre = QStringLiteral("Gizli7");

} // namespace

// Each private slot is one Qt Test case, and init runs before every one. A slot with a _data twin
// runs once for each row that twin adds. The base supplies m_platform, a scripted platform that
// records message boxes, takes queued answers, calls onModal for modal dialogs and records what
// was started. It also supplies m_folder, the test database the windows read and write.
class TestKasaPencereleri : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void hareketPenceresi_data();
    void hareketPenceresi();
    void hareketReddi_data();
    void hareketReddi();
    void hareketHayir();
    void tutarTusFiltresi();

    void durumListele();
    void durumEnterIleListelenir();
    void durumDokumu();
    void durumDokumuListelemeden();
    void durumAralikDisi_data();
    void durumAralikDisi();
    void durumBaglantisiz();

    void listeSatirlari();
    void listeOkunamayanTutar();
    void isaretSayisi();
    void listeDokumu();
    void uzunAciklamaTekSatirda();
    void silmeSifreIle_data();
    void silmeSifreIle();
    void bosListedeSilinmez();

    void kasaEkleVeSil();
    void enterSilmeyiSorar();
    void kasaEklemeHayir();
    void bosListedeSilYok();

private:
    // Gives back the report that the last press of a print button sent to preview. Printout tests
    // read its memo texts from it or write it to PDF.
    rapor::HazirRapor onizlenenRapor();
};

void TestKasaPencereleri::init()
{
    PencereTesti::init();
    // If the base setup already failed, stop here. The lines below dereference m_platform and
    // m_folder and would act on a fixture that was never set up.
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(kasafikstur::Gun, QTime(20, 0));
    // The fixed clock set just above puts every date picker on the fixture day by default, as
    // durumDokumuListelemeden and durumEnterIleListelenir rely on. The super-admin row then gets
    // the hash of the test password, so the delete panel checks typed passwords against it.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE SUPERADMIN SET sifresi = ? WHERE id = 'ADMINSIFRE'"),
                           {parolaOzeti(Sifre)}));
}

rapor::HazirRapor TestKasaPencereleri::onizlenenRapor()
{
    // Delegates to testrapor::onizlenen with the scripted platform and the folder. It returns the
    // report by value, so a test can keep one report while printing again.
    return testrapor::onizlenen(**m_platform, *m_folder);
}

// --- money in and out ----------------------------------------------------------------------

void TestKasaPencereleri::hareketPenceresi_data()
{
    // Columns for hareketPenceresi: which button opens the window, the islemid it must show and
    // store, and the heading text and panel colour expected for that kind.
    QTest::addColumn<bool>("giris");
    QTest::addColumn<QString>("islemid");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QColor>("renk");
    // Money in: green heading panel, opened with the status window's Button1.
    QTest::newRow("money in") << true << "PARA GIRIS"
                              << "Kasaya Para Gir" << QColor(0, 128, 0);
    // Money out: red heading panel, opened with Button3.
    QTest::newRow("money out") << false << "PARA CIKIS"
                               << "Kasadan Para Çık" << QColor(192, 0, 0);
}

void TestKasaPencereleri::hareketPenceresi()
{
    QFETCH(bool, giris);
    QFETCH(QString, islemid);
    // Opened from the register status, which presets the kind; the user is the one signed in.
    kasaraporu rapor(QStringLiteral("KASİYER-2"), QStringLiteral("FİRMA"));
    // Filled at the end of the callback. An empty list after the click means the callback stopped
    // early: a failed check inside a lambda returns only from the lambda.
    QStringList gorulen;
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *w = qobject_cast<kasayaparagircik *>(d);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Kasaya Para Gir/Çık"));
        QTEST(w->basliklbl->text(), "baslik");
        QTEST(w->Picture1->palette().color(QPalette::Window), "renk");
        QCOMPARE(w->hangiislemlbl->text(), islemid);
        // Amount starts as "0,00", and the date picker starts on the fixed clock's day.
        QCOMPARE(w->tutartxt->text(), QStringLiteral("0,00"));
        QCOMPARE(w->DTPicker1->date(), kasafikstur::Gun);
        // Shown so that focus and key events reach its widgets.
        w->show();
        // The description typed on two lines.
        w->aciklamatxt->setFocus();
        QTest::keyClicks(w->aciklamatxt, QStringLiteral("kira"));
        // Return in the description adds a line break instead of confirming, as the stored
        // "KİRA\nÖDEMESİ" shows.
        QTest::keyClick(w->aciklamatxt, Qt::Key_Return);
        // Each character is sent as key text with Key_unknown, so the non-ASCII letter arrives as
        // text without needing a key code.
        for (QChar c : QStringLiteral("ödemesi"))
            QTest::sendKeyEvent(QTest::Click, w->aciklamatxt, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Select all so the typed amount replaces the preset "0,00" instead of being appended to
        // it.
        w->tutartxt->selectAll();
        QTest::keyClicks(w->tutartxt, QStringLiteral("12,5"));
        // A date away from the default, so the stored islemtarihi proves the picker is read.
        w->DTPicker1->setDate(QDate(2026, 2, 28));
        // Confirm. With no answer queued, the confirmation goes through, the row is saved and the
        // dialog closes.
        w->Button1->click();
        gorulen << (w->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    };
    (giris ? rapor.Button1 : rapor.Button3)->click();
    QCOMPARE(gorulen, QStringList{QStringLiteral("closed")});
    // Two boxes in this order: the confirmation question, then the completion notice.
    QCOMPARE((*m_platform)->boxTexts(),
             (QStringList{QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?"), QStringLiteral("İŞLEM TAMAM")}));
    // Stored row: description upper-cased with its line break kept, amount exactly as typed
    // ("12,5", not reformatted), date as dd.MM.yyyy text, the islemid of the kind, and the user
    // given to kasaraporu.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT aciklama, tutar, islemtarihi, islemid, kullanici FROM KASA")),
        (QVector<QStringList>{{QStringLiteral("KİRA\nÖDEMESİ"), QStringLiteral("12,5"),
                               QStringLiteral("28.02.2026"), islemid, QStringLiteral("KASİYER-2")}}));
    // The status changes only on the next "&Listele".
    QCOMPARE(rapor.kasaparagirlbl->text(), QStringLiteral("0,00"));
    // Stored with its line break, listed with one blank in its place.
    kasaaciklama liste(QStringLiteral("FİRMA"));
    // Column 1 of the movement list is the description.
    QCOMPARE(liste.ListView1->rows().at(0)->text(1), QStringLiteral("KİRA ÖDEMESİ"));
}

void TestKasaPencereleri::hareketReddi_data()
{
    // Typed description, typed amount, the expected warning text, and the objectName of the widget
    // that must hold focus afterwards.
    QTest::addColumn<QString>("aciklama");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::newRow("no description") << ""
                                    << "5"
                                    << "LÜTFEN AÇIKLAMA YAZIN!"
                                    << "aciklamatxt";
    // The preset "0,00" counts as no amount.
    QTest::newRow("initial amount") << "KİRA"
                                    << "0,00"
                                    << "LÜTFEN TUTAR YAZIN!"
                                    << "tutartxt";
    // A comma with no digits also counts as no amount.
    QTest::newRow("lone comma") << "KİRA"
                                << ","
                                << "LÜTFEN TUTAR YAZIN!"
                                << "tutartxt";
}

void TestKasaPencereleri::hareketReddi()
{
    QFETCH(QString, aciklama);
    QFETCH(QString, tutar);
    QFETCH(QString, odak);
    kasayaparagircik w(QStringLiteral("KASİYER"));
    // paraGirisiHazirla presets the money-in kind. Showing and activating the window lets
    // QApplication::focusWidget report where the window puts focus after the warning.
    w.paraGirisiHazirla();
    w.show();
    QApplication::setActiveWindow(&w);
    w.aciklamatxt->setPlainText(aciklama);
    w.tutartxt->setText(tutar);
    w.Button1->click();
    // Every row gives exactly one critical box titled UYARI. The window stays open and KASA stays
    // empty.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QTEST((*m_platform)->boxes.at(0).text, "mesaj");
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("UYARI"));
    QCOMPARE((*m_platform)->boxes.at(0).icon, platform::Icon::Critical);
    // Compares by objectName, with an empty string when nothing has focus.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), odak);
    QVERIFY(w.isVisible());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("0"));
}

void TestKasaPencereleri::hareketHayir()
{
    kasayaparagircik w(QStringLiteral("KASİYER"));
    // paraCikisiHazirla presets the money-out kind.
    w.paraCikisiHazirla();
    w.show();
    w.aciklamatxt->setPlainText(QStringLiteral("banka"));
    w.tutartxt->setText(QStringLiteral("100"));
    (*m_platform)->answers.enqueue(Answer::No);
    w.Button1->click();
    // After No, the window stays open with both inputs as typed, so the user can correct them and
    // confirm again.
    QVERIFY(w.isVisible());
    QCOMPARE(w.aciklamatxt->toPlainText(), QStringLiteral("banka"));
    QCOMPARE(w.tutartxt->text(), QStringLiteral("100"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("0"));
    // Esc closes without saving.
    QTest::keyClick(w.tutartxt, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("0"));
}

void TestKasaPencereleri::tutarTusFiltresi()
{
    kasayaparagircik w(QStringLiteral("KASİYER"));
    w.show();
    w.tutartxt->clear();
    // Only digits and one comma get in. "1,5,.-a2" keeps 1, the comma and 5, drops the second
    // comma, the point, the minus and the letter, then keeps 2, giving "1,52".
    QTest::keyClicks(w.tutartxt, QStringLiteral("1,5,.-a2"));
    QCOMPARE(w.tutartxt->text(), QStringLiteral("1,52"));
    // Nine characters; a tenth refuses the amount whole (a barcode scanned into the box), never
    // cut to its first digits.
    w.tutartxt->clear();
    // Nine digits are accepted with no box.
    QTest::keyClicks(w.tutartxt, QStringLiteral("123456789"));
    QCOMPARE(w.tutartxt->text(), QStringLiteral("123456789"));
    QVERIFY((*m_platform)->boxes.isEmpty());
    // Pushes the entry past nine characters. The single box is checked only after the Enter that
    // follows.
    QTest::keyClicks(w.tutartxt, QStringLiteral("01"));
    // The scanner's Enter ends the refused entry in the box.
    QTest::keyClick(w.tutartxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{
                 QStringLiteral("TUTAR EN FAZLA 9 KARAKTER OLABİLİR; YAZILAN TUTAR SİLİNDİ VE KAYDEDİLMEDİ. "
                                "(TUTAR KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)")});
    // The whole amount is cleared, not cut back to nine characters.
    QCOMPARE(w.tutartxt->text(), QString());
    // A product's barcode that fits, scanned with its Enter, is refused too: no amount is left to
    // record.
    m_folder->addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    (*m_platform)->clear();
    w.aciklamatxt->setPlainText(QStringLiteral("KİRA"));
    w.tutartxt->setFocus();
    // Seven characters fit within the limit, so only the match with a product's barcode gets this
    // entry refused.
    QTest::keyClicks(w.tutartxt, QStringLiteral("2812345"));
    QTest::keyClick(w.tutartxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{
                 QStringLiteral("TUTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). TUTAR "
                                "OLARAK ALINMADI VE SİLİNDİ. TUTAR 2812345 İSE YENİDEN YAZIP \"ONAYLA\" "
                                "DÜĞMESİYLE ALIN.")});
    QCOMPARE(w.tutartxt->text(), QString());
    // Confirming the emptied amount then gives the usual missing-amount warning, and nothing is
    // saved.
    w.Button1->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("LÜTFEN TUTAR YAZIN!"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("0"));
}

// --- register status ------------------------------------------------------------------------

void TestKasaPencereleri::durumListele()
{
    // Loads the fixture's sales, payments and movements.
    kasafikstur::yukle(*m_folder);
    kasaraporu w(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("DETAYLI KASA RAPORLAMASI"));
    // Every figure shows "0,00" before the first listing.
    for (QLabel *l : {w.toplamsatislbl, w.nakitsatislbl, w.kasaparagirlbl, w.kasaparaciklbl, w.sondurumlbl})
        QCOMPARE(l->text(), QStringLiteral("0,00"));
    // Both ends of the range on the fixture day. Button6 lists.
    w.DTPicker2->setDate(kasafikstur::Gun);
    w.DTPicker3->setDate(kasafikstur::Gun);
    w.Button6->click();
    // Status is cash sales plus money in minus money out: 100,00 + 212,50 − 350,50 = −38,00. Total
    // sales do not enter it.
    QCOMPARE(w.toplamsatislbl->text(), QStringLiteral("1.399,50"));
    QCOMPARE(w.nakitsatislbl->text(), QStringLiteral("100,00"));
    QCOMPARE(w.kasaparagirlbl->text(), QStringLiteral("212,50"));
    QCOMPARE(w.kasaparaciklbl->text(), QStringLiteral("350,50"));
    QCOMPARE(w.sondurumlbl->text(), QStringLiteral("-38,00"));
    // A first day after the last one: zeros everywhere.
    w.DTPicker2->setDate(kasafikstur::Gun.addDays(1));
    w.Button6->click();
    for (QLabel *l : {w.toplamsatislbl, w.nakitsatislbl, w.kasaparagirlbl, w.kasaparaciklbl, w.sondurumlbl})
        QCOMPARE(l->text(), QStringLiteral("0,00"));
}

void TestKasaPencereleri::durumEnterIleListelenir()
{
    kasafikstur::yukle(*m_folder);
    kasaraporu w(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    w.show();
    QApplication::setActiveWindow(&w);
    // Waits for activation so key events reach the focused picker.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.DTPicker2->setFocus();
    // Enter lists with the default range (both pickers on the fixed clock's day), giving the same
    // −38,00 as durumListele.
    QTest::keyClick(w.DTPicker2, Qt::Key_Return);
    QCOMPARE(w.sondurumlbl->text(), QStringLiteral("-38,00"));
    // Esc closes the status window.
    QTest::keyClick(w.DTPicker2, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestKasaPencereleri::durumDokumu()
{
    kasafikstur::yukle(*m_folder);
    kasaraporu w(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    // Start one day earlier. That day adds 7,00 to both total and cash sales (1.406,50, 107,00),
    // so the status becomes 107,00 + 212,50 − 350,50 = −31,00. Listing comes before printing.
    w.DTPicker2->setDate(kasafikstur::Gun.addDays(-1));
    w.Button6->click();
    w.Button2->click();
    // No warning box when every figure could be had.
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    const QMap<QString, QStringList> m = memolar(hazir);
    // Memo names come from the report layout: 114 total sales, 120 cash, 118 money in, 119 money
    // out, 115 status, 116 and 117 the range's first and last day.
    QCOMPARE(m.value("Memo114"), QStringList{"1.406,50"});
    QCOMPARE(m.value("Memo120"), QStringList{"107,00"});
    QCOMPARE(m.value("Memo118"), QStringList{"212,50"});
    QCOMPARE(m.value("Memo119"), QStringList{"350,50"});
    QCOMPARE(m.value("Memo115"), QStringList{"-31,00"});
    QCOMPARE(m.value("Memo116"), QStringList{"14.03.2026"});
    QCOMPARE(m.value("Memo117"), QStringList{"15.03.2026"});

    // Writing the PDF and searching its text checks what is actually drawn, not only the memo
    // contents.
    const QString pdf = m_folder->file(QStringLiteral("kasa.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    const QString metin = pdfText(pdf);
    for (const char *parca :
         {"KASA RAPORU", "Toplam Satış:", "1.406,50", "Nakit Satış:", "107,00", "Kasa Para Giriş:", "212,50",
          "Kasa Para Çıkış:", "350,50", "SON DURUM:", "-31,00", "14.03.2026", "15.03.2026"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + "\n" + metin));
    // Saves a page image under the test output path for inspection. Only the save's success is
    // checked.
    QVERIFY(rapor::sayfaResmi(hazir.sayfalar.at(0), 60)
                .save(testOutputPath(QStringLiteral("kasa_rapor_net.png"))));
}

void TestKasaPencereleri::durumDokumuListelemeden()
{
    kasafikstur::yukle(*m_folder);
    kasaraporu w(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    // Printing without listing first prints the labels as they stand: all zeros, with both dates
    // on the default day. It does not read the database again, even though the fixture holds data.
    w.Button2->click();
    const QMap<QString, QStringList> m = memolar(onizlenenRapor());
    for (const char *memo : {"Memo114", "Memo115", "Memo118", "Memo119", "Memo120"})
        QCOMPARE(m.value(memo), QStringList{"0,00"});
    QCOMPARE(m.value("Memo116"), QStringList{"15.03.2026"});
    QCOMPARE(m.value("Memo117"), QStringList{"15.03.2026"});
}

void TestKasaPencereleri::durumAralikDisi_data()
{
    // What the day holds: sale lines, a payment's cash part and money in; the figures as shown, and
    // what the box says first.
    QTest::addColumn<QStringList>("satislar");
    // Money-in amounts as stored text, one movement each.
    QTest::addColumn<QStringList>("girisler");
    QTest::addColumn<QStringList>("rakamlar"); // sales, cash, money in, status
    QTest::addColumn<QString>("kutu");
    // Three sale lines of 400 trillion: their sum has no value.
    const QString dortYuz = QStringLiteral("400.000.000.000.000,00");
    // Sales stay empty with a box starting "SAYI ÇOK BÜYÜK". Cash 12,50 (from the payment), money
    // in 0,00 and status 12,50 + 0 − 0 = 12,50 are still shown, since the status does not use
    // total sales.
    QTest::newRow("a sum past the range") << QStringList{dortYuz, dortYuz, dortYuz} << QStringList{}
                                          << QStringList{"", "12,50", "0,00", "12,50"} << "SAYI ÇOK BÜYÜK";
    // A money-in amount another program wrote with a point: never left out of the figures unseen.
    QTest::newRow("an amount that is no number")
        << QStringList{QStringLiteral("2")} << QStringList{QStringLiteral("12.5"), QStringLiteral("10")}
        << QStringList{"2,00", "12,50", "", ""}
        << "1 KAYDIN TUTARI SAYI DEĞİL (İLKİ: 12.5). KASA DURUMU HESAPLANAMIYOR.";
}

void TestKasaPencereleri::durumAralikDisi()
{
    // A figure that cannot be had stays empty, a box says why, and the printout is refused; the
    // other figures are shown.
    QFETCH(QStringList, satislar);
    QFETCH(QStringList, girisler);
    QFETCH(QStringList, rakamlar);
    QFETCH(QString, kutu);
    // Every record is dated at one moment inside the listed day.
    const QString an = QStringLiteral("15.03.2026 10:00:00");
    for (const QString &t : satislar)
        QVERIFY(m_folder->yaz(satis::SatisSatiri{.tutar = t, .tarih = an, .id = QStringLiteral("SATIS")}));
    // One payment whose cash part "12,5" is the source of the 12,50 cash figure in both rows.
    QVERIFY(m_folder->yaz(satiryazici::Odeme{.islemtarihi = an, .nakitodemetutari = QStringLiteral("12,5")}));
    // Money-in movements on the listed day.
    for (const QString &t : girisler)
        kasafikstur::hareketEkle(*m_folder, QStringLiteral("PARA GIRIS"), t, QStringLiteral("15.03.2026"));
    kasaraporu w(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    w.DTPicker2->setDate(QDate(2026, 3, 15));
    w.DTPicker3->setDate(QDate(2026, 3, 15));
    w.Button6->click();
    // In the second row, "12.5" does not read as a number, so money in and status stay empty while
    // sales 2,00 and cash 12,50 still show. The box counts the bad records and names the first
    // one.
    QCOMPARE((QStringList{w.toplamsatislbl->text(), w.nakitsatislbl->text(), w.kasaparagirlbl->text(),
                          w.sondurumlbl->text()}),
             rakamlar);
    // Listing gives exactly one box.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->boxes.at(0).text.startsWith(kutu), qPrintable((*m_platform)->boxes.at(0).text));
    // The printout is then refused with a second box, and nothing is started.
    w.Button2->click();
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY((*m_platform)->boxes.at(1).text.contains(QStringLiteral("DÖKÜM ALINMADI")));
    QVERIFY((*m_platform)->started.isEmpty());
}

void TestKasaPencereleri::durumBaglantisiz()
{
    // The database cannot be opened (a file that is no database in its place): one box at the
    // opening and one for the listing, not one per figure; the figures stay empty, never zeros,
    // and the printout is refused.
    kasafikstur::yukle(*m_folder);
    QFile veri(m_folder->file(QStringLiteral("data.pvx")));
    // Truncate, so none of the old file is left behind the 8192 bytes of 'x'.
    QVERIFY(veri.open(QIODevice::WriteOnly | QIODevice::Truncate));
    veri.write(QByteArray(8192, 'x'));
    veri.close();
    kasaraporu w(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    // The constructor already tries to read, shows one box and leaves every figure empty.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    const QList<QLabel *> rakamlar{w.toplamsatislbl, w.nakitsatislbl, w.kasaparagirlbl, w.kasaparaciklbl,
                                   w.sondurumlbl};
    for (QLabel *l : rakamlar)
        QCOMPARE(l->text(), QString());
    // Listing adds exactly one more box, and the figures stay empty.
    w.Button6->click();
    QCOMPARE((*m_platform)->boxes.size(), 2);
    for (QLabel *l : rakamlar)
        QCOMPARE(l->text(), QString());
    // The printout gives a third box with a fixed text and starts nothing.
    w.Button2->click();
    QCOMPARE((*m_platform)->boxes.size(), 3);
    QCOMPARE((*m_platform)->boxes.at(2).text, QStringLiteral("KASA DURUMU OKUNAMADI. DÖKÜM ALINMADI."));
    QVERIFY((*m_platform)->started.isEmpty());
}

// --- movement list --------------------------------------------------------------------------

void TestKasaPencereleri::listeSatirlari()
{
    kasafikstur::yukle(*m_folder);
    // An extra money-in dated before the fixture day, with a CR-LF inside its description.
    kasafikstur::hareketEkle(*m_folder, QStringLiteral("PARA GIRIS"), QStringLiteral("1500"),
                             QStringLiteral("02.01.2026"), QStringLiteral("İKİ\r\nSATIR"));
    kasaaciklama w(QStringLiteral("FİRMA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("KASA PARA GİRİŞ VE ÇIKIŞLARI"));
    QVector<QStringList> satirlar;
    QStringList simgeler;
    // Collects each row's texts and whether column 0 carries an icon.
    for (QTreeWidgetItem *oge : w.ListView1->rows()) {
        satirlar << satirMetinleri(oge);
        simgeler << (oge->icon(0).isNull() ? QStringLiteral("-") : QStringLiteral("simge"));
    }
    // The CR-LF pair shows as one blank. Amounts are reformatted with a thousands point and two
    // decimals ("1500" → "1.500,00"). The earlier-dated row heads the list although it was entered
    // last.
    QCOMPARE(satirlar, (QVector<QStringList>{
                           {"PARA GIRIS", "İKİ SATIR", "1.500,00", "02.01.2026", "KASİYER"},
                           {"PARA GIRIS", "SABAH AÇILIŞ", "200,00", "15.03.2026", "KASİYER"},
                           {"PARA GIRIS", "BOZUK PARA", "12,50", "15.03.2026", "KASİYER"},
                           {"PARA CIKIS", "KİRA ÖDEMESİ", "350,50", "15.03.2026", "MÜDÜR"},
                           {"DIGER", "AÇIKLAMA", "5,00", "15.03.2026", "KASİYER"},
                           {"PARA CIKIS", "BANKAYA", "1.000,00", "16.03.2026", "KASİYER"},
                       }));
    // Only the DIGER row, which is neither money in nor money out, has no icon.
    QCOMPARE(simgeler, (QStringList{"simge", "simge", "simge", "simge", "-", "simge"}));
    // Each row carries its key: the two-line movement was entered last.
    QCOMPARE(ListeGorunumu::tag(w.ListView1->rows().at(0)).toString(),
             m_folder->value(QStringLiteral("SELECT max(otokod) FROM KASA")));
    // Money in: 1.500 + 200 + 12,50 = 1.712,50. Money out: 350,50 + 1.000 = 1.350,50. DIGER's 5,00
    // counts in neither. With nothing ticked, csayi shows the plain row count.
    QCOMPARE(w.toplamgirislbl->text(), QStringLiteral("1.712,50"));
    QCOMPARE(w.toplamcikislbl->text(), QStringLiteral("1.350,50"));
    QCOMPARE(w.csayi->text(), QStringLiteral("6"));
}

void TestKasaPencereleri::listeOkunamayanTutar()
{
    // A money-in amount another program wrote with a point is listed as stored; the money-in total
    // stays empty with a box naming the movement, never summed without it, and the printout is
    // refused.
    kasafikstur::yukle(*m_folder);
    kasafikstur::hareketEkle(*m_folder, QStringLiteral("PARA GIRIS"), QStringLiteral("12.5"),
                             QStringLiteral("16.03.2026"), QStringLiteral("ELDEN"));
    kasaaciklama w(QStringLiteral("FİRMA"));
    // The stored "12.5" is listed verbatim, not reformatted.
    QCOMPARE(satirMetinleri(w.ListView1->rows().last()),
             (QStringList{"PARA GIRIS", "ELDEN", "12.5", "16.03.2026", "KASİYER"}));
    QCOMPARE(w.toplamgirislbl->text(), QString());
    // The money-out total is still computed, since the bad record is a money-in one.
    QCOMPARE(w.toplamcikislbl->text(), QStringLiteral("1.350,50"));
    // The box gives the count of bad records and the first one's amount, date and description.
    QCOMPARE(
        (*m_platform)->boxTexts(),
        QStringList{"1 KAYDIN TUTARI SAYI DEĞİL (İLKİ: 12.5, 16.03.2026 ELDEN). TOPLAMLAR HESAPLANAMIYOR."});
    // Ticking a row shows the refusal comes from the missing total, not from an empty selection.
    w.ListView1->rows().at(1)->setCheckState(0, Qt::Checked);
    w.Button2->click();
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY((*m_platform)->boxes.at(1).text.contains(QStringLiteral("DÖKÜM ALINMADI")));
    QVERIFY((*m_platform)->started.isEmpty());
}

void TestKasaPencereleri::isaretSayisi()
{
    kasafikstur::yukle(*m_folder);
    kasaaciklama w(QStringLiteral("FİRMA"));
    // Ticking switches csayi to ticked/total: two of five.
    w.ListView1->rows().at(0)->setCheckState(0, Qt::Checked);
    w.ListView1->rows().at(3)->setCheckState(0, Qt::Checked);
    QCOMPARE(w.csayi->text(), QStringLiteral("2/5"));
    w.tumunusec->click();
    QCOMPARE(w.csayi->text(), QStringLiteral("5/5"));
    // After releasing all ticks it stays in ticked/total form as "0/5", not the plain count.
    w.tumunubirak->click();
    QCOMPARE(w.csayi->text(), QStringLiteral("0/5"));
    w.ListView1->rows().at(1)->setCheckState(0, Qt::Checked);
    // Reloading clears the ticks and returns csayi to the plain count.
    w.KasaAciklamaYukle();
    QCOMPARE(w.csayi->text(), QStringLiteral("5"));
    QCOMPARE(w.ListView1->checkedCount(), 0);
}

void TestKasaPencereleri::listeDokumu()
{
    kasafikstur::yukle(*m_folder);
    kasaaciklama w(QStringLiteral("KÖŞE BAKKAL"));
    // Ticked in reverse order to show the printout keeps list order.
    w.ListView1->rows().at(3)->setCheckState(0, Qt::Checked);
    w.ListView1->rows().at(1)->setCheckState(0, Qt::Checked);
    w.Button2->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    const QMap<QString, QStringList> m = memolar(hazir);
    // The ticked rows in list order; the totals and count of the whole list.
    QCOMPARE(m.value("Memo1001"), (QStringList{"PARA GIRIS", "DIGER"}));
    QCOMPARE(m.value("Memo1002"), (QStringList{"BOZUK PARA", "AÇIKLAMA"}));
    QCOMPARE(m.value("Memo1003"), (QStringList{"12,50", "5,00"}));
    QCOMPARE(m.value("Memo1004"), (QStringList{"15.03.2026", "15.03.2026"}));
    QCOMPARE(m.value("Memo1005"), (QStringList{"KASİYER", "KASİYER"}));
    // Memo44 money-in total, Memo19 money-out total, Memo47 the tick count, Memo8 the firm name
    // given to the constructor.
    QCOMPARE(m.value("Memo44"), QStringList{"212,50"});
    QCOMPARE(m.value("Memo19"), QStringList{"1.350,50"});
    QCOMPARE(m.value("Memo47"), QStringList{"2/5"});
    QCOMPARE(m.value("Memo8"), QStringList{"KÖŞE BAKKAL"});

    const QString pdf = m_folder->file(QStringLiteral("hareket.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    const QString metin = pdfText(pdf);
    for (const char *parca : {"KÖŞE BAKKAL", "KASA PARA GİRİŞ VE ÇIKIŞLARI", "BOZUK PARA", "12,50", "DIGER",
                              "Toplam Giriş:", "212,50", "Toplam Çıkış:", "1.350,50", "2/5"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + "\n" + metin));
    // The unticked KİRA ÖDEMESİ row is not printed.
    QVERIFY(!metin.contains(QStringLiteral("KİRA ÖDEMESİ")));
    QVERIFY(rapor::sayfaResmi(hazir.sayfalar.at(0), 60)
                .save(testOutputPath(QStringLiteral("kasagiriscikis.png"))));

    // Nothing ticked: no rows, the totals still there.
    w.tumunubirak->click();
    // Printing with nothing ticked is not refused. The report has no rows but keeps the totals.
    w.Button2->click();
    const QMap<QString, QStringList> bos = memolar(onizlenenRapor());
    QVERIFY(bos.value("Memo1001").isEmpty());
    QCOMPARE(bos.value("Memo44"), QStringList{"212,50"});
}

void TestKasaPencereleri::uzunAciklamaTekSatirda()
{
    // Start and tail of a long description. Only the start may appear in the PDF.
    const QString bas = QStringLiteral("TEDARİKÇİYE ÖDEME: ÖZ GÜVEN GIDA LTD. ŞTİ.");
    const QString son = QStringLiteral("AY SONUNDA ÖDENECEK");
    // One money-out movement, with no fixture loaded, whose description is much longer than its
    // column.
    kasafikstur::hareketEkle(*m_folder, QStringLiteral("PARA CIKIS"), QStringLiteral("1250"),
                             QStringLiteral("15.03.2026"),
                             bas +
                                 QStringLiteral(" NİSAN AYI SÜT, YOĞURT VE PEYNİR FATURASI (FATURA NO "
                                                "2024-000123, VADE 15.05.2024, KALAN BORÇ ") +
                                 son + QLatin1Char(')'),
                             QStringLiteral("MÜDÜR"));
    kasaaciklama w(QStringLiteral("KÖŞE BAKKAL"));
    QCOMPARE(w.ListView1->rows().size(), 1);
    w.ListView1->rows().at(0)->setCheckState(0, Qt::Checked);
    w.Button2->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor hazir = onizlenenRapor();
    const QString pdf = m_folder->file(QStringLiteral("uzun.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    // The description cut to its column with an ellipsis, and the row's amount, date and user on
    // its line, as pdftotext lays the page out.
    const QStringList satirlar = pdfText(pdf).split(QLatin1Char('\n'));
    // Finds the PDF text line that holds the description's start.
    const auto satir =
        std::find_if(satirlar.cbegin(), satirlar.cend(), [&](const QString &s) { return s.contains(bas); });
    QVERIFY2(satir != satirlar.cend(), qPrintable(satirlar.join(u'\n')));
    for (const char *parca : {"PARA CIKIS", "…", "1.250,00", "15.03.2026", "MÜDÜR"})
        QVERIFY2(satir->contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + "\n" + *satir));
    // The ellipsis comes before the amount, so the amount is on the same line after the cut
    // description.
    QVERIFY2(satir->indexOf(QStringLiteral("…")) < satir->indexOf(QStringLiteral("1.250,00")),
             qPrintable(*satir));
    // The tail appears nowhere in the PDF text.
    QVERIFY2(!satirlar.join(u'\n').contains(son), qPrintable(satirlar.join(u'\n')));
    // The row kept its own height: the summary's first line follows at once.
    const auto ozet = std::find_if(
        satir, satirlar.cend(), [](const QString &s) { return s.contains(QStringLiteral("Toplam Giriş:")); });
    QVERIFY(ozet != satirlar.cend());
    // Every line between the row and the summary must be blank.
    for (auto i = satir + 1; i != ozet; ++i)
        QVERIFY2(i->trimmed().isEmpty(), qPrintable(*i));
}

void TestKasaPencereleri::silmeSifreIle_data()
{
    // Typed password, expected box texts in order, and whether the ticked rows get deleted.
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<bool>("silinir");
    // An empty entry asks for the password.
    QTest::newRow("empty") << "" << QStringList{"SÜPER ADMİN ŞİFRESİNİ GİRİN!"} << false;
    // The check is case-sensitive.
    QTest::newRow("letter case differs")
        << "gizli7" << QStringList{"SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"} << false;
    QTest::newRow("wrong") << "908172" << QStringList{"SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"} << false;
    // The right password: no box, and the rows are deleted.
    QTest::newRow("right") << Sifre << QStringList{} << true;
}

void TestKasaPencereleri::silmeSifreIle()
{
    QFETCH(QString, yazilan);
    QFETCH(bool, silinir);
    kasafikstur::yukle(*m_folder);
    kasaaciklama w(QStringLiteral("FİRMA"));
    w.show();
    QApplication::setActiveWindow(&w);
    // Takes the row pointers before any deletion. The two keys are read from them.
    const QList<QTreeWidgetItem *> satirlar = w.ListView1->rows();
    satirlar.at(0)->setCheckState(0, Qt::Checked);
    satirlar.at(3)->setCheckState(0, Qt::Checked);
    // Keys of the ticked rows 0 (SABAH AÇILIŞ, 200,00) and 3 (DIGER, 5,00) in fixture order.
    const QString silinecek1 = ListeGorunumu::tag(satirlar.at(0)).toString();
    const QString silinecek2 = ListeGorunumu::tag(satirlar.at(3)).toString();

    // Button3 only opens the password panel Picture2, with an empty field. Nothing is deleted yet.
    w.Button3->click();
    QVERIFY(w.Picture2->isVisibleTo(&w));
    QCOMPARE(w.adminsifretxt->text(), QString());
    QTest::keyClicks(w.adminsifretxt, yazilan);
    // Return submits the password.
    QTest::keyClick(w.adminsifretxt, Qt::Key_Return);
    QTEST((*m_platform)->boxTexts(), "mesajlar");
    const QString sayi = QStringLiteral("SELECT count(*) FROM KASA WHERE otokod IN (?, ?)");
    if (silinir) {
        // Both ticked rows are gone and three remain. Money in becomes 212,50 − 200,00 = 12,50.
        // Money out is unchanged because DIGER counts in neither total. The panel hides and its
        // field is emptied.
        QCOMPARE(m_folder->value(sayi, {silinecek1, silinecek2}), QStringLiteral("0"));
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("3"));
        QCOMPARE(w.ListView1->topLevelItemCount(), 3);
        QCOMPARE(w.csayi->text(), QStringLiteral("3"));
        QCOMPARE(w.toplamgirislbl->text(), QStringLiteral("12,50"));
        QCOMPARE(w.toplamcikislbl->text(), QStringLiteral("1.350,50"));
        QVERIFY(!w.Picture2->isVisibleTo(&w));
        QCOMPARE(w.adminsifretxt->text(), QString());
    } else {
        // Both rows remain. The panel stays open with the typed text, and both ticks are kept for
        // another try.
        QCOMPARE(m_folder->value(sayi, {silinecek1, silinecek2}), QStringLiteral("2"));
        QVERIFY(w.Picture2->isVisibleTo(&w));
        QCOMPARE(w.adminsifretxt->text(), yazilan);
        QCOMPARE(w.ListView1->checkedCount(), 2);
        // The panel's close button hides it without deleting anything.
        w.Image2->click();
        QVERIFY(!w.Picture2->isVisibleTo(&w));
        // All five fixture rows are still there.
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("5"));
    }
}

void TestKasaPencereleri::bosListedeSilinmez()
{
    // No fixture loaded, so the list is empty.
    kasaaciklama w(QStringLiteral("FİRMA"));
    // Delete on an empty list warns and does not open the password panel.
    w.Button3->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("LİSTEDE İŞLEM YOK!")});
    // This title ends with an exclamation mark, unlike the movement window's UYARI.
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("UYARI!"));
    QVERIFY(!w.Picture2->isVisibleTo(&w));
    // Button9 on the empty list answers that there is nothing to delete.
    w.Button9->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SİLİNECEK İŞLEM YOK!"));
}

// --- register names ------------------------------------------------------------------------

void TestKasaPencereleri::kasaEkleVeSil()
{
    KasaEkle w;
    QCOMPARE(w.windowTitle(), QStringLiteral("KASA EKLE"));
    // One name added twice. Duplicates are not refused.
    for (const char *ad : {"şube kasası", "merkez kasa", "merkez kasa"}) {
        w.kasatxt->setText(QString::fromUtf8(ad));
        w.Button10->click();
    }
    QStringList adlar;
    for (QTreeWidgetItem *oge : w.ListView1->rows())
        adlar << oge->text(0);
    // Names are stored upper-cased by Turkish letter rules (ş → Ş, ı → I) and listed by name, not
    // in entry order, with both duplicates kept.
    QCOMPARE(adlar, (QStringList{"MERKEZ KASA", "MERKEZ KASA", "ŞUBE KASASI"}));
    // Each add asks once. With no answer queued, each went ahead, and the name box is emptied
    // afterwards.
    QCOMPARE((*m_platform)->boxTexts(), (QStringList(3, QStringLiteral("KASA EKLENSİN Mİ?"))));
    QCOMPARE(w.kasatxt->text(), QString());

    // Select the second row. The first delete is answered No: the box names the register and
    // nothing is removed.
    w.ListView1->setCurrentItem(w.ListView1->rows().at(1));
    (*m_platform)->answers.enqueue(Answer::No);
    w.Button11->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("MERKEZ KASA SİLİNSİN Mİ?"));
    QCOMPARE(w.ListView1->topLevelItemCount(), 3);
    // Selected again and deleted with no answer queued. One MERKEZ KASA goes, and the remaining
    // two stay in entry order in the table.
    w.ListView1->setCurrentItem(w.ListView1->rows().at(1));
    w.Button11->click();
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT kasa_adi FROM KASALAR ORDER BY otokod")),
             (QVector<QStringList>{{"ŞUBE KASASI"}, {"MERKEZ KASA"}}));
    QCOMPARE(w.ListView1->topLevelItemCount(), 2);

    // An empty name is refused.
    w.Button10->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("KASA ADI YAZINIZ."));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI"));
}

void TestKasaPencereleri::enterSilmeyiSorar()
{
    kasafikstur::yukle(*m_folder);
    // One register, so the list has a single row for Enter to target.
    QVERIFY(m_folder->exec(QStringLiteral("INSERT INTO KASALAR (kasa_adi) VALUES ('ANA KASA')")));
    KasaEkle w;
    w.show();
    QApplication::setActiveWindow(&w);
    // Button11 (delete) is the default button, so Enter in the name box presses delete, not add.
    QCOMPARE(w.defaultButton(), w.Button11);
    w.kasatxt->setFocus();
    QTest::keyClicks(w.kasatxt, QStringLiteral("ikinci"));
    // Enter presses "&Sil": it asks about the selected register, and Enter answers No.
    (*m_platform)->answers.enqueue(Answer::No);
    QTest::keyClick(w.kasatxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("ANA KASA SİLİNSİN Mİ?")});
    // The question is asked with No as its default answer.
    QVERIFY((*m_platform)->boxes.last().defaultNo);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT kasa_adi FROM KASALAR ORDER BY otokod")),
             (QVector<QStringList>{{"ANA KASA"}}));
    QCOMPARE(w.ListView1->topLevelItemCount(), 1);
    // The typed name is left untouched.
    QCOMPARE(w.kasatxt->text(), QStringLiteral("ikinci"));
}

void TestKasaPencereleri::kasaEklemeHayir()
{
    KasaEkle w;
    w.kasatxt->setText(QStringLiteral("yedek"));
    (*m_platform)->answers.enqueue(Answer::No);
    // Even after No the name box is emptied, and nothing is stored.
    w.Button10->click();
    QCOMPARE(w.kasatxt->text(), QString());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASALAR")), QStringLiteral("0"));
}

void TestKasaPencereleri::bosListedeSilYok()
{
    KasaEkle w;
    // Delete with an empty list and no selection shows no box at all.
    w.Button11->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
}

// QTEST_MAIN supplies main, creating the QApplication and running the slots. The moc include
// provides the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TestKasaPencereleri)
#include "tst_kasapencereleri.moc"
