// The older till sign-in (giris) and the change of its common password (sifre_tanimla): the
// checks in their order, the keypad, the side doors, and the password kept only as a digest.

#include "common/settings.h"
#include "data/parola.h"
#include "platform/scripted.h"
#include "startup/giris.h"
#include "startup/kasaparolasi.h"
#include "startup/sayisalsifre.h"
#include "startup/sifre_tanimla.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/saltokunur.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <optional>

namespace {

// Types text key by key, Turkish letters too (QTest::keyClicks takes Latin-1 only).
inline void yaz(QWidget *w, const QString &metin)
{
    // Each character goes out as a key event that carries its text with Key_unknown, so the box's
    // own filtering sees every character. changeBoxesTakeDigitsAndOneComma depends on this.
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// These tests treat this value as the delivered password: sign-in accepts it, the hint label shows
// it, and velostra.ini holds it under Kurulum/KasaSifresi and Kurulum/SuperAdminSifresi.
const QString Varsayilan = QStringLiteral("908172");

// Records the girisBasarili callback: how many times it was called, the till name it received, and
// whether the window was already hidden at that moment.
struct Sonuc
{
    int cagri = 0;
    QString kasa;
    bool gizliydi = false;
};

} // namespace

class TestGiris : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void init();
    void tillsListedInTurkishOrder();
    void signIn_data();
    void signIn();
    void storedValueThatIsNoDigestNeverMatches();
    void keypadTypesClearsAndFolds();
    void firmNameDoorIsF2WithDatabasePassword_data();
    void firmNameDoorIsF2WithDatabasePassword();
    void cancelEndsProgram();
    void hintOnlyWhileDeliveredPasswordHolds();
    void change_data();
    void change();
    void changeReachesNextSignIn();
    void changeRefusedOrFailedKeepsPassword_data();
    void changeRefusedOrFailedKeepsPassword();
    void changeBoxesTakeDigitsAndOneComma();

private:
    // Reads the stored value of the 'PASS' row of PAROLA, which the change tests expect to be a
    // digest and never the clear password.
    QString ozet() const
    {
        return m_folder->value(QStringLiteral("SELECT password FROM PAROLA WHERE pass_id='PASS'"));
    }
    void kasaEkle(const QString &ad) const
    {
        m_folder->exec(QStringLiteral("INSERT INTO KASALAR (kasa_adi) VALUES (?)"), {ad});
    }
};

void TestGiris::init()
{
    PencereTesti::init();
    // If the base set-up failed, there is no folder to insert into, so the tills are skipped.
    if (QTest::currentTestFailed())
        return;
    // The tills are inserted out of order so the listing test can see that the window sorts them.
    kasaEkle(QStringLiteral("ŞUBE KASASI"));
    kasaEkle(QStringLiteral("ANA KASA"));
    kasaEkle(QStringLiteral("İKİNCİ KASA"));
}

void TestGiris::tillsListedInTurkishOrder()
{
    giris w;
    QStringList adlar;
    for (int i = 0; i < w.kasacmb->count(); ++i)
        adlar.append(w.kasacmb->itemText(i));
    QCOMPARE(adlar, (QStringList{QStringLiteral("ANA KASA"), QStringLiteral("İKİNCİ KASA"),
                                 QStringLiteral("ŞUBE KASASI")}));
    // No till is preselected, so the user must pick one. The "no till" rows depend on this.
    QCOMPARE(w.kasacmb->currentIndex(), -1);
    QCOMPARE(w.windowTitle(), QStringLiteral("LÜTFEN  ŞİFREYİ GİRİNİZ"));
}

void TestGiris::signIn_data()
{
    QTest::addColumn<QString>("kasa");
    QTest::addColumn<QString>("sifre");
    // kutu is the single warning expected, and odak is the objectName of the widget that must have
    // focus after a refusal.
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("odak");
    QTest::addColumn<bool>("girer");

    QTest::newRow("right") << QStringLiteral("İKİNCİ KASA") << Varsayilan << QString() << QString() << true;
    QTest::newRow("no till, right password")
        << QString() << Varsayilan << QStringLiteral("KASA SEÇİNİZ.") << QStringLiteral("kasacmb") << false;
    QTest::newRow("no till, no password")
        << QString() << QString() << QStringLiteral("KASA SEÇİNİZ.") << QStringLiteral("kasacmb") << false;
    QTest::newRow("no password") << QStringLiteral("ANA KASA") << QString()
                                 << QStringLiteral("ŞİFREYİ GİRİNİZ.") << QStringLiteral("passtxt") << false;
    QTest::newRow("wrong") << QStringLiteral("ANA KASA") << QStringLiteral("908173")
                           << QStringLiteral("ŞİFRE YANLIŞ!") << QStringLiteral("passtxt") << false;
    // A leading zero makes the password wrong, so sign-in compares the typed text against the
    // digest and does not read it as a number first.
    QTest::newRow("the same number written otherwise is wrong")
        << QStringLiteral("ANA KASA") << QStringLiteral("0908172") << QStringLiteral("ŞİFRE YANLIŞ!")
        << QStringLiteral("passtxt") << false;
    QTest::newRow("letters are wrong, never a crash")
        << QStringLiteral("ANA KASA") << QStringLiteral("abc ğş") << QStringLiteral("ŞİFRE YANLIŞ!")
        << QStringLiteral("passtxt") << false;
}

