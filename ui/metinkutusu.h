#pragma once

// The text box of the windows. Besides QLineEdit's own text, enabled, selection
// (setSelection, selectionStart, selectionLength), setFocus and textChanged (the change event):
// - a back colour while it has the focus (setFocusColor) and its normal one (setBackColor);
// - select-on-focus: all text selected whenever it gets the focus, also by mouse;
// - centred text, a password character ("*");
// - a maximum length that limits what the user types or pastes only: text set by the
//   program may be longer (setMaxTypedLength). Without one a box holds what a text column of
//   the database holds (SutunUzunlugu). A paste or a drop that does not fit, or that holds a
//   character the box cannot hold (an emoji), is refused whole with a box, never put in cut;
// - a refusal of typing past that length (setOverflowRefusal): without one the key that does
//   not fit is dropped; with one the whole entry is refused with that box and the box emptied of
//   what was typed of it, whether typed, scanned or keyed on an on-screen keypad, and the rest of
//   the entry still coming (the remaining digits of a barcode scanned into it, its Enter
//   included) is dropped with it, also while the box is up, which nothing the scanner sends
//   closes (a paste is refused before anything of it is put in);
// - a figure shown whole (setShrinkToFit): a text wider than the box is drawn in a smaller type,
//   its tooltip giving it too;
// - a key filter that sees every typed character (Backspace as '\b', a paste as the
//   control character 0x16) and returns it, another one, or a null QChar to drop it;
// - what was typed before that filter (typedText): a code with letters scanned into a box that
//   keeps only digits is still known as the code;
// - a check of the entry that Enter ends (setEntryCheck), which sees it as typed: an entry it
//   refuses (a barcode scanned into a number box) is taken out of the box and refused with a box
//   that the scanner's keys after it never close, and its Enter goes no further (it clicks no
//   default button). The entry is judged the same way when the focus leaves the box by Tab, by a
//   click on a control that is no button, or by the program (a scanner set to end a code with Tab,
//   a code followed by a click elsewhere); the click that ended an entry refused does nothing else.
//   A button clicked (unless setTakenByButton(false)), a function key or a shortcut takes the entry
//   as it stands (takeAsTyped): no scanner sends those, so a cashier's own amount that is also a
//   product's code goes in that way. The window losing the focus to another (a box, another
//   program) leaves the entry to be judged when the focus leaves the box;
// - after a box that refuses something (platform::box with the error or warning icon), a box
//   with an entry check that the focus is in has its text selected, and the first key typed,
//   keyed or pasted into it replaces that text, also after a click into the box (which puts the
//   cursor in the text): a correction never runs on from the refused entry. A key that moves
//   the cursor or deletes, a selection of the user's own or the focus going to another control
//   ends that;
// - gotFocus(), emitted when the box receives the focus.
//
// Ready filters for the number boxes are in namespace tusfiltresi below.

#include <QColor>
#include <QLineEdit>

#include <functional>

class MetinKutusu : public QLineEdit
{
    Q_OBJECT

public:
    // Receives the typed character and the box's text before it; returns the character to
    // use, or QChar() to drop the key.
    using KeyFilter = std::function<QChar(QChar key, const QString &text)>;

    // The length of a text column of the database.
    static constexpr int SutunUzunlugu = 255;

    static constexpr QChar Backspace = QChar(0x08);
    static constexpr QChar Paste = QChar(0x16);

    explicit MetinKutusu(QWidget *parent = nullptr);

