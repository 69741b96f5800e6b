/*
 * Drives the urunler product window end to end against a fresh database for every test. init fills
 * a TestFolder with three group codes and five products (one without a barcode) and installs a
 * ScriptedScope. The scope records message boxes, modal dialogs and anything started, and hands
 * out queued answers and file names. Each test opens the window through open(), acts on its
 * widgets, keys, signals or model, and checks its labels, rows and ticks against rows read back
 * through m_folder. The totals tests also call urunkarti::toplamlar directly, and the notice tests
 * hook sqlite3_trace_v2 on the window's connection to see what was on screen when a statement
 * began.
 */
#include "common/settings.h"
#include "platform/scripted.h"
#include "products/urunler.h"
#include "products/urunlermodeli.h"
#include "products/urunresmi.h"
#include "tests/support/testfolder.h"
#include "ui/resimdugmesi.h"
#include "ui/tamekran.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <sqlcipher/sqlite3.h>

// The product card window: its list loaders, totals, sorting and ticks, and the card editor.
class TestUrunler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test; every test starts from the same three groups and five products.
    void init();
    void cleanup();
    void opening();
    void loaders_data();
    void loaders();
    void filters_data();
    void filters();
    void totals();
    void totalsOfHugeValues();
    void totalsOfUnreadableAmounts();
    void totalsOfTextsThatAreNoNumber_data();
    void totalsOfTextsThatAreNoNumber();
    void totalsFollowEveryWrite_data();
    void totalsFollowEveryWrite();
    void redRows();
    void redRowFadesWithItsShutList();
    void searchNeedsThreeCharacters_data();
    void searchNeedsThreeCharacters();
    void numbersSortAsNumbers_data();
    void numbersSortAsNumbers();
    void noticeDrawnBeforeTheSort_data();
    void noticeDrawnBeforeTheSort();
    void noticeDrawnBeforeTheStockReset();
    void ticks();
    void longList_data();
    void longList();
    void cardChecks_data();
    void cardChecks();
    void emptyPrices();
    void addThenFind();
    void duplicateBarcode();
    void declinedAddWritesNothing();
    void editKeepsTypedName();
    void declinedEditClosesCard();
    void editOfACardAnotherTillDeleted();
    void storedGroupKept();
    void escAndF2();
    void automaticBarcode();
    void editOnEmptyList();
    void rightPressOpensMenu();

private:
    // Shows a new window and waits until it is active, because several tests check the focused
    // widget and the default and cancel buttons. A timeout only warns, so a later focus check is
    // what fails.
    std::unique_ptr<urunler> open();
    // The listed barcodes, in list order.
    static QStringList barcodes(const urunler &w);
    // The texts of one column, in list order.
    static QStringList column(const urunler &w, int sutun);
    // Counts every stored row, the barcode-less product included, so it is 5 right after init.
    int productCount() const
    {
        return m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")).toInt();
    }
    // Sets each card box with setText and picks combo indexes, so the texts skip the keystroke
    // filters that typed input passes through (see addThenFind). grup and yer are combo indexes,
    // and -1 leaves nothing chosen. The defaults give a valid stock and critical stock.
    void fillCard(urunler &w, const QString &barkod, const QString &ad, const QString &alis,
                  const QString &satis, const QString &stok = QStringLiteral("5"),
                  const QString &kritik = QStringLiteral("1"), int grup = 0, int yer = 0);

    // Owns the test database; it is rebuilt in init and dropped in cleanup.
    std::unique_ptr<TestFolder> m_folder;
    // The scripted platform for the current test; tests read its boxes and queue answers into it
    // through operator->.
    std::unique_ptr<platform::ScriptedScope> m_scripted;
};

// Returns the objectName of the window's focus widget, or an empty string when nothing has focus,
// so tests can compare by name.
static QString focused(const QWidget &window)
{
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

void TestUrunler::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_scripted = std::make_unique<platform::ScriptedScope>();
    // These three group codes fill the card's group box (three items) and the list's group filter.
    // opening checks that they are listed in Turkish order, not in the order inserted here.
    for (const char *grup : {"TEMEL GIDA", "İÇECEK", "ŞARKÜTERİ"})
        m_folder->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"),
                       {QString::fromUtf8(grup)});
    // barkod, name, sale price, stock, purchase price, group, critical stock, place
    m_folder->addProduct("8690001000011", QStringLiteral("ŞİŞE SU 0,5 L"), "2,50", "40", "1,00", "İÇECEK",
                         "10", "MAGAZA");
    m_folder->addProduct("8690001000028", QStringLiteral("KILIÇ BALIĞI"), "180,00", "3", "120,00",
                         "ŞARKÜTERİ", "5", "DEPO");
    m_folder->addProduct("8690001000035", QStringLiteral("ÇAY BARDAĞI"), "15,00", "12", "9,00", "TEMEL GIDA",
                         "2", "MAGAZA");
    // The stock "7,5" uses a decimal comma; the other stocks are whole numbers.
    m_folder->addProduct("2900001", QStringLiteral("İNCİR KURUSU"), "95,00", "7,5", "60,00", "TEMEL GIDA",
                         "1", "DEPO");
    // A product without a barcode value is not in the first list.
    m_folder->exec(
        QStringLiteral("INSERT INTO URUNLER (uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, "
                       "depomagaza) VALUES ('BARKODSUZ ŞEKER', '1', '2', '3', '0', 'TEMEL GIDA', 'DEPO')"));
}

// Drops the scope before the folder, the reverse of the order in which init made them.
void TestUrunler::cleanup()
{
    m_scripted.reset();
    m_folder.reset();
}

std::unique_ptr<urunler> TestUrunler::open()
{
    auto w = std::make_unique<urunler>();
    w->show();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    return w;
}

QStringList TestUrunler::barcodes(const urunler &w)
{
    return column(w, urunkarti::Barkod);
}

// Reads the display text of column sutun in every model row. An empty cell comes back as an empty
// string, as the barcode-less product's barcode does in filters.
QStringList TestUrunler::column(const urunler &w, int sutun)
{
    QStringList metinler;
    const QAbstractItemModel *m = w.ListView1->model();
    for (int i = 0; i < m->rowCount(); ++i)
        metinler.append(m->index(i, sutun).data().toString());
    return metinler;
}

void TestUrunler::fillCard(urunler &w, const QString &barkod, const QString &ad, const QString &alis,
                           const QString &satis, const QString &stok, const QString &kritik, int grup,
                           int yer)
{
    w.kart->barkodtxt->setText(barkod);
    w.kart->uruntxt->setText(ad);
    w.kart->alistxt->setText(alis);
    w.kart->satistxt->setText(satis);
    w.kart->stoktxt->setText(stok);
    w.kart->kritiktxt->setText(kritik);
    w.kart->grupcmb->setCurrentIndex(grup);
    w.kart->depomagazacmb->setCurrentIndex(yer);
}

