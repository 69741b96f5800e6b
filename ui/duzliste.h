#pragma once

// DuzListe: a flat list over a model that may hold a million rows, shown as the windows show their
// lists (rows without lines between the cells, of one height, a whole row selected and focused at a
// time, nothing edited in place; Home and End go to the first and last row, the arrows left and
// right scroll the columns). A tree view keeps a layout entry for every row of its model, one
// model index each, made again at every reset; this list keeps nothing per row but the height
// every row shares, so a long list costs what its visible rows cost.

#include <QTableView>

class QAbstractItemModel;

class DuzListe : public QTableView
{
    Q_OBJECT

public:
    explicit DuzListe(QWidget *parent = nullptr);

    // The column headings (the horizontal header), under the name the windows' tree lists use.
    QHeaderView *header() const { return horizontalHeader(); }

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent *event) override;

private:
    // Every row as high as the list's font and its icons need, with a few pixels to spare.
    void satirYuksekliginiAyarla();
};

// A named flat list over the model; its header is the caller's.
DuzListe *duzListe(const QString &ad, QAbstractItemModel *model, QWidget *parent);
