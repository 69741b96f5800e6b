// The sign-in together with the real till: what a user's stored rights switch off on the till,
// the exit routine run before anybody signed in, and a sale at the till the older sign-in opens.

#include "app/satisekrani.h"
#include "customers/musterilerfrm.h"
#include "customers/musteriraporfrm.h"
#include "maintenance/yedek_al_2012.h"
#include "options/secenekler.h"
#include "platform/scripted.h"
#include "products/kritikstoklar.h"
#include "startup/firma_adi.h"
#include "startup/giris.h"
#include "startup/sistemegirfrm.h"
#include "startup/superadminayar.h"
#include "startup/superadmingiris.h"
#include "tests/app/kasaprogrami.h"
#include "tests/startup/kullanicifikstur.h"
#include "tests/support/penceretesti.h"
#include "till/anaform.h"
#include "till/favoripanelleri.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/programdancik.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The program as main() wires it, with the user's steps at the sign-in and the till.
struct Program : KasaProgrami
{
    // Sells the codes at the till, one line each.
    void okut(const QStringList &kodlar)
    {
        // Each code goes through the code box and the transfer button, the same path a scan takes,
        // so the basket gets its lines in the order of the list.
        for (const QString &kod : kodlar) {
            kasa->Text1->setText(kod);
            kasa->aktar->click();
        }
    }

    // The user is picked by the name the combo shows; for an unknown name findText gives -1, which
    // leaves the combo with no selection. Return in the password box is what submits the sign-in.
    void girisYap(const QString &ad, const QString &sifre)
    {
        giris.Combo1->setCurrentIndex(giris.Combo1->findText(ad));
        QTest::keyClicks(giris.xpText1, sifre);
        QTest::keyClick(giris.xpText1, Qt::Key_Return);
    }
};

// The names of the till's buttons and menu items that are switched off, sorted.
QStringList kapaliKontroller(const anaform &kasa)
{
    // Buttons and actions are both gathered because a right can switch off either kind, as the
    // degistir row expects fiyatdegistir and jcbutton4 together. Children without an object name
    // are skipped, since they could not be named in an expectation.
    QStringList kapali;
    for (const QAbstractButton *b : kasa.findChildren<QAbstractButton *>())
        if (!b->objectName().isEmpty() && !b->isEnabled())
            kapali.append(b->objectName());
    for (const QAction *a : kasa.findChildren<QAction *>())
        if (!a->objectName().isEmpty() && !a->isEnabled())
            kapali.append(a->objectName());
    // Sorting makes the result independent of the order of the children, so QCOMPARE can check it
    // against a sorted expectation.
    std::sort(kapali.begin(), kapali.end());
    return kapali;
}

// What F3 (one more in the quantity box) does on the till: the quantity it leaves.
QString f3Sonrasi(anaform &kasa)
{
    // Starting from 1 makes the outcome two-valued: a working F3 leaves "2", a switched-off one
    // leaves "1".
    kasa.miktartxt->setText(QStringLiteral("1"));
    // The key is sent to the code box, so that box must have the focus for the till to see it.
    kasa.Text1->setFocus();
    QTest::keyClick(kasa.Text1, Qt::Key_F3);
    return kasa.miktartxt->text();
}

} // namespace

// A way out of the program other than the till's safe exit, taken while the till is up.
using Cikis = std::function<void(anaform &, const QString &yedekKlasoru)>;
// Registering the function type lets each exit routine travel through the data table as a column
// value and come back through QFETCH; Answer is registered for the same reason, for the list of
// scripted replies.
Q_DECLARE_METATYPE(Cikis)
Q_DECLARE_METATYPE(platform::Answer)

class TestSatisEkrani : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test function.
    void initTestCase() { offscreenUyarilariniAtla(); }
    void storedRightsSwitchOffExactlyTheirControls_data();
    void storedRightsSwitchOffExactlyTheirControls();
    void wrongPasswordLeavesTheTillUnloaded();
    void exitBeforeSignInSavesTheTillsWidths();
    void olderSignInTillFinishesASale();
    void waysOutKeepTheBasket_data();
    void waysOutKeepTheBasket();
    void stockCorrectionOnlyWithTheOptionsRight_data();
    void stockCorrectionOnlyWithTheOptionsRight();

