/*
 * Drives the superadminayar window through its buttons, editor boxes and user list, then checks
 * three things: the rows left in the test folder's database, the message boxes recorded by the
 * scripted platform, and the keys left in velostra.ini. PencereTesti supplies m_folder and
 * m_platform, and init adds KASİYER and KASA-2 next to the TEST-1 user the base setup already
 * holds, so every test starts from three users. Each test builds its own window after seeding, so
 * the window's list reflects that state. The data-driven tests branch on an expected-message
 * column: a non-empty message means the action is refused and nothing is written.
 */
#include "common/settings.h"
#include "common/turkish.h"
#include "platform/scripted.h"
#include "startup/kullanicilar.h"
#include "startup/superadminayar.h"
#include "tests/startup/kullanicifikstur.h"
#include "tests/support/penceretesti.h"
#include "tests/support/saltokunur.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/programdancik.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QTest>

#include <optional>

namespace {

// Searches the list's rows for an exact match on the first column and returns nullptr when none
// matches. Callers use it both to find a row to select and, through QVERIFY(!satir(...)), to show
// a name is absent. The compare is exact, so callers pass the stored, upper-cased form of a name.
QTreeWidgetItem *satir(superadminayar &w, const QString &ad)
{
    for (QTreeWidgetItem *item : w.ListView1->rows())
        if (item->text(0) == ad)
            return item;
    return nullptr;
}

// The keys of velostra.ini as the file holds them ("Grup/Anahtar=deger"), read as text.
QStringList iniSatirlari()
{
    // Reads the file at the path programPath gives for velostra.ini. If the file cannot be opened
    // the result is an empty list, so a missing file and an empty file look the same to callers.
    QFile dosya(programPath(QStringLiteral("velostra.ini")));
    if (!dosya.open(QIODevice::ReadOnly))
        return {};
    QStringList satirlar;
    QString grup;
    // The text is decoded as UTF-8, split on '\n' and trimmed, so a trailing CR or indentation
    // drops out. A header "[Kurulum]" sets grup to "Kurulum" by cutting its first and last
    // character. A following line "SuperAdminSifresi=908172" then becomes
    // "Kurulum/SuperAdminSifresi=908172". Blank lines are skipped, a line before any header gets a
    // leading "/", and every other non-empty line is kept in file order.
    for (const QString &satir : QString::fromUtf8(dosya.readAll()).split(QLatin1Char('\n'))) {
        const QString s = satir.trimmed();
        if (s.startsWith(QLatin1Char('[')))
            grup = s.mid(1, s.size() - 2);
        else if (!s.isEmpty())
            satirlar.append(grup + QLatin1Char('/') + s);
    }
    return satirlar;
}

// Lists the first-column names in the order rows() returns them. Tests compare the whole list, so
// that order is part of what they check; with the seeded users it is KASA-2, KASİYER, TEST-1.
QStringList adlar(superadminayar &w)
{
    QStringList names;
    for (QTreeWidgetItem *item : w.ListView1->rows())
        names.append(item->text(0));
    return names;
}

} // namespace

// Each private slot is a Qt Test case. A slot ending in _data fills the row table that the test of
// the same name reads with QFETCH.
class TestSuperAdminAyar : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void init();
    void cleanup();
    void listMasksPasswords();
    void editorBoxes_data();
    void editorBoxes();
    void add_data();
    void add();
    void edit_data();
    void edit();
    void editSavesToTheUserOpened();
    void editRights();
    void deleteUser_data();
    void deleteUser();
    void emptyList();
    void panelsOpenTogetherAndCloseApart();
    void superAdminPassword_data();
    void superAdminPassword();
    void failedWritesSayso_data();
    void failedWritesSayso();
    void noPasswordInClear();
    void setUpPasswordsLeaveTheSettingsOnceChanged_data();
    void setUpPasswordsLeaveTheSettingsOnceChanged();
    void contactWindowAndExit();
    void rightsReadByKey_data();
    void rightsReadByKey();

private:
    // Types into the editor and presses the button.
    void doldur(superadminayar &w, const QString &ad, const QString &sifre, const QString &tekrar);
};

// Runs the base setup first. If that setup already failed, the seeding below is skipped, because
// there is no usable folder to write into.
void TestSuperAdminAyar::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    // KASİYER gets the default rights and password 111111. KASA-2 has satirsil set to "0", which
    // is what editRights and rightsReadByKey expect to find for it.
    kullaniciEkle(*m_folder, QStringLiteral("KASİYER"), QStringLiteral("111111"));
    kullaniciEkle(*m_folder, QStringLiteral("KASA-2"), QStringLiteral("222222"),
                  {{QStringLiteral("satirsil"), QStringLiteral("0")}});
}

void TestSuperAdminAyar::cleanup()
{
    // Clears the save hook that contactWindowAndExit installs. That lambda captures a local
    // counter by reference, so leaving it set would let a later test call into a finished stack
    // frame.
    StunAnaKaydetAyarla({});
    PencereTesti::cleanup();
}

// The name is set directly, but the passwords are typed with keyClicks so they pass through the
// boxes' input filter as a user's keys would. The boxes are cleared first so the new text is not
// appended to earlier text. Callers press Button7 or Button8 themselves afterwards.
void TestSuperAdminAyar::doldur(superadminayar &w, const QString &ad, const QString &sifre,
                                const QString &tekrar)
{
    w.xpText1->setText(ad);
    w.xpText2->clear();
    w.xpText3->clear();
    QTest::keyClicks(w.xpText2, sifre);
    QTest::keyClicks(w.xpText3, tekrar);
}

