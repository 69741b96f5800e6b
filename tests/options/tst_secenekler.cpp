#include "access/renkkayit.h"
#include "app/satisekrani.h"
#include "maintenance/yedek_al_2012.h"
#include "options/secenek_satis_ekran.h"
#include "options/secenekler.h"
#include "platform/scripted.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "till/anaform.h"
#include "ui/dugme.h"
#include "ui/renk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

class TestSecenekler : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        offscreenUyarilariniAtla();
        seceneklerBagla(); // the till's F9 opens the hub as the program wires it
    }
    void buttonOpensItsWindow_data();
    void buttonOpensItsWindow();
    void salesReportsOverTheirTables();
    void missingSectionsDisabled();
    void escClosesHub();
    void hubPaintedWithInterfaceColour();
    void maintenanceSpansTwoColumns();
    void receiptDesigner_data();
    void receiptDesigner();
    void f9OnTill_data();
    void f9OnTill();
    void appearanceShowsOnTillAfterHub();
    void deliveredColoursRead();

private:
    // Opens the hub, clicks the named button inside it and returns the class names of the
    // modal windows shown, in order (the hub first).
    QStringList ac(const QString &dugme, secenekler::PencereAcici fiyatGor = {});
};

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
    QTest::newRow("price checker") << QStringLiteral("jcbutton5") << QStringLiteral("QDialog");
    QTest::newRow("register status") << QStringLiteral("Button1") << QStringLiteral("kasaraporu");
    QTest::newRow("per-user sales") << QStringLiteral("jcbutton9") << QStringLiteral("KasaRapor");
    QTest::newRow("per-product sales") << QStringLiteral("jcbutton8") << QStringLiteral("UrunBazliRapor");
    QTest::newRow("payments") << QStringLiteral("Button2") << QStringLiteral("nakitraporfrm");
    QTest::newRow("announcements") << QStringLiteral("jcbutton11") << QStringLiteral("duyuru_haber");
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
    QVERIFY((*m_platform)->exitCodes.isEmpty());
}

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
    // Without a price-checker opener, only its button is disabled.
    QCOMPARE(eksik, QStringList{QStringLiteral("ÜRÜN FİYAT GÖRÜN")});
}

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

