// The register's rules without a window: the checks of a movement, what a movement stores,
// the register status of a range of days, the movement list and its totals, deleting
// movements all or none, and the register names.

#include "cash/kasakayit.h"
#include "data/veribaglanti.h"
#include "tests/cash/kasafikstur.h"
#include "tests/support/testfolder.h"

#include <QTest>

using namespace kasakayit;

// Checks the register's rules straight against a database, with no window. Each test gets a fresh
// TestFolder and a VeriBaglanti opened on it in init, and cleanup drops both, so no rows or
// triggers carry from one test to the next. Tests fill the tables either through kasakayit's own
// writers or through TestFolder's writers and kasafikstur. They then read back with kasakayit's
// readers or plain SQL on the folder. In the data-driven pairs an empty expected text stands for
// "no message" or "no value", and database failures are forced with SQLite triggers that
// RAISE(ABORT, …), whose text must reach the caller's error string.
class TestKasaKayit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void denetim_data();
    void denetim();
    void hareketYazilir();
    void gecersizHareketYazilmaz();
    void durum_data();
    void durum();
    void durumSayiOlmayanTutarlar();
    void durumAralikDisi_data();
    void durumAralikDisi();
    void hareketListesi();
    void hareketListesiAralikDisi();
    void silmeHepsiYaDaHicbiri();
    void kasaAdlari();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<VeriBaglanti> m_vb;
};

void TestKasaKayit::init()
{
    // A new folder for each test; if it is not valid the test stops here and nothing is connected.
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_vb = m_folder->connect();
}

void TestKasaKayit::cleanup()
{
    // The connection was opened from the folder, so it is released first and the folder goes only
    // once nothing uses it.
    m_vb.reset();
    m_folder.reset();
}

void TestKasaKayit::denetim_data()
{
    QTest::addColumn<QString>("aciklama");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    const QString aciklamaYok = QStringLiteral("LÜTFEN AÇIKLAMA YAZIN!");
    const QString tutarYok = QStringLiteral("LÜTFEN TUTAR YAZIN!");
    // The description is checked before the amount: with both missing, the message and the focus
    // are the description's.
    QTest::newRow("no description, no amount") << ""
                                               << "" << aciklamaYok << "aciklamatxt";
    QTest::newRow("no description") << ""
                                    << "150" << aciklamaYok << "aciklamatxt";
    // Only an empty description is refused; three blanks with a valid amount give no message.
    QTest::newRow("blanks pass") << "   "
                                 << "150"
                                 << ""
                                 << "";
    // Any amount not above zero gets the same amount message with focus on tutartxt: zero written
    // in any form, empty, a lone comma or negative.
    QTest::newRow("initial 0,00") << "KİRA"
                                  << "0,00" << tutarYok << "tutartxt";
    QTest::newRow("0") << "KİRA"
                       << "0" << tutarYok << "tutartxt";
    QTest::newRow("0,0") << "KİRA"
                         << "0,0" << tutarYok << "tutartxt";
    QTest::newRow("empty") << "KİRA"
                           << "" << tutarYok << "tutartxt";
    QTest::newRow("lone comma") << "KİRA"
                                << "," << tutarYok << "tutartxt";
    QTest::newRow("negative") << "KİRA"
                              << "-5" << tutarYok << "tutartxt";
    QTest::newRow("12,5") << "KİRA"
                          << "12,5"
                          << ""
                          << "";
    QTest::newRow("0,01") << "KİRA"
                          << "0,01"
                          << ""
                          << "";
    // Nine whole digits with no comma pass the check.
    QTest::newRow("nine digits") << "KİRA"
                                 << "999999999"
                                 << ""
                                 << "";
    // The drawer is counted to the kuruş: a finer part is refused, never kept unseen or rounded.
    const QString kurus = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. KAYIT YAPILMADI.");
    QTest::newRow("half a hundredth of a kuruş") << "KİRA"
                                                 << "0,00005" << kurus << "tutartxt";
    QTest::newRow("seven decimals") << "KİRA"
                                    << "0,1234567" << kurus << "tutartxt";
    // Only decimals that change the value count: "12,500" has three but equals 12,50 and passes.
    QTest::newRow("zeros past the kuruş") << "KİRA"
                                          << "12,500"
                                          << ""
                                          << "";
}

