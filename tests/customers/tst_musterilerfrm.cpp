// The customer windows driven through their controls: the add/edit window with its checks, the
// customer groups, and the customer list (search, state, delete guard, keys, menus, column
// widths, rates from a feed served on 127.0.0.1).

#include "chooser/urunseciniz.h"
#include "common/turkish.h"
#include "customers/hesap.h"
#include "customers/musteriborclualacakli.h"
#include "customers/musterieklefrm.h"
#include "customers/musterigrupfrm.h"
#include "customers/musterikarti.h"
#include "customers/musterilerfrm.h"
#include "customers/musterimodeli.h"
#include "customers/musteriraporfrm.h"
#include "platform/scripted.h"
#include "tests/announcements/kurbesleme.h"
#include "tests/customers/musterikoy.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/penceretesti.h"
#include "tests/support/yerelsunucu.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

namespace {

// Types text key by key, Turkish letters too (QTest::keyClicks takes Latin-1 only).
inline void yaz(QWidget *w, const QString &metin)
{
    // Each character goes to the widget as its own key event with no key code, only text, so the
    // widget's input filters judge every character one at a time; addWindowKeys relies on this to
    // see the code box drop letters and the name box drop double quotes.
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Reads the display text of every model column of one row, in column order. The tests take index 2
// as the name, 11 as the balance and 12 as the state word.
QStringList listeSatiri(const musterilerfrm &w, int satir)
{
    QStringList s;
    for (int c = 0; c < MusteriModeli::SutunSayisi; ++c)
        s.append(w.model->index(satir, c).data().toString());
    return s;
}

// Collects the name column (2) of every row in model order, so a comparison also checks the list's
// sort order, for example Turkish order in the screenshot test.
QStringList adlar(const musterilerfrm &w)
{
    QStringList s;
    for (int r = 0; r < w.model->rowCount(); ++r)
        s.append(w.model->index(r, 2).data().toString());
    return s;
}

// Writes a group row straight into CARI_GRUPLAR with a bound value, without the group window, so
// windows built afterwards find it in their lists.
void grupKoy(const TestFolder &folder, const QString &ad)
{
    folder.exec(QStringLiteral("INSERT INTO CARI_GRUPLAR (gruplar) VALUES (?)"), {ad});
}

} // namespace

// Each private slot is one Qt Test case and runs between init and cleanup. m_folder, m_platform
// and ayarYaz are used here without being declared, so they come from PencereTesti. m_platform's
// queued answers, recorded boxes, onModal hook, fixed clock and exit codes stand in for dialogs
// and the process.
class TestMusterilerFrm : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // add/edit window
    void addChecksInOrder_data();
    void addChecksInOrder();
    void duplicateCodeKeepsInputUntilAnotherCode();
    void autoCodeFillsNextNumber();
    void editFillsBoxesAndKeepsBalance();
    void addWindowKeys();
    void failedStoreSaysSoAndStays();
    // groups
    void groupsAddAndDelete();
    void groupsRefuseEmptyAndNoDiscards();
    void plusOpensGroupsWithoutReloadingCombo();
    // list
    void listRowsStateIconsAndCount();
    void oneBalanceOnTheDayAMovementFallsDue();
    void searchWithEnterInAnyColumn();
    void functionKeysAndMenusOpenTheirWindows();
    void emptyListMessages_data();
    void emptyListMessages();
    void deleteGuardAndQuestion_data();
    void deleteGuardAndQuestion();
    void deleteRefusedWhileALaterMovementLeavesABalance_data();
    void deleteRefusedWhileALaterMovementLeavesABalance();
    void rightClickSelectsRowForMenu();
    void rightsOfTheSignedInUser_data();
    void rightsOfTheSignedInUser();
    void columnWidthsStoredAndRestored();
    void closingAsksFirst_data();
    void closingAsksFirst();
    void rateLabelsFromFeed();
    void screenshot();
    void balanceColumnShowsWholeFigures_data();
    void balanceColumnShowsWholeFigures();

private:
    // Local HTTP server for the rate feed. It is created in each init and destroyed in each
    // cleanup, so a page set with sayfaKoy in one test never reaches another.
    std::unique_ptr<YerelSunucu> m_sunucu;
};

void TestMusterilerFrm::init()
{
    // The base setup runs first. If it already failed, the method returns before starting a server
    // or adding groups on top of a broken setup.
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    // The list fetches the rates at every activation: only ever from this machine.
    m_sunucu = std::make_unique<YerelSunucu>();
    // The rate server setting is pointed at the local server's own address, so the fetch that the
    // list starts when it is activated goes to this process.
    ayarYaz(QStringLiteral("Ag/KurSunucusu"), m_sunucu->adres());
    ayarYaz(QStringLiteral("Ag/ZamanAsimiSaniye"), 1);
    // Every test starts with these two groups. groupsAddAndDelete expects them listed as
    // PERAKENDE, TOPTAN, and groupsRefuseEmptyAndNoDiscards expects a count of 2.
    grupKoy(*m_folder, QStringLiteral("TOPTAN"));
    grupKoy(*m_folder, QStringLiteral("PERAKENDE"));
}

void TestMusterilerFrm::cleanup()
{
    // The server is torn down before the base cleanup runs, the reverse of the order in init.
    m_sunucu.reset();
    PencereTesti::cleanup();
}

// Each row types a code, picks a group and types a name, then presses save. cevap is the queued
// answer to the question, kutular lists the boxes expected in order, odak is the objectName that
// should hold focus after a refusal, saklandi says whether a row is stored and kapandi whether the
// window closed.
void TestMusterilerFrm::addChecksInOrder_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("grup");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("cevap");
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<QString>("odak");
    QTest::addColumn<bool>("saklandi");
    QTest::addColumn<bool>("kapandi");

    const QString soru = QStringLiteral("MÜŞTERİYİ EKLEMEK İSTİYOR MUSUNUZ?");
    const int evet = int(platform::Answer::Yes);
    const int hayir = int(platform::Answer::No);
    // No code is typed, so the first check fails. Only the code message appears, and focus goes to
    // the code box even though the group and name are also missing.
    QTest::newRow("no code") << QString() << QString() << QString() << evet
                             << QStringList{QStringLiteral("MÜŞTERİ KODU GİRİNİZ.")}
                             << QStringLiteral("mkodu") << false << false;
    QTest::newRow("no group") << QStringLiteral("5") << QString() << QString() << evet
                              << QStringList{QStringLiteral("GRUP KODUNU SEÇİNİZ.")}
                              << QStringLiteral("grpkodu") << false << false;
    QTest::newRow("no name") << QStringLiteral("5") << QStringLiteral("TOPTAN") << QString() << evet
                             << QStringList{QStringLiteral("ADI SOYADINI GİRİNİZ.")}
                             << QStringLiteral("aditxt") << false << false;
    // A single blank passes the name check, so blank is treated differently from empty. The row is
    // stored with the blank upper-cased, which leaves it unchanged.
    QTest::newRow("a blank is a name")
        << QStringLiteral("5") << QStringLiteral("TOPTAN") << QStringLiteral(" ") << evet << QStringList{soru}
        << QString() << true << true;
    QTest::newRow("stored") << QStringLiteral("5") << QStringLiteral("PERAKENDE")
                            << QStringLiteral("kırmızı çiçek") << evet << QStringList{soru} << QString()
                            << true << true;
    // Answering No stores nothing, yet the window still closes and the list refresh callback still
    // runs once.
    QTest::newRow("No discards and closes")
        << QStringLiteral("5") << QStringLiteral("TOPTAN") << QStringLiteral("ali") << hayir
        << QStringList{soru} << QString() << false << true;
}

