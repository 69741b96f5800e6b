#include "platform/scripted.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/testfolder.h"
#include "ui/coksatirlikutu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"
#include "ui/renk.h"
#include "ui/resimdugmesi.h"
#include "ui/sifretustakimi.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace {

// A small window built from the toolkit the way the program's windows are.
class TestWindow : public Pencere
{
public:
    explicit TestWindow(QWidget *parent = nullptr) : Pencere(parent)
    {
        auto *layout = new QVBoxLayout(this);
        Text1 = new MetinKutusu(this);
        Text1->setObjectName(QStringLiteral("Text1"));
        Text2 = new MetinKutusu(this);
        Text2->setObjectName(QStringLiteral("Text2"));
        Onayla = new Dugme(QStringLiteral("&Onayla"), this);
        Kapat = new Dugme(QStringLiteral("&KAPAT"), this);
        Panel = new Dugme(QStringLiteral("Panel"), this);
        for (QWidget *w :
             {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2), static_cast<QWidget *>(Onayla),
              static_cast<QWidget *>(Kapat), static_cast<QWidget *>(Panel)})
            layout->addWidget(w);
        connect(Onayla, &QPushButton::clicked, this, [this] { ++okClicks; });
        connect(Kapat, &QPushButton::clicked, this, [this] { ++cancelClicks; });
        connect(Panel, &QPushButton::clicked, this, [this] { ++panelClicks; });
        setDefaultButton(Onayla);
        setCancelButton(Kapat);
    }

    MetinKutusu *Text1;
    MetinKutusu *Text2;
    Dugme *Onayla;
    Dugme *Kapat;
    Dugme *Panel;

    int okClicks = 0;
    int cancelClicks = 0;
    int panelClicks = 0;
    int activations = 0;
    std::function<void()> onActivate;
    QList<int> previewed;
    QStringList textAtPreview;

protected:
    bool keyPreview(QKeyEvent *event) override
    {
        previewed.append(event->key());
        textAtPreview.append(Text1->text());
        return event->key() == Qt::Key_F5 || event->key() == Qt::Key_Q;
    }

    void Form_Activate() override
    {
        ++activations;
        if (onActivate)
            onActivate();
    }
};

// Types text key by key; letters outside ASCII go in as text, as an input method sends them.
void type(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TestPencere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterClicksDefault_data();
    void enterClicksDefault();
    void escClicksCancel();
    void defaultMovesAtRunTime();
    void hiddenOrDisabledButtonsTakeNoKey_data();
    void hiddenOrDisabledButtonsTakeNoKey();
    void withoutButtons();
    void focusedButtonTakesEnter();
    void keyPreviewComesFirst();
    void functionKeysClickTheirButtons();
    void keyFilters_data();
    void keyFilters();
    void maxLengthLimitsTypingOnly();
    void pasteGoesThroughFilterAndLimit();
    void pasteThatDoesNotFitIsRefused_data();
    void pasteThatDoesNotFitIsRefused();
    void pasteOfACharacterTheBoxCannotHold_data();
    void pasteOfACharacterTheBoxCannotHold();
    void multiLineTypingStopsAtTheLimit();
    void passwordFocusColourAndSelection();
    void activationAfterModalChild();
    void noActivationAfterMessageBox();
    void activationNeverReentered();
    void activationAfterModelessWindowLeft();
    void numericKeypad();
    void memoryGivenBackAfterAWindowGoes();
    void pictureButton();
    void buttonLooks();
    void readableOnAShopScreen();
    void colouredTextsStayReadable_data();
    void colouredTextsStayReadable();
    void fixedColoursStand();
    void shutEntriesLookShut();
    void shutEntriesCheckCatchesAlike_data();
    void shutEntriesCheckCatchesAlike();
};

void TestPencere::enterClicksDefault_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestPencere::enterClicksDefault()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestWindow w;
    showActive(&w);
    w.Text1->setFocus();
    QTest::keyClick(w.Text1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.okClicks, 1);
    QCOMPARE(w.cancelClicks, 0);
    // The key preview saw Enter before the button did.
    QVERIFY(w.previewed.contains(key));
}

void TestPencere::escClicksCancel()
{
    TestWindow w;
    showActive(&w);
    w.Text2->setFocus();
    QTest::keyClick(w.Text2, Qt::Key_Escape);
    QCOMPARE(w.cancelClicks, 1);
    QCOMPARE(w.okClicks, 0);
    // The cancel button decides; Esc itself does not close the window.
    QVERIFY(w.isVisible());
}

void TestPencere::defaultMovesAtRunTime()
{
    TestWindow w;
    showActive(&w);
    w.Text1->setFocus();
    w.setDefaultButton(w.Panel);
    QVERIFY(w.Panel->isDefault());
    QVERIFY(!w.Onayla->isDefault());
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(w.panelClicks, 1);
    QCOMPARE(w.okClicks, 0);
    w.setDefaultButton(w.Onayla);
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(w.okClicks, 1);
    QCOMPARE(w.panelClicks, 1);
    // A disabled default button is not clicked.
    w.Onayla->setEnabled(false);
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(w.okClicks, 1);
}

void TestPencere::hiddenOrDisabledButtonsTakeNoKey_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("hiddenWithPanel");
    QTest::newRow("disabled") << false << false;
    QTest::newRow("hidden") << true << false;
    QTest::newRow("hidden with its panel") << true << true;
}

