// One sale end to end: sign in, scan three products (one weighed), pay split, confirm, and find
// the printed receipt and the stored rows.

#include "app/satisekrani.h"
#include "cash/kasakayit.h"
#include "cash/kasaraporkayit.h"
#include "common/settings.h"
#include "platform/scripted.h"
#include "reports/satisrapor.h"
#include "startup/sistemegirfrm.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The till of a cashier with every right, shown and active; false when it did not become active.
bool kasayiAc(anaform &kasa)
{
    // Every right is granted before the window shows, so no key press the tests send is turned
    // away as unauthorised.
    kasa.HaklariUygula(Haklar::tumu());
    // Sets the cashier's name on the till's label, since these tests open the till directly rather
    // than through the sign-in form that fills it in girisOkutOde.
    kasa.kasamizlbl->setText(QStringLiteral("AYŞE"));
    kasa.show();
    // Key clicks reach only the active window, so the till is made active and the helper waits for
    // that. Callers QVERIFY the result instead of typing into a window that never got focus.
    QApplication::setActiveWindow(&kasa);
    return QTest::qWaitForWindowActive(&kasa);
}

} // namespace

// Each case drives a real till window over a fresh program folder. A scripted platform scope
// records the message boxes and printed files and fixes the clock, and the stored rows are then
// read back by SQL.
class TestSatisUctanUca : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void girisOkutOde();
    void geceYarisi();
    void teraziTutari_data();
    void teraziTutari();
};

