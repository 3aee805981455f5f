#ifndef SAVEPACKING_H
#define SAVEPACKING_H

#include "tlganttmodule_export.h"

#include <functional>

// A save writes its document part and packs its archive while the event loop goes on drawing
// the windows. The user's
// input waits, but a close asked for by the window system, or a timer's autosave, would come
// through: they wait until no save is packing.
namespace SavePacking {
TLGANTTMODULE_EXPORT bool active();
// Runs `job` on a thread of its own while this thread's event loop goes on drawing, input held
// and active() true, and rethrows what it threw. Away from the application's own thread, or
// without an application, it runs here. The job must not touch the document: it works on what
// was taken from it before.
TLGANTTMODULE_EXPORT void runAside(const std::function<void()> &job);
// Runs this thread's event loop, input held and active() true, until `done` says so (it may
// wait a little itself: it is asked again and again).
TLGANTTMODULE_EXPORT void waitAside(const std::function<bool()> &done);
} // namespace SavePacking

#endif
