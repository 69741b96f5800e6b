/*
 * Tests the sign-in window against a scripted platform and a seeded test database. The inherited
 * m_folder holds the users and firm record the window loads. The inherited m_platform records
 * message boxes, sounds, exit codes and modal dialogs instead of showing them. Each test builds a
 * fresh window and drives its user combo, password box, keypad buttons and keys. It then checks
 * the success hook, the boxes raised, focus and visibility. GirisPenceresi wires the window's
 * girisBasarili hook to a Giris record before showing it, so a test can count sign-ins and see
 * exactly what was handed on.
 */
#include "platform/scripted.h"
#include "startup/sistemegirfrm.h"
#include "tests/startup/kullanicifikstur.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/penceretesti.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/sifretustakimi.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// Captures calls of the success hook: cagri counts them so refusal tests can assert zero, and the
// other fields keep the arguments of the last call.
struct Giris
{
    int cagri = 0;
    QString kullanici;
    Haklar haklar;
    FirmaKaydi firma;
    // True when the window was already hidden at the moment the hook ran, which lets a test check
    // that the window hides itself before handing on.
    bool girisGizliydi = false;
};

// A sign-in window whose hook records what it was handed.
struct GirisPenceresi
{
    explicit GirisPenceresi(Giris &kayit)
    {
        // The lambda holds kayit and this by reference, so the Giris record must outlive the
        // window; reading w inside the hook sees the window's state at call time.
        w.girisBasarili = [&kayit, this](const QString &kullanici, const Haklar &haklar,
                                         const FirmaKaydi &firma) {
            ++kayit.cagri;
            kayit.kullanici = kullanici;
            kayit.haklar = haklar;
            kayit.firma = firma;
            kayit.girisGizliydi = !w.isVisible();
        };
        // The hook is set before showing, and showing makes the later visibility and focus checks
        // meaningful.
        w.show();
    }
    // findText gives -1 for a name not in the list, and index -1 clears the selection.
    void sec(const QString &ad) { w.Combo1->setCurrentIndex(w.Combo1->findText(ad)); }
    // Sent as real key events so the box's own input filtering applies, which the refusal rows
    // depend on.
    void yaz(const QString &text) { QTest::keyClicks(w.xpText1, text); }
    void enter() { QTest::keyClick(w.xpText1, Qt::Key_Return); }
    // Presses the keypad's digit buttons.
    void tuslar(const QString &rakamlar)
    {
        const auto &c = SifreTusTakimi::Captions;
        for (QChar digit : rakamlar) {
            // A digit's position in Captions is used as the index into w.letter, so the two must
            // be in the same order; characters without a caption are skipped silently.
            const auto at = std::find(c.begin(), c.end(), QString(digit));
            if (at != c.end())
                w.letter[at - c.begin()]->click();
        }
    }

    // As a member it is built before the constructor body runs, so the hook and show() act on a
    // finished window.
    sistemegirfrm w;
};

} // namespace

class TestSistemeGir : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void loadsUsersAndFirm();
    void refusals_data();
    void refusals();
    void rightPasswordHandsOnUserRightsAndFirm_data();
    void rightPasswordHandsOnUserRightsAndFirm();
    void sameNameTwiceSignsInTheMatchingRow();
    void keypad();
    void firmNameDoorIsF2WithDatabasePassword_data();
    void firmNameDoorIsF2WithDatabasePassword();
    void exitEndsProgramWithSound();
    void infoButtonExplainsUsers();
    void superAdminButtonOpensGate();
    void hintOnlyWhileDeliveredPasswordHolds();
    void screenshot();

private:
};

