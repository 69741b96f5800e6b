#pragma once

// The platform tests install: it records every box, dialog, started program, sound and
// print, answers from a script, and never blocks on a modal window.
//
// Two libraries: velostra_platform_scripted needs no window toolkit (rules tests link it alone:
// there is no printer and no window to open there), velostra_platform_scripted_pencere adds the
// printer that writes PDF files and the modal windows handed to onModal, and makes every
// ScriptedScope of a program that links it install that platform.

#include "platform/adimlisaat.h"
#include "platform/platform.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace platform {

struct ShownBox
{
    QString text;
    QString title;
    Icon icon = Icon::None;
    bool yesNo = false;
    bool defaultNo = false; // a question whose Enter answers No
};

struct StartedProgram
{
    QString program;
    QStringList arguments;
    QString workingFolder;
};

class ScriptedPlatform : public Platform
{
public:
    // What boxes, dialogs and pickers answer, in order; when a queue is empty the default applies.
    QQueue<Answer> answers;    // default: Yes for questions, Ok otherwise
    QQueue<QString> fileNames; // open / save / folder pickers; default: cancelled
    QQueue<QColor> colors;     // default: cancelled
    QQueue<QFont> fonts;       // default: cancelled
    QQueue<QColor> fontColors; // the colour chosen with each font; default: the one it had
    // With nothing queued, the colour and font dialogs answer "Tamam" without a change instead of
    // being cancelled.
    bool unchangedOk = false;
    bool printDialogAccepts = true;

    // Printing goes to PDF files in this folder (print1.pdf, print2.pdf …); empty: no printer.
    QString printFolder;
    bool hasPrinter = true;   // a default printer
    QStringList printerNames; // the printers that can be asked for by name
    int printDialogs = 0;     // print dialogs shown

    // A fixed clock when valid, else the real one.
    QDateTime fixedNow;
    // The windows' timers run on this clock while the platform is installed: a test moves it on
    // (saat.ilerlet(ms)) instead of waiting. It leaves fixedNow as it is.
    AdimliSaat saat;

    bool startSucceeds = true;

    // Runs for every modal window in place of its event loop; the handler may
    // click buttons and must close the dialog (accept/reject/done) to set its result.
    // Without a handler the dialog is shown and rejected at once.
    std::function<void(QDialog *)> onModal;

    // What happened.
    QList<ShownBox> boxes;
    QList<StartedProgram> started;
    QStringList sounds;
    QStringList dialogCaptions;  // titles of the open / save / folder pickers shown
    QStringList folderStarts;    // the folder each folder picker opened on
    QStringList saveSuggestions; // the name each save dialog suggested, in its folder
    QList<QFont> fontStarts;     // the font each font dialog opened on
    QStringList printed;
    QList<int> exitCodes;
    int modalCount = 0;

    Answer messageBox(QWidget *parent, const QString &text, const QString &title, Icon icon,
                      bool yesNo) override;
    Answer questionDefaultNo(QWidget *parent, const QString &text, const QString &title) override;
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &) override;
    QString saveFileName(QWidget *, const QString &caption, const QString &suggested,
                         const QString &) override;
    QString folderName(QWidget *, const QString &caption, const QString &startFolder) override;
    bool chooseColor(QWidget *, QColor &color) override;
    bool chooseFont(QWidget *, QFont &font, QColor &color) override;
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override;
    QDateTime now() override;
    // Without the window part: no printer, every print dialog cancelled, a modal window counted
    // and handed to onModal, its result Rejected.
    std::unique_ptr<QPrinter> printer(const QString &name) override;
    bool printDialog(QWidget *, QPrinter *) override;
    void playSound(const QString &path) override;
    int execModal(QDialog *dialog) override;
    void exitProgram(int code) override;

    // Texts of all boxes shown so far; handy in QCOMPARE.
    QStringList boxTexts() const;
    QString lastBoxText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    // The question with this text was asked, and Enter on it would have answered No.
    bool askedDefaultNo(const QString &text) const;
    void clear();
};

// What a ScriptedScope installs: the window part sets its own platform here.
void scriptedYapiciBelirle(std::unique_ptr<ScriptedPlatform> (*yap)());

// Installs a fresh scripted platform for the lifetime of this object.
class ScriptedScope
{
public:
    ScriptedScope();
    ~ScriptedScope();
    ScriptedPlatform &operator*() { return *m_platform; }
    ScriptedPlatform *operator->() { return m_platform; }

private:
    ScriptedPlatform *m_platform;
    std::unique_ptr<Platform> m_previous;
    ZamanKaynagi *m_previousClock = nullptr;
};

} // namespace platform
