#include "ui/metinkutusu.h"

#include "platform/platform.h"
#include "ui/sigdirma.h"
#include "ui/taramakalkani.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QTimer>

// Watches, for every box, what comes after a refusal and what a press of a button means: the
// window of the last refusal, until the user's next key or press, which finds the box to be typed
// over as the refusal left the focus (before a press moves it); and a button pressed takes the
// entry of the box the focus is in as it stands.
class MetinKutusuIzleyici : public QObject
{
public:
    static MetinKutusuIzleyici &kur()
    {
        static MetinKutusuIzleyici *izleyici = nullptr;
        if (!izleyici) {
            izleyici = new MetinKutusuIzleyici(qApp);
            qApp->installEventFilter(izleyici);
            platform::reddenSonraCalistir([](QWidget *parent) { izleyici->reddedildi(parent); });
        }
        return *izleyici;
    }

    bool reddedildiMi(const QWidget *pencere) const { return m_reddedilen && m_reddedilen == pencere; }
    // The user went to another control: the refusal's box is no longer the one typed into.
    void birak() { m_reddedilen = nullptr; }
    // The press that moved the focus out of a box whose entry it refused goes no further: it
    // comes to the window once the focus has moved, and the refusal's box has closed.
    void basmayiYut()
    {
        m_basmayiYut = true;
        QTimer::singleShot(0, this, [this] { m_basmayiYut = false; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type tur = event->type();
        const bool basma = tur == QEvent::MouseButtonPress || tur == QEvent::MouseButtonDblClick;
        if (tur != QEvent::KeyPress && !basma)
            return false;
        if (basma && m_basmayiYut) {
            m_basmayiYut = false;
            return true;
        }
        // A key or a press comes to its window before the widget: the focus is still where the
        // refusal left it.
        if (QWidget *pencere = m_reddedilen.data()) {
            m_reddedilen = nullptr;
            if (auto *kutu = qobject_cast<MetinKutusu *>(pencere->focusWidget()))
                kutu->retypeAfterRefusal();
        }
        if (basma && watched->isWidgetType()) {
            auto *hedef = static_cast<QWidget *>(watched);
            for (QWidget *w = hedef; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
                if (qobject_cast<QAbstractButton *>(w)) {
                    auto *kutu = qobject_cast<MetinKutusu *>(hedef->window()->focusWidget());
                    // A button that takes no refused entry is not pressed.
                    return kutu && !kutu->buttonPressed();
                }
            }
        }
        return false;
    }

private:
    using QObject::QObject;

    void reddedildi(QWidget *parent)
    {
        QWidget *pencere = parent ? parent->window() : QApplication::activeWindow();
        m_reddedilen = pencere;
        if (auto *kutu = qobject_cast<MetinKutusu *>(pencere ? pencere->focusWidget() : nullptr))
            kutu->retypeAfterRefusal();
    }

    QPointer<QWidget> m_reddedilen;
    bool m_basmayiYut = false;
};

MetinKutusu::MetinKutusu(QWidget *parent) : QLineEdit(parent)
{
    MetinKutusuIzleyici::kur();
    connect(this, &QLineEdit::textChanged, this, &MetinKutusu::typedFollowsText);
    connect(this, &QLineEdit::selectionChanged, this, &MetinKutusu::typedFollowsText);
    connect(this, &QLineEdit::cursorPositionChanged, this, &MetinKutusu::typedFollowsText);
}

void MetinKutusu::typedFollowsText()
{
    // Anything but typing or pasting (the program, the keypad, the mouse, an edit key) makes the
    // box's text the entry again.
    if (m_typing)
        return;
    m_typed = text();
    m_typedOverSelection = false;
    m_entryTyped = false;
}

void MetinKutusu::setFocusColor(const QColor &color)
{
    m_focusColor = color;
    applyBackground(hasFocus());
}

void MetinKutusu::setBackColor(const QColor &color)
{
    m_backColor = color;
    applyBackground(hasFocus());
}

void MetinKutusu::applyBackground(bool focused)
{
    QPalette p = palette();
    const QColor wanted = focused && m_focusColor.isValid() ? m_focusColor : m_backColor;
    p.setColor(QPalette::Base, wanted.isValid() ? wanted : QPalette().color(QPalette::Base));
    setPalette(p);
}

void MetinKutusu::setCentered(bool on)
{
    setAlignment(on ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
}

bool MetinKutusu::isCentered() const
{
    return alignment() & Qt::AlignHCenter;
}

void MetinKutusu::setPasswordChar(QChar c)
{
    m_passwordChar = c;
    if (c.isNull()) {
        setEchoMode(QLineEdit::Normal);
        setStyleSheet(QString());
        return;
    }
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("lineedit-password-character: %1;").arg(c.unicode()));
}

void MetinKutusu::setMaxTypedLength(int length)
{
    m_maxTypedLength = length > 0 ? length : SutunUzunlugu;
}

void MetinKutusu::setKeyFilter(KeyFilter filter)
{
    m_keyFilter = std::move(filter);
    // A drop would put text into the box without passing the filter.
    setAcceptDrops(!m_keyFilter);
}

QChar MetinKutusu::filtered(QChar key) const
{
    return m_keyFilter ? m_keyFilter(key, text()) : key;
}

bool MetinKutusu::roomFor(int count) const
{
    return text().size() - selectedText().size() + count <= m_maxTypedLength;
}

void MetinKutusu::retypeAfterRefusal()
{
    // A box that judges its entry: a search too short is typed on, not over.
    if (isReadOnly() || !isEnabled() || !m_entryCheck)
        return;
    m_replaceOnNextKey = true;
    selectAll();
}

void MetinKutusu::replaceOnFirstKey()
{
    if (!m_replaceOnNextKey)
        return;
    m_replaceOnNextKey = false;
    selectAll();
}

int MetinKutusu::typeText(const QString &typed)
{
    m_droppingRest = false;
    replaceOnFirstKey();
    if (!m_overflowRefusal.isEmpty()) {
        // Refused whole when it does not fit: nothing of it is put in, and the box is emptied.
        QString sonra = text();
        if (hasSelectedText())
            sonra.remove(selectionStart(), selectedText().size());
        int count = 0;
        for (QChar c : typed) {
            const QChar key = m_keyFilter ? m_keyFilter(c, sonra) : c;
            if (!key.isNull() && key != Backspace && key.isPrint()) {
                sonra += key;
                ++count;
            }
        }
        if (!roomFor(count)) {
            refuseOverflow(false);
            return 0;
        }
    }
    int taken = 0;
    for (QChar c : typed) {
        const QChar key = filtered(c);
        if (key.isNull() || key == Backspace || !key.isPrint() || !roomFor(1))
            continue;
        insert(QString(key));
        ++taken;
    }
    return taken;
}

void MetinKutusu::refuseOverflow(bool restFollows)
{
    // Emptied before the box shows, so that what stays behind it is no part of the entry.
    clear();
    m_droppingRest = restFollows;
    // The box stays until the user answers it: what a scanner still sends never closes it.
    const TaramaKalkani kalkan(restFollows);
    platform::box(this, m_overflowRefusal, QStringLiteral("UYARI"), platform::Icon::Critical);
}

bool MetinKutusu::buttonPressed()
{
    if (m_takenByButton) {
        takeAsTyped();
        return true;
    }
    return !isVisible() || !isEnabled() || takeEntry();
}

bool MetinKutusu::takeEntry()
{
    // Only what came in by keys or a paste is judged: no scanner types what the program put in
    // (a stored receipt number, the total, banknotes added up) or what an on-screen keypad keyed.
    if (!m_entryCheck || isReadOnly() || !m_entryTyped)
        return true;
    // Judged once: taken, it is judged again only with what is typed after it.
    m_entryTyped = false;
    const QString refusal = m_entryCheck(m_typed);
    if (refusal.isEmpty())
        return true;
    // Emptied before the box shows, as an entry past the length is.
    clear();
    // A scanner may send more after its Enter: the box stays until the user answers it.
    const TaramaKalkani kalkan(false);
    platform::box(this, refusal, QStringLiteral("UYARI"), platform::Icon::Critical);
    return false;
}

void MetinKutusu::setShrinkToFit(bool on)
{
    if (on == m_shrinkToFit)
        return;
    if (on) {
        m_ownFont = font();
        m_ownToolTip = toolTip();
        m_shrinkToFit = true;
        connect(this, &QLineEdit::textChanged, this, &MetinKutusu::fitText);
        fitText();
    } else {
        disconnect(this, &QLineEdit::textChanged, this, &MetinKutusu::fitText);
        m_shrinkToFit = false;
        m_fitting = true;
        setFont(m_ownFont);
        setToolTip(m_ownToolTip);
        m_fitting = false;
    }
}

// The line edit keeps a margin of two pixels on either side of its text, and one for the cursor.
static constexpr int KenarPayi = 2 * 2 + 1;

int MetinKutusu::widthForText(const QString &text) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins tm = textMargins();
    const QMargins cm = contentsMargins();
    const QFontMetrics fm(m_shrinkToFit ? m_ownFont : font());
    const QSize icerik(fm.horizontalAdvance(text) + KenarPayi + tm.left() + tm.right() + cm.left() +
                           cm.right(),
                       fm.height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, icerik, this).width();
}

void MetinKutusu::fitText()
{
    if (!m_shrinkToFit || m_fitting)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const int room = contents.width() - KenarPayi;
    const QString shown = displayText();
    const QFont fitted = room > 0 ? sigdirilmisYazi(m_ownFont, shown, room) : m_ownFont;
    m_fitting = true;
    if (fitted != font())
        setFont(fitted);
    const QString tip =
        fitted.pointSizeF() < m_ownFont.pointSizeF() || fitted.pixelSize() < m_ownFont.pixelSize()
            ? shown
            : m_ownToolTip;
    if (tip != toolTip())
        setToolTip(tip);
    m_fitting = false;
}

void MetinKutusu::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void MetinKutusu::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (!m_shrinkToFit || m_fitting)
        return;
    // A font or a tooltip the window gives is the box's own from now on.
    if (event->type() == QEvent::FontChange) {
        m_ownFont = font();
        fitText();
    } else if (event->type() == QEvent::ToolTipChange) {
        m_ownToolTip = toolTip();
    }
}

