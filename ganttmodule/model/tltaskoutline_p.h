#ifndef TLTASKOUTLINE_P_H
#define TLTASKOUTLINE_P_H

#include <QList>

class TLDocumentBase;
class TLTaskInfo;

// Walks of the outline by Childs and ParentID for the roll-ups. Each task is visited at
// most once, so an outline damaged into a loop ends the walk instead of hanging it, and
// the walks use work lists, so a deep outline cannot exhaust the stack.
namespace TLTaskOutline {
// Every task below task, depth-first pre-order; child ids that name no task are skipped.
QList<TLTaskInfo *> descendants(TLDocumentBase *doc, const TLTaskInfo *task);
// The same, only those without sub-tasks.
QList<TLTaskInfo *> leafDescendants(TLDocumentBase *doc, const TLTaskInfo *task);
// The summary tasks above task, nearest first, up to the first ParentID that names no task.
QList<TLTaskInfo *> ancestors(TLDocumentBase *doc, const TLTaskInfo *task);
} // namespace TLTaskOutline

#endif
