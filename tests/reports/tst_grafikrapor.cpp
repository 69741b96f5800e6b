// The monthly sales chart: the twelve cash and card values of a year from the completed sale
// lines by the moment each was added (split-payment lines in neither series, returns and deletes
// taken off their line), the chart kinds, a negative month under the axis, the title, the year
// check and the print through rapor_grafik.fr3.

#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "reports/grafikrapor.h"
#include "reports/satisrapor.h"
#include "tests/support/ornekler.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/testfolder.h"
#include "till/sepetkayit.h"
#include "ui/dugme.h"

#include <QAbstractItemView>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLineSeries>
#include <QPieSeries>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QValueAxis>

namespace {

// A one-unit line for barcode 8690000000012 whose amount is used both as the unit price and as the
// total. Only the date and payment kind vary between callers.
satis::SatisSatiri satir(const QString &tarih, const QString &tutar, const QString &tip)
{
    satis::SatisSatiri s = ornekSatir(QStringLiteral("8690000000012"), QStringLiteral("ÇAY 500 GR"),
                                      QStringLiteral("1"), tutar, QStringLiteral("0"), tutar);
    s.tarih = tarih;
    s.satistipi = tip;
    s.alfiyat = QStringLiteral("1,00");
    s.kasa_adi = QStringLiteral("AYŞE");
    s.grupkodu = QStringLiteral("İÇECEK");
    return s;
}

// Money text for each of the twelve months. Comparing these lists means a failing QCOMPARE prints
// all twelve values.
QStringList metinler(const std::array<DecimalSum, 12> &a)
{
    QStringList s;
    for (const DecimalSum &d : a)
        s << d.toMoneyText();
    return s;
}

// The labels of the value axis as the chart writes them (whole numbers).
QStringList eksenEtiketleri(QChart *chart)
{
    // Stays empty when there is no vertical axis, when the axis is not a QValueAxis, or when it
    // has fewer than two ticks.
    QStringList etiketler;
    const QList<QAbstractAxis *> yler = chart->axes(Qt::Vertical);
    auto *y = yler.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(yler.first());
    if (!y || y->tickCount() < 2)
        return etiketler;
    // Evenly spaced ticks. For example, min 0, max 10 and 6 ticks give a step of 2 and the labels
    // 0, 2, 4, 6, 8 and 10.
    const double adim = (y->max() - y->min()) / (y->tickCount() - 1);
    for (int i = 0; i < y->tickCount(); ++i)
        etiketler << QString::asprintf(y->labelFormat().toLatin1().constData(), y->min() + i * adim);
    return etiketler;
}

} // namespace

// QTest runs init before every test function. The m_platform clock, box list and started-program
// list and the m_folder database used below come from PencereTesti.
class TestGrafikRapor : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aylikDegerler();
    void acilis();
    void buYilBirAdimda_data();
    void buYilBirAdimda();
    void yilSecilmeli();
    void cizim();
    void turler_data();
    void turler();
    void eksiAy_data();
    void eksiAy();
    void okunamayanAy();
    void dokum();
    void dokumSablonYoksa();
    void tuslar();

private:
    // Sales of 2025 written as the till writes them, and payment rows on either side of the year.
    void fikstur();
    // A cash line and a card line of May 2023 with the given amounts.
    void mayisSatislari(const QString &nakit, const QString &kart);
    // The report that printing handed to the previewer, read back from the file named in the
    // started program's first argument.
    rapor::HazirRapor onizlenen();
};

// Stops when the base init already failed. Otherwise it fixes the clock at 10 March 2026, 15:00,
// so the year list treats 2026 as this year.
void TestGrafikRapor::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 3, 10), QTime(15, 0));
}