bool MetinKutusu::pasteText(QString metin)
{
    if (isReadOnly())
        return false;
    if (m_keyFilter && filtered(Paste).isNull())
        return false;
    replaceOnFirstKey();
    metin.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    metin.remove(QLatin1Char('\r'));
    // The filter sees each character with the text as it would stand before it. What it lets
    // through must be a character the box holds, as typing gives it: a paste with one it cannot
    // hold (an emoji, a control character) is refused whole rather than put in without it.
    QString sonra = text();
    if (hasSelectedText())
        sonra.remove(selectionStart(), selectedText().size());
    QString alinan;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        const QChar key = m_keyFilter ? m_keyFilter(c, sonra + alinan) : c;
        if (key.isNull() || key == Backspace)
            continue;
        if (!key.isPrint()) {
            const bool cift = c.isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate();
            yazilamayanKarakterUyarisi(this,
                                       cift ? QChar::surrogateToUcs4(c, metin.at(i + 1)) : key.unicode());
            return false;
        }
        alinan += key;
    }
    if (!roomFor(int(alinan.size()))) {
        uzunYapistirmaUyarisi(this, alinan.size(), m_maxTypedLength);
        return false;
    }
    if (alinan.isEmpty())
        return false;
    // The entry as pasted, when it replaces the whole text or follows it.
    const bool hepsi = hasSelectedText() && selectedText().size() == text().size();
    const bool sonda = !hasSelectedText() && cursorPosition() == text().size();
    const QScopedValueRollback<bool> yaziyor(m_typing, true);
    insert(alinan);
    m_typed = hepsi ? metin : sonda ? m_typed + metin : text();
    m_typedOverSelection = false;
    m_entryTyped = true;
    return true;
}

