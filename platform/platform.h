#pragma once

// Everything a window needs from the desktop goes through this one interface, so that
// every window runs headless in tests: boxes, dialogs, other programs, printing,
// sounds, modal windows, the clock and the end of the process. The interface needs no window
// toolkit (rules and queries call it); the desktop's answer is platform/masaustu.h.

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

enum class Icon { None, Critical, Information, Question, Warning };
enum class Answer { Ok, Yes, No, Cancel };

// Title used by a box that has none of its own.
inline const QString programTitle = QStringLiteral("VELOSTRA");

class Platform
{
public:
    virtual ~Platform() = default;

    // A modal box. With yesNo the box asks a question and answers Yes or No, otherwise Ok.
    // An empty title shows the program's title.
    virtual Answer messageBox(QWidget *parent, const QString &text, const QString &title, Icon icon,
                              bool yesNo) = 0;

    // A question whose default button (Enter) is No, for steps that cannot be undone.
    virtual Answer questionDefaultNo(QWidget *parent, const QString &text, const QString &title)
    {
        return messageBox(parent, text, title, Icon::Question, true);
    }

    // Empty text when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    virtual QString folderName(QWidget *parent, const QString &caption, const QString &startFolder) = 0;
    // Invalid colour / std::nullopt-like false when cancelled.
    virtual bool chooseColor(QWidget *parent, QColor &color) = 0;
    // The font dialog with its effects, the text colour among them; false when cancelled.
    virtual bool chooseFont(QWidget *parent, QFont &font, QColor &color) = 0;

    // Starts another program without waiting for it.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingFolder) = 0;

    virtual QDateTime now() = 0;

    // The printer a print goes to: the named one, or the default one when no name is given; null
    // when there is none. A name that no printer has gives null, never some other printer.
    virtual std::unique_ptr<QPrinter> printer(const QString &name) = 0;
    // The print dialog; false when cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter *printer) = 0;

    // Plays a sound file; a new sound replaces the one playing, every failure is silent.
    virtual void playSound(const QString &path) = 0;

    // Shows a window modal and returns its result when it closes.
    virtual int execModal(QDialog *dialog) = 0;

    // Ends the program at once.
    virtual void exitProgram(int code) = 0;
};

// The platform in use; the real desktop one (platform/masaustu.h) unless a test installed another.
Platform &current();
// Installs a platform and returns the one it replaces (null for the built-in one).
std::unique_ptr<Platform> install(std::unique_ptr<Platform> platform);
// What current() makes when no platform is installed: the desktop library sets the desktop here.
void varsayilanPlatformuBelirle(std::unique_ptr<Platform> (*yap)());

// Steps that run right before the program ends on one of its own ways out (closing the
// database connections); the real platform's exitProgram runs them, in the order added.
void cikistaCalistir(std::function<void()> adim);
void cikisAdimlariniCalistir();

// Steps run after a box of box() with the error or the warning icon (a refusal) has closed, given
// the box's parent: the window toolkit lets the text box the focus is in be typed over
// (ui/metinkutusu.h).
void reddenSonraCalistir(std::function<void(QWidget *parent)> adim);

// Short forms used by the windows.
Answer box(QWidget *parent, const QString &text, const QString &title = {}, Icon icon = Icon::None);
bool ask(QWidget *parent, const QString &text, const QString &title = {});
// A question with No as its default button.
bool askDefaultNo(QWidget *parent, const QString &text, const QString &title = {});
QDateTime now();

} // namespace platform
