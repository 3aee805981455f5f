/*
 * Keeps a position-by-position snapshot of the task list beside a tally of trimmed names, so that
 * a free numbered name is found without rescanning the list. The count runs in one go through sync
 * or in slices through syncPart, and both extend the same snapshot from its end. Edits to the list
 * are mirrored by inserted and removed; a position that does not fit drops the snapshot, and the
 * next sync starts over.
 */
#include "document/tltasknames.h"

#include "model/tltaskinfo.h"

#include <QElapsedTimer>

TLTaskNames::Seen TLTaskNames::seenOf(const TLTaskInfo *task)
{
    Seen seen;
    seen.task = task;
    if (task)
        seen.name = task->Name;
    return seen;
}

void TLTaskNames::count(const Seen &seen)
{
    if (seen.task)
        ++m_counts[seen.name.trimmed()];
}

// Works from the name stored in the snapshot, not the task's present one, so it takes back exactly
// what count added even after a rename.
void TLTaskNames::uncount(const Seen &seen)
{
    if (!seen.task)
        return;
    const auto it = m_counts.find(seen.name.trimmed());
    if (it == m_counts.end())
        return;
    if (--it.value() <= 0) {
        m_counts.erase(it);
        // The name that went away may carry a number below the search start.
        m_freeFrom = 2;
    }
}

bool TLTaskNames::countOn(const QList<TLTaskInfo *> &tasks, qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    if (m_seen.size() > tasks.size())
        reset();
    m_seen.reserve(tasks.size());
    m_counts.reserve(tasks.size());
    for (int pos = m_seen.size(); pos < tasks.size(); ++pos) {
        prefetchTaskAhead(tasks, pos);
        m_seen.append(seenOf(tasks.at(pos)));
        count(m_seen.last());
        // The clock is read only at positions 1023, 2047 and so on. A budget that runs out on the
        // very last task still reports a full count: with 2,048 tasks, stopping at 2047 returns
        // true.
        if (budgetNs >= 0 && (pos & 1023) == 1023 && clock.nsecsElapsed() >= budgetNs)
            return pos + 1 == tasks.size();
    }
    return true;
}

bool TLTaskNames::syncPart(const QList<TLTaskInfo *> &tasks, qint64 budgetNs)
{
    if (m_valid)
        return true;
    // A negative budget means no limit to countOn, so it is raised to 0 here.
    if (!countOn(tasks, qMax<qint64>(0, budgetNs)))
        return false;
    sync(tasks);
    return true;
}

void TLTaskNames::sync(const QList<TLTaskInfo *> &tasks)
{
    if (!m_valid) {
        // On from a part counted while idle: a task renamed or moved since in that part is
        // found by the look below, position by position.
        const bool partCounted = !m_seen.isEmpty();
        countOn(tasks, -1);
        m_valid = true;
        if (!partCounted)
            return;
    } else if (m_seen.size() != tasks.size()) {
        reset();
        countOn(tasks, -1);
        m_valid = true;
        return;
    }
    // A list reordered behind our back looks like renames here: the counts still come out right.
    for (int pos = 0; pos < tasks.size(); ++pos) {
        prefetchTaskAhead(tasks, pos);
        const TLTaskInfo *task = tasks.at(pos);
        Seen &seen = m_seen[pos];
        if (seen.task == task && (!task || task->Name.isSharedWith(seen.name) || task->Name == seen.name))
            continue;
        uncount(seen);
        seen = seenOf(task);
        count(seen);
    }
}

void TLTaskNames::inserted(int pos, const TLTaskInfo *task)
{
    // Past the part counted so far, the count reaches it when it goes on.
    if (!m_valid && (m_seen.isEmpty() || pos >= m_seen.size()))
        return;
    if (pos < 0 || pos > m_seen.size()) {
        reset();
        return;
    }
    m_seen.insert(pos, seenOf(task));
    count(m_seen.at(pos));
}

void TLTaskNames::removed(int pos)
{
    if (!m_valid && pos >= m_seen.size())
        return;
    if (pos < 0 || pos >= m_seen.size()) {
        reset();
        return;
    }
    uncount(m_seen.at(pos));
    m_seen.remove(pos);
}

void TLTaskNames::reset()
{
    m_seen.clear();
    m_counts.clear();
    m_valid = false;
    m_freeFrom = 2;
}

QString TLTaskNames::firstFreeNumbered(const QString &base)
{
    if (base != m_base) {
        m_base = base;
        m_freeFrom = 2;
    }
    qint64 n = m_freeFrom;
    QString text = QStringLiteral("%1%2").arg(base).arg(n);
    while (contains(text))
        text = QStringLiteral("%1%2").arg(base).arg(++n);
    // The number is not reserved: until a task with this name is counted, the same text comes
    // back.
    m_freeFrom = n;
    return text;
}
