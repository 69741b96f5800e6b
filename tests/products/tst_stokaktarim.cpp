// The stock import without its window: .xls and .xlsx workbooks read into rows (formulas by
// their value, barcodes with their digits), files that cannot be read with their reason, and the
// transfer into URUNLER in one transaction with its progress. Workbooks made to exhaust the
// reader are in tst_stokaktarim_siniri; the window is tst_exceldenstokaktarfrm.

#include "common/decimal.h"
#include "data/veribaglanti.h"
#include "products/stokaktarim.h"
#include "tests/products/stokaktarimtesti.h"

#include <QTest>

using namespace stokaktarimtesti;

Q_DECLARE_METATYPE(std::optional<qint64>)

class TestStokAktarim : public StokAktarimTesti
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void formulas_data();
    void formulas();
    void unreadableFile_data();
    void unreadableFile();
    void transferIsOneTransaction();
    void numbersAtTheEdges_data();
    void numbersAtTheEdges();
    void cellsTheCardWouldRefuse_data();
    void cellsTheCardWouldRefuse();
};

void TestStokAktarim::reading_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QVector<QStringList>>("beklenen");
    QVector<QStringList> xlsxSatirlari = OrtakSatirlar;
    // A formula is read by its value.
    xlsxSatirlari.append({"8690000000036", "UN 2 KG", "30,1", "37,625", "7", "2", "GIDA"});
    QTest::newRow("xls") << fixture(QStringLiteral("stok.xls")) << OrtakSatirlar;
    QTest::newRow("xlsx") << QString() << xlsxSatirlari;
}

void TestStokAktarim::reading()
{
    QFETCH(QString, dosya);
    QFETCH(QVector<QStringList>, beklenen);
    if (dosya.isEmpty())
        dosya = xlsx();
    // Barcodes keep their digits (never "8,69E+12") and their leading zeros, numbers read as
    // numbers and as Turkish texts alike, and only the first sheet is read although the second
    // is the active one.
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(dosya);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    QCOMPARE(o.satirlar, beklenen);
    QCOMPARE(o.baslikSatiri, 1);
    QCOMPARE(o.reddedilenler, QList<int>{6});
    QCOMPARE(stokaktarim::okumaBildirimi(o),
             QStringLiteral("1. SATIR FİYATLARI SAYI OLMADIĞI İÇİN BAŞLIK SAYILDI VE AKTARILMAYACAK.\n"
                            "ŞU SATIRLARDAKİ DEĞERLER OKUNAMADIĞI İÇİN BU SATIRLAR ALINMADI: 6"));
}

void TestStokAktarim::formulas_data()
{
    // Workbooks real programs saved (tests/products/fixtures/stok_lo_yaz.py): LibreOffice keeps
    // each formula's value in the file, openpyxl writes formulas without one. A formula is read by
    // its value; one without a value (or with an error) leaves its row out with its number named,
    // never stored empty. Only the 12-digit barcode number gets its leading zero back; the
    // 10-digit one, although 0001234567895 would be a valid EAN-13, keeps its digits.
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QVector<QStringList>>("beklenen");
    QTest::addColumn<QList<int>>("reddedilen");
    QTest::addColumn<QList<int>>("sifirEklenen");
    const QStringList cay{"8690000000012", "ÇAY 1 KG", "10", "12,5", "24", "5", "İÇECEK"};
    const QStringList seker{"0761234567898", "ŞEKER KÜP 750 G", "0,75", "1,25", "100", "10", "GIDA"};
    const QStringList sut{"1234567895", "SÜT 1 L", "19,9", "24,95", "0", "", "SÜT ÜRÜNLERİ"};
    const QStringList un{"8690000000036", "UN 2 KG", "30,1", "37,625", "7", "2", "GIDA"};
    QTest::newRow("xls saved by LibreOffice")
        << fixture(QStringLiteral("stok_formul.xls")) << QVector<QStringList>{cay, seker, sut, un}
        << QList<int>{5} << QList<int>{3};
    QTest::newRow("xlsx saved by LibreOffice")
        << fixture(QStringLiteral("stok_formul.xlsx")) << QVector<QStringList>{cay, seker, sut, un}
        << QList<int>{5} << QList<int>{3};
    QTest::newRow("xlsx without formula values (openpyxl)")
        << fixture(QStringLiteral("stok_formul_degersiz.xlsx")) << QVector<QStringList>{sut}
        << QList<int>{2, 3, 5, 6} << QList<int>{};
}

