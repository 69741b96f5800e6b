// Returns of sales made at the till: the refund row of each kind of payment, the register status
// after it (read back by SQL and by the status the register window shows), and the line as the
// return leaves it.

#include "cash/kasakayit.h"
#include "cash/kasaraporkayit.h"
#include "data/veribaglanti.h"
#include "reports/satisrapor.h"
#include "tests/support/ornekler.h"
#include "tests/support/testfolder.h"
#include "till/sepetkayit.h"

#include <QTest>

namespace {

const QDate Gun(2026, 5, 4);
const QString Satici = QStringLiteral("AYŞE");
const QString Elma = QStringLiteral("8690000000050");
const QString Poset = QStringLiteral("8690000000067");

satis::SatisSatiri satir(const QString &barkod, const QString &ad, const QString &miktar,
                         const QString &fiyat, const QString &tutar, const QString &alis, const QString &tip)
{
    satis::SatisSatiri s = ornekSatir(barkod, ad, miktar, fiyat, QStringLiteral("0"), tutar);
    s.tarih = QStringLiteral("04.05.2026 09:58:00");
    s.satistipi = tip;
    s.alfiyat = alis;
    s.kasa_adi = Satici;
    s.grupkodu = QStringLiteral("MANAV");
    return s;
}

} // namespace

class TestIade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void odemesineGore_data();
    void odemesineGore();
    void kuruslarUstUsteYuvarlanmaz();
    void duzeltmeVeIade_data();
    void duzeltmeVeIade();
    void kalanSatirKasaninYazdigiGibi();
    void kalanBirKezYuvarlanir_data();
    void kalanBirKezYuvarlanir();
    void fisiniBilmeyenSatis();

private:
    // One receipt at 10:00 of the day: 1,5 kg ELMA at 210,00 and one POŞET at 3,30 (318,30), paid
    // as given; its lines' keys.
    QVector<qint64> sat(const QString &tip, const QString &nakit, const QString &kart,
                        const QString &iskonto);
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<VeriBaglanti> m_vb;
};

void TestIade::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_folder->addProduct(Elma, QStringLiteral("ELMA"), QStringLiteral("210,00"), QStringLiteral("20"),
                         QStringLiteral("100,00"));
    m_folder->addProduct(Poset, QStringLiteral("POŞET"), QStringLiteral("3,30"), QStringLiteral("50"),
                         QStringLiteral("1,00"));
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
}

void TestIade::cleanup()
{
    m_vb.reset();
    m_folder.reset();
}

QVector<qint64> TestIade::sat(const QString &tip, const QString &nakit, const QString &kart,
                              const QString &iskonto)
{
    const QVector<satis::SatisSatiri> satirlar = {
        satir(Elma, QStringLiteral("ELMA"), QStringLiteral("1,5"), QStringLiteral("210,00"),
              QStringLiteral("315,00"), QStringLiteral("150,00"), tip),
        satir(Poset, QStringLiteral("POŞET"), QStringLiteral("1"), QStringLiteral("3,30"),
              QStringLiteral("3,30"), QStringLiteral("1,00"), tip)};
    const sepetkayit::Odeme odeme{*Decimal::parse(u"318,30"), *Decimal::parse(nakit), *Decimal::parse(kart),
                                  *Decimal::parse(iskonto)};
    QString hata;
    if (!sepetkayit::satisiKaydet(*m_vb, satirlar, 41, odeme, Satici, QStringLiteral("04.05.2026 10:00:00"),
                                  &hata))
        qWarning() << hata;
    QVector<qint64> anahtarlar;
    for (const QStringList &s : m_folder->rows(QStringLiteral("SELECT otokod FROM KAYITLAR ORDER BY otokod")))
        anahtarlar.append(s.value(0).toLongLong());
    return anahtarlar;
}

