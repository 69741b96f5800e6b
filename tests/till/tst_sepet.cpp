// The basket rules without a window: entry, merge, weighed codes, totals, line edits, and the
// writes of held, voided and completed baskets.

#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "tests/support/ornekler.h"
#include "tests/support/testfolder.h"
#include "till/sepet.h"
#include "till/sepetkayit.h"

#include <QTest>

using namespace satis;

namespace {

// Builds a product for the basket from the braced list, filled in Urun's declaration order:
// otokod, barkod, the name "ÜRÜN " plus the barcode, alis (cost), fiyat (price) and the group
// "GENEL". The cost and otokod default so most tests give only a barcode and a price.
Urun urun(const QString &barkod, const QString &fiyat, const QString &alis = QStringLiteral("1,00"),
          const QString &otokod = QStringLiteral("1"))
{
    return {otokod, barkod, QStringLiteral("ÜRÜN ") + barkod, alis, fiyat, QStringLiteral("GENEL")};
}

// Entry settings for one scan: the quantity box and the discount box, plus a fixed payment type,
// till name, date and receipt number, which hizliSatis expects to find copied onto the line.
GirisBilgisi giris(const QString &miktar = QStringLiteral("1"), const QString &iskonto = QStringLiteral("0"))
{
    GirisBilgisi g;
    g.miktar = miktar;
    g.iskonto = iskonto;
    g.odemeTipi = QStringLiteral("KREDI KARTI");
    g.kasaAdi = QStringLiteral("TEST-1");
    g.tarih = QStringLiteral("01.03.2024 10:00:00");
    g.fisno = QStringLiteral("41");
    return g;
}

// Builds a ready basket line from ornekSatir with barcode "111" and an empty second field, then
// sets the cost, so line edits and writes can start from known texts without going through an
// entry.
SatisSatiri satir(const QString &miktar, const QString &fiyat, const QString &iskonto, const QString &tutar,
                  const QString &alis)
{
    SatisSatiri s = ornekSatir(QStringLiteral("111"), QString(), miktar, fiyat, iskonto, tutar);
    s.alfiyat = alis;
    return s;
}

} // namespace

// Tests for Sepet and the sepetkayit writes, run with no window. Qt's test runner pairs each slot
// with the slot of the same name ending in _data and runs it once per row added there.
class TestSepet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hizliSatis_data();
    void hizliSatis();
    void iskontoBuyukBirlesmeyiKorur();
    void ciftBarkodTekSatir();
    void teraziAgirligi_data();
    void teraziAgirligi();
    void teraziSatis_data();
    void teraziSatis();
    void teraziIkinciUrunFiyatsiz();
    void toplamKurusunaEsit();
    void doluluk_data();
    void doluluk();
    void satirDegisiklikleri_data();
    void satirDegisiklikleri();
    void degerHatalari_data();
    void degerHatalari();
    void toplamdanDus();
    void toplamdanDusBirKezYuvarlanir_data();
    void toplamdanDusBirKezYuvarlanir();
    void birlesmeMaliyeti();

    void kodVarmiKG_data();
    void kodVarmiKG();
    void kodVarmiHarfBuyuklugu();
    void bekletGidisDonus();
    void kayitDisiSutunlari();
    void satisKaydi_data();
    void satisKaydi();
    void ikiKasaAyriFisNo();
    void satisYarimKalmaz();
    void odemeDenetimi_data();
    void odemeDenetimi();
    void fisNoSayisi_data();
    void fisNoSayisi();
    void enBuyukFisNoDizinden_data();
    void enBuyukFisNoDizinden();
};

// Quick-sale rows: the card price, the quantity box of each entry of the same barcode, and the
// discount box, with the line texts expected afterwards. The cost column is the card cost of 1,00
// times the line quantity, so alfiyat holds the cost of the whole line, not of one unit.
void TestSepet::hizliSatis_data()
{
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QStringList>("girisler"); // quantity box per entry of the same code
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("birim");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("alis");

    QTest::newRow("one") << "10,00" << QStringList{"1"} << "0"
                         << "1"
                         << "10,00"
                         << "10,00"
                         << "1,00";
    // Two entries of one code merge: quantity 1 + 1 = 2, amount 2 × 10,00 = 20,00, cost 2 × 1,00.
    QTest::newRow("merge twice") << "10,00" << QStringList{"1", "1"} << "0"
                                 << "2"
                                 << "10,00"
                                 << "20,00"
                                 << "2,00";
    // Here the discount lowers the unit price: 10,00 − 2 = 8,00 per unit, and 3 × 8,00 = 24,00.
    QTest::newRow("quantity 3 discount 2") << "10,00" << QStringList{"3"} << "2"
                                           << "3"
                                           << "8,00"
                                           << "24,00"
                                           << "3,00";
    // A merge adds the second box to the line, so the quantity becomes 1 + 3 = 4, and the amount
    // is 4 × 2,50 = 10,00.
    QTest::newRow("merge adds 3 to 1") << "2,50" << QStringList{"1", "3"} << "0"
                                       << "4"
                                       << "2,50"
                                       << "10,00"
                                       << "4,00";
    // A zero in the quantity box still sells one unit at the card price.
    QTest::newRow("quantity 0 sells one") << "7,00" << QStringList{"0"} << "0"
                                          << "1"
                                          << "7,00"
                                          << "7,00"
                                          << "1,00";
    // A price the card keeps past the kuruş is sold at the kuruş the line shows.
    QTest::newRow("1,555 × 3") << "1,555" << QStringList{"3"} << "0"
                               << "3"
                               << "1,56"
                               << "4,68"
                               << "3,00";
    // Prices with a dot as thousands separator are read and written in the same form: 2 × 1.234,50
    // = 2.469,00.
    QTest::newRow("thousands") << "1.234,50" << QStringList{"2"} << "0"
                               << "2"
                               << "1.234,50"
                               << "2.469,00"
                               << "2,00";
}

// Sends each quantity box through Hizli_SAtis with a one-product list and then checks the single
// line the entries leave. The line must also carry the date, payment type, till name and receipt
// number from giris unchanged.
void TestSepet::hizliSatis()
{
    QFETCH(QString, fiyat);
    QFETCH(QStringList, girisler);
    QFETCH(QString, iskonto);
    Sepet sepet;
    // Each entry must raise no warning and report exactly one product found, so a merge never
    // turns into a refused entry.
    for (const QString &m : girisler) {
        const GirisSonucu s = sepet.Hizli_SAtis({urun(QStringLiteral("869001"), fiyat)}, giris(m, iskonto));
        QVERIFY(s.uyari.bos());
        QCOMPARE(s.bulunanUrun, 1);
    }
    // However many entries ran, one barcode gives a single line.
    QCOMPARE(sepet.sayi(), 1);
    const SatisSatiri &s = sepet.satir(0);
    QTEST(s.miktar, "miktar");
    QTEST(s.satfiyat, "birim");
    QTEST(s.tutar, "tutar");
    QTEST(s.alfiyat, "alis");
    QCOMPARE(s.iskonto, iskonto);
    QCOMPARE(s.tarih, QStringLiteral("01.03.2024 10:00:00"));
    QCOMPARE(s.satistipi, QStringLiteral("KREDI KARTI"));
    QCOMPARE(s.kasa_adi, QStringLiteral("TEST-1"));
    QCOMPARE(s.fisno, QStringLiteral("41"));
}

