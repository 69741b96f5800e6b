/*
 * Drives the firma_adi and firmailetisimfrm windows with scripted answers, clicks and key presses,
 * then checks what the scripted platform recorded (box texts, titles, icons, exit codes, sounds)
 * and what was written to FIRMA_ADI. Answers are queued before a window asks, in the order its
 * boxes will take them. A sistemegirfrm built after a save shows that the stored values reach the
 * next sign-in, while one built before keeps what it loaded. The folder starts with the firm name
 * "VELOSTRA MARKET", which every unsaved case expects to find unchanged.
 */
#include "platform/scripted.h"
#include "startup/firma_adi.h"
#include "startup/firmailetisimfrm.h"
#include "startup/sistemegirfrm.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/programdancik.h"

#include <QPlainTextEdit>
#include <QTest>

class TestFirma : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void cleanup();
    void firmName_data();
    void firmName();
    void firmNameLeaveWithoutSaving();
    void firmNameReachesNextSignIn();
    void contactDetailsLoadSaveAndNextSignIn();
    void contactDetailsSavedTwiceOrDiscarded();
    void contactAddressTakesLineBreaksFromTheKeyboard();
    void failedSaveSaysSo_data();
    void failedSaveSaysSo();

private:
    // There is no WHERE clause here, so this reads correctly only while FIRMA_ADI holds the single
    // row the folder starts with.
    QString firmaAdi() const { return m_folder->value(QStringLiteral("SELECT firma FROM FIRMA_ADI")); }
};

void TestFirma::cleanup()
{
    // The hook is reset to an empty function so that no later case can call the lambda from
    // firmName, which captures that case's local counter by reference.
    StunAnaKaydetAyarla({});
    PencereTesti::cleanup();
}

void TestFirma::firmName_data()
{
    // Columns: the text typed, the answer queued for the question, the expected box texts in
    // order, the name stored afterwards, and whether the save ends the program.
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<int>("cevap");
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<QString>("saklanan");
    QTest::addColumn<bool>("biter");

    const QString soru = QStringLiteral("YENİ FİRMA ADI ONAYLANSIN MI?");
    const QString tamam =
        QStringLiteral("YENİ FİRMA ADI KAYDEDİLDİ. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN!");
    // The empty name is refused before any question is asked, so the queued Yes is never used and
    // the name stays "VELOSTRA MARKET".
    QTest::newRow("empty") << "" << int(platform::Answer::Yes) << QStringList{"FİRMA ADINI BOŞ BIRAKTINIZ!"}
                           << "VELOSTRA MARKET" << false;
    QTest::newRow("answered No") << "ÇİÇEK MARKET" << int(platform::Answer::No) << QStringList{soru}
                                 << "VELOSTRA MARKET" << false;
    QTest::newRow("saved") << "ÇİÇEK MARKET" << int(platform::Answer::Yes) << QStringList{soru, tamam}
                           << "ÇİÇEK MARKET" << true;
    // The name is not trimmed: three blanks count as a name and are stored exactly as typed.
    QTest::newRow("blanks only are a name")
        << "   " << int(platform::Answer::Yes) << QStringList{soru, tamam} << "   " << true;
    // The apostrophe must be stored unchanged, which it would not be if the name were pasted into
    // the SQL text unescaped.
    QTest::newRow("apostrophe") << "Ali'nin Yeri" << int(platform::Answer::Yes) << QStringList{soru, tamam}
                                << "Ali'nin Yeri" << true;
}

