// The start-up rules without a window: the user editor's checks (a name that could not be checked
// is refused, never taken for free), the users as the database holds them and the sign-in match,
// the firm's record with its address's line breaks, and the numeric passwords compared as numbers.

#include "common/settings.h"
#include "data/parola.h"
#include "data/veribaglanti.h"
#include "startup/firmakayit.h"
#include "startup/kasaparolasi.h"
#include "startup/kullanicilar.h"
#include "startup/sayisalsifre.h"
#include "startup/superadmin.h"
#include "tests/support/ornekler.h"
#include "tests/support/penceretesti.h"
#include "tests/support/saltokunur.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace kullanicilar;

// Database fixture for the user, firm and password rules. m_folder runs plain SQL against the test
// database, *m_vb is the connection the code under test gets, and (*m_platform)->boxes records the
// message boxes shown. The base init already holds a user named TEST-1, which later queries here
// expect to find.
class TestKullanicilar : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void editorChecks_data();
    void editorChecks();
    void usersAsStoredAndSignIn();
    void firmRecordKeepsLineBreaks();
    void numericPasswords_data();
    void numericPasswords();
    void setUpPasswordChangeKeepsTheHandWrittenLines_data();
    void setUpPasswordChangeKeepsTheHandWrittenLines();

private:
    // Returns the otokod of the user whose stored name matches ad exactly, as the database
    // compares it. The tests treat a result that is not above 0 as no such user.
    qint64 anahtar(const QString &ad) const
    {
        return m_folder->value(QStringLiteral("SELECT otokod FROM KULLANICILAR WHERE kullaniciadi = ?"), {ad})
            .toLongLong();
    }
};

// Returns at once if the base init failed, so nothing is inserted into a database that was never
// set up. The user added here is stored with a digest of its password. It is the other, already
// registered user in the editor checks, and the second name in the sign-in test.
void TestKullanicilar::init()
{
    VeritabaniTesti::init();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_folder->exec(QStringLiteral("INSERT INTO KULLANICILAR (kullaniciadi, sifresi) VALUES (?, ?)"),
                           {QStringLiteral("AYŞE KAYA"), parolaOzeti(QStringLiteral("123456"))}));
}

// Each row gives the typed name, password and repetition, whether a user is being edited, and
// whether the users table can be read. It also gives the refusal text expected and the object name
// of the field that should take focus. An empty message with an empty focus means the check
// passes.
void TestKullanicilar::editorChecks_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<bool>("duzenleme"); // editing AYŞE KAYA rather than adding
    QTest::addColumn<bool>("okunamaz");  // the users cannot be read
    QTest::addColumn<QString>("mesaj");  // empty: the user may be stored
    QTest::addColumn<QString>("odak");

    QTest::newRow("a new user") << "MEHMET ÖZ"
                                << "445566"
                                << "445566" << false << false << ""
                                << "";
    QTest::newRow("no name") << ""
                             << "445566"
                             << "445566" << false << false << "KULLANICI ADI GİRMEDİNİZ"
                             << "xpText1";
    QTest::newRow("no password") << "MEHMET ÖZ"
                                 << ""
                                 << "" << false << false << "KULLANICI ŞİFRESİ GİRMEDİNİZ"
                                 << "xpText2";
    // Five characters, the space included, meet the name minimum; the next row has four and is
    // refused.
    QTest::newRow("a name of five") << "ALİ Y"
                                    << "445566"
                                    << "445566" << false << false << ""
                                    << "";
    QTest::newRow("name too short") << "ALİY"
                                    << "445566"
                                    << "445566" << false << false << "KULLANICI EN AZ 5 KARAKTER OLMALIDIR"
                                    << "xpText1";
    // Five digits are one short of the six the password needs.
    QTest::newRow("password too short")
        << "MEHMET ÖZ"
        << "44556"
        << "44556" << false << false << "KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR"
        << "xpText2";
    // Turkish letter case: "ayşe kaya" is AYŞE KAYA.
    QTest::newRow("another user's name") << "ayşe kaya"
                                         << "445566"
                                         << "445566" << false << false << "GİRİLEN KULLANICI ZATEN KAYITLI."
                                         << "xpText1";
    QTest::newRow("the edited user's own name") << "AYŞE KAYA"
                                                << "445566"
                                                << "445566" << true << false << ""
                                                << "";
    // When editing, an empty password and repetition pass; the usersAsStoredAndSignIn test shows
    // the stored digest is then kept.
    QTest::newRow("editing keeps the password") << "AYŞE KAYA"
                                                << ""
                                                << "" << true << false << ""
                                                << "";
    // The mismatch is refused without naming a field to focus.
    QTest::newRow("passwords differ") << "MEHMET ÖZ"
                                      << "445566"
                                      << "445567" << false << false << "ŞİFRELER UYUŞMUYOR"
                                      << "";
    // The name cannot be checked, so the user is refused with focus on the name field instead of
    // being taken as free.
    QTest::newRow("the users cannot be read")
        << "MEHMET ÖZ"
        << "445566"
        << "445566" << false << true << "KULLANICI ADI DENETLENEMEDİ. KULLANICI KAYDEDİLMEDİ."
        << "xpText1";
}

