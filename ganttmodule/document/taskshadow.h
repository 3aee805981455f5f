#ifndef TASKSHADOW_H
#define TASKSHADOW_H

#include "document/tltaskcopy.h"

#include <QHash>
#include <QVector>

#include <memory>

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
        std::shared_ptr<const TLTaskInfo> task;
        bool hasRowHeight = false;
        double rowHeight = 0.0;
        quint64 seen = 0;
    };
    using Entries = QHash<unsigned int, Entry>;
    // A task whose copy the sync found out of date, or whose task is gone: its copy and
    // row height as they were, and where the task stands now (-1 when gone). A task whose
    // bar alone moved (a new axis moves every bar), or that a push moved (its dates, late
    // dates and bar), has its copy brought up to it in place, and the change holds the
    // place it had instead of a copy (placeOnly).
    struct Change
    {
        unsigned int id = 0;
        int pos = -1;
        Entry before;
        bool placeOnly = false;
        TLTaskPlace place;
    };

    // Brings the copies up to the document. False when two tasks share an id (damaged
    // data): a step then copies every task as it goes. With `changes`, also lists the
    // tasks whose copy or row height differed and the copies whose task is gone, with
    // the copies they replace: what a step that shared the copies changed, found in the
    // same pass that brings them up to date. Tasks without a copy are not listed. A copy
    // held by the shadow alone takes a moved bar in place (see Change).
    bool sync(const TLDocument *doc, QVector<Change> *changes = nullptr);
    // The same sync without the list, in parts of about `budgetNs` (at least 1,024 tasks) while the event loop is
    // idle: comparing a million tasks at once holds the window near a second. Synced when
    // it returns Done or Damaged (sync's false); a part that finds the tasks touched since
    // the last one (the document's task stamp moved) starts the pass over.
    enum PartResult
    {
        Damaged,
        Done,
        More
    };
    PartResult syncPart(const TLDocument *doc, qint64 budgetNs);
    // How many times every task has been compared with its copy: the cost of a sync on a
    // large plan, counted rather than timed.
    int syncs() const { return m_syncs; }
    const Entries &entries() const { return m_entries; }
    // The ids of the tasks in list order as the last sync found them.
    const QVector<unsigned int> &order() const { return m_order; }
    // Lets go of the copy of one task when it is `copy`, so that an undo step holding
    // it alone may exchange it with the task; the next sync copies the task again.
    void release(unsigned int id, const TLTaskInfo *copy);
    // Copies up to `budget` of the tasks that have no copy, from where the last call
    // stopped; true when every task has one. Meant for idle time: what it copies, the
    // next step need not, and the next sync checks every copy all the same.
    bool fill(const TLDocument *doc, int budget);

private:
    // Brings one task's copy up to it; false for an id already seen in this pass.
    bool syncTask(
        int pos, const TLTaskInfo *task, const QList<double> &heights, quint64 generation, QVector<Change> *changes);
    // Drops the copies whose task the pass did not see.
    void dropUnseen(quint64 generation, QVector<Change> *changes);

    Entries m_entries;
    QVector<unsigned int> m_order;
    quint64 m_generation = 0;
    int m_fillFrom = 0;
    int m_syncs = 0;
    // The pass syncPart goes on with: none while m_partFrom is -1.
    int m_partFrom = -1;
    quint64 m_partStamp = 0;
};

#endif
