#include "data/resimjpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

bool ResmiJpegBaytlari(const QImage &resim, int kalite, QByteArray *bytes, QString *error)
{
    if (resim.isNull()) {
        if (error)
            *error = QStringLiteral("Cannot save the image. GDI+ Error:2");
        return false;
    }
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!resim.save(&buffer, "JPEG", kalite)) {
        if (error)
            *error = QStringLiteral("Cannot save the image. GDI+ Error:7");
        return false;
    }
    return true;
}

bool ResmiJpegKaydet(const QImage &resim, const QString &dosya, int kalite, QString *error)
{
    QByteArray bytes;
    if (!ResmiJpegBaytlari(resim, kalite, &bytes, error))
        return false;
    QFile file(dosya);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        if (error)
            *error = QStringLiteral("Cannot save the image. GDI+ Error:7");
        return false;
    }
    return true;
}
