// The customer reports: the debtor and creditor lists from the balances of the movements (exactly
// zero in neither), the trade report's sales, purchases, net and profit, the collections and
// debts report's net, the report menu opening each window, and each printout rendered to PDF.

#include "common/settings.h"
#include "customers/hesap.h"
#include "customers/musterialissatisraporu.h"
#include "customers/musteriborclualacakli.h"
#include "customers/musterilerfrm.h"
#include "customers/musteriraporfrm.h"
#include "customers/musteritahsilatborcraporu.h"
#include "customers/raporlar.h"
#include "customers/satirmodeli.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "tests/customers/musterikoy.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/rapordokum.h"
#include "tests/support/surec.h"
#include "tests/support/yerelsunucu.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTreeView>

using namespace musteriler;
using testrapor::memolar;

namespace {

const QDate Bugun(2024, 5, 15);

// Writes one movement row for customer cari straight into the test folder. duzenlenebilir(tip)
// splits product lines (sales, purchases) from cash lines (collections, added debts): product
// lines get a product code and name, the purchase price alis and islemid SatisAlis; cash lines get
// blank code and name and islemid Nakit. fiyat and tutar both take tutar, so the unit price equals
// the amount. An empty ad gives the name "MÜŞTERİ <cari>", which the trade report's name column is
// later compared against.
void hareket(const TestFolder &f, qint64 cari, const QString &tip, const QString &tutar, const QString &tarih,
             const QString &miktar = QStringLiteral("1"), const QString &alis = QStringLiteral("0"),
             const QString &ad = QString())
{
    // Chosen once from the type so the same helper can write both kinds of movement the reports
    // tell apart.
    const bool satir = duzenlenebilir(tip);
    f.yaz(satiryazici::MusteriHareketi{
        .islemtipi = tip,
        .urunkodu = satir ? QStringLiteral("8690001") : QStringLiteral(" "),
        .urunadi = satir ? QStringLiteral("ÇAY") : QStringLiteral(" "),
        .birimi = QStringLiteral("ADET"),
        .miktar = miktar,
        .fiyat = tutar,
        .alisfiyati = satir ? QVariant(alis) : QVariant(), // none on a collection or added debt
        .tutar = tutar,
        .islemtarihi = tarih,
        .aciklama = QStringLiteral("AÇIKLAMA"),
        .islemid = satir ? SatisAlis : Nakit,
        .cariotokod = QString::number(cari),
        .cari_kodu = QString(QStringLiteral("K") + QString::number(cari)),
        .grup_kodu = QStringLiteral("TOPTAN"),
        .adisoyadi = ad.isEmpty() ? QString(QStringLiteral("MÜŞTERİ ") + QString::number(cari)) : ad});
}

} // namespace

// Each private slot is one Qt Test case, and each *_data slot feeds rows to the case of the same
// name. PencereTesti supplies m_platform, the scripted platform whose clock, message boxes and
// started processes the cases read, and m_folder, the per-test data folder written through hareket
// and musteriKoy.
class TestMusteriRaporlari : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void debtorsAndCreditorsFromMovements();
    void debtorCreditorWindow();
    void debtorListThatCannotBeRead();
    void tradeReport_data();
    void tradeReport();
    void tradeReportRangeAndColours();
    void figuresShownWhole_data();
    void figuresShownWhole();
    void collectionsReport_data();
    void collectionsReport();
    void menuOpensEachWindow();
    void printouts_data();
    void printouts();
    void collectionsPrintoutDoesNothing();
    void debtorsPrintoutColumns();

private:
    rapor::HazirRapor onizlenenRapor();
    void bakiyeFiksturu();
};

// Runs before every case, so each case starts from a fresh base fixture with the same clock.
void TestMusteriRaporlari::init()
{
    PencereTesti::init();
    // The base setup may have failed; going on would dereference a platform that is not ready.
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(Bugun, QTime(14, 0));
    // The customer list would fetch the rates: never from here.
    ayarYaz(QStringLiteral("Ag/KurSunucusu"), QString());
}

// Gives the report the platform last previewed. It is only meaningful after a window's printout
// button has been clicked, as in printouts and debtorsPrintoutColumns.
rapor::HazirRapor TestMusteriRaporlari::onizlenenRapor()
{
    return testrapor::onizlenen(**m_platform, *m_folder);
}