void TestMusterilerFrm::addChecksInOrder()
{
    QFETCH(QString, kod);
    QFETCH(QString, grup);
    QFETCH(QString, ad);
    QFETCH(int, cevap);
    QFETCH(QStringList, kutular);
    QFETCH(QString, odak);
    QFETCH(bool, saklandi);
    QFETCH(bool, kapandi);

    (*m_platform)->answers.enqueue(platform::Answer(cevap));
    int yenileme = 0;
    musterieklefrm w;
    // Counts calls of the refresh callback. It should be called exactly once when the window
    // closes and never when the window stays open.
    w.listeYenile = [&] { ++yenileme; };
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.islemid->text(), QStringLiteral("KAYIT"));
    // A new add window shows KAYIT and starts with no group chosen. Because of this, findText on
    // an empty group name gives -1 and leaves the combo unset in the "no group" rows.
    QCOMPARE(w.grpkodu->currentIndex(), -1);
    yaz(w.mkodu, kod);
    w.grpkodu->setCurrentIndex(w.grpkodu->findText(grup));
    yaz(w.aditxt, ad);
    yaz(w.evtxt, QStringLiteral("0216 Ev"));
    // The address box is a plain text edit, so its text is set directly. The expectation further
    // down shows it stored in Turkish upper case: "bağdat cad.\ngöztepe" becomes "BAĞDAT
    // CAD.\nGÖZTEPE", and the line break is kept.
    w.adrestxt->setPlainText(QStringLiteral("bağdat cad.\ngöztepe"));
    w.Button1->click();

    QCOMPARE((*m_platform)->boxTexts(), kutular);
    if (!odak.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
    QCOMPARE(w.isVisible(), !kapandi);
    QCOMPARE(yenileme, kapandi ? 1 : 0);
    // Reads the stored customer columns back. The name is compared through TurkceBuyukHarf, so
    // "kırmızı çiçek" must be stored as "KIRMIZI ÇİÇEK". A new customer's sonbakiye is "0".
    const auto satirlar = m_folder->rows(
        QStringLiteral("SELECT cari_kodu, grup_kodu, adisoyadi, ev_tel, adres, sonbakiye FROM MUSTERILER"));
    if (saklandi)
        QCOMPARE(satirlar,
                 (QVector<QStringList>{{kod, grup, TurkceBuyukHarf(ad), QStringLiteral("0216 Ev"),
                                        QStringLiteral("BAĞDAT CAD.\nGÖZTEPE"), QStringLiteral("0")}}));
    else
        QVERIFY(satirlar.isEmpty());
    // When the window closes after saving or discarding, its name box is emptied.
    if (kapandi)
        QVERIFY(w.aditxt->text().isEmpty());
}

void TestMusterilerFrm::duplicateCodeKeepsInputUntilAnotherCode()
{
    // Code 7 exists before the window opens, so the duplicate check meets an existing row.
    musteriKoy(*m_folder, QStringLiteral("7"), QStringLiteral("VAR OLAN"));
    musterieklefrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.mkodu->setText(QStringLiteral("7"));
    w.grpkodu->setCurrentIndex(0);
    w.aditxt->setText(QStringLiteral("yeni"));
    // Nothing is queued for the question here. The duplicate check refuses before any question is
    // asked, so only the information box is expected.
    w.Button1->click();
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("GİRİLEN KOD ZATEN KAYITLI. BAŞKA BİR KOD DENEYİNİZ.")});
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Information);
    QVERIFY(w.isVisible());
    QCOMPARE(w.aditxt->text(), QStringLiteral("yeni"));
    // After the refusal the typed name is kept and focus goes back to the code box, so the user
    // only has to change the code.
    QCOMPARE(QApplication::focusWidget(), w.mkodu);
    // 007 is no duplicate of 7: codes are compared as texts.
    w.mkodu->setText(QStringLiteral("007"));
    // Again nothing is queued. The test expects the window to close and the row to be stored, so
    // the scripted answer given without a queue lets the store go ahead.
    w.Button1->click();
    QVERIFY(!w.isVisible());
    // Ordering by otokod_cari gives insertion order, so "7|007" shows two rows whose codes differ
    // only as text.
    QCOMPARE(m_folder->value(QStringLiteral(
                 "SELECT group_concat(cari_kodu, '|') FROM (SELECT cari_kodu FROM MUSTERILER ORDER BY "
                 "otokod_cari)")),
             QStringLiteral("7|007"));
}

// The first window lives in its own block, so it is destroyed before the customers are added and
// the second window is built.
void TestMusterilerFrm::autoCodeFillsNextNumber()
{
    {
        musterieklefrm w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // On an empty table the auto-code button gives "1" and moves focus to the group box, the
        // next required field.
        w.Button3->click();
        QCOMPARE(w.mkodu->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), w.grpkodu);
    }
    musteriKoy(*m_folder, QStringLiteral("9"), QStringLiteral("A"));
    musteriKoy(*m_folder, QStringLiteral("10"), QStringLiteral("B"));
    musterieklefrm w;
    w.show();
    // With codes 9 and 10 stored, the next code is 11. Compared as text, "9" would outrank "10",
    // so this shows the maximum is taken numerically.
    w.Button3->click();
    QCOMPARE(w.mkodu->text(), QStringLiteral("11"));
    w.grpkodu->setCurrentIndex(0);
    w.aditxt->setText(QStringLiteral("C"));
    // The auto-filled code then passes the same checks and question as a typed code, and exactly
    // one row with code 11 is stored.
    w.Button1->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("MÜŞTERİYİ EKLEMEK İSTİYOR MUSUNUZ?")});
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERILER WHERE cari_kodu = '11'")),
             QStringLiteral("1"));
}

void TestMusterilerFrm::editFillsBoxesAndKeepsBalance()
{
    // The customer is stored with a group that CARI_GRUPLAR does not hold and with all eight extra
    // fields, so the edit window can be checked for filling every box. The returned id is used to
    // read the row back.
    const qint64 m = musteriKoy(*m_folder, QStringLiteral("17"), QStringLiteral("AHMET"),
                                QStringLiteral("40,00"), QStringLiteral("SİLİNMİŞ GRUP"),
                                {"ev", "iş", "cep", "a@b.c", "ŞİRKET", "VD", "123", "SATIR 1\nSATIR 2"});
    musteriKoy(*m_folder, QStringLiteral("18"), QStringLiteral("BAŞKA"));
    int yenileme = 0;
    musterieklefrm w;
    w.listeYenile = [&] { ++yenileme; };
    // duzenle receives the customer read back by id and puts the window into DUZENLE mode. The
    // dereference requires MusteriOku to find the row.
    w.duzenle(*musteriler::MusteriOku(*m_folder->connect(), m));
    w.show();
    QCOMPARE(w.islemid->text(), QStringLiteral("DUZENLE"));
    QCOMPARE(w.mkodu->text(), QStringLiteral("17"));
    // A group no longer offered is not chosen.
    QCOMPARE(w.grpkodu->currentIndex(), -1);
    QCOMPARE(w.sirkettxt->text(), QStringLiteral("ŞİRKET"));
    QCOMPARE(w.adrestxt->toPlainText(), QStringLiteral("SATIR 1\nSATIR 2"));
    // The group left unset blocks saving even on an edit. The group message is the last box shown,
    // and the boxes are cleared before the next attempt.
    w.Button1->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("GRUP KODUNU SEÇİNİZ."));
    (*m_platform)->clear();

    // Another customer's code is taken without a message on edit.
    w.mkodu->setText(QStringLiteral("18"));
    w.grpkodu->setCurrentIndex(w.grpkodu->findText(QStringLiteral("TOPTAN")));
    // Lower-case input with a dotless ı is stored as "AHMET IŞIK". The stored balance "40,00" and
    // the address are kept as loaded, while the code becomes 18 even though another customer
    // already uses it.
    w.aditxt->setText(QStringLiteral("ahmet ışık"));
    w.Button1->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("MÜŞTERİ BİLGİLERİ GÜNCELLENSİN Mİ?")});
    QVERIFY(!w.isVisible());
    // A successful edit closes the window and calls the refresh callback exactly once.
    QCOMPARE(yenileme, 1);
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT cari_kodu, grup_kodu, adisoyadi, adres, sonbakiye FROM MUSTERILER "
                                "WHERE otokod_cari = ?"),
                 {m}),
             (QVector<QStringList>{{"18", "TOPTAN", "AHMET IŞIK", "SATIR 1\nSATIR 2", "40,00"}}));
}

void TestMusterilerFrm::addWindowKeys()
{
    musterieklefrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The code box takes digits only; a double quote goes nowhere.
    yaz(w.mkodu, QStringLiteral("1a2\"3"));
    QCOMPARE(w.mkodu->text(), QStringLiteral("123"));
    w.aditxt->setFocus();
    // In the name box only the double quotes are dropped, and the blank stays: "ali \"veli\""
    // becomes "ali veli".
    yaz(w.aditxt, QStringLiteral("ali \"veli\""));
    QCOMPARE(w.aditxt->text(), QStringLiteral("ali veli"));
    // Enter moves on to the next box; in the address it starts a new line.
    QTest::keyClick(w.aditxt, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.evtxt);
    w.adrestxt->setFocus();
    yaz(w.adrestxt, QStringLiteral("a"));
    QTest::keyClick(w.adrestxt, Qt::Key_Return);
    yaz(w.adrestxt, QStringLiteral("b"));
    QCOMPARE(w.adrestxt->toPlainText(), QStringLiteral("a\nb"));
    QVERIFY(w.isVisible());
    // F2 saves with the same checks.
    QTest::keyClick(w.adrestxt, Qt::Key_F2);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("GRUP KODUNU SEÇİNİZ.")});
    w.grpkodu->setCurrentIndex(0);
    // This F2 is pressed in the name box after a group is picked. The address typed as "a", Enter,
    // "b" is stored as "A\nB".
    QTest::keyClick(w.aditxt, Qt::Key_F2);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT adres FROM MUSTERILER")), QStringLiteral("A\nB"));
    // Esc closes without storing.
    musterieklefrm ikinci;
    ikinci.show();
    ikinci.mkodu->setText(QStringLiteral("99"));
    // Esc closes the second window without asking a question. The count stays at the one row
    // stored earlier.
    QTest::keyClick(ikinci.mkodu, Qt::Key_Escape);
    QVERIFY(!ikinci.isVisible());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERILER")), QStringLiteral("1"));
}