void TestKullanicilar::editorChecks()
{
    QFETCH(QString, ad);
    QFETCH(QString, sifre);
    QFETCH(QString, tekrar);
    QFETCH(bool, duzenleme);
    QFETCH(bool, okunamaz);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    // 0 means adding a new user. When editing, the real key of init's user is passed, which is why
    // its own name is not reported as already registered.
    const qint64 duzenlenen = duzenleme ? anahtar(QStringLiteral("AYŞE KAYA")) : 0;
    // Renaming keeps the data but makes every query on KULLANICILAR fail, so the name check cannot
    // learn whether the name is taken.
    if (okunamaz)
        QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE KULLANICILAR RENAME TO KULLANICILAR_ESKI")));
    // d is empty when the entry passes; otherwise it holds the message and the focus target, which
    // are compared with empty strings when no refusal is expected.
    const Denetim d = KullaniciDenetimi(*m_vb, ad, sifre, tekrar, duzenlenen);
    QCOMPARE(d ? d->mesaj : QString(), mesaj);
    QCOMPARE(d ? d->odak : QString(), odak);
    // The read that failed has said why in its own box as well.
    QCOMPARE((*m_platform)->boxes.size(), okunamaz ? 1 : 0);
}

// Adds a user with a lower-case name and only two rights set. It checks the stored row, signs in,
// then edits, signs in under the new name and deletes.
void TestKullanicilar::usersAsStoredAndSignIn()
{
    Haklar haklar;
    haklar.satisibitir = true;
    haklar.favorisil = true;
    QString neden;
    QVERIFY2(KullaniciEkle(*m_vb, QStringLiteral("mehmet öz"), QStringLiteral("445566"), haklar, &neden),
             qPrintable(neden));
    // Turkish upper case, the password only as a digest, a right as "1" or "0".
    const QString sorgu =
        QStringLiteral("SELECT kullaniciadi, sifresi, satisibitir, satirsil, temizle, degistir, "
                       "secenekler, favoritanimla, favorisil FROM KULLANICILAR WHERE otokod = ?");
    // The user is found under the upper-case name, so the lower-case name given to KullaniciEkle
    // was stored upper-cased.
    const qint64 mehmet = anahtar(QStringLiteral("MEHMET ÖZ"));
    QVERIFY(mehmet > 0);
    QStringList satir = m_folder->rows(sorgu, {mehmet}).value(0);
    QCOMPARE(satir.value(0), QStringLiteral("MEHMET ÖZ"));
    const QString ozet = satir.value(1);
    // This shows only that the typed password does not appear inside the stored value.
    QVERIFY(!ozet.contains(QStringLiteral("445566")));
    // Columns 2 onwards follow the SELECT order: satisibitir, satirsil, temizle, degistir,
    // secenekler, favoritanimla, favorisil. That gives 1,0,0,0,0,0,1 for the two rights set.
    QCOMPARE(satir.mid(2), (QStringList{"1", "0", "0", "0", "0", "0", "1"}));

    // The sign-in: exact name, the password as typed.
    const std::optional<KullaniciKaydi> giren =
        KullaniciSifreKontrol(*m_vb, QStringLiteral("MEHMET ÖZ"), QStringLiteral("445566"));
    QVERIFY(giren.has_value());
    QCOMPARE(giren->otokod, mehmet);
    QVERIFY(giren->haklar.satisibitir && giren->haklar.favorisil && !giren->haklar.secenekler);
    // A wrong password is refused.
    QVERIFY(!KullaniciSifreKontrol(*m_vb, QStringLiteral("MEHMET ÖZ"), QStringLiteral("445567")).has_value());
    // The right password under another user's name is also refused, so a name and password must
    // match together.
    QVERIFY(!KullaniciSifreKontrol(*m_vb, QStringLiteral("AYŞE KAYA"), QStringLiteral("445566")).has_value());

    // An edit with no password keeps the stored one; the rights are written anew.
    haklar.secenekler = true;
    // An empty QString password leaves the stored digest as it was, while the name and the now-set
    // secenekler right are written.
    QVERIFY(KullaniciDuzenle(*m_vb, mehmet, QStringLiteral("MEHMET ÖZTÜRK"), QString(), haklar, &neden));
    satir = m_folder->rows(sorgu, {mehmet}).value(0);
    QCOMPARE(satir.value(0), QStringLiteral("MEHMET ÖZTÜRK"));
    QCOMPARE(satir.value(1), ozet);
    // Column 6 is secenekler, now set by the edit.
    QCOMPARE(satir.value(6), QStringLiteral("1"));
    // The old password still signs in under the new name, which confirms the kept digest.
    QVERIFY(
        KullaniciSifreKontrol(*m_vb, QStringLiteral("MEHMET ÖZTÜRK"), QStringLiteral("445566")).has_value());

    // After the deletion, only init's user remains once TEST-1 is left out, so exactly the one row
    // went.
    QVERIFY(KullaniciSil(*m_vb, mehmet, &neden));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(kullaniciadi) FROM KULLANICILAR "
                                            "WHERE kullaniciadi <> 'TEST-1'")),
             QStringLiteral("AYŞE KAYA"));
}