// A refused discount on a code already in the basket still merges the quantity, while the same
// refusal for a new code adds nothing.
void TestSepet::iskontoBuyukBirlesmeyiKorur()
{
    Sepet sepet;
    // The first entry, with no discount, makes the line that the refused entry then merges into.
    sepet.Hizli_SAtis({urun(QStringLiteral("869001"), QStringLiteral("10,00"))}, giris());
    // Discount 12 on a product of 10,00: refused, but the line in the basket still gains the quantity.
    const GirisSonucu s = sepet.Hizli_SAtis({urun(QStringLiteral("869001"), QStringLiteral("10,00"))},
                                            giris(QStringLiteral("1"), QStringLiteral("12")));
    QCOMPARE(s.uyari.mesaj, QStringLiteral("İSKONTO TUTARI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ."));
    QCOMPARE(sepet.sayi(), 1);
    QCOMPARE(sepet.satir(0).miktar, QStringLiteral("2"));

    // A product not yet in the basket gets no line.
    const GirisSonucu y = sepet.Hizli_SAtis({urun(QStringLiteral("869002"), QStringLiteral("10,00"))},
                                            giris(QStringLiteral("1"), QStringLiteral("12")));
    // Any non-empty warning counts as refused here; the basket must still hold only the first
    // product's line.
    QVERIFY(!y.uyari.bos());
    QCOMPARE(sepet.sayi(), 1);
}

// Two products with the same barcode but different otokod, found by one scan, give one line: each
// product found adds one unit, so quantity 2 and amount 2 × 3,00 = 6,00.
void TestSepet::ciftBarkodTekSatir()
{
    Sepet sepet;
    sepet.Hizli_SAtis(
        {urun(QStringLiteral("5"), QStringLiteral("3,00"), QStringLiteral("1,00"), QStringLiteral("1")),
         urun(QStringLiteral("5"), QStringLiteral("3,00"), QStringLiteral("1,00"), QStringLiteral("2"))},
        giris());
    QCOMPARE(sepet.sayi(), 1);
    QCOMPARE(sepet.satir(0).miktar, QStringLiteral("2"));
    QCOMPARE(sepet.satir(0).tutar, QStringLiteral("6,00"));
}

// Weights read from weighed barcodes. In the rows shown, the five characters after the
// seven-character key are grams, so "01250" is 1,25 kg and "00523" is 0,523 kg.
void TestSepet::teraziAgirligi_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("agirlik"); // empty: refused
    QTest::newRow("1,25 kg") << "2812345012504"
                             << "1,25";
    QTest::newRow("523 g") << "2912345005231"
                           << "0,523";
    // Twelve characters are enough: "00100" still reads as 100 g, given as "0,1".
    QTest::newRow("twelve characters") << "281234500100"
                                       << "0,1";
    // A code that is only the key has no weight to read.
    QTest::newRow("key only") << "2812345"
                              << "";
    // Eleven characters cut the weight field short, so the code is refused.
    QTest::newRow("too short") << "28123450125"
                               << "";
    // A letter inside the weight field refuses the code rather than reading part of it.
    QTest::newRow("letters in weight") << "28123450A2504"
                                       << "";
    // A weight of zero grams is refused, not sold as 0 kg.
    QTest::newRow("zero weight") << "2812345000004"
                                 << "";
}

// teraziAgirligi is static, so no basket is needed. An empty expected text means the result must
// be empty.
void TestSepet::teraziAgirligi()
{
    QFETCH(QString, kod);
    QFETCH(QString, agirlik);
    const std::optional<Decimal> a = Sepet::teraziAgirligi(kod);
    QCOMPARE(a.has_value(), !agirlik.isEmpty());
    // toPlainText drops trailing zeros, which is why 100 g compares as "0,1".
    if (a)
        QCOMPARE(a->toPlainText(), agirlik);
}

// Weighed entries through RaporYukle: scanned code, card price and quantity box, with the expected
// line or the warning. The product carries a card cost of 1,50 per kg.
void TestSepet::teraziSatis_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("alis");
    QTest::addColumn<QString>("uyari");

    // 1,25 kg at 20,00 is 25,00. The cost 1,50 × 1,25 = 1,875 is kept unrounded on a weighed line.
    QTest::newRow("1,25 at 20,00") << "2812345012504"
                                   << "20,00"
                                   << "1"
                                   << "1,25"
                                   << "25,00"
                                   << "1,875"
                                   << "";
    // The quantity box multiplies the weight read: 2 × 1,25 = 2,5 kg, 50,00, and cost 3,75.
    QTest::newRow("quantity box 2") << "2812345012504"
                                    << "20,00"
                                    << "2"
                                    << "2,5"
                                    << "50,00"
                                    << "3,75"
                                    << "";
    // With only eight characters no weight can be read, so the entry is refused before the price
    // is looked at.
    QTest::newRow("short code") << "28123450"
                                << "20,00"
                                << "1"
                                << ""
                                << ""
                                << ""
                                << "TERAZİ BARKODUNDAN AĞIRLIK OKUNAMADI.";
    // A zero or empty price refuses the entry, even when the weight reads correctly.
    QTest::newRow("price 0") << "2812345012504"
                             << "0"
                             << "1"
                             << ""
                             << ""
                             << ""
                             << "ÜRÜNÜN SATIŞ FİYATI GEÇERLİ DEĞİL.";
    QTest::newRow("price not a number") << "2812345012504"
                                        << ""
                                        << "1"
                                        << ""
                                        << ""
                                        << ""
                                        << "ÜRÜNÜN SATIŞ FİYATI GEÇERLİ DEĞİL.";
}

// On any warning the basket must stay empty. Otherwise the line holds the weight as quantity and
// the card price as unit price.
void TestSepet::teraziSatis()
{
    QFETCH(QString, kod);
    QFETCH(QString, fiyat);
    QFETCH(QString, kutu);
    QFETCH(QString, uyari);
    Sepet sepet;
    // The product list stands for what the key lookup found; the code itself is passed so the
    // weight can be read from it.
    const GirisSonucu s =
        sepet.RaporYukle(kod, {urun(QStringLiteral("2812345"), fiyat, QStringLiteral("1,50"))}, giris(kutu));
    QCOMPARE(s.uyari.mesaj, uyari);
    if (!uyari.isEmpty()) {
        QVERIFY(sepet.bos());
        return;
    }
    QCOMPARE(sepet.sayi(), 1);
    QTEST(sepet.satir(0).miktar, "miktar");
    QTEST(sepet.satir(0).tutar, "tutar");
    QTEST(sepet.satir(0).alfiyat, "alis");
    // The unit price stays the card price; only the quantity comes from the scale.
    QCOMPARE(sepet.satir(0).satfiyat, QStringLiteral("20,00"));
    // A weighed code entered again is a second line.
    sepet.RaporYukle(kod, {urun(QStringLiteral("2812345"), fiyat)}, giris(kutu));
    QCOMPARE(sepet.sayi(), 2);
}

void TestSepet::teraziIkinciUrunFiyatsiz()
{
    // The key matches two products and the second has no price: the first keeps its line, and
    // the entry is not refused as a whole, so the window still totals and sounds it.
    Sepet sepet;
    // The second product's barcode starts with the same key, as a key lookup would return it.
    const GirisSonucu s = sepet.RaporYukle(QStringLiteral("2812345012504"),
                                           {urun(QStringLiteral("2812345"), QStringLiteral("20,00")),
                                            urun(QStringLiteral("28123459"), QStringLiteral("0"))},
                                           giris());
    QCOMPARE(sepet.sayi(), 1);
    QCOMPARE(s.uyari.mesaj, QStringLiteral("ÜRÜNÜN SATIŞ FİYATI GEÇERLİ DEĞİL."));
    // reddedildi is false because one line was made, even though a warning text is returned.
    QVERIFY(!s.reddedildi);
    // The same product alone is refused whole.
    Sepet bos;
    // With no product that has a valid price, the whole entry is refused and nothing is added.
    QVERIFY(bos.RaporYukle(QStringLiteral("2812345012504"),
                           {urun(QStringLiteral("28123459"), QStringLiteral("0"))}, giris())
                .reddedildi);
    QVERIFY(bos.bos());
}