void TestSistemeGir::loadsUsersAndFirm()
{
    // Added out of alphabetical order so the combo's sorting is tested; TEST-1 is expected to
    // exist in the seeded database already.
    kullaniciEkle(*m_folder, QStringLiteral("ŞENOL"), QStringLiteral("111111"));
    kullaniciEkle(*m_folder, QStringLiteral("AYŞE"), QStringLiteral("222222"));
    kullaniciEkle(*m_folder, QStringLiteral("İLKER"), QStringLiteral("333333"));
    // Every firm column gets a distinct value, so a column read into the wrong field fails the
    // comparison below.
    m_folder->exec(
        QStringLiteral("UPDATE FIRMA_ADI SET firma=?, ceptel=?, istel=?, faks=?, email=?, website=?, "
                       "adres=?, vd=?, vno=?, ticno=? WHERE id='FIRMA'"),
        {QStringLiteral("ÇİÇEK MARKET"), QStringLiteral("0532"), QStringLiteral("0212"),
         QStringLiteral("0213"), QStringLiteral("a@b.c"), QStringLiteral("cicek.example"),
         QStringLiteral("Çarşı 1"), QStringLiteral("Kadıköy"), QStringLiteral("123"), QStringLiteral("456")});
    sistemegirfrm w;
    QStringList names;
    for (int i = 0; i < w.Combo1->count(); ++i)
        names.append(w.Combo1->itemText(i));
    // Turkish order: A, İ, Ş, T.
    QCOMPARE(names, (QStringList{QStringLiteral("AYŞE"), QStringLiteral("İLKER"), QStringLiteral("ŞENOL"),
                                 QStringLiteral("TEST-1")}));
    // No user is preselected after loading.
    QCOMPARE(w.Combo1->currentIndex(), -1);
    QCOMPARE(w.firma.firma_adimiz, QStringLiteral("ÇİÇEK MARKET"));
    const QStringList got{w.firma.firmaceptel, w.firma.firmaistel,   w.firma.firmafaks,
                          w.firma.firmaemail,  w.firma.firmawebsite, w.firma.firmaadres,
                          w.firma.firmavd,     w.firma.firmavno,     w.firma.firmaticno};
    QCOMPARE(got,
             (QStringList{QStringLiteral("0532"), QStringLiteral("0212"), QStringLiteral("0213"),
                          QStringLiteral("a@b.c"), QStringLiteral("cicek.example"), QStringLiteral("Çarşı 1"),
                          QStringLiteral("Kadıköy"), QStringLiteral("123"), QStringLiteral("456")}));
    QCOMPARE(w.windowTitle(), QStringLiteral("OTURUM AÇ"));
    // Loading raises no message box.
    QCOMPARE((*m_platform)->boxes.size(), 0);
}

// Each row gives the user to pick, the text typed, the expected warning (empty for a silent
// refusal), the object name that should end with focus, and what the box holds after typing. The
// box keeps digits and one comma: "9x0y8z1w7" becomes "90817", and "1,2,3" becomes "1,23".
void TestSistemeGir::refusals_data()
{
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::addColumn<QString>("kutuSonra");

    const QString bos = QStringLiteral("KULLANICI ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR.");
    const QString kisa = QStringLiteral("ŞİFRE EN AZ 6 KARAKTER OLMALIDIR.");
    // The missing user is reported even though six digits were typed, and focus goes to the combo
    // rather than the box.
    QTest::newRow("no user chosen") << QString() << "908172"
                                    << "LÜTFEN BİR KULLANICI SEÇİN!"
                                    << "Combo1"
                                    << "908172";
    // An empty box and a box whose typing was all filtered out give the same digits-only message.
    QTest::newRow("empty password") << "TEST-1" << QString() << bos << "xpText1" << QString();
    QTest::newRow("letters only are dropped") << "TEST-1"
                                              << "abcdef" << bos << "xpText1" << QString();
    QTest::newRow("blanks are dropped") << "TEST-1"
                                        << "      " << bos << "xpText1" << QString();
    QTest::newRow("5 digits") << "TEST-1"
                              << "90817" << kisa << "xpText1"
                              << "90817";
    QTest::newRow("letters between 5 digits") << "TEST-1"
                                              << "9x0y8z1w7" << kisa << "xpText1"
                                              << "90817";
    QTest::newRow("second comma dropped") << "TEST-1"
                                          << "1,2,3" << kisa << "xpText1"
                                          << "1,23";
    // A wrong pair says nothing and changes nothing.
    QTest::newRow("wrong password") << "TEST-1"
                                    << "123456" << QString() << QString() << "123456";
    // The comma survives the filter, so the text no longer equals the password and the refusal is
    // silent.
    QTest::newRow("right password with a comma more") << "TEST-1"
                                                      << "908172," << QString() << QString() << "908172,";
    // KASA-2's own password is 555555; TEST-1's password must not open another user's row.
    QTest::newRow("other user's password") << "KASA-2"
                                           << "908172" << QString() << QString() << "908172";
}

