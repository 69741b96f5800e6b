// The preview files: the user's own folder of report files, which files in it are previews, and
// the previews no open previewer holds any more.

#include "report/raporcikti.h"

#include "report/raporcikti_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

using raporcikti::duzAd;

namespace {

// A preview file younger than this may belong to a previewer that is still starting.
constexpr qint64 YeniOnizlemeSaniyesi = 60;

// A plain file named as the module names its previews.
bool onizlemeAdiTasir(const QFileInfo &dosya)
{
    static const QRegularExpression ad(QStringLiteral("^rapor-[A-Za-z0-9]{6}\\.fr3$"));
    return ad.match(dosya.fileName()).hasMatch() && !dosya.isSymLink() && dosya.isFile();
}

} // namespace

QString Fr_raport_module::raporKlasoru(QString *hata)
{
    QString kullanici = qEnvironmentVariable("USER");
    if (kullanici.isEmpty() || !duzAd(kullanici.replace(QLatin1Char('-'), QLatin1Char('_'))))
        kullanici = QString::number(getuid());
    const QString klasor = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("velostra-") + kullanici);
    QFileInfo bilgi(klasor);
    if (!bilgi.exists() && !QDir().mkpath(klasor)) {
        if (hata)
            *hata = QStringLiteral("GEÇİCİ KLASÖR OLUŞTURULAMADI: ") + klasor;
        return {};
    }
    bilgi.refresh();
    // Someone else's folder, or a link planted under our name, is never written into.
    if (bilgi.isSymLink() || !bilgi.isDir() || bilgi.ownerId() != getuid()) {
        if (hata)
            *hata = QStringLiteral("GEÇİCİ KLASÖR KULLANILAMIYOR: ") + klasor;
        return {};
    }
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return klasor;
}

bool Fr_raport_module::onizlemeDosyasiMi(const QString &yol)
{
    const QFileInfo dosya(yol);
    if (!onizlemeAdiTasir(dosya))
        return false;
    const QString klasor = raporKlasoru();
    return !klasor.isEmpty() &&
           QFileInfo(dosya.absolutePath()).canonicalFilePath() == QFileInfo(klasor).canonicalFilePath();
}

void Fr_raport_module::eskiOnizlemeleriSil()
{
    const QString klasor = raporKlasoru();
    if (klasor.isEmpty())
        return;
    const QDateTime sinir = QDateTime::currentDateTime().addSecs(-YeniOnizlemeSaniyesi);
    const QFileInfoList dosyalar =
        QDir(klasor).entryInfoList({QStringLiteral("rapor-*.fr3")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &f : dosyalar) {
        if (f.lastModified() >= sinir || !onizlemeAdiTasir(f))
            continue;
        const DosyaKilidi kilit(f.absoluteFilePath());
        if (kilit.held())
            QFile::remove(f.absoluteFilePath());
    }
}

OnizlemeDosyasi::OnizlemeDosyasi(const QString &yol)
{
    if (!Fr_raport_module::onizlemeDosyasiMi(yol))
        return;
    // Shared: two previewers on one file (a user's second start) both hold it.
    m_kilit = std::make_unique<DosyaKilidi>(yol, true);
    if (m_kilit->held())
        m_yol = yol;
}

OnizlemeDosyasi::~OnizlemeDosyasi()
{
    if (m_yol.isEmpty())
        return;
    m_kilit.reset();
    // The last previewer on the file takes it away.
    const DosyaKilidi tek(m_yol);
    if (tek.held())
        QFile::remove(m_yol);
}
