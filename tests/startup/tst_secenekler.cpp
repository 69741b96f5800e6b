/*
 * Runs the options hub offscreen on a scripted platform, which calls the test's onModal callback
 * for each modal dialog opened. The callback records the dialog, clicks buttons inside it and
 * rejects it so that the modal call returns. Because a click on the hub opens its window within
 * the same callback, the nested window is recorded before the hub's own check. init gives each
 * test a fresh TestFolder and ScriptedScope, and cleanup drops the platform before the folder. The
 * tests check the window behind each button, the disabled sections, Esc, colours, the receipt
 * designer and the till's F9.
 */
#include "common/dugme.h"
#include "common/renk.h"
#include "platform/scripted.h"
#include "startup/secenek_satis_ekran.h"
#include "startup/secenekler.h"
#include "tests/startup/yardim.h"
#include "till/anaform.h"

#include <QTest>

class TestSecenekler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void init();
    void cleanup();
    void buttonOpensItsWindow_data();
    void buttonOpensItsWindow();
    void salesReportsOverTheirTables();
    void missingSectionsDisabled();
    void escClosesHub();
    void hubPaintedWithInterfaceColour();
    void receiptDesigner_data();
    void receiptDesigner();
    void f9OnTill_data();
    void f9OnTill();
    void appearanceShowsOnTillAfterHub();

private:
    // Opens the hub, clicks the named button inside it and returns the class names of the
    // modal windows shown, in order (the hub first).
    QStringList ac(const QString &dugme, secenekler::PencereAcici fiyatGor = {});

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_platform;
};

void TestSecenekler::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_platform = std::make_unique<platform::ScriptedScope>();
}

void TestSecenekler::cleanup()
{
    m_platform.reset();
    m_folder.reset();
}

// Records each modal's class name. For the hub, it clicks the named button if found, then records
// whether the hub is still visible. Every dialog is rejected so each modalAc returns. A button
// that is not found opens nothing, leaving the window missing from the list.
QStringList TestSecenekler::ac(const QString &dugme, secenekler::PencereAcici fiyatGor)
{
    QStringList acilan;
    (*m_platform)->onModal = [&](QDialog *d) {
        acilan.append(QString::fromLatin1(d->metaObject()->className()));
        if (auto *hub = qobject_cast<secenekler *>(d)) {
            if (auto *b = hub->findChild<Dugme *>(dugme))
                b->click();
            // Back on the hub after the window closed: the hub is still open and usable.
            acilan.append(hub->isVisible() ? QStringLiteral("hub again") : QStringLiteral("hub gone"));
        }
        d->reject();
    };
    secenekler::modalAc(nullptr, QStringLiteral("FİRMA"), std::move(fiyatGor));
    return acilan;
}

void TestSecenekler::buttonOpensItsWindow_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("pencere");
    QTest::newRow("backup") << QStringLiteral("h1") << QStringLiteral("Yedek_Al_2012");
    QTest::newRow("super-administrator") << QStringLiteral("jcbutton1") << QStringLiteral("SuperAdminGiris");
    QTest::newRow("appearance") << QStringLiteral("jcbutton4") << QStringLiteral("secenek_satis_ekran");
    QTest::newRow("general sales report") << QStringLiteral("jcbutton2") << QStringLiteral("Satis_Rapor");
    QTest::newRow("voided lines") << QStringLiteral("Button3") << QStringLiteral("Satis_Rapor");
    QTest::newRow("critical stock") << QStringLiteral("jcbutton7") << QStringLiteral("KritikStoklar");
    QTest::newRow("product cards") << QStringLiteral("jcbutton3") << QStringLiteral("urunler");
    // The class seen is the plain QDialog the test's opener makes, because the hub runs whatever
    // opener its caller passes.
    QTest::newRow("price checker") << QStringLiteral("jcbutton5") << QStringLiteral("QDialog");
    QTest::newRow("register status") << QStringLiteral("Button1") << QStringLiteral("kasaraporu");
    QTest::newRow("per-user sales") << QStringLiteral("jcbutton9") << QStringLiteral("KasaRapor");
    QTest::newRow("per-product sales") << QStringLiteral("jcbutton8") << QStringLiteral("UrunBazliRapor");
    QTest::newRow("payments") << QStringLiteral("Button2") << QStringLiteral("nakitraporfrm");
}