// Writes a firm whose address holds a newline and checks that both readers return it unchanged. It
// then shows that once the row is gone, neither the reader nor the name writer recreates it.
void TestKullanicilar::firmRecordKeepsLineBreaks()
{
    FirmaKaydi firma = ornekFirma();
    firma.firmaadres = QStringLiteral("ÇARŞI CAD. 5\nÜSKÜDAR / İSTANBUL");
    QString neden;
    // The name and the contact details are saved by separate calls; both must succeed before the
    // single FIRMA_ADI row with id FIRMA is compared.
    QVERIFY2(firmakayit::FirmaAdiKaydet(*m_vb, firma.firma_adimiz, &neden), qPrintable(neden));
    QVERIFY2(firmakayit::FirmaIletisimKaydet(*m_vb, firma, &neden), qPrintable(neden));
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT firma, ceptel, adres, vno FROM FIRMA_ADI WHERE id = 'FIRMA'")),
        QVector<QStringList>({{firma.firma_adimiz, firma.firmaceptel, firma.firmaadres, firma.firmavno}}));
    // The contact window reads the address with its line break, and so does the sign-in's record
    // (the receipt prints its lines).
    const std::optional<FirmaKaydi> iletisim = firmakayit::FirmaIletisimOku(*m_vb);
    QVERIFY(iletisim.has_value());
    QCOMPARE(iletisim->firmaadres, firma.firmaadres);
    QCOMPARE(iletisim->firmaticno, firma.firmaticno);
    const std::optional<FirmaKaydi> giris = firmakayit::FirmaOku(*m_vb);
    QVERIFY(giris.has_value());
    QCOMPARE(giris->firma_adimiz, firma.firma_adimiz);
    QCOMPARE(giris->firmaadres, firma.firmaadres);
    // The row is gone: nothing is read, and nothing is written in its place.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM FIRMA_ADI")));
    QVERIFY(!firmakayit::FirmaIletisimOku(*m_vb).has_value());
    QVERIFY(!firmakayit::FirmaAdiKaydet(*m_vb, QStringLiteral("YENİ"), &neden));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM FIRMA_ADI")), QStringLiteral("0"));
}