// Stored balances that went stale, and movements that decide.
void TestMusteriRaporlari::bakiyeFiksturu()
{
    // Debtor of 100,00; stored text says creditor.
    const qint64 a =
        musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ZEKİ ARSLAN"), QStringLiteral("-5"));
    // Its single sale of 100 decides the balance, so the stored "-5" must not show: the list gives
    // 100,00 debtor.
    hareket(*m_folder, a, SatisIslemi, QStringLiteral("100"), QStringLiteral("01.05.2024 10:00:00"));
    // Creditors of 150 and 50.
    const qint64 b = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("AYŞE ÇELİK"));
    // A collection makes the customer creditor: -150,00.
    hareket(*m_folder, b, TahsilatAl, QStringLiteral("150"), QStringLiteral("01.05.2024 10:00:00"));
    const qint64 c = musteriKoy(*m_folder, QStringLiteral("3"), QStringLiteral("CEM KAYA"));
    // A purchase counts against the customer and an added debt for them, so -80,25 + 30,25 leaves
    // -50,00.
    hareket(*m_folder, c, AlisIslemi, QStringLiteral("80,25"), QStringLiteral("01.05.2024 10:00:00"));
    // Dated a day later than the purchase. Both fall before Bugun, so both count.
    hareket(*m_folder, c, BorcEkle, QStringLiteral("30,25"), QStringLiteral("02.05.2024 10:00:00"));
    // Exactly zero, to the kuruş.
    const qint64 d =
        musteriKoy(*m_folder, QStringLiteral("4"), QStringLiteral("DENİZ AK"), QStringLiteral("12"));
    // "1.000,10" and "1000,1" must parse to the same amount for the balance to come out exactly
    // 0,00 and keep DENİZ AK out of both lists.
    hareket(*m_folder, d, SatisIslemi, QStringLiteral("1.000,10"), QStringLiteral("01.05.2024 10:00:00"));
    hareket(*m_folder, d, TahsilatAl, QStringLiteral("1000,1"), QStringLiteral("02.05.2024 10:00:00"));
    // No movements, a stale stored balance.
    musteriKoy(*m_folder, QStringLiteral("5"), QStringLiteral("EMRE SU"), QStringLiteral("999,00"));
    // A debtor of 1.234,50 up to today (its sale of 2030 counts from its day on, as on the card).
    const qint64 f = musteriKoy(*m_folder, QStringLiteral("6"), QStringLiteral("ÇAĞLA ÖZ"));
    // 23:59:59 on Bugun is still inside the cut-off, so 1.234,50 counts. The 2030 sale below lies
    // after Bugun and does not.
    hareket(*m_folder, f, SatisIslemi, QStringLiteral("1.234,5"), QStringLiteral("15.05.2024 23:59:59"));
    hareket(*m_folder, f, SatisIslemi, QStringLiteral("66"), QStringLiteral("01.01.2030 10:00:00"));
    // Only a collection dated tomorrow: in neither list today.
    const qint64 g = musteriKoy(*m_folder, QStringLiteral("7"), QStringLiteral("FATMA GÜL"));
    // Midnight starting the next day is already past the cut-off, so this customer's balance today
    // is zero.
    hareket(*m_folder, g, TahsilatAl, QStringLiteral("40"), QStringLiteral("16.05.2024 00:00:00"));
}

// Reads both lists straight from the data layer with Bugun as the cut-off, without any window.
void TestMusteriRaporlari::debtorsAndCreditorsFromMovements()
{
    // Of the seven fixture customers, only ÇAĞLA ÖZ and ZEKİ ARSLAN end positive and only AYŞE
    // ÇELİK and CEM KAYA end negative.
    bakiyeFiksturu();
    auto vb = m_folder->connect();
    const BakiyeListesi borclular = BakiyeListesiOku(*vb, BakiyeYonu::Borclular, Bugun);
    // Each entry joins the name with sonbakiye, which holds the balance computed from the
    // movements, not the stored text: ZEKİ ARSLAN gives 100,00, not -5.
    QStringList adlar;
    for (const BakiyeSatiri &s : borclular.satirlar)
        adlar.append(s.musteri.adisoyadi + QLatin1Char(' ') + s.musteri.sonbakiye);
    // Turkish name order: Ç after C, before D.
    QCOMPARE(adlar, (QStringList{"ÇAĞLA ÖZ 1.234,50", "ZEKİ ARSLAN 100,00"}));
    // The total is the sum of the listed rows: 1.234,50 + 100,00 = 1.334,50.
    QCOMPARE(borclular.toplam.toMoneyText(), QStringLiteral("1.334,50"));
    // The same movements read the other way round. Negative balances are listed with their sign.
    const BakiyeListesi alacaklilar = BakiyeListesiOku(*vb, BakiyeYonu::Alacaklilar, Bugun);
    adlar.clear();
    for (const BakiyeSatiri &s : alacaklilar.satirlar)
        adlar.append(s.musteri.adisoyadi + QLatin1Char(' ') + s.musteri.sonbakiye);
    // AYŞE sorts before CEM, the same name order as the debtors.
    QCOMPARE(adlar, (QStringList{"AYŞE ÇELİK -150,00", "CEM KAYA -50,00"}));
    // -150,00 + -50,00 = -200,00.
    QCOMPARE(alacaklilar.toplam.toMoneyText(), QStringLiteral("-200,00"));
    // Every identity column comes along.
    QCOMPARE(alacaklilar.satirlar.first().musteri.cari_kodu, QStringLiteral("2"));
    QCOMPARE(alacaklilar.satirlar.first().musteri.grup_kodu, QStringLiteral("TOPTAN"));
}

