#include "common/calismakitabi.h"

#include "common/ozeldosya.h"

#include <QFile>

#include <cstdio>

namespace calismakitabi {

QString geciciAdi(const QString &yol)
{
    return yol + QStringLiteral(".yaziliyor");
}

lxw_workbook *ac(const QString &yol)
{
    const QString gecici = geciciAdi(yol);
    QFile::remove(gecici);
    if (!ozeldosya::yazmayaHazirla(gecici))
        return nullptr;
    lxw_workbook *kitap = workbook_new(QFile::encodeName(gecici).constData());
    if (!kitap)
        QFile::remove(gecici);
    return kitap;
}

Sonuc bitir(lxw_workbook *kitap, const QString &yol, lxw_error *hata)
{
    const QString gecici = geciciAdi(yol);
    const lxw_error sonuc = workbook_close(kitap);
    if (hata)
        *hata = sonuc;
    if (sonuc != LXW_NO_ERROR) {
        QFile::remove(gecici);
        return Sonuc::Yazilamadi;
    }
    // rename() replaces an existing file in one step.
    if (std::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(yol).constData()) != 0) {
        QFile::remove(gecici);
        return Sonuc::YerineKonamadi;
    }
    return Sonuc::Tamam;
}

} // namespace calismakitabi