// Goes the whole way through the sign-in form, so the till checked here is the one the login
// opens, not one the test builds itself.
void TestSatisUctanUca::girisOkutOde()
{
    // TestFolder builds a throwaway program folder whose database the sale writes to; isValid
    // guards every later step.
    TestFolder tf;
    QVERIFY(tf.isValid());
    // Products are given as barcode, name, price and stock: ÇAY at 10,00 with stock 10, ŞEKER at
    // 0,10 with stock 5, and 2812345 at 20,00 a unit with stock 4. The weighed code scanned below
    // resolves to that last key.
    tf.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"),
                  QStringLiteral("10"));
    tf.addProduct(QStringLiteral("8690002"), QStringLiteral("ŞEKER 1 KG"), QStringLiteral("0,10"),
                  QStringLiteral("5"));
    tf.addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"),
                  QStringLiteral("4"));
    // The firm name and phone set here are what the window title and the printed receipt are
    // checked for.
    tf.exec(QStringLiteral("UPDATE FIRMA_ADI SET firma = 'KÖŞE BAKKAL', ceptel = '0555 000 11 22'"));
    // The scripted scope sends printing into this temporary folder so the receipt can be read
    // back. It fixes the clock so the sale's moment does not depend on when the test runs.
    QTemporaryDir yazdirma;
    platform::ScriptedScope sp;
    sp->printFolder = yazdirma.path();
    sp->fixedNow = QDateTime(QDate(2024, 3, 1), QTime(18, 30, 0));

    // The till is built only when the sign-in form asks the factory for it. A null pointer after
    // the click therefore means signing in never opened the till.
    std::unique_ptr<anaform> kasa;
    sistemegirfrm giris;
    satisEkraniniBagla(giris, [&kasa]() -> anaform & {
        if (!kasa)
            kasa = std::make_unique<anaform>();
        return *kasa;
    });
    giris.show();
    // The first user's name and password from settings are entered as a cashier would.
    const QString kullanici = settings::firstUserName();
    giris.Combo1->setCurrentIndex(giris.Combo1->findText(kullanici));
    giris.xpText1->setText(settings::firstUserPassword());
    giris.Button1->click();
    // When signing in fails, the texts of the boxes it showed become the failure message.
    QVERIFY2(kasa, qPrintable(sp->boxTexts().join(u'|')));
    QApplication::setActiveWindow(kasa.get());
    QVERIFY(QTest::qWaitForWindowActive(kasa.get()));
    // After a real sign-in the till's label carries the user's name, which the stored rows below
    // repeat as kasa_adi and kullanici.
    QCOMPARE(kasa->kasamizlbl->text(), kullanici);
    QVERIFY(kasa->windowState() & Qt::WindowMaximized);
    QVERIFY(kasa->windowTitle().endsWith(QStringLiteral("- KÖŞE BAKKAL")));

    // Each code is typed into the barcode box and entered. 2812345012504 is the weighed one: the
    // stored rows below show it sold 1,25 of product 2812345.
    for (const char *kod : {"8690001", "2812345012504", "8690002"}) {
        kasa->Text1->setFocus();
        QTest::keyClicks(kasa->Text1, QString::fromLatin1(kod));
        QTest::keyClick(kasa->Text1, Qt::Key_Return);
    }
    // 10,00 + 1,25 × 20,00 + 0,10 = 35,10.
    QCOMPARE(kasa->toptutar->text(), QStringLiteral("35,10"));
    // F5 opens the payment panel, and parcali switches it to a split payment whose card, cash and
    // discount boxes are read.
    QTest::keyClick(kasa->Text1, Qt::Key_F5);
    kasa->odemepanel->parcali->click();
    // Card 30 plus cash 5,1 makes 35,1, exactly the total, with no discount, so the split is
    // neither short nor over.
    kasa->odemepanel->karttxt->setText(QStringLiteral("30"));
    kasa->odemepanel->nakittxt->setText(QStringLiteral("5,1"));
    kasa->odemepanel->iskontotxtt->setText(QStringLiteral("0"));
    // DokumAl asks for a printed receipt, which is what sp->printed counts below.
    kasa->odemepanel->DokumAl->setChecked(true);
    // F4 confirms the sale; success shows no box and empties the basket.
    QTest::keyClick(kasa->Text1, Qt::Key_F4);
    QVERIFY2(sp->boxes.isEmpty(), qPrintable(sp->boxTexts().join(u'|')));
    QVERIFY(kasa->sepet().bos());

    // One printed file. Its text must carry the firm, the phone, the cashier, the weighed
    // product's name and the total.
    QCOMPARE(sp->printed.size(), 1);
    const QString fis = pdfText(sp->printed.first(), false);
    for (const QString &beklenen : {QStringLiteral("KÖŞE BAKKAL"), QStringLiteral("0555 000 11 22"),
                                    kullanici, QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("35,10")})
        QVERIFY2(fis.contains(beklenen), qPrintable(beklenen));

    // Lines come in scan order, all with the split type, the cashier and receipt 1. The weighed
    // line stores quantity 1,25 and amount 25,00.
    QCOMPARE(tf.rows(QStringLiteral(
                 "SELECT barkod, miktar, tutar, satistipi, kasa_adi, fisno FROM KAYITLAR ORDER BY "
                 "otokod")),
             (QVector<QStringList>{{"8690001", "1", "10,00", "PARCALI", kullanici, "1"},
                                   {"2812345", "1,25", "25,00", "PARCALI", kullanici, "1"},
                                   {"8690002", "1", "0,10", "PARCALI", kullanici, "1"}}));
    // The payment row keeps plain numbers (35,1, 5,1, 30, 0), unlike the lines' two-decimal
    // amounts.
    QCOMPARE(tf.rows(QStringLiteral(
                 "SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, kullanici "
                 "FROM ODEMELER")),
             (QVector<QStringList>{{"35,1", "5,1", "30", "0", kullanici}}));
    // Stock in product order: ÇAY 10 − 1 = 9, ŞEKER 5 − 1 = 4, the weighed one 4 − 1,25 = 2,75.
    QCOMPARE(tf.rows(QStringLiteral("SELECT stok FROM URUNLER ORDER BY otokod")),
             (QVector<QStringList>{{"9"}, {"4"}, {"2,75"}}));
    // The receipt counter moved on from the 1 this sale took to 2.
    QCOMPARE(tf.value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("2"));
}

