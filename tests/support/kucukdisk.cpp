/*
 * Runs the current test row again in a child process made by `unshare --user --map-root-user
 * --mount`, where a shell mounts a tmpfs of the asked size on TMPDIR and then execs the test
 * binary with the row's name. The child sees the marker variable and runs the row itself. The
 * parent passes only when the child ends well and its output holds a PASS line for that function
 * and row.
 */
#include "tests/support/kucukdisk.h"

#include "tests/support/surec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace kucukdisk {

namespace {

// Set in the child's environment, so icinde() tells the child from the parent.
const char *const Isaret = "VELOSTRA_KUCUK_DISK";
const char *const GenisIsaret = "VELOSTRA_GENIS_KLASOR";

QStringList unshare(const QStringList &komut)
{
    return QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                       QStringLiteral("--mount")} +
           komut;
}

} // namespace

bool icinde()
{
    return !qEnvironmentVariableIsEmpty(Isaret);
}

QString genisKlasor()
{
    return qEnvironmentVariable(GenisIsaret);
}

void calistir(Yer yer, const QString &boyut)
{
    // A trial run of `true` shows whether such a namespace can be made at all; where it cannot,
    // the row is skipped rather than failed.
    if (!programiCalistir(QStringLiteral("unshare"), unshare({QStringLiteral("true")})).basarili())
        QSKIP("no mount namespace can be made here (unshare --user --mount)");

    // The folder with room lies beside the test's own temporary files, unless those lie under
    // /tmp, which the small disk hides.
    const bool sistem = yer == Yer::SistemGecicisi;
    const QString gecici = QDir::tempPath();
    const bool tmpAltinda = gecici == QLatin1String("/tmp") || gecici.startsWith(QLatin1String("/tmp/"));
    // With SistemGecicisi and TMPDIR under /tmp, the roomy folder goes beside the executable,
    // since the tmpfs will cover /tmp.
    const QTemporaryDir genis((sistem && tmpAltinda ? QCoreApplication::applicationDirPath() : gecici) +
                              QStringLiteral("/genis-XXXXXX"));
    QVERIFY(genis.isValid());
    // Where the small disk is mounted: /tmp, or a folder of the test's own temporary folder.
    const QTemporaryDir disk(gecici + QStringLiteral("/kucukdisk-XXXXXX"));
    QVERIFY(disk.isValid());
    const QString baglanti = sistem ? QStringLiteral("/tmp") : disk.path();
    const QString fonksiyon = QString::fromLatin1(QTest::currentTestFunction());
    const QString satir = QString::fromUtf8(QTest::currentDataTag());
    SurecAyari ayar;
    ayar.kanallar = QProcess::MergedChannels;
    ayar.ortam = QProcessEnvironment::systemEnvironment();
    ayar.ortam.insert(QString::fromLatin1(Isaret), QStringLiteral("1"));
    ayar.ortam.insert(QStringLiteral("TMPDIR"), baglanti);
    ayar.ortam.insert(QString::fromLatin1(GenisIsaret), genis.path());
    ayar.sureMs = 240000;
    const QStringList args{QCoreApplication::applicationFilePath(),
                           satir.isEmpty() ? fonksiyon : fonksiyon + QLatin1Char(':') + satir};
    // The lone "sh" becomes $0 of the inline script, so the test binary and its row name arrive as
    // "$@" for exec.
    const SurecSonucu s = programiCalistir(
        QStringLiteral("unshare"),
        unshare({QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o size=%1 kucukdisk \"$TMPDIR\" && exec \"$@\"").arg(boyut),
                 QStringLiteral("sh")}) +
            args,
        ayar);
    const QString cikti = QString::fromUtf8(s.cikti);
    const QString gecti = QStringLiteral("PASS   : ");
    // A function without rows is told as "function()".
    const QString ad = QStringLiteral("::") + fonksiyon + u'(' + satir + u')';
    bool bulundu = false;
    for (const QString &satirMetni : cikti.split(QLatin1Char('\n')))
        bulundu = bulundu || (satirMetni.startsWith(gecti) && satirMetni.endsWith(ad));
    QVERIFY2(s.basarili() && bulundu, qPrintable(s.aciklama() + QLatin1Char('\n') + cikti));
}

bool doldur(const QString &dolgu, qint64 birak)
{
    QFile f(dolgu);
    // Unbuffered, so each write's return shows at once what the disk took.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray parca(1024 * 1024, 'd');
    // Writes 1 MB until a write falls short, then halves the size down to one byte, filling the
    // disk to its last byte.
    for (qint64 boy = parca.size(); boy > 0; boy /= 2)
        while (f.write(parca.constData(), boy) == boy) {
        }
    // Shrinking by birak frees about that much; the size is clamped at zero.
    return f.resize(qMax<qint64>(0, f.size() - birak));
}

} // namespace kucukdisk
