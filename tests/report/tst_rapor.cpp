// The report engine on its own: file format, layout into pages, field references, barcodes.

#include "report/cizim.h"
#include "report/dizgi.h"
#include "report/rapor.h"
#include "report/yazitipi.h"
#include "tests/support/barkodokuyucu.h"
#include "tests/support/raporsablonu.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace rapor;

namespace {

using raporsablonu::memo;

// Builds a Band of the given kind, name and height in millimetres, holding the given objects. Only
// the data band in listeSablonu passes a data set name; every other band leaves veriKumesi empty.
Band band(BandTuru tur, const QString &ad, double yukseklik, QVector<Nesne> nesneler,
          const QString &kume = {})
{
    Band b;
    b.tur = tur;
    b.ad = ad;
    b.yukseklik = yukseklik;
    b.veriKumesi = kume;
    b.nesneler = std::move(nesneler);
    return b;
}

// An A4 list: title 20 mm, page header 8, rows of 5, footer 8, summary 10; 277 mm inside the margins.
Rapor listeSablonu()
{
    Rapor r;
    r.ad = QStringLiteral("liste");
    Sayfa s;
    // Bands go in as title, page header, data, page footer, summary, so index 2 is the data band
    // and index 3 the footer; the cases below reach them by these positions.
    s.bandlar << band(BandTuru::RaporBasligi, QStringLiteral("ReportTitle1"), 20,
                      {memo(QStringLiteral("Baslik"), {0, 0, 190, 10}, QStringLiteral("ÜRÜN LİSTESİ"))})
              << band(BandTuru::SayfaBasligi, QStringLiteral("PageHeader1"), 8,
                      {memo(QStringLiteral("Kolon1"), {0, 0, 40, 8}, QStringLiteral("BARKOD"))})
              << band(BandTuru::AnaVeri, QStringLiteral("MasterData1"), 5,
                      {memo(QStringLiteral("Memo1"), {0, 0, 40, 5}, QStringLiteral("[TABLO_GLR.\"S1\"]")),
                       memo(QStringLiteral("Memo2"), {40, 0, 100, 5}, QStringLiteral("[TABLO_GLR.\"S2\"]"))},
                      QStringLiteral("TABLO_GLR"))
              << band(BandTuru::SayfaAltligi, QStringLiteral("PageFooter1"), 8, {})
              << band(BandTuru::Ozet, QStringLiteral("ReportSummary1"), 10,
                      {memo(QStringLiteral("Toplam"), {0, 0, 60, 10}, QStringLiteral("TOPLAM"))});
    // The footer's page number memo carries only the text "Sayfa "; its sistem value makes the
    // layout finish it, and sayfalaraBolme expects "Sayfa 2 / 3" on the second of three pages.
    Nesne sayfaNo = memo(QStringLiteral("SayfaNo"), {150, 0, 40, 8}, QStringLiteral("Sayfa "));
    sayfaNo.sistem = QStringLiteral("sayfaToplam");
    s.bandlar[3].nesneler << sayfaNo;
    r.sayfalar << s;
    return r;
}

// Returns one data set, TABLO_GLR, with fields S1 and S2. Row i has S1 = 8690000000000 + i and S2
// = "ÜRÜN i", so row 1 is "8690000000001" / "ÜRÜN 1". With adet 0 the set keeps its fields but has
// no rows.
VeriKumeleri satirlar(int adet)
{
    VeriKumesi k;
    k.alanlar = QStringList{QStringLiteral("S1"), QStringLiteral("S2")};
    for (int i = 1; i <= adet; ++i)
        k.satirlar << QStringList{QString::number(8690000000000LL + i), QStringLiteral("ÜRÜN %1").arg(i)};
    return {{QStringLiteral("TABLO_GLR"), k}};
}

// Counts the laid-out items of a page that carry the given name. Each data row adds one Memo1, so
// the count of Memo1 is the number of rows on that page.
int sayi(const HazirSayfa &s, const QString &ad)
{
    return int(
        std::count_if(s.ogeler.begin(), s.ogeler.end(), [&](const HazirOge &o) { return o.ad == ad; }));
}

// Returns the text of the first item with the given name, or an empty string when there is none,
// so a missing item and an empty text compare the same.
QString ogeMetni(const HazirSayfa &s, const QString &ad)
{
    for (const HazirOge &o : s.ogeler)
        if (o.ad == ad)
            return o.metin;
    return {};
}

// Draws a barcode into a 600 × 200 pixel image at 300 dpi (300 / 0.0254 ≈ 11811 dots per metre),
// about 50.8 × 16.9 mm. The white fill leaves only what barkodCiz draws dark, which is what the
// scanner and the dark pixel count in barkod() rely on.
QImage barkodResmi(const QString &tur, const QString &kod)
{
    QImage resim(600, 200, QImage::Format_RGB32);
    resim.setDotsPerMeterX(qRound(300 / 0.0254));
    resim.setDotsPerMeterY(qRound(300 / 0.0254));
    resim.fill(Qt::white);
    QPainter p(&resim);
    barkodCiz(p, QRectF(0, 0, 600, 200), tur, kod, true, Bicim{});
    p.end();
    return resim;
}

} // namespace