void TestStokAktarim::formulas()
{
    QFETCH(QString, dosya);
    QFETCH(QVector<QStringList>, beklenen);
    QFETCH(QList<int>, reddedilen);
    QFETCH(QList<int>, sifirEklenen);
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(dosya);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    QCOMPARE(o.satirlar, beklenen);
    QCOMPARE(o.baslikSatiri, 1);
    QCOMPARE(o.reddedilenler, reddedilen);
    QCOMPARE(o.sifirEklenenler, sifirEklenen);
    for (const QStringList &satir : o.satirlar)
        for (int k = 2; k <= 4; ++k)
            QVERIFY2(!satir.at(k).isEmpty(), qPrintable(satir.join(QLatin1Char('|'))));
}

void TestStokAktarim::unreadableFile_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("neden");
    QFile xls(fixture(QStringLiteral("stok.xls")));
    QVERIFY(xls.open(QIODevice::ReadOnly));
    const QByteArray tam = xls.readAll();
    // Saved by LibreOffice with a password: an RC4-encrypted workbook stream.
    QFile sifreli(fixture(QStringLiteral("stok_sifreli_lo.xls")));
    QVERIFY(sifreli.open(QIODevice::ReadOnly));
    QTest::newRow("password-protected xls (LibreOffice, RC4)")
        << "sifreli.xls" << sifreli.readAll() << "ŞİFRE";
    // An encrypted .xlsx is a compound file with an EncryptedPackage stream: the .xls with its
    // workbook stream's directory entry renamed so (the 64-byte name and its length in bytes).
    QByteArray paket = tam;
    const qsizetype girdi =
        paket.indexOf(QByteArray::fromRawData(reinterpret_cast<const char *>(u"Workbook"), 18));
    QVERIFY(girdi > 0);
    paket.replace(girdi, 34,
                  QByteArray::fromRawData(reinterpret_cast<const char *>(u"EncryptedPackage"), 34));
    paket[girdi + 0x40] = 34;
    QTest::newRow("password-protected xlsx") << "sifreli.xlsx" << paket << "ŞİFRE";
    QTest::newRow("truncated xls") << "yarim.xls" << tam.left(1536) << "BOZUK";
    QTest::newRow("text named xls") << "metin.xls" << QByteArray("barkod;uruncinsi\n1;ÇAY\n") << "BOZUK";
    QTest::newRow("empty file") << "bos.xlsx" << QByteArray() << "BOZUK";
    QTest::newRow("zip without a workbook") << "zip.xlsx" << QByteArray("zip") << "BOZUK";
    QTest::newRow("broken sheet xml") << "xml.xlsx" << QByteArray("xml") << "BOZUK";
    QTest::newRow("an external entity in A1 and B1") << "dis.xlsx" << QByteArray("dis") << "DTD";
}

void TestStokAktarim::unreadableFile()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(QString, neden);
    const QString yol = m_folder->file(ad);
    if (icerik == "zip") {
        QVERIFY(zipYaz(yol, {{"okubeni.txt", "merhaba"}}));
    } else if (icerik == "xml") {
        QVERIFY(zipYaz(
            yol, {{"xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" "
                                      "r:id=\"rId1\"/></sheets></workbook>"},
                  {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" "
                                                 "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                  {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1"}}));
    } else if (icerik == "dis") {
        QVERIFY(zipYaz(yol, disVarlikliKitap()));
    } else {
        QVERIFY(dosyaYaz(yol, icerik));
    }
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(yol);
    QVERIFY2(o.hata.contains(neden), qPrintable(o.hata));
    QVERIFY(o.satirlar.isEmpty());
    // The reading tells nothing itself: the window shows the reason.
    QVERIFY((*m_scripted)->boxes.isEmpty());
}

