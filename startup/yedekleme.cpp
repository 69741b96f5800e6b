/*
 * Implements backup and restore with QuaZip, plus the stored backup folder and the flag file.
 * yedekle lists the regular files first, streams each into a ".part" archive through kopyala, and
 * renames the part to the final name only when every entry and the closing of the archive
 * succeeded; a failure after the part was opened deletes it. geriYukle reads every entry name and
 * refuses the archive if one fails guvenliGirdiAdi, extracts into a QTemporaryDir inside the
 * program folder, moves each file into place and then deletes journal files left over for the
 * restored ones. The scratch folder is removed when gecici goes out of scope. The folder and flag
 * helpers each open their own connection or file and close it before returning.
 */
#include "startup/yedekleme.h"

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "startup/denetim.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <filesystem>

namespace yedekleme {

namespace {

// 64 KiB per read, so a file of any size is copied without being loaded whole.
constexpr qint64 kParca = 64 * 1024;

// arsiv is left empty for the checks that fail before an archive name is known.
Sonuc hata(const QString &neden, const QString &arsiv = {})
{
    return Sonuc{false, neden, arsiv};
}

// Copies the whole of one device into another; false on a failed read or write.
bool kopyala(QIODevice &kaynak, QIODevice &hedef)
{
    // Uninitialized is enough because only the okunan bytes that read filled are ever written.
    QByteArray parca(kParca, Qt::Uninitialized);
    while (true) {
        const qint64 okunan = kaynak.read(parca.data(), parca.size());
        if (okunan < 0)
            return false;
        // A read of 0 means either the end of the data or that nothing is available; atEnd decides
        // between them. A 100 KiB file reads 65536 bytes, then 36864, then 0 with atEnd true, so
        // the result is true.
        if (okunan == 0)
            return kaynak.atEnd();
        // A short write counts as a failure; it is not retried.
        if (hedef.write(parca.constData(), okunan) != okunan)
            return false;
    }
}

bool yeniden_adlandir(const QString &eski, const QString &yeni)
{
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing; an existing target file is
    // replaced.
    std::filesystem::rename(QFile::encodeName(eski).toStdString(), QFile::encodeName(yeni).toStdString(), ec);
    return !ec;
}

// The files of the folder, sub-folders included, as absolute paths, without the ones skipped.
// Only regular files: a pipe or a device would block the backup or never end.
QStringList dosyalar(const QString &klasor, const QSet<QString> &atla)
{
    QStringList liste;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Absolute, so the path compares equal to the absolute archive and part paths in atla.
        const QString yol = QFileInfo(it.next()).absoluteFilePath();
        if (!atla.contains(yol))
            liste.append(yol);
    }
    // Sorted, so the entries of a backup come in the same order every time.
    liste.sort();
    return liste;
}

} // namespace

QString arsivAdi(const QDateTime &an)
{
    QString zaman = an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    zaman.remove(QLatin1Char(' ')).remove(QLatin1Char(':')).remove(QLatin1Char('.'));
    return QStringLiteral("VLQ7_") + zaman + QStringLiteral(".zip");
}