void TestKasaKayit::denetim()
{
    QFETCH(QString, aciklama);
    QFETCH(QString, tutar);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    const std::optional<Ret> ret = hareketDenetimi(aciklama, tutar);
    // An empty expected message means the check must return no Ret at all; otherwise both the text
    // and the field to focus must match.
    QCOMPARE(ret.has_value(), !mesaj.isEmpty());
    if (ret) {
        QCOMPARE(ret->mesaj, mesaj);
        QCOMPARE(ret->odak, odak);
    }
}

void TestKasaKayit::hareketYazilir()
{
    QString hata;
    // The description goes in lower case with a line break and comes back upper case by Turkish
    // rules ("kira" becomes "KİRA"), the break kept. The amount is stored as typed ("12,5", not
    // "12,50"), the date as dd.MM.yyyy and ParaCikis as "PARA CIKIS".
    QVERIFY2(hareketEkle(*m_vb, QStringLiteral("kira ödemesi\nmart"), QStringLiteral("12,5"),
                         QDate(2026, 2, 9), ParaCikis, QStringLiteral("KASİYER"), &hata),
             qPrintable(hata));
    const QVector<QStringList> satirlar =
        m_folder->rows(QStringLiteral("SELECT aciklama, tutar, islemtarihi, islemid, kullanici FROM KASA"));
    QCOMPARE(satirlar.size(), 1);
    QCOMPARE(satirlar.at(0), (QStringList{QStringLiteral("KİRA ÖDEMESİ\nMART"), QStringLiteral("12,5"),
                                          QStringLiteral("09.02.2026"), QStringLiteral("PARA CIKIS"),
                                          QStringLiteral("KASİYER")}));
}

void TestKasaKayit::gecersizHareketYazilmaz()
{
    QString hata;
    // A zero amount is refused before anything is written.
    QVERIFY(!hareketEkle(*m_vb, QStringLiteral("KİRA"), QStringLiteral("0"), QDate(2026, 2, 9), ParaGiris,
                         QStringLiteral("KASİYER"), &hata));
    // A kind given as free text, "PARA EKLE", is refused even though its amount is valid.
    QVERIFY(!hareketEkle(*m_vb, QStringLiteral("KİRA"), QStringLiteral("5"), QDate(2026, 2, 9),
                         QStringLiteral("PARA EKLE"), QStringLiteral("KASİYER"), &hata));
    // A database that refuses the row leaves nothing behind and says why.
    QVERIFY(m_folder->exec(
        QStringLiteral("CREATE TRIGGER dur BEFORE INSERT ON KASA BEGIN SELECT RAISE(ABORT, 'dolu'); END")));
    QVERIFY(!hareketEkle(*m_vb, QStringLiteral("KİRA"), QStringLiteral("5"), QDate(2026, 2, 9), ParaGiris,
                         QStringLiteral("KASİYER"), &hata));
    QVERIFY2(hata.contains(QStringLiteral("dolu")), qPrintable(hata));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA")), QStringLiteral("0"));
}

void TestKasaKayit::durum_data()
{
    QTest::addColumn<QDate>("ilk");
    QTest::addColumn<QDate>("son");
    QTest::addColumn<QString>("satis");
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("giris");
    QTest::addColumn<QString>("cikis");
    QTest::addColumn<QString>("sonDurum");
    const QDate g = kasafikstur::Gun;
    // Sales are 10,50+4,50+1.234,50+100,00+50,00 = 1.399,50, with the voided and odd-case lines
    // (70, 80, 90) left out. Cash comes from the payments' cash parts, 15+40+45 = 100,00, not from
    // the lines. Money in is 200+12,5 = 212,50, with DIGER's 5 left out. The status is cash + in −
    // out = 100,00+212,50−350,50 = -38,00; sales are not part of it.
    QTest::newRow("the day") << g << g << "1.399,50"
                             << "100,00"
                             << "212,50"
                             << "350,50"
                             << "-38,00";
    // Widening the range to the 14th and 16th adds 7 and 999 to both sales and cash and 1.000 to
    // money out: 1.106,00+212,50−1.350,50 = -32,00. The lines at 23:59:59 and 00:00:00 count only
    // once their own day is in range.
    QTest::newRow("three days") << g.addDays(-1) << g.addDays(1) << "2.405,50"
                                << "1.106,00"
                                << "212,50"
                                << "1.350,50"
                                << "-32,00";
    // Here 999,00 cash, nothing in and 1.000,00 out give 999−1.000 = -1,00.
    QTest::newRow("day after") << g.addDays(1) << g.addDays(1) << "999,00"
                               << "999,00"
                               << "0,00"
                               << "1.000,00"
                               << "-1,00";
    // A range whose first day is after its last is no error: every figure reads zero.
    QTest::newRow("first after last") << g.addDays(1) << g << "0,00"
                                      << "0,00"
                                      << "0,00"
                                      << "0,00"
                                      << "0,00";
    QTest::newRow("no data") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << "0,00"
                             << "0,00"
                             << "0,00"
                             << "0,00"
                             << "0,00";
}