// Each private slot is run by QtTest as one case; a slot named with _data fills the rows that the
// slot of the same name without it fetches with QFETCH.
class TestRapor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kaydetVeYukle();
    void bozukDosya();
    void sayfalaraBolme_data();
    void sayfalaraBolme();
    void metinlerOlduguGibi_data();
    void metinlerOlduguGibi();
    void esnekMemoAltindakileriIter();
    void genisRakamlarTamBasilir_data();
    void genisRakamlarTamBasilir();
    void barkod_data();
    void barkod();
    void barkodGecersizseMetinYazilir();
    void ipucsuzKopyaAyniYaziTipi_data();
    void ipucsuzKopyaAyniYaziTipi();
    void pdfMetniKopyaylaAyni();
};

// Saves a template with a connection, a query with stored rows, a styled title, a barcode, a
// picture and an endless page, loads it into a fresh Rapor, and checks that everything comes back
// unchanged.
void TestRapor::kaydetVeYukle()
{
    Rapor r = listeSablonu();
    // The path has a space in it, so the stored file name has to survive as one value.
    r.baglantilar << Baglanti{QStringLiteral("Baglanti"), QStringLiteral("/tmp/a b/FRData.mdb")};
    Sorgu q;
    q.ad = QStringLiteral("tablo_glr");
    q.sql = QStringLiteral("Select * from TABLO_GLR");
    q.kayitlar = satirlar(2).value(QStringLiteral("TABLO_GLR"));
    // A third row of only spaces and one of XML special characters, quotes and a newline; the
    // saved rows must come back exactly as they were.
    q.kayitlar->satirlar << QStringList{QStringLiteral("  "), QStringLiteral("<&>\"'\n")};
    r.sorgular << q;
    Nesne &baslik = r.sayfalar[0].bandlar[0].nesneler[0];
    // Title text with a newline, square brackets, quotes and markup-like characters, all of which
    // must survive saving as plain text.
    baslik.metin = QStringLiteral("İki satır\n[köşeli] \"tırnak\" <b>&amp;");
    baslik.bicim.kalin = true;
    baslik.duz = true;
    baslik.bicim.hizalama = Qt::AlignRight | Qt::AlignBottom;
    baslik.bicim.cerceve = KenarUst | KenarAlt;
    baslik.bicim.zemin = QColor(QStringLiteral("#eeeeee"));
    Nesne barkod;
    barkod.tur = NesneTuru::Barkod;
    barkod.ad = QStringLiteral("BarCode1");
    barkod.alan = QRectF(10, 2, 40, 15.5);
    barkod.barkodTuru = QStringLiteral("EAN8");
    barkod.metin = barkodAlanMetni(QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    Nesne resim;
    resim.tur = NesneTuru::Resim;
    resim.ad = QStringLiteral("Picture1");
    resim.alan = QRectF(100, 0, 30, 20);
    resim.resim = QImage(4, 3, QImage::Format_ARGB32);
    resim.resim.fill(QColor(10, 200, 30));
    resim.resim.setPixelColor(1, 2, Qt::red);
    r.sayfalar[0].bandlar[0].nesneler << barkod << resim;
    r.sayfalar[0].sonsuz = true;
    // A copy of the title taken before saving, to compare against what loading returns.
    const Nesne baslikKopyasi = r.sayfalar[0].bandlar[0].nesneler[0];

    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("sablon.fr3"));
    QString hata;
    QVERIFY2(r.kaydet(yol, &hata), qPrintable(hata));
    Rapor geri;
    QVERIFY2(geri.yukle(yol, &hata), qPrintable(hata));
    // The loaded template must serialise to the same XML as the one that was saved.
    QCOMPARE(geri.xml(), r.xml());
    // Looked up as "baslik" though it was saved as "Baslik"; the lookups below use "BARCODE1",
    // "TABLO_GLR" and "baglanti" in the same way, so these finds match names whatever the case.
    const Nesne *b = geri.nesneBul(QStringLiteral("baslik"));
    QVERIFY(b);
    QCOMPARE(b->metin, baslikKopyasi.metin);
    QCOMPARE(b->bicim, baslikKopyasi.bicim);
    QVERIFY(b->duz);
    // Memo1 never had duz set, so the flag must not be switched on by loading.
    QVERIFY(!geri.nesneBul(QStringLiteral("Memo1"))->duz);
    QCOMPARE(geri.nesneBul(QStringLiteral("BARCODE1"))->barkodTuru, QStringLiteral("EAN8"));
    QCOMPARE(geri.nesneBul(QStringLiteral("BARCODE1"))->alan, barkod.alan);
    // The loaded picture is converted to ARGB32 before comparing, so only its pixels are compared
    // and not the format it was loaded in.
    const QImage geriResim =
        geri.nesneBul(QStringLiteral("Picture1"))->resim.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(geriResim, resim.resim);
    QVERIFY(geri.sorguBul(QStringLiteral("TABLO_GLR")));
    QCOMPARE(*geri.sorguBul(QStringLiteral("TABLO_GLR"))->kayitlar, *q.kayitlar);
    QCOMPARE(geri.baglantiBul(QStringLiteral("baglanti"))->dosya, QStringLiteral("/tmp/a b/FRData.mdb"));
    QVERIFY(geri.sayfalar.at(0).sonsuz);
}

