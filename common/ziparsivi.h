#pragma once

// Zip archives (backups, workbook packages) through the system's minizip: the one zip library
// of the process, the same the workbook writer packs with, so no second copy of its functions
// is ever loaded beside it.

#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

namespace ziparsivi {

// Writes a new archive, one entry at a time (YazilanGirdi).
class Yazici
{
public:
    explicit Yazici(const QString &yol);
    // Writes into a file already open for writing (and empty), through its descriptor alone: the
    // file is never opened again by a name, and the descriptor stays its owner's to close.
    explicit Yazici(int tanimlayici);
    ~Yazici();
    Yazici(const Yazici &) = delete;
    Yazici &operator=(const Yazici &) = delete;

    // Creates the archive, replacing a file of that name (or begins it in the open file).
    [[nodiscard]] bool ac();
    // Writes the central directory. False when anything written since ac() failed.
    [[nodiscard]] bool kapat();
    bool hataVar() const { return m_hata; }

private:
    friend class YazilanGirdi;
    QString m_yol;
    int m_tanimlayici = -1;
    void *m_zip = nullptr;
    bool m_hata = false;
};

// One entry of an archive being written, deflated, its name stored as UTF-8.
class YazilanGirdi : public QIODevice
{
public:
    // `boy` is the size about to be written, when known: 4 GB or more needs the zip64 form.
    YazilanGirdi(Yazici &zip, const QString &ad, const QDateTime &zaman = QDateTime::currentDateTime(),
                 qint64 boy = 0);
    ~YazilanGirdi() override;

    bool open(OpenMode kip) override;
    void close() override;
    bool isSequential() const override { return true; }
    // A write or the entry's closing failed.
    bool hataVar() const { return m_hata; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *veri, qint64 boy) override;

private:
    Yazici &m_zip;
    QString m_ad;
    QDateTime m_zaman;
    qint64 m_boy;
    bool m_hata = false;
};

// Reads an archive: walks its entries and opens the current one (OkunanGirdi).
class Okuyucu
{
public:
    explicit Okuyucu(const QString &yol);
    ~Okuyucu();
    Okuyucu(const Okuyucu &) = delete;
    Okuyucu &operator=(const Okuyucu &) = delete;

    [[nodiscard]] bool ac();
    void kapat();

    // Moves to the first / next entry; false at the end or on a damaged directory (hataVar()).
    bool ilkGirdi();
    bool sonrakiGirdi();
    // Makes the named entry current (case-insensitive for ASCII letters when asked).
    bool girdiBul(const QString &ad, Qt::CaseSensitivity duyarlilik = Qt::CaseSensitive);
    // The current entry's name, the size it unpacks to and the size it takes packed, as its
    // directory says.
    QString girdiAdi() const { return m_ad; }
    quint64 girdiBoyu() const { return m_boy; }
    quint64 girdiPaketBoyu() const { return m_paket; }
    // The archive file's own length: no entry's packed data can be longer.
    quint64 arsivBoyu() const { return quint64(m_dosya.size()); }
    // Every entry's name, in the archive's order; empty with hataVar() on a damaged directory.
    QStringList adlar();
    bool hataVar() const { return m_hata; }

private:
    friend class OkunanGirdi;
    bool bilgiOku();

    bool zip64Oku(const QByteArray &ek);

    QString m_yol;
    void *m_zip = nullptr;
    QString m_ad;
    quint64 m_boy = 0;
    quint64 m_paket = 0;
    // An entry whose directory record needs the zip64 form (4 GB or more, or lying beyond 4 GB in
    // the archive) is read here, not by the library, which takes the form's sizes for 4 GB.
    bool m_zip64 = false;
    quint64 m_konum = 0; // where its local header is
    quint32 m_crc = 0;
    int m_yontem = 0;
    int m_bayraklar = 0;
    QFile m_dosya;
    bool m_hata = false;
};

// The current entry of an archive being read. It never unpacks more than the size the archive's
// directory gives, and a read that fails or data whose checksum does not match is an error.
class OkunanGirdi : public QIODevice
{
public:
    explicit OkunanGirdi(Okuyucu &zip);
    ~OkunanGirdi() override;

    bool open(OpenMode kip) override;
    void close() override;
    bool isSequential() const override { return true; }
    bool atEnd() const override;
    bool hataVar() const { return m_hata; }

protected:
    qint64 readData(char *veri, qint64 boy) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Zip64Okuma;

    Okuyucu &m_zip;
    std::unique_ptr<Zip64Okuma> m_zip64;
    bool m_bitti = false;
    bool m_hata = false;
};

} // namespace ziparsivi
