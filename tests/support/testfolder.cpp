/*
 * Gives each test a temporary program folder and the helpers that read and write it. The first
 * TestFolder builds the template databases once through Sablon. Each folder then copies the
 * build's assets and those files, and points VELOSTRA_HOME at itself until it is destroyed.
 * Queries go through one shared connection opened on demand, plus a row writer that is made again
 * whenever the connection's handle changes. The free functions run outside tools (pdftotext and a
 * second process) and change the umask and capabilities for a scope.
 */
#include "tests/support/testfolder.h"

#include "common/settings.h"
#include "data/kurulum.h"
#include "data/semasurumu.h"
#include "tests/support/surec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The files of a new program folder's databases (data.pvx, FRData.mdb, velostra.ini), made once
// per test program: a keyed database costs a key derivation per password digest and per open,
// so every later folder gets a copy of the first one's files.
class Sablon
{
public:
    static const Sablon &al()
    {
        static const Sablon sablon;
        return sablon;
    }

    bool gecerli() const { return m_gecerli; }
    const QString &hata() const { return m_hata; }

    bool kopyala(const QString &hedef) const
    {
        const QDir kaynak(m_dir.path());
        for (const QFileInfo &f : kaynak.entryInfoList(QDir::Files)) {
            const QString yeni = QDir(hedef).filePath(f.fileName());
            // Permissions are copied too, so each copy keeps the mode the setup gave it. The first
            // failure ends the copy with false.
            if (!QFile::copy(f.filePath(), yeni) || !QFile::setPermissions(yeni, f.permissions()))
                return false;
        }
        return true;
    }

private:
    Sablon()
    {
        // VELOSTRA_HOME points at the template's directory only while kurulum creates the files.
        // Afterwards it is restored, or unset if it was empty, leaving the environment as it was
        // found.
        const QByteArray onceki = qgetenv("VELOSTRA_HOME");
        qputenv("VELOSTRA_HOME", m_dir.path().toUtf8());
        m_gecerli = m_dir.isValid() && kurulum::veritabaniOlustur(m_dir.path(), &m_hata);
        if (onceki.isEmpty())
            qunsetenv("VELOSTRA_HOME");
        else
            qputenv("VELOSTRA_HOME", onceki);
    }

    QTemporaryDir m_dir;
    QString m_hata;
    bool m_gecerli = false;
};

} // namespace

TestFolder::TestFolder()
{
    m_previousHome = qgetenv("VELOSTRA_HOME");
    if (!m_dir.isValid())
        return;
    // Copy what the build laid out (templates, sounds, pictures), never the executables or databases.
    const QDir dir(programSource());
    const QStringList patterns{QStringLiteral("*.fr3"), QStringLiteral("*.ses"), QStringLiteral("*.jpg"),
                               QStringLiteral("*.png")};
    for (const QString &name : dir.entryList(patterns, QDir::Files))
        QFile::copy(dir.filePath(name), m_dir.filePath(name));
    const Sablon &sablon = Sablon::al();
    m_valid = sablon.gecerli() && sablon.kopyala(m_dir.path());
    if (!m_valid)
        qWarning("test folder: %s", qPrintable(sablon.hata()));
    qputenv("VELOSTRA_HOME", m_dir.path().toUtf8());
}

TestFolder::~TestFolder()
{
    // The writer goes first, because its statements must be finalized before the connection they
    // were prepared on is torn down.
    m_yazici.reset();
    m_shared.reset();
    if (m_previousHome.isEmpty())
        qunsetenv("VELOSTRA_HOME");
    else
        qputenv("VELOSTRA_HOME", m_previousHome);
}

QString TestFolder::file(const QString &name) const
{
    return m_dir.filePath(name);
}

std::unique_ptr<VeriBaglanti> TestFolder::connect() const
{
    // The result of VeriTabaninaBaglan is not looked at here; on its later calls, shared() tests
    // bagli().
    auto vb = VeriBaglanti::programVeritabani();
    vb->VeriTabaninaBaglan();
    return vb;
}

VeriBaglanti &TestFolder::shared() const
{
    // Opening a keyed file is slow on purpose; the fixture keeps one connection.
    if (!m_shared || !m_shared->bagli()) {
        // The row writer's statements kept the closed connection's file, its log and its shared
        // memory open (a file since removed, or replaced by a restore, whose next opener would
        // read that memory): finalized here, they let it go.
        m_yazici.reset();
        m_shared = connect();
    }
    return *m_shared;
}

