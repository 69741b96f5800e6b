/*
 * Implements the windows' tree-widget list, along with helpers for any QTreeView: row tags, row
 * colours, tick boxes, sorting by header click and sharing the list's width among its columns.
 * Tick changes are compared with a state remembered in SeenCheckRole, so checksChanged fires only
 * when a tick really changes. While m_bulkChecking is set, the itemChanged handler ignores the
 * list's own changes. Sorting direction and column, and the asked and given column widths, are
 * kept as dynamic properties of the list, so the helpers work on views of any class.
 * SutunlariSigdir measures the columns, then SutunlariListeyePaylastir records the result and
 * keeps sharing the width on each resize until the user sizes a column.
 */
#include "ui/listegorunumu.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Stored as properties on the list, so SutunaGoreSirala and siralamaYonu work on any QTreeWidget,
// not only on this class.
const char *const SortOrderProperty = "velostra_siralamaYonu";
const char *const SortColumnProperty = "velostra_siralamaSutunu";
// The tick state last reported for a row.
constexpr int SeenCheckRole = Qt::UserRole + 100;

} // namespace

ListeGorunumu::ListeGorunumu(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    // Uniform heights let the view place every row from the height of one.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The item under the pointer is sent, or null when the click falls below the last row.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { Q_EMIT rightClicked(itemAt(pos), viewport()->mapToGlobal(pos)); });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        // Column 0 holds the tick. Changes made while m_bulkChecking is set come from this class
        // itself, and the method that made them reports them when it needs to.
        if (column != 0 || !m_checkBoxes || m_bulkChecking)
            return;
        // Only a change of the tick counts, not other edits of the row's text.
        const int state = item->checkState(0);
        const QVariant seen = item->data(0, SeenCheckRole);
        // itemChanged fires for any change to the item's data, including text, colours and
        // SeenCheckRole itself. Comparing with the remembered state lets only real tick changes
        // through.
        if (seen.isValid() && seen.toInt() == state)
            return;
        rememberCheck(item);
        Q_EMIT checksChanged();
    });
}

void ListeGorunumu::rememberCheck(QTreeWidgetItem *item)
{
    const bool bulk = m_bulkChecking;
    // Setting SeenCheckRole raises itemChanged again, and the flag makes the handler ignore it.
    // Restoring the previous value, rather than clearing it, lets rememberCheck run inside an
    // outer bulk change without ending that change.
    m_bulkChecking = true;
    item->setData(0, SeenCheckRole, int(item->checkState(0)));
    m_bulkChecking = bulk;
}

