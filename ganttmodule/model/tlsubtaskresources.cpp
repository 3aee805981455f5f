/*
 * Builds, in the constructor, a table of what lies below each summary, working from the deepest
 * tasks up so that a summary merges its children's finished results instead of walking their
 * branches again. A Scope makes such a table the current one for its thread, and current hands it
 * out only for the document it was built from. The table holds plain pointers to tasks and
 * assignments and owns none of them.
 */
#include "model/tlsubtaskresources.h"

#include "model/resource.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QSet>
#include <QVector>

namespace {
thread_local const TLSubTaskResources *s_current = nullptr;
} // namespace

TLSubTaskResources::TLSubTaskResources(const TLDocumentBase *doc)
    : m_doc(doc)
{
    if (!doc)
        return;
    // After the children of a summary, the summary: a depth-first walk of the outline with
    // a stack of our own, each task finished once all of its children are (a child named
    // twice, or a loop in a damaged outline, is taken once, as the lists of sub-tasks do).
    enum State : char
    {
        Fresh,
        Open,
        Done
    };
    QHash<const TLTaskInfo *, State> state;
    struct Frame
    {
        const TLTaskInfo *task;
        int next;
    };
    QVector<Frame> stack;
    const auto finish = [&](const TLTaskInfo *summary) {
        Below below;
        QSet<QString> names;
        const auto take = [&](Resource *assignment) {
            // The first assignment of a name wins, so the order in which children are visited
            // decides which is kept.
            if (assignment && !names.contains(assignment->Name)) {
                names.insert(assignment->Name);
                below.leaves.append(assignment);
            }
        };
        QSet<const TLTaskInfo *> seen;
        for (unsigned int id : summary->Childs) {
            const TLTaskInfo *child = doc->getTaskInfoByID(id);
            // A child still Open is an ancestor reached through a loop; it has no result yet and
            // is left out.
            if (!child || child == summary || seen.contains(child) || state.value(child) != Done)
                continue;
            seen.insert(child);
            // A sub-summary's own assignment counts here, but doesn't join the leaves.
            below.any = below.any || child->isHaveResource();
            if (child->isParent()) {
                const Below &inner = m_below[child];
                below.any = below.any || inner.any;
                for (Resource *assignment : inner.leaves)
                    take(assignment);
            } else {
                for (Resource *assignment : child->ResourceList)
                    take(assignment);
            }
        }
        m_below.insert(summary, below);
    };
    for (const TLTaskInfo *root : doc->taskList()) {
        if (!root || state.value(root) != Fresh)
            continue;
        state.insert(root, Open);
        stack.append({ root, 0 });
        while (!stack.isEmpty()) {
            // The reference is not used after the append below, which may move the stack's
            // storage.
            Frame &top = stack.last();
            if (top.next < top.task->Childs.size()) {
                const TLTaskInfo *child = doc->getTaskInfoByID(top.task->Childs.at(top.next++));
                if (child && state.value(child) == Fresh) {
                    state.insert(child, Open);
                    stack.append({ child, 0 });
                }
                continue;
            }
            // Copied before removeLast destroys the frame.
            const TLTaskInfo *task = top.task;
            stack.removeLast();
            if (task->isParent())
                finish(task);
            state.insert(task, Done);
        }
    }
}

const TLSubTaskResources *TLSubTaskResources::current(const TLDocumentBase *doc)
{
    return s_current && doc && s_current->document() == doc ? s_current : nullptr;
}

TLSubTaskResources::Scope::Scope(const TLDocumentBase *doc)
    : m_outer(s_current)
    , m_table(new TLSubTaskResources(doc))
{
    s_current = m_table;
}

TLSubTaskResources::Scope::~Scope()
{
    // Restores the table of the enclosing Scope, so nested Scopes must end in reverse order of
    // their creation, on the same thread.
    s_current = m_outer;
    delete m_table;
}
