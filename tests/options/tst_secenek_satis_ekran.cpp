#include "options/secenek_satis_ekran.h"
#include "platform/scripted.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "till/anaform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/renk.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

class TestSecenekSatisEkran : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void colourReachesTill_data();
    void colourReachesTill();
    void fontReachesTill();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void backgroundPictureStoredAsJpeg_data();
    void backgroundPictureStoredAsJpeg();
    void photoStoredAtScreenSize_data();
    void photoStoredAtScreenSize();
    void storedPictureShownAtScreenSize_data();
    void storedPictureShownAtScreenSize();
    void changedPictureReadAgain_data();
    void changedPictureReadAgain();
    void failedWriteSaysSo_data();
    void failedWriteSaysSo();
    void windowPaintedWithInterfaceColour();
    void fixedFrameWithoutCaption();

private:
    QStringList renkler() const
    {
        return m_folder->rows(QStringLiteral("SELECT anaformcolor, listviewcolor FROM RENKLER")).value(0);
    }
    QStringList fontlar() const
    {
        return m_folder
            ->rows(QStringLiteral(
                "SELECT FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru "
                "FROM FONTS WHERE font_id = 'fontayar'"))
            .value(0);
    }
};

void TestSecenekSatisEkran::colourReachesTill_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QColor>("renk");
    QTest::addColumn<int>("sutun"); // 0 anaformcolor, 1 listviewcolor
    QTest::newRow("interface colour") << QStringLiteral("jcbutton3") << QColor(0x12, 0x34, 0x56) << 0;
    QTest::newRow("list colour") << QStringLiteral("jcbutton1") << QColor(0xC0, 0xFF, 0x80) << 1;
}

void TestSecenekSatisEkran::colourReachesTill()
{
    QFETCH(QString, dugme);
    QFETCH(QColor, renk);
    QFETCH(int, sutun);
    const QStringList once = renkler();

    (*m_platform)->colors.enqueue(renk);
    {
        secenek_satis_ekran pencere;
        pencere.findChild<Dugme *>(dugme)->click();
    }
    QVERIFY((*m_platform)->boxes.isEmpty());
    const QStringList sonra = renkler();
    // Stored as the old colour number (blue in the high byte), the other column untouched.
    QCOMPARE(sonra.value(sutun), QString::number(renk.blue() * 65536 + renk.green() * 256 + renk.red()));
    QCOMPARE(sonra.value(1 - sutun), once.value(1 - sutun));

    anaform kasa;
    kasa.RenkOku();
    const QColor okunan =
        sutun == 0 ? kasa.palette().color(QPalette::Window) : kasa.ListView1->palette().color(QPalette::Base);
    QCOMPARE(okunan, renk);
}

void TestSecenekSatisEkran::fontReachesTill()
{
    QFont yazi(QStringLiteral("DejaVu Serif"));
    yazi.setPointSizeF(9.75);
    yazi.setBold(true);
    yazi.setItalic(false);
    yazi.setUnderline(true);
    yazi.setStrikeOut(false);
    (*m_platform)->fonts.enqueue(yazi);
    (*m_platform)->fontColors.enqueue(QColor(0x12, 0x34, 0x56));
    {
        secenek_satis_ekran pencere;
        pencere.jcbutton2->click();
    }
    QCOMPARE(fontlar(),
             (QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("9,75"), QStringLiteral("True"),
                          QStringLiteral("False"), QStringLiteral("True"), QStringLiteral("False")}));
    // The font's colour is kept as a colour number, like the other colours.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT Color FROM FONTS WHERE font_id = 'fontayar'")),
             QString::number(0x56 * 65536 + 0x34 * 256 + 0x12));

    anaform kasa;
    kasa.FontOku();
    const QFont liste = kasa.ListView1->font();
    QCOMPARE(liste.family(), yazi.family());
    QCOMPARE(liste.pointSizeF(), 9.75);
    QVERIFY(liste.bold());
    QVERIFY(!liste.italic());
    QVERIFY(liste.underline());
    QVERIFY(!liste.strikeOut());
}