// sayisal is what sayisalSifreMi says of a; esit is what sayiOlarakEsit says of a and b. For
// example, "0908172" and "908172,00" equal 908172, while "908172,5" does not and "90817a" is not
// numeric at all.
void TestKullanicilar::numericPasswords_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("sayisal");
    QTest::addColumn<bool>("esit");
    QTest::newRow("same digits") << "908172"
                                 << "908172" << true << true;
    QTest::newRow("leading zero") << "0908172"
                                  << "908172" << true << true;
    QTest::newRow("trailing decimal zeros") << "908172,00"
                                            << "908172" << true << true;
    QTest::newRow("a trailing comma") << "908172,"
                                      << "908172" << true << true;
    QTest::newRow("another number") << "908173"
                                    << "908172" << true << false;
    QTest::newRow("a decimal that counts") << "908172,5"
                                           << "908172" << true << false;
    QTest::newRow("a letter") << "90817a"
                              << "908172" << false << false;
}

void TestKullanicilar::numericPasswords()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, sayisal);
    QFETCH(bool, esit);
    QCOMPARE(sayisalSifreMi(a), sayisal);
    QCOMPARE(sayiOlarakEsit(a, b), esit);
}

// Builds nine rows, three passwords by three ways of saving the file. giden is the exact line,
// with its own line end, that the change of that password is expected to remove; for the first
// user that end is "\r\n".
void TestKullanicilar::setUpPasswordChangeKeepsTheHandWrittenLines_data()
{
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QByteArray>("giden"); // the line that leaves velostra.ini
    // How the file was saved: as written below; by an editor that puts a byte-order mark before
    // its first line, which names the section of the password; read-only, so nothing can leave.
    QTest::addColumn<QString>("bicim");
    // One row per password, giving its row name, the branch key used by the test body and its line
    // in the Kurulum section.
    const struct
    {
        const char *ad, *parola, *giden;
    } parolalar[] = {{"super-administrator password", "admin", "SuperAdminSifresi=908172\n"},
                     {"first user's password", "ilk", "IlkKullaniciSifresi = 908172\r\n"},
                     {"common till password", "kasa", "KasaSifresi=908172\n"}};
    // The "elle" format adds nothing to the row name; the other two add a suffix.
    for (const auto &p : parolalar)
        for (const char *bicim : {"elle", "bom", "salt okunur"})
            QTest::addRow("%s%s", p.ad,
                          bicim == QByteArray("bom")           ? ", byte-order mark"
                          : bicim == QByteArray("salt okunur") ? ", read-only file"
                                                               : "")
                << QString::fromLatin1(p.parola) << QByteArray(p.giden) << QString::fromLatin1(bicim);
}

