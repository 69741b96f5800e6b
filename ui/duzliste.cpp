/*
 * Sets up the flat list on a table view so that it behaves as a list of rows, and changes what the
 * cursor keys do. Every row shares one default section height, computed again from the font and
 * the icon size whenever either changes. moveCursor handles Home, End and the left and right
 * arrows itself and leaves the other keys to the table view; duzListe names the list and attaches
 * its model.
 */
#include "ui/duzliste.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

DuzListe::DuzListe(QWidget *parent) : QTableView(parent)
{
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the window's next box, as from any other list; it never walks the cells.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Fixed sections keep the one shared height, so the header stores no size per row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QAbstractItemView::iconSizeChanged, this, &DuzListe::satirYuksekliginiAyarla);
    satirYuksekliginiAyarla();
}

void DuzListe::satirYuksekliginiAyarla()
{
    const QFontMetrics fm(font());
    // Accented capitals and descenders can reach beyond the font's height. The larger of the two
    // measures, plus 2, keeps them from being clipped.
    const int yazi = std::max(fm.height(), fm.tightBoundingRect(QStringLiteral("ÜİÖĞŞÇgjpy")).height() + 2);
    // A minimum of 1 keeps the header's minimum section size from holding rows above the computed
    // height.
    verticalHeader()->setMinimumSectionSize(1);
    // Example: text 17 px high with 16 px icons gives rows of 21 px.
    verticalHeader()->setDefaultSectionSize(std::max(yazi, iconSize().height()) + 4);
}

void DuzListe::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // A new font or style changes the height of the text, so the rows are sized to match.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        satirYuksekliginiAyarla();
}

QModelIndex DuzListe::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex simdiki = currentIndex();
    // Home and End keep the current column, or use the first column when nothing is current.
    const int sutun = simdiki.isValid() ? simdiki.column() : 0;
    switch (cursorAction) {
    case MoveHome:
        // With no model or no rows, the invalid index leaves the current cell where it is.
        return model() && model()->rowCount(rootIndex()) > 0 ? model()->index(0, sutun, rootIndex())
                                                             : QModelIndex();
    case MoveEnd:
        return model() && model()->rowCount(rootIndex()) > 0
                   ? model()->index(model()->rowCount(rootIndex()) - 1, sutun, rootIndex())
                   : QModelIndex();
    case MoveLeft:
    case MoveRight: {
        QScrollBar *cubuk = horizontalScrollBar();
        // Left and right scroll by four single steps and return the current index, so the cursor
        // never moves from cell to cell.
        cubuk->setValue(cubuk->value() +
                        (cursorAction == MoveLeft ? -cubuk->singleStep() : cubuk->singleStep()) * 4);
        return simdiki;
    }
    default:
        return QTableView::moveCursor(cursorAction, modifiers);
    }
}

DuzListe *duzListe(const QString &ad, QAbstractItemModel *model, QWidget *parent)
{
    auto *list = new DuzListe(parent);
    list->setObjectName(ad);
    list->setModel(model);
    return list;
}
