// The bulk price change without a window: the new price from the stored one, the products whose
// price is no number, a change that would make a price negative, and prices read under the write
// lock. The product card window's panel is in tst_urunislemleri.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "products/urunislemleri.h"
#include "tests/support/testfolder.h"

#include <QTest>

#include <sqlcipher/sqlite3.h>

#include <memory>

class TestFiyatDegisimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void priceFormula_data();
    void priceFormula();
    void storedAsComputed_data();
    void storedAsComputed();
    void bulkChangeNeverNegative();
    void bulkChangeSkipsTextPrices();
    void bulkChangeReadsUnderTheWriteLock();
    void bulkChangeOverManyParts();

private:
    QStringList prices() const;
    // Every product's key, as the product card window lists them all.
    QVector<qint64> anahtarlar() const;

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_scripted;
};

void TestFiyatDegisimi::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_scripted = std::make_unique<platform::ScriptedScope>();
    QVERIFY(m_folder->addProduct("8690000000012", QStringLiteral("ÇAY 1 KG"), "12,50", "10", "9", "GIDA"));
    QVERIFY(m_folder->addProduct("8690000000029", QStringLiteral("ŞEKER 5 KG"), "9,996", "4", "7", "GIDA"));
    QVERIFY(m_folder->addProduct("96385074", QStringLiteral("SU 0,5 L"), "3,00", "100", "1", "GIDA"));
    QVERIFY(m_folder->addProduct("ABC-42", QStringLiteral("KÖY YUMURTASI 30'LU"), "1.250,00", "2", "900",
                                 "GIDA"));
}

void TestFiyatDegisimi::cleanup()
{
    // The rules give their results back; they show nothing themselves.
    QVERIFY((*m_scripted)->boxes.isEmpty());
    m_scripted.reset();
    m_folder.reset();
}

QStringList TestFiyatDegisimi::prices() const
{
    QStringList p;
    for (const QStringList &r :
         m_folder->rows(QStringLiteral("SELECT satfiyat FROM URUNLER ORDER BY otokod")))
        p.append(r.value(0));
    return p;
}

QVector<qint64> TestFiyatDegisimi::anahtarlar() const
{
    QVector<qint64> a;
    for (const QStringList &r : m_folder->rows(QStringLiteral("SELECT otokod FROM URUNLER ORDER BY otokod")))
        a.append(r.value(0).toLongLong());
    return a;
}

void TestFiyatDegisimi::priceFormula_data()
{
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("beklenen");
    using F = urunkarti::FiyatDegisimi;
    QTest::newRow("rate up") << "12,50" << int(F::ZamOrani) << "8"
                             << "13,5";
    QTest::newRow("rate up from the stored price") << "9,996" << int(F::ZamOrani) << "10"
                                                   << "10,9956";
    QTest::newRow("rate up, four decimals kept") << "10,01" << int(F::ZamOrani) << "3"
                                                 << "10,3103";
    QTest::newRow("decimal rate") << "40" << int(F::ZamOrani) << "7,5"
                                  << "43";
    QTest::newRow("rate down") << "19,99" << int(F::IndirimOrani) << "15"
                               << "16,9915";
    QTest::newRow("rate down, a half kuruş kept") << "0,30" << int(F::IndirimOrani) << "5"
                                                  << "0,285";
    QTest::newRow("rate down to zero") << "7,00" << int(F::IndirimOrani) << "100"
                                       << "0";
    QTest::newRow("amount up") << "1.250,00" << int(F::ZamTutari) << "0,75"
                               << "1250,75";
    QTest::newRow("amount down") << "1.250,00" << int(F::IndirimTutari) << "50"
                                 << "1200";
    QTest::newRow("amount down below zero") << "3,00" << int(F::IndirimTutari) << "5"
                                            << "-2";
    QTest::newRow("three decimals stored") << "2,345" << int(F::ZamTutari) << "0"
                                           << "2,345";
    // 1,47 × 1,085 = 1,59495 and 12,3456 × 1,0333 = 12,75670848: past the four decimals a price
    // keeps, rounded once from the exact result, half away from zero.
    QTest::newRow("a fifth decimal of 5 rounds up") << "1,47" << int(F::ZamOrani) << "8,5"
                                                    << "1,595";
    QTest::newRow("eight decimals rounded to four") << "12,3456" << int(F::ZamOrani) << "3,33"
                                                    << "12,7567";
    QTest::newRow("a tiny price keeps its rise") << "0,0049" << int(F::ZamOrani) << "3"
                                                 << "0,005";
    QTest::newRow("a price too large to hold") << "400.000.000.000.000" << int(F::ZamOrani) << "99999"
                                               << "";
}

