// A customer's account without a window: movements of every kind with their totals and the
// balance to the kuruş, the card's date range and order, the amount of a line, the product
// lookup, edits and deletes of movements, collections, and notes with their reminders.

#include "customers/hesap.h"
#include "customers/raporlar.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/customers/musterikoy.h"

#include <QTest>

using namespace musteriler;

namespace {

// A day after every movement of the tests: the balance of all of them.
const QDate HepsininSonu(2099, 12, 31);

// A full customer identity with Turkish letters and a two-line address. It is copied onto every
// movement and note these tests store, so the stored columns can be compared against it.
Musteri kimlikOrnegi()
{
    Musteri m;
    m.cari_kodu = QStringLiteral("12");
    m.grup_kodu = QStringLiteral("TOPTAN");
    m.adisoyadi = QStringLiteral("AYŞE ÇELİK");
    m.ev_tel = QStringLiteral("0212 000 00 01");
    m.is_tel = QStringLiteral("0212 000 00 02");
    m.cep_tel = QStringLiteral("0532 000 00 03");
    m.eposta = QStringLiteral("ayse@ornek.com.tr");
    m.sirket = QStringLiteral("ÇELİK GIDA");
    m.vdaire = QStringLiteral("KADIKÖY");
    m.vno = QStringLiteral("1234567890");
    m.adres = QStringLiteral("MODA CAD. 5\nKADIKÖY");
    return m;
}

// Builds a one-unit line whose price and amount are the same text. islemid is the sale-purchase
// marker only for kinds that both move the balance and can be edited, and the cash marker
// otherwise.
Hareket satir(const QString &tip, const QString &tutar, const QString &tarih,
              const QString &kod = QStringLiteral("869"))
{
    Hareket h;
    h.islemtipi = tip;
    h.urunkodu = kod;
    h.urunadi = QStringLiteral("ÇAY");
    h.birimi = QStringLiteral("ADET");
    h.miktar = QStringLiteral("1");
    h.fiyat = tutar;
    h.alisfiyati = QStringLiteral("1,00");
    h.tutar = tutar;
    h.islemtarihi = tarih;
    h.islemid = bakiyeIsareti(tip) != 0 && duzenlenebilir(tip) ? SatisAlis : Nakit;
    return h;
}

} // namespace

class TestHesap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void kindsTotalsAndBalanceToTheKurus();
    void totalsPastTheRange();
    void rangeOrderAndOtherCustomers();
    void amountOfLine_data();
    void amountOfLine();
    void lineChecksInOrder_data();
    void lineChecksInOrder();
    void productLookupExactAndLast();
    void lineStoredWithEveryColumn();
    void editKeepsCustomerAndCopy();
    void deleteQuestion_data();
    void deleteQuestion();
    void collectionRowAndItsChecks_data();
    void collectionRowAndItsChecks();
    void balanceStoredAndDeleteGuard();
    void movementWritesStoreTheBalanceWithThem();
    void balancesExactAtAnySize();
    void balancePastWhatAnAmountHoldsIsRefused();
    void notesOrderEditDeleteAndReminders();

private:
    qint64 ekle(const Hareket &h, const QString &cari);

    // Each test gets a fresh scratch folder; the connection and the scripted platform scope are
    // built on it in init.
    std::unique_ptr<TestFolder> m_folder;
    // The rules read the clock through the platform.
    std::unique_ptr<platform::ScriptedScope> m_platform;
    std::unique_ptr<VeriBaglanti> m_vb;
};

// The folder must be valid before a connection is made from it; a failing QVERIFY here ends the
// test function before its body runs.
void TestHesap::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_platform = std::make_unique<platform::ScriptedScope>();
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
}

// Teardown runs in the reverse order of init: the connection, then the scripted platform, then the
// folder, so the connection never outlives its folder.
void TestHesap::cleanup()
{
    m_vb.reset();
    m_platform.reset();
    m_folder.reset();
}

// Adds the movement for the given customer key and logs the refusal reason instead of failing. It
// returns the highest key in MUSTERIDATA, which is the new row only when the add succeeded.
qint64 TestHesap::ekle(const Hareket &h, const QString &cari)
{
    QString neden;
    if (!HareketEkle(*m_vb, h, cari, kimlikOrnegi(), &neden))
        qWarning() << neden;
    return m_folder->value(QStringLiteral("SELECT MAX(otokod) FROM MUSTERIDATA")).toLongLong();
}

void TestHesap::totalsPastTheRange()
{
    // Three sales of 400 trillion with two collections of 300 trillion and a kuruş between them (a
    // movement that would take the balance out of range is refused): the card's totals are exact
    // past the range of an amount, and the balance, within it, is had.
    const QString cari = QStringLiteral("7");
    // The loop adds sale, collection, sale, collection, sale, dated the 1st to the 5th. The
    // balance runs about 400, 100, 500, 200 and 600 trillion, while the sales alone add up to 1,2
    // quadrillion.
    for (int i = 0; i < 5; ++i) {
        const QString an = QStringLiteral("0%1.03.2024 10:00:00").arg(i + 1);
        ekle(i % 2 == 0 ? satir(SatisIslemi, QStringLiteral("400.000.000.000.000,00"), an)
                        : satir(TahsilatAl, QStringLiteral("300000000000000,01"), an),
             cari);
    }
    // The totals are summed from the listed movements, so they can exceed what one balance holds
    // and must still print exactly.
    const Toplamlar t = toplamlar(KartHareketleri(*m_vb, cari, QDate(2000, 1, 1), QDate(2024, 12, 31)));
    QCOMPARE(t.satis.toMoneyText(), QStringLiteral("1.200.000.000.000.000,00"));
    QCOMPARE(t.tahsilat.toMoneyText(), QStringLiteral("600.000.000.000.000,02"));
    // 1.200.000.000.000.000,00 - 600.000.000.000.000,02 = 599.999.999.999.999,98, and the day-end
    // balance over all movements agrees.
    QCOMPARE(t.bakiye().toMoneyText(), QStringLiteral("599.999.999.999.999,98"));
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, HepsininSonu)->toMoneyText(),
             QStringLiteral("599.999.999.999.999,98"));
}