void TestUrunler::opening()
{
    auto w = open();
    // Saves a picture of the opened window to the test output for inspection; nothing compares it.
    w->grab().save(testOutputPath(QStringLiteral("urunler.png")));
    QCOMPARE(w->windowTitle(), QStringLiteral(" ÜRÜN STOK İŞLEMLERİ"));
    // Every product with a barcode, by name in the Turkish alphabet.
    QCOMPARE(column(*w, urunkarti::UrunCinsi),
             (QStringList{QStringLiteral("ÇAY BARDAĞI"), QStringLiteral("İNCİR KURUSU"),
                          QStringLiteral("KILIÇ BALIĞI"), QStringLiteral("ŞİŞE SU 0,5 L")}));
    // Barcode search is the radio button chosen on opening.
    QVERIFY(w->barkod->isChecked());
    QCOMPARE(focused(*w), QStringLiteral("urunbul"));
    // csayi holds the number of listed rows. It is 4 because the barcode-less product is left out
    // of the first list.
    QCOMPARE(w->csayi->text(), QStringLiteral("4"));
    // Before any tick the tick counter shows "00". ticks shows that unticking everything with F12
    // gives "0" instead.
    QCOMPARE(w->Label14->text(), QStringLiteral("00"));
    // With urunsec as the default button, Return searches. Button2 as the cancel button is what
    // makes Esc close the window in escAndF2.
    QCOMPARE(w->defaultButton(), w->urunsec);
    QCOMPARE(w->cancelButton(), w->Button2);
    QVERIFY(w->urunpanel->isHidden());
    QCOMPARE(w->islemid->text(), QStringLiteral("KAYIT"));
    QStringList gruplar;
    for (int i = 0; i < w->gruparacmb->count(); ++i)
        gruplar.append(w->gruparacmb->itemText(i));
    // İÇECEK, ŞARKÜTERİ, TEMEL GIDA is the Turkish alphabet's order (İ before Ş before T),
    // although init inserted TEMEL GIDA first.
    QCOMPARE(gruplar, (QStringList{QStringLiteral("İÇECEK"), QStringLiteral("ŞARKÜTERİ"),
                                   QStringLiteral("TEMEL GIDA")}));
    QCOMPARE(w->kart->grupcmb->count(), 3);
    // The header text is compared exactly as the window has it.
    QCOMPARE(w->ListView1->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Ktirik Stok"));
    // The row's tag is the product's key.
    const QString anahtar =
        m_folder->value(QStringLiteral("SELECT otokod FROM URUNLER WHERE barkod='8690001000035'"));
    QCOMPARE(w->ListView1->model()->index(0, 3).data(UrunlerModeli::AnahtarRolu).toString(), anahtar);
    // Column 3 of the first row, ÇAY BARDAĞI, shows its sale price 15,00, not its purchase price
    // 9,00.
    QCOMPARE(w->ListView1->model()->index(0, 3).data().toString(), QStringLiteral("15,00"));
}

// Each row gives the objectName of a search radio button, the text typed into urunbul and the
// barcodes expected, in list order. The expected rows show that matching ignores letter case the
// Turkish way, that it finds text inside a name, and that it keeps LIKE's wildcards.
void TestUrunler::loaders_data()
{
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("beklenen");
    const QString su = QStringLiteral("8690001000011"), balik = QStringLiteral("8690001000028"),
                  cay = QStringLiteral("8690001000035"), incir = QStringLiteral("2900001");
    QTest::newRow("name, small letters") << "uruncinsi" << QStringLiteral("şişe") << QStringList{su};
    // Lowercase "ı" must match the capital "I" of KILIÇ, and in the next rows "i" must match "İ".
    QTest::newRow("name, dotless i") << "uruncinsi" << QStringLiteral("kılıç") << QStringList{balik};
    QTest::newRow("name, mixed case") << "uruncinsi" << QStringLiteral("bArDaĞ") << QStringList{cay};
    QTest::newRow("name, dotted i small") << "uruncinsi" << QStringLiteral("incir") << QStringList{incir};
    // The leading blank is part of the search, so it only matches where " BA" starts a word. ÇAY
    // BARDAĞI comes before KILIÇ BALIĞI because the list is in name order.
    QTest::newRow("name inside") << "uruncinsi" << QStringLiteral(" ba") << QStringList{cay, balik};
    QTest::newRow("barcode") << "barkod" << QStringLiteral("00028") << QStringList{balik};
    // A barcode search looks only at barcodes, so a name fragment finds nothing.
    QTest::newRow("barcode is not the name") << "barkod" << QStringLiteral("çay") << QStringList{};
    QTest::newRow("barcode or name: name") << "barkoduruncinsi" << QStringLiteral("çAy") << QStringList{cay};
    QTest::newRow("barcode or name: barcode")
        << "barkoduruncinsi" << QStringLiteral("290") << QStringList{incir};
    // The apostrophe is searched for as a character. This gives no rows and raises no box, which
    // loaders checks through the empty box list.
    QTest::newRow("apostrophe is searched for")
        << "barkoduruncinsi" << QStringLiteral("a'b") << QStringList{};
    // "_" still stands for any one character, so "ç_y" finds ÇAY BARDAĞI.
    QTest::newRow("underscore is a wildcard") << "uruncinsi" << QStringLiteral("ç_y") << QStringList{cay};
}

void TestUrunler::loaders()
{
    QFETCH(QString, secenek);
    QFETCH(QString, metin);
    QFETCH(QStringList, beklenen);
    auto w = open();
    w->findChild<QRadioButton *>(secenek)->click();
    // typeText enters the text as typed input, unlike setText in other tests, so the box's own
    // handling of keystrokes runs.
    w->urunbul->typeText(metin);
    // Return reaches urunsec because it is the default button, which starts the search.
    QTest::keyClick(w->urunbul, Qt::Key_Return);
    QVERIFY((*m_scripted)->boxes.isEmpty());
    QCOMPARE(barcodes(*w), beklenen);
    // csayi follows the number of rows found, including 0 for an empty result.
    QCOMPARE(w->csayi->text(), QString::number(beklenen.size()));
    // The box keeps what was typed, all of it selected for the next search.
    QCOMPARE(w->urunbul->text(), metin);
    QCOMPARE(w->urunbul->selectedText(), metin);
}

// Each row names a filter combo by objectName, the item to pick and the barcodes expected. An
// empty string stands for the barcode-less product, which the filters list first because its name
// BARKODSUZ ŞEKER sorts ahead of the others.
void TestUrunler::filters_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("secim");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("group") << "gruparacmb" << QStringLiteral("TEMEL GIDA")
                           << QStringList{QString(), "8690001000035", "2900001"};
    QTest::newRow("group with dotted capital")
        << "gruparacmb" << QStringLiteral("İÇECEK") << QStringList{"8690001000011"};
    QTest::newRow("storage place") << "depomagazalistcmb" << QStringLiteral("DEPO")
                                   << QStringList{QString(), "2900001", "8690001000028"};
}

void TestUrunler::filters()
{
    QFETCH(QString, liste);
    QFETCH(QString, secim);
    QFETCH(QStringList, beklenen);
    auto w = open();
    auto *cmb = w->findChild<QComboBox *>(liste);
    // The item is found by text, so a change in the combo's order does not break the test.
    const int yer = cmb->findText(secim);
    QVERIFY(yer >= 0);
    cmb->setCurrentIndex(yer);
    // setCurrentIndex does not emit activated, which QComboBox emits only for a user's choice. The
    // signal is emitted here by hand so that the filter acts on it.
    Q_EMIT cmb->activated(yer);
    // The product without a barcode is listed by its group and place.
    QCOMPARE(barcodes(*w), beklenen);
}

void TestUrunler::totals()
{
    // Clears the init products so that only the five rows below make up the totals.
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    // barkod, name, sale, stock, purchase, group, critical
    m_folder->addProduct("1001", "A", "3,00", "10", "2,50", "GENEL", "5");
    m_folder->addProduct("1002", "B", "750", "2", "600", "GENEL", "3");
    m_folder->addProduct("1003", "C", "1.500,10", "1,5", "1.234,56", "GENEL", "0");
    // No purchase price: only its sale price counts; its negative stock lowers the stock value.
    m_folder->addProduct("1004", "D", "4,99", "-1", "", "GENEL", "0");
    // A blank stock adds to neither stock value.
    m_folder->addProduct("1005", "E", "0,20", " ", "0,10", "GENEL", "1");
    auto w = open();
    QVERIFY((*m_scripted)->boxes.isEmpty());
    QCOMPARE(w->csayi->text(), QStringLiteral("5"));
    // aft sums the purchase prices: 2,50 + 600 + 1.234,56 + 0,10 = 1.837,16. D's empty purchase
    // price is skipped, not treated as unreadable.
    QCOMPARE(w->aft->text(), QStringLiteral("1.837,16"));
    // sft sums the sale prices: 3,00 + 750 + 1.500,10 + 4,99 + 0,20 = 2.258,29.
    QCOMPARE(w->sft->text(), QStringLiteral("2.258,29"));
    // saft sums stock × purchase: 10×2,50 + 2×600 + 1,5×1.234,56 = 25 + 1.200 + 1.851,84 =
    // 3.076,84. D (no purchase price) and E (blank stock) add nothing.
    QCOMPARE(w->saft->text(), QStringLiteral("3.076,84"));
    // ssft sums stock × sale: 10×3 + 2×750 + 1,5×1.500,10 − 1×4,99 = 30 + 1.500 + 2.250,15 − 4,99
    // = 3.775,16. E's blank stock is left out.
    QCOMPARE(w->ssft->text(), QStringLiteral("3.775,16"));
    // Purchase prices are shown formatted to two decimals ("600" becomes "600,00"), and D's empty
    // one stays empty.
    QCOMPARE(column(*w, urunkarti::AlisFiyati),
             (QStringList{"2,50", "600,00", "1.234,56", QString(), "0,10"}));
    QCOMPARE(column(*w, urunkarti::Stok), (QStringList{"10", "2", "1,5", "-1", " "}));

    // The same sums straight from the rules, and for a filter that lists nothing.
    auto vb = m_folder->connect();
    // A barcode search with empty text is the filter of the first list, the same filter that
    // totalsFollowEveryWrite calls ilkListe.
    const auto t = urunkarti::toplamlar(*vb, {urunkarti::Arama::Barkod, QString()});
    QVERIFY(t);
    // 377516 cents is the 3.775,16 that ssft shows.
    QCOMPARE(t->stokSatis.toDecimal(), std::optional<Decimal>(Decimal::fromCents(377516)));
    // Empty and blank texts do not count as unreadable, so okunamayan stays 0.
    QCOMPARE(t->okunamayan, qint64(0));
    const auto bos = urunkarti::toplamlar(*vb, {urunkarti::Arama::Cins, QStringLiteral("YOK BÖYLE")});
    QVERIFY(bos);
    // A filter that matches nothing gives a default-constructed Toplamlar rather than a failure.
    QCOMPARE(*bos, urunkarti::Toplamlar{});
    w->urunbul->setText(QStringLiteral("YOK BÖYLE"));
    w->uruncinsi->click();
    // A name search for a name that does not exist, started by the button rather than by Return.
    w->urunsec->click();
    QCOMPARE(w->csayi->text(), QStringLiteral("0"));
    // Zero totals are shown as "0,00", unlike unreadable totals, which are shown empty.
    QCOMPARE(w->aft->text(), QStringLiteral("0,00"));
    QCOMPARE(w->ssft->text(), QStringLiteral("0,00"));
}

void TestUrunler::totalsOfHugeValues()
{
    // What an import can bring: a barcode in the stock column, a price near the largest number a
    // product can hold. The totals are exact, never a wrapped (negative) figure.
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    // The stock is a 13-digit barcode entered in the wrong column.
    m_folder->addProduct("2001", "A", "1.000.000,00", "8690000000012", "999.999,99", "GENEL", "0");
    m_folder->addProduct("2002", "B", "460.000.000.000.000", "1", "0", "GENEL", "0");
    m_folder->addProduct("2003", "C", "12,50", "3", "10", "GENEL", "0");
    auto w = open();
    QCOMPARE(w->csayi->text(), QStringLiteral("3"));
    QCOMPARE(w->aft->text(), QStringLiteral("1.000.009,99"));
    // sft is 1.000.000 + 460.000.000.000.000 + 12,50 = 460.000.001.000.012,50.
    QCOMPARE(w->sft->text(), QStringLiteral("460.000.001.000.012,50"));
    // saft is 8.690.000.000.012 × 999.999,99 = 8.689.999.913.111.999.999,88, plus C's 3×10, giving
    // …029,88. In cents this is past the range of a 64-bit integer, so the sum must be kept wider.
    QCOMPARE(w->saft->text(), QStringLiteral("8.689.999.913.112.000.029,88"));
    // ssft is 8.690.000.000.012 × 1.000.000 + 460.000.000.000.000 + 3×12,50 =
    // 8.690.460.000.012.000.037,50.
    QCOMPARE(w->ssft->text(), QStringLiteral("8.690.460.000.012.000.037,50"));
}

