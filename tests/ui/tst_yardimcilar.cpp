/*
 * Tests the UI helpers against a scripted platform: sounds, the warning box, the folder pickers,
 * the product picture window and its path, and colours stored as numbers. For each test, init
 * points VELOSTRA_HOME at a new temporary folder, and cleanup puts the old value back before that
 * folder is deleted, so every expected path is built from m_home. Each platform::ScriptedScope
 * records what the helpers would play, show or ask. It also hands queued answers to dialogs
 * through fileNames and onModal, so the tests check those records instead of real sound or
 * windows.
 */
#include "common/settings.h"
#include "platform/scripted.h"
#include "ui/renk.h"
#include "ui/tamekran.h"
#include "ui/yardimcilar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Sounds, warning box, folder pickers, the picture window and stored colours.
class TestYardimcilar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sounds();
    void warningBox();
    void folderPickers();
    void pictureWindowLayout();
    void productPicture();
    void productPicturePath_data();
    void productPicturePath();
    void storedColours_data();
    void storedColours();

private:
    // Created again in each init, so every test starts with an empty program folder.
    std::unique_ptr<QTemporaryDir> m_home;
    // The variable's value before init, which cleanup writes back.
    QByteArray m_previousHome;
};

void TestYardimcilar::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_previousHome = qgetenv("VELOSTRA_HOME");
    // QFile::encodeName turns the path into the local 8-bit encoding that environment variables
    // hold.
    qputenv("VELOSTRA_HOME", QFile::encodeName(m_home->path()));
}

void TestYardimcilar::cleanup()
{
    // The variable is restored before the folder is removed, so it never points at a deleted
    // folder between tests.
    qputenv("VELOSTRA_HOME", m_previousHome);
    m_home.reset();
}