void TestIade::odemesineGore_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("kart");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<bool>("tamami");
    QTest::addColumn<QString>("iadeEden");
    // Each refund row: total, cash, card and discount as stored.
    QTest::addColumn<QVector<QStringList>>("iadeler");
    // The register status of the day after the returns: sales, cash taken, balance (with 100,00
    // put in).
    QTest::addColumn<QStringList>("durum");

    struct Tur
    {
        const char *ad;
        const char *tip;
        const char *nakit, *kart, *iskonto;
        QVector<QStringList> kismi; // 0,5 kg of the ELMA back (105,00)
        QStringList kismiDurum;
        QVector<QStringList> tamami; // the whole receipt back, line by line
    };
    const Tur turler[] = {
        {"cash",
         "NAKIT",
         "318,30",
         "0",
         "0",
         {{"-105", "-105", "0", "0"}},
         {"213,30", "213,30", "313,30"},
         {{"-315", "-315", "0", "0"}, {"-3,3", "-3,3", "0", "0"}}},
        {"card",
         "KREDI KARTI",
         "0",
         "318,30",
         "0",
         {{"-105", "0", "-105", "0"}},
         {"213,30", "0,00", "100,00"},
         {{"-315", "0", "-315", "0"}, {"-3,3", "0", "-3,3", "0"}}},
        // 50,00 cash and 268,30 card: 105 of 318,30 is 16,49 of the cash and 88,51 of the card;
        // the whole receipt gives back exactly the 50,00 and the 268,30.
        {"split",
         "PARCALI",
         "50,00",
         "268,30",
         "0",
         {{"-105", "-16,49", "-88,51", "0"}},
         {"213,30", "33,51", "133,51"},
         {{"-315", "-49,48", "-265,52", "0"}, {"-3,3", "-0,52", "-2,78", "0"}}},
        // 300,00 cash for 318,30 of goods: the discount of 18,30 is never paid out.
        {"cash with discount",
         "PARCALI",
         "300,00",
         "0",
         "18,30",
         {{"-105", "-98,96", "0", "-6,04"}},
         {"213,30", "201,04", "301,04"},
         {{"-315", "-296,89", "0", "-18,11"}, {"-3,3", "-3,11", "0", "-0,19"}}},
    };
    for (const Tur &t : turler) {
        for (const bool tamami : {false, true}) {
            for (const QString &kim : {Satici, QStringLiteral("MEHMET")}) {
                const QString ad =
                    QStringLiteral("%1, %2, %3")
                        .arg(QLatin1String(t.ad), tamami ? QStringLiteral("full") : QStringLiteral("partial"),
                             kim == Satici ? QStringLiteral("same user") : QStringLiteral("another user"));
                QTest::newRow(qPrintable(ad))
                    << QString::fromLatin1(t.tip) << QString::fromLatin1(t.nakit)
                    << QString::fromLatin1(t.kart) << QString::fromLatin1(t.iskonto) << tamami << kim
                    << (tamami ? t.tamami : t.kismi)
                    << (tamami ? QStringList{"0,00", "0,00", "100,00"} : t.kismiDurum);
            }
        }
    }
}

void TestIade::odemesineGore()
{
    QFETCH(QString, tip);
    QFETCH(QString, nakit);
    QFETCH(QString, kart);
    QFETCH(QString, iskonto);
    QFETCH(bool, tamami);
    QFETCH(QString, iadeEden);
    QFETCH(QVector<QStringList>, iadeler);
    QFETCH(QStringList, durum);

    const QVector<qint64> satirlar = sat(tip, nakit, kart, iskonto);
    QCOMPARE(satirlar.size(), 2);
    QVERIFY(kasakayit::hareketEkle(*m_vb, QStringLiteral("AÇILIŞ"), QStringLiteral("100"), Gun,
                                   kasakayit::ParaGiris, Satici));
    const QDateTime an(Gun, QTime(15, 0));
    QString hata;
    if (tamami) {
        QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[0], QStringLiteral("1,5"), an, iadeEden, &hata),
                 qPrintable(hata));
        QVERIFY2(
            satisrapor::iadeYap(*m_vb, satirlar[1], QStringLiteral("1"), an.addSecs(60), iadeEden, &hata),
            qPrintable(hata));
    } else {
        const auto sonuc =
            satisrapor::iadeYap(*m_vb, satirlar[0], QStringLiteral("0,5"), an, iadeEden, &hata);
        QVERIFY2(sonuc, qPrintable(hata));
        // What the panel tells the cashier to pay back is what the row books.
        QCOMPARE((QStringList{(-sonuc->nakit).toPlainText(), (-sonuc->kart).toPlainText()}),
                 (QStringList{iadeler[0][1], iadeler[0][2]}));
    }

    // The refund rows after the sale's own, each booked to whoever made the return and naming the
    // receipt.
    QVector<QStringList> beklenen;
    for (QStringList r : iadeler)
        beklenen.append(r << iadeEden << QStringLiteral("41"));
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, "
                                      "kullanici, fisno FROM ODEMELER WHERE otokod > 1 ORDER BY otokod")),
        beklenen);
    // Every payment row still adds up, in kuruş: cash + card + discount = total.
    QCOMPARE(m_folder->value(
                 QStringLiteral("SELECT count(*) FROM ODEMELER WHERE round(cdbl(nakitodemetutari) * 100) + "
                                "round(cdbl(kartodemetutari) * 100) + round(cdbl(iskontotutari) * 100) <> "
                                "round(cdbl(toplamtutar) * 100)")),
             QStringLiteral("0"));

    // The register status of the day: sales as the lines stand, the cash taken less the cash paid
    // back, and the balance of the drawer.
    const kasakayit::Durum d = kasakayit::kasaDurumu(*m_vb, Gun, Gun);
    QVERIFY(d.okundu);
    QCOMPARE((QStringList{d.satis->toMoneyText(), d.nakitSatis->toMoneyText(), d.sonDurum()->toMoneyText()}),
             durum);
}