void TestStokAktarim::transferIsOneTransaction()
{
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(fixture(QStringLiteral("stok.xls")));
    QCOMPARE(o.satirlar, OrtakSatirlar);
    auto vb = m_folder->connect();

    // The fourth row fails in the database: none of the rows stays, and the reason is given back.
    QVERIFY(m_folder->exec(
        QStringLiteral("CREATE TRIGGER deneme_ret BEFORE INSERT ON URUNLER "
                       "WHEN NEW.barkod = '8690000000029' BEGIN SELECT RAISE(ABORT, 'reddedildi'); END")));
    stokaktarim::AktarimSonucu s = stokaktarim::stoklaraAktar(*vb, o.satirlar, QStringLiteral("DEPO"));
    QVERIFY(!s.tamam);
    QVERIFY2(s.hata.contains(QStringLiteral("reddedildi")), qPrintable(s.hata));
    QCOMPARE(productRows().size(), 1);

    // Without the trigger every row goes in, with the place, and the progress reaches the last row.
    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER deneme_ret")));
    QList<std::pair<int, int>> adimlar;
    s = stokaktarim::stoklaraAktar(*vb, o.satirlar, QStringLiteral("DEPO"), [&](int yapilan, int toplam) {
        adimlar.append({yapilan, toplam});
    });
    QVERIFY2(s.tamam, qPrintable(s.hata));
    QCOMPARE(s.eklenen, 4);
    QCOMPARE(adimlar.last(), (std::pair<int, int>(4, 4)));
    const QVector<QStringList> urunler = productRows();
    QCOMPARE(urunler.size(), 5);
    for (int i = 0; i < OrtakSatirlar.size(); ++i)
        QCOMPARE(urunler.at(i + 1), OrtakSatirlar.at(i) + QStringList{"DEPO"});
    QVERIFY((*m_scripted)->boxes.isEmpty());
}

// A workbook whose first sheet holds the given rows, written by libxlsxwriter in a process of its
// own (cells apart by tabs; "#1.5" a number cell, anything else a text cell).
static bool kitapYaz(const QString &yol, const QStringList &satirlar)
{
    SurecAyari ayar;
    ayar.kanallar = QProcess::ForwardedChannels;
    return programiCalistir(QStringLiteral(STOK_XLSX_YAZ), QStringList{yol} + satirlar, ayar).basarili();
}

void TestStokAktarim::numbersAtTheEdges_data()
{
    // A text at either end of the range of an amount, or just past it, read by every reader the
    // program has: the parse, the SQL sum with "1" (as a list's total), the sum of the SQL
    // ten-thousandths (as a balance), and a workbook's purchase-price cell stored by the import,
    // read back with SQL. Past the range is past it whatever the digits: never a wrapped value.
    QTest::addColumn<QString>("metin");
    QTest::addColumn<std::optional<qint64>>("deger"); // ten-thousandths; none when refused
    QTest::addColumn<QString>("birIleToplam");        // sum(x) with '1'; "yok" for NULL
    QTest::addColumn<QString>("saklanan");            // the stored alfiyat; empty when refused
    QTest::addColumn<QString>("neden");               // the refusal named in the box
    const std::optional<qint64> yok;
    const QString buyuk = QStringLiteral("SAYI ÇOK BÜYÜK");
    const QString eksi = QStringLiteral("EKSİ SAYI");
    QTest::newRow("largest") << "922.337.203.685.477" << std::optional<qint64>(Decimal::MaxRaw) << "yok"
                             << "922337203685477"
                             << "";
    QTest::newRow("just below the largest")
        << "922337203685476,9999" << std::optional<qint64>(Decimal::MaxRaw - 1) << "yok"
        << "922337203685476,9999"
        << "";
    QTest::newRow("largest ,0001") << "922337203685477,0001" << yok << "yok"
                                   << "" << buyuk;
    QTest::newRow("largest ,5807") << "922337203685477,5807" << yok << "yok"
                                   << "" << buyuk;
    QTest::newRow("largest ,5808") << "922337203685477,5808" << yok << "yok"
                                   << "" << buyuk;
    QTest::newRow("largest ,9999") << "922.337.203.685.477,9999" << yok << "yok"
                                   << "" << buyuk;
    QTest::newRow("largest ,99995") << "922337203685477,99995" << yok << "yok"
                                    << "" << buyuk;
    QTest::newRow("rounded up to the largest")
        << "922337203685476,99995" << std::optional<qint64>(Decimal::MaxRaw) << "yok"
        << ""
        << "HANEDEN FAZLASI";
    QTest::newRow("smallest") << "-922337203685477" << std::optional<qint64>(-Decimal::MaxRaw)
                              << "-922337203685476"
                              << "" << eksi;
    QTest::newRow("smallest ,0001") << "-922337203685477,0001" << yok << "yok"
                                    << "" << buyuk;
    QTest::newRow("smallest ,5807") << "-922337203685477,5807" << yok << "yok"
                                    << "" << buyuk;
    QTest::newRow("smallest ,5808") << "-922337203685477,5808" << yok << "yok"
                                    << "" << buyuk;
    QTest::newRow("smallest ,9999") << "-922337203685477,9999" << yok << "yok"
                                    << "" << buyuk;
    QTest::newRow("smallest ,99995") << "-922337203685477,99995" << yok << "yok"
                                     << "" << buyuk;
}

