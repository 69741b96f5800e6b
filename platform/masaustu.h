#pragma once

// The desktop's answer to the platform interface: Qt's boxes and dialogs, the printers, the sound
// device and the desktop's handlers. A program that links this library has it as the platform in
// use unless another is installed.

#include "platform/platform.h"

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace platform {

std::unique_ptr<Platform> masaustuPlatformu();

// The program's file and folder dialog, ready to show: Qt's own dialog, which here tells files
// apart by their names alone. Reading a file to guess its type, as the desktop's dialogs do, opens
// and closes the database's files, and closing any descriptor of a file drops every lock SQLite
// holds on it in this process. Without a start folder it opens on the user's home folder.
std::unique_ptr<QFileDialog> dosyaDialogu(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter);

} // namespace platform