// Expected 2025 result: cash is January 100,00, March 50,00 and December 1.000,50; card is January
// 50,25 and December 7,00. The 2026 999,00 and 2024 5,00 sales, the deleted June sale and the
// February rows do not count.
void TestGrafikRapor::fikstur()
{
    auto vb = m_folder->connect();
    // an is the moment the sale is saved; each line's own tarih is the moment it was added. The
    // total is summed from the lines and passed together with cash, card and discount.
    const auto sat = [&](const QString &an, const QVector<satis::SatisSatiri> &satirlar, Decimal nakit,
                         Decimal kart, Decimal iskonto) {
        DecimalSum toplam;
        for (const satis::SatisSatiri &s : satirlar)
            toplam.add(Decimal::parseOrZero(s.tutar));
        // Static, so receipt numbers keep rising across calls and across the test functions of one
        // run.
        static qint64 fisno = 1;
        QString hata;
        QVERIFY2(sepetkayit::satisiKaydet(*vb, satirlar, fisno++, {*toplam.toDecimal(), nakit, kart, iskonto},
                                          QStringLiteral("AYŞE"), an, &hata),
                 qPrintable(hata));
    };
    // January: a cash sale and a card sale; March: a split sale (30 cash, 70 card, 5 discount);
    // 31 December at the last second: cash.
    sat(QStringLiteral("05.01.2025 10:00:00"),
        {satir(QStringLiteral("05.01.2025 09:59:00"), "100,00", "NAKIT")}, Decimal::fromInt(100), {}, {});
    // A card-only sale: no cash, 50,25 on the card.
    sat(QStringLiteral("20.01.2025 18:30:00"),
        {satir(QStringLiteral("20.01.2025 18:29:00"), "50,25", "KREDI KARTI")}, {}, Decimal::fromCents(5025),
        {});
    // The split sale's lines stay PARCALI. Neither goes to a series until the update below turns
    // the 60,00 line into cash.
    sat(QStringLiteral("15.03.2025 12:00:00"),
        {satir(QStringLiteral("15.03.2025 11:58:00"), "60,00", "PARCALI"),
         satir(QStringLiteral("15.03.2025 11:59:00"), "45,00", "PARCALI")},
        Decimal::fromInt(30), Decimal::fromInt(70), Decimal::fromInt(5));
    sat(QStringLiteral("31.12.2025 23:59:59"),
        {satir(QStringLiteral("31.12.2025 23:59:00"), "1.000,50", "NAKIT")}, Decimal::fromCents(100050), {},
        {});
    // A line added on the last evening of 2025 and paid in 2026 belongs to December.
    sat(QStringLiteral("01.01.2026 00:00:30"),
        {satir(QStringLiteral("31.12.2025 23:59:30"), "7,00", "KREDI KARTI")}, {}, Decimal::fromInt(7), {});
    // Other years.
    sat(QStringLiteral("01.01.2026 00:00:00"),
        {satir(QStringLiteral("01.01.2026 00:00:00"), "999,00", "NAKIT")}, Decimal::fromInt(999), {}, {});
    // Paid and added in 2024, so only a 2024 chart would show it.
    sat(QStringLiteral("31.12.2024 23:59:59"),
        {satir(QStringLiteral("31.12.2024 23:59:00"), "5,00", "KREDI KARTI")}, {}, Decimal::fromInt(5), {});
    // A return in March: one of six units of a cash line; the line keeps its day.
    const qint64 satirNo =
        m_folder->value(QStringLiteral("SELECT otokod FROM KAYITLAR WHERE tutar = '60,00'")).toLongLong();
    // The line becomes six units of cash, so the return has units to take and its effect shows in
    // March cash. One unit of 60,00 over six is 10,00, so March cash reads 50,00.
    m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET miktar = '6', satistipi = 'NAKIT' WHERE otokod = ?"),
                   {satirNo});
    // The return is made on 20 April, yet the line keeps its March date.
    QVERIFY(satisrapor::iadeYap(*vb, satirNo, QStringLiteral("1"), QDateTime({2025, 4, 20}, {9, 0}),
                                QStringLiteral("AYŞE")));
    // A deleted sale in June is gone from the chart.
    sat(QStringLiteral("10.06.2025 10:00:00"),
        {satir(QStringLiteral("10.06.2025 09:00:00"), "300,00", "NAKIT")}, Decimal::fromInt(300), {}, {});
    // Found by its amount of 300,00, which no other fixture line has.
    QVERIFY(satisrapor::satirlariSil(
        *vb, satisrapor::Tablo::Kayitlar,
        {m_folder->value(QStringLiteral("SELECT otokod FROM KAYITLAR WHERE tutar = '300,00'"))
             .toLongLong()}));
    // Kinds compared exactly: another letter case is neither a sale nor a payment kind.
    for (const auto &[id, tip] : {std::pair{"satıs", "NAKIT"},
                                  {"Satis", "KREDI KARTI"},
                                  {"SATIS", "nakit"},
                                  {"SATIS", "Kredi Karti"}})
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("8690000000012"),
                                         .uruncinsi = QStringLiteral("ÇAY"),
                                         .miktar = QStringLiteral("1"),
                                         .tutar = QStringLiteral("40,00"),
                                         .tarih = QStringLiteral("12.02.2025 10:00:00"),
                                         .satistipi = QString::fromUtf8(tip),
                                         .id = QString::fromUtf8(id)});
}