void TestMusterilerFrm::failedStoreSaysSoAndStays()
{
    // The trigger makes every insert into MUSTERILER fail, so the store step itself fails after
    // the question has been answered.
    m_folder->exec(
        QStringLiteral("CREATE TRIGGER engel BEFORE INSERT ON MUSTERILER BEGIN SELECT RAISE(ABORT, "
                       "'engel'); END"));
    int yenileme = 0;
    musterieklefrm w;
    w.listeYenile = [&] { ++yenileme; };
    w.show();
    w.mkodu->setText(QStringLiteral("5"));
    w.grpkodu->setCurrentIndex(0);
    w.aditxt->setText(QStringLiteral("AD"));
    w.Button1->click();
    // Two boxes appear: first the question, then the failure message. The failure text only has to
    // start with the fixed prefix, because the reason the database gives may follow it.
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY((*m_platform)->boxes.last().text.startsWith(QStringLiteral("KAYIT YAPILAMADI!")));
    // After a failed store the window stays open, keeps the input and does not refresh the list.
    QVERIFY(w.isVisible());
    QCOMPARE(w.aditxt->text(), QStringLiteral("AD"));
    QCOMPARE(yenileme, 0);
}

void TestMusterilerFrm::groupsAddAndDelete()
{
    musterigrupfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Reads the first column of every list row in display order. The list is sorted by name, and
    // the row with a leading blank sorts first.
    auto isimler = [&] {
        QStringList s;
        for (QTreeWidgetItem *item : w.ListView1->rows())
            s.append(item->text(0));
        return s;
    };
    QCOMPARE(isimler(), (QStringList{QStringLiteral("PERAKENDE"), QStringLiteral("TOPTAN")}));
    // Enter adds; the name is stored exactly as typed, apostrophe, case and blanks too.
    for (const QString &ad :
         {QStringLiteral(" bayi'ler "), QStringLiteral("ARACI"), QStringLiteral("ARACI")}) {
        // Each name is typed and Enter adds it, then the box empties. The second "ARACI" is added
        // as well, so names may repeat.
        yaz(w.grup, ad);
        QTest::keyClick(w.grup, Qt::Key_Return);
        QVERIFY(w.grup->text().isEmpty());
    }
    // The apostrophe is doubled only inside this SQL literal. The match shows the name was stored
    // with its apostrophe and both blanks.
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT COUNT(*) FROM CARI_GRUPLAR WHERE gruplar = ' bayi''ler '")),
        QStringLiteral("1"));
    QCOMPARE(isimler(),
             (QStringList{QStringLiteral(" bayi'ler "), QStringLiteral("ARACI"), QStringLiteral("ARACI"),
                          QStringLiteral("PERAKENDE"), QStringLiteral("TOPTAN")}));
    // Deleting one of two rows of the same name deletes that row only.
    const QList<QTreeWidgetItem *> satirlar = w.ListView1->rows();
    // The row's tag holds its otokod_grup key. Deleting by that key is what keeps the other
    // "ARACI" row.
    const qint64 silinen = ListeGorunumu::tag(satirlar[2]).toLongLong();
    w.ListView1->setCurrentItem(satirlar[2]);
    (*m_platform)->clear();
    w.Button11->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("ARACI SİLİNSİN Mİ?")});
    // The delete question must be asked with No as its default button.
    QVERIFY((*m_platform)->askedDefaultNo(QStringLiteral("ARACI SİLİNSİN Mİ?")));
    QCOMPARE(isimler().count(QStringLiteral("ARACI")), 1);
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT COUNT(*) FROM CARI_GRUPLAR WHERE otokod_grup = ?"), {silinen}),
        QStringLiteral("0"));
    // Esc closes.
    QTest::keyClick(w.grup, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestMusterilerFrm::groupsRefuseEmptyAndNoDiscards()
{
    musterigrupfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Pressing add with an empty name shows the message, asks no question, and puts focus in the
    // name box.
    w.Button10->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("GRUP ADI YAZINIZ.")});
    QCOMPARE(QApplication::focusWidget(), w.grup);
    (*m_platform)->clear();
    (*m_platform)->answers.enqueue(platform::Answer::No);
    w.grup->setText(QStringLiteral("YENİ"));
    // Answering No still empties the name box, but the group count stays at the two added by init.
    w.Button10->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("MÜŞTERİ GRUBU EKLENSİN Mİ?")});
    QVERIFY(w.grup->text().isEmpty());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM CARI_GRUPLAR")), QStringLiteral("2"));
    // Nothing selected: nothing asked, nothing deleted.
    w.ListView1->clearSelection();
    w.ListView1->setCurrentItem(nullptr);
    (*m_platform)->clear();
    // With no current item the delete button does nothing at all: no message, no question.
    w.Button11->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    // Deleting a group keeps the customers' copies of its name.
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("0"),
               QStringLiteral("TOPTAN"));
    // The last row in name order is TOPTAN. After it is deleted only PERAKENDE remains, while the
    // customer row still holds "TOPTAN" as its group text.
    w.ListView1->setCurrentItem(w.ListView1->rows().last());
    w.Button11->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(gruplar) FROM CARI_GRUPLAR")),
             QStringLiteral("PERAKENDE"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT grup_kodu FROM MUSTERILER")), QStringLiteral("TOPTAN"));
}

void TestMusterilerFrm::plusOpensGroupsWithoutReloadingCombo()
{
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *g = qobject_cast<musterigrupfrm *>(d);
        QVERIFY(g);
        g->grup->setText(QStringLiteral("YENİ GRUP"));
        g->Button10->click();
        d->reject();
    };
    musterieklefrm w;
    w.show();
    w.Button6->click();
    // The open add window's combo does not gain the new group. A second add window, only
    // constructed and never shown, does, so the combo is filled when the window is built.
    QCOMPARE(w.grpkodu->findText(QStringLiteral("YENİ GRUP")), -1);
    musterieklefrm sonraki;
    QVERIFY(sonraki.grpkodu->findText(QStringLiteral("YENİ GRUP")) >= 0);
}

