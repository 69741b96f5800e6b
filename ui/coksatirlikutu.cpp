/*
 * Holds the box to its typing limit on every route by which the user adds text: key presses,
 * input-method commits, and pastes or drops. Each route asks roomFor before the base class inserts
 * anything, and a refused paste shows the warning instead.
 */
#include "ui/coksatirlikutu.h"

#include "ui/metinkutusu.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

CokSatirliKutu::CokSatirliKutu(QWidget *parent) : QPlainTextEdit(parent) {}

void CokSatirliKutu::setMaxTypedLength(int length)
{
    // Zero or a negative length brings back the note column's limit rather than blocking all
    // typing.
    m_maxTypedLength = length > 0 ? length : NotSutunuUzunlugu;
}

bool CokSatirliKutu::roomFor(qsizetype count) const
{
    // Counts the text as it will be once the selection is replaced. Example: 65530 characters with
    // 10 selected and 5 coming gives 65525, within 65535, so the input is allowed.
    return toPlainText().size() - textCursor().selectedText().size() + count <= m_maxTypedLength;
}

void CokSatirliKutu::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only printable single characters and Enter are held back. Backspace, Delete, the arrows and
    // Ctrl shortcuts still reach the base class at the limit, so the user can always shorten the
    // text.
    const bool character = (typed.size() == 1 && typed[0].isPrint() &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) ||
                           enter;
    if (character && !isReadOnly() && !roomFor(1)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CokSatirliKutu::inputMethodEvent(QInputMethodEvent *event)
{
    // A commit replaces replacementLength characters, so only its net growth is checked against
    // the room left.
    if (!isReadOnly() && !roomFor(event->commitString().size() - event->replacementLength())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CokSatirliKutu::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    QString metin = source->text();
    // The box keeps its line breaks as single characters.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Checked after line breaks are made single, so "\r\n" counts as the one character it is
    // stored as.
    if (!roomFor(metin.size())) {
        uzunYapistirmaUyarisi(this, metin.size(), m_maxTypedLength);
        return;
    }
    QTextCursor imlec = textCursor();
    imlec.insertText(metin);
    setTextCursor(imlec);
    ensureCursorVisible();
}