// Drives the debtor/creditor window by its option buttons and checks the model's columns: 2 is the
// name, 11 the balance and 12 the state text. The count and total labels follow the chosen list.
void TestMusteriRaporlari::debtorCreditorWindow()
{
    bakiyeFiksturu();
    musteriborclualacakli w(QStringLiteral("KÖŞE BAKKAL"));
    w.show();
    // With no option chosen the window has queried nothing, so the initial labels keep their
    // starting text rather than a computed count.
    QCOMPARE(w.model->rowCount(), 0);
    // Nothing is listed until an option is chosen: the count shows its "00".
    QCOMPARE(w.csayi->text(), QStringLiteral("00"));
    QCOMPARE(w.toplamtutarlbl->text(), QStringLiteral("0,00"));
    QVERIFY(!w.Option1->isChecked() && !w.Option2->isChecked());
    // Clicking the creditors option loads the list at once; no separate refresh button is
    // involved.
    w.Option2->click();
    QCOMPARE(sutun(w.model, 2), (QStringList{"AYŞE ÇELİK", "CEM KAYA"}));
    QCOMPARE(sutun(w.model, 11), (QStringList{"-150,00", "-50,00"}));
    QCOMPARE(sutun(w.model, 12), (QStringList{"ALACAKLI", "ALACAKLI"}));
    QCOMPARE(w.csayi->text(), QStringLiteral("2"));
    QCOMPARE(w.toplamtutarlbl->text(), QStringLiteral("-200,00"));
    // Each listed row carries an icon in column 0.
    QVERIFY(!w.model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(w.Option2->isChecked());
    // The other option replaces list, count and total.
    w.Option1->click();
    QCOMPARE(sutun(w.model, 12), (QStringList{"BORÇLU", "BORÇLU"}));
    QCOMPARE(w.csayi->text(), QStringLiteral("2"));
    QCOMPARE(w.toplamtutarlbl->text(), QStringLiteral("1.334,50"));
    QVERIFY(!w.Option2->isChecked());
    // Tick-all and untick-all act on every row of the current list, as counted by
    // isaretliSatirlar.
    w.tumunusec->click();
    QCOMPARE(w.model->isaretliSatirlar().size(), 2);
    w.tumunubirak->click();
    QVERIFY(w.model->isaretliSatirlar().isEmpty());
    // Escape in the list closes the window.
    QTest::keyClick(w.ListView1, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // Nobody of the chosen sign.
    m_folder->exec(QStringLiteral("DELETE FROM MUSTERIDATA"));
    musteriborclualacakli bos;
    bos.Option1->click();
    QCOMPARE(bos.csayi->text(), QStringLiteral("0"));
    QCOMPARE(bos.toplamtutarlbl->text(), QStringLiteral("0,00"));
}

// A read failure must be told apart from an empty list, both in BakiyeListesi.hata and in the
// window.
void TestMusteriRaporlari::debtorListThatCannotBeRead()
{
    // The movements cannot be read (a damaged file, a table another program took away): the list is
    // no "nobody owes anything", it says why and shows no count or total.
    bakiyeFiksturu();
    // Renaming the movements table makes every read of it fail while the folder itself stays
    // openable.
    QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE MUSTERIDATA RENAME TO MUSTERIDATA_ESKI")));
    auto vb = m_folder->connect();
    // The failing read leaves no rows, so callers have to check hata to tell this case from
    // "nobody".
    const BakiyeListesi liste = BakiyeListesiOku(*vb, BakiyeYonu::Borclular, Bugun);
    QVERIFY(!liste.hata.isEmpty());
    QVERIFY(liste.satirlar.isEmpty());
    musteriborclualacakli w(QStringLiteral("KÖŞE BAKKAL"));
    w.Option1->click();
    QCOMPARE(w.model->rowCount(), 0);
    // Empty labels here, against "0" and "0,00" for a real empty list, are how the window shows
    // that it knows nothing.
    QCOMPARE(w.csayi->text(), QString());
    QCOMPARE(w.toplamtutarlbl->text(), QString());
    // Exactly one message box, whose text opens with the list's heading and a line break before
    // the reason.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->boxes.at(0).text.startsWith(QStringLiteral("BORÇLU LİSTESİ OKUNAMADI.\n")),
             qPrintable((*m_platform)->boxes.at(0).text));
}

// Profit per sale is its amount less quantity times purchase price, and net is sales less
// purchases. "sale and purchase": 20,00 − 2 × 6,00 = 8,00 profit, net 20,00 − 5,00 = 15,00. "sold
// below cost": 10,00 − 4 × 3,00 = −2,00.
void TestMusteriRaporlari::tradeReport_data()
{
    // tip|tutar|miktar|alisfiyati per movement
    QTest::addColumn<QStringList>("hareketler");
    // The count is of sales and purchases together; collections and added debts never enter it.
    QTest::addColumn<QStringList>("rakamlar"); // S, P, NET, profit, count
    QTest::newRow("sale and purchase") << QStringList{"SATIS ISLEMI|20,00|2|6,00", "ALIS ISLEMI|5,00|1|"}
                                       << QStringList{"20,00", "5,00", "15,00", "8,00", "2"};
    QTest::newRow("purchases only") << QStringList{"ALIS ISLEMI|5,00|1|", "ALIS ISLEMI|1.250,50|3|"}
                                    << QStringList{"0,00", "1.255,50", "-1.255,50", "0,00", "2"};
    QTest::newRow("sold below cost") << QStringList{"SATIS ISLEMI|10,00|4|3,00"}
                                     << QStringList{"10,00", "0,00", "10,00", "-2,00", "1"};
    // 3,75 − 1,5 × 1,333 = 1,7505, plus 0,01 − 1 × 0,00 gives 1,7605, shown as 1,76; sales 3,75 +
    // 0,01 = 3,76.
    QTest::newRow("kuruş and a unit price of more decimals")
        << QStringList{"SATIS ISLEMI|3,75|1,5|1,333", "SATIS ISLEMI|0,01|1|0,00"}
        << QStringList{"3,76", "0,00", "3,76", "1,76", "2"};
    // An empty purchase price costs nothing, so the whole 7,50 is profit.
    QTest::newRow("a product unknown to the shop costs nothing")
        << QStringList{"SATIS ISLEMI|7,50|1|"} << QStringList{"7,50", "0,00", "7,50", "7,50", "1"};
    // Only the 1,00 sale counts: profit 1 − 1 × 0,5 = 0,50, count 1.
    QTest::newRow("collections and debts are left out")
        << QStringList{"TAHSILAT AL|100|1|", "BORC EKLE|50|1|", "SATIS ISLEMI|1|1|0,5"}
        << QStringList{"1,00", "0,00", "1,00", "0,50", "1"};
}

// All movements fall on 10.05.2024, inside the default range of 01.01.2000 to Bugun. The window
// fills its labels when built, so no button click is needed before reading them.
void TestMusteriRaporlari::tradeReport()
{
    QFETCH(QStringList, hareketler);
    QFETCH(QStringList, rakamlar);
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    for (const QString &h : hareketler) {
        const QStringList p = h.split(QLatin1Char('|'));
        // p[3] is passed even when empty; for a product line that becomes an empty purchase price
        // rather than a null one.
        hareket(*m_folder, cari, p[0], p[1], QStringLiteral("10.05.2024 10:00:00"), p[2], p[3]);
    }
    musterialissatisraporu w;
    QCOMPARE(w.DTPicker2->date(), QDate(2000, 1, 1));
    QCOMPARE(w.DTPicker3->date(), Bugun);
    QCOMPARE((QStringList{w.satistoplamlbl->text(), w.alistoplamlbl->text(), w.sonbakiyesilbl->text(),
                          w.kazanclbl->text(), w.csayi->text()}),
             rakamlar);
}

void TestMusteriRaporlari::tradeReportRangeAndColours()
{
    const qint64 a = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    const qint64 b = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("VELİ"));
    hareket(*m_folder, a, SatisIslemi, QStringLiteral("20,00"), QStringLiteral("10.05.2024 23:59:00"),
            QStringLiteral("2"), QStringLiteral("6,00"));
    // The purchase gets the default purchase price "0", which shows below as 0,00.
    hareket(*m_folder, b, AlisIslemi, QStringLiteral("5,00"), QStringLiteral("09.05.2024 09:00:00"));
    hareket(*m_folder, b, SatisIslemi, QStringLiteral("99,00"), QStringLiteral("08.05.2024 23:59:59"));
    hareket(*m_folder, a, TahsilatAl, QStringLiteral("70,00"), QStringLiteral("09.05.2024 12:00:00"));
    musterialissatisraporu w;
    w.DTPicker2->setDate(QDate(2024, 5, 9));
    w.DTPicker3->setDate(QDate(2024, 5, 10));
    // Changing the dates alone changes nothing shown.
    QCOMPARE(w.csayi->text(), QStringLiteral("3"));
    w.Button6->click();
    // Rows come newest first: the sale of 10.05 at 23:59, then the purchase of 09.05.
    QCOMPARE(sutun(w.model, 0), (QStringList{"SATIS ISLEMI", "ALIS ISLEMI"}));
    QCOMPARE(sutun(w.model, 12),
             (QStringList{"MÜŞTERİ " + QString::number(a), "MÜŞTERİ " + QString::number(b)}));
    // Column 9 is the purchase price.
    QCOMPARE(sutun(w.model, 9), (QStringList{"6,00", "0,00"}));
    // Sale rows draw in black and purchase rows in blue, while the purchase-price cell of a
    // purchase row sets no colour of its own.
    QCOMPARE(w.model->index(0, 8).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(w.model->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    QVERIFY(!w.model->index(1, 9).data(Qt::ForegroundRole).value<QColor>().isValid());
    QCOMPARE(w.satistoplamlbl->text(), QStringLiteral("20,00"));
    // Net 20,00 − 5,00 = 15,00; profit 20,00 − 2 × 6,00 = 8,00.
    QCOMPARE(w.sonbakiyesilbl->text(), QStringLiteral("15,00"));
    QCOMPARE(w.kazanclbl->text(), QStringLiteral("8,00"));
    // A first day after the last: nothing.
    w.DTPicker2->setDate(QDate(2024, 5, 11));
    w.Button6->click();
    QCOMPARE(w.csayi->text(), QStringLiteral("0"));
    QCOMPARE(w.sonbakiyesilbl->text(), QStringLiteral("0,00"));
    QCOMPARE(w.kazanclbl->text(), QStringLiteral("0,00"));
}

// Worked figures: trade net 900.099.809.991.010,00 − 22.337.203.685.477,58 =
// 877.762.606.305.532,42, with profit equal to sales because the purchase price is 0. Debtors
// total 3 × 900.000.000.000.000,00. Collections net is debts less collections:
// −22.237.393.694.467,58 − 900.099.809.991.010,00 = −922.337.203.685.477,58.
void TestMusteriRaporlari::figuresShownWhole_data()
{
    // Figures of the largest a customer's amounts reach, in windows on a shop's screen: each tile
    // holds its whole figure, as its text and as drawn (no text wider than its label).
    QTest::addColumn<int>("pencere");            // 0 trade report, 1 debtors, 2 collections report
    QTest::addColumn<QStringList>("hareketler"); // tip|tutar|miktar|alisfiyati, by customer
    QTest::addColumn<QStringList>("rakamlar");
    QTest::addColumn<QSize>("boyut"); // the shop's screen, or the window's own size when restored
    QTest::newRow("trade report") << 0
                                  << QStringList{"SATIS ISLEMI|900.099.809.991.010,00|1|0",
                                                 "ALIS ISLEMI|22.337.203.685.477,58|1|"}
                                  << QStringList{"900.099.809.991.010,00", "22.337.203.685.477,58",
                                                 "877.762.606.305.532,42", "900.099.809.991.010,00", "2"}
                                  << DukkanEkrani;
    // Three debtors of 900 trillion: their total past the range of one amount, summed exactly.
    QTest::newRow("debtors") << 1 << QStringList(3, QStringLiteral("BORC EKLE|900.000.000.000.000,00||"))
                             << QStringList{"2.700.000.000.000.000,00", "3"} << QSize(1100, 650);
    QTest::newRow("collections report")
        << 2 << QStringList{"TAHSILAT AL|900.099.809.991.010,00||", "BORC EKLE|-22.237.393.694.467,58||"}
        << QStringList{"900.099.809.991.010,00", "-22.237.393.694.467,58", "-922.337.203.685.477,58", "2"}
        << DukkanEkrani;
}

// Checks first the label texts, then the drawn window at a fixed size, then any list cell cut
// short by its column. Each movement goes to its own customer, so the debtors row gets three
// customers with long names.
void TestMusteriRaporlari::figuresShownWhole()
{
    QFETCH(int, pencere);
    QFETCH(QStringList, hareketler);
    QFETCH(QStringList, rakamlar);
    QFETCH(QSize, boyut);
    for (int i = 0; i < hareketler.size(); ++i) {
        const QStringList p = hareketler.at(i).split(QLatin1Char('|'));
        const qint64 cari =
            musteriKoy(*m_folder, QString::number(i + 1), QStringLiteral("ŞÜKRÜ ÖZGÜVEN %1").arg(i));
        hareket(*m_folder, cari, p[0], p[1], QStringLiteral("10.05.2024 10:00:00"),
                p[2].isEmpty() ? "1" : p[2], p[3]);
    }
    std::unique_ptr<QWidget> w;
    QList<QLabel *> etiketler;
    // Each branch keeps the owning pointer in w and the raw label pointers in etiketler. The
    // labels live as long as w does, which outlives every use below.
    if (pencere == 0) {
        auto r = std::make_unique<musterialissatisraporu>();
        etiketler = {r->satistoplamlbl, r->alistoplamlbl, r->sonbakiyesilbl, r->kazanclbl, r->csayi};
        w = std::move(r);
    } else if (pencere == 1) {
        auto r = std::make_unique<musteriborclualacakli>(QStringLiteral("KÖŞE BAKKAL"));
        // The debtors list must be chosen before its labels hold anything.
        r->Option1->click();
        etiketler = {r->toplamtutarlbl, r->csayi};
        w = std::move(r);
    } else {
        auto r = std::make_unique<musteritahsilatborcraporu>();
        etiketler = {r->tahsilattoplamlbl, r->borctoplamlbl, r->sonbakiyesilbl, r->csayi};
        w = std::move(r);
    }
    QStringList metinler;
    for (const QLabel *e : std::as_const(etiketler))
        metinler << e->text();
    QCOMPARE(metinler, rakamlar);
    // Clearing the window state before resize keeps a maximized or minimized default from
    // overriding boyut. The size check after showing confirms that it took.
    w->setWindowState(Qt::WindowNoState);
    w->resize(boyut);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    QCOMPARE(w->size(), boyut);
    // The grabbed image is checked together with the label widgets, so a figure whose text is
    // right but whose drawing is clipped still fails.
    const QStringList kusurlar = kusurluKontroller(w.get(), w->grab().toImage(),
                                                   QList<QWidget *>(etiketler.cbegin(), etiketler.cend()));
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(u'|')));
    // A figure drawn smaller than its tile's own type says itself whole in its tooltip.
    for (const QLabel *e : std::as_const(etiketler))
        QVERIFY2(e->toolTip().isEmpty() || e->toolTip() == e->text(), qPrintable(e->objectName()));
    // And a cell of the list cut short by its column (the debtors' balances beside their long
    // names) stands whole in its tooltip.
    const auto *liste = w->findChild<QTreeView *>(QStringLiteral("ListView1"));
    QVERIFY(liste);
    const QFontMetrics olcu(liste->font());
    bool kesikVar = false;
    for (int r = 0; r < liste->model()->rowCount(); ++r)
        for (int c = 0; c < liste->model()->columnCount(); ++c) {
            const QModelIndex hucre = liste->model()->index(r, c);
            const QString metin = hucre.data().toString();
            // A cell whose text, plus the margin, fits in its column's current width needs no
            // tooltip. Only cells that do not fit are checked.
            if (olcu.horizontalAdvance(metin) + 8 <= liste->header()->sectionSize(c))
                continue;
            QCOMPARE(hucre.data(Qt::ToolTipRole).toString(), metin);
            kesikVar = true;
        }
    // The debtors case is built so that at least one cell is cut short; without that the tooltip
    // loop above would prove nothing.
    if (pencere == 1)
        QVERIFY(kesikVar); // the case is tested
}