// The list starts with the three seeded users, and every password column shows six bullets instead
// of the password. Each row carries a positive tag.
void TestSuperAdminAyar::listMasksPasswords()
{
    superadminayar w;
    QCOMPARE(adlar(w),
             (QStringList{QStringLiteral("KASA-2"), QStringLiteral("KASİYER"), QStringLiteral("TEST-1")}));
    for (QTreeWidgetItem *item : w.ListView1->rows()) {
        QCOMPARE(item->text(1), QStringLiteral("●●●●●●"));
        QVERIFY(ListeGorunumu::tag(item).toLongLong() > 0);
    }
    // The title ends with the row count, and other tests check it after each add or delete.
    QCOMPARE(w.windowTitle(), QStringLiteral("Süper Admin İşlemleri - Kullanıcı Sayısı :3"));
    QCOMPARE(w.ListView1->headerItem()->text(1), QStringLiteral("KULLANICI ŞİFRESİ"));
    // Both panels stay hidden until a button opens them.
    QVERIFY(w.Frame1->isHidden());
    QVERIFY(w.Frame2->isHidden());
}

// The row names are the object names the test looks up with findChild.
void TestSuperAdminAyar::editorBoxes_data()
{
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("kalan");
    // The password boxes take digits and one comma, at most 6 characters; the name box anything.
    const QString karisik = QStringLiteral("12a,3,4 5678");
    for (const char *ad : {"xpText2", "xpText3", "xpText4", "xpText5", "xpText6"})
        QTest::newRow(ad) << ad << karisik << "12,345";
    QTest::newRow("xpText1") << "xpText1" << karisik << karisik;
}

void TestSuperAdminAyar::editorBoxes()
{
    QFETCH(QString, kutu);
    QFETCH(QString, yazilan);
    QFETCH(QString, kalan);
    superadminayar w;
    w.show();
    // Button1 opens Frame1 and Button5 opens Frame2, so all six boxes are shown at once and can
    // take focus.
    w.Button1->click();
    w.Button5->click();
    auto *box = w.findChild<MetinKutusu *>(kutu);
    QVERIFY(box);
    box->setFocus();
    QTest::keyClicks(box, yazilan);
    QCOMPARE(box->text(), kalan);
}

// The odak column names the widget that must hold focus after a refusal; empty means focus stays
// on Button6. Together the rows fix the order of the checks. A missing name comes first, a short
// name before a short password, and an already registered name before a password mismatch. An
// empty repetition box counts as a mismatch, not as a missing password.
void TestSuperAdminAyar::add_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::addColumn<QString>("saklanan"); // the stored name when added

    const QString adYok = QStringLiteral("KULLANICI ADI GİRMEDİNİZ");
    const QString sifreYok = QStringLiteral("KULLANICI ŞİFRESİ GİRMEDİNİZ");
    const QString adKisa = QStringLiteral("KULLANICI EN AZ 5 KARAKTER OLMALIDIR");
    const QString sifreKisa = QStringLiteral("KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR");
    const QString kayitli = QStringLiteral("GİRİLEN KULLANICI ZATEN KAYITLI.");
    const QString uyusmuyor = QStringLiteral("ŞİFRELER UYUŞMUYOR");

    QTest::newRow("nothing") << ""
                             << ""
                             << "" << adYok << "xpText1"
                             << "";
    QTest::newRow("no name") << ""
                             << "123456"
                             << "123456" << adYok << "xpText1"
                             << "";
    QTest::newRow("no password") << "KASA-9"
                                 << ""
                                 << "" << sifreYok << "xpText2"
                                 << "";
    QTest::newRow("name of 4") << "KASA"
                               << "123456"
                               << "123456" << adKisa << "xpText1"
                               << "";
    QTest::newRow("short name before short password") << "KASA"
                                                      << "12345"
                                                      << "12345" << adKisa << "xpText1"
                                                      << "";
    QTest::newRow("password of 5") << "KASA-9"
                                   << "12345"
                                   << "12345" << sifreKisa << "xpText2"
                                   << "";
    // Matching against registered names ignores case: "test-1" hits TEST-1.
    QTest::newRow("registered, other case") << "test-1"
                                            << "123456"
                                            << "123456" << kayitli << "xpText1"
                                            << "";
    // Upper-casing follows Turkish rules, so "kasiyer" becomes "KASİYER" and is refused as already
    // registered.
    QTest::newRow("registered, dotted i") << "kasiyer"
                                          << "123456"
                                          << "123456" << kayitli << "xpText1"
                                          << "";
    QTest::newRow("registered before mismatch") << "Kasa-2"
                                                << "123456"
                                                << "654321" << kayitli << "xpText1"
                                                << "";
    QTest::newRow("mismatch") << "KASA-9"
                              << "123456"
                              << "123457" << uyusmuyor << ""
                              << "";
    QTest::newRow("repetition missing") << "KASA-9"
                                        << "123456"
                                        << "" << uyusmuyor << ""
                                        << "";
    QTest::newRow("added, upper-cased") << "kasa-ş"
                                        << "123456"
                                        << "123456"
                                        << ""
                                        << ""
                                        << "KASA-Ş";
    // The dotless ı upper-cases to plain I, giving "KASIYER". That is a different name from
    // KASİYER, so it is added.
    QTest::newRow("dotless ı is another name") << "KASıYER"
                                               << "123456"
                                               << "123456"
                                               << ""
                                               << ""
                                               << "KASIYER";
    // "ab cd" is exactly five characters, so it meets the five-character minimum, and the blank
    // counts. The password keeps its comma.
    QTest::newRow("5 with a blank") << "ab cd"
                                    << "123,45"
                                    << "123,45"
                                    << ""
                                    << ""
                                    << "AB CD";
    // The apostrophe is stored as typed, and the i becomes İ.
    QTest::newRow("apostrophe") << "o'neil"
                                << "654321"
                                << "654321"
                                << ""
                                << ""
                                << "O'NEİL";
}