Sonuc yedekle(const QString &programKlasoru, const QString &hedefKlasor, const QDateTime &an)
{
    if (programKlasoru.isEmpty() || !QFileInfo(programKlasoru).isDir())
        return hata(QStringLiteral("Program klasörü bulunamadı."));
    if (hedefKlasor.isEmpty() || !QFileInfo(hedefKlasor).isDir())
        return hata(QStringLiteral("Yedeklerin kopyalanacağı klasör yok: ") + hedefKlasor);

    // Made absolute so it matches the listed paths when the backup folder lies inside the program
    // folder, which keeps the archive and its part out of themselves.
    const QString arsiv = QFileInfo(QDir(hedefKlasor).filePath(arsivAdi(an))).absoluteFilePath();
    const QString yarim = arsiv + QStringLiteral(".part");
    const QStringList liste = dosyalar(programKlasoru, {arsiv, yarim});

    QuaZip zip(yarim);
    // Entry names are stored as UTF-8, so Turkish letters in file names survive.
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return hata(QStringLiteral("Yedek dosyası oluşturulamadı: ") + QDir::toNativeSeparators(arsiv),
                    arsiv);

    const QDir kok(programKlasoru);
    QString neden;
    for (const QString &dosya : liste) {
        // With the program folder /p, the file /p/UrunResim/a.jpg becomes the entry
        // UrunResim/a.jpg.
        const QString ad = kok.relativeFilePath(dosya);
        QFile kaynak(dosya);
        if (!kaynak.open(QIODevice::ReadOnly)) {
            neden = QStringLiteral("Dosya okunamadı: ") + ad;
            break;
        }
        QuaZipFile girdi(&zip);
        if (!girdi.open(QIODevice::WriteOnly, QuaZipNewInfo(ad, dosya))) {
            neden = QStringLiteral("Yedek dosyasına yazılamadı: ") + ad;
            break;
        }
        const bool kopyalandi = kopyala(kaynak, girdi);
        // The entry is closed before its error is read, because closing writes the rest of the
        // entry, and that write can fail too.
        girdi.close();
        if (!kopyalandi || girdi.getZipError() != UNZ_OK) {
            neden = QStringLiteral("Yedek dosyasına yazılamadı: ") + ad;
            break;
        }
    }
    // Closed even after a break, so the part file is released before it is deleted below.
    zip.close();
    if (neden.isEmpty() && zip.getZipError() != UNZ_OK)
        neden = QStringLiteral("Yedek dosyası tamamlanamadı: ") + QDir::toNativeSeparators(arsiv);
    // Renamed only when nothing went wrong, so the final name never points to a partial archive.
    if (neden.isEmpty() && !yeniden_adlandir(yarim, arsiv))
        neden = QStringLiteral("Yedek dosyası yazılamadı: ") + QDir::toNativeSeparators(arsiv);
    if (!neden.isEmpty()) {
        QFile::remove(yarim);
        return hata(neden, arsiv);
    }
    return Sonuc{true, {}, arsiv};
}

bool guvenliGirdiAdi(const QString &ad)
{
    QString yol = ad;
    // Backslashes are turned into slashes, so Windows-style names go through the same checks.
    yol.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (yol.isEmpty() || yol.startsWith(QLatin1Char('/')) || yol.contains(QChar(0)))
        return false;
    static const QRegularExpression surucu(QStringLiteral("^[A-Za-z]:"));
    // A name such as "C:x" would resolve against a drive, so it is refused even without a slash.
    if (surucu.match(yol).hasMatch())
        return false;
    const QStringList parcalar = yol.split(QLatin1Char('/'));
    // Only a whole ".." component is refused: "a/../b" fails, while "a..b" passes.
    return !parcalar.contains(QStringLiteral(".."));
}

