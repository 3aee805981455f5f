// One run of the clipboard fuzz target, shared with the test that replays the inputs
// kept in fuzz/regressions/clipboard/: the same document, the same paste row, the same checks.
#ifndef CLIPBOARDFUZZCASE_H
#define CLIPBOARDFUZZCASE_H

#include "document/clipbdmanager.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace ClipboardFuzzCase {

// Top tasks 1, 2 and 6; task 2 has children 3 and 4, task 4 has child 5; task 3 links
// to 4. The clipboard's own tests start from it too.
inline void buildOutline(TLDocument &doc)
{
    doc.m_rowColumn->initColumnDataList();
    for (int i = 0; i < 6; ++i)
        doc.addTaskInfo();
    doc.indentTaskByRow(2);
    doc.indentTaskByRow(3);
    doc.indentTaskByRow(4);
    doc.indentTaskByRow(4);
    doc.getTaskInfoByID(3)->Depends << 4;
    doc.getTaskInfoByID(4)->Predecessors << 3;
}

// The outline above, with task 1 linked to 6 as well.
inline void buildTarget(TLDocument &doc)
{
    buildOutline(doc);
    doc.getTaskInfoByID(1)->Depends << 6;
    doc.getTaskInfoByID(6)->Predecessors << 1;
}

// What a paste must leave, whatever it pasted: unique ids, an outline whose parents
// and children agree, links between existing tasks on both ends and without a loop
// of parents, and one row height per task. Empty when all holds.
inline QString brokenRule(const TLDocument &doc)
{
    if (doc.m_rowColumn->m_rowHeights.size() != doc.taskCount())
        return QStringLiteral("row heights do not match the tasks");
    QHash<unsigned int, const TLTaskInfo *> byId;
    for (const TLTaskInfo *task : doc.taskList()) {
        if (!task || task->ID == 0 || byId.contains(task->ID))
            return QStringLiteral("a task without a unique id");
        byId.insert(task->ID, task);
    }
    for (const TLTaskInfo *task : doc.taskList()) {
        if (task->ParentID != 0) {
            const TLTaskInfo *parent = byId.value(task->ParentID);
            if (!parent || !parent->Childs.contains(task->ID))
                return QStringLiteral("task %1: its parent does not list it").arg(task->ID);
            if (task->Level != parent->Level + 1)
                return QStringLiteral("task %1: level beside its parent's").arg(task->ID);
        } else if (task->Level != 1) {
            return QStringLiteral("task %1: top task below the top level").arg(task->ID);
        }
        for (unsigned int id : task->Childs) {
            const TLTaskInfo *child = byId.value(id);
            if (!child || child->ParentID != task->ID)
                return QStringLiteral("task %1: a child that is not its own").arg(task->ID);
        }
        for (unsigned int id : task->Depends) {
            const TLTaskInfo *next = byId.value(id);
            if (id == task->ID || !next || !next->Predecessors.contains(task->ID))
                return QStringLiteral("task %1: a successor link with one end").arg(task->ID);
        }
        for (unsigned int id : task->Predecessors) {
            const TLTaskInfo *previous = byId.value(id);
            if (id == task->ID || !previous || !previous->Depends.contains(task->ID))
                return QStringLiteral("task %1: a predecessor link with one end").arg(task->ID);
        }
        if (task->HideID != 0 && !byId.contains(task->HideID))
            return QStringLiteral("task %1: hidden by a missing task").arg(task->ID);
    }
    // Parents cannot loop: each level is one more than its parent's, and the top is 1.
    // Links must not: every task is reached by taking away tasks without predecessors.
    QHash<unsigned int, int> waiting;
    QVector<const TLTaskInfo *> ready;
    for (const TLTaskInfo *task : doc.taskList()) {
        waiting.insert(task->ID, task->Predecessors.size());
        if (task->Predecessors.isEmpty())
            ready.append(task);
    }
    int taken = 0;
    while (!ready.isEmpty()) {
        const TLTaskInfo *task = ready.takeLast();
        ++taken;
        for (unsigned int id : task->Depends) {
            if (--waiting[id] == 0)
                ready.append(byId.value(id));
        }
    }
    if (taken != doc.taskCount())
        return QStringLiteral("links that loop");
    return QString();
}

// Pastes `data` at a row that follows its length (-1, the end, up to row 6, below the
// collapsed summary), checks the result, copies every task again, pastes that into a
// new document and checks it too. Returns the first broken rule, empty when none.
inline QString run(const QByteArray &data)
{
    TLDocument doc;
    buildTarget(doc);
    const int before = doc.taskCount();
    const int row = int(data.size() % 8) - 1;
    if (!doc.m_clipboard.pasteData(data, row))
        return doc.taskCount() == before ? QString() : QStringLiteral("a refused paste changed the document");
    QString broken = brokenRule(doc);
    if (!broken.isEmpty())
        return broken;
    doc.updateAllTaskEarlyLate();

    QList<unsigned int> ids;
    for (const TLTaskInfo *task : doc.taskList())
        ids.append(task->ID);
    const QByteArray again = doc.m_clipboard.clipboardData(ids);
    TLDocument other;
    other.m_rowColumn->initColumnDataList();
    if (!other.m_clipboard.pasteData(again, -1))
        return QStringLiteral("the copy of a pasted document does not paste");
    broken = brokenRule(other);
    return broken.isEmpty() ? QString() : QStringLiteral("pasted again: ") + broken;
}

} // namespace ClipboardFuzzCase

#endif
