// The flat list under the keys a cashier uses as in the tree lists it replaces: the arrows up and
// down, Home and End move the current row, left and right scroll the columns, Tab and Shift+Tab
// leave the list for the window's next and previous boxes instead of walking its cells.

#include "ui/duzliste.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

class TestDuzListe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void everyRowOneHeight();
};

namespace {

// A box, the list of 50 rows of four wide columns, a button: the list narrower than its columns.
struct Pencere
{
    QWidget w;
    QLineEdit *once = new QLineEdit(&w);
    QStandardItemModel model{50, 4};
    DuzListe *list = nullptr;
    QPushButton *sonra = new QPushButton(QStringLiteral("Tamam"), &w);

    Pencere()
    {
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("ÜRÜN %1 / %2").arg(r).arg(c)));
        list = duzListe(QStringLiteral("liste"), &model, &w);
        list->header()->setStretchLastSection(false);
        for (int c = 0; c < model.columnCount(); ++c)
            list->setColumnWidth(c, 200);
        auto *l = new QVBoxLayout(&w);
        l->addWidget(once);
        l->addWidget(list);
        l->addWidget(sonra);
        QWidget::setTabOrder(once, list);
        QWidget::setTabOrder(list, sonra);
        w.resize(400, 300);
    }
};

} // namespace

void TestDuzListe::keys_data()
{
    QTest::addColumn<int>("baslangic"); // the current row before the key
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("satir");    // the current row after it
    QTest::addColumn<QString>("odak"); // the widget with the focus after it
    QTest::addColumn<bool>("saga");    // the columns scrolled to the right

    QTest::newRow("down") << 3 << int(Qt::Key_Down) << 0 << 4 << "liste" << false;
    QTest::newRow("up at the first row stays") << 0 << int(Qt::Key_Up) << 0 << 0 << "liste" << false;
    QTest::newRow("end: the last row") << 3 << int(Qt::Key_End) << 0 << 49 << "liste" << false;
    QTest::newRow("home: the first row") << 30 << int(Qt::Key_Home) << 0 << 0 << "liste" << false;
    QTest::newRow("right scrolls, row kept") << 7 << int(Qt::Key_Right) << 0 << 7 << "liste" << true;
    QTest::newRow("tab leaves the list") << 7 << int(Qt::Key_Tab) << 0 << 7 << "sonra" << false;
    QTest::newRow("shift+tab goes back to the box")
        << 7 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 7 << "once" << false;
}

void TestDuzListe::keys()
{
    QFETCH(int, baslangic);
    QFETCH(int, tus);
    QFETCH(int, modifiers);
    QFETCH(int, satir);
    QFETCH(QString, odak);
    QFETCH(bool, saga);
    Pencere p;
    p.once->setObjectName(QStringLiteral("once"));
    p.sonra->setObjectName(QStringLiteral("sonra"));
    p.w.show();
    QApplication::setActiveWindow(&p.w);
    QVERIFY(QTest::qWaitForWindowActive(&p.w));
    p.list->setFocus();
    p.list->setCurrentIndex(p.model.index(baslangic, 0));
    QScrollBar *yatay = p.list->horizontalScrollBar();
    QVERIFY(yatay->maximum() > 0);
    yatay->setValue(yatay->maximum() / 2);
    const int onceki = yatay->value();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tus), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(p.list->currentIndex().row(), satir);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), odak);
    QCOMPARE(yatay->value() > onceki, saga);
    // One row selected, the whole of it.
    QCOMPARE(p.list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(p.list->selectionModel()->selectedRows().first().row(), satir);
}

void TestDuzListe::everyRowOneHeight()
{
    // A row is as high as the font and the icons need (a product's icon is never cut), every row
    // alike.
    Pencere p;
    p.list->setIconSize(QSize(32, 32));
    p.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.w));
    const int yukseklik = p.list->rowHeight(0);
    QVERIFY2(yukseklik >= 32, qPrintable(QString::number(yukseklik)));
    QVERIFY(yukseklik >= p.list->fontMetrics().height());
    for (int r : {1, 25, 49})
        QCOMPARE(p.list->rowHeight(r), yukseklik);
}

QTEST_MAIN(TestDuzListe)
#include "tst_duzliste.moc"