// The basket total is the sum of the line amounts as shown in kuruş, so it adds up to the kuruş
// the customer sees.
void TestSepet::toplamKurusunaEsit()
{
    // Thirty lines at 0,10 and 0,20 add up exactly; the total is the sum of the shown amounts.
    Sepet sepet;
    // Odd i gives 0,10 and even i gives 0,20: 15 × 0,10 + 15 × 0,20 = 4,50. Each barcode differs,
    // so there are thirty separate lines.
    for (int i = 0; i < 30; ++i)
        sepet.Hizli_SAtis(
            {urun(QString::number(1000 + i), i % 2 ? QStringLiteral("0,10") : QStringLiteral("0,20"))},
            giris());
    QCOMPARE(sepet.toplam()->toMoneyText(), QStringLiteral("4,50"));
    // Weighed lines are rounded to the kuruş when they are shown; the total adds what is shown.
    Sepet terazi;
    // In "2812345003331" the weight field "00333" is 0,333 kg; entered twice, it gives two lines,
    // because weighed codes never merge.
    terazi.RaporYukle(QStringLiteral("2812345003331"),
                      {urun(QStringLiteral("2812345"), QStringLiteral("3,33"))}, giris());
    terazi.RaporYukle(QStringLiteral("2812345003331"),
                      {urun(QStringLiteral("2812345"), QStringLiteral("3,33"))}, giris());
    QCOMPARE(terazi.satir(0).tutar, QStringLiteral("1,11")); // 0,333 x 3,33 = 1,10889
    QCOMPARE(terazi.toplam()->toMoneyText(), QStringLiteral("2,22"));
}

// Fill colour of the basket by line count: 0–3 green, 5–8 yellow, 9–12 orange, 13–16 red, 17 and
// over dark red. At 4 the previous colour is kept, and blinking (rastgele) starts at 19.
void TestSepet::doluluk_data()
{
    QTest::addColumn<int>("satir");
    QTest::addColumn<QColor>("onceki");
    QTest::addColumn<QColor>("renk");
    QTest::addColumn<bool>("rastgele");
    const QColor yesil(0, 192, 0), sari(192, 192, 0), turuncu(255, 128, 0), kirmizi(255, 0, 0),
        koyu(192, 0, 0);
    QTest::newRow("0") << 0 << sari << yesil << false;
    QTest::newRow("3") << 3 << sari << yesil << false;
    // At exactly four lines the colour does not change: coming from green it stays green.
    QTest::newRow("4 from fewer") << 4 << yesil << yesil << false;
    // Coming from yellow it stays yellow, so the colour does not flip back and forth around four
    // lines.
    QTest::newRow("4 from more") << 4 << sari << sari << false;
    QTest::newRow("5") << 5 << yesil << sari << false;
    QTest::newRow("8") << 8 << yesil << sari << false;
    QTest::newRow("9") << 9 << yesil << turuncu << false;
    QTest::newRow("12") << 12 << yesil << turuncu << false;
    QTest::newRow("13") << 13 << yesil << kirmizi << false;
    QTest::newRow("16") << 16 << yesil << kirmizi << false;
    QTest::newRow("17") << 17 << yesil << koyu << false;
    QTest::newRow("18") << 18 << yesil << koyu << false;
    // Only the last row turns blinking on, from a state that was not blinking.
    QTest::newRow("19") << 19 << yesil << koyu << true;
}

// The second argument to doluluk is the previous state: colour and whether it was blinking. The
// first check starts from a state that is not blinking.
void TestSepet::doluluk()
{
    QFETCH(int, satir);
    QFETCH(QColor, onceki);
    // doluluk is static and works from the line count and the previous state alone.
    const DolulukDurumu d = Sepet::doluluk(satir, {onceki, false});
    QTEST(d.renk, "renk");
    QTEST(d.rastgele, "rastgele");
    // Blinking stops only below four lines.
    QCOMPARE(Sepet::doluluk(satir, {onceki, true}).rastgele, satir >= 4);
}

// Single-line edits: option 1 price, 2 amount, 3 quantity, 4 discount. In these rows iskonto is a
// discount on the whole line: amount = quantity × price − iskonto, unlike the per-unit discount of
// a quick sale.
void TestSepet::satirDegisiklikleri_data()
{
    QTest::addColumn<int>("secenek"); // 1 price, 2 amount, 3 quantity, 4 discount
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QStringList>("once");  // miktar, satfiyat, iskonto, tutar, alfiyat
    QTest::addColumn<QStringList>("sonra"); // the same after the change

    // New price 12,5 gives 12,50 and 2 × 12,50 = 25,00; the cost does not change.
    QTest::newRow("price") << 1 << "12,5" << QStringList{"2", "10,00", "0", "20,00", "4,00"}
                           << QStringList{"2", "12,50", "0", "25,00", "4,00"};
    // The line discount stays: 2 × 10,00 − 5,00 = 15,00, where it was 2 × 8,00 − 5,00 = 11,00.
    QTest::newRow("price with line discount")
        << 1 << "10" << QStringList{"2", "8,00", "5,00", "11,00", "2,00"}
        << QStringList{"2", "10,00", "5,00", "15,00", "2,00"};
    // A new amount sets the price to amount ÷ quantity: 30 ÷ 4 = 7,50.
    QTest::newRow("amount") << 2 << "30" << QStringList{"4", "10,00", "0", "40,00", "4,00"}
                            << QStringList{"4", "7,50", "0", "30,00", "4,00"};
    // The cost is scaled by new ÷ old quantity, 20,00 × 3 ÷ 2 = 30,00, and the quantity is written
    // with two decimals.
    QTest::newRow("quantity 2 to 3") << 3 << "3" << QStringList{"2", "10,00", "0", "20,00", "20,00"}
                                     << QStringList{"3,00", "10,00", "0", "30,00", "30,00"};
    // 1,5 × 4,00 = 6,00, and the cost 2,00 × 1,5 ÷ 1 = 3,00.
    QTest::newRow("quantity decimal") << 3 << "1,5" << QStringList{"1", "4,00", "0", "4,00", "2,00"}
                                      << QStringList{"1,50", "4,00", "0", "6,00", "3,00"};
    QTest::newRow("discount 5") << 4 << "5" << QStringList{"2", "10,00", "0", "20,00", "2,00"}
                                << QStringList{"2", "10,00", "5,00", "15,00", "2,00"};
    // A discount equal to quantity × price leaves 0,00.
    QTest::newRow("discount equal") << 4 << "20" << QStringList{"2", "10,00", "0", "20,00", "2,00"}
                                    << QStringList{"2", "10,00", "20,00", "0,00", "2,00"};
    // A weighed line: every amount of quantity × price (or ÷ quantity) is worked out exactly and
    // rounded once to the kuruş, half away from zero.
    QTest::newRow("weighed, price 4,95 (4,95495)")
        << 1 << "4,95" << QStringList{"1,001", "4,00", "0", "4,00", "1,5015"}
        << QStringList{"1,001", "4,95", "0", "4,95", "1,5015"};
    QTest::newRow("weighed, amount 5,01 (5,004995…)")
        << 2 << "5,01" << QStringList{"1,001", "4,95", "0", "4,95", "1,5015"}
        << QStringList{"1,001", "5,00", "0", "5,01", "1,5015"};
    // Amount 1,29 × 2,00 = 2,58; cost 0,6277 × 1,29 ÷ 1,117 = 0,72491… rounds to 0,72.
    QTest::newRow("weighed, quantity 1,29, cost 0,6277 × 1,29 ÷ 1,117 (0,72491…)")
        << 3 << "1,29" << QStringList{"1,117", "2,00", "0", "2,23", "0,6277"}
        << QStringList{"1,29", "2,00", "0", "2,58", "0,72"};
    // 4,95495 − 4,95 = 0,00495, which rounds to 0,00, not to a negative amount.
    QTest::newRow("weighed, discount of the whole 4,95 (4,95495)")
        << 4 << "4,95" << QStringList{"1,001", "4,95", "0", "4,95", "1,5015"}
        << QStringList{"1,001", "4,95", "4,95", "0,00", "1,5015"};
    QTest::newRow("weighed, discount 1 (3,95495)")
        << 4 << "1" << QStringList{"1,001", "4,95", "0", "4,95", "1,5015"}
        << QStringList{"1,001", "4,95", "1,00", "3,95", "1,5015"};
}