void TestSecenekSatisEkran::cancelChangesNothing_data()
{
    // A dialog cancelled, or left with "Tamam" without a change: the stored colour or font stays
    // as the shop had it (each dialog opens on it).
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<bool>("tamam");
    for (const char *ad : {"jcbutton1", "jcbutton2", "jcbutton3", "jcbutton4"})
        QTest::newRow(ad) << QString::fromLatin1(ad) << false;
    QTest::newRow("list colour, Tamam") << QStringLiteral("jcbutton1") << true;
    QTest::newRow("list font, Tamam") << QStringLiteral("jcbutton2") << true;
    QTest::newRow("interface colour, Tamam") << QStringLiteral("jcbutton3") << true;
}

void TestSecenekSatisEkran::cancelChangesNothing()
{
    QFETCH(QString, dugme);
    QFETCH(bool, tamam);
    m_folder->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = '1193046', listviewcolor = '8421631'"));
    m_folder->exec(QStringLiteral("UPDATE FONTS SET FontName = 'DejaVu Serif', FontSize = '13,5', "
                                  "FontBold = 'True', FontItalic = 'True', FontUnderline = 'True', "
                                  "FontStrikethru = 'False', Color = '255'"));
    const QStringList renkOnce = renkler();
    const QStringList fontOnce = fontlar();
    const QString fontRengi = QStringLiteral("SELECT Color FROM FONTS");
    (*m_platform)->unchangedOk = tamam;
    {
        secenek_satis_ekran pencere;
        pencere.findChild<Dugme *>(dugme)->click();
    }
    QCOMPARE(renkler(), renkOnce);
    QCOMPARE(fontlar(), fontOnce);
    if (dugme == QLatin1String("jcbutton2")) {
        // The font dialog opened on every stored field.
        QCOMPARE((*m_platform)->fontStarts.size(), 1);
        const QFont acilis = (*m_platform)->fontStarts.first();
        QCOMPARE(acilis.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(acilis.pointSizeF(), 13.5);
        QVERIFY(acilis.bold() && acilis.italic() && acilis.underline() && !acilis.strikeOut());
    }
    QCOMPARE(m_folder->value(fontRengi), QStringLiteral("255"));
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Larkaplan.jpg"))));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestSecenekSatisEkran::backgroundPictureStoredAsJpeg_data()
{
    QTest::addColumn<QString>("kaynak");
    QTest::newRow("bmp") << QStringLiteral("kaynak.bmp");
    QTest::newRow("jpg") << QStringLiteral("kaynak.jpg");
}

void TestSecenekSatisEkran::backgroundPictureStoredAsJpeg()
{
    QFETCH(QString, kaynak);
    // An earlier picture is replaced by the new one.
    QImage eski(10, 10, QImage::Format_RGB32);
    eski.fill(Qt::red);
    QVERIFY(eski.save(m_folder->file(QStringLiteral("Larkaplan.jpg")), "JPEG"));

    QImage resim(64, 48, QImage::Format_RGB32);
    resim.fill(QColor(0, 0, 200));
    const QString yol = m_folder->file(kaynak);
    QVERIFY(resim.save(yol));
    (*m_platform)->fileNames.enqueue(yol);
    {
        secenek_satis_ekran pencere;
        pencere.jcbutton4->click();
    }
    QVERIFY((*m_platform)->boxes.isEmpty());
    QImageReader okuyucu(m_folder->file(QStringLiteral("Larkaplan.jpg")));
    okuyucu.setDecideFormatFromContent(true);
    QCOMPARE(okuyucu.format(), QByteArray("jpeg"));
    QCOMPARE(okuyucu.size(), QSize(64, 48));

    anaform kasa;
    kasa.ArkaPlanDegistir();
    const QBrush zemin = kasa.ListView1->viewport()->palette().brush(QPalette::Base);
    QCOMPARE(zemin.texture().size(), QSize(64, 48));
}

namespace {

// A grey JPEG of any size whose file stays small: one shade, each 8 x 8 block coded in two bits
// (a baseline JPEG with one-code tables), written here because no encoder makes a photo of
// 20000 x 20000 without holding it whole.
QByteArray tekRenkJpeg(const QSize &boyut)
{
    QByteArray j;
    const auto parca = [&j](quint8 isaret, const QByteArray &icerik) {
        const int uzunluk = int(icerik.size()) + 2;
        j.append(char(0xff)).append(char(isaret)).append(char(uzunluk >> 8)).append(char(uzunluk & 0xff));
        j.append(icerik);
    };
    j.append("\xff\xd8", 2);
    parca(0xdb, QByteArray(1, 0) + QByteArray(64, 1));
    QByteArray sof(1, 8);
    sof.append(char(boyut.height() >> 8)).append(char(boyut.height() & 0xff));
    sof.append(char(boyut.width() >> 8)).append(char(boyut.width() & 0xff));
    sof.append("\x01\x01\x11\x00", 4);
    parca(0xc0, sof);
    QByteArray tablolar;
    for (char sinif : {'\x00', '\x10'}) // one code, "0": a DC difference of 0, an end of block
        tablolar.append(sinif).append('\x01').append(QByteArray(15, 0)).append('\x00');
    parca(0xc4, tablolar);
    parca(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6));
    const qint64 bitler = 2 * qint64((boyut.width() + 7) / 8) * ((boyut.height() + 7) / 8);
    j.append(QByteArray(bitler / 8, 0));
    if (bitler % 8)
        j.append(char(0xff >> (bitler % 8)));
    j.append("\xff\xd9", 2);
    return j;
}

// A progressive JPEG of any size whose file stays small: three components, none of them
// subsampled, coded in one scan of their first coefficients with a one-code table (three bits a
// group of blocks). Its decoder keeps two bytes of every coefficient of every component whatever
// size it decodes to: 600 MB for 10000 x 10000.
QByteArray asamaliJpeg(const QSize &boyut)
{
    QByteArray j;
    const auto parca = [&j](quint8 isaret, const QByteArray &icerik) {
        const int uzunluk = int(icerik.size()) + 2;
        j.append(char(0xff)).append(char(isaret)).append(char(uzunluk >> 8)).append(char(uzunluk & 0xff));
        j.append(icerik);
    };
    j.append("\xff\xd8", 2);
    parca(0xdb, QByteArray(1, 0) + QByteArray(64, 1));
    QByteArray sof(1, 8);
    sof.append(char(boyut.height() >> 8)).append(char(boyut.height() & 0xff));
    sof.append(char(boyut.width() >> 8)).append(char(boyut.width() & 0xff));
    sof.append("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    parca(0xc2, sof);
    parca(0xc4, QByteArray("\x00\x01", 2) + QByteArray(15, 0) + QByteArray(1, 0));
    parca(0xda, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 10));
    const qint64 bitler = 3 * qint64((boyut.width() + 7) / 8) * ((boyut.height() + 7) / 8);
    j.append(QByteArray(bitler / 8, 0));
    if (bitler % 8)
        j.append(char(0xff >> (bitler % 8)));
    j.append("\xff\xd9", 2);
    return j;
}

// A camera's JPEG of the picture with the orientation tag that turns it a quarter clockwise
// (EXIF orientation 6), the pixels left as the sensor took them.
QByteArray dondurulmusJpeg(const QImage &resim)
{
    QByteArray j;
    QBuffer tampon(&j);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 90);
    const QByteArray exif =
        QByteArray("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    const int uzunluk = int(exif.size()) + 2;
    j.insert(2, QByteArray("\xff\xe1", 2) + char(uzunluk >> 8) + char(uzunluk & 0xff) + exif);
    return j;
}

// A JPEG whose header says 9000 x 9000 over the data of a photo of 100 x 100: what it lacks would
// be decoded as plain grey.
QByteArray yalanJpeg(const QImage &kucuk, const QSize &boyut)
{
    QByteArray j;
    QBuffer tampon(&j);
    tampon.open(QIODevice::WriteOnly);
    kucuk.save(&tampon, "JPEG", 90);
    const qsizetype sof = j.indexOf("\xff\xc0");
    if (sof < 0)
        return {};
    j[sof + 5] = char(boyut.height() >> 8);
    j[sof + 6] = char(boyut.height() & 0xff);
    j[sof + 7] = char(boyut.width() >> 8);
    j[sof + 8] = char(boyut.width() & 0xff);
    return j;
}

// A photo in four quarters: red, blue on top, green, yellow below; with spots of every colour in
// each, so that its JPEG holds some hundred kilobytes at least (a till that reads it again reads
// them all).
QImage dortRenkliFoto(const QSize &boyut)
{
    QImage foto(boyut, QImage::Format_RGB888);
    const int w = boyut.width() / 2, h = boyut.height() / 2;
    QPainter p(&foto);
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, boyut.width() - w, h, Qt::blue);
    p.fillRect(0, h, w, boyut.height() - h, Qt::green);
    p.fillRect(w, h, boyut.width() - w, boyut.height() - h, Qt::yellow);
    for (int y = 0; y < boyut.height(); y += 16)
        for (int x = (y / 16) % 3 * 8; x < boyut.width(); x += 48)
            foto.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, (x ^ y) & 0xff));
    return foto;
}

