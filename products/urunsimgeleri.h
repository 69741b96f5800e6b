#pragma once

// The pictures the product windows draw for themselves: the marks of the lists (in stock, under
// the critical stock), the close cross of the panels, the search magnifier and the plus of the
// groups button.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace urunsimgeleri {

// A round information mark of the colour, 24 × 24 (the product list's rows).
QIcon bilgi(const QColor &renk);
// A red round mark with a white exclamation, 16 × 16 (the critical stock list).
QIcon kritik();
// A white cross on red, 20 × 20.
QPixmap kapat();
// A magnifier, 22 × 22.
QPixmap ara();
// A green plus, 20 × 20.
QPixmap arti();

} // namespace urunsimgeleri
