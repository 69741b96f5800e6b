#pragma once

// The multi-line text box of the windows (addresses, notes, descriptions). It holds at most
// what a note column of the database holds (NotSutunuUzunlugu characters, a line break counting
// as one) unless a smaller limit is set: a character typed beyond it is dropped, and a paste or
// a drop that does not fit is refused whole with a box ("YAPIŞTIRILAN METİN ÇOK UZUN …") instead
// of being stored cut. Text set by the program is not limited.

#include <QPlainTextEdit>

class CokSatirliKutu : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int NotSutunuUzunlugu = 65535;

    explicit CokSatirliKutu(QWidget *parent = nullptr);

    void setMaxTypedLength(int length);
    int maxTypedLength() const { return m_maxTypedLength; }

    // Enter (and Shift+Enter) typed here starts a new line instead of pressing the window's
    // default button: a box of several lines, such as an address, that the user writes line by
    // line. Off by default.
    void setEnterYeniSatir(bool acik) { m_enterYeniSatir = acik; }
    bool enterYeniSatir() const { return m_enterYeniSatir && !isReadOnly(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool roomFor(qsizetype count) const;

    int m_maxTypedLength = NotSutunuUzunlugu;
    bool m_enterYeniSatir = false;
};