void TestKasaKayit::durum()
{
    QFETCH(QDate, ilk);
    QFETCH(QDate, son);
    // The fixture is loaded inside each row, after the dates are fetched, on the empty folder init
    // gave it.
    kasafikstur::yukle(*m_folder);
    const Durum d = kasaDurumu(*m_vb, ilk, son);
    // okundu must hold before the optional figures are dereferenced; each figure and the status
    // are compared as money text.
    QVERIFY(d.okundu);
    QTEST(d.satis->toMoneyText(), "satis");
    QTEST(d.nakitSatis->toMoneyText(), "nakit");
    QTEST(d.giris->toMoneyText(), "giris");
    QTEST(d.cikis->toMoneyText(), "cikis");
    QTEST(d.sonDurum()->toMoneyText(), "sonDurum");
}

void TestKasaKayit::durumSayiOlmayanTutarlar()
{
    // Amounts never written or blank add nothing; the rest add up exactly, to the fourth decimal.
    const QDate g(2026, 4, 1);
    // Each of the five values goes into a sale line, a payment's cash part and a money-in row
    // alike, so the three totals must agree. The sum 0,3333+0,3333+1.234,5034 = 1.235,1700 shows
    // in plain text as "1235,17", with no thousands point and no trailing zeros.
    for (const QVariant &tutar :
         {QVariant(), QVariant(QStringLiteral("")), QVariant(QStringLiteral("0,3333")),
          QVariant(QStringLiteral("0,3333")), QVariant(QStringLiteral("1.234,5034"))}) {
        // An amount never written (no value) leaves its column empty.
        QVERIFY(m_folder->yaz(satis::SatisSatiri{.tutar = tutar.isValid() ? tutar.toString() : QString(),
                                                 .tarih = QStringLiteral("01.04.2026 10:00:00"),
                                                 .id = QStringLiteral("SATIS")}));
        QVERIFY(m_folder->yaz(satiryazici::Odeme{.islemtarihi = QStringLiteral("01.04.2026 10:00:00"),
                                                 .nakitodemetutari = tutar}));
        QVERIFY(m_folder->yaz(satiryazici::KasaHareketi{.tutar = tutar,
                                                        .islemtarihi = QStringLiteral("01.04.2026"),
                                                        .islemid = QStringLiteral("PARA GIRIS")}));
    }
    const Durum d = kasaDurumu(*m_vb, g, g);
    QVERIFY(d.okundu);
    for (const std::optional<Decimal> &toplam : {d.satis, d.nakitSatis, d.giris}) {
        QVERIFY(toplam);
        QCOMPARE(toplam->toPlainText(), QStringLiteral("1235,17"));
    }
    // No money-out row was written, so cikis has a value of zero, "0" in plain text.
    QCOMPARE(d.cikis->toPlainText(), QStringLiteral("0"));
    // Neither the null nor the blank amount counts as unreadable: the count is zero and
    // okunamayanTutarMetni gives no text.
    QCOMPARE(d.okunamayan, qint64(0));
    QVERIFY(!okunamayanTutarMetni(d));
}

