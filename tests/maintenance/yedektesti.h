#pragma once

// What the backup tests share (tst_yedekleme: backup and restore without the window; tst_yedek:
// the window backing up, restoring, the stored folder and the flag file; tst_yedek_ariza:
// archives and folders that make them fail; tst_yedek_kesinti: restores cut off halfway): a fresh
// backup folder for every test function beside the program folder, the clock at a known moment,
// and archives read back by Info-ZIP's unzip.

#include "common/settings.h"
#include "tests/support/penceretesti.h"
#include "tests/support/sqlcipherkabugu.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace yedektesti {

inline const QDateTime kAn(QDate(2012, 3, 15), QTime(14, 5, 9));
inline const QString kAdi = QStringLiteral("VLQ7_15032012140509.zip");

// What Info-ZIP's unzip prints for an archive; empty when it cannot read it.
inline QByteArray unzip(const QStringList &argumanlar)
{
    // Names are printed as UTF-8 only under a UTF-8 locale.
    SurecAyari ayar;
    ayar.ortam = QProcessEnvironment::systemEnvironment();
    ayar.ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ayar.sureMs = 60000;
    const SurecSonucu s = programiCalistir(QStringLiteral("unzip"), argumanlar, ayar);
    return s.basarili() ? s.cikti : QByteArray();
}

