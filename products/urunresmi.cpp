#include "products/urunresmi.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

static void resimleriYukle()
{
    // The pictures are in this static library; naming them here keeps them linked in.
    Q_INIT_RESOURCE(products);
}

QImage yerTutucuResim()
{
    resimleriYukle();
    static const QImage resim(QStringLiteral(":/urunler/yertutucu.png"));
    return resim;
}

QImage kayitliUrunResmi(const QString &barkod)
{
    const QString yol = urunResmiYolu(barkod);
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return {};
    QImageReader reader(yol);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage urunResmi(const QString &barkod)
{
    const QImage resim = kayitliUrunResmi(barkod);
    return resim.isNull() ? yerTutucuResim() : resim;
}

bool urunResmiKaydet(const QString &barkod, const QImage &resim)
{
    const QString yol = urunResmiYolu(barkod);
    if (yol.isEmpty() || resim.isNull())
        return false;
    const QString klasor = QFileInfo(yol).absolutePath();
    if (!QFileInfo(klasor).isDir() && !QDir().mkdir(klasor))
        return false;

    // The file holds bitmap data whatever its ".jpg" says (readers go by content, and other
    // programs reading the folder expect a bitmap). The bitmap has no transparency: transparent
    // parts go on white, not on black.
    QImage duz(resim.size(), QImage::Format_RGB32);
    duz.fill(Qt::white);
    {
        QPainter p(&duz);
        p.drawImage(0, 0, resim);
    }

    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&dosya, "bmp");
    if (!writer.write(duz)) {
        dosya.cancelWriting();
        return false;
    }
    return dosya.commit();
}