void TestSuperAdminAyar::add()
{
    QFETCH(QString, ad);
    QFETCH(QString, sifre);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    QFETCH(QString, saklanan);
    superadminayar w;
    w.show();
    w.Button1->click();
    QVERIFY(w.Frame1->isVisible());
    QVERIFY(w.Button7->isVisible());
    QVERIFY(!w.Button8->isVisible());
    doldur(w, ad, sifre, tekrar);
    // Check[0] and Check[6] map to satisibitir and favorisil, the first and last rights columns
    // read back below.
    w.Check[0]->setChecked(true);
    w.Check[6]->setChecked(true);
    // Focus is put on Button6 before the click. A refusal that moves no focus then shows as
    // Button6 still holding it, which is what an empty odak expects.
    w.Button6->setFocus();
    w.Button7->click();

    const int sayi = m_folder->value(QStringLiteral("SELECT count(*) FROM KULLANICILAR")).toInt();
    if (!mesaj.isEmpty()) {
        QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
        const platform::ShownBox &box = (*m_platform)->boxes.first();
        // The duplicate-name box is the only refusal shown with no title and an Information icon;
        // the others carry "UYARI" and a Critical icon.
        if (mesaj == QStringLiteral("GİRİLEN KULLANICI ZATEN KAYITLI.")) {
            QCOMPARE(box.title, QString());
            QCOMPARE(box.icon, platform::Icon::Information);
        } else {
            QCOMPARE(box.title, QStringLiteral("UYARI"));
            QCOMPARE(box.icon, platform::Icon::Critical);
        }
        QCOMPARE(w.focusWidget()->objectName(), odak.isEmpty() ? QStringLiteral("Button6") : odak);
        // The count staying at 3 proves nothing was written. The name box also keeps the text as
        // typed, not upper-cased.
        QCOMPARE(sayi, 3);
        QCOMPARE(w.xpText1->text(), ad);
        return;
    }
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("İŞLEM TAMAMLANDI")});
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("TAMAM"));
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Information);
    QCOMPARE(sayi, 4);
    const QVector<QStringList> rows = m_folder->rows(
        QStringLiteral("SELECT sifresi, satisibitir, satirsil, temizle, degistir, secenekler, favoritanimla, "
                       "favorisil FROM KULLANICILAR WHERE kullaniciadi = ?"),
        {saklanan});
    QCOMPARE(rows.size(), 1);
    // The password column holds a digest, so it is checked with parolaDogrula rather than compared
    // as text.
    QVERIFY(parolaDogrula(sifre, rows[0][0]));
    // mid(1) drops sifresi and leaves the seven rights columns in Check order.
    QCOMPARE(rows[0].mid(1), (QStringList{"1", "0", "0", "0", "0", "0", "1"}));
    // The editor is emptied and stays open for the next user; the list shows the new one.
    QVERIFY(w.Frame1->isVisible());
    QVERIFY(w.Button7->isVisible());
    QCOMPARE(w.xpText1->text(), QString());
    QCOMPARE(w.xpText2->text(), QString());
    QVERIFY(!w.Check[0]->isChecked());
    QVERIFY(satir(w, saklanan));
    QCOMPARE(w.windowTitle(), QStringLiteral("Süper Admin İşlemleri - Kullanıcı Sayısı :4"));
}

// gecerliSifre is the password that must verify afterwards. It is 111111 in every row except a
// successful change, so every refusal leaves the stored password untouched.
void TestSuperAdminAyar::edit_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::addColumn<QString>("gecerliSifre"); // the password that signs the user in afterwards

    // Leaving both password boxes empty changes only the name and keeps the old digest.
    QTest::newRow("empty boxes keep the password") << "KASİYER-1"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "111111";
    // The user's own name does not count as already registered.
    QTest::newRow("own name kept") << "KASİYER"
                                   << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "111111";
    QTest::newRow("new password") << "KASİYER"
                                  << "333333"
                                  << "333333"
                                  << ""
                                  << ""
                                  << "333333";
    QTest::newRow("name of another user") << "kasa-2"
                                          << ""
                                          << ""
                                          << "GİRİLEN KULLANICI ZATEN KAYITLI."
                                          << "xpText1"
                                          << "111111";
    QTest::newRow("no name") << ""
                             << ""
                             << ""
                             << "KULLANICI ADI GİRMEDİNİZ"
                             << "xpText1"
                             << "111111";
    QTest::newRow("name of 4") << "KASA"
                               << ""
                               << ""
                               << "KULLANICI EN AZ 5 KARAKTER OLMALIDIR"
                               << "xpText1"
                               << "111111";
    // Text in the repetition box alone is treated as a change attempt, so the empty first box is
    // reported as a missing password.
    QTest::newRow("repetition alone") << "KASİYER"
                                      << ""
                                      << "333333"
                                      << "KULLANICI ŞİFRESİ GİRMEDİNİZ"
                                      << "xpText2"
                                      << "111111";
    QTest::newRow("short password") << "KASİYER"
                                    << "33333"
                                    << "33333"
                                    << "KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR"
                                    << "xpText2"
                                    << "111111";
    QTest::newRow("mismatch") << "KASİYER"
                              << "333333"
                              << "333334"
                              << "ŞİFRELER UYUŞMUYOR"
                              << ""
                              << "111111";
}

