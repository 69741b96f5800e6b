// Exports of a report as an accountant opens them: a 300-row critical-stock list and a receipt,
// written as text, RTF, Excel and PDF, and read back the way other programs read them.

#include "common/barkod.h"
#include "report/cizim.h"
#include "report/disaaktar.h"
#include "tests/support/openpyxl.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace rapor;

namespace {

const QString UzunAd = QStringLiteral(
    "ÇOK UZUN ADLI ÜRÜN: ŞEFFAF GÖĞÜS KORUYUCULU İŞ ÖNLÜĞÜ, PAMUKLU, YIKANABİLİR, BEDEN XL/XXL SON");

struct Urun
{
    QString barkod, ad, alis, satis, stok, kritik;
};

// Codes with leading zeros and of 16 to 18 digits; amounts with thousands, negative ones;
// fractional stock; Turkish letters, an apostrophe and a name too long for its column.
QVector<Urun> kritikListe()
{
    static const QStringList adlar{QStringLiteral("ÇİĞ KÖFTE"),       QStringLiteral("ŞEKER 1 KG"),
                                   QStringLiteral("ÖĞRENCİ DEFTERİ"), QStringLiteral("GÜL SUYU"),
                                   QStringLiteral("IŞIK AMPUL"),      QStringLiteral("ÜZÜM PEKMEZİ")};
    QVector<Urun> urunler;
    for (int i = 1; i <= 300; ++i) {
        Urun u;
        u.barkod = BarkodaKontrolHanesiEkle(QStringLiteral("869990%1").arg(i, 6, 10, QLatin1Char('0')));
        u.ad = QStringLiteral("%1 %2").arg(adlar.at(i % adlar.size())).arg(i);
        u.alis = QStringLiteral("%1,%2").arg(i).arg(i % 100, 2, 10, QLatin1Char('0'));
        u.satis = QStringLiteral("%1,50").arg(i + 10);
        u.stok = QString::number(i % 7);
        u.kritik = QStringLiteral("10");
        urunler << u;
    }
    urunler[0] = {QStringLiteral("0012345678905"), QStringLiteral("ANNE'NİN REÇELİ"),
                  QStringLiteral("1.234,56"),      QStringLiteral("-1.234,56"),
                  QStringLiteral("0,125"),         QStringLiteral("2,5")};
    urunler[1] = {QStringLiteral("12345678901234567"),
                  UzunAd,
                  QStringLiteral("12.345,67"),
                  QStringLiteral("1.234.567,89"),
                  QStringLiteral("2,5"),
                  QStringLiteral("15")};
    urunler[2].barkod = QStringLiteral("123456789012345678");
    urunler[3].barkod = QStringLiteral("1234567890123456");
    // Short codes, which would pass for numbers were the column not marked as a code.
    urunler[4].barkod = QStringLiteral("12345");
    urunler[5].barkod = QStringLiteral("000123");
    urunler[6].barkod = QStringLiteral("7");
    urunler[7].barkod = QStringLiteral("123456");
    // A code whose last digits alone would read as another code, were it cut.
    urunler[8].barkod = QStringLiteral("000000000000000012");
    return urunler;
}

HazirRapor kritikRaporu(const TestFolder &klasor)
{
    Rapor r;
    QString hata;
    if (!r.yukle(klasor.file(QStringLiteral("kritiks.fr3")), &hata))
        qWarning("%s", qPrintable(hata));
    if (Nesne *n = r.nesneBul(QStringLiteral("Memo8")))
        n->metin = QStringLiteral("Çiçekçi Gönül Işık Öğün Şükür Ltd. Şti.");
    VeriKumesi v;
    v.alanlar = QStringList{"S1", "S2", "S3", "S4", "S5", "S6"};
    for (const Urun &u : kritikListe())
        v.satirlar << QStringList{u.barkod, u.ad, u.alis, u.satis, u.stok, u.kritik};
    return diz(r, {{QStringLiteral("TABLO_GLR"), v}});
}

// Every value of the list, as the report shows it.
QStringList degerler()
{
    QStringList d;
    for (const Urun &u : kritikListe())
        d << u.barkod << u.ad << u.alis << u.satis << u.stok << u.kritik;
    return d;
}

// Whether the text export holds the code whole on one line, between blanks (or the line's ends):
// a piece of a code on a line of its own would read as another code.
bool kodVar(const QString &metin, const QString &kod)
{
    const QRegularExpression kalip(QStringLiteral("(^| )%1( |$)").arg(QRegularExpression::escape(kod)),
                                   QRegularExpression::MultilineOption);
    return kalip.match(metin).hasMatch();
}

QString oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of an RTF file as a reader with Unicode sees it.
QString rtfMetni(const QByteArray &rtf)
{
    QString s = QString::fromLatin1(rtf);
    static const QRegularExpression unicode(QStringLiteral(R"(\\u(-?\d+)(\\'[0-9a-f]{2}|\?))"));
    QString sonuc;
    qsizetype son = 0;
    for (auto it = unicode.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sonuc += s.mid(son, m.capturedStart() - son);
        int kod = m.captured(1).toInt();
        sonuc += QChar(char16_t(kod < 0 ? kod + 65536 : kod));
        son = m.capturedEnd();
    }
    return sonuc + s.mid(son);
}

QByteArray zipten(const QString &yol, const QString &parca)
{
    return programiCalistir(QStringLiteral("unzip"), {QStringLiteral("-p"), yol, parca}).cikti;
}

// One cell of a worksheet, read back from the file.
struct Hucre
{
    QString tur; // "s" shared string, "n" number
    QString deger;
    QString bicim; // number format code; empty for General
};

struct ExcelSayfasi
{
    QHash<QString, Hucre> hucreler; // by reference ("B7")
    QHash<int, double> genislikler; // by column, 0-based
};

QString sutunAdi(const QString &ref)
{
    QString s;
    for (const QChar c : ref)
        if (c.isLetter())
            s += c;
    return s;
}

int sutunNo(const QString &ad)
{
    int n = 0;
    for (const QChar c : ad)
        n = n * 26 + (c.unicode() - 'A' + 1);
    return n - 1;
}

ExcelSayfasi excelOku(const QString &yol)
{
    QStringList paylasilan;
    {
        QXmlStreamReader r(zipten(yol, QStringLiteral("xl/sharedStrings.xml")));
        QString metin;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"si")
                metin.clear();
            else if (r.isStartElement() && r.name() == u"t")
                metin += r.readElementText();
            else if (r.isEndElement() && r.name() == u"si")
                paylasilan << metin;
        }
    }
    QHash<int, QString> bicimKodlari{
        {0, QString()}, {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QVector<int> xfBicimleri;
    {
        QXmlStreamReader r(zipten(yol, QStringLiteral("xl/styles.xml")));
        bool xf = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"numFmt")
                bicimKodlari[r.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    r.attributes().value(QLatin1String("formatCode")).toString();
            else if (r.isStartElement() && r.name() == u"cellXfs")
                xf = true;
            else if (r.isEndElement() && r.name() == u"cellXfs")
                xf = false;
            else if (xf && r.isStartElement() && r.name() == u"xf")
                xfBicimleri << r.attributes().value(QLatin1String("numFmtId")).toInt();
        }
    }
    ExcelSayfasi sayfa;
    QXmlStreamReader r(zipten(yol, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    Hucre h;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"col") {
            const int ilk = r.attributes().value(QLatin1String("min")).toInt() - 1;
            const int son = r.attributes().value(QLatin1String("max")).toInt() - 1;
            for (int i = ilk; i <= son; ++i)
                sayfa.genislikler[i] = r.attributes().value(QLatin1String("width")).toDouble();
        } else if (r.isStartElement() && r.name() == u"c") {
            ref = r.attributes().value(QLatin1String("r")).toString();
            h = Hucre{r.attributes().value(QLatin1String("t")).toString(), {}, {}};
            if (h.tur.isEmpty())
                h.tur = QStringLiteral("n");
            const int s = r.attributes().value(QLatin1String("s")).toInt();
            h.bicim = bicimKodlari.value(xfBicimleri.value(s));
        } else if (r.isStartElement() && r.name() == u"v") {
            const QString v = r.readElementText();
            h.deger = h.tur == u"s" ? paylasilan.value(v.toInt()) : v;
            sayfa.hucreler.insert(ref, h);
        }
    }
    return sayfa;
}

