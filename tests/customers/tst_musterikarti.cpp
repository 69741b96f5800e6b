// The account card driven through its controls: the list with its colours, totals and the
// balance, the entry strip with the product lookup and its checks, edits and deletes, the
// balance stored on closing, the collection window, the notes window with due reminders, and the
// product chooser's hand-over into the card.

#include "chooser/urunseciniz.h"
#include "customers/hesap.h"
#include "customers/musteri.h"
#include "customers/musterikarti.h"
#include "customers/musterinotlarfrm.h"
#include "customers/musteritahsilatfrm.h"
#include "customers/satirmodeli.h"
#include "platform/scripted.h"
#include "tests/customers/musterikoy.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/penceretesti.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

using namespace musteriler;

namespace {

// Drives the customer account card window through its own widgets against a test database folder.
// It checks what the card shows, what it writes to MUSTERIDATA, MUSTERILER and MUSTERINOTLAR, and
// which message boxes it raises. Before each slot, init fixes the scripted platform's clock at
// Bugun 14:07:09 and seeds two customers. A test then writes movements with hareket, opens a card
// with kart and acts on it. The scripted platform is shared state: it records every box, answers
// questions from its answers queue and runs onModal on each modal dialog, so a test sets onModal
// before the click that opens one.
const QDate Bugun(2024, 5, 15);

// Sends each character as its own key click, with Key_unknown and the character as the event text.
// A box's key filter and length checks therefore see typed input, as they would from the keyboard.
// setText goes around them, and amountsPastTheRange relies on that to reach the range check
// directly.
inline void yaz(QWidget *w, const QString &metin)
{
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Writes one movement for the customer whose auto id is cari straight into storage, without the
// card. Product name, unit, quantity 1 and purchase price are fixed, and the same figure serves as
// price and amount. tutar and tarih are stored as given, so "1.000" is a thousand and a date after
// Bugun is a future movement. The default code "869" is what editRules later expects to see loaded
// into the strip.
void hareket(const TestFolder &f, qint64 cari, const QString &tip, const QString &tutar, const QString &tarih,
             const QString &kod = QStringLiteral("869"))
{
    // Types that duzenlenebilir accepts get SatisAlis, all others Nakit. This matches what the
    // card's strip stores (SATIS-ALIS) and what the collection window stores (NAKIT), as the
    // stored-row checks below show.
    f.yaz(satiryazici::MusteriHareketi{.islemtipi = tip,
                                       .urunkodu = kod,
                                       .urunadi = QStringLiteral("ÇAY"),
                                       .birimi = QStringLiteral("ADET"),
                                       .miktar = QStringLiteral("1"),
                                       .fiyat = tutar,
                                       .alisfiyati = QStringLiteral("1,00"),
                                       .tutar = tutar,
                                       .islemtarihi = tarih,
                                       .aciklama = QStringLiteral("NOT"),
                                       .islemid = duzenlenebilir(tip) ? SatisAlis : Nakit,
                                       .cariotokod = QString::number(cari),
                                       .adisoyadi = QStringLiteral("ALİ")});
}

} // namespace

// Each private slot is one Qt Test case, run after init. A slot with a _data twin runs once for
// each row that twin adds, fetching its columns with QFETCH.
class TestMusteriKarti : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listColoursTotalsAndBalance();
    void captionAndCustomerName();
    void balanceStoredOnEveryWayOut_data();
    void balanceStoredOnEveryWayOut();
    void entryStripLookupAndStore();
    void purchaseTypeTakesPurchasePrice();
    void unknownCodeStoresNoPurchasePrice_data();
    void unknownCodeStoresNoPurchasePrice();
    void emptyCodeWarnsOncePerFocusChange();
    void stripChecksInOrder();
    void answeringNoStoresNothingAndClears();
    void editRules();
    void deleteAsksAndReloads_data();
    void deleteAsksAndReloads();
    void keys();
    void collectionWindow();
    void collectionRefusesZeroAndNo();
    void amountsPastTheRange_data();
    void amountsPastTheRange();
    void typedAmountsStayInRange();
    void scanIntoANumberBox_data();
    void scanIntoANumberBox();
    void amountBoxShowsWholeFigure_data();
    void amountBoxShowsWholeFigure();
    void notesWindowAndDueReminders();
    void chooserHandsOverIntoCard();
    void screenshot();

private:
    // Opens and shows a card for the customer with the given auto id; the caller owns the window.
    std::unique_ptr<musterikarti> kart(qint64 cari);
    // Auto id of the customer with full contact details; most tests open this customer's card.
    qint64 m_ali = 0;
    // Auto id of a second customer with the same code and name as m_ali. It shows that lists,
    // balances and reminders go by this id, not by code or name.
    qint64 m_veli = 0;
};

// Runs before every slot, so each test starts from the base fixture, a fixed clock and the same
// two customers.
void TestMusteriKarti::init()
{
    PencereTesti::init();
    // If the base init failed, the rest of this setup is skipped, so the test reports that failure
    // alone.
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(Bugun, QTime(14, 7, 9));
    // The clock is set first, so every stored time of day is 14:07:09 and the card's today is
    // Bugun. Among m_ali's contact fields, the first (111) shows in evteltxt. The last, a two-line
    // address, shows in adrestxt and is copied into each stored row's adres column.
    m_ali = musteriKoy(
        *m_folder, QStringLiteral("12"), QStringLiteral("ALİ"), QStringLiteral("0"), QStringLiteral("TOPTAN"),
        {"111", "222", "333", "ali@ornek.com", "ALİ GIDA", "KADIKÖY", "987", "MODA CAD.\nKADIKÖY"});
    // Same code and name with default details: only the returned auto id tells this customer from
    // m_ali.
    m_veli = musteriKoy(*m_folder, QStringLiteral("12"), QStringLiteral("ALİ"));
}

// Reads the customer from a fresh connection and passes the record to musteriyiYaz before the
// window is shown. The returned unique_ptr destroys the card when the test's variable goes out of
// scope. MusteriOku's result is dereferenced unchecked, so cari must be an id that init seeded.
std::unique_ptr<musterikarti> TestMusteriKarti::kart(qint64 cari)
{
    auto vb = m_folder->connect();
    auto k = std::make_unique<musterikarti>();
    k->musteriyiYaz(*MusteriOku(*vb, cari));
    k->show();
    return k;
}