void TestSatisUctanUca::geceYarisi()
{
    // The same basket sold at four moments around one day: a plain line and a weighed one, paid
    // in cash. The sale at midnight sharp stores its payment's moment as the day alone and the
    // weighed line's cost as a plain number; the day's reports count it on its day, and their
    // sums read every row, as SQL over the stored texts (in another process) finds them.
    TestFolder tf;
    QVERIFY(tf.isValid());
    // The fifth value is what the lines store as alfiyat: 6,00 for ÇAY and 16,00 a unit for the
    // weighed product.
    tf.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"),
                  QStringLiteral("100"), QStringLiteral("6,00"));
    tf.addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"),
                  QStringLiteral("100"), QStringLiteral("16,00"));
    platform::ScriptedScope sp;
    anaform kasa;
    // A till opened directly, with every right and active.
    QVERIFY(kasayiAc(kasa));

    const QDate gun(2026, 1, 1);
    // One second before the day, its midnight, its last second and the next midnight. Only the two
    // middle sales belong to 01.01.2026.
    const QDateTime anlar[] = {QDateTime(gun.addDays(-1), QTime(23, 59, 59)), QDateTime(gun, QTime(0, 0, 0)),
                               QDateTime(gun, QTime(23, 59, 59)), QDateTime(gun.addDays(1), QTime(0, 0, 0))};
    for (const QDateTime &an : anlar) {
        // The clock is fixed before each basket, so both lines and the payment of that sale take
        // this moment.
        sp->fixedNow = an;
        for (const char *kod : {"8690001", "2812345012504"}) {
            kasa.Text1->setFocus();
            QTest::keyClicks(kasa.Text1, QString::fromLatin1(kod));
            QTest::keyClick(kasa.Text1, Qt::Key_Return);
        }
        // F12 picks cash, F5 opens the payment panel and F4 confirms, so each sale is paid 35,00
        // in cash.
        QTest::keyClick(kasa.Text1, Qt::Key_F12);
        QTest::keyClick(kasa.Text1, Qt::Key_F5);
        QTest::keyClick(kasa.Text1, Qt::Key_F4);
        QVERIFY2(sp->boxes.isEmpty(), qPrintable(sp->boxTexts().join(u'|')));
        QVERIFY(kasa.sepet().bos());
    }
    // The forms the rows keep: the day alone at midnight sharp, the weighed cost unformatted.
    QCOMPARE(tf.rows(QStringLiteral("SELECT islemtarihi FROM ODEMELER ORDER BY otokod")),
             (QVector<QStringList>{
                 {"31.12.2025 23:59:59"}, {"01.01.2026"}, {"01.01.2026 23:59:59"}, {"02.01.2026"}}));
    // Rows 3 and 4 are the midnight sale's lines. The weighed line's cost is 1,25 × 16,00 = 20,
    // stored without decimals beside ÇAY's 6,00.
    QCOMPARE(
        tf.rows(QStringLiteral("SELECT tarih, alfiyat FROM KAYITLAR WHERE otokod IN (3, 4) ORDER BY otokod")),
        (QVector<QStringList>{{"01.01.2026", "6,00"}, {"01.01.2026", "20"}}));

    // The day's rows found by their texts alone, and summed, by a second process.
    const QString vt = tf.file(QStringLiteral("data.pvx"));
    // ikinciSurec runs the SQL in another process against the database file with its password.
    // Points in the answer become commas, so printf's 70.00 compares with the 70,00 the reports'
    // money texts give.
    const auto disaridan = [&vt](const QString &sql) {
        return ikinciSurec(vt, settings::databasePassword(), sql).replace(u'.', u',');
    };
    // The first ten characters are the day. Both "01.01.2026 23:59:59" and the bare "01.01.2026"
    // match, while the days before and after do not.
    const QString gunun = QStringLiteral(" WHERE substr(%1, 1, 10) = '01.01.2026'");
    // Turns a stored amount into a number: thousands points are dropped, the comma becomes a
    // point, then the text is cast. So 1.234,50 sums as 1234.50 and a bare 20 as 20.
    const auto sayi = [](const QString &sutun) {
        return QStringLiteral("CAST(replace(replace(%1, '.', ''), ',', '.') AS REAL)").arg(sutun);
    };
    // Four lines, two from the midnight sale and two from the last second of the day.
    const QString satisSayisi =
        disaridan(QStringLiteral("SELECT count(*) FROM KAYITLAR") + gunun.arg(QStringLiteral("tarih")));
    const QString satisToplami = disaridan(
        QStringLiteral("SELECT printf('%.2f', sum(%1)) FROM KAYITLAR").arg(sayi(QStringLiteral("tutar"))) +
        gunun.arg(QStringLiteral("tarih")));
    const QString alisToplami = disaridan(
        QStringLiteral("SELECT printf('%.2f', sum(%1)) FROM KAYITLAR").arg(sayi(QStringLiteral("alfiyat"))) +
        gunun.arg(QStringLiteral("tarih")));
    const QString odemeSayisi =
        disaridan(QStringLiteral("SELECT count(*) FROM ODEMELER") + gunun.arg(QStringLiteral("islemtarihi")));
    const QString nakitToplami = disaridan(QStringLiteral("SELECT printf('%.2f', sum(%1)) FROM ODEMELER")
                                               .arg(sayi(QStringLiteral("nakitodemetutari"))) +
                                           gunun.arg(QStringLiteral("islemtarihi")));
    QCOMPARE(satisSayisi, QStringLiteral("4"));
    // 2 × (10,00 + 25,00) = 70,00 of sales.
    QCOMPARE(satisToplami, QStringLiteral("70,00"));
    // 2 × (6,00 + 20) = 52,00 of cost.
    QCOMPARE(alisToplami, QStringLiteral("52,00"));
    // Two payments, both cash, together 70,00.
    QCOMPARE(odemeSayisi, QStringLiteral("2"));
    QCOMPARE(nakitToplami, QStringLiteral("70,00"));

    // A connection in this process. Each report below must give the counts and sums the outside
    // SQL found.
    auto vb = tf.connect();
    // The sales report.
    satisrapor::Filtre filtre;
    filtre.bas = gun;
    filtre.son = gun;
    satisrapor::Liste rapor;
    // yukle returns false when it could not read; the filter covers the one day at both ends.
    QVERIFY(satisrapor::yukle(*vb, filtre, &rapor));
    QCOMPARE(QString::number(rapor.toplam.islemSayisi), satisSayisi);
    QCOMPARE(rapor.toplam.satis.toMoneyText(), satisToplami);
    QCOMPARE(rapor.toplam.alis.toMoneyText(), alisToplami);
    // The cash report's sale lines and its payments.
    const kasarapor::SatisListesi kasaRaporu =
        kasarapor::satislar(*vb, {gun, gun, std::nullopt, std::nullopt});
    // okundu tells whether the report could be read, so it is checked before its sums.
    QVERIFY(kasaRaporu.okundu);
    QCOMPARE(QString::number(kasaRaporu.toplam.sayi), satisSayisi);
    QCOMPARE(kasaRaporu.toplam.satis.toMoneyText(), satisToplami);
    QCOMPARE(kasaRaporu.toplam.alis.toMoneyText(), alisToplami);
    const kasarapor::OdemeListesi odemeler = kasarapor::odemeler(*vb, gun, gun);
    QVERIFY(odemeler.okundu);
    QCOMPARE(QString::number(odemeler.odemeler.size()), odemeSayisi);
    // The day's first payment is the midnight one, reported in the bare form it was stored in.
    QCOMPARE(odemeler.odemeler.first().islemtarihi, QStringLiteral("01.01.2026"));
    QCOMPARE(odemeler.nakit.toMoneyText(), nakitToplami);
    QCOMPARE(odemeler.toplam.toMoneyText(), nakitToplami);
    // The register's status of the day.
    const kasakayit::Durum durum = kasakayit::kasaDurumu(*vb, gun, gun);
    // The register status must pass its own check, and its sales and cash sales must match the
    // same sums.
    QVERIFY(durum.sigdi());
    QCOMPARE(durum.satis->toMoneyText(), satisToplami);
    QCOMPARE(durum.nakitSatis->toMoneyText(), nakitToplami);
}