void TestSistemeGir::refusals()
{
    QFETCH(QString, kullanici);
    QFETCH(QString, yazilan);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    QFETCH(QString, kutuSonra);
    // Only the "other user's password" row needs KASA-2; the other rows ignore it.
    kullaniciEkle(*m_folder, QStringLiteral("KASA-2"), QStringLiteral("555555"));
    Giris kayit;
    GirisPenceresi p(kayit);
    if (!kullanici.isEmpty())
        p.sec(kullanici);
    p.yaz(yazilan);
    // Checked before the click, so the filter's effect is told apart from the check's.
    QCOMPARE(p.w.xpText1->text(), kutuSonra);
    p.w.Button2->setFocus(); // somewhere else, to see whether the check moves the focus
    QWidget *odakOnce = p.w.focusWidget();
    // Clicking Button1 runs the same check that Return runs in the other tests.
    p.w.Button1->click();

    QCOMPARE(kayit.cagri, 0);
    QVERIFY(p.w.isVisible());
    QCOMPARE(p.w.xpText1->text(), kutuSonra);
    // A silent refusal must leave focus where it was, raise no box and play no sound.
    if (mesaj.isEmpty()) {
        QCOMPARE((*m_platform)->boxes.size(), 0);
        QCOMPARE(p.w.focusWidget(), odakOnce);
        QVERIFY((*m_platform)->sounds.isEmpty());
    } else {
        // Exactly one warning box, with the given text.
        QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
        QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
        QCOMPARE(p.w.focusWidget()->objectName(), odak);
    }
}

// Each row names a rights column to override, its value, and the rights expected to come through.
void TestSistemeGir::rightPasswordHandsOnUserRightsAndFirm_data()
{
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QStringList>("verilen");

    QStringList hepsi = tumHaklar();
    QTest::newRow("all rights") << QString() << QVariant() << hepsi;
    // One row per right with just that column set to "0": if tumHaklar() has n names, this adds n
    // rows, each expecting n-1 rights.
    for (const QString &hak : tumHaklar()) {
        QStringList eksik = hepsi;
        eksik.removeAll(hak);
        QTest::addRow("%s 0", qPrintable(hak)) << hak << QVariant(QStringLiteral("0")) << eksik;
    }
    // Anything but "1" is a missing right.
    QStringList satissiz = hepsi;
    satissiz.removeAll(QStringLiteral("satisibitir"));
    QTest::newRow("empty text") << "satisibitir" << QVariant(QStringLiteral("")) << satissiz;
    QTest::newRow("NULL") << "satisibitir" << QVariant() << satissiz;
    QTest::newRow("2") << "satisibitir" << QVariant(QStringLiteral("2")) << satissiz;
    QTest::newRow("1 with a blank") << "satisibitir" << QVariant(QStringLiteral("1 ")) << satissiz;
    QTest::newRow("True") << "satisibitir" << QVariant(QStringLiteral("True")) << satissiz;
}

void TestSistemeGir::rightPasswordHandsOnUserRightsAndFirm()
{
    QFETCH(QString, sutun);
    QFETCH(QVariant, deger);
    QFETCH(QStringList, verilen);
    QMap<QString, QVariant> haklar;
    // With no column named, kullaniciEkle gets an empty map, which the "all rights" row expects to
    // grant every right.
    if (!sutun.isEmpty())
        haklar.insert(sutun, deger);
    kullaniciEkle(*m_folder, QStringLiteral("KASA-2"), QStringLiteral("246810"), haklar);
    // Changed before the window is built, so the firm values handed on must come from the database
    // at load.
    m_folder->exec(QStringLiteral("UPDATE FIRMA_ADI SET firma='GÜNEŞ BAKKAL', vno='987' WHERE id='FIRMA'"));

    Giris kayit;
    GirisPenceresi p(kayit);
    p.sec(QStringLiteral("KASA-2"));
    p.yaz(QStringLiteral("246810"));
    // Return in the password box signs in without a button click.
    p.enter();

    QCOMPARE(kayit.cagri, 1);
    QCOMPARE(kayit.kullanici, QStringLiteral("KASA-2"));
    QCOMPARE(verilenHaklar(kayit.haklar), verilen);
    QCOMPARE(kayit.firma.firma_adimiz, QStringLiteral("GÜNEŞ BAKKAL"));
    QCOMPARE(kayit.firma.firmavno, QStringLiteral("987"));
    // The window was already hidden when the hook ran.
    QVERIFY(kayit.girisGizliydi);
    QVERIFY(!p.w.isVisible());
    QCOMPARE((*m_platform)->boxes.size(), 0);
}

