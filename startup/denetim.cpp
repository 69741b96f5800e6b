/*
 * Shows a check's warning and moves focus to the box it names, shows a failed save with its
 * reason, and updates one table row by its key, failing with a reason when the connection is
 * missing, the update fails or no row had that key.
 */
#include "startup/denetim.h"

#include "data/veribaglanti.h"

#include <QWidget>

#include <sqlcipher/sqlite3.h>

void uyariGoster(QWidget *pencere, const Uyari &uyari)
{
    platform::box(pencere, uyari.mesaj, uyari.baslik, uyari.ikon);
    // Focus moves only when a window is given and the warning names a box; a name that matches no
    // child of that window is passed over.
    if (pencere && !uyari.odak.isEmpty()) {
        if (auto *hedef = pencere->findChild<QWidget *>(uyari.odak))
            hedef->setFocus();
    }
}

void kayitHatasiGoster(QWidget *pencere, const QString &neden)
{
    QString mesaj = QStringLiteral("KAYIT YAPILAMADI!");
    // An empty reason leaves just the heading line.
    if (!neden.isEmpty())
        mesaj += QLatin1Char('\n') + neden;
    platform::box(pencere, mesaj, QStringLiteral("UYARI"), platform::Icon::Critical);
}

bool satirGuncelle(VeriBaglanti &vb, const QString &tablo, const QString &alan, const QString &anahtar,
                   QString *neden)
{
    if (!vb.bagli()) {
        if (neden)
            *neden = QStringLiteral("Veritabanına bağlantı yok.");
        return false;
    }
    // Writes the columns given to VeriTablosunaEKLE beforehand (firmakayit calls it so) to the row
    // whose alan equals anahtar.
    if (!vb.VeriTablosunuGuncelle(tablo, alan, anahtar)) {
        if (neden)
            *neden = vb.sonHata();
        return false;
    }
    // An update that matches no row still succeeds in SQL; counting the rows the connection just
    // changed turns that into a failure, so a missing key row is reported instead of passing as
    // saved.
    if (sqlite3_changes(vb.handle()) < 1) {
        if (neden)
            *neden = QStringLiteral("Güncellenecek kayıt bulunamadı.");
        return false;
    }
    return true;
}
