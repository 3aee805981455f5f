#include "tlallocationprobe.h"

#include <cstring>
#include <new>

namespace {
// Tests arm one point at a time, from the thread that runs the operation.
const char *s_armed = nullptr;
} // namespace

void TLAllocationProbe::pass(const char *point)
{
    if (!s_armed || !point || std::strcmp(s_armed, point) != 0)
        return;
    s_armed = nullptr;
    throw std::bad_alloc();
}

void TLAllocationProbe::failAt(const char *point) { s_armed = point; }