// Bytes this process has read from files so far, as the kernel counts them.
qint64 okunanBaytlar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : io.readAll().split('\n')) {
        if (satir.startsWith("rchar:"))
            return satir.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// This process's resident memory (VmRSS) or its peak (VmHWM), in bytes.
qint64 bellek(const char *alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        if (satir.startsWith(alan))
            return satir.mid(int(qstrlen(alan))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// The peak of resident memory brought down to what is resident now.
bool tepeyiSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

QSize ekranBoyu()
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    return (QSizeF(ekran->size()) * ekran->devicePixelRatio()).toSize();
}

// The background the till's list shows now.
QPixmap kasaArkaPlani(const anaform &kasa)
{
    return kasa.ListView1->viewport()->palette().brush(QPalette::Base).texture();
}

// The till shown and activated, as after the sign-in.
void kasayiAc(anaform &kasa)
{
    kasa.resize(1280, 760);
    kasa.show();
    QApplication::setActiveWindow(&kasa);
    QVERIFY(QTest::qWaitForWindowActive(&kasa));
}

// The till active again after a window opened from it closes.
void kasayaDon(anaform &kasa)
{
    QDialog pencere;
    kasa.modalAc(&pencere);
}

} // namespace

void TestSecenekSatisEkran::photoStoredAtScreenSize_data()
{
    // A shop's photo as the background: stored no larger than the screen, its proportions and
    // picture kept, or refused with its size named.
    QTest::addColumn<QString>("tur"); // photo, over the limit, lying header, progressive
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<bool>("kabul");
    QTest::newRow("4000 x 3000") << QStringLiteral("foto") << QSize(4000, 3000) << true;
    QTest::newRow("8000 x 6000") << QStringLiteral("foto") << QSize(8000, 6000) << true;
    QTest::newRow("20000 x 20000") << QStringLiteral("sinir") << QSize(20000, 20000) << false;
    // Refused as a PNG whose header lies so is: the data cannot hold the picture.
    QTest::newRow("header 9000 x 9000 over the data of 100 x 100")
        << QStringLiteral("yalan") << QSize(9000, 9000) << false;
    // Within the pixels, but decoded only by keeping 600 MB of coefficients.
    QTest::newRow("progressive 10000 x 10000") << QStringLiteral("asamali") << QSize(10000, 10000) << false;
}

void TestSecenekSatisEkran::photoStoredAtScreenSize()
{
    QFETCH(QString, tur);
    QFETCH(QSize, boyut);
    QFETCH(bool, kabul);
    const QString yol = m_folder->file(QStringLiteral("foto.jpg"));
    if (tur != QLatin1String("foto") && tur != QLatin1String("sinir")) {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tur == QLatin1String("yalan") ? yalanJpeg(dortRenkliFoto(QSize(100, 100)), boyut)
                                              : asamaliJpeg(boyut));
    } else if (kabul) {
        // A camera's JPEG, red on the left half and blue on the right.
        QImage foto(boyut, QImage::Format_RGB888);
        foto.fill(Qt::red);
        QPainter(&foto).fillRect(
            QRect(boyut.width() / 2, 0, boyut.width() - boyut.width() / 2, boyut.height()), Qt::blue);
        QVERIFY(foto.save(yol, "JPEG", 90));
    } else {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tekRenkJpeg(boyut));
    }
    QCOMPARE(QImageReader(yol).size(), boyut);
    (*m_platform)->fileNames.enqueue(yol);
    {
        secenek_satis_ekran pencere;
        pencere.jcbutton4->click();
    }
    const QString saklanan = m_folder->file(QStringLiteral("Larkaplan.jpg"));
    if (!kabul) {
        QCOMPARE((*m_platform)->boxes.size(), 1);
        const QString metin = (*m_platform)->lastBoxText();
        QVERIFY2(metin.contains(QStringLiteral("%1 × %2").arg(boyut.width()).arg(boyut.height())),
                 qPrintable(metin));
        if (tur == QLatin1String("asamali"))
            QVERIFY2(metin.contains(QStringLiteral("AŞAMALI")), qPrintable(metin));
        QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
        QVERIFY(!QFile::exists(saklanan));
        return;
    }
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->lastBoxText()));
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const QSize ekranBoyu = (QSizeF(ekran->size()) * ekran->devicePixelRatio()).toSize();
    QImageReader okuyucu(saklanan);
    okuyucu.setDecideFormatFromContent(true);
    QCOMPARE(okuyucu.format(), QByteArray("jpeg"));
    const QSize s = okuyucu.size();
    // No larger than the screen, as large as the screen lets it be, its proportions kept.
    QVERIFY2(s.width() <= ekranBoyu.width() && s.height() <= ekranBoyu.height(),
             qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height())));
    QVERIFY(s.width() == ekranBoyu.width() || s.height() == ekranBoyu.height());
    QVERIFY(std::abs(double(s.width()) / s.height() - double(boyut.width()) / boyut.height()) < 0.01);
    const QImage resim = okuyucu.read();
    QVERIFY(!resim.isNull());
    const QColor sol = resim.pixelColor(s.width() / 4, s.height() / 2);
    const QColor sag = resim.pixelColor(3 * s.width() / 4, s.height() / 2);
    QVERIFY2(sol.red() > 200 && sol.blue() < 60, qPrintable(sol.name()));
    QVERIFY2(sag.blue() > 200 && sag.red() < 60, qPrintable(sag.name()));
}

