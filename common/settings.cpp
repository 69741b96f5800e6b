#include "common/settings.h"

#include "common/dosyayazimi.h"
#include "common/ozeldosya.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>

#include <algorithm>
#include <optional>
#include <utility>

QString programFolder()
{
    const QString home = qEnvironmentVariable("VELOSTRA_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString programPath(const QString &name)
{
    return QDir(programFolder()).filePath(name);
}

QString urunResmiYolu(const QString &barkod)
{
    // No separator, no "..", no control character: the name stays a plain file of the folder,
    // while codes such as "ABC-123" or "12.34" keep their pictures.
    const auto yasak = [](QChar c) {
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ||
               c.category() == QChar::Other_Format || c.category() == QChar::Other_NotAssigned ||
               c.category() == QChar::Other_Surrogate || c.category() == QChar::Other_PrivateUse ||
               c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    };
    if (barkod.trimmed().isEmpty() || barkod.contains(QLatin1String("..")) ||
        std::any_of(barkod.cbegin(), barkod.cend(), yasak))
        return {};
    return QDir(programPath(QStringLiteral("UrunResim"))).filePath(barkod + QStringLiteral(".jpg"));
}

namespace settings {
namespace {

struct Key
{
    const char *name;
    const char *defaultValue;
};

constexpr Key DatabasePassword{"Veritabani/Sifre", "5172046391"};
constexpr Key SuperAdminPassword{"Kurulum/SuperAdminSifresi", "908172"};
constexpr Key FirstUserName{"Kurulum/IlkKullanici", "TEST-1"};
constexpr Key FirstUserPassword{"Kurulum/IlkKullaniciSifresi", "908172"};
constexpr Key ReceiptPrinter{"Yazici/FisYazicisi", ""};
constexpr Key TemplateDesigner{"Programlar/SablonTasarimcisi", ""};
constexpr Key TillPassword{"Kurulum/KasaSifresi", "908172"};
constexpr Key ExchangeRateServer{"Ag/KurSunucusu", "https://www.tcmb.gov.tr"};
constexpr Key AnnouncementsServer{"Ag/DuyuruSunucusu", ""};
constexpr Key NetworkTimeout{"Ag/ZamanAsimiSaniye", "10"};
constexpr Key ServerTimeout{"Veritabani/SunucuZamanAsimiSaniye", "10"};
constexpr Key BusyTimeout{"Veritabani/KilitBeklemeMs", "5000"};

constexpr Key AllKeys[] = {DatabasePassword,    SuperAdminPassword, FirstUserName, FirstUserPassword,
                           ReceiptPrinter,      TemplateDesigner,   TillPassword,  ExchangeRateServer,
                           AnnouncementsServer, NetworkTimeout,     ServerTimeout, BusyTimeout};

QString iniPath()
{
    return programPath(QStringLiteral("velostra.ini"));
}

QString read(const Key &key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    const QVariant value = ini.value(QLatin1String(key.name));
    if (!value.isValid())
        return QString::fromUtf8(key.defaultValue);
    return value.toString();
}

// velostra.ini is a file people write by hand: the program changes it line by line, removing or
// adding its own keys' lines and keeping every other byte (comments, blank lines, keys it does
// not know, the order and spelling of the rest, a byte-order mark an editor put before the first
// line, the line ends) as it was. Writers of the file, QSettings too, take turns through its lock
// file.
class IniMetni
{
public:
    explicit IniMetni(const QString &yol) : m_yol(yol), m_kilit(yol + QStringLiteral(".lock"))
    {
        m_kilit.lock();
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly)) {
            if (dosya.exists())
                m_okumaHatasi = dosya.errorString();
            return;
        }
        QByteArray metin = dosya.readAll();
        if (dosya.error() != QFileDevice::NoError)
            m_okumaHatasi = dosya.errorString();
        if (metin.startsWith(Bom)) {
            m_bom = Bom;
            metin.remove(0, m_bom.size());
        }
        // Lines the program adds end as the file's first line does.
        if (const qsizetype ilk = metin.indexOf('\n'); ilk > 0 && metin.at(ilk - 1) == '\r')
            m_satirSonu = "\r\n";
        for (qsizetype bas = 0; bas < metin.size();) {
            const qsizetype son = metin.indexOf('\n', bas);
            const qsizetype bitis = son < 0 ? metin.size() : son + 1;
            m_satirlar << metin.mid(bas, bitis - bas);
            bas = bitis;
        }
    }

    // Why the file could not be read; empty when it was read, or is not there.
    QString okumaHatasi() const { return m_okumaHatasi; }

    // Removes every line of the key (and the lines its value continues on); false when it had none.
    bool sil(const Key &key)
    {
        const auto [bolum, ad] = parcalar(key);
        bool silindi = false;
        QByteArray gecerli;
        for (qsizetype i = 0; i < m_satirlar.size();) {
            if (const std::optional<QByteArray> b = bolumAdi(m_satirlar.at(i)))
                gecerli = *b;
            if (gecerli != bolum || anahtar(m_satirlar.at(i)) != ad) {
                ++i;
                continue;
            }
            while (i < m_satirlar.size() && devamEder(m_satirlar.at(i)))
                m_satirlar.removeAt(i);
            if (i < m_satirlar.size())
                m_satirlar.removeAt(i);
            silindi = true;
        }
        return silindi;
    }

    // Adds the key with its value after the last line of its section, or in a new section at the
    // end. The value is written as it stands: the program's defaults are plain text.
    void ekle(const Key &key, const QByteArray &deger)
    {
        const auto [bolum, ad] = parcalar(key);
        const QByteArray satir = ad + '=' + deger + m_satirSonu;
        QByteArray gecerli;
        qsizetype sonAnahtar = -1;
        for (qsizetype i = 0; i < m_satirlar.size(); ++i) {
            if (const std::optional<QByteArray> b = bolumAdi(m_satirlar.at(i)))
                gecerli = *b;
            else if (gecerli == bolum && !anahtar(m_satirlar.at(i)).isEmpty())
                sonAnahtar = i;
        }
        if (!m_satirlar.isEmpty() && !m_satirlar.last().endsWith('\n'))
            m_satirlar.last() += m_satirSonu;
        if (sonAnahtar >= 0) {
            while (sonAnahtar + 1 < m_satirlar.size() && devamEder(m_satirlar.at(sonAnahtar)))
                ++sonAnahtar;
            m_satirlar.insert(sonAnahtar + 1, satir);
        } else {
            if (!m_satirlar.isEmpty())
                m_satirlar << m_satirSonu;
            m_satirlar << '[' + bolum + ']' + m_satirSonu << satir;
        }
    }

    // Puts the file in place in one step, with the mode the old one had; false, with the reason in
    // *neden, when it cannot be written (a file or a folder without write access, a full disk).
    bool yaz(QString *neden) const
    {
        DosyaYazimi dosya(m_yol);
        bool yazildi = dosya.ac() && dosya.yaz(m_bom);
        for (const QByteArray &satir : m_satirlar)
            yazildi = yazildi && dosya.yaz(satir);
        if (yazildi && dosya.bitir())
            return true;
        dosya.basarisizlik();
        *neden = dosya.neden();
        return false;
    }

private:
    static inline const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

    static std::pair<QByteArray, QByteArray> parcalar(const Key &key)
    {
        const QByteArray ad(key.name);
        const qsizetype bolu = ad.indexOf('/');
        return {ad.left(bolu), ad.mid(bolu + 1)};
    }
    static QByteArray govde(const QByteArray &satir)
    {
        QByteArray g = satir;
        while (g.endsWith('\n') || g.endsWith('\r'))
            g.chop(1);
        return g;
    }
    static std::optional<QByteArray> bolumAdi(const QByteArray &satir)
    {
        const QByteArray g = govde(satir).trimmed();
        const qsizetype kapanis = g.indexOf(']');
        if (!g.startsWith('[') || kapanis < 0)
            return std::nullopt;
        return g.mid(1, kapanis - 1).trimmed();
    }
    // The key a line gives a value to; empty for a comment, a section or a line without one.
    static QByteArray anahtar(const QByteArray &satir)
    {
        const QByteArray g = govde(satir).trimmed();
        const qsizetype esit = g.indexOf('=');
        if (g.startsWith(';') || g.startsWith('#') || g.startsWith('[') || esit <= 0)
            return {};
        return g.left(esit).trimmed();
    }
    // A value that goes on in the next line ends its line with a backslash.
    static bool devamEder(const QByteArray &satir) { return govde(satir).endsWith('\\'); }

    QString m_yol;
    QLockFile m_kilit;
    QByteArray m_bom;
    QByteArray m_satirSonu = "\n";
    QString m_okumaHatasi;
    QList<QByteArray> m_satirlar;
};

// What a user is told when velostra.ini keeps what the program meant to take out of it or put in.
QString yazilamadi(const QString &ne, const QString &neden)
{
    return ne + QStringLiteral(" DOSYANIN YAZMA İZNİNİ DENETLEYİN.\nTeknik bilgi: ") +
           QDir::toNativeSeparators(iniPath()) + QStringLiteral(" (") + neden + QLatin1Char(')');
}

QString forget(const Key &key)
{
    IniMetni ini(iniPath());
    QString neden = ini.okumaHatasi();
    if (neden.isEmpty() && (!ini.sil(key) || ini.yaz(&neden)))
        return {};
    return yazilamadi(QStringLiteral("YENİ ŞİFRE KAYDEDİLDİ, ANCAK KURULUMDAKİ ESKİ ŞİFRE velostra.ini "
                                     "DOSYASINDAN SİLİNEMEDİ; DOSYADA AÇIK OLARAK DURUYOR."),
                      neden);
}

// The longest wait a setting of seconds gives: an hour. Nothing the program waits for answers
// later, and the wait is counted in milliseconds (an int's worth is under 25 days).
constexpr int LongestWaitSeconds = 3600;

// A number of seconds; a bad or non-positive value gives the default, a longer one the longest.
int seconds(const Key &key)
{
    bool ok = false;
    const qint64 value = read(key).trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return QString::fromUtf8(key.defaultValue).toInt();
    return int(std::min<qint64>(value, LongestWaitSeconds));
}

} // namespace

QString databasePassword()
{
    return read(DatabasePassword);
}
QString defaultSuperAdminPassword()
{
    return read(SuperAdminPassword);
}
QString firstUserName()
{
    return read(FirstUserName);
}
QString firstUserPassword()
{
    return read(FirstUserPassword);
}
QString receiptPrinter()
{
    return read(ReceiptPrinter);
}
QString templateDesigner()
{
    return read(TemplateDesigner);
}

QString templateDesignerKey()
{
    return QString::fromLatin1(TemplateDesigner.name);
}
QString defaultTillPassword()
{
    return read(TillPassword);
}
QString forgetDefaultSuperAdminPassword()
{
    return forget(SuperAdminPassword);
}
QString forgetFirstUserPassword()
{
    return forget(FirstUserPassword);
}
QString forgetDefaultTillPassword()
{
    return forget(TillPassword);
}
QString exchangeRateServer()
{
    return read(ExchangeRateServer);
}
QString announcementsServer()
{
    return read(AnnouncementsServer);
}
int networkTimeoutMs()
{
    return seconds(NetworkTimeout) * 1000;
}
int serverTimeoutSeconds()
{
    return seconds(ServerTimeout);
}

int databaseBusyTimeoutMs()
{
    bool ok = false;
    const int ms = read(BusyTimeout).trimmed().toInt(&ok);
    return ok && ms >= 0 ? ms : QString::fromUtf8(BusyTimeout.defaultValue).toInt();
}

bool writeDefaults(QString *neden)
{
    // The file holds the database password: readable by its owner alone. QSettings keeps the
    // permissions of the file it rewrites.
    if (!QFile::exists(iniPath()) && !ozeldosya::olustur(iniPath(), neden))
        return false;
    ozeldosya::daralt(iniPath());
    IniMetni metin(iniPath());
    if (!metin.okumaHatasi().isEmpty()) {
        *neden = yazilamadi(QStringLiteral("velostra.ini OKUNAMADI."), metin.okumaHatasi());
        return false;
    }
    bool eklendi = false;
    {
        const QSettings ini(iniPath(), QSettings::IniFormat);
        for (const Key &key : AllKeys) {
            if (!ini.contains(QLatin1String(key.name))) {
                metin.ekle(key, QByteArray(key.defaultValue));
                eklendi = true;
            }
        }
    }
    QString hata;
    if (!eklendi || metin.yaz(&hata))
        return true;
    *neden = yazilamadi(QStringLiteral("velostra.ini DOSYASINA EKSİK AYARLAR YAZILAMADI."), hata);
    return false;
}

} // namespace settings