// Net is debts less collections: 250 − 100 = 150, and 0 − 300 = −300. "to the kuruş" needs 0,1 +
// 0,2 to equal 0,3 exactly, giving net 0,00.
void TestMusteriRaporlari::collectionsReport_data()
{
    QTest::addColumn<QStringList>("hareketler"); // tip|tutar|tarih
    QTest::addColumn<QStringList>("rakamlar");   // collections, debts, NET, count
    QTest::newRow("collection 100, debt 250")
        << QStringList{"TAHSILAT AL|100|10.05.2024 10:00:00", "BORC EKLE|250|11.05.2024 10:00:00"}
        << QStringList{"100,00", "250,00", "150,00", "2"};
    QTest::newRow("collection 300 alone") << QStringList{"TAHSILAT AL|300|10.05.2024 10:00:00"}
                                          << QStringList{"300,00", "0,00", "-300,00", "1"};
    QTest::newRow("to the kuruş") << QStringList{"TAHSILAT AL|0,1|10.05.2024 10:00:00",
                                                 "TAHSILAT AL|0,2|10.05.2024 11:00:00",
                                                 "BORC EKLE|0,3|10.05.2024 12:00:00"}
                                  << QStringList{"0,30", "0,30", "0,00", "3"};
    QTest::newRow("sales and purchases are left out")
        << QStringList{"SATIS ISLEMI|100|10.05.2024 10:00:00", "ALIS ISLEMI|5|10.05.2024 10:00:00"}
        << QStringList{"0,00", "0,00", "0,00", "0"};
    // The default end is Bugun, so 23:59 on it is in and the next midnight is out: one debt of
    // 10,00.
    QTest::newRow("last day at 23:59 in, the next day out")
        << QStringList{"BORC EKLE|10|15.05.2024 23:59:00", "BORC EKLE|10|16.05.2024 00:00:00"}
        << QStringList{"0,00", "10,00", "10,00", "1"};
}