void TestSuperAdminAyar::edit()
{
    QFETCH(QString, ad);
    QFETCH(QString, sifre);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    QFETCH(QString, gecerliSifre);
    // The otokod is read before editing so the row can still be found after a rename.
    const QString otokod =
        m_folder->value(QStringLiteral("SELECT otokod FROM KULLANICILAR WHERE kullaniciadi='KASİYER'"));
    superadminayar w;
    w.show();
    // Button4 edits the current row and opens Frame1 in edit mode, with Button8 showing and
    // Button7 hidden.
    w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASİYER")));
    w.Button4->click();
    QVERIFY(w.Frame1->isVisible());
    QVERIFY(w.Button8->isVisible());
    QVERIFY(!w.Button7->isVisible());
    QCOMPARE(w.xpText1->text(), QStringLiteral("KASİYER"));
    // Passwords are never shown, not even masked.
    QCOMPARE(w.xpText2->text(), QString());
    QCOMPARE(w.xpText3->text(), QString());
    doldur(w, ad, sifre, tekrar);
    w.Button6->setFocus();
    w.Button8->click();

    const QVector<QStringList> rows = m_folder->rows(
        QStringLiteral("SELECT kullaniciadi, sifresi FROM KULLANICILAR WHERE otokod = ?"), {otokod});
    QCOMPARE(rows.size(), 1);
    // Checked before branching, so both refusals and successes prove which password is stored.
    QVERIFY(parolaDogrula(gecerliSifre, rows[0][1]));
    if (!mesaj.isEmpty()) {
        QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
        QCOMPARE(w.focusWidget()->objectName(), odak.isEmpty() ? QStringLiteral("Button6") : odak);
        QCOMPARE(rows[0][0], QStringLiteral("KASİYER"));
        QVERIFY(w.Frame1->isVisible());
        return;
    }
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("İŞLEM TAMAMLANDI")});
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("TAMAM"));
    // On success the stored name is the Turkish upper-cased form of the typed one, the editor
    // closes, and the list shows the new name.
    QCOMPARE(rows[0][0], TurkceBuyukHarf(ad));
    QVERIFY(!w.Frame1->isVisible());
    QVERIFY(satir(w, TurkceBuyukHarf(ad)));
    // Still one user of that name and three in all.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KULLANICILAR")), QStringLiteral("3"));
}

void TestSuperAdminAyar::editSavesToTheUserOpened()
{
    superadminayar w;
    w.show();
    w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASİYER")));
    // Double-clicking a row opens the same editor as Button4.
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {},
                       w.ListView1->visualItemRect(satir(w, QStringLiteral("KASİYER"))).center());
    QVERIFY(w.Frame1->isVisible());
    QCOMPARE(w.xpText1->text(), QStringLiteral("KASİYER"));
    // Another row clicked while the editor is open does not change where it saves.
    w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASA-2")));
    w.xpText1->setText(QStringLiteral("KASİYER-X"));
    w.Button8->click();
    // KASİYER was renamed, not KASA-2, because the save goes to the row the editor was opened for.
    QCOMPARE(adlar(w),
             (QStringList{QStringLiteral("KASA-2"), QStringLiteral("KASİYER-X"), QStringLiteral("TEST-1")}));
}

void TestSuperAdminAyar::editRights()
{
    superadminayar w;
    w.show();
    w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASA-2")));
    // Opening the editor loads the row's rights into the check boxes in column order. KASA-2 shows
    // 0 only at index 1 because init stored satirsil as "0".
    w.Button4->click();
    QStringList ticked;
    for (QCheckBox *c : w.Check)
        ticked.append(c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(ticked, (QStringList{"1", "0", "1", "1", "1", "1", "1"}));
    // Ticking Check[1] sets satirsil and unticking Check[4] clears secenekler. The empty password
    // boxes leave 222222 valid.
    w.Check[1]->setChecked(true);
    w.Check[4]->setChecked(false);
    w.Button8->click();
    const QVector<QStringList> rows = m_folder->rows(
        QStringLiteral("SELECT satisibitir, satirsil, temizle, degistir, secenekler, favoritanimla, "
                       "favorisil, sifresi FROM KULLANICILAR WHERE kullaniciadi='KASA-2'"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 7), (QStringList{"1", "1", "1", "1", "0", "1", "1"}));
    QVERIFY(parolaDogrula(QStringLiteral("222222"), rows[0][7]));
}

void TestSuperAdminAyar::deleteUser_data()
{
    QTest::addColumn<int>("cevap");
    QTest::addColumn<bool>("silinir");
    // The answer is queued on the scripted platform and used when the delete question is shown.
    QTest::newRow("Yes") << int(platform::Answer::Yes) << true;
    QTest::newRow("No") << int(platform::Answer::No) << false;
}

void TestSuperAdminAyar::deleteUser()
{
    QFETCH(int, cevap);
    QFETCH(bool, silinir);
    (*m_platform)->answers.enqueue(platform::Answer(cevap));
    superadminayar w;
    w.show();
    w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASA-2")));
    w.Button3->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("KASA-2 SİLİNSİN Mİ?")});
    // The question defaults to No, so a stray Enter does not delete.
    QVERIFY((*m_platform)->askedDefaultNo(QStringLiteral("KASA-2 SİLİNSİN Mİ?")));
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QVERIFY((*m_platform)->boxes.first().yesNo);
    // With Yes the row leaves both the list and the table, and the title count drops from 3 to 2.
    // With No nothing changes.
    QCOMPARE(bool(satir(w, QStringLiteral("KASA-2"))), !silinir);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KULLANICILAR WHERE kullaniciadi='KASA-2'")),
             silinir ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Süper Admin İşlemleri - Kullanıcı Sayısı :") +
                                  (silinir ? QLatin1Char('2') : QLatin1Char('3')));
}