// Seeds one movement of each kind, a sale dated tomorrow and one row for m_veli. It then checks
// list order, colours, the four totals and the balance, and how a Button6 date range narrows the
// list but not the balance.
void TestMusteriKarti::listColoursTotalsAndBalance()
{
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("100"), QStringLiteral("01.05.2024 10:00:00"));
    hareket(*m_folder, m_ali, AlisIslemi, QStringLiteral("30"), QStringLiteral("02.05.2024 10:00:00"));
    hareket(*m_folder, m_ali, TahsilatAl, QStringLiteral("50"), QStringLiteral("03.05.2024 10:00:00"));
    // Dated today at 23:59, this debt still counts: the range and the balance compare dates, not
    // times.
    hareket(*m_folder, m_ali, BorcEkle, QStringLiteral("20"), QStringLiteral("15.05.2024 23:59:00"));
    // Dated tomorrow and written with a thousands point. If it leaked into any total it would show
    // as 1.000,00.
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("1.000"), QStringLiteral("16.05.2024 08:00:00"));
    // Same name and code, another customer.
    hareket(*m_folder, m_veli, SatisIslemi, QStringLiteral("7"), QStringLiteral("02.05.2024 10:00:00"));

    auto k = kart(m_ali);
    // On opening, the start picker stands at 01.01.2000 and the end picker at today.
    QCOMPARE(k->DTPicker2->date(), QDate(2000, 1, 1));
    QCOMPARE(k->DTPicker3->date(), Bugun);
    // Newest first: the debt of the 15th leads and the sale of the 1st closes the list. Tomorrow's
    // sale lies past the end date and is not listed.
    QCOMPARE(sutun(k->model, 0), (QStringList{"BORC EKLE", "TAHSILAT AL", "ALIS ISLEMI", "SATIS ISLEMI"}));
    // Column 6 holds each amount formatted with two decimals, whether it was written as "100" or
    // "1.000".
    QCOMPARE(sutun(k->model, 6), (QStringList{"20,00", "50,00", "30,00", "100,00"}));
    // Colours by kind on the first nine columns; "Alış Fiyatı" and an added debt keep the list's own.
    auto renk = [&](int r, int c) { return k->model->index(r, c).data(Qt::ForegroundRole).value<QColor>(); };
    // Row 3, the sale, is black. Row 2, the purchase, is blue in column 8. Row 1, the collection,
    // is dark red in column 5 but has no colour of its own in column 9. Row 0, the added debt, has
    // none.
    QCOMPARE(renk(3, 0), QColor(Qt::black));
    QCOMPARE(renk(2, 8), QColor(0, 0, 255));
    QCOMPARE(renk(1, 5), QColor(192, 0, 0)); // red that reads on white
    QVERIFY(!renk(1, 9).isValid());
    QVERIFY(!renk(0, 0).isValid());
    QCOMPARE(k->satistoplamlbl->text(), QStringLiteral("100,00"));
    QCOMPARE(k->alistoplamlbl->text(), QStringLiteral("30,00"));
    QCOMPARE(k->tahsilattoplamlbl->text(), QStringLiteral("50,00"));
    QCOMPARE(k->borctoplamlbl->text(), QStringLiteral("20,00"));
    // The balance is the customer's account up to today: tomorrow's sale is in no total and not
    // in the balance, which is what SQL over the stored rows up to today gives.
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("40,00"));
    // The same 40,00 recomputed in SQL from the stored rows up to today. Sales and added debts
    // count plus and every other kind minus: 100 + 20 − 30 − 50 = 40. The figure is passed through
    // Decimal so it compares in the card's money format.
    QCOMPARE(k->sonbakiyesilbl->text(),
             Decimal::parse(
                 m_folder->value(QStringLiteral("SELECT replace(printf('%.2f', sum(CASE WHEN islemtipi IN "
                                                "('SATIS ISLEMI', 'BORC EKLE') THEN 1 ELSE -1 END * "
                                                "cdbl(tutar))), '.', ',') FROM MUSTERIDATA WHERE "
                                                "cariotokod = ? AND datevalue(islemtarihi) <= datevalue(?)"),
                                 {QString::number(m_ali), Bugun.toString(QStringLiteral("dd.MM.yyyy"))}))
                 ->toMoneyText());

    // A narrowed range changes the list and the totals, never the balance.
    k->DTPicker2->setDate(QDate(2024, 5, 2));
    // Button6 applies the pickers. With both on 02.05 only the purchase remains, so the sale total
    // drops to 0,00 while the balance keeps 40,00.
    k->DTPicker3->setDate(QDate(2024, 5, 2));
    k->Button6->click();
    QCOMPARE(sutun(k->model, 0), QStringList{"ALIS ISLEMI"});
    QCOMPARE(k->satistoplamlbl->text(), QStringLiteral("0,00"));
    QCOMPARE(k->alistoplamlbl->text(), QStringLiteral("30,00"));
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("40,00"));
    // Tick all, untick all.
    k->tumunusec->click();
    // tumunusec ticks every listed row, here the single purchase, and isaretliSatirlar returns the
    // ticked ones. tumunubirak clears them all.
    QCOMPARE(k->model->isaretliSatirlar().size(), 1);
    k->tumunubirak->click();
    QVERIFY(k->model->isaretliSatirlar().isEmpty());
    // A start after the end lists nothing.
    k->DTPicker2->setDate(QDate(2024, 5, 3));
    // A start of 03.05 after an end of 02.05 lists nothing rather than swapping the dates, and the
    // debt total falls to 0,00 with the list.
    k->Button6->click();
    QCOMPARE(k->model->rowCount(), 0);
    QCOMPARE(k->borctoplamlbl->text(), QStringLiteral("0,00"));

    // The other customer sees only its own row.
    auto v = kart(m_veli);
    // m_veli has the same code and name as m_ali, yet sees only its own 7,00 row and balance.
    QCOMPARE(sutun(v->model, 6), QStringList{"7,00"});
    QCOMPARE(v->sonbakiyesilbl->text(), QStringLiteral("7,00"));
}

void TestMusteriKarti::captionAndCustomerName()
{
    // The name label sits outside Picture4, the identity panel, which stays hidden until Button7
    // is pressed.
    auto k = kart(m_ali);
    QCOMPARE(k->windowTitle(), QStringLiteral("MÜŞTERİ HESAP KARTI"));
    // Whose card it is stays in sight, beside the totals, not only in the hidden identity panel.
    QVERIFY(k->musteriadilbl->isVisible());
    QCOMPARE(k->musteriadilbl->text(), QStringLiteral("ALİ"));
    QVERIFY(!k->Picture4->isVisible());
}

void TestMusteriKarti::balanceStoredOnEveryWayOut_data()
{
    // Four ways out of the card. The last enters edit mode first, so Esc must still close the card
    // and store the balance, not only leave the edit.
    QTest::addColumn<QString>("nasil");
    QTest::newRow("Kapat") << "kapat";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
    QTest::newRow("Esc while editing") << "duzenle";
}

// Whatever the way out, MUSTERILER.sonbakiye receives the account's balance up to today, not the
// balance of the listed range. Here that is −1250 + 0,5 = −1.249,50, with tomorrow's 99 left out.
void TestMusteriKarti::balanceStoredOnEveryWayOut()
{
    QFETCH(QString, nasil);
    hareket(*m_folder, m_ali, TahsilatAl, QStringLiteral("1250"), QStringLiteral("01.05.2024 10:00:00"));
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("0,5"), QStringLiteral("14.05.2024 10:00:00"));
    // Dated tomorrow: not in today's stored balance.
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("99"), QStringLiteral("16.05.2024 09:00:00"));
    auto k = kart(m_ali);
    // Narrowed to one day: the stored balance is still the whole account's up to today.
    k->DTPicker2->setDate(QDate(2024, 5, 14));
    k->Button6->click();
    // Each branch leaves the card one way. Esc is sent to the quantity box, so the key reaches the
    // card from an ordinary input box.
    if (nasil == QLatin1String("kapat"))
        k->Button8->click();
    else if (nasil == QLatin1String("esc"))
        QTest::keyClick(k->miktartxt, Qt::Key_Escape);
    else if (nasil == QLatin1String("close"))
        k->close();
    else {
        // The one-day list holds only the 14.05 sale, an editable type, so Button4 loads it and
        // switches the mode label to DUZENLE.
        k->ListView1->setCurrentIndex(k->model->index(0, 0));
        k->Button4->click();
        QCOMPARE(k->hangiislemlbl->text(), QStringLiteral("DUZENLE"));
        QTest::keyClick(k->miktartxt, Qt::Key_Escape);
    }
    // Every way leaves the window hidden. The stored count of 3 then shows the half-done edit
    // wrote no row.
    QVERIFY(!k->isVisible());
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT sonbakiye FROM MUSTERILER WHERE otokod_cari = ?"), {m_ali}),
        QStringLiteral("-1.249,50"));
    // The edit was dropped.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("3"));
}