void TestStokAktarim::numbersAtTheEdges()
{
    QFETCH(QString, metin);
    QFETCH(std::optional<qint64>, deger);
    QFETCH(QString, birIleToplam);
    QFETCH(QString, saklanan);
    QFETCH(QString, neden);

    const std::optional<Decimal> okunan = Decimal::parse(metin);
    QCOMPARE(okunan.has_value(), deger.has_value());
    if (okunan)
        QCOMPARE(okunan->raw(), *deger);
    QCOMPARE(Decimal::isBeyondRange(metin), !deger.has_value());

    const QString birlikte = QStringLiteral("(SELECT ? AS x UNION ALL SELECT '1')");
    QCOMPARE(m_folder->value(QStringLiteral("SELECT ifnull(sum(x), 'yok') FROM ") + birlikte, {metin}),
             birIleToplam);
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT ifnull(tutarno_toplami(tutarno(x)), 'yok') FROM ") + birlikte,
                        {metin}),
        deger && birIleToplam != QLatin1String("yok") ? QString::number(*deger + Decimal::Scale)
                                                      : QStringLiteral("yok"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT ifnull(tutarno(?), 'yok')"), {metin}),
             deger ? QString::number(*deger) : QStringLiteral("yok"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT cdbl(?) IS NULL"), {metin}),
             deger ? QStringLiteral("0") : QStringLiteral("1"));

    const QString yol = m_folder->file(QStringLiteral("sinir.xlsx"));
    QVERIFY(kitapYaz(yol, {QStringLiteral("8690000000043\tPİRİNÇ 1 KG\t") + metin +
                           QStringLiteral("\t#12.5\t#10\t#1\tGIDA")}));
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(yol);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    const QString bildirim = stokaktarim::okumaBildirimi(o);
    auto vb = m_folder->connect();
    QVERIFY(stokaktarim::stoklaraAktar(*vb, o.satirlar, QStringLiteral("MAGAZA")).tamam);
    const QVector<QStringList> urun = m_folder->rows(
        QStringLiteral("SELECT alfiyat, tutarno(alfiyat) FROM URUNLER WHERE barkod = '8690000000043'"));
    if (neden.isEmpty()) {
        QVERIFY2(bildirim.isEmpty(), qPrintable(bildirim));
        QCOMPARE(urun, (QVector<QStringList>{{saklanan, QString::number(*deger)}}));
    } else {
        QVERIFY(urun.isEmpty());
        QVERIFY2(bildirim.contains(neden) && bildirim.endsWith(QLatin1String(" 1")), qPrintable(bildirim));
    }
}

