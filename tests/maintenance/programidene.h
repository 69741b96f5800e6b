#pragma once

// The program itself started on a test's program folder as `velostra --dene` (the start-up steps,
// the sign-in window, the exit), as a second till would be: what maintenance tests start beside
// a compaction or a restore. VELOSTRA_PROGRAMI names the built program.

#include "tests/support/surec.h"

#include <QByteArray>
#include <QString>

// What it printed and its exit code (-1 when it did not end by itself within a minute).
inline int programiDene(const QString &klasor, QByteArray *cikti)
{
    SurecAyari ayar;
    ayar.ortam = QProcessEnvironment::systemEnvironment();
    ayar.ortam.insert(QStringLiteral("VELOSTRA_HOME"), klasor);
    ayar.ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ayar.sureMs = 60000;
    const SurecSonucu s =
        programiCalistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ayar);
    if (!s.normalBitti)
        return -1;
    *cikti = s.cikti;
    return s.cikisKodu;
}

// What it prints when another till's restore or compaction holds the folder.
inline const QString kBakimSuruyor = QStringLiteral(
    "BAŞKA BİR KASADA YEDEK GERİ YÜKLEME YA DA VERİ TABANI BAKIMI SÜRÜYOR.\nİŞLEM BİTTİĞİNDE PROGRAMI "
    "YENİDEN BAŞLATIN.");