// Walks one sale through the entry strip. It covers the defaults, the lookup on leaving the code
// box, the amount as quantity times price, the key filter, the single confirmation, the stored row
// and the reset afterwards.
void TestMusteriKarti::entryStripLookupAndStore()
{
    // The lookup fills in the sale price 2,00 and the purchase price 1,25 given here.
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("2,00"),
                         QStringLiteral("10"), QStringLiteral("1,25"));
    auto k = kart(m_ali);
    // Focus and key tests wait until the card's window is active, since focus-in and focus-out
    // events reach only the active window. The lookup on leaving the box depends on them.
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    QCOMPARE(k->islemtipicmb->currentText(), SatisIslemi);
    QCOMPARE(k->birimicmb->currentText(), QStringLiteral("ADET"));
    QCOMPARE(k->tutartxt->text(), QStringLiteral("0,00"));
    k->urunkodutxt->setFocus();
    yaz(k->urunkodutxt, QStringLiteral("8690001"));
    // Leaving the box looks the product up.
    QTest::keyClick(k->urunkodutxt, Qt::Key_Tab);
    QCOMPARE(k->urunaditxt->text(), QStringLiteral("ÇAY 500 G"));
    QCOMPARE(k->fiyattxt->text(), QStringLiteral("2,00"));
    QCOMPARE(k->alisfiyattxt->text(), QStringLiteral("1,25"));
    k->miktartxt->setFocus();
    // selectAll first, so the typed 1,5 replaces the strip's default quantity 1 instead of being
    // appended to it.
    k->miktartxt->selectAll();
    yaz(k->miktartxt, QStringLiteral("1,5"));
    // The amount follows the quantity as it is typed: 1,5 × 2,00 = 3,00.
    QCOMPARE(k->tutartxt->text(), QStringLiteral("3,00"));
    // Key filter: no second comma, no minus, no point, no letter.
    yaz(k->miktartxt, QStringLiteral(",-.a"));
    QCOMPARE(k->miktartxt->text(), QStringLiteral("1,5"));
    k->DTPicker1->setDate(QDate(2024, 5, 14));
    k->aciklamatxt->setPlainText(QStringLiteral("istanbul teslim"));
    // Button1 asks its question once. With nothing queued in answers the question is accepted, and
    // the row is stored.
    k->Button1->click();
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().text, QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?"));
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("DİKKAT!"));
    // In the stored row, the date comes from DTPicker1 and the time of day from the fixed clock.
    // The note is uppercased with the Turkish dotted İ, and cari_kodu and adres are copied from
    // the customer record.
    QCOMPARE(
        m_folder
            ->rows(QStringLiteral("SELECT islemtipi, urunkodu, urunadi, birimi, miktar, fiyat, alisfiyati, "
                                  "tutar, islemtarihi, aciklama, islemid, cariotokod, cari_kodu, adres FROM "
                                  "MUSTERIDATA"))
            .value(0),
        (QStringList{"SATIS ISLEMI", "8690001", "ÇAY 500 G", "ADET", "1,5", "2,00", "1,25", "3,00",
                     "14.05.2024 14:07:09", "İSTANBUL TESLİM", "SATIS-ALIS", QString::number(m_ali), "12",
                     "MODA CAD.\nKADIKÖY"}));
    // The strip is cleared, the list and the balance reloaded.
    QCOMPARE(k->urunkodutxt->text(), QString());
    QCOMPARE(k->alisfiyattxt->text(), QString());
    // The quantity returns to 1 and the date to today, while the amount box is left empty rather
    // than showing 0,00.
    QCOMPARE(k->miktartxt->text(), QStringLiteral("1"));
    QCOMPARE(k->tutartxt->text(), QString());
    QCOMPARE(k->DTPicker1->date(), Bugun);
    QCOMPARE(sutun(k->model, 4), QStringList{"1,5"});
    QCOMPARE(sutun(k->model, 5), QStringList{"2,00"});
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("3,00"));
}

// With the purchase type chosen before the lookup, fiyattxt receives the purchase price 1,25
// instead of the 2,00 sale price. Changing the type afterwards does not look the price up again.
void TestMusteriKarti::purchaseTypeTakesPurchasePrice()
{
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY"), QStringLiteral("2,00"),
                         QStringLiteral("10"), QStringLiteral("1,25"));
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    k->islemtipicmb->setCurrentText(AlisIslemi);
    k->urunkodutxt->setFocus();
    yaz(k->urunkodutxt, QStringLiteral("8690001"));
    QTest::keyClick(k->urunkodutxt, Qt::Key_Tab);
    QCOMPARE(k->fiyattxt->text(), QStringLiteral("1,25"));
    // Chosen after leaving the box: the price stays.
    k->islemtipicmb->setCurrentText(SatisIslemi);
    QCOMPARE(k->fiyattxt->text(), QStringLiteral("1,25"));
}

void TestMusteriKarti::unknownCodeStoresNoPurchasePrice_data()
{
    QTest::addColumn<QString>("once"); // what the strip held before the code no product has
    // Each row leaves a different strip state behind before the unknown code. The first is a fresh
    // card. The second has a found product's 1,25 in alisfiyattxt. The third has that product
    // already stored and the strip cleared.
    QTest::newRow("right after opening") << QString();
    QTest::newRow("a product found") << QStringLiteral("bulundu");
    QTest::newRow("a line entered") << QStringLiteral("satir");
}

// In all three states, a line for a code no product has stores 0,00 as its purchase price. It is
// neither the 1,25 left from the earlier lookup nor an empty text.
void TestMusteriKarti::unknownCodeStoresNoPurchasePrice()
{
    QFETCH(QString, once);
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY"), QStringLiteral("2,00"),
                         QStringLiteral("10"), QStringLiteral("1,25"));
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    // Types a code over whatever the box holds and then Tabs out, which is what triggers the
    // lookup.
    const auto kodYaz = [&](const QString &kod) {
        k->urunkodutxt->setFocus();
        k->urunkodutxt->selectAll();
        yaz(k->urunkodutxt, kod);
        QTest::keyClick(k->urunkodutxt, Qt::Key_Tab);
    };
    if (!once.isEmpty()) {
        kodYaz(QStringLiteral("8690001"));
        QCOMPARE(k->alisfiyattxt->text(), QStringLiteral("1,25"));
    }
    if (once == QLatin1String("satir")) {
        k->Button1->click();
        QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM MUSTERIDATA")), QStringLiteral("1"));
    }
    // A code no product has: name and price are the user's, and the line stores no purchase
    // price of another product, nor an empty one.
    kodYaz(QStringLiteral("ELDEN"));
    // After a found product the name box may still hold text. A name is typed only when the box is
    // empty, so Button1's name check passes in every row.
    if (k->urunaditxt->text().isEmpty())
        yaz(k->urunaditxt, QStringLiteral("ELDEN SATIŞ"));
    k->fiyattxt->setText(QStringLiteral("5"));
    k->Button1->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT urunkodu || '|' || alisfiyati FROM MUSTERIDATA "
                                            "ORDER BY otokod DESC LIMIT 1")),
             QStringLiteral("ELDEN|0,00"));
}