// Adds one line from the row's "before" texts, applies the chosen edit to index 0, and compares
// all five texts after it.
void TestSepet::satirDegisiklikleri()
{
    QFETCH(int, secenek);
    QFETCH(QString, deger);
    QFETCH(QStringList, once);
    QFETCH(QStringList, sonra);
    Sepet sepet;
    // ekle places the line as given, with no merge and no recomputation, so the "before" texts are
    // exactly what the edit starts from.
    sepet.ekle(satir(once[0], once[1], once[2], once[3], once[4]));
    Uyari u;
    switch (secenek) {
    case 1:
        u = sepet.FiyatiDegistir(0, deger);
        break;
    case 2:
        u = sepet.TutariDegistir(0, deger);
        break;
    case 3:
        u = sepet.MiktariDegistir(0, deger);
        break;
    default:
        u = sepet.iskontoUygula(0, deger);
        break;
    }
    // On failure QVERIFY2 prints the warning text, so an unexpected refusal shows why.
    QVERIFY2(u.bos(), qPrintable(u.mesaj));
    const SatisSatiri &s = sepet.satir(0);
    QCOMPARE((QStringList{s.miktar, s.satfiyat, s.iskonto, s.tutar, s.alfiyat}), sonra);
}

// Refused edits: for each option the four malformed values, an index with no line, an index past
// the end and a third decimal, each with its message. The line must stay as it was.
void TestSepet::degerHatalari_data()
{
    QTest::addColumn<int>("secenek");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<int>("index"); // the selected line; -1: none, 1: past the end
    QTest::addColumn<QString>("mesaj");
    // Empty, zero, a lone comma and a zero written with decimals all count as no value.
    const QStringList bozuk{"", "0", ",", "0,00"};
    const QStringList mesajlar{"YENİ FİYATI KONTROL EDİNİZ.", "YENİ TUTARI KONTROL EDİNİZ.",
                               "YENİ MİKTARI KONTROL EDİNİZ.", "İSKONTO TUTARI YAZINIZ."};
    // Rows are named by option and value, for example "2 ','". The message list is indexed by
    // option − 1.
    for (int secenek = 1; secenek <= 4; ++secenek) {
        for (const QString &d : bozuk)
            QTest::addRow("%d '%s'", secenek, qPrintable(d)) << secenek << d << 0 << mesajlar[secenek - 1];
        // The value is checked first; a good value without a line asks for one, never crashes.
        QTest::addRow("%d empty, no line", secenek) << secenek << "" << -1 << mesajlar[secenek - 1];
        QTest::addRow("%d no line", secenek) << secenek << "5" << -1 << "LÜTFEN LİSTEDEN BİR SATIR SEÇİN.";
        QTest::addRow("%d past the end", secenek)
            << secenek << "5" << 1 << "LÜTFEN LİSTEDEN BİR SATIR SEÇİN.";
        // The line keeps two decimals of each: a third is refused, never rounded.
        QTest::addRow("%d a third decimal", secenek)
            << secenek << "1,005" << 0 << "VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIR DEĞİŞTİRİLMEDİ.";
    }
    // 25 is more than the line's 2 × 10,00 = 20,00, so the discount is refused.
    QTest::newRow("discount 25 over 20")
        << 4 << "25" << 0 << "İSKONTO TUTARI MİKTAR FİYAT ÇARPIMINDAN BÜYÜK OLAMAZ.";
}

// Runs the edit chosen by option on a two-unit line at 10,00 and checks both the message and that
// the line is unchanged.
void TestSepet::degerHatalari()
{
    QFETCH(int, secenek);
    QFETCH(QString, deger);
    QFETCH(int, index);
    Sepet sepet;
    const SatisSatiri once = satir(QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("0"),
                                   QStringLiteral("20,00"), QStringLiteral("2,00"));
    sepet.ekle(once);
    // The index may be −1 or 1 on a one-line basket, so each edit has to check it rather than read
    // the line.
    const Uyari u = secenek == 1   ? sepet.FiyatiDegistir(index, deger)
                    : secenek == 2 ? sepet.TutariDegistir(index, deger)
                    : secenek == 3 ? sepet.MiktariDegistir(index, deger)
                                   : sepet.iskontoUygula(index, deger);
    QTEST(u.mesaj, "mesaj");
    SatisSatiri simdi = sepet.satir(0);
    // seri is copied across so that it is left out of the equality check; every other field must
    // be unchanged.
    simdi.seri = once.seri;
    QCOMPARE(simdi, once);
}