void TestPencere::hiddenOrDisabledButtonsTakeNoKey()
{
    QFETCH(bool, hidden);
    QFETCH(bool, hiddenWithPanel);
    TestWindow w;
    // Default and cancel buttons on a panel of their own, as the pop-up panels of the windows.
    auto *panel = new QWidget(&w);
    auto *panelLayout = new QVBoxLayout(panel);
    auto *uygula = new Dugme(QStringLiteral("&Uygula"), panel);
    auto *vazgec = new Dugme(QStringLiteral("&Vazgeç"), panel);
    panelLayout->addWidget(uygula);
    panelLayout->addWidget(vazgec);
    w.layout()->addWidget(panel);
    int uygulaClicks = 0;
    int vazgecClicks = 0;
    connect(uygula, &QPushButton::clicked, &w, [&] { ++uygulaClicks; });
    connect(vazgec, &QPushButton::clicked, &w, [&] { ++vazgecClicks; });
    w.setDefaultButton(uygula);
    w.setCancelButton(vazgec);
    showActive(&w);
    w.Text1->setFocus();
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    QCOMPARE(uygulaClicks, 1);
    QCOMPARE(vazgecClicks, 1);

    if (hiddenWithPanel) {
        panel->hide();
    } else {
        for (Dugme *d : {uygula, vazgec}) {
            if (hidden)
                d->hide();
            else
                d->setEnabled(false);
        }
    }
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    QCOMPARE(uygulaClicks, 1);
    QCOMPARE(vazgecClicks, 1);
    QCOMPARE(w.okClicks + w.cancelClicks + w.panelClicks, 0);
    QVERIFY(w.isVisible());
}

void TestPencere::withoutButtons()
{
    TestWindow w;
    showActive(&w);
    w.setDefaultButton(nullptr);
    w.setCancelButton(nullptr);
    w.Text1->setFocus();
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    QCOMPARE(w.okClicks + w.cancelClicks + w.panelClicks, 0);
    QVERIFY(w.isVisible());
    QCOMPARE(w.result(), 0);
}

void TestPencere::focusedButtonTakesEnter()
{
    TestWindow w;
    showActive(&w);
    w.Panel->setFocus();
    QTest::keyClick(w.Panel, Qt::Key_Return);
    QCOMPARE(w.panelClicks, 1);
    QCOMPARE(w.okClicks, 0);
}

void TestPencere::keyPreviewComesFirst()
{
    TestWindow w;
    showActive(&w);
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, QStringLiteral("ab"));
    QCOMPARE(w.Text1->text(), QStringLiteral("ab"));
    // The window saw each letter while the box did not hold it yet.
    QCOMPARE(w.textAtPreview, QStringList({QString(), QStringLiteral("a")}));
    QCOMPARE(w.previewed, QList<int>({Qt::Key_A, Qt::Key_B}));

    // Keys the window uses up never reach the box.
    QTest::keyClick(w.Text1, Qt::Key_Q);
    QTest::keyClick(w.Text1, Qt::Key_F5);
    QCOMPARE(w.Text1->text(), QStringLiteral("ab"));
    QCOMPARE(w.previewed.mid(2), QList<int>({Qt::Key_Q, Qt::Key_F5}));

    // Each key is previewed once, also when the control passes it up to the window.
    w.previewed.clear();
    QTest::keyClick(w.Text1, Qt::Key_F9);
    QCOMPARE(w.previewed, QList<int>({Qt::Key_F9}));

    // Preview switched off: the window sees nothing, the box gets the letter.
    w.setKeyPreview(false);
    w.previewed.clear();
    QTest::keyClick(w.Text1, Qt::Key_Q);
    QVERIFY(w.previewed.isEmpty());
    QCOMPARE(w.Text1->text(), QStringLiteral("abq"));
    // Default and cancel buttons work without preview.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QCOMPARE(w.okClicks, 1);
}

// The report windows' F10/F11/F12 (and the product cards' F2 to F7): the key clicks its button from
// any control, after the window's own preview, never with Ctrl, Alt or Meta, never with preview off.
void TestPencere::functionKeysClickTheirButtons()
{
    TestWindow w;
    w.tusaBagla(Qt::Key_F11, w.Panel);
    w.tusaBagla(Qt::Key_F5, w.Panel); // the window's preview uses F5 up first
    showActive(&w);
    w.Text2->setFocus();
    QTest::keyClick(w.Text2, Qt::Key_F11);
    QCOMPARE(w.panelClicks, 1);
    QCOMPARE(w.previewed, QList<int>({Qt::Key_F11}));
    QTest::keyClick(w.Text2, Qt::Key_F5);
    QCOMPARE(w.panelClicks, 1);
    for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        QTest::keyClick(w.Text2, Qt::Key_F11, m);
    QCOMPARE(w.panelClicks, 1);
    QTest::keyClick(w.Text2, Qt::Key_F12);
    QCOMPARE(w.panelClicks, 1);
    w.setKeyPreview(false);
    QTest::keyClick(w.Text2, Qt::Key_F11);
    QCOMPARE(w.panelClicks, 1);
    QCOMPARE(w.okClicks + w.cancelClicks, 0);
}

void TestPencere::keyFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("digits only") << "digits"
                                 << "1a2,3.4-"
                                 << "1234";
    QTest::newRow("digits and one comma") << "comma"
                                          << "1a2,3,4"
                                          << "12,34";
    QTest::newRow("comma first") << "comma"
                                 << ",5,"
                                 << ",5";
    QTest::newRow("no point or minus") << "comma"
                                       << "-1.5"
                                       << "15";
    QTest::newRow("numeric password") << "password"
                                      << "90x8,1,7"
                                      << "908,17";
    QTest::newRow("Turkish letters dropped") << "digits"
                                             << "şİ9ı"
                                             << "9";
}

