#pragma once

// The till's appearance as the settings give it: the window colour on the window and its panels
// (RENKLER), the basket list's colour, font (FONTS) and background picture (Larkaplan.jpg), and
// the basket's column widths, the delivered ones and those kept in STUNANA (st1 … st9, twips).

#include <QList>

class ListeGorunumu;
class QWidget;
class VeriBaglanti;

class GorunumAyarlari
{
public:
    // vb: the till's own connection; liste: the basket.
    GorunumAyarlari(VeriBaglanti &vb, ListeGorunumu *liste);

    // The delivered widths: cost, payment kind, user, group and receipt number hidden.
    void tasarimGenislikleri();
    // The window colour on each of the panels, the list colour on the basket.
    void RenkOku(const QList<QWidget *> &paneller);
    void FontOku();
    void ArkaPlanDegistir();
    void StunAnaOku();
    // Keeps the widths of columns 1 to 9; a failed write is said in a box over sahip.
    void StunAnaKaydet(QWidget *sahip);

private:
    void sutunGenisligi(int sutun, qint64 twip);

    VeriBaglanti &m_vb;
    ListeGorunumu *m_liste;
};
