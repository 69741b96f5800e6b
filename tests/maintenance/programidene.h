#pragma once

// The program itself started on a test's program folder as `velostra --dene` (the start-up steps,
// the sign-in window, the exit), as a second till would be: what maintenance tests start beside
// a compaction or a restore. VELOSTRA_PROGRAMI names the built program.

#include <QByteArray>
#include <QProcess>
#include <QString>

// What it printed and its exit code (-1 when it did not end within a minute).
inline int programiDene(const QString &klasor, QByteArray *cikti)
{
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("VELOSTRA_HOME"), klasor);
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")});
    if (!p.waitForFinished(60000))
        return -1;
    *cikti = p.readAllStandardOutput();
    return p.exitCode();
}

// What it prints when another till's restore or compaction holds the folder.
inline const QString kBakimSuruyor = QStringLiteral(
    "BAŞKA BİR KASADA YEDEK GERİ YÜKLEME YA DA VERİ TABANI BAKIMI SÜRÜYOR.\nİŞLEM BİTTİĞİNDE PROGRAMI "
    "YENİDEN BAŞLATIN.");