// The reference of the first cell that holds the text, as a string or a number.
QString hucreBul(const ExcelSayfasi &sayfa, const QString &deger)
{
    for (auto it = sayfa.hucreler.cbegin(); it != sayfa.hucreler.cend(); ++it)
        if (it->deger == deger)
            return it.key();
    return {};
}

} // namespace

class TestDisaAktar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void metinDegerleriKesmez_data();
    void metinDegerleriKesmez();
    void metinEtiketDegereBitismez();
    void metinKodSutunlariKaydirmaz();
    void excelKodlarMetinTutarlarSayi_data();
    void excelKodlarMetinTutarlarSayi();
    void excelSutunlariVerisineGore();
    void excelOpenpyxlOkur_data();
    void excelOpenpyxlOkur();
    void excelSayfaDuzeni_data();
    void excelSayfaDuzeni();
    void rtfBilgiGrubuVeKodSayfasi_data();
    void rtfBilgiGrubuVeKodSayfasi();
    void rtfCerceveVeZemin();
    void pdfGorunenMetniTasir();
    void sarilanHucreResimde_data();
    void sarilanHucreResimde();
    void disaAktarimlarSahibininOlur_data();
    void disaAktarimlarSahibininOlur();
    void baskaAdindanYazilmaz_data();
    void baskaAdindanYazilmaz();

