#ifndef TLSAVEGUARD_H
#define TLSAVEGUARD_H

#include "tlganttmodule_export.h"

#include <QByteArray>

#include <functional>
#include <memory>

#include <sys/types.h>

// A save lays its plan out on disk for a moment before that copy of the plan can be rescued
// (TLSaveRescue): at 100,000 tasks about 0.4 s from the key, while the edits made since the
// last autosave copy are in memory alone. A guard is a forked copy of the program that does
// that part of the save's work in its own process, on the plan as it was taken: a program
// killed meanwhile leaves the guard to finish it, and the next start waits for the guard
// (waitForGuards) before it looks for what is to rescue. The copy shares the program's pages,
// so it costs no copying of the plan; the program itself writes little while it lives.
class TLGANTTMODULE_EXPORT TLSaveGuard
{
public:
    // Forks the guard, which runs `job` alone in its process, with no file of the program open
    // (the display's connection, the instance's lock) and a session of its own, and hands back
    // what the job returns (at most 512 bytes). The job must not return to the event loop or
    // wait for a thread of the program: only the calling thread is in the copy. What it throws
    // ends the guard without a report. Null when the system gives no process (a process
    // limit, no memory): the caller does the work itself.
    static std::unique_ptr<TLSaveGuard> start(const std::function<QByteArray()> &job);
    // Ends a guard that has not finished: what it was doing is not wanted.
    ~TLSaveGuard();
    TLSaveGuard(const TLSaveGuard &) = delete;
    TLSaveGuard &operator=(const TLSaveGuard &) = delete;

    // Waits for the guard to end and puts its job's report in *report. False when it ended
    // without one (crashed, killed, or its job threw): the caller does the work itself.
    bool finish(QByteArray *report);

    // For a start, before it rescues or clears the private area: waits while a guard of a
    // program that is gone goes on with its work, at most `timeoutMs`. False when one still
    // works.
    static bool waitForGuards(int timeoutMs);

private:
    TLSaveGuard(pid_t pid, int fd);
    void end(bool kill);

    pid_t m_pid = 0;
    int m_fd = -1;
};

#endif