// A missing file, truncated XML and text that is not XML must each fail; a failed load must leave
// no pages behind.
void TestRapor::bozukDosya()
{
    QTemporaryDir dir;
    Rapor r;
    QString hata;
    QVERIFY(!r.yukle(dir.filePath(QStringLiteral("yok.fr3")), &hata));
    QVERIFY(!hata.isEmpty());
    QVERIFY(!r.xmldenOku("<rapor><sayfa><band", &hata));
    QVERIFY(!r.xmldenOku("düz metin", &hata));
    // Nothing half-read is kept.
    QVERIFY(r.sayfalar.isEmpty());
}

// Each row gives a row count and the expected number of data rows on each page, in order.
void TestRapor::sayfalaraBolme_data()
{
    QTest::addColumn<int>("satirSayisi");
    QTest::addColumn<QList<int>>("sayfaBasinaSatir");
    // First page: 277 - 8 header - 8 footer - 20 title = 241 mm → 48 rows; others 261 mm → 52.
    QTest::newRow("3 satır") << 3 << QList<int>{3};
    // 120 rows: 48 on the first page, 52 on the second (100 so far), and the last 20 (100 mm) on a
    // third, which also has room for the 10 mm summary.
    QTest::newRow("120 satır") << 120 << QList<int>{48, 52, 20};
    // 48 rows fill the first page to 240 of its 241 mm; the 10 mm summary does not fit in the last
    // 1 mm, so it opens a second page that holds no rows.
    QTest::newRow("tam dolan ilk sayfa") << 48 << QList<int>{48, 0};
    // With no rows the report is still one page, with title, page header, footer and summary.
    QTest::newRow("satırsız") << 0 << QList<int>{0};
}

void TestRapor::sayfalaraBolme()
{
    QFETCH(int, satirSayisi);
    QFETCH(QList<int>, sayfaBasinaSatir);
    // diz lays out the template against the data sets and returns the finished pages.
    const HazirRapor h = diz(listeSablonu(), satirlar(satirSayisi));
    QCOMPARE(h.sayfalar.size(), sayfaBasinaSatir.size());
    int toplamOzet = 0;
    for (int i = 0; i < h.sayfalar.size(); ++i) {
        const HazirSayfa &s = h.sayfalar.at(i);
        QCOMPARE(sayi(s, QStringLiteral("Memo1")), sayfaBasinaSatir.at(i));
        // The page header appears once on every page, the summary-only page included.
        QCOMPARE(sayi(s, QStringLiteral("Kolon1")), 1);
        QCOMPARE(sayi(s, QStringLiteral("Baslik")), i == 0 ? 1 : 0);
        QCOMPARE(ogeMetni(s, QStringLiteral("SayfaNo")),
                 QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(h.sayfalar.size()));
        toplamOzet += sayi(s, QStringLiteral("Toplam"));
        // Nothing runs into the footer or off the page.
        for (const HazirOge &o : s.ogeler)
            QVERIFY2(o.alan.bottom() <= 297 - 10 + 0.001, qPrintable(o.ad));
    }
    // The summary is printed once in the whole report, and on its last page.
    QCOMPARE(toplamOzet, 1);
    QCOMPARE(sayi(h.sayfalar.last(), QStringLiteral("Toplam")), 1);
    // The title stands above the first page's column headings.
    const auto ust = [&](const QString &ad) {
        for (const HazirOge &o : h.sayfalar.at(0).ogeler)
            if (o.ad == ad)
                return o.alan.top();
        return -1.0;
    };
    // The title starts at the 10 mm top margin, and the column heading at 30 = 10 + 20, right
    // under the 20 mm title band.
    QCOMPARE(ust(QStringLiteral("Baslik")), 10.0);
    QCOMPARE(ust(QStringLiteral("Kolon1")), 30.0);
    // Rows come in order, each once.
    QStringList barkodlar;
    for (const HazirSayfa &s : h.sayfalar)
        for (const HazirOge &o : s.ogeler)
            if (o.ad == QLatin1String("Memo1"))
                barkodlar << o.metin;
    // Collecting Memo1 texts page by page must give every row once; for 120 rows the last is
    // "8690000000120".
    QCOMPARE(barkodlar.size(), satirSayisi);
    if (satirSayisi > 0) {
        QCOMPARE(barkodlar.first(), QStringLiteral("8690000000001"));
        QCOMPARE(barkodlar.last(), QString::number(8690000000000LL + satirSayisi));
    }
}