private:
};

// Each row names a rights column and its stored value. It also gives the controls that must go off
// beyond those already off with every right, and whether F3 still works.
void TestSatisEkrani::storedRightsSwitchOffExactlyTheirControls_data()
{
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QStringList>("kapanan");
    QTest::addColumn<bool>("fonksiyonTuslari");

    // With no column named, nothing is stored over the defaults. The user then sees exactly the
    // all-rights set, and F3 still counts up.
    QTest::newRow("all rights") << QString() << QVariant() << QStringList{} << true;
    const QVariant yok(QStringLiteral("0"));
    QTest::newRow("satisibitir") << "satisibitir" << yok << QStringList{"jcbutton1", "satisibitir"} << false;
    QTest::newRow("satirsil") << "satirsil" << yok << QStringList{"jcbutton2", "satirsil"} << false;
    QTest::newRow("temizle") << "temizle" << yok << QStringList{"jcbutton3", "temizle"} << false;
    QTest::newRow("degistir") << "degistir" << yok << QStringList{"fiyatdegistir", "jcbutton4"} << false;
    // Taking away the options right switches off only jcbutton5, yet the function keys go off with
    // it.
    QTest::newRow("secenekler") << "secenekler" << yok << QStringList{"jcbutton5"} << false;
    // The two favourite rights switch off their own button and leave the function keys working.
    QTest::newRow("favoritanimla") << "favoritanimla" << yok << QStringList{"jcbutton12"} << true;
    QTest::newRow("favorisil") << "favorisil" << yok << QStringList{"Button3"} << true;
    // Only "1" grants a right.
    QTest::newRow("satirsil NULL") << "satirsil" << QVariant() << QStringList{"jcbutton2", "satirsil"}
                                   << false;
    // A "2" is treated like "0": the favourite reset button is still switched off.
    QTest::newRow("favorisil 2") << "favorisil" << QVariant(QStringLiteral("2")) << QStringList{"Button3"}
                                 << true;
}

