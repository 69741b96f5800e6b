/*
 * Runs the sqlcipher shell by writing a script to its standard input. The key, the page size and
 * the .load of the extension come first, in that order, followed by the test's commands. The
 * shell's output, its errors and how the run ended are collected together.
 */
#include "tests/support/sqlcipherkabugu.h"

#include "tests/support/testfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString kKabuk = QStringLiteral("sqlcipher");

} // namespace

QString KabukCiktisi::metin() const
{
    return basarili() ? cikti : QStringLiteral("<hata: %1>").arg(surec.aciklama());
}

bool sqlcipherVar()
{
    return !QStandardPaths::findExecutable(kKabuk).isEmpty();
}

KabukCiktisi sqlcipherKabugu(const QString &dosya, const QString &komutlar, const KabukAyari &ayar)
{
    QString girdi;
    if (!ayar.anahtar.isEmpty())
        girdi += QStringLiteral("PRAGMA key = '%1';\n").arg(ayar.anahtar);
    if (ayar.sayfaBoyutu > 0)
        girdi += QStringLiteral("PRAGMA cipher_page_size = %1;\n").arg(ayar.sayfaBoyutu);
    if (ayar.uzanti)
        girdi += QStringLiteral(".load %1\n")
                     .arg(QDir(programSource()).filePath(QStringLiteral("velostra_sqlite")));
    girdi += komutlar;
    // The script is written at the start, and programiCalistir closes standard input afterwards,
    // so the shell meets the end of its input after the last command.
    SurecAyari surecAyari;
    surecAyari.sureMs = ayar.sureMs;
    surecAyari.girdi = girdi.toUtf8();
    if (ayar.hatalarCiktida)
        surecAyari.kanallar = QProcess::MergedChannels;
    QStringList argumanlar;
    if (ayar.ilkHatadaDur)
        argumanlar << QStringLiteral("-bail");
    argumanlar << QStringLiteral("-batch") << dosya;
    KabukCiktisi k;
    k.surec = programiCalistir(kKabuk, argumanlar, surecAyari);
    k.cikti = QString::fromUtf8(k.surec.cikti).trimmed();
    // When the shell did not start, or was killed at its time limit, hatalar holds the reason
    // instead of the shell's error output.
    k.hatalar =
        !k.surec.basladi || k.surec.zamanAsti ? k.surec.aciklama() : QString::fromUtf8(k.surec.hatalar);
    return k;
}
