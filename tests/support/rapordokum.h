#pragma once

// What the printout tests read back: the report the previewer was started on, the bound memos
// of a laid-out report and the texts of a list row.

#include "report/dizgi.h"

#include <QMap>
#include <QStringList>

class QTreeWidgetItem;
class TestFolder;

namespace platform {
class ScriptedPlatform;
}

namespace testrapor {

// The report the previewer was started on (the only program started: the folder's "raporla"
// with one file), laid out as the previewer does; the file is removed and the start taken off
// the list. Empty when anything else was started.
rapor::HazirRapor onizlenen(platform::ScriptedPlatform &p, const TestFolder &folder);

// The bound memos of a laid-out report, by name, in page order (one text per memo and row).
QMap<QString, QStringList> memolar(const rapor::HazirRapor &hazir);

// The texts of a list row, column by column.
QStringList satirMetinleri(const QTreeWidgetItem *oge);

} // namespace testrapor
