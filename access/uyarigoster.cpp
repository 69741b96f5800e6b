/*
 * Shows the refusal, failed-write and follow-up boxes through platform::box, each with its own
 * title and icon.
 */
#include "access/uyarigoster.h"

#include "platform/platform.h"

#include <QWidget>

void uyariGoster(QWidget *pencere, const Uyari &uyari)
{
    platform::box(pencere, uyari.mesaj, uyari.baslik, uyari.ikon);
    // The focus moves only after the box, and only when a window is given and a child with that
    // objectName exists.
    if (pencere && !uyari.odak.isEmpty()) {
        if (auto *hedef = pencere->findChild<QWidget *>(uyari.odak))
            hedef->setFocus();
    }
}

void kayitHatasiGoster(QWidget *pencere, const QString &neden)
{
    QString mesaj = QStringLiteral("KAYIT YAPILAMADI!");
    // An empty reason leaves just the headline, with no trailing line break.
    if (!neden.isEmpty())
        mesaj += QLatin1Char('\n') + neden;
    platform::box(pencere, mesaj, QStringLiteral("UYARI"), platform::Icon::Critical);
}

void sonrakiUyariyiGoster(QWidget *pencere, const QString &uyari)
{
    if (!uyari.isEmpty())
        platform::box(pencere, uyari, QStringLiteral("UYARI"), platform::Icon::Warning);
}