void TestSuperAdminAyar::emptyList()
{
    // Every user is removed before the window is built, so it opens on an empty list.
    m_folder->exec(QStringLiteral("DELETE FROM KULLANICILAR"));
    superadminayar w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Süper Admin İşlemleri - Kullanıcı Sayısı :0"));
    // On an empty list, Button4 and Button3 each only report that there is no user. The
    // double-click gives the edit message again and does not open Frame1.
    w.Button4->click();
    w.Button3->click();
    // A double-click on the empty list is the edit button's.
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE((*m_platform)->boxTexts(), (QStringList{QStringLiteral("DÜZELTİLECEK KULLANICI YOK!"),
                                                     QStringLiteral("SİLİNECEK KULLANICI YOK!"),
                                                     QStringLiteral("DÜZELTİLECEK KULLANICI YOK!")}));
    QVERIFY(!w.Frame1->isVisible());
}

void TestSuperAdminAyar::panelsOpenTogetherAndCloseApart()
{
    superadminayar w;
    w.show();
    w.Button1->click();
    w.Button5->click();
    QVERIFY(w.Frame1->isVisible());
    QVERIFY(w.Frame2->isVisible());
    // Button10 closes only Frame2, and Button6 closes only Frame1.
    w.Button10->click();
    QVERIFY(!w.Frame2->isVisible());
    QVERIFY(w.Frame1->isVisible());
    // "&Kapat" of the editor reads the list again: a user stored meanwhile shows up.
    kullaniciEkle(*m_folder, QStringLiteral("YENİ-KASA"), QStringLiteral("333333"));
    QVERIFY(!satir(w, QStringLiteral("YENİ-KASA")));
    w.Button6->click();
    QVERIFY(!w.Frame1->isVisible());
    QVERIFY(satir(w, QStringLiteral("YENİ-KASA")));
    QCOMPARE(w.windowTitle(), QStringLiteral("Süper Admin İşlemleri - Kullanıcı Sayısı :4"));
    // Opening and closing the panels shows no message box.
    QVERIFY((*m_platform)->boxes.isEmpty());
}

// The rows fix the order of the checks. A missing current password comes first. A short new or
// repetition password comes next, then a mismatch, and only then a wrong current password. The
// odak column works as in add_data, with Button10 as the default.
void TestSuperAdminAyar::superAdminPassword_data()
{
    QTest::addColumn<QString>("aktif");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("odak");

    const QString kisa = QStringLiteral("ŞİFRE EN AZ 6 KARAKTER OLMALIDIR.");
    // Each check comes before the next: the current password is tested last.
    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << ""
                                   << "AKTİF ŞİFREYİ GİRİNİZ."
                                   << "UYARI"
                                   << "xpText4";
    QTest::newRow("no current, good new") << ""
                                          << "123456"
                                          << "123456"
                                          << "AKTİF ŞİFREYİ GİRİNİZ."
                                          << "UYARI"
                                          << "xpText4";
    QTest::newRow("short new before wrong current") << "000000"
                                                    << "12345"
                                                    << "123456" << kisa << "UYARI"
                                                    << "xpText5";
    QTest::newRow("short repetition") << "000000"
                                      << "123456"
                                      << "12345" << kisa << "UYARI"
                                      << "xpText6";
    QTest::newRow("differ before wrong current") << "000000"
                                                 << "123456"
                                                 << "654321"
                                                 << "YENİ ŞİFRELER UYUMSUZ."
                                                 << "UYARI"
                                                 << "";
    // Only the wrong-current-password box has the title "UYARI!" with an exclamation mark; the
    // other refusals use "UYARI".
    QTest::newRow("wrong current") << "000000"
                                   << "123456"
                                   << "123456"
                                   << "ESKİ ŞİFRENİZİ YANLIŞ GİRDİNİZ!"
                                   << "UYARI!"
                                   << "xpText4";
    // The current-password box keeps six characters, so "0908172" is held as "090817". That does
    // not match the current password 908172 from the set-up.
    QTest::newRow("current with a zero before") << "0908172"
                                                << "123456"
                                                << "123456"
                                                << "ESKİ ŞİFRENİZİ YANLIŞ GİRDİNİZ!"
                                                << "UYARI!"
                                                << "xpText4";
    QTest::newRow("right") << "908172"
                           << "123456"
                           << "123456"
                           << ""
                           << ""
                           << "";
    // Compared as numbers; the new box's text is the one kept.
    QTest::newRow("equal as numbers") << "908172"
                                      << "012345"
                                      << "12345,"
                                      << ""
                                      << ""
                                      << "";
    // With a comma as the decimal sign, "1,5000" and "01,500" both read as 1.5, so they are
    // accepted as equal.
    QTest::newRow("equal decimals") << "908172"
                                    << "1,5000"
                                    << "01,500"
                                    << ""
                                    << ""
                                    << "";
}

