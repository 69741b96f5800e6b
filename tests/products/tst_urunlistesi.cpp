// The product cards' list without a window: which products a search or filter lists and in which
// order (names in Turkish order, number columns by value), the totals over them, the rows as the
// list shows them, one card read and written, and reads that fail giving no list at all.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "products/urunlistesi.h"
#include "tests/support/penceretesti.h"
#include "tests/support/testfolder.h"

#include <QTest>

using namespace urunkarti;

class TestUrunListesi : public VeritabaniTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void liste_data();
    void liste();
    void toplamlarVeSatirlar();
    void kart();
    void okunamayanListe();

private:
    QStringList barkodlar(const Filtre &filtre, const Siralama &siralama = {})
    {
        const std::optional<QVector<qint64>> a = anahtarlar(*m_vb, filtre, siralama);
        if (!a)
            return {QStringLiteral("<okunamadı>")};
        const std::optional<QHash<qint64, ListeSatiri>> s = satirlar(*m_vb, *a);
        QStringList b;
        for (qint64 k : *a)
            b.append(s->value(k).barkod.isEmpty() ? QStringLiteral("-") : s->value(k).barkod);
        return b;
    }
};

void TestUrunListesi::init()
{
    VeritabaniTesti::init();
    if (QTest::currentTestFailed())
        return;
    const auto urun = [this](const char *barkod, const char *ad, const char *alis, const char *satis,
                             const char *stok, const char *kritik, const char *grup, const char *yer) {
        m_folder->addProduct(QString::fromUtf8(barkod), QString::fromUtf8(ad), QString::fromUtf8(satis),
                             QString::fromUtf8(stok), QString::fromUtf8(alis), QString::fromUtf8(grup),
                             QString::fromUtf8(kritik), QString::fromUtf8(yer));
    };
    urun("8690001000011", "ÇAY 500 G", "45", "52,75", "10", "3", "İÇECEK", "MAGAZA");
    urun("8690001000028", "ŞEKER 1 KG", "1.234,5", "1.500", "2,5", "10", "GIDA", "DEPO");
    urun("8690001000035", "CİPS", "7,125", "abc", "", "1", "ATIŞTIRMALIK", "MAGAZA");
    urun("2900001", "İNCİR", "9", "9", "-1", "0", "GIDA", "DEPO");
    // A product without a barcode: in no list by barcode.
    QVERIFY(
        m_folder->exec(QStringLiteral("INSERT INTO URUNLER (uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                                      "grupkodu, depomagaza) VALUES ('POŞET', '0,1', '0,25', '100', '0', "
                                      "'GIDA', 'MAGAZA')")));
}

void TestUrunListesi::liste_data()
{
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("sutun");
    QTest::addColumn<bool>("azalan");
    QTest::addColumn<QStringList>("bulunan");
    const int ad = -1;
    QTest::newRow("the opening list: every barcode, by name")
        << int(Arama::Barkod) << "" << ad << false
        << QStringList{"8690001000035", "8690001000011", "2900001", "8690001000028"};
    QTest::newRow("part of a barcode")
        << int(Arama::Barkod) << "2900" << ad << false << QStringList{"2900001"};
    QTest::newRow("barcode or name, small letters")
        << int(Arama::BarkodVeCins) << "çay" << ad << false << QStringList{"8690001000011"};
    // "i" is the capital İ, not I.
    QTest::newRow("name with i") << int(Arama::Cins) << "i" << ad << false
                                 << QStringList{"8690001000035", "2900001"};
    QTest::newRow("a group") << int(Arama::Grup) << "GIDA" << ad << false
                             << QStringList{"2900001", "-", "8690001000028"};
    QTest::newRow("a storage place") << int(Arama::StokYeri) << "DEPO" << ad << false
                                     << QStringList{"2900001", "8690001000028"};
    // Numbers by value: 0,25 < 9 < 1.500 (as texts "1.500" would come first).
    QTest::newRow("by sale price") << int(Arama::Grup) << "GIDA" << int(SatisFiyati) << false
                                   << QStringList{"-", "2900001", "8690001000028"};
    QTest::newRow("by sale price, descending") << int(Arama::Grup) << "GIDA" << int(SatisFiyati) << true
                                               << QStringList{"8690001000028", "2900001", "-"};
    QTest::newRow("by stock, below zero first")
        << int(Arama::Grup) << "GIDA" << int(Stok) << false << QStringList{"2900001", "8690001000028", "-"};
    QTest::newRow("by name, descending") << int(Arama::Grup) << "GIDA" << int(UrunCinsi) << true
                                         << QStringList{"8690001000028", "-", "2900001"};
    // Every other column, over every product with a barcode; equal values by name.
    QTest::newRow("by barcode") << int(Arama::Barkod) << "" << int(Barkod) << false
                                << QStringList{"2900001", "8690001000011", "8690001000028", "8690001000035"};
    QTest::newRow("by purchase price")
        << int(Arama::Barkod) << "" << int(AlisFiyati) << false
        << QStringList{"8690001000035", "2900001", "8690001000011", "8690001000028"};
    QTest::newRow("by critical stock, descending")
        << int(Arama::Barkod) << "" << int(KritikStok) << true
        << QStringList{"8690001000028", "8690001000011", "8690001000035", "2900001"};
    // Groups and places in the Turkish order (GIDA before İÇECEK; CİPS before ÇAY).
    QTest::newRow("by group") << int(Arama::Barkod) << "" << int(GrupKodu) << false
                              << QStringList{"8690001000035", "2900001", "8690001000028", "8690001000011"};
    QTest::newRow("by place, descending")
        << int(Arama::Barkod) << "" << int(StokYeri) << true
        << QStringList{"8690001000035", "8690001000011", "2900001", "8690001000028"};
    QTest::newRow("nothing") << int(Arama::Cins) << "ZEYTİN" << ad << false << QStringList{};
}

