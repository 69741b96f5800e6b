/*
 * Tests the super admin password checks: the SuperAdminKapisi check function, the SuperAdminPaneli
 * panel, the SuperAdminGiris gate window and the ProgramdanCik exit routine. The inherited
 * scripted platform records boxes, sounds, exit codes and modals, and the folder's database holds
 * the stored super admin value that superAdminHazirla sets up. StunAnaKaydetAyarla registers a
 * callback that exiting runs before the process ends. cleanup clears it so a callback that refers
 * to a finished test's locals is not run later.
 */
#include "data/parola.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "startup/superadmin.h"
#include "startup/superadmingiris.h"
#include "startup/superadminkapisi.h"
#include "tests/startup/superadminfikstur.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"
#include "ui/programdancik.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestSuperAdmin : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void cleanup();
    void guardOfOtherWindows_data();
    void guardOfOtherWindows();
    void passwordPanel_data();
    void passwordPanel();
    void gate_data();
    void gate();
    void gateBoxTakesAtMost16();
    void gateHintOnlyWhileDefault();
    void gateCloseEndsProgram_data();
    void gateCloseEndsProgram();
    void exitRoutine_data();
    void exitRoutine();

private:
};

void TestSuperAdmin::cleanup()
{
    // Cleared before the base cleanup, so no exit during teardown calls a callback whose captures
    // are gone.
    StunAnaKaydetAyarla({});
    PencereTesti::cleanup();
}

void TestSuperAdmin::guardOfOtherWindows_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("girer");
    QTest::newRow("right") << "908172" << true;
    QTest::newRow("wrong") << "111111" << false;
    QTest::newRow("empty") << "" << false;
}

// On a wrong or empty password the check warns, moves focus back to the box, and keeps the text
// selected for retyping.
void TestSuperAdmin::guardOfOtherWindows()
{
    QFETCH(QString, yazilan);
    QFETCH(bool, girer);
    auto vb = m_folder->connect();
    QWidget window;
    auto *adminsifretxt = new MetinKutusu(&window);
    adminsifretxt->setObjectName(QStringLiteral("adminsifretxt"));
    auto *other = new MetinKutusu(&window);
    window.show();
    adminsifretxt->setText(yazilan);
    // Focus is moved elsewhere first so a return of focus to the box is visible.
    other->setFocus();
    QCOMPARE(SuperAdminKapisi(&window, *vb, adminsifretxt), girer);
    if (girer) {
        QVERIFY((*m_platform)->boxes.isEmpty());
    } else {
        QCOMPARE((*m_platform)->boxTexts(),
                 QStringList{QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!")});
        QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI!"));
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
        QCOMPARE(window.focusWidget(), adminsifretxt);
        QCOMPARE(adminsifretxt->text(), yazilan);
        QCOMPARE(adminsifretxt->selectedText(), yazilan);
    }
}

// The panel the product cards, the sales report, the register movements and the query log open
// before deleting: what it shows, what it refuses and that the password never stays behind.
void TestSuperAdmin::passwordPanel_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("onceGecer"); // the window's own check before the password
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<bool>("onaylanir");
    QTest::newRow("right") << "908172" << true << QStringList{} << true;
    QTest::newRow("wrong") << "111111" << true << QStringList{"SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"}
                           << false;
    QTest::newRow("empty") << "" << true << QStringList{"SÜPER ADMİN ŞİFRESİNİ GİRİN!"} << false;
    // When the window's own check fails, its box is the only one and the password is not checked
    // at all.
    QTest::newRow("window's check first") << "" << false << QStringList{"LİSTE BOŞ"} << false;
}

void TestSuperAdmin::passwordPanel()
{
    QFETCH(QString, yazilan);
    QFETCH(bool, onceGecer);
    QFETCH(QStringList, kutular);
    QFETCH(bool, onaylanir);
    auto vb = m_folder->connect();
    Pencere window;
    auto *digerDugme = new Dugme(QStringLiteral("Ara"), &window);
    window.setDefaultButton(digerDugme);
    // The panel gets the connection through a callable that returns vb's target.
    auto *panel = new SuperAdminPaneli(&window, [&vb]() -> VeriBaglanti & { return *vb; });
    panel->onceDenetle([&] {
        if (!onceGecer)
            platform::box(&window, QStringLiteral("LİSTE BOŞ"), QStringLiteral("UYARI"));
        return onceGecer;
    });
    QSignalSpy onay(panel, &SuperAdminPaneli::onaylandi);
    QSignalSpy kapanis(panel, &SuperAdminPaneli::kapatildi);
    window.resize(800, 600);
    window.show();
    QVERIFY(panel->isHidden());

    // Pre-filled so the test can see ac() empty the box.
    panel->adminsifretxt->setText(QStringLiteral("eski"));
    panel->ac();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->baslik->text(), QStringLiteral("Süper Admin Şifresi"));
    QCOMPARE(panel->kapatDugmesi->toolTip(), QStringLiteral("Menüyü Gizle"));
    QCOMPARE(panel->adminsifretxt->text(), QString());
    QCOMPARE(panel->adminsifretxt->echoMode(), QLineEdit::Password);
    QCOMPARE(window.focusWidget(), panel->adminsifretxt);
    // Opening the panel takes the default button from digerDugme, so Return in the box presses
    // Button9.
    QCOMPARE(window.defaultButton(), panel->Button9);
    QVERIFY(window.rect().contains(panel->geometry()));

    QTest::keyClicks(panel->adminsifretxt, yazilan);
    QTest::keyClick(panel->adminsifretxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxTexts(), kutular);
    // The icon is checked only for the panel's own password boxes, not for the window's check box.
    if (!kutular.isEmpty() && onceGecer)
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
    QCOMPARE(onay.count(), onaylanir ? 1 : 0);
    if (!onaylanir) {
        QCOMPARE(window.focusWidget(), panel->adminsifretxt);
        QCOMPARE(panel->adminsifretxt->text(), yazilan);
    }

    // Closing hides the panel, emits kapatildi once and clears the password, whatever happened
    // before.
    panel->kapatDugmesi->click();
    QVERIFY(panel->isHidden());
    QCOMPARE(kapanis.count(), 1);
    QCOMPARE(panel->adminsifretxt->text(), QString());
}