void ListeGorunumu::setCheckBoxes(bool on)
{
    m_checkBoxes = on;
    m_bulkChecking = true;
    // Rows change under the bulk flag, so turning the boxes on or off emits no checksChanged.
    for (QTreeWidgetItem *item : rows()) {
        if (on) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // A row that already has a tick state keeps it; only rows with no state get an empty
            // box.
            if (item->data(0, Qt::CheckStateRole).isNull())
                item->setCheckState(0, Qt::Unchecked);
            rememberCheck(item);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            // Clearing the role also removes the box from the drawing, not just the ability to
            // tick it.
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
    m_bulkChecking = false;
}

QTreeWidgetItem *ListeGorunumu::addRow(const QStringList &texts, const QVariant &tag, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem(texts);
    if (tag.isValid())
        setTag(item, tag);
    if (!icon.isNull())
        item->setIcon(0, icon);
    if (m_checkBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    // Adding the item and remembering its first, unticked state must not count as a user's tick.
    m_bulkChecking = true;
    addTopLevelItem(item);
    if (m_checkBoxes)
        rememberCheck(item);
    m_bulkChecking = false;
    return item;
}

QList<QTreeWidgetItem *> ListeGorunumu::rows() const
{
    QList<QTreeWidgetItem *> list;
    list.reserve(topLevelItemCount());
    for (int i = 0; i < topLevelItemCount(); ++i)
        list.append(topLevelItem(i));
    return list;
}

void ListeGorunumu::setTag(QTreeWidgetItem *item, const QVariant &tag)
{
    item->setData(0, Qt::UserRole, tag);
}

QVariant ListeGorunumu::tag(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole) : QVariant();
}

void ListeGorunumu::setRowColor(QTreeWidgetItem *item, const QColor &color)
{
    // A row may hold fewer texts than the list has columns. Colouring up to the larger count also
    // colours the empty cells at its end.
    const int columns = qMax(item->columnCount(), item->treeWidget() ? item->treeWidget()->columnCount() : 0);
    for (int c = 0; c < columns; ++c)
        item->setForeground(c, color);
}

void ListeGorunumu::setRowBackground(QTreeWidgetItem *item, const QColor &color)
{
    const int columns = qMax(item->columnCount(), item->treeWidget() ? item->treeWidget()->columnCount() : 0);
    for (int c = 0; c < columns; ++c)
        item->setBackground(c, color);
}

void ListeGorunumu::setBackColor(const QColor &color)
{
    m_backColor = color;
    applyBackground();
}

void ListeGorunumu::setBackgroundPicture(const QPixmap &picture)
{
    m_backgroundPicture = picture;
    applyBackground();
}

void ListeGorunumu::applyBackground()
{
    QPalette p = viewport()->palette();
    // An invalid colour falls back to the default palette's Base colour.
    QBrush brush(m_backColor.isValid() ? m_backColor : QPalette().color(QPalette::Base));
    if (!m_backgroundPicture.isNull()) {
        // The picture over the colour, so its transparent parts show the colour.
        QPixmap composed(m_backgroundPicture.size());
        composed.fill(brush.color());
        QPainter painter(&composed);
        painter.drawPixmap(0, 0, m_backgroundPicture);
        painter.end();
        brush = QBrush(composed);
    }
    p.setBrush(QPalette::Base, brush);
    // The brush is set on both the viewport and the list, so either palette gives the same Base.
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    p = palette();
    p.setBrush(QPalette::Base, brush);
    setPalette(p);
}

void ListeGorunumu::setAllChecked(bool checked)
{
    // Without tick boxes there is nothing to set and no signal is sent.
    if (!m_checkBoxes)
        return;
    m_bulkChecking = true;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (QTreeWidgetItem *item : rows()) {
        item->setCheckState(0, state);
        rememberCheck(item);
    }
    m_bulkChecking = false;
    // One checksChanged covers the whole change, not one per row.
    Q_EMIT checksChanged();
}

QList<QStringList> ListeGorunumu::texts(const QList<QTreeWidgetItem *> &rows, int columnCount)
{
    QList<QStringList> list;
    list.reserve(rows.size());
    for (const QTreeWidgetItem *item : rows) {
        QStringList row;
        // The caller gives the column count; a column a row lacks yields an empty text.
        for (int column = 0; column < columnCount; ++column)
            row.append(item->text(column));
        list.append(row);
    }
    return list;
}

QList<QTreeWidgetItem *> ListeGorunumu::checkedRows() const
{
    QList<QTreeWidgetItem *> list;
    // With tick boxes off, the result is empty whatever check data the rows hold.
    if (!m_checkBoxes)
        return list;
    for (QTreeWidgetItem *item : rows()) {
        if (item->checkState(0) == Qt::Checked)
            list.append(item);
    }
    return list;
}

int ListeGorunumu::checkedCount() const
{
    return int(checkedRows().size());
}

void ListeGorunumu::setColumnKinds(const QList<SiralamaTuru> &kinds)
{
    m_columnKinds = kinds;
    // Any earlier header connection is dropped first, so calling this again never sorts twice per
    // click. An empty list of kinds leaves header clicks unsorted.
    disconnect(m_headerSort);
    if (kinds.isEmpty())
        return;
    header()->setSectionsClickable(true);
    m_headerSort = connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Header sections count from zero but SutunaGoreSirala takes columns counted from one, so
        // section 0 sorts column 1.
        SutunaGoreSirala(this, section + 1, int(columnKind(section)));
    });
}

SiralamaTuru ListeGorunumu::columnKind(int column) const
{
    // Columns beyond the given kinds, and negative ones, sort as text.
    return column >= 0 && column < m_columnKinds.size() ? m_columnKinds[column] : SiralamaTuru::Metin;
}