void TestSuperAdminAyar::superAdminPassword()
{
    QFETCH(QString, aktif);
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(QString, baslik);
    QFETCH(QString, odak);
    // The old digest is kept so a refusal can be shown to leave the row untouched.
    const QString onceki = m_folder->value(QStringLiteral("SELECT sifresi FROM SUPERADMIN"));
    superadminayar w;
    w.show();
    w.Button5->click();
    QVERIFY(w.Frame2->isVisible());
    // Opening Frame2 puts focus in the current-password box.
    QCOMPARE(w.focusWidget(), w.xpText4);
    QTest::keyClicks(w.xpText4, aktif);
    QTest::keyClicks(w.xpText5, yeni);
    QTest::keyClicks(w.xpText6, tekrar);
    // Focus is parked on Button10 so that an unmoved focus can be told apart from a move to a box.
    w.Button10->setFocus();
    w.Button9->click();
    const QString sonraki = m_folder->value(QStringLiteral("SELECT sifresi FROM SUPERADMIN"));
    if (!mesaj.isEmpty()) {
        QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
        QCOMPARE((*m_platform)->boxes.first().title, baslik);
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
        QCOMPARE(w.focusWidget()->objectName(), odak.isEmpty() ? QStringLiteral("Button10") : odak);
        QCOMPARE(sonraki, onceki);
        QVERIFY(w.Frame2->isVisible());
        return;
    }
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("YENİ SÜPER ADMİN ŞİFRENİZ KAYDEDİLDİ.")});
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("BAŞARILI"));
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Information);
    QVERIFY(!w.Frame2->isVisible());
    QVERIFY(parolaDogrula(yeni, sonraki));
    // After a success the old 908172 no longer verifies. The count of 1 shows the row was
    // replaced, not added to.
    QVERIFY(!parolaDogrula(QStringLiteral("908172"), sonraki));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM SUPERADMIN")), QStringLiteral("1"));
}

void TestSuperAdminAyar::failedWritesSayso_data()
{
    QTest::addColumn<QString>("islem");
    QTest::newRow("add") << "add";
    QTest::newRow("edit") << "edit";
    QTest::newRow("edit of a user deleted meanwhile") << "edit-gone";
    QTest::newRow("delete") << "delete";
    QTest::newRow("super-administrator password") << "superadmin";
}

void TestSuperAdminAyar::failedWritesSayso()
{
    QFETCH(QString, islem);
    superadminayar w;
    w.show();
    if (islem == QLatin1String("add")) {
        // yazmayiEngelle makes writes to the named table fail, so the operation reaches its save
        // step and fails there.
        yazmayiEngelle(*m_folder, QStringLiteral("KULLANICILAR"));
        w.Button1->click();
        doldur(w, QStringLiteral("KASA-9"), QStringLiteral("123456"), QStringLiteral("123456"));
        w.Button7->click();
        // The add editor keeps the typed name after the failure, so nothing the user typed is
        // lost.
        QCOMPARE(w.xpText1->text(), QStringLiteral("KASA-9"));
    } else if (islem.startsWith(QLatin1String("edit"))) {
        w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASA-2")));
        w.Button4->click();
        if (islem == QLatin1String("edit"))
            yazmayiEngelle(*m_folder, QStringLiteral("KULLANICILAR"));
        else
            m_folder->exec(QStringLiteral("DELETE FROM KULLANICILAR WHERE kullaniciadi='KASA-2'"));
        w.xpText1->setText(QStringLiteral("KASA-22"));
        w.Button8->click();
        QVERIFY(w.Frame1->isVisible());
    } else if (islem == QLatin1String("delete")) {
        yazmayiEngelle(*m_folder, QStringLiteral("KULLANICILAR"));
        w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASA-2")));
        w.Button3->click();
        (*m_platform)->boxes.removeFirst(); // the question
        QVERIFY(satir(w, QStringLiteral("KASA-2")));
    } else {
        yazmayiEngelle(*m_folder, QStringLiteral("SUPERADMIN"));
        w.Button5->click();
        QTest::keyClicks(w.xpText4, QStringLiteral("908172"));
        QTest::keyClicks(w.xpText5, QStringLiteral("123456"));
        QTest::keyClicks(w.xpText6, QStringLiteral("123456"));
        w.Button9->click();
        QVERIFY(w.Frame2->isVisible());
    }
    // Each case leaves exactly one box, whose text starts "KAYIT YAPILAMADI!" and whose icon is
    // Critical.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("KAYIT YAPILAMADI!")),
             qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
}

