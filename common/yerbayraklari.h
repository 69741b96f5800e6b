#pragma once

// The empty files of the program folder that remember which place the till's search panel lists:
// the shop (magaza.oto) or the store (depo.oto). The set-up writes the first of a new folder.

#include <QFile>
#include <QLatin1String>
#include <QString>

inline constexpr QLatin1String MagazaBayragi("magaza.oto");
inline constexpr QLatin1String DepoBayragi("depo.oto");

// Writes the empty flag file at `yol` (emptying one that is there). A flag that cannot be written
// only leaves the panel on its default place, so errors are ignored.
inline void bayrakYaz(const QString &yol)
{
    QFile dosya(yol);
    if (dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
        dosya.close();
}
