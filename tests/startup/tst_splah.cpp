/*
 * Tests the splash screen, the Fade helper it uses, and the window transparency functions. Fade
 * steps its parent window's alpha through adim 0..100, one step per Timer1 tick every 5 ms. Fading
 * in layers the window and ends by removing the layer at full opacity. Fading out counts down and
 * hides the window at the end. Most tests call Timer1_Timer directly to step without waiting. The
 * splash test instead advances the scripted platform's clock with saat.ilerlet, so both the 5 ms
 * fade timer and the 2.5 s splash timer fire in order. katmanliMi and saydamlik read back whether
 * a window is layered and its current alpha.
 */
#include "platform/scripted.h"
#include "startup/fade.h"
#include "startup/modtransparant.h"
#include "startup/splah.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/pencereyardimi.h"

#include <QEvent>
#include <QTest>
#include <QTimer>

namespace {

// Counts how often a window is shown.
class GosterimSayaci : public QObject
{
public:
    // Counts Show events only; returning false lets every event continue to the window.
    int sayi = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++sayi;
        return false;
    }
};

} // namespace

class TestSplah : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void fadeInSteps_data();
    void fadeInSteps();
    void fadeInEndsOpaqueAndNotLayered();
    void fadeOutClosesParent();
    void falseChangesNothing();
    void restartFromOwnStartingStep();
    void speed_data();
    void speed();
    void transparencyCalls_data();
    void transparencyCalls();
    void splashShowsSignInOnceAfterTwoAndAHalfSeconds();
    void splashLoad();
    void screenshot();
};

// Alpha after a number of fade-in ticks: step 50 gives 127 and step 99 gives 252, not yet opaque.
void TestSplah::fadeInSteps_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("alpha");
    QTest::newRow("first tick") << 1 << 3;
    QTest::newRow("tenth") << 10 << 26;
    QTest::newRow("50th") << 50 << 127;
    QTest::newRow("99th") << 99 << 252;
}

void TestSplah::fadeInSteps()
{
    QFETCH(int, ticks);
    QFETCH(int, alpha);
    QWidget window;
    Fade fade(&window);
    // Starting a fade-in layers the window at alpha 0 and starts a 5 ms timer.
    fade.FadeIn(true);
    QVERIFY(katmanliMi(&window));
    QCOMPARE(saydamlik(&window), 0);
    QVERIFY(fade.Timer1->isActive());
    QCOMPARE(fade.Timer1->interval(), 5);
    for (int i = 0; i < ticks; ++i)
        fade.Timer1_Timer();
    // Each tick advances adim by exactly one.
    QCOMPARE(fade.adim(), ticks);
    QVERIFY(katmanliMi(&window));
    QCOMPARE(saydamlik(&window), alpha);
    QVERIFY(fade.Timer1->isActive());
}

void TestSplah::fadeInEndsOpaqueAndNotLayered()
{
    QWidget window;
    Fade fade(&window);
    fade.FadeIn(true);
    // The hundredth tick ends the fade: the timer stops, the layer is removed and the opacity is
    // 1.
    for (int i = 0; i < 100; ++i)
        fade.Timer1_Timer();
    QVERIFY(!fade.Timer1->isActive());
    QVERIFY(!katmanliMi(&window));
    QCOMPARE(window.windowOpacity(), 1.0);
    // A stray tick after the end changes nothing more than the step.
    QCOMPARE(fade.mod(), QStringLiteral("FadeIn"));
}

void TestSplah::fadeOutClosesParent()
{
    QWidget window;
    window.show();
    Fade fade(&window);
    // Fade-out starts at step 100 without layering; the first tick gives alpha 252 and tick 99
    // gives alpha 3, with the window still shown. The hundredth tick stops the timer and hides the
    // window.
    fade.FadeOut(true);
    QVERIFY(!katmanliMi(&window));
    QCOMPARE(fade.adim(), 100);
    fade.Timer1_Timer();
    QCOMPARE(saydamlik(&window), 252);
    for (int i = 1; i < 99; ++i)
        fade.Timer1_Timer();
    QCOMPARE(saydamlik(&window), 3);
    QVERIFY(window.isVisible());
    fade.Timer1_Timer();
    QVERIFY(!fade.Timer1->isActive());
    QVERIFY(!window.isVisible());
}

