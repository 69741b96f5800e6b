// A second process on a database file, as a second till or a dump tool would be: opens the file
// with its key (SQLCipher's default 1 KB pages, or the program's 4 KB pages when the file does not
// read with those), runs one query, prints the first column of its first row and closes the file.
// Usage: vt_ac_kapat FILE KEY [SQL]

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// The program's Turkish collation, as far as this process needs it: it only counts and lists.
int bayt(void *, int n1, const void *a, int n2, const void *b)
{
    const int n = n1 < n2 ? n1 : n2;
    const int fark = std::memcmp(a, b, std::size_t(n));
    return fark != 0 ? fark : n1 - n2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    sqlite3 *db = nullptr;
    int rc = SQLITE_NOTADB;
    for (const char *sayfa : {"", "PRAGMA cipher_page_size = 4096"}) {
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK && std::strlen(argv[2]) > 0)
            rc = sqlite3_key(db, argv[2], int(std::strlen(argv[2])));
        if (rc == SQLITE_OK && *sayfa && std::strlen(argv[2]) > 0)
            rc = sqlite3_exec(db, sayfa, nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(db, 5000);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_NOTADB)
            break;
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation(db, "TURKCE", SQLITE_UTF8, nullptr, bayt);
    sqlite3_stmt *st = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, argc > 3 ? argv[3] : "SELECT count(*) FROM sqlite_master", -1, &st,
                                nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char *text = sqlite3_column_text(st, 0);
            std::printf("%s\n", text ? reinterpret_cast<const char *>(text) : "");
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}
