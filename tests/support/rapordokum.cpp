/*
 * Reads back what the code under test produced: the previewer start recorded by the scripted
 * platform becomes a laid-out report, and reports and list rows are flattened into plain texts for
 * comparison.
 */
#include "tests/support/rapordokum.h"

#include "platform/scripted.h"
#include "report/raporcikti.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QTreeWidgetItem>

namespace testrapor {

rapor::HazirRapor onizlenen(platform::ScriptedPlatform &p, const TestFolder &folder)
{
    // Exactly one recorded start is required; any other count leaves the list untouched and yields
    // an empty report.
    if (p.started.size() != 1)
        return {};
    const platform::StartedProgram s = p.started.takeFirst();
    if (s.program != folder.file(QStringLiteral("raporla")) || s.arguments.size() != 1)
        return {};
    QString hata;
    rapor::HazirRapor hazir = raporDosyasiniHazirla(s.arguments.at(0), &hata);
    // A preparation error is only logged, and the file is removed either way.
    if (!hata.isEmpty())
        qWarning("report: %s", qPrintable(hata));
    QFile::remove(s.arguments.at(0));
    return hazir;
}

QMap<QString, QStringList> memolar(const rapor::HazirRapor &hazir)
{
    QMap<QString, QStringList> m;
    for (const rapor::HazirSayfa &sayfa : hazir.sayfalar)
        for (const rapor::HazirOge &o : sayfa.ogeler)
            m[o.ad] << o.metin;
    return m;
}

QStringList satirMetinleri(const QTreeWidgetItem *oge)
{
    QStringList t;
    for (int i = 0; i < oge->columnCount(); ++i)
        t << oge->text(i);
    return t;
}

} // namespace testrapor
