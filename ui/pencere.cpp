#include "ui/pencere.h"

#include "platform/masaustu.h"
#include "platform/platform.h"
#include "ui/coksatirlikutu.h"
#include "ui/metinkutusu.h"
#include "ui/olcek.h"
#include "ui/pencerestili.h"
#include "ui/renk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The window of the program that was left last; a message box or a file dialog is no Pencere
// and so never counts.
QPointer<Pencere> &lastLeftWindow()
{
    static QPointer<Pencere> window;
    return window;
}

// A button the user can see and use: a hidden or disabled button takes no click, so a key can
// never act on a panel that is no longer shown.
bool tiklanabilir(const QAbstractButton *button, const QWidget *window)
{
    return button && button->isEnabled() && button->isVisibleTo(window);
}

bool isEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void bellegiGeriVer()
{
    // The window's controls, its model and its connection's page cache are freed after this
    // destructor (with the children) or just before it: the next turn of the event loop finds them
    // free, once however many windows close together.
    //
    // The style keeps what it drew of the controls (header sections, boxes, buttons) in the
    // process's pixmap cache, each drawing under the palette it was drawn with. Every window makes
    // its palettes anew, so nothing a closed window left there is drawn from it again: left, a
    // window's drawings would pile up opening after opening until the cache's limit of 10 MB. They
    // go with the window; the windows still open draw theirs once more at their next paint.
    //
    // glibc keeps freed memory for the process: the heap's top only past a threshold that grows
    // with every large block freed (up to 64 MB), and pages inside it never. A window that held a
    // million keys and rows leaves tens of MB so; given back to the system here. The trim is asked
    // for outright: it costs a few milliseconds, where asking the heap first how much it holds free
    // (mallinfo2) walks every free block and costs ten times that after a large list.
    static bool bekliyor = false;
    if (bekliyor || !QCoreApplication::instance())
        return;
    bekliyor = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        bekliyor = false;
        QPixmapCache::clear();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}

} // namespace

// Sees every key press of the program before the widget it is meant for. For a widget inside a
// Pencere it lets the window look at the key first (key preview, default and cancel buttons)
// and then hands the key on to the widget itself, so the key is routed exactly once however
// far it later travels up to the parents.
class PencereTusYonlendirici : public QObject
{
public:
    static void install()
    {
        static PencereTusYonlendirici *filter = nullptr;
        if (!filter && qApp) {
            filter = new PencereTusYonlendirici(qApp);
            qApp->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || m_forwarding.contains(event))
            return false;
        QWidget *target = static_cast<QWidget *>(watched);
        Pencere *window = qobject_cast<Pencere *>(target->window());
        if (!window)
            return false;
        QPointer<QWidget> receiver = target;
        auto *key = static_cast<QKeyEvent *>(event);
        // The rest of an entry a text box has refused (a barcode scanned into a short box) is the
        // box's alone: its Enter ends it there and clicks no button.
        auto *kutu = qobject_cast<MetinKutusu *>(target);
        const bool kutununKalan = kutu && kutu->isDroppingRefusedEntry() && isEnter(key);
        // The box judges the entry its Enter ends before the window acts on that Enter: one it
        // refuses (a product's barcode in a number box) confirms nothing.
        if (kutu && !kutununKalan && isEnter(key) && !kutu->takeEntry()) {
            key->accept();
            return true;
        }
        // A function key acts on the entry as it stands (F4 confirms the amount typed): no scanner
        // sends one.
        if (kutu && key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35)
            kutu->takeAsTyped();
        if (!kutununKalan && window->routeKey(key)) {
            key->accept();
            return true;
        }
        if (!receiver)
            return true;
        m_forwarding.append(event);
        QCoreApplication::sendEvent(receiver, event);
        m_forwarding.removeOne(event);
        // It has been through the widget and its parents already; stop it travelling up again.
        key->accept();
        return true;
    }

private:
    using QObject::QObject;
    QList<QEvent *> m_forwarding;
};