void TestUrunler::totalsOfUnreadableAmounts()
{
    // A purchase price stored past the range of an amount (as an import once stored it, read
    // back as a large negative number) and a stock past it: every total they take part in is
    // empty, a box says so, and the list is not printed; the sale prices still add up.
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    m_folder->addProduct("3001", "A", "12,50", "4", "10,00", "GENEL", "0");
    m_folder->addProduct("3002", "B", "20,00", "1", "922.337.203.685.477,9999", "GENEL", "0");
    m_folder->addProduct("3003", "C", "7,25", "1.000.000.000.000.000", "5", "GENEL", "0");
    auto w = open();
    QCOMPARE(w->csayi->text(), QStringLiteral("3"));
    // sft is 12,50 + 20,00 + 7,25 = 39,75. aft and saft are empty because of B's purchase price,
    // and saft and ssft are empty because of C's stock.
    QCOMPARE((QStringList{w->aft->text(), w->sft->text(), w->saft->text(), w->ssft->text()}),
             (QStringList{QString(), QStringLiteral("39,75"), QString(), QString()}));
    // Opening the window raises exactly one box for the unreadable amounts.
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QVERIFY2((*m_scripted)->lastBoxText().startsWith(QStringLiteral("SAYI ÇOK BÜYÜK")),
             qPrintable((*m_scripted)->lastBoxText()));
    w->tumunusecbtn->click();
    // Ticks every row and asks for the printed list with jcbutton5. A second box refuses it.
    w->jcbutton5->click();
    QCOMPARE((*m_scripted)->boxes.size(), 2);
    QVERIFY2((*m_scripted)->lastBoxText().endsWith(QStringLiteral("DÖKÜM ALINMADI.")),
             qPrintable((*m_scripted)->lastBoxText()));
    // Nothing was started for printing.
    QVERIFY((*m_scripted)->started.isEmpty());
    // Without the stock row, the purchase price's own totals stay empty and the sale's stock value
    // is back.
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = '3003'"));
    // The barcode search "300" lists both remaining products; urunsec reloads the list and its
    // totals.
    w->urunbul->setText(QStringLiteral("300"));
    w->barkod->click();
    w->urunsec->click();
    // sft is 12,50 + 20,00 = 32,50 and ssft is 4×12,50 + 1×20,00 = 70,00. aft and saft stay empty
    // because B's purchase price is still unreadable.
    QCOMPARE((QStringList{w->aft->text(), w->sft->text(), w->saft->text(), w->ssft->text()}),
             (QStringList{QString(), QStringLiteral("32,50"), QString(), QStringLiteral("70,00")}));
}

void TestUrunler::totalsOfTextsThatAreNoNumber_data()
{
    // A stored text that is no number, written by plain SQL into one column of one product: every
    // total it takes part in is empty, as for one past the range, with a box naming the product;
    // the others are the exact sums of the rest.
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QStringList>("toplamlar"); // aft, sft, saft, ssft
    // aft and saft fail; sft is 12,50 + 7,25 + 2 = 21,75 and ssft is 4×12,50 + 2×7,25 + 3×2 =
    // 70,50.
    const QStringList alisYok{QString(), "21,75", QString(), "70,50"};
    // sft and ssft fail; aft is 10 + 5 + 1 = 16,00 and saft is 4×10 + 2×5 + 3×1 = 53,00.
    const QStringList satisYok{"16,00", QString(), "53,00", QString()};
    // Both stock totals fail; the price sums are those of the row above.
    const QStringList stokYok{"16,00", "21,75", QString(), QString()};
    // "12.50", "1.2500" and ".50" are dotted forms that the "1.234,56" style used elsewhere does
    // not match. A lone "-" and a lone "," carry no digits.
    for (const char *deger : {"abc", "12,5x", "12.50", "1.2500", ".50", "-", ","}) {
        QTest::newRow(QByteArray("purchase ").append(deger).constData()) << "alfiyat" << deger << alisYok;
        QTest::newRow(QByteArray("sale ").append(deger).constData()) << "satfiyat" << deger << satisYok;
        QTest::newRow(QByteArray("stock ").append(deger).constData()) << "stok" << deger << stokYok;
    }
}

void TestUrunler::totalsOfTextsThatAreNoNumber()
{
    QFETCH(QString, sutun);
    QFETCH(QString, deger);
    QFETCH(QStringList, toplamlar);
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    m_folder->addProduct("3001", "A", "12,50", "4", "10,00", "GENEL", "0");
    m_folder->addProduct("3002", "B", "7,25", "2", "5", "GENEL", "0");
    m_folder->addProduct("3003", "C", "2", "3", "1", "GENEL", "0");
    // The text is bound as a parameter and stored exactly as given. Only the column name is put
    // into the statement.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE URUNLER SET %1 = ? WHERE barkod = '3003'").arg(sutun),
                           {deger}));
    // Confirms the value reads back as the same text, so the case tests that text and not a number
    // converted on the way in.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT %1 FROM URUNLER WHERE barkod = '3003'").arg(sutun)),
             deger);
    auto w = open();
    QCOMPARE(w->csayi->text(), QStringLiteral("3"));
    QCOMPARE((QStringList{w->aft->text(), w->sft->text(), w->saft->text(), w->ssft->text()}), toplamlar);
    // One box gives the count of affected products, the barcode and name of the first one, and
    // says the totals cannot be computed.
    QCOMPARE((*m_scripted)->boxTexts(),
             QStringList{QStringLiteral("1 ÜRÜNÜN FİYATI YA DA STOĞU SAYI DEĞİL (İLKİ: 3003 C). "
                                        "TOPLAMLAR HESAPLANAMIYOR.")});
    // Nor is the list printed with them.
    w->tumunusecbtn->click();
    w->jcbutton5->click();
    // Printing is refused with the same count and product, ending in DÖKÜM ALINMADI.
    QCOMPARE((*m_scripted)->lastBoxText(),
             QStringLiteral("1 ÜRÜNÜN FİYATI YA DA STOĞU SAYI DEĞİL (İLKİ: 3003 C). DÖKÜM ALINMADI."));
    QVERIFY((*m_scripted)->started.isEmpty());
}

void TestUrunler::totalsFollowEveryWrite_data()
{
    QTest::addColumn<bool>("yukseltilen");
    // Each write below runs once on a newly made file and once on a file upgraded from the older
    // version.
    QTest::newRow("new file") << false;
    QTest::newRow("file brought up to date") << true;
}

void TestUrunler::totalsFollowEveryWrite()
{
    // The first list's totals are read from an index of their own, which the engine keeps under
    // every write: after each write below, made in plain SQL as another tool would make it, they
    // equal the sums over the stored rows read from the table itself.
    QFETCH(bool, yukseltilen);
    if (yukseltilen) {
        // A file of version 5, the one before the index: the program adds it when it starts.
        QVERIFY(m_folder->eskiSurumdenGuncelle(5, QStringLiteral("URUNLER_toplamlar")));
    }
    // A connection of the test's own, used both to read the totals and to compute them again from
    // the rows.
    auto vb = m_folder->connect();
    const urunkarti::Filtre ilkListe{urunkarti::Arama::Barkod, QString()};
    // Builds the expected Toplamlar from the table itself. NOT INDEXED forces a table scan, so the
    // index under test is not used. Rows come in otokod order, so ilkOkunamayan is the lowest key
    // among rows with an unreadable text.
    const auto satirlardan = [&] {
        urunkarti::Toplamlar t;
        // A stored text that is no number leaves the sums it takes part in without a value.
        for (const QStringList &r :
             m_folder->rows(QStringLiteral("SELECT alfiyat, satfiyat, stok, otokod FROM URUNLER NOT INDEXED "
                                           "WHERE barkod IS NOT NULL ORDER BY otokod"))) {
            // Decimal::parse yields no value for a text that is no number, which is what the empty
            // sums depend on.
            const std::optional<Decimal> alis = Decimal::parse(r[0]);
            const std::optional<Decimal> satis = Decimal::parse(r[1]);
            const std::optional<Decimal> stok = Decimal::parse(r[2]);
            ++t.sayi;
            // A missing price marks both its own sum and its stock value as without a value. A
            // missing quantity marks only the stock value, so the price still adds up.
            const auto ekle = [](const std::optional<Decimal> &fiyat, const std::optional<Decimal> &miktar,
                                 DecimalSum &toplam, DecimalSum &stokToplami) {
                if (!fiyat) {
                    toplam.addWithoutValue();
                    stokToplami.addWithoutValue();
                    return;
                }
                toplam.add(*fiyat);
                if (miktar)
                    stokToplami.addProduct(*miktar, *fiyat);
                else
                    stokToplami.addWithoutValue();
            };
            ekle(alis, stok, t.alis, t.stokAlis);
            ekle(satis, stok, t.satis, t.stokSatis);
            // A row is counted once however many of its texts fail. The post-increment stores the
            // key only for the first such row.
            if ((!alis || !satis || !stok) && t.okunamayan++ == 0)
                t.ilkOkunamayan = r[3].toLongLong();
        }
        return t;
    };
    // The writes change a stock, change two prices, insert a row, give the barcode-less product a
    // barcode (it enters the first list), take a barcode away (a product leaves), make a stock
    // unreadable with 'yok', and delete a row.
    const QStringList yazilar{
        QStringLiteral("UPDATE URUNLER SET stok = '35' WHERE barkod = '8690001000011'"),
        QStringLiteral(
            "UPDATE URUNLER SET satfiyat = '199,90', alfiyat = '130' WHERE barkod = '8690001000028'"),
        QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok) "
                       "VALUES ('8690001000042', 'ÖRNEK', '1.000,25', '1.250,50', '4,5')"),
        QStringLiteral("UPDATE URUNLER SET barkod = '8690001000059' WHERE barkod IS NULL"),
        QStringLiteral("UPDATE URUNLER SET barkod = NULL WHERE barkod = '2900001'"),
        QStringLiteral("UPDATE URUNLER SET stok = 'yok' WHERE barkod = '8690001000035'"),
        QStringLiteral("DELETE FROM URUNLER WHERE barkod = '8690001000011'")};
    for (const QString &yazi : yazilar) {
        QVERIFY2(m_folder->exec(yazi), qPrintable(yazi));
        const auto t = urunkarti::toplamlar(*vb, ilkListe);
        QVERIFY(t);
        // The count must match a scan of the table, which would reveal an index that missed a
        // write.
        QCOMPARE(t->sayi, m_folder
                              ->value(QStringLiteral("SELECT count(*) FROM URUNLER NOT INDEXED WHERE "
                                                     "barkod IS NOT NULL"))
                              .toLongLong());
        // The whole struct is compared, including the empty sums and the first unreadable key.
        QVERIFY2(*t == satirlardan(), qPrintable(yazi));
    }
    // The window's statement reads the index alone, not the table.
    const QString plan =
        m_folder
            ->rows(QStringLiteral("EXPLAIN QUERY PLAN SELECT count(*), kesin_toplamlar(alfiyat, "
                                  "satfiyat, stok, otokod) FROM URUNLER WHERE ") +
                   urunkarti::kosul(ilkListe).metin)
            .value(0)
            .join(QLatin1Char(' '));
    // A covering index means the table rows are not read.
    QVERIFY2(plan.contains(QLatin1String("COVERING INDEX URUNLER_toplamlar")), qPrintable(plan));
    auto w = open();
    // The window's own labels match the sums computed from the rows.
    QCOMPARE(w->csayi->text(), QString::number(satirlardan().sayi));
    QCOMPARE(w->sft->text(), satirlardan().satis.toMoneyText());
    QCOMPARE(w->ssft->text(), satirlardan().stokSatis.toMoneyText());
}

