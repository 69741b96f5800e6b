#pragma once

// What the tests of the real desktop platform share (tst_masaustu, tst_masaustu_kasa): the
// environment of the test's choosing the programs of the build start in (programinCiktisi), and
// the machines they run on.

#include "tests/support/surec.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace masaustutesti {

// The environment of this test with the given variables set ("NAME=value") and those named
// with a trailing "=" removed.
inline QProcessEnvironment ortamla(const QStringList &degisiklikler)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const QString &d : degisiklikler) {
        const qsizetype esit = d.indexOf(QLatin1Char('='));
        if (esit == d.size() - 1)
            ortam.remove(d.left(esit));
        else
            ortam.insert(d.left(esit), d.mid(esit + 1));
    }
    return ortam;
}

inline QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool yaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// The rows of a test run on each machine: this one, and machines that lack something a sound
// could need, as variables of the environment (`bos` is an empty folder).
inline void makineler(const QString &bos)
{
    QTest::addColumn<QStringList>("ortam");
    QTest::newRow("bu makine") << QStringList();
    // What a bare machine lacks when only the required packages are installed: no GStreamer
    // plugins at all (a media player built on it takes the process down).
    QTest::newRow("GStreamer eklentisi yok") << QStringList{
        QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0=") + bos, QStringLiteral("GST_PLUGIN_PATH_1_0=") + bos,
        QStringLiteral("GST_REGISTRY_1_0=") + bos + QStringLiteral("/kayit.bin")};
    QTest::newRow("Qt ortam arka ucu yok") << QStringList{QStringLiteral("QT_MEDIA_BACKEND=yok")};
    QTest::newRow("ses sunucusu yok")
        << QStringList{QStringLiteral("PULSE_SERVER=unix:") + bos + QStringLiteral("/yok")};
}

} // namespace masaustutesti