// Leaving the code box empty warns once, under the title UYARI, and moves the focus to Button13,
// the "..." chooser button.
void TestMusteriKarti::emptyCodeWarnsOncePerFocusChange()
{
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    k->urunkodutxt->setFocus();
    QTest::keyClick(k->urunkodutxt, Qt::Key_Tab);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{"LÜTFEN ÜRÜN KODU YAZIN VEYA ÜRÜN SEÇİN"});
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k->Button13));
    // A click on "..." asks nothing: that is the way to choose a product.
    k->urunkodutxt->setFocus();
    // Clicking "..." from the code box opens one modal, the chooser, and adds no second warning to
    // the single box already shown.
    QTest::mouseClick(k->Button13, Qt::LeftButton);
    QCOMPARE((*m_platform)->modalCount, 1);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    // Another window taking the focus is no leaving of the box.
    k->urunkodutxt->setFocus();
    // A separate top-level window taking activation draws the focus away from the code box without
    // any warning.
    QWidget baska;
    baska.show();
    baska.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&baska));
    QCOMPARE((*m_platform)->boxes.size(), 1);
}

// Button1 checks the name before the quantity. With only the quantity missing, it asks for the
// quantity; once the name is cleared as well, it asks for the name. Each warning puts the focus on
// the box it names, and nothing is stored or cleared.
void TestMusteriKarti::stripChecksInOrder()
{
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    k->urunkodutxt->setText(QStringLiteral("X"));
    k->urunaditxt->setText(QStringLiteral("ELDEN ÜRÜN"));
    k->miktartxt->clear();
    k->fiyattxt->setText(QStringLiteral("5"));
    // An empty quantity makes the amount a bare 0, not 0,00.
    QCOMPARE(k->tutartxt->text(), QStringLiteral("0"));
    k->Button1->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("LÜTFEN MİKTARI YAZINIZ"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k->miktartxt));
    k->urunaditxt->clear();
    k->Button1->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("LÜTFEN ÜRÜN ADI YAZINIZ"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k->urunaditxt));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("0"));
    // The strip is left as it was.
    QCOMPARE(k->urunkodutxt->text(), QStringLiteral("X"));
}

// Answering No to the confirmation stores nothing, yet still clears the strip. A failed check, as
// in stripChecksInOrder, leaves the strip as it was.
void TestMusteriKarti::answeringNoStoresNothingAndClears()
{
    auto k = kart(m_ali);
    k->urunkodutxt->setText(QStringLiteral("X"));
    k->urunaditxt->setText(QStringLiteral("A"));
    k->fiyattxt->setText(QStringLiteral("5"));
    (*m_platform)->answers.enqueue(platform::Answer::No);
    k->Button1->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("0"));
    QCOMPARE(k->urunkodutxt->text(), QString());
    QCOMPARE(k->fiyattxt->text(), QString());
}

void TestMusteriKarti::editRules()
{
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("10,00"), QStringLiteral("01.05.2024 09:30:15"));
    hareket(*m_folder, m_ali, TahsilatAl, QStringLiteral("5"), QStringLiteral("02.05.2024 10:00:00"));
    auto k = kart(m_ali);
    // A collection cannot be edited here.
    k->ListView1->setCurrentIndex(k->model->index(0, 0));
    k->Button4->click();
    // Only sales and purchases can be edited here. The collection is refused, and the mode label
    // stays KAYIT.
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("Düzeltme işlemi ALIŞ VE SATIŞ İŞLEMİ için yapılabilir."));
    QCOMPARE(k->hangiislemlbl->text(), QStringLiteral("KAYIT"));
    // The sale: loaded into the strip, three buttons off.
    k->ListView1->setCurrentIndex(k->model->index(1, 0));
    k->Button4->click();
    QCOMPARE(k->hangiislemlbl->text(), QStringLiteral("DUZENLE"));
    // The sale's seeded code, amount and date are loaded into the strip. Button3, Button4 and
    // Button5, which open the collection window, edit and delete, are disabled for the length of
    // the edit.
    QCOMPARE(k->urunkodutxt->text(), QStringLiteral("869"));
    QCOMPARE(k->tutartxt->text(), QStringLiteral("10,00"));
    QCOMPARE(k->DTPicker1->date(), QDate(2024, 5, 1));
    QVERIFY(!k->Button3->isEnabled() && !k->Button4->isEnabled() && !k->Button5->isEnabled());
    // No: nothing changes, the mode ends.
    k->miktartxt->setText(QStringLiteral("3"));
    (*m_platform)->answers.enqueue(platform::Answer::No);
    // Answering No leaves the row untouched, ends edit mode and re-enables the three buttons.
    k->Button1->click();
    QCOMPARE(k->hangiislemlbl->text(), QStringLiteral("KAYIT"));
    QVERIFY(k->Button3->isEnabled() && k->Button4->isEnabled() && k->Button5->isEnabled());
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT tutar FROM MUSTERIDATA WHERE islemtipi = 'SATIS ISLEMI'")),
        QStringLiteral("10,00"));
    // Yes: the row is rewritten; its time of day, customer and copy stay.
    k->ListView1->setCurrentIndex(k->model->index(1, 0));
    k->Button4->click();
    k->miktartxt->setText(QStringLiteral("3"));
    k->urunaditxt->setText(QStringLiteral("şeker"));
    k->DTPicker1->setDate(QDate(2024, 5, 4));
    k->Button1->click();
    QCOMPARE(
        m_folder
            ->rows(QStringLiteral("SELECT miktar, tutar, urunadi, islemtarihi, cariotokod, adisoyadi FROM "
                                  "MUSTERIDATA WHERE islemtipi = 'SATIS ISLEMI'"))
            .value(0),
        (QStringList{"3", "30,00", "ŞEKER", "04.05.2024 09:30:15", QString::number(m_ali), "ALİ"}));
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("25,00"));
    QCOMPARE(k->hangiislemlbl->text(), QStringLiteral("KAYIT"));
}

void TestMusteriKarti::deleteAsksAndReloads_data()
{
    // The delete question is the type, a space, the product code and then " SİLİNSİN Mİ?". With a
    // single-space code, that leaves three spaces before SİLİNSİN.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("soru");
    QTest::newRow("sale") << SatisIslemi << "SATIS ISLEMI 869 SİLİNSİN Mİ?";
    // A collection's product code is the blank the collection window stores.
    QTest::newRow("collection") << TahsilatAl << "TAHSILAT AL   SİLİNSİN Mİ?";
}

