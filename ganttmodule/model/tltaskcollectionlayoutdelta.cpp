// The layout after an edit: the axis stays where it was unless the plan's first start
// or last finish moved, and then only the bars of changed tasks are laid again.
#include "model/tltaskcollection.h"

#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tldocumentbase.h"
#include "model/tllaidbars_p.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"

#include <QSet>

#include <cstring>

namespace {
// As the full layout measures rows: the chart's header and the bar band, at 96 dpi.
constexpr double headerHeight = 40.0;
constexpr double barHeight = 16.0;

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool samePoint(const QPointF &a, const QPointF &b) { return sameBits(a.x(), b.x()) && sameBits(a.y(), b.y()); }

quint64 layoutKey(const TLDocumentBase *doc)
{
    quint64 h = doc->workingTimeKey();
    const auto mix = [&h](quint64 v) { h = (h ^ v) * 1099511628211ull; };
    mix(quint64(doc->m_majorUnit));
    mix(quint64(doc->m_unitWidth));
    const double scale = UnitUtil::dpiScale96();
    quint64 bits = 0;
    std::memcpy(&bits, &scale, sizeof bits);
    mix(bits);
    mix(quint64(quintptr(doc->m_rowColumn)));
    return h;
}

// Lays one bar again when its task changed since it was laid (or always, when the axis
// was laid anew), and records what it was laid from.
void relayBar(TLTaskCollection *c, TLTaskInfo *task, TLLaidBars::Bar &bar, double top, bool axisKept)
{
    const bool same = axisKept && bar.task == task && bar.start == task->Start && bar.finish == task->Finish
        && sameBits(bar.percent, task->Percent) && bar.unit == task->DurationUnits && bar.hideId == task->HideID
        && sameBits(bar.top, top) && samePoint(bar.begin, task->BarBegin) && samePoint(bar.end, task->BarEnd)
        && sameBits(bar.countWidth, task->CountWidth) && sameBits(bar.firstWidth, task->FirstWidth);
    if (axisKept && !same) {
        if (task->HideID == 0) {
            const double bx = c->getTaskPtBeginX(task);
            const double ex = c->getTaskPtEndX(task);
            task->BarBegin = QPointF(bx, top);
            task->BarEnd = QPointF(ex, top);
            task->CountWidth = ex - bx;
        }
        TLTaskInfo::updateOneTaskFirstWidth(c->document(), task);
    }
    if (!same) {
        bar.task = task;
        bar.start = task->Start;
        bar.finish = task->Finish;
        bar.percent = task->Percent;
        bar.unit = task->DurationUnits;
        bar.hideId = task->HideID;
        bar.top = top;
        bar.begin = task->BarBegin;
        bar.end = task->BarEnd;
        bar.countWidth = task->CountWidth;
        bar.firstWidth = task->FirstWidth;
    }
}
} // namespace

void TLTaskCollection::layoutChangedBars()
{
    if (!m_document)
        return;
    const TLLocalDays::ZoneHold zone;
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    bool haveSpan = false;
    unsigned int spanStart = 0;
    unsigned int spanFinish = 0;
    for (const TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        spanStart = haveSpan ? qMin(spanStart, task->Start) : task->Start;
        spanFinish = haveSpan ? qMax(spanFinish, task->Finish) : task->Finish;
        haveSpan = true;
    }
    const quint64 settings = layoutKey(m_document);
    TLLaidBars *laid = m_laidBars.get();
    // The axis is worked out from the span alone: while the span, the axis and the
    // settings are those of the last layout, every unchanged bar is still right.
    const bool axisKept = laid && haveSpan && laid->settings == settings && laid->spanStart == spanStart
        && laid->spanFinish == spanFinish && laid->rangeStart == rangeStart && laid->rangeFinish == rangeFinish
        && laid->totalWidth == totalWidth && m_laidRangeStart == rangeStart && !m_barsBehindAxis;
    if (!axisKept) {
        layoutNow();
        if (!laid) {
            m_laidBars = std::make_shared<TLLaidBars>();
            laid = m_laidBars.get();
        }
        laid->settings = settings;
        laid->spanStart = spanStart;
        laid->spanFinish = spanFinish;
        laid->rangeStart = rangeStart;
        laid->rangeFinish = rangeFinish;
        laid->totalWidth = totalWidth;
    }
    const double scale = UnitUtil::dpiScale96();
    const RowColumnData *grid = m_document->m_rowColumn;
    double bottom = headerHeight * scale;
    const int count = tasks.size();
    laid->bars.resize(count);
    for (int pos = 0; pos < count; ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        TLLaidBars::Bar &bar = laid->bars[pos];
        if (!task) {
            bar = TLLaidBars::Bar();
            continue;
        }
        double top = bar.top;
        if (task->HideID == 0) {
            double y = headerHeight * scale;
            if (grid) {
                const double height = grid->getRowHeightByPos(pos, true);
                bottom += height;
                y = bottom - height + (height - barHeight * scale) / 2.0;
            }
            top = std::trunc(y);
        }
        relayBar(this, task, bar, top, axisKept);
    }
    m_laidExact = true;
}

bool TLTaskCollection::layoutReportedBars()
{
    TLLaidBars *laid = m_laidBars.get();
    if (!m_document || !laid || !m_laidExact || m_layoutUntracked || m_barsBehindAxis)
        return false;
    const int count = m_document->taskCount();
    if (laid->bars.size() != count || laid->settings != layoutKey(m_document) || laid->rangeStart != rangeStart
        || laid->rangeFinish != rangeFinish || laid->totalWidth != totalWidth || m_laidRangeStart != rangeStart)
        return false;
    // The span is the last one unless a reported task reached or left one of its ends; a
    // task that was at an end may have been the only one there, which only a walk of
    // every task can tell.
    QVector<int> positions;
    positions.reserve(m_changedInRun.size());
    QSet<const TLTaskInfo *> seen;
    for (const auto &changed : qAsConst(m_changedInRun)) {
        if (seen.contains(changed.second))
            continue;
        seen.insert(changed.second);
        const int pos = m_document->getPosByID(changed.first);
        if (pos < 0 || pos >= count)
            return false;
        const TLTaskInfo *task = m_document->getTaskInfoAt(pos);
        const TLLaidBars::Bar &bar = laid->bars.at(pos);
        if (task != changed.second || bar.task != task || bar.hideId != task->HideID)
            return false;
        // A task whose dates are those it was laid with (a summary whose bar alone was
        // set) leaves the span as it was.
        const bool sameDates = bar.start == task->Start && bar.finish == task->Finish;
        if (!sameDates
            && (bar.start <= laid->spanStart || bar.finish >= laid->spanFinish || task->Start < laid->spanStart
                || task->Finish > laid->spanFinish))
            return false;
        positions.append(pos);
    }
    // The rows are as they were laid: each bar keeps its height.
    const TLLocalDays::ZoneHold zone;
    for (int pos : qAsConst(positions)) {
        TLLaidBars::Bar &bar = laid->bars[pos];
        relayBar(this, m_document->getTaskInfoAt(pos), bar, bar.top, true);
    }
    return true;
}
