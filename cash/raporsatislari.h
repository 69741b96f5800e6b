#pragma once

// The completed sale lines of the per-user report (KasaRapor) and the per-product report
// (UrunBazliRapor): the list ListView1 (nine columns, a tick box on every row, the line's key as
// the row's tag), the six figures under it with their headings, their filling and the printout
// of the ticked lines. Each window lays the figures out in its own bottom panel.
//     ListView1 = kasapencere::satisListesi(this);
//     rakamlar = kasapencere::satisRakamlari(alt, 2, QStringLiteral("0"), Picture1);
//     kasapencere::satislariGoster(ListView1, rakamlar, kasarapor::satislar(vb, suzgec), true);

#include "ui/rakamdenetimi.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class ListeGorunumu;
class QGridLayout;
class QLabel;
class QWidget;

namespace kasarapor {
struct SatisListesi;
}

namespace kasapencere {

ListeGorunumu *satisListesi(QWidget *pencere);

struct SatisRakamlari
{
    QLabel *alistoplamlbl;
    QLabel *satistoplamlbl;
    QLabel *iskontotoplbl;
    QLabel *toplamkarlbl;
    QLabel *miktartoplamlbl;
    QLabel *islemsayisi;
    // Whether the figures of the last listing could all be had (a stored amount past the range
    // leaves its figure empty and the printout refused).
    RakamDenetimi denetim{};
};
// The six figures in navy, each under its heading, across rows 0 and 1 of the grid from the
// column on; the quantity shows `bosMiktar` until the first listing.
SatisRakamlari satisRakamlari(QGridLayout *izgara, int ilkSutun, const QString &bosMiktar, QWidget *ust);

// The lines in the list and their figures; the discount column formatted as money
// (`iskontoBicimli`) or as stored. A figure that cannot be had is empty, and a box says so.
void satislariGoster(ListeGorunumu *liste, SatisRakamlari &rakamlar, const kasarapor::SatisListesi &satislar,
                     bool iskontoBicimli);

// The printout of the ticked lines (S1..S7) on the template with the range and the figures; the
// template's memos of the fifth field and of the discount total differ between the windows.
// Refused with a box while a figure of the listing could not be had.
struct SatisDokumu
{
    QString sablon;
    QString iskontoSutunuMemosu;
    QString iskontoToplamiMemosu;
};
void satisDokumuAl(QWidget *pencere, ListeGorunumu *liste, const SatisRakamlari &rakamlar,
                   const QDate &ilkGun, const QDate &sonGun, const SatisDokumu &dokum,
                   const QString &firmaAdi, const QList<QPair<QString, QString>> &ekMemolar = {});

} // namespace kasapencere
