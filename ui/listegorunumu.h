#pragma once

// The list view of the windows, on QTreeWidget (one level of rows, report view).
//  - rows: item text 0 is the row's own text, texts 1.. its sub-items; addRow() adds one;
//  - tag(item) / setTag(item, v): the row's key (Qt::UserRole of column 0);
//  - check boxes (setCheckBoxes), small icons (addRow's icon, 16 x 16);
//  - per-row colours: setRowColor (text of every cell), setRowBackground; the list's own back
//    colour and background picture (setBackColor, setBackgroundPicture);
//  - rightClicked(item, globalPos): right button (or the menu key) at a point, item may be null;
//  - rowDoubleClicked(item): left double-click anywhere in the rows area, item the row under
//    the pointer or null (an empty list, the space below the rows): a window's double-click
//    action runs, and says so when there is nothing to act on;
//  - checksChanged(): once for a user's tick and once for setAllChecked(), so a window
//    recounts once, not per row;
//  - column-click sort: setColumnKinds() gives each column its kind; a header click then runs
//    SutunaGoreSirala with that column.
//
// SutunaGoreSirala and SutunlariSigdir work on any QTreeWidget.

#include "common/siralama.h"

#include <QList>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

class ListeGorunumu : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListeGorunumu(QWidget *parent = nullptr);

    void setCheckBoxes(bool on);
    bool hasCheckBoxes() const { return m_checkBoxes; }

    QTreeWidgetItem *addRow(const QStringList &texts, const QVariant &tag = {}, const QIcon &icon = {});
    QList<QTreeWidgetItem *> rows() const;

    static void setTag(QTreeWidgetItem *item, const QVariant &tag);
    static QVariant tag(const QTreeWidgetItem *item);
    static void setRowColor(QTreeWidgetItem *item, const QColor &color);
    static void setRowBackground(QTreeWidgetItem *item, const QColor &color);

    // Background of the rows area: a colour, and a picture drawn over it from the top-left
    // corner (repeated when the area is larger); a null picture removes it.
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }
    void setBackgroundPicture(const QPixmap &picture);
    QPixmap backgroundPicture() const { return m_backgroundPicture; }

    // Ticks or unticks every row, then emits checksChanged() once.
    void setAllChecked(bool checked);
    QList<QTreeWidgetItem *> checkedRows() const;
    // The texts of the first columnCount columns of each row, as a printout's rows take them.
    static QList<QStringList> texts(const QList<QTreeWidgetItem *> &rows, int columnCount);
    int checkedCount() const;

    // Kinds per column (0-based); columns beyond the list sort as text. An empty list switches
    // header-click sorting off.
    void setColumnKinds(const QList<SiralamaTuru> &kinds);
    SiralamaTuru columnKind(int column) const;

    // A row's pop-up menu: selects and shows the row, then opens the menu at the point;
    // nothing happens without a row.
    void openRowMenu(QTreeWidgetItem *item, QMenu *menu, const QPoint &globalPos);

Q_SIGNALS:
    void rightClicked(QTreeWidgetItem *item, const QPoint &globalPos);
    void rowDoubleClicked(QTreeWidgetItem *item);
    void checksChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // A column wider than the list (fitted before the list was laid out) is narrowed to it.
    void resizeEvent(QResizeEvent *event) override;

private:
    void rememberCheck(QTreeWidgetItem *item);

    void applyBackground();

    QColor m_backColor;
    QPixmap m_backgroundPicture;
    bool m_checkBoxes = false;
    bool m_bulkChecking = false;
    QList<SiralamaTuru> m_columnKinds;
    QMetaObject::Connection m_headerSort;
};

// The same for a model/view list: runs the action on every left double-click in the list's rows
// area, on a row or not (the click before has made the row under the pointer current). The
// action's connection lives as long as the list.
void herCiftTiklamada(QAbstractItemView *list, std::function<void()> action);

// A named list over a model as the windows show one: rows without tree lines, of one height, a
// whole row selected and focused at a time, nothing edited in place. Its header is the caller's.
QTreeView *modelListesi(const QString &ad, QAbstractItemModel *model, QWidget *parent);

// Sorts the rows of the list by a column: column is 1-based (1 the row's own text, 2 the first
// sub-item ...), kind 1 number, 2 date, anything else text in natural order. Every call flips
// the list's direction, whichever column is clicked; a list starts ascending, so the first click
// sorts descending. Rows that compare equal keep their order; the list does not sort itself
// afterwards. Selection, current row and check states stay with their rows.
void SutunaGoreSirala(QTreeWidget *list, int column, int kind);
// The direction and 1-based column of the list's last sort (ascending and 0 before any).
Qt::SortOrder siralamaYonu(const QTreeWidget *list);
int siralamaSutunu(const QTreeWidget *list);

// Fits every column to the wider of its header text with two blanks and its widest cell with one,
// then shares the list's width among them (SutunlariListeyePaylastir). Rows, their order and
// selection are unchanged; a list without columns is left alone. Any tree view: a model's lists
// too.
void SutunlariSigdir(QTreeView *list);
// Takes the columns' present widths as what they ask for and shares the list's width among them:
// none wider than the list; where together they are wider, the widest give way, never below their
// heading, until every column shows side by side (one very long name or address is cut before a
// short column leaves the screen); where even the headings do not fit, the list scrolls. A list
// not yet laid out shares at its first resize; every later resize shares anew until the user
// sizes a column.
void SutunlariListeyePaylastir(QTreeView *list);
// Raises what the columns ask for to at least the given widths (rows that came into view with a
// wider cell) and shares the list's width anew, so that a cell is cut only where the list has no
// room left. Nothing changes after the user sized a column, or before the list was fitted.
void SutunIstekleriniBuyut(QTreeView *list, const QList<int> &enAz);
