// A second till on the program folder of VELOSTRA_HOME, in a process of its own, for the tests of
// the maintenance steps. It goes through the program's own start and data layer:
//
//   kasa_sureci sat BARKOD            starts as a till starts (the folder's hold, the start-up
//                                     clean-up) and sells: a sale line and a price change of the
//                                     product 8690001, in one transaction; when its write has to
//                                     wait for another's lock it says "bekliyor" once and waits
//                                     as long as the program's own connections wait
//   kasa_sureci sat BARKOD --disaridan the same write from a program that is no till (no hold)
//   kasa_sureci ac                    starts as a till and stays open until a line on its input
//   kasa_sureci oku                   reads the sale lines in a transaction it keeps open until a
//                                     line on its input (a report being prepared)
//   kasa_sureci oku --yazarak         the same in a write transaction, a sale line (barcode TUTAN)
//                                     written in it, committed at that line
//   kasa_sureci sikistir              compacts the database as the options hub does
//   kasa_sureci surekli-yaz           a program that is no till committing one sale line after
//                                     another (barcodes S1, S2 …, a millisecond apart), trying for a lock
//                                     held by another every millisecond, until a line on its input; it then
//                                     prints how many it committed
//   kasa_sureci sat-ara ONEK MS       starts as a till and, on the one connection it keeps open,
//                                     commits a sale line (barcodes ONEK-1, ONEK-2 …) every MS
//                                     milliseconds, saying "yazildi ONEK-n" after each commit,
//                                     until a line on its input
//   kasa_sureci yedekle KLASOR        backs the folder up into KLASOR as the backup window does
//   kasa_sureci geriyukle ARSIV [ADIM] restores the archive as the backup window does; with ADIM
//                                     the process ends (exit 9) at that step of the restore
//
// It prints "basliyor" before it writes (and "bekliyor" when its sale waits for a lock), then "yazildi",
// "acik", "okundu", "sikistirildi", "yedeklendi" or "geriyuklendi"; "bakimda" (exit 3) when a maintenance
// step holds the folder; the reason (exit 1) on failure.

#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/vt_bakim.h"
#include "maintenance/yedekleme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTextStream>

#include <sqlcipher/sqlite3.h>

#include <cstdio>

#include <poll.h>
#include <unistd.h>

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

// The program's busy timeout, saying "bekliyor" the first time it waits: the test then knows the
// write is held off, and goes on.
struct KilitBeklemesi
{
    QDeadlineTimer sure;
    bool dendi = false;
};

int kilitBekle(void *veri, int)
{
    auto *bekleme = static_cast<KilitBeklemesi *>(veri);
    if (!bekleme->dendi) {
        bekleme->dendi = true;
        bekleme->sure.setRemainingTime(settings::databaseBusyTimeoutMs());
        soyle(QStringLiteral("bekliyor"), 0);
    }
    if (bekleme->sure.hasExpired())
        return 0;
    sqlite3_sleep(1);
    return 1;
}