// Spreads a deduction from the basket total evenly over every line, resetting each line's discount
// and setting its price to amount ÷ quantity.
void TestSepet::toplamdanDus()
{
    Sepet sepet;
    for (int i = 0; i < 3; ++i)
        sepet.ekle(satir(QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("2"),
                         QStringLiteral("100,00"), QStringLiteral("1,00")));
    // The amount to deduct is checked on its own, before any line is touched; a lone comma is
    // refused.
    QVERIFY(!Sepet::dusulecekTutarKontrol(QStringLiteral(",")).bos());
    QCOMPARE(Sepet::dusulecekTutarKontrol(QStringLiteral("10,005")).mesaj,
             QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIR DEĞİŞTİRİLMEDİ."));
    // 10 ÷ 3 lines = 3,333… each; 100,00 − 3,333… = 96,666… rounds to 96,67 per line.
    sepet.ToplamTutardanDus(QStringLiteral("10"));
    for (const SatisSatiri &s : sepet.satirlar()) {
        QCOMPARE(s.tutar, QStringLiteral("96,67"));
        QCOMPARE(s.satfiyat, QStringLiteral("96,67"));
        QCOMPARE(s.iskonto, QStringLiteral("0"));
    }
    // The total is the sum of the shown amounts: 3 × 96,67 = 290,01, not 290,00.
    QCOMPARE(sepet.toplam()->toMoneyText(), QStringLiteral("290,01"));
    // The line discounts were folded into the new prices, so no discount total remains.
    QCOMPARE(sepet.iskontoToplami().toMoneyText(), QStringLiteral("0,00"));
    // Larger than a line: the line goes below zero.
    sepet.ToplamTutardanDus(QStringLiteral("600"));
    QCOMPARE(sepet.satir(0).tutar, QStringLiteral("-103,33"));
}

// Each row gives the number of identical lines, their texts, the amount to deduct, and the price
// and amount every line must show afterwards.
void TestSepet::toplamdanDusBirKezYuvarlanir_data()
{
    QTest::addColumn<int>("satirSayisi");
    QTest::addColumn<QStringList>("degerler"); // miktar, satfiyat, tutar of every line
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QStringList>("sonra"); // satfiyat, tutar of every line afterwards

    // Each line loses value ÷ lines, unrounded, and its amount is rounded once: 100 − 0,51 ÷ 101 is
    // 99,99495…, never 100 − 0,0050 = 99,995 rounded again to 100,00.
    QTest::newRow("0,51 over 101 lines")
        << 101 << QStringList{"1", "100,00", "100,00"} << "0,51" << QStringList{"99,99", "99,99"};
    // The new price is the new amount ÷ the quantity, rounded once: 5,01 ÷ 1,001 is 5,004995….
    QTest::newRow("weighed line, price 5,01 ÷ 1,001")
        << 1 << QStringList{"1,001", "5,50", "5,51"} << "0,50" << QStringList{"5,00", "5,01"};
}

// Builds the given number of identical lines with no discount and a cost of 1,00, deducts the
// value, and expects every line to end the same.
void TestSepet::toplamdanDusBirKezYuvarlanir()
{
    QFETCH(int, satirSayisi);
    QFETCH(QStringList, degerler);
    QFETCH(QString, deger);
    QFETCH(QStringList, sonra);
    Sepet sepet;
    // The lines are added as they are, so 101 lines of 100,00 give a total of 10.100,00 to deduct
    // from.
    for (int i = 0; i < satirSayisi; ++i)
        sepet.ekle(satir(degerler[0], degerler[1], QStringLiteral("0"), degerler[2], QStringLiteral("1,00")));
    const Uyari u = sepet.ToplamTutardanDus(deger);
    QVERIFY2(u.bos(), qPrintable(u.mesaj));
    for (const SatisSatiri &s : sepet.satirlar())
        QCOMPARE((QStringList{s.satfiyat, s.tutar}), sonra);
}

// A quantity set by hand and then merged by a scan must take its cost from the card, not from the
// rounded cost already on the line.
void TestSepet::birlesmeMaliyeti()
{
    // A line whose quantity F8 made 0,50 gains one more by a scan: its cost is 1,5 × 1,2033 =
    // 1,80495, rounded once to 1,80 (not 1,8050 and then 1,81).
    Sepet sepet;
    const Urun u = urun(QStringLiteral("869001"), QStringLiteral("2,00"), QStringLiteral("1,2033"));
    sepet.Hizli_SAtis({u}, giris());
    // The card cost 1,2033 is shown rounded to the kuruş on a unit line.
    QCOMPARE(sepet.satir(0).alfiyat, QStringLiteral("1,20"));
    const Uyari m = sepet.MiktariDegistir(0, QStringLiteral("0,5"));
    QVERIFY2(m.bos(), qPrintable(m.mesaj));
    // Quantity 0,5 halves the line cost: 1,20 × 0,5 = 0,60.
    QCOMPARE(sepet.satir(0).alfiyat, QStringLiteral("0,60"));
    QVERIFY(sepet.Hizli_SAtis({u}, giris()).uyari.bos());
    QCOMPARE(sepet.sayi(), 1);
    const SatisSatiri &s = sepet.satir(0);
    // 0,5 + 1 = 1,5 units at 2,00 gives 3,00. The quantity keeps the form "1,5", where a hand-set
    // quantity shows two decimals.
    QCOMPARE((QStringList{s.miktar, s.tutar, s.alfiyat}), (QStringList{"1,5", "3,00", "1,80"}));
}

// Weighed-product key lookups against the barcodes stored in kodVarmiKG: each row gives the key
// and the barcodes that must come back, in order.
void TestSepet::kodVarmiKG_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QStringList>("bulunan");
    // Barcodes equal to the key or starting with it match; "2812346", the next number, does not.
    QTest::newRow("exact and longer") << "2812345" << QStringList{"2812345", "28123459"};
    // "112912345" contains the key but does not start with it, so nothing is found.
    QTest::newRow("inside another is no match") << "2912345" << QStringList{};
    // The key is all nines after "28"; the following barcode "2900000" must stay out.
    QTest::newRow("carry in range") << "2899999" << QStringList{"2899999"};
    // The key's "_" and "%" are matched as the characters themselves; only the barcode that starts
    // with the whole key is found.
    QTest::newRow("letters") << "28A_%CD" << QStringList{"28A_%CDX"};
}

// Fills a test program folder with weighed products priced 20,00, opens a connection, and collects
// the barcodes KodVArmiKG returns.
void TestSepet::kodVarmiKG()
{
    QFETCH(QString, anahtar);
    TestFolder tf;
    QVERIFY(tf.isValid());
    // The list mixes exact matches, longer codes, codes holding the key inside, neighbouring
    // numbers and codes with wildcard characters.
    for (const char *b : {"2812345", "28123459", "9928123450", "112912345", "2812346", "2899999", "2900000",
                          "28A_%CDX", "28AB"})
        tf.addProduct(QString::fromLatin1(b), QStringLiteral("TARTILI"), QStringLiteral("20,00"));
    auto vb = tf.connect();
    QStringList bulunan;
    for (const Urun &u : sepetkayit::KodVArmiKG(*vb, anahtar))
        bulunan.append(u.barkod);
    QTEST(bulunan, "bulunan");
}

// A barcode lookup that ignores letter case, and a code holding quotes, which must find nothing.
void TestSepet::kodVarmiHarfBuyuklugu()
{
    TestFolder tf;
    tf.addProduct(QStringLiteral("ABC123"), QStringLiteral("KALEM"), QStringLiteral("5,00"));
    auto vb = tf.connect();
    // The code is typed in lower case, while the stored barcode is upper case.
    const QVector<Urun> u = sepetkayit::KodVArmi(*vb, QStringLiteral("abc123"));
    QCOMPARE(u.size(), 1);
    // The line carries the stored barcode, not the typed one.
    QCOMPARE(u.first().barkod, QStringLiteral("ABC123"));
    // Quote characters in the typed code are matched as text: the lookup returns nothing, not
    // every product.
    QVERIFY(sepetkayit::KodVArmi(*vb, QStringLiteral("x' OR '1'='1")).isEmpty());
}

// Holding a basket: three lines are written to BEKLET, counted, read back in date order and
// removed.
void TestSepet::bekletGidisDonus()
{
    TestFolder tf;
    auto vb = tf.connect();
    QVector<SatisSatiri> satirlar;
    const QStringList tarihler{"01.03.2024 10:00:05", "01.03.2024 09:59:59", "29.02.2024 23:00:00"};
    for (int i = 0; i < 3; ++i) {
        // The first line is weighed (0,523), so a three-decimal quantity must come back unchanged.
        SatisSatiri s = satir(i == 0 ? QStringLiteral("0,523") : QStringLiteral("1"), QStringLiteral("12,50"),
                              QStringLiteral("2"), QStringLiteral("6,54"), QStringLiteral("0,7845"));
        s.barkod = QStringLiteral("B%1").arg(i);
        s.uruncinsi = QStringLiteral("ÜRÜN %1").arg(i);
        s.tarih = tarihler[i];
        // One line has no payment type, so an empty text must also come back as written.
        s.satistipi = i == 1 ? QString() : QStringLiteral("NAKIT");
        s.kasa_adi = QStringLiteral("AYŞE");
        s.grupkodu = QStringLiteral("GIDA");
        s.fisno = QStringLiteral("7");
        satirlar.append(s);
    }
    QString hata;
    QVERIFY(
        sepetkayit::satirlariYaz(*vb, QStringLiteral("BEKLET"), QStringLiteral("BEKLET"), satirlar, &hata));
    QCOMPARE(sepetkayit::bekleyenSayisi(*vb), std::optional<int>(3));
    // Every row carries the single id "BEKLET".
    QCOMPARE(tf.rows(QStringLiteral("SELECT DISTINCT id FROM BEKLET")), (QVector<QStringList>{{"BEKLET"}}));

    // bekletiAl returns the lines and empties the table, so a second take would find none.
    const std::optional<QVector<SatisSatiri>> geri = sepetkayit::bekletiAl(*vb, &hata);
    QVERIFY(geri);
    QCOMPARE(sepetkayit::bekleyenSayisi(*vb), std::optional<int>(0));
    // Oldest first (the day before comes first), every text as stored.
    QCOMPARE(geri->size(), 3);
    // The dates are day.month.year, so text order would put "29.02" last; the read orders by the
    // actual date.
    QCOMPARE(geri->at(0).metinler(), satirlar[2].metinler());
    QCOMPARE(geri->at(1).metinler(), satirlar[1].metinler());
    QCOMPARE(geri->at(2).metinler(), satirlar[0].metinler());
    QCOMPARE(geri->at(2).miktar, QStringLiteral("0,523"));
}

