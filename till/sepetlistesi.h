#pragma once

// The till's basket list (ListView1): the twelve columns of a sale line, one row per basket line
// (the line's serial number kept in the row, so a sorted list still finds its line), and the
// pop-up menu "Satış İşlemleri" of a row. The till fills it from its Sepet and wires the menu.

#include "till/sepet.h"
#include "ui/listegorunumu.h"

#include <QAction>
#include <QMenu>

class SepetListesi : public ListeGorunumu
{
    Q_OBJECT

public:
    explicit SepetListesi(QWidget *parent = nullptr);

    // Shows the lines; the selected line stays selected.
    void goster(const QVector<satis::SatisSatiri> &satirlar);
    // Selects the row of the line with this serial number and scrolls to it.
    void seriSec(int seri);
    // The serial number of the selected line; 0 when none is selected.
    int seciliSeri() const;
    // The lines' serial numbers in the order the rows stand (after a sort by a column).
    QVector<int> seriler() const;
    // The receipt number shown on every row.
    void fisNoYaz(const QString &fisno);

    QMenu *kayitislem;
    QAction *satisibitir;
    QAction *satirsil;
    QAction *temizle;
    QAction *fisbastir;
    QAction *fiyatdegistir;
    QAction *urungorseli;
    QAction *urunfiyatgorfull;

protected:
    void doItemsLayout() override;

private:
    // Set while rows are appended below the standing ones (see doItemsLayout).
    bool m_yalnizEklendi = false;
};