// Both lines are dated 9 May 2023 with id SATIS, so they land at index 4 of the 2023 arrays.
void TestGrafikRapor::mayisSatislari(const QString &nakit, const QString &kart)
{
    for (const auto &[tutar, tip] : {std::pair{nakit, "NAKIT"}, {kart, "KREDI KARTI"}})
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("8690000000012"),
                                         .uruncinsi = QStringLiteral("ÇAY"),
                                         .miktar = QStringLiteral("1"),
                                         .tutar = tutar,
                                         .tarih = QStringLiteral("09.05.2023 10:00:00"),
                                         .satistipi = QString::fromUtf8(tip),
                                         .id = QStringLiteral("SATIS")});
}

// Returns an empty report unless exactly one program was started, so a caller's page count check
// fails cleanly. The prepared file is removed after it is read.
rapor::HazirRapor TestGrafikRapor::onizlenen()
{
    if ((*m_platform)->started.size() != 1)
        return {};
    const platform::StartedProgram p = (*m_platform)->started.takeFirst();
    rapor::HazirRapor hazir = raporDosyasiniHazirla(p.arguments.value(0));
    QFile::remove(p.arguments.value(0));
    return hazir;
}

// Checks the computed months against the expected values and then against plain SQL over the same
// table.
void TestGrafikRapor::aylikDegerler()
{
    fikstur();
    auto vb = m_folder->connect();
    const auto t = satisrapor::aylikSatislar(*vb, 2025);
    QVERIFY(t);
    QCOMPARE(metinler(t->nakit), (QStringList{"100,00", "0,00", "50,00", "0,00", "0,00", "0,00", "0,00",
                                              "0,00", "0,00", "0,00", "0,00", "1.000,50"}));
    QCOMPARE(metinler(t->kart), (QStringList{"50,25", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                             "0,00", "0,00", "0,00", "7,00"}));
    // Each month is what SQL over the stored lines of that month gives.
    for (int ay = 1; ay <= 12; ++ay) {
        // Both series are checked against SQL in one loop, with a pointer to the matching array.
        for (const auto &[tip, dizi] : {std::pair{"NAKIT", &t->nakit}, {"KREDI KARTI", &t->kart}}) {
            // substr(tarih, 4, 7) takes "MM.yyyy" from "dd.MM.yyyy …", for example "03.2025".
            // COLLATE BINARY makes the id and kind match case-sensitive, as in the February rows.
            // printf and replace render the sum with a comma, like the stored text.
            const QString sql = m_folder->value(
                QStringLiteral("SELECT replace(printf('%.2f', coalesce(sum(cdbl(tutar)), 0)), '.', ',') "
                               "FROM KAYITLAR WHERE substr(tarih, 4, 7) = ? AND id = 'SATIS' COLLATE BINARY "
                               "AND satistipi = ? COLLATE BINARY"),
                {QStringLiteral("%1.2025").arg(ay, 2, 10, QLatin1Char('0')), QString::fromUtf8(tip)});
            // Compared as plain text after parsing, so "50,00" and "50,0" count as the same value.
            QCOMPARE((*dizi)[size_t(ay - 1)].toPlainText(), Decimal::parse(sql)->toPlainText());
        }
    }
    // A year without rows still returns a result, with twelve zeros rather than a failure.
    const auto bos = satisrapor::aylikSatislar(*vb, 2023);
    QVERIFY(bos);
    QCOMPARE(metinler(bos->nakit), QStringList(12, QStringLiteral("0,00")));
}

