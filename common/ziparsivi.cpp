#include "common/ziparsivi.h"

#include <QFile>

#include <unzip.h>
#include <zip.h>

#include <limits>

namespace ziparsivi {

namespace {

// Bit 11 of an entry's flags: its name is UTF-8.
constexpr uLong Utf8Adlar = 0x800;
// Made on Unix (so the permissions below are read), by version 3.0 of the format.
constexpr uLong UnixSurumu = (3u << 8) | 30u;
// A regular file readable and writable by its owner alone.
constexpr uLong SahibininDosyasi = 0100600u << 16;

zip_fileinfo girdiBilgisi(const QDateTime &zaman)
{
    zip_fileinfo bilgi{};
    const QDateTime yerel = zaman.isValid() ? zaman.toLocalTime() : QDateTime::currentDateTime();
    const QDate g = yerel.date();
    const QTime s = yerel.time();
    bilgi.tmz_date.tm_sec = uInt(s.second());
    bilgi.tmz_date.tm_min = uInt(s.minute());
    bilgi.tmz_date.tm_hour = uInt(s.hour());
    bilgi.tmz_date.tm_mday = uInt(g.day());
    bilgi.tmz_date.tm_mon = uInt(g.month() - 1);
    // The format counts years from 1980.
    bilgi.tmz_date.tm_year = uInt(qBound(1980, g.year(), 2107));
    bilgi.external_fa = SahibininDosyasi;
    return bilgi;
}

// The largest piece the library takes in one call.
constexpr qint64 EnBuyukParca = 1 << 30;

} // namespace

// --- writing -------------------------------------------------------------------------------------

Yazici::Yazici(const QString &yol) : m_yol(yol) {}

Yazici::~Yazici()
{
    if (m_zip)
        zipClose(m_zip, nullptr);
}

bool Yazici::ac()
{
    const QByteArray ad = QFile::encodeName(m_yol);
    m_zip = zipOpen64(ad.constData(), APPEND_STATUS_CREATE);
    m_hata = m_zip == nullptr;
    return !m_hata;
}

bool Yazici::kapat()
{
    if (!m_zip)
        return false;
    if (zipClose(m_zip, nullptr) != ZIP_OK)
        m_hata = true;
    m_zip = nullptr;
    return !m_hata;
}

YazilanGirdi::YazilanGirdi(Yazici &zip, const QString &ad, const QDateTime &zaman, qint64 boy)
    : m_zip(zip), m_ad(ad), m_zaman(zaman), m_boy(boy)
{}

YazilanGirdi::~YazilanGirdi()
{
    close();
}

bool YazilanGirdi::open(OpenMode kip)
{
    if (isOpen() || !m_zip.m_zip || (kip & ReadOnly) || !(kip & WriteOnly))
        return false;
    const zip_fileinfo bilgi = girdiBilgisi(m_zaman);
    const QByteArray ad = m_ad.toUtf8();
    const int zip64 = m_boy >= qint64(std::numeric_limits<quint32>::max()) ? 1 : 0;
    if (zipOpenNewFileInZip4_64(m_zip.m_zip, ad.constData(), &bilgi, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, nullptr, 0, UnixSurumu, Utf8Adlar, zip64) != ZIP_OK) {
        m_hata = m_zip.m_hata = true;
        return false;
    }
    return QIODevice::open(kip | Unbuffered);
}

void YazilanGirdi::close()
{
    if (!isOpen())
        return;
    QIODevice::close();
    if (zipCloseFileInZip(m_zip.m_zip) != ZIP_OK)
        m_hata = true;
    if (m_hata)
        m_zip.m_hata = true;
}

qint64 YazilanGirdi::writeData(const char *veri, qint64 boy)
{
    qint64 yazilan = 0;
    while (yazilan < boy) {
        const unsigned parca = unsigned(qMin(boy - yazilan, EnBuyukParca));
        if (zipWriteInFileInZip(m_zip.m_zip, veri + yazilan, parca) != ZIP_OK) {
            m_hata = m_zip.m_hata = true;
            return -1;
        }
        yazilan += parca;
    }
    return yazilan;
}

// --- reading -------------------------------------------------------------------------------------

Okuyucu::Okuyucu(const QString &yol) : m_yol(yol) {}

Okuyucu::~Okuyucu()
{
    kapat();
}

bool Okuyucu::ac()
{
    kapat();
    const QByteArray ad = QFile::encodeName(m_yol);
    m_zip = unzOpen64(ad.constData());
    m_hata = m_zip == nullptr;
    return !m_hata && ilkGirdi();
}

void Okuyucu::kapat()
{
    if (m_zip)
        unzClose(m_zip);
    m_zip = nullptr;
    m_ad.clear();
    m_boy = 0;
}

bool Okuyucu::bilgiOku()
{
    unz_file_info64 bilgi{};
    if (unzGetCurrentFileInfo64(m_zip, &bilgi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        m_hata = true;
        return false;
    }
    QByteArray ad(qsizetype(bilgi.size_filename), Qt::Uninitialized);
    if (unzGetCurrentFileInfo64(m_zip, &bilgi, ad.data(), uLong(ad.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        m_hata = true;
        return false;
    }
    // Names without the UTF-8 mark are read as UTF-8 too, the text form of this system.
    m_ad = QString::fromUtf8(ad);
    m_boy = bilgi.uncompressed_size;
    return true;
}

bool Okuyucu::ilkGirdi()
{
    if (!m_zip)
        return false;
    const int sonuc = unzGoToFirstFile(m_zip);
    if (sonuc == UNZ_END_OF_LIST_OF_FILE) {
        m_ad.clear();
        return false;
    }
    if (sonuc != UNZ_OK) {
        m_hata = true;
        return false;
    }
    return bilgiOku();
}

bool Okuyucu::sonrakiGirdi()
{
    if (!m_zip)
        return false;
    const int sonuc = unzGoToNextFile(m_zip);
    if (sonuc == UNZ_END_OF_LIST_OF_FILE)
        return false;
    if (sonuc != UNZ_OK) {
        m_hata = true;
        return false;
    }
    return bilgiOku();
}

bool Okuyucu::girdiBul(const QString &ad, Qt::CaseSensitivity duyarlilik)
{
    if (!m_zip)
        return false;
    const QByteArray aranan = ad.toUtf8();
    if (unzLocateFile(m_zip, aranan.constData(), duyarlilik == Qt::CaseSensitive ? 1 : 2) != UNZ_OK)
        return false;
    return bilgiOku();
}

QStringList Okuyucu::adlar()
{
    QStringList sonuc;
    for (bool var = ilkGirdi(); var; var = sonrakiGirdi())
        sonuc.append(m_ad);
    if (m_hata)
        sonuc.clear();
    return sonuc;
}

OkunanGirdi::OkunanGirdi(Okuyucu &zip) : m_zip(zip) {}

OkunanGirdi::~OkunanGirdi()
{
    close();
}

bool OkunanGirdi::open(OpenMode kip)
{
    if (isOpen() || !m_zip.m_zip || (kip & WriteOnly) || !(kip & ReadOnly))
        return false;
    if (unzOpenCurrentFile(m_zip.m_zip) != UNZ_OK) {
        m_hata = true;
        return false;
    }
    m_bitti = false;
    return QIODevice::open(kip | Unbuffered);
}

void OkunanGirdi::close()
{
    if (!isOpen())
        return;
    QIODevice::close();
    // A checksum is compared only when the whole entry was read.
    if (unzCloseCurrentFile(m_zip.m_zip) != UNZ_OK)
        m_hata = true;
}

bool OkunanGirdi::atEnd() const
{
    return !isOpen() || m_bitti;
}

qint64 OkunanGirdi::readData(char *veri, qint64 boy)
{
    if (m_bitti)
        return 0;
    const int okunan = unzReadCurrentFile(m_zip.m_zip, veri, unsigned(qMin(boy, EnBuyukParca)));
    if (okunan < 0) {
        m_hata = true;
        return -1;
    }
    if (okunan == 0) {
        // Packed data that ends before the size the directory gives is damaged, not short.
        if (unzeof(m_zip.m_zip) != 1) {
            m_hata = true;
            return -1;
        }
        m_bitti = true;
    }
    return okunan;
}

} // namespace ziparsivi
