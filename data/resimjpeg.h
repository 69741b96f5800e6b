#pragma once

// Pictures as JPEG: the product pictures the database keeps and the till's background file.

#include <QByteArray>
#include <QString>

class QImage;

// Writes a picture as a JPEG file with the given quality (0..100), whole or not at all. On failure
// the reason is "Cannot save the image. GDI+ Error:" followed by a status number (error 5 of the
// callers) and, on a line of its own, why the file could not be written.
bool ResmiJpegKaydet(const QImage &resim, const QString &dosya, int kalite, QString *error = nullptr);
bool ResmiJpegBaytlari(const QImage &resim, int kalite, QByteArray *bytes, QString *error = nullptr);
