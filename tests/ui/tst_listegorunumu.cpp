/*
 * Tests a tree-widget list with row tags, optional check boxes and per-column sort kinds, plus the
 * free helpers that sort it by a column and fit its columns. Each test builds its own list, fills
 * it with addRow (texts and an optional tag) and then acts through SutunaGoreSirala, a header
 * click, a synthetic mouse or context-menu event, or SutunlariSigdir. It reads the result back
 * through the widget's own rows, header sections and emitted signals. The sort helpers take a
 * one-based column: SutunaGoreSirala(&list, 2, kind) orders the texts of column index 1.
 */
#include "ui/listegorunumu.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Collects column c of every top-level row in display order, so one comparison with an expected
// list checks a whole sort; an empty list gives an empty result.
QStringList column(const QTreeWidget &list, int c)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts.append(list.topLevelItem(i)->text(c));
    return texts;
}

} // namespace

class TestListeGorunumu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortKinds_data();
    void sortKinds();
    void directionFlipsOnEveryClick();
    void rowsKeepTheirData();
    void headerClickSortsByColumnKind();
    void tickAllRecountsOnce();
    void rightAndDoubleClick();
    void rowMenuSelectsItsRow();
    void fitColumns();
    void fittedColumnNeverWiderThanTheList_data();
    void fittedColumnNeverWiderThanTheList();
    void columnsGiveWaySoAllShow();
    void background();
};

// Each row's cells are sorted as the given kind (0 text, 1 amount, 2 date), and ascending is the
// order after the second call; the first call's result must be its exact reverse.
void TestListeGorunumu::sortKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("ascending");

    // Digit runs compare as numbers, so A2 < A10 < A100. The empty cell comes first ascending, and
    // "a2" stays ahead of "A2" in the ascending result.
    QTest::newRow("text in natural order") << 0 << QStringList{"A10", "a2", "B1", "A2", "A100", ""}
                                           << QStringList{"", "a2", "A2", "A10", "A100", "B1"};
    // The expected order goes by extension before name: "z" has none and leads, then .doc, then
    // the .txt files by name, a.txt before b.txt.
    QTest::newRow("text with extensions")
        << 0 << QStringList{"b.txt", "a.txt", "c.doc", "z"} << QStringList{"z", "c.doc", "a.txt", "b.txt"};
    // Amounts are read with a dot as thousands separator and a comma as decimals, so "1.234,50" is
    // 1234.5, the largest. The empty cell and the unreadable "YOK" come before -5,00.
    QTest::newRow("amounts") << 1 << QStringList{"1.234,50", "999,00", "", "-5,00", "12,5", "YOK"}
                             << QStringList{"", "YOK", "-5,00", "12,5", "999,00", "1.234,50"};
    // Dates are day.month.year with an optional time. "02.01.2012" sorts before the same day at
    // 10:00:00, and 15.06.2011 23:59:59 before 31.12.2011.
    QTest::newRow("dates") << 2
                           << QStringList{"02.01.2012", "31.12.2011", "", "02.01.2012 10:00:00",
                                          "15.06.2011 23:59:59"}
                           << QStringList{"", "15.06.2011 23:59:59", "31.12.2011", "02.01.2012",
                                          "02.01.2012 10:00:00"};
}

void TestListeGorunumu::sortKinds()
{
    QFETCH(int, kind);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, ascending);
    ListeGorunumu list;
    list.setHeaderLabels({"Kod", "Değer"});
    for (int i = 0; i < cells.size(); ++i)
        list.addRow({QString::number(i), cells[i]});

    // On a fresh list the first call is descending.
    SutunaGoreSirala(&list, 2, kind); // first click: descending
    QCOMPARE(siralamaYonu(&list), Qt::DescendingOrder);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(column(list, 1), descending);

    SutunaGoreSirala(&list, 2, kind);
    QCOMPARE(siralamaYonu(&list), Qt::AscendingOrder);
    QCOMPARE(column(list, 1), ascending);
    // Sorting by hand leaves the widget's own sorting off, which is why rows added later stay at
    // the end (see the appended "D" row in the next test).
    QVERIFY(!list.isSortingEnabled());
}

