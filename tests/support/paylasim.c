// paylasim: a library loaded before every other (LD_PRELOAD) that makes every folder behave as a
// network share may, for the tests of backups into such a folder.
//
//   PAYLASIM_YOK  what the share cannot do, separated by commas:
//                   noreplace  rename without replacing (renameat2 with RENAME_NOREPLACE fails with
//                              EINVAL, as NFS does)
//                   link       hard links (link and linkat fail with EPERM, as FAT and many SMB
//                              shares do)
//                   lock       locks on an unfinished archive (a file whose name ends in ".part"):
//                              fcntl's lock requests fail with ENOLCK, as a share without a lock
//                              service does
//   PAYLASIM_BAG  a file: another user of the share, the moment a program opens an unfinished
//                 archive by its name again (any open of a name ending in ".part" that does not
//                 create the file), puts a symbolic link to that file in its place
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static int yok(const char *ne)
{
    const char *liste = getenv("PAYLASIM_YOK");
    if (!liste)
        return 0;
    const size_t n = strlen(ne);
    for (const char *p = liste; *p;) {
        const char *son = strchr(p, ',');
        const size_t uzunluk = son ? (size_t)(son - p) : strlen(p);
        if (uzunluk == n && strncmp(p, ne, n) == 0)
            return 1;
        if (!son)
            break;
        p = son + 1;
    }
    return 0;
}

static int yarim(const char *yol)
{
    const size_t n = yol ? strlen(yol) : 0;
    return n > 5 && strcmp(yol + n - 5, ".part") == 0;
}

// The name an open is about to open again made a link to PAYLASIM_BAG.
static void bagla(const char *yol, int bayraklar)
{
    const char *hedef = getenv("PAYLASIM_BAG");
    if (!hedef || !yarim(yol) || (bayraklar & O_EXCL))
        return;
    struct stat st;
    if (lstat(yol, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    int (*sil)(const char *) = (int (*)(const char *))dlsym(RTLD_NEXT, "unlink");
    if (sil(yol) == 0)
        symlink(hedef, yol);
}

#define GERCEK(ad, donus, ...) ((donus(*)(__VA_ARGS__))dlsym(RTLD_NEXT, ad))

int renameat2(int fa, const char *a, int fb, const char *b, unsigned int bayraklar)
{
    if ((bayraklar & RENAME_NOREPLACE) && yok("noreplace")) {
        errno = EINVAL;
        return -1;
    }
    return GERCEK("renameat2", int, int, const char *, int, const char *, unsigned int)(fa, a, fb, b,
                                                                                        bayraklar);
}

int link(const char *a, const char *b)
{
    if (yok("link")) {
        errno = EPERM;
        return -1;
    }
    return GERCEK("link", int, const char *, const char *)(a, b);
}

int linkat(int fa, const char *a, int fb, const char *b, int bayraklar)
{
    if (yok("link")) {
        errno = EPERM;
        return -1;
    }
    return GERCEK("linkat", int, int, const char *, int, const char *, int)(fa, a, fb, b, bayraklar);
}

// Whether the descriptor is an unfinished archive's.
static int yarimTanimlayici(int fd)
{
    char bag[64], yol[4096];
    snprintf(bag, sizeof bag, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(bag, yol, sizeof yol - 1);
    if (n <= 0)
        return 0;
    yol[n] = '\0';
    return yarim(yol);
}

static int kilitIstegi(int komut)
{
    return komut == F_SETLK || komut == F_SETLKW || komut == F_OFD_SETLK || komut == F_OFD_SETLKW ||
           komut == F_GETLK || komut == F_OFD_GETLK;
}

#define FCNTL(ad)                                                                                            \
    int ad(int fd, int komut, ...)                                                                           \
    {                                                                                                        \
        va_list a;                                                                                           \
        va_start(a, komut);                                                                                  \
        void *arguman = va_arg(a, void *);                                                                   \
        va_end(a);                                                                                           \
        if (kilitIstegi(komut) && yok("lock") && yarimTanimlayici(fd)) {                                     \
            errno = ENOLCK;                                                                                  \
            return -1;                                                                                       \
        }                                                                                                    \
        return GERCEK(#ad, int, int, int, void *)(fd, komut, arguman);                                       \
    }

FCNTL(fcntl)
FCNTL(fcntl64)

#define ACAN(ad)                                                                                             \
    int ad(const char *p, int bayraklar, ...)                                                                \
    {                                                                                                        \
        mode_t kip = 0;                                                                                      \
        if ((bayraklar & O_CREAT) || (bayraklar & O_TMPFILE) == O_TMPFILE) {                                 \
            va_list a;                                                                                       \
            va_start(a, bayraklar);                                                                          \
            kip = va_arg(a, mode_t);                                                                         \
            va_end(a);                                                                                       \
        }                                                                                                    \
        bagla(p, bayraklar);                                                                                 \
        return GERCEK(#ad, int, const char *, int, mode_t)(p, bayraklar, kip);                               \
    }

ACAN(open)
ACAN(open64)

FILE *fopen(const char *p, const char *kip)
{
    bagla(p, 0);
    return GERCEK("fopen", FILE *, const char *, const char *)(p, kip);
}

FILE *fopen64(const char *p, const char *kip)
{
    bagla(p, 0);
    return GERCEK("fopen64", FILE *, const char *, const char *)(p, kip);
}