satiryazici::SatirYazici &TestFolder::yazici() const
{
    sqlite3 *db = shared().handle();
    // Comparing handles catches a connection that shared() reopened. For example, after a restore
    // closed the old connection, the next call makes a new writer on the new handle.
    if (!m_yazici || m_yazici->db() != db)
        m_yazici = std::make_unique<satiryazici::SatirYazici>(db);
    return *m_yazici;
}

void TestFolder::fixturHatasi(const QString &mesaj, const Yer &yer)
{
    // Inside a test function this fails the test at the caller's file and line. Outside one, where
    // there is no test to fail, it only logs a warning.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(mesaj), yer.file_name(), int(yer.line()));
    else
        qWarning("%s (%s:%u)", qPrintable(mesaj), yer.file_name(), unsigned(yer.line()));
}

bool TestFolder::exec(const QString &sql, const QVariantList &params, Yer yer) const
{
    VeriBaglanti *vb = &shared();
    const bool ok = vb->SQL_KOMUT_ISLE(sql, params);
    if (!ok)
        fixturHatasi(
            QStringLiteral("fixture statement failed: ") + sql + QStringLiteral(": ") + vb->sonHata(), yer);
    return ok;
}

bool TestFolder::eskiSurumdenGuncelle(int surum, const QString &indeks, Yer yer) const
{
    // The index is dropped and user_version set to surum, so the upgrade that follows runs on a
    // file that reports itself as version surum.
    if (!exec(QStringLiteral("DROP INDEX ") + indeks, {}, yer) ||
        !exec(QStringLiteral("PRAGMA user_version = %1").arg(surum), {}, yer))
        return false;
    QString hata;
    const bool ok = semasurumu::programVeritabaniniGuncelle(&hata);
    if (!ok)
        fixturHatasi(QStringLiteral("bringing the file up to date failed: ") + hata, yer);
    return ok;
}

QString TestFolder::value(const QString &sql, const QVariantList &params, Yer yer) const
{
    const QVector<QStringList> all = rows(sql, params, yer);
    // No rows, or an empty first row, gives a null QString. For example, a query with WHERE 0
    // gives QString().
    return all.isEmpty() || all.first().isEmpty() ? QString() : all.first().first();
}

QVector<QStringList> TestFolder::rows(const QString &sql, const QVariantList &params, Yer yer) const
{
    VeriBaglanti *vb = &shared();
    vb->setEnterChar_Gosterilsin(true);
    // A non-zero return is a failed query: the failure is reported and no rows are given.
    if (vb->KayitDizisiOLUSTUR(sql, params) != 0) {
        fixturHatasi(QStringLiteral("fixture query failed: ") + sql + QStringLiteral(": ") + vb->sonHata(),
                     yer);
        return {};
    }
    return vb->tumSatirlar();
}