void TestMusterilerFrm::listRowsStateIconsAndCount()
{
    // Balances of the movements; ZEYNEP's stored text is one a card left behind.
    musteriKoy(*m_folder, QStringLiteral("3"), QStringLiteral("ZEYNEP"), QStringLiteral("40,00"));
    const qint64 ahmet =
        musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("AHMET"), QStringLiteral("15,5"),
                   QStringLiteral("TOPTAN"),
                   {"0216", "0212", "0532", "a@b.c", "ŞİRKET", "KADIKÖY", "12345", "ÇARŞI CAD.\r\nNO 5"});
    hareketKoy(*m_folder, ahmet, QStringLiteral("SATIS ISLEMI"), QStringLiteral("15,5"));
    const qint64 mehmet = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("MEHMET"));
    // A TAHSILAT AL movement lowers the balance: MEHMET shows -20,00 and is ALACAKLI.
    hareketKoy(*m_folder, mehmet, QStringLiteral("TAHSILAT AL"), QStringLiteral("20"));
    const qint64 omer = musteriKoy(*m_folder, QStringLiteral("4"), QStringLiteral("ÖMER"));
    // BORC EKLE and SATIS ISLEMI both raise the balance: 1.000 + 234,5 gives "1.234,50" BORÇLU,
    // shown with dot grouping and two decimals.
    hareketKoy(*m_folder, omer, QStringLiteral("BORC EKLE"), QStringLiteral("1.000"));
    hareketKoy(*m_folder, omer, QStringLiteral("SATIS ISLEMI"), QStringLiteral("234,5"));
    musterilerfrm w;
    w.show();
    QCOMPARE(w.csayi->text(), QStringLiteral("4"));
    QCOMPARE(adlar(w), (QStringList{"AHMET", "MEHMET", "ÖMER", "ZEYNEP"}));
    // Columns 3 to 10 hold the eight extra fields in the order musteriKoy received them. The
    // address's "\r\n" is shown as a single blank.
    QCOMPARE(listeSatiri(w, 0),
             (QStringList{"1", "TOPTAN", "AHMET", "0216", "0212", "0532", "a@b.c", "ŞİRKET", "KADIKÖY",
                          "12345", "ÇARŞI CAD. NO 5", "15,50", "BORÇLU"}));
    QCOMPARE(listeSatiri(w, 1).mid(11), (QStringList{"-20,00", "ALACAKLI"}));
    QCOMPARE(listeSatiri(w, 2).mid(11), (QStringList{"1.234,50", "BORÇLU"}));
    QCOMPARE(listeSatiri(w, 3).mid(11), (QStringList{"0,00", "TEMİZ"}));
    // Renders the row's decoration icon at 16 pixels so it can be compared with the icon for its
    // state.
    const auto simge = [&](int satir) {
        return w.model->index(satir, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    QCOMPARE(simge(0), MusteriModeli::durumSimgesi(musteriler::Durum::Borclu).pixmap(16).toImage());
    QCOMPARE(simge(1), MusteriModeli::durumSimgesi(musteriler::Durum::Alacakli).pixmap(16).toImage());
    QCOMPARE(simge(3), MusteriModeli::durumSimgesi(musteriler::Durum::Temiz).pixmap(16).toImage());
    // All three state icons must differ from each other, not only match their own state.
    QVERIFY(simge(0) != simge(1) && simge(1) != simge(3) && simge(0) != simge(3));
    QCOMPARE(w.model->index(0, 11).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
    QCOMPARE(w.model->headerData(12, Qt::Horizontal).toString(), QStringLiteral("Durumu"));
    // The first row is selected.
    QCOMPARE(w.seciliAnahtar(), w.model->anahtar(0));
}

void TestMusterilerFrm::oneBalanceOnTheDayAMovementFallsDue()
{
    // ALİ owes nothing until his added debt of 500,00 dated tomorrow falls due; VELİ owes 200,00
    // today, which his collection dated tomorrow settles. Written through the card's own writes.
    const QDate bugun(2024, 5, 10);
    (*m_platform)->fixedNow = QDateTime(bugun, QTime(23, 59, 30));
    const qint64 ali = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    const qint64 veli = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("VELİ"));
    {
        auto vb = m_folder->connect();
        // This local lambda writes a movement through HareketEkle with the reading of the customer
        // as stored. It hides the file's typing helper in this block, and it fails the test with
        // the reason HareketEkle reports.
        const auto yaz = [&](qint64 cari, const QString &tip, const QString &tutar, const QDate &gun) {
            QString neden;
            QVERIFY2(
                musteriler::HareketEkle(*vb, musteriler::tahsilatHareketi(tip, tutar, gun, QTime(9, 0), {}),
                                        QString::number(cari), *musteriler::MusteriOku(*vb, cari), &neden),
                qPrintable(neden));
        };
        yaz(ali, musteriler::BorcEkle, QStringLiteral("500"), bugun.addDays(1));
        yaz(veli, musteriler::BorcEkle, QStringLiteral("200"), bugun);
        yaz(veli, musteriler::TahsilatAl, QStringLiteral("200"), bugun.addDays(1));
    }
    musterilerfrm w;
    w.show();
    QCOMPARE(adlar(w), (QStringList{"ALİ", "VELİ"}));

    // What each window says of both: the list's balance, state and dot, the account card's
    // balance, the debtor list and the delete check (answered No).
    const auto durum = [&] {
        QStringList s;
        for (int r = 0; r < 2; ++r) {
            const QStringList satir = listeSatiri(w, r);
            const QImage nokta =
                w.model->index(r, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
            // Only BORÇLU and TEMİZ can occur here, because no customer is owed money. Any other
            // word is compared against TEMİZ's icon and shows as " ?".
            const musteriler::Durum d =
                satir[12] == QStringLiteral("BORÇLU") ? musteriler::Durum::Borclu : musteriler::Durum::Temiz;
            musterikarti kart;
            kart.musteriyiYaz(*w.model->musteri(r));
            kart.show();
            (*m_platform)->boxes.clear();
            (*m_platform)->answers.enqueue(platform::Answer::No);
            w.ListView1->setCurrentIndex(w.model->index(r, 2));
            // F4 deletes the selected row. The answer No keeps the customer, and the last box
            // tells whether the question was reached ("may go") or a refusal came first ("kept").
            QTest::keyClick(w.caribul, Qt::Key_F4);
            s.append(satir[2] + QStringLiteral(": ") + satir[11] + QLatin1Char(' ') + satir[12] +
                     (nokta == MusteriModeli::durumSimgesi(d).pixmap(16).toImage() ? QStringLiteral(" dot")
                                                                                   : QStringLiteral(" ?")) +
                     QStringLiteral(", card ") + kart.sonbakiyesilbl->text() +
                     (!(*m_platform)->lastBoxText().endsWith(QStringLiteral(" SİLİNSİN Mİ?"))
                          ? QStringLiteral(", kept")
                          : QStringLiteral(", may go")));
        }
        musteriborclualacakli borclular;
        // Option1 fills the debtor list. Its columns 2 and 11 are read as name and balance.
        borclular.Option1->click();
        for (int r = 0; r < borclular.model->rowCount(); ++r)
            s.append(QStringLiteral("debtor ") + borclular.model->hucre(r, 2) + QLatin1Char(' ') +
                     borclular.model->hucre(r, 11));
        return s;
    };
    // ALİ owes nothing today but may not go: his debt falls due tomorrow.
    QCOMPARE(durum(), (QStringList{"ALİ: 0,00 TEMİZ dot, card 0,00, kept",
                                   "VELİ: 200,00 BORÇLU dot, card 200,00, kept", "debtor VELİ 200,00"}));
    // The day comes: the list loaded anew says what the card and the debtor list say, whatever text
    // was stored on the day of the writes.
    (*m_platform)->fixedNow = QDateTime(bugun.addDays(1), QTime(0, 0, 30));
    // Stored sonbakiye still holds the figures from the day of the writes: 0,00 and 200,00. The
    // new day changes them only through the reload that follows.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT adisoyadi, sonbakiye FROM MUSTERILER ORDER BY otokod_cari")),
        (QVector<QStringList>{{"ALİ", "0,00"}, {"VELİ", "200,00"}}));
    // Button9 reloads the list under the new clock. ALİ's 500 is now due and VELİ's collection
    // brings him to 0,00.
    w.Button9->click();
    QCOMPARE(durum(), (QStringList{"ALİ: 500,00 BORÇLU dot, card 500,00, kept",
                                   "VELİ: 0,00 TEMİZ dot, card 0,00, may go", "debtor ALİ 500,00"}));
    // Every delete attempt was answered No or refused, so both customers remain.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM MUSTERILER")), QStringLiteral("2"));
}

void TestMusterilerFrm::searchWithEnterInAnyColumn()
{
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ KAYA"));
    // VELİ's seventh extra field contains "ALİ", so the search must reach a column other than the
    // name.
    musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("VELİ"), QStringLiteral("0"),
               QStringLiteral("TOPTAN"), {"", "", "", "", "", "", "55ALİ77"});
    musteriKoy(*m_folder, QStringLiteral("3"), QStringLiteral("AYŞE"));
    musterilerfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.csayi->text(), QStringLiteral("3"));
    w.caribul->setFocus();
    yaz(w.caribul, QStringLiteral("ali"));
    // Typing alone does not search.
    QCOMPARE(w.csayi->text(), QStringLiteral("3"));
    QTest::keyClick(w.caribul, Qt::Key_Return);
    // The lower-case "ali" matches "ALİ KAYA" and "55ALİ77", so the search compares in Turkish
    // case, where i upper-cases to İ.
    QCOMPARE(adlar(w), (QStringList{"ALİ KAYA", "VELİ"}));
    QCOMPARE(w.csayi->text(), QStringLiteral("2"));
    // An apostrophe is only a letter to look for.
    w.caribul->setText(QStringLiteral("'"));
    w.Button9->click();
    // A lone apostrophe finds no rows and shows no box.
    QCOMPARE(w.csayi->text(), QStringLiteral("0"));
    QVERIFY((*m_platform)->boxes.isEmpty());
    w.caribul->setText(QStringLiteral("ayş"));
    w.Button9->click();
    QCOMPARE(adlar(w), QStringList{"AYŞE"});
}

