#pragma once

// Transparency of a top-level window. A window made "layered" shows with a constant alpha
// (0 fully transparent .. 255 opaque, the window's opacity where the desktop supports it);
// removing the layered state makes it an ordinary opaque window again. Errors never escape.

class QWidget;

// Makes the window layered with the alpha. 0 done; 1 alpha outside 0..255 (nothing changes,
// whatever the window); 2 no top-level window to work on.
int SaydamlikAyarla(QWidget *pencere, int alfa);
// Removes the layered state: the window is drawn opaque again. 0 done; 2 no top-level window.
int SaydamlikKaldir(QWidget *pencere);

// Whether the window is layered now, and its alpha (255 when it is not layered).
bool katmanliMi(const QWidget *pencere);
int saydamlik(const QWidget *pencere);