void TestSecenekSatisEkran::storedPictureShownAtScreenSize_data()
{
    // A Larkaplan.jpg the appearance window did not write (an older version's, one copied in by
    // hand or put back by a restore): the till shows it no larger than the screen and reads it
    // once, or shows none and goes on without a box.
    QTest::addColumn<QString>("tur"); // photo, turned photo, over the limit, damaged, lying, progressive
    QTest::addColumn<QSize>("boyut");
    QTest::newRow("4000 x 3000") << QStringLiteral("foto") << QSize(4000, 3000);
    // Taken with the camera upright: stored 4000 x 3000 on its side, shown 3000 x 4000.
    QTest::newRow("4000 x 3000, turned by its orientation tag")
        << QStringLiteral("dondu") << QSize(4000, 3000);
    QTest::newRow("6000 x 4000") << QStringLiteral("foto") << QSize(6000, 4000);
    QTest::newRow("8000 x 6000") << QStringLiteral("foto") << QSize(8000, 6000);
    QTest::newRow("20000 x 20000") << QStringLiteral("sinir") << QSize(20000, 20000);
    QTest::newRow("damaged") << QStringLiteral("bozuk") << QSize(4000, 3000);
    QTest::newRow("header 9000 x 9000 over the data of 100 x 100")
        << QStringLiteral("yalan") << QSize(9000, 9000);
    QTest::newRow("progressive 10000 x 10000") << QStringLiteral("asamali") << QSize(10000, 10000);
}

