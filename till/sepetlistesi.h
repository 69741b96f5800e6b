#pragma once

// The till's basket list (ListView1): the twelve columns of a sale line, one row per basket line
// (the line's serial number kept in the row, so a sorted list still finds its line), and the
// pop-up menu "Satış İşlemleri" of a row. The till fills it from its Sepet and wires the menu.
// Figures are shown whole where the list has room, and any cell cut short gives its whole text
// in its tooltip.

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
    // A cell too narrow for its text gives the whole text in its tooltip.
    bool viewportEvent(QEvent *event) override;
    // A list that grows gives its room to the figures.
    void resizeEvent(QResizeEvent *event) override;

private:
    // The figure columns (quantity, price, discount, amount) take the width their widest figure
    // needs from the room the list has left: what the last column (the date, stretched to the
    // list's edge) holds beyond its own widest text. Never narrower; where there is no room the
    // figure stays cut and its tooltip gives it.
    void rakamlariSigdir();
    void gosterSatirlar(const QVector<satis::SatisSatiri> &satirlar);
    // The width the column takes to show its widest cell and its heading whole.
    int gerekenGenislik(int sutun) const;

    // Set while rows are appended below the standing ones (see doItemsLayout).
    bool m_yalnizEklendi = false;
};