void TestYardimcilar::sounds()
{
    platform::ScriptedScope scripted;
    QFile sound(programPath(QStringLiteral("true.ses")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    // A four-byte file is enough to make true.ses exist in the program folder.
    sound.write("RIFF");
    sound.close();

    SesCal(QStringLiteral("true.ses"));
    SesCal(QStringLiteral("\\true.ses"));
    SesCal(programPath(QStringLiteral("true.ses")));
    // A bare name, a name with a leading back slash and a full path all resolve to the same file,
    // so three identical entries are recorded.
    QCOMPARE(scripted->sounds, QStringList(3, programPath(QStringLiteral("true.ses"))));
    // A missing file, an empty name or a folder: nothing plays, nothing is shown.
    SesCal(QStringLiteral("false.ses"));
    SesCal(QString());
    SesCal(m_home->path());
    // The count stays at three, and no box appears, so a failed sound stays silent.
    QCOMPARE(scripted->sounds.size(), 3);
    QVERIFY(scripted->boxes.isEmpty());
}

void TestYardimcilar::warningBox()
{
    platform::ScriptedScope scripted;
    UyariGoster(QStringLiteral("BARKOD HATALI"));
    QCOMPARE(scripted->boxes.size(), 1);
    QCOMPARE(scripted->boxes[0].text, QStringLiteral("BARKOD HATALI"));
    QCOMPARE(scripted->boxes[0].title, QStringLiteral("VELOSTRA"));
    QCOMPARE(scripted->boxes[0].icon, platform::Icon::Warning);
    QVERIFY(!scripted->boxes[0].yesNo);
}

void TestYardimcilar::folderPickers()
{
    platform::ScriptedScope scripted;
    const QString folder = QDir(m_home->path()).filePath(QStringLiteral("yedek"));
    QVERIFY(QDir().mkpath(folder));

    // Cancelled: empty text.
    QCOMPARE(KlasorSec(QString()), QString());
    QCOMPARE(Browseforfolder(QStringLiteral("NEREYE YEDEK ALINACAK?")), QString());
    // KlasorSec always asks with its own fixed caption, whatever start folder it gets, while
    // Browseforfolder shows the caption it is given.
    QCOMPARE(scripted->dialogCaptions, QStringList({QStringLiteral("AKTARIM İÇİN HEDEF SEÇİN"),
                                                    QStringLiteral("NEREYE YEDEK ALINACAK?")}));

    scripted->fileNames.enqueue(folder + QStringLiteral("/"));
    // The trailing slash of the answer is dropped and native separators are returned; folderStarts
    // records the start folder that was handed to the dialog.
    QCOMPARE(KlasorSec(m_home->path()), QDir::toNativeSeparators(folder));
    QCOMPARE(scripted->folderStarts.last(), m_home->path());

    KlasorSecici picker;
    scripted->fileNames.enqueue(folder);
    const QString chosen = picker.Browseforfolder(QStringLiteral("NEREYE YEDEK ALINACAK?"));
    QCOMPARE(chosen, QDir::toNativeSeparators(folder));
    // The chosen text carries no padding blanks or NUL characters.
    QVERIFY(!chosen.endsWith(QLatin1Char(' ')) && !chosen.contains(QChar()));
    // The member Browseforfolder opens without a start folder.
    QCOMPARE(scripted->folderStarts.last(), QString());

    // Something that is no folder gives the empty text.
    scripted->fileNames.enqueue(QDir(m_home->path()).filePath(QStringLiteral("yok")));
    // The queued path was never created, so the answer is refused.
    QCOMPARE(Browseforfolder(QStringLiteral("?")), QString());
}

void TestYardimcilar::pictureWindowLayout()
{
    TamEkran window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Ürün Görseli"));
    QCOMPARE(window.Image1->objectName(), QStringLiteral("Image1"));
    QVERIFY(window.Image1->hasScaledContents());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 3000 x 2000 twips is 200 x 133 pixels, unless the title needs a wider window; the picture
    // keeps 600 x 900 twips less.
    const int genislik = qMax(200, window.minimumWidth());
    window.resize(genislik, 133);
    QTRY_COMPARE(window.size(), QSize(genislik, 133));
    QCOMPARE(window.Image1->size(), QSize(genislik - 40, 73));
    QCOMPARE(window.Image1->pos(), QPoint(16, 16));
    // Too small a window keeps the picture's last size.
    window.setMinimumSize(10, 10);
    // At 30 x 40 the picture's width and height would come out negative, so its 73-pixel height
    // from before must stay.
    window.resize(30, 40);
    QTRY_COMPARE(window.size(), QSize(30, 40));
    QCOMPARE(window.Image1->size(), QSize(genislik - 40, 73));
    // A double-click on the picture maximises the window.
    QTest::mouseDClick(window.Image1, Qt::LeftButton);
    QVERIFY(window.windowState() & Qt::WindowMaximized);
}

void TestYardimcilar::productPicture()
{
    platform::ScriptedScope scripted;
    Pencere opener;
    QVERIFY(QDir().mkpath(programPath(QStringLiteral("UrunResim"))));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(urunResmiYolu(QStringLiteral("8690000000012")), "JPG"));

    QSize shown;
    // Runs in place of the modal loop: it records the size of the pixmap the window got, then
    // rejects it so the call returns without a user.
    scripted->onModal = [&shown](QDialog *dialog) {
        auto *window = qobject_cast<TamEkran *>(dialog);
        QVERIFY(window);
        shown = window->Image1->pixmap().size();
        dialog->reject();
    };
    // True means the window was opened; the 30 x 20 pixmap shows the picture is handed over at its
    // own size, whatever the label's size.
    QVERIFY(TamEkran::urunResminiGoster(&opener, QStringLiteral("8690000000012")));
    QCOMPARE(scripted->modalCount, 1);
    QCOMPARE(shown, QSize(30, 20));
    // No picture file: nothing opens, the caller shows its placeholder.
    QVERIFY(!TamEkran::urunResminiGoster(&opener, QStringLiteral("123")));
    // "123" has no file and "../data" is no plain name, so neither opens a window and modalCount
    // stays at 1.
    QVERIFY(!TamEkran::urunResminiGoster(&opener, QStringLiteral("../data")));
    QCOMPARE(scripted->modalCount, 1);
}

void TestYardimcilar::productPicturePath_data()
{
    QTest::addColumn<QString>("barkod");
    QTest::addColumn<bool>("inside");
    // Plain names map into UrunResim; an empty name, a parent folder, slashes of either kind and
    // absolute paths all give the empty text.
    QTest::newRow("barcode") << "8690000000012" << true;
    QTest::newRow("letters and digits") << "ELMA1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("climbing out") << "../../etc/passwd" << false;
    QTest::newRow("back slash") << "..\\data" << false;
    QTest::newRow("absolute") << "/tmp/x" << false;
}

void TestYardimcilar::productPicturePath()
{
    QFETCH(QString, barkod);
    QFETCH(bool, inside);
    const QString path = urunResmiYolu(barkod);
    if (!inside) {
        QCOMPARE(path, QString());
        return;
    }
    // For example "ELMA1" gives <home>/UrunResim/ELMA1.jpg.
    QCOMPARE(path,
             QDir(m_home->path()).filePath(QStringLiteral("UrunResim/") + barkod + QStringLiteral(".jpg")));
}

void TestYardimcilar::storedColours_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QColor>("color");
    // The number holds blue, green and red from its high byte to its low byte: 8454016 is
    // 0x80FF80, so red 128, green 255, blue 128. Negative numbers and numbers above 0xFFFFFF give
    // an invalid colour.
    QTest::newRow("light green") << "8454016" << QColor(128, 255, 128);
    QTest::newRow("red is the low byte") << "255" << QColor(255, 0, 0);
    QTest::newRow("blue is the high byte") << "16711680" << QColor(0, 0, 255);
    QTest::newRow("dark teal") << "8421376" << QColor(0, 128, 128);
    QTest::newRow("white") << "16777215" << QColor(255, 255, 255);
    QTest::newRow("black") << "0" << QColor(0, 0, 0);
    QTest::newRow("blanks") << " 255 " << QColor(255, 0, 0);
    QTest::newRow("system colour") << "-2147483633" << QColor();
    QTest::newRow("too large") << "16777216" << QColor();
    QTest::newRow("text") << "KIRMIZI" << QColor();
    QTest::newRow("empty") << "" << QColor();
}

void TestYardimcilar::storedColours()
{
    QFETCH(QString, number);
    QFETCH(QColor, color);
    // Valid colours turn back into the same number with no blanks, which checks vbRengiMetni as
    // the inverse.
    QCOMPARE(vbRengi(number), color);
    if (color.isValid())
        QCOMPARE(vbRengiMetni(color), number.trimmed());

    QWidget window;
    // An invalid colour leaves the window's palette as a fresh widget has it.
    pencereyiBoya(&window, vbRengi(number));
    if (color.isValid())
        QCOMPARE(window.palette().color(QPalette::Window), color);
    else
        QCOMPARE(window.palette().color(QPalette::Window), QWidget().palette().color(QPalette::Window));
}

QTEST_MAIN(TestYardimcilar)
#include "tst_yardimcilar.moc"