private:
    std::unique_ptr<TestFolder> m_klasor;
    HazirRapor m_rapor;
};

void TestDisaAktar::initTestCase()
{
    m_klasor = std::make_unique<TestFolder>();
    QVERIFY(m_klasor->isValid());
    QVERIFY(QFile::exists(m_klasor->file(QStringLiteral("kritiks.fr3"))));
    m_rapor = kritikRaporu(*m_klasor);
    QVERIFY(m_rapor.sayfalar.size() >= 7);
}

void TestDisaAktar::metinDegerleriKesmez_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::newRow("metin") << QStringLiteral("txt");
    QTest::newRow("rtf-duz") << QStringLiteral("rtf");
}

void TestDisaAktar::metinDegerleriKesmez()
{
    QFETCH(QString, bicim);
    const QString yol = m_klasor->file(QStringLiteral("liste.") + bicim);
    QString metin;
    if (bicim == u"txt") {
        QVERIFY(metinYaz(m_rapor, yol, MetinSecenekleri{}, 0, -1));
        metin = oku(yol);
    } else {
        RtfSecenekleri s;
        s.wysiwyg = false;
        QVERIFY(rtfYaz(m_rapor, yol, s, 0, -1));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        metin = rtfMetni(f.readAll());
    }
    // Every value whole, the long name included: nothing is cut to its cell, and a code stands
    // whole on its line.
    for (const QString &d : degerler())
        QVERIFY2(bicim == u"txt" ? kodVar(metin, d) : metin.contains(d), qPrintable(d));
    QVERIFY(metin.contains(QStringLiteral("Çiçekçi Gönül Işık Öğün Şükür Ltd. Şti.")));
}

void TestDisaAktar::metinEtiketDegereBitismez()
{
    // A receipt: labels and values in narrow cells of an 80 mm roll.
    Rapor r;
    QVERIFY(r.yukle(m_klasor->file(QStringLiteral("vel_satis.fr3"))));
    r.nesneBul(QStringLiteral("MemoKullanici"))->metin = QStringLiteral("TEST-1");
    r.nesneBul(QStringLiteral("Fisnomemo"))->metin = QStringLiteral("000123");
    r.nesneBul(QStringLiteral("Memo16"))->metin = QStringLiteral("1.234.567,89");
    VeriKumesi v;
    v.alanlar = QStringList{"S1", "S2", "S3", "S4", "S5", "S6"};
    v.satirlar << QStringList{"8690000000012", "SÜT 1 LT", "2", "12,50", "0,00", "25,00"}
               << QStringList{"8690000000029", "PEYNİR [KG]", "0,455", "12.345,67", "0,00", "5.617,28"};
    const HazirRapor fis = diz(r, {{QStringLiteral("TABLO_GLR"), v}});
    const QString metin = metinHali(fis, MetinSecenekleri{}, 0, -1);
    QVERIFY2(metin.contains(QRegularExpression(QStringLiteral("KASİYER: +TEST-1"))), qPrintable(metin));
    QVERIFY2(metin.contains(QRegularExpression(QStringLiteral("FİŞ NO: +000123"))), qPrintable(metin));
    for (const char *d : {"8690000000012", "8690000000029"})
        QVERIFY2(kodVar(metin, QLatin1String(d)), d);
    for (const char *d : {"12.345,67", "5.617,28", "1.234.567,89"})
        QVERIFY2(metin.contains(QLatin1String(d)), d);
    // A value pushed along keeps a blank between itself and its neighbour.
    QVERIFY2(!metin.contains(QRegularExpression(QStringLiteral("\\d{13}\\S"))), qPrintable(metin));
}

