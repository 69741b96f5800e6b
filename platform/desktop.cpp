#include "platform/platform.h"

#include <QApplication>
#include <QAudioOutput>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Icons and type names from the file's name, never from its content.
class AdaGoreSimgeler : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return m_simgeler.icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        return m_simgeler.icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                            : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Klasör");
        return m_turler.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
    }

private:
    QFileIconProvider m_simgeler;
    QMimeDatabase m_turler;
};

AdaGoreSimgeler &adaGoreSimgeler()
{
    static AdaGoreSimgeler simgeler;
    return simgeler;
}

QString secilen(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

class DesktopPlatform : public Platform
{
public:
    Answer messageBox(QWidget *parent, const QString &text, const QString &title, Icon icon,
                      bool yesNo) override
    {
        QMessageBox box(toQt(icon), title.isEmpty() ? programTitle : title, text, QMessageBox::NoButton,
                        parent);
        if (yesNo) {
            QPushButton *yes = box.addButton(QStringLiteral("&Evet"), QMessageBox::YesRole);
            QPushButton *no = box.addButton(QStringLiteral("&Hayır"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == yes ? Answer::Yes : Answer::No;
        }
        box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
        box.exec();
        return Answer::Ok;
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        const auto dialog = dosyaDialogu(parent, caption, folder, filter);
        dialog->setFileMode(QFileDialog::ExistingFile);
        return secilen(*dialog);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override
    {
        const auto dialog = dosyaDialogu(parent, caption, suggested, filter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        return secilen(*dialog);
    }

    QString folderName(QWidget *parent, const QString &caption, const QString &startFolder) override
    {
        const auto dialog = dosyaDialogu(parent, caption, startFolder, QString());
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        return secilen(*dialog);
    }

    bool chooseColor(QWidget *parent, QColor &color) override
    {
        const QColor chosen = QColorDialog::getColor(color, parent);
        if (!chosen.isValid())
            return false;
        color = chosen;
        return true;
    }

    bool chooseFont(QWidget *parent, QFont &font) override
    {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, parent);
        if (ok)
            font = chosen;
        return ok;
    }

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override
    {
        return QProcess::startDetached(program, arguments, workingFolder);
    }

    bool openWithDesktop(const QString &path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }

    QDateTime now() override { return QDateTime::currentDateTime(); }

    std::unique_ptr<QPrinter> printer(const QString &name) override
    {
        const QPrinterInfo info =
            name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void playSound(const QString &path) override
    {
        if (!QFileInfo::exists(path))
            return;
        if (!m_player) {
            m_player = std::make_unique<QMediaPlayer>();
            m_output = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_output.get());
        }
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        m_player->play();
    }

    int execModal(QDialog *dialog) override { return dialog->exec(); }

    void exitProgram(int code) override
    {
        // The program ends at once, without unloading its windows.
        cikisAdimlariniCalistir();
        std::_Exit(code);
    }

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};

std::vector<std::function<void()>> &cikisAdimlari()
{
    static std::vector<std::function<void()>> adimlar;
    return adimlar;
}

std::unique_ptr<Platform> &installed()
{
    static std::unique_ptr<Platform> platform;
    return platform;
}

} // namespace

Platform &current()
{
    std::unique_ptr<Platform> &p = installed();
    if (!p)
        p = std::make_unique<DesktopPlatform>();
    return *p;
}

std::unique_ptr<Platform> install(std::unique_ptr<Platform> platform)
{
    std::unique_ptr<Platform> previous = std::move(installed());
    installed() = std::move(platform);
    return previous;
}

std::unique_ptr<QFileDialog> dosyaDialogu(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter)
{
    // Built on the root folder and pointed at its own folder only once it names files by name:
    // the dialog starts listing the folder it is built on at once.
    auto dialog = std::make_unique<QFileDialog>(parent, caption, QDir::rootPath(), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(&adaGoreSimgeler());
    const QFileInfo baslangic(folder);
    if (folder.isEmpty()) {
        dialog->setDirectory(QDir::homePath());
    } else if (baslangic.isDir()) {
        dialog->setDirectory(baslangic.absoluteFilePath());
    } else {
        dialog->setDirectory(baslangic.absolutePath());
        dialog->selectFile(baslangic.fileName());
    }
    return dialog;
}

void cikistaCalistir(std::function<void()> adim)
{
    cikisAdimlari().push_back(std::move(adim));
}

void cikisAdimlariniCalistir()
{
    for (const auto &adim : cikisAdimlari())
        adim();
}

Answer box(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    return current().messageBox(parent, text, title, icon, false);
}

bool ask(QWidget *parent, const QString &text, const QString &title)
{
    return current().messageBox(parent, text, title, Icon::Question, true) == Answer::Yes;
}

QDateTime now()
{
    return current().now();
}

} // namespace platform