void TestHesap::kindsTotalsAndBalanceToTheKurus()
{
    const QString cari = QStringLiteral("7");
    // Formatted amounts of the card and unformatted ones of the collection window, mixed.
    ekle(satir(SatisIslemi, QStringLiteral("1.234,56"), QStringLiteral("01.03.2024 10:00:00")), cari);
    ekle(satir(SatisIslemi, QStringLiteral("0,01"), QStringLiteral("02.03.2024 10:00:00")), cari);
    ekle(satir(AlisIslemi, QStringLiteral("100,10"), QStringLiteral("03.03.2024 10:00:00")), cari);
    ekle(satir(TahsilatAl, QStringLiteral("250,5"), QStringLiteral("04.03.2024 10:00:00")), cari);
    ekle(satir(BorcEkle, QStringLiteral("20"), QStringLiteral("05.03.2024 10:00:00")), cari);
    ekle(satir(TahsilatAl, QStringLiteral("0,07"), QStringLiteral("06.03.2024 10:00:00")), cari);

    // The card lists all six movements. The totals add up each kind: sales 1.234,56 + 0,01,
    // collections 250,5 + 0,07.
    const QVector<Hareket> liste = KartHareketleri(*m_vb, cari, QDate(2000, 1, 1), QDate(2024, 12, 31));
    QCOMPARE(liste.size(), 6);
    const Toplamlar t = toplamlar(liste);
    QCOMPARE(t.satis.toMoneyText(), QStringLiteral("1.234,57"));
    QCOMPARE(t.alis.toMoneyText(), QStringLiteral("100,10"));
    QCOMPARE(t.tahsilat.toMoneyText(), QStringLiteral("250,57"));
    QCOMPARE(t.borc.toMoneyText(), QStringLiteral("20,00"));
    // 1234,57 + 20 - 100,10 - 250,57
    QCOMPARE(t.bakiye().toMoneyText(), QStringLiteral("903,90"));
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, HepsininSonu)->toMoneyText(), QStringLiteral("903,90"));
    // Each movement's share of the balance, kept beside its text, in ten-thousandths.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT bakiyeno FROM MUSTERIDATA ORDER BY otokod")),
             (QVector<QStringList>{{"12345600"}, {"100"}, {"-1001000"}, {"-2505000"}, {"200000"}, {"-700"}}));
    // The balance at the end of a day: the movements up to it, none after it.
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, QDate(2024, 3, 6))->toMoneyText(), QStringLiteral("903,90"));
    // By the end of 3 March only the first three count: 1.234,56 + 0,01 - 100,10 = 1.134,47.
    // Before the first movement the balance is zero.
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, QDate(2024, 3, 3))->toMoneyText(), QStringLiteral("1.134,47"));
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, QDate(2024, 2, 29))->toMoneyText(), QStringLiteral("0,00"));

    // The running balance after each movement, oldest first, to the kuruş.
    DecimalSum bakiye;
    QStringList adimlar;
    // KartHareketleri lists newest first, so the list is walked in reverse to rebuild the balance
    // oldest first. Kinds with a positive bakiyeIsareti add the amount; all others subtract it.
    for (auto it = liste.crbegin(); it != liste.crend(); ++it) {
        const Decimal tutar = *Decimal::parse(it->tutar);
        bakiye.add(bakiyeIsareti(it->islemtipi) > 0 ? tutar : -tutar);
        adimlar.append(bakiye.toMoneyText());
    }
    // For example, 1.234,57 - 100,10 = 1.134,47, then - 250,50 = 883,97, + 20 = 903,97 and - 0,07
    // = 903,90.
    QCOMPARE(adimlar, (QStringList{"1.234,56", "1.234,57", "1.134,47", "883,97", "903,97", "903,90"}));

    // A movement of another kind is listed and counted nowhere; the balance of a customer without
    // movements is zero.
    m_folder->yaz(satiryazici::MusteriHareketi{.islemtipi = QStringLiteral("DIGER"),
                                               .tutar = QStringLiteral("999"),
                                               .islemtarihi = QStringLiteral("07.03.2024 10:00:00"),
                                               .cariotokod = QStringLiteral("7")});
    // The DIGER row with 999 changes neither the day-end balance nor the card's totals.
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, HepsininSonu)->toMoneyText(), QStringLiteral("903,90"));
    QCOMPARE(toplamlar(KartHareketleri(*m_vb, cari, QDate(2000, 1, 1), QDate(2024, 12, 31))).bakiye(),
             t.bakiye());
    // Key 8 has no movements at all, and its balance is zero rather than unknown.
    QVERIFY(GunSonuBakiyesi(*m_vb, QStringLiteral("8"), HepsininSonu)->isZero());
    // An amount that is no number makes the balance unknown, never quietly smaller.
    m_folder->yaz(satiryazici::MusteriHareketi{.islemtipi = QStringLiteral("SATIS ISLEMI"),
                                               .tutar = QStringLiteral("on lira"),
                                               .islemtarihi = QStringLiteral("07.03.2024 10:00:00"),
                                               .cariotokod = QStringLiteral("7")});
    // The sale row with an unreadable amount makes GunSonuBakiyesi return an empty optional
    // instead of skipping the row.
    QVERIFY(!GunSonuBakiyesi(*m_vb, cari, HepsininSonu));
}

