// A loadable SQLite extension that gives any SQLCipher client (the sqlcipher shell above all)
// what the program's database expects of a connection: the collation TURKCE named by every
// text column, the Turkish LIKE, cdbl, datevalue, cdate, the sum over Turkish amounts and the
// exact amounts the customers' balances are kept and summed in (tutarno, tutarno_toplami).
//
//     sqlcipher data.pvx
//     sqlite> PRAGMA key = '<password>';
//     sqlite> PRAGMA cipher_page_size = 4096;
//     sqlite> .load ./velostra_sqlite
//     sqlite> SELECT count(*) FROM URUNLER;

#include "data/sqlfunctions.h"

#include <sqlcipher/sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <initializer_list>
#include <string>

namespace {

bool okunur(sqlite3 *db)
{
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The shell reads with SQLCipher's 1 KB pages unless told otherwise: a keyed file it cannot read
// that way is tried with the other size. A file that reads with neither keeps the size it had.
void sayfaBoyutunuBul(sqlite3 *db)
{
    if (okunur(db))
        return;
    std::string onceki = "1024";
    sqlite3_exec(
        db, "PRAGMA cipher_page_size",
        [](void *hedef, int, char **degerler, char **) {
            if (degerler[0])
                *static_cast<std::string *>(hedef) = degerler[0];
            return 0;
        },
        &onceki, nullptr);
    for (const char *boyut : {"4096", "1024"}) {
        sqlite3_exec(db, (std::string("PRAGMA cipher_page_size = ") + boyut).c_str(), nullptr, nullptr,
                     nullptr);
        if (okunur(db))
            return;
    }
    sqlite3_exec(db, ("PRAGMA cipher_page_size = " + onceki).c_str(), nullptr, nullptr, nullptr);
}

} // namespace

extern "C" {

// The host may be any SQLite program (the sqlcipher shell, Python's sqlite3 over the system's
// SQLite): every call goes through the routines it hands over, never through a library this
// module would bring along.
__attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3 *db, char **error,
                                                                  const sqlite3_api_routines *api)
{
    SQLITE_EXTENSION_INIT2(api);
    if (sqlfunctions::registerAll(db)) {
        sayfaBoyutunuBul(db);
        return SQLITE_OK;
    }
    if (error)
        *error = sqlite3_mprintf("%s", "velostra_sqlite: registering the functions failed");
    return SQLITE_ERROR;
}
}
