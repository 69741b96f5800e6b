#include "ui/ekranresmi.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QWidget>

namespace ekranresmi {

QSize ekranBoyu(const QWidget *widget)
{
    const QScreen *ekran = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return ekran ? (QSizeF(ekran->size()) * ekran->devicePixelRatio()).toSize() : QSize();
}

Okunan oku(const QString &dosya, const QSize &enCok)
{
    Okunan okunan;
    QImageReader okuyucu(dosya);
    okuyucu.setDecideFormatFromContent(true);
    okunan.boyut = okuyucu.size();
    const QSize &boyut = okunan.boyut;
    if (boyut.isValid() && qint64(boyut.width()) * boyut.height() > EnCokPiksel) {
        okunan.sonuc = Sonuc::CokBuyuk;
        return okunan;
    }
    const auto sigdir = [&enCok](const QSize &s) {
        return enCok.isValid() && (s.width() > enCok.width() || s.height() > enCok.height())
                   ? s.scaled(enCok, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                   : s;
    };
    // A JPEG is decoded at a fraction of its size already; a format that cannot be decoded
    // scaled is read whole, up to the limit's memory. The limit is the whole program's: every
    // other reader keeps its own.
    if (boyut.isValid() && sigdir(boyut) != boyut)
        okuyucu.setScaledSize(sigdir(boyut));
    const int sinir = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(int(EnCokPiksel * 4 / (1024 * 1024)) + 1);
    QImage resim = okuyucu.read();
    QImageReader::setAllocationLimit(sinir);
    if (resim.isNull())
        return okunan;
    // A format that tells its size only once it is read is scaled after.
    if (sigdir(resim.size()) != resim.size())
        resim = resim.scaled(sigdir(resim.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    okunan.sonuc = Sonuc::Okundu;
    okunan.resim = std::move(resim);
    return okunan;
}

} // namespace ekranresmi
