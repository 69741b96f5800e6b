#pragma once

// Small shared services that show or play something.

#include "ui/resimdugmesi.h"

#include <QString>

class QWidget;

// A warning box (exclamation icon, OK, the program's title) with the message.
void UyariGoster(const QString &message, QWidget *parent = nullptr);

// Plays a sound file in the background and returns at once; a new sound replaces the one
// playing. A relative name ("true.ses") is taken from the program folder. A missing file or any
// failure of the player: no sound and no message.
void SesCal(const QString &path);

// Starts the template designer named in velostra.ini (Programlar/SablonTasarimcisi) on a template
// of the program folder without waiting for it. With no designer named a box says so and names
// the setting and the template's file; a designer that does not start gives the box `baslamadi`.
void SablonTasarimcisiniAc(QWidget *ust, const QString &sablon, const QString &baslamadi);

// Folder dialog titled "AKTARIM İÇİN HEDEF SEÇİN", opening on startFolder; "" on cancel.
QString KlasorSec(const QString &startFolder, QWidget *parent = nullptr);

// Folder dialog with the prompt as its title, no initial folder; "" on cancel.
QString Browseforfolder(const QString &strPrompt, QWidget *parent = nullptr);

// The folder-picker control a window embeds (a small picture); its one method opens the dialog.
class KlasorSecici : public ResimDugmesi
{
    Q_OBJECT

public:
    explicit KlasorSecici(QWidget *parent = nullptr);
    QString Browseforfolder(const QString &strPrompt);
};
