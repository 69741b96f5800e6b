#pragma once

// Parts the two numeric password windows (the sign-in and the super-administrator gate) share:
// their white bold labels and the white band at the bottom that holds the on-screen keypad.

#include <QString>

class MetinKutusu;
class QFrame;
class QLabel;
class QWidget;
class SifreTusTakimi;

// A white, bold, centred label; punto 0 keeps the window's font size.
QLabel *beyazEtiket(const QString &text, int punto, QWidget *parent);

// The white band with the keypad of the box; *tusTakimi receives the keypad.
QFrame *tusBandi(MetinKutusu *kutu, QWidget *parent, SifreTusTakimi **tusTakimi);