void ListeGorunumu::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class runs first, so the row is already current when rowDoubleClicked is sent.
    // itemAt yields null for a double-click below the rows.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT rowDoubleClicked(itemAt(event->position().toPoint()));
}

namespace {

class CiftTiklamaIzleyici : public QObject
{
public:
    // Parented to the list, so it is deleted along with the list.
    CiftTiklamaIzleyici(QAbstractItemView *list, std::function<void()> action)
        : QObject(list), m_viewport(list->viewport()), m_action(std::move(action))
    {
        m_viewport->installEventFilter(this);
    }

protected:
    // The viewport is compared as it was set up: while the list is being destroyed its events
    // still arrive and the list can no longer be asked for it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_viewport && event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_action();
        // Returning false lets the list handle the double-click as usual.
        return false;
    }

private:
    QWidget *m_viewport;
    std::function<void()> m_action;
};

} // namespace

void herCiftTiklamada(QAbstractItemView *list, std::function<void()> action)
{
    // The watcher is owned by its parent, the list, so the pointer is not kept.
    new CiftTiklamaIzleyici(list, std::move(action));
}

void ListeGorunumu::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    const int genislik = viewport()->width();
    // A zero width before layout would shrink every column to nothing.
    if (genislik <= 0)
        return;
    for (int c = 0; c < columnCount(); ++c) {
        // Only columns wider than the viewport are narrowed, to the viewport's width, so each
        // column can be seen whole; narrower columns keep their size.
        if (header()->sectionSize(c) > genislik)
            header()->resizeSection(c, genislik);
    }
}

void SutunaGoreSirala(QTreeWidget *list, int column, int kind)
{
    if (!list)
        return;
    // The direction flips from the last sort, whatever column that sort used. A list never sorted
    // counts as ascending, so its first sort is descending, and the next click on any column sorts
    // ascending.
    const Qt::SortOrder order =
        siralamaYonu(list) == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    list->setProperty(SortOrderProperty, int(order));
    list->setProperty(SortColumnProperty, column);
    // Qt's own sorting stays off, so it does not re-sort the items as they are put back.
    list->setSortingEnabled(false);

    // column counts from one; key is the index of the text compared, counted from zero.
    const int key = column - 1;
    const SiralamaTuru type = siralamaTuru(kind);
    const bool descending = order == Qt::DescendingOrder;

    QTreeWidgetItem *current = list->currentItem();
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    // The list's own signals are blocked while every row is taken out and put back, so the
    // reordering is not reported row by row.
    const QSignalBlocker blocker(list);
    // Taking the rows out loses the current item and the selection. Both were saved above and are
    // restored after the rows are put back.
    QList<QTreeWidgetItem *> items = list->invisibleRootItem()->takeChildren();
    // stable_sort keeps rows that compare equal in their previous order, so sorting by a second
    // column keeps the first column's order among ties.
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        const int result = HucreKarsilastir(a->text(key), b->text(key), type);
        // Descending swaps the test instead of reversing the sorted list, so equal rows still keep
        // their order.
        return descending ? result > 0 : result < 0;
    });
    list->invisibleRootItem()->addChildren(items);
    if (current)
        list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *item : selected)
        item->setSelected(true);
}

Qt::SortOrder siralamaYonu(const QTreeWidget *list)
{
    const QVariant v = list->property(SortOrderProperty);
    return v.isValid() ? Qt::SortOrder(v.toInt()) : Qt::AscendingOrder;
}

int siralamaSutunu(const QTreeWidget *list)
{
    // Returns 0 when the list was never sorted, since the stored columns count from 1.
    return list->property(SortColumnProperty).toInt();
}

