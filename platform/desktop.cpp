#include "platform/platform.h"

#include <QApplication>
#include <QAudioOutput>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>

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
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    }

    QString folderName(QWidget *parent, const QString &caption, const QString &startFolder) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, startFolder);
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
        std::_Exit(code);
    }

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};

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