void TestFiyatDegisimi::priceFormula()
{
    QFETCH(QString, fiyat);
    QFETCH(int, tur);
    QFETCH(QString, x);
    QFETCH(QString, beklenen);
    const std::optional<Decimal> sonuc =
        urunkarti::yeniFiyat(*Decimal::parse(fiyat), urunkarti::FiyatDegisimi(tur), *Decimal::parse(x));
    QCOMPARE(sonuc ? sonuc->toPlainText() : QString(), beklenen);
}

void TestFiyatDegisimi::storedAsComputed_data()
{
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("saklanan");
    using F = urunkarti::FiyatDegisimi;
    QTest::newRow("10,01 raised by 3 %") << "10,01" << int(F::ZamOrani) << "3"
                                         << "10,3103";
    QTest::newRow("12,3456 raised by 3,33 %") << "12,3456" << int(F::ZamOrani) << "3,33"
                                              << "12,7567";
    QTest::newRow("12,50 raised by 8 %") << "12,50" << int(F::ZamOrani) << "8"
                                         << "13,5";
    QTest::newRow("1.250,00 lowered by 50") << "1.250,00" << int(F::IndirimTutari) << "50"
                                            << "1200";
    QTest::newRow("0,30 lowered by 5 %") << "0,30" << int(F::IndirimOrani) << "5"
                                         << "0,285";
}

void TestFiyatDegisimi::storedAsComputed()
{
    // The stored price, as another process reads it: the change's result in its plain form, kept
    // to the four decimals a price holds.
    QFETCH(QString, fiyat);
    QFETCH(int, tur);
    QFETCH(QString, x);
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    QVERIFY(m_folder->addProduct("8690000000012", QStringLiteral("ÇAY 1 KG"), fiyat));
    auto vb = m_folder->connect();
    const auto sonuc =
        urunkarti::topluFiyatDegistir(*vb, anahtarlar(), urunkarti::FiyatDegisimi(tur), *Decimal::parse(x));
    QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
    QCOMPARE(sonuc.degisen, 1);
    QTEST(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                      QStringLiteral("SELECT satfiyat FROM URUNLER")),
          "saklanan");
}

void TestFiyatDegisimi::bulkChangeNeverNegative()
{
    // A rate over 100 takes every price below zero: no key is changed, and the first product that
    // would fall below zero is named.
    auto vb = m_folder->connect();
    const auto sonuc = urunkarti::topluFiyatDegistir(
        *vb, anahtarlar(), urunkarti::FiyatDegisimi::IndirimOrani, Decimal::fromInt(101));
    QVERIFY(!sonuc.tamam);
    QVERIFY(!sonuc.eksiyeDusen.isEmpty());
    QCOMPARE(prices(), (QStringList{"12,50", "9,996", "3,00", "1.250,00"}));
    // An amount down that takes one price below zero writes none of the others either.
    const auto tutar = urunkarti::topluFiyatDegistir(
        *vb, anahtarlar(), urunkarti::FiyatDegisimi::IndirimTutari, Decimal::fromInt(5));
    QVERIFY(!tutar.tamam);
    QVERIFY2(tutar.eksiyeDusen.contains(QStringLiteral("96385074")), qPrintable(tutar.eksiyeDusen));
    QCOMPARE(prices(), (QStringList{"12,50", "9,996", "3,00", "1.250,00"}));
}

void TestFiyatDegisimi::bulkChangeSkipsTextPrices()
{
    m_folder->addProduct("5", QStringLiteral("BOZUK FİYAT"), "yok", "1");
    QVector<int> adimlar;
    auto vb = m_folder->connect();
    const auto sonuc = urunkarti::topluFiyatDegistir(*vb, anahtarlar(), urunkarti::FiyatDegisimi::ZamTutari,
                                                     Decimal::fromInt(1),
                                                     [&](int yapilan, int) { adimlar.append(yapilan); });
    QVERIFY(sonuc.tamam);
    QCOMPARE(sonuc.degisen, 4);
    QCOMPARE(sonuc.sayiOlmayan, QStringList{QStringLiteral("5")});
    QCOMPARE(adimlar.last(), 4);
    QCOMPARE(prices(), (QStringList{"13,5", "10,996", "4", "1251", "yok"}));
}

