#pragma once

// Memory for large blocks written once and then read (a record set of a million rows, the
// search panel's texts). A fresh page of memory is paid for at its first write: one page fault
// per 4 KB page, and on a virtual machine each fault costs more than the copy it interrupts
// (reading a million products wrote 150 MB, some 38,000 faults, a third of the reading's time).
// Where the system cannot do what is asked here, the pages come as they are written, as before.

#include <cstddef>

namespace bellekblogu {

// Gives a block about to be written its memory pages in one call instead of one fault per page
// (the whole pages inside the range; the memory must be the caller's).
void sayfalariHazirla(const void *blok, size_t boy);

// Gives back the memory pages of the whole pages inside the range (the unused end of a block):
// they come again, empty, when written.
void sayfalariBirak(const void *blok, size_t boy);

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

} // namespace bellekblogu