void TestPencere::keyFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    TestWindow w;
    showActive(&w);
    if (filter == QLatin1String("digits"))
        w.Text2->setKeyFilter(tusfiltresi::sadeceRakam());
    else if (filter == QLatin1String("comma"))
        w.Text2->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    else
        sayisalSifreKutusuYap(w.Text2);
    w.Text2->setFocus();
    type(w.Text2, typed);
    QCOMPARE(w.Text2->text(), result);
    // Composed characters from an input method meet the same filter.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ş7"));
    QCoreApplication::sendEvent(w.Text2, &composed);
    QCOMPARE(w.Text2->text(), result + QStringLiteral("7"));
    w.Text2->setText(result);
    w.Text2->end(false);
    // Backspace passes every filter.
    QTest::keyClick(w.Text2, Qt::Key_Backspace);
    QCOMPARE(w.Text2->text(), result.chopped(1));
}

void TestPencere::maxLengthLimitsTypingOnly()
{
    TestWindow w;
    showActive(&w);
    w.Text2->setMaxTypedLength(3);
    w.Text2->setFocus();
    QTest::keyClicks(w.Text2, QStringLiteral("123456"));
    QCOMPARE(w.Text2->text(), QStringLiteral("123"));
    // The program may put in more than the user may type.
    w.Text2->setText(QStringLiteral("12345"));
    QCOMPARE(w.Text2->text(), QStringLiteral("12345"));
    w.Text2->end(false);
    QTest::keyClick(w.Text2, Qt::Key_7);
    QCOMPARE(w.Text2->text(), QStringLiteral("12345"));
    QTest::keyClick(w.Text2, Qt::Key_Backspace);
    QCOMPARE(w.Text2->text(), QStringLiteral("1234"));
    // Typing over a selection replaces it within the limit.
    w.Text2->setText(QStringLiteral("abc"));
    w.Text2->selectAll();
    QTest::keyClick(w.Text2, Qt::Key_X);
    QCOMPARE(w.Text2->text(), QStringLiteral("x"));
}

void TestPencere::pasteGoesThroughFilterAndLimit()
{
    TestWindow w;
    showActive(&w);
    QApplication::clipboard()->setText(QStringLiteral("12ab,3,4"));
    w.Text2->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    w.Text2->setFocus();
    QTest::keyClick(w.Text2, Qt::Key_V, Qt::ControlModifier);
    // The number filters drop a paste as a whole, as they drop every other control key.
    QCOMPARE(w.Text2->text(), QString());
    // A filter that lets pastes through sees every pasted character.
    w.Text2->setKeyFilter([](QChar key, const QString &) -> QChar {
        return key == MetinKutusu::Paste || key.isDigit() ? key : QChar();
    });
    QTest::keyClick(w.Text2, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Text2->text(), QStringLiteral("1234"));
    // The length limit holds for pastes too: one that does not fit is refused whole.
    platform::ScriptedScope scripted;
    w.Text1->setMaxTypedLength(5);
    w.Text1->setFocus();
    QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Text1->text(), QString());
    QCOMPARE(scripted->boxes.size(), 1);
}

void TestPencere::pasteThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<bool>("cokSatir");
    QTest::addColumn<int>("sinir"); // 0: none set, the column's length
    QTest::addColumn<QString>("once");
    QTest::addColumn<bool>("hepsiSecili");
    QTest::addColumn<int>("uzunluk");
    QTest::addColumn<bool>("alinir");

    QTest::newRow("its own 20, 20 pasted") << false << 20 << QString() << false << 20 << true;
    QTest::newRow("its own 20, 21 pasted") << false << 20 << QString() << false << 21 << false;
    QTest::newRow("its own 20, 100000 pasted") << false << 20 << QString() << false << 100000 << false;
    QTest::newRow("text before it leaves room for 15")
        << false << 20 << QStringLiteral("ABCDE") << false << 16 << false;
    QTest::newRow("a selection it replaces makes room")
        << false << 20 << QStringLiteral("ABCDE") << true << 20 << true;
    QTest::newRow("a text column, 255 pasted") << false << 0 << QString() << false << 255 << true;
    QTest::newRow("a text column, 256 pasted") << false << 0 << QString() << false << 256 << false;
    QTest::newRow("a text column, 100000 pasted") << false << 0 << QString() << false << 100000 << false;
    QTest::newRow("multi-line, a note column, 65535 pasted")
        << true << 0 << QString() << false << 65535 << true;
    QTest::newRow("multi-line, a note column, 65536 pasted")
        << true << 0 << QString() << false << 65536 << false;
    QTest::newRow("multi-line, 100000 pasted")
        << true << 0 << QStringLiteral("ADRES") << false << 100000 << false;
    QTest::newRow("multi-line, its own 10, two lines fit") << true << 10 << QString() << false << 10 << true;
}

void TestPencere::pasteThatDoesNotFitIsRefused()
{
    // A paste is never put in cut: it goes in whole, or a box says it is too long and the box
    // keeps what it held.
    QFETCH(bool, cokSatir);
    QFETCH(int, sinir);
    QFETCH(QString, once);
    QFETCH(bool, hepsiSecili);
    QFETCH(int, uzunluk);
    QFETCH(bool, alinir);
    platform::ScriptedScope scripted;
    TestWindow w;
    auto *cok = new CokSatirliKutu(&w);
    w.layout()->addWidget(cok);
    showActive(&w);
    // Several lines, the last one short: a multi-line box keeps its breaks.
    QString yapistirilan;
    for (int i = 0; i < uzunluk; ++i)
        yapistirilan += i % 7 == 6 && cokSatir ? QLatin1Char('\n') : QChar(u'Ş');
    QApplication::clipboard()->setText(yapistirilan);
    auto metin = [&] { return cokSatir ? cok->toPlainText() : w.Text1->text(); };
    if (cokSatir) {
        if (sinir)
            cok->setMaxTypedLength(sinir);
        cok->setPlainText(once);
        cok->moveCursor(QTextCursor::End);
        if (hepsiSecili)
            cok->selectAll();
        cok->setFocus();
        QTest::keyClick(cok, Qt::Key_V, Qt::ControlModifier);
    } else {
        if (sinir)
            w.Text1->setMaxTypedLength(sinir);
        w.Text1->setText(once);
        if (hepsiSecili)
            w.Text1->selectAll();
        w.Text1->setFocus();
        QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
    }
    if (alinir) {
        QCOMPARE(metin(), (hepsiSecili ? QString() : once) + yapistirilan);
        QCOMPARE(scripted->boxes.size(), 0);
        return;
    }
    QCOMPARE(metin(), once);
    QCOMPARE(scripted->boxes.size(), 1);
    const int yer = sinir ? sinir : (cokSatir ? 65535 : 255);
    QCOMPARE(scripted->boxes.at(0).text,
             QStringLiteral("YAPIŞTIRILAN METİN ÇOK UZUN (%1 KARAKTER). BU ALANA EN FAZLA %2 KARAKTER "
                            "YAZILABİLİR; METİN YAPIŞTIRILMADI.")
                 .arg(uzunluk)
                 .arg(yer));
    QCOMPARE(scripted->boxes.at(0).title, QStringLiteral("UYARI"));
    QCOMPARE(scripted->boxes.at(0).icon, platform::Icon::Critical);
}