void TestHesap::rangeOrderAndOtherCustomers()
{
    const QString cari = QStringLiteral("3");
    // The movements fall on 9 to 11 May: b and c share the last second of 10 May, and d is at the
    // first second of 11 May, so both day edges are exercised.
    const qint64 a =
        ekle(satir(SatisIslemi, QStringLiteral("1"), QStringLiteral("09.05.2024 08:00:00")), cari);
    const qint64 b =
        ekle(satir(SatisIslemi, QStringLiteral("2"), QStringLiteral("10.05.2024 23:59:59")), cari);
    const qint64 c =
        ekle(satir(AlisIslemi, QStringLiteral("3"), QStringLiteral("10.05.2024 23:59:59")), cari);
    const qint64 d =
        ekle(satir(TahsilatAl, QStringLiteral("4"), QStringLiteral("11.05.2024 00:00:00")), cari);
    // Key 33 gets a sale of 5 on 10 May; none of the lists or balances of key 3 below may include
    // it.
    ekle(satir(SatisIslemi, QStringLiteral("5"), QStringLiteral("10.05.2024 12:00:00")),
         QStringLiteral("33"));
    // A customer with the same name and code but another key never shows.
    auto anahtarlar = [](const QVector<Hareket> &l) {
        QList<qint64> k;
        for (const Hareket &h : l)
            k.append(h.otokod);
        return k;
    };
    // Newest first; one moment in the order entered.
    QCOMPARE(anahtarlar(KartHareketleri(*m_vb, cari, QDate(2000, 1, 1), QDate(2024, 5, 11))),
             (QList<qint64>{d, b, c, a}));
    // Whole days at both ends.
    QCOMPARE(anahtarlar(KartHareketleri(*m_vb, cari, QDate(2024, 5, 10), QDate(2024, 5, 10))),
             (QList<qint64>{b, c}));
    // A range whose start is after its end lists nothing; the ends are not swapped.
    QCOMPARE(anahtarlar(KartHareketleri(*m_vb, cari, QDate(2024, 5, 11), QDate(2024, 5, 10))),
             QList<qint64>{});
    // The balance ignores the range but not the day: a movement dated after it is left out.
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, HepsininSonu)->toMoneyText(), QStringLiteral("-4,00"));
    // At the end of 10 May the balance is 1 + 2 - 3 = 0,00; the collection of 4 on 11 May brings
    // it to -4,00.
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, QDate(2024, 5, 10))->toMoneyText(), QStringLiteral("0,00"));
    QCOMPARE(GunSonuBakiyesi(*m_vb, cari, QDate(2024, 5, 11))->toMoneyText(), QStringLiteral("-4,00"));
}

void TestHesap::amountOfLine_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("tutar");
    QTest::newRow("2,5 x 4") << "2,5"
                             << "4"
                             << "10,00";
    QTest::newRow("3 x 1250") << "3"
                              << "1250"
                              << "3.750,00";
    QTest::newRow("1,5 x 2,00") << "1,5"
                                << "2,00"
                                << "3,00";
    // 0,333 x 1,5 = 0,4995, which rounds half away from zero to 0,50.
    QTest::newRow("rounded to the kuruş") << "0,333"
                                          << "1,5"
                                          << "0,50";
    // The exact product rounded once, half away from zero: never 4,9550 and then 4,96.
    QTest::newRow("1,001 x 4,95 (4,95495)") << "1,001"
                                            << "4,95"
                                            << "4,95";
    // The price may carry thousands separators: 2 x 1.234,50 = 2.469,00.
    QTest::newRow("price from the products") << "2"
                                             << "1.234,50"
                                             << "2.469,00";
    // An empty quantity, an empty price or a lone comma gives the bare text 0, not 0,00.
    QTest::newRow("empty quantity") << ""
                                    << "5"
                                    << "0";
    QTest::newRow("empty price") << "2"
                                 << ""
                                 << "0";
    QTest::newRow("a lone comma") << ","
                                  << "5"
                                  << "0";
}

void TestHesap::amountOfLine()
{
    QFETCH(QString, miktar);
    QFETCH(QString, fiyat);
    QFETCH(QString, tutar);
    // satirTutari works on the texts as typed and returns the amount as money text.
    QCOMPARE(satirTutari(miktar, fiyat), tutar);
}