void TestListeGorunumu::directionFlipsOnEveryClick()
{
    ListeGorunumu list;
    list.setHeaderLabels({"Ürün", "Fiyat"});
    list.addRow({"B", "2"});
    list.addRow({"A", "3"});
    list.addRow({"C", "1"});
    // Sorts by "Ürün" descending: C, B, A.
    SutunaGoreSirala(&list, 1, 0);
    QCOMPARE(column(list, 0), QStringList({"C", "B", "A"}));
    // Another column continues the alternation: ascending now.
    SutunaGoreSirala(&list, 2, 1);
    QCOMPARE(siralamaSutunu(&list), 2);
    QCOMPARE(column(list, 1), QStringList({"1", "2", "3"}));
    // Rows added afterwards are appended, the list does not sort itself.
    list.addRow({"D", "0"});
    QCOMPARE(column(list, 1).last(), QStringLiteral("0"));
}

void TestListeGorunumu::rowsKeepTheirData()
{
    ListeGorunumu list;
    list.setCheckBoxes(true);
    list.setHeaderLabels({"Barkod", "Miktar"});
    // Equal cells keep their order (a stable sort); tags, checks, colours and selection move with the row.
    QTreeWidgetItem *first = list.addRow({"869", "5"}, 11);
    QTreeWidgetItem *second = list.addRow({"870", "5"}, 12);
    QTreeWidgetItem *third = list.addRow({"871", "1"}, 13);
    second->setCheckState(0, Qt::Checked);
    ListeGorunumu::setRowColor(third, Qt::red);
    list.setCurrentItem(second);
    SutunaGoreSirala(&list, 2, 1); // descending
    QCOMPARE(list.topLevelItem(0), first);
    QCOMPARE(list.topLevelItem(1), second);
    QCOMPARE(list.topLevelItem(2), third);
    SutunaGoreSirala(&list, 2, 1); // ascending
    QCOMPARE(list.topLevelItem(0), third);
    QCOMPARE(list.topLevelItem(1), first);
    QCOMPARE(list.topLevelItem(2), second);
    // Tag 13 and the red foreground travel with the third row to position 0; the check, current
    // item and selection stay on the second row wherever it lands.
    QCOMPARE(ListeGorunumu::tag(list.topLevelItem(0)).toInt(), 13);
    QCOMPARE(list.topLevelItem(0)->foreground(1).color(), QColor(Qt::red));
    QCOMPARE(list.checkedRows(), QList<QTreeWidgetItem *>({second}));
    QCOMPARE(list.currentItem(), second);
    QVERIFY(second->isSelected());
    QCOMPARE(list.topLevelItemCount(), 3);
}

void TestListeGorunumu::headerClickSortsByColumnKind()
{
    ListeGorunumu list;
    list.setHeaderLabels({"Tarih", "Tutar", "Ürün"});
    // Kinds are given by column index. Column 2 is left out of the list and so reads as Metin.
    list.setColumnKinds({SiralamaTuru::Tarih, SiralamaTuru::Sayi});
    QCOMPARE(list.columnKind(2), SiralamaTuru::Metin);
    list.addRow({"31.12.2011", "999,00", "A10"});
    list.addRow({"02.01.2012", "1.234,50", "A2"});
    list.addRow({"01.06.2011", "5", "A1"});
    // A header click sorts by that column's kind. Clicks on different columns continue one
    // alternation: amounts descending, dates ascending, names descending with A10 ahead of A2 in
    // natural order.
    Q_EMIT list.header()->sectionClicked(1); // amounts, descending
    QCOMPARE(column(list, 1), QStringList({"1.234,50", "999,00", "5"}));
    Q_EMIT list.header()->sectionClicked(0); // dates, ascending
    QCOMPARE(column(list, 0), QStringList({"01.06.2011", "31.12.2011", "02.01.2012"}));
    Q_EMIT list.header()->sectionClicked(2); // names, descending
    QCOMPARE(column(list, 2), QStringList({"A10", "A2", "A1"}));
    list.setColumnKinds({});
    Q_EMIT list.header()->sectionClicked(2);
    QCOMPARE(column(list, 2), QStringList({"A10", "A2", "A1"}));
}