// The year list runs from 2000 to 2036, with no year chosen at opening. Each kind carries a code;
// the pie kind carries 14, not 6.
void TestGrafikRapor::acilis()
{
    grafikrapor w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Grafiksel Raporlama"));
    QCOMPARE(w.yilcmb->count(), 37);
    QCOMPARE(w.yilcmb->itemText(0), QStringLiteral("2000"));
    QCOMPARE(w.yilcmb->itemText(36), QStringLiteral("2036"));
    QCOMPARE(w.yilcmb->currentIndex(), -1);
    QStringList turler;
    QList<int> kodlar;
    for (int i = 0; i < w.Combo3->count(); ++i) {
        turler << w.Combo3->itemText(i);
        kodlar << w.Combo3->itemData(i).toInt();
    }
    QCOMPARE(turler, (QStringList{"3B ÇUBUK", "2B ÇUBUK", "3B ÇİZGİ", "2B ÇİZGİ", "3B BÖLGESEL",
                                  "2B BÖLGESEL", "2B ELMA DİLİMİ"}));
    QCOMPARE(kodlar, (QList<int>{0, 1, 2, 3, 4, 5, 14}));
    QCOMPARE(w.Combo3->currentText(), QStringLiteral("2B ÇUBUK"));
    QCOMPARE(w.baslik(), QStringLiteral("AYLIK GÖSTERİM İÇİN YIL SEÇİN"));
    QCOMPARE(w.MSChart1->chart()->title(), QStringLiteral("AYLIK GÖSTERİM İÇİN YIL SEÇİN"));
    // The empty chart's axis counts up from 0 without a label twice.
    const QStringList etiketler = eksenEtiketleri(w.MSChart1->chart());
    QVERIFY(etiketler.size() >= 2);
    QCOMPARE(etiketler.first(), QStringLiteral("0"));
    // The set is only as large as the list when no label repeats.
    QCOMPARE(QSet<QString>(etiketler.cbegin(), etiketler.cend()).size(), etiketler.size());
    // Enter draws and Escape closes, which tuslar drives by keyboard.
    QCOMPARE(w.defaultButton(), w.Button4);
    QCOMPARE(w.cancelButton(), w.Button5);
}

void TestGrafikRapor::buYilBirAdimda_data()
{
    // No year is chosen at opening, but this year (2026 on the test's clock) is one step away.
    QTest::addColumn<int>("tus");
    QTest::addColumn<bool>("listeAcik");
    QTest::newRow("arrow down") << int(Qt::Key_Down) << false;
    QTest::newRow("arrow up") << int(Qt::Key_Up) << false;
    // With the popup open, its current item is already 2026, so Enter takes it.
    QTest::newRow("list opened, Enter") << int(Qt::Key_Return) << true;
}

void TestGrafikRapor::buYilBirAdimda()
{
    QFETCH(int, tus);
    QFETCH(bool, listeAcik);
    grafikrapor w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.yilcmb->currentIndex(), -1);
    if (listeAcik) {
        w.yilcmb->showPopup();
        QAbstractItemView *liste = w.yilcmb->view();
        QTRY_VERIFY(liste->isVisible());
        // The popup starts on this year even though currentIndex is still -1.
        QCOMPARE(liste->currentIndex().data().toString(), QStringLiteral("2026"));
        QTest::keyClick(liste, Qt::Key(tus));
    } else {
        w.yilcmb->setFocus();
        QTest::keyClick(w.yilcmb, Qt::Key(tus));
    }
    QCOMPARE(w.yilcmb->currentText(), QStringLiteral("2026"));
    // Taking a year by keyboard raises no warning box.
    QVERIFY((*m_platform)->boxes.isEmpty());
}

// Drawing and printing without a year each raise a box; printing starts no program and leaves the
// title unchanged.
void TestGrafikRapor::yilSecilmeli()
{
    grafikrapor w;
    w.Button4->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("LÜTFEN YIL SEÇİNİZ")});
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI"));
    w.Button1->click();
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY((*m_platform)->started.isEmpty());
    QCOMPARE(w.baslik(), QStringLiteral("AYLIK GÖSTERİM İÇİN YIL SEÇİN"));
}