void TestPencere::pasteOfACharacterTheBoxCannotHold_data()
{
    // A text box holds what typing puts in it; a paste with another character goes in whole or
    // not at all, never without that character.
    QTest::addColumn<int>("kutu"); // 0 a text box, 1 a digits-only box, 2 a multi-line box
    QTest::addColumn<QString>("yapistirilan");
    QTest::addColumn<QString>("sonra"); // the box's text after the paste
    QTest::addColumn<QString>("kod");   // how the box names the character, empty: no box
    const QString cay = QStringLiteral("ÇAY ") + QString::fromUcs4(U"\U0001F375");
    const QString gorunmez = QStringLiteral("GÖRÜNMEYEN BİR KARAKTER VAR");
    QTest::newRow("an emoji") << 0 << cay << QString()
                              << QStringLiteral("BİR KARAKTER VAR: \"") + QString::fromUcs4(U"\U0001F375") +
                                     u'"';
    QTest::newRow("an emoji with its skin tone")
        << 0 << QString::fromUcs4(U"OK \U0001F44D\U0001F3FB") << QString()
        << QStringLiteral("BİR KARAKTER VAR: \"") + QString::fromUcs4(U"\U0001F44D") + u'"';
    QTest::newRow("a zero-width joiner") << 0 << QStringLiteral("A\u200DB") << QString() << gorunmez;
    QTest::newRow("a control character") << 0 << QStringLiteral("A\u0007B") << QString() << gorunmez;
    QTest::newRow("a tab becomes a blank")
        << 0 << QStringLiteral("ÇAY\t12,50") << QStringLiteral("ÇAY 12,50") << QString();
    QTest::newRow("a sign of the box's own plane")
        << 0 << QStringLiteral("ÇAY \u2615") << QStringLiteral("ÇAY \u2615") << QString();
    QTest::newRow("a digits box's filter refuses the paste itself")
        << 1 << QStringLiteral("12") + QString::fromUcs4(U"\U0001F375") << QString() << QString();
    QTest::newRow("a note holds an emoji") << 2 << cay << cay << QString();
}