void TestMusterilerFrm::functionKeysAndMenusOpenTheirWindows()
{
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    QStringList acilan;
    (*m_platform)->onModal = [&](QDialog *d) {
        QString ad = d->objectName();
        if (auto *e = qobject_cast<musterieklefrm *>(d))
            ad += QLatin1Char(':') + e->islemid->text() + QLatin1Char(':') + e->mkodu->text();
        acilan.append(ad);
        d->reject();
    };
    musterilerfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.caribul->setFocus();
    // F2 opens the add window in KAYIT with an empty code. F3 opens it in DUZENLE with the
    // selected customer's code 1, and the two menu actions do the same.
    QTest::keyClick(w.caribul, Qt::Key_F2);
    QTest::keyClick(w.caribul, Qt::Key_F3);
    w.musteriekle->trigger();
    w.musteriduxenle->trigger();
    w.urunlerim->trigger();
    w.kritikstocks->trigger();
    w.dozvikurlari->trigger();
    w.duyuruhaberfrm->trigger();
    QCOMPARE(acilan, (QStringList{"musterieklefrm:KAYIT:", "musterieklefrm:DUZENLE:1",
                                  "musterieklefrm:KAYIT:", "musterieklefrm:DUZENLE:1", "urunler",
                                  "KritikStoklar", "tcmbxml", "duyuru_haber"}));
    // F5, the menu item and a double click open the selected customer's account card.
    acilan.clear();
    QTest::keyClick(w.caribul, Qt::Key_F5);
    w.musterikartimnu->trigger();
    const QModelIndex ilk = w.model->index(0, 2);
    // A single click selects the row first, so that the double click lands on a selected row.
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, w.ListView1->visualRect(ilk).center());
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {}, w.ListView1->visualRect(ilk).center());
    QCOMPARE(acilan, (QStringList{"musterikarti", "musterikarti", "musterikarti"}));
    // F6 opens the report menu.
    QTest::keyClick(w.caribul, Qt::Key_F6);
    QCOMPARE(acilan.last(), QStringLiteral("musteriraporfrm"));
    // Without the options right neither the product cards nor the critical-stock list is
    // offered: not from the menus, not from the report menu that F6 opens.
    Haklar haklar = Haklar::tumu();
    haklar.secenekler = false;
    musterilerfrm kisitli(haklar);
    QVERIFY(!kisitli.urunlerim->isEnabled());
    QVERIFY(!kisitli.kritikstocks->isEnabled());
    acilan.clear();
    (*m_platform)->onModal = [&](QDialog *d) {
        acilan.append(d->objectName());
        // The report menu's Button1 is disabled. The click on it must open nothing, so only the
        // report menu itself is recorded.
        if (auto *menu = qobject_cast<musteriraporfrm *>(d)) {
            QVERIFY(!menu->Button1->isEnabled());
            QTest::mouseClick(menu->Button1, Qt::LeftButton);
        }
        d->reject();
    };
    kisitli.show();
    QVERIFY(QTest::qWaitForWindowActive(&kisitli));
    kisitli.caribul->setFocus();
    QTest::keyClick(kisitli.caribul, Qt::Key_F6);
    QCOMPARE(acilan, QStringList{"musteriraporfrm"});
}

void TestMusterilerFrm::emptyListMessages_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("edit") << int(Qt::Key_F3) << QStringLiteral("DÜZELTİLECEK İŞLEM YOK.");
    QTest::newRow("delete") << int(Qt::Key_F4) << QStringLiteral("SİLİNECEK MÜŞTERİ YOK!");
    QTest::newRow("card") << int(Qt::Key_F5) << QStringLiteral("MÜŞTERİ YOK!");
    // 0: a double-click on the empty list, which opens the card.
    QTest::newRow("double click") << 0 << QStringLiteral("MÜŞTERİ YOK!");
}

void TestMusterilerFrm::emptyListMessages()
{
    QFETCH(int, tus);
    QFETCH(QString, mesaj);
    int modal = 0;
    (*m_platform)->onModal = [&](QDialog *d) {
        ++modal;
        d->reject();
    };
    musterilerfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.csayi->text(), QStringLiteral("0"));
    if (tus)
        QTest::keyClick(w.caribul, Qt::Key(tus));
    else
        QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
    // Every empty-list message carries the title UYARI.
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE(modal, 0);
}

void TestMusterilerFrm::deleteGuardAndQuestion_data()
{
    QTest::addColumn<QString>("bakiye");
    // A movement given as kind=amount is written with hareketKoy on top of the stored balance text
    // in bakiye.
    QTest::addColumn<QString>("hareket"); // kind=amount, or empty
    QTest::addColumn<int>("cevap");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("silindi");
    // The refusal is two lines joined by a carriage return (QChar 13).
    const QString guvenlik = QStringLiteral("MÜŞTERİNİN BAKİYESİ MEVCUT OLDUĞU İÇİN SİLME YAPILAMAZ.") +
                             QChar(13) + QStringLiteral("LÜTFEN BAKİYESİNİ SIFIRLAYIN!");
    // The expected question names code 17 and group TOPTAN, not the customer's name.
    const QString soru = QStringLiteral("17 TOPTAN SİLİNSİN Mİ?");
    const int evet = int(platform::Answer::Yes);
    // The balance the list shows decides, never the text stored last.
    QTest::newRow("settled and Yes") << QStringLiteral("0,00") << QString() << evet << soru << true;
    // A stored "0" without movements counts as settled, so the question is asked. Answering No
    // keeps the row.
    QTest::newRow("settled and No") << QStringLiteral("0") << QString() << int(platform::Answer::No) << soru
                                    << false;
    QTest::newRow("owes 0,01") << QStringLiteral("0,01") << QStringLiteral("BORC EKLE=0,01") << evet
                               << guvenlik << false;
    QTest::newRow("is owed 5,00") << QStringLiteral("-5,00") << QStringLiteral("TAHSILAT AL=5") << evet
                                  << guvenlik << false;
    // The stored balance reads 0,00, but the movements total 12,50, so deletion is refused.
    QTest::newRow("stored 0, movements owe")
        << QStringLiteral("0,00") << QStringLiteral("SATIS ISLEMI=12,50") << evet << guvenlik << false;
    // The stored "7,50" has no movements behind it. The shown balance is 0,00, so the customer may
    // be deleted.
    QTest::newRow("stored text left over, settled")
        << QStringLiteral("7,50") << QString() << evet << soru << true;
}

void TestMusterilerFrm::deleteGuardAndQuestion()
{
    QFETCH(QString, bakiye);
    QFETCH(QString, hareket);
    QFETCH(int, cevap);
    QFETCH(QString, kutu);
    QFETCH(bool, silindi);
    // Three customers are stored, but the search "b" leaves only BURAK and BÜLENT. F4 then acts on
    // the first row, BURAK, which is selected after the reload.
    musteriKoy(*m_folder, QStringLiteral("5"), QStringLiteral("AYŞE"));
    const qint64 m = musteriKoy(*m_folder, QStringLiteral("17"), QStringLiteral("BURAK"), bakiye);
    musteriKoy(*m_folder, QStringLiteral("9"), QStringLiteral("BÜLENT"));
    // The movement text is split at '=': "BORC EKLE=0,01" gives kind "BORC EKLE" and amount
    // "0,01".
    if (!hareket.isEmpty())
        hareketKoy(*m_folder, m, hareket.section(QLatin1Char('='), 0, 0),
                   hareket.section(QLatin1Char('='), 1));
    (*m_platform)->answers.enqueue(platform::Answer(cevap));
    musterilerfrm w;
    w.show();
    w.caribul->setText(QStringLiteral("b"));
    w.Button9->click();
    QCOMPARE(adlar(w), (QStringList{"BURAK", "BÜLENT"}));
    QTest::keyClick(w.caribul, Qt::Key_F4);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{kutu});
    // When the question is reached, it must have No as its default.
    if (kutu.endsWith(QStringLiteral("SİLİNSİN Mİ?")))
        QVERIFY((*m_platform)->askedDefaultNo(kutu));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERILER WHERE otokod_cari = ?"), {m}),
             silindi ? QStringLiteral("0") : QStringLiteral("1"));
    // Reloaded with the same search text.
    QCOMPARE(adlar(w), (silindi ? QStringList{"BÜLENT"} : QStringList{"BURAK", "BÜLENT"}));
    QCOMPARE(w.caribul->text(), QStringLiteral("b"));
}

