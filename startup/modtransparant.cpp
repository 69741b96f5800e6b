/*
 * Sets, clears and reads a top-level window's transparency, keeping a layered flag as a dynamic
 * property and mapping alpha 0..255 onto window opacity.
 */
#include "startup/modtransparant.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

const char *const Katmanli = "velostra_katmanli";

bool pencereMi(const QWidget *pencere)
{
    return pencere && pencere->isWindow();
}

} // namespace

int SaydamlikAyarla(QWidget *pencere, int alfa)
{
    // The range is checked before the window, so alpha 300 returns 1 even for a null pointer.
    if (alfa < 0 || alfa > 255)
        return 1;
    if (!pencereMi(pencere))
        return 2;
    pencere->setProperty(Katmanli, true);
    pencere->setWindowOpacity(alfa / 255.0);
    return 0;
}

int SaydamlikKaldir(QWidget *pencere)
{
    if (!pencereMi(pencere))
        return 2;
    pencere->setProperty(Katmanli, false);
    pencere->setWindowOpacity(1.0);
    return 0;
}

bool katmanliMi(const QWidget *pencere)
{
    return pencereMi(pencere) && pencere->property(Katmanli).toBool();
}

int saydamlik(const QWidget *pencere)
{
    if (!katmanliMi(pencere))
        return 255;
    // An opacity of 0.5 gives 127.5, which rounds to 128.
    return int(std::lround(pencere->windowOpacity() * 255.0));
}
