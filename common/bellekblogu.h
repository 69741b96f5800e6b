#pragma once

// Memory for large blocks written once and then read (a record set of a million rows, the
// search panel's texts). A fresh page of memory is paid for at its first write: one page fault
// per 4 KB page, and on a virtual machine each fault costs more than the copy it interrupts
// (reading a million products wrote 150 MB, some 38,000 faults, a third of the reading's time).
// Where the system cannot do what is asked here, the pages come as they are written, as before.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

namespace bellekblogu {

// Gives a block about to be written its memory pages in one call instead of one fault per page
// (the whole pages inside the range; the memory must be the caller's).
void sayfalariHazirla(const void *blok, size_t boy);

// A block mapped on its own for a large block that grows: in 2 MB pages where the system gives
// them (a few hundred faults for 150 MB instead of tens of thousands), grown by remapping its
// pages, never by copying them, and given back to the system whole by birak. boy is rounded up
// to whole pages (alan gives the size actually had). Null when the memory cannot be had.
void *esle(size_t boy);
// The block of esle with room for yeniBoy bytes (rounded as by esle), perhaps at another
// address; the first eskiBoy bytes are kept. Null when the memory cannot be had: the block is
// then as it was.
void *buyut(void *blok, size_t eskiBoy, size_t yeniBoy);
// Gives back a block of esle or buyut (boy as given to them).
void birak(void *blok, size_t boy);
// The size esle and buyut give for boy bytes.
size_t alan(size_t boy);

// A growing block of plain items (a record set's cells, the search list's rows and texts). A
// small one is grown with realloc; from a few megabytes on it is a mapping of its own (esle): in
// large pages, grown by remapping its pages, never copying them, its pages given ahead of the
// writes a stretch at a time instead of one fault per page, and given back whole when emptied.
// A million-row list is written into fresh memory, and on a virtual machine the faults of 4 KB
// pages cost more than the reading.
template <typename T> class Blok
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Blok() = default;
    Blok(const Blok &) = delete;
    Blok &operator=(const Blok &) = delete;
    ~Blok() { bosalt(); }
    size_t size() const { return m_boy; }
    const T *data() const { return m_veri; }
    T *begin() { return m_veri; }
    T *end() { return m_veri + m_boy; }
    const T &operator[](size_t i) const { return m_veri[i]; }
    // Room for n more items; false when the memory cannot be had.
    bool yerAc(size_t n)
    {
        if (m_boy + n <= m_yer && (m_boy + n) * sizeof(T) <= m_hazir)
            return true;
        return genislet(m_boy + n);
    }
    // After yerAc(n): appends n items (none from the null data of an empty text).
    void ekle(const T *kaynak, size_t n)
    {
        if (n == 0)
            return;
        std::memcpy(m_veri + m_boy, kaynak, n * sizeof(T));
        m_boy += n;
    }
    // Keeps the first n items (n <= size()).
    void kisalt(size_t n) { m_boy = n; }
    void takas(Blok &diger)
    {
        std::swap(m_veri, diger.m_veri);
        std::swap(m_boy, diger.m_boy);
        std::swap(m_yer, diger.m_yer);
        std::swap(m_hazir, diger.m_hazir);
        std::swap(m_eslenmis, diger.m_eslenmis);
    }
    void bosalt()
    {
        if (m_eslenmis)
            birak(m_veri, m_yer * sizeof(T));
        else
            std::free(m_veri);
        m_veri = nullptr;
        m_boy = m_yer = m_hazir = 0;
        m_eslenmis = false;
    }

private:
    // From this size on the block is a mapping of its own.
    static constexpr size_t EslemeEsigi = size_t(2) << 20;

    bool genislet(size_t gereken)
    {
        if (gereken > m_yer) {
            const size_t yeni = std::max({m_yer * 2, gereken, size_t(4096 / sizeof(T))});
            const size_t bayt = yeni * sizeof(T);
            if (m_eslenmis) {
                // The pages had stay had where the mapping moves.
                T *v = static_cast<T *>(buyut(m_veri, m_yer * sizeof(T), bayt));
                if (!v)
                    return false;
                m_veri = v;
                m_yer = alan(bayt) / sizeof(T);
            } else if (bayt >= EslemeEsigi) {
                T *v = static_cast<T *>(esle(bayt));
                if (!v)
                    return false;
                if (m_boy)
                    std::memcpy(v, m_veri, m_boy * sizeof(T));
                std::free(m_veri);
                m_veri = v;
                m_yer = alan(bayt) / sizeof(T);
                m_hazir = m_boy * sizeof(T); // the copy wrote these
                m_eslenmis = true;
            } else {
                T *v = static_cast<T *>(std::realloc(m_veri, bayt));
                if (!v)
                    return false;
                m_veri = v;
                m_yer = yeni;
                m_hazir = bayt; // a small block's pages come as they are written
            }
        }
        if (gereken * sizeof(T) > m_hazir) {
            // The next stretch: an eighth of what is written, at least 2 MB, within the room.
            const size_t hedef =
                std::min(m_yer * sizeof(T),
                         std::max(gereken * sizeof(T), m_hazir + std::max(m_hazir / 8, size_t(2) << 20)));
            sayfalariHazirla(reinterpret_cast<char *>(m_veri) + m_hazir, hedef - m_hazir);
            m_hazir = hedef;
        }
        return true;
    }

    T *m_veri = nullptr;
    size_t m_boy = 0;
    size_t m_yer = 0;
    // The bytes from the start whose pages are had (all of a small block).
    size_t m_hazir = 0;
    bool m_eslenmis = false;
};

} // namespace bellekblogu