namespace {

// The widths the columns asked for at the last fit, and the widths the list then gave them.
const char *const AskedWidthsProperty = "velostra_istenenGenislikler";
const char *const GivenWidthsProperty = "velostra_verilenGenislikler";

// One entry per section, hidden sections included, so two lists can be compared position by
// position.
QVariantList sectionSizes(const QHeaderView *header)
{
    QVariantList sizes;
    for (int c = 0; c < header->count(); ++c)
        sizes.append(header->sectionSize(c));
    return sizes;
}

// Shares the list's width among the columns from what they asked for: none wider than the list;
// where together they are wider, the widest give way (none below its heading) until every column
// shows side by side. Where even the headings do not fit side by side, the list scrolls.
void shareWidth(QTreeView *list)
{
    QHeaderView *header = list->header();
    const QVariantList asked = list->property(AskedWidthsProperty).toList();
    // Asked widths recorded for a different column count, or none at all, leave the columns as
    // they are.
    if (asked.size() != header->count())
        return;
    // The columns must fit in the viewport's width less one pixel.
    const int avail = list->viewport()->width() - 1;
    QList<int> columns;
    QHash<int, int> width;
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        // Hidden columns and columns that asked for no width keep their size and take no share.
        if (header->isSectionHidden(c) || asked[c].toInt() == 0)
            continue;
        columns.append(c);
        // No column starts wider than the list itself.
        width[c] = std::min(asked[c].toInt(), std::max(1, avail + 1));
        total += width[c];
    }
    const auto widthAt = [&](int c, int limit) {
        // At a given limit, a column is at most the limit but never narrower than its heading's
        // size hint, and never wider than its own width.
        return std::max(std::min(width[c], limit), std::min(width[c], header->sectionSizeHint(c)));
    };
    const auto totalAt = [&](int limit) {
        int sum = 0;
        for (int c : columns)
            sum += widthAt(c, limit);
        return sum;
    };
    // Columns shrink only when together they are too wide and they fit at their headings.
    // totalAt(0) puts each column at its heading, or at its own width when that is smaller.
    // Otherwise the widths stand and the list scrolls.
    if (!columns.isEmpty() && total > avail && totalAt(0) <= avail) {
        // The largest limit that lets every column fit.
        int low = 0;
        int high = 0;
        for (int c : columns)
            high = std::max(high, width[c]);
        while (low < high) {
            // A binary search for the limit, rounding mid up so that low = mid always moves.
            // Example: widths 300, 100 and 80 in 300 pixels, headings 50 each: limit 120 gives 120
            // + 100 + 80 = 300, which fits, and 121 gives 301, so the limit is 120.
            const int mid = (low + high + 1) / 2;
            if (totalAt(mid) <= avail)
                low = mid;
            else
                high = mid - 1;
        }
        for (int c : columns)
            width[c] = widthAt(c, low);
    }
    for (int c : columns)
        header->resizeSection(c, width[c]);
    // The widths given are recorded, so the resize filter can tell a user's own resizing from the
    // list's.
    list->setProperty(GivenWidthsProperty, sectionSizes(header));
}

// Shares the width anew whenever the list is resized, until the user sizes a column himself.
class ShareOnResize : public QObject
{
public:
    explicit ShareOnResize(QTreeView *list) : QObject(list), m_list(list) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The viewport is sized after the list: its width is the one the columns share.
        if (event->type() != QEvent::Resize || !m_list->isVisible() || m_list->viewport()->width() <= 0)
            return false;
        // Sizes that differ from those given mean the user dragged a column. The asked widths are
        // dropped, and sharing stops until SutunlariListeyePaylastir records new ones.
        const QVariant given = m_list->property(GivenWidthsProperty);
        if (given.isValid() && given.toList() != sectionSizes(m_list->header()))
            m_list->setProperty(AskedWidthsProperty, QVariant());
        else
            shareWidth(m_list);
        // The event is never consumed, so the viewport is resized as usual.
        return false;
    }

private:
    QTreeView *m_list;
};

} // namespace