void MetinKutusu::pasteFiltered()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void MetinKutusu::dropEvent(QDropEvent *event)
{
    // Text moved inside the box keeps its length; anything else is a paste.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteText(event->mimeData()->text());
}

void MetinKutusu::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection of another program.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // A part of the text the user selected is what the next key replaces.
    if (hasSelectedText())
        m_replaceOnNextKey = false;
}

void MetinKutusu::keyPressEvent(QKeyEvent *event)
{
    if (m_droppingRest) {
        // The rest of a refused entry: its characters are dropped, and its Enter ends it.
        const QString typed = event->text();
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool character =
            typed.size() == 1 && typed[0].isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (enter || character) {
            m_droppingRest = !enter;
            event->accept();
            return;
        }
        m_droppingRest = false;
    }
    if (m_replaceOnNextKey) {
        // The first key after a refusal: a character or a paste replaces the refused text, a key
        // that moves or deletes edits it. A modifier alone is neither.
        switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            break;
        default: {
            const QString t = event->text();
            const bool yazi = t.size() == 1 && t[0].isPrint() &&
                              !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
            if (yazi || event->matches(QKeySequence::Paste))
                replaceOnFirstKey();
            m_replaceOnNextKey = false;
        }
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (!filtered(Backspace).isNull())
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!character || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // The entry as typed: a key over the whole text selected starts it anew (unless keys the
    // filter dropped already did), a key at the end of the text adds to it.
    const QString once = text();
    const bool hepsi = hasSelectedText() && selectedText().size() == once.size();
    const bool sonda = !hasSelectedText() && cursorPosition() == once.size();
    const QString yazilan = (hepsi && !m_typedOverSelection ? QString() : m_typed) + typed[0];
    {
        const QScopedValueRollback<bool> yaziyor(m_typing, true);
        typeCharacter(event, typed[0]);
    }
    const QString sonra = text();
    const bool birakildi = sonra == once && hasSelectedText() == hepsi;
    const bool eklendi = sonra.size() == (hepsi ? 0 : once.size()) + 1 && (hepsi || sonra.startsWith(once));
    if ((hepsi || sonda) && (birakildi || eklendi)) {
        m_typed = yazilan;
        m_typedOverSelection = hepsi && birakildi;
    } else {
        m_typed = sonra;
        m_typedOverSelection = false;
    }
    m_entryTyped = true;
}

void MetinKutusu::typeCharacter(QKeyEvent *event, QChar typed)
{
    const QChar key = filtered(typed);
    if (key.isNull())
        return;
    if (!roomFor(1)) {
        if (!m_overflowRefusal.isEmpty() && key != Backspace)
            refuseOverflow(true);
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == Backspace)
        backspace();
    else if (key.isPrint())
        insert(QString(key));
}

void MetinKutusu::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu's paste goes through the filter and the length limit like typed text.
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &MetinKutusu::pasteFiltered);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void MetinKutusu::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed characters (dead keys, input methods) are typed text too.
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty() &&
        event->replacementLength() == 0 && !isReadOnly()) {
        typeText(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void MetinKutusu::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    applyBackground(true);
    if (m_selectOnFocus) {
        selectAll();
        // A mouse click that brought the focus places the cursor after this; select again then.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
    }
    // The program moved the focus here after a refusal (to the box it is about), or the window
    // came back to it when the refusal's box closed.
    const Qt::FocusReason neden = event->reason();
    MetinKutusuIzleyici &izleyici = MetinKutusuIzleyici::kur();
    if (izleyici.reddedildiMi(window())) {
        if (neden == Qt::MouseFocusReason || neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason ||
            neden == Qt::ShortcutFocusReason)
            izleyici.birak();
        else
            retypeAfterRefusal();
    }
    Q_EMIT gotFocus();
}

void MetinKutusu::focusOutEvent(QFocusEvent *event)
{
    // Whatever comes after the focus has gone and come back is a new entry.
    m_droppingRest = false;
    QLineEdit::focusOutEvent(event);
    applyBackground(false);
    const Qt::FocusReason neden = event->reason();
    // The window gave the focus to another (a box, a menu, another program): the entry waits.
    if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason ||
        neden == Qt::MenuBarFocusReason)
        return;
    m_replaceOnNextKey = false;
    // A button clicked (as the box was told) or a shortcut acts on the entry as it stands.
    if (neden == Qt::ShortcutFocusReason || (m_takenByButton && neden == Qt::MouseFocusReason &&
                                             qobject_cast<QAbstractButton *>(QApplication::focusWidget()))) {
        takeAsTyped();
        return;
    }
    // A box hidden or disabled with its panel or window holds nothing anyone acts on.
    if (isVisible() && isEnabled() && !takeEntry() && neden == Qt::MouseFocusReason)
        MetinKutusuIzleyici::kur().basmayiYut();
}