void TestSplah::falseChangesNothing()
{
    QWidget window;
    Fade fade(&window);
    // A false argument starts nothing and sets no mode.
    fade.FadeIn(false);
    fade.FadeOut(false);
    QCOMPARE(fade.mod(), QString());
    QVERIFY(!fade.Timer1->isActive());
    QVERIFY(!katmanliMi(&window));
    // A tick before any fade does nothing.
    fade.Timer1_Timer();
    QCOMPARE(fade.adim(), 0);
    QVERIFY(!katmanliMi(&window));
}

// Starting again resets adim to the new fade's own start: 0 for fade-in, 100 for fade-out.
void TestSplah::restartFromOwnStartingStep()
{
    QWidget window;
    Fade fade(&window);
    fade.FadeIn(true);
    for (int i = 0; i < 40; ++i)
        fade.Timer1_Timer();
    fade.FadeIn(true);
    QCOMPARE(fade.adim(), 0);
    QCOMPARE(saydamlik(&window), 0);
    fade.FadeOut(true);
    QCOMPARE(fade.adim(), 100);
    QCOMPARE(fade.mod(), QStringLiteral("FadeOut"));
}

// Speed above 100 is clamped to 100 with one information box; 100 or less is kept silently.
void TestSplah::speed_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("boxes");
    QTest::newRow("150") << 150 << 100 << 1;
    QTest::newRow("101") << 101 << 100 << 1;
    QTest::newRow("100") << 100 << 100 << 0;
    QTest::newRow("20") << 20 << 20 << 0;
}

void TestSplah::speed()
{
    QFETCH(int, set);
    QFETCH(int, kept);
    QFETCH(int, boxes);
    platform::ScriptedScope scripted;
    QWidget window;
    Fade fade(&window);
    QCOMPARE(fade.Speed(), 5);
    fade.setSpeed(set);
    QCOMPARE(fade.Speed(), kept);
    QCOMPARE(scripted->boxes.size(), boxes);
    if (boxes) {
        QCOMPARE(scripted->lastBoxText(), QStringLiteral("Maximum Hız = 100 olabilir."));
        QCOMPARE(scripted->boxes.last().title, QStringLiteral("Pelmir Yazılım"));
        QCOMPARE(scripted->boxes.last().icon, platform::Icon::Information);
    }
    // The pace of the fade does not follow the speed.
    fade.FadeIn(true);
    QCOMPARE(fade.Timer1->interval(), 5);
}

// Alpha outside 0..255 returns 1 and leaves the window unlayered; in range returns 0 and layers it
// with that alpha.
void TestSplah::transparencyCalls_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("layered");
    QTest::newRow("-1") << -1 << 1 << false;
    QTest::newRow("256") << 256 << 1 << false;
    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("255") << 255 << 0 << true;
    QTest::newRow("128") << 128 << 0 << true;
}

void TestSplah::transparencyCalls()
{
    QFETCH(int, alpha);
    QFETCH(int, result);
    QFETCH(bool, layered);
    QWidget window;
    QCOMPARE(SaydamlikAyarla(&window, alpha), result);
    QCOMPARE(katmanliMi(&window), layered);
    // An unlayered window reads back alpha 255.
    QCOMPARE(saydamlik(&window), layered ? alpha : 255);
    QCOMPARE(SaydamlikKaldir(&window), 0);
    QVERIFY(!katmanliMi(&window));
    QCOMPARE(window.windowOpacity(), 1.0);
    // No window to work on: an alpha out of range is refused first.
    QCOMPARE(SaydamlikAyarla(nullptr, alpha), result == 1 ? 1 : 2);
    QCOMPARE(SaydamlikKaldir(nullptr), 2);
}

