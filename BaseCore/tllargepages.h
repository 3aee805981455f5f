#pragma once

#include "tlbasecore_export.h"

#include <cstddef>

// Memory touched for the first time costs a page fault for every 4 KB page, and on a
// virtual machine each fault costs about as much as reading a task: a 10,000-task package
// spent a third of its reading in the faults of the one buffer its document part is
// inflated into. Memory advised here, before it is first written, may be backed with 2 MB
// pages instead, one fault each. Only the whole 2 MB pages inside the range are advised;
// the rest, and parts written already, keep small pages. Nothing where the kernel has no
// such pages.
namespace TLLargePages {
TLBASECORE_EXPORT void advise(void *data, std::size_t size);
}