void TestDisaAktar::metinKodSutunlariKaydirmaz()
{
    // The critical-stock list as text: codes of 1 to 18 digits in a column narrower than an EAN-13
    // at ten characters an inch. The code column is as wide as the longest code: every code stands
    // whole on its line, and the product names start at one column in every row of every page,
    // whatever the length of the code before them.
    const QString metin = metinHali(m_rapor, MetinSecenekleri{}, 0, -1);
    const QStringList satirlar = metin.split(QLatin1Char('\n'));
    QSet<QString> kodlar;
    for (const Urun &u : kritikListe())
        kodlar.insert(u.barkod);
    // No line starts with a run of digits that is not a whole code ("00000000000000" over "0012").
    static const QRegularExpression rakamlar(QStringLiteral("^ *(\\d+)( |$)"));
    for (const QString &satir : satirlar) {
        const QRegularExpressionMatch m = rakamlar.match(satir);
        QVERIFY2(!m.hasMatch() || kodlar.contains(m.captured(1)), qPrintable(satir));
    }
    QSet<qsizetype> adSutunlari;
    for (const Urun &u : kritikListe()) {
        QVERIFY2(kodVar(metin, u.barkod), qPrintable(u.barkod));
        // The name, or the first words of the long one (it runs on past its column).
        const QString bas = u.ad == UzunAd ? u.ad.section(QLatin1Char(' '), 0, 2) : u.ad;
        const QRegularExpression ad(QStringLiteral("(^| )%1( |$)").arg(QRegularExpression::escape(bas)));
        qsizetype bulunan = 0;
        for (const QString &satir : satirlar) {
            const QRegularExpressionMatch m = ad.match(satir);
            if (m.hasMatch()) {
                adSutunlari.insert(m.capturedStart() + m.capturedLength(1));
                ++bulunan;
            }
        }
        QVERIFY2(bulunan == 1, qPrintable(u.ad));
    }
    QCOMPARE(adSutunlari.size(), 1);
}

void TestDisaAktar::excelKodlarMetinTutarlarSayi_data()
{
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("okunan");
    QTest::addColumn<QString>("bicim");
    const QString ean = kritikListe().at(10).barkod;
    QTest::newRow("EAN-13") << ean << "s" << ean << "";
    QTest::newRow("başta sıfır") << "0012345678905"
                                 << "s"
                                 << "0012345678905"
                                 << "";
    QTest::newRow("16 hane") << "1234567890123456"
                             << "s"
                             << "1234567890123456"
                             << "";
    QTest::newRow("17 hane") << "12345678901234567"
                             << "s"
                             << "12345678901234567"
                             << "";
    QTest::newRow("18 hane") << "123456789012345678"
                             << "s"
                             << "123456789012345678"
                             << "";
    QTest::newRow("tutar") << "1.234,56"
                           << "n"
                           << "1234.56"
                           << "#,##0.00";
    QTest::newRow("eksi tutar") << "-1.234,56"
                                << "n"
                                << "-1234.56"
                                << "#,##0.00";
    QTest::newRow("milyon") << "1.234.567,89"
                            << "n"
                            << "1234567.89"
                            << "#,##0.00";
    QTest::newRow("kesirli stok") << "0,125"
                                  << "n"
                                  << "0.125"
                                  << "#,##0.000";
    QTest::newRow("tek ondalık") << "2,5"
                                 << "n"
                                 << "2.5"
                                 << "#,##0.0";
}

void TestDisaAktar::excelKodlarMetinTutarlarSayi()
{
    QFETCH(QString, deger);
    QFETCH(QString, tur);
    QFETCH(QString, okunan);
    QFETCH(QString, bicim);
    const QString yol = m_klasor->file(QStringLiteral("liste.xlsx"));
    if (!QFile::exists(yol))
        QVERIFY(excelYaz(m_rapor, yol, ExcelSecenekleri{}, 0, -1));
    const ExcelSayfasi sayfa = excelOku(yol);
    const QString ref = hucreBul(sayfa, okunan);
    QVERIFY2(!ref.isEmpty(), qPrintable(deger));
    const Hucre h = sayfa.hucreler.value(ref);
    QCOMPARE(h.tur, tur);
    QCOMPARE(h.bicim, bicim);
}

void TestDisaAktar::excelOpenpyxlOkur_data()
{
    // The barcode column is marked as a code in the template: every code is text, also one of up
    // to six digits that would otherwise read as a number ("12.345" in a Turkish spreadsheet).
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("okunan");
    QTest::newRow("5-digit code") << "12345"
                                  << "s"
                                  << "12345";
    QTest::newRow("6-digit code") << "123456"
                                  << "s"
                                  << "123456";
    QTest::newRow("code with leading zeros") << "000123"
                                             << "s"
                                             << "000123";
    QTest::newRow("1-digit code") << "7"
                                  << "s"
                                  << "7";
    QTest::newRow("EAN-13 with leading zeros") << "0012345678905"
                                               << "s"
                                               << "0012345678905";
    QTest::newRow("18-digit code") << "123456789012345678"
                                   << "s"
                                   << "123456789012345678";
    QTest::newRow("amount") << "1.234,56"
                            << "n"
                            << "1234.56";
    QTest::newRow("negative amount") << "-1.234,56"
                                     << "n"
                                     << "-1234.56";
}

