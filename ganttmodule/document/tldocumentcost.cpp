// Refresh loops of the document over its tasks: late dates, resource names, remaining
// costs and summary roll-ups.
#include "document/tldocument.h"
#include "document/tllatedatecache_p.h"

#include "model/resource.h"
#include "model/tllatedates.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <vector>

namespace {
// Resource names joined as a summary lists them: whole names, each once, in the order
// of the tasks below it. Fed a child summary's accepted names it gives the same text
// as fed the names of every task below that child.
class NameList
{
public:
    void add(const QString &name)
    {
        const QString key = name.trimmed();
        if (m_anyText && seen(key))
            return;
        if (!m_anyText && name.isEmpty())
            ++m_leadingEmpty;
        m_anyText = m_anyText || !name.isEmpty();
        remember(key);
        m_accepted.append(name);
    }
    // The accepted names joined, once: empty names before the first text add nothing.
    QString text() const
    {
        if (m_leadingEmpty == 0)
            return m_accepted.join(QLatin1String("; "));
        return m_accepted.mid(m_leadingEmpty).join(QLatin1String("; "));
    }
    const QStringList &accepted() const { return m_accepted; }

private:
    // A summary lists a few names: they are sought in the list itself, and a table is
    // made only for a long one. A plan opened sums every summary at once, and a table
    // each (a block a name) cost a large plan's opening more than the sums did.
    static constexpr int fewNames = 32;
    bool seen(const QString &key) const
    {
        if (!m_seen.isEmpty())
            return m_seen.contains(key);
        return std::any_of(m_accepted.cbegin(), m_accepted.cend(),
            [&key](const QString &name) { return QStringView(name).trimmed() == key; });
    }
    void remember(const QString &key)
    {
        if (m_seen.isEmpty() && m_accepted.size() < fewNames)
            return;
        if (m_seen.isEmpty()) {
            for (const QString &name : qAsConst(m_accepted))
                m_seen.insert(name.trimmed());
        }
        m_seen.insert(key);
    }

    bool m_anyText = false;
    int m_leadingEmpty = 0;
    QSet<QString> m_seen;
    QStringList m_accepted;
};

// What a summary takes from the tasks below it.
struct LeafSums
{
    double cost = 0.0;
    double work = 0.0;
    double leafRemaining = 0.0; // of the tasks without sub-tasks that have resources
    double baseline = 0.0;
    bool anyBaseline = false;
    bool anyLeaf = false;
    unsigned int baseStart = 0;
    unsigned int baseFinish = 0;
    NameList names;

    void addLeaf(TLDocument *doc, const TLTaskInfo *leaf)
    {
        cost += leaf->Cost;
        work += leaf->transforHourWork(doc, leaf->Work);
        if (leaf->isHaveResource())
            leafRemaining += leaf->RemainingCost;
        if (!leaf->BaselineCost.isEmpty()) {
            anyBaseline = true;
            baseline += leaf->BaselineCost.toDouble();
        }
        addDates(leaf->BaseStart, leaf->BaseFinish);
        for (const Resource *assignment : leaf->ResourceList) {
            if (assignment)
                names.add(assignment->Name);
        }
    }

    void addSummary(const LeafSums &below)
    {
        cost += below.cost;
        work += below.work;
        leafRemaining += below.leafRemaining;
        baseline += below.baseline;
        anyBaseline = anyBaseline || below.anyBaseline;
        if (below.anyLeaf)
            addDates(below.baseStart, below.baseFinish);
        for (const QString &name : below.names.accepted())
            names.add(name);
    }

    void addDates(unsigned int start, unsigned int finish)
    {
        baseStart = anyLeaf ? qMin(baseStart, start) : start;
        baseFinish = anyLeaf ? qMax(baseFinish, finish) : finish;
        anyLeaf = true;
    }
};

// The sums of every summary, each task visited once: a summary is summed after all
// the summaries below it, so deep outlines cost no more than flat ones. Children are
// followed as the walks below one summary follow them: tasks that exist, each once,
// never one that encloses the summary.
// `settled` sees each summary's sums as soon as they are final, before any summary
// above it is summed.
// `tops`: where the walk starts; the summaries below them are summed, those below no
// other task first.
// A summary where a walk starts, with its place in the list.
struct Top
{
    TLTaskInfo *task;
    int pos;
};

// Each summary's sums, in the order they were settled. Kept by list position rather than
// in tables by task: a large plan has thousands of summaries, and every task below one
// is looked up.
struct SummarySums
{
    std::vector<std::pair<TLTaskInfo *, LeafSums>> settledInOrder;
    std::vector<int> indexAt; // by list position: into settledInOrder, or -1