void TestSatisEkrani::storedRightsSwitchOffExactlyTheirControls()
{
    QFETCH(QString, sutun);
    QFETCH(QVariant, deger);
    QFETCH(QStringList, kapanan);
    QFETCH(bool, fonksiyonTuslari);
    QMap<QString, QVariant> haklar;
    if (!sutun.isEmpty())
        haklar.insert(sutun, deger);
    // The user KASA-2 is stored with only the row's column, if any, set explicitly.
    kullaniciEkle(*m_folder, QStringLiteral("KASA-2"), QStringLiteral("246810"), haklar);

    // What the till switches off for a user with every right: the yardstick for "no other". Every
    // row's folder is the same fresh one, so the first row takes it for all.
    static QStringList tumHaklarla;
    // Static so that the yardstick is measured once and kept for every later row. The check below
    // asserts that no right-bound control is already off with every right; without it, a row's
    // expectation could name a control twice.
    static bool alindi = false;
    if (!alindi) {
        alindi = true;
        Program p;
        p.girisYap(QStringLiteral("TEST-1"), QStringLiteral("908172"));
        QVERIFY(p.kasa);
        tumHaklarla = kapaliKontroller(*p.kasa);
        for (const char *ad : {"jcbutton1", "jcbutton2", "jcbutton3", "jcbutton4", "jcbutton5", "jcbutton12",
                               "Button3", "satisibitir", "satirsil", "temizle", "fiyatdegistir"})
            QVERIFY2(!tumHaklarla.contains(QLatin1String(ad)), ad);
    }

    // Each row gets a fresh program and signs in as the user just stored.
    Program p;
    p.girisYap(QStringLiteral("KASA-2"), QStringLiteral("246810"));
    // On failure the message carries every box text shown, joined by "|", to tell why no till
    // opened.
    QVERIFY2(p.kasa, qPrintable((*m_platform)->boxTexts().join(QLatin1Char('|'))));
    // Exactly one load of the till per successful sign-in.
    QCOMPARE(p.yukleme, 1);
    QVERIFY(p.kasa->isVisible());
    QVERIFY(!p.giris.isVisible());
    QCOMPARE(p.kasa->kasamizlbl->text(), QStringLiteral("KASA-2"));
    QVERIFY(p.kasa->windowTitle().endsWith(QStringLiteral("- VELOSTRA MARKET")));

    // The expectation is the yardstick plus the row's own controls, for example tumHaklarla +
    // {jcbutton2, satirsil} for satirsil. It is sorted again because the append breaks the order.
    QStringList beklenen = tumHaklarla + kapanan;
    std::sort(beklenen.begin(), beklenen.end());
    QCOMPARE(kapaliKontroller(*p.kasa), beklenen);
    // fonksiyonTuslari true expects "2"; false expects "1".
    QCOMPARE(f3Sonrasi(*p.kasa), fonksiyonTuslari ? QStringLiteral("2") : QStringLiteral("1"));
    // A sign-in whose rights only switch things off shows no box.
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestSatisEkrani::wrongPasswordLeavesTheTillUnloaded()
{
    Program p;
    // The password differs from the right one in its last digit. The checks after it show no till
    // is loaded, the sign-in window stays up and no box is shown.
    p.girisYap(QStringLiteral("TEST-1"), QStringLiteral("908173"));
    QCOMPARE(p.yukleme, 0);
    QVERIFY(p.giris.isVisible());
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestSatisEkrani::exitBeforeSignInSavesTheTillsWidths()
{
    // Widths as a till saves them (whole pixels at 15 twips each).
    const QString genislikler =
        QStringLiteral("SELECT st1, st2, st3, st4, st5, st6, st7, st8, st9 FROM STUNANA");
    // Every width is a multiple of 15, so it maps to whole pixels: 3000 is 200, 4500 is 300, 1200
    // is 80, 2400 is 160 and 2100 is 140. The comparison at the end can then demand the same text
    // back after the till saves them.
    m_folder->exec(QStringLiteral("UPDATE STUNANA SET st1='3000', st2='4500', st3='1500', st4='1200', "
                                  "st5='2400', st6='1500', st7='2100', st8='0', st9='0' WHERE id='STUN'"));
    const QVector<QStringList> once = m_folder->rows(genislikler);
    // Counts the writes of the row, to see the save happen.
    m_folder->exec(QStringLiteral("CREATE TABLE stun_yazimi (n INTEGER)"));
    // The trigger adds one row to stun_yazimi for every UPDATE on STUNANA. A count of 1 at the end
    // proves the widths were written exactly once, not zero times or twice.
    m_folder->exec(QStringLiteral("CREATE TRIGGER stun_sayaci AFTER UPDATE ON STUNANA BEGIN INSERT INTO "
                                  "stun_yazimi VALUES (1); END"));

    Program p;
    // The firm-name window, opened at the sign-in with F2, left with Esc.
    (*m_platform)->onModal = [](QDialog *d) {
        // Esc in the firm-name window's text box is how that window is left.
        QTest::keyClick(d->findChild<MetinKutusu *>(), Qt::Key_Escape);
    };
    // With this text in the password box, F2 opens the firm-name window that the handler above
    // closes. The checks after it show the program then ends.
    QTest::keyClicks(p.giris.xpText1, QStringLiteral("5172046391"));
    QTest::keyClick(p.giris.xpText1, Qt::Key_F2);

    // One exit with code 0, recorded by the scripted platform. The till was loaded once but never
    // shown, only kept long enough to save its widths.
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(p.yukleme, 1);
    QVERIFY(!p.kasa->isVisible());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM stun_yazimi")), QStringLiteral("1"));
    QCOMPARE(m_folder->rows(genislikler), once);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestSatisEkrani::olderSignInTillFinishesASale()
{
    // A second till row gives the older sign-in's combo the "KASA 2" entry picked below.
    m_folder->exec(QStringLiteral("INSERT INTO KASALAR (kasa_adi) VALUES ('KASA 2')"));
    m_folder->exec(QStringLiteral("UPDATE FIRMA_ADI SET firma = 'KÖŞE BAKKAL'"));
    // Stocks of 10 and 3. Selling the milk twice and the tea once leaves 8 and 2, as the URUNLER
    // check expects.
    m_folder->addProduct(QStringLiteral("8691001000018"), QStringLiteral("SÜT 1 LT"), QStringLiteral("12,50"),
                         QStringLiteral("10"));
    m_folder->addProduct(QStringLiteral("8691004000015"), QStringLiteral("ÇAY 1 KG"),
                         QStringLiteral("179,90"), QStringLiteral("3"));
    // Printed receipts go into this temporary folder and are read back from the platform's printed
    // list.
    QTemporaryDir yazdirma;
    QVERIFY(yazdirma.isValid());
    (*m_platform)->printFolder = yazdirma.path();

    std::unique_ptr<anaform> kasa;
    giris pencere;
    // The till is made only when the factory is called, so QVERIFY(kasa) after Return proves the
    // sign-in asked for it. kasa is declared before pencere, so the window holding the lambda is
    // destroyed first and the captured reference never dangles.
    eskiGirisiBagla(pencere, [&]() -> anaform & {
        if (!kasa)
            kasa = std::make_unique<anaform>();
        return *kasa;
    });
    pencere.show();
    // The till is chosen by its shown name, and the password is the one TEST-1 uses in the other
    // tests.
    pencere.kasacmb->setCurrentIndex(pencere.kasacmb->findText(QStringLiteral("KASA 2")));
    QTest::keyClicks(pencere.passtxt, QStringLiteral("908172"));
    QTest::keyClick(pencere.passtxt, Qt::Key_Return);
    QVERIFY(kasa);
    QVERIFY(kasa->isVisible());
    QVERIFY(!pencere.isVisible());
    // The till's name is the user every sale and payment is written with.
    QCOMPARE(kasa->kasamizlbl->text(), QStringLiteral("KASA 2"));
    QVERIFY(kasa->windowTitle().endsWith(QStringLiteral("- KÖŞE BAKKAL")));
    // The shop's one password opens the whole till: no control of a right is off, the keys work.
    const QStringList kapali = kapaliKontroller(*kasa);
    for (const char *ad : {"jcbutton1", "jcbutton2", "jcbutton3", "jcbutton4", "jcbutton5", "jcbutton12",
                           "Button3", "satisibitir", "satirsil", "temizle", "fiyatdegistir"})
        QVERIFY2(!kapali.contains(QLatin1String(ad)), ad);
    // The function keys must work, since the sale below is driven by F5, F12 and F4.
    QVERIFY(kasa->fonksiyonTuslariAcik());

    // The cashier's way through a sale: two scans, F5, F12 (cash), F4.
    for (const QString &kod : {QStringLiteral("8691001000018"), QStringLiteral("8691004000015"),
                               QStringLiteral("8691001000018")}) {
        // Focus is set again for each code so the keys always reach the code box.
        kasa->Text1->setFocus();
        QTest::keyClicks(kasa->Text1, kod);
        QTest::keyClick(kasa->Text1, Qt::Key_Return);
    }
    // F5 opens the payment panel, and the check confirms it before F12 and F4 act on it.
    QTest::keyClick(kasa->Text1, Qt::Key_F5);
    QVERIFY(kasa->odemePaneliAcik());
    QTest::keyClick(kasa->Text1, Qt::Key_F12);
    // DokumAl is checked so that finishing the sale prints the receipt counted below.
    kasa->odemepanel->DokumAl->setChecked(true);
    QTest::keyClick(kasa->Text1, Qt::Key_F4);
    // A box here would mean the sale stopped. Its texts are put in the failure message.
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->boxTexts().join(u'|')));
    QVERIFY(kasa->sepet().bos());

    // The milk scanned twice is one line of quantity 2 and amount 2 × 12,50 = 25,00. Both lines
    // carry receipt number 1 and the till's name.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT barkod, miktar, tutar, satistipi, kasa_adi, fisno, id "
                                           "FROM KAYITLAR ORDER BY otokod")),
             (QVector<QStringList>{{"8691001000018", "2", "25,00", "NAKIT", "KASA 2", "1", "SATIS"},
                                   {"8691004000015", "1", "179,90", "NAKIT", "KASA 2", "1", "SATIS"}}));
    // The payment row stores the total 25,00 + 179,90 as "204,9", without the trailing zero, while
    // the receipt prints "204,90". All of it is cash, none by card.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, kullanici "
                                           "FROM ODEMELER")),
             (QVector<QStringList>{{"204,9", "204,9", "0", "KASA 2"}}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT barkod, stok FROM URUNLER ORDER BY otokod")),
             (QVector<QStringList>{{"8691001000018", "8"}, {"8691004000015", "2"}}));
    // The receipt counter moves on to 2 after number 1 is used.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("2"));
    // The receipt carries the shop and the till.
    QCOMPARE((*m_platform)->printed.size(), 1);
    // pdfText is what reads the printed receipt back as text for the checks below.
    const QString fis = pdfText((*m_platform)->printed.first(), false);
    for (const QString &beklenen : {QStringLiteral("KÖŞE BAKKAL"), QStringLiteral("KASA 2"),
                                    QStringLiteral("ÇAY 1 KG"), QStringLiteral("204,90")})
        QVERIFY2(fis.contains(beklenen), qPrintable(beklenen + QStringLiteral(" / ") + fis));
    StunAnaKaydetAyarla({});
    SepetCikisiAyarla({});
}