void TestMusterilerFrm::deleteRefusedWhileALaterMovementLeavesABalance_data()
{
    // Movements "kind=amount@day of December 2026" at 09:00, each settling to 0 on the 15th; the
    // clock then steps to the 15th, the 18th and the 21st, and at each step the user presses F4 and
    // answers Yes: what the box says (the question when the customer may go), until it is gone.
    QTest::addColumn<QStringList>("hareketler");
    QTest::addColumn<QStringList>("kutular");
    const QString soru = QStringLiteral("17 TOPTAN SİLİNSİN Mİ?");
    // The refusal shown when a balance remains, the same text the list's delete check uses.
    const QString bakiye = musteriler::BakiyeVarMetni();
    // The refusal for a later-dated movement ends with a carriage return, after which the first
    // such movement is shown with its date, time, kind and amount.
    const QString ileri = QStringLiteral("MÜŞTERİNİN İLERİ TARİHLİ İŞLEMİ OLDUĞU İÇİN SİLME YAPILAMAZ:\r");
    // With the debt on the 17th, the 15th refuses because the debt lies ahead. On the 18th and
    // 21st the 500,00 is due, so the balance refusal appears instead.
    QTest::newRow("a later debt") << QStringList{"BORC EKLE=500@17"}
                                  << QStringList{ileri +
                                                     QStringLiteral("17.12.2026 09:00:00 BORC EKLE 500,00"),
                                                 bakiye, bakiye};
    // With the credit on the 20th, the 15th and 18th refuse because of it. On the 21st the balance
    // is -500,00, so the balance refusal appears.
    QTest::newRow("a later credit") << QStringList{"TAHSILAT AL=500@20"}
                                    << QStringList{
                                           ileri + QStringLiteral("20.12.2026 09:00:00 TAHSILAT AL 500,00"),
                                           ileri + QStringLiteral("20.12.2026 09:00:00 TAHSILAT AL 500,00"),
                                           bakiye};
    // On the 15th the refusal names the first later movement and counts the other one. On the 18th
    // only the debt is due, so a balance remains. On the 21st both are due and cancel to 0, so the
    // question is asked and the customer goes.
    QTest::newRow("a later debt and credit that cancel out")
        << QStringList{"BORC EKLE=500@17", "TAHSILAT AL=500@20"}
        << QStringList{ileri + QStringLiteral("17.12.2026 09:00:00 BORC EKLE 500,00\r"
                                              "VE 1 İLERİ TARİHLİ İŞLEM DAHA."),
                       bakiye, soru};
    // Both movements lie before the 15th and cancel out, so the first step already asks and
    // deletes. The loop stops after that single step.
    QTest::newRow("none later") << QStringList{"SATIS ISLEMI=120@12", "TAHSILAT AL=120@14"}
                                << QStringList{soru};
}

void TestMusterilerFrm::deleteRefusedWhileALaterMovementLeavesABalance()
{
    QFETCH(QStringList, hareketler);
    QFETCH(QStringList, kutular);
    const QString soru = QStringLiteral("17 TOPTAN SİLİNSİN Mİ?");
    const qint64 m = musteriKoy(*m_folder, QStringLiteral("17"), QStringLiteral("BURAK"));
    {
        // Written as the collection window and the card write them.
        auto vb = m_folder->connect();
        for (const QString &h : hareketler) {
            const QString tip = h.section(QLatin1Char('='), 0, 0);
            const QString tutar = h.section(QLatin1Char('='), 1).section(QLatin1Char('@'), 0, 0);
            // The day after '@' is combined with December 2026, and HareketEkle writes the
            // movement at 09:00.
            const QDate gun(2026, 12, h.section(QLatin1Char('@'), 1).toInt());
            QString neden;
            QVERIFY2(musteriler::HareketEkle(*vb,
                                             musteriler::tahsilatHareketi(tip, tutar, gun, QTime(9, 0), {}),
                                             QString::number(m), *musteriler::MusteriOku(*vb, m), &neden),
                     qPrintable(neden));
        }
    }
    const int gunler[] = {15, 18, 21};
    // Only as many steps run as there are expected boxes, so a step never tries to delete a
    // customer that is already gone.
    for (int adim = 0; adim < kutular.size(); ++adim) {
        const QDate bugun(2026, 12, gunler[adim]);
        (*m_platform)->fixedNow = QDateTime(bugun, QTime(18, 0));
        (*m_platform)->boxes.clear();
        // A new window is built at every step, so the list loads under that step's clock.
        musterilerfrm w;
        w.show();
        QCOMPARE(w.model->rowCount(), 1);
        (*m_platform)->answers.enqueue(platform::Answer::Yes);
        QTest::keyClick(w.caribul, Qt::Key_F4);
        QCOMPARE((*m_platform)->boxTexts(), QStringList{kutular.at(adim)});
        // Only the question leads to deletion. Each refusal must leave the customer in place.
        const bool silindi = kutular.at(adim) == soru;
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM MUSTERILER")),
                 silindi ? QStringLiteral("0") : QStringLiteral("1"));
        // SQL over the stored rows: no movement dated after today is left without its customer,
        // and every movement stays.
        QCOMPARE(
            m_folder->value(
                QStringLiteral("SELECT count(*) FROM MUSTERIDATA d WHERE NOT EXISTS (SELECT 1 FROM "
                               "MUSTERILER m WHERE m.otokod_cari = d.cariotokod) AND substr(d.islemtarihi, "
                               "7, 4) || substr(d.islemtarihi, 4, 2) || substr(d.islemtarihi, 1, 2) > ?"),
                {bugun.toString(QStringLiteral("yyyyMMdd"))}),
            QStringLiteral("0"));
        // The movement count stays the same even after the customer is deleted, so deleting a
        // customer removes none of its movements.
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM MUSTERIDATA")),
                 QString::number(hareketler.size()));
    }
}

void TestMusterilerFrm::rightClickSelectsRowForMenu()
{
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("BERK"));
    musterilerfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.seciliAnahtar(), w.model->anahtar(0));
    const QRect ikinci = w.ListView1->visualRect(w.model->index(1, 2));
    // The signal is emitted directly with the centre of row 1's name cell, which must select that
    // row and show the customer menu.
    Q_EMIT w.ListView1->customContextMenuRequested(ikinci.center());
    QCOMPARE(w.seciliAnahtar(), w.model->anahtar(1));
    QVERIFY(w.musteri_silem->isVisible());
    // The menu is hidden by hand so the next check starts from a closed menu.
    w.musteri_silem->hide();
    // Below the last row nothing opens and the selection stays.
    Q_EMIT w.ListView1->customContextMenuRequested(QPoint(5, w.ListView1->viewport()->height() - 2));
    QVERIFY(!w.musteri_silem->isVisible());
    QCOMPARE(w.seciliAnahtar(), w.model->anahtar(1));
}

void TestMusterilerFrm::rightsOfTheSignedInUser_data()
{
    QTest::addColumn<bool>("hak");
    QTest::newRow("with the rights") << true;
    QTest::newRow("without them") << false;
}

void TestMusterilerFrm::rightsOfTheSignedInUser()
{
    // The product chooser of the account card assigns the till's favourites only for a user with
    // the right to define them; the critical-stock list (and its stock correction) only comes
    // with the options right.
    QFETCH(bool, hak);
    // One product exists, so the chooser has a first row to right-click and a code to assign.
    m_folder->addProduct(QStringLiteral("8690002"), QStringLiteral("ŞEKER"), QStringLiteral("3,00"));
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    Haklar haklar = Haklar::tumu();
    haklar.favoritanimla = hak;
    haklar.secenekler = hak;
    musterilerfrm w(haklar);
    w.show();
    QCOMPARE(w.kritikstocks->isEnabled(), hak);
    QCOMPARE(w.urunlerim->isEnabled(), hak);
    bool menuAcildi = false;
    QStringList kutular;
    (*m_platform)->onModal = [&](QDialog *d) {
        // F5 opens the account card as a modal dialog. Its Button13 then opens the product
        // chooser, which this same hook handles.
        if (auto *kart = qobject_cast<musterikarti *>(d)) {
            kart->Button13->click();
        } else if (auto *secici = qobject_cast<UrunSeciniz *>(d)) {
            const QModelIndex satir = secici->ListView1->model()->index(0, 0);
            const QPoint yer = secici->ListView1->visualRect(satir).center();
            // A mouse context-menu event on the first row's centre, given in viewport coordinates
            // and global coordinates. The menu should open only for a user with the right.
            QContextMenuEvent olay(QContextMenuEvent::Mouse, yer,
                                   secici->ListView1->viewport()->mapToGlobal(yer));
            QApplication::sendEvent(secici->ListView1->viewport(), &olay);
            menuAcildi = secici->menu->isVisible();
            secici->menu->hide();
            // Slot 7 of the second favourites group is triggered whether or not the menu opened,
            // so the rights check on assignment is tested by itself.
            secici->menuOgesi(FavoriGrubu::Ikinci, 7)->trigger();
            kutular = (*m_platform)->boxTexts();
            secici->jcbutton1->click();
        }
    };
    QTest::keyClick(w.caribul, Qt::Key_F5);
    QCOMPARE(menuAcildi, hak);
    const QString yetkiYok = QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK.");
    // Without the right two identical refusals appear and the favourite stays "-". With the right
    // no box appears and the product code is stored.
    QCOMPARE(kutular, hak ? QStringList{} : (QStringList{yetkiYok, yetkiYok}));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT hizliurunkodu7 FROM GFAVORILER")),
             hak ? QStringLiteral("8690002") : QStringLiteral("-"));
    musteriraporfrm menu(haklar);
    QCOMPARE(menu.Button1->isEnabled(), hak);
}