void SutunlariListeyePaylastir(QTreeView *list)
{
    if (!list || !list->model())
        return;
    // The filter is installed only on the first call. Later calls just replace the recorded
    // widths, and a list the user took over still counts as already set up.
    const bool first =
        !list->property(AskedWidthsProperty).isValid() && !list->property(GivenWidthsProperty).isValid();
    // The current section sizes become the request. Clearing the given widths keeps the filter's
    // next resize from taking the list for user-sized.
    list->setProperty(AskedWidthsProperty, sectionSizes(list->header()));
    list->setProperty(GivenWidthsProperty, QVariant());
    if (first)
        list->viewport()->installEventFilter(new ShareOnResize(list));
    // A hidden list, or one not yet laid out, is shared by the filter at its first resize.
    if (list->isVisible() && list->viewport()->width() > 0)
        shareWidth(list);
}

void SutunIstekleriniBuyut(QTreeView *list, const QList<int> &enAz)
{
    if (!list)
        return;
    // Requests only grow: a smaller minimum leaves a column's request as it is. Nothing happens
    // when no widths are recorded or the user has taken over.
    QVariantList istenen = list->property(AskedWidthsProperty).toList();
    if (istenen.size() != list->header()->count())
        return;
    bool buyudu = false;
    for (int c = 0; c < istenen.size() && c < enAz.size(); ++c) {
        if (enAz[c] > istenen[c].toInt()) {
            istenen[c] = enAz[c];
            buyudu = true;
        }
    }
    // Nothing grew, so the current sharing stands.
    if (!buyudu)
        return;
    list->setProperty(AskedWidthsProperty, istenen);
    if (list->isVisible() && list->viewport()->width() > 0)
        shareWidth(list);
}

void SutunlariSigdir(QTreeView *list)
{
    // A list with no model or no columns has nothing to measure.
    if (!list || !list->model() || list->model()->columnCount(list->rootIndex()) == 0)
        return;
    QHeaderView *header = list->header();
    auto *widget = qobject_cast<QTreeWidget *>(list);
    const QString blanks = QStringLiteral("  ");
    for (int c = 0; c < list->model()->columnCount(list->rootIndex()); ++c) {
        // The header counts with two blanks after its text.
        int headerWidth;
        if (widget) {
            QTreeWidgetItem *headerItem = widget->headerItem();
            const QString caption = headerItem->text(c);
            // The heading gets two blanks only while its size hint is taken, then its text is
            // restored, so the caption itself never changes.
            headerItem->setText(c, caption + blanks);
            // With the header hidden, the heading is measured in the list's font plus 8 pixels
            // instead of the header's hint.
            headerWidth = header->isHidden() ? list->fontMetrics().horizontalAdvance(headerItem->text(c)) + 8
                                             : header->sectionSizeHint(c);
            headerItem->setText(c, caption);
        } else {
            headerWidth = header->isHidden()
                              ? list->fontMetrics().horizontalAdvance(
                                    list->model()->headerData(c, Qt::Horizontal).toString() + blanks) +
                                    8
                              : header->sectionSizeHint(c) + header->fontMetrics().horizontalAdvance(blanks);
        }
        // A blank after the widest cell keeps it apart from the next column.
        const int cells = static_cast<QAbstractItemView *>(list)->sizeHintForColumn(c);
        // A column with no cell width is sized by its heading alone.
        const int cellWidth = cells > 0 ? cells + list->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0;
        // Each column gets the wider of its heading and its cells. Example: a heading of 60 px and
        // a widest cell of 90 px plus a 4 px blank give 94 px.
        header->resizeSection(c, qMax(headerWidth, cellWidth));
    }
    // The measured widths become the columns' request, so the list's width is shared among them
    // now or at its next resize.
    SutunlariListeyePaylastir(list);
}

void ListeGorunumu::openRowMenu(QTreeWidgetItem *item, QMenu *menu, const QPoint &globalPos)
{
    if (!item || !menu)
        return;
    // The row is made current and scrolled into view before the menu opens, so the row the menu
    // was opened on is the current one.
    setCurrentItem(item);
    scrollToItem(item);
    // popup returns at once; the menu does not block while it is open.
    menu->popup(globalPos);
}

QTreeView *modelListesi(const QString &ad, QAbstractItemModel *model, QWidget *parent)
{
    // Set up like ListeGorunumu but over any model and read only; its columns can be fitted with
    // SutunlariSigdir.
    auto *list = new QTreeView(parent);
    list->setObjectName(ad);
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}