void TestHesap::lineChecksInOrder_data()
{
    QTest::addColumn<QStringList>("kutular"); // kind, code, name, unit, quantity, price
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    // Each row fills the boxes left to right and stops at the first empty one. The message names
    // the earliest missing field, and odak names the widget to focus.
    QTest::newRow("kind") << QStringList{"", "", "", "", "", ""} << "LÜTFEN İŞLEM TİPİ SEÇİNİZ! ALIŞ? SATIŞ?"
                          << "islemtipicmb";
    QTest::newRow("code") << QStringList{"SATIS ISLEMI", "", "", "", "", ""} << "LÜTFEN ÜRÜN KODU YAZINIZ"
                          << "urunkodutxt";
    QTest::newRow("name") << QStringList{"SATIS ISLEMI", "1", "", "", "", ""} << "LÜTFEN ÜRÜN ADI YAZINIZ"
                          << "urunaditxt";
    QTest::newRow("unit") << QStringList{"SATIS ISLEMI", "1", "A", "", "", ""} << "LÜTFEN BİRİMİ SEÇİNİZ"
                          << "birimicmb";
    // The price is filled here, so only the quantity can be the missing field.
    QTest::newRow("quantity") << QStringList{"SATIS ISLEMI", "1", "A", "ADET", "", "5"}
                              << "LÜTFEN MİKTARI YAZINIZ"
                              << "miktartxt";
    QTest::newRow("price") << QStringList{"SATIS ISLEMI", "1", "A", "ADET", "1", ""}
                           << "LÜTFEN FİYATI YAZINIZ"
                           << "fiyattxt";
    // A single blank in the code or the name counts as filled, so those boxes are not trimmed
    // before the check.
    QTest::newRow("blanks pass") << QStringList{"SATIS ISLEMI", " ", " ", "ADET", "1", "2"} << ""
                                 << "";
}

void TestHesap::lineChecksInOrder()
{
    QFETCH(QStringList, kutular);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    // A Denetim holds a value only when a check fails, and in every failing row its title is
    // UYARI.
    const Denetim d = SatirDenetimi(kutular[0], kutular[1], kutular[2], kutular[3], kutular[4], kutular[5]);
    QCOMPARE(d.has_value(), !mesaj.isEmpty());
    if (d) {
        QCOMPARE(d->mesaj, mesaj);
        QCOMPARE(d->baslik, QStringLiteral("UYARI"));
        QCOMPARE(d->odak, odak);
    }
}

void TestHesap::productLookupExactAndLast()
{
    // Two products share the code ABC1; the one added last supplies the name, the sale price and
    // the purchase price.
    m_folder->addProduct(QStringLiteral("ABC1"), QStringLiteral("ESKİ ÇAY"), QStringLiteral("10,00"),
                         QStringLiteral("5"), QStringLiteral("6,00"));
    m_folder->addProduct(QStringLiteral("ABC1"), QStringLiteral("YENİ ÇAY"), QStringLiteral("12,50"),
                         QStringLiteral("5"), QStringLiteral("7,25"));
    m_folder->addProduct(QStringLiteral("XYZ"), QStringLiteral("KAHVE"), QStringLiteral("30"));
    const auto u = KodaGoreUrunuBul(*m_vb, QStringLiteral("ABC1"));
    QVERIFY(u);
    QCOMPARE(u->uruncinsi, QStringLiteral("YENİ ÇAY"));
    QCOMPARE(u->satfiyat, QStringLiteral("12,50"));
    QCOMPARE(u->alfiyat, QStringLiteral("7,25"));
    // Exact text: no case folding, no part of a code.
    QVERIFY(!KodaGoreUrunuBul(*m_vb, QStringLiteral("abc1")));
    QVERIFY(!KodaGoreUrunuBul(*m_vb, QStringLiteral("ABC")));
    QVERIFY(!KodaGoreUrunuBul(*m_vb, QStringLiteral("xyz")));
}

void TestHesap::lineStoredWithEveryColumn()
{
    // The code, name and note are given in small letters, to show which columns are raised to
    // Turkish capitals for storing.
    Hareket h = satir(SatisIslemi, QStringLiteral("3,00"), QStringLiteral("15.05.2024 14:07:09"),
                      QStringLiteral("abc"));
    h.urunadi = QStringLiteral("çay istanbul");
    h.aciklama = QStringLiteral("teslim edildi\nikinci satır");
    h.miktar = QStringLiteral("1,5");
    h.fiyat = QStringLiteral("2,00");
    // saklanacakSatir prepares the line before it is added. The name and note come back in
    // capitals, while the code keeps its case.
    const qint64 k = ekle(saklanacakSatir(h), QStringLiteral("7"));
    const QStringList r =
        m_folder
            ->rows(QStringLiteral(
                       "SELECT islemtipi, urunkodu, urunadi, birimi, miktar, fiyat, alisfiyati, tutar, "
                       "islemtarihi, aciklama, islemid, cariotokod, cari_kodu, grup_kodu, adisoyadi, "
                       "ev_tel, is_tel, cep_tel, eposta, sirket, vdaire, vno, adres, tarihno FROM "
                       "MUSTERIDATA WHERE otokod = ?"),
                   {k})
            .value(0);
    const Musteri m = kimlikOrnegi();
    // The stored row also carries the customer copy from kimlikOrnegi, and a tarihno of
    // 20240515140709, the moment 15.05.2024 14:07:09 as a sortable number.
    QCOMPARE(r, (QStringList{"SATIS ISLEMI",
                             "abc",
                             "ÇAY İSTANBUL",
                             "ADET",
                             "1,5",
                             "2,00",
                             "1,00",
                             "3,00",
                             "15.05.2024 14:07:09",
                             "TESLİM EDİLDİ\nİKİNCİ SATIR",
                             "SATIS-ALIS",
                             "7",
                             m.cari_kodu,
                             m.grup_kodu,
                             m.adisoyadi,
                             m.ev_tel,
                             m.is_tel,
                             m.cep_tel,
                             m.eposta,
                             m.sirket,
                             m.vdaire,
                             m.vno,
                             m.adres,
                             "20240515140709"}));
    // Read back with its line breaks.
    QCOMPARE(HareketOku(*m_vb, k)->aciklama, QStringLiteral("TESLİM EDİLDİ\nİKİNCİ SATIR"));
}

