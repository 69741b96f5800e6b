#pragma once

// The printout of the customer lists ("Döküm &Al"): the ticked rows of a list, chosen columns in
// order, go into the report table's S1, S2 … and the template's memos Memo1001, Memo1002 … print
// them; the totals of the whole list and the firm's name go into named memos. The wired report
// opens in the previewer; when its rows cannot be kept, the report output says why in a box.

#include <QList>
#include <QPair>
#include <QString>

class QWidget;
class SatirModeli;

void isaretlileriYazdir(QWidget *pencere, const QString &sablon, const SatirModeli &model,
                        const QList<int> &sutunlar, const QList<QPair<QString, QString>> &memolar);