// Writes a hand-edited velostra.ini and changes one of the three passwords through the program. It
// then checks that only that password's line left the file, or that a read-only file stayed as
// written with a warning.
void TestKullanicilar::setUpPasswordChangeKeepsTheHandWrittenLines()
{
    // velostra.ini as a person leaves it: comments, blank lines, a key the program does not know,
    // spaces around an equals sign, a Windows line end, Turkish letters.
    QFETCH(QString, parola);
    QFETCH(QByteArray, giden);
    QFETCH(QString, bicim);
    // The database password comes from settings, so the connection opened at the end can still
    // sign in with what the file holds.
    const QByteArray veritabani = "[Veritabani]\n"
                                  "Sifre=" +
                                  settings::databasePassword().toUtf8() +
                                  "\n"
                                  "# kilit beklemesi uzatıldı\n"
                                  "KilitBeklemeMs = 8000\n"
                                  "\n";
    // All three password lines hold 908172, so each row removes only its own line and leaves the
    // other two.
    const QByteArray kurulum = "[Kurulum]\n"
                               "SuperAdminSifresi=908172\n"
                               "IlkKullanici=TEST-1\n"
                               "IlkKullaniciSifresi = 908172\r\n"
                               "; ortak kasa parolası\n"
                               "KasaSifresi=908172\n"
                               "Sube=Kadıköy, 2. kat\n";
    const QByteArray notlar = "[Notlar]\n"
                              "Yazan=\"Ayşe; muhasebe\"\n";
    // In the byte-order-mark format the mark comes first and Kurulum is the first section. The
    // other format starts with a comment line and puts Veritabani first.
    const QByteArray elle =
        bicim == QLatin1String("bom")
            ? QByteArray("\xEF\xBB\xBF" + kurulum + "\n" + veritabani + notlar)
            : QByteArray("; Velostra ayarları, şube: Kadıköy\n" + veritabani + kurulum + notlar);
    // Truncate replaces whatever file the fixture left at this path.
    const QString yol = programPath(QStringLiteral("velostra.ini"));
    {
        // The inner scope closes the file before the code under test reads or rewrites it.
        QFile ini(yol);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(ini.write(elle), elle.size());
    }
    // Set only for the read-only format. When yapildi() reports that the file could not be made
    // read-only, the test is skipped instead of checking a writable file.
    std::optional<SaltOkunurDosya> saltOkunur;
    if (bicim == QLatin1String("salt okunur") && !saltOkunur.emplace(yol).yapildi())
        QSKIP("this machine lets the test make no read-only file (root without a mount namespace)");
    QString neden;
    QString uyari;
    const QString yeni = QStringLiteral("135790");
    // Each branch changes one password and checks its digest in its own table: SUPERADMIN for
    // admin, PAROLA for kasa, and the TEST-1 row in KULLANICILAR for the first user.
    if (parola == u"admin") {
        QVERIFY2(SifreyiDegistir(*m_vb, yeni, &neden, &uyari), qPrintable(neden));
        QVERIFY(parolaDogrula(yeni, m_folder->value(QStringLiteral("SELECT sifresi FROM SUPERADMIN"))));
    } else if (parola == u"kasa") {
        QVERIFY2(kasaparolasi::ParolayiDegistir(*m_vb, yeni, &neden, &uyari), qPrintable(neden));
        QVERIFY(parolaDogrula(yeni, m_folder->value(QStringLiteral("SELECT password FROM PAROLA"))));
    } else {
        // TEST-1 is the IlkKullanici named in the file.
        const qint64 ilk = anahtar(QStringLiteral("TEST-1"));
        QVERIFY(ilk > 0);
        // The current rights are read and passed back unchanged, so the edit changes only the
        // password.
        const std::optional<Haklar> haklar = KullaniciHaklariOku(*m_vb, ilk);
        QVERIFY(haklar);
        QVERIFY2(KullaniciDuzenle(*m_vb, ilk, QStringLiteral("TEST-1"), yeni, *haklar, &neden, &uyari),
                 qPrintable(neden));
        QVERIFY(parolaDogrula(
            yeni,
            m_folder->value(QStringLiteral("SELECT sifresi FROM KULLANICILAR WHERE otokod = ?"), {ilk})));
    }
    // The file is what the person wrote, byte for byte, less the default's line alone; a file
    // that cannot be written keeps it, and the caller hears so.
    QByteArray beklenen = elle;
    // This guards the table: the line must be in the file for its removal to be checked.
    QVERIFY(beklenen.contains(giden));
    // When read-only, the warning must name the file and say it still stands in the clear, and the
    // file must be unchanged. Otherwise there is no warning and exactly giden is gone.
    if (saltOkunur) {
        QVERIFY2(uyari.contains(QStringLiteral("velostra.ini")) &&
                     uyari.contains(QStringLiteral("AÇIK OLARAK DURUYOR")),
                 qPrintable(uyari));
    } else {
        QVERIFY2(uyari.isEmpty(), qPrintable(uyari));
        beklenen.replace(giden, QByteArray());
    }
    QFile ini(yol);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), beklenen);
    // A rewritten file must not be readable by group or others.
    if (!saltOkunur)
        QCOMPARE(ini.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    // And the program reads it as before: the hand-set wait, the database's password.
    QCOMPARE(settings::databaseBusyTimeoutMs(), 8000);
    QCOMPARE(m_folder->connect()->bagli(), true);
}

QTEST_GUILESS_MAIN(TestKullanicilar)
#include "tst_kullanicilar.moc"