void TestHesap::editKeepsCustomerAndCopy()
{
    const qint64 k = ekle(satir(SatisIslemi, QStringLiteral("10,00"), QStringLiteral("01.02.2024 09:30:15")),
                          QStringLiteral("7"));
    // The edit changes the kind, code, amount and date, but keeps the movement's key.
    Hareket h = satir(AlisIslemi, QStringLiteral("4,00"), QStringLiteral("03.02.2024 09:30:15"),
                      QStringLiteral("999"));
    h.miktar = QStringLiteral("2");
    h.fiyat = QStringLiteral("2,00");
    QVERIFY(HareketDuzenle(*m_vb, k, saklanacakSatir(h)));
    const auto geri = HareketOku(*m_vb, k);
    QCOMPARE(geri->islemtipi, AlisIslemi);
    QCOMPARE(geri->urunkodu, QStringLiteral("999"));
    QCOMPARE(geri->tutar, QStringLiteral("4,00"));
    QCOMPARE(geri->islemtarihi, QStringLiteral("03.02.2024 09:30:15"));
    QCOMPARE(geri->adisoyadi, kimlikOrnegi().adisoyadi);
    // The share of the balance follows the new kind and amount.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT bakiyeno FROM MUSTERIDATA WHERE otokod = ?"), {k}),
             QStringLiteral("-40000"));
    // cariotokod and cari_kodu keep the original customer, while tarihno follows the new date,
    // 03.02.2024 09:30:15.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT cariotokod || '|' || cari_kodu || '|' || tarihno FROM "
                                            "MUSTERIDATA WHERE otokod = ?"),
                             {k}),
             QStringLiteral("7|12|20240203093015"));
    // With the sale replaced by a purchase of 4,00, the balance is -4,00.
    QCOMPARE(GunSonuBakiyesi(*m_vb, QStringLiteral("7"), HepsininSonu)->toMoneyText(),
             QStringLiteral("-4,00"));
    // A row that is gone is not edited, and says so.
    QVERIFY(HareketSil(*m_vb, k));
    QString neden;
    QVERIFY(!HareketDuzenle(*m_vb, k, h, &neden));
    QVERIFY(!neden.isEmpty());
    QVERIFY(!HareketSil(*m_vb, k));
}

void TestHesap::deleteQuestion_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("soru");
    // Sale and purchase rows put their product code, 869 from satir, into the question.
    QTest::newRow("sale") << SatisIslemi << "3,00"
                          << "SATIS ISLEMI 869 SİLİNSİN Mİ?";
    QTest::newRow("purchase") << AlisIslemi << "3,00"
                              << "ALIS ISLEMI 869 SİLİNSİN Mİ?";
    // The blank product code of the collection window's rows: three blanks before the question.
    QTest::newRow("collection") << TahsilatAl << "1250,75"
                                << "TAHSILAT AL   SİLİNSİN Mİ?";
    QTest::newRow("added debt") << BorcEkle << "20"
                                << "BORC EKLE   SİLİNSİN Mİ?";
}

void TestHesap::deleteQuestion()
{
    QFETCH(QString, tip);
    QFETCH(QString, tutar);
    QFETCH(QString, soru);
    // Editable kinds are built as card lines, the others through tahsilatHareketi, as the
    // collection window builds them.
    const Hareket h = duzenlenebilir(tip) ? satir(tip, tutar, QStringLiteral("03.05.2024 14:07:09"))
                                          : tahsilatHareketi(tip, tutar, QDate(2024, 5, 3), QTime(14, 7, 9),
                                                             QStringLiteral("elden"));
    QCOMPARE(silmeSorusu(h), soru);
    // Only sale and purchase count as editable.
    QCOMPARE(duzenlenebilir(tip), tip == SatisIslemi || tip == AlisIslemi);
}

void TestHesap::collectionRowAndItsChecks_data()
{
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<bool>("gecer");
    // An empty box, the design text 0,00, a zero and a lone comma are all refused with the same
    // message and focus.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("design text") << "0,00" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("lone comma") << "," << false;
    QTest::newRow("1250,75") << "1250,75" << true;
    QTest::newRow("250") << "250" << true;
}

