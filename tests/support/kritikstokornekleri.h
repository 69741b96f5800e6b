#pragma once

// Products whose stock and critical stock are stored texts of every kind a shop's file holds, for
// the tests of the count of products under their critical stock and of its index: below, equal,
// decimals, thousands, no number, never written, none, below zero.

#include "tests/support/testfolder.h"

#include <QVariantList>
#include <QVector>

// How many of them are under their critical stock.
inline constexpr int KritikStokAltindakiOrnekler = 5;

// Writes them, each named `ad`; false when one was not written.
inline bool kritikStokOrnekleriniYaz(TestFolder &tf, const QString &ad)
{
    const QVector<QVariantList> urunler{{QStringLiteral("3"), QStringLiteral("5")},
                                        {QStringLiteral("5"), QStringLiteral("5")},
                                        {QStringLiteral("1,5"), QStringLiteral("2")},
                                        {QStringLiteral("1.250,5"), QStringLiteral("1.250,75")},
                                        {QStringLiteral("yok"), QStringLiteral("5")},
                                        {QVariant(), QStringLiteral("2")},
                                        {QStringLiteral("10"), QString()},
                                        {QStringLiteral("-2"), QStringLiteral("0")}};
    for (const QVariantList &u : urunler)
        if (!tf.exec(QStringLiteral("INSERT INTO URUNLER (uruncinsi, stok, kritikstok) VALUES (?, ?, ?)"),
                     QVariantList{ad} + u))
            return false;
    return true;
}
