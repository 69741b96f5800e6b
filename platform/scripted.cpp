/*
 * Implements the test platform: each call records what it was asked in a public list and answers
 * from a matching queue, falling back to a fixed default when that queue is empty. Boxes share one
 * answers queue, and the open, save and folder pickers share one fileNames queue, so a test queues
 * answers in the order the code under test asks. ScriptedScope installs a fresh platform, or one
 * built by a registered maker, together with that platform's stepped clock. Its destructor
 * restores the previous clock and the previous platform in reverse order.
 */
#include "platform/scripted.h"

// Only for the printer's (virtual) destructor, which giving back no printer needs: nothing of the
// printer is called here, and this library links no printer.
#include <QtPrintSupport/qprinter.h>

#include <algorithm>

namespace platform {

Answer ScriptedPlatform::messageBox(QWidget *, const QString &text, const QString &title, Icon icon,
                                    bool yesNo)
{
    // Recorded before an answer is taken, so boxes lists every box even after the queue has run
    // out.
    boxes.append({text, title, icon, yesNo});
    if (!answers.isEmpty())
        return answers.dequeue();
    return yesNo ? Answer::Yes : Answer::Ok;
}

Answer ScriptedPlatform::questionDefaultNo(QWidget *parent, const QString &text, const QString &title)
{
    const Answer cevap = messageBox(parent, text, title, Icon::Question, true);
    // last() is the entry messageBox has just appended, so only this question gets the flag that
    // askedDefaultNo looks for.
    boxes.last().defaultNo = true;
    return cevap;
}

QString ScriptedPlatform::openFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    dialogCaptions.append(caption);
    // One queue serves all three pickers: queuing two names answers the first two pickers shown,
    // whatever their kind.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPlatform::saveFileName(QWidget *, const QString &caption, const QString &suggested,
                                       const QString &)
{
    dialogCaptions.append(caption);
    saveSuggestions.append(suggested);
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
    // With unchangedOk set, an empty queue counts as an accepted dialog and color is left as it
    // was.
    if (colors.isEmpty())
        return unchangedOk;
    color = colors.dequeue();
    return true;
}

bool ScriptedPlatform::chooseFont(QWidget *, QFont &font, QColor &color)
{
    fontStarts.append(font);
    if (fonts.isEmpty())
        return unchangedOk;
    font = fonts.dequeue();
    // A colour is taken only together with a queued font, so a colour queued without a font waits
    // for the next one.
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
    // fixedNow does not depend on saat; moving the stepped clock leaves this value as it is.
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

std::unique_ptr<QPrinter> ScriptedPlatform::printer(const QString &)
{
    return nullptr;
}

bool ScriptedPlatform::printDialog(QWidget *, QPrinter *)
{
    ++printDialogs;
    return false;
}

void ScriptedPlatform::playSound(const QString &path)
{
    sounds.append(path);
}

int ScriptedPlatform::execModal(QDialog *dialog)
{
    ++modalCount;
    if (onModal)
        onModal(dialog);
    // 0 is QDialog::Rejected, the same result whatever onModal did to the dialog.
    return 0;
}

void ScriptedPlatform::exitProgram(int code)
{
    // Only recorded: the test keeps running, and the exit steps are not run.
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

namespace {

std::unique_ptr<ScriptedPlatform> (*&scriptedYapici())()
{
    static std::unique_ptr<ScriptedPlatform> (*yap)() = nullptr;
    return yap;
}

} // namespace

void scriptedYapiciBelirle(std::unique_ptr<ScriptedPlatform> (*yap)())
{
    scriptedYapici() = yap;
}

ScriptedScope::ScriptedScope()
{
    // A maker registered through scriptedYapiciBelirle supplies the subclass with a printer and
    // windows; otherwise the plain platform is used.
    auto platform = scriptedYapici() ? scriptedYapici()() : std::make_unique<ScriptedPlatform>();
    // The raw pointer is taken before ownership moves into install; the platform stays alive until
    // the destructor installs m_previous and so releases it.
    m_platform = platform.get();
    m_previous = install(std::move(platform));
    // Timers started from now on run on this platform's saat and wait for a test to move it on.
    m_previousClock = zamanKaynagiKur(&m_platform->saat);
}

ScriptedScope::~ScriptedScope()
{
    // Undoes the constructor in reverse order: the clock first, then the platform.
    zamanKaynagiKur(m_previousClock);
    install(std::move(m_previous));
}

} // namespace platform
