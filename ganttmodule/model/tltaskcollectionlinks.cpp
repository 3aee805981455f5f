// Finish-to-start links: which may be added, which are dropped when a task becomes a
// summary, and the entry points of the propagation that keeps successors behind their
// predecessors.
#include "model/tltaskcollection.h"

#include "model/schedulerun_p.h"
#include "model/tldocumentbase.h"
#include "model/tllinkloops.h"
#include "model/tltaskinfo.h"

#include <QSet>

#include <climits>
#include <cmath>

namespace {
// Ancestors of a task, nearest first, up to (not including) a stop task.
QList<TLTaskInfo *> ancestorsBelow(const TLTaskCollection *c, TLTaskInfo *task, const TLTaskInfo *stop)
{
    QList<TLTaskInfo *> up;
    c->parentIDListByTask(task, up);
    QList<TLTaskInfo *> below;
    for (TLTaskInfo *t : qAsConst(up)) {
        if (t == stop)
            break;
        below.append(t);
    }
    return below;
}

// Inserts an id before the first partner whose row lies lower, so the list keeps row order.
void insertByRow(TLDocumentBase *doc, QList<unsigned int> &ids, unsigned int id, double y)
{
    for (int i = 0; i < ids.size(); ++i) {
        const TLTaskInfo *other = doc->getTaskInfoByID(ids.at(i));
        if (other && other->BarBegin.y() > y) {
            ids.insert(i, id);
            return;
        }
    }
    ids.append(id);
}

// Walks the links of one direction from task (`along` names the list of the tasks the
// walk goes to) and drops every link to parent met on the way, on both of its ends.
void dropParentLinks(TLDocumentBase *doc, TLTaskInfo *task, TLTaskInfo *parent, QList<unsigned int> TLTaskInfo::*along,
    void (TLTaskInfo::*dropParentEnd)(unsigned int))
{
    if (!doc || !task || !parent)
        return;
    QSet<const TLTaskInfo *> seen;
    QVector<TLTaskInfo *> work;
    work.append(task);
    seen.insert(task);
    while (!work.isEmpty()) {
        TLTaskInfo *t = work.takeLast();
        QList<unsigned int> &links = t->*along;
        if (links.contains(parent->ID)) {
            links.removeAll(parent->ID);
            (parent->*dropParentEnd)(t->ID);
        }
        for (int i = links.size() - 1; i >= 0; --i) {
            TLTaskInfo *next = doc->getTaskInfoByID(links.at(i));
            if (next && !seen.contains(next)) {
                seen.insert(next);
                work.append(next);
            }
        }
    }
}
} // namespace

double TLTaskCollection::linkLag(TLDocumentBase *doc, unsigned int predFinish, unsigned int succStart)
{
    if (!doc || succStart <= predFinish)
        return 0.0;
    // Working days, whatever the chart shows: a lag measured in the chart's unit would
    // round to another amount at another zoom, and the same edit would keep another lag.
    // Measured by the working time itself, to the second, as the successor is then placed
    // after the lag (workingDaysAfter).
    // To a tenth of a day, halves up: 0.35 of a day (2.8 working hours) is 0.4. Formatted as
    // text, the double just below 0.35 that holds it came out 0.3, and a kept lag lost a
    // tenth of a day wherever the working time was a half tenth.
    const double value = TLTaskInfo::workingDaysBetween(doc, predFinish, succStart);
    return std::floor(value * 10.0 + 0.5 + 1e-9) / 10.0;
}

unsigned int TLTaskCollection::startAfterLag(TLDocumentBase *doc, unsigned int finish, double workDays)
{
    if (!doc || !(workDays > 0.0) || !std::isfinite(workDays))
        return finish;
    // In working days, as a link push measures and keeps a lag (linkLag), to the second: the
    // file's lag lands on the same time at every zoom, and a lag of some minutes and
    // seconds keeps them. Where it ends on a break or a day's end, the successor starts
    // with the working time after it.
    return TLTaskInfo::workingDaysAfter(doc, finish, workDays);
}