void TestIade::kuruslarUstUsteYuvarlanmaz()
{
    // Two POŞET lines of 3,01 paid 2,01 cash and 4,01 card: the exact shares of one line, 1,005 and
    // 2,005, would both round up to 3,02 for 3,01 of goods. Each refund gives back what its line
    // brought in, and the two give back exactly what the receipt took.
    const satis::SatisSatiri poset =
        satir(Poset, QStringLiteral("POŞET"), QStringLiteral("1"), QStringLiteral("3,01"),
              QStringLiteral("3,01"), QStringLiteral("1,00"), QStringLiteral("PARCALI"));
    QString hata;
    QVERIFY2(sepetkayit::satisiKaydet(
                 *m_vb, {poset, poset}, 41,
                 {*Decimal::parse(u"6,02"), *Decimal::parse(u"2,01"), *Decimal::parse(u"4,01"), {}}, Satici,
                 QStringLiteral("04.05.2026 10:00:00"), &hata),
             qPrintable(hata));
    const QDateTime an(Gun, QTime(15, 0));
    for (const qint64 otokod : {1, 2})
        QVERIFY2(satisrapor::iadeYap(*m_vb, otokod, QStringLiteral("1"), an, Satici, &hata),
                 qPrintable(hata));
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari "
                                      "FROM ODEMELER WHERE otokod > 1 ORDER BY otokod")),
        (QVector<QStringList>{{"-3,01", "-1,01", "-2", "0"}, {"-3,01", "-1", "-2,01", "0"}}));
}

void TestIade::duzeltmeVeIade_data()
{
    // One receipt of each kind of payment, the payment corrected ("Düzenle": the parts moved
    // between cash and card) before its first return or between two returns, then the whole
    // receipt returned. Before any return the correction stands and the returns give back the
    // corrected parts; once the receipt has a refund it is refused, since the refunds so far were
    // paid in the old parts' proportion and no later one could make up for it.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("odeme");    // cash, card, discount
    QTest::addColumn<QStringList>("duzeltme"); // card, cash as typed into the panel
    QTest::addColumn<bool>("iadedenOnce");
    struct Tur
    {
        const char *ad;
        const char *tip;
        QStringList odeme, duzeltme;
    };
    const Tur turler[] = {
        {"cash", "NAKIT", {"318,30", "0", "0"}, {"318,30", "0"}},
        {"card", "KREDI KARTI", {"0", "318,30", "0"}, {"0", "318,30"}},
        {"split", "PARCALI", {"50,00", "268,30", "0"}, {"50,00", "268,30"}},
        {"cash with discount", "PARCALI", {"300,00", "0", "18,30"}, {"217,33", "82,67"}},
    };
    for (const Tur &t : turler) {
        for (const bool once : {true, false}) {
            QTest::newRow(
                qPrintable(QStringLiteral("%1, corrected %2")
                               .arg(QLatin1String(t.ad), once ? QStringLiteral("before the first return")
                                                              : QStringLiteral("between two returns"))))
                << QString::fromLatin1(t.tip) << t.odeme << t.duzeltme << once;
        }
    }
}