void TestHesap::collectionRowAndItsChecks()
{
    QFETCH(QString, tutar);
    QFETCH(bool, gecer);
    const Denetim d = TahsilatDenetimi(tutar);
    QCOMPARE(!d.has_value(), gecer);
    if (!gecer) {
        QCOMPARE(d->mesaj, QStringLiteral("LÜTFEN TUTARI YAZINIZ"));
        QCOMPARE(d->odak, QStringLiteral("tutartxt"));
        return;
    }
    // A passing amount is stored as an added debt. The row fills the product columns with single
    // blanks, leaves alisfiyati NULL, takes the cash marker and raises the note to capitals.
    const Hareket h = tahsilatHareketi(BorcEkle, tutar, QDate(2024, 5, 2), QTime(14, 7, 9),
                                       QStringLiteral("teslim edildi"));
    const qint64 k = ekle(h, QStringLiteral("9"));
    QCOMPARE(m_folder
                 ->rows(QStringLiteral("SELECT islemtipi, urunkodu, urunadi, birimi, miktar, fiyat, "
                                       "alisfiyati IS NULL, tutar, islemtarihi, aciklama, islemid FROM "
                                       "MUSTERIDATA WHERE otokod = ?"),
                        {k})
                 .value(0),
             (QStringList{"BORC EKLE", " ", " ", " ", " ", " ", "1", tutar, "02.05.2024 14:07:09",
                          "TESLİM EDİLDİ", "NAKIT"}));
    // An added debt alone makes the balance equal to the amount as parsed.
    QCOMPARE(*GunSonuBakiyesi(*m_vb, QStringLiteral("9"), HepsininSonu), *Decimal::parse(tutar));
}

void TestHesap::balanceStoredAndDeleteGuard()
{
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    const QString anahtar = QString::number(cari);
    ekle(satir(SatisIslemi, QStringLiteral("100"), QStringLiteral("01.01.2024 10:00:00")), anahtar);
    ekle(satir(TahsilatAl, QStringLiteral("100"), QStringLiteral("01.01.2024 11:00:00")), anahtar);
    // After a sale and a collection of 100 each the balance is zero, and SonbakiyeYaz stores that
    // text on the customer's row.
    QVERIFY(SonbakiyeYaz(*m_vb, anahtar, QStringLiteral("0,00")));
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT sonbakiye FROM MUSTERILER WHERE otokod_cari = ?"), {cari}),
        QStringLiteral("0,00"));
    // BakiyesiVarmi answers 0 when nothing is owed.
    QCOMPARE(BakiyesiVarmi(*m_vb, cari), 0);
    // The movements decide, whatever text was stored last.
    ekle(satir(BorcEkle, QStringLiteral("0,01"), QStringLiteral("01.01.2024 12:00:00")), anahtar);
    QVERIFY(SonbakiyeYaz(*m_vb, anahtar, QStringLiteral("0,00")));
    QCOMPARE(BakiyesiVarmi(*m_vb, cari), 1);
    // A key no customer has changes nothing and is no failure.
    QVERIFY(SonbakiyeYaz(*m_vb, QStringLiteral("999"), QStringLiteral("5,00")));
    // No row holds 5,00 afterwards, so the write touched nothing.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERILER WHERE sonbakiye = '5,00'")),
             QStringLiteral("0"));
}

void TestHesap::movementWritesStoreTheBalanceWithThem()
{
    // The customer's stored balance is written in the same transaction as each movement, so the
    // record never lags behind its movements, and a write stopped halfway leaves both as they were.
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("VELİ"));
    const QString anahtar = QString::number(cari);
    auto saklanan = [&] {
        return m_folder->value(QStringLiteral("SELECT sonbakiye FROM MUSTERILER WHERE otokod_cari = ?"),
                               {cari});
    };
    // The same balance straight from the stored movements.
    auto hareketlerden = [&] {
        // Decimal::fromRaw takes the sum of the ten-thousandths shares, so this balance comes from
        // the stored movements, not from the stored text.
        return Decimal::fromRaw(
                   m_folder
                       ->value(QStringLiteral("SELECT sum(bakiyeno) FROM MUSTERIDATA WHERE cariotokod = ?"),
                               {anahtar})
                       .toLongLong())
            .toMoneyText();
    };
    const qint64 satis =
        ekle(satir(SatisIslemi, QStringLiteral("150,25"), QStringLiteral("01.03.2024 10:00:00")), anahtar);
    QCOMPARE(saklanan(), QStringLiteral("150,25"));
    const qint64 tahsilat =
        ekle(satir(TahsilatAl, QStringLiteral("50"), QStringLiteral("02.03.2024 10:00:00")), anahtar);
    // 150,25 - 50 = 100,25. Raising the sale to 200,25 gives 150,25, and deleting the sale leaves
    // -50,00.
    QCOMPARE(saklanan(), QStringLiteral("100,25"));
    QVERIFY(HareketDuzenle(
        *m_vb, satis, satir(SatisIslemi, QStringLiteral("200,25"), QStringLiteral("01.03.2024 10:00:00"))));
    QCOMPARE(saklanan(), QStringLiteral("150,25"));
    QCOMPARE(saklanan(), hareketlerden());
    QVERIFY(HareketSil(*m_vb, satis));
    QCOMPARE(saklanan(), QStringLiteral("-50,00"));
    QCOMPARE(saklanan(), hareketlerden());

    // The balance cannot be written: the movement's delete is undone with it.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER dur BEFORE UPDATE OF sonbakiye ON MUSTERILER "
                                          "BEGIN SELECT RAISE(ABORT, 'kesildi'); END")));
    QString neden;
    QVERIFY(!HareketSil(*m_vb, tahsilat, &neden));
    // The reason carries the trigger's abort message. The collection is still stored, and the
    // stored balance stays -50,00.
    QVERIFY2(neden.contains(QStringLiteral("kesildi")), qPrintable(neden));
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA WHERE cariotokod = ?"), {anahtar}),
        QStringLiteral("1"));
    QCOMPARE(saklanan(), QStringLiteral("-50,00"));
    QCOMPARE(saklanan(), hareketlerden());
}

