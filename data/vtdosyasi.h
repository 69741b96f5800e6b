#pragma once

// Whole-file work on the program's database files, done through SQLite only. SQLite's locks
// are POSIX locks, which the process loses as soon as any descriptor of the file is closed: a
// file of a database that may have a connection open is never read or written by other means.
//
// Files the program creates use SayfaBoyutu cipher pages; a file with the other size (1 KB or
// 4 KB) opens just the same. The page size is not stored readable in an encrypted file, so an
// existing file is tried with SayfaBoyutu first and then with the other size (and, where asked
// for, with every other size the engine reads).
//
// A password becomes the file's key through a deliberately slow derivation (SQLCipher's
// PBKDF2, tens of milliseconds). The process derives it once per password and file salt and
// opens every further connection with that raw key and the file's own salt, which SQLCipher
// takes as it is: the file stays exactly as it was.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct sqlite3;

namespace vtdosyasi {

// The cipher page size of the files the program creates: 4 KB, a quarter of the pages to read
// and decrypt of SQLCipher's default 1 KB, which files made earlier keep.
constexpr int SayfaBoyutu = 4096;
// The other page size a file may have.
constexpr int DigerSayfaBoyutu = 1024;
// For sifreliAc and ac: every cipher page size the engine reads (1 to 64 KB), the program's two
// first. A file that comes from elsewhere (an archive) may have any of them.
constexpr int HerSayfaBoyutu = -1;
constexpr int EnKucukSayfaBoyutu = 1024;
constexpr int EnBuyukSayfaBoyutu = 65536;

// Opens the file (creating it only when olustur is true) with its key ("" for a plain file) and
// reads its schema once, so a wrong key or a foreign file fails here. sayfa 0 chooses the page
// size as above (SayfaBoyutu for a new or empty file), HerSayfaBoyutu tries every size the
// engine reads; another value is used as it is. The
// connection has a busy timeout of `Veritabani/KilitBeklemeMs` (five seconds) and no function of the program
// registered. Null on failure, with the reason in *neden.
sqlite3 *sifreliAc(const QString &yol, const QString &anahtar, bool olustur, QString *neden, int sayfa = 0);

// How many keys this process has derived from a password (for tests and benchmarks).
int turetmeSayisi();

// The page size the connection reads its main file with: for a keyed file its cipher page size.
int sayfaBoyutu(sqlite3 *db);

struct Kapatici
{
    void operator()(sqlite3 *db) const;
};
using Baglanti = std::unique_ptr<sqlite3, Kapatici>;

// Opens an existing database file (never creating one) with its key ("" for a file without one)
// and reads its schema, so a wrong key or a foreign file fails here; sayfa as for sifreliAc. Null
// with the reason.
Baglanti ac(const QString &yol, const QString &anahtar, QString *neden, int sayfa = 0);

// A connection as the program's windows hold one: the file opened as sifreliAc does (never
// created), refused when it is empty (no database), in WAL mode, with a page cache of up to
// 32 MB and the program's SQL functions and collation. Every connection of the data-access
// control is made here, and so is every baseline of the benchmarks. Null with the reason.
sqlite3 *programBaglantisi(const QString &yol, const QString &anahtar, QString *neden);

// How far a copy has got: pages copied of the pages to copy. It runs on the thread of the copy.
using Ilerleme = std::function<void(qint64 yapilan, qint64 toplam)>;

// The committed state of a database, its log included, copied into a new file readable by
// the owner alone (an existing hedef is refused). The copy is of one moment: it holds a read
// transaction on kaynak from its first page to its last, so what other connections commit
// meanwhile (in WAL they go on writing beside it) is neither in the copy nor makes it start over.
// The connections it opens stay on the calling thread, which may be any one.
bool kopyala(const QString &kaynak, const QString &anahtar, const QString &hedef, QString *neden,
             const Ilerleme &ilerleme = {});

// Puts the pages of one open database in place of another's, in one write transaction of
// hedef. adimda runs after each step of a few hundred pages (tests stop the process there). The
// engine copies pages only between databases of one page size: others are refused, with the
// reason, before anything is written (yenidenYaz makes a file of the page size first).
bool aktar(sqlite3 *kaynak, sqlite3 *hedef, QString *neden, const std::function<void()> &adimda = {});

// The same in one step. kilitAlininca runs once hedef's write lock is held (waiting for it as
// long as the busy timeout) and before any page is written; when it returns false (its reason in
// *neden) hedef is left as it was.
bool tekAdimdaAktar(sqlite3 *kaynak, sqlite3 *hedef, QString *neden,
                    const std::function<bool(QString *neden)> &kilitAlininca = {});

// The whole of kaynak's main database written into the file hedef, which exists and is empty,
// with the page size sayfa and keyed with anahtar ("" for none): its tables, indexes and rows by
// sqlcipher_export, and the header values the export leaves behind (user_version,
// application_id, auto_vacuum) set by hand. The file is written in one transaction without a
// journal or syncs of its own: one cut off halfway is never to be used. yazarken runs once while
// the rows are being written (tests stop the process there).
bool yenidenYaz(sqlite3 *kaynak, const QString &hedef, const QString &anahtar, int sayfa, QString *neden,
                const std::function<void()> &yazarken = {});

// The database file (no connection open on it, of any page size the engine reads) written again
// with the page size when it has another: the new file takes its name, its logs (merged into it)
// are removed. False with the reason when it could not be done; the file is then as it was.
bool sayfaBoyutunuDegistir(const QString &yol, const QString &anahtar, int sayfa, QString *neden);

// PRAGMA integrity_check says "ok".
bool saglam(sqlite3 *db, QString *neden);
// Every one of the tables exists in the database (names compared without regard to case).
bool tablolarVar(sqlite3 *db, const QStringList &tablolar, QString *neden);
// Merges the write-ahead log into the file and empties it.
bool gunluguBosalt(sqlite3 *db, QString *neden);

// PRAGMA application_id, which nothing else uses: a restore marks the database it installs.
qint32 isaret(sqlite3 *db);
bool isaretKoy(sqlite3 *db, qint32 deger, QString *neden);

} // namespace vtdosyasi