// Two users with the same name but different passwords and rights: the password picks the row, so
// 222222 yields that row's rights, with temizle granted and favorisil withheld.
void TestSistemeGir::sameNameTwiceSignsInTheMatchingRow()
{
    kullaniciEkle(*m_folder, QStringLiteral("KASA"), QStringLiteral("111111"),
                  {{QStringLiteral("temizle"), QStringLiteral("0")}});
    kullaniciEkle(*m_folder, QStringLiteral("KASA"), QStringLiteral("222222"),
                  {{QStringLiteral("favorisil"), QStringLiteral("0")}});
    Giris kayit;
    GirisPenceresi p(kayit);
    p.sec(QStringLiteral("KASA"));
    p.yaz(QStringLiteral("222222"));
    p.enter();
    QCOMPARE(kayit.cagri, 1);
    QVERIFY(kayit.haklar.temizle);
    QVERIFY(!kayit.haklar.favorisil);
}

void TestSistemeGir::keypad()
{
    Giris kayit;
    GirisPenceresi p(kayit);
    p.sec(QStringLiteral("TEST-1"));
    // Seven keypad digits are kept, so six is a minimum, not a cap.
    p.tuslar(QStringLiteral("9081725"));
    QCOMPARE(p.w.xpText1->text(), QStringLiteral("9081725"));
    // back removes the last character: "9081725" becomes "908172".
    p.w.back->click();
    QCOMPARE(p.w.xpText1->text(), QStringLiteral("908172"));
    // Button4 empties the box and puts focus back in it.
    p.w.Button4->click();
    QCOMPARE(p.w.xpText1->text(), QString());
    QCOMPARE(p.w.focusWidget(), p.w.xpText1);
    p.w.back->click(); // nothing to remove
    QCOMPARE(p.w.xpText1->text(), QString());
    // Typed and keypad digits append to the same text.
    p.yaz(QStringLiteral("90"));
    p.tuslar(QStringLiteral("8172"));
    QCOMPARE(p.w.xpText1->text(), QStringLiteral("908172"));
    p.enter();
    QCOMPARE(kayit.cagri, 1);
    QCOMPARE(kayit.kullanici, QStringLiteral("TEST-1"));
}

// Whether F2 opens the firm-name dialog: only an exact match with the database password does, with
// or without Shift and however it was entered; one extra digit or a user password does not.
void TestSistemeGir::firmNameDoorIsF2WithDatabasePassword_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("tusTakimiyla");
    QTest::addColumn<bool>("acilir");
    QTest::newRow("database password") << "5172046391" << int(Qt::NoModifier) << false << true;
    QTest::newRow("with shift") << "5172046391" << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("entered with the keypad") << "5172046391" << int(Qt::NoModifier) << true << true;
    QTest::newRow("one digit more") << "51720463910" << int(Qt::NoModifier) << false << false;
    QTest::newRow("user password") << "908172" << int(Qt::NoModifier) << false << false;
    QTest::newRow("empty") << "" << int(Qt::NoModifier) << false << false;
}