void TestSecenekler::buttonOpensItsWindow()
{
    QFETCH(QString, dugme);
    QFETCH(QString, pencere);
    // The price checker lives with the till; the hub runs what its caller hands over.
    const QStringList acilan = ac(dugme, [](Pencere *hub) {
        QDialog fiyat(hub);
        hub->modalAc(&fiyat);
    });
    QCOMPARE(acilan, (QStringList{QStringLiteral("secenekler"), pencere, QStringLiteral("hub again")}));
    // None of the buttons asks the program to exit.
    QVERIFY((*m_platform)->exitCodes.isEmpty());
}

// Both buttons open the same report class, so each window is told apart by its object name and
// title. The hub itself is not recorded.
void TestSecenekler::salesReportsOverTheirTables()
{
    // One report window: the general sales report over KAYITLAR, the voided lines over KAYITDISI.
    QStringList acilan;
    (*m_platform)->onModal = [&](QDialog *d) {
        if (auto *hub = qobject_cast<secenekler *>(d)) {
            hub->findChild<Dugme *>(QStringLiteral("jcbutton2"))->click();
            hub->findChild<Dugme *>(QStringLiteral("Button3"))->click();
        } else {
            acilan.append(d->objectName() + QLatin1Char(' ') + d->windowTitle());
        }
        d->reject();
    };
    secenekler::modalAc(nullptr, QStringLiteral("FİRMA"));
    QCOMPARE(acilan, (QStringList{QStringLiteral("Satis_Rapor GENEL SATIŞ RAPORLARI"),
                                  QStringLiteral("kayitdisiraporfrm KAYIT DIŞI İŞLEM RAPORLARI")}));
}

// Every disabled button must carry the not-yet tooltip. The texts are sorted so the order of
// findChildren does not matter. No price opener is passed here, and the price checker's button is
// among the disabled ones.
void TestSecenekler::missingSectionsDisabled()
{
    QStringList eksik;
    (*m_platform)->onModal = [&](QDialog *d) {
        for (Dugme *b : d->findChildren<Dugme *>()) {
            if (!b->isEnabled()) {
                QCOMPARE(b->toolTip(), QStringLiteral("Bu bölüm henüz yok."));
                eksik.append(b->text());
            }
        }
        d->reject();
    };
    secenekler::modalAc(nullptr, QStringLiteral("FİRMA"));
    eksik.sort();
    // clang-format off
    QStringList beklenen{QStringLiteral("Duyurular"),
                         QStringLiteral("ÜRÜN FİYAT GÖRÜN")};
    // clang-format on
    beklenen.sort();
    QCOMPARE(eksik, beklenen);
}

// The hub is shown so the key reaches it. sonuc becomes 1 if the hub ignores Esc and stays -1 if
// no modal ran; only a hub that closed itself as rejected passes.
void TestSecenekler::escClosesHub()
{
    int sonuc = -1;
    (*m_platform)->onModal = [&](QDialog *d) {
        d->show();
        QTest::keyClick(d->findChild<Dugme *>(QStringLiteral("h1")), Qt::Key_Escape);
        sonuc = d->isVisible() ? 1 : d->result();
        if (d->isVisible())
            d->reject();
    };
    secenekler::modalAc(nullptr, QStringLiteral("FİRMA"));
    QCOMPARE(sonuc, int(QDialog::Rejected));
    QCOMPARE((*m_platform)->modalCount, 1); // Esc opened nothing
}