void TestIade::duzeltmeVeIade()
{
    QFETCH(QString, tip);
    QFETCH(QStringList, odeme);
    QFETCH(QStringList, duzeltme);
    QFETCH(bool, iadedenOnce);
    const QVector<qint64> satirlar = sat(tip, odeme[0], odeme[1], odeme[2]);
    const QString fisinOdemesi = QStringLiteral("1");
    const QDateTime an(Gun, QTime(15, 0));
    QString hata;
    const auto duzelt = [&] {
        return kasarapor::odemeyiDuzelt(*m_vb, fisinOdemesi, duzeltme[0], duzeltme[1],
                                        QStringLiteral("318,30"), &hata);
    };
    const auto satisOdemesi = [&] {
        return m_folder->rows(QStringLiteral(
            "SELECT nakitodemetutari, kartodemetutari, iskontotutari FROM ODEMELER WHERE otokod = 1"));
    };

    if (iadedenOnce)
        QVERIFY2(duzelt(), qPrintable(hata));
    QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[0], QStringLiteral("0,5"), an, Satici, &hata),
             qPrintable(hata));
    const QVector<QStringList> duzeltilen = satisOdemesi();
    if (!iadedenOnce) {
        QVERIFY(!duzelt());
        QVERIFY2(hata.contains(QStringLiteral("İADE YAPILMIŞ")), qPrintable(hata));
        QCOMPARE(satisOdemesi(), duzeltilen);
    }
    QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[0], QStringLiteral("1"), an, Satici, &hata),
             qPrintable(hata));
    QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[1], QStringLiteral("1"), an, Satici, &hata),
             qPrintable(hata));
    // A receipt returned whole is refused too.
    QVERIFY(!duzelt());
    QCOMPARE(satisOdemesi(), duzeltilen);

    // Summed over the receipt's rows in whole kuruş by plain SQLite (not the program's reading of
    // amounts): the receipt returned whole has given back exactly the cash and the card it took,
    // and paid out none of its discount.
    const QString kurus =
        QStringLiteral("CAST(round(CAST(replace(replace(%1, '.', ''), ',', '.') AS REAL) * 100) AS INTEGER)");
    const QString toplamlar =
        QStringLiteral(
            "SELECT CAST(total(%1) AS INTEGER), CAST(total(%2) AS INTEGER), CAST(total(%3) AS INTEGER), "
            "CAST(total(%4) AS INTEGER), count(*) FROM ODEMELER WHERE fisno = '41'")
            .arg(kurus.arg(QLatin1String("toplamtutar")), kurus.arg(QLatin1String("nakitodemetutari")),
                 kurus.arg(QLatin1String("kartodemetutari")), kurus.arg(QLatin1String("iskontotutari")));
    QCOMPARE(m_folder->rows(toplamlar), (QVector<QStringList>{{"0", "0", "0", "0", "4"}}));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    // The sale's payment holds the parts the shop took: the corrected ones when the correction came first.
    QStringList alinan = iadedenOnce ? QStringList{duzeltme[1], duzeltme[0], odeme[2]} : odeme;
    QStringList kayitli = duzeltilen.value(0);
    for (QStringList *l : {&kayitli, &alinan})
        for (QString &t : *l)
            t = Decimal::parse(t).value_or(Decimal::max()).toMoneyText();
    QCOMPARE(kayitli, alinan);
}

void TestIade::kalanSatirKasaninYazdigiGibi()
{
    // What a partial return leaves is written as the till writes its lines, so one product sold at
    // one price stays one row of the best sellers.
    const QVector<qint64> satirlar =
        sat(QStringLiteral("NAKIT"), QStringLiteral("318,30"), QStringLiteral("0"), QStringLiteral("0"));
    QVector<satis::SatisSatiri> ikinci = {satir(Elma, QStringLiteral("ELMA"), QStringLiteral("0,5"),
                                                QStringLiteral("210,00"), QStringLiteral("105,00"),
                                                QStringLiteral("50,00"), QStringLiteral("NAKIT"))};
    QString hata;
    QVERIFY2(sepetkayit::satisiKaydet(*m_vb, ikinci, 42,
                                      {*Decimal::parse(u"105"), *Decimal::parse(u"105"), {}, {}}, Satici,
                                      QStringLiteral("04.05.2026 11:00:00"), &hata),
             qPrintable(hata));
    QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[0], QStringLiteral("1"), QDateTime(Gun, QTime(15, 0)),
                                 Satici, &hata),
             qPrintable(hata));
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT miktar, satfiyat, tutar, alfiyat FROM KAYITLAR WHERE otokod = ?"),
                 {satirlar[0]}),
             (QVector<QStringList>{{"0,5", "210,00", "105,00", "50,00"}}));
    bool okundu = false;
    const QVector<kasarapor::EnCokSatan> liste = kasarapor::enCokSatanlar(*m_vb, Gun, Gun, true, &okundu);
    QVERIFY(okundu);
    QStringList elmalar;
    for (const kasarapor::EnCokSatan &e : liste) {
        if (e.barkod == Elma)
            elmalar.append(e.satfiyat + QLatin1Char(' ') + e.tutar + QLatin1Char(' ') +
                           QString::number(e.satirSayisi));
    }
    QCOMPARE(elmalar, QStringList{QStringLiteral("210,00 105,00 2")});
}

