#ifndef SAVEPACKING_H
#define SAVEPACKING_H

#include "tlganttmodule_export.h"

#include <functional>

class QString;
class QThread;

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

// Starts a save's thread: 0 when it runs, else the system's error number (a process or pids
// limit, no memory for its stack), the thread not running. A save whose thread does not start
// is written here instead: it never counts as written without its file.
TLGANTTMODULE_EXPORT int startThread(QThread &thread);
// The seam tests make the start fail through, as a process limit would; null for the thread's
// own start.
TLGANTTMODULE_EXPORT void setThreadStart(const std::function<int(QThread &)> &start);

// Called by every package write, on its own thread, just before the archive replaces the
// target: tests hold a writer there. Null for none.
TLGANTTMODULE_EXPORT void setBeforeReplace(const std::function<void(const QString &target)> &hold);
TLGANTTMODULE_EXPORT void beforeReplace(const QString &target);
// Called in a save's guard (TLSaveGuard) before it lays the plan out: tests hold the guard
// there until the program is gone. Null for none.
TLGANTTMODULE_EXPORT void setInGuard(const std::function<void()> &hold);
TLGANTTMODULE_EXPORT void inGuard();
} // namespace SavePacking

#endif
