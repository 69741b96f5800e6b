#pragma once

// The on-screen keypad of the numeric password boxes: ten digit keys letter[0]..letter[9]
// captioned "2", "1", "3", "4", "5", "6", "7", "8", "9", "0" in array order and laid out
//     1 2 3 Temizle
//     4 5 6 Sil
//     7 8 9 0
// A digit key types its caption into the box (through the box's filter and length limit,
// without moving the focus); "<- &Sil" removes the last character; "&Temizle" empties the box
// and gives it the focus. objectNames: "letter(0)".."letter(9)", "back", "Button4" (rename them
// where a window calls them otherwise).

#include <QWidget>

#include <array>

class Dugme;
class MetinKutusu;

class SifreTusTakimi : public QWidget
{
    Q_OBJECT

public:
    static const std::array<QString, 10> Captions;

    explicit SifreTusTakimi(MetinKutusu *box, QWidget *parent = nullptr);

    void setBox(MetinKutusu *box) { m_box = box; }
    MetinKutusu *box() const { return m_box; }

    std::array<Dugme *, 10> letter{};
    Dugme *back = nullptr;    // "<- &Sil"
    Dugme *Button4 = nullptr; // "&Temizle"

Q_SIGNALS:
    // After a digit key has typed (index into letter).
    void digitClicked(int index);

private:
    void typeDigit(int index);
    void removeLast();
    void clearBox();

    MetinKutusu *m_box;
};