void TestUrunler::redRows()
{
    // Only these five products exist, so the list shows them in the order A to E.
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    m_folder->addProduct("1", "A EŞİT", "1", "5", "1", "GENEL", "5");
    m_folder->addProduct("2", "B ALTINDA", "1", "9", "1", "GENEL", "10");
    m_folder->addProduct("3", "C EKSİ", "1", "-1", "1", "GENEL", "0");
    m_folder->addProduct("4", "D BOŞ KRİTİK", "1", "3", "1", "GENEL", "");
    m_folder->addProduct("5", "E ÜSTÜNDE", "1", "12,5", "1", "GENEL", "12");
    auto w = open();
    const QAbstractItemModel *m = w->ListView1->model();
    QStringList kirmizi;
    for (int i = 0; i < m->rowCount(); ++i) {
        // A red row is marked by the foreground colour (192, 0, 0) on column 7.
        const bool kritik =
            m->index(i, 7).data(Qt::ForegroundRole).value<QBrush>().color() == QColor(192, 0, 0);
        // Every row, red or not, carries a decoration in column 0.
        QCOMPARE(m->index(i, 0).data(Qt::DecorationRole).isValid(), true);
        if (kritik)
            kirmizi.append(m->index(i, 0).data().toString());
    }
    // Row 2 (stock 9 below critical 10), row 3 (stock −1 below 0) and row 4 (no critical stock)
    // are red. Row 1, whose stock equals its critical stock, and row 5 (12,5 above 12) are not.
    QCOMPARE(kirmizi, (QStringList{"2", "3", "4"}));
}

// How far the strongest ink of a cell stands from the cell's background: the largest difference
// of a colour channel between a pixel and the colour most of the cell has.
int murekkep(const QImage &hucre)
{
    // Counts each pixel colour so that the most frequent one can be taken as the background.
    QHash<QRgb, int> sayilar;
    for (int y = 0; y < hucre.height(); ++y)
        for (int x = 0; x < hucre.width(); ++x)
            ++sayilar[hucre.pixel(x, y)];
    // QHash iterators dereference to the counts, so max_element finds the largest count and key()
    // gives its colour. On a tie any of the tied colours may be chosen.
    const QColor zemin(std::max_element(sayilar.cbegin(), sayilar.cend()).key());
    int enCok = 0;
    for (int y = 0; y < hucre.height(); ++y)
        for (int x = 0; x < hucre.width(); ++x) {
            const QColor c(hucre.pixel(x, y));
            enCok = std::max({enCok, std::abs(c.red() - zemin.red()), std::abs(c.green() - zemin.green()),
                              std::abs(c.blue() - zemin.blue())});
        }
    return enCok;
}

// With the init data, KILIÇ BALIĞI (stock 3, critical 5) is the only red row.
void TestUrunler::redRowFadesWithItsShutList()
{
    auto w = open();
    const QAbstractItemModel *m = w->ListView1->model();
    int kritik = -1;
    int olagan = -1;
    // A row with a foreground colour on column 1 is taken as red. The current row is skipped
    // because its selection highlight changes how it is painted. The last row of each kind is
    // kept.
    for (int i = 0; i < m->rowCount(); ++i) {
        const bool kirmizi = m->index(i, 1).data(Qt::ForegroundRole).isValid();
        if (i == w->ListView1->currentIndex().row())
            continue;
        (kirmizi ? kritik : olagan) = i;
    }
    // The test needs one red row and one ordinary row, neither of them current.
    QVERIFY(kritik >= 0 && olagan >= 0);
    const auto hucre = [&](int satir) {
        const QRect alan = w->ListView1->visualRect(m->index(satir, urunkarti::UrunCinsi));
        // Grabs just the name cell from the viewport and converts it to RGB32, so each pixel is a
        // plain opaque colour.
        return w->ListView1->viewport()->grab(alan).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // How red the reddest pixel is: its red above its green and blue.
    const auto kirmizilik = [](const QImage &resim) {
        int enCok = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x) {
                const QColor c(resim.pixel(x, y));
                enCok = std::max(enCok, c.red() - std::max(c.green(), c.blue()));
            }
        return enCok;
    };
    // While the list is enabled, the red row's reddest pixel has red at least 120 above its green
    // and blue.
    QVERIFY2(kirmizilik(hucre(kritik)) >= 120, qPrintable(QString::number(kirmizilik(hucre(kritik)))));
    // The card opened over the list shuts it: the red row fades as far as the others do.
    QTest::keyClick(w->urunbul, Qt::Key_F2);
    QVERIFY(!w->ListView1->isEnabled());
    const QImage kapaliKritik = hucre(kritik);
    const QImage kapaliOlagan = hucre(olagan);
    // Once disabled, the red row's red falls below 80.
    QVERIFY2(kirmizilik(kapaliKritik) < 80, qPrintable(QString::number(kirmizilik(kapaliKritik))));
    // The red row's strongest ink may stand at most 8 further from its background than the
    // ordinary row's does.
    QVERIFY2(murekkep(kapaliKritik) <= murekkep(kapaliOlagan) + 8,
             qPrintable(QStringLiteral("%1 > %2").arg(murekkep(kapaliKritik)).arg(murekkep(kapaliOlagan))));
    // Still there to be read.
    QVERIFY(murekkep(kapaliKritik) >= 30);
}

void TestUrunler::searchNeedsThreeCharacters_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("arandi");
    QTest::newRow("two letters") << QStringLiteral("ab") << false;
    QTest::newRow("blank and a letter") << QStringLiteral(" a") << false;
    QTest::newRow("three letters") << QStringLiteral("abc") << true;
    // Three blanks pass, so the length is counted without trimming. A blank and a letter are only
    // two characters.
    QTest::newRow("three blanks") << QStringLiteral("   ") << true;
}

void TestUrunler::searchNeedsThreeCharacters()
{
    QFETCH(QString, metin);
    QFETCH(bool, arandi);
    auto w = open();
    w->urunbul->setText(metin);
    w->urunsec->click();
    if (arandi) {
        QVERIFY((*m_scripted)->boxes.isEmpty());
        // When the search runs, csayi agrees with the model's row count.
        QCOMPARE(w->csayi->text(), QString::number(w->ListView1->model()->rowCount()));
    } else {
        QCOMPARE((*m_scripted)->boxTexts(),
                 QStringList{QStringLiteral("EN AZ 3 KARAKTER İLE ARAMA YAPINIZ.")});
        // The short-search warning has the title "UYARI!", unlike the card checks' "UYARI".
        QCOMPARE((*m_scripted)->boxes.first().title, QStringLiteral("UYARI!"));
        // The list keeps its rows.
        QCOMPARE(w->csayi->text(), QStringLiteral("4"));
        // The focus stays in urunbul so the user can go on typing.
        QCOMPARE(focused(*w), QStringLiteral("urunbul"));
    }
}

void TestUrunler::numbersSortAsNumbers_data()
{
    QTest::addColumn<int>("sutun");
    QTest::addColumn<QStringList>("azalan");
    // Sorted as numbers, 1.234,50 > 99,00 > 5,00. Compared as text, "99,00" would come first.
    QTest::newRow("purchase price") << int(urunkarti::AlisFiyati) << QStringList{"1.234,50", "99,00", "5,00"};
    // The negative stock −2 comes last in descending order.
    QTest::newRow("stock") << int(urunkarti::Stok) << QStringList{"10", "9", "-2"};
    QTest::newRow("critical stock") << int(urunkarti::KritikStok) << QStringList{"100", "20", "3"};
}