namespace tusfiltresi {

MetinKutusu::KeyFilter sadeceRakam()
{
    return [](QChar key, const QString &) -> QChar {
        if (key == MetinKutusu::Backspace || (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
            return key;
        return {};
    };
}

MetinKutusu::KeyFilter rakamVeTekVirgul()
{
    return [](QChar key, const QString &text) -> QChar {
        if (key == MetinKutusu::Backspace || (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
            return key;
        if (key == QLatin1Char(',') && !text.contains(QLatin1Char(',')))
            return key;
        return {};
    };
}

MetinKutusu::KeyFilter sayisalSifre()
{
    return rakamVeTekVirgul();
}

} // namespace tusfiltresi

void uzunYapistirmaUyarisi(QWidget *parent, qsizetype uzunluk, int sinir)
{
    platform::box(parent,
                  QStringLiteral("YAPIŞTIRILAN METİN ÇOK UZUN (%1 KARAKTER). BU ALANA EN FAZLA %2 KARAKTER "
                                 "YAZILABİLİR; METİN YAPIŞTIRILMADI.")
                      .arg(uzunluk)
                      .arg(sinir),
                  QStringLiteral("UYARI"), platform::Icon::Critical);
}

void yazilamayanKarakterUyarisi(QWidget *parent, char32_t karakter)
{
    // The character as the user saw it; one that shows nothing (a control or joining mark) is
    // called what it is.
    const QChar::Category tur = QChar::category(karakter);
    const bool gorunmez = tur == QChar::Other_Control || tur == QChar::Other_Format ||
                          tur == QChar::Other_Surrogate || tur == QChar::Other_PrivateUse ||
                          tur == QChar::Other_NotAssigned || tur == QChar::Separator_Line ||
                          tur == QChar::Separator_Paragraph;
    const QString hangisi =
        gorunmez ? QStringLiteral("GÖRÜNMEYEN BİR KARAKTER VAR")
                 : QStringLiteral("BİR KARAKTER VAR: \"%1\"").arg(QString::fromUcs4(&karakter, 1));
    platform::box(
        parent,
        QStringLiteral("YAPIŞTIRILAN METİNDE BU ALANA YAZILAMAYAN %1. METİN YAPIŞTIRILMADI.").arg(hangisi),
        QStringLiteral("UYARI"), platform::Icon::Critical);
}

void sayisalSifreKutusuYap(MetinKutusu *box)
{
    box->setPasswordChar(QLatin1Char('*'));
    box->setCentered(true);
    box->setSelectOnFocus(true);
    box->setFocusColor(QColor(255, 255, 0));
    box->setKeyFilter(tusfiltresi::sayisalSifre());
}