// Each row gives a memo text and what the laid-out page must show for it.
void TestRapor::metinlerOlduguGibi_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("gorunen");
    const QString alan = QStringLiteral("[TABLO_GLR.\"S2\"]");
    QTest::newRow("alan") << alan << QStringLiteral("ÜRÜN 1");
    QTest::newRow("küçük harfle alan") << QStringLiteral("[tablo_glr.\"s2\"]") << QStringLiteral("ÜRÜN 1");
    // A reference to a field the data set does not have shows nothing.
    QTest::newRow("olmayan alan") << QStringLiteral("[TABLO_GLR.\"S9\"]") << QString();
    // A field reference with other text around it is printed as typed, reference included; only a
    // text that is a single reference gets replaced.
    QTest::newRow("alan ve metin") << alan + QStringLiteral(" adet") << alan + QStringLiteral(" adet");
    // Without quotes around the field name, as an expression, nested, inside plain text, as a lone
    // bracket or as a system variable name, the text stays exactly as typed.
    QTest::newRow("tırnaksız alan") << QStringLiteral("[TABLO_GLR.S2]") << QStringLiteral("[TABLO_GLR.S2]");
    QTest::newRow("hesap") << QStringLiteral("[1+2]") << QStringLiteral("[1+2]");
    QTest::newRow("iç içe") << QStringLiteral("[[TABLO_GLR.\"S2\"]]")
                            << QStringLiteral("[[TABLO_GLR.\"S2\"]]");
    QTest::newRow("köşeli metin") << QStringLiteral("Fiyat [TL] ve <KDV>")
                                  << QStringLiteral("Fiyat [TL] ve <KDV>");
    QTest::newRow("açık köşeli") << QStringLiteral("[") << QStringLiteral("[");
    QTest::newRow("sistem değişkeni") << QStringLiteral("[Date]") << QStringLiteral("[Date]");
}

void TestRapor::metinlerOlduguGibi()
{
    QFETCH(QString, metin);
    QFETCH(QString, gorunen);
    Rapor r = listeSablonu();
    // The same text goes into a memo of the data band and into the title, which belongs to no data
    // set.
    r.nesneBul(QStringLiteral("Memo2"))->metin = metin;
    r.nesneBul(QStringLiteral("Baslik"))->metin = metin;
    // One row, so the value a reference should bring is "ÜRÜN 1" wherever it is printed.
    const HazirRapor h = diz(r, satirlar(1));
    QCOMPARE(ogeMetni(h.sayfalar.at(0), QStringLiteral("Memo2")), gorunen);
    // Outside the data band a field shows the data set's first row.
    QCOMPARE(ogeMetni(h.sayfalar.at(0), QStringLiteral("Baslik")), gorunen);
}

// Memo2 is narrowed to 30 mm and marked esnek, with a 4 mm memo "Alt" right under it in a band of
// 9 = 5 + 4 mm. The first row's long name must make Memo2 taller and push Alt and the next row
// down.
void TestRapor::esnekMemoAltindakileriIter()
{
    Rapor r = listeSablonu();
    Band &veri = r.sayfalar[0].bandlar[2];
    veri.nesneler[1].esnek = true;
    veri.nesneler[1].alan = QRectF(40, 0, 30, 5);
    veri.nesneler << memo(QStringLiteral("Alt"), {40, 5, 30, 4}, QStringLiteral("alt"));
    veri.yukseklik = 9;
    VeriKumeleri v = satirlar(2);
    // Only the first row gets the long name; the second keeps "ÜRÜN 2", which fits in one line.
    v[QStringLiteral("TABLO_GLR")].satirlar[0][1] =
        QStringLiteral("ÇOK UZUN BİR ÜRÜN ADI ÜÇ SATIRA SARILIR ÇÜNKÜ ALAN DAR");
    const HazirRapor h = diz(r, v);
    QVector<const HazirOge *> adlar, altlar;
    for (const HazirOge &o : h.sayfalar.at(0).ogeler) {
        if (o.ad == QLatin1String("Memo2"))
            adlar << &o;
        if (o.ad == QLatin1String("Alt"))
            altlar << &o;
    }
    QCOMPARE(adlar.size(), 2);
    // Three wrapped lines need more than twice the 5 mm of one.
    QVERIFY(adlar[0]->alan.height() > 10);  // grew to hold three lines
    QCOMPARE(adlar[1]->alan.height(), 5.0); // a short name keeps the designed height
    QVERIFY(altlar[0]->alan.top() >= adlar[0]->alan.bottom() - 0.001); // pushed below, no overlap
    // The second row's Memo2 starts no higher than the end of the first row's Alt, so the first
    // band grew as a whole.
    QVERIFY(adlar[1]->alan.top() >= altlar[0]->alan.bottom() - 0.001); // next row after the taller band
}

