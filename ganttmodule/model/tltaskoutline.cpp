/*
 * Collects the tasks below or above a given one by following ids through the document.
 * descendants() walks down through Childs with its own stack, leafDescendants() filters that
 * result, and ancestors() climbs by ParentID. A null document or task gives an empty list, and the
 * starting task is never in the result because it counts as seen from the outset.
 */
#include "model/tltaskoutline_p.h"

#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QSet>

namespace TLTaskOutline {

QList<TLTaskInfo *> descendants(TLDocumentBase *doc, const TLTaskInfo *task)
{
    QList<TLTaskInfo *> result;
    if (!doc || !task)
        return result;
    QSet<const TLTaskInfo *> seen { task };
    // Children are pushed last first, so they come off the stack in outline order.
    QList<TLTaskInfo *> stack;
    const auto pushChildren = [&](const TLTaskInfo *parent) {
        for (int i = parent->Childs.size() - 1; i >= 0; --i) {
            TLTaskInfo *child = doc->getTaskInfoByID(parent->Childs.at(i));
            if (child && !seen.contains(child))
                stack.append(child);
        }
    };
    pushChildren(task);
    while (!stack.isEmpty()) {
        TLTaskInfo *current = stack.takeLast();
        // Tasks are marked when taken off the stack, not when pushed, so one listed twice can be
        // waiting twice; the second copy is dropped here.
        if (seen.contains(current))
            continue;
        seen.insert(current);
        result.append(current);
        pushChildren(current);
    }
    return result;
}

QList<TLTaskInfo *> leafDescendants(TLDocumentBase *doc, const TLTaskInfo *task)
{
    QList<TLTaskInfo *> leaves;
    const QList<TLTaskInfo *> all = descendants(doc, task);
    for (TLTaskInfo *t : all) {
        if (!t->isParent())
            leaves.append(t);
    }
    return leaves;
}

QList<TLTaskInfo *> ancestors(TLDocumentBase *doc, const TLTaskInfo *task)
{
    QList<TLTaskInfo *> result;
    if (!doc || !task)
        return result;
    QSet<const TLTaskInfo *> seen { task };
    unsigned int parentId = task->ParentID;
    // A ParentID of 0 means top level and ends the climb.
    while (parentId != 0) {
        TLTaskInfo *parent = doc->getTaskInfoByID(parentId);
        if (!parent || seen.contains(parent))
            break;
        seen.insert(parent);
        result.append(parent);
        parentId = parent->ParentID;
    }
    return result;
}

} // namespace TLTaskOutline