void TestGiris::signIn()
{
    QFETCH(QString, kasa);
    QFETCH(QString, sifre);
    QFETCH(QString, kutu);
    QFETCH(QString, odak);
    QFETCH(bool, girer);

    Sonuc sonuc;
    giris w;
    w.girisBasarili = [&](const QString &k) {
        ++sonuc.cagri;
        sonuc.kasa = k;
        // The visibility is captured inside the callback to prove that the window hides before
        // girisBasarili runs.
        sonuc.gizliydi = !w.isVisible();
    };
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // findText("") returns -1 because no till has an empty name, so the "no till" rows leave
    // nothing selected.
    w.kasacmb->setCurrentIndex(w.kasacmb->findText(kasa));
    w.passtxt->setFocus();
    yaz(w.passtxt, sifre);
    QTest::keyClick(w.passtxt, Qt::Key_Return);

    QCOMPARE(sonuc.cagri, girer ? 1 : 0);
    QCOMPARE(w.isVisible(), !girer);
    if (girer) {
        QCOMPARE(sonuc.kasa, kasa);
        QVERIFY(sonuc.gizliydi);
        QVERIFY((*m_platform)->boxes.isEmpty());
        // A successful sign-in plays exactly one sound, a file ending in open.ses, and shows no
        // box.
        QCOMPARE((*m_platform)->sounds.size(), 1);
        QVERIFY((*m_platform)->sounds.first().endsWith(QStringLiteral("open.ses")));
    } else {
        QCOMPARE((*m_platform)->boxTexts(), QStringList{kutu});
        QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
        // After a refusal, focus moves to the box at fault: kasacmb for a missing till, passtxt
        // otherwise.
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
        QVERIFY((*m_platform)->sounds.isEmpty());
    }
}

void TestGiris::storedValueThatIsNoDigestNeverMatches()
{
    // A password row written in clear by other means, and then no row at all.
    m_folder->exec(QStringLiteral("UPDATE PAROLA SET password = ?"), {Varsayilan});
    {
        giris w;
        int cagri = 0;
        w.girisBasarili = [&](const QString &) { ++cagri; };
        // The hint stays hidden because the stored value no longer matches the delivered password.
        // isVisibleTo works without showing the window.
        QVERIFY(!w.sifrelbl->isVisibleTo(&w));
        // Index 0 is "ANA KASA" after sorting.
        w.kasacmb->setCurrentIndex(0);
        w.passtxt->setText(Varsayilan);
        w.Button1->click();
        QCOMPARE(cagri, 0);
        QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("ŞİFRE YANLIŞ!")});
    }
    (*m_platform)->clear();
    m_folder->exec(QStringLiteral("DELETE FROM PAROLA"));
    giris w;
    int cagri = 0;
    w.girisBasarili = [&](const QString &) { ++cagri; };
    w.kasacmb->setCurrentIndex(0);
    w.passtxt->setText(Varsayilan);
    w.Button1->click();
    // Nobody signs in and nothing is said.
    QCOMPARE(cagri, 0);
    QVERIFY((*m_platform)->boxes.isEmpty());
    // Calling the check directly shows that the silent outcome is its SatirYok result, not a
    // failed match.
    QCOMPARE(kasaparolasi::ParolaKontrol(*m_folder->connect(), Varsayilan), kasaparolasi::Sonuc::SatirYok);
}