// The colour is written through vbRengiMetni into RENKLER and read when the hub is constructed,
// with no modal involved.
void TestSecenekler::hubPaintedWithInterfaceColour()
{
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = ?"),
                           {vbRengiMetni(QColor(200, 10, 40))}));
    secenekler hub(QStringLiteral("FİRMA"));
    QCOMPARE(hub.palette().color(QPalette::Window), QColor(200, 10, 40));
    QCOMPARE(hub.cancelButton(), hub.jcbutton10);
}

void TestSecenekler::receiptDesigner_data()
{
    QTest::addColumn<bool>("baslar");
    QTest::newRow("started") << true;
    QTest::newRow("cannot start") << false;
}

// The designer file may be handed over either as a path opened or as an argument of a started
// program, so both lists are joined and must hold exactly one path. A failed start shows one box.
void TestSecenekler::receiptDesigner()
{
    QFETCH(bool, baslar);
    (*m_platform)->startSucceeds = baslar;
    secenekler hub(QStringLiteral("FİRMA"));
    hub.jcbutton12->click();
    const QStringList yollar = (*m_platform)->opened + [&] {
        QStringList s;
        for (const auto &p : (*m_platform)->started)
            s += p.arguments;
        return s;
    }();
    QCOMPARE(yollar.size(), 1);
    QVERIFY(yollar.first().endsWith(QStringLiteral("vel_satis.fr3")));
    QCOMPARE((*m_platform)->modalCount, 0); // returns at once
    if (baslar)
        QVERIFY((*m_platform)->boxes.isEmpty());
    else
        QCOMPARE((*m_platform)->boxTexts(),
                 QStringList{QStringLiteral("FİŞ TASARIM PROGRAMI BAŞLATILAMADI.")});
}

void TestSecenekler::f9OnTill_data()
{
    QTest::addColumn<bool>("hak");
    QTest::addColumn<QStringList>("acilan");
    QTest::newRow("without the right") << false << QStringList{};
    QTest::newRow("with the right") << true << QStringList{QStringLiteral("secenekler")};
}

// All rights are granted except that secenekler follows the row. F9 in Text1 and the jcbutton5
// click must both open the hub only when that right is granted.
void TestSecenekler::f9OnTill()
{
    QFETCH(bool, hak);
    QFETCH(QStringList, acilan);
    Haklar haklar = Haklar::tumu();
    haklar.secenekler = hak;
    anaform kasa;
    kasa.HaklariUygula(haklar);
    kasa.show();
    QStringList goruldu;
    (*m_platform)->onModal = [&](QDialog *d) {
        goruldu.append(QString::fromLatin1(d->metaObject()->className()));
        d->reject();
    };
    QTest::keyClick(kasa.Text1, Qt::Key_F9);
    QCOMPARE(goruldu, acilan);
    // The button does the same as the key.
    goruldu.clear();
    kasa.jcbutton5->click();
    QCOMPARE(goruldu, acilan);
}

// The colour queued on the scripted platform is taken when the appearance window's jcbutton3 is
// clicked. The till, already shown, must carry that colour once the hub closes.
void TestSecenekler::appearanceShowsOnTillAfterHub()
{
    anaform kasa;
    kasa.HaklariUygula(Haklar::tumu());
    kasa.show();
    const QColor yeni(30, 140, 90);
    QVERIFY(kasa.palette().color(QPalette::Window) != yeni);
    (*m_platform)->colors.enqueue(yeni);
    (*m_platform)->onModal = [&](QDialog *d) {
        if (auto *hub = qobject_cast<secenekler *>(d))
            hub->jcbutton4->click();
        else if (auto *gorunum = qobject_cast<secenek_satis_ekran *>(d))
            gorunum->jcbutton3->click();
        d->reject();
    };
    kasa.jcbutton5->click();
    QCOMPARE(kasa.palette().color(QPalette::Window), yeni);
}

QTEST_MAIN(TestSecenekler)
#include "tst_secenekler.moc"
