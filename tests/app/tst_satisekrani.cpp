// The sign-in together with the real till: what a user's stored rights switch off on the till,
// and the exit routine run before anybody signed in.

#include "app/satisekrani.h"
#include "common/programdancik.h"
#include "common/metinkutusu.h"
#include "platform/scripted.h"
#include "startup/firma_adi.h"
#include "startup/giris.h"
#include "startup/sistemegirfrm.h"
#include "tests/startup/yardim.h"
#include "till/anaform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QTest>

#include <algorithm>

namespace {

// The program as main() wires it: the sign-in, and the till loaded on its first use.
struct Program
{
    Program()
    {
        satisEkraniniBagla(giris, [this]() -> anaform & {
            if (!kasa) {
                kasa = std::make_unique<anaform>();
                ++yukleme;
            }
            return *kasa;
        });
        giris.show();
    }
    ~Program() { StunAnaKaydetAyarla({}); }

    void girisYap(const QString &ad, const QString &sifre)
    {
        giris.Combo1->setCurrentIndex(giris.Combo1->findText(ad));
        QTest::keyClicks(giris.xpText1, sifre);
        QTest::keyClick(giris.xpText1, Qt::Key_Return);
    }

    std::unique_ptr<anaform> kasa;
    int yukleme = 0;
    sistemegirfrm giris;
};

// The names of the till's buttons and menu items that are switched off, sorted.
QStringList kapaliKontroller(const anaform &kasa)
{
    QStringList kapali;
    for (const QAbstractButton *b : kasa.findChildren<QAbstractButton *>())
        if (!b->objectName().isEmpty() && !b->isEnabled())
            kapali.append(b->objectName());
    for (const QAction *a : kasa.findChildren<QAction *>())
        if (!a->objectName().isEmpty() && !a->isEnabled())
            kapali.append(a->objectName());
    std::sort(kapali.begin(), kapali.end());
    return kapali;
}

// What F3 (one more in the quantity box) does on the till: the quantity it leaves.
QString f3Sonrasi(anaform &kasa)
{
    kasa.miktartxt->setText(QStringLiteral("1"));
    kasa.Text1->setFocus();
    QTest::keyClick(kasa.Text1, Qt::Key_F3);
    return kasa.miktartxt->text();
}

} // namespace

class TestSatisEkrani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void init();
    void cleanup();
    void storedRightsSwitchOffExactlyTheirControls_data();
    void storedRightsSwitchOffExactlyTheirControls();
    void wrongPasswordLeavesTheTillUnloaded();
    void exitBeforeSignInSavesTheTillsWidths();
    void olderSignInMakesTheTillItsUser();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_platform;
};

void TestSatisEkrani::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_platform = std::make_unique<platform::ScriptedScope>();
}

void TestSatisEkrani::cleanup()
{
    m_platform.reset();
    m_folder.reset();
}

