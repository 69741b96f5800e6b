// The sales-report rules without a window: which lines each filter lists and in what order,
// the six totals to the kuruş, returns and deletes.

#include "data/veribaglanti.h"
#include "reports/satislistesimodeli.h"
#include "reports/satisrapor.h"
#include "tests/reports/satisfikstur.h"

#include <QTest>

using satisrapor::Tablo;

// Registers the filter struct with Qt's metatype system so QTest::addColumn<satisrapor::Filtre>
// can carry whole filters as a data-driven column.
Q_DECLARE_METATYPE(satisrapor::Filtre)

namespace {

// Cashier names used as the kasa_adi of written lines and as the user of refunds; the refund tests
// compare them with the kullanici column of ODEMELER.
const QString Ayse = QStringLiteral("AYŞE");
const QString Mehmet = QStringLiteral("MEHMET");

// Every range in these tests is given as day numbers within the one month the fixture's sales use,
// so gun(10) through gun(12) span the fixture's core sales days.
QDate gun(int d)
{
    return QDate(2026, 3, d);
}

// Builds a filter over whole days bas through son, both ends included. satistipi, grupkodu, fisno
// and arama are left unset unless a caller fills them, and the table defaults to KAYITLAR.
satisrapor::Filtre aralik(int bas, int son, Tablo tablo = Tablo::Kayitlar)
{
    satisrapor::Filtre f;
    f.tablo = tablo;
    f.bas = gun(bas);
    f.son = gun(son);
    return f;
}

} // namespace

// QTest calls init before and cleanup after every test function, so each one starts from a freshly
// seeded folder. Deletions, refunds and triggers made by one test never reach the next.
class TestSatisRapor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toplamlarAralikDisi();
    void init();
    void cleanup();
    void yukleyici_data();
    void yukleyici();
    void satirMetinleri();
    void model();
    void fisNolariVeGruplar();
    void iadeKismi();
    void iadeTamami();
    void iadeIskontoIkiKezDusmez();
    void iadeReddedilir_data();
    void iadeReddedilir();
    void iadeYarimKalmaz();
    void iadeDenetimi_data();
    void iadeDenetimi();
    void isaretlileriSil();
    void tumunuSil();

private:
    // Runs a query on the test folder and hands back its result as one string; used for counts and
    // single-value checks.
    QString deger(const QString &sql, const QVariantList &p = {}) { return m_folder->value(sql, p); }
    std::unique_ptr<TestFolder> m_folder;
    // Connection into m_folder's database; cleanup drops it before the folder it points into.
    std::unique_ptr<VeriBaglanti> m_vb;
};

void TestSatisRapor::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    // Seeds the fixture rows before the connection used by the tests is opened.
    satisfikstur::kur(*m_folder);
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
}

void TestSatisRapor::cleanup()
{
    m_vb.reset();
    m_folder.reset();
}

void TestSatisRapor::toplamlarAralikDisi()
{
    // Three lines of 400 trillion and two of 300 trillion and a kuruş on a day of their own: the
    // report's totals are exact past the range of an amount, never wrapped.
    const QString dortYuz = QStringLiteral("400.000.000.000.000,00");
    // Five lines total 3 × 400 trillion + 2 × 300 trillion and a kuruş = 1.800.000.000.000.000,02.
    // Cost is 5 × 0,01 = 0,05, so profit is 1.800.000.000.000.000,02 − 0,05 =
    // 1.799.999.999.999.999,97.
    const QString ucYuz = QStringLiteral("300.000.000.000.000,01");
    // All five lines fall on day 20, which holds no fixture sales (see the "no sales that day"
    // row), so exactly these lines load.
    for (const QString &t : {dortYuz, dortYuz, dortYuz, ucYuz, ucYuz})
        QVERIFY(m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("8690000000012"),
                                                 .miktar = QStringLiteral("1"),
                                                 .satfiyat = t,
                                                 .iskonto = QStringLiteral("0"),
                                                 .tutar = t,
                                                 .tarih = QStringLiteral("20.03.2026 10:00:00"),
                                                 .satistipi = QStringLiteral("NAKIT"),
                                                 .alfiyat = QStringLiteral("0,01"),
                                                 .kasa_adi = Ayse,
                                                 .id = QStringLiteral("SATIS")}));
    satisrapor::Liste liste;
    QVERIFY(satisrapor::yukle(*m_vb, aralik(20, 20), &liste));
    QCOMPARE(liste.anahtarlar.size(), 5);
    const satisrapor::Toplamlar &t = liste.toplam;
    // Totals are checked through their display texts: a dot for thousands, a comma for decimals,
    // and no decimals on the quantity.
    QCOMPARE((QStringList{t.alisMetni(), t.satisMetni(), t.karMetni(), t.miktarMetni()}),
             (QStringList{"0,05", "1.800.000.000.000.000,02", "1.799.999.999.999.999,97", "5"}));
}