// With the default kind, both payment kinds go as two bar sets in one series, in month order.
void TestGrafikRapor::cizim()
{
    fikstur();
    grafikrapor w;
    secenegiSec(w.yilcmb, QStringLiteral("2025"));
    w.Button4->click();
    QCOMPARE(w.baslik(), QStringLiteral("2025 YILI SATIŞ GRAFİĞİ"));
    QCOMPARE(w.MSChart1->chart()->title(), QStringLiteral("2025 YILI SATIŞ GRAFİĞİ"));
    QCOMPARE(w.degerler().nakit[2].toMoneyText(), QStringLiteral("50,00"));
    QCOMPARE(w.degerler().kart[11].toMoneyText(), QStringLiteral("7,00"));
    // The bars carry the same values, cash green and card dark red.
    const QList<QAbstractSeries *> seriler = w.MSChart1->chart()->series();
    QCOMPARE(seriler.size(), 1);
    auto *cubuk = qobject_cast<QBarSeries *>(seriler.first());
    QVERIFY(cubuk);
    QCOMPARE(cubuk->barSets().size(), 2);
    QCOMPARE(cubuk->barSets().at(0)->label(), QStringLiteral("NAKİT SATIŞ"));
    QCOMPARE(cubuk->barSets().at(0)->color(), QColor(0, 255, 0));
    QCOMPARE(cubuk->barSets().at(1)->color(), QColor(192, 0, 0));
    // Set 0 is cash, so index 11 is the December cash of 1.000,50.
    QCOMPARE(cubuk->barSets().at(0)->at(11), 1000.5);
    QCOMPARE(cubuk->barSets().at(1)->at(0), 50.25);
    // Another year without sales: zeros everywhere, the title follows the year.
    secenegiSec(w.yilcmb, QStringLiteral("2023"));
    w.Button4->click();
    QCOMPARE(w.baslik(), QStringLiteral("2023 YILI SATIŞ GRAFİĞİ"));
    QCOMPARE(metinler(w.degerler().nakit), QStringList(12, QStringLiteral("0,00")));
    QVERIFY((*m_platform)->boxes.isEmpty());
}

// Bars put both payment kinds in one series; every other kind draws two series.
void TestGrafikRapor::turler_data()
{
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("seri"); // class of the series drawn
    QTest::addColumn<int>("seriSayisi");
    QTest::newRow("3B ÇUBUK") << "3B ÇUBUK"
                              << "QBarSeries" << 1;
    QTest::newRow("2B ÇUBUK") << "2B ÇUBUK"
                              << "QBarSeries" << 1;
    QTest::newRow("3B ÇİZGİ") << "3B ÇİZGİ"
                              << "QLineSeries" << 2;
    QTest::newRow("2B ÇİZGİ") << "2B ÇİZGİ"
                              << "QLineSeries" << 2;
    QTest::newRow("3B BÖLGESEL") << "3B BÖLGESEL"
                                 << "QAreaSeries" << 2;
    QTest::newRow("2B BÖLGESEL") << "2B BÖLGESEL"
                                 << "QAreaSeries" << 2;
    QTest::newRow("2B ELMA DİLİMİ") << "2B ELMA DİLİMİ"
                                    << "QPieSeries" << 2;
}