void TestSatisEkrani::waysOutKeepTheBasket_data()
{
    // The rows pair each way out with the scripted answers and the state expected after it.
    QTest::addColumn<Cikis>("cikis");
    QTest::addColumn<bool>("bekleyenVar"); // a basket is held already
    QTest::addColumn<QList<platform::Answer>>("cevaplar");
    QTest::addColumn<bool>("bitti");    // the program ended
    QTest::addColumn<int>("beklet");    // BEKLET rows afterwards
    QTest::addColumn<int>("kayitdisi"); // KAYITDISI rows afterwards
    QTest::addColumn<QString>("kutu");  // the first box shown (its start)

    // Each routine opens a window over the till and leaves it its own way. The routines for
    // restore and backup also use the given folder.
    const Cikis kapiKapat = [](anaform &kasa, const QString &) {
        SuperAdminGiris kapi(&kasa);
        kapi.show();
        QTest::keyClick(kapi.xpText1, Qt::Key_Escape);
    };
    const Cikis kullanicilarCik = [](anaform &kasa, const QString &) {
        superadminayar kullanicilar(&kasa);
        kullanicilar.show();
        kullanicilar.Button2->click();
    };
    const Cikis yedeklemeEsc = [](anaform &kasa, const QString &) {
        Yedek_Al_2012 yedek(&kasa);
        yedek.show();
        QTest::keyClick(&yedek, Qt::Key_Escape);
    };
    const Cikis yedekle = [](anaform &kasa, const QString &klasor) {
        Yedek_Al_2012 yedek(&kasa);
        yedek.show();
        yedek.Text1->setText(klasor);
        yedek.Button1->click();
    };
    const Cikis geriYukle = [](anaform &kasa, const QString &klasor) {
        Yedek_Al_2012 yedek(&kasa);
        yedek.show();
        // The cast relies on the tests running on the scripted platform. The queued name is the
        // file the restore's file dialog hands back.
        platform::ScriptedPlatform &sp = static_cast<platform::ScriptedPlatform &>(platform::current());
        sp.fileNames.enqueue(klasor + QStringLiteral("/VLQ7_1.zip"));
        yedek.Button3->click();
    };
    // The favourite reset asks a question, which its row answers Yes.
    const Cikis favoriSifirla = [](anaform &kasa, const QString &) { kasa.favoriler->Button3->click(); };

    const QString bekletildi = QStringLiteral("KASADAKİ SATIŞ BEKLETİLDİ.");
    const QString sorusu = QStringLiteral("KASADA BİTMEMİŞ BİR SATIŞ VAR");
    using A = platform::Answer;
    // With no basket held yet, the exit holds the two lines: BEKLET ends with 2 rows, one per
    // line, and the program ends.
    QTest::newRow("gate's KAPAT (Esc), held")
        << kapiKapat << false << QList<A>{} << true << 2 << 0 << bekletildi;
    QTest::newRow("users' GÜVENLİ ÇIKIŞ, held")
        << kullanicilarCik << false << QList<A>{} << true << 2 << 0 << bekletildi;
    QTest::newRow("backup window's Esc, held")
        << yedeklemeEsc << false << QList<A>{} << true << 2 << 0 << bekletildi;
    QTest::newRow("Yedekle, held before the backup")
        << yedekle << false << QList<A>{} << true << 2 << 0 << bekletildi;
    QTest::newRow("favourite reset, held")
        << favoriSifirla << false << QList<A>{A::Yes} << true << 2 << 0 << bekletildi;
    // When one basket is already held, the exit asks first. No keeps the program running with both
    // lines on screen, and the held basket is untouched.
    QTest::newRow("gate's KAPAT, one held already, No: stays")
        << kapiKapat << true << QList<A>{A::No} << false << 1 << 0 << sorusu;
    // Yes voids the two lines into KAYITDISI instead of holding them, so BEKLET stays at the one
    // line held before.
    QTest::newRow("gate's KAPAT, one held already, Yes: voided and logged")
        << kapiKapat << true << QList<A>{A::Yes} << true << 1 << 2 << sorusu;
    QTest::newRow("users' GÜVENLİ ÇIKIŞ, one held already, Yes")
        << kullanicilarCik << true << QList<A>{A::Yes} << true << 1 << 2 << sorusu;
    // A restore is refused while lines are on screen: nothing is held and the program keeps
    // running.
    QTest::newRow("restore refused while the basket holds lines")
        << geriYukle << false << QList<A>{A::Yes} << false << 0 << 0
        << QStringLiteral("SATIŞI BİTİRİN YADA LİSTEYİ TEMİZLEYİN.");
}