// Each row pairs a filter with the keys expected, in order, and the six totals as text. Every
// expected key list runs from the highest key to the lowest.
void TestSatisRapor::yukleyici_data()
{
    QTest::addColumn<satisrapor::Filtre>("filtre");
    QTest::addColumn<QVector<qint64>>("anahtarlar");
    // islem, alış, satış, iskonto, miktar, kâr as the labels show them
    QTest::addColumn<QStringList>("toplamlar");

    // Days 10–12 hold keys 2–8; keys 1 and 9 lie outside and only appear in the 9–13 rows. Profit
    // is 1.506,50 − 1.207,00 = 299,50, so the 1,00 discount is not subtracted a second time.
    QTest::newRow("three days, both ends inclusive")
        << aralik(10, 12) << QVector<qint64>{8, 7, 6, 5, 4, 3, 2}
        << QStringList{"7", "1.207,00", "1.506,50", "1,00", "13,5", "299,50"};
    // Keys 2 and 3 sit at the very start and end of day 10, so the day's upper bound must include
    // its last second. Profit is 142,00 − 120,00 = 22,00.
    QTest::newRow("one day: 00:00:00 and 23:59:59 in")
        << aralik(10, 10) << QVector<qint64>{3, 2}
        << QStringList{"2", "120,00", "142,00", "0,00", "4", "22,00"};
    QTest::newRow("last day") << aralik(12, 12) << QVector<qint64>{8, 7}
                              << QStringList{"2", "1.060,00", "1.307,50", "0,00", "5", "247,50"};
    // A reversed range is not swapped: yukle still succeeds, with no lines and zero totals.
    QTest::newRow("from after to") << aralik(12, 10) << QVector<qint64>{}
                                   << QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"};
    // Empty totals read "0" for counts and quantities and "0,00" for amounts.
    QTest::newRow("no sales that day")
        << aralik(20, 25) << QVector<qint64>{} << QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"};

    // The three kinds split the seven lines of days 10–12 with no overlap: {8,6,3} + {7,2} +
    // {5,4}. Costs add up to the same total: 150,00 + 1.030,00 + 27,00 = 1.207,00.
    satisrapor::Filtre f = aralik(10, 12);
    f.satistipi = QStringLiteral("NAKIT");
    QTest::newRow("cash") << f << QVector<qint64>{8, 6, 3}
                          << QStringList{"3", "150,00", "193,50", "0,00", "7", "43,50"};
    f.satistipi = QStringLiteral("KREDI KARTI");
    QTest::newRow("card") << f << QVector<qint64>{7, 2}
                          << QStringList{"2", "1.030,00", "1.271,00", "0,00", "3", "241,00"};
    f.satistipi = QStringLiteral("PARCALI");
    QTest::newRow("split") << f << QVector<qint64>{5, 4}
                           << QStringList{"2", "27,00", "42,00", "1,00", "3,5", "15,00"};

    f = aralik(9, 13);
    f.grupkodu = QStringLiteral("İÇECEK");
    QTest::newRow("group") << f << QVector<qint64>{9, 8, 3, 2, 1}
                           << QStringList{"5", "270,00", "320,50", "0,00", "10", "50,50"};
    // The lower-case group name finds the same day-10 lines, 2 and 3, that İÇECEK finds within the
    // wider range.
    f = aralik(10, 10);
    f.grupkodu = QStringLiteral("içecek");
    QTest::newRow("group, letter case of the sales table ignored")
        << f << QVector<qint64>{3, 2} << QStringList{"2", "120,00", "142,00", "0,00", "4", "22,00"};
    f = aralik(11, 11);
    f.grupkodu = QStringLiteral("BARKODSUZ");
    QTest::newRow("barcode-less sales: cost 0, all profit")
        << f << QVector<qint64>{6} << QStringList{"1", "0,00", "15,00", "0,00", "1", "15,00"};

    f = aralik(10, 12);
    f.fisno = QStringLiteral("103");
    QTest::newRow("receipt") << f << QVector<qint64>{5, 4}
                             << QStringList{"2", "27,00", "42,00", "1,00", "3,5", "15,00"};
    // Receipt 103 has no line on day 12: the receipt filter narrows the range and does not replace
    // it.
    f = aralik(12, 12);
    f.fisno = QStringLiteral("103");
    QTest::newRow("receipt outside its range")
        << f << QVector<qint64>{} << QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"};

    f = aralik(9, 13);
    f.arama = QStringLiteral("çay");
    QTest::newRow("search, Turkish capitals")
        << f << QVector<qint64>{9, 3, 1} << QStringList{"3", "180,00", "211,00", "0,00", "4", "31,00"};
    // "kitap" finds KİTAP but "KITAP" does not, so the case folding follows Turkish rules (i with
    // İ, ı with I) rather than plain ASCII.
    f.arama = QStringLiteral("kitap");
    QTest::newRow("search: kitap finds KİTAP")
        << f << QVector<qint64>{4} << QStringList{"1", "15,00", "19,50", "1,00", "0,5", "4,50"};
    f.arama = QStringLiteral("KITAP");
    QTest::newRow("search: KITAP does not")
        << f << QVector<qint64>{} << QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"};
    f.arama = QStringLiteral("0000036");
    QTest::newRow("search in barcodes")
        << f << QVector<qint64>{7} << QStringList{"1", "1.000,00", "1.234,50", "0,00", "1", "234,50"};
    f.arama = QStringLiteral("103");
    QTest::newRow("search in receipt numbers")
        << f << QVector<qint64>{5, 4} << QStringList{"2", "27,00", "42,00", "1,00", "3,5", "15,00"};
    // A % in the search counts as an ordinary character; no line contains one, so nothing comes
    // back.
    f.arama = QStringLiteral("%");
    QTest::newRow("search: % is a plain character")
        << f << QVector<qint64>{} << QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"};
    // Only key 3 comes back; the other çay lines, 1 and 9, fall outside day 10.
    f = aralik(10, 10);
    f.arama = QStringLiteral("çay");
    QTest::newRow("search keeps the range")
        << f << QVector<qint64>{3} << QStringList{"1", "90,00", "105,50", "0,00", "2", "15,50"};

    // Voided lines: only the id KAYITDISISATIS, exact; the kind compared exactly; the search
    // looks at every id and not at receipt numbers.
    QTest::newRow("voided, all") << aralik(10, 10, Tablo::Kayitdisi) << QVector<qint64>{4, 2, 1}
                                 << QStringList{"3", "64,00", "78,50", "0,00", "3", "14,50"};
    // KAYITDISI keys are separate from those of KAYITLAR: keys 1, 2 and 4 here are different lines
    // from the sales-table keys with the same numbers.
    f = aralik(10, 10, Tablo::Kayitdisi);
    f.satistipi = QStringLiteral("NAKIT");
    QTest::newRow("voided, cash exactly")
        << f << QVector<qint64>{1} << QStringList{"1", "45,00", "52,75", "0,00", "1", "7,75"};
    // Resetting the optional leaves only the group set for the next row.
    f.satistipi.reset();
    f.grupkodu = QStringLiteral("KIRTASİYE");
    QTest::newRow("voided, group") << f << QVector<qint64>{4}
                                   << QStringList{"1", "4,00", "7,50", "0,00", "1", "3,50"};
    f.grupkodu.reset();
    // Key 3 is missing from "voided, all" but is found here, so the search widens past the id
    // restriction.
    f.arama = QStringLiteral("çay");
    QTest::newRow("voided, search any id")
        << f << QVector<qint64>{3, 1} << QStringList{"2", "135,00", "158,25", "0,00", "3", "23,25"};
    f.arama = QStringLiteral("555");
    QTest::newRow("voided, search not in receipt numbers")
        << f << QVector<qint64>{} << QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"};
}