void TestKasaKayit::durumAralikDisi_data()
{
    // The stored amounts of one day: sale lines, cash parts of payments, money in. Each figure as
    // shown, or "" when its sum lies outside the range of an amount (it has no value then, never
    // a wrapped one); the drawer's status is exact at any size, "" when a figure it needs is none.
    QTest::addColumn<QStringList>("satislar");
    QTest::addColumn<QStringList>("nakitler");
    QTest::addColumn<QStringList>("girisler");
    QTest::addColumn<QStringList>("beklenen"); // satis, nakit, giris, son durum
    QTest::addColumn<QString>("okunamayan");   // what the box says of amounts that are no number
    const QString dortYuz = QStringLiteral("400.000.000.000.000,00");
    const QString ucYuz = QStringLiteral("300.000.000.000.000,01");
    // Three sales of 400 trillion sum to 1.200 trillion, past the largest amount, so satis has no
    // value. The status still reads 5,00 because sales are not part of it.
    QTest::newRow("three sales of 400 trillion")
        << QStringList{dortYuz, dortYuz, dortYuz} << QStringList{QStringLiteral("5")} << QStringList{}
        << QStringList{"", "5,00", "0,00", "5,00"} << "";
    QTest::newRow("two cash parts keep their kuruş")
        << QStringList{} << QStringList{ucYuz, ucYuz} << QStringList{}
        << QStringList{"0,00", "600.000.000.000.000,02", "0,00", "600.000.000.000.000,02"} << "";
    // The sum 922.337.203.685.477 − 0,01 = 922.337.203.685.476,99 stays inside the range, so it is
    // kept. With no cash, money in or money out the status is 0,00.
    QTest::newRow("the largest amount and back")
        << QStringList{QStringLiteral("922.337.203.685.477"), QStringLiteral("-0,01")} << QStringList{}
        << QStringList{} << QStringList{"922.337.203.685.476,99", "0,00", "0,00", "0,00"} << "";
    // A single money-in of 1.000 trillion is beyond the range on its own, so giris and the status
    // have no value. Being a number, it is not named as unreadable.
    QTest::newRow("a stored amount beyond the range")
        << QStringList{} << QStringList{QStringLiteral("1")}
        << QStringList{QStringLiteral("1.000.000.000.000.000"), QStringLiteral("1")}
        << QStringList{"0,00", "1,00", "", ""} << "";
    // Each figure fits, but the status 900T + 900T,5 = 1.800.000.000.000.000,50 lies past the
    // range and is still exact.
    QTest::newRow("cash and money in past the range together")
        << QStringList{} << QStringList{QStringLiteral("900.000.000.000.000")}
        << QStringList{QStringLiteral("900.000.000.000.000,5")}
        << QStringList{"0,00", "900.000.000.000.000,00", "900.000.000.000.000,50", "1.800.000.000.000.000,50"}
        << "";
    // An amount another program stored that the reading refuses is never left out unseen: its
    // figure has no value, as one past the range, and the box names it.
    QTest::newRow("money in another program stored with a point")
        << QStringList{} << QStringList{QStringLiteral("1")}
        << QStringList{QStringLiteral("12.5"), QStringLiteral("1")} << QStringList{"0,00", "1,00", "", ""}
        << "1 KAYDIN TUTARI SAYI DEĞİL (İLKİ: 12.5). ";
    // Both "abc" and "12.50" are unreadable, so the count is 2 and the first one named is the
    // sale's. nakit has no value from both causes, the unreadable part and the part past the
    // range.
    QTest::newRow("a sale and a cash part that are no number, one past the range")
        << QStringList{QStringLiteral("abc"), QStringLiteral("2")}
        << QStringList{QStringLiteral("12.50"), QStringLiteral("1.000.000.000.000.000")} << QStringList{}
        << QStringList{"", "", "0,00", ""} << "2 KAYDIN TUTARI SAYI DEĞİL (İLKİ: abc). ";
}

void TestKasaKayit::durumAralikDisi()
{
    QFETCH(QStringList, satislar);
    QFETCH(QStringList, nakitler);
    QFETCH(QStringList, girisler);
    QFETCH(QStringList, beklenen);
    QFETCH(QString, okunamayan);
    const QString an = QStringLiteral("01.04.2026 10:00:00");
    for (const QString &t : satislar)
        QVERIFY(m_folder->yaz(satis::SatisSatiri{.tutar = t, .tarih = an, .id = QStringLiteral("SATIS")}));
    for (const QString &t : nakitler)
        QVERIFY(m_folder->yaz(satiryazici::Odeme{.islemtarihi = an, .nakitodemetutari = t}));
    for (const QString &t : girisler)
        QVERIFY(m_folder->yaz(satiryazici::KasaHareketi{
            .tutar = t, .islemtarihi = QStringLiteral("01.04.2026"), .islemid = ParaGiris}));
    const Durum d = kasaDurumu(*m_vb, QDate(2026, 4, 1), QDate(2026, 4, 1));
    QVERIFY(d.okundu);
    // A figure with no value is shown as "", matching the empty entries of beklenen.
    const auto metin = [](const std::optional<Decimal> &x) { return x ? x->toMoneyText() : QString(); };
    const std::optional<DecimalSum> son = d.sonDurum();
    QCOMPARE(
        (QStringList{metin(d.satis), metin(d.nakitSatis), metin(d.giris), son ? son->toMoneyText() : ""}),
        beklenen);
    // sigdi() holds exactly when every figure, the status included, has a value.
    QCOMPARE(d.sigdi(), !beklenen.contains(QString()));
    QCOMPARE(okunamayanTutarMetni(d).value_or(QString()), okunamayan);
}