// Deletes the one listed row. The first click, answered No, keeps both rows; the question defaults
// to No and is titled DİKKAT!. The next click, with no queued answer, removes the row, and the
// card then returns to its defaults.
void TestMusteriKarti::deleteAsksAndReloads()
{
    QFETCH(QString, tip);
    QFETCH(QString, soru);
    hareket(*m_folder, m_ali, tip, QStringLiteral("1250,75"), QStringLiteral("02.05.2024 10:00:00"),
            duzenlenebilir(tip) ? QStringLiteral("869") : QStringLiteral(" "));
    // The 1,00 sale of 01.05 falls outside the narrowed range, so only the row under test is
    // listed and deleted.
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("1"), QStringLiteral("01.05.2024 10:00:00"));
    auto k = kart(m_ali);
    k->DTPicker2->setDate(QDate(2024, 5, 2));
    k->Button6->click();
    QCOMPARE(k->model->rowCount(), 1);
    (*m_platform)->answers.enqueue(platform::Answer::No);
    k->Button5->click();
    QCOMPARE((*m_platform)->lastBoxText(), soru);
    QVERIFY((*m_platform)->askedDefaultNo(soru));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("DİKKAT!"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("2"));
    k->Button5->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("1"));
    // The activation step ran: range back to its defaults.
    QCOMPARE(k->DTPicker2->date(), QDate(2000, 1, 1));
    // The default range lists the remaining sale again, and the balance is its 1,00 alone.
    QCOMPARE(k->model->rowCount(), 1);
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("1,00"));
    // Nothing listed: nothing to delete or edit.
    k->DTPicker3->setDate(QDate(2001, 1, 1));
    k->Button6->click();
    k->Button5->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SİLİNECEK İŞLEM YOK!"));
    k->Button4->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("DÜZELTİLECEK İŞLEM YOK!"));
}

void TestMusteriKarti::keys()
{
    // A double quote typed into the name is dropped. Return in the quantity box moves the focus on
    // without closing the card.
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    k->urunaditxt->setFocus();
    yaz(k->urunaditxt, QStringLiteral("a\"b"));
    QCOMPARE(k->urunaditxt->text(), QStringLiteral("ab"));
    k->miktartxt->setFocus();
    QTest::keyClick(k->miktartxt, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != k->miktartxt);
    QVERIFY(k->isVisible());
    // The identity panel.
    QVERIFY(!k->Picture4->isVisible());
    // Button7 shows the identity panel, filled from the customer record including the two-line
    // address; Image1 hides it again.
    k->Button7->click();
    QVERIFY(k->Picture4->isVisible());
    QCOMPARE(k->evteltxt->text(), QStringLiteral("111"));
    QCOMPARE(k->adrestxt->toPlainText(), QStringLiteral("MODA CAD.\nKADIKÖY"));
    k->Image1->click();
    QVERIFY(!k->Picture4->isVisible());
}

void TestMusteriKarti::collectionWindow()
{
    // 2.000 means two thousand. Narrowing the range to after 10.05 empties the list, so the later
    // row count shows the reload that followed.
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("2.000"), QStringLiteral("01.05.2024 10:00:00"));
    auto k = kart(m_ali);
    k->DTPicker2->setDate(QDate(2024, 5, 10));
    k->Button6->click();
    QCOMPARE(k->model->rowCount(), 0);
    int acilan = 0;
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *t = qobject_cast<musteritahsilatfrm *>(d);
        QVERIFY(t);
        ++acilan;
        QCOMPARE(t->islemtipicmb->currentText(), TahsilatAl);
        QCOMPARE(t->DTPicker1->date(), Bugun);
        t->tutartxt->setFocus();
        t->tutartxt->selectAll();
        // The key filter drops the second comma, the letter and the minus, so "1250,7,5a-" becomes
        // 1250,75.
        yaz(t->tutartxt, QStringLiteral("1250,7,5a-"));
        QCOMPARE(t->tutartxt->text(), QStringLiteral("1250,75"));
        // Dated yesterday, the collection is stored as 14.05.2024 with the fixed time of day. The
        // note is uppercased and the product code is a single space.
        t->DTPicker1->setDate(Bugun.addDays(-1));
        t->aciklamatxt->setPlainText(QStringLiteral("teslim edildi"));
        t->jcbutton1->click();
        QVERIFY(!t->isVisible());
    };
    k->Button3->click();
    QCOMPARE(acilan, 1);
    QCOMPARE(m_folder
                 ->rows(QStringLiteral("SELECT islemtipi, urunkodu, tutar, islemtarihi, aciklama, islemid, "
                                       "cariotokod, cari_kodu FROM MUSTERIDATA WHERE islemid = 'NAKIT'"))
                 .value(0),
             (QStringList{"TAHSILAT AL", " ", "1250,75", "14.05.2024 14:07:09", "TESLİM EDİLDİ", "NAKIT",
                          QString::number(m_ali), "12"}));
    // Its closing reactivated the card: defaults again, the collection in the list and totals.
    QCOMPARE(k->DTPicker2->date(), QDate(2000, 1, 1));
    // The reset range lists the sale and the collection, and the balance is 2.000 − 1.250,75 =
    // 749,25.
    QCOMPARE(k->model->rowCount(), 2);
    QCOMPARE(k->tahsilattoplamlbl->text(), QStringLiteral("1.250,75"));
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("749,25"));

    // An added debt.
    (*m_platform)->onModal = [&](QDialog *d) {
        // Return in the amount box confirms like jcbutton1. With no queued answer, the debt is
        // stored.
        auto *t = qobject_cast<musteritahsilatfrm *>(d);
        t->islemtipicmb->setCurrentText(BorcEkle);
        t->tutartxt->setText(QStringLiteral("0,75"));
        QTest::keyClick(t->tutartxt, Qt::Key_Return);
    };
    k->Button3->click();
    // An added debt counts plus: 749,25 + 0,75 = 750,00.
    QCOMPARE(k->borctoplamlbl->text(), QStringLiteral("0,75"));
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("750,00"));
}

void TestMusteriKarti::collectionRefusesZeroAndNo()
{
    // An empty amount warns and keeps the dialog open. A No to the question closes it without
    // storing, and Esc closes it with nothing stored either.
    auto k = kart(m_ali);
    QStringList kutular;
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *t = qobject_cast<musteritahsilatfrm *>(d);
        t->jcbutton1->click();
        QVERIFY(t->isVisible());
        kutular = (*m_platform)->boxTexts();
        t->tutartxt->setText(QStringLiteral("10"));
        (*m_platform)->answers.enqueue(platform::Answer::No);
        t->jcbutton1->click();
        QVERIFY(!t->isVisible());
    };
    k->Button3->click();
    QCOMPARE(kutular, QStringList{"LÜTFEN TUTARI YAZINIZ"});
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("0"));
    // Esc closes without storing.
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *t = qobject_cast<musteritahsilatfrm *>(d);
        t->tutartxt->setText(QStringLiteral("10"));
        QTest::keyClick(t->tutartxt, Qt::Key_Escape);
        QVERIFY(!t->isVisible());
    };
    k->Button3->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("0"));
}

void TestMusteriKarti::amountsPastTheRange_data()
{
    // Quantity and price as the boxes hold them (set as a paste or the lookup would); the stored
    // amount, or "" when the line is refused as too large.
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("tutar");
    QTest::newRow("100000000 × 9.999.999") << "100000000"
                                           << "9.999.999"
                                           << "";
    QTest::newRow("a 20-digit quantity") << "12345678901234567890"
                                         << "1"
                                         << "";
    QTest::newRow("a kuruş past the largest amount") << "2"
                                                     << "461168601842738,51"
                                                     << "";
    QTest::newRow("large and exact") << "300000"
                                     << "300000,55"
                                     << "90.000.165.000,00";
}