Sonuc geriYukle(const QString &arsiv, const QString &programKlasoru)
{
    if (programKlasoru.isEmpty() || !QFileInfo(programKlasoru).isDir())
        return hata(QStringLiteral("Program klasörü bulunamadı."), arsiv);
    QuaZip zip(arsiv);
    if (!zip.open(QuaZip::mdUnzip))
        return hata(QStringLiteral("Yedek dosyası açılamadı: ") + QDir::toNativeSeparators(arsiv), arsiv);

    // Every name is checked before anything is written.
    QStringList adlar;
    for (bool var = zip.goToFirstFile(); var; var = zip.goToNextFile())
        adlar.append(zip.getCurrentFileName());
    // A listing cut short by an error leaves the error set, so a partial list of names is never
    // trusted.
    if (zip.getZipError() != UNZ_OK)
        return hata(QStringLiteral("Yedek dosyası okunamadı."), arsiv);
    if (adlar.isEmpty())
        return hata(QStringLiteral("Yedek dosyası boş."), arsiv);
    for (const QString &ad : adlar)
        if (!guvenliGirdiAdi(ad))
            return hata(QStringLiteral("Yedek dosyası program klasörünün dışına yazmak istiyor, geri "
                                       "yüklenmedi: ") +
                            ad,
                        arsiv);

    // Inside the program folder, so the renames below stay on one file system; a rename across
    // devices fails. XXXXXX is replaced with a unique suffix.
    QTemporaryDir gecici(QDir(programKlasoru).filePath(QStringLiteral(".geriyukleme-XXXXXX")));
    if (!gecici.isValid())
        return hata(QStringLiteral("Program klasörüne yazılamıyor."), arsiv);
    const QDir cikis(gecici.path());
    QStringList dosyaAdlari;
    for (bool var = zip.goToFirstFile(); var; var = zip.goToNextFile()) {
        // cleanPath turns "./a//b" into "a/b"; getCurrentFileName returns a copy, so the replace
        // does not touch the archive.
        const QString ad =
            QDir::cleanPath(zip.getCurrentFileName().replace(QLatin1Char('\\'), QLatin1Char('/')));
        // Tested on the raw name, because cleanPath strips the trailing slash that marks a folder
        // entry.
        if (zip.getCurrentFileName().endsWith(QLatin1Char('/'))) {
            cikis.mkpath(ad);
            continue;
        }
        const QString hedef = cikis.filePath(ad);
        QFile yazilan(hedef);
        QuaZipFile girdi(&zip);
        if (!cikis.mkpath(QFileInfo(hedef).path()) || !yazilan.open(QIODevice::WriteOnly) ||
            !girdi.open(QIODevice::ReadOnly))
            return hata(QStringLiteral("Dosya çıkarılamadı: ") + ad, arsiv);
        const bool kopyalandi = kopyala(girdi, yazilan);
        girdi.close();
        yazilan.close();
        // A checksum mismatch shows up as a zip error only after girdi.close, which is why the
        // close comes first.
        if (!kopyalandi || girdi.getZipError() != UNZ_OK || yazilan.error() != QFileDevice::NoError)
            return hata(QStringLiteral("Yedek dosyası bozuk: ") + ad, arsiv);
        // Only files are recorded; folders come into being through mkpath when the files are
        // moved.
        dosyaAdlari.append(ad);
    }
    if (zip.getZipError() != UNZ_OK)
        return hata(QStringLiteral("Yedek dosyası okunamadı."), arsiv);
    // Every entry has been extracted before any file in the program folder is touched; every
    // earlier return leaves the program folder alone, and gecici removes the scratch folder.
    zip.close();

    const QDir kok(programKlasoru);
    for (const QString &ad : dosyaAdlari) {
        const QString hedef = kok.filePath(ad);
        if (!kok.mkpath(QFileInfo(hedef).path()) || !yeniden_adlandir(cikis.filePath(ad), hedef))
            return hata(QStringLiteral("Dosya yerine konamadı: ") + ad, arsiv);
    }
    // A database's journal left from before the restore belongs to the old file and would be
    // replayed onto the restored one.
    for (const QString &ad : dosyaAdlari)
        for (const char *ek : {"-wal", "-shm"}) {
            // Restoring "data.db" without "data.db-wal" deletes an existing data.db-wal; a journal
            // that was itself restored is kept.
            const QString gunluk = ad + QLatin1String(ek);
            if (!dosyaAdlari.contains(gunluk))
                QFile::remove(kok.filePath(gunluk));
        }
    return Sonuc{true, {}, arsiv};
}

QString yedekYolunuOku()
{
    auto vb = VeriBaglanti::programVeritabani();
    // A nonzero result means the connection failed, and the stored path is then reported as "".
    if (vb->VeriTabaninaBaglan() != 0)
        return {};
    QString yol;
    // Only the first row is read; an empty table gives "".
    if (vb->KayitDizisiOLUSTUR(QStringLiteral("select YedekYolu from Yedek_Adresi")) == 0 &&
        vb->Kayit_Sayisi() > 0)
        yol = vb->VeriOku(QStringLiteral("YedekYolu"));
    vb->KayitDizisiKAPAT();
    vb->BaglantiyiKes();
    return yol;
}

bool yedekYolunuKaydet(const QString &yol, QString *neden)
{
    auto vb = VeriBaglanti::programVeritabani();
    vb->VeriTabaninaBaglan();
    // && stops at bagliMi, so the update is not sent without a connection; the message passed to
    // satirYazildi is the reason given for that case.
    const bool yazildi =
        bagliMi(*vb, neden) &&
        satirYazildi(*vb, vb->SQL_KOMUT_ISLE(QStringLiteral("update Yedek_Adresi set YedekYolu = ?"), {yol}),
                     QStringLiteral("Yedek adresi kaydı bulunamadı."), neden);
    // Disconnected on both paths, connected or not.
    vb->BaglantiyiKes();
    return yazildi;
}

QString bayrakDosyasi()
{
    return programPath(QStringLiteral("yedek.oto"));
}

bool bayrakVar()
{
    return QFile::exists(bayrakDosyasi());
}

bool bayrakKoy()
{
    QFile bayrak(bayrakDosyasi());
    // Truncate empties an existing flag, and the file is closed when bayrak goes out of scope, so
    // it stays empty.
    return bayrak.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool bayrakSil()
{
    // When no flag exists it returns true without calling remove; otherwise it returns what remove
    // reports.
    return !bayrakVar() || QFile::remove(bayrakDosyasi());
}

} // namespace yedekleme
