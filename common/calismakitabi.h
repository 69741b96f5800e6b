#pragma once

// A workbook file written whole or not at all: the workbook writer fills a new file beside the
// target, made beforehand, keeping its parts' temporary files in the target's folder; the
// finished file is read back (every part there, whole, as the archive's directory says) and only
// then takes the target's name in one step (DosyaYazimi: a new file is the owner's alone, a
// replaced one passes its mode on).

#include "common/dosyayazimi.h"

#include <QByteArray>
#include <QString>

#include <xlsxwriter.h>

class CalismaKitabi
{
public:
    explicit CalismaKitabi(const QString &yol);
    // A workbook that was not finished is dropped with its file.
    ~CalismaKitabi();
    CalismaKitabi(const CalismaKitabi &) = delete;
    CalismaKitabi &operator=(const CalismaKitabi &) = delete;

    // The workbook to fill; null, with the reason in hata(), when its file cannot be made.
    lxw_workbook *kitap() const { return m_kitap; }
    // Writes the workbook out and puts it in place; false, with the reason in hata(), when it
    // could not be written. Nothing is left behind then, and a file that was there stays.
    bool bitir();
    // "DOSYA YAZILAMADI: <path>" and the reason.
    QString hata() const { return m_hata; }

private:
    DosyaYazimi m_dosya;
    QByteArray m_klasor; // where the writer keeps its parts until it packs them
    lxw_workbook *m_kitap = nullptr;
    QString m_hata;
};