void TestSecenekSatisEkran::storedPictureShownAtScreenSize()
{
    QFETCH(QString, tur);
    QFETCH(QSize, boyut);
    const QString yol = m_folder->file(QStringLiteral("Larkaplan.jpg"));
    const bool dondu = tur == QLatin1String("dondu");
    if (tur != QLatin1String("foto") && tur != QLatin1String("bozuk")) {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tur == QLatin1String("sinir")   ? tekRenkJpeg(boyut)
                : tur == QLatin1String("yalan") ? yalanJpeg(dortRenkliFoto(QSize(100, 100)), boyut)
                : tur == QLatin1String("dondu") ? dondurulmusJpeg(dortRenkliFoto(boyut))
                                                : asamaliJpeg(boyut));
    } else {
        QVERIFY(dortRenkliFoto(boyut).save(yol, "JPEG", 90));
    }
    if (tur == QLatin1String("bozuk")) {
        // The file's first kilobyte overwritten: the rest of the photo is there, its header is not.
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(1024, '\x5a'));
    }
    const qint64 dosyaBoyu = QFileInfo(yol).size();

    anaform kasa;
    QVERIFY(tepeyiSifirla());
    const qint64 bellekOnce = bellek("VmRSS:");
    const qint64 once = okunanBaytlar();
    kasayiAc(kasa);
    const qint64 ilkDonus = okunanBaytlar();
    const qint64 tepe = bellek("VmHWM:") - bellekOnce;
    const QPixmap ilk = kasaArkaPlani(kasa);
    kasayaDon(kasa);
    const qint64 ikinciDonus = okunanBaytlar();
    QVERIFY(once >= 0);
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->lastBoxText()));

    if (tur != QLatin1String("foto") && !dondu) {
        QVERIFY(kasaArkaPlani(kasa).isNull());
        // Never decoded: the header alone was read, not the file's bytes, and the memory of the
        // decoder's work was never taken.
        if (tur == QLatin1String("sinir") || tur == QLatin1String("asamali")) {
            QVERIFY2(ikinciDonus - once < dosyaBoyu / 4,
                     qPrintable(QStringLiteral("%1 of %2 bytes").arg(ikinciDonus - once).arg(dosyaBoyu)));
            QVERIFY2(bellekOnce > 0 && tepe < 100 * 1024 * 1024,
                     qPrintable(QStringLiteral("peak +%1 MB").arg(tepe >> 20)));
        }
        return;
    }

    // The whole file was read once, at the first activation; the second read nothing of it and
    // kept the picture it had.
    QVERIFY2(ilkDonus - once >= dosyaBoyu,
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(ilkDonus - once).arg(dosyaBoyu)));
    QVERIFY2(ikinciDonus - ilkDonus < dosyaBoyu / 4,
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(ikinciDonus - ilkDonus).arg(dosyaBoyu)));
    const QPixmap resim = kasaArkaPlani(kasa);
    QCOMPARE(resim.cacheKey(), ilk.cacheKey());
    // Decoded at a fraction of its size: the whole photo (four bytes a pixel) was never in memory,
    // not even half of it.
    const qint64 butun = qint64(boyut.width()) * boyut.height() * 4;
    QVERIFY2(bellekOnce > 0 && tepe < butun / 2,
             qPrintable(QStringLiteral("peak +%1 MB, whole photo %2 MB").arg(tepe >> 20).arg(butun >> 20)));

    // As large as the screen lets it be, its proportions kept, the way round it is shown.
    const QSize beklenen = (dondu ? boyut.transposed() : boyut).scaled(ekranBoyu(), Qt::KeepAspectRatio);
    QCOMPARE(resim.size(), beklenen);

    // The list as drawn shows each quarter of the photo where the screen-sized picture has it.
    QVERIFY(QTest::qWaitForWindowExposed(&kasa));
    const QImage goruntu = kasa.ListView1->viewport()->grab().toImage();
    // A quarter turn clockwise brings the lower left quarter to the top left.
    const int w = beklenen.width() / 2, h = beklenen.height() / 2;
    const QList<std::pair<QRect, QColor>> ceyrekler{
        {QRect(0, 0, w, h), dondu ? Qt::green : Qt::red},
        {QRect(w, 0, beklenen.width() - w, h), dondu ? Qt::red : Qt::blue},
        {QRect(0, h, w, beklenen.height() - h), dondu ? Qt::yellow : Qt::green},
        {QRect(w, h, beklenen.width() - w, beklenen.height() - h), dondu ? Qt::blue : Qt::yellow}};
    int gorunen = 0;
    for (const auto &[ceyrek, renk] : ceyrekler) {
        const QRect alan = ceyrek.intersected(goruntu.rect());
        if (alan.width() < 12 || alan.height() < 12)
            continue;
        ++gorunen;
        const QPoint orta = alan.center();
        QVERIFY2(yakinPikselSayisi(goruntu, QRect(orta - QPoint(2, 2), QSize(5, 5)), renk) == 25,
                 qPrintable(QStringLiteral("%1,%2: %3")
                                .arg(orta.x())
                                .arg(orta.y())
                                .arg(goruntu.pixelColor(orta).name())));
    }
    // The list shows three quarters at least: the whole photo would show its red corner alone.
    QVERIFY2(gorunen >= 3, qPrintable(QStringLiteral("list %1x%2, picture %3x%4")
                                          .arg(goruntu.width())
                                          .arg(goruntu.height())
                                          .arg(beklenen.width())
                                          .arg(beklenen.height())));
}