void TestSatisUctanUca::teraziTutari_data()
{
    // A weighed line's amount is weight × price rounded once to the kuruş, half away from zero:
    // never the product rounded first to four decimals (4,95495 to 4,9550) and then to 4,96.
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("tutar");

    QTest::newRow("1,001 kg at 4,95 (4,95495)") << "2812345010013"
                                                << "4,95"
                                                << "1,001"
                                                << "4,95";
    // 10,01499 rounds once to 10,01. Rounding first to four places would give 10,0150 and then
    // 10,02.
    QTest::newRow("1,999 kg at 5,01 (10,01499)") << "2812345019993"
                                                 << "5,01"
                                                 << "1,999"
                                                 << "10,01";
    // 9,90495 gives 9,90, where two roundings would give 9,9050 and then 9,91.
    QTest::newRow("2,001 kg at 4,95 (9,90495)") << "2812345020012"
                                                << "4,95"
                                                << "2,001"
                                                << "9,90";
    // 7,44496 gives 7,44, where two roundings would give 7,4450 and then 7,45.
    QTest::newRow("1,501 kg at 4,96 (7,44496)") << "2812345015018"
                                                << "4,96"
                                                << "1,501"
                                                << "7,44";
    // An exact product, 25,00, needs no rounding and keeps the ordinary case covered.
    QTest::newRow("1,25 kg at 20,00") << "2812345012505"
                                      << "20,00"
                                      << "1,25"
                                      << "25,00";
}