// Quantity and price are set directly, past the key filter, so only Button1's range check stands
// between them and storage. A refused line shows one box starting SAYI ÇOK BÜYÜK, returns the
// focus to the quantity and stores nothing. An accepted line is stored exactly as set, and its
// amount shows in the sale total.
void TestMusteriKarti::amountsPastTheRange()
{
    QFETCH(QString, miktar);
    QFETCH(QString, fiyat);
    QFETCH(QString, tutar);
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    k->urunkodutxt->setText(QStringLiteral("X"));
    k->urunaditxt->setText(QStringLiteral("ELDEN ÜRÜN"));
    k->miktartxt->setText(miktar);
    k->fiyattxt->setText(fiyat);
    QCOMPARE(k->tutartxt->text(), tutar);
    k->Button1->click();
    const QStringList kutular = (*m_platform)->boxTexts();
    // Exactly one box appears: the confirmation when the line is stored, or the refusal otherwise,
    // never both.
    QVERIFY2(kutular.size() == 1, qPrintable(kutular.join(QLatin1Char('|'))));
    if (tutar.isEmpty()) {
        QVERIFY2(kutular.first().startsWith(QStringLiteral("SAYI ÇOK BÜYÜK")), qPrintable(kutular.first()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k->miktartxt));
        QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("0"));
        QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("0,00"));
        return;
    }
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, fiyat, tutar FROM MUSTERIDATA")),
             (QVector<QStringList>{{miktar, fiyat, tutar}}));
    QCOMPARE(k->satistoplamlbl->text(), tutar);
}

void TestMusteriKarti::typedAmountsStayInRange()
{
    // The boxes take what keeps the amounts in range: seven characters of quantity and of price,
    // nine of a collection. Seven nines typed into each store exactly; a key past them (a barcode
    // scanned there) refuses the entry whole, never cut to the digits that fit.
    const QString yirmiDokuz(20, QLatin1Char('9'));
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    k->urunkodutxt->setText(QStringLiteral("X"));
    k->urunaditxt->setText(QStringLiteral("ELDEN ÜRÜN"));
    // In each box, twenty typed nines are refused with that box's own message. Return ends the
    // refused entry, leaving the box empty with the focus still in it. Seven nines are then typed,
    // which fits.
    for (MetinKutusu *kutu : {k->miktartxt, k->fiyattxt}) {
        kutu->setFocus();
        kutu->selectAll();
        yaz(kutu, yirmiDokuz);
        // The scanner's Enter ends the refused entry in the box; the focus stays.
        QTest::keyClick(kutu, Qt::Key_Return);
        QCOMPARE(kutu->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(kutu));
        yaz(kutu, QString(7, QLatin1Char('9')));
    }
    QCOMPARE(
        (*m_platform)->boxTexts(),
        (QStringList{"MİKTAR EN FAZLA 7 KARAKTER OLABİLİR; YAZILAN MİKTAR SİLİNDİ. (MİKTAR KUTUSUNA BARKOD "
                     "OKUTULMUŞ OLABİLİR.)",
                     "FİYAT EN FAZLA 7 KARAKTER OLABİLİR; YAZILAN FİYAT SİLİNDİ. (FİYAT KUTUSUNA BARKOD "
                     "OKUTULMUŞ OLABİLİR.)"}));
    (*m_platform)->boxes.clear();
    // 9.999.999 × 9.999.999 = 99.999.980.000.001, the largest amount typing into the strip can
    // give.
    QCOMPARE(k->tutartxt->text(), QStringLiteral("99.999.980.000.001,00"));
    k->Button1->click();
    // Only the confirmation appears, because the two refusal boxes were cleared just before
    // Button1.
    QCOMPARE((*m_platform)->boxTexts(), QStringList{"İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?"});
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, fiyat, tutar FROM MUSTERIDATA")),
             (QVector<QStringList>{{"9999999", "9999999", "99.999.980.000.001,00"}}));
    (*m_platform)->boxes.clear();
    // A collection: twenty digits put in whole (as the program may) are refused as too large,
    // never as "no amount"; typed, the box takes nine.
    QStringList kutular;
    (*m_platform)->onModal = [&](QDialog *d) {
        // Set whole, twenty digits reach the range check and are refused as too large. Typed, the
        // box's nine-character limit refuses them with its own message, which mid(1) takes after
        // the first box already collected.
        auto *t = qobject_cast<musteritahsilatfrm *>(d);
        t->tutartxt->setText(yirmiDokuz);
        t->jcbutton1->click();
        QVERIFY(t->isVisible());
        kutular = (*m_platform)->boxTexts();
        t->tutartxt->setFocus();
        t->tutartxt->selectAll();
        yaz(t->tutartxt, yirmiDokuz);
        QTest::keyClick(t->tutartxt, Qt::Key_Return);
        QVERIFY(t->isVisible());
        QCOMPARE(t->tutartxt->text(), QString());
        kutular << (*m_platform)->boxTexts().mid(1);
        yaz(t->tutartxt, QString(9, QLatin1Char('9')));
        t->jcbutton1->click();
        QVERIFY(!t->isVisible());
    };
    k->Button3->click();
    QCOMPARE(kutular.size(), 2);
    QVERIFY2(kutular.first().startsWith(QStringLiteral("SAYI ÇOK BÜYÜK")), qPrintable(kutular.first()));
    QCOMPARE(kutular.at(1), QStringLiteral("TUTAR EN FAZLA 9 KARAKTER OLABİLİR; YAZILAN TUTAR SİLİNDİ VE "
                                           "KAYDEDİLMEDİ. (TUTAR KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)"));
    // Nine nines are stored as typed, with no decimal part added.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT tutar FROM MUSTERIDATA WHERE islemid = 'NAKIT'")),
             QStringLiteral("999999999"));
    // 99.999.980.000.001 − 999.999.999 = 99.998.980.000.002: the balance keeps full precision at
    // this size.
    QCOMPARE(k->sonbakiyesilbl->text(), QStringLiteral("99.998.980.000.002,00"));
}

void TestMusteriKarti::scanIntoANumberBox_data()
{
    // A product's barcode scanned with its Enter into the quantity or the price box of the entry
    // strip (whose Enter goes on to the next box), or into the collection's amount (whose Enter
    // confirms it): refused with a box naming the product, taken out of the box, the focus kept
    // there, nothing stored. An amount no product has goes on as Enter does.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("kutu"); // empty: none
    // Builds a refusal text. %1 is the box's name and appears twice, %2 is the scanned code, %3 is
    // the product found under it, and %4 is the closing advice.
    const auto ret = [](const char *kutu, const char *kod, const char *urun, const char *yapilacak) {
        return QStringLiteral(
                   "%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE SİLİNDİ%4")
            .arg(QString::fromUtf8(kutu), QString::fromUtf8(kod), QString::fromUtf8(urun),
                 QString::fromUtf8(yapilacak));
    };
    // Advice for codes that cannot be a number the box takes: scan the product into the code box
    // instead.
    const char *okutun = "; ÜRÜNÜ ÜRÜN KODU KUTUSUNA OKUTUN.";
    QTest::newRow("quantity, letters and digits") << "miktartxt"
                                                  << "ABC123" << ret("MİKTAR", "ABC123", "KALEM", okutun);
    // A code that is a number may be the cashier's own: the box names the button that takes it.
    QTest::newRow("price, the weighed key")
        << "fiyattxt"
        << "2812345"
        << ret("FİYAT", "2812345", "BEYAZ PEYNİR", okutun) +
               QStringLiteral(" FİYAT 2812345 İSE YENİDEN YAZIP \"ONAYLA\" DÜĞMESİYLE ALIN.");
    // Four digits can be a real collection. The message ends with a plain full stop, followed by
    // how to take 1000 anyway with the confirm button.
    QTest::newRow("collection, four digits")
        << "tahsilat"
        << "1000"
        << ret("TUTAR", "1000", "KİBRİT", ".") +
               QStringLiteral(" TUTAR 1000 İSE YENİDEN YAZIP \"ONAYLA\" DÜĞMESİYLE ALIN.");
    // 1234 matches no product, so its Enter confirms as usual and the collection is stored.
    QTest::newRow("collection, an amount") << "tahsilat"
                                           << "1234" << QString();
}

