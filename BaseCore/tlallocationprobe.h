#ifndef TLALLOCATIONPROBE_H
#define TLALLOCATIONPROBE_H

#include "tlbasecore_export.h"

// Named points of the long operations (a paste, a save) where running out of memory must
// leave the documents as they were. A test arms one point, and the next pass through it
// throws std::bad_alloc as an allocation there would, without exhausting the machine's
// memory. Unarmed, a pass costs one comparison.
class TLBASECORE_EXPORT TLAllocationProbe
{
public:
    // Throws std::bad_alloc when `point` is armed, and disarms it.
    static void pass(const char *point);
    // For tests: the next pass through `point` fails; nullptr disarms.
    static void failAt(const char *point);
};

#endif
