#pragma once

// The sample sheet of the stock import (" EXCEL DOSYASI STOK ÖRNEĞİ"): a worksheet laid out as
// the import reads it, with "ÖRNEKTİR" over it.

#include "ui/pencere.h"

#include <QPixmap>

class QLabel;

class excelstokornekfrm : public Pencere
{
    Q_OBJECT

public:
    explicit excelstokornekfrm(QWidget *parent = nullptr);

    // A worksheet's picture: the column names in red in row 1, then the given number of
    // product rows.
    static QPixmap ornekSayfa(int urunSayisi);

    QLabel *Image1;
    QLabel *Label1; // "ÖRNEKTİR"
};
