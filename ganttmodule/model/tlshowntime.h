#ifndef TLSHOWNTIME_H
#define TLSHOWNTIME_H

// The task times as every view and export shows them.
#include "model/tltaskinfo.h"

class TLShownTime
{
public:
    // The finish to show: a finish is exclusive and shown one second earlier, so a task of no
    // length (a milestone read from a file with its finish equal to its start) would show a
    // finish the day before its start; it shows its start instead.
    static unsigned int finish(const TLTaskInfo *task)
    {
        return task->Finish > task->Start ? task->Finish : task->Start + 1;
    }
};

#endif