void TestRapor::genisRakamlarTamBasilir_data()
{
    // A code column of 30 mm and a right-aligned figure column of 20 mm, both in 8 points and on
    // one line: what each is printed in, and whether the figure had to wrap. A figure or a code
    // too wide is printed smaller (no smaller than half its type) and, past that, wrapped with its
    // row grown; pdftotext reads every digit of it either way. A name is no figure: it keeps its
    // type and its height.
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("rakam");
    QTest::addColumn<QString>("kodPuntosu"); // "8", or "küçük": smaller, half of it at least
    QTest::addColumn<QString>("rakamPuntosu");
    QTest::addColumn<bool>("sarildi");
    // The 13 digit code and "1.250,00" fit their columns at 8 points.
    QTest::newRow("both fit") << "8690000000012"
                              << "1.250,00"
                              << "8"
                              << "8" << false;
    // A 20 digit code and a price past a billion are both too wide at 8 points and are printed
    // smaller, at 4 points or more.
    QTest::newRow("a price past a billion, a code of twenty") << "86900000000000000017"
                                                              << "1.252.476.225,13"
                                                              << "küçük"
                                                              << "küçük" << false;
    QTest::newRow("a negative total") << "8690000000012"
                                      << "-11.023.099.999.514,34"
                                      << "8"
                                      << "küçük" << false;
    // A figure that would need less than half of 8 points to fit is printed at 4, with wrapping
    // switched on and the row grown.
    QTest::newRow("past half the type: wrapped") << "8690000000012"
                                                 << "-9.223.372.036.854.775.807.000.000.000.000.000.000,00"
                                                 << "8"
                                                 << "4" << true;
    // A name too wide for its 20 mm column keeps 8 points and is not wrapped; being no figure, it
    // is not shrunk.
    QTest::newRow("a name") << "8690000000012"
                            << "ÇAĞLAYAN İNŞAAT TAAHHÜT VE TİCARET"
                            << "8"
                            << "8" << false;
}

void TestRapor::genisRakamlarTamBasilir()
{
    QFETCH(QString, kod);
    QFETCH(QString, rakam);
    QFETCH(QString, kodPuntosu);
    QFETCH(QString, rakamPuntosu);
    QFETCH(bool, sarildi);
    Rapor r = listeSablonu();
    Nesne *kodMemo = r.nesneBul(QStringLiteral("Memo1"));
    // Code column 30 mm wide and marked as a code through bicim.kod.
    kodMemo->alan.setWidth(30);
    kodMemo->bicim.kod = true;
    Nesne *rakamMemo = r.nesneBul(QStringLiteral("Memo2"));
    // Figure column 20 mm wide at x = 40, right-aligned and centred vertically.
    rakamMemo->alan = QRectF(40, 0, 20, 5);
    rakamMemo->bicim.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    for (Nesne *n : {kodMemo, rakamMemo}) {
        n->bicim.punto = 8;
        // Wrapping is off in the template, so a wrapped figure on the page means the layout
        // switched it on.
        n->bicim.sarma = false;
    }
    VeriKumeleri v = satirlar(1);
    // The single row is replaced by the case's code and figure.
    v[QStringLiteral("TABLO_GLR")].satirlar[0] = QStringList{kod, rakam};
    const HazirRapor h = diz(r, v);
    const HazirOge *kodOge = nullptr, *rakamOge = nullptr, *toplam = nullptr;
    for (const HazirOge &o : h.sayfalar.at(0).ogeler) {
        if (o.ad == QLatin1String("Memo1"))
            kodOge = &o;
        else if (o.ad == QLatin1String("Memo2"))
            rakamOge = &o;
        else if (o.ad == QLatin1String("Toplam"))
            toplam = &o;
    }
    QVERIFY(kodOge && rakamOge && toplam);
    // "küçük" accepts any size below 8 points down to 4 inclusive; any other value must equal the
    // expected size exactly.
    const auto puntoUyar = [](const HazirOge &o, const QString &beklenen) {
        if (beklenen == QStringLiteral("küçük"))
            return o.bicim.punto < 8 && o.bicim.punto >= 4;
        return o.bicim.punto == beklenen.toDouble();
    };
    QVERIFY2(puntoUyar(*kodOge, kodPuntosu), qPrintable(QString::number(kodOge->bicim.punto)));
    QVERIFY2(puntoUyar(*rakamOge, rakamPuntosu), qPrintable(QString::number(rakamOge->bicim.punto)));
    // The laid-out figure's sarma flag tells whether the layout wrapped it.
    QCOMPARE(rakamOge->bicim.sarma, sarildi);
    if (sarildi) {
        // Grown to its lines, and the summary pushed below it.
        QVERIFY(rakamOge->alan.height() > 5.0);
        QVERIFY(toplam->alan.top() >= rakamOge->alan.bottom() - 0.001);
    } else {
        QCOMPARE(rakamOge->alan.height(), 5.0);
    }
    // A figure ends in a digit, while the name case ends in "T", so only figures go on to the PDF
    // check.
    if (!rakam.back().isDigit())
        return; // a name: shown as far as its column goes
    // Every digit as a reader of the PDF finds it, a wrapped figure joined up again.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rakamlar.pdf"));
    QVERIFY(pdfYaz(h, pdf));
    QString metin = pdfText(pdf, false);
    // All whitespace is removed so a figure split over wrapped lines reads as one string again.
    metin.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(metin.contains(kod), qPrintable(metin));
    QVERIFY2(metin.contains(rakam), qPrintable(metin));
}

