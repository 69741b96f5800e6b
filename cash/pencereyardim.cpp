/*
 * Builds the small widgets the cash windows share, each a child of the given parent and named by
 * its first argument: a dd.MM.yyyy date picker with a calendar popup, a right-aligned bold figure
 * label in a given colour, and a title band of bold white text on a coloured background the label
 * paints itself.
 */
#include "cash/pencereyardim.h"

#include "common/renksayisi.h"

#include <QColor>
#include <QDateEdit>
#include <QLabel>

namespace kasapencere {

QDateEdit *tarihSecici(const QString &ad, const QDate &gun, QWidget *ust)
{
    auto *kutu = new QDateEdit(gun, ust);
    kutu->setObjectName(ad);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    kutu->setCalendarPopup(true);
    return kutu;
}

QLabel *rakamEtiketi(const QString &ad, const QString &metin, const QColor &renk, QWidget *ust)
{
    auto *etiket = new QLabel(metin, ust);
    etiket->setObjectName(ad);
    etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, renk);
    etiket->setPalette(p);
    QFont f = etiket->font();
    f.setBold(true);
    // The size grows by a factor of 1.4, so a 9-point font shows at 12.6 points; setPointSizeF
    // keeps the fraction.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    etiket->setFont(f);
    return etiket;
}

QLabel *bant(const QString &ad, const QString &metin, const QColor &zemin, QWidget *ust, int punto)
{
    auto *etiket = new QLabel(metin, ust);
    etiket->setObjectName(ad);
    // Without auto-fill the Window colour set below would not be painted behind the text.
    etiket->setAutoFillBackground(true);
    QPalette p = etiket->palette();
    // White on the band's colour, darkened where white would not read on it.
    p.setColor(QPalette::Window, okunurRenk(zemin, Qt::white));
    p.setColor(QPalette::WindowText, Qt::white);
    etiket->setPalette(p);
    QFont f = etiket->font();
    f.setBold(true);
    // A punto of zero or less keeps the size the label inherits.
    if (punto > 0)
        f.setPointSize(punto);
    etiket->setFont(f);
    etiket->setMargin(6);
    return etiket;
}

} // namespace kasapencere
