#include "products/urunresmi.h"
#include "tests/support/testfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

// The product picture store: path rule, reading by content, writing, the placeholder.
class TestUrunResmi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void placeholder();
    void writtenAndReadBack();
    void readByContent_data();
    void readByContent();
    void barcodesThatNameNoFile_data();
    void barcodesThatNameNoFile();
    void barcodesWithSigns_data();
    void barcodesWithSigns();
    void unwritableFolder();

private:
    std::unique_ptr<TestFolder> m_folder;
};

static QImage testPicture(QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(20, 40, 220));
    return image;
}

// Pictures are compared by colour at a few points; a JPEG put there by hand keeps colours
// close, not exact.
static bool sameColour(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
}

static QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestUrunResmi::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
}

void TestUrunResmi::cleanup()
{
    m_folder.reset();
}

void TestUrunResmi::placeholder()
{
    const QImage placeholder = yerTutucuResim();
    QVERIFY(!placeholder.isNull());
    QVERIFY(placeholder.width() >= 100);
    // A product without a file shows it, and so does one whose barcode names no file.
    QCOMPARE(urunResmi(QStringLiteral("8690000000012")), placeholder);
    QCOMPARE(urunResmi(QStringLiteral("../data")), placeholder);
    QVERIFY(kayitliUrunResmi(QStringLiteral("8690000000012")).isNull());
}

void TestUrunResmi::writtenAndReadBack()
{
    const QString barkod = QStringLiteral("8690000000012");
    QVERIFY(!QDir(m_folder->file(QStringLiteral("UrunResim"))).exists());
    QVERIFY(urunResmiKaydet(barkod, testPicture()));

    const QString path = m_folder->file(QStringLiteral("UrunResim/8690000000012.jpg"));
    QVERIFY(QFile::exists(path));
    // Bitmap data under the ".jpg" name: "BM", then 24 bits per pixel in the header.
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("BM"));
    QVERIFY(bytes.size() > 30);
    QCOMPARE(int(quint8(bytes.at(28))) | int(quint8(bytes.at(29))) << 8, 24);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("bmp"));

    // The picture comes back as it was written.
    const QImage back = urunResmi(barkod);
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), testPicture());

    // A later product under the same barcode replaces the file.
    QImage green(20, 20, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(urunResmiKaydet(barkod, green));
    QCOMPARE(urunResmi(barkod).size(), QSize(20, 20));
    QCOMPARE(QDir(m_folder->file(QStringLiteral("UrunResim"))).entryList(QDir::Files).size(), 1);

    // Transparent parts go on white, not black.
    QImage clear(10, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QVERIFY(urunResmiKaydet(barkod, clear));
    QCOMPARE(urunResmi(barkod).pixel(5, 5), qRgb(255, 255, 255));
}

void TestUrunResmi::readByContent_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap under .jpg") << QByteArray("BMP");
    QTest::newRow("JPEG put there by hand") << QByteArray("JPG");
    QTest::newRow("PNG under .jpg") << QByteArray("PNG");
}

void TestUrunResmi::readByContent()
{
    QFETCH(QByteArray, format);
    QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("UrunResim"))));
    QVERIFY(testPicture().save(m_folder->file(QStringLiteral("UrunResim/ELMA1.jpg")), format.constData()));
    const QImage back = urunResmi(QStringLiteral("ELMA1"));
    QCOMPARE(back.size(), QSize(64, 48));
    QVERIFY(sameColour(back.pixel(10, 5), qRgb(20, 40, 220)));
}

void TestUrunResmi::barcodesThatNameNoFile_data()
{
    QTest::addColumn<QString>("barkod");
    QTest::newRow("empty") << "";
    QTest::newRow("climbing out") << "../data";
    QTest::newRow("separator") << "a/b";
    QTest::newRow("back slash") << "..\\x";
    QTest::newRow("absolute") << "/tmp/x";
    QTest::newRow("parent") << "..";
    QTest::newRow("two points inside") << "12..34";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("tab") << "86\t90";
    QTest::newRow("line break") << "8690\n";
    QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("x");
}

void TestUrunResmi::barcodesWithSigns_data()
{
    QTest::addColumn<QString>("barkod");
    QTest::newRow("dash") << "ABC-123";
    QTest::newRow("point") << "12.34";
    QTest::newRow("blank inside") << "86 90";
    QTest::newRow("Turkish letters") << "ÇİĞ-1";
    QTest::newRow("plus and underscore") << "A+B_C";
}

void TestUrunResmi::barcodesWithSigns()
{
    // Codes with signs keep their pictures, each in its own file inside the folder.
    QFETCH(QString, barkod);
    const QString yol = urunResmiYolu(barkod);
    QCOMPARE(QFileInfo(yol).absolutePath(),
             QFileInfo(m_folder->file(QStringLiteral("UrunResim"))).absoluteFilePath());
    QCOMPARE(QFileInfo(yol).fileName(), barkod + QStringLiteral(".jpg"));
    QVERIFY(urunResmiKaydet(barkod, testPicture()));
    QCOMPARE(kayitliUrunResmi(barkod).size(), QSize(64, 48));
    QCOMPARE(QDir(m_folder->file(QStringLiteral("UrunResim"))).entryList(QDir::Files),
             QStringList{barkod + QStringLiteral(".jpg")});
}

void TestUrunResmi::barcodesThatNameNoFile()
{
    QFETCH(QString, barkod);
    QCOMPARE(urunResmiYolu(barkod), QString());
    QVERIFY(!urunResmiKaydet(barkod, testPicture()));
    QCOMPARE(urunResmi(barkod), yerTutucuResim());
    // Nothing was written anywhere in or beside the program folder.
    QVERIFY(!QDir(m_folder->file(QStringLiteral("UrunResim"))).exists());
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("data.jpg"))));
}

void TestUrunResmi::unwritableFolder()
{
    // A file where the folder should be: the picture is skipped, no crash, no message.
    QFile blocker(m_folder->file(QStringLiteral("UrunResim")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!urunResmiKaydet(QStringLiteral("8690000000012"), testPicture()));
    QCOMPARE(urunResmi(QStringLiteral("8690000000012")), yerTutucuResim());
}

QTEST_MAIN(TestUrunResmi)
#include "tst_urunresmi.moc"