void TestRapor::barkod_data()
{
    // What a scanner (zbar) reads from the drawn symbol; empty where the kind cannot draw the
    // code and writes it as text instead.
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("okunan");
    // Each row gives a barcode kind, the code, and what the scanner reads as "KIND:code", or empty
    // when nothing should be scannable.
    QTest::newRow("EAN-13") << "EAN13"
                            << "8690000000012"
                            << "EAN-13:8690000000012";
    // Twelve digits under EAN13 get their check digit added: "869000000001" is drawn and read as
    // "8690000000012".
    QTest::newRow("EAN-13 hane eksik, denetim hanesi eklenir") << "EAN13"
                                                               << "869000000001"
                                                               << "EAN-13:8690000000012";
    // A full code whose last digit is a wrong check digit is not drawn as a symbol.
    QTest::newRow("EAN-13 yanlış denetim hanesi") << "EAN13"
                                                  << "8690000000013"
                                                  << "";
    QTest::newRow("EAN-8") << "EAN8"
                           << "96385074"
                           << "EAN-8:96385074";
    QTest::newRow("EAN-8 denetim hanesi eklenir") << "EAN8"
                                                  << "9638507"
                                                  << "EAN-8:96385074";
    QTest::newRow("EAN-8 yanlış denetim hanesi") << "EAN8"
                                                 << "96385075"
                                                 << "";
    // An eight digit EAN-8 given to the EAN13 kind is drawn and read as EAN-8, while seven digits
    // are not completed to EAN-8 under that kind.
    QTest::newRow("EAN-13 türünde EAN-8") << "EAN13"
                                          << "96385074"
                                          << "EAN-8:96385074";
    QTest::newRow("EAN-13 türünde 7 hane") << "EAN13"
                                           << "9638507"
                                           << "";
    QTest::newRow("EAN-13 türünde yanlış EAN-8") << "EAN13"
                                                 << "96385075"
                                                 << "";
    QTest::newRow("EAN-8 türünde 13 hane") << "EAN8"
                                           << "8690000000012"
                                           << "";
    QTest::newRow("harf") << "EAN13"
                          << "ABC"
                          << "";
    QTest::newRow("boş") << "EAN13"
                         << ""
                         << "";
    // A code with an add-on after "+" is not drawn as a symbol.
    QTest::newRow("artı ekli") << "EAN13"
                               << "8690000000012+12"
                               << "";
    // A kind that follows the code (product labels): a whole EAN as such, any other code as
    // Code 128, so that the scanned text is always the code itself.
    QTest::newRow("OTOMATIK EAN-13") << "OTOMATIK"
                                     << "8690000000012"
                                     << "EAN-13:8690000000012";
    QTest::newRow("OTOMATIK EAN-8") << "OTOMATIK"
                                    << "96385074"
                                    << "EAN-8:96385074";
    QTest::newRow("OTOMATIK harf: Code 128") << "OTOMATIK"
                                             << "ABC-42"
                                             << "CODE-128:ABC-42";
    QTest::newRow("OTOMATIK yanlış denetim hanesi: Code 128") << "OTOMATIK"
                                                              << "8690000000013"
                                                              << "CODE-128:8690000000013";
    // Under OTOMATIK twelve or seven digits are not completed with a check digit; they go to Code
    // 128 as they are.
    QTest::newRow("OTOMATIK 12 hane: Code 128") << "OTOMATIK"
                                                << "036000291452"
                                                << "CODE-128:036000291452";
    QTest::newRow("OTOMATIK 7 hane: Code 128") << "OTOMATIK"
                                               << "9638507"
                                               << "CODE-128:9638507";
    // "ÇAY" is neither an EAN nor drawn as Code 128, so it is written as text.
    QTest::newRow("OTOMATIK Türkçe harf") << "OTOMATIK"
                                          << "ÇAY"
                                          << "";
    QTest::newRow("OTOMATIK boş") << "OTOMATIK"
                                  << ""
                                  << "";
    QTest::newRow("CODE128") << "CODE128"
                             << "8690000000012"
                             << "CODE-128:8690000000012";
}