void TestDisaAktar::excelOpenpyxlOkur()
{
    QFETCH(QString, deger);
    QFETCH(QString, tur);
    QFETCH(QString, okunan);
    static OpenpyxlOkunan kitap;
    if (kitap.hucreler.isEmpty()) {
        const QString yol = m_klasor->file(QStringLiteral("openpyxl.xlsx"));
        QVERIFY(excelYaz(m_rapor, yol, ExcelSecenekleri{}, 0, -1));
        kitap = openpyxlOku(yol);
        QVERIFY2(kitap.hata.isEmpty(), qPrintable(kitap.hata));
    }
    QString ref;
    for (auto it = kitap.hucreler.cbegin(); it != kitap.hucreler.cend() && ref.isEmpty(); ++it)
        if (it->second == okunan)
            ref = it.key();
    QVERIFY2(!ref.isEmpty(), qPrintable(deger));
    QCOMPARE(kitap.hucreler.value(ref).first, tur);
}

void TestDisaAktar::excelSayfaDuzeni_data()
{
    // Printed from the spreadsheet, the columns fit the page's width (one page across, as many
    // down as the rows need) on the report's own paper and orientation, and no row break ends a
    // printed page where the report's page ended: scaled to the width, every printed page would be
    // part empty.
    QTest::addColumn<bool>("yatay");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("A4 portrait") << false << QStringList{"True", "1", "0", "portrait", "9"};
    QTest::newRow("A4 landscape") << true << QStringList{"True", "1", "0", "landscape", "9"};
}

void TestDisaAktar::excelSayfaDuzeni()
{
    QFETCH(bool, yatay);
    QFETCH(QStringList, beklenen);
    HazirRapor r = m_rapor;
    if (yatay)
        for (HazirSayfa &s : r.sayfalar)
            s.boyut.transpose();
    const QString yol = m_klasor->file(QStringLiteral("sayfa.xlsx"));
    QVERIFY(excelYaz(r, yol, ExcelSecenekleri{}, 0, -1));
    const OpenpyxlOkunan kitap = openpyxlOku(yol);
    QVERIFY2(kitap.hata.isEmpty(), qPrintable(kitap.hata));
    QCOMPARE(kitap.sayfaDuzeni, beklenen);
    QVERIFY(r.sayfalar.size() > 1);
    QCOMPARE(kitap.satirKesmeleri, QStringList());
}

void TestDisaAktar::excelSutunlariVerisineGore()
{
    const QString yol = m_klasor->file(QStringLiteral("sutunlar.xlsx"));
    QVERIFY(excelYaz(m_rapor, yol, ExcelSecenekleri{}, 0, -1));
    const ExcelSayfasi sayfa = excelOku(yol);
    // Each column of the list is at least as wide as its longest value, so no "###".
    const QVector<Urun> urunler = kritikListe();
    const auto enUzun = [&](auto alan) {
        qsizetype n = 0;
        for (const Urun &u : urunler)
            n = qMax(n, (u.*alan).size());
        return double(n);
    };
    const struct
    {
        QString ornek;
        QString Urun::*alan;
    } sutunlar[] = {{urunler.at(10).barkod, &Urun::barkod},
                    {urunler.at(10).ad, &Urun::ad},
                    {QStringLiteral("11.11"), &Urun::alis},
                    {QStringLiteral("21.5"), &Urun::satis}};
    for (const auto &s : sutunlar) {
        const QString ref = hucreBul(sayfa, s.ornek);
        QVERIFY2(!ref.isEmpty(), qPrintable(s.ornek));
        const int no = sutunNo(sutunAdi(ref));
        QVERIFY2(sayfa.genislikler.value(no) >= enUzun(s.alan),
                 qPrintable(QStringLiteral("%1: %2").arg(s.ornek).arg(sayfa.genislikler.value(no))));
    }
}

void TestDisaAktar::rtfBilgiGrubuVeKodSayfasi_data()
{
    QTest::addColumn<QString>("harf");
    QTest::addColumn<QByteArray>("kod");
    const struct
    {
        const char16_t harf;
        const char *kod;
    } harfler[] = {{u'Ç', "\\u199\\'c7"}, {u'Ğ', "\\u286\\'d0"}, {u'İ', "\\u304\\'dd"},
                   {u'Ö', "\\u214\\'d6"}, {u'Ş', "\\u350\\'de"}, {u'Ü', "\\u220\\'dc"},
                   {u'ç', "\\u231\\'e7"}, {u'ğ', "\\u287\\'f0"}, {u'ı', "\\u305\\'fd"},
                   {u'ö', "\\u246\\'f6"}, {u'ş', "\\u351\\'fe"}, {u'ü', "\\u252\\'fc"}};
    for (const auto &h : harfler)
        QTest::newRow(QString(QChar(h.harf)).toUtf8().constData())
            << QString(QChar(h.harf)) << QByteArray(h.kod);
}

