#include "common/calismakitabi.h"

#include "common/ziparsivi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <cerrno>

namespace {

QString bolumHatasi(const QString &bolum)
{
    return QStringLiteral("ÇALIŞMA KİTABININ \"%1\" BÖLÜMÜ EKSİK YAZILDI (DİSKTE YER KALMAMIŞ OLABİLİR).")
        .arg(bolum);
}

// Why the packed workbook is not whole, in the user's words; empty when every part its content
// types name is there, none of them empty, and each unpacks to the size and the checksum the
// archive's directory gives for it. The workbook writer does not tell of a part whose temporary
// file it could not write: the part is packed as it stands, often empty.
QString eksikBolum(const QString &yol)
{
    ziparsivi::Okuyucu zip(yol);
    if (!zip.ac())
        return QStringLiteral("ÇALIŞMA KİTABI YAZILDIKTAN SONRA OKUNAMADI.");
    QSet<QString> bolumler;
    QByteArray turler;
    QByteArray tampon(64 * 1024, Qt::Uninitialized);
    for (bool var = true; var; var = zip.sonrakiGirdi()) {
        const QString ad = zip.girdiAdi();
        const bool turlerMi = ad == QLatin1String("[Content_Types].xml");
        ziparsivi::OkunanGirdi girdi(zip);
        if (!girdi.open(QIODevice::ReadOnly))
            return bolumHatasi(ad);
        quint64 boy = 0;
        qint64 n = 0;
        while ((n = girdi.read(tampon.data(), tampon.size())) > 0) {
            boy += quint64(n);
            if (turlerMi)
                turler.append(tampon.constData(), n);
        }
        girdi.close(); // compares the checksum
        if (n < 0 || girdi.hataVar() || boy == 0 || boy != zip.girdiBoyu())
            return bolumHatasi(ad);
        bolumler.insert(ad);
    }
    if (zip.hataVar())
        return QStringLiteral("ÇALIŞMA KİTABI YAZILDIKTAN SONRA OKUNAMADI.");

    QStringList gerekli{QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels")};
    QXmlStreamReader xml(turler);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Override"))
            gerekli << xml.attributes().value(QLatin1String("PartName")).toString().mid(1);
    if (xml.hasError() || gerekli.size() < 3)
        return bolumHatasi(QStringLiteral("[Content_Types].xml"));
    for (const QString &bolum : std::as_const(gerekli))
        if (!bolumler.contains(bolum))
            return bolumHatasi(bolum);
    return {};
}

} // namespace

CalismaKitabi::CalismaKitabi(const QString &yol) : m_dosya(yol)
{
    if (!m_dosya.ac()) {
        m_hata = m_dosya.hata();
        return;
    }
    // The writer keeps every part in a temporary file of its own until it packs them: those go
    // beside the workbook, on the disk that must hold it anyway, never to the system's temporary
    // folder (full while the target has room, the workbook's parts would come out empty).
    m_klasor = QFile::encodeName(QFileInfo(m_dosya.hedef()).absolutePath());
    lxw_workbook_options secenekler{};
    secenekler.tmpdir = m_klasor.data();
    m_kitap = workbook_new_opt(QFile::encodeName(m_dosya.geciciYol()).constData(), &secenekler);
    if (!m_kitap)
        m_hata = QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_dosya.hedef()) +
                 QStringLiteral("\nÇALIŞMA KİTABI HAZIRLANAMADI.");
}

CalismaKitabi::~CalismaKitabi()
{
    if (m_kitap)
        lxw_workbook_free(m_kitap);
}

bool CalismaKitabi::bitir()
{
    if (!m_kitap)
        return false;
    errno = 0;
    const lxw_error sonuc = workbook_close(m_kitap);
    const int hataNo = errno;
    m_kitap = nullptr;
    if (sonuc != LXW_NO_ERROR) {
        // The writer's own words, and the system's reason when it names one a user can act on.
        QString neden = QString::fromUtf8(lxw_strerror(sonuc)).toUpper();
        if (hataNo == ENOSPC || hataNo == EDQUOT || hataNo == EACCES || hataNo == EROFS || hataNo == EIO)
            neden = DosyaYazimi::nedenMetni(hataNo);
        m_hata = QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_dosya.hedef()) +
                 QLatin1Char('\n') + neden;
        return false;
    }
    if (!m_dosya.hazirla()) {
        m_hata = m_dosya.hata();
        return false;
    }
    // The writer's success is not taken on trust: the workbook on the disk is read back before it
    // takes the name, and one that is not whole leaves the file that was there as it was.
    if (const QString eksik = eksikBolum(m_dosya.geciciYol()); !eksik.isEmpty()) {
        m_hata = QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_dosya.hedef()) +
                 QLatin1Char('\n') + eksik;
        return false;
    }
    if (!m_dosya.yerineKoy()) {
        m_hata = m_dosya.hata();
        return false;
    }
    return true;
}