void TestMusteriKarti::scanIntoANumberBox()
{
    QFETCH(QString, hedef);
    QFETCH(QString, tuslar);
    QFETCH(QString, kutu);
    // Three products whose codes are the scanned texts; 1234 matches none of them.
    m_folder->addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    m_folder->addProduct(QStringLiteral("1000"), QStringLiteral("KİBRİT"), QStringLiteral("0,50"));
    m_folder->addProduct(QStringLiteral("ABC123"), QStringLiteral("KALEM"), QStringLiteral("5,00"));
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    // Replaces the box's text with the keys and then presses Return, as a scanner would.
    const auto okut = [&tuslar](MetinKutusu *yazilan) {
        yazilan->setFocus();
        yazilan->selectAll();
        yaz(yazilan, tuslar);
        QTest::keyClick(yazilan, Qt::Key_Return);
    };
    if (hedef == QLatin1String("tahsilat")) {
        bool acik = false;
        QStringList kutular;
        (*m_platform)->onModal = [&](QDialog *d) {
            auto *t = qobject_cast<musteritahsilatfrm *>(d);
            QVERIFY(t);
            okut(t->tutartxt);
            kutular = (*m_platform)->boxTexts();
            acik = t->isVisible();
            // A dialog still open means the scan was refused. The amount box must then be empty,
            // and reject closes the dialog so that Button3's click returns.
            if (acik) {
                QCOMPARE(t->tutartxt->text(), QString());
                t->reject();
            }
        };
        k->Button3->click();
        // An empty expected box marks the row where the amount is taken and confirmed.
        if (kutu.isEmpty()) {
            // Confirmed by its Enter: the question, then the collection stored.
            QCOMPARE(kutular, QStringList{"İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?"});
            QVERIFY(!acik);
            QCOMPARE(m_folder->value(QStringLiteral("SELECT tutar FROM MUSTERIDATA")), tuslar);
            return;
        }
        QCOMPARE(kutular, QStringList{kutu});
        QVERIFY(acik);
    } else {
        // findChild looks up by object name, so hedef must match the box's objectName.
        auto *yazilan = k->findChild<MetinKutusu *>(hedef);
        QVERIFY(yazilan);
        okut(yazilan);
        QCOMPARE((*m_platform)->boxTexts(), QStringList{kutu});
        QCOMPARE(yazilan->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(yazilan));
    }
    // Nothing reaches MUSTERIDATA in any refused case; only the confirmed collection stores a row,
    // and that row returned earlier.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("0"));
}

void TestMusteriKarti::amountBoxShowsWholeFigure_data()
{
    // The Tutar box on a shop's screen: the largest amount typing gives, and a stored sale of 900
    // trillion loaded for editing. Its figure stands whole in the box as drawn.
    QTest::addColumn<bool>("duzenle");
    QTest::addColumn<QString>("tutar");
    QTest::newRow("typed, seven nines times seven nines") << false << "99.999.980.000.001,00";
    // This amount is written straight to storage, larger than typing can give. It must still fit
    // in the box when loaded for editing.
    QTest::newRow("stored, edited") << true << "900.099.809.991.010,00";
}

void TestMusteriKarti::amountBoxShowsWholeFigure()
{
    QFETCH(bool, duzenle);
    QFETCH(QString, tutar);
    if (duzenle)
        hareket(*m_folder, m_ali, SatisIslemi, tutar, QStringLiteral("01.05.2024 09:30:15"));
    auto k = kart(m_ali);
    // Leaves any maximised or full-screen state, so resizing to DukkanEkrani sets the size the
    // check measures.
    k->setWindowState(Qt::WindowNoState);
    k->resize(DukkanEkrani);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    if (duzenle) {
        k->ListView1->setCurrentIndex(k->model->index(0, 0));
        k->Button4->click();
    } else {
        k->urunkodutxt->setText(QStringLiteral("X"));
        for (MetinKutusu *kutu : {k->miktartxt, k->fiyattxt}) {
            kutu->setFocus();
            kutu->selectAll();
            yaz(kutu, QStringLiteral("9999999"));
        }
    }
    QCOMPARE(k->tutartxt->text(), tutar);
    // Pending layout and paint events are processed so the grab shows the amount box as finally
    // drawn.
    QApplication::processEvents();
    // kusurluKontroller inspects the grabbed image for the listed controls and returns one text
    // per defect. An empty list means the figure stands whole.
    const QStringList kusurlar = kusurluKontroller(k.get(), k->grab().toImage(), {k->tutartxt});
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(u'|')));
    // Said whole by its tooltip where the type is smaller.
    QVERIFY(k->tutartxt->toolTip().isEmpty() || k->tutartxt->toolTip() == tutar);
}