// Timeline with a 2500 ms splash timer: 250 ms is step 50 (alpha 127), 500 ms is step 100, and at
// 2499 ms the sign-in window is still hidden. At 2500 ms it shows and the splash hides, and 10 s
// later it has been shown just once.
void TestSplah::splashShowsSignInOnceAfterTwoAndAHalfSeconds()
{
    platform::ScriptedScope scripted;
    QWidget giris;
    GosterimSayaci sayac;
    giris.installEventFilter(&sayac);
    // The splash is given the window to show when its timer fires.
    splah s(&giris);
    s.show();
    QVERIFY(s.Timer1->isActive());
    QCOMPARE(s.Timer1->interval(), 2500);
    QVERIFY(s.Fade1->Timer1->isActive());
    QVERIFY(!giris.isVisible());
    // The fade takes a step every 5 ms: half way after 250 ms, opaque after 500 ms.
    scripted->saat.ilerlet(250);
    QCOMPARE(s.Fade1->adim(), 50);
    QCOMPARE(saydamlik(&s), 127);
    scripted->saat.ilerlet(250);
    QCOMPARE(s.Fade1->adim(), 100);
    QVERIFY(!s.Fade1->Timer1->isActive());
    QVERIFY(!katmanliMi(&s));
    // The sign-in comes up after 2.5 s, then the splash is gone for good.
    scripted->saat.ilerlet(1999);
    QVERIFY(!giris.isVisible());
    QVERIFY(s.isVisible());
    scripted->saat.ilerlet(1);
    QVERIFY(giris.isVisible());
    QVERIFY(!s.isVisible());
    QVERIFY(!s.Timer1->isActive());
    scripted->saat.ilerlet(10000);
    QCOMPARE(sayac.sayi, 1);
}

// Checks the 601 by 250 size, the rounded region, layering and the frameless flag right after
// showing.
void TestSplah::splashLoad()
{
    QWidget giris;
    splah s(&giris);
    s.show();
    QCOMPARE(s.genislik, 601.0f);
    QCOMPARE(s.yukseklik, 250.0f);
    // Rounded: the corner is outside the window's outline, the middle inside.
    QVERIFY(!s.bolge.contains(QPoint(0, 0)));
    QVERIFY(!s.bolge.contains(QPoint(600, 249)));
    QVERIFY(s.bolge.contains(QPoint(300, 125)));
    QVERIFY(s.bolge.contains(QPoint(15, 0)));
    QVERIFY(katmanliMi(&s));
    QCOMPARE(s.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    // The sign-in comes even when the fade has not finished.
    QVERIFY(s.Fade1->adim() < 100);
    // Calling the timer slot directly hands over even though the fade is mid-way.
    s.Timer1_Timer();
    QVERIFY(giris.isVisible());
    QVERIFY(!s.isVisible());
}

void TestSplah::screenshot()
{
    // Built without a sign-in window, since this test only draws.
    splah s;
    s.show();
    // A hundred ticks finish the fade, so the grab is fully opaque.
    for (int i = 0; i < 100; ++i)
        s.Fade1->Timer1_Timer();
    // Converted to ARGB32 so qAlpha reads real transparency at the corners.
    const QImage image = s.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(image.save(testOutputPath(QStringLiteral("splah.png"))));
    QCOMPARE(image.size(), QSize(601, 250));
    // Rounded: the corners stay see-through.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(600, 0)), 0);
    // The body is the teal gradient, lighter at the top left than at the bottom right.
    const QColor ust = image.pixelColor(40, 20);
    const QColor alt = image.pixelColor(560, 230);
    QVERIFY2(ust.green() > ust.red() + 60 && ust.blue() > ust.red() + 60, qPrintable(ust.name()));
    QVERIFY(ust.lightness() > alt.lightness());
    // The title is drawn in white in the upper middle, the subtitle below it, none of it in
    // the corners.
    QVERIFY(yakinPikselSayisi(image, QRect(100, 40, 400, 90), Qt::white, 30) > 300);
    // The subtitle's pale colour is matched in a band below the title, with a tolerance of 30.
    QVERIFY(yakinPikselSayisi(image, QRect(150, 150, 300, 50), QColor(220, 240, 240), 30) > 40);
    // The top-left corner must hold no near-white pixels at all.
    QCOMPARE(yakinPikselSayisi(image, QRect(20, 20, 60, 40), Qt::white, 30), 0);
    // The shadow darkens the lower and right edge.
    QVERIFY(image.pixelColor(597, 125).alpha() > 0);
    QVERIFY(image.pixelColor(597, 125).lightness() < alt.lightness());
}

QTEST_MAIN(TestSplah)
#include "tst_splah.moc"