// Checks the labels against the rows, then that the first row is keyed by the newest cash
// movement, then that an empty range clears the figures.
void TestMusteriRaporlari::collectionsReport()
{
    QFETCH(QStringList, hareketler);
    QFETCH(QStringList, rakamlar);
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ALİ"));
    for (const QString &h : hareketler) {
        const QStringList p = h.split(QLatin1Char('|'));
        // Quantity and purchase price take the defaults; cash movements ignore them anyway.
        hareket(*m_folder, cari, p[0], p[1], p[2]);
    }
    musteritahsilatborcraporu w;
    QCOMPARE((QStringList{w.tahsilattoplamlbl->text(), w.borctoplamlbl->text(), w.sonbakiyesilbl->text(),
                          w.csayi->text()}),
             rakamlar);
    // The "sales and purchases" row lists nothing, so there is no first row to check there.
    if (w.model->rowCount() > 0) {
        // Rows come newest first and are keyed by the movement's otokod. The query picks the
        // newest NAKIT movement no later than the end of Bugun, written as a tarihno number.
        QCOMPARE(
            w.model->satir(0).anahtar,
            m_folder
                ->value(QStringLiteral("SELECT otokod FROM MUSTERIDATA WHERE islemid = 'NAKIT' AND tarihno "
                                       "<= 20240515235959 ORDER BY tarihno DESC LIMIT 1"))
                .toLongLong());
    }
    // A first day after the last lists nothing.
    w.DTPicker2->setDate(Bugun.addDays(1));
    w.Button6->click();
    QCOMPARE(w.csayi->text(), QStringLiteral("0"));
    QCOMPARE(w.sonbakiyesilbl->text(), QStringLiteral("0,00"));
}