Pencere::Pencere(QWidget *parent) : QDialog(parent)
{
    PencereTusYonlendirici::install();
    pencereStiliniKur();
}

Pencere::~Pencere()
{
    bellegiGeriVer();
}

void Pencere::sabitCerceve(QSize tasarim, bool kapatmaKutusu)
{
    // Without CustomizeWindowHint the window system draws its own default boxes, maximise included.
    Qt::WindowFlags bayraklar =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (kapatmaKutusu)
        bayraklar |= Qt::WindowCloseButtonHint;
    setWindowFlags(bayraklar);
    setFixedSize(tasarim.expandedTo(sizeHint()));
}

void Pencere::setDefaultButton(QAbstractButton *button)
{
    if (auto *old = qobject_cast<QPushButton *>(m_defaultButton.data()))
        old->setDefault(false);
    m_defaultButton = button;
    if (auto *now = qobject_cast<QPushButton *>(button))
        now->setDefault(true);
}

void Pencere::setCancelButton(QAbstractButton *button)
{
    m_cancelButton = button;
}

bool Pencere::keyPreview(QKeyEvent *)
{
    return false;
}

void Pencere::tusaBagla(int tus, QAbstractButton *dugme)
{
    m_tuslar.insert(tus, dugme);
}

void Pencere::Form_Activate() {}

bool Pencere::routeKey(QKeyEvent *event)
{
    QPointer<Pencere> self = this;
    if (m_keyPreview && keyPreview(event))
        return true;
    if (!self)
        return true;
    if (m_keyPreview && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (QAbstractButton *dugme = m_tuslar.value(event->key())) {
            dugme->click();
            return true;
        }
    }
    if (isEnter(event)) {
        // A box of several lines that takes line breaks keeps its Enter.
        if (auto *kutu = qobject_cast<CokSatirliKutu *>(focusWidget()); kutu && kutu->enterYeniSatir())
            return false;
        // A focused push button takes Enter itself.
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); tiklanabilir(focused, this)) {
            focused->click();
            return true;
        }
        if (tiklanabilir(m_defaultButton, this)) {
            m_defaultButton->click();
            return true;
        }
        return false;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (tiklanabilir(m_cancelButton, this)) {
            m_cancelButton->click();
            return true;
        }
        if (m_escKapatir) {
            reject();
            return true;
        }
    }
    return false;
}

void Pencere::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc that no button took do nothing here: in particular Esc never closes a window
    // behind the window's back.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

int Pencere::modalAc(QDialog *dialog)
{
    m_modalChildren.removeAll(nullptr);
    m_modalChildren.append(dialog);
    QPointer<Pencere> self = this;
    const int result = platform::current().execModal(dialog);
    if (self)
        runActivation();
    return result;
}

void Pencere::runActivation()
{
    if (m_activating)
        return;
    m_activating = true;
    QPointer<Pencere> self = this;
    Form_Activate();
    if (!self)
        return;
    m_activating = false;
    m_leftSinceActivation = false;
}

void Pencere::setVisible(bool visible)
{
    // Before the dialog centres it: the size it shows at is the one centred.
    if (visible && !isVisible())
        olcek::ekranaSigdir(this);
    QDialog::setVisible(visible);
}

void Pencere::showEvent(QShowEvent *event)
{
    // Never so narrow that the window manager cuts the title in the middle.
    platform::basligaSigdir(this);
    QDialog::showEvent(event);
    yazilariOkunurYap(this);
    if (!event->spontaneous())
        runActivation();
}

bool Pencere::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        lastLeftWindow() = this;
        m_leftSinceActivation = true;
        break;
    case QEvent::WindowActivate: {
        // Back from another window of the program: a message box is no Pencere, and a modal
        // window opened through modalAc has already run the step.
        Pencere *previous = lastLeftWindow();
        m_modalChildren.removeAll(nullptr);
        if (m_leftSinceActivation && previous && previous != this && isVisible() &&
            !m_modalChildren.contains(previous))
            runActivation();
        m_leftSinceActivation = false;
        break;
    }
    default:
        break;
    }
    return QDialog::event(event);
}
