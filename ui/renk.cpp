/*
 * Paints a window's background and keeps each label's chosen text colour readable against whatever
 * lies behind it. pencereyiBoya sets the window and text colours and then runs yazilariOkunurYap.
 * That function records each label's own colour in a dynamic property the first time it sees it.
 * Every later run starts again from that stored colour, so repeated paintings never build on an
 * already adjusted one. arkaPlan supplies the colour to measure against.
 */
#include "ui/renk.h"

#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

// The colour a label was given by its window, before it was made readable.
const char *const TasarimRengi = "velostra_tasarimRengi";

// Walks up to the first widget that fills its own background or is a window. The result is invalid
// only for a null widget, since a widget with no parent is a window.
QColor arkaPlan(QWidget *w)
{
    for (QWidget *u = w; u; u = u->parentWidget()) {
        if (u->autoFillBackground() || u->isWindow())
            return u->palette().color(QPalette::Window);
    }
    return {};
}

} // namespace

void pencereyiBoya(QWidget *widget, const QColor &color)
{
    if (!widget || !color.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, okunurYaziRengi(color));
    widget->setPalette(palette);
    // Filling the background makes this widget the one arkaPlan stops at for every label inside
    // it.
    widget->setAutoFillBackground(true);
    // Runs after the new palette is in place, so labels are measured against the new colour.
    yazilariOkunurYap(widget);
}

void yazilariOkunurYap(QWidget *kok)
{
    if (!kok)
        return;
    QList<QLabel *> etiketler = kok->findChildren<QLabel *>();
    if (auto *kendisi = qobject_cast<QLabel *>(kok))
        etiketler.prepend(kendisi);
    for (QLabel *etiket : etiketler) {
        if (!etiket->styleSheet().isEmpty() || etiket->property(SabitRenkOzelligi).toBool())
            continue;
        QVariant tasarim = etiket->property(TasarimRengi);
        if (!tasarim.isValid()) {
            // Only a colour of the label's own counts; an inherited one already reads.
            if (!etiket->palette().isBrushSet(QPalette::Active, QPalette::WindowText) ||
                !(etiket->testAttribute(Qt::WA_SetPalette)))
                continue;
            tasarim = etiket->palette().color(QPalette::WindowText);
            etiket->setProperty(TasarimRengi, tasarim);
        }
        const QColor renk = okunurRenk(tasarim.value<QColor>(), arkaPlan(etiket));
        // Skipping an unchanged colour avoids a setPalette and the palette-change event it would
        // raise.
        if (renk == etiket->palette().color(QPalette::WindowText))
            continue;
        QPalette p = etiket->palette();
        // Only the Active and Inactive groups change; the Disabled group keeps its own greyed
        // colour.
        for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive})
            p.setColor(grup, QPalette::WindowText, renk);
        etiket->setPalette(p);
    }
}

void renkleriSabitle(QLabel *etiket)
{
    // Takes effect from the next yazilariOkunurYap run onward.
    etiket->setProperty(SabitRenkOzelligi, true);
}

QLabel *beyazEtiket(const QString &metin, QWidget *ust)
{
    auto *etiket = new QLabel(metin, ust);
    // A sheet colour also makes yazilariOkunurYap pass the label by.
    etiket->setStyleSheet(QStringLiteral("color: white;"));
    return etiket;
}
