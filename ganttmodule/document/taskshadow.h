#ifndef TASKSHADOW_H
#define TASKSHADOW_H

#include <QHash>
#include <QSharedPointer>

class TLDocument;
class TLTaskInfo;

// A copy of every task of one document as it stood when the last undo step opened.
// An edit usually changes a few tasks of many: the next step compares each task with
// its copy and copies again only those that differ, and a step keeps only the copies
// of the tasks that its edit changed.
class TaskShadow
{
public:
    struct Entry
    {
        QSharedPointer<const TLTaskInfo> task;
        bool hasRowHeight = false;
        double rowHeight = 0.0;
        quint64 seen = 0;
    };
    using Entries = QHash<unsigned int, Entry>;

    // Brings the copies up to the document. False when two tasks share an id (damaged
    // data): a step then copies every task as it goes.
    bool sync(const TLDocument *doc);
    const Entries &entries() const { return m_entries; }

private:
    Entries m_entries;
    quint64 m_generation = 0;
};

#endif