void TestMusteriKarti::notesWindowAndDueReminders()
{
    auto k = kart(m_ali);
    // Before any note exists there is no reminder label.
    QVERIFY(k->hatirlatmalbl->isHidden());
    QStringList adimlar;
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *n = qobject_cast<musterinotlarfrm *>(d);
        QVERIFY(n);
        // csayi shows how many notes the customer has.
        QCOMPARE(n->csayi->text(), QStringLiteral("0"));
        // Checks.
        n->Button1->click();
        n->konutxt->setText(QStringLiteral("ödeme günü"));
        n->Button1->click();
        adimlar = (*m_platform)->boxTexts();
        // Today's reminder and a later one.
        n->mesajtxt->setPlainText(QStringLiteral("çek\ngelecek"));
        // The first note keeps DTPicker1's default date, today, so it is due at once. The second
        // is dated three days ahead.
        n->Button1->click();
        n->konutxt->setText(QStringLiteral("sonra"));
        n->mesajtxt->setPlainText(QStringLiteral("bekle"));
        n->DTPicker1->setDate(Bugun.addDays(3));
        n->Button1->click();
        QCOMPARE(n->csayi->text(), QStringLiteral("2"));
        // Rows are in reminder-date order with their texts uppercased. The message's line break
        // shows as a space in the list, and column 3 is the creation time taken from the fixed
        // clock.
        QCOMPARE(n->model->hucre(0, 0), QStringLiteral("ÖDEME GÜNÜ"));
        QCOMPARE(n->model->hucre(0, 1), QStringLiteral("ÇEK GELECEK"));
        QCOMPARE(n->model->hucre(0, 2), QStringLiteral("15.05.2024"));
        QCOMPARE(n->model->hucre(0, 3), QStringLiteral("15.05.2024 14:07:09"));
        // The due one in red, the later one in the list's own colour.
        QCOMPARE(n->model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(200, 0, 0));
        QVERIFY(!n->model->index(1, 1).data(Qt::ForegroundRole).value<QColor>().isValid());
        // Edit the later one; during the edit "&Düzenle" and "&Sil" are off.
        n->ListView1->setCurrentIndex(n->model->index(1, 0));
        // Button2 loads the selected row into the boxes for editing.
        n->Button2->click();
        QCOMPARE(n->konutxt->text(), QStringLiteral("SONRA"));
        QVERIFY(!n->Button2->isEnabled() && !n->Button3->isEnabled());
        // Moved to yesterday, the note becomes due and, in date order, becomes the first row.
        n->DTPicker1->setDate(Bugun.addDays(-1));
        n->Button1->click();
        QVERIFY(n->Button2->isEnabled() && n->Button3->isEnabled());
        QCOMPARE(n->model->hucre(0, 0), QStringLiteral("SONRA"));
        // Delete asks with the row's texts.
        n->ListView1->setCurrentIndex(n->model->index(0, 0));
        (*m_platform)->answers.enqueue(platform::Answer::No);
        // Delete asks with the subject, message and date separated by carriage returns, defaulting
        // to No. The No keeps the count at 2.
        n->Button3->click();
        QCOMPARE((*m_platform)->lastBoxText(),
                 QStringLiteral("Konu Başlığı:SONRA\rMesaj: BEKLE\rHatırlatma Tar:14.05.2024\rSİLİNSİN Mİ?"));
        QVERIFY((*m_platform)->boxes.last().defaultNo);
        QCOMPARE(n->csayi->text(), QStringLiteral("2"));
        n->reject();
    };
    k->Button9->click();
    // The two checks warned in order: subject before message.
    QCOMPARE(adimlar, (QStringList{"LÜTFEN KONU BAŞLIĞI YAZINIZ!", "LÜTFEN MESAJ İÇERİĞİ YAZINIZ!"}));
    // The stored message keeps its line break, which the list shows as a space.
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT mesaj FROM MUSTERINOTLAR WHERE konubaslik = 'ÖDEME GÜNÜ'")),
        QStringLiteral("ÇEK\nGELECEK"));
    // Back on the card: both reminders have come.
    QVERIFY(!k->hatirlatmalbl->isHidden());
    // Both notes are now due, one today and one yesterday, so the label counts two.
    QCOMPARE(k->hatirlatmalbl->text(), QStringLiteral("2 HATIRLATMA"));
    // Another customer's card shows none.
    auto v = kart(m_veli);
    QVERIFY(v->hatirlatmalbl->isHidden());
}

void TestMusteriKarti::chooserHandsOverIntoCard()
{
    // Two products, so the handover proves the clicked row is the one taken and not simply the
    // first.
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY"), QStringLiteral("2,00"),
                         QStringLiteral("10"), QStringLiteral("1,25"));
    m_folder->addProduct(QStringLiteral("8690002"), QStringLiteral("ŞEKER"), QStringLiteral("3,00"),
                         QStringLiteral("10"), QStringLiteral("2,50"));
    auto k = kart(m_ali);
    QVERIFY(QTest::qWaitForWindowActive(k.get()));
    QString yol;
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        QVERIFY(s);
        // Opened from the card, the chooser's kodnereye label holds MUSTERIKARTI.
        yol = s->kodnereye->text();
        QModelIndex satir;
        // Finds the 8690002 row by its first column rather than by its position.
        for (int i = 0; i < s->ListView1->model()->rowCount(); ++i) {
            const QModelIndex ix = s->ListView1->model()->index(i, 0);
            if (ix.data().toString() == QLatin1String("8690002"))
                satir = ix;
        }
        QVERIFY(satir.isValid());
        // A real click on the row's centre makes it current, and aktarbtn hands the current row
        // over.
        QTest::mouseClick(s->ListView1->viewport(), Qt::LeftButton, {},
                          s->ListView1->visualRect(satir).center());
        QCOMPARE(s->ListView1->currentIndex().row(), satir.row());
        s->aktarbtn->click();
        QVERIFY(!s->isVisible());
    };
    k->Button13->click();
    QCOMPARE(yol, QStringLiteral("MUSTERIKARTI"));
    // The code arrives with the focus back in the code box, so the next Tab runs the lookup.
    QCOMPARE(k->urunkodutxt->text(), QStringLiteral("8690002"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k->urunkodutxt));
    // Name and prices follow when the box is left.
    QTest::keyClick(k->urunkodutxt, Qt::Key_Tab);
    QCOMPARE(k->urunaditxt->text(), QStringLiteral("ŞEKER"));
    QCOMPARE(k->fiyattxt->text(), QStringLiteral("3,00"));
    QCOMPARE(k->alisfiyattxt->text(), QStringLiteral("2,50"));
    // Closed any other way, the chooser hands nothing over.
    (*m_platform)->onModal = [&](QDialog *d) { d->reject(); };
    // A rejected chooser leaves the half-typed text in the code box unchanged.
    k->urunkodutxt->setText(QStringLiteral("yarım"));
    k->Button13->click();
    QCOMPARE(k->urunkodutxt->text(), QStringLiteral("yarım"));
}

void TestMusteriKarti::screenshot()
{
    // One movement of each kind, so the list shows each of the four kinds.
    hareket(*m_folder, m_ali, SatisIslemi, QStringLiteral("100"), QStringLiteral("01.05.2024 10:00:00"));
    hareket(*m_folder, m_ali, AlisIslemi, QStringLiteral("30"), QStringLiteral("02.05.2024 10:00:00"));
    hareket(*m_folder, m_ali, TahsilatAl, QStringLiteral("50"), QStringLiteral("03.05.2024 10:00:00"));
    hareket(*m_folder, m_ali, BorcEkle, QStringLiteral("20"), QStringLiteral("04.05.2024 10:00:00"));
    auto k = kart(m_ali);
    // showNormal and then 1280×720 fix the size that the checks below measure.
    k->showNormal();
    k->resize(1280, 720);
    const QImage resim = k->grab().toImage();
    // Saves the image under the test output path for inspection.
    QVERIFY(resim.save(testOutputPath(QStringLiteral("musterikarti.png"))));
    // The balance and the four totals, the entry boxes and the buttons are whole and readable at
    // the size of a small screen; the list shows the four movements.
    QCOMPARE(kusurluKontroller(k.get(), resim,
                               {k->sonbakiyesilbl, k->satistoplamlbl, k->alistoplamlbl, k->tahsilattoplamlbl,
                                k->borctoplamlbl, k->urunkodutxt, k->urunaditxt, k->miktartxt, k->fiyattxt,
                                k->tutartxt, k->Button1, k->Button3, k->Button6, k->Button7, k->Button9,
                                k->Button8})
                 .join(u'|'),
             QString());
    QCOMPARE(k->ListView1->model()->rowCount(), 4);
    // Counts colours within the list's rectangle, mapped into the card's coordinates. More than
    // eight shows the rows are drawn in their kind colours.
    QVERIFY(renkSayisi(resim.copy(QRect(k->ListView1->mapTo(k.get(), QPoint()), k->ListView1->size()))) > 8);
}

// QTEST_MAIN creates the application the widgets need and runs every private slot of
// TestMusteriKarti.
QTEST_MAIN(TestMusteriKarti)
#include "tst_musterikarti.moc"