void TestUrunler::numbersSortAsNumbers()
{
    QFETCH(int, sutun);
    QFETCH(QStringList, azalan);
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    m_folder->addProduct("1", "A", "2000", "9", "99", "GENEL", "20");
    m_folder->addProduct("2", "B", "2000", "10", "1.234,50", "GENEL", "3");
    m_folder->addProduct("3", "C", "2000", "-2", "5", "GENEL", "100");
    auto w = open();
    // Ticks row 1, which is B while the list is still in name order A, B, C.
    w->ListView1->model()->setData(w->ListView1->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // The first click sorts descending, the next one (on any column) ascending.
    Q_EMIT w->ListView1->header()->sectionClicked(sutun);
    QCOMPARE(column(*w, sutun), azalan);
    Q_EMIT w->ListView1->header()->sectionClicked(sutun);
    std::reverse(azalan.begin(), azalan.end());
    QCOMPARE(column(*w, sutun), azalan);
    // The tick stays with its product.
    QCOMPARE(w->model()->isaretliAnahtarlar().size(), 1);
    // satirBul gives the ticked key's row after both sorts, and that row's name must still be B.
    const int satir = w->model()->satirBul(w->model()->isaretliAnahtarlar().first());
    QCOMPARE(w->ListView1->model()->index(satir, 1).data().toString(), QStringLiteral("B"));
}

void TestUrunler::noticeDrawnBeforeTheSort_data()
{
    QTest::addColumn<int>("sayi"); // products listed
    QTest::addColumn<bool>("gosterilir");
    // BeklemeSiniri itself shows the notice and one product fewer does not, so the limit is
    // inclusive.
    QTest::newRow("a long list") << urunler::BeklemeSiniri << true;
    QTest::newRow("a short list") << urunler::BeklemeSiniri - 1 << false;
}

// A click on a column's header of a long list: by the time the database runs the sort's statement,
// "SIRALANIYOR, LÜTFEN BEKLEYİN..." is up and has been painted (the window paints nothing more
// until the sort ends) and the pointer shows the wait; afterwards both are gone and the list is in
// the column's order. A short list sorts without it.
void TestUrunler::noticeDrawnBeforeTheSort()
{
    QFETCH(int, sayi);
    QFETCH(bool, gosterilir);
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    // Inserts sayi products with distinct barcodes, names spread over 97 values and stocks from
    // (i×7919) mod 1000. This scatters the stocks so the sort has work to do.
    QVERIFY(m_folder->exec(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok, kritikstok) "
            "SELECT '8691' || printf('%09d', i), 'ÜRÜN ' || (i % 97), '1', (i * 7919) % 1000, '0' FROM n"),
        {sayi}));
    auto w = open();
    QCOMPARE(w->csayi->text(), QString::number(sayi));
    // The notice is hidden before the click.
    QVERIFY(w->siralaniyor->isHidden());

    // Counts paint events reaching siralaniyor and returns false, so painting goes on as usual.
    struct Izleyici : QObject
    {
        int boyamalar = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            boyamalar += e->type() == QEvent::Paint;
            return false;
        }
    } izleyici;
    w->siralaniyor->installEventFilter(&izleyici);
    // What stood on the screen when the sort's statement started.
    struct Ani
    {
        urunler *pencere;
        Izleyici *izleyici;
        int siralamalar = 0;
        bool gorunur = false;
        int boyamalar = 0;
        bool bekleyenImlec = false;
    } ani{w.get(), &izleyici};
    // Calls back as each statement starts. Only the statement containing "ORDER BY CASE" is taken
    // as the sort; for it, the callback records whether the notice was visible, how often it had
    // been painted, and whether a wait cursor was up.
    sqlite3_trace_v2(
        w->VeriBaglanti1->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void *baglam, void *, void *metin) {
            auto *a = static_cast<Ani *>(baglam);
            if (!QByteArray(static_cast<const char *>(metin)).contains("ORDER BY CASE"))
                return 0;
            ++a->siralamalar;
            a->gorunur = a->pencere->siralaniyor->isVisible();
            a->boyamalar = a->izleyici->boyamalar;
            a->bekleyenImlec =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return 0;
        },
        &ani);
    // The click runs the whole sort before returning, so the callback fires inside this call.
    Q_EMIT w->ListView1->header()->sectionClicked(urunkarti::Stok);
    // The callback holds the address of ani on this stack frame, so tracing is switched off as
    // soon as the sort ends.
    sqlite3_trace_v2(w->VeriBaglanti1->handle(), 0, nullptr, nullptr);

    // Exactly one sort statement ran.
    QCOMPARE(ani.siralamalar, 1);
    QCOMPARE(ani.gorunur, gosterilir);
    // At least one paint reached the notice before the statement began, and only for a long list.
    QCOMPARE(ani.boyamalar > 0, gosterilir);
    QCOMPARE(ani.bekleyenImlec, gosterilir);
    if (gosterilir)
        QCOMPARE(w->siralaniyor->text(), QStringLiteral("SIRALANIYOR, LÜTFEN BEKLEYİN..."));
    // Afterwards the notice is hidden and no override cursor is left.
    QVERIFY(w->siralaniyor->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    // The first sort is descending: the largest stock first, the smallest last.
    const QAbstractItemModel *m = w->ListView1->model();
    // Descending order puts the largest stock, read as an integer, first and the smallest last.
    QCOMPARE(m->index(0, urunkarti::Stok).data().toString(),
             m_folder->value(QStringLiteral("SELECT max(CAST(stok AS INTEGER)) FROM URUNLER")));
    QCOMPARE(m->index(sayi - 1, urunkarti::Stok).data().toString(),
             m_folder->value(QStringLiteral("SELECT min(CAST(stok AS INTEGER)) FROM URUNLER")));
}

// "Stok Miktarlarını Sıfırla", answered Yes, on 10,000 products: by the time the database runs the
// reset's statement, "STOKLAR SIFIRLANIYOR, LÜTFEN BEKLEYİN..." is up over the list and has been
// painted (the window paints nothing more until every product is written) and the pointer shows
// the wait; afterwards both are gone and every stock is 0.
void TestUrunler::noticeDrawnBeforeTheStockReset()
{
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    // Inserts 10,000 products in the same way as noticeDrawnBeforeTheSort does.
    QVERIFY(m_folder->exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok, kritikstok) "
        "SELECT '8691' || printf('%09d', i), 'ÜRÜN ' || (i % 97), '1', (i * 7919) % 1000, '0' FROM n")));
    auto w = open();
    QCOMPARE(w->csayi->text(), QStringLiteral("10000"));
    // The notice label is looked up by objectName rather than reached as a member.
    QLabel *yazi = w->findChild<QLabel *>(QStringLiteral("sifirlaniyor"));
    QVERIFY(yazi);
    QVERIFY(yazi->isHidden());

    struct Izleyici : QObject
    {
        int boyamalar = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            boyamalar += e->type() == QEvent::Paint;
            return false;
        }
    } izleyici;
    yazi->installEventFilter(&izleyici);
    // What stood on the screen when the reset's statement started.
    struct Ani
    {
        QLabel *yazi = nullptr;
        Izleyici *izleyici = nullptr;
        int sifirlamalar = 0;
        bool gorunur = false;
        int boyamalar = 0;
        bool bekleyenImlec = false;
        QRect yer;
    } ani;
    ani.yazi = yazi;
    ani.izleyici = &izleyici;
    // Takes the statement starting "UPDATE URUNLER SET stok" as the reset. The callback also
    // records the label's geometry, to check where it was placed.
    sqlite3_trace_v2(
        w->VeriBaglanti1->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void *baglam, void *, void *metin) {
            auto *a = static_cast<Ani *>(baglam);
            if (!QByteArray(static_cast<const char *>(metin)).startsWith("UPDATE URUNLER SET stok"))
                return 0;
            ++a->sifirlamalar;
            a->gorunur = a->yazi->isVisible();
            a->boyamalar = a->izleyici->boyamalar;
            a->yer = a->yazi->geometry();
            a->bekleyenImlec =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return 0;
        },
        &ani);
    (*m_scripted)->answers.enqueue(platform::Answer::Yes);
    w->stoksifirlamenu->trigger();
    // Tracing is switched off right away, because the callback points at ani on this stack frame.
    sqlite3_trace_v2(w->VeriBaglanti1->handle(), 0, nullptr, nullptr);

    // The confirmation is the only box; the reset raises no further message.
    QCOMPARE((*m_scripted)->boxTexts(),
             QStringList{QStringLiteral("BÜTÜN ÜRÜNLERİN STOK MİKTARLARI SIFIRLANSIN MI?")});
    QCOMPARE(ani.sifirlamalar, 1);
    QVERIFY(ani.gorunur);
    QVERIFY(ani.boyamalar > 0);
    QVERIFY(ani.bekleyenImlec);
    // Over the list, whole inside the window.
    QVERIFY(w->rect().contains(ani.yer));
    // The notice overlaps the list, so it stands over the rows being reset.
    QVERIFY(ani.yer.intersects(w->ListView1->geometry()));
    QCOMPARE(yazi->text(), QStringLiteral("STOKLAR SIFIRLANIYOR, LÜTFEN BEKLEYİN..."));
    QVERIFY(yazi->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    // Every one of the 10,000 stocks is stored as the text '0'.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE stok = '0'")),
             QStringLiteral("10000"));
}

void TestUrunler::longList_data()
{
    // secim is empty for no action, the objectName of a search radio button, or the objectName of
    // a filter combo. deger is the text to search for or the item to pick.
    QTest::addColumn<QString>("secim"); // a radio button and the text typed, or a filter box
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("kosul"); // the stored rows it lists
    QTest::newRow("opening") << QString() << QString() << QStringLiteral("barkod IS NOT NULL");
    // The lowercase "rün 0" must find the uppercase names, as the expected condition shows.
    QTest::newRow("name search") << QStringLiteral("uruncinsi") << QStringLiteral("rün 0")
                                 << QStringLiteral("uruncinsi LIKE '%RÜN 0%'");
    QTest::newRow("barcode search") << QStringLiteral("barkod") << QStringLiteral("8691000")
                                    << QStringLiteral("barkod LIKE '%8691000%'");
    QTest::newRow("group") << QStringLiteral("gruparacmb") << QStringLiteral("TEMEL GIDA")
                           << QStringLiteral("grupkodu = 'TEMEL GIDA'");
    QTest::newRow("place") << QStringLiteral("depomagazalistcmb") << QStringLiteral("MAGAZA")
                           << QStringLiteral("depomagaza = 'MAGAZA'");
}