    void setFocusColor(const QColor &color);
    QColor focusColor() const { return m_focusColor; }
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }

    void setSelectOnFocus(bool on) { m_selectOnFocus = on; }
    bool selectOnFocus() const { return m_selectOnFocus; }

    void setCentered(bool on);
    bool isCentered() const;

    // QChar() shows the text as typed.
    void setPasswordChar(QChar c);
    QChar passwordChar() const { return m_passwordChar; }

    // 0 or less: the column's length.
    void setMaxTypedLength(int length);
    int maxTypedLength() const { return m_maxTypedLength; }

    void setKeyFilter(KeyFilter filter);
    bool hasKeyFilter() const { return bool(m_keyFilter); }
    KeyFilter keyFilter() const { return m_keyFilter; }
    // The entry that made the box's text, as it was typed or pasted before the key filter: the
    // characters the filter dropped are in it ("ABC123" where the box holds "123"). Typing over
    // the whole text starts a new entry, typing at its end adds to it. Text the program sets, the
    // on-screen keypad, Backspace, or an edit inside the text gives the box's text itself.
    QString typedText() const { return m_typed; }

    // Receives the entry as typed (typedText) when Enter ends it; returns the text of the box that
    // refuses it, or an empty text to take it. An entry the program or an on-screen keypad put in
    // (no key typed since, no paste) is taken unjudged.
    using EntryCheck = std::function<QString(const QString &typed)>;
    void setEntryCheck(EntryCheck check) { m_entryCheck = std::move(check); }
    bool hasEntryCheck() const { return bool(m_entryCheck); }
    // Judges the entry once it ends: by Enter (the window calls it before the key does anything
    // else), by the focus leaving the box, or by a button that does not take it as it stands. False
    // when the check refused it, the box then emptied and the refusal shown, kept up while a
    // scanner's keys still come.
    bool takeEntry();
    // A button or a function key acts on the entry as it stands: it is taken unjudged.
    void takeAsTyped() { m_entryTyped = false; }
    // Whether a button pressed takes the entry as it stands (the default); off, a press of any
    // button judges it as Enter does, and a press after which it is refused does nothing else.
    void setTakenByButton(bool on) { m_takenByButton = on; }

    // The box's text that refuses an entry past the maximum length; empty: such a key is dropped.
    void setOverflowRefusal(const QString &message) { m_overflowRefusal = message; }
    QString overflowRefusal() const { return m_overflowRefusal; }
    // True while the rest of a refused entry is being dropped: until Enter, a key that is no
    // character, or the focus leaving the box. Enter then goes to the box alone (it ends the
    // entry that was refused; it clicks no default button).
    bool isDroppingRefusedEntry() const { return m_droppingRest; }

    void setShrinkToFit(bool on);
    bool shrinksToFit() const { return m_shrinkToFit; }
    // The width the box takes to show the text whole in its own type.
    int widthForText(const QString &text) const;

    // Inserts text at the cursor as if typed: every character through the key filter and the
    // length limit (used by on-screen keypads). Returns the number of characters taken.
    int typeText(const QString &text);
    // Puts a pasted or dropped text in at the cursor: line breaks and tabs become blanks, every
    // character goes through the key filter, and a text that does not fit whole, or that holds a
    // character the box cannot hold, is refused with a box.
    // False when nothing was put in.
    bool pasteText(QString text);

Q_SIGNALS:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class MetinKutusuIzleyici;
    // After a refusal: the text selected, the next key to replace it.
    void retypeAfterRefusal();
    // The first key after a refusal: the whole text selected so that the key replaces it.
    void replaceOnFirstKey();
    // A button of the window was pressed: false when the entry was judged and refused.
    bool buttonPressed();
    QChar filtered(QChar key) const;
    bool roomFor(int count) const;
    void applyBackground(bool focused);
    void pasteFiltered();
    void refuseOverflow(bool restFollows);
    void fitText();
    void typedFollowsText();
    void typeCharacter(QKeyEvent *event, QChar typed);

    QColor m_focusColor;
    QColor m_backColor;
    QChar m_passwordChar;
    bool m_selectOnFocus = false;
    int m_maxTypedLength = SutunUzunlugu;
    KeyFilter m_keyFilter;
    EntryCheck m_entryCheck;
    QString m_overflowRefusal;
    bool m_droppingRest = false;
    QString m_typed;
    bool m_typedOverSelection = false; // m_typed is a new entry the whole selected text still stands for
    bool m_typing = false;             // a typed key or a paste is changing the text
    bool m_entryTyped = false;         // m_typed came in by keys or a paste
    bool m_replaceOnNextKey = false;   // a refusal came since: the next key replaces the text
    bool m_takenByButton = true;
    bool m_shrinkToFit = false;
    bool m_fitting = false;
    QFont m_ownFont;
    QString m_ownToolTip;
};

namespace tusfiltresi {

// Backspace and the digits 0 to 9.
MetinKutusu::KeyFilter sadeceRakam();
// Backspace, the digits, and a comma only while the box holds no comma.
MetinKutusu::KeyFilter rakamVeTekVirgul();
// The shared filter of the numeric password boxes (same rule as rakamVeTekVirgul).
MetinKutusu::KeyFilter sayisalSifre();

} // namespace tusfiltresi

// The box that refuses a paste of uzunluk characters into a box that holds at most sinir:
// "YAPIŞTIRILAN METİN ÇOK UZUN …", titled "UYARI", with the error icon.
void uzunYapistirmaUyarisi(QWidget *parent, qsizetype uzunluk, int sinir);
// The box that refuses a paste holding a character the box cannot hold (outside what a text box
// holds, such as an emoji, or a control character): "YAPIŞTIRILAN METİNDE BU ALANA YAZILAMAYAN
// BİR KARAKTER VAR: "🍵". …" naming the character itself, or "… YAZILAMAYAN GÖRÜNMEYEN BİR
// KARAKTER VAR. …" for one that shows nothing; titled "UYARI", with the error icon.
void yazilamayanKarakterUyarisi(QWidget *parent, char32_t karakter);

// Makes a box a numeric password box: "*" for each character, centred, all text selected on
// focus, yellow while focused, the numeric password filter.
void sayisalSifreKutusuYap(MetinKutusu *box);