void TestFiyatDegisimi::bulkChangeReadsUnderTheWriteLock()
{
    // Another till saves a price while the change starts: its write transaction is open when the
    // change asks for the write lock, and commits while the change waits for it. The change then
    // works from the price that till saved, never from one read before the wait.
    auto oteki = m_folder->connect();
    QVERIFY(oteki->islemBaslat());
    QVERIFY(oteki->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET satfiyat = '20,00' WHERE barkod = ?"),
                                  {QStringLiteral("8690000000012")}));
    auto vb = m_folder->connect();
    struct Bekleme
    {
        VeriBaglanti *oteki;
        int kez = 0;
    } bekleme{oteki.get()};
    sqlite3_busy_handler(
        vb->handle(),
        [](void *p, int) {
            auto *b = static_cast<Bekleme *>(p);
            if (b->kez++ == 0)
                static_cast<void>(b->oteki->islemOnayla());
            return b->kez < 100 ? 1 : 0;
        },
        &bekleme);
    const auto sonuc = urunkarti::topluFiyatDegistir(*vb, anahtarlar(), urunkarti::FiyatDegisimi::ZamOrani,
                                                     Decimal::fromInt(10));
    QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
    QVERIFY(bekleme.kez > 0);
    QCOMPARE(prices(), (QStringList{"22", "10,9956", "3,3", "1375"}));
}

void TestFiyatDegisimi::bulkChangeOverManyParts()
{
    // A thousand products, more than one part of the change: one deleted after it was listed, one
    // stored as another locale writes it, the last listed one priced 3. A reduction by 5 that would
    // take that last one below zero keeps nothing of the parts already written; a raise changes
    // every other listed product, names the others and logs one entry for the whole change.
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    QVERIFY(m_folder->exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                       "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok) "
                       "SELECT 'B' || i, 'ÜRÜN ' || i, CASE i WHEN 1000 THEN '3' WHEN 500 THEN '12.50' ELSE "
                       "(i + 10) || ',25' END, '1' "
                       "FROM n")));
    const QVector<qint64> liste = anahtarlar();
    QCOMPARE(liste.size(), 1000);
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = 'B700'")));
    // The prices the reading takes (the sum of all has no value beside "12.50").
    const QString toplamSql =
        QStringLiteral("SELECT sum(satfiyat) FROM URUNLER WHERE cdbl(satfiyat) IS NOT NULL");
    const QString once = m_folder->value(toplamSql);
    QVERIFY(!once.isEmpty());
    m_folder->exec(QStringLiteral("DELETE FROM URUNDEGISIKLIK"));

    auto vb = m_folder->connect();
    const auto indirim = urunkarti::topluFiyatDegistir(*vb, liste, urunkarti::FiyatDegisimi::IndirimTutari,
                                                       Decimal::fromInt(5));
    QVERIFY(!indirim.tamam);
    QCOMPARE(indirim.eksiyeDusen, QStringLiteral("B1000"));
    QCOMPARE(m_folder->value(toplamSql), once);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNDEGISIKLIK")), QStringLiteral("0"));

    QVector<int> adimlar;
    const auto zam =
        urunkarti::topluFiyatDegistir(*vb, liste, urunkarti::FiyatDegisimi::ZamOrani, Decimal::fromInt(10),
                                      [&](int yapilan, int) { adimlar.append(yapilan); });
    QVERIFY2(zam.tamam, qPrintable(zam.hata));
    QCOMPARE(zam.degisen, 998);
    QCOMPARE(zam.bulunamayan, QVector<qint64>{liste.at(699)});
    QCOMPARE(zam.sayiOlmayan, QStringList{QStringLiteral("B500")});
    QVERIFY(zam.eksiFiyatli.isEmpty());
    QCOMPARE(adimlar.last(), 998);
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT barkod, satfiyat FROM URUNLER WHERE barkod IN ('B1', 'B401', "
                                      "'B500', 'B999', 'B1000') ORDER BY otokod")),
        (QVector<QStringList>{{"B1", "12,375"},
                              {"B401", "452,375"},
                              {"B500", "12.50"},
                              {"B999", "1110,175"},
                              {"B1000", "3,3"}}));
    // One entry without a key: every product may have changed.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT ifnull(otokod, 'hepsi') FROM URUNDEGISIKLIK")),
             (QVector<QStringList>{{"hepsi"}}));
}

QTEST_GUILESS_MAIN(TestFiyatDegisimi)
#include "tst_fiyatdegisimi.moc"