// Checks which window each menu button and each customer-list action opens, by the class names
// that modallariKaydet collects into acilan.
void TestMusteriRaporlari::menuOpensEachWindow()
{
    QStringList acilan;
    modallariKaydet(*m_platform, acilan);
    musteriraporfrm menu;
    menu.show();
    // Clicking in this order gives the debtors window, the trade report, the collections report
    // and KritikStoklar.
    for (Dugme *d : {menu.Button7, menu.Button2, menu.Button3, menu.Button1})
        d->click();
    QCOMPARE(acilan, (QStringList{"musteriborclualacakli", "musterialissatisraporu",
                                  "musteritahsilatborcraporu", "KritikStoklar"}));
    // The menu stays open after each window, until Escape.
    QVERIFY(menu.isVisible());
    QTest::keyClick(menu.Button7, Qt::Key_Escape);
    QVERIFY(!menu.isVisible());

    // The customer list: F6 opens the menu, the report menu items their windows.
    acilan.clear();
    musterilerfrm w;
    w.show();
    // F6 in the search box opens the report menu itself, so its name comes first in the list.
    QTest::keyClick(w.caribul, Qt::Key_F6);
    w.borclualacakli->trigger();
    w.alissatisrapor->trigger();
    w.tahsilatrapor->trigger();
    QCOMPARE(acilan, (QStringList{"musteriraporfrm", "musteriborclualacakli", "musterialissatisraporu",
                                  "musteritahsilatborcraporu"}));
}