void TestListeGorunumu::tickAllRecountsOnce()
{
    ListeGorunumu list;
    list.setHeaderLabels({"Hareket"});
    list.setCheckBoxes(true);
    for (int i = 0; i < 50; ++i)
        list.addRow({QString::number(i)});
    QSignalSpy recount(&list, &ListeGorunumu::checksChanged);
    // Ticking all 50 rows emits checksChanged once, not once per row; unticking all emits it once
    // more.
    list.setAllChecked(true);
    QCOMPARE(recount.count(), 1);
    QCOMPARE(list.checkedCount(), 50);
    list.setAllChecked(false);
    QCOMPARE(recount.count(), 2);
    QCOMPARE(list.checkedCount(), 0);
    // A single tick by the user recounts once too; other edits of the row do not.
    list.topLevelItem(3)->setCheckState(0, Qt::Checked);
    QCOMPARE(recount.count(), 3);
    list.topLevelItem(3)->setText(0, QStringLiteral("x"));
    QCOMPARE(recount.count(), 3);
    QCOMPARE(list.checkedCount(), 1);
    // Without check boxes rows have none and nothing is ticked.
    ListeGorunumu plain;
    QTreeWidgetItem *row = plain.addRow({"a"});
    // Without setCheckBoxes, addRow gives a row with no checkable flag and no check-state data, so
    // no box is drawn.
    QVERIFY(!(row->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(row->data(0, Qt::CheckStateRole).isNull());
}

void TestListeGorunumu::rightAndDoubleClick()
{
    ListeGorunumu list;
    list.setHeaderLabels({"Ürün", "Fiyat"});
    list.resize(300, 200);
    QTreeWidgetItem *row = list.addRow({"ELMA", "3,50"}, 7);
    list.addRow({"ARMUT", "4,00"}, 8);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QPoint onRow = list.visualItemRect(row).center();

    QSignalSpy right(&list, &ListeGorunumu::rightClicked);
    // The context-menu event goes straight to the viewport. rightClicked carries the row under the
    // point and the global position, not the local one.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, onRow, list.viewport()->mapToGlobal(onRow));
    QCoreApplication::sendEvent(list.viewport(), &menu);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).value<QTreeWidgetItem *>(), row);
    QCOMPARE(right.at(0).at(1).toPoint(), list.viewport()->mapToGlobal(onRow));
    // Below the rows: the point, no row.
    const QPoint empty(10, 190);
    QContextMenuEvent menu2(QContextMenuEvent::Mouse, empty, list.viewport()->mapToGlobal(empty));
    QCoreApplication::sendEvent(list.viewport(), &menu2);
    QCOMPARE(right.count(), 2);
    QCOMPARE(right.at(1).at(0).value<QTreeWidgetItem *>(), nullptr);

    QSignalSpy doubled(&list, &ListeGorunumu::rowDoubleClicked);
    // The double-click signal carries the row, whose tag 7 is read back through
    // ListeGorunumu::tag.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(ListeGorunumu::tag(doubled.at(0).at(0).value<QTreeWidgetItem *>()).toInt(), 7);
    // Below the rows: the window's action still runs, with no row.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(doubled.count(), 2);
    QCOMPARE(doubled.at(1).at(0).value<QTreeWidgetItem *>(), nullptr);
    // An empty list too; the right button is no double-click of the list.
    list.clear();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(doubled.count(), 3);
    QCOMPARE(doubled.at(2).at(0).value<QTreeWidgetItem *>(), nullptr);
    // A right-button double-click does not emit rowDoubleClicked; the count stays at 3.
    QTest::mouseDClick(list.viewport(), Qt::RightButton, {}, onRow);
    QCOMPARE(doubled.count(), 3);
}