void TestSatisUctanUca::teraziTutari()
{
    // The weighed code scanned into the till and the sale paid in cash: the stored line, the
    // payment and the basket's total hold the same amount, as a second process reads them.
    QFETCH(QString, kod);
    QFETCH(QString, fiyat);
    QFETCH(QString, tutar);
    TestFolder tf;
    QVERIFY(tf.isValid());
    // Stock 10 covers the quantity of every row.
    QVERIFY(tf.addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), fiyat,
                          QStringLiteral("10")));
    platform::ScriptedScope sp;
    anaform kasa;
    QVERIFY(kasayiAc(kasa));
    kasa.Text1->setFocus();
    QTest::keyClicks(kasa.Text1, kod);
    QTest::keyClick(kasa.Text1, Qt::Key_Return);
    // The basket total already shows the rounded amount before any payment.
    QCOMPARE(kasa.toptutar->text(), tutar);
    // F12 picks cash, F5 opens the panel and F4 confirms.
    QTest::keyClick(kasa.Text1, Qt::Key_F12);
    QTest::keyClick(kasa.Text1, Qt::Key_F5);
    QTest::keyClick(kasa.Text1, Qt::Key_F4);
    QVERIFY2(sp->boxes.isEmpty(), qPrintable(sp->boxTexts().join(u'|')));
    QVERIFY(kasa.sepet().bos());

    const QString vt = tf.file(QStringLiteral("data.pvx"));
    QFETCH(QString, miktar);
    // The one line's quantity, price as entered and amount, joined by '|', exactly as another
    // process reads them.
    QCOMPARE(ikinciSurec(vt, settings::databasePassword(),
                         QStringLiteral("SELECT miktar || '|' || satfiyat || '|' || tutar FROM KAYITLAR")),
             QStringList({miktar, fiyat, tutar}).join(u'|'));
    // The payment row keeps the number as a plain text (9,9 for 9,90).
    const QString odenen = Decimal::parse(tutar)->toPlainText();
    // Total and cash columns both equal the amount, since the whole sale is cash.
    QCOMPARE(ikinciSurec(vt, settings::databasePassword(),
                         QStringLiteral("SELECT toplamtutar || '|' || nakitodemetutari FROM ODEMELER")),
             odenen + u'|' + odenen);
}

// QTEST_MAIN creates the QApplication the till windows need.
QTEST_MAIN(TestSatisUctanUca)
#include "tst_satis_uctan_uca.moc"
