// The stored colours and the till's font without a window: what the RENKLER and FONTS rows hold
// after a write (colours as &H00BBGGRR numbers in decimal, sizes with the decimal comma, styles
// as True/False), what a read makes of stored values, and a row that cannot be read leaving the
// colours and the font as they were.

#include "access/renkkayit.h"
#include "data/veribaglanti.h"
#include "tests/support/penceretesti.h"

#include <QFont>
#include <QTest>

class TestRenkKayit : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void renkler();
    void yaziTipi_data();
    void yaziTipi();
    void okunamayanSatir();
};

void TestRenkKayit::renkler()
{
    // A new database: blue window colour 12871732 (&H00C46834), white list.
    QColor arayuz;
    QColor liste;
    QVERIFY(renkleriOku(*m_vb, &arayuz, &liste));
    QCOMPARE(arayuz, QColor(0x34, 0x68, 0xC4));
    QCOMPARE(liste, QColor(Qt::white));
    // Red 10, green 20, blue 30 is stored as 30 * 65536 + 20 * 256 + 10.
    QVERIFY(renkKaydet(*m_vb, QStringLiteral("listviewcolor"), QColor(10, 20, 30)));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT anaformcolor, listviewcolor FROM RENKLER")),
             QVector<QStringList>({{"12871732", "1971210"}}));
    QVERIFY(renkleriOku(*m_vb, &arayuz, &liste));
    QCOMPARE(liste, QColor(10, 20, 30));
    QCOMPARE(arayuz, QColor(0x34, 0x68, 0xC4));
}

void TestRenkKayit::yaziTipi_data()
{
    QTest::addColumn<QString>("boyut"); // FontSize as stored
    QTest::addColumn<QString>("kalin"); // FontBold as stored
    QTest::addColumn<double>("okunan"); // the point size read (the font's own when none)
    QTest::addColumn<bool>("kalinOkunan");
    QTest::newRow("whole points") << "12"
                                  << "True" << 12.0 << true;
    QTest::newRow("decimal comma") << "9,75"
                                   << "False" << 9.75 << false;
    QTest::newRow("minus one is true") << "11"
                                       << "-1" << 11.0 << true;
    QTest::newRow("a size that is no number") << "büyük"
                                              << "1" << 7.0 << true;
    QTest::newRow("a size of zero") << "0"
                                    << "hayır" << 7.0 << false;
}

void TestRenkKayit::yaziTipi()
{
    QFETCH(QString, boyut);
    QFETCH(QString, kalin);
    QFETCH(double, okunan);
    QFETCH(bool, kalinOkunan);
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE FONTS SET FontSize = ?, FontBold = ?"), {boyut, kalin}));
    QFont f(QStringLiteral("Sans"));
    f.setPointSizeF(7);
    QColor renk;
    QVERIFY(yaziTipiOku(*m_vb, &f, &renk));
    QCOMPARE(f.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(f.pointSizeF(), okunan);
    QCOMPARE(f.bold(), kalinOkunan);
    QCOMPARE(renk, QColor(Qt::black));

    // Written back as the row keeps it: comma, True/False, the colour's number.
    QFont yeni(QStringLiteral("DejaVu Serif"));
    yeni.setPointSizeF(10.5);
    yeni.setItalic(true);
    yeni.setStrikeOut(true);
    QVERIFY(yaziTipiKaydet(*m_vb, yeni, QColor(255, 0, 0)));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT FontName, FontSize, FontBold, FontItalic, FontUnderline, "
                                           "FontStrikethru, Color FROM FONTS")),
             QVector<QStringList>({{"DejaVu Serif", "10,5", "False", "True", "False", "True", "255"}}));
}

void TestRenkKayit::okunamayanSatir()
{
    // No row: the colours and the font stay as they were.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM RENKLER")));
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM FONTS")));
    QColor arayuz(Qt::green);
    QVERIFY(!renkleriOku(*m_vb, &arayuz));
    QCOMPARE(arayuz, QColor(Qt::green));
    QFont f(QStringLiteral("Sans"));
    f.setPointSize(8);
    QVERIFY(!yaziTipiOku(*m_vb, &f));
    QCOMPARE(f.family(), QStringLiteral("Sans"));
    QCOMPARE(f.pointSize(), 8);
    // A table that cannot be read: the same, with the reason in a box.
    QVERIFY(m_folder->exec(QStringLiteral("DROP TABLE RENKLER")));
    QVERIFY(!renkleriOku(*m_vb, &arayuz));
    QCOMPARE(arayuz, QColor(Qt::green));
    QCOMPARE((*m_platform)->boxes.size(), 1);
}

QTEST_MAIN(TestRenkKayit)
#include "tst_renkkayit.moc"