void TestGiris::keypadTypesClearsAndFolds()
{
    giris w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QStringList basilan{QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("8"),
                              QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("2")};
    for (const QString &rakam : basilan) {
        // Each button whose text matches is clicked, so a digit shown twice would be typed twice.
        // The six-character result proves each digit appears once.
        for (Dugme *b : w.letter)
            if (b->text() == rakam)
                b->click();
    }
    QCOMPARE(w.passtxt->text(), QStringLiteral("908172"));
    // The keypad is not laid out in counting order: letter[0] shows "2", letter[1] shows "1" and
    // letter[9] shows "0". That is why the loop above finds digits by their text.
    QCOMPARE(w.letter[0]->text(), QStringLiteral("2"));
    QCOMPARE(w.letter[1]->text(), QStringLiteral("1"));
    QCOMPARE(w.letter[9]->text(), QStringLiteral("0"));
    // jcbutton7 empties the password box.
    w.jcbutton7->click();
    QVERIFY(w.passtxt->text().isEmpty());

    const int acik = w.height();
    // jcbutton6 folds the keypad, shrinks the window and gives focus back to passtxt.
    w.jcbutton6->click();
    QVERIFY(!w.sanalklavye->isVisible());
    QVERIFY2(w.height() < acik, qPrintable(QStringLiteral("%1 -> %2").arg(acik).arg(w.height())));
    QCOMPARE(QApplication::focusWidget(), w.passtxt);
    // The keypad stays folded while the window lives.
    w.hide();
    w.show();
    QVERIFY(!w.sanalklavye->isVisible());
}

void TestGiris::firmNameDoorIsF2WithDatabasePassword_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("acilan");
    // Only this exact text opens firma_adi. The "other text" row, which lacks the last digit, and
    // the empty row open nothing.
    QTest::newRow("access code") << QStringLiteral("5172046391") << QStringList{QStringLiteral("firma_adi")};
    QTest::newRow("other text") << QStringLiteral("517204639") << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestGiris::firmNameDoorIsF2WithDatabasePassword()
{
    QFETCH(QString, yazilan);
    QFETCH(QStringList, acilan);
    QStringList gorulen;
    // The name of every modal window opened is recorded in gorulen.
    modallariKaydet(*m_platform, gorulen);
    giris w;
    w.show();
    w.passtxt->setText(yazilan);
    QTest::keyClick(w.passtxt, Qt::Key_F2);
    QCOMPARE(gorulen, acilan);
}

void TestGiris::cancelEndsProgram()
{
    giris w;
    w.show();
    // Escape does not destroy the window, so the Button2 click that follows records a second exit
    // code 0.
    QTest::keyClick(w.passtxt, Qt::Key_Escape);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    w.Button2->click();
    QCOMPARE((*m_platform)->exitCodes, (QList<int>{0, 0}));
}

void TestGiris::hintOnlyWhileDeliveredPasswordHolds()
{
    {
        giris w;
        QVERIFY(w.sifrelbl->isVisibleTo(&w));
        // The hint shows the delivered password while the stored digest still matches it.
        QCOMPARE(w.sifrelbl->text(), QStringLiteral("ŞİFRE:908172"));
    }
    // The password is changed through kasaparolasi directly, and a newly built giris no longer
    // shows the hint.
    QVERIFY(kasaparolasi::ParolayiDegistir(*m_folder->connect(), QStringLiteral("1234567")));
    giris w;
    QVERIFY(!w.sifrelbl->isVisibleTo(&w));
}

void TestGiris::change_data()
{
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<bool>("saltOkunur"); // velostra.ini cannot be written
    QTest::newRow("same") << QStringLiteral("135790") << QStringLiteral("135790") << false;
    // The entries are compared as numbers: "0135790" equals "135790", "135790,00" equals "135790",
    // and "1357,9" equals "01357,90".
    QTest::newRow("leading zeros") << QStringLiteral("0135790") << QStringLiteral("135790") << false;
    QTest::newRow("trailing comma and zeros")
        << QStringLiteral("135790") << QStringLiteral("135790,00") << false;
    QTest::newRow("decimals") << QStringLiteral("1357,9") << QStringLiteral("01357,90") << false;
    QTest::newRow("same, settings read-only") << QStringLiteral("135790") << QStringLiteral("135790") << true;
}