void TestKasaKayit::hareketListesi()
{
    // Entered out of calendar order; listed by day, then in the order entered.
    kasafikstur::hareketEkle(*m_folder, ParaGiris, QStringLiteral("1500"), QStringLiteral("02.04.2026"));
    kasafikstur::hareketEkle(*m_folder, ParaCikis, QStringLiteral("12,5"), QStringLiteral("10.03.2026"),
                             QStringLiteral("ÇAY OCAĞI"), QStringLiteral("MÜDÜR"));
    kasafikstur::hareketEkle(*m_folder, ParaGiris, QStringLiteral("abc"), QStringLiteral("10.03.2026"));
    kasafikstur::hareketEkle(*m_folder, QStringLiteral("DIGER"), QStringLiteral("7"),
                             QStringLiteral("01.03.2026"));
    kasafikstur::hareketEkle(*m_folder, ParaGiris, QStringLiteral("0,25"), QStringLiteral("10.03.2026"));
    const HareketListesi liste = hareketler(*m_vb);
    QVERIFY(liste.okundu);
    QStringList gunler, tutarlar;
    for (const Hareket &h : liste.hareketler) {
        gunler << h.islemtarihi;
        // tutarMetni formats a readable stored amount as money ("7" gives "7,00", "1500" gives
        // "1.500,00") and gives back one it cannot read as stored, so "abc" shows unchanged.
        tutarlar << tutarMetni(h.tutar);
    }
    QCOMPARE(gunler, (QStringList{"01.03.2026", "10.03.2026", "10.03.2026", "10.03.2026", "02.04.2026"}));
    QCOMPARE(tutarlar, (QStringList{"7,00", "12,50", "abc", "0,25", "1.500,00"}));
    // The list keeps each field's stored text, so the amount is still "12,5", and otokod is filled
    // in by the database.
    const Hareket &ikinci = liste.hareketler.at(1);
    QCOMPARE((QStringList{ikinci.aciklama, ikinci.tutar, ikinci.islemid, ikinci.kullanici}),
             (QStringList{"ÇAY OCAĞI", "12,5", "PARA CIKIS", "MÜDÜR"}));
    QVERIFY(!ikinci.otokod.isEmpty());
    // Other kinds count nowhere; an amount that is no number leaves its total without a value and
    // is named, never left out unseen.
    QCOMPARE(liste.giris.toMoneyText(), QString());
    QCOMPARE(liste.cikis.toMoneyText(), QStringLiteral("12,50"));
    // For the list, the message also names the first unreadable row's day and description.
    QCOMPARE(okunamayanTutarMetni(liste).value_or(QString()),
             QStringLiteral("1 KAYDIN TUTARI SAYI DEĞİL (İLKİ: abc, 10.03.2026 AÇIKLAMA). "));
    // Once the unreadable row is deleted, money in is 1.500+0,25 = 1.500,25 and there is nothing
    // left to name.
    QVERIFY(m_vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE FROM KASA WHERE tutar = 'abc'")));
    const HareketListesi okunan = hareketler(*m_vb);
    QCOMPARE(okunan.giris.toMoneyText(), QStringLiteral("1.500,25"));
    QVERIFY(!okunamayanTutarMetni(okunan));
}

void TestKasaKayit::hareketListesiAralikDisi()
{
    // Three movements of 400 trillion in and two of 300 trillion and a kuruş out: the list's
    // totals are exact past the range of an amount, never wrapped.
    for (int i = 0; i < 3; ++i)
        kasafikstur::hareketEkle(*m_folder, ParaGiris, QStringLiteral("400.000.000.000.000,00"),
                                 QStringLiteral("02.04.2026"));
    // These amounts are written with no thousands points and are still read.
    for (int i = 0; i < 2; ++i)
        kasafikstur::hareketEkle(*m_folder, ParaCikis, QStringLiteral("300000000000000,01"),
                                 QStringLiteral("03.04.2026"));
    const HareketListesi liste = hareketler(*m_vb);
    QVERIFY(liste.okundu);
    QCOMPARE(liste.hareketler.size(), 5);
    // 3 × 400 trillion = 1.200 trillion, past the range of an amount; 2 × 300.000.000.000.000,01 =
    // 600.000.000.000.000,02, with both kuruş kept.
    QCOMPARE(liste.giris.toMoneyText(), QStringLiteral("1.200.000.000.000.000,00"));
    QCOMPARE(liste.cikis.toMoneyText(), QStringLiteral("600.000.000.000.000,02"));
}

void TestKasaKayit::silmeHepsiYaDaHicbiri()
{
    kasafikstur::yukle(*m_folder);
    const QString sayi = QStringLiteral("SELECT count(*) FROM KASA");
    // yukle writes five KASA rows, the DIGER one included.
    QCOMPARE(m_folder->value(sayi), QStringLiteral("5"));
    const QString ilk = m_folder->value(QStringLiteral("SELECT min(otokod) FROM KASA"));
    const QString son = m_folder->value(QStringLiteral("SELECT max(otokod) FROM KASA"));

    // The second delete fails: the first one is undone.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER dur BEFORE DELETE ON KASA WHEN old.otokod = %1 "
                                          "BEGIN SELECT RAISE(ABORT, 'kilitli'); END")
                               .arg(son)));
    QString hata;
    // Both ids go to one call and the trigger aborts the delete of the highest otokod. The call
    // must fail with the database's text, and the count staying at 5 shows the first delete was
    // undone too.
    QVERIFY(!hareketleriSil(*m_vb, {ilk, son}, &hata));
    QVERIFY2(hata.contains(QStringLiteral("kilitli")), qPrintable(hata));
    QCOMPARE(m_folder->value(sayi), QStringLiteral("5"));

    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER dur")));
    // With the trigger dropped the same call removes both rows, leaving 3 and none with either id.
    QVERIFY2(hareketleriSil(*m_vb, {ilk, son}, &hata), qPrintable(hata));
    QCOMPARE(m_folder->value(sayi), QStringLiteral("3"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KASA WHERE otokod IN (?, ?)"), {ilk, son}),
             QStringLiteral("0"));
}