void TestSuperAdminAyar::noPasswordInClear()
{
    const QStringList typed{QStringLiteral("135790"), QStringLiteral("246802"), QStringLiteral("864200")};
    superadminayar w;
    w.show();
    w.Button1->click();
    doldur(w, QStringLiteral("KASA-9"), typed[0], typed[0]);
    w.Button7->click();
    w.ListView1->setCurrentItem(satir(w, QStringLiteral("KASA-2")));
    w.Button4->click();
    doldur(w, QStringLiteral("KASA-2"), typed[1], typed[1]);
    w.Button8->click();
    w.Button5->click();
    QTest::keyClicks(w.xpText4, QStringLiteral("908172"));
    QTest::keyClicks(w.xpText5, typed[2]);
    QTest::keyClicks(w.xpText6, typed[2]);
    w.Button9->click();
    QCOMPARE((*m_platform)->boxTexts(),
             (QStringList{QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("İŞLEM TAMAMLANDI"),
                          QStringLiteral("YENİ SÜPER ADMİN ŞİFRENİZ KAYDEDİLDİ.")}));

    // Six password values are collected: the four users (three seeded plus KASA-9), the one
    // SUPERADMIN row and the one PAROLA row.
    QStringList stored;
    for (const QString &sql :
         {QStringLiteral("SELECT sifresi FROM KULLANICILAR"),
          QStringLiteral("SELECT sifresi FROM SUPERADMIN"), QStringLiteral("SELECT password FROM PAROLA")})
        for (const QStringList &row : m_folder->rows(sql))
            stored.append(row.first());
    QCOMPARE(stored.size(), 4 + 1 + 1);
    for (const QString &value : stored) {
        // Each value must be a digest, and no typed password nor the set-up's 908172 may appear
        // anywhere in it.
        QVERIFY2(parolaOzetiMi(value), qPrintable(value));
        for (const QString &t : typed + QStringList{QStringLiteral("908172")})
            QVERIFY(!value.contains(t));
    }
    // Nor does the list show one.
    for (QTreeWidgetItem *item : w.ListView1->rows())
        QCOMPARE(item->text(1), QStringLiteral("●●●●●●"));
}

void TestSuperAdminAyar::setUpPasswordsLeaveTheSettingsOnceChanged_data()
{
    QTest::addColumn<QString>("islem");
    // giden lists the lines expected to vanish from velostra.ini; every other line must survive
    // unchanged and in order.
    QTest::addColumn<QStringList>("giden"); // the keys no longer in velostra.ini
    const QStringList hicbiri;
    const QStringList admin{QStringLiteral("Kurulum/SuperAdminSifresi=908172")};
    const QStringList ilk{QStringLiteral("Kurulum/IlkKullaniciSifresi=908172")};
    QTest::newRow("super-administrator password changed") << "admin" << admin;
    QTest::newRow("super-administrator password refused") << "admin-yanlis" << hicbiri;
    // TEST-1 is the user whose password the IlkKullaniciSifresi key holds in clear. Giving it a
    // password removes that key.
    QTest::newRow("delivered user given a password") << "ilk" << ilk;
    QTest::newRow("delivered user renamed with a password") << "ilk-ad" << ilk;
    // A rename that leaves both password boxes empty keeps the old password, so the key stays.
    QTest::newRow("delivered user renamed, password kept") << "ilk-adi" << hicbiri;
    QTest::newRow("another user given a password") << "baska" << hicbiri;
    // Removing TEST-1 and adding a user of that name with a new password also removes the key.
    QTest::newRow("a user of the delivered name added") << "ilk-ekle" << ilk;
    // velostra.ini cannot be written: the password is set all the same, and a second box says the
    // file keeps the old one in clear.
    QTest::newRow("super-administrator password changed, settings read-only") << "admin-salt" << hicbiri;
    QTest::newRow("delivered user given a password, settings read-only") << "ilk-salt" << hicbiri;
    QTest::newRow("a user of the delivered name added, settings read-only") << "ilk-ekle-salt" << hicbiri;
}