// A long list: every row is the product the stored rows give at that place, sorted by the database
// (names in the Turkish order, equal names by key); the keys are read from an index walked in that
// order, never sorted. Ticking every row and unticking one counts them all but one, and the ticked
// products are those rows; a sort by a column keeps the ticks with their products and lists the
// same products, not one another till added since.
void TestUrunler::longList()
{
    QFETCH(QString, secim);
    QFETCH(QString, deger);
    QFETCH(QString, kosul);
    // Adds 2,600 products to init's five. 7919 shares no factor with 1300, so i from 1 to 2600
    // gives each of the 1300 names exactly twice, and equal names must be ordered by key. Odd and
    // even numbers alternate the group, and every fourth product goes to DEPO.
    QVERIFY(m_folder->exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2600) "
        "INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza) "
        "SELECT '8691' || printf('%09d', i), 'ÜRÜN ' || printf('%04d', (i * 7919) % 1300), '1,00', '2,50', "
        "i % 40, '5', CASE WHEN i % 2 THEN 'TEMEL GIDA' ELSE 'İÇECEK' END, "
        "CASE WHEN i % 4 THEN 'MAGAZA' ELSE 'DEPO' END FROM n")));
    // The expected keys come from a table scan sorted by name and then by otokod, independently of
    // the index the window walks.
    QVector<qint64> beklenen;
    for (const QStringList &r :
         m_folder->rows(QStringLiteral("SELECT otokod FROM URUNLER NOT INDEXED WHERE ") + kosul +
                        QStringLiteral(" ORDER BY uruncinsi, otokod")))
        beklenen.append(r.value(0).toLongLong());
    // Each case lists over a thousand rows, so it exercises the long-list path.
    QVERIFY(beklenen.size() > 1000);

    auto w = open();
    if (!secim.isEmpty()) {
        // A combo with the given name is used as a filter; otherwise the name is taken to be a
        // radio button and a search is run.
        if (auto *cmb = w->findChild<QComboBox *>(secim)) {
            const int yer = cmb->findText(deger);
            QVERIFY(yer >= 0);
            cmb->setCurrentIndex(yer);
            Q_EMIT cmb->activated(yer);
        } else {
            w->findChild<QRadioButton *>(secim)->click();
            w->urunbul->setText(deger);
            w->urunsec->click();
        }
    }
    QVERIFY((*m_scripted)->boxes.isEmpty());
    QCOMPARE(w->csayi->text(), QString::number(beklenen.size()));
    const QAbstractItemModel *m = w->ListView1->model();
    const auto anahtar = [&](int r) { return m->index(r, 0).data(UrunlerModeli::AnahtarRolu).toLongLong(); };
    // A row deep in the list first, then every row from the top.
    const int derin = int(beklenen.size()) - 3;
    QCOMPARE(anahtar(derin), beklenen[derin]);
    QCOMPARE(
        m->index(derin, urunkarti::Barkod).data().toString(),
        m_folder->value(QStringLiteral("SELECT barkod FROM URUNLER WHERE otokod = ?"), {beklenen[derin]}));
    QVector<qint64> listede;
    for (int r = 0; r < m->rowCount(); ++r)
        listede.append(anahtar(r));
    QCOMPARE(listede, beklenen);
    // The plan of the window's key statement for its current filter must use a covering index and
    // no temporary B-tree, so the order comes from walking the index rather than from a sort.
    const urunkarti::Kosul sorgu = urunkarti::anahtarSorgusu(w->model()->filtre());
    const QString plan = m_folder->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sorgu.metin, sorgu.degerler)
                             .value(0)
                             .join(QLatin1Char(' '));
    QVERIFY2(plan.contains(QLatin1String("COVERING INDEX")) && !plan.contains(QLatin1String("TEMP B-TREE")),
             qPrintable(plan));

    // F11 ticks every listed row, so the counter equals the number of rows.
    QTest::keyClick(w->urunbul, Qt::Key_F11);
    QCOMPARE(w->Label14->text(), QString::number(beklenen.size()));
    w->ListView1->model()->setData(m->index(derin, 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(w->Label14->text(), QString::number(beklenen.size() - 1));
    QVector<qint64> isaretli = beklenen;
    isaretli.remove(derin);
    // The ticked keys come back in list order, without the unticked one.
    QCOMPARE(w->model()->isaretliAnahtarlar(), isaretli);
    // Adds a product after the list has loaded, to show that a sort does not take it in.
    QVERIFY(
        m_folder->exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, stok, grupkodu, depomagaza) "
                                      "VALUES ('8691999999999', 'ÜRÜN 0', '99', 'TEMEL GIDA', 'MAGAZA')")));
    Q_EMIT w->ListView1->header()->sectionClicked(urunkarti::Stok);
    QCOMPARE(w->Label14->text(), QString::number(beklenen.size() - 1));
    // After the sort the row count is unchanged and the new product is absent, so the sort
    // reorders the loaded keys rather than reading the filter again.
    QCOMPARE(m->rowCount(), beklenen.size());
    QVERIFY(!w->model()->tumAnahtarlar().contains(
        m_folder->value(QStringLiteral("SELECT otokod FROM URUNLER WHERE barkod = '8691999999999'"))
            .toLongLong()));
    // Finds where the unticked product went after the sort.
    const int yeniYer = w->model()->satirBul(beklenen[derin]);
    QVERIFY(yeniYer >= 0);
    QCOMPARE(m->index(yeniYer, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Any other row, 1 when the unticked product is now first, must still be ticked.
    QCOMPARE(m->index(yeniYer == 0 ? 1 : 0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(w->model()->isaretliSayisi(), int(beklenen.size()) - 1);
}

void TestUrunler::ticks()
{
    auto w = open();
    QAbstractItemModel *m = w->ListView1->model();
    // Ticks rows 0 and 2 through the model; the counter follows them.
    m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(w->Label14->text(), QStringLiteral("2"));
    // F12 unticks everything, which shows "0"; F11 ticks all four rows.
    QTest::keyClick(w->urunbul, Qt::Key_F12);
    QCOMPARE(w->Label14->text(), QStringLiteral("0"));
    QTest::keyClick(w->urunbul, Qt::Key_F11);
    QCOMPARE(w->Label14->text(), QStringLiteral("4"));
    QCOMPARE(m->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A new search drops every tick.
    w->urunbul->setText(QStringLiteral("869"));
    w->urunsec->click();
    QCOMPARE(w->Label14->text(), QStringLiteral("00"));
    QCOMPARE(w->model()->isaretliSayisi(), 0);
}

void TestUrunler::cardChecks_data()
{
    // The six card texts, in the order of the names in this comment, followed by combo indexes for
    // group and place. -1 leaves a combo empty. Then come the expected message and the objectName
    // that should get the focus.
    QTest::addColumn<QStringList>("kutular"); // barkod, name, purchase, sale, stock, critical
    QTest::addColumn<int>("grup");
    QTest::addColumn<int>("yer");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    // A purchase price above the sale price is reported first, although the barcode and name are
    // also empty.
    QTest::newRow("purchase above sale, before the barcode")
        << QStringList{"", "", "12,51", "12,5", "1", "1"} << 0 << 0
        << "ALIŞ FİYATI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ!"
        << "alistxt";
    QTest::newRow("no barcode nor name")
        << QStringList{"", "", "1", "2", "1", "1"} << 0 << 0 << "BARKODU GİRİNİZ."
        << "barkodtxt";
    // A barcode of blanks counts as no barcode.
    QTest::newRow("blank barcode") << QStringList{"   ", "X", "1", "2", "1", "1"} << 0 << 0
                                   << "BARKODU GİRİNİZ."
                                   << "barkodtxt";
    QTest::newRow("no name") << QStringList{"123", "", "1", "2", "1", "1"} << 0 << 0 << "ÜRÜN CİNSİ YAZINIZ"
                             << "uruntxt";
    QTest::newRow("no stock") << QStringList{"123", "X", "1", "2", "", "1"} << 0 << 0
                              << "ÜRÜN STOK MİKTARI YAZINIZ"
                              << "stoktxt";
    QTest::newRow("no critical stock")
        << QStringList{"123", "X", "1", "2", "1", ""} << 0 << 0 << "KRİTİK STOK YAZINIZ"
        << "kritiktxt";
    QTest::newRow("no group") << QStringList{"123", "X", "1", "2", "1", "1"} << -1 << 0
                              << "BİR ÜRÜN GRUP KODU SEÇİN"
                              << "grupcmb";
    QTest::newRow("no place") << QStringList{"123", "X", "1", "2", "1", "1"} << 0 << -1
                              << "STOK KAYIT YERİ SEÇİN"
                              << "depomagazacmb";
    // A lone comma in a number box is named with its text quoted, and the focus goes to that box.
    QTest::newRow("stock is a lone comma") << QStringList{"123", "X", "1", "2", ",", "1"} << 0 << 0
                                           << "STOK MİKTARI OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
                                           << "stoktxt";
    QTest::newRow("sale price is a lone comma") << QStringList{"123", "X", "0", ",", "1", "1"} << 0 << 0
                                                << "SATIŞ FİYATI OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
                                                << "satistxt";
    QTest::newRow("critical stock is a lone comma")
        << QStringList{"123", "X", "0", "1", "1", ","} << 0 << 0
        << "KRİTİK STOK OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
        << "kritiktxt";
}

void TestUrunler::cardChecks()
{
    QFETCH(QStringList, kutular);
    QFETCH(int, grup);
    QFETCH(int, yer);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    auto w = open();
    const int once = productCount();
    // F2 opens an empty card for adding.
    QTest::keyClick(w->urunbul, Qt::Key_F2);
    fillCard(*w, kutular[0], kutular[1], kutular[2], kutular[3], kutular[4], kutular[5], grup, yer);
    // Return in the name box saves, because the card's save button is then the default button.
    QTest::keyClick(w->kart->uruntxt, Qt::Key_Return);
    QCOMPARE((*m_scripted)->boxTexts(), QStringList{mesaj});
    // Every card check uses the title "UYARI" and the critical icon.
    QCOMPARE((*m_scripted)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE((*m_scripted)->boxes.first().icon, platform::Icon::Critical);
    QCOMPARE(focused(*w), odak);
    // A refused save writes nothing and leaves the card open.
    QCOMPARE(productCount(), once);
    QVERIFY(!w->urunpanel->isHidden());
}

void TestUrunler::emptyPrices()
{
    auto w = open();
    w->jcbutton1->click();
    // Both prices are left empty; fillCard's defaults supply the rest.
    fillCard(*w, "555", "boş fiyat", "", "");
    w->kart->jcbutton7->click();
    // Each empty price raises its own notice before the confirmation. With no answer queued the
    // add goes ahead, and both prices are stored as 0,00.
    QCOMPARE((*m_scripted)->boxTexts(),
             (QStringList{QStringLiteral("ALIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK"),
                          QStringLiteral("SATIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK"),
                          QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?")}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT alfiyat, satfiyat FROM URUNLER WHERE barkod='555'")),
             (QVector<QStringList>{{"0,00", "0,00"}}));
}

void TestUrunler::addThenFind()
{
    auto w = open();
    QTest::keyClick(w->urunbul, Qt::Key_F2);
    QVERIFY(!w->urunpanel->isHidden());
    // While the card is open the list is disabled, and the card's save and cancel buttons become
    // the default and cancel buttons.
    QVERIFY(!w->ListView1->isEnabled());
    QCOMPARE(w->defaultButton(), w->kart->jcbutton7);
    QCOMPARE(w->cancelButton(), w->kart->jcbutton8);
    QCOMPARE(focused(*w), QStringLiteral("barkodtxt"));
    // The barcode is typed with a blank on each side; the stored row shows it trimmed.
    QTest::keyClicks(w->kart->barkodtxt, QStringLiteral(" 8680000000017 "));
    w->kart->uruntxt->typeText(QStringLiteral("süzme peynir"));
    w->kart->alistxt->clear();
    // Keys are typed so that the box's input filter acts; its shown text then differs from what
    // was typed.
    QTest::keyClicks(w->kart->alistxt, QStringLiteral("40,5.-0"));
    w->kart->satistxt->clear();
    QTest::keyClicks(w->kart->satistxt, QStringLiteral("55,,25"));
    w->kart->grupcmb->setCurrentIndex(w->kart->grupcmb->findText(QStringLiteral("ŞARKÜTERİ")));
    w->kart->depomagazacmb->setCurrentIndex(1);
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(Qt::blue);
    const QString dosya = m_folder->file(QStringLiteral("peynir.png"));
    QVERIFY(resim.save(dosya));
    (*m_scripted)->fileNames.enqueue(dosya);
    w->kart->Button4->click();
    // Here a double-click on the card's picture shows it full size; a click shows nothing.
    QSize gosterilen;
    (*m_scripted)->onModal = [&gosterilen](QDialog *pencere) {
        if (auto *tam = qobject_cast<TamEkran *>(pencere))
            gosterilen = tam->Image1->pixmap().size();
        pencere->reject();
    };
    const int acilan = (*m_scripted)->modalCount;
    QTest::mouseClick(w->kart->Image3, Qt::LeftButton);
    QCOMPARE((*m_scripted)->modalCount, acilan);
    QTest::mouseDClick(w->kart->Image3, Qt::LeftButton);
    QCOMPARE((*m_scripted)->modalCount, acilan + 1);
    QCOMPARE(gosterilen, QSize(40, 30));
    // The boxes show what their filters kept ("40,50", "55,25"); the save judges what was typed, and
    // "40,5.-0" is no price: refused, the focus on the box, nothing stored.
    QCOMPARE(w->kart->alistxt->text(), QStringLiteral("40,50"));
    QTest::keyClick(w->kart->uruntxt, Qt::Key_Return);
    QCOMPARE((*m_scripted)->boxTexts(),
             QStringList{QStringLiteral("ALIŞ FİYATI OLARAK YAZILAN \"40,5.-0\" GEÇERLİ BİR SAYI DEĞİL.")});
    QCOMPARE(focused(*w), QStringLiteral("alistxt"));
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod LIKE '%8680000000017%'")),
        QStringLiteral("0"));
    (*m_scripted)->boxes.clear();
    // Typing each box's shown text over a selection makes the typed text equal the valid shown
    // price, so the next save passes.
    for (MetinKutusu *kutu : {w->kart->alistxt, w->kart->satistxt}) {
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClicks(kutu, kutu->text());
    }
    QTest::keyClick(w->kart->uruntxt, Qt::Key_Return);

    QCOMPARE((*m_scripted)->boxTexts(), QStringList{QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?")});
    QCOMPARE((*m_scripted)->boxes.first().title, QStringLiteral("UYARI!"));
    // The name is uppercased the Turkish way ("süzme peynir" becomes "SÜZME PEYNİR"). Stock and
    // critical stock are "0", the card's starting values, and place index 1 is MAGAZA.
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, "
                                "depomagaza FROM URUNLER WHERE barkod LIKE '%8680000000017%'")),
             (QVector<QStringList>{
                 {"8680000000017", "SÜZME PEYNİR", "40,50", "55,25", "0", "0", "ŞARKÜTERİ", "MAGAZA"}}));
    // The picture is stored under the barcode as saved.
    QCOMPARE(kayitliUrunResmi(QStringLiteral("8680000000017")).pixelColor(5, 5), QColor(Qt::blue));
    // The list shows what the barcode finds, the card is empty and open for the next product.
    QCOMPARE(barcodes(*w), QStringList{QStringLiteral("8680000000017")});
    QVERIFY(w->ListView1->isEnabled());
    QVERIFY(!w->urunpanel->isHidden());
    QCOMPARE(w->islemid->text(), QStringLiteral("KAYIT"));
    QCOMPARE(w->kart->barkodtxt->text(), QString());
    // The card is reset to "0,00" and "0" but keeps the chosen group for the next product.
    QCOMPARE(w->kart->alistxt->text(), QStringLiteral("0,00"));
    QCOMPARE(w->kart->stoktxt->text(), QStringLiteral("0"));
    QCOMPARE(w->kart->grupcmb->currentText(), QStringLiteral("ŞARKÜTERİ"));
    QCOMPARE(w->kartResmi(), yerTutucuResim());
    QCOMPARE(focused(*w), QStringLiteral("barkodtxt"));
}

void TestUrunler::duplicateBarcode()
{
    // A second product holding the barcode of KILIÇ BALIĞI; the remaining arguments take
    // addProduct's defaults.
    m_folder->addProduct("8690001000028", QStringLiteral("İKİNCİ BALIK"), "1", "1");
    QImage eski(8, 8, QImage::Format_RGB32);
    eski.fill(Qt::green);
    // A green picture stored under the shared barcode, to check that the refused add leaves it
    // alone.
    QVERIFY(urunResmiKaydet(QStringLiteral("8690001000028"), eski));
    auto w = open();
    w->jcbutton1->click();
    // The trailing blank does not keep the barcode from matching the stored products.
    fillCard(*w, "8690001000028 ", "yeni", "1", "2");
    w->kart->jcbutton7->click();
    // One box is raised for each product that already holds the barcode, naming it.
    QCOMPARE((*m_scripted)->boxTexts(),
             (QStringList{QStringLiteral("Bu ürün kodu KILIÇ BALIĞI için tanımlanmıştır."),
                          QStringLiteral("Bu ürün kodu İKİNCİ BALIK için tanımlanmıştır.")}));
    QCOMPARE((*m_scripted)->boxes.first().title, QStringLiteral("BİLGİ"));
    // Still two rows: the add was refused.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod='8690001000028'")),
             QStringLiteral("2"));
    // The picture of the product that holds the barcode is not replaced.
    QCOMPARE(kayitliUrunResmi(QStringLiteral("8690001000028")).pixelColor(2, 2), QColor(Qt::green));
    QCOMPARE(barcodes(*w).size(), 2);
}

void TestUrunler::declinedAddWritesNothing()
{
    auto w = open();
    w->jcbutton1->click();
    fillCard(*w, "777", "vazgeçilen", "1", "2");
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    w->kart->jcbutton7->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod='777'")),
             QStringLiteral("0"));
    // A declined add writes no picture file either.
    QVERIFY(!QFile::exists(urunResmiYolu(QStringLiteral("777"))));
}

void TestUrunler::editKeepsTypedName()
{
    auto w = open();
    // The third row is KILIÇ BALIĞI.
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(2, 0));
    // F3 edits the current row, and the card switches to DUZENLE.
    QTest::keyClick(w->urunbul, Qt::Key_F3);
    QCOMPARE(w->islemid->text(), QStringLiteral("DUZENLE"));
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("8690001000028"));
    // The purchase price 120,00 is loaded into the card formatted.
    QCOMPARE(w->kart->alistxt->text(), QStringLiteral("120,00"));
    QCOMPARE(w->kart->grupcmb->currentText(), QStringLiteral("ŞARKÜTERİ"));
    QCOMPARE(w->kart->depomagazacmb->currentText(), QStringLiteral("DEPO"));
    QCOMPARE(w->defaultButton(), w->kart->jcbutton7);
    QVERIFY(!w->ListView1->isEnabled());
    w->kart->uruntxt->setText(QStringLiteral("Kılıç balığı (dilim)"));
    w->kart->stoktxt->setText(QStringLiteral("4,25"));
    QTest::keyClick(w->kart->uruntxt, Qt::Key_Return);
    QCOMPARE((*m_scripted)->boxTexts(), QStringList{QStringLiteral("ÜRÜN BİLGİLERİ GÜNCELLENSİN Mİ?")});
    // An edit stores the name exactly as typed, in mixed case, whereas an add uppercases it (see
    // addThenFind).
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT uruncinsi, stok FROM URUNLER WHERE barkod='8690001000028'")),
        (QVector<QStringList>{{QStringLiteral("Kılıç balığı (dilim)"), QStringLiteral("4,25")}}));
    // Still five rows, so the edit wrote to the existing product.
    QCOMPARE(productCount(), 5);
    QVERIFY(w->urunpanel->isHidden());
    QCOMPARE(w->islemid->text(), QStringLiteral("KAYIT"));
    QCOMPARE(w->defaultButton(), w->urunsec);
    QCOMPARE(w->cancelButton(), w->Button2);
    // After the save the list is reloaded for the edited barcode, and the card closes.
    QCOMPARE(barcodes(*w), QStringList{QStringLiteral("8690001000028")});
    // An accepted edit writes a picture file for the barcode, which a declined edit does not (see
    // declinedEditClosesCard).
    QVERIFY(QFile::exists(urunResmiYolu(QStringLiteral("8690001000028"))));
}

