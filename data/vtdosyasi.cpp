#include "data/vtdosyasi.h"

#include "common/ozeldosya.h"
#include "common/settings.h"
#include "data/parola.h"
#include "data/sqlfunctions.h"
#include "data/vthatasi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sqlcipher/sqlite3.h>

namespace vtdosyasi {

namespace {

constexpr int kAdim = 256; // pages per backup step

QString hataMetni(sqlite3 *db, int rc)
{
    return vthata::metin(
        db && sqlite3_errcode(db) == rc ? sqlite3_extended_errcode(db) : rc,
        QString::fromUtf8(db && sqlite3_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

bool calistir(sqlite3 *db, const QByteArray &sql, QString *neden)
{
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && neden)
        *neden = hataMetni(db, rc);
    return rc == SQLITE_OK;
}

// The first column of the first row, as text.
QString tekDeger(sqlite3 *db, const char *sql, int *rc)
{
    sqlite3_stmt *st = nullptr;
    QString deger;
    *rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(st);
        if (*rc == SQLITE_ROW) {
            deger = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            *rc = SQLITE_OK;
        } else if (*rc == SQLITE_DONE) {
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return deger;
}

// SQLCipher 3's derivation of a file's key from its password: PBKDF2-HMAC-SHA1, 64,000 rounds,
// 32 bytes, salted with the file's first 16 bytes.
constexpr int TuzBoyu = 16;
constexpr int AnahtarBoyu = 32;
constexpr int TuretmeTuru = 64000;

// Keys derived in this process and proven on a file, by password and salt, and how many were
// derived: a backup opens its connections on a thread of its own while the windows' thread opens
// theirs, so both are read and written under the mutex.
struct Turetilenler
{
    QMutex kilit;
    QHash<QByteArray, QByteArray> anahtarlar;
    int sayi = 0;
};

Turetilenler &turetilenler()
{
    static Turetilenler t;
    return t;
}

// The file's salt: its first 16 bytes, read through the connection's own descriptor (another
// descriptor of the file would take the process's locks with it when it closed). Empty for a
// new or empty file.
QByteArray dosyaTuzu(sqlite3 *db)
{
    sqlite3_file *dosya = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &dosya) != SQLITE_OK || !dosya ||
        !dosya->pMethods)
        return {};
    QByteArray tuz(TuzBoyu, '\0');
    if (dosya->pMethods->xRead(dosya, tuz.data(), TuzBoyu, 0) != SQLITE_OK)
        return {};
    return tuz;
}

// The key SQLCipher takes without deriving it: x'<key><salt>' in hexadecimal.
QByteArray hamAnahtarMetni(const QByteArray &anahtar, const QByteArray &tuz)
{
    return "x'" + anahtar.toHex() + tuz.toHex() + "'";
}

// One try at one page size with one key (a password, or a raw key in its x'...' form).
int dene(const QByteArray &yol, const QByteArray &anahtar, int flags, int sayfa, sqlite3 **out)
{
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(yol.constData(), &db, flags, nullptr);
    // A file this process may not write is opened by the engine for reading alone. Nothing of the
    // program's runs on such a file, and its first read would leave the log files beside it
    // unwritable too, so that the file, once writable again, would still not open.
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(db, "main") == 1)
        rc = SQLITE_READONLY;
    if (rc == SQLITE_OK && !anahtar.isEmpty())
        rc = sqlite3_key(db, anahtar.constData(), anahtar.size());
    if (rc == SQLITE_OK && !anahtar.isEmpty())
        rc =
            sqlite3_exec(db, QByteArray("PRAGMA cipher_page_size = " + QByteArray::number(sayfa)).constData(),
                         nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, settings::databaseBusyTimeoutMs());
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    *out = db;
    return rc;
}

// The salt of an existing file, through a connection of its own that reads nothing else.
QByteArray tuzOku(const QByteArray &yol)
{
    sqlite3 *db = nullptr;
    QByteArray tuz;
    if (sqlite3_open_v2(yol.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK)
        tuz = dosyaTuzu(db);
    sqlite3_close_v2(db);
    return tuz;
}

} // namespace

sqlite3 *sifreliAc(const QString &yol, const QString &anahtar, bool olustur, QString *neden, int sayfa)
{
    const QByteArray dosya = QFile::encodeName(yol);
    const QByteArray parola = anahtar.toUtf8();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (olustur ? SQLITE_OPEN_CREATE : 0);
    const bool bos = !QFile::exists(yol) || QFile(yol).size() == 0;
    // The page size asked for; else the program's, and for an existing keyed file also the other
    // (and every other size the engine reads, when asked for). Only the key derived once is tried
    // with those: the password itself costs a derivation a try.
    QList<int> sayfalar{sayfa > 0 ? sayfa : SayfaBoyutu};
    if (sayfa <= 0 && !bos && !parola.isEmpty())
        sayfalar.append(DigerSayfaBoyutu);
    QList<int> ham = sayfalar;
    if (sayfa == HerSayfaBoyutu && !bos && !parola.isEmpty())
        for (int boyut = EnKucukSayfaBoyutu; boyut <= EnBuyukSayfaBoyutu; boyut *= 2)
            if (!ham.contains(boyut))
                ham.append(boyut);
    sqlite3 *db = nullptr;
    int rc = SQLITE_NOTADB;
    const auto her = [&](const QByteArray &k, int ilkFlags, const QList<int> &boyutlar) {
        for (int i = 0; i < boyutlar.size(); ++i) {
            sqlite3_close_v2(db);
            rc = dene(dosya, k, i == 0 ? ilkFlags : ilkFlags & ~SQLITE_OPEN_CREATE, boyutlar[i], &db);
            if (rc != SQLITE_NOTADB)
                return;
        }
    };
    // An existing keyed file: the key derived once in this process for its password and salt.
    const QByteArray tuz = !bos && !parola.isEmpty() ? tuzOku(dosya) : QByteArray();
    if (tuz.size() == TuzBoyu) {
        const QByteArray ad = parola + '\0' + tuz;
        Turetilenler &t = turetilenler();
        QByteArray turetilen;
        {
            const QMutexLocker kilit(&t.kilit);
            turetilen = t.anahtarlar.value(ad);
            if (turetilen.isEmpty())
                ++t.sayi;
        }
        if (turetilen.isEmpty())
            turetilen = pbkdf2(QCryptographicHash::Sha1, parola, tuz, TuretmeTuru, AnahtarBoyu);
        her(hamAnahtarMetni(turetilen, tuz), flags & ~SQLITE_OPEN_CREATE, ham);
        if (rc == SQLITE_OK) {
            const QMutexLocker kilit(&t.kilit);
            t.anahtarlar.insert(ad, turetilen);
        }
    }
    // A new file, one without a key, or one whose key is made otherwise: the password itself.
    if (rc == SQLITE_NOTADB)
        her(parola, flags, sayfalar);
    if (rc == SQLITE_OK)
        return db;
    if (neden)
        *neden = hataMetni(db, rc);
    sqlite3_close_v2(db);
    return nullptr;
}

int turetmeSayisi()
{
    const QMutexLocker kilit(&turetilenler().kilit);
    return turetilenler().sayi;
}

int sayfaBoyutu(sqlite3 *db)
{
    int rc = SQLITE_OK;
    // A keyed file's pages are its cipher pages: the engine lays them out at that size.
    return tekDeger(db, "PRAGMA main.page_size", &rc).toInt();
}

void Kapatici::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

Baglanti ac(const QString &yol, const QString &anahtar, QString *neden, int sayfa)
{
    Baglanti db(sifreliAc(yol, anahtar, false, neden, sayfa));
    // The schema's own collations and functions, which its indexes need.
    if (db && !sqlfunctions::registerAll(db.get())) {
        if (neden)
            *neden = hataMetni(db.get(), SQLITE_ERROR);
        return nullptr;
    }
    return db;
}

sqlite3 *programBaglantisi(const QString &yol, const QString &anahtar, QString *neden)
{
    QString hata;
    sqlite3 *db = sifreliAc(yol, anahtar, false, &hata);
    int rc = db ? SQLITE_OK : SQLITE_CANTOPEN;
    // An empty file is no database of the program either: it is left as it is, never turned
    // into one by the journal mode below.
    bool bos = false;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(
            db, "PRAGMA page_count",
            [](void *bosMu, int, char **degerler, char **) {
                *static_cast<bool *>(bosMu) = !degerler[0] || QByteArray(degerler[0]) == "0";
                return 0;
            },
            &bos, nullptr);
    if (rc == SQLITE_OK && bos) {
        hata = QStringLiteral("Dosya bir veri tabanı değil.");
        rc = SQLITE_NOTADB;
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // The default page cache (2 MB) holds less than a month of sale lines, so a report run
    // again read and decrypted every page again. Up to 32 MB of pages stay with the
    // connection, taken only as pages are read: a month's reports are served from memory
    // the second time.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !sqlfunctions::registerAll(db))
        rc = SQLITE_ERROR;
    if (rc == SQLITE_OK)
        return db;
    if (neden)
        *neden = db ? vthata::metin(rc, hata.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db)) : hata)
                    : vthata::metin(0, hata);
    sqlite3_close_v2(db);
    return nullptr;
}

namespace {

// A copy of kaynak's pages into hedef begun; null with the reason. The engine's copy cannot
// change the page size of a keyed file or of one in WAL mode (it fails, or worse), so databases
// of two page sizes are refused before it starts.
sqlite3_backup *aktarmaBaslat(sqlite3 *kaynak, sqlite3 *hedef, QString *neden)
{
    const int kaynakSayfa = sayfaBoyutu(kaynak);
    const int hedefSayfa = sayfaBoyutu(hedef);
    if (kaynakSayfa <= 0 || hedefSayfa <= 0 || kaynakSayfa != hedefSayfa) {
        if (neden)
            *neden = QStringLiteral("Veri tabanlarının sayfa boyutları farklı (%1 ve %2 bayt); sayfalar "
                                    "birinden ötekine aktarılamaz.")
                         .arg(kaynakSayfa)
                         .arg(hedefSayfa);
        return nullptr;
    }
    sqlite3_backup *yedek = sqlite3_backup_init(hedef, "main", kaynak, "main");
    if (!yedek && neden)
        *neden = vthata::metin(hedef);
    return yedek;
}

// Ends the copy after its last step gave rc: true when every page is in place.
bool aktarmaBitir(sqlite3_backup *yedek, int rc, sqlite3 *hedef, QString *neden)
{
    const int son = sqlite3_backup_finish(yedek);
    if (rc == SQLITE_DONE && son == SQLITE_OK)
        return true;
    if (neden)
        *neden = hataMetni(hedef, rc == SQLITE_DONE ? son : rc);
    return false;
}

} // namespace

bool aktar(sqlite3 *kaynak, sqlite3 *hedef, QString *neden, const std::function<void()> &adimda)
{
    sqlite3_backup *yedek = aktarmaBaslat(kaynak, hedef, neden);
    if (!yedek)
        return false;
    int rc;
    while ((rc = sqlite3_backup_step(yedek, kAdim)) == SQLITE_OK || rc == SQLITE_BUSY ||
           rc == SQLITE_LOCKED) {
        if (rc != SQLITE_OK)
            sqlite3_sleep(20);
        else if (adimda)
            adimda();
    }
    return aktarmaBitir(yedek, rc, hedef, neden);
}

bool tekAdimdaAktar(sqlite3 *kaynak, sqlite3 *hedef, QString *neden,
                    const std::function<bool(QString *neden)> &kilitAlininca)
{
    sqlite3_backup *yedek = aktarmaBaslat(kaynak, hedef, neden);
    if (!yedek)
        return false;
    // A step of no pages takes the locks and copies nothing; hedef stays locked until the end.
    int rc = sqlite3_backup_step(yedek, 0);
    if (rc == SQLITE_OK && kilitAlininca && !kilitAlininca(neden)) {
        sqlite3_backup_finish(yedek);
        return false;
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_backup_step(yedek, -1);
    return aktarmaBitir(yedek, rc, hedef, neden);
}

namespace {

// The pages of kaynak as they are at one moment put in hedef: a read transaction of kaynak is
// opened first (and a read made, which is what starts it) and held across every step, so the
// engine copies that snapshot to its end instead of starting over whenever another connection
// commits between two steps.
bool anliginiAktar(sqlite3 *kaynak, sqlite3 *hedef, QString *neden, const Ilerleme &ilerleme)
{
    int rc = SQLITE_OK;
    if (!calistir(kaynak, "BEGIN", neden))
        return false;
    tekDeger(kaynak, "SELECT count(*) FROM sqlite_master", &rc);
    if (rc != SQLITE_OK) {
        if (neden)
            *neden = hataMetni(kaynak, rc);
        sqlite3_exec(kaynak, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    sqlite3_backup *yedek = aktarmaBaslat(kaynak, hedef, neden);
    bool tamam = false;
    if (yedek) {
        while ((rc = sqlite3_backup_step(yedek, kAdim)) == SQLITE_OK || rc == SQLITE_BUSY ||
               rc == SQLITE_LOCKED) {
            if (rc != SQLITE_OK)
                sqlite3_sleep(20);
            else if (ilerleme)
                ilerleme(sqlite3_backup_pagecount(yedek) - sqlite3_backup_remaining(yedek),
                         sqlite3_backup_pagecount(yedek));
        }
        if (rc == SQLITE_DONE && ilerleme)
            ilerleme(sqlite3_backup_pagecount(yedek), sqlite3_backup_pagecount(yedek));
        tamam = aktarmaBitir(yedek, rc, hedef, neden);
    }
    sqlite3_exec(kaynak, "ROLLBACK", nullptr, nullptr, nullptr);
    return tamam;
}

} // namespace

bool kopyala(const QString &kaynak, const QString &anahtar, const QString &hedef, QString *neden,
             const Ilerleme &ilerleme)
{
    Baglanti k = ac(kaynak, anahtar, neden);
    if (!k)
        return false;
    if (!ozeldosya::olustur(hedef, neden))
        return false;
    // The new file is empty: keyed like the source and with its page size, it takes its pages.
    // A file without a key is given the size before its first page is written (the report data
    // file keeps whatever size it was made with).
    const int sayfa = sayfaBoyutu(k.get());
    Baglanti h(sifreliAc(hedef, anahtar, false, neden, anahtar.isEmpty() ? 0 : sayfa));
    const bool tamam =
        h &&
        (!anahtar.isEmpty() ||
         calistir(h.get(), QByteArray("PRAGMA main.page_size = ") + QByteArray::number(sayfa), neden)) &&
        anliginiAktar(k.get(), h.get(), neden, ilerleme);
    h.reset();
    if (!tamam)
        QFile::remove(hedef);
    return tamam;
}

bool yenidenYaz(sqlite3 *kaynak, const QString &hedef, const QString &anahtar, int sayfa, QString *neden,
                const std::function<void()> &yazarken)
{
    // The header values of the source, to be set on the new file.
    int rc = SQLITE_OK;
    qint64 degerler[3];
    const char *const adlar[3] = {"auto_vacuum", "user_version", "application_id"};
    for (int i = 0; i < 3 && rc == SQLITE_OK; ++i)
        degerler[i] =
            tekDeger(kaynak, QByteArray(QByteArray("PRAGMA main.") + adlar[i]).constData(), &rc).toLongLong();
    auto yeniye = [&](int i) {
        return calistir(kaynak,
                        QByteArray("PRAGMA yeniden.") + adlar[i] + " = " + QByteArray::number(degerler[i]),
                        neden);
    };
    sqlite3_stmt *st = nullptr;
    const QByteArray yol = QFile::encodeName(hedef);
    const QByteArray k = anahtar.toUtf8();
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(kaynak, "ATTACH DATABASE ? AS yeniden KEY ?", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(st, 1, yol.constData(), yol.size(), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(st, 2, k.constData(), k.size(), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK && sqlite3_step(st) != SQLITE_DONE)
        rc = sqlite3_errcode(kaynak);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        if (neden)
            *neden = hataMetni(kaynak, rc);
        return false;
    }

    // Told once, when the rows are being written.
    struct Bildirim
    {
        const std::function<void()> *yazarken;
        bool bildirildi = false;
    } bildirim{&yazarken};
    auto disaAktar = [&] {
        sqlite3_progress_handler(
            kaynak, 1000,
            [](void *veri) {
                auto *b = static_cast<Bildirim *>(veri);
                if (!b->bildirildi && *b->yazarken) {
                    b->bildirildi = true;
                    (*b->yazarken)();
                }
                return 0;
            },
            &bildirim);
        const bool aktarildi = calistir(kaynak, "SELECT sqlcipher_export('yeniden')", neden);
        sqlite3_progress_handler(kaynak, 0, nullptr, nullptr);
        return aktarildi;
    };
    // The page size and the way free pages are given back before the first page is written.
    const bool tamam = calistir(kaynak,
                                QByteArray(anahtar.isEmpty() ? "PRAGMA yeniden.page_size = "
                                                             : "PRAGMA yeniden.cipher_page_size = ") +
                                    QByteArray::number(sayfa),
                                neden) &&
                       yeniye(0) && calistir(kaynak, "PRAGMA yeniden.journal_mode = OFF", neden) &&
                       calistir(kaynak, "PRAGMA yeniden.synchronous = OFF", neden) &&
                       calistir(kaynak, "BEGIN", neden) && disaAktar() && yeniye(1) && yeniye(2) &&
                       calistir(kaynak, "COMMIT", neden);
    if (!tamam)
        sqlite3_exec(kaynak, "ROLLBACK", nullptr, nullptr, nullptr);
    QString ayrilma;
    const bool ayrildi = calistir(kaynak, "DETACH DATABASE yeniden", &ayrilma);
    if (tamam && !ayrildi && neden)
        *neden = ayrilma;
    return tamam && ayrildi;
}

bool sayfaBoyutunuDegistir(const QString &yol, const QString &anahtar, int sayfa, QString *neden)
{
    const QString yeni = yol + QStringLiteral(".sayfa");
    {
        Baglanti db = ac(yol, anahtar, neden, HerSayfaBoyutu);
        if (!db)
            return false;
        if (sayfaBoyutu(db.get()) == sayfa)
            return true;
        QFile::remove(yeni);
        if (!ozeldosya::olustur(yeni, neden) || !yenidenYaz(db.get(), yeni, anahtar, sayfa, neden)) {
            QFile::remove(yeni);
            return false;
        }
    }
    // What the logs held is in the new file; left beside it they would be read as its own.
    for (const char *ek : {"-wal", "-shm", "-journal"})
        QFile::remove(yol + QLatin1String(ek));
    if (::rename(QFile::encodeName(yeni).constData(), QFile::encodeName(yol).constData()) != 0) {
        if (neden)
            *neden = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(yeni);
        return false;
    }
    return true;
}

bool saglam(sqlite3 *db, QString *neden)
{
    int rc = SQLITE_OK;
    const QString sonuc = tekDeger(db, "PRAGMA integrity_check", &rc);
    if (rc == SQLITE_OK && sonuc == QLatin1String("ok"))
        return true;
    if (neden)
        *neden = rc != SQLITE_OK ? hataMetni(db, rc) : sonuc;
    return false;
}

bool tablolarVar(sqlite3 *db, const QStringList &tablolar, QString *neden)
{
    for (const QString &tablo : tablolar) {
        sqlite3_stmt *st = nullptr;
        int rc = sqlite3_prepare_v2(
            db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", -1, &st,
            nullptr);
        const QByteArray ad = tablo.toUtf8();
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(st, 1, ad.constData(), ad.size(), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) {
            if (neden)
                *neden = rc == SQLITE_DONE ? QStringLiteral("Tablo yok: ") + tablo : hataMetni(db, rc);
            return false;
        }
    }
    return true;
}

bool gunluguBosalt(sqlite3 *db, QString *neden)
{
    int log = 0, aktarilan = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &aktarilan);
    if (rc == SQLITE_OK)
        return true;
    if (neden)
        *neden = hataMetni(db, rc);
    return false;
}

qint32 isaret(sqlite3 *db)
{
    int rc = SQLITE_OK;
    return tekDeger(db, "PRAGMA application_id", &rc).toInt();
}

bool isaretKoy(sqlite3 *db, qint32 deger, QString *neden)
{
    return calistir(db, "PRAGMA application_id = " + QByteArray::number(deger), neden);
}

} // namespace vtdosyasi