// Writes lines sold off the record to KAYITDISI, then checks that a batch with one failing row
// writes none of its rows.
void TestSepet::kayitDisiSutunlari()
{
    TestFolder tf;
    auto vb = tf.connect();
    SatisSatiri s = satir(QStringLiteral("2,00"), QStringLiteral("10,00"), QStringLiteral("0"),
                          QStringLiteral("20,00"), QStringLiteral("4,00"));
    s.uruncinsi = QStringLiteral("ÇAY");
    s.tarih = QStringLiteral("01.03.2024 10:00:00");
    s.satistipi = QStringLiteral("KREDI KARTI");
    s.kasa_adi = QStringLiteral("TEST-1");
    s.grupkodu = QStringLiteral("GIDA");
    s.fisno = QStringLiteral("12");
    QString hata;
    // metinler() yields the twelve line texts in the order of the SELECT below; the write adds the
    // id "KAYITDISISATIS" as the last column.
    QVERIFY(sepetkayit::Kayitdisi_Satisi_Bitir(*vb, {s}, &hata));
    const QVector<QStringList> r =
        tf.rows(QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                               "satistipi, alfiyat, kasa_adi, grupkodu, "
                               "fisno, id FROM KAYITDISI"));
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.first(), s.metinler() << QStringLiteral("KAYITDISISATIS"));

    // A failing insert in the middle writes nothing.
    tf.exec(
        QStringLiteral("CREATE TRIGGER dur BEFORE INSERT ON KAYITDISI WHEN NEW.barkod = 'KOT' BEGIN SELECT "
                       "RAISE(ABORT, 'test'); END"));
    // The trigger above aborts only for barcode "KOT", so the first line of the next batch would
    // be written if the rows were not all written together.
    SatisSatiri kot = s;
    kot.barkod = QStringLiteral("KOT");
    // The call reports failure and fills the error text.
    QVERIFY(!sepetkayit::Kayitdisi_Satisi_Bitir(*vb, {s, kot}, &hata));
    QVERIFY(!hata.isEmpty());
    // Still one row: the good line of the failed batch was rolled back with the failing one.
    QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("1"));
}

// How the receipt number is taken: the counter stored in FISNO, the number the payment panel
// passes, the number the sale is recorded under, and the counter afterwards.
void TestSepet::satisKaydi_data()
{
    QTest::addColumn<QString>("kayitliFisNo");
    QTest::addColumn<qint64>("fisno");
    QTest::addColumn<qint64>("alinan");
    QTest::addColumn<QString>("sonrakiFisNo");
    // The number shown equals the counter: it is used, and the counter moves to 42.
    QTest::newRow("counter 41") << "41" << qint64(41) << qint64(41) << "42";
    // A number typed ahead of the counter is used, and the counter moves past it.
    QTest::newRow("typed ahead") << "41" << qint64(60) << qint64(60) << "61";
    // A number below the counter was given already: the sale takes the next free one.
    QTest::newRow("typed behind never repeats") << "41" << qint64(12) << qint64(41) << "42";
    // Another till took 41 first (the counter is already 42), so this sale gets 42.
    QTest::newRow("taken by another till") << "42" << qint64(41) << qint64(42) << "43";
}

// Records a three-line split sale and checks the receipt counter, stock, sale rows and payment row
// written.
void TestSepet::satisKaydi()
{
    QFETCH(QString, kayitliFisNo);
    QFETCH(qint64, fisno);
    QFETCH(qint64, alinan);
    TestFolder tf;
    // Sets the stored counter to the row's value before the sale.
    tf.exec(QStringLiteral("UPDATE FISNO SET fis_no = ?"), {kayitliFisNo});
    tf.addProduct(QStringLiteral("A"), QStringLiteral("ELMA"), QStringLiteral("10,00"), QStringLiteral("10"));
    // Barcode B is stored on two rows with stocks 3 and 8, to show how stock is lowered when one
    // barcode matches several products.
    tf.addProduct(QStringLiteral("B"), QStringLiteral("ARMUT"), QStringLiteral("5,00"), QStringLiteral("3"));
    tf.addProduct(QStringLiteral("B"), QStringLiteral("ARMUT 2"), QStringLiteral("5,00"),
                  QStringLiteral("8"));
    auto vb = tf.connect();
    QVector<SatisSatiri> satirlar;
    // A is sold twice (1 and 2,5) and B once (5): A goes from 10 to 6,5, and each B row loses 5,
    // to −2 and 3.
    for (const auto &[barkod, miktar] :
         QList<QPair<QString, QString>>{{"A", "1"}, {"B", "5"}, {"A", "2,5"}}) {
        SatisSatiri s = satir(miktar, QStringLiteral("10,00"), QStringLiteral("0"), QStringLiteral("10,00"),
                              QStringLiteral("1,00"));
        s.barkod = barkod;
        s.satistipi = QStringLiteral("PARCALI");
        s.fisno = QString::number(fisno);
        satirlar.append(s);
    }
    QString hata;
    const sepetkayit::Odeme odeme{
        Decimal::fromCents(3000), Decimal::fromCents(1010), Decimal::fromCents(1990), {}};
    qint64 alinanNo = 0;
    // alinanNo receives the receipt number actually used, which may differ from fisno.
    QVERIFY2(sepetkayit::satisiKaydet(*vb, satirlar, fisno, odeme, QStringLiteral("TEST-1"),
                                      QStringLiteral("01.03.2024 10:05:00"), &hata, &alinanNo),
             qPrintable(hata));
    QCOMPARE(alinanNo, alinan);
    QTEST(tf.value(QStringLiteral("SELECT fis_no FROM FISNO WHERE fis_id = 'FIS'")), "sonrakiFisNo");
    // Two lines of A lower it by their sum; each row of B from its own stock.
    QCOMPARE(tf.rows(QStringLiteral("SELECT barkod, stok FROM URUNLER ORDER BY otokod")),
             (QVector<QStringList>{{"A", "6,5"}, {"B", "-2"}, {"B", "3"}}));
    const QVector<QStringList> kayitlar =
        tf.rows(QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                               "satistipi, alfiyat, kasa_adi, grupkodu, "
                               "fisno, id FROM KAYITLAR ORDER BY otokod"));
    QCOMPARE(kayitlar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Each stored row is the line's texts followed by the id "SATIS".
        QStringList beklenen = satirlar[i].metinler() << QStringLiteral("SATIS");
        // Column 11 is fisno; the stored rows carry the number taken, not the one typed on the
        // line.
        beklenen[11] = QString::number(alinan);
        QCOMPARE(kayitlar[i], beklenen);
    }
    // Amounts are stored without trailing zeros ("30", "10,1"), and the three method columns hold
    // fixed names whatever the amounts.
    QCOMPARE(tf.rows(QStringLiteral(
                 "SELECT toplamtutar, islemtarihi, nakitodemetutari, kartodemetutari, "
                 "iskontotutari, nakitodeme, kartodeme, iskontoodeme, kullanici FROM ODEMELER")),
             (QVector<QStringList>{{"30", "01.03.2024 10:05:00", "10,1", "19,9", "0", "NAKIT", "KREDI KARTI",
                                    "ISKONTO", "TEST-1"}}));
}

