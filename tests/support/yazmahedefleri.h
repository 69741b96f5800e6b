#pragma once

// Where an export must not write, whatever its save dialog is given: the program folder's
// database files and lock file by their own names, links in another folder to them (symbolic
// ones, hard ones found only by their inode), other files of the program folder (a template,
// the settings, a flag file not there yet), hard links in another folder to those, and the
// program folder reached through a link to it.
// A test of an export tries each and compares what `find` and `sha1sum` say of the program folder
// and of the other folder before and after: every file's inode, kind, link target and digest.

#include "tests/support/testfolder.h"

#include <QString>
#include <QTemporaryDir>
#include <QVector>

class YazmaHedefi
{
public:
    enum Tur { ProgramKlasorunde, SembolikBaglanti, SabitBaglanti, KlasorBaglantisi };
    struct Satir
    {
        const char *ad; // the row's name
        Tur tur;
        QString dosya; // the program folder's file it names or leads to
        QString kutu;  // what the refusal's box says
    };
    // Every row; baglantilar() the rows whose name lies in the other folder.
    static const QVector<Satir> &hepsi();
    static QVector<Satir> baglantilar();

    // The other folder, beside the program folder (on its file system, for hard links), and the
    // lock file in the program folder as a till makes it.
    explicit YazmaHedefi(const TestFolder &klasor);
    bool isValid() const { return m_diger.isValid(); }
    QString digerKlasor() const { return m_diger.path(); }

    // The path a save dialog is given for the row; a link row makes its link under `ad` in the
    // other folder (a folder link row: the program folder's link there, `ad` inside it).
    QString yol(const Satir &satir, const QString &ad) const;

    // Both folders as `find` and `sha1sum` see them.
    QString izler() const;

private:
    const TestFolder &m_klasor;
    QTemporaryDir m_diger;
};