void TestStokAktarim::cellsTheCardWouldRefuse_data()
{
    // What the product card's boxes would not take is not stored: each such row is named with
    // why, and the rows beside it go in. Number cells and texts alike.
    QTest::addColumn<QString>("hucre");
    QTest::addColumn<int>("sutun"); // 2..5: purchase price, sale price, stock, critical stock
    QTest::addColumn<QString>("saklanan");
    QTest::addColumn<QString>("neden");
    QTest::newRow("a tenth of a millionth as a number") << "#0.0000001" << 2 << ""
                                                        << "HANEDEN FAZLASI";
    QTest::newRow("a tenth of a millionth as text") << "0,0000001" << 3 << ""
                                                    << "HANEDEN FAZLASI";
    QTest::newRow("five decimals") << "1,23456" << 4 << ""
                                   << "HANEDEN FAZLASI";
    QTest::newRow("four decimals") << "1,2345" << 4 << "1,2345"
                                   << "";
    QTest::newRow("zeros past four decimals") << "2,500000" << 3 << "2,5"
                                              << "";
    QTest::newRow("minus five as a number") << "#-5" << 3 << ""
                                            << "EKSİ SAYI";
    QTest::newRow("minus five as text") << "-5" << 2 << ""
                                        << "EKSİ SAYI";
    QTest::newRow("a negative stock") << "#-3" << 4 << ""
                                      << "EKSİ SAYI";
    QTest::newRow("a negative critical stock") << "-1,5" << 5 << ""
                                               << "EKSİ SAYI";
    QTest::newRow("minus zero") << "-0" << 5 << "0"
                                << "";
    QTest::newRow("20 digits as a number") << "#1e20" << 4 << ""
                                           << "SAYI ÇOK BÜYÜK";
    QTest::newRow("20 digits as text") << "100000000000000000000" << 3 << ""
                                       << "SAYI ÇOK BÜYÜK";
}

void TestStokAktarim::cellsTheCardWouldRefuse()
{
    QFETCH(QString, hucre);
    QFETCH(int, sutun);
    QFETCH(QString, saklanan);
    QFETCH(QString, neden);
    QStringList satir{"8690000000043", "PİRİNÇ 1 KG", "#10", "#12.5", "#10", "#1", "GIDA"};
    satir[sutun] = hucre;
    const QString yol = m_folder->file(QStringLiteral("kart.xlsx"));
    QVERIFY(kitapYaz(yol, {"barkod\tcins\talis\tsatis\tstok\tkritik\tgrup",
                           "8690000000050\tUN 1 KG\t#20\t#25\t#3\t#1\tGIDA", satir.join(QLatin1Char('\t'))}));
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(yol);
    QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
    auto vb = m_folder->connect();
    QVERIFY(stokaktarim::stoklaraAktar(*vb, o.satirlar, QStringLiteral("MAGAZA")).tamam);
    const QString bildirim = stokaktarim::okumaBildirimi(o);
    const QStringList sutunlar{"barkod", "uruncinsi", "alfiyat", "satfiyat", "stok", "kritikstok"};
    const QString sql = QStringLiteral("SELECT %1 FROM URUNLER WHERE barkod = ?").arg(sutunlar.at(sutun));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod = '8690000000050'")),
             QStringLiteral("1"));
    if (neden.isEmpty()) {
        QCOMPARE(m_folder->rows(sql, {QStringLiteral("8690000000043")}), QVector<QStringList>{{saklanan}});
        QVERIFY2(!bildirim.contains(QLatin1String("ALINMADI")), qPrintable(bildirim));
    } else {
        QVERIFY(m_folder->rows(sql, {QStringLiteral("8690000000043")}).isEmpty());
        QVERIFY2(bildirim.contains(neden) && bildirim.contains(QLatin1String("ALINMADI: 3")),
                 qPrintable(bildirim));
    }
}

QTEST_GUILESS_MAIN(TestStokAktarim)
#include "tst_stokaktarim.moc"
