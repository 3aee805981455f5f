// The document's side of the chart layout and the full reschedule.
#include "document/tldocument.h"

#include "model/tllocaldays.h"
#include "model/tlmsretained.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <climits>

void TLDocument::updateAllTaskFirstWidth()
{
    if (!m_taskCollection || m_firstWidthsDue)
        return;
    const TLLocalDays::ZoneHold zone;
    alignPercentFinishes();
    for (int pos = 0; pos < m_taskList.size(); ++pos) {
        prefetchTaskAhead(m_taskList, pos);
        if (m_taskList.at(pos))
            setFirstWidthAt(pos);
    }
}

void TLDocument::setFirstWidthAt(int pos)
{
    TLTaskInfo *task = m_taskList.at(pos);
    const double x = m_taskCollection->positionFromSecs(percentFinishAt(pos).at);
    task->FirstWidth = qMax(x - task->BarBegin.x(), 0.0);
}

void TLDocument::alignPercentFinishes()
{
    // The end of each task's completed part is a walk over working time, asked for again
    // after every layout (the auto zoom lays out several times, opening a file lays out
    // and fits the chart). It depends on nothing but the task's dates, progress, unit
    // and gaps and on the working time, so it is kept with them and all of it goes when the working
    // time changes. Not with the chart's scale: the automatic zoom changes it with the
    // plan's length, and the position is found from the kept time after.
    const quint64 key = workingHoursKey();
    if (key != m_percentFinishesKey) {
        m_percentFinishes.clear();
        m_percentFinishesKey = key;
    }
    // Kept by list position: a row added, removed or moved shifts the tasks below it against
    // what was kept, and each is found again by task instead of walked again (a row added a
    // third down a large plan walked every task below it, on every edit). The rows above the
    // first difference and below the last keep their entries in order; only those between
    // are looked up by task, which for a row added or removed is none or one.
    const int count = m_taskList.size();
    const int keptCount = m_percentFinishes.size();
    int head = 0;
    while (head < count && head < keptCount && m_percentFinishes.at(head).task == m_taskList.at(head))
        ++head;
    if (head < count || head < keptCount) {
        int tail = 0;
        while (tail < count - head && tail < keptCount - head
            && m_percentFinishes.at(keptCount - 1 - tail).task == m_taskList.at(count - 1 - tail))
            ++tail;
        QHash<const TLTaskInfo *, PercentFinish> byTask;
        byTask.reserve(keptCount - head - tail);
        for (int pos = head; pos < keptCount - tail; ++pos) {
            const PercentFinish &kept = m_percentFinishes.at(pos);
            if (kept.task)
                byTask.insert(kept.task, kept);
        }
        QVector<PercentFinish> realigned(count);
        std::copy(m_percentFinishes.cbegin(), m_percentFinishes.cbegin() + head, realigned.begin());
        std::copy(m_percentFinishes.cend() - tail, m_percentFinishes.cend(), realigned.end() - tail);
        for (int pos = head; pos < count - tail && !byTask.isEmpty(); ++pos) {
            const auto it = byTask.constFind(m_taskList.at(pos));
            if (it != byTask.constEnd())
                realigned[pos] = *it;
        }
        m_percentFinishes.swap(realigned);
    }
}

const TLDocument::PercentFinish &TLDocument::percentFinishAt(int pos)
{
    TLTaskInfo *task = m_taskList.at(pos);
    PercentFinish &kept = m_percentFinishes[pos];
    if (kept.task != task || kept.start != task->Start || kept.finish != task->Finish
        || !(kept.percent == task->Percent) || kept.unit != task->DurationUnits
        || kept.splits != task->SplitPointList) {
        kept.task = task;
        kept.start = task->Start;
        kept.finish = task->Finish;
        kept.percent = task->Percent;
        kept.unit = task->DurationUnits;
        kept.splits = task->SplitPointList;
        kept.at = TLTaskInfo::getTaskPercentFinishSecs(this, task);
    }
    return kept;
}