bool TestFolder::addProduct(const QString &barkod, const QString &uruncinsi, const QString &satfiyat,
                            const QString &stok, const QString &alfiyat, const QString &grupkodu,
                            const QString &kritikstok, const QString &depomagaza, Yer yer) const
{
    // Values are bound in the column order written here, which differs from the argument order:
    // alfiyat comes before satfiyat.
    return exec(QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                               "grupkodu, depomagaza) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza}, yer);
}

QString programSource()
{
    const QString source = qEnvironmentVariable("VELOSTRA_PROGRAM_SOURCE");
    // VELOSTRA_PROGRAM_SOURCE, when set, replaces the folder fixed when the tests were compiled.
    return source.isEmpty() ? QStringLiteral(VELOSTRA_BUILT_PROGRAM_DIR) : source;
}

QString testOutputPath(const QString &fileName)
{
    QString folder = qEnvironmentVariable("VELOSTRA_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("velostra-test-output"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

QString pdfText(const QString &pdf, bool layout)
{
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << pdf << QStringLiteral("-");
    const SurecSonucu s = programiCalistir(QStringLiteral("pdftotext"), arguments);
    // Returns a text that no check will match, naming the likely cause, in place of the output.
    if (!s.basarili())
        return QStringLiteral("<pdftotext failed: is poppler-utils installed?>");
    return QString::fromUtf8(s.cikti).normalized(QString::NormalizationForm_C);
}

QVector<QVector<PdfSozcugu>> pdfSozcukleri(const QString &pdf)
{
    // -bbox makes pdftotext write an XHTML page with one word element per word, carrying its box
    // as xMin, yMin, xMax and yMax.
    const SurecSonucu s =
        programiCalistir(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<QVector<PdfSozcugu>> sayfalar;
    if (!s.basarili())
        return sayfalar;
    QXmlStreamReader xml(s.cikti);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Each page element starts a new list, and a word that comes before any page is skipped.
        if (xml.name() == QLatin1String("page")) {
            sayfalar.append(QVector<PdfSozcugu>());
        } else if (xml.name() == QLatin1String("word") && !sayfalar.isEmpty()) {
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            // readElementText moves the reader to the word's end element. The text is put into
            // composed form, as pdfText does.
            const QString m = xml.readElementText().normalized(QString::NormalizationForm_C);
            sayfalar.last().append({m, QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    return sayfalar;
}

QString ikinciSurec(const QString &dosya, const QString &anahtar, const QString &sql)
{
    // The arguments are the file, the key and an optional statement. On failure the helper's error
    // output comes back inside "<hata: ...>", which no comparison of results will take for data.
    QStringList argumanlar{dosya, anahtar};
    if (!sql.isEmpty())
        argumanlar.append(sql);
    const SurecSonucu s = programiCalistir(QStringLiteral(VELOSTRA_IKINCI_SUREC), argumanlar);
    if (!s.basarili())
        return QStringLiteral("<hata: ") + QString::fromUtf8(s.hatalar).trimmed() + QLatin1Char('>');
    return QString::fromUtf8(s.cikti).trimmed();
}

// umask returns the mask it replaces, and the destructor puts that mask back.
UmaskKapsami::UmaskKapsami(unsigned maske) : m_eski(::umask(mode_t(maske))) {}

UmaskKapsami::~UmaskKapsami()
{
    ::umask(mode_t(m_eski));
}

namespace {

bool yetkileriOku(__user_cap_data_struct (&veri)[2])
{
    // Version 3 uses two data structs, one for capability bits 0 to 31 and one for bits 32 to 63.
    // A pid of 0 means the calling thread.
    __user_cap_header_struct baslik = {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &baslik, veri) == 0;
}

bool yetkileriYaz(__user_cap_data_struct (&veri)[2])
{
    __user_cap_header_struct baslik = {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &baslik, veri) == 0;
}

} // namespace

YetkisizKapsami::YetkisizKapsami()
{
    if (::geteuid() != 0) {
        m_etkin = true;
        return;
    }
    __user_cap_data_struct veri[2] = {};
    if (!yetkileriOku(veri))
        return;
    m_eski[0] = veri[0].effective;
    m_eski[1] = veri[1].effective;
    // All three capabilities are below 32, so they sit in veri[0]. Removing them from the
    // effective set makes root honour file modes and ownership while the scope lives. They stay in
    // the permitted set, so they can be raised again.
    veri[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    m_dusuruldu = m_etkin = yetkileriYaz(veri);
}

YetkisizKapsami::~YetkisizKapsami()
{
    __user_cap_data_struct veri[2] = {};
    // Restores only when this scope dropped the capabilities, and from the effective sets it saved
    // before doing so.
    if (!m_dusuruldu || !yetkileriOku(veri))
        return;
    veri[0].effective = m_eski[0];
    veri[1].effective = m_eski[1];
    yetkileriYaz(veri);
}

bool yalnizSahibine(const QString &dosya)
{
    const QFileDevice::Permissions izin = QFile::permissions(dosya);
    const QFileDevice::Permissions sahibi = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions baskalari = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The owner's read and write bits must both be set and every group and other bit clear; the
    // owner's execute bit is ignored. For example, modes 0600 and 0700 pass, and 0640 fails.
    return QFile::exists(dosya) && (izin & sahibi) == sahibi && !(izin & baskalari);
}

bool ayarYaz(const QString &anahtar, const QVariant &deger, TestFolder::Yer yer)
{
    QSettings ini(programPath(QStringLiteral("velostra.ini")), QSettings::IniFormat);
    ini.setValue(anahtar, deger);
    // The value is synced at once, so a program that reads velostra.ini afterwards sees it. The
    // status after the sync tells whether the write reached the file.
    ini.sync();
    const bool ok = ini.status() == QSettings::NoError;
    if (!ok)
        TestFolder::fixturHatasi(QStringLiteral("velostra.ini could not be written: ") + anahtar, yer);
    return ok;
}
