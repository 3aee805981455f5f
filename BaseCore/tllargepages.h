#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

// Memory touched for the first time costs a page fault for every 4 KB page, and on a
// virtual machine each fault costs about as much as reading a task: a 10,000-task package
// spent a third of its reading in the faults of the one buffer its document part is
// inflated into. Memory advised here, before it is first written, may be backed with 2 MB
// pages instead, one fault each. Only the whole 2 MB pages inside the range are advised;
// the rest, and parts written already, keep small pages. Nothing where the kernel has no
// such pages. Header-only: the readers that use it are also built on their own.
namespace TLLargePages {
constexpr std::size_t pageSize = std::size_t(2) << 20;

inline void advise(void *data, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = pageSize;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = (start + size) & ~(huge - 1);
    if (data && to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

// Maps the whole pages inside a buffer about to be filled, as writing each would but without
// writing: one system call instead of a fault a page. Reading a 3.8 MB file from the page
// cache into a fresh buffer took 13-16 ms on a virtual machine, 8 ms with the buffer advised
// above, 5 ms advised and mapped here first. Nothing where the kernel cannot (before 5.14).
inline void populate(void *data, std::size_t size)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (!data || pageBytes <= 0)
        return;
    const auto page = std::uintptr_t(pageBytes);
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (start + page - 1) & ~(page - 1);
    const std::uintptr_t to = (start + size) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}
} // namespace TLLargePages