void TestIade::kalanBirKezYuvarlanir_data()
{
    QTest::addColumn<QStringList>("satilan"); // miktar, satfiyat, tutar, alfiyat of a weighed line
    QTest::addColumn<QStringList>("kalan");   // the same after 0,5 kg came back
    QTest::addColumn<QString>("iade");        // the refund row's total and cash

    // What stays is amount × what stays ÷ what was sold, rounded once to the kuruş:
    // 59,99 × 0,701 ÷ 1,201 is 35,01499…, never 42,0530 ÷ 1,201 = 35,0150 and then 35,02.
    QTest::newRow("the amount") << QStringList{"1,201", "49,95", "59,99", "36,03"}
                                << QStringList{"0,701", "49,95", "35,01", "21,03"} << "-24,98";
    QTest::newRow("the cost") << QStringList{"1,201", "60,00", "72,06", "59,99"}
                              << QStringList{"0,701", "60,00", "42,06", "35,01"} << "-30";
}

void TestIade::kalanBirKezYuvarlanir()
{
    QFETCH(QStringList, satilan);
    const satis::SatisSatiri satilanSatir = satir(Elma, QStringLiteral("ELMA"), satilan[0], satilan[1],
                                                  satilan[2], satilan[3], QStringLiteral("NAKIT"));
    const Decimal tutar = *Decimal::parse(satilan[2]);
    QString hata;
    QVERIFY2(sepetkayit::satisiKaydet(*m_vb, {satilanSatir}, 41, {tutar, tutar, {}, {}}, Satici,
                                      QStringLiteral("04.05.2026 10:00:00"), &hata),
             qPrintable(hata));
    QVERIFY2(
        satisrapor::iadeYap(*m_vb, 1, QStringLiteral("0,5"), QDateTime(Gun, QTime(15, 0)), Satici, &hata),
        qPrintable(hata));
    QTEST(m_folder->rows(QStringLiteral("SELECT miktar, satfiyat, tutar, alfiyat FROM KAYITLAR")).value(0),
          "kalan");
    QFETCH(QString, iade);
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari FROM ODEMELER WHERE otokod > 1")),
        (QVector<QStringList>{{iade, iade}}));
}

void TestIade::fisiniBilmeyenSatis()
{
    // A split sale written before payments named their receipts: its parts are unknown, so nothing
    // is paid out of the drawer for it; a cash one is paid back in cash.
    const QVector<qint64> satirlar =
        sat(QStringLiteral("PARCALI"), QStringLiteral("50"), QStringLiteral("268,30"), QStringLiteral("0"));
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE ODEMELER SET fisno = NULL")));
    QString hata;
    QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[0], QStringLiteral("0,5"), QDateTime(Gun, QTime(15, 0)),
                                 QStringLiteral("MEHMET"), &hata),
             qPrintable(hata));
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET satistipi = 'NAKIT' WHERE otokod = ?"),
                           {satirlar[1]}));
    QVERIFY2(satisrapor::iadeYap(*m_vb, satirlar[1], QStringLiteral("1"), QDateTime(Gun, QTime(15, 1)),
                                 QStringLiteral("MEHMET"), &hata),
             qPrintable(hata));
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, "
                                "kullanici, fisno IS NULL FROM ODEMELER WHERE otokod > 1 ORDER BY otokod")),
             (QVector<QStringList>{{"-105", "0", "-105", "0", "MEHMET", "1"},
                                   {"-3,3", "-3,3", "0", "0", "MEHMET", "1"}}));
}

QTEST_GUILESS_MAIN(TestIade)
#include "tst_iade.moc"