void TestRapor::barkod()
{
    QFETCH(QString, tur);
    QFETCH(QString, kod);
    QFETCH(QString, okunan);
    // barkodGecerliMi must say valid exactly where a scan is expected.
    QCOMPARE(barkodGecerliMi(tur, kod), !okunan.isEmpty());
    const QImage resim = barkodResmi(tur, kod);
    // The scanner returns one "KIND:text" string per symbol it finds; a valid code must give
    // exactly its own, an invalid one none.
    QCOMPARE(testbarkod::oku(resim), okunan.isEmpty() ? QStringList() : QStringList{okunan});
    // A code drawn as text still shows on the page.
    if (okunan.isEmpty() && !kod.isEmpty()) {
        int koyu = 0;
        // Counts pixels darker than mid-grey (qGray < 128); on the white image any such pixel
        // comes from the written text.
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                koyu += qGray(resim.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY(koyu > 0);
    }
}

void TestRapor::barkodGecersizseMetinYazilir()
{
    Rapor r = listeSablonu();
    // BarCode1 holds "ABC", which cannot be drawn as a symbol; BarCode2 is a copy moved to x = 60
    // that takes its text from the field built by barkodAlanMetni.
    Nesne b;
    b.tur = NesneTuru::Barkod;
    b.ad = QStringLiteral("BarCode1");
    b.alan = QRectF(0, 10, 50, 10);
    b.metin = QStringLiteral("ABC");
    Nesne iyi = b;
    iyi.ad = QStringLiteral("BarCode2");
    iyi.alan = QRectF(60, 0, 50, 18);
    iyi.metin = barkodAlanMetni(QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    r.sayfalar[0].bandlar[0].nesneler << b << iyi;
    VeriKumeleri v = satirlar(1);
    // S1 of the only row is set to a valid EAN-13 so BarCode2 has a code it can draw.
    v[QStringLiteral("TABLO_GLR")].satirlar[0][0] = QStringLiteral("8690000000012");
    const HazirRapor h = diz(r, v);
    // The field reference in BarCode2 is replaced by the row's value.
    QCOMPARE(ogeMetni(h.sayfalar.at(0), QStringLiteral("BarCode2")), QStringLiteral("8690000000012"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("barkod.pdf"));
    QVERIFY(pdfYaz(h, pdf));
    const QString metin = pdfText(pdf, false);
    // The invalid code reaches the PDF as text that pdftotext reads back.
    QVERIFY2(metin.contains(QLatin1String("ABC")), qPrintable(metin));
    QVERIFY2(metin.contains(QStringLiteral("ÜRÜN LİSTESİ")), qPrintable(metin));
    // The page is also rendered at 150 dpi and saved under the output folder; only the save is
    // checked, and the image is left there to look at.
    const QImage sayfa = sayfaResmi(h.sayfalar.at(0), 150);
    QVERIFY(sayfa.save(testOutputPath(QStringLiteral("rapor_barkod.png"))));
}

namespace {

// The characters of a shop's texts, and a few more of the font's.
QString ornekMetin()
{
    QString m;
    // Takes every code point from 0x21 to 0x17e, printable ASCII and then Latin-1 and Latin
    // Extended-A, leaving out DEL, the C1 controls, the no-break space and the soft hyphen; the
    // space itself is never included.
    for (char16_t c = 0x21; c < 0x17f; ++c)
        if (c < 0x7f ||
            (c > 0xa0 && c != 0xad)) // read back: a no-break space as a space, a soft hyphen not at all
            m += QChar(c);
    // Adds typographic signs, currency, ligatures, Greek, Cyrillic, arrows, fractions and a check
    // mark, with spaces between the groups.
    return m + QStringLiteral("₺€–—“”„…•™№ﬁﬂ ΑΩαω ЖЯжя ←→ ½¼ ✓");
}

} // namespace

void TestRapor::ipucsuzKopyaAyniYaziTipi_data()
{
    // The font copy is checked once for the regular weight and once for bold.
    QTest::addColumn<bool>("kalin");
    QTest::newRow("normal") << false;
    QTest::newRow("kalın") << true;
}

// The copy the reports draw DejaVu Sans through holds the same glyphs under the same numbers, with
// the same outlines and widths, and none of the hinting programs.
void TestRapor::ipucsuzKopyaAyniYaziTipi()
{
    QFETCH(bool, kalin);
    Bicim b;
    b.kalin = kalin;
    // yaziTipi gives the font the report draws with for a Bicim; its family must be the copy's
    // name and not DejaVu Sans.
    const QFont cizilen = yaziTipi(b);
    QCOMPARE(cizilen.family(), QStringLiteral("Velostra Rapor Sans"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(kalin);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The installed DejaVu Sans is read without hinting to be the source of the copy.
    const QRawFont kaynak = QRawFont::fromFont(f);
    QCOMPARE(kaynak.familyName(), QStringLiteral("DejaVu Sans"));
    // ipucsuzKopya returns font data under the new family name; it is loaded at 12 pixels without
    // hinting.
    const QRawFont kopya(ipucsuzKopya(kaynak, QStringLiteral("Velostra Rapor Sans")), 12,
                         QFont::PreferNoHinting);
    QVERIFY(kopya.isValid());
    QCOMPARE(kopya.familyName(), QStringLiteral("Velostra Rapor Sans"));
    QCOMPARE(kopya.weight() >= QFont::Bold, kalin);
    // The source has an fpgm table and the copy has neither fpgm nor prep, the tables that hold
    // TrueType hinting programs.
    QVERIFY(!kaynak.fontTable("fpgm").isEmpty());
    QVERIFY(kopya.fontTable("fpgm").isEmpty());
    QVERIFY(kopya.fontTable("prep").isEmpty());
    // Character map, substitutions and horizontal metrics are copied byte for byte.
    QCOMPARE(kopya.fontTable("cmap"), kaynak.fontTable("cmap"));
    QCOMPARE(kopya.fontTable("GSUB"), kaynak.fontTable("GSUB"));
    QCOMPARE(kopya.fontTable("hmtx"), kaynak.fontTable("hmtx"));
    // A second raw font of DejaVu Sans at the same 12 pixels, to compare glyph numbers and
    // advances with the copy at one size.
    QRawFont olcek = QRawFont::fromFont(f, QFontDatabase::Latin);
    olcek.setPixelSize(12);
    const QString metin = ornekMetin();
    const QList<quint32> glifler = kopya.glyphIndexesForString(metin);
    QCOMPARE(glifler, olcek.glyphIndexesForString(metin));
    QCOMPARE(kopya.advancesForGlyphIndexes(glifler), olcek.advancesForGlyphIndexes(glifler));
    // No character of the sample maps to glyph 0, the missing-glyph box, so every one has a glyph.
    QVERIFY(!glifler.contains(0u));
    // Outlines point by point at the size of a whole em against the font's own file: the same but
    // for what the original's hinting moves at that size (up to 2 units of an em of 2048).
    const SurecSonucu fc =
        programiCalistir(QStringLiteral("fc-match"),
                         {QStringLiteral("-f"), QStringLiteral("%{file}"),
                          kalin ? QStringLiteral("DejaVu Sans:bold") : QStringLiteral("DejaVu Sans")});
    QVERIFY2(fc.basarili(), qPrintable(fc.aciklama()));
    // The source file is loaded at a pixel size equal to its units per em, so outline coordinates
    // are in font units and a difference of 3 is 3 units.
    const QRawFont kaynakEm(QString::fromUtf8(fc.cikti), kaynak.unitsPerEm(), QFont::PreferNoHinting);
    QCOMPARE(kaynakEm.familyName(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(kaynakEm.weight() >= QFont::Bold, kalin);
    QRawFont kopyaEm = kopya;
    // The copy is set to the same size so the two outlines can be compared point by point.
    kopyaEm.setPixelSize(kaynak.unitsPerEm());
    int karsilastirilan = 0;
    for (const quint32 g : glifler) {
        const QPainterPath a = kaynakEm.pathForGlyph(g), k = kopyaEm.pathForGlyph(g);
        QCOMPARE(k.elementCount(), a.elementCount());
        for (int i = 0; i < a.elementCount(); ++i)
            QVERIFY2(qAbs(k.elementAt(i).x - a.elementAt(i).x) <= 3 &&
                         qAbs(k.elementAt(i).y - a.elementAt(i).y) <= 3,
                     qPrintable(QStringLiteral("glif %1, nokta %2").arg(g).arg(i)));
        // Counts glyphs that have outlines; spaces have none. More than 300 must have been
        // compared.
        karsilastirilan += a.elementCount() > 0;
    }
    QVERIFY(karsilastirilan > 300);
}

// A page drawn through the copy reads back as the same text as one drawn in DejaVu Sans itself
// (poppler's pdftotext reads both), and its PDF embeds the copy.
void TestRapor::pdfMetniKopyaylaAyni()
{
    // Splits the sample into lines of 40 characters (the last one shorter) and puts them, one per
    // line, into a bold, wrapping, esnek title.
    const QString metin = ornekMetin();
    QStringList parcalar;
    for (int i = 0; i < metin.size(); i += 40)
        parcalar << metin.mid(i, 40);
    Rapor r = listeSablonu();
    Nesne &baslik = *r.nesneBul(QStringLiteral("Baslik"));
    baslik.bicim.kalin = true;
    baslik.metin = parcalar.join(QLatin1Char('\n'));
    baslik.alan = QRectF(0, 0, 190, 20);
    baslik.bicim.sarma = true;
    baslik.esnek = true;
    // The title band is made 20 mm to match the enlarged title; the esnek title grows from there
    // to its lines.
    r.sayfalar[0].bandlar[0].yukseklik = 20;
    const HazirRapor h = diz(r, satirlar(3));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kopya.pdf"));
    QVERIFY(pdfYaz(h, pdf));
    const SurecSonucu yazitipleri = programiCalistir(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(yazitipleri.basarili(), qPrintable(yazitipleri.aciklama()));
    const QString liste = QString::fromUtf8(yazitipleri.cikti);
    // pdffonts lists the embedded fonts: the copy in regular from the other memos and in bold from
    // the title.
    QVERIFY2(liste.contains(QLatin1String("VelostraRaporSans-Regular")), qPrintable(liste));
    QVERIFY2(liste.contains(QLatin1String("VelostraRaporSans-Bold")), qPrintable(liste));
    // The same lines in DejaVu Sans itself, drawn without the engine.
    const QString ozgun = dir.filePath(QStringLiteral("ozgun.pdf"));
    {
        // The reference PDF is drawn at 1200 dpi straight through QPainter, bold lines from y =
        // 400 and regular ones from y = 4000, 200 units (about 4.2 mm) apart, in 8 point DejaVu
        // Sans without kerning or hinting.
        QPdfWriter w(ozgun);
        w.setResolution(1200);
        QPainter p(&w);
        for (const bool kalin : {true, false}) {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setBold(kalin);
            f.setPointSize(8);
            f.setKerning(false);
            f.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(f);
            for (int i = 0; i < parcalar.size(); ++i)
                p.drawText(QPointF(200, (kalin ? 400 : 4000) + i * 200), parcalar.at(i));
        }
    }
    const QString okunan = pdfText(pdf, false);
    const QString ozgunOkunan = pdfText(ozgun, false);
    for (const QString &satir : std::as_const(parcalar)) {
        QVERIFY2(okunan.contains(satir), qPrintable(satir + QStringLiteral("\n---\n") + okunan));
        // The reference holds each line once in bold and once in regular, so half its count is
        // what one drawing should read back; the report's page must match that.
        QCOMPARE(okunan.count(satir), ozgunOkunan.count(satir) / 2);
    }
}

// QTEST_MAIN supplies main(), which runs every slot of TestRapor; the moc include provides the
// code Q_OBJECT needs.
QTEST_MAIN(TestRapor)
#include "tst_rapor.moc"
