#include "platform/masaustu.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtEndian>

#include <cstdlib>
#include <optional>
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

struct Ses
{
    QAudioFormat format;
    QByteArray ornekler;
};

// A RIFF/WAVE file of integer PCM samples, read whole. Nothing when the file is anything else,
// empty or cut short: such a file is never handed to the audio device.
std::optional<Ses> sesOku(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return std::nullopt;
    const QByteArray b = file.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    Ses ses;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        at += 8;
        if (size > quint64(b.size() - at))
            return std::nullopt;
        const char *p = b.constData() + at;
        if (id == "fmt " && size >= 16) {
            const quint16 kodlama = qFromLittleEndian<quint16>(p);
            const quint16 kanal = qFromLittleEndian<quint16>(p + 2);
            const quint32 hiz = qFromLittleEndian<quint32>(p + 4);
            const quint16 bit = qFromLittleEndian<quint16>(p + 14);
            if (kodlama != 1 || kanal == 0 || hiz == 0)
                return std::nullopt;
            ses.format.setSampleRate(int(hiz));
            ses.format.setChannelCount(kanal);
            ses.format.setSampleFormat(bit == 8    ? QAudioFormat::UInt8
                                       : bit == 16 ? QAudioFormat::Int16
                                       : bit == 32 ? QAudioFormat::Int32
                                                   : QAudioFormat::Unknown);
        } else if (id == "data") {
            ses.ornekler = QByteArray(p, size);
        }
        at += size + (size & 1);
    }
    if (!ses.format.isValid() || ses.ornekler.isEmpty())
        return std::nullopt;
    return ses;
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

    Answer questionDefaultNo(QWidget *parent, const QString &text, const QString &title) override
    {
        QMessageBox box(QMessageBox::Question, title.isEmpty() ? programTitle : title, text,
                        QMessageBox::NoButton, parent);
        QPushButton *yes = box.addButton(QStringLiteral("&Evet"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("&Hayır"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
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

    bool chooseFont(QWidget *parent, QFont &font, QColor &color) override
    {
        // Qt's font dialog has no colour: it is shown inside a dialog that adds one.
        QDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("Yazı Tipi"));
        auto *fonts = new QFontDialog(font, &dialog);
        fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts->setWindowFlags(Qt::Widget);
        QColor chosen = color.isValid() ? color : QColor(Qt::black);
        auto *colorButton = new QPushButton(QStringLiteral("Yazı Rengi..."), &dialog);
        const auto showColor = [colorButton, &chosen] {
            QPixmap swatch(16, 16);
            swatch.fill(chosen);
            colorButton->setIcon(QIcon(swatch));
        };
        showColor();
        QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
            const QColor picked = QColorDialog::getColor(chosen, &dialog);
            if (picked.isValid()) {
                chosen = picked;
                showColor();
            }
        });
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(fonts);
        auto *row = new QHBoxLayout;
        row->addWidget(colorButton);
        row->addStretch(1);
        row->addWidget(buttons);
        layout->addLayout(row);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        font = fonts->currentFont();
        color = chosen;
        return true;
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

    // The sounds are short PCM WAV files: read here and written straight to the audio device.
    // No media backend is involved (a media player built without working GStreamer plugins takes
    // the process down, and Qt's sound effect can wait forever on a file it cannot finish
    // decoding). No device, no sound server or a file that is not such a WAV: silence.
    void playSound(const QString &path) override
    {
        if (m_sink)
            delete m_sink; // a new sound replaces the one playing
        QCoreApplication *app = QCoreApplication::instance();
        const std::optional<Ses> ses = app ? sesOku(path) : std::nullopt;
        if (!ses)
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(ses->format))
            return;
        m_sink = new QAudioSink(device, ses->format, app); // ends with the application at the latest
        auto *samples = new QBuffer(m_sink);
        samples->setData(ses->ornekler);
        samples->open(QIODevice::ReadOnly);
        m_sink->start(samples);
    }

    int execModal(QDialog *dialog) override { return dialog->exec(); }

    void exitProgram(int code) override
    {
        // The program ends at once, without unloading its windows.
        cikisAdimlariniCalistir();
        std::_Exit(code);
    }

private:
    QPointer<QAudioSink> m_sink;
};

} // namespace

std::unique_ptr<Platform> masaustuPlatformu()
{
    return std::make_unique<DesktopPlatform>();
}

namespace {
// Every program that links the desktop makes it the platform in use when no other is installed.
[[maybe_unused]] const bool masaustuVarsayilan = (varsayilanPlatformuBelirle(&masaustuPlatformu), true);
} // namespace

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

} // namespace platform

// Named by the library's link options so that the linker always takes this file, and with it the
// registration above, into a program that links the desktop.
extern "C" const int velostra_masaustu_platformu = 1;
