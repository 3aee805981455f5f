#ifndef TLSUBTASKRESOURCES_H
#define TLSUBTASKRESOURCES_H

#include "tlganttmodule_export.h"

#include <QHash>
#include <QList>

class Resource;
class TLDocumentBase;
class TLTaskInfo;

// What the sub-tasks of every summary hold, found in one pass over the outline: whether any
// of them has an assignment, and the assignments of its leaf sub-tasks. A writer holds a
// Scope while it writes: TLTaskInfo's look-ups below a summary then answer from the table
// instead of listing the summary's sub-tasks again, which for every summary of an outline
// grew with the square of its depth (a 100,000-level outline saved as a workbook ran for
// more than 25 minutes). The outline must not change while a Scope lives.
class TLGANTTMODULE_EXPORT TLSubTaskResources
{
public:
    explicit TLSubTaskResources(const TLDocumentBase *doc);

    // As TLTaskInfo::isSubHaveResource.
    bool anyBelow(const TLTaskInfo *summary) const { return m_below.value(summary).any; }
    // As TLTaskInfo::allSubTaskResourceList: the first assignment of each name among the
    // leaf sub-tasks, in outline order.
    QList<Resource *> leafAssignments(const TLTaskInfo *summary) const { return m_below.value(summary).leaves; }
    const TLDocumentBase *document() const { return m_doc; }

    // The table in force for `doc` on this thread, or null.
    static const TLSubTaskResources *current(const TLDocumentBase *doc);

    class TLGANTTMODULE_EXPORT Scope
    {
    public:
        explicit Scope(const TLDocumentBase *doc);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const TLSubTaskResources *m_outer;
        TLSubTaskResources *m_table;
    };

private:
    struct Below
    {
        bool any = false;
        QList<Resource *> leaves;
    };
    const TLDocumentBase *m_doc;
    QHash<const TLTaskInfo *, Below> m_below;
};

#endif
