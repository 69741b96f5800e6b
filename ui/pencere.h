#pragma once

// Base of every window of the program. It gives each window what the old forms had:
//
// Default and cancel buttons
//   setDefaultButton(b): Enter and keypad Enter click b; setCancelButton(b): Esc clicks b.
//   Either can be moved at any time (a window with a pop-up panel makes the panel's confirm
//   button the default while the panel is open). Without a cancel button Esc does nothing (it
//   never closes the window by itself), unless setEscKapatir(true) says so: a window with
//   nothing to confirm and no button (a picture, a page) closes on Esc as on its close box;
//   without a default button Enter goes to the focused control. A focused push button takes Enter itself, as
//   on any desktop. A text box that checks the entry its Enter ends (MetinKutusu::setEntryCheck) judges
//   it first: an entry it refuses clicks nothing and reaches no key preview; a function key takes the entry
//   unjudged (MetinKutusu::takeAsTyped). A disabled button, or one hidden
//   with its panel, is never clicked: the key then goes on as if there were none.
//
// Key preview
//   Override `bool keyPreview(QKeyEvent *event)`: it sees every key pressed in any control of
//   the window before that control (F-keys, Enter, letters ...). Return true to drop the key,
//   false to let it go on to the default/cancel buttons and then the focused control.
//   setKeyPreview(false) switches it off (the till does so for a user without rights).
//   tusaBagla(key, b): the function key clicks b wherever the focus is (the report windows' F10
//   prints, F11 ticks every row, F12 unticks them); it runs after keyPreview, only while key
//   preview is on, and never for a key held with Ctrl, Alt or Meta.
//
// Activation step
//   Override `void Form_Activate()`. It runs each time the window is shown, whenever a modal
//   window opened through modalAc() closes, and when the window becomes active again after
//   another window of the program that was opened from it (modeless) is left. It never runs
//   after a message box (those go through platform::box / platform::ask) and is never entered
//   twice: a modal window opened from inside Form_Activate does not start it again.
//
//   Open every modal window of the program with modalAc, never with exec():
//       UrunSeciniz chooser(this);
//       modalAc(&chooser);   // shows it (headless in tests), then runs Form_Activate here
//
// Fixed frame
//   sabitCerceve(tasarim), once the controls are laid out: the fixed single border most dialogs
//   have. The title bar holds the close box alone (no minimise or maximise box, whatever the
//   window manager would add by default) and the window keeps one size: the design's, grown to
//   what its controls ask for. sabitCerceve(tasarim, false): not even a close box (a window left
//   only through its own buttons).
//
// Screen
//   A window whose design does not fit its screen (the till on a monitor of 1024 x 768) is scaled
//   as one into it before it first shows (ui/olcek.h); on a screen it fits nothing changes.
//
// Windows are QDialogs so that modalAc can run them; a main window is simply shown with show().

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

class QKeyEvent;

class Pencere : public QDialog
{
    Q_OBJECT

public:
    explicit Pencere(QWidget *parent = nullptr);
    ~Pencere() override;

    void setDefaultButton(QAbstractButton *button);
    QAbstractButton *defaultButton() const { return m_defaultButton; }
    void setCancelButton(QAbstractButton *button);
    QAbstractButton *cancelButton() const { return m_cancelButton; }

    // Esc closes the window (reject) where no cancel button takes it.
    void setEscKapatir(bool on) { m_escKapatir = on; }

    void setKeyPreview(bool on) { m_keyPreview = on; }
    void tusaBagla(int tus, QAbstractButton *dugme);
    bool isKeyPreview() const { return m_keyPreview; }

    // Shows dialog modal through the platform (platform::current().execModal) and returns its
    // result; afterwards this window's activation step runs.
    int modalAc(QDialog *dialog);

    // True while the activation step runs.
    bool isActivating() const { return m_activating; }

    void setVisible(bool visible) override;

    void sabitCerceve(QSize tasarim, bool kapatmaKutusu = true);

protected:
    virtual bool keyPreview(QKeyEvent *event);
    virtual void Form_Activate();

    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class PencereTusYonlendirici;
    // Runs for a key pressed anywhere in this window, before the control gets it; true when
    // the key is used up.
    bool routeKey(QKeyEvent *event);
    void runActivation();

    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    QList<QPointer<QDialog>> m_modalChildren;
    QHash<int, QPointer<QAbstractButton>> m_tuslar;
    bool m_keyPreview = true;
    bool m_escKapatir = false;
    bool m_activating = false;
    bool m_shown = false;
    bool m_leftSinceActivation = false;
};

// Gives a control its name (the name tests and the windows find it by) and returns it.
template <typename T> T *adli(T *w, const QString &ad)
{
    w->setObjectName(ad);
    return w;
}