// The window is sized and shown so that the grabbed picture has a usable size.
void TestGrafikRapor::turler()
{
    QFETCH(QString, tur);
    QFETCH(QString, seri);
    QFETCH(int, seriSayisi);
    fikstur();
    grafikrapor w;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1100, 700);
    w.show();
    secenegiSec(w.yilcmb, QStringLiteral("2025"));
    secenegiSec(w.Combo3, tur);
    // Choosing a kind changes nothing until the chart is drawn.
    QCOMPARE(w.tur(), int(grafikrapor::Cubuk));
    w.Button4->click();
    QCOMPARE(w.tur(), w.Combo3->currentData().toInt());
    const QList<QAbstractSeries *> seriler = w.MSChart1->chart()->series();
    QCOMPARE(seriler.size(), seriSayisi);
    for (QAbstractSeries *s : seriler)
        QCOMPARE(QString::fromLatin1(s->metaObject()->className()), seri);
    // The first series is cash: twelve slices, with slice 11 labelled ARALIK holding 1000.5.
    if (auto *pasta = qobject_cast<QPieSeries *>(seriler.first())) {
        QCOMPARE(pasta->count(), 12);
        QCOMPARE(pasta->slices().at(11)->label(), QStringLiteral("ARALIK"));
        QCOMPARE(pasta->slices().at(11)->value(), 1000.5);
    }
    if (auto *cizgi = qobject_cast<QLineSeries *>(seriler.first()))
        QCOMPARE(cizgi->at(2).y(), 50.0);
    // The last series is card, so the December point of its upper line is 7.
    if (auto *alan = qobject_cast<QAreaSeries *>(seriler.last()))
        QCOMPARE(alan->upperSeries()->at(11).y(), 7.0);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int kod = w.Combo3->currentData().toInt();
    // Each picture is named after the kind's code so the images do not overwrite each other.
    QVERIFY(w.grab().save(testOutputPath(QStringLiteral("grafikrapor_%1.png").arg(kod))));
    // Drawing again frees what was drawn before, the lines an area is filled between too.
    QList<QPointer<QObject>> onceki;
    for (QAbstractSeries *s : seriler) {
        onceki << s;
        if (auto *alan = qobject_cast<QAreaSeries *>(s))
            onceki << alan->upperSeries() << alan->lowerSeries();
    }
    w.Button4->click();
    for (const QPointer<QObject> &o : onceki)
        QVERIFY(o.isNull());
}

// Kinds whose drawing has an axis. The pie kind is left out.
void TestGrafikRapor::eksiAy_data()
{
    QTest::addColumn<QString>("tur");
    QTest::newRow("bars") << "2B ÇUBUK";
    QTest::newRow("lines") << "2B ÇİZGİ";
    QTest::newRow("areas") << "2B BÖLGESEL";
}

// Cash for May 2023 is -80 and card is 20, so the chart must show a value below zero.
void TestGrafikRapor::eksiAy()
{
    QFETCH(QString, tur);
    // May 2023 adds up below zero in cash; the card sale of the month stays above.
    mayisSatislari(QStringLiteral("-80,00"), QStringLiteral("20,00"));
    grafikrapor w;
    secenegiSec(w.yilcmb, QStringLiteral("2023"));
    secenegiSec(w.Combo3, tur);
    w.Button4->click();
    QCOMPARE(w.degerler().nakit[4].toMoneyText(), QStringLiteral("-80,00"));
    QChart *chart = w.MSChart1->chart();
    const QList<QAbstractAxis *> yler = chart->axes(Qt::Vertical);
    QCOMPARE(yler.size(), 1);
    auto *y = qobject_cast<QValueAxis *>(yler.first());
    QVERIFY(y);
    // The axis reaches below the month and above the card sale, 0 between them.
    QVERIFY2(y->min() <= -80.0 && y->max() >= 20.0,
             qPrintable(QStringLiteral("%1..%2").arg(y->min()).arg(y->max())));
    const QAbstractSeries *ilk = chart->series().first();
    // Only the branch that matches the drawn kind runs.
    if (auto *cubuk = qobject_cast<const QBarSeries *>(ilk))
        QCOMPARE(cubuk->barSets().at(0)->at(4), -80.0);
    if (auto *cizgi = qobject_cast<const QLineSeries *>(ilk))
        QCOMPARE(cizgi->at(4).y(), -80.0);
    if (auto *alan = qobject_cast<const QAreaSeries *>(ilk)) {
        // Filled between the line and 0, not down to the bottom of the chart.
        QCOMPARE(alan->upperSeries()->at(4).y(), -80.0);
        QVERIFY(alan->lowerSeries());
        QCOMPARE(alan->lowerSeries()->at(4).y(), 0.0);
    }
}

