#pragma once

// Showing what the checks and writes of the rules give back, in a window: the refusal's box with
// the focus on its control, and the box of a write that did not happen.

#include "access/denetim.h"

#include <QString>

class QWidget;

// Shows the box and moves the focus to the named control of the window.
void uyariGoster(QWidget *pencere, const Uyari &uyari);

// Box shown for every write that did not happen, with the reason when there is one.
void kayitHatasiGoster(QWidget *pencere, const QString &neden);

// Box shown after a write that happened but left something behind the user must know of (a
// password the settings file keeps in clear); nothing when `uyari` is empty.
void sonrakiUyariyiGoster(QWidget *pencere, const QString &uyari);
