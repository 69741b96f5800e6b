#include "common/bellekblogu.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace bellekblogu {

namespace {

// The size of a large page: blocks are mapped in whole large pages.
constexpr size_t BuyukSayfa = size_t(2) << 20;

// The whole pages inside a range, as madvise takes them; false when there is none (unused where
// the system cannot give pages ahead).
[[maybe_unused]] bool sayfalar(const void *blok, size_t boy, void **bas, size_t *uzunluk)
{
    const auto sayfa = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t ilk = (reinterpret_cast<uintptr_t>(blok) + sayfa - 1) & ~(sayfa - 1);
    const uintptr_t son = (reinterpret_cast<uintptr_t>(blok) + boy) & ~(sayfa - 1);
    if (son <= ilk)
        return false;
    *bas = reinterpret_cast<void *>(ilk);
    *uzunluk = son - ilk;
    return true;
}

} // namespace

void sayfalariHazirla(const void *blok, size_t boy)
{
#ifdef MADV_POPULATE_WRITE
    void *bas;
    size_t uzunluk;
    if (sayfalar(blok, boy, &bas, &uzunluk))
        madvise(bas, uzunluk, MADV_POPULATE_WRITE);
#else
    (void)blok;
    (void)boy;
#endif
}

size_t alan(size_t boy)
{
    return (boy + BuyukSayfa - 1) & ~(BuyukSayfa - 1);
}

void *esle(size_t boy)
{
    void *blok = mmap(nullptr, alan(boy), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (blok == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(blok, alan(boy), MADV_HUGEPAGE);
#endif
    return blok;
}

void *buyut(void *blok, size_t eskiBoy, size_t yeniBoy)
{
    // The mapping keeps its request for large pages as it grows.
    void *yeni = mremap(blok, alan(eskiBoy), alan(yeniBoy), MREMAP_MAYMOVE);
    return yeni == MAP_FAILED ? nullptr : yeni;
}

void birak(void *blok, size_t boy)
{
    if (blok)
        munmap(blok, alan(boy));
}

} // namespace bellekblogu
