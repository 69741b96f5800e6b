/*
 * Helpers that pass the program's warnings, sounds, folder pickers and template opening to the
 * platform layer. A relative sound or template name becomes a path under the program folder, and a
 * chosen folder comes back as an absolute native path, or empty when nothing usable was picked.
 */
#include "common/yardimcilar.h"

#include "common/settings.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

void UyariGoster(const QString &message, QWidget *parent)
{
    platform::box(parent, message, platform::programTitle, platform::Icon::Warning);
}

void SesCal(const QString &path)
{
    if (path.isEmpty())
        return;
    QString file = path;
    if (QDir::isRelativePath(file)) {
        // Callers may still write the old "\true.ses" form.
        while (file.startsWith(QLatin1Char('\\')))
            file.remove(0, 1);
        file = programPath(file);
    }
    // A path that names no regular file, whether given absolute or resolved above, plays nothing
    // and shows no message.
    if (!QFileInfo(file).isFile())
        return;
    platform::current().playSound(file);
}

QString KlasorSec(const QString &startFolder, QWidget *parent)
{
    const QString chosen =
        platform::current().folderName(parent, QStringLiteral("AKTARIM İÇİN HEDEF SEÇİN"), startFolder);
    // A cancelled dialog, or a path that is no directory, gives an empty text.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return {};
    return QDir::toNativeSeparators(QDir(chosen).absolutePath());
}

QString Browseforfolder(const QString &strPrompt, QWidget *parent)
{
    const QString chosen = platform::current().folderName(parent, strPrompt, QString());
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return {};
    return QDir::toNativeSeparators(QDir(chosen).absolutePath());
}

KlasorSecici::KlasorSecici(QWidget *parent) : ResimDugmesi(parent)
{
    setFixedSize(180, 80);
}

QString KlasorSecici::Browseforfolder(const QString &strPrompt)
{
    return ::Browseforfolder(strPrompt, window());
}

bool SablonTasarimcisiniAc(const QString &sablon)
{
    const QString tasarimci = settings::templateDesigner();
    // Without a designer set, the template opens in the desktop's handler by its full path;
    // otherwise the designer gets the name as given and is started in the program folder.
    return tasarimci.isEmpty() ? platform::current().openWithDesktop(programPath(sablon))
                               : platform::current().startDetached(tasarimci, {sablon}, programFolder());
}
