#include "common/settings.h"

#include "common/ozeldosya.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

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

void forget(const Key &key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    if (ini.contains(QLatin1String(key.name)))
        ini.remove(QLatin1String(key.name));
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
void forgetDefaultSuperAdminPassword()
{
    forget(SuperAdminPassword);
}
void forgetFirstUserPassword()
{
    forget(FirstUserPassword);
}
void forgetDefaultTillPassword()
{
    forget(TillPassword);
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

void writeDefaults()
{
    // The file holds the database password: readable by its owner alone. QSettings keeps the
    // permissions of the file it rewrites.
    if (!QFile::exists(iniPath()))
        ozeldosya::olustur(iniPath());
    ozeldosya::daralt(iniPath());
    QSettings ini(iniPath(), QSettings::IniFormat);
    for (const Key &key : AllKeys) {
        if (!ini.contains(QLatin1String(key.name)))
            ini.setValue(QLatin1String(key.name), QString::fromUtf8(key.defaultValue));
    }
}

} // namespace settings