void TestGiris::change()
{
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(bool, saltOkunur);
    const QString iniYolu = programPath(QStringLiteral("velostra.ini"));
    std::optional<SaltOkunurDosya> salt;
    // The file is made read-only for that row. Where this is not possible, the row is skipped
    // rather than failed.
    if (saltOkunur && !salt.emplace(iniYolu).yapildi())
        QSKIP("this machine lets the test make no read-only file (root without a mount namespace)");
    sifre_tanimla w;
    w.show();
    yaz(w.passtxt, Varsayilan);
    yaz(w.yeni1, yeni);
    yaz(w.yeni2, tekrar);
    QTest::keyClick(w.yeni2, Qt::Key_Return);

    QStringList kutular = (*m_platform)->boxTexts();
    // A third box appears only when velostra.ini cannot be written. It is a warning naming the
    // file that still holds the old password in clear.
    QCOMPARE(kutular.size(), saltOkunur ? 3 : 2);
    QCOMPARE(kutular.mid(0, 2), (QStringList{QStringLiteral("YENİ ŞİFRE ONAYLANSIN MI?"),
                                             QStringLiteral("ŞİFRENİZ DEĞİŞTİRİLDİ")}));
    QVERIFY((*m_platform)->boxes.first().yesNo);
    QCOMPARE((*m_platform)->boxes.at(1).title, QStringLiteral("BİLGİ"));
    QCOMPARE((*m_platform)->boxes.at(1).icon, platform::Icon::Information);
    // The password is set; the file that keeps the old one in clear is named.
    if (saltOkunur) {
        QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Warning);
        QVERIFY2(kutular.last().contains(QStringLiteral("velostra.ini")) &&
                     kutular.last().contains(QStringLiteral("AÇIK OLARAK DURUYOR")),
                 qPrintable(kutular.last()));
    }
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // Only a digest is stored: of the first entry exactly as typed.
    const QString saklanan = ozet();
    QVERIFY(parolaOzetiMi(saklanan));
    QVERIFY(!saklanan.contains(yeni));
    // The digest is of the first box's text exactly as typed: in the "leading zeros" row it
    // verifies "0135790" and not "135790".
    QVERIFY(parolaDogrula(yeni, saklanan));
    if (tekrar != yeni)
        QVERIFY(!parolaDogrula(tekrar, saklanan));
    QVERIFY(!parolaDogrula(Varsayilan, saklanan));
    // The set-up's default leaves velostra.ini, the rest of the file stays.
    QSettings ini(iniYolu, QSettings::IniFormat);
    // On success the Kurulum/KasaSifresi key is removed and only that key: when the file is
    // read-only the key remains. The other two keys keep their values.
    QCOMPARE(ini.contains(QStringLiteral("Kurulum/KasaSifresi")), saltOkunur);
    QCOMPARE(ini.value(QStringLiteral("Kurulum/SuperAdminSifresi")).toString(), Varsayilan);
    QCOMPARE(ini.value(QStringLiteral("Veritabani/Sifre")).toString(), settings::databasePassword());
}

void TestGiris::changeReachesNextSignIn()
{
    {
        sifre_tanimla w;
        w.passtxt->setText(Varsayilan);
        w.yeni1->setText(QStringLiteral("246810"));
        w.yeni2->setText(QStringLiteral("246810"));
        // The dialog is never shown; the click alone stores the new digest. The scope ends the
        // dialog before sign-in is tried.
        w.Button1->click();
    }
    giris w;
    QString kasa;
    w.girisBasarili = [&](const QString &k) { kasa = k; };
    w.kasacmb->setCurrentIndex(0);
    w.passtxt->setText(Varsayilan);
    w.Button1->click();
    // The old password is refused, so the callback never ran and the till name is still empty.
    QVERIFY(kasa.isEmpty());
    w.passtxt->setText(QStringLiteral("246810"));
    w.Button1->click();
    QCOMPARE(kasa, QStringLiteral("ANA KASA"));
}

