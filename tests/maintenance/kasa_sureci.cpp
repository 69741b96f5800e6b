// A second till on the program folder of VELOSTRA_HOME, in a process of its own, for the tests of
// the maintenance steps. It goes through the program's own start and data layer:
//
//   kasa_sureci sat BARKOD            starts as a till starts (the folder's hold, the start-up
//                                     clean-up) and sells: a sale line and a price change of the
//                                     product 8690001, in one transaction
//   kasa_sureci sat BARKOD --disaridan the same write from a program that is no till (no hold)
//   kasa_sureci ac                    starts as a till and stays open until a line on its input
//   kasa_sureci oku                   reads the sale lines in a transaction it keeps open until a
//                                     line on its input (a report being prepared)
//   kasa_sureci sikistir              compacts the database as the options hub does
//
// It prints "basliyor" before it writes, then "yazildi", "acik", "okundu" or "sikistirildi";
// "bakimda" (exit 3) when a maintenance step holds the folder; the reason (exit 1) on failure.

#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/vt_bakim.h"
#include "maintenance/yedekleme.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sqlcipher/sqlite3.h>

#include <cstdio>

namespace {

QTextStream &cikti()
{
    static QTextStream out(stdout);
    return out;
}

int soyle(const QString &metin, int kod)
{
    cikti() << metin << Qt::endl;
    return kod;
}

void girdiyiBekle()
{
    char satir[16];
    [[maybe_unused]] const char *okunan = std::fgets(satir, sizeof satir, stdin);
}

// The till's start: the folder's hold, then what main() cleans up before any window opens.
bool kasaOlarakBasla()
{
    if (!klasorkilidi::kasaAcildi(programFolder()))
        return false;
    yedekleme::artiklariTemizle(programFolder());
    vtbakim::artiklariTemizle(programFolder());
    return true;
}

int sat(const QString &barkod)
{
    auto vb = VeriBaglanti::programVeritabani();
    if (vb->VeriTabaninaBaglan() != 0)
        return soyle(QStringLiteral("bağlanamadı"), 1);
    soyle(QStringLiteral("basliyor"), 0);
    VeriIslemi islem(*vb);
    const bool yazildi =
        islem.basladi() &&
        vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO KAYITLAR (barkod, uruncinsi, miktar, satfiyat, tutar, "
                                          "tarih, satistipi, kasa_adi, fisno, id) VALUES (?, 'ELMA', '1', "
                                          "'9,99', '9,99', '15.03.2012 14:05:09', 'NAKIT', 'KASA-2', '77', "
                                          "'SATIS')"),
                           {barkod}) &&
        vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER SET satfiyat = '9,99' WHERE barkod = '8690001'")) &&
        islem.commit();
    return yazildi ? soyle(QStringLiteral("yazildi"), 0) : soyle(vb->sonHata(), 1);
}

int oku()
{
    auto vb = VeriBaglanti::programVeritabani();
    // A read transaction (the program's own transactions take the write lock at once).
    if (vb->VeriTabaninaBaglan() != 0 || sqlite3_exec(vb->handle(), "BEGIN; SELECT count(*) FROM KAYITLAR;",
                                                      nullptr, nullptr, nullptr) != SQLITE_OK)
        return soyle(QStringLiteral("okunamadı"), 1);
    soyle(QStringLiteral("okundu"), 0);
    girdiyiBekle();
    sqlite3_exec(vb->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString ne = args.value(0);
    if (ne == QLatin1String("sat")) {
        if (!args.contains(QStringLiteral("--disaridan")) && !kasaOlarakBasla())
            return soyle(QStringLiteral("bakimda"), 3);
        return sat(args.value(1));
    }
    if (ne == QLatin1String("ac")) {
        if (!kasaOlarakBasla())
            return soyle(QStringLiteral("bakimda"), 3);
        soyle(QStringLiteral("acik"), 0);
        girdiyiBekle();
        return 0;
    }
    if (ne == QLatin1String("oku"))
        return oku();
    if (ne == QLatin1String("sikistir")) {
        QString hata;
        soyle(QStringLiteral("basliyor"), 0);
        return vtbakim::sikistir(programPath(QStringLiteral("data.pvx")), settings::databasePassword(), &hata)
                   ? soyle(QStringLiteral("sikistirildi"), 0)
                   : soyle(hata, 1);
    }
    return 2;
}