void TestHesap::balancesExactAtAnySize()
{
    // Past 2^53 ten-thousandths (some 900 billion lira) a binary floating-point number no longer
    // holds an amount to the kuruş; past 92,2 billion its ten-thousandths taken as whole liras no
    // longer fit 64 bits. Each balance stays exact where it is kept, shown, stored and listed.
    const qint64 ali = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    const qint64 veli = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("VELİ"));
    const QString a = QString::number(ali);
    const QString v = QString::number(veli);
    // The first customer owes 123.456.789.012.345,67 less a kuruş. The second gets two movements
    // of 60 billion, one written without decimals, for 120 billion in all.
    ekle(satir(SatisIslemi, QStringLiteral("123.456.789.012.345,67"), QStringLiteral("01.03.2024 10:00:00")),
         a);
    ekle(satir(TahsilatAl, QStringLiteral("0,01"), QStringLiteral("02.03.2024 10:00:00")), a);
    ekle(satir(BorcEkle, QStringLiteral("60.000.000.000"), QStringLiteral("01.03.2024 10:00:00")), v);
    ekle(satir(SatisIslemi, QStringLiteral("60.000.000.000,00"), QStringLiteral("02.03.2024 10:00:00")), v);
    // In ten-thousandths the first share is 1.234.567.890.123.456.700, far past 2^53 but within 64
    // bits.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT bakiyeno FROM MUSTERIDATA ORDER BY otokod")),
        (QVector<QStringList>{{"1234567890123456700"}, {"-100"}, {"600000000000000"}, {"600000000000000"}}));

    const QStringList beklenen{QStringLiteral("123.456.789.012.345,66"),
                               QStringLiteral("120.000.000.000,00")};
    QCOMPARE((QStringList{GunSonuBakiyesi(*m_vb, a, HepsininSonu)->toMoneyText(),
                          GunSonuBakiyesi(*m_vb, v, HepsininSonu)->toMoneyText()}),
             beklenen);
    // GunSonuBakiyeleri answers for several keys at once; key 99 has no movements and still gets
    // 0,00.
    const auto sayfa = GunSonuBakiyeleri(*m_vb, {ali, veli, 99}, HepsininSonu);
    QCOMPARE((QStringList{sayfa.value(ali)->toMoneyText(), sayfa.value(veli)->toMoneyText(),
                          sayfa.value(99)->toMoneyText()}),
             beklenen + QStringList{QStringLiteral("0,00")});
    // The balance text stored with the movements is exact for both customers.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT sonbakiye FROM MUSTERILER ORDER BY otokod_cari")),
             (QVector<QStringList>{{beklenen[0]}, {beklenen[1]}}));
    const BakiyeListesi borclular = BakiyeListesiOku(*m_vb, BakiyeYonu::Borclular, QDate(2024, 3, 31));
    QStringList liste;
    for (const BakiyeSatiri &b : borclular.satirlar)
        liste.append(b.musteri.sonbakiye);
    QCOMPARE(liste, beklenen);
    QCOMPARE(borclular.toplam.toMoneyText(), QStringLiteral("123.576.789.012.345,66"));
}

void TestHesap::balancePastWhatAnAmountHoldsIsRefused()
{
    // Two debts of 400 trillion make a balance an amount still holds; a third would not: it is
    // refused, and nothing of it is stored. A collection still goes in.
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    const QString a = QString::number(cari);
    const Hareket borc =
        satir(BorcEkle, QStringLiteral("400.000.000.000.000,00"), QStringLiteral("01.03.2024 10:00:00"));
    QString neden;
    QVERIFY2(HareketEkle(*m_vb, borc, a, kimlikOrnegi(), &neden), qPrintable(neden));
    QVERIFY2(HareketEkle(*m_vb, borc, a, kimlikOrnegi(), &neden), qPrintable(neden));
    // A third debt would make 1.200.000.000.000.000,00, which the balance cannot hold, so
    // HareketEkle refuses it with this reason.
    QVERIFY(!HareketEkle(*m_vb, borc, a, kimlikOrnegi(), &neden));
    QCOMPARE(neden, QStringLiteral("BU İŞLEMLE MÜŞTERİNİN BAKİYESİ HESAPLANAMAZ."));
    // Nor as a debt dated later, which would come due one day.
    QVERIFY(!HareketEkle(
        *m_vb,
        satir(BorcEkle, QStringLiteral("400.000.000.000.000,00"), QStringLiteral("01.03.2099 10:00:00")), a,
        kimlikOrnegi(), &neden));
    // Only the two accepted debts are stored, and the stored balance is their sum.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT tutar FROM MUSTERIDATA ORDER BY otokod")),
             (QVector<QStringList>{{"400.000.000.000.000,00"}, {"400.000.000.000.000,00"}}));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT sonbakiye FROM MUSTERILER")),
             QStringLiteral("800.000.000.000.000,00"));
    QVERIFY2(HareketEkle(*m_vb,
                         satir(TahsilatAl, QStringLiteral("100"), QStringLiteral("02.03.2024 10:00:00")), a,
                         kimlikOrnegi(), &neden),
             qPrintable(neden));
    // The collection of 100 leaves 800 trillion less 100.
    QCOMPARE(GunSonuBakiyesi(*m_vb, a, HepsininSonu)->toMoneyText(),
             QStringLiteral("799.999.999.999.900,00"));
}

