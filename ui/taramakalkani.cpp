#include "ui/taramakalkani.h"

#include <QCoreApplication>
#include <QKeyEvent>

TaramaKalkani::TaramaKalkani(bool kalanGeliyor) : m_kalanGeliyor(kalanGeliyor)
{
    m_saat.start();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TaramaKalkani::~TaramaKalkani()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool TaramaKalkani::eventFilter(QObject *watched, QEvent *event)
{
    // No one answers a box in the moment it comes up: its showing counts as a key. Keys that
    // came while it was being built arrive right after it.
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        m_sonTus = m_saat.elapsed();
        return false;
    }
    // A key comes to its window once and then travels to the focused widget and up its parents;
    // it is judged once, at the window.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto *tus = static_cast<QKeyEvent *>(event);
    const qint64 simdi = m_saat.elapsed();
    const qint64 ara = simdi - m_sonTus;
    m_sonTus = simdi;
    if (m_kalanGeliyor && ara < KalanBittiMs) {
        // The rest of the entry: its characters and the Enter that ends it.
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            m_kalanGeliyor = false;
            return true;
        }
        const QString metin = tus->text();
        if (metin.size() == 1 && metin[0].isPrint())
            return true;
    }
    m_kalanGeliyor = false;
    return ara < ArdArdaMs;
}
