/*
 * Lists the places an export must refuse to write and builds each one on disk when a test asks for
 * it. hepsi() holds a fixed table of rows, each pairing a program-folder file with how it is
 * reached and the refusal box's text. The constructor makes a temporary "other" folder beside the
 * program folder and a lock file inside the program folder. yol() turns a row into the path a save
 * dialog receives, creating the row's link as it does. izler() captures both folders as one sorted
 * text, so two snapshots taken before and after an export compare equal only if nothing changed.
 */
#include "tests/support/yazmahedefleri.h"

#include "common/klasorkilidi.h"
#include "tests/support/surec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

const QString VeriTabani = QStringLiteral("VERİ TABANI DOSYASIDIR, ÜZERİNE YAZILAMAZ");
const QString Kilit = QStringLiteral("KİLİT DOSYASIDIR, ÜZERİNE YAZILAMAZ");
const QString Klasor = QStringLiteral("PROGRAM KLASÖRÜNE DIŞA AKTARIM YAPILAMAZ");

// The box of a program folder file reached under another name.
QString baskaAdi(const QString &dosya)
{
    return QStringLiteral("PROGRAM KLASÖRÜNDEKİ %1 DOSYASININ BAŞKA BİR ADIDIR, ÜZERİNE YAZILAMAZ")
        .arg(dosya);
}

// Every entry's inode, kind and link target, and every regular file's digest, as find and
// sha1sum give them, in a fixed order.
QString iz(const QStringList &klasorler)
{
    // For every entry, -printf writes its path, inode, kind and link target. The -type f -exec
    // part then adds a sha1sum line for each regular file, with "+" batching many files into one
    // sha1sum call.
    const SurecSonucu s = programiCalistir(
        QStringLiteral("find"),
        klasorler + QStringList{QStringLiteral("-printf"), QStringLiteral("%p %i %y %l\\n"),
                                QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-exec"),
                                QStringLiteral("sha1sum"), QStringLiteral("{}"), QStringLiteral("+")});
    // A failure returns a message naming the folders instead of a snapshot, so a comparison prints
    // it.
    if (!s.basarili())
        return QStringLiteral("find or sha1sum failed in ") + klasorler.join(QLatin1Char(' '));
    QStringList satirlar = QString::fromUtf8(s.cikti).split(QLatin1Char('\n'));
    // Sorting makes the text independent of find's walk order and of how sha1sum's batches
    // interleave with the -printf lines.
    satirlar.sort();
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace

const QVector<YazmaHedefi::Satir> &YazmaHedefi::hepsi()
{
    // The table is built once, on the first call, and shared by every later call.
    static const QVector<Satir> satirlar{
        {"data.pvx", ProgramKlasorunde, QStringLiteral("data.pvx"), VeriTabani},
        {"data.pvx-wal", ProgramKlasorunde, QStringLiteral("data.pvx-wal"), VeriTabani},
        {"data.pvx-shm", ProgramKlasorunde, QStringLiteral("data.pvx-shm"), VeriTabani},
        {"data.pvx-journal, not there", ProgramKlasorunde, QStringLiteral("data.pvx-journal"), Klasor},
        {"FRData.mdb", ProgramKlasorunde, QStringLiteral("FRData.mdb"), VeriTabani},
        {"lock file", ProgramKlasorunde, klasorkilidi::KilitDosyasi, Kilit},
        {"a template", ProgramKlasorunde, QStringLiteral("kritiks.fr3"), Klasor},
        {"velostra.ini", ProgramKlasorunde, QStringLiteral("velostra.ini"), Klasor},
        {"a flag file, not there", ProgramKlasorunde, QStringLiteral("yedek.oto"), Klasor},
        {"symbolic link to data.pvx", SembolikBaglanti, QStringLiteral("data.pvx"), VeriTabani},
        {"symbolic link to FRData.mdb", SembolikBaglanti, QStringLiteral("FRData.mdb"), VeriTabani},
        {"symbolic link to the lock file", SembolikBaglanti, klasorkilidi::KilitDosyasi, Kilit},
        {"symbolic link to data.pvx-journal, not there", SembolikBaglanti, QStringLiteral("data.pvx-journal"),
         Klasor},
        {"hard link to data.pvx", SabitBaglanti, QStringLiteral("data.pvx"), VeriTabani},
        {"hard link to data.pvx-wal", SabitBaglanti, QStringLiteral("data.pvx-wal"), VeriTabani},
        {"hard link to the lock file", SabitBaglanti, klasorkilidi::KilitDosyasi, Kilit},
        {"hard link to velostra.ini", SabitBaglanti, QStringLiteral("velostra.ini"),
         baskaAdi("velostra.ini")},
        {"hard link to a template", SabitBaglanti, QStringLiteral("vel_sat_rapor.fr3"),
         baskaAdi("vel_sat_rapor.fr3")},
        {"the program folder through a link", KlasorBaglantisi, QString(), Klasor},
    };
    return satirlar;
}

QVector<YazmaHedefi::Satir> YazmaHedefi::baglantilar()
{
    QVector<Satir> sonuc;
    // Rows of kind ProgramKlasorunde name the file directly; every other kind puts the path in the
    // other folder.
    for (const Satir &s : hepsi())
        if (s.tur != ProgramKlasorunde)
            sonuc << s;
    return sonuc;
}

YazmaHedefi::YazmaHedefi(const TestFolder &klasor)
    : m_klasor(klasor), m_diger(QFileInfo(klasor.path()).absolutePath() + QStringLiteral("/diger-XXXXXX"))
{
    QFile kilit(klasor.file(klasorkilidi::KilitDosyasi));
    // An existing lock file is left alone; one is created only when it is missing.
    if (!kilit.exists() && !kilit.open(QIODevice::WriteOnly))
        TestFolder::fixturHatasi(QStringLiteral("the lock file could not be made"),
                                 TestFolder::Yer::current());
}

QString YazmaHedefi::yol(const Satir &satir, const QString &ad) const
{
    const QString hedef = m_klasor.file(satir.dosya);
    const QString baglanti = QDir(m_diger.path()).filePath(ad);
    bool ok = true;
    // The link is named `ad` under the other folder. A second call with the same `ad` for a link
    // row fails, because that name is already taken.
    switch (satir.tur) {
    case ProgramKlasorunde:
        return hedef;
    case SembolikBaglanti:
        ok = QFile::link(hedef, baglanti);
        break;
    case SabitBaglanti:
        // link(2) returns 0 on success and fails if the target does not exist or lies on another
        // file system.
        ok = ::link(QFile::encodeName(hedef).constData(), QFile::encodeName(baglanti).constData()) == 0;
        break;
    case KlasorBaglantisi: {
        const QString klasor = QDir(m_diger.path()).filePath(QStringLiteral("program"));
        // All folder-link rows share the one "program" link, so a later call reuses it when it
        // already exists.
        ok = QFile::exists(klasor) || QFile::link(m_klasor.path(), klasor);
        if (ok)
            return QDir(klasor).filePath(ad);
        break;
    }
    }
    // A failed link is reported through fixturHatasi; the link's path is still returned.
    if (!ok)
        TestFolder::fixturHatasi(QStringLiteral("no link made for ") + QLatin1String(satir.ad),
                                 TestFolder::Yer::current());
    return baglanti;
}

QString YazmaHedefi::izler() const
{
    return iz({m_klasor.path(), m_diger.path()});
}
