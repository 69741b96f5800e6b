#pragma once

// The indexed form of a stored moment. The dated tables keep their Turkish texts
// ("dd.MM.yyyy HH:mm:ss", or the day alone) and beside them `tarihno`, the same moment as the
// number yyyyMMddHHmmss (a day alone counts as 000000), which schema triggers keep current and
// an index `<TABLE>_tarihno` serves. A day range is then `tarihno BETWEEN :bas AND :son` with
// gunBasi(first day) and gunSonu(last day): the same rows as comparing datevalue() of both days.

#include <QDate>
#include <QDateTime>

namespace tarihno {

// 00:00:00 of the day, as yyyyMMdd000000.
qint64 gunBasi(const QDate &gun);
// 23:59:59 of the day, as yyyyMMdd235959.
qint64 gunSonu(const QDate &gun);
// The moment to the second, as yyyyMMddHHmmss.
qint64 an(const QDateTime &an);

} // namespace tarihno