// The entries in the archive's own order, as unzip lists them.
inline QStringList girdilerSirasi(const QString &arsiv)
{
    const QByteArray cikti = unzip({QStringLiteral("-Z1"), arsiv});
    return QString::fromUtf8(cikti).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QStringList girdiler(const QString &arsiv)
{
    QStringList adlar = girdilerSirasi(arsiv);
    if (adlar.isEmpty())
        return {QStringLiteral("<açılamadı>")};
    adlar.sort();
    return adlar;
}

inline QByteArray girdiIcerigi(const QString &arsiv, const QString &ad)
{
    if (!girdilerSirasi(arsiv).contains(ad))
        return "<yok>";
    return unzip({QStringLiteral("-p"), arsiv, ad});
}

// What the start says when it restored a backup but could not put the archive's report data file
// in place, keeping the archive's copy for the next start.
inline const QString RaporVerisiBekliyor = QStringLiteral(
    "YARIDA KESİLEN GERİ YÜKLEMEDE YEDEKTEKİ VERİLER VE DOSYALAR YÜKLENDİ; YALNIZ RAPOR VERİ DOSYASI "
    "(FRData.mdb) YEDEKTEKİYLE DEĞİŞTİRİLEMEDİ. YEDEKTEKİ KOPYASI SAKLANDI, PROGRAM BİR SONRAKİ AÇILIŞTA "
    "YENİDEN DENEYECEK.");

inline bool dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

inline QByteArray dosyaOku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// The sale lines (barcodes) of the archive's data.pvx, unpacked by unzip and read by another
// process.
inline QString arsivdekiSatislar(const QString &arsiv)
{
    QTemporaryDir acilan;
    const QString vt = QDir(acilan.path()).filePath(QStringLiteral("data.pvx"));
    if (!dosyaYaz(vt, girdiIcerigi(arsiv, QStringLiteral("data.pvx"))))
        return QStringLiteral("<yazılamadı>");
    return ikinciSurec(vt, settings::databasePassword(),
                       QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR"));
}

// What the sqlcipher shell, a process this project did not write, prints for the commands on a
// database file without a key (the report data file), stopped at the first command that fails and
// its errors in its output; "<hata: …>" when it fails.
inline QString anahtarsizKabuk(const QString &dosya, const QString &komutlar)
{
    return sqlcipherKabugu(dosya, komutlar, {.ilkHatadaDur = true, .hatalarCiktida = true}).metin();
}

// The same on the keyed database file, with the program's functions and collation loaded (which
// also finds the file's cipher page size).
inline QString kabuk(const QString &dosya, const QString &komutlar)
{
    return sqlcipherKabugu(dosya, komutlar,
                           {.anahtar = settings::databasePassword(),
                            .uzanti = true,
                            .ilkHatadaDur = true,
                            .hatalarCiktida = true})
        .metin();
}

// The keyed database file written again by the sqlcipher shell with the cipher page size (1 KB as
// files of earlier versions keep, 4 KB as the program makes them), its schema version kept; no
// connection of the test may be open on it. The shell's reason on failure, else "".
inline QString kabuktaSayfaBoyutu(const QString &dosya, int sayfa)
{
    const QString surum = kabuk(dosya, QStringLiteral("PRAGMA user_version;\n"));
    if (surum.startsWith(QLatin1String("<hata")))
        return surum;
    const QString yeni = dosya + QStringLiteral(".kabuk");
    QFile::remove(yeni);
    const QString cikti = kabuk(
        dosya, QStringLiteral("ATTACH DATABASE '%1' AS yeni KEY '%2';\nPRAGMA yeni.cipher_page_size = %3;\n"
                              "SELECT sqlcipher_export('yeni');\nPRAGMA yeni.user_version = %4;\n"
                              "DETACH DATABASE yeni;\n")
                   .arg(yeni, settings::databasePassword())
                   .arg(sayfa)
                   .arg(surum));
    if (!cikti.isEmpty())
        return cikti;
    for (const char *ek : {"-wal", "-shm"})
        QFile::remove(dosya + QLatin1String(ek));
    if (!QFile::remove(dosya) || !QFile::rename(yeni, dosya))
        return QStringLiteral("<yerine konamadı>");
    return {};
}

inline QStringList kalintilar(const QString &klasor)
{
    return QDir(klasor).entryList({QStringLiteral(".geriyukleme*"), QStringLiteral(".yedek-*")},
                                  QDir::AllEntries | QDir::Hidden);
}

inline QByteArray ozet(const QString &yol)
{
    return QCryptographicHash::hash(dosyaOku(yol), QCryptographicHash::Sha256).toHex();
}

// Every file of the folder, sub-folders included, by its name relative to the folder, with what
// deger gives for it (its digest, or its content); the names birak says yes to are left out.
inline QMap<QString, QByteArray> klasorHali(const QString &klasor,
                                            const std::function<bool(const QString &ad)> &birak,
                                            QByteArray (*deger)(const QString &yol) = ozet)
{
    QMap<QString, QByteArray> hal;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ad = QDir(klasor).relativeFilePath(it.next());
        if (!birak(ad))
            hal.insert(ad, deger(it.filePath()));
    }
    return hal;
}

// The header of a restore's journal as the program writes it: the restore's number, the mark its
// database carries, and each file the restore puts in place with the content it wrote.
inline QByteArray gunlukBasligi(quint64 sira, quint32 isaret,
                                const QList<QPair<QString, QByteArray>> &dosyalar)
{
    QByteArray metin = "velostra-geriyukleme 3\nsira " + QByteArray::number(sira) + "\nisaret " +
                       QByteArray::number(isaret, 16).rightJustified(8, '0') + "\neski 00000000\n";
    for (const auto &[ad, icerik] : dosyalar)
        metin += "dosya " + ad.toUtf8().toPercentEncoding("/") + ' ' + QByteArray::number(icerik.size()) +
                 ' ' + QCryptographicHash::hash(icerik, QCryptographicHash::Sha256).toHex() + '\n';
    return metin + "basla\n";
}

// The journal's record of a file of the program's about to be set aside, as the program writes it:
// the name, then the size, the digest and the number of names (hard links) of what it sets aside.
inline QByteArray kenaraKaydi(const QString &ad, const QByteArray &icerik, int adlar = 1)
{
    return "> kenara " + ad.toUtf8().toPercentEncoding("/") + ' ' + QByteArray::number(icerik.size()) + ' ' +
           QCryptographicHash::hash(icerik, QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(adlar) + '\n';
}

#ifdef ARSIV_YAZ
// An archive written by Python's zipfile (arsiv_yaz.py: ENTRY=@FILE, ENTRY=0:N zero bytes,
// ENTRY=0:N:CLAIMED, ENTRY=sqlite:N, ENTRY=seyrek:N); empty when it was written, else what Python
// said.
inline QString pythonArsivi(const QString &yol, const QStringList &girdiler)
{
    SurecAyari ayar;
    ayar.kanallar = QProcess::MergedChannels;
    ayar.sureMs = 300000;
    const SurecSonucu s = programiCalistir(QStringLiteral("/usr/bin/python3"),
                                           QStringList{QStringLiteral(ARSIV_YAZ), yol} + girdiler, ayar);
    if (!s.basarili())
        return QStringLiteral("python3: ") + s.aciklama();
    return {};
}
#endif

} // namespace yedektesti

// The tests' folder and platform, with the clock at kAn and an empty backup folder.
class YedekTesti : public PencereTesti
{
    Q_OBJECT

protected Q_SLOTS:
    void init()
    {
        PencereTesti::init();
        if (QTest::currentTestFailed())
            return;
        (*m_platform)->fixedNow = yedektesti::kAn;
        m_hedef = std::make_unique<QTemporaryDir>();
        QVERIFY(m_hedef->isValid());
    }
    void cleanup()
    {
        m_platform.reset();
        m_folder.reset();
        m_hedef.reset();
    }

protected:
    void klasorKaydet(const QString &yol)
    {
        QVERIFY(m_folder->exec(QStringLiteral("UPDATE Yedek_Adresi SET YedekYolu = ?"), {yol}));
    }

    // The backup folder the window is pointed at.
    std::unique_ptr<QTemporaryDir> m_hedef;
};