void TestDisaAktar::rtfBilgiGrubuVeKodSayfasi()
{
    QFETCH(QString, harf);
    QFETCH(QByteArray, kod);
    const QString yol = m_klasor->file(QStringLiteral("liste.rtf"));
    QVERIFY(rtfYaz(m_rapor, yol, RtfSecenekleri{}, 0, 0));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    // Document information is metadata with valid words; the body starts after it.
    QVERIFY(rtf.contains("{\\info{\\title Kritik Stok Listesi}{\\author Velostra}}"));
    QVERIFY(!rtf.contains("\\creator"));
    // Each Turkish letter with the code-page 1254 byte that the document declares.
    QVERIFY(rtf.contains("\\ansicpg1254"));
    QVERIFY2(rtf.contains(kod), qPrintable(harf));
    QVERIFY(!rtf.contains(QByteArray(QByteArray("\\u") + QByteArray::number(harf.at(0).unicode()) + '?')));
}

void TestDisaAktar::rtfCerceveVeZemin()
{
    const QString yol = m_klasor->file(QStringLiteral("cerceve.rtf"));
    QVERIFY(rtfYaz(m_rapor, yol, RtfSecenekleri{}, 0, -1));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    // The heading's grey shading and the frame lines of every row.
    QVERIFY(rtf.contains("\\red230\\green230\\blue230;"));
    QVERIFY(rtf.contains("\\cbpat"));
    QVERIFY(rtf.count("\\brdrb") >= 300);
    const QString metin = rtfMetni(rtf);
    for (const QString &d : {kritikListe().at(0).ad, kritikListe().at(0).satis, kritikListe().at(1).barkod})
        QVERIFY2(metin.contains(d), qPrintable(d));
    // The long name shows in its frame as on the page, not wrapped into the next row.
    QVERIFY(metin.contains(UzunAd.left(20)));
    QVERIFY(!metin.contains(UzunAd));
}

void TestDisaAktar::pdfGorunenMetniTasir()
{
    const QString yol = m_klasor->file(QStringLiteral("liste.pdf"));
    QVERIFY(pdfYaz(m_rapor, yol));
    const SurecSonucu bilgi = programiCalistir(QStringLiteral("pdfinfo"), {yol});
    QVERIFY2(bilgi.basarili(), qPrintable(bilgi.aciklama()));
    QVERIFY(QString::fromUtf8(bilgi.cikti)
                .contains(QRegularExpression(QStringLiteral("Title:\\s+Kritik Stok Listesi"))));
    const QString metin = pdfText(yol, false);
    QVERIFY(metin.contains(QStringLiteral("1.234.567,89")));
    QVERIFY(metin.contains(UzunAd.left(20)));
    // The clipped tail of the long name is not hidden in the text layer.
    QVERIFY(!metin.contains(QStringLiteral("BEDEN XL/XXL SON")));
}

void TestDisaAktar::sarilanHucreResimde_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("a whole page on a shop's screen, 60 dpi") << 60;
    QTest::newRow("the JPEG export's 96 dpi") << 96;
}