    auto begin() const { return settledInOrder.cbegin(); }
    auto end() const { return settledInOrder.cend(); }
};

template <typename Settled> SummarySums sumBelowSummaries(TLDocument *doc, const QVector<Top> &tops, Settled settled)
{
    const size_t count = size_t(doc->taskList().size());
    SummarySums result;
    result.indexAt.assign(count, -1);
    result.settledInOrder.reserve(size_t(tops.size()));
    std::vector<char> visited(count, 0);
    // Which summary last took each task: a child listed twice counts once.
    std::vector<int> takenBy(count, -1);
    struct Frame
    {
        TLTaskInfo *task;
        int pos;
        int next;
    };
    QVector<Frame> stack;
    for (const Top &top : tops) {
        if (!top.task || !top.task->isParent() || visited[size_t(top.pos)])
            continue;
        visited[size_t(top.pos)] = 1;
        stack.append({ top.task, top.pos, 0 });
        while (!stack.isEmpty()) {
            Frame &frame = stack.last();
            TLTaskInfo *task = frame.task;
            if (frame.next < task->Childs.size()) {
                const int pos = doc->getPosByID(task->Childs.at(frame.next++));
                TLTaskInfo *child = doc->getTaskInfoAt(pos);
                if (child && child->isParent() && !visited[size_t(pos)]) {
                    visited[size_t(pos)] = 1;
                    stack.append({ child, pos, 0 });
                }
                continue;
            }
            const int taskPos = frame.pos;
            stack.removeLast();
            LeafSums sums;
            takenBy[size_t(taskPos)] = taskPos;
            for (unsigned int id : qAsConst(task->Childs)) {
                const int pos = doc->getPosByID(id);
                TLTaskInfo *child = doc->getTaskInfoAt(pos);
                if (!child || takenBy[size_t(pos)] == taskPos)
                    continue;
                takenBy[size_t(pos)] = taskPos;
                if (!child->isParent()) {
                    sums.addLeaf(doc, child);
                } else {
                    const int below = result.indexAt[size_t(pos)];
                    if (below >= 0)
                        sums.addSummary(result.settledInOrder[size_t(below)].second);
                }
            }
            settled(task, sums);
            result.indexAt[size_t(taskPos)] = int(result.settledInOrder.size());
            result.settledInOrder.emplace_back(task, std::move(sums));
        }
    }
    return result;
}

// Every summary of the list, in list order.
QVector<Top> summaryTops(const TLDocument *doc)
{
    QVector<Top> tops;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    for (int pos = 0; pos < tasks.size(); ++pos) {
        if (tasks.at(pos) && tasks.at(pos)->isParent())
            tops.append({ tasks.at(pos), pos });
    }
    return tops;
}

template <typename Settled> SummarySums sumBelowSummaries(TLDocument *doc, Settled settled)
{
    return sumBelowSummaries(doc, summaryTops(doc), settled);
}

void noneSettled(TLTaskInfo *, const LeafSums &) { }

// What the sums below a summary set on it.
void setFromBelow(TLTaskInfo *summary, const LeafSums &below)
{
    summary->clearResources();
    summary->Cost = below.cost;
    summary->Work = below.work;
    summary->Resources = below.names.text();
    summary->RemainingCost = below.leafRemaining;
    summary->BaselineCost = below.anyBaseline ? QString::number(below.baseline, 'g', 6) : QString();
    summary->BaseStart = below.anyLeaf ? below.baseStart : 0;
    summary->BaseFinish = below.anyLeaf ? below.baseFinish : 0;
}

void setResourceNames(TLTaskInfo *task)
{
    // Most tasks have one assignment: its name alone, with no list to join.
    if (task->ResourceList.size() == 1 && task->ResourceList.first()) {
        task->Resources = task->ResourceList.first()->Name.trimmed();
        return;
    }
    QStringList names;
    for (const Resource *assignment : qAsConst(task->ResourceList)) {
        if (assignment)
            names.append(assignment->Name.trimmed());
    }
    task->Resources = names.join(QLatin1String("; "));
}

// Every task without sub-tasks takes its own remaining cost and resource names anew (and,
// with `fromAssignments`, its cost and work from its assignments where it lies, none
// without), then every summary sums the tasks below it: its remaining cost is the sum of
// theirs, never a sum moved by differences. Gives the summaries' sums; `settled` as for
// sumBelowSummaries.
template <typename Settled> SummarySums refreshLeavesAndSum(TLDocument *doc, Settled settled, bool fromAssignments)
{
    for (TLTaskInfo *task : doc->taskList()) {
        if (!task || task->isParent())
            continue;
        if (fromAssignments)
            task->countOwnCostAndWork(doc);
        task->RemainingCost = task->ownRemainingCost();
        setResourceNames(task);
    }
    return sumBelowSummaries(doc, settled);
}
} // namespace

void TLDocument::updateAllTaskEarlyLate()
{
    m_lateDatesDue = false;
    delete m_lateDateRun;
    m_lateDateRun = nullptr;
    if (m_lateDateCache)
        m_lateDateCache->m_countedAhead.clear();
    if (m_taskList.isEmpty())
        return;
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    // One set of chain lengths serves every task: a chain shared by many tasks is
    // measured once.
    TLLateDates chains(this);
    chains.updateAll(chains.latestFinish());
}

