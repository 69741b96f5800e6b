#pragma once

// A fresh program folder for one test: a temporary folder holding data.pvx, FRData.mdb,
// velostra.ini and the templates, sounds and pictures the build laid out. VELOSTRA_HOME
// points at it while the object lives.
//
// Every write and read of the fixture that fails fails the test that asked for it, with the
// statement and the engine's message at the caller's line (outside a test function, in a
// benchmark, it is a warning); the result still tells the caller to stop.

#include "data/veribaglanti.h"
#include "tests/support/satiryazici.h"

#include <QRectF>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVector>

#include <memory>
#include <source_location>

class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;

    using Yer = std::source_location;

    // A connected VeriBaglanti on this folder's data.pvx.
    std::unique_ptr<VeriBaglanti> connect() const;
    // Runs one statement.
    bool exec(const QString &sql, const QVariantList &params = {}, Yer yer = Yer::current()) const;
    // First column of the first row, as text ("" when no row or when the query fails).
    QString value(const QString &sql, const QVariantList &params = {}, Yer yer = Yer::current()) const;
    // Every row of a query, each as its column texts (none when the query fails).
    QVector<QStringList> rows(const QString &sql, const QVariantList &params = {},
                              Yer yer = Yer::current()) const;

    // Makes the file one of an older schema version that lacks the named index, then brings it
    // up to date as the program does when it starts.
    bool eskiSurumdenGuncelle(int surum, const QString &indeks, Yer yer = Yer::current()) const;

    // Adds a product row; the values are stored as given.
    bool addProduct(const QString &barkod, const QString &uruncinsi, const QString &satfiyat,
                    const QString &stok = QStringLiteral("10"),
                    const QString &alfiyat = QStringLiteral("1,00"),
                    const QString &grupkodu = QStringLiteral("GENEL"),
                    const QString &kritikstok = QStringLiteral("0"),
                    const QString &depomagaza = QStringLiteral("MAGAZA"), Yer yer = Yer::current()) const;

    // Writes a sale line, payment, money movement, customer or customer movement on the shared
    // connection.
    template <class Satir> bool yaz(const Satir &satir, Yer yer = Yer::current()) const
    {
        return yazildi(yazici().yaz(satir), yer);
    }
    // A sale line with what its row holds beside it (voided, its tarihno).
    bool yaz(const satis::SatisSatiri &satir, const satiryazici::SatisEki &ek, Yer yer = Yer::current()) const
    {
        return yazildi(yazici().yaz(satir, ek), yer);
    }
    // The key of the row written last through yaz() (a customer's otokod_cari).
    qint64 sonAnahtar() const { return yazici().sonAnahtar(); }

    // Fails the test that runs (a warning outside a test function) with the message, at `yer`.
    static void fixturHatasi(const QString &mesaj, const Yer &yer);

private:
    VeriBaglanti &shared() const;
    satiryazici::SatirYazici &yazici() const;
    // ok, after failing the test with the writer's reason when the row was not written.
    bool yazildi(bool ok, const Yer &yer) const
    {
        if (!ok)
            fixturHatasi(QStringLiteral("fixture row failed: ") + yazici().hata(), yer);
        return ok;
    }

    QTemporaryDir m_dir;
    mutable std::unique_ptr<VeriBaglanti> m_shared;
    mutable std::unique_ptr<satiryazici::SatirYazici> m_yazici;
    QByteArray m_previousHome;
    bool m_valid = false;
};

// Writes a key of velostra.ini in the current program folder.
bool ayarYaz(const QString &anahtar, const QVariant &deger, TestFolder::Yer yer = TestFolder::Yer::current());

// Runs a second process on a database file (vt_ac_kapat): it opens the file with the key, runs
// the query, closes the file and gives the first column of the first row ("<hata: …>" on failure).
QString ikinciSurec(const QString &dosya, const QString &anahtar, const QString &sql = {});

// Whether the file is readable and writable by its owner and by nobody else.
bool yalnizSahibine(const QString &dosya);

// The process's umask set for the life of the object, and the earlier one given back when it
// goes, also when a check fails on the way (the test functions after it get the umask they had).
class UmaskKapsami
{
public:
    explicit UmaskKapsami(unsigned maske);
    ~UmaskKapsami();
    UmaskKapsami(const UmaskKapsami &) = delete;
    UmaskKapsami &operator=(const UmaskKapsami &) = delete;

private:
    unsigned m_eski;
};

// The file modes bind the process for the life of the object, also when it runs as root: the
// capabilities that let root past them (overriding read, write and search permissions, acting as
// a file's owner) leave its effective set and come back when it goes. etkin() tells whether the
// modes now bind (false when the capabilities could not be dropped).
class YetkisizKapsami
{
public:
    YetkisizKapsami();
    ~YetkisizKapsami();
    YetkisizKapsami(const YetkisizKapsami &) = delete;
    YetkisizKapsami &operator=(const YetkisizKapsami &) = delete;
    bool etkin() const { return m_etkin; }

private:
    quint32 m_eski[2] = {0, 0};
    bool m_dusuruldu = false;
    bool m_etkin = false;
};

// The program folder the build laid out (templates, sounds, pictures, the executables):
// VELOSTRA_PROGRAM_SOURCE when it is set, else the one of the build the test belongs to.
QString programSource();

// Where tests save pictures for a human to look at (screenshots, rendered receipts).
QString testOutputPath(const QString &fileName);

// The text of a PDF file as pdftotext (poppler-utils) reads it, in composed form (pdftotext may
// write a dotted capital I as I and a combining dot); a marker text when it cannot be read.
QString pdfText(const QString &pdf, bool layout = true);

// One word of a PDF as pdftotext -bbox places it on its page, in points from the page's top left.
struct PdfSozcugu
{
    QString metin; // in composed form
    QRectF kutu;
};
// The words of every page of a PDF file; empty when pdftotext cannot read it.
QVector<QVector<PdfSozcugu>> pdfSozcukleri(const QString &pdf);
