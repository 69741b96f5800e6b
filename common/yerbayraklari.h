#pragma once

// The empty files of the program folder that remember which place the till's search panel lists:
// the shop (magaza.oto) or the store (depo.oto). The set-up writes the first of a new folder.

#include <QLatin1String>

inline constexpr QLatin1String MagazaBayragi("magaza.oto");
inline constexpr QLatin1String DepoBayragi("depo.oto");