void TestPencere::pasteOfACharacterTheBoxCannotHold()
{
    QFETCH(int, kutu);
    QFETCH(QString, yapistirilan);
    QFETCH(QString, sonra);
    QFETCH(QString, kod);
    platform::ScriptedScope scripted;
    TestWindow w;
    auto *cok = new CokSatirliKutu(&w);
    w.layout()->addWidget(cok);
    showActive(&w);
    QApplication::clipboard()->setText(yapistirilan);
    QWidget *hedef = kutu == 2 ? static_cast<QWidget *>(cok) : w.Text1;
    if (kutu == 1)
        w.Text1->setKeyFilter(tusfiltresi::sadeceRakam());
    hedef->setFocus();
    QTest::keyClick(hedef, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(kutu == 2 ? cok->toPlainText() : w.Text1->text(), sonra);
    if (kod.isEmpty()) {
        QCOMPARE(scripted->boxes.size(), 0);
        return;
    }
    QCOMPARE(scripted->boxes.size(), 1);
    QCOMPARE(scripted->boxes.at(0).text,
             QStringLiteral("YAPIŞTIRILAN METİNDE BU ALANA YAZILAMAYAN %1. METİN YAPIŞTIRILMADI.").arg(kod));
    QCOMPARE(scripted->boxes.at(0).title, QStringLiteral("UYARI"));
    QCOMPARE(scripted->boxes.at(0).icon, platform::Icon::Critical);
}

void TestPencere::multiLineTypingStopsAtTheLimit()
{
    // On its own: in a window Enter would go to the default button.
    CokSatirliKutu cok;
    showActive(&cok);
    cok.setMaxTypedLength(5);
    cok.setFocus();
    QTest::keyClicks(&cok, QStringLiteral("abc"));
    QTest::keyClick(&cok, Qt::Key_Return);
    QTest::keyClicks(&cok, QStringLiteral("defg"));
    QCOMPARE(cok.toPlainText(), QStringLiteral("abc\nd"));
    QTest::keyClick(&cok, Qt::Key_Return);
    QCOMPARE(cok.toPlainText(), QStringLiteral("abc\nd"));
    // Over a selection the typed character replaces it.
    cok.selectAll();
    QTest::keyClick(&cok, Qt::Key_X);
    QCOMPARE(cok.toPlainText(), QStringLiteral("x"));
}

void TestPencere::passwordFocusColourAndSelection()
{
    TestWindow w;
    showActive(&w);
    sayisalSifreKutusuYap(w.Text1);
    w.Text1->setBackColor(Qt::white);
    w.Text1->setText(QStringLiteral("908172"));
    QCOMPARE(w.Text1->displayText(), QStringLiteral("******"));
    QVERIFY(w.Text1->isCentered());

    QSignalSpy gotFocus(w.Text1, &MetinKutusu::gotFocus);
    w.Text2->setFocus();
    QCOMPARE(w.Text1->palette().color(QPalette::Base), QColor(Qt::white));
    w.Text1->setFocus();
    QCOMPARE(gotFocus.count(), 1);
    QCOMPARE(w.Text1->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTRY_COMPARE(w.Text1->selectedText(), QStringLiteral("908172"));
    w.Text2->setFocus();
    QCOMPARE(w.Text1->palette().color(QPalette::Base), QColor(Qt::white));
}

void TestPencere::activationAfterModalChild()
{
    platform::ScriptedScope scripted;
    TestWindow w;
    showActive(&w);
    QCOMPARE(w.activations, 1);

    TestWindow child(&w);
    // The child is driven like a user would: type, then Enter presses its default button.
    connect(child.Onayla, &QPushButton::clicked, &child, &QDialog::accept);
    scripted->onModal = [&child](QDialog *dialog) {
        QCOMPARE(dialog, &child);
        QCOMPARE(child.activations, 1);
        QTest::keyClicks(child.Text1, QStringLiteral("5"));
        QTest::keyClick(child.Text1, Qt::Key_Return);
    };
    QCOMPARE(w.modalAc(&child), int(QDialog::Accepted));
    QCOMPARE(child.Text1->text(), QStringLiteral("5"));
    QCOMPARE(scripted->modalCount, 1);
    QCOMPARE(w.activations, 2);
    // Late activation events of the window system do not run it a second time.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(w.activations, 2);
}

void TestPencere::noActivationAfterMessageBox()
{
    platform::ScriptedScope scripted;
    TestWindow w;
    showActive(&w);
    QCOMPARE(w.activations, 1);
    platform::box(&w, QStringLiteral("KAYDEDİLDİ"), QStringLiteral("BİLGİ"), platform::Icon::Information);
    QVERIFY(platform::ask(&w, QStringLiteral("ONAYLIYOR MUSUNUZ?")));
    // Leaving for a box and coming back is no activation.
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &deactivate);
    QCoreApplication::sendEvent(&w, &activate);
    QCoreApplication::processEvents();
    QCOMPARE(w.activations, 1);
    QCOMPARE(scripted->boxes.size(), 2);
}

void TestPencere::activationNeverReentered()
{
    platform::ScriptedScope scripted;
    TestWindow w;
    TestWindow child(&w);
    int opened = 0;
    // The activation step itself opens a modal window (as a held-basket notice could).
    w.onActivate = [&] {
        QVERIFY(w.isActivating());
        if (opened++ == 0)
            w.modalAc(&child);
    };
    showActive(&w);
    QCOMPARE(w.activations, 1);
    QCOMPARE(scripted->modalCount, 1);
    QVERIFY(!w.isActivating());
    // The next modal window runs it again, once.
    w.modalAc(&child);
    QCOMPARE(w.activations, 2);
    QCOMPARE(scripted->modalCount, 2);
}

void TestPencere::activationAfterModelessWindowLeft()
{
    platform::ScriptedScope scripted;
    TestWindow till;
    showActive(&till);
    TestWindow other(&till);
    other.show();
    QCOMPARE(other.activations, 1);
    const int before = till.activations;
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    // The till is left for the other window, then the other window is left for the till.
    QCoreApplication::sendEvent(&till, &deactivate);
    QCoreApplication::sendEvent(&other, &activate);
    QCoreApplication::sendEvent(&other, &deactivate);
    QCoreApplication::sendEvent(&till, &activate);
    QCOMPARE(till.activations, before + 1);
    QCOMPARE(other.activations, 1);
}

// A window whose controls held much memory in small pieces (the rows of a long list) gives it
// back to the system once it is gone and the event loop turns: the heap keeps freed memory that
// lies below later allocations resident for the process.
void TestPencere::memoryGivenBackAfterAWindowGoes()
{
#if !defined(__GLIBC__)
    QSKIP("glibc's heap only");
#else
    const auto yerlesikMB = [] {
        QFile f(QStringLiteral("/proc/self/statm"));
        if (!f.open(QIODevice::ReadOnly))
            return -1.0;
        return f.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    };
    struct Satirlar : QObject
    {
        std::vector<std::unique_ptr<char[]>> parcalar;
    };
    constexpr int Parca = 4000, Adet = 16384; // 64 MB
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double once = yerlesikMB();
    QVERIFY(once > 0);
    // What the program keeps, allocated among the window's rows as it reads them.
    std::vector<std::unique_ptr<char[]>> kalici;
    {
        auto w = std::make_unique<Pencere>();
        auto *satirlar = new Satirlar;
        satirlar->setParent(w.get());
        for (int i = 0; i < Adet; ++i) {
            satirlar->parcalar.emplace_back(new char[Parca]);
            memset(satirlar->parcalar.back().get(), i, Parca);
            if (i % 16 == 15)
                kalici.emplace_back(new char[Parca]);
        }
        QVERIFY(yerlesikMB() > once + 48);
    }
    QVERIFY2(yerlesikMB() > once + 48, "freed, the rows stay resident until the heap gives them back");
    QCoreApplication::processEvents();
    QVERIFY2(yerlesikMB() < once + 16, qPrintable(QString::number(yerlesikMB() - once)));
#endif
}

void TestPencere::numericKeypad()
{
    TestWindow w;
    sayisalSifreKutusuYap(w.Text1);
    w.Text1->setMaxTypedLength(6);
    auto *pad = new SifreTusTakimi(w.Text1, &w);
    w.layout()->addWidget(pad);
    showActive(&w);
    w.Text2->setFocus();

    const QStringList captions = {"2", "1", "3", "4", "5", "6", "7", "8", "9", "0"};
    auto *grid = qobject_cast<QGridLayout *>(pad->layout());
    QVERIFY(grid);
    // Laid out 1 2 3 / 4 5 6 / 7 8 9 0, whatever the array order.
    const QStringList rows[] = {
        {"1", "2", "3", "&Temizle"}, {"4", "5", "6", "<- &Sil"}, {"7", "8", "9", "0"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto *button = qobject_cast<Dugme *>(grid->itemAtPosition(r, c)->widget());
            QVERIFY(button);
            QCOMPARE(button->text(), rows[r][c]);
        }
    }
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(pad->letter[i]->text(), captions[i]);
        QCOMPARE(pad->findChild<Dugme *>(QStringLiteral("letter(%1)").arg(i)), pad->letter[i]);
    }

    QSignalSpy digits(pad, &SifreTusTakimi::digitClicked);
    QTest::mouseClick(pad->letter[1], Qt::LeftButton); // "1"
    QTest::mouseClick(pad->letter[0], Qt::LeftButton); // "2"
    QTest::mouseClick(pad->letter[9], Qt::LeftButton); // "0"
    QCOMPARE(w.Text1->text(), QStringLiteral("120"));
    QCOMPARE(digits.count(), 3);
    QCOMPARE(digits.at(2).at(0).toInt(), 9);
    // Typing on the keypad leaves the focus where it was.
    QVERIFY(w.Text2->hasFocus());
    // The box's length limit holds for the keypad too.
    for (int i = 0; i < 5; ++i)
        pad->letter[2]->click();
    QCOMPARE(w.Text1->text(), QStringLiteral("120333"));
    pad->back->click();
    QCOMPARE(w.Text1->text(), QStringLiteral("12033"));
    pad->Button4->click();
    QCOMPARE(w.Text1->text(), QString());
    QVERIFY(w.Text1->hasFocus());
    // Sil on an empty box does nothing.
    pad->back->click();
    QCOMPARE(w.Text1->text(), QString());
    QVERIFY(w.grab().save(testOutputPath(QStringLiteral("sifretustakimi.png"))));
}

