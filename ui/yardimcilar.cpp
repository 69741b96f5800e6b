/*
 * Small interface helpers. One shows a warning box under the program title. One plays a sound
 * file, resolving relative paths against the program folder. Two pick a folder, returning a native
 * absolute path or an empty string. KlasorSecici is a fixed-size picture button that picks a
 * folder for its window. The last starts the configured template designer, or explains how to set
 * one.
 */
#include "ui/yardimcilar.h"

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
    // For example, "\true.ses" is stripped to "true.ses" before it is resolved; absolute paths are
    // used as they are.
    if (QDir::isRelativePath(file)) {
        // Callers may still write the old "\true.ses" form.
        while (file.startsWith(QLatin1Char('\\')))
            file.remove(0, 1);
        file = programPath(file);
    }
    // A missing file plays nothing and reports nothing.
    if (!QFileInfo(file).isFile())
        return;
    platform::current().playSound(file);
}

QString KlasorSec(const QString &startFolder, QWidget *parent)
{
    const QString chosen =
        platform::current().folderName(parent, QStringLiteral("AKTARIM İÇİN HEDEF SEÇİN"), startFolder);
    // A cancelled dialog, or a choice that is not a folder, gives an empty string.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return {};
    // Forward slashes become the platform's separator, for example backslashes on Windows.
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
    // The global function is named with :: because this member hides it; the dialog is parented to
    // the button's top-level window.
    return ::Browseforfolder(strPrompt, window());
}

void SablonTasarimcisiniAc(QWidget *ust, const QString &sablon, const QString &baslamadi)
{
    // The desktop has no designer for the program's templates: handed to it, a template opens in
    // whatever shows text, or in nothing the user can see.
    const QString tasarimci = settings::templateDesigner();
    // With no designer set, the box names the settings key to fill in and the template's full
    // path, and nothing is launched.
    if (tasarimci.isEmpty()) {
        platform::box(
            ust,
            QStringLiteral("ŞABLON TASARIM PROGRAMI TANIMLI DEĞİL.\n\nTasarım programını velostra.ini "
                           "dosyasının %1 ayarına yazın.\nŞablon: %2")
                .arg(settings::templateDesignerKey(), QDir::toNativeSeparators(programPath(sablon))),
            QStringLiteral("BİLGİ"), platform::Icon::Information);
        return;
    }
    // The designer starts in the program folder with the template as its only argument; if it
    // cannot start, the caller's message is shown.
    if (!platform::current().startDetached(tasarimci, {sablon}, programFolder()))
        platform::box(ust, baslamadi, QStringLiteral("HATA"), platform::Icon::Critical);
}