void TestSuperAdminAyar::setUpPasswordsLeaveTheSettingsOnceChanged()
{
    // The set-up's passwords are velostra.ini's only until the program sets the password they
    // stand for; the database holds its digest, the file no longer the default in clear.
    QFETCH(QString, islem);
    QFETCH(QStringList, giden);
    // Before anything runs, the four set-up keys must be in the file, so the removals checked
    // later are real.
    const QStringList once = iniSatirlari();
    for (const char *anahtar : {"Kurulum/SuperAdminSifresi=908172", "Kurulum/IlkKullaniciSifresi=908172",
                                "Kurulum/KasaSifresi=908172", "Veritabani/Sifre=5172046391"})
        QVERIFY2(once.contains(QLatin1String(anahtar)), qPrintable(once.join(QLatin1Char(' '))));
    std::optional<SaltOkunurDosya> saltOkunur;
    if (islem.endsWith(QLatin1String("-salt"))) {
        // chop(5) strips "-salt" so the read-only rows then take the same branches as their
        // writable twins.
        islem.chop(5);
        // The SaltOkunurDosya is emplaced only for the read-only rows. Its presence then selects
        // the second box and the unchanged file expected below.
        if (!saltOkunur.emplace(programPath(QStringLiteral("velostra.ini"))).yapildi())
            QSKIP("this machine lets the test make no read-only file (root without a mount namespace)");
    }
    superadminayar w;
    w.show();
    const QString yeni = QStringLiteral("135790");
    if (islem.startsWith(QLatin1String("admin"))) {
        w.Button5->click();
        // "admin-yanlis" types the new password into the current box, so the change is refused
        // with a Critical box and the file is left alone.
        QTest::keyClicks(w.xpText4, islem == QLatin1String("admin") ? QStringLiteral("908172") : yeni);
        QTest::keyClicks(w.xpText5, yeni);
        QTest::keyClicks(w.xpText6, yeni);
        w.Button9->click();
    } else if (islem == QLatin1String("ilk-ekle")) {
        // TEST-1 is deleted first so that adding "test-1" is not refused as already registered.
        // The stored name is TEST-1 again.
        m_folder->exec(QStringLiteral("DELETE FROM KULLANICILAR WHERE kullaniciadi = 'TEST-1'"));
        w.Button1->click();
        doldur(w, QStringLiteral("test-1"), yeni, yeni);
        w.Button7->click();
    } else {
        const bool ilk = islem.startsWith(QLatin1String("ilk"));
        w.ListView1->setCurrentItem(satir(w, ilk ? QStringLiteral("TEST-1") : QStringLiteral("KASİYER")));
        w.Button4->click();
        // For "ilk-adi" both password boxes are empty, so only the name changes. For "baska" and
        // "ilk" the current name is typed back unchanged.
        const QString sifre = islem == QLatin1String("ilk-adi") ? QString() : yeni;
        doldur(w, islem.startsWith(QLatin1String("ilk-ad")) ? QStringLiteral("MAĞAZA-1") : w.xpText1->text(),
               sifre, sifre);
        w.Button8->click();
    }
    // With velostra.ini read-only the password is still set, and a second, Warning box says the
    // old password stays in the file in clear.
    QCOMPARE((*m_platform)->boxes.size(), saltOkunur ? 2 : 1);
    QCOMPARE((*m_platform)->boxes.first().icon,
             islem == QLatin1String("admin-yanlis") ? platform::Icon::Critical : platform::Icon::Information);
    if (saltOkunur) {
        const QString uyari = (*m_platform)->boxes.last().text;
        QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Warning);
        QVERIFY2(uyari.contains(QStringLiteral("velostra.ini")) &&
                     uyari.contains(QStringLiteral("AÇIK OLARAK DURUYOR")),
                 qPrintable(uyari));
    }

    // The expected file is the starting file minus the giden keys, so any other added, reordered
    // or removed line also fails the compare.
    QStringList sonra = once;
    for (const QString &anahtar : giden)
        sonra.removeAll(anahtar);
    QCOMPARE(iniSatirlari(), sonra);
    // The program folder opens as before, with the password the program set.
    auto vb = m_folder->connect();
    QVERIFY(vb->bagli());
    if (islem == QLatin1String("admin"))
        QVERIFY(parolaDogrula(yeni, m_folder->value(QStringLiteral("SELECT sifresi FROM SUPERADMIN"))));
    // In every ilk case but ilk-adi, including the read-only ones, the delivered user no longer
    // has the default password in the database.
    if (islem.startsWith(QLatin1String("ilk")) && islem != QLatin1String("ilk-adi"))
        QVERIFY(!kullanicilar::TeslimKullanicisiVarsayilanSifrede(*vb));
}

void TestSuperAdminAyar::contactWindowAndExit()
{
    QStringList acilan;
    // modallariKaydet collects the name of each modal window the platform opens.
    modallariKaydet(*m_platform, acilan);
    int kaydedilen = 0;
    // The hook only counts calls. cleanup removes it because it captures kaydedilen by reference.
    StunAnaKaydetAyarla([&] { ++kaydedilen; });
    superadminayar w;
    w.show();
    w.Button11->click();
    QCOMPARE(acilan, QStringList{QStringLiteral("firmailetisimfrm")});
    // No close box and no way back.
    w.close();
    QVERIFY(w.isVisible());
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    // Escape in the list exits with code 0 and calls the save hook once. Button2 then exits with 0
    // too, giving two exit codes.
    QTest::keyClick(w.ListView1, Qt::Key_Escape);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(kaydedilen, 1);
    w.Button2->click();
    QCOMPARE((*m_platform)->exitCodes, (QList<int>{0, 0}));
}

void TestSuperAdminAyar::rightsReadByKey_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("var");
    QTest::addColumn<QStringList>("verilen");
    // KASA-2's expected rights are all rights except satirsil, matching the "0" stored for it in
    // init.
    QStringList satirsiz = tumHaklar();
    satirsiz.removeAll(QStringLiteral("satirsil"));
    QTest::newRow("all") << "TEST-1" << true << tumHaklar();
    QTest::newRow("one missing") << "KASA-2" << true << satirsiz;
    QTest::newRow("no such user") << "" << false << QStringList();
}

void TestSuperAdminAyar::rightsReadByKey()
{
    QFETCH(QString, ad);
    QFETCH(bool, var);
    QFETCH(QStringList, verilen);
    // For the missing-user row a fixed key no seeded user holds is passed in, so
    // KullaniciHaklariOku returns an empty optional instead of a set of rights.
    const qint64 otokod =
        ad.isEmpty()
            ? 9999
            : m_folder->value(QStringLiteral("SELECT otokod FROM KULLANICILAR WHERE kullaniciadi=?"), {ad})
                  .toLongLong();
    auto vb = m_folder->connect();
    const std::optional<Haklar> haklar = kullanicilar::KullaniciHaklariOku(*vb, otokod);
    QCOMPARE(haklar.has_value(), var);
    if (haklar)
        QCOMPARE(verilenHaklar(*haklar), verilen);
}

// Builds the application object and runs the cases. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSuperAdminAyar)
#include "tst_superadminayar.moc"
