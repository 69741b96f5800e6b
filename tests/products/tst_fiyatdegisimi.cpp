// The bulk price change without a window: the new price from the stored one, the products whose
// price is no number, a change that would make a price negative, and prices read under the write
// lock. The product card window's panel is in tst_urunislemleri.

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
    void bulkChangeNeverNegative();
    void bulkChangeSkipsTextPrices();
    void bulkChangeReadsUnderTheWriteLock();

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
                             << "13,50";
    QTest::newRow("rate up from the stored price") << "9,996" << int(F::ZamOrani) << "10"
                                                   << "11,00";
    QTest::newRow("rate up, rounded to the kuruş") << "10,01" << int(F::ZamOrani) << "3"
                                                   << "10,31";
    QTest::newRow("decimal rate") << "40" << int(F::ZamOrani) << "7,5"
                                  << "43,00";
    QTest::newRow("rate down") << "19,99" << int(F::IndirimOrani) << "15"
                               << "16,99";
    QTest::newRow("rate down, half kuruş rounds away from zero") << "0,30" << int(F::IndirimOrani) << "5"
                                                                 << "0,29";
    QTest::newRow("rate down to zero") << "7,00" << int(F::IndirimOrani) << "100"
                                       << "0,00";
    QTest::newRow("amount up") << "1.250,00" << int(F::ZamTutari) << "0,75"
                               << "1250,75";
    QTest::newRow("amount down") << "1.250,00" << int(F::IndirimTutari) << "50"
                                 << "1200,00";
    QTest::newRow("amount down below zero") << "3,00" << int(F::IndirimTutari) << "5"
                                            << "-2,00";
    QTest::newRow("three decimals stored") << "2,345" << int(F::ZamTutari) << "0"
                                           << "2,35";
    // 1,47 × 1,085 = 1,59495: rounded once, not first to four decimals (1,5950) and then to two.
    QTest::newRow("rate up, rounded once from the exact price") << "1,47" << int(F::ZamOrani) << "8,5"
                                                                << "1,59";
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
    QCOMPARE(sonuc ? sonuc->toFixedText(2) : QString(), beklenen);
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
    QCOMPARE(prices(), (QStringList{"13,50", "11,00", "4,00", "1251,00", "yok"}));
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
    QCOMPARE(prices(), (QStringList{"22,00", "11,00", "3,30", "1375,00"}));
}

QTEST_GUILESS_MAIN(TestFiyatDegisimi)
#include "tst_fiyatdegisimi.moc"
