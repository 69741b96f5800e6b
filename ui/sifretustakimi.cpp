/*
 * Builds the password keypad. Each digit button is placed from its caption's numeric value, not
 * from its array index. The buttons write into whatever box m_box points to now, and setBox can
 * change that box or set it to null. Every button takes no focus, so focus stays in the password
 * box.
 */
#include "ui/sifretustakimi.h"

#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QGridLayout>

const std::array<QString, 10> SifreTusTakimi::Captions = {
    QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
    QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("0")};

SifreTusTakimi::SifreTusTakimi(MetinKutusu *box, QWidget *parent) : QWidget(parent), m_box(box)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(4);
    for (int i = 0; i < 10; ++i) {
        letter[i] = new Dugme(Captions[i], this);
        letter[i]->setObjectName(QStringLiteral("letter(%1)").arg(i));
        // No focus, so a click leaves the caret in the box.
        letter[i]->setFocusPolicy(Qt::NoFocus);
        // The lambda keeps the index, not the digit: letter[0] reports index 0 even though it
        // types "2".
        connect(letter[i], &QAbstractButton::clicked, this, [this, i] { typeDigit(i); });
    }
    // Rows 1 2 3 / 4 5 6 / 7 8 9 0, Temizle and Sil right of 3 and 6: the caption decides the place.
    for (int i = 0; i < 10; ++i) {
        // For example, caption "8" gives row 7/3 = 2 and column 7%3 = 1. Caption "0" takes its own
        // cell at row 2, column 3.
        const int digit = Captions[i].toInt();
        if (digit == 0)
            grid->addWidget(letter[i], 2, 3);
        else
            grid->addWidget(letter[i], (digit - 1) / 3, (digit - 1) % 3);
    }
    Button4 = new Dugme(QStringLiteral("&Temizle"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setFocusPolicy(Qt::NoFocus);
    back = new Dugme(QStringLiteral("<- &Sil"), this);
    back->setObjectName(QStringLiteral("back"));
    back->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(Button4, 0, 3);
    grid->addWidget(back, 1, 3);
    connect(back, &QAbstractButton::clicked, this, &SifreTusTakimi::removeLast);
    connect(Button4, &QAbstractButton::clicked, this, &SifreTusTakimi::clearBox);
}

void SifreTusTakimi::typeDigit(int index)
{
    if (m_box) {
        m_box->end(false);
        m_box->typeText(letter[index]->text());
    }
    // Emitted even when there is no box.
    Q_EMIT digitClicked(index);
}

void SifreTusTakimi::removeLast()
{
    // chopped(1) drops the text's last character, wherever the caret is.
    if (m_box && !m_box->text().isEmpty())
        m_box->setText(m_box->text().chopped(1));
}

void SifreTusTakimi::clearBox()
{
    if (!m_box)
        return;
    m_box->clear();
    // Focus goes back to the box so typing can resume there.
    m_box->setFocus();
}