void TestHesap::notesOrderEditDeleteAndReminders()
{
    const QString cari = QStringLiteral("4");
    const Musteri m = kimlikOrnegi();
    const QDateTime simdi(QDate(2024, 5, 3), QTime(14, 7, 9));
    // Key 4 gets reminders on 10.05.2024, 11.04.2024 and 31.12.2023; a fourth note belongs to key
    // 44 and must not show.
    QVERIFY(NotEkle(*m_vb, QStringLiteral("ödeme günü"), QStringLiteral("ilk satır\nikinci"),
                    QDate(2024, 5, 10), simdi, cari, m));
    QVERIFY(NotEkle(*m_vb, QStringLiteral("b"), QStringLiteral("m"), QDate(2024, 4, 11), simdi, cari, m));
    QVERIFY(NotEkle(*m_vb, QStringLiteral("c"), QStringLiteral("m"), QDate(2023, 12, 31), simdi, cari, m));
    QVERIFY(NotEkle(*m_vb, QStringLiteral("başka"), QStringLiteral("m"), QDate(2024, 1, 1), simdi,
                    QStringLiteral("44"), m));
    QVector<Not> notlar = Notlar(*m_vb, cari);
    QStringList konular;
    for (const Not &n : notlar)
        konular.append(n.konubaslik + QLatin1Char(' ') + n.hatirlatmatarihi);
    // By date, not by the text (10.05 after 11.04).
    QCOMPARE(konular, (QStringList{"C 31.12.2023", "B 11.04.2024", "ÖDEME GÜNÜ 10.05.2024"}));
    // The subject and message are raised to Turkish capitals with the line break kept, and the
    // save moment is stored as dd.MM.yyyy HH:mm:ss.
    QCOMPARE(notlar.last().mesaj, QStringLiteral("İLK SATIR\nİKİNCİ"));
    QCOMPARE(notlar.last().kayittarihi, QStringLiteral("03.05.2024 14:07:09"));

    // Reminders whose day has come: the past ones and today's.
    QCOMPARE(GelenHatirlatmalar(*m_vb, cari, QDate(2024, 4, 10)), 1);
    // On 11.04 that day's reminder counts as come, giving 2; on 10.05 all three count. The note of
    // key 44 never counts.
    QCOMPARE(GelenHatirlatmalar(*m_vb, cari, QDate(2024, 4, 11)), 2);
    QCOMPARE(GelenHatirlatmalar(*m_vb, cari, QDate(2024, 5, 10)), 3);
    // A reminder text that is no date, such as yarın, never counts as come, even years later.
    QVERIFY(!hatirlatmaGeldi(Not{0, {}, {}, QStringLiteral("yarın"), {}}, QDate(2030, 1, 1)));

    // Edit: new moment and reminder, the customer copy stays.
    const qint64 k = notlar.first().otokod;
    // The first note in date order is the 31.12.2023 one, and that key is edited here.
    QVERIFY(NotDuzenle(*m_vb, k, QStringLiteral("yeni konu"), QStringLiteral("yeni"), QDate(2025, 1, 2),
                       QDateTime(QDate(2024, 6, 1), QTime(9, 0, 0))));
    QCOMPARE(m_folder
                 ->rows(QStringLiteral("SELECT konubaslik, mesaj, kayittarihi, hatirlatmatarihi, otokodcari, "
                                       "carikodu, adisoyadi, adres FROM MUSTERINOTLAR WHERE otokod = ?"),
                        {k})
                 .value(0),
             (QStringList{"YENİ KONU", "YENİ", "01.06.2024 09:00:00", "02.01.2025", cari, m.cari_kodu,
                          m.adisoyadi, m.adres}));
    // The delete question joins the subject, message and reminder with carriage returns.
    QCOMPARE(notSilmeSorusu(*NotOku(*m_vb, k)),
             QStringLiteral("Konu Başlığı:YENİ KONU\rMesaj: YENİ\rHatırlatma Tar:02.01.2025\rSİLİNSİN Mİ?"));
    QVERIFY(NotSil(*m_vb, k));
    QCOMPARE(Notlar(*m_vb, cari).size(), 2);
    // A second delete of the same key returns false.
    QVERIFY(!NotSil(*m_vb, k));

    // An empty subject sends the focus to the subject box, an empty message gets the message
    // warning, and single blanks in both pass.
    QCOMPARE(NotDenetimi(QString(), QStringLiteral("x"))->odak, QStringLiteral("konutxt"));
    QCOMPARE(NotDenetimi(QStringLiteral("x"), QString())->mesaj,
             QStringLiteral("LÜTFEN MESAJ İÇERİĞİ YAZINIZ!"));
    QVERIFY(!NotDenetimi(QStringLiteral(" "), QStringLiteral(" ")));
}

QTEST_GUILESS_MAIN(TestHesap)
#include "tst_hesap.moc"