// metinler must appear in the PDF text and yok must not. Debtors: the ticked second row is ZEKİ
// ARSLAN, so ÇAĞLA ÖZ is absent, while the total 1.334,50 still covers the whole list. Creditors:
// the second row is CEM KAYA, with total −200,00. Trade: sales 100 + 1.000,10 + 1.234,50 =
// 2.334,60 up to Bugun; the 2030 sale is outside the range, and the unticked purchase row is not
// printed.
void TestMusteriRaporlari::printouts_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QStringList>("metinler");
    QTest::addColumn<QStringList>("yok");
    QTest::newRow("debtors") << "borclu" << QStringList{"KÖŞE BAKKAL",    "MÜŞTERİ BAKİYE LİSTESİ",
                                                        "TÜM BORÇLULAR",  "ZEKİ ARSLAN",
                                                        "100,00",         "BORÇLU",
                                                        "Toplam Tutar:",  "1.334,50",
                                                        "Müşteri Sayısı:"}
                             << QStringList{"ÇAĞLA ÖZ"};
    QTest::newRow("creditors") << "alacakli"
                               << QStringList{"TÜM ALACAKLILAR", "CEM KAYA", "-50,00", "ALACAKLI", "-200,00"}
                               << QStringList{"AYŞE ÇELİK"};
    QTest::newRow("trade") << "ticaret"
                           << QStringList{"KÖŞE BAKKAL",  "ALIŞ - SATIŞ RAPORU", "01.01.2000 - 15.05.2024",
                                          "SATIS ISLEMI", "Satış Toplamı:",      "2.334,60",
                                          "NET TUTAR:",   "Toplam Kazanç:",      "İşlem Sayısı:"}
                           << QStringList{"ALIS ISLEMI"};
}