void TLDocument::updateResourcesName()
{
    // The same texts as updateResourceName on every task in list order, which would
    // rebuild each summary once per task below it: here the tasks without sub-tasks
    // join their own names, then every summary takes the names below it in one pass.
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (!task)
            continue;
        if (!task->isParent())
            setResourceNames(task);
        else if (!m_taskCollection)
            task->Resources.clear();
    }
    if (!m_taskCollection)
        return;
    const auto sums = sumBelowSummaries(this, noneSettled);
    for (const auto &entry : sums) {
        if (!entry.first->ResourceList.isEmpty())
            touchPlan();
        entry.first->clearResources();
        entry.first->Resources = entry.second.names.text();
    }
}

void TLDocument::updateCostCompletCostWork()
{
    // As updateRemainCost on every task: each task without sub-tasks counts its own
    // remaining cost, and each summary sums those of the tasks with resources below it,
    // in one pass instead of walking the summaries above every task.
    if (!m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task && !task->isParent())
            task->RemainingCost = task->ownRemainingCost();
    }
    const auto sums = sumBelowSummaries(this, noneSettled);
    for (const auto &entry : sums)
        entry.first->RemainingCost = entry.second.leafRemaining;
}

void TLDocument::updateRemainingCostsAndNames()
{
    touchTasks();
    // updateCostCompletCostWork and then updateResourcesName, in one walk: the names a
    // summary takes come from the assignments of the tasks below it alone, which the
    // remaining costs leave as they are.
    if (!m_taskCollection) {
        updateCostCompletCostWork();
        updateResourcesName();
        return;
    }
    const TLLocalDays::ZoneHold zone;
    const SummarySums sums = refreshLeavesAndSum(this, noneSettled, false);
    for (const auto &entry : sums) {
        TLTaskInfo *summary = entry.first;
        summary->RemainingCost = entry.second.leafRemaining;
        // A summary's own assignments go: what counts the plan's assignments counts again.
        if (!summary->ResourceList.isEmpty())
            touchPlan();
        summary->clearResources();
        summary->Resources = entry.second.names.text();
    }
}

namespace {
// Sets on each summary below the given tasks what the tasks below it give.
void rollUpBelow(TLDocument *doc, const QVector<Top> &tops)
{
    const TLLocalDays::ZoneHold zone;
    const auto sums = sumBelowSummaries(doc, tops, noneSettled);
    for (const auto &entry : sums)
        setFromBelow(entry.first, entry.second);
}
} // namespace

void TLDocument::basisSubUpdateFromSomeColumn()
{
    if (m_taskCollection)
        rollUpBelow(this, summaryTops(this));
}

namespace {
// The top-level ancestors of the tasks, each once. A summary's sums come from the tasks
// below it alone: those of a whole outline below a top-level task are the sums the walk
// of every task finds for it.
QVector<Top> outlineTops(const TLDocument *doc, const QList<TLTaskInfo *> &tasks)
{
    QVector<Top> tops;
    QSet<const TLTaskInfo *> seen;
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        QSet<const TLTaskInfo *> chain;
        TLTaskInfo *top = task;
        int pos = doc->getPosByID(task->ID);
        if (doc->getTaskInfoAt(pos) != task)
            pos = doc->taskList().indexOf(task);
        while (top->ParentID != 0 && !chain.contains(top)) {
            chain.insert(top);
            const int parentPos = doc->getPosByID(top->ParentID);
            TLTaskInfo *parent = doc->getTaskInfoAt(parentPos);
            if (!parent)
                break;
            top = parent;
            pos = parentPos;
        }
        if (pos >= 0 && !seen.contains(top)) {
            seen.insert(top);
            tops.append({ top, pos });
        }
    }
    return tops;
}
} // namespace

void TLDocument::basisSubUpdateOutlinesOf(const QList<TLTaskInfo *> &tasks)
{
    if (!m_taskCollection)
        return;
    const QVector<Top> tops = outlineTops(this, tasks);
    if (!tops.isEmpty())
        rollUpBelow(this, tops);
}

void TLDocument::updateResourcesNameOf(const QList<TLTaskInfo *> &tasks)
{
    for (TLTaskInfo *task : tasks) {
        if (task && !task->isParent())
            setResourceNames(task);
    }
}

void TLDocument::rollUpAll()
{
    // basisSubUpdateFromSomeColumn, updateCostCompletCostWork and updateResourcesName
    // in turn, in one walk of the outline, after every task without sub-tasks took its
    // cost and work from its assignments where it lies (whatever route put it there; none
    // without, whatever it held as a summary), its own remaining cost and names. Each
    // summary takes its sums the moment they are final, so the summaries above it read
    // it as the second of those passes would.
    if (!m_taskCollection) {
        basisSubUpdateFromSomeColumn();
        updateCostCompletCostWork();
        updateResourcesName();
        return;
    }
    const TLLocalDays::ZoneHold zone;
    refreshLeavesAndSum(this, setFromBelow, true);
}

void TLDocument::replaceTaskResourceName(QString oldName, QString newName)
{
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task && task->isHaveResource())
            task->replaceResourceName(this, oldName, newName);
    }
}