void TestUrunler::declinedEditClosesCard()
{
    auto w = open();
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(0, 0));
    // jcbutton2 edits the current row, like F3 does.
    w->jcbutton2->click();
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("8690001000035"));
    w->kart->uruntxt->setText(QStringLiteral("DEĞİŞMEYECEK"));
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    w->kart->jcbutton7->click();
    QCOMPARE((*m_scripted)->boxTexts(), QStringList{QStringLiteral("ÜRÜN BİLGİLERİ GÜNCELLENSİN Mİ?")});
    // Nothing is written, no picture either.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT uruncinsi FROM URUNLER WHERE barkod='8690001000035'")),
             QStringLiteral("ÇAY BARDAĞI"));
    QVERIFY(!QFile::exists(urunResmiYolu(QStringLiteral("8690001000035"))));
    // The card is cleared and closed, and the list reloaded for the card's barcode.
    QVERIFY(w->urunpanel->isHidden());
    QCOMPARE(w->kart->uruntxt->text(), QString());
    QCOMPARE(w->kart->barkodtxt->text(), QString());
    QVERIFY(w->ListView1->isEnabled());
    QCOMPARE(w->defaultButton(), w->urunsec);
    QCOMPARE(barcodes(*w), QStringList{QStringLiteral("8690001000035")});
    QCOMPARE(productCount(), 5);
}

