#include "maintenance/vt_bakim.h"

#include "common/dosyakilidi.h"
#include "common/ozeldosya.h"
#include "data/deyim.h"
#include "data/vtdosyasi.h"
#include "data/vthatasi.h"
#include "platform/platform.h"

#include <QFile>
#include <QStringList>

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

bool saglam(sqlite3 *db, QString *error)
{
    Deyim d(db, "PRAGMA integrity_check");
    const QString sonuc = d.sonraki() ? d.metin(0) : QString();
    if (sonuc == QLatin1String("ok"))
        return true;
    *error = !sonuc.isEmpty() ? QStringLiteral("VERİ TABANI DENETİMDEN GEÇMEDİ, DOSYA OLDUĞU GİBİ BIRAKILDI. "
                                               "SON YEDEĞİ GERİ YÜKLEYİN.\nTeknik bilgi: ") +
                                    sonuc
             : d.basarili() ? vthata::metin(db)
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

} // namespace

QString KlasorKisminiAl(const QString &path)
{
    const int son = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return son < 0 ? QString() : path.left(son + 1);
}

namespace vtbakim {

bool sikistir(const QString &path, const QString &password, QString *error)
{
    const QString kopya = KlasorKisminiAl(path) + QStringLiteral("Temp.mdb");
    if (QFile::exists(kopya) && !QFile::remove(kopya)) {
        *error = QStringLiteral("ESKİ SIKIŞTIRMA KOPYASI SİLİNEMEDİ. DOSYANIN İZİNLERİNİ DENETLEYİN.\nTeknik "
                                "bilgi: ") +
                 kopya;
        return false;
    }

    const vtdosyasi::Baglanti kaynak = vtdosyasi::ac(path, password, error);
    if (!kaynak)
        return false;
    const bool sifreli = !password.isEmpty();
    QStringList once;
    Baslik baslik;
    if (!sayimlar(kaynak.get(), &once, error) || !basligiOku(kaynak.get(), "main", sifreli, &baslik, error))
        return false;

    // 1. The compacted copy, keyed with the same password. The file's connection never
    //    creates files, so the copy starts as an empty file (an empty database). It is held
    //    until the compaction is over (the lock is dropped after the copy is removed).
    if (!ozeldosya::olustur(kopya, error))
        return false;
    const DosyaKilidi kilit(kopya);
    if (!calistir(kaynak.get(), "ATTACH DATABASE ? AS sikistirilmis KEY ?", {kopya, password}, error))
        return false;
    // The copy keeps the file's page size (whatever the file has), so backups of the file still
    // restore into it, and the header values the export leaves behind are set by hand.
    auto kopyaya = [&](const char *ad, qint64 deger) {
        const QByteArray sql = QByteArray("PRAGMA sikistirilmis.") + ad + " = " + QByteArray::number(deger);
        return calistir(kaynak.get(), sql.constData(), {}, error);
    };
    const bool aktarildi = kopyaya(sifreli ? "cipher_page_size" : "page_size", baslik.sayfa) &&
                           kopyaya("auto_vacuum", baslik.autoVacuum) &&
                           calistir(kaynak.get(), "SELECT sqlcipher_export('sikistirilmis')", {}, error) &&
                           kopyaya("user_version", baslik.userVersion) &&
                           kopyaya("application_id", baslik.applicationId);
    QString yoksay;
    calistir(kaynak.get(), "DETACH DATABASE sikistirilmis", {}, aktarildi ? error : &yoksay);
    bool tamam = aktarildi;
    // Every count and header value must match before the copy takes the file's place, and after.
    auto ayniMi = [&](sqlite3 *db, const QString &ne) {
        QStringList sonra;
        Baslik b;
        if (!saglam(db, error) || !sayimlar(db, &sonra, error) || !basligiOku(db, "main", sifreli, &b, error))
            return false;
        QString fark;
        if (sonra != once)
            fark = QStringLiteral("kayıt sayıları farklı");
        else if (!(b == baslik))
            fark = QStringLiteral("başlık ") + b.metin() + QStringLiteral(", dosyada ") + baslik.metin();
        if (fark.isEmpty())
            return true;
        *error = ne + QStringLiteral("\nTeknik bilgi: ") + fark;
        return false;
    };

    if (tamam)
        adim(QStringLiteral("kopyaYazildi"));
    // 2. The copy must open with the password, be sound and hold every row and header value.
    if (tamam) {
        const vtdosyasi::Baglanti yeni = vtdosyasi::ac(kopya, password, error);
        tamam =
            yeni && ayniMi(yeni.get(), QStringLiteral("SIKIŞTIRILMIŞ KOPYA VERİ TABANIYLA AYNI DEĞİL; VERİ "
                                                      "TABANI OLDUĞU GİBİ BIRAKILDI."));

        // 3. The copy's pages in place of the file's, in one write transaction of the file.
        if (tamam)
            tamam = vtdosyasi::tekAdimdaAktar(yeni.get(), kaynak.get(), error);
    }
    if (tamam)
        tamam = ayniMi(kaynak.get(), QStringLiteral("SIKIŞTIRILAN VERİ TABANI DENETİMDEN GEÇMEDİ; SON YEDEĞİ "
                                                    "GERİ YÜKLEYİN."));
    // The compacted pages sit in the write-ahead log until it is merged into the file: only then
    // does the file shrink, and the log is emptied rather than left to grow.
    if (tamam)
        tamam = vtdosyasi::gunluguBosalt(kaynak.get(), error);
    QFile::remove(kopya);
    for (const char *ek : kKopyaGunlukleri)
        QFile::remove(kopya + QLatin1String(ek));
    return tamam;
}

void artiklariTemizle(const QString &klasor)
{
    const QString kopya = KlasorKisminiAl(klasor + QLatin1Char('/')) + QStringLiteral("Temp.mdb");
    if (QFile::exists(kopya)) {
        const DosyaKilidi kilit(kopya);
        if (!kilit.held())
            return; // a compaction of another till is writing it
        QFile::remove(kopya);
    }
    // Without the copy its logs belong to nothing.
    for (const char *ek : kKopyaGunlukleri)
        QFile::remove(kopya + QLatin1String(ek));
}

void adimKancasiKoy(std::function<void(const QString &adim)> kanca)
{
    adimKancasi() = std::move(kanca);
}

} // namespace vtbakim

bool VeriTabaniniSikistir(const QString &path, const QString &password, QWidget *parent)
{
    QString hata;
    if (vtbakim::sikistir(path, password, &hata))
        return true;
    platform::box(parent, hata, QStringLiteral("HATA OLUŞTU"), platform::Icon::Warning);
    return false;
}
