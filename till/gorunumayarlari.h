#pragma once

// The till's appearance as the settings give it: the window colour on the window and its panels
// (RENKLER), the basket list's colour, font (FONTS) and background picture (Larkaplan.jpg), and
// the basket's column widths, the delivered ones and those kept in STUNANA (st1 … st9, twips).

#include <QList>
#include <QSize>

#include <optional>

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
    // Larkaplan.jpg behind the basket, read at no more than the screen's size. The picture read
    // is kept: an activation finding the same file (device, inode, size, times) at the same
    // screen size reads nothing. A file that cannot be shown (no picture, damaged, over the
    // pixel limit) leaves the list as it is, is noted once in the log and not read again until
    // it changes; a missing file leaves the list as it is too.
    void ArkaPlanDegistir();
    void StunAnaOku();
    // Keeps the widths of columns 1 to 9; a failed write is said in a box over sahip.
    void StunAnaKaydet(QWidget *sahip);

private:
    void sutunGenisligi(int sutun, qint64 twip);

    // What tells one background file from another, and the size it was read at.
    struct ArkaPlanDamgasi
    {
        quint64 aygit, dugum;
        qint64 boy, degisme, durumDegisme; // times in nanoseconds
        QSize enCok;
        bool operator==(const ArkaPlanDamgasi &) const = default;
    };

    VeriBaglanti &m_vb;
    ListeGorunumu *m_liste;
    std::optional<ArkaPlanDamgasi> m_arkaPlanDamgasi;
};