void TestSecenekSatisEkran::changedPictureReadAgain_data()
{
    // Another picture in the file's place after the till has shown the first: the next return to
    // the till shows it.
    QTest::addColumn<QString>("nasil");
    QTest::newRow("written over") << QStringLiteral("ustune");
    // A restore puts back another file of the same length and the same modification time.
    QTest::newRow("restored, same size and time") << QStringLiteral("geriyukle");
}

void TestSecenekSatisEkran::changedPictureReadAgain()
{
    QFETCH(QString, nasil);
    const QString yol = m_folder->file(QStringLiteral("Larkaplan.jpg"));
    const auto jpeg = [](const QColor &renk) {
        QImage resim(640, 480, QImage::Format_RGB32);
        resim.fill(renk);
        QByteArray baytlar;
        QBuffer tampon(&baytlar);
        tampon.open(QIODevice::WriteOnly);
        resim.save(&tampon, "JPEG", 90);
        return baytlar;
    };
    QByteArray kirmizi = jpeg(Qt::red), mavi = jpeg(Qt::blue);
    if (nasil == QLatin1String("geriyukle")) {
        // Bytes after a JPEG's end are no part of its picture.
        const qsizetype boy = std::max(kirmizi.size(), mavi.size());
        kirmizi.append(QByteArray(boy - kirmizi.size(), '\0'));
        mavi.append(QByteArray(boy - mavi.size(), '\0'));
    } else {
        mavi.append(QByteArray(100, '\0'));
    }
    const auto yaz = [](const QString &dosya, const QByteArray &baytlar) {
        QFile f(dosya);
        return f.open(QIODevice::WriteOnly) && f.write(baytlar) == baytlar.size();
    };
    QVERIFY(yaz(yol, kirmizi));

    anaform kasa;
    kasayiAc(kasa);
    QCOMPARE(kasaArkaPlani(kasa).toImage().pixelColor(5, 5).red() > 200, true);

    if (nasil == QLatin1String("geriyukle")) {
        const QString gecici = m_folder->file(QStringLiteral("geri.tmp"));
        QVERIFY(yaz(gecici, mavi));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(yol).constData(), &st) == 0);
        const timespec zamanlar[2] = {st.st_atim, st.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(gecici).constData(), zamanlar, 0) == 0);
        QVERIFY(::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(yol).constData()) == 0);
        QCOMPARE(QFileInfo(yol).size(), kirmizi.size());
    } else {
        QVERIFY(yaz(yol, mavi));
    }
    kasayaDon(kasa);
    const QColor renk = kasaArkaPlani(kasa).toImage().pixelColor(5, 5);
    QVERIFY2(renk.blue() > 200 && renk.red() < 60, qPrintable(renk.name()));
}

