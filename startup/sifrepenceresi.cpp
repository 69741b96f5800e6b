/*
 * Builds the two pieces the numeric password windows share: a white, bold, centred label, and a
 * white band framing the keypad of a password box.
 */
#include "startup/sifrepenceresi.h"

#include "ui/renk.h"
#include "ui/sifretustakimi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

QLabel *beyazEtiket(const QString &text, int punto, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    if (punto > 0)
        f.setPointSize(punto);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *tusBandi(MetinKutusu *kutu, QWidget *parent, SifreTusTakimi **tusTakimi)
{
    auto *bant = new QFrame(parent);
    bant->setObjectName(QStringLiteral("tusBandi"));
    pencereyiBoya(bant, Qt::white);
    *tusTakimi = new SifreTusTakimi(kutu, bant);
    auto *duzen = new QHBoxLayout(bant);
    duzen->setContentsMargins(6, 6, 6, 6);
    duzen->addWidget(*tusTakimi);
    return bant;
}