void TestFirma::firmName()
{
    QFETCH(QString, yazilan);
    QFETCH(int, cevap);
    QFETCH(QStringList, kutular);
    QFETCH(QString, saklanan);
    QFETCH(bool, biter);
    // This setup makes the sounds count below equal 1 exactly when a save finishes the program.
    kapanisSesiKoy(*m_folder);
    int kaydedilen = 0;
    StunAnaKaydetAyarla([&] { ++kaydedilen; });
    (*m_platform)->answers.enqueue(platform::Answer(cevap));
    firma_adi w;
    w.show();
    // The window opens with an empty box, not with the current name.
    QCOMPARE(w.Text1->text(), QString());
    w.Text1->setText(yazilan);
    w.Text1->setFocus();
    // Return in Text1 starts the save, the same as the button.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(), kutular);
    QCOMPARE(firmaAdi(), saklanan);
    // A finished save ends the program with code 0; every other outcome records no exit at all.
    QCOMPARE((*m_platform)->exitCodes, biter ? QList<int>{0} : QList<int>{});
    QCOMPARE(kaydedilen, biter ? 1 : 0);
    QCOMPARE((*m_platform)->sounds.size(), biter ? 1 : 0);
    // This condition singles out the "empty" row, whose only box is the critical warning, after
    // which focus goes back to Text1.
    if (kutular.size() == 1 && yazilan.isEmpty()) {
        QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
        QCOMPARE(w.focusWidget(), w.Text1);
    }
    if (biter) {
        // The question box has no title, and the success box that follows it is titled "BAŞARILI".
        QCOMPARE((*m_platform)->boxes.first().title, QString());
        QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("BAŞARILI"));
        QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Information);
    } else {
        // When nothing is saved, the typed text stays in the box so the user can correct it.
        QCOMPARE(w.Text1->text(), yazilan);
    }
}

void TestFirma::firmNameLeaveWithoutSaving()
{
    (*m_platform)->answers.enqueue(platform::Answer::No);
    firma_adi w;
    w.show();
    w.Text1->setText(QStringLiteral("YENİ AD"));
    // The click asks the question and takes the queued No, so the window stays open with the text
    // it holds.
    w.jcbutton6->click();
    // Esc after a No ends the program without saving.
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(firmaAdi(), QStringLiteral("VELOSTRA MARKET"));
    // The window has no close box.
    w.close();
    QVERIFY(w.isVisible());
}

// Neither window is shown; constructing a sistemegirfrm is enough for it to load the firm data
// into its firma member.
void TestFirma::firmNameReachesNextSignIn()
{
    sistemegirfrm ilkCalisma;
    QCOMPARE(ilkCalisma.firma.firma_adimiz, QStringLiteral("VELOSTRA MARKET"));
    firma_adi w;
    w.Text1->setText(QStringLiteral("GÜNEŞ BAKKAL"));
    // No answer is queued, and the case still expects the save to go through and exit with code 0.
    w.jcbutton6->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    // The running sign-in keeps what it loaded; the next start reads the new name.
    QCOMPARE(ilkCalisma.firma.firma_adimiz, QStringLiteral("VELOSTRA MARKET"));
    sistemegirfrm sonrakiCalisma;
    QCOMPARE(sonrakiCalisma.firma.firma_adimiz, QStringLiteral("GÜNEŞ BAKKAL"));
}

