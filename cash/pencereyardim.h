#pragma once

// Small pieces the cash windows share: the date picker, coloured figure labels and the title
// band.

#include <QDate>
#include <QString>

class QColor;
class QDateEdit;
class QLabel;
class QWidget;

namespace kasapencere {

// A date picker showing "dd.MM.yyyy" with a calendar, set to the day.
QDateEdit *tarihSecici(const QString &ad, const QDate &gun, QWidget *ust);
// A label with bold text of the colour (a figure of the window).
QLabel *rakamEtiketi(const QString &ad, const QString &metin, const QColor &renk, QWidget *ust);
// A band with white bold text on the colour.
QLabel *bant(const QString &ad, const QString &metin, const QColor &zemin, QWidget *ust, int punto = 0);

} // namespace kasapencere