void TestListeGorunumu::fitColumns()
{
    ListeGorunumu list;
    list.setHeaderLabels({"Kod", "ÜRÜN CİNSİ ÇOK UZUN BAŞLIK", "Fiyat"});
    for (int c = 0; c < 3; ++c)
        list.setColumnWidth(c, 5);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // No rows: the headers with two blanks decide.
    SutunlariSigdir(&list);
    const QFontMetrics fm(list.header()->font());
    for (int c = 0; c < 3; ++c) {
        // With no rows, each column is at least its header text plus two blanks wide. The blanks
        // only pad the width, so the header text itself gets no trailing space.
        QVERIFY2(list.columnWidth(c) >=
                     fm.horizontalAdvance(list.headerItem()->text(c) + QStringLiteral("  ")),
                 qPrintable(QString::number(c)));
        QCOMPARE(list.headerItem()->text(c).endsWith(QLatin1Char(' ')), false);
    }
    const int headerOnly = list.columnWidth(0);

    // A cell wider than its header decides its column.
    const QString wide = QStringLiteral("ÇOK UZUN BİR ÜRÜN KODU 1234567890");
    QTreeWidgetItem *row = list.addRow({wide, "x", "1,00"});
    list.addRow({"1", "y", "2,00"});
    list.setCurrentItem(row);
    SutunlariSigdir(&list);
    // The 33-character code in column 0 is wider than "Kod" and sets that column's width. Fitting
    // leaves the row order, the current item and the header texts as they were.
    QVERIFY(list.columnWidth(0) > headerOnly);
    QVERIFY(list.columnWidth(0) >= list.fontMetrics().horizontalAdvance(wide));
    QCOMPARE(list.topLevelItemCount(), 2);
    QCOMPARE(list.topLevelItem(0), row);
    QCOMPARE(list.currentItem(), row);
    QCOMPARE(list.headerItem()->text(2), QStringLiteral("Fiyat"));

    // A list without columns is left alone.
    QTreeWidget none;
    none.setColumnCount(0);
    // A list with zero columns is accepted and nothing is added to it.
    SutunlariSigdir(&none);
    QCOMPARE(none.topLevelItemCount(), 0);
}

// Four combinations: fitted after showing or before first layout, on a ListeGorunumu or on a plain
// QTreeView over a standard model. SutunlariSigdir has to work through the QTreeView interface
// alone.
void TestListeGorunumu::fittedColumnNeverWiderThanTheList_data()
{
    // Fitted while the list is shown, and fitted before it is laid out (a panel filled before
    // it opens); a list of rows and a model's list.
    QTest::addColumn<bool>("gosterildiktenSonra");
    QTest::addColumn<bool>("model");
    QTest::newRow("shown") << true << false;
    QTest::newRow("filled before shown") << false << false;
    QTest::newRow("model, shown") << true << true;
    QTest::newRow("model, filled before shown") << false << true;
}

void TestListeGorunumu::fittedColumnNeverWiderThanTheList()
{
    QFETCH(bool, gosterildiktenSonra);
    QFETCH(bool, model);
    const QString uzun =
        QStringLiteral("DOĞAL KAYNAK SUYU 0,5 LT PET ŞİŞE 24 LÜ KOLİ (İÇECEK REYONU, ÜST RAF, SOL "
                       "TARAF, KAMPANYALI SATIŞ İÇİN AYRILMIŞ ÖZEL ÜRÜN)");
    const QStringList satir{QStringLiteral("8691005000014"), uzun, QStringLiteral("119,90"),
                            QStringLiteral("15.05.2024 16:06:00")};
    ListeGorunumu agac;
    QTreeView modelListesi;
    QStandardItemModel veri;
    QTreeView *list = &agac;
    if (model) {
        veri.setHorizontalHeaderLabels({"Barkod", "Ürün Cinsi", "Fiyat", "Tarih"});
        QList<QStandardItem *> hucreler;
        for (const QString &h : satir)
            hucreler.append(new QStandardItem(h));
        veri.appendRow(hucreler);
        modelListesi.setModel(&veri);
        list = &modelListesi;
    } else {
        agac.setHeaderLabels({"Barkod", "Ürün Cinsi", "Fiyat", "Tarih"});
        agac.addRow(satir);
    }
    list->resize(500, 200);
    if (gosterildiktenSonra) {
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }
    SutunlariSigdir(list);
    // In the "before shown" rows the fit happens on an unlaid-out list; the checks after show then
    // require the limits to hold once the real viewport width is known.
    if (!gosterildiktenSonra) {
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }
    // Precondition: the product name is wider than the viewport, otherwise the cap below would not
    // be tested.
    QVERIFY(list->fontMetrics().horizontalAdvance(uzun) > list->viewport()->width());
    QHeaderView *baslik = list->header();
    QVERIFY2(baslik->sectionSize(1) <= list->viewport()->width(),
             qPrintable(QString::number(baslik->sectionSize(1))));
    // The long name gives way: the barcode, the price and the date after it show whole, inside
    // the list.
    for (int c : {0, 2, 3}) {
        // The barcode, price and date keep their full text width and end inside the viewport, so
        // only column 1 shrinks.
        QVERIFY2(baslik->sectionSize(c) >= list->fontMetrics().horizontalAdvance(satir[c]),
                 qPrintable(satir[c]));
        QVERIFY2(baslik->sectionPosition(c) + baslik->sectionSize(c) <= list->viewport()->width(),
                 qPrintable(satir[c]));
    }
}

