/*
 * Reads and writes zip archives through minizip, with its own file callbacks for writing into an
 * already open descriptor and its own reader for entries in the zip64 form. Yazici opens the
 * archive. Each YazilanGirdi then opens one deflated entry, takes its bytes in pieces the library
 * accepts and closes it, and any failure is copied into the Yazici so kapat() reports it. Okuyucu
 * walks the central directory, loading each entry's name, sizes, checksum, method, flags and zip64
 * fields into its members. OkunanGirdi opens the current entry and reads it through the library
 * or, for zip64 entries, straight from the archive file with zlib, checking size and checksum.
 */
#include "common/ziparsivi.h"

#include <QFile>

#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <limits>

#include <unistd.h>

namespace ziparsivi {

namespace {

// Bit 11 of an entry's flags: its name is UTF-8.
constexpr uLong Utf8Adlar = 0x800;
// Made on Unix (so the permissions below are read), by version 3.0 of the format.
constexpr uLong UnixSurumu = (3u << 8) | 30u;
// A regular file readable and writable by its owner alone.
constexpr uLong SahibininDosyasi = 0100600u << 16;

// Turns the entry's time into local time, or takes the current time when it is invalid. tm_mon
// counts from zero, so month 3 stores 2. The year is clamped to 1980..2107, the span a seven-bit
// count from 1980 covers.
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

constexpr quint32 Tasma = 0xFFFFFFFFu; // a directory field that says "see the zip64 record"

// Little-endian readers, the byte order of every zip field: the bytes 0x34 0x12 give 0x1234. The
// wider readers join two halves, low half first.
quint16 oku16(const char *p)
{
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}

quint32 oku32(const char *p)
{
    return quint32(oku16(p)) | quint32(oku16(p + 2)) << 16;
}

quint64 oku64(const char *p)
{
    return quint64(oku32(p)) | quint64(oku32(p + 4)) << 32;
}

// The library's file functions over an open descriptor (its opaque pointer points at it): it is
// never opened by a name, and never closed here.
int tanimlayicisi(voidpf opaque)
{
    // The opaque pointer is the address of the Yazici's m_tanimlayici (see ac()), so the Yazici
    // must stay alive while the library uses these callbacks.
    return *static_cast<const int *>(opaque);
}

// Ignores the name and mode and hands the descriptor's pointer back as the stream, which is why
// ac() can pass an empty name.
voidpf ZCALLBACK tanimlayiciAc(voidpf opaque, const void *, int)
{
    return opaque;
}

// Loops until the whole count is read and retries a read cut short by a signal; end of file or an
// error stops it early, and the short count tells the library.
uLong ZCALLBACK tanimlayicidanOku(voidpf opaque, voidpf, void *tampon, uLong boy)
{
    uLong okunan = 0;
    while (okunan < boy) {
        const ssize_t n = ::read(tanimlayicisi(opaque), static_cast<char *>(tampon) + okunan, boy - okunan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        okunan += uLong(n);
    }
    return okunan;
}

// Like reading: interrupted writes are retried, and a write that moves nothing or fails returns
// the count written so far.
uLong ZCALLBACK tanimlayiciyaYaz(voidpf opaque, voidpf, const void *veri, uLong boy)
{
    uLong yazilan = 0;
    while (yazilan < boy) {
        const ssize_t n =
            ::write(tanimlayicisi(opaque), static_cast<const char *>(veri) + yazilan, boy - yazilan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        yazilan += uLong(n);
    }
    return yazilan;
}

ZPOS64_T ZCALLBACK tanimlayicininYeri(voidpf opaque, voidpf)
{
    const off_t yer = ::lseek(tanimlayicisi(opaque), 0, SEEK_CUR);
    // A failed lseek is reported as (ZPOS64_T)-1.
    return yer < 0 ? ZPOS64_T(-1) : ZPOS64_T(yer);
}

long ZCALLBACK tanimlayiciyiKonumla(voidpf opaque, voidpf, ZPOS64_T yer, int nereden)
{
    // Maps the library's origin codes to lseek's, and any other code counts as from the start;
    // gives 0 on success and -1 on failure.
    const int kip = nereden == ZLIB_FILEFUNC_SEEK_CUR   ? SEEK_CUR
                    : nereden == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
                                                        : SEEK_SET;
    return ::lseek(tanimlayicisi(opaque), off_t(yer), kip) < 0 ? -1 : 0;
}

int ZCALLBACK tanimlayiciyiKapat(voidpf, voidpf)
{
    // Closing does nothing because the descriptor stays with whoever passed it to the Yazici.
    return 0;
}

int ZCALLBACK tanimlayicidaHata(voidpf, voidpf)
{
    // No error state is kept, so the library always sees none.
    return 0;
}

} // namespace

// --- writing -------------------------------------------------------------------------------------

Yazici::Yazici(const QString &yol) : m_yol(yol) {}

Yazici::Yazici(int tanimlayici) : m_tanimlayici(tanimlayici) {}

// A Yazici dropped without kapat() still writes its central directory here, but the result is
// lost.
Yazici::~Yazici()
{
    if (m_zip)
        zipClose(m_zip, nullptr);
}

bool Yazici::ac()
{
    if (m_tanimlayici >= 0) {
        // The descriptor path installs the callbacks above, so minizip never opens or closes a
        // file itself. m_zip stays null on failure.
        zlib_filefunc64_def islevler{};
        islevler.zopen64_file = tanimlayiciAc;
        islevler.zread_file = tanimlayicidanOku;
        islevler.zwrite_file = tanimlayiciyaYaz;
        islevler.ztell64_file = tanimlayicininYeri;
        islevler.zseek64_file = tanimlayiciyiKonumla;
        islevler.zclose_file = tanimlayiciyiKapat;
        islevler.zerror_file = tanimlayicidaHata;
        islevler.opaque = &m_tanimlayici;
        m_zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &islevler);
        m_hata = m_zip == nullptr;
        return !m_hata;
    }
    // The file name goes to the library in the local 8-bit encoding, and an existing file of that
    // name is replaced.
    const QByteArray ad = QFile::encodeName(m_yol);
    m_zip = zipOpen64(ad.constData(), APPEND_STATUS_CREATE);
    m_hata = m_zip == nullptr;
    return !m_hata;
}

bool Yazici::kapat()
{
    // False when ac() never succeeded or kapat() already ran. m_hata keeps earlier entry failures,
    // so a clean directory write still returns false after a failed entry.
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
    // Only a write-only open, on an archive that ac() opened, of an entry not already open is
    // accepted.
    if (isOpen() || !m_zip.m_zip || (kip & ReadOnly) || !(kip & WriteOnly))
        return false;
    const zip_fileinfo bilgi = girdiBilgisi(m_zaman);
    const QByteArray ad = m_ad.toUtf8();
    // The size given at construction decides the form: from 0xFFFFFFFF bytes up, the entry is
    // opened as zip64.
    const int zip64 = m_boy >= qint64(std::numeric_limits<quint32>::max()) ? 1 : 0;
    // Raw deflate (negative window bits) at the default level, which is what zip entries carry,
    // with the Unix version and UTF-8 name flag from the constants above.
    if (zipOpenNewFileInZip4_64(m_zip.m_zip, ad.constData(), &bilgi, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, nullptr, 0, UnixSurumu, Utf8Adlar, zip64) != ZIP_OK) {
        m_hata = m_zip.m_hata = true;
        return false;
    }
    // Unbuffered, so each write() reaches writeData() at once and a failure shows in its return
    // value.
    return QIODevice::open(kip | Unbuffered);
}

void YazilanGirdi::close()
{
    if (!isOpen())
        return;
    // The device is closed first so no further writes reach the entry. An error from writing or
    // from closing the entry is copied to the Yazici for kapat().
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
        // The library takes an unsigned count, so data goes in pieces of at most 1 GiB: 2.5 GiB
        // becomes 1, 1 and 0.5 GiB. One failing piece fails the whole call with -1.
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
    // Reopening first drops the previous handle and entry state. minizip reads the directory, and
    // the separate QFile gives the raw access that the directory record check and zip64 entries
    // need.
    kapat();
    const QByteArray ad = QFile::encodeName(m_yol);
    m_zip = unzOpen64(ad.constData());
    m_hata = m_zip == nullptr;
    if (!m_hata) {
        m_dosya.setFileName(m_yol);
        m_hata = !m_dosya.open(QIODevice::ReadOnly);
    }
    // True only when the archive opened and has a first entry: an empty archive makes ac() false
    // while hataVar() stays false.
    return !m_hata && ilkGirdi();
}

// m_hata is left as it is, so an error stays readable after closing; ac() sets it afresh.
void Okuyucu::kapat()
{
    if (m_zip)
        unzClose(m_zip);
    m_zip = nullptr;
    m_dosya.close();
    m_ad.clear();
    m_boy = m_paket = 0;
    m_zip64 = false;
}

// The zip64 record of the current entry: the fields its directory record leaves at 0xFFFFFFFF,
// in their order (the library reads none of them on a 64-bit system).
bool Okuyucu::zip64Oku(const QByteArray &ek)
{
    // The directory record's own offset field, which the library does not give out.
    char kayit[46];
    // The library's offset of the current entry points at its central directory record, which is
    // read raw here. The record's signature must match before its fields are trusted.
    const ZPOS64_T kayitYeri = unzGetOffset64(m_zip);
    if (!m_dosya.seek(qint64(kayitYeri)) || m_dosya.read(kayit, sizeof kayit) != qint64(sizeof kayit) ||
        oku32(kayit) != 0x02014b50u)
        return !(m_boy == Tasma || m_paket == Tasma); // an archive behind other data: left to the library
    // Offset 42 of the record holds the local header's position; 0xFFFFFFFF there means the real
    // position is in the zip64 block.
    const quint32 konum = oku32(kayit + 42);
    m_konum = konum;
    m_zip64 = m_boy == Tasma || m_paket == Tasma || konum == Tasma;
    if (!m_zip64)
        return true;
    // Walks the extra field as id, length and data blocks. A block whose length runs past the end
    // stops the walk, and an entry without a zip64 block fails.
    for (qsizetype i = 0; i + 4 <= ek.size();) {
        const quint16 kimlik = oku16(ek.constData() + i);
        const quint16 uzunluk = oku16(ek.constData() + i + 2);
        if (i + 4 + uzunluk > ek.size())
            break;
        if (kimlik == 0x0001) {
            const char *p = ek.constData() + i + 4;
            const char *son = p + uzunluk;
            // The zip64 block holds only the overflowing fields, 8 bytes each, in the order
            // unpacked size, packed size, offset. With only the packed size overflowing, the
            // block's first 8 bytes are that size.
            for (quint64 *alan : {m_boy == Tasma ? &m_boy : nullptr, m_paket == Tasma ? &m_paket : nullptr,
                                  konum == Tasma ? &m_konum : nullptr}) {
                if (!alan)
                    continue;
                if (son - p < 8)
                    return false;
                *alan = oku64(p);
                p += 8;
            }
            return true;
        }
        i += 4 + uzunluk;
    }
    return false;
}

bool Okuyucu::bilgiOku()
{
    unz_file_info64 bilgi{};
    if (unzGetCurrentFileInfo64(m_zip, &bilgi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        m_hata = true;
        return false;
    }
    // The first call only learns the lengths of the name and the extra field; the second fills
    // buffers of exactly those sizes.
    QByteArray ad(qsizetype(bilgi.size_filename), Qt::Uninitialized);
    QByteArray ek(qsizetype(bilgi.size_file_extra), Qt::Uninitialized);
    if (unzGetCurrentFileInfo64(m_zip, &bilgi, ad.data(), uLong(ad.size()), ek.data(), uLong(ek.size()),
                                nullptr, 0) != UNZ_OK) {
        m_hata = true;
        return false;
    }
    // Names without the UTF-8 mark are read as UTF-8 too, the text form of this system.
    m_ad = QString::fromUtf8(ad);
    m_boy = bilgi.uncompressed_size;
    m_paket = bilgi.compressed_size;
    m_crc = quint32(bilgi.crc);
    m_yontem = int(bilgi.compression_method);
    m_bayraklar = int(bilgi.flag);
    // Reset here so the previous entry's state does not carry over; zip64Oku sets it again from
    // the record.
    m_zip64 = false;
    if (!zip64Oku(ek)) {
        m_hata = true;
        return false;
    }
    return true;
}

bool Okuyucu::ilkGirdi()
{
    if (!m_zip)
        return false;
    // End of list at the first entry means the archive has no entries, and the name is cleared so
    // girdiAdi() shows none.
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
    // The walk moves the current entry and leaves it on the last one. A failure at any point
    // clears the whole list.
    for (bool var = ilkGirdi(); var; var = sonrakiGirdi())
        sonuc.append(m_ad);
    if (m_hata)
        sonuc.clear();
    return sonuc;
}

// An entry in the zip64 form, read from the archive's file: its packed bytes (stored or
// deflated) from after its local header, never more than its directory gives, checked against
// its size and checksum.
struct OkunanGirdi::Zip64Okuma
{
    z_stream akis{};
    bool akisVar = false;
    quint64 konum = 0;      // the next packed byte in the archive
    quint64 kalanPaket = 0; // packed bytes not yet read
    quint64 kalan = 0;      // bytes still to unpack
    // Running CRC-32 of the bytes handed out, started at zlib's initial value.
    uLong crc = crc32(0, nullptr, 0);
    // Packed bytes are read into this 64 KiB block for inflate.
    QByteArray tampon = QByteArray(64 * 1024, Qt::Uninitialized);

    ~Zip64Okuma()
    {
        if (akisVar)
            inflateEnd(&akis);
    }
};

OkunanGirdi::OkunanGirdi(Okuyucu &zip) : m_zip(zip) {}

OkunanGirdi::~OkunanGirdi()
{
    close();
}

bool OkunanGirdi::open(OpenMode kip)
{
    // Read-only opens only. The zip64 state of the current entry decides between the raw path and
    // the library.
    if (isOpen() || !m_zip.m_zip || (kip & WriteOnly) || !(kip & ReadOnly))
        return false;
    if (m_zip.m_zip64) {
        // Encrypted entries and other methods are not this program's.
        char baslik[30];
        QFile &dosya = m_zip.m_dosya;
        // Encrypted entries (flag bit 0) fail, as do methods other than stored or deflate and a
        // local header whose position or signature does not match.
        if ((m_zip.m_bayraklar & 1) || (m_zip.m_yontem != 0 && m_zip.m_yontem != Z_DEFLATED) ||
            !dosya.seek(qint64(m_zip.m_konum)) ||
            dosya.read(baslik, sizeof baslik) != qint64(sizeof baslik) || oku32(baslik) != 0x04034b50u) {
            m_hata = true;
            return false;
        }
        auto okuma = std::make_unique<Zip64Okuma>();
        // Data follows the 30-byte local header, its name (length at offset 26) and its extra
        // field (length at offset 28). With a 12-byte name and a 20-byte extra field, data starts
        // 62 bytes after m_konum.
        okuma->konum = m_zip.m_konum + sizeof baslik + oku16(baslik + 26) + oku16(baslik + 28);
        okuma->kalanPaket = m_zip.m_paket;
        okuma->kalan = m_zip.m_boy;
        if (m_zip.m_yontem == Z_DEFLATED) {
            // Raw deflate without a zlib header, the form zip entries use.
            if (inflateInit2(&okuma->akis, -MAX_WBITS) != Z_OK) {
                m_hata = true;
                return false;
            }
            okuma->akisVar = true;
        }
        m_zip64 = std::move(okuma);
        m_bitti = false;
        return QIODevice::open(kip | Unbuffered);
    }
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
    // A zip64 entry read only in part is dropped without a checksum test, and its stream state is
    // freed with it.
    if (m_zip64) {
        // A checksum is compared only when the whole entry was read.
        if (m_zip64->kalan == 0 && m_zip64->crc != m_zip.m_crc)
            m_hata = true;
        m_zip64.reset();
        return;
    }
    // A checksum is compared only when the whole entry was read.
    if (unzCloseCurrentFile(m_zip.m_zip) != UNZ_OK)
        m_hata = true;
}

bool OkunanGirdi::atEnd() const
{
    // A closed device is at its end; an open one is at its end only after a read found nothing
    // left.
    return !isOpen() || m_bitti;
}

qint64 OkunanGirdi::readData(char *veri, qint64 boy)
{
    if (m_bitti)
        return 0;
    if (m_zip64) {
        Zip64Okuma &o = *m_zip64;
        QFile &dosya = m_zip.m_dosya;
        // A request is capped at 1 GiB and at what remains unpacked, so the entry never yields
        // more than its directory size. Once nothing remains, the next read returns 0 and marks
        // the end.
        const uInt istenen = uInt(qMin<quint64>(quint64(qMin(boy, EnBuyukParca)), o.kalan));
        if (istenen == 0) {
            m_bitti = true;
            return 0;
        }
        qint64 verilen = 0;
        if (!o.akisVar) { // stored
            // The file is positioned at o.konum before every read, so the place in the entry is
            // kept in o.konum, not in the file.
            const qint64 n = qint64(qMin<quint64>(istenen, o.kalanPaket));
            if (n == 0 || !dosya.seek(qint64(o.konum)) || dosya.read(veri, n) != n) {
                m_hata = true;
                return -1;
            }
            o.konum += quint64(n);
            o.kalanPaket -= quint64(n);
            verilen = n;
        } else {
            o.akis.next_out = reinterpret_cast<Bytef *>(veri);
            o.akis.avail_out = istenen;
            // Fills the caller's request completely and refills the input block whenever inflate
            // has used it up.
            while (o.akis.avail_out > 0) {
                if (o.akis.avail_in == 0 && o.kalanPaket > 0) {
                    const qint64 n = qint64(qMin<quint64>(quint64(o.tampon.size()), o.kalanPaket));
                    if (!dosya.seek(qint64(o.konum)) || dosya.read(o.tampon.data(), n) != n) {
                        m_hata = true;
                        return -1;
                    }
                    o.konum += quint64(n);
                    o.kalanPaket -= quint64(n);
                    o.akis.next_in = reinterpret_cast<Bytef *>(o.tampon.data());
                    o.akis.avail_in = uInt(n);
                }
                const uInt once = o.akis.avail_out;
                const int rc = inflate(&o.akis, Z_NO_FLUSH);
                // Packed data that ends, or runs out, before the size the directory gives is damaged.
                if ((rc != Z_OK && rc != Z_STREAM_END) || (rc == Z_STREAM_END && o.akis.avail_out > 0) ||
                    (o.akis.avail_out == once && o.akis.avail_in == 0 && o.kalanPaket == 0)) {
                    m_hata = true;
                    return -1;
                }
            }
            verilen = qint64(istenen);
        }
        // The checksum runs over every byte handed out; close() compares it once kalan reaches 0.
        o.crc = crc32_z(o.crc, reinterpret_cast<const Bytef *>(veri), z_size_t(verilen));
        o.kalan -= quint64(verilen);
        return verilen;
    }
    const int okunan = unzReadCurrentFile(m_zip.m_zip, veri, unsigned(qMin(boy, EnBuyukParca)));
    // A negative count from the library fails the read.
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