void TestFirma::contactDetailsLoadSaveAndNextSignIn()
{
    m_folder->exec(QStringLiteral("UPDATE FIRMA_ADI SET ceptel='0532 000', vd='Kadıköy' WHERE id='FIRMA'"));
    firmailetisimfrm w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("FİRMA İLETİŞİM BİLGİLERİ"));
    QCOMPARE(w.cepteltxt->text(), QStringLiteral("0532 000"));
    QCOMPARE(w.vdtxt->text(), QStringLiteral("Kadıköy"));
    QCOMPARE(w.firmaaditxt->text(), QStringLiteral("VELOSTRA MARKET"));
    // The firm name is loaded into a hidden box and is written back unchanged; the row check below
    // still finds "VELOSTRA MARKET".
    QVERIFY(!w.firmaaditxt->isVisible());

    w.cepteltxt->setText(QStringLiteral(" 0533 111 "));
    w.isteltxt->setText(QStringLiteral("0212 222"));
    w.faksnotxt->setText(QStringLiteral("0212 333"));
    w.emailtxt->setText(QStringLiteral("bilgi@ornek.test"));
    w.websitetxt->setText(QStringLiteral("ornek.test"));
    w.adrestxt->setPlainText(QStringLiteral("Çarşı Sk. 5"));
    w.vdtxt->setText(QString());
    w.vnotxt->setText(QStringLiteral("1234567890"));
    w.ticnotxt->setText(QStringLiteral("T-99"));
    // Return in a single-line box confirms the whole form.
    QTest::keyClick(w.emailtxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(),
             (QStringList{QStringLiteral("FİRMA İLETİŞİM BİLGİLERİNİZ ONAYLANSIN MI?"),
                          QStringLiteral("AYARLARIN ETKİN OLMASI İÇİN PROGRAMI "
                                         "YENİDEN BAŞLATIN!")}));
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("BAŞARILI"));
    // Unlike firma_adi, a successful save here keeps the window open and does not end the program.
    QVERIFY(w.isVisible());
    QVERIFY((*m_platform)->exitCodes.isEmpty());

    const QVector<QStringList> rows =
        m_folder->rows(QStringLiteral("SELECT firma, ceptel, istel, faks, email, website, adres, vd, vno, "
                                      "ticno FROM FIRMA_ADI WHERE id='FIRMA'"));
    QCOMPARE(rows.size(), 1);
    // Values are stored untrimmed (" 0533 111 "), and the emptied vd becomes an empty string
    // rather than keeping its old value.
    QCOMPARE(rows[0],
             (QStringList{"VELOSTRA MARKET", " 0533 111 ", "0212 222", "0212 333", "bilgi@ornek.test",
                          "ornek.test", "Çarşı Sk. 5", "", "1234567890", "T-99"}));

    sistemegirfrm sonraki;
    QCOMPARE(sonraki.firma.firma_adimiz, QStringLiteral("VELOSTRA MARKET"));
    QCOMPARE(sonraki.firma.firmaceptel, QStringLiteral(" 0533 111 "));
    QCOMPARE(sonraki.firma.firmaadres, QStringLiteral("Çarşı Sk. 5"));
    QCOMPARE(sonraki.firma.firmavd, QString());
    QCOMPARE(sonraki.firma.firmaticno, QStringLiteral("T-99"));
}