void TestListeGorunumu::columnsGiveWaySoAllShow()
{
    // Thirteen customer columns on a list narrower than they need together: the widest give way,
    // every column starts inside the list and none is narrower than its heading.
    ListeGorunumu list;
    const QStringList basliklar{"Kodu",   "Grup", "Adı Soyadı", "Ev Tel", "İş Tel", "Cep Tel", "E-Posta",
                                "Şirket", "V.D.", "V.No",       "Adres",  "Bakiye", "Durumu"};
    list.setHeaderLabels(basliklar);
    list.addRow({"1", "TOPTAN", "AYŞE ÇELİK", "0212 555 10 20", "0212 555 10 21", "0532 555 10 22",
                 "satinalma@ozguvengida.example.com.tr", "ÖZ GÜVEN GIDA LTD. ŞTİ.", "KADIKÖY", "1234567890",
                 "MODA CADDESİ NO:12 DAİRE 4 KADIKÖY İSTANBUL TÜRKİYE", "130,00", "BORÇLU"});
    list.resize(900, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    SutunlariSigdir(&list);
    QHeaderView *baslik = list.header();
    // The sum of all thirteen sections fits the 900-pixel viewport, yet no section is narrower
    // than its heading's size hint.
    QVERIFY(baslik->length() <= list.viewport()->width());
    for (int c = 0; c < basliklar.size(); ++c)
        QVERIFY2(baslik->sectionSize(c) >= baslik->sectionSizeHint(c), qPrintable(basliklar[c]));
    // The short columns keep what they need; the long address gave way.
    QVERIFY(baslik->sectionSize(11) >= list.fontMetrics().horizontalAdvance(QStringLiteral("130,00")));
    QVERIFY(baslik->sectionSize(10) < list.fontMetrics().horizontalAdvance(list.topLevelItem(0)->text(10)));
    // A window maximised after its list was fitted: where there is room, nothing gives way.
    list.resize(2600, 200);
    QCoreApplication::processEvents();
    for (int c = 0; c < basliklar.size(); ++c)
        QVERIFY(baslik->sectionSize(c) >=
                list.fontMetrics().horizontalAdvance(list.topLevelItem(0)->text(c)));
    // A column the user sized keeps his width.
    baslik->resizeSection(10, 60);
    list.resize(1000, 200);
    QCoreApplication::processEvents();
    QCOMPARE(baslik->sectionSize(10), 60);
}

void TestListeGorunumu::background()
{
    ListeGorunumu list;
    list.setHeaderLabels({"Ürün"});
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The back colour fills the viewport, checked at its middle pixel.
    list.setBackColor(QColor(255, 255, 192));
    QCOMPARE(list.viewport()->grab().toImage().pixelColor(100, 100), QColor(255, 255, 192));
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    // The picture is transparent except a 10×10 blue square at its top-left. At viewport (5,5) the
    // square shows, and at (15,15) the back colour shows through the transparent part.
    QPainter(&picture).fillRect(0, 0, 10, 10, Qt::blue);
    list.setBackgroundPicture(picture);
    const QImage shown = list.viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(15, 15), QColor(255, 255, 192));
    // An empty pixmap removes the picture; the back colour alone remains.
    list.setBackgroundPicture(QPixmap());
    QCOMPARE(list.viewport()->grab().toImage().pixelColor(5, 5), QColor(255, 255, 192));
}

void TestListeGorunumu::rowMenuSelectsItsRow()
{
    ListeGorunumu list;
    list.setColumnCount(1);
    QTreeWidgetItem *first = list.addRow({QStringLiteral("bir")});
    QTreeWidgetItem *second = list.addRow({QStringLiteral("iki")});
    list.setCurrentItem(first);
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    // No row: the selection stays and no menu opens.
    list.openRowMenu(nullptr, &menu, QPoint(10, 10));
    QCOMPARE(list.currentItem(), first);
    QVERIFY(!menu.isVisible());
    list.openRowMenu(second, &menu, QPoint(10, 10));
    QCOMPARE(list.currentItem(), second);
    // The check polls while processing events until the menu is visible; closing it afterwards
    // keeps the popup from outliving the test.
    QTRY_VERIFY(menu.isVisible());
    menu.close();
}

QTEST_MAIN(TestListeGorunumu)
#include "tst_listegorunumu.moc"