void TestSatisEkrani::storedRightsSwitchOffExactlyTheirControls_data()
{
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QStringList>("kapanan");
    QTest::addColumn<bool>("fonksiyonTuslari");

    QTest::newRow("all rights") << QString() << QVariant() << QStringList{} << true;
    const QVariant yok(QStringLiteral("0"));
    QTest::newRow("satisibitir") << "satisibitir" << yok << QStringList{"jcbutton1", "satisibitir"} << false;
    QTest::newRow("satirsil") << "satirsil" << yok << QStringList{"jcbutton2", "satirsil"} << false;
    QTest::newRow("temizle") << "temizle" << yok << QStringList{"jcbutton3", "temizle"} << false;
    QTest::newRow("degistir") << "degistir" << yok << QStringList{"fiyatdegistir", "jcbutton4"} << false;
    QTest::newRow("secenekler") << "secenekler" << yok << QStringList{"jcbutton5"} << false;
    QTest::newRow("favoritanimla") << "favoritanimla" << yok << QStringList{"jcbutton12"} << true;
    QTest::newRow("favorisil") << "favorisil" << yok << QStringList{"Button3"} << true;
    // Only "1" grants a right.
    QTest::newRow("satirsil NULL") << "satirsil" << QVariant() << QStringList{"jcbutton2", "satirsil"}
                                   << false;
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
    kullaniciEkle(*m_folder, QStringLiteral("KASA-2"), QStringLiteral("246810"), haklar);

    // What the till switches off for a user with every right: the yardstick for "no other".
    QStringList tumHaklarla;
    {
        Program p;
        p.girisYap(QStringLiteral("TEST-1"), QStringLiteral("908172"));
        QVERIFY(p.kasa);
        tumHaklarla = kapaliKontroller(*p.kasa);
        for (const char *ad : {"jcbutton1", "jcbutton2", "jcbutton3", "jcbutton4", "jcbutton5", "jcbutton12",
                               "Button3", "satisibitir", "satirsil", "temizle", "fiyatdegistir"})
            QVERIFY2(!tumHaklarla.contains(QLatin1String(ad)), ad);
    }

    Program p;
    p.girisYap(QStringLiteral("KASA-2"), QStringLiteral("246810"));
    QVERIFY2(p.kasa, qPrintable((*m_platform)->boxTexts().join(QLatin1Char('|'))));
    QCOMPARE(p.yukleme, 1);
    QVERIFY(p.kasa->isVisible());
    QVERIFY(!p.giris.isVisible());
    QCOMPARE(p.kasa->kasamizlbl->text(), QStringLiteral("KASA-2"));
    QVERIFY(p.kasa->windowTitle().endsWith(QStringLiteral("- VELOSTRA MARKET")));

    QStringList beklenen = tumHaklarla + kapanan;
    std::sort(beklenen.begin(), beklenen.end());
    QCOMPARE(kapaliKontroller(*p.kasa), beklenen);
    QCOMPARE(f3Sonrasi(*p.kasa), fonksiyonTuslari ? QStringLiteral("2") : QStringLiteral("1"));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestSatisEkrani::wrongPasswordLeavesTheTillUnloaded()
{
    Program p;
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
    m_folder->exec(QStringLiteral("UPDATE STUNANA SET st1='3000', st2='4500', st3='1500', st4='1200', "
                                  "st5='2400', st6='1500', st7='2100', st8='0', st9='0' WHERE id='STUN'"));
    const QVector<QStringList> once = m_folder->rows(genislikler);
    // Counts the writes of the row, to see the save happen.
    m_folder->exec(QStringLiteral("CREATE TABLE stun_yazimi (n INTEGER)"));
    m_folder->exec(QStringLiteral("CREATE TRIGGER stun_sayaci AFTER UPDATE ON STUNANA BEGIN INSERT INTO "
                                  "stun_yazimi VALUES (1); END"));

    Program p;
    // The firm-name window, opened at the sign-in with F2, left with Esc.
    (*m_platform)->onModal = [](QDialog *d) {
        QTest::keyClick(d->findChild<MetinKutusu *>(), Qt::Key_Escape);
    };
    QTest::keyClicks(p.giris.xpText1, QStringLiteral("5172046391"));
    QTest::keyClick(p.giris.xpText1, Qt::Key_F2);

    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(p.yukleme, 1);
    QVERIFY(!p.kasa->isVisible());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM stun_yazimi")), QStringLiteral("1"));
    QCOMPARE(m_folder->rows(genislikler), once);
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestSatisEkrani::olderSignInMakesTheTillItsUser()
{
    m_folder->exec(QStringLiteral("INSERT INTO KASALAR (kasa_adi) VALUES ('KASA 2')"));
    std::unique_ptr<anaform> kasa;
    giris pencere;
    eskiGirisiBagla(pencere, [&]() -> anaform & {
        if (!kasa)
            kasa = std::make_unique<anaform>();
        return *kasa;
    });
    pencere.show();
    pencere.kasacmb->setCurrentIndex(pencere.kasacmb->findText(QStringLiteral("KASA 2")));
    QTest::keyClicks(pencere.passtxt, QStringLiteral("908172"));
    QTest::keyClick(pencere.passtxt, Qt::Key_Return);
    QVERIFY(kasa);
    QVERIFY(kasa->isVisible());
    QVERIFY(!pencere.isVisible());
    // The till's name is the user every sale and payment is written with.
    QCOMPARE(kasa->kasamizlbl->text(), QStringLiteral("KASA 2"));
    StunAnaKaydetAyarla({});
}

QTEST_MAIN(TestSatisEkrani)
#include "tst_satisekrani.moc"