// Passing hata lets a failed load print its reason. Totals are compared in column order: islem,
// alış, satış, iskonto, miktar, kâr.
void TestSatisRapor::yukleyici()
{
    QFETCH(satisrapor::Filtre, filtre);
    QFETCH(QVector<qint64>, anahtarlar);
    QFETCH(QStringList, toplamlar);
    satisrapor::Liste liste;
    QString hata;
    QVERIFY2(satisrapor::yukle(*m_vb, filtre, &liste, &hata), qPrintable(hata));
    QCOMPARE(liste.anahtarlar, anahtarlar);
    const satisrapor::Toplamlar &t = liste.toplam;
    QCOMPARE((QStringList{t.islemSayisiMetni(), t.alisMetni(), t.satisMetni(), t.iskontoMetni(),
                          t.miktarMetni(), t.karMetni()}),
             toplamlar);
}

void TestSatisRapor::satirMetinleri()
{
    // Keys are read into a hash, so their order in the request does not matter. A key with no row,
    // such as 99, is simply left out.
    const QHash<qint64, satisrapor::Satir> satirlar =
        satisrapor::satirlariOku(*m_vb, Tablo::Kayitlar, {5, 7, 6, 99});
    QCOMPARE(satirlar.size(), 3); // 99 does not exist
    // Formats each column in sutunlar order, so these lists also fix the column order of each
    // table.
    const auto metinler = [](const satisrapor::Satir &s, Tablo t) {
        QStringList m;
        for (satisrapor::Sutun c : satisrapor::sutunlar(t))
            m << satisrapor::hucre(s, c);
        return m;
    };
    // Prices and amounts formatted, the rest as stored.
    QCOMPARE(metinler(satirlar.value(5), Tablo::Kayitlar),
             (QStringList{"8690000000043", "KALEM", "3", "7,50", "0", "22,50", "11.03.2026 12:30:00", "AYŞE",
                          "KIRTASİYE", "12,00", "103"}));
    QCOMPARE(metinler(satirlar.value(7), Tablo::Kayitlar),
             (QStringList{"8690000000036", "ŞEKER 1 KG", "1", "1.234,50", "0", "1.234,50",
                          "12.03.2026 00:00:00", "MEHMET", "GIDA", "1.000,00", "104"}));
    // The voided-table column set has no cost column: ten columns ending in the receipt number,
    // against eleven for KAYITLAR, where the cost comes just before it.
    QCOMPARE(metinler(satirlar.value(6), Tablo::Kayitdisi),
             (QStringList{"", "MUHTELİF", "1", "15,00", "0", "15,00", "11.03.2026 18:45:10", "MEHMET",
                          "BARKODSUZ", "00000"}));
    QCOMPARE(satisrapor::baslik(satisrapor::sutunlar(Tablo::Kayitdisi).last()), QStringLiteral("Fiş No"));
}