void TestSatisEkrani::waysOutKeepTheBasket()
{
    QFETCH(Cikis, cikis);
    QFETCH(bool, bekleyenVar);
    QFETCH(QList<platform::Answer>, cevaplar);
    QFETCH(bool, bitti);
    QFETCH(int, beklet);
    QFETCH(int, kayitdisi);
    QFETCH(QString, kutu);
    m_folder->addProduct(QStringLiteral("8691001000018"), QStringLiteral("SÜT 1 LT"),
                         QStringLiteral("12,50"));
    m_folder->addProduct(QStringLiteral("8691004000015"), QStringLiteral("ÇAY 1 KG"),
                         QStringLiteral("179,90"));
    m_folder->addProduct(QStringLiteral("8691002000017"), QStringLiteral("EKMEK"), QStringLiteral("7,50"));
    QTemporaryDir yedekKlasoru;
    QVERIFY(yedekKlasoru.isValid());

    Program p;
    p.girisYap(QStringLiteral("TEST-1"), QStringLiteral("908172"));
    QVERIFY(p.kasa);
    // The earlier held basket is one line of bread, sent to BEKLET with Button5.
    if (bekleyenVar) {
        p.okut({QStringLiteral("8691002000017")});
        p.kasa->Button5->click();
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM BEKLET")), QStringLiteral("1"));
    }
    p.okut({QStringLiteral("8691001000018"), QStringLiteral("8691004000015")});
    QCOMPARE(p.kasa->sepet().sayi(), 2);
    (*m_platform)->clear();
    for (platform::Answer a : cevaplar)
        (*m_platform)->answers.enqueue(a);

    cikis(*p.kasa, yedekKlasoru.path());

    QCOMPARE((*m_platform)->exitCodes, bitti ? QList<int>{0} : QList<int>{});
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM BEKLET")).toInt(), beklet);
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITDISI WHERE id='KAYITDISISATIS'")).toInt(),
        kayitdisi);
    // The lines stay on the screen unless they were held or voided.
    QCOMPARE(p.kasa->sepet().sayi(), bitti ? 0 : 2);
    // Box texts are matched by their start, so a box that adds more after the expected words still
    // counts.
    const QStringList kutular = (*m_platform)->boxTexts();
    QVERIFY2(
        std::any_of(kutular.cbegin(), kutular.cend(), [&](const QString &k) { return k.startsWith(kutu); }),
        qPrintable(kutular.join(u'|')));
    // Voided lines are checked in scan order, each with the signed-in user's name.
    if (kayitdisi > 0) {
        // Voided lines are logged as the till logs them: its own time and user.
        const QVector<QStringList> satirlar =
            m_folder->rows(QStringLiteral("SELECT barkod, kasa_adi FROM KAYITDISI ORDER BY otokod"));
        QCOMPARE(satirlar.at(0), (QStringList{"8691001000018", "TEST-1"}));
        QCOMPARE(satirlar.at(1), (QStringList{"8691004000015", "TEST-1"}));
    }
}

