#ifndef SAVEPACKING_H
#define SAVEPACKING_H

#include "tlganttmodule_export.h"

// A save packs its archive while the event loop goes on drawing the windows. The user's
// input waits, but a close asked for by the window system, or a timer's autosave, would come
// through: they wait until no save is packing.
namespace SavePacking {
TLGANTTMODULE_EXPORT bool active();
} // namespace SavePacking

#endif
