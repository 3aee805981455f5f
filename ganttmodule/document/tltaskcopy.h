#ifndef TLTASKCOPY_H
#define TLTASKCOPY_H

#include "tlganttmodule_export.h"

#include <memory>

class TLTaskInfo;

// A whole copy of a task's values, for the undo snapshots: the task's own assignment
// copies only what a pasted or edited task takes over, this takes everything.
class TLGANTTMODULE_EXPORT TLTaskCopy
{
public:
    static void copyAll(const TLTaskInfo &from, TLTaskInfo &to);
    static TLTaskInfo *clone(const TLTaskInfo &from);
    // The same copy, held by the undo history: taken from a store of its own.
    static std::shared_ptr<const TLTaskInfo> snapshot(const TLTaskInfo &from);
    // Exchanges every value copyAll copies between two tasks, without copying any: the
    // texts and lists change hands, their contents are not touched.
    static void swapAll(TLTaskInfo &a, TLTaskInfo &b);
    // True when copyAll from one to the other would change nothing.
    static bool sameAll(const TLTaskInfo &a, const TLTaskInfo &b);
};

#endif