void TestMusterilerFrm::columnWidthsStoredAndRestored()
{
    // Stored widths are in twips, 15 to a pixel (900 twips is 60 pixels below). adisoyadi's 3000
    // gives 200 pixels, and adres holds a non-number, which gives 96.
    m_folder->exec(QStringLiteral("UPDATE STUNLAR SET adisoyadi = '3000', adres = 'geniş'"));
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    (*m_platform)->onModal = [](QDialog *d) { d->reject(); };
    musterilerfrm w;
    w.show();
    QCOMPARE(w.ListView1->columnWidth(2), 200);
    QCOMPARE(w.ListView1->columnWidth(10), 96);
    // A width changed by the user lasts until the next activation.
    w.ListView1->setColumnWidth(2, 300);
    w.Button1->click();
    QCOMPARE(w.ListView1->columnWidth(2), 200);
    // Stored when the program ends through the window.
    w.ListView1->setColumnWidth(2, 300);
    w.ListView1->setColumnWidth(0, 40);
    // Button2 ends the program with exit code 0 and stores the current widths in twips: 40 pixels
    // become 600, 300 become 4500, and the unchanged 96 become 1440.
    w.Button2->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT musterikodu, adisoyadi, adres FROM STUNLAR")),
             (QVector<QStringList>{{"600", "4500", "1440"}}));
}

void TestMusterilerFrm::closingAsksFirst_data()
{
    QTest::addColumn<QString>("yol");
    QTest::addColumn<int>("cevap");
    // Four ways to close, each answered No and Yes, eight rows in all.
    for (const char *yol : {"button", "esc", "menu", "close box"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, No").arg(QLatin1String(yol))))
            << QString::fromLatin1(yol) << int(platform::Answer::No);
        QTest::newRow(qPrintable(QStringLiteral("%1, Yes").arg(QLatin1String(yol))))
            << QString::fromLatin1(yol) << int(platform::Answer::Yes);
    }
}

void TestMusterilerFrm::closingAsksFirst()
{
    QFETCH(QString, yol);
    QFETCH(int, cevap);
    (*m_platform)->answers.enqueue(platform::Answer(cevap));
    musterilerfrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Column 1 is widened to 150 pixels so that a Yes has a width to store: 150 × 15 = 2250 twips.
    w.ListView1->setColumnWidth(1, 150);
    if (yol == QLatin1String("button"))
        w.Button2->click();
    else if (yol == QLatin1String("esc"))
        QTest::keyClick(w.caribul, Qt::Key_Escape);
    else if (yol == QLatin1String("menu"))
        w.closed->trigger();
    else
        w.close();
    // Every way shows the same question with the title DİKKAT!.
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("PROGRAMDAN ÇIKMAK İSTEDİĞİNİZE EMİN MİSİNİZ?")});
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("DİKKAT!"));
    const bool evet = cevap == int(platform::Answer::Yes);
    // Yes records exit code 0 and No records nothing. The exit is only recorded by the scripted
    // platform, which is why the window is still visible in both cases.
    QCOMPARE((*m_platform)->exitCodes, evet ? QList<int>{0} : QList<int>{});
    // A new database stores no width until the window first closes.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT grupkodu FROM STUNLAR")),
             evet ? QStringLiteral("2250") : QString());
    QVERIFY(w.isVisible());
}