void TestFirma::contactDetailsSavedTwiceOrDiscarded()
{
    (*m_platform)->answers.enqueue(platform::Answer::Yes);
    (*m_platform)->answers.enqueue(platform::Answer::Ok);
    (*m_platform)->answers.enqueue(platform::Answer::No);
    // Queue trace: the first click takes Yes for the question and Ok for the success box, and the
    // second takes No. The third click finds the queue empty and saves again, so the success text
    // is counted twice.
    firmailetisimfrm w;
    w.show();
    w.vnotxt->setText(QStringLiteral("111"));
    w.jcbutton6->click();
    w.vnotxt->setText(QStringLiteral("222"));
    w.jcbutton6->click(); // answered No
    QCOMPARE(m_folder->value(QStringLiteral("SELECT vno FROM FIRMA_ADI")), QStringLiteral("111"));
    w.jcbutton6->click(); // Yes again
    QCOMPARE(m_folder->value(QStringLiteral("SELECT vno FROM FIRMA_ADI")), QStringLiteral("222"));
    QCOMPARE((*m_platform)
                 ->boxTexts()
                 .count(QStringLiteral("AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN!")),
             2);
    // Esc discards the edits without a question and closes the window.
    w.vnotxt->setText(QStringLiteral("333"));
    // The box count is taken now so the test can prove that Esc adds no box.
    const int kutular = (*m_platform)->boxes.size();
    QTest::keyClick(w.vnotxt, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE((*m_platform)->boxes.size(), kutular);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT vno FROM FIRMA_ADI")), QStringLiteral("222"));
    QVERIFY((*m_platform)->exitCodes.isEmpty());
}

void TestFirma::contactAddressTakesLineBreaksFromTheKeyboard()
{
    firmailetisimfrm w;
    w.show();
    // The window must be active for the simulated keys to reach adrestxt.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.adrestxt->clear();
    w.adrestxt->setFocus();
    // Written line by line, Enter and Shift+Enter each start a line; nothing is asked meanwhile.
    QTest::keyClicks(w.adrestxt, QStringLiteral("Moda Cad. 7"));
    QTest::keyClick(w.adrestxt, Qt::Key_Return);
    QTest::keyClicks(w.adrestxt, QStringLiteral("Kadikoy"));
    QTest::keyClick(w.adrestxt, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(w.adrestxt, QStringLiteral("Istanbul"));
    QTest::keyClick(w.adrestxt, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY((*m_platform)->boxes.isEmpty());
    // Enter in any other box is "&Onayla".
    w.vnotxt->setFocus();
    QTest::keyClick(w.vnotxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts().value(0),
             QStringLiteral("FİRMA İLETİŞİM BİLGİLERİNİZ ONAYLANSIN MI?"));
    // Newlines are replaced with '|' to make them visible in the comparison. The final keypad
    // Enter also adds a line, so the stored address ends with a trailing newline, stored as
    // char(10).
    QCOMPARE(m_folder->value(QStringLiteral("SELECT replace(adres, char(10), '|') FROM FIRMA_ADI")),
             QStringLiteral("Moda Cad. 7|Kadikoy|Istanbul|"));
    // Opened again, the box shows the address line by line.
    firmailetisimfrm yeniden;
    // The stored text, trailing newline included, comes back unchanged.
    QCOMPARE(yeniden.adrestxt->toPlainText(), QStringLiteral("Moda Cad. 7\nKadikoy\nIstanbul\n"));
}

void TestFirma::failedSaveSaysSo_data()
{
    QTest::addColumn<QString>("pencere");
    // satirYok picks between deleting the FIRMA row and blocking writes to FIRMA_ADI; both must
    // end in the same failure report.
    QTest::addColumn<bool>("satirYok");
    QTest::newRow("firm name, write refused") << "firma_adi" << false;
    QTest::newRow("firm name, no row FIRMA") << "firma_adi" << true;
    QTest::newRow("contact details, write refused") << "firmailetisimfrm" << false;
    QTest::newRow("contact details, no row FIRMA") << "firmailetisimfrm" << true;
}

void TestFirma::failedSaveSaysSo()
{
    QFETCH(QString, pencere);
    QFETCH(bool, satirYok);
    // With no row to update, the save must still report a failure instead of a success.
    if (satirYok)
        m_folder->exec(QStringLiteral("DELETE FROM FIRMA_ADI"));
    else
        yazmayiEngelle(*m_folder, QStringLiteral("FIRMA_ADI"));
    if (pencere == QLatin1String("firma_adi")) {
        firma_adi w;
        w.show();
        w.Text1->setText(QStringLiteral("YENİ AD"));
        w.jcbutton6->click();
        // Not saved: no success, and the program does not end behind the user's back.
        QVERIFY((*m_platform)->exitCodes.isEmpty());
        QVERIFY(w.isVisible());
    } else {
        firmailetisimfrm w;
        w.show();
        w.vnotxt->setText(QStringLiteral("1"));
        w.jcbutton6->click();
        QVERIFY(w.isVisible());
    }
    // There are exactly two boxes: the yes/no question, then the failure box. Its text starts with
    // "KAYIT YAPILAMADI!" and may carry more, which is printed if the check fails.
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY((*m_platform)->boxes.first().yesNo);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("KAYIT YAPILAMADI!")),
             qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
}

// QTEST_MAIN creates the application and runs each private slot in turn. The moc include is needed
// because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestFirma)
#include "tst_firma.moc"
