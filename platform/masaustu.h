#pragma once

// The desktop's answer to the platform interface: Qt's boxes and dialogs, the printers, the sound
// device and the desktop's handlers. A program that links this library has it as the platform in
// use unless another is installed.

#include "platform/platform.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <memory>

class QDialogButtonBox;
class QFileDialog;
class QFontDialog;
class QPushButton;
class QWidget;

namespace platform {

std::unique_ptr<Platform> masaustuPlatformu();

// The program's file and folder dialog, ready to show: Qt's own dialog, which here tells files
// apart by their names alone. Reading a file to guess its type, as the desktop's dialogs do, opens
// and closes the database's files, and closing any descriptor of a file drops every lock SQLite
// holds on it in this process. Without a start folder it opens on the user's home folder.
// The font dialog with its effects and the text colour ("Yazı Rengi..."), ready to show. Enter and
// Esc anywhere in it end it as "Tamam" and "İptal" do; a cancelled dialog chose nothing. It opens
// on the given font's family, size, weight, slant and effects, and "Tamam" without a change gives
// that font back as it was, also where the dialog cannot show it exactly (a family not installed,
// a size between whole points).
class YaziTipiDialogu : public QDialog
{
    Q_OBJECT

public:
    YaziTipiDialogu(QWidget *parent, const QFont &yazi, const QColor &renk);

    // The font and colour chosen: the ones the dialog opened with unless it was accepted.
    QFont secilenYazi() const;
    QColor secilenRenk() const;

    QFontDialog *yazilar;
    QPushButton *renkDugmesi;
    QDialogButtonBox *dugmeler;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renkGoster();

    QFont m_ilkYazi;
    QFont m_acilisYazisi; // as the font dialog showed it when it opened
    QColor m_ilkRenk;
    QColor m_renk;
};

std::unique_ptr<QFileDialog> dosyaDialogu(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter);

// Makes a window wide enough for its title bar to show its whole title: the title as the window
// manager writes it (followed by " — " and the program's display name when it has one), in a
// bold title font, beside the bar's icon and buttons. A dialog sized by its controls alone is often
// narrower, and the window manager cuts its title in the middle ("SAYFA AY…ÖNİZLEME"). A window of
// one fixed size keeps one, at the wider size.
void basligaSigdir(QWidget *pencere);

} // namespace platform
