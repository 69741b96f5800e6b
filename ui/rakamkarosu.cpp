/*
 * Builds one figure tile: a frame holding a caption label above the window's own figure label,
 * with both styled from a KaroBicimi. Colours and borders go through style sheets, while the
 * figure's size goes through its font. Once the final font is set, the label is handed to
 * rakamiSigdir, which treats that font as the size to grow back to.
 */
#include "ui/rakamkarosu.h"

#include "common/renksayisi.h"
#include "ui/sigdirma.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

QWidget *rakamKarosu(const QString &baslik, QLabel *deger, const KaroBicimi &bicim, QWidget *ust)
{
    auto *karo = new QFrame(ust);
    // The frame is the tile's own: a label is a frame too and draws none.
    karo->setObjectName(QStringLiteral("rakamKarosu"));
    if (bicim.cerceve.isValid())
        karo->setStyleSheet(QStringLiteral("QFrame#rakamKarosu { border: %1px solid %2; }")
                                .arg(bicim.cerceveKalinligi)
                                .arg(bicim.cerceve.name()));
    auto *duzen = new QVBoxLayout(karo);
    duzen->setSpacing(0);
    duzen->setContentsMargins(0, 0, 0, 0);

    auto *b = new QLabel(baslik, karo);
    b->setAlignment(Qt::AlignCenter);
    // A caption font such as "bold 12pt 'Tahoma'" becomes "font: bold 12pt 'Tahoma';" in the
    // caption's sheet.
    const QString yazi = bicim.baslikYazisi.isEmpty() ? QStringLiteral("font-weight: bold;")
                                                      : QStringLiteral("font: %1;").arg(bicim.baslikYazisi);
    if (bicim.baslikZemini.isValid())
        b->setStyleSheet(QStringLiteral("background: %1; color: white; %2 padding: 3px;")
                             .arg(bicim.baslikZemini.name(), yazi));
    else
        b->setStyleSheet(QStringLiteral("%1 padding: 3px;").arg(yazi));

    // Reparenting puts the window's label inside the tile's layout, so it is deleted with the
    // tile.
    deger->setParent(karo);
    deger->setAlignment(Qt::AlignCenter);
    QString stil = QStringLiteral("font-weight: bold; padding: 3px;");
    if (bicim.degerZemini.isValid())
        stil += QStringLiteral(" background: %1; color: %2;")
                    .arg(bicim.degerZemini.name(), okunurYaziRengi(bicim.degerZemini).name());
    if (bicim.degerCercevesi.isValid())
        stil += QStringLiteral(" border: 3px solid %1;").arg(bicim.degerCercevesi.name());
    deger->setStyleSheet(stil);
    // A set punto wins over buyutme. For example, a 9 pt label with buyutme 1.5 and punto 0
    // becomes 13.5 pt.
    QFont f = deger->font();
    f.setBold(true);
    if (bicim.punto > 0)
        f.setPointSizeF(bicim.punto);
    else if (bicim.buyutme != 1)
        f.setPointSizeF(f.pointSizeF() * bicim.buyutme);
    // The fitter records the label's font at the moment it attaches, so the size has to be final
    // before it does.
    deger->setFont(f);
    // A figure wider than the tile the window can give is drawn smaller, never cut.
    rakamiSigdir(deger);

    duzen->addWidget(b);
    // Stretch 1 gives the figure all of the tile's extra height, and the caption keeps its natural
    // height.
    duzen->addWidget(deger, 1);
    if (bicim.enAzGenislik > 0)
        karo->setMinimumWidth(bicim.enAzGenislik);
    return karo;
}
