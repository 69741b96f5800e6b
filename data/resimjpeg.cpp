#include "data/resimjpeg.h"

#include "common/dosyayazimi.h"

#include <QBuffer>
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
    // Written beside the file and put in its place whole: a full disk leaves the old picture.
    // The till of every user of the folder reads it, so a new file has the usual mode.
    QString neden;
    if (!dosyayazimi::yaz(dosya, bytes, &neden, DosyaYazimi::Kip::Olagan)) {
        if (error)
            *error = QStringLiteral("Cannot save the image. GDI+ Error:7\n") + neden;
        return false;
    }
    return true;
}