// Builds the window named by pencere, ticks one row, clicks its printout button, and then reads
// the previewed report both as data and as a PDF.
void TestMusteriRaporlari::printouts()
{
    QFETCH(QString, pencere);
    QFETCH(QStringList, metinler);
    QFETCH(QStringList, yok);
    bakiyeFiksturu();
    const QString firma = QStringLiteral("KÖŞE BAKKAL");
    std::unique_ptr<Pencere> w;
    SatirModeli *model = nullptr;
    Dugme *dokum = nullptr;
    int isaretli = 0;
    if (pencere == QLatin1String("borclu") || pencere == QLatin1String("alacakli")) {
        // The window is handed to w right away, so it is destroyed however the case ends.
        auto *b = new musteriborclualacakli(firma);
        w.reset(b);
        (pencere == QLatin1String("borclu") ? b->Option1 : b->Option2)->click();
        model = b->model;
        dokum = b->Button2;
        isaretli = 1; // the second row
    } else {
        auto *t = new musterialissatisraporu(firma);
        w.reset(t);
        model = t->model;
        dokum = t->Button2;
        // Rows are newest first, so the last row is the oldest movement. The check below makes
        // sure it is a sale.
        isaretli = model->rowCount() - 1; // the oldest sale
        QCOMPARE(model->hucre(isaretli, 0), SatisIslemi);
    }
    // Ticking goes through the model's CheckStateRole, the same role a click on the check box
    // would set.
    model->setData(model->index(isaretli, 0), Qt::Checked, Qt::CheckStateRole);
    dokum->click();
    // No message box means the printout ran rather than refusing.
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    // One printed row: the ticked one.
    QCOMPARE(memolar(hazir).value(QStringLiteral("Memo1001")).size(), 1);
    const QString pdf = m_folder->file(QStringLiteral("rapor.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    const QString metin = pdfText(pdf);
    for (const QString &parca : metinler)
        QVERIFY2(metin.contains(parca), qPrintable(parca + QLatin1Char('\n') + metin));
    for (const QString &parca : yok)
        QVERIFY2(!metin.contains(parca), qPrintable(parca + QLatin1Char('\n') + metin));
    // The rendered page is also saved as an image under the test output path, named after the
    // window.
    QVERIFY(rapor::sayfaResmi(hazir.sayfalar.at(0), 60)
                .save(testOutputPath(QStringLiteral("musteri_%1.png").arg(pencere))));
}

// Clicks the printout button twice, before and after ticking every row, and checks that neither
// click produced a message box or started a process.
void TestMusteriRaporlari::collectionsPrintoutDoesNothing()
{
    // "Döküm Al" of the collections report has no action: ticked or not, nothing is printed or
    // said.
    bakiyeFiksturu();
    musteritahsilatborcraporu w;
    QVERIFY(w.model->rowCount() > 0);
    w.show();
    QVERIFY(w.Button2->isVisible());
    w.Button2->click();
    w.tumunusec->click();
    w.Button2->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    QVERIFY((*m_platform)->started.isEmpty());
}

// Word boxes come from the PDF's first page; their coordinates are in points.
void TestMusteriRaporlari::debtorsPrintoutColumns()
{
    // The debtors printout as poppler reads its PDF: the total stands under "Son Bakiye",
    // right-aligned with the heading and the balances, its caption before it on its line; the
    // "Durumu" column is one with the others: its heading over its cells, on the grey heading band
    // that runs unbroken from the first column to the last (the band's pixels by pdftoppm).
    bakiyeFiksturu();
    musteriborclualacakli w(QStringLiteral("KÖŞE BAKKAL"));
    w.Option1->click();
    w.tumunusec->click();
    w.Button2->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    const QString pdf = m_folder->file(QStringLiteral("borclular.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    const QVector<PdfSozcugu> sozcukler = pdfSozcukleri(pdf).value(0);
    QVERIFY2(!sozcukler.isEmpty(), "pdftotext read nothing");
    // Returns the box of the kacinci-th word equal to metin, counting from 0 in reading order, or
    // a null rect when it is not found. The null rects are caught by the loop below.
    const auto kutusu = [&](const QString &metin, int kacinci = 0) {
        for (const PdfSozcugu &s : sozcukler)
            if (s.metin == metin && kacinci-- == 0)
                return s.kutu;
        return QRectF();
    };
    // The first "Bakiye" on the page is the one in the column heading.
    const QRectF bakiye = kutusu(QStringLiteral("Bakiye"));
    const QRectF toplam = kutusu(QStringLiteral("1.334,50"));
    const QRectF satir1 = kutusu(QStringLiteral("1.234,50"));
    const QRectF satir2 = kutusu(QStringLiteral("100,00"));
    const QRectF yazi = kutusu(QStringLiteral("Tutar:"));
    const QRectF durumu = kutusu(QStringLiteral("Durumu"));
    const QRectF borclu = kutusu(QStringLiteral("BORÇLU"));
    // Any missing word fails the case and prints the whole page text.
    for (const QRectF &k : {bakiye, toplam, satir1, satir2, yazi, durumu, borclu})
        QVERIFY2(!k.isNull(), qPrintable(pdfText(pdf)));
    // One right edge for the heading, the balances and their total (points; a word's box is
    // its glyphs', so a bold figure may end a little apart).
    for (const QRectF &k : {toplam, satir1, satir2})
        QVERIFY2(
            qAbs(k.right() - bakiye.right()) < 1.5,
            qPrintable(
                QStringLiteral("ends at %1 pt, the heading at %2 pt").arg(k.right()).arg(bakiye.right())));
    // The total sits below the last balance row.
    QVERIFY(toplam.top() > satir2.bottom());
    // The caption ends left of the total, and the two boxes overlap vertically, so they share a
    // line.
    QVERIFY(yazi.right() < toplam.left() && yazi.top() < toplam.bottom() && toplam.top() < yazi.bottom());
    // The state's heading stands over its cells.
    QVERIFY2(qAbs(durumu.center().x() - borclu.center().x()) < 1.5,
             qPrintable(QStringLiteral("heading at %1 pt, cells at %2 pt")
                            .arg(durumu.center().x())
                            .arg(borclu.center().x())));

    const QString resimDosyasi = m_folder->file(QStringLiteral("borclular"));
    // Renders the PDF at 100 dpi into one PNG, named resimDosyasi plus ".png".
    const SurecSonucu ppm = programiCalistir(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, resimDosyasi});
    QVERIFY2(ppm.basarili(), qPrintable(ppm.aciklama()));
    const QImage sayfa(resimDosyasi + QStringLiteral(".png"));
    QVERIFY(!sayfa.isNull());
    // At 100 dpi: 10 mm is about 39,37 px, so the scan starts at 41; 200 mm is about 787,4 px, so
    // it stops before 786.
    constexpr double PikselPerPt = 100.0 / 72;
    constexpr double PikselPerMm = 100.0 / 25.4;
    // Half-way down the heading band, from the first column's left edge (10 mm) to the last's
    // right edge (200 mm), a pixel in from each: no white between the columns.
    const int y = qRound(durumu.center().y() * PikselPerPt);
    QStringList bosluklar;
    for (int x = qCeil(10 * PikselPerMm) + 1; x < qFloor(200 * PikselPerMm) - 1; ++x)
        if (qGray(sayfa.pixel(x, y)) > 245)
            bosluklar << QString::number(x / PikselPerMm, 'f', 1);
    QVERIFY2(bosluklar.isEmpty(), qPrintable(QStringLiteral("white in the heading band at mm ") +
                                             bosluklar.join(QStringLiteral(", "))));
}

// Builds the application object the widgets need and runs every slot in turn. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestMusteriRaporlari)
#include "tst_musteriraporlari.moc"
