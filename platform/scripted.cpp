#include "platform/scripted.h"

#include <QDialog>
#include <QDir>
#include <QPrinter>

#include <algorithm>

namespace platform {

Answer ScriptedPlatform::messageBox(QWidget *, const QString &text, const QString &title, Icon icon,
                                    bool yesNo)
{
    boxes.append({text, title, icon, yesNo});
    if (!answers.isEmpty())
        return answers.dequeue();
    return yesNo ? Answer::Yes : Answer::Ok;
}

Answer ScriptedPlatform::questionDefaultNo(QWidget *parent, const QString &text, const QString &title)
{
    const Answer cevap = messageBox(parent, text, title, Icon::Question, true);
    boxes.last().defaultNo = true;
    return cevap;
}

QString ScriptedPlatform::openFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    dialogCaptions.append(caption);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPlatform::saveFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    dialogCaptions.append(caption);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPlatform::folderName(QWidget *, const QString &caption, const QString &startFolder)
{
    dialogCaptions.append(caption);
    folderStarts.append(startFolder);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

bool ScriptedPlatform::chooseColor(QWidget *, QColor &color)
{
    if (colors.isEmpty())
        return false;
    color = colors.dequeue();
    return true;
}

bool ScriptedPlatform::chooseFont(QWidget *, QFont &font, QColor &color)
{
    if (fonts.isEmpty())
        return false;
    font = fonts.dequeue();
    if (!fontColors.isEmpty())
        color = fontColors.dequeue();
    return true;
}

bool ScriptedPlatform::startDetached(const QString &program, const QStringList &arguments,
                                     const QString &workingFolder)
{
    started.append({program, arguments, workingFolder});
    return startSucceeds;
}

QDateTime ScriptedPlatform::now()
{
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

namespace {

// Output of a scripted printer: the next PDF file of the print folder, recorded as printed.
void pdfeYonlendir(QPrinter *printer, const QString &printFolder, QStringList *printed)
{
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString folder = printFolder.isEmpty() ? QDir::tempPath() : printFolder;
    const QString file = QDir(folder).filePath(QStringLiteral("print%1.pdf").arg(printed->size() + 1));
    printer->setOutputFileName(file);
    printed->append(file);
}

} // namespace

std::unique_ptr<QPrinter> ScriptedPlatform::printer(const QString &name)
{
    if (name.isEmpty() ? !hasPrinter : !printerNames.contains(name))
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdfeYonlendir(printer.get(), printFolder, &printed);
    return printer;
}

bool ScriptedPlatform::printDialog(QWidget *, QPrinter *printer)
{
    ++printDialogs;
    // Accepting a dialog on a printer of no queue stands for choosing one of the list.
    if (printDialogAccepts && printer->outputFileName().isEmpty())
        pdfeYonlendir(printer, printFolder, &printed);
    return printDialogAccepts;
}

void ScriptedPlatform::playSound(const QString &path)
{
    sounds.append(path);
}

int ScriptedPlatform::execModal(QDialog *dialog)
{
    ++modalCount;
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    if (onModal)
        onModal(dialog);
    else
        dialog->reject();
    if (dialog->isVisible())
        dialog->hide();
    return dialog->result();
}

void ScriptedPlatform::exitProgram(int code)
{
    exitCodes.append(code);
}

bool ScriptedPlatform::askedDefaultNo(const QString &text) const
{
    return std::any_of(boxes.cbegin(), boxes.cend(),
                       [&](const ShownBox &b) { return b.text == text && b.yesNo && b.defaultNo; });
}

QStringList ScriptedPlatform::boxTexts() const
{
    QStringList texts;
    for (const ShownBox &b : boxes)
        texts.append(b.text);
    return texts;
}

void ScriptedPlatform::clear()
{
    boxes.clear();
    started.clear();
    sounds.clear();
    dialogCaptions.clear();
    folderStarts.clear();
    printed.clear();
    printDialogs = 0;
    exitCodes.clear();
    modalCount = 0;
}

ScriptedScope::ScriptedScope()
{
    auto platform = std::make_unique<ScriptedPlatform>();
    m_platform = platform.get();
    m_previous = install(std::move(platform));
    m_previousClock = zamanKaynagiKur(&m_platform->saat);
}

ScriptedScope::~ScriptedScope()
{
    zamanKaynagiKur(m_previousClock);
    install(std::move(m_previous));
}

} // namespace platform
