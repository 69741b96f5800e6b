#pragma once

// Keeps a box on screen that refuses what a barcode scanner may have typed (a code scanned into a
// quantity box). A scanner types a code and its Enter 1 to 15 ms a key; a box that comes up in the
// middle takes the keys still coming and the scanner's own Enter closes it before anyone saw it.
// While a TaramaKalkani lives (around the modal box) it drops, before any widget sees them:
//  - with kalanGeliyor, the rest of the refused entry: its characters up to and with its Enter
//    (a key that is no character, or one after a pause of KalanBittiMs, ends it);
//  - every key press that follows the key press before it (the one that brought the box up
//    included), or the showing of a window, within ArdArdaMs: so a scanner's keys follow each
//    other, and no cashier answers a box in the moment it comes up.
// A key after a pause reaches the box: the cashier's own. The mouse is never held back.

#include <QElapsedTimer>
#include <QObject>

class TaramaKalkani : public QObject
{
public:
    // Keys closer than this to the key before them are a scanner's.
    static constexpr qint64 ArdArdaMs = 150;
    // No scanner pauses this long inside a code.
    static constexpr qint64 KalanBittiMs = 1000;

    explicit TaramaKalkani(bool kalanGeliyor);
    ~TaramaKalkani() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_saat;
    qint64 m_sonTus = 0; // ms on m_saat of the last key press
    bool m_kalanGeliyor;
};