void TestPencere::pictureButton()
{
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.fillRect(10, 10, 20, 20, QColor(0, 0, 200));
    }
    QWidget host;
    host.resize(100, 100);
    host.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    host.setPalette(pal);
    auto *button = new ResimDugmesi(&host);
    button->setGeometry(0, 0, 80, 80);
    button->setPicture(picture);
    button->setHoverEffect(50);
    button->setPressOffset(3);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Scaled to the control; transparent parts show what lies under it.
    const QImage plain = button->grab().toImage();
    QCOMPARE(plain.pixelColor(40, 40), QColor(0, 0, 200));
    QCOMPARE(plain.pixelColor(5, 5), QColor(Qt::black));

    QSignalSpy clicked(button, &ResimDugmesi::clicked);
    QTest::mouseMove(button, QPoint(40, 40));
    QCOMPARE(button->effectLevel(), 50);
    const QImage lit = button->grab().toImage();
    QVERIFY(lit.pixelColor(40, 40).lightness() > plain.pixelColor(40, 40).lightness());
    QCOMPARE(lit.pixelColor(5, 5), QColor(Qt::black));

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(button->effectLevel(), 0);
    QVERIFY(button->isDown());
    // Pressed, the picture moves by the offset: its left edge is now at 23, not 20.
    const QImage pressed = button->grab().toImage();
    QCOMPARE(pressed.pixelColor(21, 40), QColor(Qt::black));
    QCOMPARE(pressed.pixelColor(24, 40), QColor(0, 0, 200));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(clicked.count(), 1);

    // Released outside: no click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(90, 90));
    QCOMPARE(clicked.count(), 1);

    QTest::mouseMove(button, QPoint(30, 30));
    QCOMPARE(button->effectLevel(), 50);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QCOMPARE(button->effectLevel(), 0);
}

void TestPencere::buttonLooks()
{
    Dugme button(QStringLiteral("<- &Sil"));
    button.setBackColor(QColor(0, 128, 128));
    QCOMPARE(button.palette().color(QPalette::Button), QColor(0, 128, 128));
    QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(button.text(), QStringLiteral("<- &Sil"));
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    button.setPicture(picture);
    QVERIFY(!button.icon().isNull());
    button.setPicture(QPixmap());
    QVERIFY(button.icon().isNull());
}

