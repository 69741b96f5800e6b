// The scripted platform's printer and modal windows, for the test programs that show windows.

#include "platform/scripted.h"

#include <QDialog>
#include <QDir>
#include <QPrinter>

namespace platform {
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

class ScriptedPencereler final : public ScriptedPlatform
{
public:
    std::unique_ptr<QPrinter> printer(const QString &name) override
    {
        if (name.isEmpty() ? !hasPrinter : !printerNames.contains(name))
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdfeYonlendir(printer.get(), printFolder, &printed);
        return printer;
    }

    bool printDialog(QWidget *, QPrinter *printer) override
    {
        ++printDialogs;
        // Accepting a dialog on a printer of no queue stands for choosing one of the list.
        if (printDialogAccepts && printer->outputFileName().isEmpty())
            pdfeYonlendir(printer, printFolder, &printed);
        return printDialogAccepts;
    }

    int execModal(QDialog *dialog) override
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
};

std::unique_ptr<ScriptedPlatform> pencereliPlatform()
{
    return std::make_unique<ScriptedPencereler>();
}

// Every ScriptedScope of a program that links this library installs the platform above.
[[maybe_unused]] const bool pencereliVarsayilan = (scriptedYapiciBelirle(&pencereliPlatform), true);

} // namespace
} // namespace platform

// Named by the library's link options so that the linker always takes this file, and with it the
// registration above, into a program that links the window part.
extern "C" const int velostra_scripted_pencereler = 1;