bool TLTaskCollection::taskEqualDependTask(TLTaskInfo *a, TLTaskInfo *b) const
{
    if (!a || !b || !m_document || b->Depends.isEmpty())
        return false;
    // Reachability from b along links, where a link into a summary reaches the tasks
    // under it and a link into a sub-task the summaries above it. A visited set keeps
    // the search finite on links that loop.
    QList<unsigned int> below;
    subIDListByTask(a, below);
    const QSet<unsigned int> aDescendants(below.cbegin(), below.cend());
    QSet<const TLTaskInfo *> seen;
    QVector<TLTaskInfo *> work;
    work.append(b);
    seen.insert(b);
    while (!work.isEmpty()) {
        TLTaskInfo *x = work.takeLast();
        if (x->Depends.isEmpty())
            continue;
        TLTaskInfo *common = sameParentTask(a, x);
        QSet<unsigned int> aUp;
        for (const TLTaskInfo *t : ancestorsBelow(this, a, common))
            aUp.insert(t->ID);
        for (unsigned int s : qAsConst(x->Depends)) {
            if (s == a->ID || aUp.contains(s) || aDescendants.contains(s))
                return true;
        }
        for (unsigned int s : qAsConst(x->Depends)) {
            TLTaskInfo *r = m_document->getTaskInfoByID(s);
            if (!r)
                continue;
            QList<TLTaskInfo *> next = ancestorsBelow(this, r, sameParentTask(x, r));
            next.append(r);
            QList<unsigned int> sub;
            subIDListByTask(r, sub);
            for (unsigned int id : qAsConst(sub)) {
                if (TLTaskInfo *t = m_document->getTaskInfoByID(id))
                    next.append(t);
            }
            for (TLTaskInfo *t : qAsConst(next)) {
                if (!seen.contains(t)) {
                    seen.insert(t);
                    work.append(t);
                }
            }
        }
    }
    return false;
}

bool TLTaskCollection::taskDependTask(TLTaskInfo *pred, TLTaskInfo *succ)
{
    if (!pred || !succ || !m_document || pred->ID == succ->ID || pred->Depends.contains(succ->ID))
        return false;
    // No link may close a loop through links and the outline, which also keeps a task from
    // following or leading a summary above or below it.
    if (TLLinkLoops::wouldClose(m_document, pred, succ))
        return false;

    insertByRow(m_document, pred->Depends, succ->ID, succ->BarBegin.y());
    // A task whose predecessor is unfinished has no progress.
    if (pred->Percent != 1.0) {
        for (unsigned int id : qAsConst(pred->Depends)) {
            if (TLTaskInfo *t = m_document->getTaskInfoByID(id))
                t->setPercent(0.0);
        }
    }
    insertByRow(m_document, succ->Predecessors, pred->ID, pred->BarBegin.y());
    return true;
}

void TLTaskCollection::deleteDependOrDependOnID(
    TLTaskInfo *summary, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped)
{
    // Only the links that would close a loop through the new sub-tasks go: a link into the
    // summary from downstream of one of them, or from the summary to upstream of one. Every
    // other link is one the link rules would accept, and stays.
    TLLinkLoops::dropAtSummary(m_document, summary, dropped);
}

void TLTaskCollection::deleteDependIDFromParent(TLTaskInfo *task, TLTaskInfo *parent)
{
    // The link into parent goes from task and from every task downstream of it.
    dropParentLinks(m_document, task, parent, &TLTaskInfo::Depends, &TLTaskInfo::removeDependOnIDByID);
}

void TLTaskCollection::deleteDependOnIDFromParent(TLTaskInfo *task, TLTaskInfo *parent)
{
    // The link from parent goes into task and into every task upstream of it.
    dropParentLinks(m_document, task, parent, &TLTaskInfo::Predecessors, &TLTaskInfo::removeDependIDByID);
}

bool TLTaskCollection::compareTaskAndDepenTask(TLTaskInfo *pred, TLTaskInfo *succ, unsigned int oldFinish, unsigned int)
{
    if (!m_document)
        return false;
    bool pushed = false;
    ScheduleRun run(this);
    Schedule::compare(run, pred, succ, oldFinish, &pushed);
    run.drain();
    return pushed;
}

void TLTaskCollection::updateDependonTask(TLTaskInfo *task, TLDocumentBase *doc, unsigned int oldStart)
{
    if (!doc || doc != m_document)
        return;
    ScheduleRun run(this);
    Schedule::updateDependonTask(run, task, oldStart);
    run.drain();
}

void TLTaskCollection::moveBackDependOnTask(TLTaskInfo *task, TLDocumentBase *doc, unsigned int oldStart, unsigned int)
{
    if (!doc || doc != m_document)
        return;
    ScheduleRun run(this);
    Schedule::moveBackDependOnTask(run, task, oldStart);
    run.drain();
}

bool TLTaskCollection::isStrechOrMoveToChange(TLDocumentBase *doc, TLTaskInfo *task, int x, bool isFinish)
{
    if (!doc || !task)
        return false;
    const unsigned int s = task->onHalfOrOneDaySecs(doc, secsFromPosition(x));
    const unsigned int r = isFinish ? reduceFinishOnDayOff(doc, s, false) : moveForwarstartOnDayOff(doc, s, false);
    unsigned int stored = isFinish ? task->Finish : task->Start;
    const int unit = doc->getMinorUnit();
    if (unit == TLTaskInfo::Hour || unit == TLTaskInfo::Minute)
        stored = TLTaskInfo::secsDayTransHour(doc, stored);
    return r != stored;
}

int TLTaskCollection::dropOutlineLoops(const QList<TLTaskInfo *> &entered)
{
    return TLLinkLoops::dropFrom(m_document, entered);
}