void TestUrunler::editOfACardAnotherTillDeleted()
{
    // ÇAY BARDAĞI is on the card when another till deletes it; "Evet" writes nothing, says so,
    // and writes no picture file for the gone barcode. Read back by a process of its own.
    auto w = open();
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(0, 0));
    w->jcbutton2->click();
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("8690001000035"));
    w->kart->uruntxt->setText(QStringLiteral("ÇAY BARDAĞI (6 LI)"));
    // Deletes the product through the test's own connection while the card is still showing it.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = '8690001000035'")));
    w->kart->jcbutton7->click();
    QCOMPARE(
        (*m_scripted)->boxTexts(),
        (QStringList{QStringLiteral("ÜRÜN BİLGİLERİ GÜNCELLENSİN Mİ?"),
                     QStringLiteral("ÜRÜN BULUNAMADI: BAŞKA BİR KASADAN SİLİNMİŞ OLABİLİR. ÜRÜN BİLGİLERİ "
                                    "KAYDEDİLMEDİ.")}));
    // A separate process opens the encrypted file with the database password. It finds neither the
    // barcode nor any name starting with ÇAY BARDAĞI, so the edited name was not written either.
    QCOMPARE(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod = '8690001000035' OR "
                                        "uruncinsi LIKE 'ÇAY BARDAĞI%'")),
             QStringLiteral("0"));
    QVERIFY(!QFile::exists(urunResmiYolu(QStringLiteral("8690001000035"))));
    // The card is closed and the list read again: the product is gone from it.
    QVERIFY(w->urunpanel->isHidden());
    QCOMPARE(w->islemid->text(), QStringLiteral("KAYIT"));
    QVERIFY(w->ListView1->isEnabled());
    QCOMPARE(barcodes(*w), QStringList());
    // Four rows are left: the deletion stands and nothing was added.
    QCOMPARE(productCount(), 4);
}

void TestUrunler::storedGroupKept()
{
    m_folder->exec(QStringLiteral("DELETE FROM URUNLER"));
    // The group is not one of the three stored group codes.
    m_folder->addProduct("4001", QStringLiteral("ESKİ ÜRÜN"), "5", "1", "1", QStringLiteral("SİLİNMİŞ GRUP"));
    // This product's place is stored as an empty text.
    m_folder->exec(
        QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                       "grupkodu, depomagaza) VALUES ('4002', 'AKTARILMIŞ', '1', '2', '3', '0', "
                       "'İÇECEK', '')"));
    auto w = open();
    // Row 1 is ESKİ ÜRÜN, because AKTARILMIŞ sorts first.
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(1, 0));
    w->jcbutton2->click();
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("4001"));
    // The card shows the stored group even though the group box was not filled with it.
    QCOMPARE(w->kart->grupcmb->currentText(), QStringLiteral("SİLİNMİŞ GRUP"));
    w->kart->jcbutton7->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT grupkodu FROM URUNLER WHERE barkod='4001'")),
             QStringLiteral("SİLİNMİŞ GRUP"));
    // A product without a storage place must be given one: the card does not pick one for it.
    w->BarkodUrunAra();
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(0, 0));
    // A place is chosen before the edit opens, to show that loading the product clears the choice
    // to -1 rather than keeping it.
    w->kart->depomagazacmb->setCurrentIndex(0);
    w->jcbutton2->click();
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("4002"));
    QCOMPARE(w->kart->depomagazacmb->currentIndex(), -1);
    (*m_scripted)->clear();
    w->kart->jcbutton7->click();
    QCOMPARE((*m_scripted)->boxTexts(), QStringList{QStringLiteral("STOK KAYIT YERİ SEÇİN")});
}

void TestUrunler::escAndF2()
{
    auto w = open();
    w->ListView1->setCurrentIndex(w->ListView1->model()->index(0, 0));
    w->jcbutton2->click();
    // F2 during an edit empties the card and switches it to adding, writing nothing.
    QTest::keyClick(w->kart->uruntxt, Qt::Key_F2);
    QCOMPARE(w->islemid->text(), QStringLiteral("KAYIT"));
    QCOMPARE(w->kart->barkodtxt->text(), QString());
    QCOMPARE(w->kart->uruntxt->text(), QString());
    // Esc closes the card and keeps the window; a second Esc closes the window.
    QTest::keyClick(w->kart->barkodtxt, Qt::Key_Escape);
    QVERIFY(w->urunpanel->isHidden());
    QVERIFY(w->isVisible());
    QVERIFY(w->ListView1->isEnabled());
    QCOMPARE(focused(*w), QStringLiteral("urunbul"));
    QCOMPARE(w->cancelButton(), w->Button2);
    // With the card closed, Button2 is the cancel button again, and Esc closes the window.
    QTest::keyClick(w->urunbul, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(productCount(), 5);
}

void TestUrunler::automaticBarcode()
{
    auto w = open();
    w->jcbutton1->click();
    // The barcode source is replaced after the card is open, so jcbutton12 draws its number from
    // this function.
    w->setBarkodKaynagi([] { return qint64(27182818284); });
    w->kart->jcbutton12->click();
    // The result is "86", then 27182818284, then 9. The 9 matches the EAN-13 check digit of the
    // first twelve digits: weights 1,3,1,3… give a sum of 151, and (10 − 1) mod 10 = 9.
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("8627182818289"));
    QCOMPARE(focused(*w), QStringLiteral("uruntxt"));
    // Completing a short code by hand is refused with the warning.
    w->kart->barkodtxt->setText(QStringLiteral("860"));
    w->BARKODOLUSTUR();
    QCOMPARE((*m_scripted)->boxTexts(),
             QStringList{QStringLiteral("BARKOD NUMARASI EN AZ 7 HANELİ OLMALIDIR!")});
    // A refused completion leaves the typed text as it was.
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("860"));
}

void TestUrunler::editOnEmptyList()
{
    auto w = open();
    // The search is long enough to run, but it matches nothing.
    w->urunbul->setText(QStringLiteral("YOKBÖYLEBİRŞEY"));
    w->urunsec->click();
    QCOMPARE(w->csayi->text(), QStringLiteral("0"));
    QTest::keyClick(w->urunbul, Qt::Key_F3);
    // A double-click on the empty list is the edit too.
    QTest::mouseDClick(w->ListView1->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    // One identical box for F3 and one for the double-click.
    QCOMPARE((*m_scripted)->boxTexts(),
             QStringList(2, QStringLiteral("DÜZELTİLECEK İŞLEM YOK. ÖNCE ÜRÜNLERİ LİSTELEYİN!")));
    QVERIFY(w->urunpanel->isHidden());
    // Adding still works.
    QTest::keyClick(w->urunbul, Qt::Key_F2);
    QVERIFY(!w->urunpanel->isHidden());
}

void TestUrunler::rightPressOpensMenu()
{
    auto w = open();
    QAbstractItemView *liste = w->ListView1;
    const QRect ikinci = liste->visualRect(liste->model()->index(1, 1));
    // The signal is emitted at the centre of row 1's second cell, as a right press there would
    // emit it.
    Q_EMIT liste->customContextMenuRequested(ikinci.center());
    QCOMPARE(liste->currentIndex().row(), 1);
    // The menu is visible as soon as the signal returns, so it is hidden before its actions are
    // read.
    QVERIFY(w->urunislemleri->isVisible());
    w->urunislemleri->hide();
    QStringList ogeler;
    for (QAction *a : w->urunislemleri->actions())
        ogeler.append(a->text());
    QCOMPARE(ogeler, (QStringList{"Ürün Ekle", "Düzenle", "Sil", "Tümünü Sil", "Etiket Bastır", "Tümünü Seç",
                                  "Tümünü Bırak", "Döküm Al", "Stok Miktarlarını Sıfırla",
                                  "Zamlandır / İndirim Yap"}));
    // A press below the last row opens nothing and keeps the selection.
    Q_EMIT liste->customContextMenuRequested(QPoint(5, liste->viewport()->height() - 2));
    QVERIFY(!w->urunislemleri->isVisible());
    QCOMPARE(liste->currentIndex().row(), 1);
    // "Düzenle" edits the pressed row.
    w->duzenle->trigger();
    // Row 1 is İNCİR KURUSU, so the card shows 2900001.
    QCOMPARE(w->kart->barkodtxt->text(), QStringLiteral("2900001"));
}

// Creates the QApplication that the widgets need and runs every slot of TestUrunler.
QTEST_MAIN(TestUrunler)
#include "tst_urunler.moc"