// saklanan picks how superAdminHazirla stores the password: Ozet stores it normally, SatirYok and
// BosOzet set up a missing row and an empty stored value. An empty box must not open either of
// these.
void TestSuperAdmin::gate_data()
{
    QTest::addColumn<int>("saklanan");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("girer");
    QTest::newRow("right") << int(Ozet) << "908172" << true;
    QTest::newRow("wrong") << int(Ozet) << "111111" << false;
    QTest::newRow("empty") << int(Ozet) << "" << false;
    QTest::newRow("missing row, empty box") << int(SatirYok) << "" << false;
    QTest::newRow("empty stored, empty box") << int(BosOzet) << "" << false;
}

void TestSuperAdmin::gate()
{
    QFETCH(int, saklanan);
    QFETCH(QString, yazilan);
    QFETCH(bool, girer);
    superAdminHazirla(*m_folder, saklanan, QStringLiteral("908172"));
    QStringList acilan;
    bool kapiGizliydi = false;
    SuperAdminGiris kapi;
    (*m_platform)->onModal = [&](QDialog *d) {
        acilan.append(d->objectName());
        kapiGizliydi = !kapi.isVisible();
        d->reject();
    };
    kapi.show();
    QCOMPARE(kapi.windowTitle(), QStringLiteral("Süper Admin Girişi"));
    QTest::keyClicks(kapi.xpText1, yazilan);
    QTest::keyClick(kapi.xpText1, Qt::Key_Return);
    if (girer) {
        // The right password hides the gate before opening superadminayar.
        QCOMPARE(acilan, QStringList{QStringLiteral("superadminayar")});
        QVERIFY(kapiGizliydi);
        QVERIFY((*m_platform)->boxes.isEmpty());
    } else {
        QVERIFY(acilan.isEmpty());
        QVERIFY(kapi.isVisible());
        QCOMPARE((*m_platform)->boxTexts(),
                 QStringList{QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!")});
        QCOMPARE(kapi.focusWidget(), kapi.xpText1);
        QCOMPARE(kapi.xpText1->text(), yazilan);
    }
    // No path through the gate ends the program.
    QVERIFY((*m_platform)->exitCodes.isEmpty());
}

void TestSuperAdmin::gateBoxTakesAtMost16()
{
    SuperAdminGiris kapi;
    kapi.show();
    // Seventeen digits typed, sixteen kept.
    QTest::keyClicks(kapi.xpText1, QStringLiteral("12345678901234567"));
    QCOMPARE(kapi.xpText1->text(), QStringLiteral("1234567890123456"));
    // The keypad appends after typed digits, within the same limit.
    kapi.Button4->click();
    QTest::keyClicks(kapi.xpText1, QStringLiteral("12"));
    kapi.letter[9]->click(); // "0"
    kapi.letter[0]->click(); // "2"
    QCOMPARE(kapi.xpText1->text(), QStringLiteral("1202"));
    kapi.back->click();
    QCOMPARE(kapi.xpText1->text(), QStringLiteral("120"));
}

// The hint shows only while the stored password is still the delivered one; the first gate is
// destroyed before the change.
void TestSuperAdmin::gateHintOnlyWhileDefault()
{
    {
        SuperAdminGiris kapi;
        kapi.show();
        QVERIFY(kapi.Label3->isVisible());
        QCOMPARE(kapi.Label3->text(), QStringLiteral("Süper Admin Şifre: 908172"));
    }
    superAdminHazirla(*m_folder, Ozet, QStringLiteral("271828"));
    SuperAdminGiris kapi;
    kapi.show();
    QVERIFY(!kapi.Label3->isVisible());
}

void TestSuperAdmin::gateCloseEndsProgram_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("KAPAT") << false;
    QTest::newRow("Esc") << true;
}

// The KAPAT button (Button2) and Esc both exit with 0, run the registered callback once and play
// close.ses.
void TestSuperAdmin::gateCloseEndsProgram()
{
    QFETCH(bool, esc);
    kapanisSesiKoy(*m_folder);
    int kaydedilen = 0;
    StunAnaKaydetAyarla([&] { ++kaydedilen; });
    SuperAdminGiris kapi;
    kapi.show();
    if (esc)
        QTest::keyClick(kapi.xpText1, Qt::Key_Escape);
    else
        kapi.Button2->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(kaydedilen, 1);
    QCOMPARE((*m_platform)->sounds, QStringList{m_folder->file(QStringLiteral("close.ses"))});
}

void TestSuperAdmin::exitRoutine_data()
{
    QTest::addColumn<bool>("sesVar");
    QTest::addColumn<bool>("kaydediciVar");
    QTest::newRow("sound and widths") << true << true;
    QTest::newRow("no sound file") << false << true;
    QTest::newRow("no till registered") << true << false;
}

// Exiting still ends with code 0 when the sound file is missing or no callback is registered, and
// never raises a box.
void TestSuperAdmin::exitRoutine()
{
    QFETCH(bool, sesVar);
    QFETCH(bool, kaydediciVar);
    if (sesVar)
        kapanisSesiKoy(*m_folder);
    else
        QFile::remove(m_folder->file(QStringLiteral("close.ses")));
    QStringList sira;
    if (kaydediciVar)
        StunAnaKaydetAyarla([&] {
            // The widths are saved before the process ends, after the sound started.
            sira.append(QStringLiteral("genislikler"));
            QVERIFY((*m_platform)->exitCodes.isEmpty());
            QCOMPARE((*m_platform)->sounds.size(), sesVar ? 1 : 0);
        });
    ProgramdanCik();
    QCOMPARE(sira, kaydediciVar ? QStringList{QStringLiteral("genislikler")} : QStringList{});
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE((*m_platform)->sounds.size(), sesVar ? 1 : 0);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

QTEST_MAIN(TestSuperAdmin)
#include "tst_superadmin.moc"
