#ifndef TLLINKLOOPS_H
#define TLLINKLOOPS_H

#include "tlganttmodule_export.h"

#include <QList>
#include <QPair>
#include <QVector>

class TLDocumentBase;
class TLTaskInfo;

// Loops closed through links and the outline. A link makes its successor start after the
// predecessor ends, a summary's start holds its sub-tasks' and a sub-task's finish the
// summary's: a chain of these that comes back to where it began can never be kept, and
// every pass of the layout would push it further. One walk over these chains refuses a new
// link that would close one and finds those an outline edit closes with links already there.
class TLGANTTMODULE_EXPORT TLLinkLoops
{
public:
    // Whether a link from pred to succ would close a loop: succ's start already leads to
    // pred's finish. So it does from a task to itself, and between a task and a summary
    // above or below it.
    static bool wouldClose(const TLDocumentBase *doc, const TLTaskInfo *pred, const TLTaskInfo *succ);
    // The links of a task that has just taken sub-tasks that close a loop through them: a
    // link into it from a task its start leads to, and a link from it to a task that leads
    // to its finish. Drops those and no other; returns how many, each added to `dropped`
    // when given.
    static int dropAtSummary(
        const TLDocumentBase *doc, TLTaskInfo *summary, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped = nullptr);
    // Each loop reachable from the start of a task `entered` loses one link, until none is
    // left; returns the number of links dropped, and adds each to `dropped` when given.
    static int dropFrom(const TLDocumentBase *doc, const QList<TLTaskInfo *> &entered,
        QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped = nullptr);
    // Loops found one by one can share links: one dropped for a loop may lie on no loop
    // once a later drop broke the others it was on. Each link of `dropped` that closes no
    // loop with the links left is linked again, the last dropped first, and leaves the
    // list; returns how many.
    static int putBackFree(const TLDocumentBase *doc, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> &dropped);
    // The tasks whose start lies on a loop or after one, in list order: none for a plan
    // without loops. Found in time linear in the tasks and links, so that a plan read from
    // a file is checked whole before dropFrom walks only where loops are.
    static QList<TLTaskInfo *> onOrAfterLoops(const TLDocumentBase *doc);
};

#endif