void TestSatisRapor::model()
{
    satisrapor::Liste liste;
    // Days 9–13 load all nine sales lines, in descending key order.
    QVERIFY(satisrapor::yukle(*m_vb, aralik(9, 13), &liste));
    SatisListesiModeli m;
    m.setListe(m_vb.get(), liste);
    QCOMPARE(m.rowCount(), 9);
    QCOMPARE(m.columnCount(), 11);
    // Column 9 is the cost total, the tenth cell in satirMetinleri's KAYITLAR lists.
    QCOMPARE(m.headerData(9, Qt::Horizontal).toString(), QStringLiteral("Alış Fiyat Toplam"));
    // Row 0 is key 9 and row 2 is key 7; Qt::UserRole on column 0 gives the row's key rather than
    // its text.
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("ÇAY 500 GR"));
    QCOMPARE(m.data(m.index(2, 5)).toString(), QStringLiteral("1.234,50"));
    QCOMPARE(m.data(m.index(2, 0), Qt::UserRole).toLongLong(), 7);

    int degisim = 0;
    connect(&m, &SatisListesiModeli::isaretlerDegisti, this, [&] { ++degisim; });
    QVERIFY(m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m.setData(m.index(3, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!m.setData(m.index(3, 2), Qt::Checked, Qt::CheckStateRole)); // only the first column ticks
    QCOMPARE(m.isaretliSayisi(), 2);
    // Rows 1 and 3 hold keys 8 and 6, and ticked keys are returned in row order.
    QCOMPARE(m.isaretliAnahtarlar(), (QVector<qint64>{8, 6}));
    QCOMPARE(m.data(m.index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m.tumunuIsaretle(true);
    QCOMPARE(m.isaretliSayisi(), 9);
    m.tumunuIsaretle(false);
    QCOMPARE(m.isaretliSayisi(), 0);
    // Four signals: two accepted ticks plus two tumunuIsaretle calls. The refused setData on
    // column 2 emits nothing.
    QCOMPARE(degisim, 4);

    // A line deleted after loading keeps its row, empty but for its key.
    m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR WHERE otokod = 1"));
    // The model fetches cell texts through the connection, so key 1, deleted after liste was
    // built, gives an empty name in the last row (row 8).
    SatisListesiModeli m2;
    m2.setListe(m_vb.get(), liste);
    QCOMPARE(m2.data(m2.index(8, 1)).toString(), QString());
    QCOMPARE(m2.data(m2.index(7, 1)).toString(), QStringLiteral("SÜT 1 L"));

    // An empty voided list still has ten columns: the column count follows the table, not the
    // rows.
    satisrapor::Liste bos;
    bos.tablo = Tablo::Kayitdisi;
    m.setListe(m_vb.get(), bos);
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.columnCount(), 10);
}

void TestSatisRapor::fisNolariVeGruplar()
{
    // Moving key 9 to receipt "99" shows the list is sorted as text: "99" comes after "105"
    // because '9' > '1'.
    m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET fisno = '99' WHERE otokod = 9"));
    // Each once, as the database gives them: in its order of texts.
    QCOMPARE(satisrapor::fisNolari(*m_vb),
             (QStringList{"00000", "100", "101", "102", "103", "104", "105", "99"}));
    QCOMPARE(satisrapor::gruplar(*m_vb), (QStringList{"GIDA", "İÇECEK", "KIRTASİYE"}));
}

void TestSatisRapor::iadeKismi()
{
    // Line 3: 2 × ÇAY, 105,50, cost 90,00, cash. Both product rows with its barcode get 1 back.
    QString hata;
    // Refunding 1 of 2 halves the line: amount 105,50 → 52,75 and cost 90,00 → 45,00. Each product
    // row with the barcode gains 1 (10 → 11 and 4 → 5). Because the sale was cash, the −52,75 goes
    // to the cash column.
    const auto sonuc =
        satisrapor::iadeYap(*m_vb, 3, QStringLiteral("1"), QDateTime({2026, 3, 14}, {9, 5, 0}), Ayse, &hata);
    QVERIFY2(sonuc, qPrintable(hata));
    QVERIFY(!sonuc->tamami);
    QCOMPARE(sonuc->iadeTutari.toMoneyText(), QStringLiteral("52,75"));
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012' ORDER BY otokod")),
             (QVector<QStringList>{{"11"}, {"5"}}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, tutar, alfiyat FROM KAYITLAR WHERE otokod = 3")),
             (QVector<QStringList>{{"1", "52,75", "45,00"}}));
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, "
                                      "kullanici, islemtarihi FROM ODEMELER")),
        (QVector<QStringList>{{"-52,75", "-52,75", "0", "0", "AYŞE", "14.03.2026 09:05:00"}}));
    satisrapor::Liste liste;
    // The line keeps its sale day, so day 10 now shows 142,00 − 52,75 = 89,25 in sales, 120,00 −
    // 45,00 = 75,00 in cost, and 4 − 1 = 3 in quantity.
    QVERIFY(satisrapor::yukle(*m_vb, aralik(10, 10), &liste));
    QCOMPARE(liste.toplam.satisMetni(), QStringLiteral("89,25"));
    QCOMPARE(liste.toplam.alisMetni(), QStringLiteral("75,00"));
    QCOMPARE(liste.toplam.miktarMetni(), QStringLiteral("3"));
}