// The box check after drawing counts only what this click raised.
void TestGrafikRapor::okunamayanAy()
{
    // May 2023's cash line holds an amount another program stored past the range: the month has no
    // sum, draws no bar, a box says so and the chart is not printed; the card sale stands.
    mayisSatislari(QStringLiteral("922.337.203.685.477,9999"), QStringLiteral("20,00"));
    grafikrapor w;
    secenegiSec(w.yilcmb, QStringLiteral("2023"));
    secenegiSec(w.Combo3, QStringLiteral("2B ÇUBUK"));
    (*m_platform)->boxes.clear();
    w.Button4->click();
    QVERIFY(w.degerler().nakit[4].overflowed());
    QCOMPARE(w.degerler().kart[4].toMoneyText(), QStringLiteral("20,00"));
    auto *cubuk = qobject_cast<const QBarSeries *>(w.MSChart1->chart()->series().first());
    QVERIFY(cubuk);
    // The month without a sum draws as 0, while card's 20 is kept.
    QCOMPARE(cubuk->barSets().at(0)->at(4), 0.0);
    QCOMPARE(cubuk->barSets().at(1)->at(4), 20.0);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("SAYI ÇOK BÜYÜK")),
             qPrintable((*m_platform)->lastBoxText()));
    // Printing afterwards adds a second box and starts no program.
    w.Button1->click();
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY2((*m_platform)->lastBoxText().endsWith(QStringLiteral("DÖKÜM ALINMADI.")),
             qPrintable((*m_platform)->lastBoxText()));
    QVERIFY((*m_platform)->started.isEmpty());
}

// The company name given to the window is printed in Memo1 and the drawn title in Memo3.
void TestGrafikRapor::dokum()
{
    fikstur();
    grafikrapor w(QStringLiteral("KÖŞE BAKKAL"));
    w.resize(1000, 650);
    secenegiSec(w.yilcmb, QStringLiteral("2025"));
    w.Button4->click();
    // A year chosen afterwards is not drawn: the print shows the chart on screen.
    secenegiSec(w.yilcmb, QStringLiteral("2024"));
    // Prints after 2024 is chosen but not drawn, so the title and picture still belong to 2025.
    w.Button1->click();
    QVERIFY((*m_platform)->boxes.isEmpty());
    const rapor::HazirRapor r = onizlenen();
    QCOMPARE(r.sayfalar.size(), 1);
    QString baslik, firma;
    QImage resim;
    for (const rapor::HazirOge &o : r.sayfalar.at(0).ogeler) {
        if (o.ad == QLatin1String("Memo3"))
            baslik = o.metin;
        else if (o.ad == QLatin1String("Memo1"))
            firma = o.metin;
        else if (o.ad == QLatin1String("Picture1"))
            resim = o.resim;
    }
    QCOMPARE(baslik, QStringLiteral("2025 YILI SATIŞ GRAFİĞİ"));
    QCOMPARE(firma, QStringLiteral("KÖŞE BAKKAL"));
    QVERIFY(!resim.isNull());
    // The printed picture has the size of the window's own chart image.
    QCOMPARE(resim.size(), w.resim().size());
    QVERIFY(rapor::sayfaResmi(r.sayfalar.at(0), 50).save(testOutputPath(QStringLiteral("rapor_grafik.png"))));
}

// The template file is removed from the folder before printing.
void TestGrafikRapor::dokumSablonYoksa()
{
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("rapor_grafik.fr3"))));
    grafikrapor w;
    secenegiSec(w.yilcmb, QStringLiteral("2025"));
    // Prints without drawing first; the missing template gives one box and no started program.
    w.Button1->click();
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY((*m_platform)->lastBoxText().startsWith(QStringLiteral("GRAFİK YAZDIRILAMADI.")));
    QVERIFY((*m_platform)->started.isEmpty());
}

// Return in the year combo draws the chart, and Escape in the kind combo closes the window.
void TestGrafikRapor::tuslar()
{
    fikstur();
    grafikrapor w;
    w.show();
    secenegiSec(w.yilcmb, QStringLiteral("2025"));
    QTest::keyClick(w.yilcmb, Qt::Key_Return);
    QCOMPARE(w.baslik(), QStringLiteral("2025 YILI SATIŞ GRAFİĞİ"));
    QTest::keyClick(w.Combo3, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestGrafikRapor)
#include "tst_grafikrapor.moc"