void TestPencere::readableOnAShopScreen()
{
    // What every window of the program gets from the toolkit, seen in a plain window: rows that
    // hold the dots of İ, Ü and Ö, a selection whose text reads, toggles that show when they are
    // on, and key captions that need no more than their width.
    Pencere w;
    auto *liste = new QTreeView(&w);
    auto *model = new QStandardItemModel(0, 2, liste);
    model->appendRow(
        {new QStandardItem(QStringLiteral("SÜT 1 LT")), new QStandardItem(QStringLiteral("İÇECEK"))});
    model->appendRow(
        {new QStandardItem(QStringLiteral("ÖZEL ÜRÜN")), new QStandardItem(QStringLiteral("ÇAY"))});
    liste->setModel(model);
    liste->setCurrentIndex(model->index(0, 0));
    auto *secim = new Dugme(QStringLiteral("NAKİT ÖDEME"), &w);
    secim->setCheckable(true);
    auto *renkli = new Dugme(QStringLiteral("KREDİ KARTI"), &w);
    renkli->setCheckable(true);
    renkli->setBackColor(QColor(240, 240, 240));
    auto *tus = new Dugme(QStringLiteral("7"), &w);
    tus->setFixedWidth(40);
    // Shut controls still read: a box's figure, a button's caption.
    auto *kapaliKutu = new MetinKutusu(&w);
    kapaliKutu->setText(QStringLiteral("1.234,50"));
    kapaliKutu->setEnabled(false);
    auto *kapaliDugme = new Dugme(QStringLiteral("Döküm Al"), &w);
    kapaliDugme->setEnabled(false);
    auto *duzen = new QVBoxLayout(&w);
    duzen->addWidget(liste);
    duzen->addWidget(secim);
    duzen->addWidget(renkli);
    duzen->addWidget(tus);
    duzen->addWidget(kapaliKutu);
    duzen->addWidget(kapaliDugme);
    w.resize(400, 360);
    showActive(&w);
    const QFontMetrics fm(liste->font());
    QVERIFY2(liste->visualRect(model->index(0, 0)).height() >=
                 fm.tightBoundingRect(QStringLiteral("ÜİÖĞŞÇgjpy")).height() + 2,
             qPrintable(QString::number(liste->visualRect(model->index(0, 0)).height())));
    QCOMPARE(ekranKusurlari(&w), QStringList());
    QVERIFY(isaretGorunur(&w, secim));
    QVERIFY(isaretGorunur(&w, renkli));
    // A chosen choice is drawn in the dark blue of a selection with its caption white on it, not
    // in the mid-blue a style would lighten it to, also while it is pressed again.
    secim->setChecked(true);
    for (bool basili : {false, true}) {
        secim->setDown(basili);
        const QImage secili = secim->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> sayilar;
        for (int y = 0; y < secili.height(); ++y)
            for (int x = 0; x < secili.width(); ++x)
                ++sayilar[secili.pixel(x, y)];
        const QRgb yuz = std::max_element(sayilar.cbegin(), sayilar.cend()).key();
        if (!basili)
            QCOMPARE(QColor(yuz), SeciliDugmeRengi);
        QVERIFY2(yaziKontrasti(secili, secili.rect()) >= 6, qPrintable(QColor(yuz).name()));
    }
    secim->setDown(false);
}

void TestPencere::colouredTextsStayReadable_data()
{
    QTest::addColumn<QColor>("yazi");
    QTest::addColumn<QColor>("pencere");
    QTest::addColumn<bool>("kalir");
    // The delivered blue with a navy total, white on a light colour, green on the grey.
    QTest::newRow("navy on the delivered blue") << QColor(0, 0, 128) << QColor(52, 104, 196) << false;
    QTest::newRow("white on light yellow") << QColor(Qt::white) << QColor(255, 255, 192) << false;
    QTest::newRow("red on the window grey") << QColor(255, 0, 0) << QColor(239, 239, 239) << false;
    QTest::newRow("navy on white stays navy") << QColor(0, 0, 128) << QColor(Qt::white) << true;
}

void TestPencere::colouredTextsStayReadable()
{
    // A label with a colour of its own on a window painted with a colour the user chose: the
    // text reads on it, and gets its own colour back on a colour where that reads.
    QFETCH(QColor, yazi);
    QFETCH(QColor, pencere);
    QFETCH(bool, kalir);
    Pencere w;
    auto *etiket = new QLabel(QStringLiteral("12.345,67"), &w);
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, yazi);
    etiket->setPalette(p);
    QFont f = etiket->font();
    f.setBold(true);
    etiket->setFont(f);
    (new QVBoxLayout(&w))->addWidget(etiket);
    pencereyiBoya(&w, pencere);
    showActive(&w);
    const QImage resim = w.grab().toImage();
    const double k = yaziKontrasti(resim, QRect(etiket->pos(), etiket->size()));
    QVERIFY2(k >= 4.5, qPrintable(QString::number(k)));
    QCOMPARE(etiket->palette().color(QPalette::WindowText) == yazi, kalir);
    // On a colour where the label's own colour reads, it has that colour again.
    pencereyiBoya(&w, okunurYaziRengi(yazi));
    QCOMPARE(etiket->palette().color(QPalette::WindowText), yazi);
}

namespace {

// The text colour of a menu entry as the menu draws it.
QRgb menuYazisi(QMenu *menu, QAction *oge)
{
    menu->resize(menu->sizeHint());
    const QImage resim = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return yaziRengi(resim, menu->actionGeometry(oge).adjusted(2, 2, -2, -2), 2).yazi;
}

// The text colour of a control's caption as the window draws it.
QRgb yazisi(QWidget *w, const QRect &alan)
{
    const QImage resim = w->grab(alan).toImage().convertToFormat(QImage::Format_RGB32);
    return yaziRengi(resim, resim.rect(), 2).yazi;
}

} // namespace