void TestSatisRapor::iadeTamami()
{
    // Line 2: 2 × SÜT on card; all of it back deletes the line.
    const auto sonuc =
        satisrapor::iadeYap(*m_vb, 2, QStringLiteral("2"), QDateTime({2026, 3, 14}, {10, 0, 0}), Mehmet);
    QVERIFY(sonuc);
    QVERIFY(sonuc->tamami);
    QCOMPARE(deger(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000029'")),
             QStringLiteral("9,5"));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE otokod = 2")), QStringLiteral("0"));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, kullanici "
                                           "FROM ODEMELER")),
             (QVector<QStringList>{{"-36,5", "0", "-36,5", "MEHMET"}}));
    satisrapor::Liste liste;
    QVERIFY(satisrapor::yukle(*m_vb, aralik(10, 10), &liste));
    QCOMPARE(liste.anahtarlar, (QVector<qint64>{3}));
    QCOMPARE(liste.toplam.satisMetni(), QStringLiteral("105,50"));
    // A line gone is not returned twice.
    QString hata;
    QVERIFY(!satisrapor::iadeYap(*m_vb, 2, QStringLiteral("1"), QDateTime::currentDateTime(), Ayse, &hata));
    QCOMPARE(hata, QStringLiteral("İADE EDİLECEK SATIŞ BULUNAMADI."));
}