int sat(const QString &barkod)
{
    auto vb = VeriBaglanti::programVeritabani();
    if (vb->VeriTabaninaBaglan() != 0)
        return soyle(QStringLiteral("bağlanamadı"), 1);
    KilitBeklemesi bekleme;
    sqlite3_busy_handler(vb->handle(), kilitBekle, &bekleme);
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

int oku(bool yazarak)
{
    auto vb = VeriBaglanti::programVeritabani();
    // A read transaction (the program's own transactions take the write lock at once), or a write
    // transaction that holds the write lock.
    const char *sql = yazarak
                          ? "BEGIN IMMEDIATE; INSERT INTO KAYITLAR (barkod, id) VALUES ('TUTAN', 'SATIS');"
                          : "BEGIN; SELECT count(*) FROM KAYITLAR;";
    if (vb->VeriTabaninaBaglan() != 0 ||
        sqlite3_exec(vb->handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return soyle(QStringLiteral("okunamadı"), 1);
    soyle(QStringLiteral("okundu"), 0);
    girdiyiBekle();
    return sqlite3_exec(vb->handle(), yazarak ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK
               ? 0
               : soyle(QString::fromUtf8(sqlite3_errmsg(vb->handle())), 1);
}

// Commits one sale line a transaction until a line arrives on the input; a write kept waiting
// past the busy timeout is tried again.
int surekliYaz()
{
    auto vb = VeriBaglanti::programVeritabani();
    if (vb->VeriTabaninaBaglan() != 0)
        return soyle(QStringLiteral("bağlanamadı"), 1);
    // It tries for the lock every millisecond (up to a minute), so its next write lands the
    // moment another program's lock is given back.
    sqlite3_busy_handler(
        vb->handle(),
        [](void *, int kez) {
            if (kez >= 60000)
                return 0;
            sqlite3_sleep(1);
            return 1;
        },
        nullptr);
    soyle(QStringLiteral("basliyor"), 0);
    int yazilan = 0;
    while (true) {
        struct pollfd girdi = {STDIN_FILENO, POLLIN, 0};
        if (::poll(&girdi, 1, 0) > 0)
            break;
        if (vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT INTO KAYITLAR (barkod, id) VALUES (?, 'SATIS')"),
                               {QStringLiteral("S%1").arg(yazilan + 1)}))
            ++yazilan;
        // A till's pace, however brisk: others get the lock between two sales.
        ::usleep(1000);
    }
    return soyle(QStringLiteral("yazildi %1").arg(yazilan), 0);
}

// A till selling at its pace beside the test: one connection for its whole run, each sale one
// transaction.
int araliklaSat(const QString &onek, int aralikMs)
{
    auto vb = VeriBaglanti::programVeritabani();
    if (vb->VeriTabaninaBaglan() != 0)
        return soyle(QStringLiteral("bağlanamadı"), 1);
    soyle(QStringLiteral("basliyor"), 0);
    for (int n = 1;; ++n) {
        struct pollfd girdi = {STDIN_FILENO, POLLIN, 0};
        if (::poll(&girdi, 1, aralikMs) > 0)
            return 0;
        const QString barkod = onek + QLatin1Char('-') + QString::number(n);
        VeriIslemi islem(*vb);
        const bool yazildi =
            islem.basladi() &&
            vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO KAYITLAR (barkod, uruncinsi, miktar, satfiyat, "
                               "tutar, satistipi, kasa_adi, id) VALUES (?, 'ELMA', '1', '9,99', "
                               "'9,99', 'NAKIT', ?, 'SATIS')"),
                {barkod, onek}) &&
            islem.commit();
        if (!yazildi)
            return soyle(QStringLiteral("hata ") + vb->sonHata(), 1);
        soyle(QStringLiteral("yazildi ") + barkod, 0);
    }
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
        return oku(args.contains(QStringLiteral("--yazarak")));
    if (ne == QLatin1String("sat-ara")) {
        if (!kasaOlarakBasla())
            return soyle(QStringLiteral("bakimda"), 3);
        return araliklaSat(args.value(1), args.value(2).toInt());
    }
    if (ne == QLatin1String("surekli-yaz"))
        return surekliYaz();
    if (ne == QLatin1String("yedekle")) {
        const yedekleme::Sonuc sonuc =
            yedekleme::yedekle(programFolder(), args.value(1), QDateTime::currentDateTime());
        return sonuc.basarili ? soyle(QStringLiteral("yedeklendi"), 0) : soyle(sonuc.neden, 1);
    }
    if (ne == QLatin1String("geriyukle")) {
        const QString dur = args.value(2);
        if (!dur.isEmpty())
            yedekleme::adimKancasiKoy([dur](const QString &adim) {
                if (adim == dur)
                    ::_exit(9);
            });
        const yedekleme::Sonuc sonuc = yedekleme::geriYukle(args.value(1), programFolder());
        return sonuc.basarili ? soyle(QStringLiteral("geriyuklendi"), 0) : soyle(sonuc.neden, 1);
    }
    if (ne == QLatin1String("sikistir")) {
        QString hata;
        soyle(QStringLiteral("basliyor"), 0);
        return vtbakim::sikistir(programPath(QStringLiteral("data.pvx")), settings::databasePassword(), &hata)
                   ? soyle(QStringLiteral("sikistirildi"), 0)
                   : soyle(hata, 1);
    }
    return 2;
}