void TestSecenekSatisEkran::failedWriteSaysSo_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("bozulan"); // what the fixture breaks
    QTest::addColumn<QString>("mesaj");
    // A table that is gone cannot be read for the dialog to open on: the read says so, and
    // no dialog opens. One that refuses the write says so after the choice.
    const QString okunamadi = QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA");
    QTest::newRow("colour table gone")
        << QStringLiteral("jcbutton3") << QStringLiteral("RENKLER") << okunamadi;
    QTest::newRow("font table gone") << QStringLiteral("jcbutton2") << QStringLiteral("FONTS") << okunamadi;
    QTest::newRow("colour write refused")
        << QStringLiteral("jcbutton3") << QStringLiteral("RENKLER yazılamaz")
        << QStringLiteral("RENK KAYDEDİLEMEDİ");
    QTest::newRow("font write refused") << QStringLiteral("jcbutton2") << QStringLiteral("FONTS yazılamaz")
                                        << QStringLiteral("YAZI TİPİ KAYDEDİLEMEDİ");
    QTest::newRow("picture not writable") << QStringLiteral("jcbutton4") << QStringLiteral("Larkaplan.jpg")
                                          << QStringLiteral("ARKA PLAN RESMİ KAYDEDİLEMEDİ");
    QTest::newRow("not a picture") << QStringLiteral("jcbutton4") << QStringLiteral("bozuk.jpg")
                                   << QStringLiteral("SEÇİLEN DOSYA BİR RESİM OLARAK AÇILAMADI.");
}

