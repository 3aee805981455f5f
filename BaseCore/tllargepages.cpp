/*
 * Advises the kernel to back the whole 2 MB blocks inside a buffer with huge pages.
 */
#include "tllargepages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

void TLLargePages::advise(void *data, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up, end rounds down: 3 MB to 7 MB gives 4 MB to 6 MB.
    const std::uintptr_t from = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = (start + size) & ~(huge - 1);
    if (data && to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}
