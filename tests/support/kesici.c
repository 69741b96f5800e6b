// kesici: a library loaded before every other (LD_PRELOAD) that kills its process with SIGKILL just
// before the Nth call of the file operations named, as a power cut or kill -9 would stop it. The
// crash tests of the maintenance steps run a step with N = 1, 2, 3 ... until it ends by itself,
// and after each kill start the program and compare the folder with the states before and after.
//
//   KESICI_CAGRILAR  the operations counted, separated by commas: rename, renameat, renameat2,
//                    unlink, unlinkat, rmdir, ftruncate, fsync, fdatasync, write, and olustur
//                    (every open that may create its file, and every mkdir)
//   KESICI_SIRA      N: the call (of all those counted together) before which the process dies
//
// The database engine's own calls are counted too. Without both variables nothing is counted.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static long sayac;

static int sayilir(const char *tur)
{
    const char *liste = getenv("KESICI_CAGRILAR");
    if (!liste)
        return 0;
    const size_t n = strlen(tur);
    for (const char *p = liste; *p;) {
        const char *son = strchr(p, ',');
        const size_t uzunluk = son ? (size_t)(son - p) : strlen(p);
        if (uzunluk == n && strncmp(p, tur, n) == 0)
            return 1;
        if (!son)
            break;
        p = son + 1;
    }
    return 0;
}

static void belki_oldur(const char *tur)
{
    const char *sira = getenv("KESICI_SIRA");
    if (sira && sayilir(tur) && ++sayac == atol(sira))
        kill(getpid(), SIGKILL);
}

#define GERCEK(ad, donus, ...) ((donus(*)(__VA_ARGS__))dlsym(RTLD_NEXT, ad))

int rename(const char *a, const char *b)
{
    belki_oldur("rename");
    return GERCEK("rename", int, const char *, const char *)(a, b);
}

int renameat(int fa, const char *a, int fb, const char *b)
{
    belki_oldur("renameat");
    return GERCEK("renameat", int, int, const char *, int, const char *)(fa, a, fb, b);
}

int renameat2(int fa, const char *a, int fb, const char *b, unsigned int bayraklar)
{
    belki_oldur("renameat2");
    return GERCEK("renameat2", int, int, const char *, int, const char *, unsigned int)(fa, a, fb, b,
                                                                                        bayraklar);
}

int unlink(const char *p)
{
    belki_oldur("unlink");
    return GERCEK("unlink", int, const char *)(p);
}

int unlinkat(int fd, const char *p, int bayraklar)
{
    belki_oldur("unlinkat");
    return GERCEK("unlinkat", int, int, const char *, int)(fd, p, bayraklar);
}

int rmdir(const char *p)
{
    belki_oldur("rmdir");
    return GERCEK("rmdir", int, const char *)(p);
}

int ftruncate(int fd, off_t boy)
{
    belki_oldur("ftruncate");
    return GERCEK("ftruncate", int, int, off_t)(fd, boy);
}

int fsync(int fd)
{
    belki_oldur("fsync");
    return GERCEK("fsync", int, int)(fd);
}

int fdatasync(int fd)
{
    belki_oldur("fdatasync");
    return GERCEK("fdatasync", int, int)(fd);
}

ssize_t write(int fd, const void *veri, size_t n)
{
    belki_oldur("write");
    return GERCEK("write", ssize_t, int, const void *, size_t)(fd, veri, n);
}

// An open that may create its file: O_CREAT (or O_TMPFILE) carries a mode, read into kip.
#define OLUSTURAN(bayraklar) (((bayraklar)&O_CREAT) != 0 || ((bayraklar)&O_TMPFILE) == O_TMPFILE)
#define KIP_AL(bayraklar, kip)                                                                               \
    if (OLUSTURAN(bayraklar)) {                                                                              \
        va_list a;                                                                                           \
        va_start(a, bayraklar);                                                                              \
        kip = va_arg(a, mode_t);                                                                             \
        va_end(a);                                                                                           \
        belki_oldur("olustur");                                                                              \
    }

#define ACAN(ad)                                                                                             \
    int ad(const char *p, int bayraklar, ...)                                                                \
    {                                                                                                        \
        mode_t kip = 0;                                                                                      \
        KIP_AL(bayraklar, kip)                                                                               \
        return GERCEK(#ad, int, const char *, int, mode_t)(p, bayraklar, kip);                               \
    }

#define ACAN_AT(ad)                                                                                          \
    int ad(int fd, const char *p, int bayraklar, ...)                                                        \
    {                                                                                                        \
        mode_t kip = 0;                                                                                      \
        KIP_AL(bayraklar, kip)                                                                               \
        return GERCEK(#ad, int, int, const char *, int, mode_t)(fd, p, bayraklar, kip);                      \
    }

ACAN(open)
ACAN(open64)
ACAN_AT(openat)
ACAN_AT(openat64)

int creat(const char *p, mode_t kip)
{
    belki_oldur("olustur");
    return GERCEK("creat", int, const char *, mode_t)(p, kip);
}

int mkdir(const char *p, mode_t kip)
{
    belki_oldur("olustur");
    return GERCEK("mkdir", int, const char *, mode_t)(p, kip);
}

int mkdirat(int fd, const char *p, mode_t kip)
{
    belki_oldur("olustur");
    return GERCEK("mkdirat", int, int, const char *, mode_t)(fd, p, kip);
}
