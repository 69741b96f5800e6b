/*
 * Builds tarihno numbers, yyyyMMddHHmmss, from days and moments; a day spans its 000000 to 235959.
 */
#include "data/tarihno.h"

namespace tarihno {
namespace {

qint64 gunNo(const QDate &gun)
{
    // The qint64 year keeps the six-digit shift from overflowing int.
    return (qint64(gun.year()) * 10000 + gun.month() * 100 + gun.day()) * 1000000;
}

} // namespace

qint64 gunBasi(const QDate &gun)
{
    return gunNo(gun);
}

qint64 gunSonu(const QDate &gun)
{
    return gunNo(gun) + 235959;
}

qint64 an(const QDateTime &an)
{
    const QTime saat = an.time();
    return gunNo(an.date()) + saat.hour() * 10000 + saat.minute() * 100 + saat.second();
}

} // namespace tarihno
