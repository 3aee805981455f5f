#ifndef TLTASKNAMES_H
#define TLTASKNAMES_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class TLTaskInfo;

// How many tasks carry each name (compared without surrounding blanks), kept beside a
// task list, and the lowest default number not yet known to be taken. A new task's
// default name is then found in about one look at the list, not one per number tried.
class TLTaskNames
{
public:
    // Brings the counts up to the list. Names are implicitly shared, so an unchanged list
    // costs a pointer comparison per task; a task renamed through its field is seen here.
    void sync(const QList<TLTaskInfo *> &tasks);
    // Counts on from where the last part stopped for about `budgetNs` (at least 1,024 tasks):
    // a million names counted at once hold the window half a second. True once every task
    // is counted.
    bool syncPart(const QList<TLTaskInfo *> &tasks, qint64 budgetNs);
    // Kept in step with the list's own changes, so that an added task does not make the
    // next look-up count every name again. Nothing is done while the counts are not taken;
    // a change inside the part counted so far is followed there.
    void inserted(int pos, const TLTaskInfo *task);
    void removed(int pos);
    // Forgets everything; the next sync counts afresh.
    void reset();

    bool counted() const { return m_valid; }
    // Only right after sync.
    bool contains(const QString &name) const { return m_counts.contains(name.trimmed()); }
    // The first of base2, base3, ... that no task carries.
    QString firstFreeNumbered(const QString &base);

private:
    struct Seen
    {
        const TLTaskInfo *task = nullptr;
        QString name;
    };
    static Seen seenOf(const TLTaskInfo *task);
    void count(const Seen &seen);
    void uncount(const Seen &seen);

    // Counts the tasks from m_seen's end on, until the list's end or, when `budgetNs` is not
    // negative, until that time has passed at the end of a run of 1,024; true at the end.
    bool countOn(const QList<TLTaskInfo *> &tasks, qint64 budgetNs);

    QVector<Seen> m_seen; // by list position; while not valid, the part counted so far
    QHash<QString, int> m_counts; // trimmed name to how many tasks carry it
    bool m_valid = false;
    // Every one of m_base2 ... m_base(m_freeFrom - 1) is carried by a task: names only
    // added keep that true, a name that goes away starts the count at 2 again.
    QString m_base;
    qint64 m_freeFrom = 2;
};

#endif
