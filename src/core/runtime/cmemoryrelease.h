#pragma once

#include <cstddef>

// Keeps what the programs free going back to the system, so that a
// presentation turning its pages for weeks stays at the size of the pages
// it shows.
//
// The C library's allocator maps a large block (a decoded picture, a video
// frame, the picture of a page being turned) on its own and unmaps it when
// it is freed, but each time it frees such a block it raises the size from
// which it maps, up to 32 MB. From then on those blocks come from the heap
// of the thread that asked, one heap per thread that ever decoded a picture
// or played a video, and a freed one stays in its heap, in pieces that the
// next block of another size does not fit. Over page turns those heaps grow
// without end while little of them is in use.
class CMemoryRelease
{
public:
    // The size from which blocks are mapped on their own: the allocator's
    // own starting value, held there.
    static constexpr std::size_t mappedFrom = 128 * 1024;

    // Before the program's threads start: holds the mapping size at
    // mappedFrom, unless the environment sets the allocator's sizes
    // (MALLOC_MMAP_THRESHOLD_, MALLOC_TOP_PAD_, MALLOC_TRIM_THRESHOLD_ or
    // GLIBC_TUNABLES), which then stand.
    static void prepareProcess();

    // Hands the free pages of every thread's heap back to the system, on a
    // thread of its own, once a page left or play mode has ended and what
    // they used is free. Calls while it works make one more round.
    static void releaseFreed();
    // The same, on the calling thread, when it is done.
    static void releaseFreedNow();
};
