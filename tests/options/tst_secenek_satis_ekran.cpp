#include "options/secenek_satis_ekran.h"
#include "platform/scripted.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "till/anaform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/renk.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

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
    void failedWriteSaysSo_data();
    void failedWriteSaysSo();
    void windowPaintedWithInterfaceColour();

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

QTEST_MAIN(TestSecenekSatisEkran)
#include "tst_secenek_satis_ekran.moc"