void TestPencere::shutEntriesLookShut()
{
    // A menu entry and a button the user has no right to are drawn shut (their text apart from an
    // open one's), while a shut box still shows its figure in the text's own colour.
    Pencere w;
    auto *menu = new QMenu(QStringLiteral("Satış İşlemleri"), &w);
    QAction *sil = menu->addAction(QStringLiteral("SATIR SİL"));
    QAction *ekle = menu->addAction(QStringLiteral("SATIR EKLE"));
    sil->setEnabled(false);
    auto *kapaliDugme = new Dugme(QStringLiteral("LİSTEYİ TEMİZLE"), &w);
    kapaliDugme->setEnabled(false);
    auto *acikDugme = new Dugme(QStringLiteral("LİSTEYİ TEMİZLE"), &w);
    auto *renkliKapali = new Dugme(QStringLiteral("DEĞİŞTİR"), &w);
    renkliKapali->setBackColor(QColor(255, 255, 192));
    renkliKapali->setEnabled(false);
    auto *kutu = new MetinKutusu(&w);
    kutu->setText(QStringLiteral("1.234,50"));
    kutu->setEnabled(false);
    auto *tarih = new QDateEdit(QDate(2026, 2, 14), &w);
    tarih->setEnabled(false);
    auto *secim = new QComboBox(&w);
    secim->addItem(QStringLiteral("MAĞAZA"));
    secim->setEnabled(false);
    auto *liste = new QTreeWidget(&w);
    liste->setHeaderLabels({QStringLiteral("Ürün")});
    liste->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("ÇAY")}));
    auto *duzen = new QVBoxLayout(&w);
    for (QWidget *c :
         std::initializer_list<QWidget *>{kapaliDugme, acikDugme, renkliKapali, kutu, tarih, secim, liste})
        duzen->addWidget(c);
    w.resize(400, 420);
    showActive(&w);

    const QRgb kapaliGiris = menuYazisi(menu, sil);
    const QRgb acikGiris = menuYazisi(menu, ekle);
    QVERIFY2(renkOrani(kapaliGiris, acikGiris) >= KapaliAyrimi,
             qPrintable(QColor(kapaliGiris).name() + QLatin1Char(' ') + QColor(acikGiris).name()));
    const QRgb kapaliYazi = yazisi(kapaliDugme, kapaliDugme->rect().adjusted(4, 4, -4, -4));
    const QRgb acikYazi = yazisi(acikDugme, acikDugme->rect().adjusted(4, 4, -4, -4));
    QVERIFY2(renkOrani(kapaliYazi, acikYazi) >= KapaliAyrimi,
             qPrintable(QColor(kapaliYazi).name() + QLatin1Char(' ') + QColor(acikYazi).name()));
    // A list shut while a panel is open is greyed with it.
    const QRect hucre = liste->visualItemRect(liste->topLevelItem(0)).adjusted(2, 1, -2, -1);
    const QRgb acikHucre = yazisi(liste->viewport(), hucre);
    liste->setEnabled(false);
    const QRgb kapaliHucre = yazisi(liste->viewport(), hucre);
    QVERIFY2(renkOrani(kapaliHucre, acikHucre) >= KapaliAyrimi, qPrintable(QColor(kapaliHucre).name()));
    liste->setEnabled(true);
    // The shut boxes still read, and the window checks find nothing.
    for (QWidget *c : std::initializer_list<QWidget *>{kutu, tarih, secim}) {
        const QImage resim = c->grab().toImage();
        QVERIFY2(yaziKontrasti(resim, resim.rect().adjusted(3, 3, -3, -3)) >= 4.5,
                 c->metaObject()->className());
    }
    const QStringList kusurlar = ekranKusurlari(&w);
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(QLatin1Char('\n'))));
}

void TestPencere::shutEntriesCheckCatchesAlike_data()
{
    QTest::addColumn<bool>("menude");
    QTest::newRow("a menu entry") << true;
    QTest::newRow("a button") << false;
}

void TestPencere::shutEntriesCheckCatchesAlike()
{
    // The window checks name a shut entry drawn like an open one.
    QFETCH(bool, menude);
    Pencere w;
    auto *menu = new QMenu(QStringLiteral("Satış İşlemleri"), &w);
    menu->addAction(QStringLiteral("SATIR SİL"));
    auto *dugme = new Dugme(QStringLiteral("LİSTEYİ TEMİZLE"), &w);
    auto *duzen = new QVBoxLayout(&w);
    duzen->addWidget(dugme);
    showActive(&w);
    QCOMPARE(ekranKusurlari(&w), QStringList());
    QWidget *yanlis = menude ? static_cast<QWidget *>(menu) : dugme;
    QPalette p = yanlis->palette();
    for (QPalette::ColorRole rol : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, rol, p.color(QPalette::Active, rol));
    yanlis->setPalette(p);
    dugme->setEnabled(false);
    const QStringList kusurlar = ekranKusurlari(&w);
    QCOMPARE(kusurlar.size(), 1);
    QVERIFY2(kusurlar.first().contains(QLatin1String("alike enabled and disabled")),
             qPrintable(kusurlar.first()));
    QVERIFY2(
        kusurlar.first().contains(menude ? QStringLiteral("SATIR SİL") : QStringLiteral("LİSTEYİ TEMİZLE")),
        qPrintable(kusurlar.first()));
}

void TestPencere::fixedColoursStand()
{
    // A title whose colours the window's design fixes (white on a red band) keeps them through
    // the readability rule, and the window checks take it at a title band's 3:1; a label beside it
    // without the mark is made readable as before.
    Pencere w;
    auto *sabit = new QLabel(QStringLiteral("SÜPER ADMİN ŞİFRESİ"), &w);
    auto *serbest = new QLabel(QStringLiteral("Süper Admin Şifre"), &w);
    for (QLabel *etiket : {sabit, serbest}) {
        QPalette p = etiket->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        etiket->setPalette(p);
        QFont f = etiket->font();
        f.setBold(true);
        f.setPointSize(14);
        etiket->setFont(f);
    }
    renkleriSabitle(sabit);
    auto *duzen = new QVBoxLayout(&w);
    duzen->addWidget(sabit);
    duzen->addWidget(serbest);
    pencereyiBoya(&w, QColor(255, 0, 0));
    showActive(&w);
    QCOMPARE(sabit->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(serbest->palette().color(QPalette::WindowText) != QColor(Qt::white));
    const QImage resim = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int beyaz = 0;
    for (int y = sabit->y(); y < sabit->y() + sabit->height(); ++y)
        for (int x = sabit->x(); x < sabit->x() + sabit->width(); ++x)
            beyaz += resim.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY2(beyaz > 50, qPrintable(QString::number(beyaz)));
    QCOMPARE(ekranKusurlari(&w), QStringList());
    // Unmarked, the same white on red (4:1) is a fault of the window.
    sabit->setProperty(SabitRenkOzelligi, QVariant());
    QCOMPARE(ekranKusurlari(&w).size(), 1);
}

QTEST_MAIN(TestPencere)
#include "tst_pencere.moc"