// Both tills read 41 before either records. The second sale must not repeat the number, so it is
// given 42 and the counter ends at 43.
void TestSepet::ikiKasaAyriFisNo()
{
    // Two tills on one program folder: both payment panels showed the stored number.
    TestFolder tf;
    tf.exec(QStringLiteral("UPDATE FISNO SET fis_no = '41'"));
    tf.addProduct(QStringLiteral("A"), QStringLiteral("ELMA"), QStringLiteral("10,00"), QStringLiteral("10"));
    auto kasa1 = tf.connect();
    auto kasa2 = tf.connect();
    // fisNoOku reads the stored counter text; fisNoSayisi turns it into a number or nothing.
    const std::optional<qint64> gosterilen1 = sepetkayit::fisNoSayisi(sepetkayit::fisNoOku(*kasa1));
    const std::optional<qint64> gosterilen2 = sepetkayit::fisNoSayisi(sepetkayit::fisNoOku(*kasa2));
    QCOMPARE(gosterilen1, std::optional<qint64>(41));
    QCOMPARE(gosterilen2, std::optional<qint64>(41));
    SatisSatiri s = satir(QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("0"),
                          QStringLiteral("10,00"), QStringLiteral("1"));
    s.barkod = QStringLiteral("A");
    s.fisno = QStringLiteral("41");
    const sepetkayit::Odeme odeme{Decimal::fromInt(10), Decimal::fromInt(10), {}, {}};
    QString hata;
    qint64 alinan1 = 0, alinan2 = 0;
    QVERIFY2(sepetkayit::satisiKaydet(*kasa1, {s}, *gosterilen1, odeme, QStringLiteral("KASA 1"),
                                      QStringLiteral("01.03.2024 10:05:00"), &hata, &alinan1),
             qPrintable(hata));
    QVERIFY2(sepetkayit::satisiKaydet(*kasa2, {s}, *gosterilen2, odeme, QStringLiteral("KASA 2"),
                                      QStringLiteral("01.03.2024 10:05:01"), &hata, &alinan2),
             qPrintable(hata));
    // The first sale keeps the number it was shown.
    QCOMPARE(alinan1, qint64(41));
    QCOMPARE(alinan2, qint64(42));
    QCOMPARE(tf.rows(QStringLiteral("SELECT fisno FROM KAYITLAR ORDER BY otokod")),
             (QVector<QStringList>{{"41"}, {"42"}}));
    // The counter is one past the last number used.
    QCOMPARE(tf.value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("43"));
}

// A sale that fails at the payment insert leaves stock, the receipt counter, sale rows and
// payments as they were.
void TestSepet::satisYarimKalmaz()
{
    TestFolder tf;
    tf.addProduct(QStringLiteral("A"), QStringLiteral("ELMA"), QStringLiteral("10,00"), QStringLiteral("10"));
    // The trigger aborts every payment insert, which comes after the stock and line writes.
    tf.exec(QStringLiteral(
        "CREATE TRIGGER dur BEFORE INSERT ON ODEMELER BEGIN SELECT RAISE(ABORT, 'test'); END"));
    const QString onceStok = tf.value(QStringLiteral("SELECT stok FROM URUNLER"));
    const QString onceFis = tf.value(QStringLiteral("SELECT fis_no FROM FISNO"));
    auto vb = tf.connect();
    SatisSatiri s = satir(QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("0"),
                          QStringLiteral("20,00"), QStringLiteral("2"));
    s.barkod = QStringLiteral("A");
    QString hata;
    // The sale is 20,00 paid by card. No alinanNo pointer is passed.
    QVERIFY(!sepetkayit::satisiKaydet(*vb, {s}, 1, {Decimal::fromInt(20), {}, Decimal::fromInt(20), {}},
                                      QStringLiteral("TEST-1"), QStringLiteral("01.03.2024"), &hata));
    QVERIFY(!hata.isEmpty());
    // The stock drop for A was rolled back along with the rest.
    QCOMPARE(tf.value(QStringLiteral("SELECT stok FROM URUNLER")), onceStok);
    QCOMPARE(tf.value(QStringLiteral("SELECT fis_no FROM FISNO")), onceFis);
    QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    QCOMPARE(tf.value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
}

// Turning receipt-number text into a number: 0 in the sayi column means no number.
void TestSepet::fisNoSayisi_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<qint64>("sayi"); // 0: refused
    QTest::newRow("41") << "41" << qint64(41);
    QTest::newRow("blank around") << " 7 " << qint64(7);
    // Empty, a lone comma, a fraction, zero and letters all give no number; spaces around digits
    // are allowed.
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("comma") << "," << qint64(0);
    QTest::newRow("fraction") << "12,5" << qint64(0);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("letters") << "Fis No" << qint64(0);
}

void TestSepet::fisNoSayisi()
{
    QFETCH(QString, metin);
    QFETCH(qint64, sayi);
    // value_or(0) maps "no number" to 0 so that the refused rows compare.
    QCOMPARE(sepetkayit::fisNoSayisi(metin).value_or(0), sayi);
}

void TestSepet::enBuyukFisNoDizinden_data()
{
    QTest::addColumn<bool>("eskiDosya"); // a file from before the index, brought up to date at start
    QTest::newRow("new file") << false;
    QTest::newRow("older file brought up to date") << true;
}

// fisno values in both tables include texts that are not receipt numbers; only texts of 1 to 15
// digits count, so the largest is 43, from ODEMELER.
void TestSepet::enBuyukFisNoDizinden()
{
    // The largest receipt number stored, asked at every scan and sale, is read from the end of an
    // index of the receipt numbers, never by a pass over every sale line and payment; it is the
    // number a full read of both tables finds.
    QFETCH(bool, eskiDosya);
    TestFolder tf;
    // Of these, "41" and "00000" are digit-only; "9999999999999999" is sixteen digits, and the
    // minus, comma, space and letters exclude the rest.
    for (const char *no : {"12abc", "9999999999999999", "00000", "", "41", "-50", "12,5", " 7"})
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, fisno, id) VALUES ('A', ?, 'SATIS')"),
                        {QString::fromLatin1(no)}));
    // A row with no fisno at all must also be skipped.
    QVERIFY(tf.exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES ('A', 'SATIS')")));
    // "abc" is skipped, so 43 wins over 41 from KAYITLAR.
    for (const char *no : {"43", "abc"})
        QVERIFY(tf.exec(QStringLiteral("INSERT INTO ODEMELER (toplamtutar, fisno) VALUES ('1', ?)"),
                        {QString::fromLatin1(no)}));
    // Makes the file look one schema version older with no index, so that the upgrade must create
    // both indexes.
    if (eskiDosya) {
        QVERIFY(tf.exec(QStringLiteral("DROP INDEX KAYITLAR_fisno_sayi")));
        QVERIFY(tf.exec(QStringLiteral("DROP INDEX ODEMELER_fisno_sayi")));
        QVERIFY(tf.exec(QStringLiteral("PRAGMA user_version = %1").arg(semasurumu::guncelSurum() - 1)));
        QString hata;
        // programVeritabaniniGuncelle runs the upgrade from the older user_version.
        QVERIFY2(semasurumu::programVeritabaniniGuncelle(&hata), qPrintable(hata));
    }
    auto vb = tf.connect();
    // enBuyukFisNo must give the same 43 as the full read below.
    QCOMPARE(sepetkayit::enBuyukFisNo(*vb), std::optional<qint64>(43));
    // Reference answer: a NOT INDEXED read of both tables with the same digit and length rules.
    QCOMPARE(tf.value(QStringLiteral(
                 "SELECT max(CAST(fisno AS INTEGER)) FROM (SELECT fisno FROM KAYITLAR NOT INDEXED UNION ALL "
                 "SELECT fisno FROM ODEMELER NOT INDEXED) WHERE length(fisno) BETWEEN 1 AND 15 AND fisno "
                 "NOT GLOB '*[^0-9]*'")),
             QStringLiteral("43"));
    QStringList plan;
    // Each row of the query plan is joined into one line of text, so the index use can be
    // searched.
    for (const QStringList &satir :
         tf.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sepetkayit::EnBuyukFisNoSorgusu))
        plan.append(satir.join(u' '));
    const QString planMetni = plan.join(u'\n');
    // Both tables must be read through their fisno index, by the names the upgrade creates; on
    // failure the plan is printed.
    QVERIFY2(planMetni.contains(QLatin1String("SCAN TABLE KAYITLAR USING INDEX KAYITLAR_fisno_sayi")) &&
                 planMetni.contains(QLatin1String("SCAN TABLE ODEMELER USING INDEX ODEMELER_fisno_sayi")),
             qPrintable(planMetni));
}

