#pragma once

// Page settings of the previewed report: paper, orientation and margins.

#include <QDialog>
#include <QMarginsF>
#include <QSizeF>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

class SayfaAyarlariPenceresi : public QDialog
{
    Q_OBJECT

public:
    SayfaAyarlariPenceresi(const QSizeF &boyut, const QMarginsF &kenar, QWidget *parent = nullptr);

    QSizeF boyut() const; // mm, turned for the orientation
    QMarginsF kenar() const;

    QComboBox *kagit = nullptr;
    QDoubleSpinBox *genislik = nullptr;
    QDoubleSpinBox *yukseklik = nullptr;
    QRadioButton *dikey = nullptr;
    QRadioButton *yatay = nullptr;
    QDoubleSpinBox *sol = nullptr;
    QDoubleSpinBox *ust = nullptr;
    QDoubleSpinBox *sag = nullptr;
    QDoubleSpinBox *alt = nullptr;

private:
    void kagitSecildi(int index);
};