void TestSistemeGir::firmNameDoorIsF2WithDatabasePassword()
{
    QFETCH(QString, yazilan);
    QFETCH(int, modifiers);
    QFETCH(bool, tusTakimiyla);
    QFETCH(bool, acilir);
    QStringList acilan;
    // acilan is expected to receive the name of each modal opened.
    modallariKaydet(*m_platform, acilan);
    Giris kayit;
    GirisPenceresi p(kayit);
    if (tusTakimiyla)
        p.tuslar(yazilan);
    else
        p.yaz(yazilan);
    QCOMPARE(p.w.xpText1->text(), yazilan);
    // The key goes to the combo, so the shortcut does not depend on the password box having focus.
    QTest::keyClick(p.w.Combo1, Qt::Key_F2, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(acilan, acilir ? QStringList{QStringLiteral("firma_adi")} : QStringList{});
    // Opening the firm dialog never counts as a sign-in.
    QCOMPARE(kayit.cagri, 0);
}

void TestSistemeGir::exitEndsProgramWithSound()
{
    // Puts close.ses in the folder; its path is what the sounds list is compared against below.
    kapanisSesiKoy(*m_folder);
    Giris kayit;
    GirisPenceresi p(kayit);
    p.sec(QStringLiteral("TEST-1"));
    p.yaz(QStringLiteral("908172"));
    // No close box: closing does nothing, only the exit button or Esc ends the program.
    p.w.close();
    QVERIFY(p.w.isVisible());
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    // Esc exits with code 0 and plays the closing sound, even with a user chosen and the right
    // password typed, and nobody is signed in.
    QTest::keyClick(p.w.xpText1, Qt::Key_Escape);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE((*m_platform)->sounds, QStringList{m_folder->file(QStringLiteral("close.ses"))});
    QCOMPARE(kayit.cagri, 0);
}

void TestSistemeGir::infoButtonExplainsUsers()
{
    Giris kayit;
    GirisPenceresi p(kayit);
    // Button13 shows the information box about users.
    p.w.Button13->click();
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("İŞLETME İÇİNDE VEYA SAHADA ÇALIŞAN PERSONELLERİN TANIMLANDIĞI "
                                        "KULLANICI ADLARIDIR.\rKULLANICILAR SÜPER ADMİN GİRİŞİNDEN "
                                        "TANIMLANIR VE İSTENİLEN YETKİLER VERİLİR.")});
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("BİLGİ"));
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Information);
    QVERIFY(p.w.isVisible());
    QVERIFY((*m_platform)->exitCodes.isEmpty());
}

void TestSistemeGir::superAdminButtonOpensGate()
{
    QStringList acilan;
    modallariKaydet(*m_platform, acilan);
    Giris kayit;
    GirisPenceresi p(kayit);
    // Button3 opens the modal named SuperAdminGiris.
    p.w.Button3->click();
    QCOMPARE(acilan, QStringList{QStringLiteral("SuperAdminGiris")});
}

// The first window is destroyed at the end of its block, before the password changes, so each
// window reads the stored password fresh when it loads.
void TestSistemeGir::hintOnlyWhileDeliveredPasswordHolds()
{
    {
        sistemegirfrm w;
        w.show();
        QVERIFY(w.Label3->isVisible());
        QCOMPARE(w.Label3->text(), QStringLiteral("Kullanıcı \"TEST-1\"  Şifre: \"908172\""));
    }
    // Replaces TEST-1's stored value with parolaOzeti of another password, so the shown hint would
    // no longer be true.
    m_folder->exec(QStringLiteral("UPDATE KULLANICILAR SET sifresi=? WHERE kullaniciadi='TEST-1'"),
                   {parolaOzeti(QStringLiteral("314159"))});
    sistemegirfrm w;
    w.show();
    QVERIFY(!w.Label3->isVisible());
}

void TestSistemeGir::screenshot()
{
    sistemegirfrm w;
    w.show();
    // One user picked and four digits typed, so the picture shows a selected name and masked
    // characters.
    w.Combo1->setCurrentIndex(0);
    QTest::keyClicks(w.xpText1, QStringLiteral("9081"));
    const QImage image = w.grab().toImage();
    QVERIFY(image.save(testOutputPath(QStringLiteral("sistemegirfrm.png"))));
    // Only a lower bound: the grab may be larger than the window's minimum size.
    QVERIFY(image.width() >= 418 && image.height() >= 329);
    // The title, the user, the masked password and the three buttons are whole and readable.
    QCOMPARE(kusurluKontroller(&w, image,
                               {w.Label1, w.Combo1, w.xpText1, w.Button1, w.Button3, w.Button2, w.Button13})
                 .join(u'|'),
             QString());
}

QTEST_MAIN(TestSistemeGir)
#include "tst_sistemegirfrm.moc"