void TestDisaAktar::sarilanHucreResimde()
{
    // The sales list with names that wrap, as the JPEG export draws its page and as poppler draws
    // the PDF's (pdftoppm) at the same resolution: the dots of the capitals on a wrapped name's
    // first line stand above them in the picture as on the PDF (a name of Ö against one of O,
    // which are as wide), and the rule under a row is one line under all its cells.
    QFETCH(int, dpi);
    Rapor r;
    QVERIFY(r.yukle(m_klasor->file(QStringLiteral("vel_sat_rapor.fr3"))));
    VeriKumesi v;
    v.alanlar = QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    for (const QString &ad : {QStringLiteral("ŞÖLEN ÖZEL BÜYÜK "), QStringLiteral("SOLEN OZEL BUYUK ")})
        v.satirlar << QStringList{QStringLiteral("8690000000017"),
                                  ad.repeated(6).trimmed(),
                                  QStringLiteral("1"),
                                  QStringLiteral("12,50"),
                                  QStringLiteral("0"),
                                  QStringLiteral("12,50"),
                                  QStringLiteral("15.05.2024 10:00:00")};
    const HazirRapor hazir = diz(r, {{QStringLiteral("TABLO_GLR"), v}});
    QCOMPARE(hazir.sayfalar.size(), 1);

    const QString jpeg = m_klasor->file(QStringLiteral("sarilan%1.jpg").arg(dpi));
    QVERIFY(jpegYaz(hazir, jpeg, {100, dpi}, 0, 0));
    const QString pdf = m_klasor->file(QStringLiteral("sarilan%1.pdf").arg(dpi));
    QVERIFY(pdfYaz(hazir, pdf));
    const SurecSonucu ppm = programiCalistir(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, pdf});
    QVERIFY2(ppm.basarili(), qPrintable(ppm.aciklama()));
    const QImage resim(jpeg);
    const QImage poppler(pdf + QStringLiteral(".png"));
    QVERIFY(!resim.isNull() && !poppler.isNull());
    QCOMPARE(resim.size(), poppler.size());
    resim.save(testOutputPath(QStringLiteral("sarilan_hucre_%1dpi.png").arg(dpi)));

    const auto piksel = [dpi](const QRectF &mm) {
        const double olcek = dpi / 25.4;
        return QRect(QPoint(qRound(mm.left() * olcek), qRound(mm.top() * olcek)),
                     QPoint(qRound(mm.right() * olcek) - 1, qRound(mm.bottom() * olcek) - 1));
    };
    QMap<QString, QVector<QRect>> hucreler;
    for (const HazirOge &o : hazir.sayfalar.at(0).ogeler)
        if (o.band == BandTuru::AnaVeri)
            hucreler[o.ad] << piksel(o.alan.adjusted(0, 0, 0, o.altUzama));
    const QVector<QRect> adlar = hucreler.value(QStringLiteral("Memo2"));
    QCOMPARE(adlar.size(), 2);
    QVERIFY(adlar[0].height() > piksel({0, 0, 1, 8}).height()); // wrapped

    // How far above the capitals of the first line the dots reach: the first row of ink in the
    // name's cell with dots against the one without, in pixels.
    const auto noktalar = [&](const QImage &sayfa) {
        const auto murekkepUstu = [&](const QRect &hucre) {
            for (int y = hucre.top() + 1; y < hucre.center().y(); ++y)
                for (int x = hucre.left() + 2; x < hucre.right() - 2; ++x)
                    if (qGray(sayfa.pixel(x, y)) < 170)
                        return y - hucre.top();
            return -1;
        };
        return murekkepUstu(adlar[1]) - murekkepUstu(adlar[0]);
    };
    const int pdfte = noktalar(poppler);
    const int resimde = noktalar(resim);
    QVERIFY2(pdfte >= 1, qPrintable(QString::number(pdfte)));
    QVERIFY2(
        resimde >= qMax(1, pdfte - 1),
        qPrintable(QStringLiteral("the dots reach %1 px above the capitals in the picture, %2 px on the PDF")
                       .arg(resimde)
                       .arg(pdfte)));

    // Under each cell of a row its rule: the first pixel row near the cell's foot that is drawn on
    // across the cell's whole width (a row of letters leaves paper between them).
    const auto cizgi = [&](const QRect &hucre) {
        for (int y = hucre.bottom() - 3; y <= hucre.bottom() + 3; ++y) {
            int cizili = 0;
            for (int x = hucre.left() + 2; x < hucre.right() - 2; ++x)
                cizili += qGray(resim.pixel(x, y)) < 235;
            if (cizili >= (hucre.width() - 4) * 9 / 10)
                return y;
        }
        return -1;
    };
    for (int satir = 0; satir < 2; ++satir) {
        const int alti = cizgi(adlar[satir]);
        QVERIFY(alti >= 0);
        for (const QString &ad : {QStringLiteral("Memo1"), QStringLiteral("Memo3"), QStringLiteral("Memo12"),
                                  QStringLiteral("Memo13")}) {
            const int bu = cizgi(hucreler.value(ad).value(satir));
            QVERIFY2(qAbs(bu - alti) <= 1,
                     qPrintable(QStringLiteral("row %1: %2's rule at %3 px, the name's at %4 px")
                                    .arg(satir + 1)
                                    .arg(ad)
                                    .arg(bu)
                                    .arg(alti)));
        }
    }
}