TLDocument::BarScale TLDocument::barScale() const
{
    BarScale scale;
    scale.layouts = m_taskCollection->fullLayouts();
    scale.unit = getMinorUnit();
    scale.rangeStart = m_taskCollection->rangeStart;
    scale.rangeFinish = m_taskCollection->rangeFinish;
    scale.totalWidth = m_taskCollection->totalWidth;
    scale.unitWidth = m_unitWidth;
    return scale;
}

bool TLDocument::settleFirstWidthsPart(int budgetMs)
{
    if (!m_firstWidthsDue)
        return true;
    if (!m_taskCollection) {
        settleFirstWidths();
        return true;
    }
    // The walks over working time in parts, input handled between them (a million tasks
    // took three seconds at once), from where the last part stopped while the plan is as it
    // was; then the widths in parts too, on the chart's scale then in force, from the start
    // again whenever the bars may have moved meanwhile (an edit, a layout, a zoom).
    QElapsedTimer clock;
    clock.start();
    const int count = m_taskList.size();
    const quint64 hours = workingHoursKey();
    if (m_firstWidthsFrom < 0 || m_firstWidthsStamp != taskStamp() || hours != m_percentFinishesKey
        || m_percentFinishes.size() < qMin(m_firstWidthsFrom, count) || m_percentFinishes.size() > count) {
        if (hours != m_percentFinishesKey) {
            m_percentFinishes.clear();
            m_percentFinishesKey = hours;
        }
        // Nothing kept yet (a plan just opened): each entry is made as the walk reaches it,
        // not a million made at once before the first.
        if (m_percentFinishes.isEmpty())
            m_percentFinishes.reserve(count);
        else
            alignPercentFinishes();
        m_firstWidthsFrom = 0;
        m_firstWidthsStamp = taskStamp();
        m_widthsFrom = -1;
    }
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    const auto spent = [&clock, budgetMs](int pos, int end) {
        return (pos & 255) == 255 && pos + 1 < end && clock.elapsed() >= budgetMs;
    };
    for (int pos = m_firstWidthsFrom; pos < count; ++pos) {
        if (pos == m_percentFinishes.size())
            m_percentFinishes.append(PercentFinish());
        prefetchTaskAhead(m_taskList, pos);
        if (m_taskList.at(pos))
            percentFinishAt(pos);
        if (spent(pos, count)) {
            m_firstWidthsFrom = pos + 1;
            return false;
        }
    }
    m_firstWidthsFrom = count;
    const BarScale scale = barScale();
    if (m_widthsFrom < 0 || !(m_widthsScale == scale)) {
        m_widthsFrom = 0;
        m_widthsScale = scale;
    }
    for (int pos = m_widthsFrom; pos < count; ++pos) {
        prefetchTaskAhead(m_taskList, pos);
        if (m_taskList.at(pos))
            setFirstWidthAt(pos);
        if (spent(pos, count)) {
            m_widthsFrom = pos + 1;
            return false;
        }
    }
    m_firstWidthsFrom = -1;
    m_widthsFrom = -1;
    m_firstWidthsDue = false;
    return true;
}