void TestGiris::changeRefusedOrFailedKeepsPassword_data()
{
    QTest::addColumn<QString>("eski");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    // hazirlik sets up each row: "satirYok" deletes the password row, "hayir" queues a No for the
    // question, and "engel" blocks writes to PAROLA.
    QTest::addColumn<QString>("hazirlik");
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<QString>("odak");

    const QString kisa = QStringLiteral("ŞİFRE EN AZ 6 KARAKTER OLMALIDIR.");
    const QString soru = QStringLiteral("YENİ ŞİFRE ONAYLANSIN MI?");
    // The old password is checked first, before anything about the new one.
    QTest::newRow("old wrong") << QStringLiteral("111111") << QStringLiteral("12") << QString() << QString()
                               << QStringList{QStringLiteral("Eski Şifre Yanlış")}
                               << QStringLiteral("passtxt");
    QTest::newRow("old empty") << QString() << QStringLiteral("135790") << QStringLiteral("135790")
                               << QString() << QStringList{QStringLiteral("Eski Şifre Yanlış")}
                               << QStringLiteral("passtxt");
    QTest::newRow("no password row") << Varsayilan << QStringLiteral("135790") << QStringLiteral("135790")
                                     << QStringLiteral("satirYok")
                                     << QStringList{QStringLiteral("Eski Şifre Yanlış")}
                                     << QStringLiteral("passtxt");
    // Six characters is the minimum: "12345" is refused, and focus goes to whichever box holds the
    // short entry.
    QTest::newRow("new short") << Varsayilan << QStringLiteral("12345") << QStringLiteral("123456")
                               << QString() << QStringList{kisa} << QStringLiteral("yeni1");
    QTest::newRow("repetition short") << Varsayilan << QStringLiteral("123456") << QStringLiteral("12345")
                                      << QString() << QStringList{kisa} << QStringLiteral("yeni2");
    QTest::newRow("differ") << Varsayilan << QStringLiteral("123456") << QStringLiteral("123457") << QString()
                            << QStringList{QStringLiteral("YENİ ŞİFRELER UYUŞMUYOR")} << QString();
    // Pasted letters never match, even the same letters twice.
    QTest::newRow("letters") << Varsayilan << QStringLiteral("abcdef") << QStringLiteral("abcdef")
                             << QString() << QStringList{QStringLiteral("YENİ ŞİFRELER UYUŞMUYOR")}
                             << QString();
    QTest::newRow("answered No") << Varsayilan << QStringLiteral("123456") << QStringLiteral("123456")
                                 << QStringLiteral("hayir") << QStringList{soru} << QString();
    QTest::newRow("write fails") << Varsayilan << QStringLiteral("123456") << QStringLiteral("123456")
                                 << QStringLiteral("engel")
                                 << QStringList{soru, QStringLiteral("KAYIT YAPILAMADI!")} << QString();
}

void TestGiris::changeRefusedOrFailedKeepsPassword()
{
    QFETCH(QString, eski);
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(QString, hazirlik);
    QFETCH(QStringList, kutular);
    QFETCH(QString, odak);

    if (hazirlik == QLatin1String("satirYok"))
        m_folder->exec(QStringLiteral("DELETE FROM PAROLA"));
    if (hazirlik == QLatin1String("hayir"))
        (*m_platform)->answers.enqueue(platform::Answer::No);
    if (hazirlik == QLatin1String("engel"))
        yazmayiEngelle(*m_folder, QStringLiteral("PAROLA"));
    // The stored value is taken now, even when there is no row, so the test can check it is
    // unchanged after the refusal.
    const QString onceki = ozet();

    sifre_tanimla w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.passtxt->setText(eski);
    w.yeni1->setText(yeni);
    w.yeni2->setText(tekrar);
    w.Button1->setFocus();
    w.Button1->click();

    QStringList gorulen = (*m_platform)->boxTexts();
    if (hazirlik == QLatin1String("engel")) {
        QCOMPARE(gorulen.size(), 2);
        // The failure box may add detail after its first line, so only that first line, trimmed,
        // is compared.
        gorulen.last() = gorulen.last().section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    QCOMPARE(gorulen, kutular);
    if (!odak.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
    QVERIFY(w.isVisible());
    QCOMPARE(ozet(), onceki);
    // After every refusal or failure, velostra.ini still holds the delivered password.
    QCOMPARE(QSettings(programPath(QStringLiteral("velostra.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("Kurulum/KasaSifresi"))
                 .toString(),
             Varsayilan);
}

void TestGiris::changeBoxesTakeDigitsAndOneComma()
{
    sifre_tanimla w;
    w.show();
    for (MetinKutusu *kutu : {w.passtxt, w.yeni1, w.yeni2}) {
        // Trace: "1" and "2" are kept, "a" is dropped, the first comma is kept, the blank is
        // dropped, "3" is kept, the second comma is dropped, "4" is kept, "ş" and "." are dropped,
        // and "5" is kept, giving "12,345".
        yaz(kutu, QStringLiteral("12a, 3,4ş.5"));
        QCOMPARE(kutu->text(), QStringLiteral("12,345"));
        QCOMPARE(kutu->passwordChar(), QLatin1Char('*'));
    }
    // Esc closes without a change.
    const QString onceki = ozet();
    // Escape rejects the dialog without a box and leaves the stored digest unchanged.
    QTest::keyClick(w.yeni2, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(ozet(), onceki);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

// QTEST_MAIN runs each private slot in turn, and the moc include supplies the Q_OBJECT code for
// this class declared in the .cpp file.
QTEST_MAIN(TestGiris)
#include "tst_giris.moc"