void TestSatisRapor::iadeIskontoIkiKezDusmez()
{
    // Line 4: 0,5 × KİTAP at a net 39,00, the discount 1 already in its amount 19,50. A split
    // sale with no payment row naming its receipt: its parts are unknown, so its refund goes back
    // to the card, never out of the drawer.
    m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET miktar = '3', tutar = '117,00', alfiyat = '45,00' "
                                  "WHERE otokod = 4"));
    const auto sonuc =
        satisrapor::iadeYap(*m_vb, 4, QStringLiteral("1"), QDateTime({2026, 3, 14}, {11, 0, 0}), Ayse);
    QVERIFY(sonuc);
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT miktar, tutar, alfiyat, iskonto FROM KAYITLAR WHERE otokod = 4")),
             (QVector<QStringList>{{"2", "78,00", "30,00", "1"}}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT nakitodemetutari, kartodemetutari FROM ODEMELER")),
             (QVector<QStringList>{{"0", "-39"}}));
    // KALEM 3 at 22,5: one back leaves 15 and a third of the cost off, to the kuruş.
    QVERIFY(satisrapor::iadeYap(*m_vb, 5, QStringLiteral("1"), QDateTime({2026, 3, 14}, {11, 1, 0}), Ayse));
    // KALEM's cost of 12,00 loses a third, 4,00, leaving 8,00. The amount falls from 22,50 to
    // 15,00, and stock rises by the one unit returned.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, tutar, alfiyat FROM KAYITLAR WHERE otokod = 5")),
             (QVector<QStringList>{{"2", "15,00", "8,00"}}));
    QCOMPARE(deger(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000043'")),
             QStringLiteral("21"));
}

void TestSatisRapor::iadeReddedilir_data()
{
    QTest::addColumn<qint64>("otokod");
    QTest::addColumn<QString>("iade");
    QTest::addColumn<QString>("hata");
    // Rejected cases: 3 back from a line that sold 2, zero, a lone comma that holds no number, and
    // a key with no line.
    QTest::newRow("more than sold") << qint64(3) << "3"
                                    << "İADE MİKTARI, SATIŞ MİKTARINDAN BÜYÜK OLAMAZ!";
    QTest::newRow("zero") << qint64(3) << "0"
                          << "İADE MİKTARI GİRİNİZ";
    QTest::newRow("a lone comma") << qint64(3) << ","
                                  << "İADE MİKTARI GİRİNİZ";
    QTest::newRow("no such line") << qint64(42) << "1"
                                  << "İADE EDİLECEK SATIŞ BULUNAMADI.";
}

void TestSatisRapor::iadeReddedilir()
{
    QFETCH(qint64, otokod);
    QFETCH(QString, iade);
    QFETCH(QString, hata);
    // Snapshots every sales row and all stock first: a rejected refund must leave both unchanged
    // and write no payment row.
    const QVector<QStringList> once =
        m_folder->rows(QStringLiteral("SELECT * FROM KAYITLAR ORDER BY otokod"));
    const QVector<QStringList> stokOnce =
        m_folder->rows(QStringLiteral("SELECT stok FROM URUNLER ORDER BY otokod"));
    QString neden;
    QVERIFY(!satisrapor::iadeYap(*m_vb, otokod, iade, QDateTime::currentDateTime(), Ayse, &neden));
    QCOMPARE(neden, hata);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT * FROM KAYITLAR ORDER BY otokod")), once);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT stok FROM URUNLER ORDER BY otokod")), stokOnce);
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
}

