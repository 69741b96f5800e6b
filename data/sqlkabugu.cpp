// A loadable SQLite extension that gives any SQLCipher client (the sqlcipher shell above all)
// what the program's database expects of a connection: the collation TURKCE named by every
// text column, the Turkish LIKE, cdbl, datevalue, cdate and the sum over Turkish amounts.
//
//     sqlcipher data.pvx
//     sqlite> PRAGMA key = '<password>';
//     sqlite> PRAGMA cipher_page_size = 4096;
//     sqlite> .load ./velostra_sqlite
//     sqlite> SELECT count(*) FROM URUNLER;

#include "data/sqlfunctions.h"

#include <sqlcipher/sqlite3.h>

extern "C" {

// The client and this module share the one SQLCipher library of the system, so the functions
// register through it directly.
__attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3 *db, char **error, const void *)
{
    if (sqlfunctions::registerAll(db))
        return SQLITE_OK;
    if (error)
        *error = sqlite3_mprintf("%s", "velostra_sqlite: registering the functions failed");
    return SQLITE_ERROR;
}
}