void TestSecenekSatisEkran::failedWriteSaysSo()
{
    QFETCH(QString, dugme);
    QFETCH(QString, bozulan);
    QFETCH(QString, mesaj);
    (*m_platform)->colors.enqueue(QColor(1, 2, 3));
    QFont yazi(QStringLiteral("DejaVu Sans"));
    (*m_platform)->fonts.enqueue(yazi);
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(Qt::green);
    const QString kaynak = m_folder->file(QStringLiteral("kaynak.bmp"));
    QVERIFY(resim.save(kaynak));

    if (bozulan == QLatin1String("Larkaplan.jpg")) {
        // A folder in the file's place: the JPEG cannot be written.
        QVERIFY(QDir(m_folder->path()).mkdir(bozulan));
        (*m_platform)->fileNames.enqueue(kaynak);
    } else if (bozulan == QLatin1String("bozuk.jpg")) {
        QFile f(m_folder->file(bozulan));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bu bir resim degil");
        f.close();
        (*m_platform)->fileNames.enqueue(f.fileName());
    }
    {
        secenek_satis_ekran pencere;
        if (bozulan == QLatin1String("RENKLER") || bozulan == QLatin1String("FONTS"))
            QVERIFY(m_folder->exec(QStringLiteral("DROP TABLE ") + bozulan));
        if (bozulan.endsWith(QStringLiteral(" yazılamaz"))) {
            const QString tablo = bozulan.section(QLatin1Char(' '), 0, 0);
            QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER yazilamaz BEFORE UPDATE ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'yazılamaz'); END")
                                       .arg(tablo)));
        }
        pencere.findChild<Dugme *>(dugme)->click();
    }
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(mesaj), qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
    QVERIFY(!QFileInfo(m_folder->file(QStringLiteral("Larkaplan.jpg"))).isFile());
}

void TestSecenekSatisEkran::windowPaintedWithInterfaceColour()
{
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = ?"),
                           {vbRengiMetni(QColor(10, 20, 30))}));
    secenek_satis_ekran pencere;
    QCOMPARE(pencere.palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(pencere.Label14->text(), QStringLiteral("RENK SEÇENEKLERİ"));
}

void TestSecenekSatisEkran::fixedFrameWithoutCaption()
{
    // A fixed single border with only a close box, and nothing written in the title bar: not even
    // the program's name, which the window system writes in place of an empty title.
    secenek_satis_ekran pencere;
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QCOMPARE(sabitCerceveKusurlari(&pencere), QStringList());
    const QString baslik = pencere.windowHandle()->title();
    QVERIFY(!baslik.isEmpty());
    QVERIFY2(baslik.trimmed().isEmpty(), qPrintable(baslik));
}

QTEST_MAIN(TestSecenekSatisEkran)
#include "tst_secenek_satis_ekran.moc"