void TestSatisRapor::iadeYarimKalmaz()
{
    // The payment row cannot be written: neither the stock nor the line changes.
    m_folder->exec(QStringLiteral("CREATE TRIGGER odeme_yok BEFORE INSERT ON ODEMELER BEGIN SELECT "
                                  "RAISE(ABORT, 'kapali'); END"));
    QString hata;
    QVERIFY(!satisrapor::iadeYap(*m_vb, 3, QStringLiteral("2"), QDateTime::currentDateTime(), Ayse, &hata));
    QVERIFY(hata.contains(QStringLiteral("kapali")));
    QCOMPARE(deger(QStringLiteral("SELECT miktar FROM KAYITLAR WHERE otokod = 3")), QStringLiteral("2"));
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012' ORDER BY otokod")),
             (QVector<QStringList>{{"10"}, {"4"}}));
}

void TestSatisRapor::iadeDenetimi_data()
{
    // Checks quantity texts alone, without a database; an empty message means the refund is
    // accepted.
    QTest::addColumn<QString>("iade");
    QTest::addColumn<QString>("satilan");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("empty") << ""
                           << "3"
                           << "İADE MİKTARI GİRİNİZ";
    QTest::newRow("zero") << "0"
                          << "3"
                          << "İADE MİKTARI GİRİNİZ";
    QTest::newRow("above") << "4"
                           << "3"
                           << "İADE MİKTARI, SATIŞ MİKTARINDAN BÜYÜK OLAMAZ!";
    QTest::newRow("equal") << "3"
                           << "3"
                           << "";
    QTest::newRow("fraction") << "0,5"
                              << "1,5"
                              << "";
    // Quantities compare as decimal numbers with a comma: 1,75 > 1,5 is refused, while 0,5 ≤ 1,5
    // passes.
    QTest::newRow("fraction above") << "1,75"
                                    << "1,5"
                                    << "İADE MİKTARI, SATIŞ MİKTARINDAN BÜYÜK OLAMAZ!";
}

void TestSatisRapor::iadeDenetimi()
{
    QFETCH(QString, iade);
    QFETCH(QString, satilan);
    QFETCH(QString, mesaj);
    QCOMPARE(satisrapor::iadeDenetimi(iade, satilan).mesaj, mesaj);
    // sonDurum adds the returned amount to a stock text: 7,5 + 0,5 shows as "8" with no decimals.
    // A stock that is not a number gives an empty string.
    QCOMPARE(satisrapor::sonDurum(QStringLiteral("5"), QStringLiteral("2")), QStringLiteral("7"));
    QCOMPARE(satisrapor::sonDurum(QStringLiteral("7,5"), QStringLiteral("0,5")), QStringLiteral("8"));
    QCOMPARE(satisrapor::sonDurum(QStringLiteral("Stokta"), QStringLiteral("2")), QString());
}

void TestSatisRapor::isaretlileriSil()
{
    // The barcode-less line (6) stays, though its key was given.
    QVERIFY(satisrapor::satirlariSil(*m_vb, Tablo::Kayitlar, {3, 6}));
    // Only key 3 goes. KAYITDISI keeps its four rows, and product 1's stock stays at 10: deleting
    // does not restock the way a refund does.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT otokod FROM KAYITLAR ORDER BY otokod")),
             (QVector<QStringList>{{"1"}, {"2"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}}));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("4"));
    QCOMPARE(deger(QStringLiteral("SELECT stok FROM URUNLER WHERE otokod = 1")), QStringLiteral("10"));
}

void TestSatisRapor::tumunuSil()
{
    // The payment row added first shows that clearing KAYITLAR leaves ODEMELER and KAYITDISI
    // alone; each table is cleared only by its own call.
    m_folder->yaz(satiryazici::Odeme{.toplamtutar = QStringLiteral("10")});
    QVERIFY(satisrapor::tumunuSil(*m_vb, Tablo::Kayitlar));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("4"));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("1"));
    QVERIFY(satisrapor::tumunuSil(*m_vb, Tablo::Kayitdisi));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestSatisRapor)
#include "tst_satisrapor.moc"
