/*
 * Fills a report table with the ticked rows of a list model, one field for each chosen column. It
 * then wires the table to the template's data band and memos, writes the given memo texts and
 * opens the preview.
 */
#include "customers/dokum.h"

#include "common/settings.h"
#include "customers/satirmodeli.h"
#include "report/raporcikti.h"

void isaretlileriYazdir(QWidget *pencere, const QString &sablon, const SatirModeli &model,
                        const QList<int> &sutunlar, const QList<QPair<QString, QString>> &memolar)
{
    const QString tablo = QStringLiteral("tablo_glr");
    Fr_raport_module &r = Fr_raport_module::program();
    QString alanlar;
    // Field list of the table: three columns give "S1#/S2#/S3#/".
    for (int i = 1; i <= sutunlar.size(); ++i)
        alanlar += QStringLiteral("S%1#/").arg(i);
    r.RaporTablosuHazirla(tablo, alanlar);
    for (int satir : model.isaretliSatirlar()) {
        for (int i = 0; i < sutunlar.size(); ++i)
            r.RaporAlaniEkle(QStringLiteral("S%1").arg(i + 1), model.hucre(satir, sutunlar[i]), i == 0);
        r.RaporSatiriYaz(tablo);
    }
    r.RaporSablonuYukle(programPath(sablon), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), tablo);
    for (int i = 1; i <= sutunlar.size(); ++i)
        r.MemoyaAlanBagla(QStringLiteral("Memo%1").arg(1000 + i), tablo, QStringLiteral("S%1").arg(i));
    for (const auto &[memo, metin] : memolar)
        r.MemoyaYaz(memo, metin);
    r.RaporuOnizle(pencere);
}