void TestUrunListesi::liste()
{
    QFETCH(int, tur);
    QFETCH(QString, metin);
    QFETCH(int, sutun);
    QFETCH(bool, azalan);
    QFETCH(QStringList, bulunan);
    QCOMPARE(barkodlar({Arama(tur), metin}, {sutun, azalan}), bulunan);
}

void TestUrunListesi::toplamlarVeSatirlar()
{
    // Over the group: 9 + 1.234,5 + 0,1 bought, 9 + 1.500 + 0,25 sold, and stock times each.
    const std::optional<Toplamlar> t = toplamlar(*m_vb, {Arama::Grup, QStringLiteral("GIDA")});
    QVERIFY(t.has_value());
    QCOMPARE(t->sayi, 3);
    QCOMPARE(t->alis.toMoneyText(), QStringLiteral("1.243,60"));
    QCOMPARE(t->satis.toMoneyText(), QStringLiteral("1.509,25"));
    QCOMPARE(t->stokAlis.toMoneyText(), QStringLiteral("3.087,25"));
    QCOMPARE(t->stokSatis.toMoneyText(), QStringLiteral("3.766,00"));
    // A sale price that is no number leaves the sale sums without a value, never one that skips it;
    // the product still counts and is named as the first that cannot be read.
    const std::optional<Toplamlar> magaza = toplamlar(*m_vb, {Arama::StokYeri, QStringLiteral("MAGAZA")});
    QCOMPARE(magaza->sayi, 3);
    QVERIFY(magaza->satis.overflowed());
    QVERIFY(magaza->stokSatis.overflowed());
    QCOMPARE(magaza->okunamayan, 1);
    QCOMPARE(QString::number(magaza->ilkOkunamayan),
             m_folder->value(QStringLiteral("SELECT otokod FROM URUNLER WHERE satfiyat = 'abc'")));

    // The rows as the list shows them: prices "#,##0.00" (or as stored), red when below the
    // critical stock or when stock or critical stock is no number.
    const std::optional<QVector<qint64>> a = anahtarlar(*m_vb, {Arama::Barkod, QString()});
    const std::optional<QHash<qint64, ListeSatiri>> s = satirlar(*m_vb, *a);
    QVERIFY(s.has_value());
    QStringList gorunen;
    for (qint64 k : *a) {
        const ListeSatiri &r = s->value(k);
        QStringList hucreler;
        for (int c = 0; c < SutunSayisi; ++c)
            hucreler.append(r.metin(c));
        gorunen.append(hucreler.join(u'|') + (r.kritik ? QStringLiteral(" kırmızı") : QString()));
    }
    QCOMPARE(gorunen, (QStringList{"8690001000035|CİPS|7,13|abc||1|ATIŞTIRMALIK|MAGAZA kırmızı",
                                   "8690001000011|ÇAY 500 G|45,00|52,75|10|3|İÇECEK|MAGAZA",
                                   "2900001|İNCİR|9,00|9,00|-1|0|GIDA|DEPO kırmızı",
                                   "8690001000028|ŞEKER 1 KG|1.234,50|1.500,00|2,5|10|GIDA|DEPO kırmızı"}));
}

void TestUrunListesi::kart()
{
    const QString cay =
        m_folder->value(QStringLiteral("SELECT otokod FROM URUNLER WHERE barkod = '8690001000011'"));
    const std::optional<urun::UrunKaydi> k = kartiOku(*m_vb, cay);
    QVERIFY(k.has_value());
    QCOMPARE(k->uruncinsi, QStringLiteral("ÇAY 500 G"));
    QCOMPARE(k->satfiyat, QStringLiteral("52,75"));
    urun::UrunKaydi yeni = *k;
    yeni.satfiyat = QStringLiteral("55,50");
    yeni.stok = QStringLiteral("12");
    yeni.depomagaza = QStringLiteral("DEPO");
    QCOMPARE(urunGuncelle(*m_vb, cay, yeni), KartYazimi::Yazildi);
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi, satfiyat, stok, depomagaza FROM URUNLER "
                                      "WHERE otokod = ?"),
                       {cay}),
        QVector<QStringList>({{"8690001000011", "ÇAY 500 G", "55,50", "12", "DEPO"}}));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE satfiyat = '55,50'")),
             QStringLiteral("1"));
    QVERIFY(!kartiOku(*m_vb, QStringLiteral("999999")).has_value());
    // Another till deletes the product: the card writes nothing, and says so (read by a process of
    // its own).
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE otokod = ?"), {cay}));
    yeni.satfiyat = QStringLiteral("60,00");
    QCOMPARE(urunGuncelle(*m_vb, cay, yeni), KartYazimi::Bulunamadi);
    QCOMPARE(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod = '8690001000011' OR "
                                        "satfiyat = '60,00'")),
             QStringLiteral("0"));
}

void TestUrunListesi::okunamayanListe()
{
    // The products cannot be read: no list, no totals and no rows, never empty ones.
    const std::optional<QVector<qint64>> a = anahtarlar(*m_vb, {Arama::Barkod, QString()});
    QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE URUNLER RENAME TO URUNLER_ESKI")));
    QVERIFY(!anahtarlar(*m_vb, {Arama::Barkod, QString()}).has_value());
    QVERIFY(!anahtarlar(*m_vb, {Arama::Grup, QStringLiteral("GIDA")}, {Stok, false}).has_value());
    QVERIFY(!toplamlar(*m_vb, {Arama::Barkod, QString()}).has_value());
    QVERIFY(!satirlar(*m_vb, *a).has_value());
}

QTEST_GUILESS_MAIN(TestUrunListesi)
#include "tst_urunlistesi.moc"