void TestKasaKayit::kasaAdlari()
{
    QString hata;
    // Lower-case names are stored upper case by Turkish rules, so "şube" and "ŞUBE" end up as the
    // same text. The empty name is the only one refused.
    QVERIFY(kasaEkle(*m_vb, QStringLiteral("merkez kasa"), &hata));
    QVERIFY(kasaEkle(*m_vb, QStringLiteral("şube"), &hata));
    QVERIFY(kasaEkle(*m_vb, QStringLiteral("ikinci"), &hata));
    QVERIFY(kasaEkle(*m_vb, QStringLiteral("ŞUBE"), &hata));
    QVERIFY(!kasaEkle(*m_vb, QString(), &hata));
    QStringList adlar;
    QVector<KasaAdi> liste = kasalar(*m_vb);
    for (const KasaAdi &k : liste)
        adlar << k.kasa_adi;
    // Turkish order: İ after I, Ş after S; duplicates stay.
    QCOMPARE(adlar, (QStringList{"İKİNCİ", "MERKEZ KASA", "ŞUBE", "ŞUBE"}));
    // Index 2 holds the first "ŞUBE"; deleting by its otokod removes that row alone and leaves its
    // duplicate.
    QVERIFY(kasaSil(*m_vb, liste.at(2).otokod, &hata));
    adlar.clear();
    for (const KasaAdi &k : kasalar(*m_vb))
        adlar << k.kasa_adi;
    QCOMPARE(adlar, (QStringList{"İKİNCİ", "MERKEZ KASA", "ŞUBE"}));
}

QTEST_GUILESS_MAIN(TestKasaKayit)
#include "tst_kasakayit.moc"