void TestDisaAktar::disaAktarimlarSahibininOlur_data()
{
    QTest::addColumn<QString>("bicim");
    for (const char *b : {"pdf", "xlsx", "rtf", "html", "txt", "jpg"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

void TestDisaAktar::disaAktarimlarSahibininOlur()
{
    // Exports hold the shop's products and prices: a new one is readable by the owner alone, as
    // the program's other files, whatever the umask lets others have. One that replaces a file
    // keeps that file's mode: the user chose whom his file is for.
    QFETCH(QString, bicim);
    const UmaskKapsami maske(022);
    const QDir klasor(m_klasor->path() + QStringLiteral("/aktarim-") + bicim);
    QVERIFY(klasor.mkpath(QStringLiteral(".")));
    const QString yol = klasor.filePath(QStringLiteral("liste.") + bicim);
    auto yaz = [&] {
        QString hata;
        if (bicim == QLatin1String("pdf"))
            return pdfYaz(m_rapor, yol, 0, 1);
        if (bicim == QLatin1String("xlsx"))
            return excelYaz(m_rapor, yol, {}, 0, 1, &hata);
        if (bicim == QLatin1String("rtf"))
            return rtfYaz(m_rapor, yol, {}, 0, 1, &hata);
        if (bicim == QLatin1String("html"))
            return htmlYaz(m_rapor, yol, {}, 0, 1, &hata);
        if (bicim == QLatin1String("txt"))
            return metinYaz(m_rapor, yol, {}, 0, 1, &hata);
        return jpegYaz(m_rapor, yol, {}, 0, 1, nullptr, &hata);
    };
    constexpr QFileDevice::Permissions sahibi = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions herkes = sahibi | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (int tur = 0; tur < 2; ++tur) {
        if (tur == 1) // the second time over files others can read
            for (const QFileInfo &f : klasor.entryInfoList(QDir::Files))
                QVERIFY(QFile::setPermissions(f.filePath(), herkes));
        QVERIFY(yaz());
        const QFileInfoList dosyalar = klasor.entryInfoList(QDir::Files | QDir::Hidden);
        // One file, or one picture per page; nothing left beside them.
        QCOMPARE(dosyalar.size(), bicim == QLatin1String("jpg") ? 2 : 1);
        for (const QFileInfo &f : dosyalar) {
            QVERIFY2(f.size() > 0, qPrintable(f.fileName()));
            QCOMPARE(f.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                     tur == 0 ? sahibi : herkes);
        }
    }
}

void TestDisaAktar::baskaAdindanYazilmaz_data()
{
    // The chosen name is another name of a file elsewhere: a link to it, or a hard link.
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<bool>("sabit");
    for (const char *b : {"pdf", "xlsx", "rtf", "html", "txt", "jpg"}) {
        QTest::addRow("%s, symbolic link", b) << QString::fromLatin1(b) << false;
        QTest::addRow("%s, hard link", b) << QString::fromLatin1(b) << true;
    }
}

void TestDisaAktar::baskaAdindanYazilmaz()
{
    // No export writes through a name: the name gets the export, the file it led to keeps its
    // content and its inode.
    QFETCH(QString, bicim);
    QFETCH(bool, sabit);
    const QDir klasor(m_klasor->path() + QStringLiteral("/baska-ad-") + bicim + (sabit ? u'h' : u's'));
    QVERIFY(klasor.mkpath(QStringLiteral("baska")));
    const QString oteki = klasor.filePath(QStringLiteral("baska/belge.") + bicim);
    QFile f(oteki);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("başka bir dosya") > 0);
    f.close();
    const auto kimlik = [](const QString &yol) {
        struct stat st = {};
        return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? qulonglong(st.st_ino) : 0ULL;
    };
    const qulonglong dugum = kimlik(oteki);
    const QString yol = klasor.filePath(QStringLiteral("liste.") + bicim);
    QVERIFY(sabit ? ::link(QFile::encodeName(oteki).constData(), QFile::encodeName(yol).constData()) == 0
                  : QFile::link(oteki, yol));
    QString hata;
    bool yazildi = false;
    if (bicim == QLatin1String("pdf"))
        yazildi = pdfYaz(m_rapor, yol, 0, 0, {}, &hata);
    else if (bicim == QLatin1String("xlsx"))
        yazildi = excelYaz(m_rapor, yol, {}, 0, 0, &hata);
    else if (bicim == QLatin1String("rtf"))
        yazildi = rtfYaz(m_rapor, yol, {}, 0, 0, &hata);
    else if (bicim == QLatin1String("html"))
        yazildi = htmlYaz(m_rapor, yol, {}, 0, 0, &hata);
    else if (bicim == QLatin1String("txt"))
        yazildi = metinYaz(m_rapor, yol, {}, 0, 0, &hata);
    else
        yazildi = jpegYaz(m_rapor, yol, {}, 0, 0, nullptr, &hata);
    QVERIFY2(yazildi, qPrintable(hata));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("başka bir dosya"));
    QCOMPARE(kimlik(oteki), dugum);
    // The name holds the export itself, a file of its own.
    const QFileInfo yeni(yol);
    QVERIFY(!yeni.isSymLink());
    QVERIFY(kimlik(yol) != dugum);
    QVERIFY(yeni.size() > 100);
}

QTEST_MAIN(TestDisaAktar)
#include "tst_disaaktar.moc"