void TestSatisEkrani::stockCorrectionOnlyWithTheOptionsRight_data()
{
    QTest::addColumn<bool>("hak");
    QTest::newRow("with the options right") << true;
    QTest::newRow("without it") << false;
}

void TestSatisEkrani::stockCorrectionOnlyWithTheOptionsRight()
{
    // Every way into the critical-stock list, for a user signed in with or without the options
    // right: the list for all, the stock correction only with the right.
    QFETCH(bool, hak);
    ayarYaz(QStringLiteral("Ag/KurSunucusu"), QString());
    // Stock 3 is below the critical level of 10, so the product is the one line the critical-stock
    // list shows.
    m_folder->addProduct(QStringLiteral("8690000000029"), QStringLiteral("ŞEKER 1 KG"), QStringLiteral("30"),
                         QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("GENEL"),
                         QStringLiteral("10"));
    kullaniciEkle(*m_folder, QStringLiteral("KASA-2"), QStringLiteral("246810"),
                  {{QStringLiteral("secenekler"), hak ? QStringLiteral("1") : QStringLiteral("0")}});
    const auto stok = [this] {
        return m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'"));
    };
    Program p;
    p.girisYap(QStringLiteral("KASA-2"), QStringLiteral("246810"));
    QVERIFY(p.kasa);

    // The till's light: the list beside the till.
    QTest::mouseClick(p.kasa->kir_gri, Qt::LeftButton);
    // The QPointer turns null if the list window is deleted, so the check catches a list that
    // closed itself.
    QPointer<KritikStoklar> liste = KritikStoklar::acikPencere();
    QVERIFY(liste && liste->isVisible());
    QCOMPARE(liste->csayi->text(), QStringLiteral("1"));
    // The correction button follows the right. The double-click only shows the correction panel
    // with the right, and the stock changes to 12 only then; otherwise it stays at 3.
    QCOMPARE(liste->Button1->isEnabled(), hak);
    QTreeWidgetItem *seker = liste->ListView1->topLevelItem(0);
    QTest::mouseDClick(liste->ListView1->viewport(), Qt::LeftButton, {},
                       liste->ListView1->visualItemRect(seker).center());
    QCOMPARE(liste->Picture2->isVisible(), hak);
    liste->stoktxt->setText(QStringLiteral("12"));
    liste->jcbutton7->click();
    QCOMPARE(stok(), hak ? QStringLiteral("12") : QStringLiteral("3"));

    // The options hub, only with the right; its button brings the open list forward.
    QCOMPARE(p.kasa->jcbutton5->isEnabled(), hak);
    // The handler records each modal window's object name in order. The options hub's jcbutton7
    // brings up the list, and the list's jcbutton3 closes it. Without the right, F9 opens nothing.
    QStringList acilanlar;
    (*m_platform)->onModal = [&](QDialog *d) {
        acilanlar.append(d->objectName());
        if (auto *hub = qobject_cast<secenekler *>(d))
            hub->jcbutton7->click();
        else if (d == liste.data())
            liste->jcbutton3->click();
    };
    // F9 is sent from the code box, which must have the focus.
    p.kasa->Text1->setFocus();
    QTest::keyClick(p.kasa->Text1, Qt::Key_F9);
    QCOMPARE(acilanlar, hak ? (QStringList{"secenekler", "KritikStoklar"}) : QStringList{});

    // The customer windows, with the rights the same sign-in gives there.
    musterilerfrm musteriler(p.kasa->haklar());
    // The customer windows are built with the rights the till holds, and their critical-stock
    // buttons follow the options right too.
    QCOMPARE(musteriler.kritikstocks->isEnabled(), hak);
    musteriraporfrm menu(p.kasa->haklar());
    QCOMPARE(menu.Button1->isEnabled(), hak);
    // Opening those windows leaves the stock as the correction left it.
    QCOMPARE(stok(), hak ? QStringLiteral("12") : QStringLiteral("3"));
}

QTEST_MAIN(TestSatisEkrani)
#include "tst_satisekrani.moc"