void TestSecenekler::receiptDesigner()
{
    QFETCH(bool, baslar);
    (*m_platform)->startSucceeds = baslar;
    ayarYaz(QStringLiteral("Programlar/SablonTasarimcisi"), QStringLiteral("/opt/ornivex/ornivex"));
    secenekler hub(QStringLiteral("FİRMA"));
    hub.jcbutton12->click();
    QStringList yollar;
    for (const auto &p : (*m_platform)->started)
        yollar += p.arguments;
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

void TestSecenekler::maintenanceSpansTwoColumns()
{
    // Three columns of buttons; "Veri Tabanına Bakım Yap" takes two of them, inside the hub.
    secenekler hub(QStringLiteral("FİRMA"));
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    const QRect sol = hub.h1->geometry();
    const QRect orta = hub.jcbutton1->geometry();
    const QRect sag = hub.jcbutton4->geometry();
    const QRect bakim = hub.Button4->geometry();
    QCOMPARE(bakim.left(), sol.left());
    QCOMPARE(bakim.right(), orta.right());
    QVERIFY(bakim.top() > hub.jcbutton11->geometry().bottom());
    // "Kapat -Esc-" fills the third column beside it.
    const QRect kapat = hub.jcbutton10->geometry();
    QCOMPARE(kapat.left(), sag.left());
    QCOMPARE(kapat.right(), sag.right());
    QCOMPARE(kapat.top(), bakim.top());
    for (Dugme *b : hub.findChildren<Dugme *>())
        QVERIFY2(hub.rect().contains(b->geometry()), qPrintable(b->objectName()));
}

namespace {

// The colour a text is drawn on: that of the nearest widget that fills its background.
QColor zemin(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(QPalette::Window);
    return Qt::white;
}

// Every text of the window's labels, option buttons and check boxes that is shown on the
// window's own colours, with the contrast it has there; empty when all read (4.5:1 at least).
QStringList okunmayanYazilar(QWidget *pencere)
{
    QStringList sonuc;
    const auto bak = [&sonuc](QWidget *w, const QString &metin) {
        if (!w->isVisibleTo(w->window()) || metin.trimmed().isEmpty() || !w->styleSheet().isEmpty())
            return;
        const double oran = kontrastOrani(w->palette().color(QPalette::WindowText), zemin(w));
        if (oran < 4.5)
            sonuc << QStringLiteral("%1 \"%2\" %3").arg(w->objectName(), metin).arg(oran, 0, 'f', 2);
    };
    for (QLabel *l : pencere->findChildren<QLabel *>())
        if (l->pixmap().isNull())
            bak(l, l->text());
    for (QAbstractButton *b : pencere->findChildren<QAbstractButton *>())
        if (!qobject_cast<QPushButton *>(b))
            bak(b, b->text());
    return sonuc;
}

} // namespace

void TestSecenekler::deliveredColoursRead()
{
    // The colours a new program folder is delivered with: white texts read on the interface
    // colour, black ones on the list colour.
    QColor arayuz, liste;
    {
        auto vb = m_folder->connect();
        QVERIFY(renkleriOku(*vb, &arayuz, &liste));
    }
    QCOMPARE(arayuz, vbRengi(TeslimArayuzRengi));
    QVERIFY(kontrastOrani(Qt::white, arayuz) >= 4.5);
    QVERIFY(kontrastOrani(Qt::black, liste) >= 4.5);
    QCOMPARE(okunurYaziRengi(arayuz), QColor(Qt::white));
    // A button painted in it has a caption that reads.
    Dugme dugme(QStringLiteral("Kapat -Esc-"));
    dugme.setBackColor(arayuz);
    QVERIFY(kontrastOrani(dugme.palette().color(QPalette::ButtonText), arayuz) >= 4.5);
    // A light colour chosen by the user turns the texts black.
    QCOMPARE(okunurYaziRengi(vbRengi(15724527)), QColor(Qt::black));

    // The windows as they open, each looked at and kept as a picture.
    anaform kasa;
    kasa.HaklariUygula(Haklar::tumu());
    kasa.kasamizlbl->setText(QStringLiteral("TEST-1"));
    kasa.setWindowState(Qt::WindowNoState);
    kasa.resize(1366, 768);
    kasa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kasa));
    QCOMPARE(okunmayanYazilar(&kasa), QStringList());
    QVERIFY(kasa.grab().save(testOutputPath(QStringLiteral("renk_kasa.png"))));

    secenekler hub(QStringLiteral("FİRMA"));
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    QCOMPARE(okunmayanYazilar(&hub), QStringList());
    // "Kapat -Esc-" is painted in the interface colour: its caption reads on the face drawn.
    const QImage kapat = hub.jcbutton10->grab().toImage();
    const QColor yuz = kapat.pixelColor(8, kapat.height() / 2);
    const QColor yazi = hub.jcbutton10->palette().color(QPalette::ButtonText);
    QVERIFY2(kontrastOrani(yazi, yuz) >= 4.5,
             qPrintable(
                 QStringLiteral("%1 on %2: %3").arg(yazi.name(), yuz.name()).arg(kontrastOrani(yazi, yuz))));
    QVERIFY(hub.grab().save(testOutputPath(QStringLiteral("renk_secenekler.png"))));

    Yedek_Al_2012 yedek;
    yedek.show();
    QVERIFY(QTest::qWaitForWindowExposed(&yedek));
    QCOMPARE(okunmayanYazilar(&yedek), QStringList());
    QVERIFY(yedek.grab().save(testOutputPath(QStringLiteral("renk_yedekleme.png"))));

    secenek_satis_ekran gorunum;
    gorunum.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gorunum));
    QCOMPARE(okunmayanYazilar(&gorunum), QStringList());
    QVERIFY(gorunum.grab().save(testOutputPath(QStringLiteral("renk_gorunum.png"))));
}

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