// The checks before a sale is recorded, on the values of the payment panel: total 30,00.
void TestSepet::odemeDenetimi_data()
{
    // Payment rows: the type, the card, cash and discount boxes, the receipt number box, then the
    // expected message, the box that gets the focus, the amounts read in kuruş and the receipt
    // number taken.
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("kart");
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("fisno");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<int>("odak");
    QTest::addColumn<qint64>("kartTutari");
    QTest::addColumn<qint64>("nakitTutari");
    QTest::addColumn<qint64>("iskontoTutari");
    QTest::addColumn<qint64>("alinanNo");
    // The enums are stored as int so that they fit test columns.
    const int kart = int(OdemeTuru::Kart), nakit = int(OdemeTuru::Nakit), parcali = int(OdemeTuru::Parcali);
    const int yok = int(OdemeKutusu::Yok), fis = int(OdemeKutusu::FisNo);
    // Card and cash pay the whole total whatever the boxes hold.
    QTest::newRow("card") << kart << "0"
                          << ","
                          << "x"
                          << "41"
                          << "" << yok << qint64(3000) << qint64(0) << qint64(0) << qint64(41);
    // " 42 " is read as 42: spaces around the receipt number are trimmed.
    QTest::newRow("cash") << nakit << "30"
                          << "0"
                          << "0"
                          << " 42 "
                          << "" << yok << qint64(0) << qint64(3000) << qint64(0) << qint64(42);
    // 19,90 + 10,10 = 30,00 exactly.
    QTest::newRow("split exact") << parcali << "19,90"
                                 << "10,1"
                                 << "0"
                                 << "41"
                                 << "" << yok << qint64(1990) << qint64(1010) << qint64(0) << qint64(41);
    // The discount counts toward the total: 20 + 5 + 5 = 30.
    QTest::newRow("split with discount")
        << parcali << "20"
        << "5"
        << "5"
        << "41"
        << "" << yok << qint64(2000) << qint64(500) << qint64(500) << qint64(41);
    // The boxes are checked cash, card, discount: the first that is no number gets the focus.
    QTest::newRow("split lone comma in cash")
        << parcali << ","
        << ","
        << "0"
        << "41"
        << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN" << int(OdemeKutusu::Nakit) << qint64(0) << qint64(0)
        << qint64(0) << qint64(0);
    // An empty card box is not a number; cash is valid, so the card gets the focus.
    QTest::newRow("split empty card") << parcali << ""
                                      << "30"
                                      << "0"
                                      << "41"
                                      << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN" << int(OdemeKutusu::Kart)
                                      << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("split bad discount")
        << parcali << "30"
        << "0"
        << ","
        << "41"
        << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN" << int(OdemeKutusu::Iskonto) << qint64(0) << qint64(0)
        << qint64(0) << qint64(0);
    // A digit past the kuruş in any of the three is refused in that box, also where the parts add up.
    const QString kurus = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIŞ KAYDEDİLMEDİ.");
    // 20,005 + 9,995 is exactly 30,00, yet the sale is refused and the card box focused.
    QTest::newRow("split, card past the kuruş")
        << parcali << "20,005"
        << "0"
        << "9,995"
        << "41" << kurus << int(OdemeKutusu::Kart) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("split, cash past the kuruş")
        << parcali << "9,995"
        << "20,005"
        << "0"
        << "41" << kurus << int(OdemeKutusu::Nakit) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("split, discount past the kuruş")
        << parcali << "29,99"
        << "0"
        << "0,005"
        << "41" << kurus << int(OdemeKutusu::Iskonto) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    // 30 + 0,01 exceeds 30,00. The amounts were read, so they are still compared, and no box gets
    // the focus.
    QTest::newRow("split over") << parcali << "30"
                                << "0,01"
                                << "0"
                                << "41"
                                << "PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ" << yok << qint64(3000)
                                << qint64(1) << qint64(0) << qint64(0);
    // 10 + 7,50 = 17,50, so 30,00 − 17,50 = 12,50 is missing.
    QTest::newRow("split short") << parcali << "10"
                                 << "7,50"
                                 << "0"
                                 << "41"
                                 << "PARÇALI TUTARLAR, TOPLAM TUTARDAN AZ OLAMAZ. EKSİK TUTAR: 12,50" << yok
                                 << qint64(1000) << qint64(750) << qint64(0) << qint64(0);
    // Only spaces count as empty; the receipt number is checked after the amounts, so card pays
    // the full 30,00.
    QTest::newRow("empty receipt number")
        << kart << "0"
        << "0"
        << "0"
        << "  "
        << "FİŞ NO BOŞ OLAMAZ" << fis << qint64(3000) << qint64(0) << qint64(0) << qint64(0);
    // A fraction and zero are both refused as not whole, and the receipt number box gets the
    // focus.
    QTest::newRow("receipt number not whole")
        << nakit << "0"
        << "0"
        << "0"
        << "4,5"
        << "FİŞ NO TAM SAYI OLMALIDIR." << fis << qint64(0) << qint64(3000) << qint64(0) << qint64(0);
    QTest::newRow("receipt number zero")
        << nakit << "0"
        << "0"
        << "0"
        << "0"
        << "FİŞ NO TAM SAYI OLMALIDIR." << fis << qint64(0) << qint64(3000) << qint64(0) << qint64(0);
}

// Feeds the four boxes and the type into odemeDenetimi with a total of 30,00, then checks the
// message, focus, amounts and receipt number.
void TestSepet::odemeDenetimi()
{
    QFETCH(int, tur);
    OdemeGirisi g;
    g.tur = OdemeTuru(tur);
    QFETCH(QString, kart);
    QFETCH(QString, nakit);
    QFETCH(QString, iskonto);
    QFETCH(QString, fisno);
    g.kart = kart;
    g.nakit = nakit;
    g.iskonto = iskonto;
    g.fisno = fisno;
    const OdemeDenetimi d = satis::odemeDenetimi(Decimal::fromCents(3000), g);
    QTEST(d.uyari.mesaj, "mesaj");
    // Every refusal carries the title "UYARI".
    if (!d.uyari.bos())
        QCOMPARE(d.uyari.baslik, QStringLiteral("UYARI"));
    QTEST(int(d.odak), "odak");
    // The total is passed through whatever the boxes hold.
    QCOMPARE(d.odeme.toplam, Decimal::fromCents(3000));
    QFETCH(qint64, kartTutari);
    QFETCH(qint64, nakitTutari);
    QFETCH(qint64, iskontoTutari);
    // The amounts are compared wherever the checks got as far as reading them.
    if (d.uyari.bos() || d.odak == OdemeKutusu::Yok || d.odak == OdemeKutusu::FisNo) {
        QCOMPARE(d.odeme.kart, Decimal::fromCents(kartTutari));
        QCOMPARE(d.odeme.nakit, Decimal::fromCents(nakitTutari));
        QCOMPARE(d.odeme.iskonto, Decimal::fromCents(iskontoTutari));
    }
    // A refused payment takes no receipt number: every row with a message expects 0.
    QTEST(d.fisno, "alinanNo");
}

// Runs the tests with a core application and no GUI, since the basket rules need no window.
QTEST_GUILESS_MAIN(TestSepet)
#include "tst_sepet.moc"
