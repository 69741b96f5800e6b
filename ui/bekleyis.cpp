/*
 * Shows a wait notice and the wait cursor for exactly as long as a Bekleyis lives, and builds the
 * hidden label it shows. The constructor centres, raises and paints the label at once; the
 * destructor hides it and pops the cursor, so each construction pushes exactly one override cursor
 * and the destructor removes that one.
 */
#include "ui/bekleyis.h"

#include "ui/renk.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>

Bekleyis::Bekleyis(QLabel *yazi) : m_yazi(yazi)
{
    // Qt stacks override cursors: nested Bekleyis objects each push one, and each destructor pops
    // only its own.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget *ust = m_yazi->parentWidget();
    m_yazi->adjustSize();
    // std::max pins the label to the parent's top-left corner instead of a negative position when
    // the label is wider or taller than its parent.
    if (ust)
        m_yazi->move(std::max(0, (ust->width() - m_yazi->width()) / 2),
                     std::max(0, (ust->height() - m_yazi->height()) / 2));
    m_yazi->show();
    m_yazi->raise();
    // Drawn now, on the screen: the window's event loop does not run again until the work ends.
    m_yazi->repaint();
}

Bekleyis::~Bekleyis()
{
    m_yazi->hide();
    QApplication::restoreOverrideCursor();
}

QLabel *bekleyisYazisi(const QString &ad, const QString &metin, QWidget *pencere)
{
    auto *yazi = new QLabel(metin, pencere);
    yazi->setObjectName(ad);
    yazi->setAlignment(Qt::AlignCenter);
    yazi->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold; "
                                       "font-size: 14pt; border: 2px solid white; padding: 18px 36px;"));
    renkleriSabitle(yazi);
    yazi->hide();
    return yazi;
}