void TLDocument::settleFirstWidthsOf(const QVector<TLTaskInfo *> &tasks)
{
    if (!m_firstWidthsDue || !m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    for (TLTaskInfo *task : tasks)
        TLTaskInfo::updateOneTaskFirstWidth(this, task);
}

void TLDocument::updateAllSummaryPercent()
{
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    // Sub-tasks follow their summary in the list: from the end, every summary comes
    // after the summaries below it, so one pass settles all of them. Walking up from
    // every summary instead would redo each ancestor once per summary below it.
    for (int pos = m_taskList.size() - 1; pos >= 0; --pos) {
        TLTaskInfo *task = m_taskList.at(pos);
        if (task && task->isParent())
            task->updateSummaryPercent(this);
    }
}

void TLDocument::layoutAll()
{
    if (!m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    m_taskCollection->updateTaskCollection();
}

void TLDocument::rescheduleAll(bool asOpened)
{
    if (!m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    WorkingTime::Memo memo(this);
    if (WorkingTime::Memo::of(this) == &memo) {
        // About two spans and one walk per task, counted on generated plans: the
        // tables are sized once instead of grown on the way.
        memo.workDays.reserve(size_t(taskCount()) * 9 / 4);
        memo.walks.reserve(size_t(taskCount()));
    }
    // Links first, as every edit keeps them: a task that starts before a predecessor's
    // finish moves behind it, begun or not, before the summaries span their sub-tasks.
    if (asOpened)
        settleLinksOnOpen();
    else
        pushBehindLinks({}, TLTaskCollection::SettleRules::AsBlock);
    layoutAll();
    rollUpAll();
    updateAllSummaryPercent();
    updateAllTaskEarlyLate();
}

int TLDocument::settleLinksOnOpen(const std::function<bool(const TLTaskInfo *)> &keepsDates)
{
    // A file from elsewhere may show work already done where its links would not allow
    // it: what was reported is kept, and the pass places the rest around it.
    return pushBehindLinks(
        [&keepsDates](const TLTaskInfo *task) { return task->Percent > 0.0 || (keepsDates && keepsDates(task)); },
        TLTaskCollection::SettleRules::EachSubTask);
}

double TLDocument::linkMinutesPerDay() const
{
    // The file counts a day of lag in its own minutes per day; here a day of lag is one
    // working day, whatever its hours.
    if (!hasProjectXml())
        return 480.0;
    bool ok = false;
    const double m = m_projectXml->documentElement()
                         .firstChildElement(QStringLiteral("MinutesPerDay"))
                         .text()
                         .trimmed()
                         .toDouble(&ok);
    return ok && m > 0.0 && m <= 1440.0 ? m : 480.0;
}

int TLDocument::pushBehindLinks(
    const std::function<bool(const TLTaskInfo *)> &keepsDates, TLTaskCollection::SettleRules::Summaries summaries)
{
    if (!m_taskCollection)
        return 0;
    TLTaskCollection::SettleRules rules;
    rules.keepsDates = keepsDates;
    rules.summaries = summaries;
    const double minutesPerDay = linkMinutesPerDay();
    const auto releaseOf = [this, minutesPerDay](const TLTaskInfo *pred, const TLTaskInfo *succ) {
        return TLTaskCollection::linkRelease(this, pred, succ, minutesPerDay);
    };
    rules.releaseOf = releaseOf;
    const auto keeps = [&keepsDates](const TLTaskInfo *task) { return keepsDates && keepsDates(task); };
    // Most files agree with their links: one look at each link, and nothing changes, not
    // even the bars. A sub-task that starts before a predecessor of its summary shows in
    // the summary, which starts no later than it.
    bool behind = false;
    for (const TLTaskInfo *task : qAsConst(m_taskList)) {
        if (!task->isParent() && keeps(task))
            continue;
        for (unsigned int id : task->Predecessors) {
            const TLTaskInfo *p = getTaskInfoByID(id);
            if (p && p != task && task->Start < releaseOf(p, task)) {
                behind = true;
                break;
            }
        }
        if (behind)
            break;
    }
    if (!behind)
        return 0;
    return m_taskCollection->settleLinks(rules);
}

void TLDocument::updateAutoPercent(const QDateTime &now)
{
    if (!m_taskCollection || !m_autoPercent)
        return;
    settleFirstWidths();
    const unsigned int t = unsigned(qBound<qint64>(0, now.toSecsSinceEpoch(), UINT_MAX));
    const double x = m_taskCollection->positionFromSecs(t);
    for (TLTaskInfo *task : taskList()) {
        if (!task)
            continue;
        const double begin = task->BarBegin.x();
        const double end = task->BarEnd.x();
        double percent = 0.0;
        double done = 0.0;
        if (x >= end) {
            percent = 1.0;
            done = end - begin;
        } else if (begin < x) {
            const unsigned int unit = task->DurationUnits;
            const auto span = [this, unit](unsigned int from, unsigned int to) {
                return from < to
                    ? TLTaskInfo::getDurationValue(this, TLTaskInfo::durationSecs(this, from, to, unit), int(unit))
                    : 0.0;
            };
            const double total = span(task->Start, task->Finish);
            percent = total > 0.0 ? qRound64(span(task->Start, t) / total * 1e10) / 1e10 : 0.0;
            done = x - begin;
        }
        task->setPercent(percent);
        task->FirstWidth = done;
    }
}
