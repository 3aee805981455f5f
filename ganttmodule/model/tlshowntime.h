#ifndef TLSHOWNTIME_H
#define TLSHOWNTIME_H

// The task times as every view and export shows them: the grid, the side panel, the chart's
// tips, the reports, printing and every exported table read a task's start and finish here.
#include "tlganttmodule_export.h"

#include <QDateTime>
#include <QString>

class TLDocumentBase;
class TLTaskInfo;

class TLGANTTMODULE_EXPORT TLShownTime
{
public:
    // The finish to show, as task time. A finish is exclusive and shown one second earlier,
    // so a task of no length (a milestone, whose finish is its start) would show a finish the
    // day before its start: it shows its start instead. A summary ends no earlier than a
    // sub-task shows it ending, so one whose last sub-task is a milestone ends on the
    // milestone's day, not the day before.
    static unsigned int finish(const TLDocumentBase *doc, const TLTaskInfo *task);

    // The start and the finish as clock times, by the rule above; invalid without a task.
    static QDateTime start(TLDocumentBase *doc, const TLTaskInfo *task);
    static QDateTime shownFinish(TLDocumentBase *doc, const TLTaskInfo *task);

    // The same as text in the date format of the program, with the time of day when asked.
    static QString startText(TLDocumentBase *doc, const TLTaskInfo *task, bool withTime);
    static QString finishText(TLDocumentBase *doc, const TLTaskInfo *task, bool withTime);

    // What a Scope remembers.
    struct Memo;

    // A writer holds a Scope while it writes: what the sub-tasks of a summary show as their
    // finish is then remembered, so each branch is walked once for the whole outline, not
    // once for every summary above it (in an outline a task a level deep, the whole chain
    // for every summary). The outline and its times must not change while a Scope lives.
    class TLGANTTMODULE_EXPORT Scope
    {
    public:
        explicit Scope(const TLDocumentBase *doc);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Memo *m_outer;
        Memo *m_table;
    };
};

#endif
