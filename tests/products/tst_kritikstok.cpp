// The critical-stock list's rules without a window: which products it lists, in which order, one
// product for the stock panel, the new stock's check and its write as typed.

#include "data/veribaglanti.h"
#include "products/kritikstok.h"
#include "tests/support/penceretesti.h"

#include <QTest>

class TestKritikStok : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void yeniStokKurali_data();
    void yeniStokKurali();
    void kritikUrunlerVeStokYazimi();
};

void TestKritikStok::yeniStokKurali_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("hata");
    QTest::newRow("sıfır") << "0"
                           << "STOK DEĞERİ SIFIR OLAMAZ!";
    QTest::newRow("boş") << ""
                         << "STOK DEĞERİ GİRİN!";
    QTest::newRow("harf") << "abc"
                          << "GEÇERLİ BİR STOK DEĞERİ GİRİN!";
    QTest::newRow("tek boşluk") << " "
                                << "GEÇERLİ BİR STOK DEĞERİ GİRİN!";
    QTest::newRow("iki virgül") << "1,2,3"
                                << "GEÇERLİ BİR STOK DEĞERİ GİRİN!";
    QTest::newRow("00") << "00"
                        << "";
    QTest::newRow("0,0") << "0,0"
                         << "";
    QTest::newRow("eksi") << "-3"
                          << "";
    QTest::newRow("kesirli") << "12,5"
                             << "";
    QTest::newRow("binlik") << "1.250"
                            << "";
}

void TestKritikStok::yeniStokKurali()
{
    QFETCH(QString, yazilan);
    QFETCH(QString, hata);
    QCOMPARE(kritikstok::yeniStokHatasi(yazilan).value_or(QString()), hata);
}

void TestKritikStok::kritikUrunlerVeStokYazimi()
{
    // Below the critical stock by value, in Turkish name order (C < Ç < Ş); stock that reads as no
    // number is no stock below anything.
    const auto urun = [this](const char *barkod, const char *ad, const char *stok, const char *kritik) {
        m_folder->addProduct(QString::fromUtf8(barkod), QString::fromUtf8(ad), QStringLiteral("52,75"),
                             QString::fromUtf8(stok), QStringLiteral("45"), QStringLiteral("GENEL"),
                             QString::fromUtf8(kritik), QStringLiteral("DEPO"));
    };
    urun("8690000000029", "ŞEKER 1 KG", "2,5", "10");
    urun("8690000000012", "ÇAY 500 GR", "0", "3");
    urun("8690000000036", "CİPS", "", "1");
    urun("8690000000043", "UN 5 KG", "20", "5");
    urun("8690000000050", "SABUN", "abc", "5");
    const std::optional<QVector<kritikstok::KritikUrun>> liste = kritikstok::kritikUrunler(*m_vb);
    QVERIFY(liste.has_value());
    QStringList satirlar;
    for (const kritikstok::KritikUrun &u : *liste)
        satirlar.append(u.barkod + QLatin1Char(' ') + u.stok + QLatin1Char('/') + u.kritikstok);
    QCOMPARE(satirlar, (QStringList{"8690000000036 /1", "8690000000012 0/3", "8690000000029 2,5/10"}));
    QCOMPARE(liste->first().satfiyat, QStringLiteral("52,75"));
    QCOMPARE(kritikstok::fiyatMetni(liste->first().alfiyat), QStringLiteral("45,00"));

    // The stock panel's product, and its new stock stored exactly as typed.
    const QString cay = liste->at(1).otokod;
    const std::optional<kritikstok::KritikUrun> u = kritikstok::urunOku(*m_vb, cay);
    QVERIFY(u.has_value());
    QCOMPARE(u->uruncinsi, QStringLiteral("ÇAY 500 GR"));
    QVERIFY(kritikstok::stokGuncelle(*m_vb, cay, QStringLiteral("12,50")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE otokod = ?"), {cay}),
             QStringLiteral("12,50"));
    QCOMPARE(kritikstok::kritikUrunler(*m_vb)->size(), 2);
    QVERIFY(!kritikstok::urunOku(*m_vb, QStringLiteral("999999")).has_value());
    // A list that cannot be read is none, never an empty one.
    QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    QVERIFY(!kritikstok::kritikUrunler(*m_vb).has_value());
}

QTEST_GUILESS_MAIN(TestKritikStok)
#include "tst_kritikstok.moc"
