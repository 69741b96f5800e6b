#include "products/urunresmi.h"

#include "common/dosyayazimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>

#include <sys/stat.h>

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

bool urunResmiKaydet(const QString &barkod, const QImage &resim, QString *hata)
{
    const QString yol = urunResmiYolu(barkod);
    if (yol.isEmpty() || resim.isNull())
        return false;
    const QString klasor = QFileInfo(yol).absolutePath();
    if (::mkdir(QFile::encodeName(klasor).constData(), 0777) != 0 && errno != EEXIST) {
        if (hata)
            *hata = QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(yol) + QLatin1Char('\n') +
                    DosyaYazimi::nedenMetni(errno);
        return false;
    }

    // The file holds bitmap data whatever its ".jpg" says (readers go by content, and other
    // programs reading the folder expect a bitmap). The bitmap has no transparency: transparent
    // parts go on white, not on black.
    QImage duz(resim.size(), QImage::Format_RGB32);
    duz.fill(Qt::white);
    {
        QPainter p(&duz);
        p.drawImage(0, 0, resim);
    }

    // Every till of the folder shows it: a new file has the usual mode.
    DosyaYazimi dosya(yol, DosyaYazimi::Kip::Olagan);
    if (dosya.ac()) {
        QImageWriter writer(dosya.aygit(), "bmp");
        if (writer.write(duz) && dosya.bitir())
            return true;
    }
    if (hata)
        *hata = dosya.basarisizlik(QStringLiteral("RESİM YAZILAMADI."));
    return false;
}
