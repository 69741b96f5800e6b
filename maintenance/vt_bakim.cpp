#include "maintenance/vt_bakim.h"

#include "common/dosyakilidi.h"
#include "common/klasorkilidi.h"
#include "common/ozeldosya.h"
#include "data/deyim.h"
#include "data/vtdosyasi.h"
#include "data/vthatasi.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlcipher/sqlite3.h>

#include <algorithm>

namespace {

std::function<void(const QString &)> &adimKancasi()
{
    static std::function<void(const QString &)> kanca;
    return kanca;
}

void adim(const QString &ad)
{
    if (adimKancasi())
        adimKancasi()(ad);
}

const char *const kKopyaGunlukleri[] = {"-journal", "-wal", "-shm"};

bool calistir(sqlite3 *db, const char *sql, const QStringList &params, QString *error)
{
    Deyim d(db, sql);
    if (d.bagla(QVariantList(params.cbegin(), params.cend())) && d.calistir())
        return true;
    *error = d.hata();
    return false;
}

// Every table with its row count, as "name=count".
bool sayimlar(sqlite3 *db, QStringList *out, QString *error)
{
    QStringList tablolar;
    {
        Deyim d(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (d.sonraki())
            tablolar.append(d.metin(0));
        if (!d.basarili()) {
            *error = d.hata();
            return false;
        }
    }
    for (const QString &t : tablolar) {
        Deyim d(db, "SELECT count(*) FROM \"" +
                        QString(t).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8() + '"');
        if (!d.sonraki()) {
            *error = d.basarili() ? vthata::metin(db) : d.hata();
            return false;
        }
        out->append(t + QLatin1Char('=') + QString::number(d.tamsayi(0)));
    }
    return true;
}

// PRAGMA integrity_check says "ok"; else *error is bozuksa with what the check found.
bool saglam(sqlite3 *db, const QString &bozuksa, QString *error)
{
    Deyim d(db, "PRAGMA integrity_check");
    const QString sonuc = d.sonraki() ? d.metin(0) : QString();
    if (sonuc == QLatin1String("ok"))
        return true;
    *error = !sonuc.isEmpty() ? bozuksa + QStringLiteral("\nTeknik bilgi: ") + sonuc
             : d.basarili()   ? vthata::metin(db)
                              : d.hata();
    return false;
}

// The values the file keeps in its header rather than in its tables: the schema version the
// program's steps go by, the mark a restore leaves, the page size every other reader of the file
// and its backups assume, and how free pages are given back. sqlcipher_export copies none of them.
struct Baslik
{
    qint64 userVersion = -1;
    qint64 applicationId = -1;
    qint64 sayfa = -1;
    qint64 autoVacuum = -1;

    bool operator==(const Baslik &) const = default;
    QString metin() const
    {
        return QStringLiteral("user_version=%1 application_id=%2 sayfa=%3 auto_vacuum=%4")
            .arg(userVersion)
            .arg(applicationId)
            .arg(sayfa)
            .arg(autoVacuum);
    }
};

qint64 pragmaDegeri(sqlite3 *db, const QByteArray &sql, QString *error)
{
    Deyim d(db, sql);
    if (d.sonraki())
        return d.tamsayi(0);
    *error = d.basarili() ? vthata::metin(db) : d.hata();
    return -1;
}

// The header values of a database of the connection ("main" or an attached one).
bool basligiOku(sqlite3 *db, const QByteArray &vt, bool sifreli, Baslik *b, QString *error)
{
    const QByteArray on = "PRAGMA " + vt + '.';
    b->userVersion = pragmaDegeri(db, on + "user_version", error);
    b->applicationId = pragmaDegeri(db, on + "application_id", error);
    b->sayfa = pragmaDegeri(db, on + (sifreli ? "cipher_page_size" : "page_size"), error);
    b->autoVacuum = pragmaDegeri(db, on + "auto_vacuum", error);
    return b->userVersion >= 0 && b->applicationId != -1 && b->sayfa > 0 && b->autoVacuum >= 0;
}

// The tables whose counts differ, as "TABLE before → after".
QString sayimFarki(const QStringList &once, const QStringList &sonra)
{
    QStringList farklar;
    for (const QString &s : sonra)
        if (!once.contains(s)) {
            const QString tablo = s.section(QLatin1Char('='), 0, 0);
            const auto onceki = std::find_if(once.cbegin(), once.cend(), [&](const QString &o) {
                return o.section(QLatin1Char('='), 0, 0) == tablo;
            });
            farklar.append(
                tablo + QLatin1Char(' ') +
                (onceki != once.cend() ? onceki->section(QLatin1Char('='), 1) : QStringLiteral("-")) +
                QStringLiteral(" → ") + s.section(QLatin1Char('='), 1));
        }
    return farklar.join(QStringLiteral(", "));
}

} // namespace

QString KlasorKisminiAl(const QString &path)
{
    const int son = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return son < 0 ? QString() : path.left(son + 1);
}

namespace vtbakim {

namespace {

// The compacted copy written beside the file and put in its place. *kaynak holds the file's
// write lock (an open write transaction) and has counted its rows in it: no other connection
// writes the file until the copy takes its place.
bool kopyalaVeYerineKoy(sqlite3 *kaynak, const QString &path, const QString &kopya, const QString &password,
                        QString *error, QString *not_)
{
    const bool sifreli = !password.isEmpty();
    QStringList once;
    Baslik baslik;
    const qint64 surum = pragmaDegeri(kaynak, "PRAGMA data_version", error);
    if (surum < 0 || !sayimlar(kaynak, &once, error) || !basligiOku(kaynak, "main", sifreli, &baslik, error))
        return false;
    adim(QStringLiteral("kilitlendi"));

    // 1. The copy, through a second connection: it reads the file, which the first keeps as it
    //    is, and writes the copy, keyed with the same password. The copy keeps the file's page
    //    size (so backups of the file still restore into it) and its header values.
    {
        const vtdosyasi::Baglanti aktaran = vtdosyasi::ac(path, password, error);
        if (!aktaran || !vtdosyasi::yenidenYaz(aktaran.get(), kopya, password, int(baslik.sayfa), error,
                                               [] { adim(QStringLiteral("kopyaYaziliyor")); }))
            return false;
    }
    adim(QStringLiteral("kopyaYazildi"));

    // Every count and header value as the file had them when its lock was taken; with `tam`
    // false (another program has written since) only what no write changes: soundness and the
    // page size. `ne` says what a difference means, `bozuksa` what a failed integrity check does.
    auto ayniMi = [&](sqlite3 *db, bool tam, const QString &ne, const QString &bozuksa) {
        QStringList sonra;
        Baslik b;
        if (!saglam(db, bozuksa, error) || (tam && !sayimlar(db, &sonra, error)) ||
            !basligiOku(db, "main", sifreli, &b, error))
            return false;
        QString fark;
        if (tam && sonra != once)
            fark = QStringLiteral("kayıt sayıları farklı: ") + sayimFarki(once, sonra);
        else if (tam ? !(b == baslik) : b.sayfa != baslik.sayfa)
            fark = QStringLiteral("başlık ") + b.metin() + QStringLiteral(", dosyada ") + baslik.metin();
        if (fark.isEmpty())
            return true;
        *error = ne + QStringLiteral("\nTeknik bilgi: ") + fark;
        return false;
    };

    // 2. The copy must open with the password, be sound and hold every row and header value.
    const vtdosyasi::Baglanti yeni = vtdosyasi::ac(kopya, password, error);
    if (!yeni ||
        !ayniMi(yeni.get(), true,
                QStringLiteral(
                    "SIKIŞTIRILMIŞ KOPYA VERİ TABANIYLA AYNI DEĞİL; VERİ TABANI OLDUĞU GİBİ BIRAKILDI."),
                QStringLiteral("VERİ TABANI DENETİMDEN GEÇMEDİ, DOSYA OLDUĞU GİBİ BIRAKILDI. SON YEDEĞİ "
                               "GERİ YÜKLEYİN.")))
        return false;
    adim(QStringLiteral("denetlendi"));

    // 3. The copy's pages in place of the file's, in one write transaction of a connection of
    //    its own (the copy cannot be written through one that holds a transaction). The file's
    //    lock is given up for the moment it takes that connection to take it again; a write of
    //    another program in that moment is caught and the copy is not put in place.
    const vtdosyasi::Baglanti hedef = vtdosyasi::ac(path, password, error);
    if (!hedef)
        return false;
    const qint64 hedefSurumu = pragmaDegeri(hedef.get(), "PRAGMA data_version", error);
    if (hedefSurumu < 0 || !calistir(kaynak, "ROLLBACK", {}, error))
        return false;
    const bool yerinde = vtdosyasi::tekAdimdaAktar(yeni.get(), hedef.get(), error, [&](QString *neden) {
        QString yoksay;
        if (pragmaDegeri(kaynak, "PRAGMA data_version", &yoksay) != surum) {
            *neden = QStringLiteral("BAKIM SIRASINDA VERİ TABANINA BAŞKA BİR PROGRAM YAZDI; VERİ TABANI "
                                    "OLDUĞU GİBİ BIRAKILDI. BAKIMI YENİDEN BAŞLATIN.");
            return false;
        }
        adim(QStringLiteral("aktariliyor"));
        return true;
    });
    if (!yerinde)
        return false;
    adim(QStringLiteral("aktarildi"));

    // 4. The file checked as it now is, in one read transaction of its own: whether another
    //    program has written since the copy went in (it may, now that the file is given back) and
    //    the rows and header values are read from one and the same state of the file, so a write
    //    that lands meanwhile is never taken for a row lost.
    {
        QString yoksay;
        if (!calistir(hedef.get(), "BEGIN", {}, error) ||
            pragmaDegeri(hedef.get(), "SELECT count(*) FROM sqlite_master", error) < 0) {
            calistir(hedef.get(), "ROLLBACK", {}, &yoksay);
            return false;
        }
        const qint64 sonSurum = pragmaDegeri(hedef.get(), "PRAGMA data_version", error);
        // The compacted file is in place now: nothing is left as it was.
        const QString yerinde =
            QStringLiteral("SIKIŞTIRILAN VERİ TABANI YERİNE KONDU, ANCAK DENETİMDEN GEÇMEDİ. PROGRAMI "
                           "KAPATMADAN TEKNİK DESTEĞE BAŞVURUN; VERİ KAYBI VARSA SON YEDEĞİ GERİ YÜKLEYİN.");
        const bool sagladi = sonSurum >= 0 && ayniMi(hedef.get(), sonSurum == hedefSurumu, yerinde, yerinde);
        calistir(hedef.get(), "ROLLBACK", {}, &yoksay);
        if (!sagladi)
            return false;
    }

    // 5. The compacted pages sit in the write-ahead log until it is merged into the file: only
    //    then does the file shrink, and the log is emptied rather than left to grow. A merge that
    //    cannot be made now (another program is reading the file, or holds its write lock) takes
    //    nothing from the compaction.
    QString neden;
    if (!vtdosyasi::gunluguBosalt(kaynak, &neden) && not_)
        *not_ =
            QStringLiteral("Veri tabanı sıkıştırıldı, ancak dosyası şimdilik küçülmedi: başka bir program "
                           "veri tabanını kullanıyordu (okuyor ya da ona yazıyordu). Dosya, sonraki bakımda "
                           "ya da veri tabanı kullanılırken kendiliğinden küçülür.\nTeknik bilgi: ") +
            vthata::teknik(neden);
    return true;
}

} // namespace

bool sikistir(const QString &path, const QString &password, QString *error, QString *not_)
{
    const QString klasor = KlasorKisminiAl(path);
    // No other till runs on the folder while the compaction does, and none starts.
    const klasorkilidi::Kilit klasorKilidi(klasor, klasorkilidi::Kilit::Yalniz);
    if (!klasorKilidi.alindi()) {
        *error = klasorKilidi.dosyaYok() ? klasorKilidi.sorun()
                 : klasorKilidi.baskasiYalnizTutuyor()
                     ? QStringLiteral("BAŞKA BİR VERİ TABANI BAKIMI SÜRÜYOR. BAŞKA BİR KASADA YEDEK GERİ "
                                      "YÜKLENİYOR YA DA VERİ TABANI SIKIŞTIRILIYOR; İŞLEM BİTTİĞİNDE YENİDEN "
                                      "DENEYİN.")
                     : QStringLiteral("BAŞKA BİR KASADA PROGRAM AÇIK. VERİ TABANI BAKIMI İÇİN ÖNCE DİĞER "
                                      "KASALARDA PROGRAMI KAPATIN.");
        return false;
    }
    const QString kopya = klasor + QStringLiteral("Temp.mdb");
    if (QFileInfo::exists(kopya)) {
        const DosyaKilidi eski(kopya);
        if (!eski.held()) {
            *error = QStringLiteral("BAŞKA BİR VERİ TABANI BAKIMI SÜRÜYOR.");
            return false;
        }
        if (!QFile::remove(kopya)) {
            *error =
                QStringLiteral("ESKİ SIKIŞTIRMA KOPYASI SİLİNEMEDİ. DOSYANIN İZİNLERİNİ DENETLEYİN.\nTeknik "
                               "bilgi: ") +
                kopya;
            return false;
        }
    }

    const vtdosyasi::Baglanti kaynak = vtdosyasi::ac(path, password, error);
    if (!kaynak)
        return false;
    // The file's write lock from before its rows are counted: other programs' writes wait.
    if (!calistir(kaynak.get(), "BEGIN IMMEDIATE", {}, error)) {
        *error = QStringLiteral(
                     "VERİ TABANINA ŞU AN BAŞKA BİR PROGRAM YAZIYOR; BAKIM YAPILMADI.\nTeknik bilgi: ") +
                 *error;
        return false;
    }
    // The copy starts as an empty file (the file's connection never creates files: an empty
    // file is an empty database) and is held until it is removed.
    if (!ozeldosya::olustur(kopya, error))
        return false;
    bool tamam;
    {
        const DosyaKilidi kilit(kopya);
        tamam = kopyalaVeYerineKoy(kaynak.get(), path, kopya, password, error, not_);
        QFile::remove(kopya);
        for (const char *ek : kKopyaGunlukleri)
            QFile::remove(kopya + QLatin1String(ek));
    }
    return tamam;
}

void artiklariTemizle(const QString &klasor)
{
    // Only while no other till runs on the folder: one of them may be compacting.
    const klasorkilidi::Kilit klasorKilidi(klasor, klasorkilidi::Kilit::Yalniz);
    if (!klasorKilidi.alindi())
        return;
    const QString kopya = KlasorKisminiAl(klasor + QLatin1Char('/')) + QStringLiteral("Temp.mdb");
    if (QFile::exists(kopya)) {
        const DosyaKilidi kilit(kopya);
        if (!kilit.held())
            return; // a compaction of another till is writing it
        QFile::remove(kopya);
    }
    // Without the copy its logs belong to nothing.
    for (const char *ek : kKopyaGunlukleri)
        if (QFileInfo::exists(kopya + QLatin1String(ek)))
            QFile::remove(kopya + QLatin1String(ek));
}

void adimKancasiKoy(std::function<void(const QString &adim)> kanca)
{
    adimKancasi() = std::move(kanca);
}

} // namespace vtbakim

bool VeriTabaniniSikistir(const QString &path, const QString &password, QWidget *parent, QString *not_)
{
    QString hata;
    if (vtbakim::sikistir(path, password, &hata, not_))
        return true;
    platform::box(parent, hata, QStringLiteral("HATA OLUŞTU"), platform::Icon::Warning);
    return false;
}