void TestMusterilerFrm::rateLabelsFromFeed()
{
    // The feed served lists the euro before the dollar.
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"),
                       kurfikstur::besleme({kurfikstur::Euro, kurfikstur::Dolar}));
    musterilerfrm w;
    // Before the window is shown the labels hold the bold zero placeholder, so the fetch starts
    // only when the window is shown or activated.
    QCOMPARE(w.dolarlbl->text(), QStringLiteral("0,0000"));
    QVERIFY(w.dolarlbl->font().bold());
    w.show();
    // The feed arrives behind the window; the euro is found by its code though it comes first.
    QTRY_COMPARE(w.dolarlbl->text(), QStringLiteral("1,7982"));
    QCOMPARE(w.eurolbl->text(), QStringLiteral("2,3675"));
    // Exactly one request reached the server for the first activation.
    QCOMPARE(m_sunucu->istenenYollar.size(), 1);
    // Later activations copy the same rates without fetching; after the rates window was
    // shown and closed, the next activation fetches anew.
    (*m_platform)->onModal = [](QDialog *d) { d->reject(); };
    // Button1's dialog is rejected by the hook. The activation afterwards copies the rates already
    // fetched and does not request them again.
    w.Button1->click();
    QCOMPARE(m_sunucu->istenenYollar.size(), 1);
    // After the rates window has been shown and rejected, the next activation fetches once more,
    // making two requests. A successful fetch shows no box.
    w.dozvikurlari->trigger();
    QTRY_COMPARE(m_sunucu->istenenYollar.size(), 2);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestMusterilerFrm::screenshot()
{
    // A shop's customers in five groups, debtors, creditors and settled ones; the window at the
    // size it takes maximised on a 1920×1080 screen. The picture is docs/musteriler.png.
    m_sunucu->sayfaKoy(QStringLiteral("/kurlar/today.xml"),
                       kurfikstur::besleme({kurfikstur::Euro, kurfikstur::Dolar}));
    // One customer as written to the database: code, name, group, balance text, and the extra
    // fields in musteriKoy's order. Missing trailing extras are left out.
    struct Kayit
    {
        const char *kod, *ad, *grup, *bakiye;
        QStringList diger;
    };
    const QVector<Kayit> kayitlar{
        {"1",
         "AHMET YILMAZ",
         "TOPTAN",
         "1.250,00",
         {"0216 555 11 22", "", "0532 111 22 33", "ahmet.yilmaz@ornek.com.tr", "YILMAZ GIDA LTD. ŞTİ.",
          "KADIKÖY", "9870012345", "BAĞDAT CAD. NO:112/4\nKADIKÖY"}},
        {"2", "ŞEYMA ÇELİK", "PERAKENDE", "-320,50", {"", "0212 444 00 00", "0541 999 88 77"}},
        {"3",
         "İSMAİL ÖZTÜRK",
         "PERAKENDE",
         "0",
         {"0312 466 20 20", "", "0505 321 45 67", "ismail@ozturk.gen.tr"}},
        {"4",
         "ÇAĞLA DEMİR",
         "BAYİ",
         "15.780,25",
         {"", "0232 489 10 10", "0533 710 20 30", "cagla@demirticaret.com.tr", "DEMİR TİCARET A.Ş.", "KONAK",
          "2910045566", "GAZİ BULVARI NO:44\nKONAK/İZMİR"}},
        {"5", "IŞIL KARACA", "PERSONEL", "0,00", {"", "", "0544 222 33 44"}},
        {"6",
         "CEMAL ŞAHİN",
         "TOPTAN",
         "86,40",
         {"0224 233 45 45", "", "0536 987 65 43", "", "ŞAHİN KIRTASİYE", "OSMANGAZİ", "8120098765",
          "ATATÜRK CAD. NO:7\nOSMANGAZİ/BURSA"}},
        {"7",
         "ÜMİT GÜNEŞ",
         "KURUMSAL",
         "-1.050,00",
         {"", "0216 444 77 88", "0532 600 70 80", "muhasebe@gunesenerji.com.tr", "GÜNEŞ ENERJİ LTD.",
          "ÜSKÜDAR", "4150067890", "ÇAMLICA SK. NO:3\nÜSKÜDAR"}},
        {"8",
         "OĞUZ ERDOĞAN",
         "BAYİ",
         "2.400,00",
         {"0322 458 12 12", "", "0535 414 14 14", "oguz@erdogan.com.tr"}},
        {"9", "GÜLŞEN AKTAŞ", "PERAKENDE", "0", {"", "", "0542 123 98 76"}},
        {"10",
         "ÖZGÜR KILIÇ",
         "TOPTAN",
         "-75,00",
         {"0262 331 00 11", "", "0530 777 88 99", "", "KILIÇ PAZARLAMA", "İZMİT", "5530011223"}},
        {"11", "DİLEK KOÇ", "PERSONEL", "312,90", {"", "", "0543 456 78 90", "dilek.koc@ornek.com.tr"}},
        {"12",
         "HÜSEYİN ÇETİN",
         "KURUMSAL",
         "0",
         {"", "0312 999 00 00", "0532 505 50 50", "satinalma@cetinyapi.com.tr", "ÇETİN YAPI A.Ş.", "ÇANKAYA",
          "2200099887", "ESKİŞEHİR YOLU 9. KM\nÇANKAYA/ANKARA"}},
    };
    // Each customer is stored, and bakiyeKoy is then called with the id musteriKoy returned and
    // the same balance text, so the shown balance matches the stored one.
    for (const Kayit &k : kayitlar)
        bakiyeKoy(*m_folder,
                  musteriKoy(*m_folder, QString::fromUtf8(k.kod), QString::fromUtf8(k.ad),
                             QString::fromUtf8(k.bakiye), QString::fromUtf8(k.grup), k.diger),
                  QString::fromUtf8(k.bakiye));
    musterilerfrm w;
    w.resize(1920, 1050);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // QTRY waits for the feed before the picture, so the rate labels show the served figures
    // rather than the placeholder.
    QTRY_COMPARE(w.dolarlbl->text(), QStringLiteral("1,7982"));
    QCOMPARE(w.eurolbl->text(), QStringLiteral("2,3675"));
    QCOMPARE(w.csayi->text(), QStringLiteral("12"));
    // Turkish order: C < Ç, I < İ, O < Ö, S < Ş, U < Ü.
    QCOMPARE(adlar(w), (QStringList{"AHMET YILMAZ", "CEMAL ŞAHİN", "ÇAĞLA DEMİR", "DİLEK KOÇ", "GÜLŞEN AKTAŞ",
                                    "HÜSEYİN ÇETİN", "IŞIL KARACA", "İSMAİL ÖZTÜRK", "OĞUZ ERDOĞAN",
                                    "ÖZGÜR KILIÇ", "ŞEYMA ÇELİK", "ÜMİT GÜNEŞ"}));
    // The window is grabbed once. The same image serves as the saved picture and as the source of
    // the icon colours checked below.
    const QImage resim = w.grab().toImage();
    QVERIFY(resim.save(testOutputPath(QStringLiteral("musteriler.png"))));

    // Every column is on the screen whole, and no cell's text is cut short.
    QHeaderView *baslik = w.ListView1->header();
    const int sonSutun = MusteriModeli::SutunSayisi - 1;
    // The last column's right edge, its position plus its width, must lie inside the viewport.
    // Otherwise the state column would need scrolling.
    QVERIFY2(baslik->sectionViewportPosition(sonSutun) + baslik->sectionSize(sonSutun) <=
                 w.ListView1->viewport()->width(),
             "the state column is off the screen");
    const QFontMetrics olcu(w.ListView1->font());
    for (int r = 0; r < w.model->rowCount(); ++r) {
        for (int c = 0; c < MusteriModeli::SutunSayisi; ++c) {
            const QString metin = w.model->index(r, c).data().toString();
            // The needed width is the text's advance plus 8 pixels of cell margin. Column 0 also
            // needs 16 for its icon and 4 for the gap, so a 50-pixel text there needs 78 pixels.
            const int gereken = olcu.horizontalAdvance(metin) + (c == 0 ? 16 + 4 : 0) + 8;
            QVERIFY2(gereken <= baslik->sectionSize(c),
                     qPrintable(QStringLiteral("row %1, column %2 cut: %3").arg(r).arg(c).arg(metin)));
        }
    }
    // The state icon painted on each row is the colour of its state word.
    const auto renk = [&](int satir) {
        const QRect hucre = w.ListView1->visualRect(w.model->index(satir, 0));
        // The cell rectangle is in viewport coordinates and the image is of the whole window, so
        // the corner is mapped into window coordinates.
        const QPoint sol = w.ListView1->viewport()->mapTo(&w, hucre.topLeft());
        int kirmizi = 0, mavi = 0, yesil = 0;
        for (int y = sol.y(); y < sol.y() + hucre.height(); ++y) {
            for (int x = sol.x(); x < sol.x() + 24; ++x) {
                const QColor p = resim.pixelColor(x, y);
                kirmizi += p.red() > 180 && p.green() < 90 && p.blue() < 90;
                mavi += p.blue() > 180 && p.red() < 90 && p.green() < 130;
                yesil += p.green() > 140 && p.red() < 90 && p.blue() < 100;
            }
        }
        // A state is named only when its colour is the only one present. Mixed or faint colours
        // return "?" and fail against any state word.
        if (kirmizi > 40 && !mavi && !yesil)
            return QStringLiteral("BORÇLU");
        if (mavi > 40 && !kirmizi && !yesil)
            return QStringLiteral("ALACAKLI");
        if (yesil > 40 && !kirmizi && !mavi)
            return QStringLiteral("TEMİZ");
        return QStringLiteral("?");
    };
    for (int r = 0; r < w.model->rowCount(); ++r)
        QCOMPARE(renk(r), w.model->index(r, 12).data().toString());
}

void TestMusterilerFrm::balanceColumnShowsWholeFigures_data()
{
    // Balances as large as an account holds beside long names and addresses, the list on a shop's
    // screen; the widths the window fits to itself, or narrow ones a user stored.
    QTest::addColumn<QString>("genislikler"); // the stored widths row of STUNLAR, or none
    QTest::newRow("fitted") << QString();
    // 900 twips at 15 to a pixel gives a 60-pixel balance column.
    QTest::newRow("stored narrow") << QStringLiteral("900"); // twips: 60 pixels
}

void TestMusterilerFrm::balanceColumnShowsWholeFigures()
{
    QFETCH(QString, genislikler);
    if (!genislikler.isEmpty())
        m_folder->exec(QStringLiteral("UPDATE STUNLAR SET sonbakiye = ?"), {genislikler});
    // The first two balances are far wider than the stored 60 pixels. The third is short enough to
    // fit a fitted column.
    const QStringList bakiyeler{"900.099.809.991.010,00", "-92.233.720.368.547,75", "15,00"};
    for (int i = 0; i < bakiyeler.size(); ++i)
        bakiyeKoy(*m_folder,
                  musteriKoy(*m_folder, QString::number(i + 1),
                             QStringLiteral("ÇAĞLAYAN GÜNEŞOĞLU İNŞAAT TAAHHÜT VE TİCARET %1").arg(i),
                             bakiyeler.at(i), QStringLiteral("TOPTAN"),
                             {"0216 555 11 22", "0212 444 00 00", "0532 111 22 33",
                              "muhasebe@caglayaninsaat.com.tr", "ÇAĞLAYAN İNŞAAT A.Ş.", "KADIKÖY",
                              "9870012345", "BAĞDAT CADDESİ NO:112/4 DAİRE 7 KADIKÖY/İSTANBUL"}),
                  bakiyeler.at(i));
    musterilerfrm w;
    // The window is set to no particular window state before resizing, so the shop screen's size
    // from DukkanEkrani is kept.
    w.setWindowState(Qt::WindowNoState);
    w.resize(DukkanEkrani);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Pending events are handled so the window's own fitting of column widths has taken place
    // before sizes are read.
    QApplication::processEvents();
    QCOMPARE(w.size(), DukkanEkrani);
    // Each balance whole in its cell as drawn, or cut short with the list's mark and whole in its
    // tooltip.
    const QFontMetrics olcu(w.ListView1->font());
    const int genislik = w.ListView1->header()->sectionSize(11);
    for (int r = 0; r < w.model->rowCount(); ++r) {
        const QModelIndex hucre = w.model->index(r, 11);
        // The model keeps every balance text whole. Any cutting short happens only when the cell
        // is drawn, marked at the right.
        QCOMPARE(hucre.data().toString(), bakiyeler.at(r));
        QCOMPARE(w.ListView1->textElideMode(), Qt::ElideRight);
        // Only balances whose advance plus the 8-pixel margin exceeds the column need a tooltip,
        // and the tooltip must carry the whole figure.
        if (olcu.horizontalAdvance(bakiyeler.at(r)) + 8 > genislik)
            QCOMPARE(hucre.data(Qt::ToolTipRole).toString(), bakiyeler.at(r));
    }
    // The largest balance does not fit the stored 60 pixels: the case is tested.
    if (!genislikler.isEmpty())
        QVERIFY(olcu.horizontalAdvance(bakiyeler.at(0)) + 8 > genislik);
}

// Builds the application object and runs every private slot of the class in turn. The moc include
// provides the meta-object code that a Q_OBJECT class declared in a .cpp file needs.
QTEST_MAIN(TestMusterilerFrm)
#include "tst_musterilerfrm.moc"
