// Whether two tasks hold the same values, for the undo snapshots: exactly the values
// that copyAll carries, each compared bit for bit, so that a task found the same needs
// no snapshot to be given back.
#include "document/tltaskcopy.h"

#include "model/resource.h"
#include "model/tltaskinfo.h"

#include <QBuffer>
#include <QDataStream>

#include <cstring>

namespace {
// Compares the stored bytes, not the numbers: 0.0 and -0.0 count as different though == calls them
// equal, and a NaN equals a NaN of the same bits though == never does. A task holding a NaN is
// therefore still the same as its exact copy.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// QPointF's own == allows a small tolerance, which would let a tiny move pass as no change, so
// each coordinate goes through the bitwise test.
bool same(const QPointF &a, const QPointF &b) { return same(a.x(), b.x()) && same(a.y(), b.y()); }

// A text or list shared by both is the same without reading it: most values of a task
// and its copy are shared, and reading each one would touch memory all over the heap.
bool same(const QString &a, const QString &b) { return a.isSharedWith(b) || a == b; }

bool same(const QList<double> &a, const QList<double> &b)
{
    if (a.isSharedWith(b))
        return true;
    // The sizes must agree before the loop, which indexes b by a's positions.
    if (a.size() != b.size())
        return false;
    // Element by element rather than with the list's ==, which would compare the doubles as
    // numbers and not as bits.
    for (int i = 0; i < a.size(); ++i) {
        if (!same(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Covers just the fields named here: a field added to Resource goes unnoticed by the comparison
// until it is added to this list.
bool same(const Resource &a, const Resource &b)
{
    return a.Name == b.Name && same(a.Percent, b.Percent) && a.WorkSecs == b.WorkSecs && a.ID == b.ID
        && a.Type == b.Type && same(a.Cost, b.Cost) && a.CostUnit == b.CostUnit && same(a.OvertimeCost, b.OvertimeCost)
        && a.OvertimeUnit == b.OvertimeUnit && same(a.CostPer, b.CostPer);
}

// Compares the resources pointed to, not the pointers, so separately allocated copies can match.
// Order counts: the same resources in another order are a difference.
bool same(const QList<Resource *> &a, const QList<Resource *> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const Resource *x = a.at(i);
        const Resource *y = b.at(i);
        // The condition of ?: is the whole of !x || !y. Two nulls give x != y false and the loop
        // goes on; one null gives true and the lists differ; only two real resources are
        // dereferenced.
        if (!x || !y ? x != y : !same(*x, *y))
            return false;
    }
    return true;
}

// Turns the sheet into the bytes its own write() produces, so two sheets are compared by exactly
// what that function puts out.
QByteArray bytesOf(const TLHyperlinkSheet &sheet)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    sheet.write(stream);
    return bytes;
}

bool same(const TLHyperlinkSheet &a, const TLHyperlinkSheet &b)
{
    if (a.isEmpty() && b.isEmpty())
        return true;
    // The counts are checked first, so that sheets of different length are told apart without
    // writing either to bytes.
    return a.count() == b.count() && bytesOf(a) == bytesOf(b);
}
} // namespace

// Takes the same four values that sameBars compares; the two lists have to stay in step.
TLTaskBars TLTaskBars::of(const TLTaskInfo &task)
{
    TLTaskBars bars;
    bars.begin = task.BarBegin;
    bars.end = task.BarEnd;
    bars.countWidth = task.CountWidth;
    bars.firstWidth = task.FirstWidth;
    return bars;
}

void TLTaskBars::writeTo(TLTaskInfo &task) const
{
    task.BarBegin = begin;
    task.BarEnd = end;
    task.CountWidth = countWidth;
    task.FirstWidth = firstWidth;
}

// Swaps the task's bars with those held here, so a second call on the same task puts both back.
void TLTaskBars::exchange(TLTaskInfo &task)
{
    // Taken before writeTo overwrites the task, or its present bars would be lost.
    const TLTaskBars present = of(task);
    writeTo(task);
    *this = present;
}

// Carries the bars and the ten values that sameButBars tests itself. Two tasks for which
// sameButPlace holds can thus differ, among the compared values, only in what a place carries, and
// writing one's place into the other makes sameAll true.
TLTaskPlace TLTaskPlace::of(const TLTaskInfo &task)
{
    TLTaskPlace place;
    place.bars = TLTaskBars::of(task);
    place.start = task.Start;
    place.finish = task.Finish;
    place.lateStart = task.LateStart;
    place.lateFinish = task.LateFinish;
    place.linkMarkFinish = task.LinkMarkFinish;
    place.linkMarkStart = task.LinkMarkStart;
    // The length travels without its unit: DurationUnits is compared in sameButPlace instead.
    place.durationSecs = task.DurationSecs;
    place.earlySlack = task.EarlySlack;
    place.lateSlack = task.LateSlack;
    place.critical = task.CriticalPath;
    return place;
}

// Plain assignments that recalculate nothing. Every value read in of() has to be written here too.
void TLTaskPlace::writeTo(TLTaskInfo &task) const
{
    bars.writeTo(task);
    task.Start = start;
    task.Finish = finish;
    task.LateStart = lateStart;
    task.LateFinish = lateFinish;
    task.LinkMarkFinish = linkMarkFinish;
    task.LinkMarkStart = linkMarkStart;
    task.DurationSecs = durationSecs;
    task.EarlySlack = earlySlack;
    task.LateSlack = lateSlack;
    task.CriticalPath = critical;
}

// The tests are nested: sameAll is the bars plus sameButBars, which is the ten place values plus
// sameButPlace. A value belongs in one layer only.
bool TLTaskCopy::sameAll(const TLTaskInfo &a, const TLTaskInfo &b) { return sameBars(a, b) && sameButBars(a, b); }

bool TLTaskCopy::sameBars(const TLTaskInfo &a, const TLTaskInfo &b)
{
    return same(a.BarBegin, b.BarBegin) && same(a.BarEnd, b.BarEnd) && same(a.CountWidth, b.CountWidth)
        && same(a.FirstWidth, b.FirstWidth);
}

bool TLTaskCopy::sameButBars(const TLTaskInfo &a, const TLTaskInfo &b)
{
    if (&a == &b)
        return true;
    // The cheap and often changed values first.
    if (a.Start != b.Start || a.Finish != b.Finish || a.LateStart != b.LateStart || a.LateFinish != b.LateFinish
        || a.CriticalPath != b.CriticalPath || a.LinkMarkFinish != b.LinkMarkFinish
        || a.LinkMarkStart != b.LinkMarkStart || a.DurationSecs != b.DurationSecs || !same(a.EarlySlack, b.EarlySlack)
        || !same(a.LateSlack, b.LateSlack))
        return false;
    return sameButPlace(a, b);
}

bool TLTaskCopy::sameButPlace(const TLTaskInfo &a, const TLTaskInfo &b)
{
    // Repeated from sameButBars because this test can also be called by itself.
    if (&a == &b)
        return true;
    if (a.ID != b.ID || a.DurationUnits != b.DurationUnits || a.ParentID != b.ParentID || a.HideID != b.HideID
        || a.Level != b.Level || a.IsToggler != b.IsToggler || a.Milestone != b.Milestone
        || a.MilestoneBar != b.MilestoneBar || a.Highlighted != b.Highlighted || a.Priority != b.Priority
        || a.Progress != b.Progress || !same(a.Percent, b.Percent) || !same(a.Cost, b.Cost) || !same(a.Work, b.Work)
        || !same(a.RemainingCost, b.RemainingCost) || a.BaseStart != b.BaseStart || a.BaseFinish != b.BaseFinish
        || a.BaseLinePointxBegin != b.BaseLinePointxBegin || a.BaseLinePointxEnd != b.BaseLinePointxEnd
        || a.BaseLineNumber != b.BaseLineNumber || a.m_uid != b.m_uid || a.m_stop != b.m_stop
        || a.m_Istyletextsize != b.m_Istyletextsize || a.m_Bestyletextsize != b.m_Bestyletextsize
        || a.m_IstyletextCol != b.m_IstyletextCol || a.m_BestyletextCol != b.m_BestyletextCol)
        return false;
    // Order matters in these lists: split points {3, 5} and {5, 3} differ. SplitAbscissaList goes
    // through same() to have its doubles compared by their bits.
    if (a.SplitOffsetDuration != b.SplitOffsetDuration || a.SplitPointList != b.SplitPointList
        || !same(a.SplitAbscissaList, b.SplitAbscissaList) || a.PreSplitPointList != b.PreSplitPointList
        || a.Childs != b.Childs || a.Depends != b.Depends || a.Predecessors != b.Predecessors
        || a.m_predecessorUIDs != b.m_predecessorUIDs || a.m_looseLinks != b.m_looseLinks)
        return false;
    // Texts come after the plain numbers, since a pair no longer shared has to be read through.
    if (!same(a.Name, b.Name) || !same(a.Resources, b.Resources) || !same(a.LastSaveDate, b.LastSaveDate)
        || !same(a.BaselineCost, b.BaselineCost) || !same(a.Notes, b.Notes)
        || !same(a.CustomizeColunmName, b.CustomizeColunmName) || !same(a.FontColor, b.FontColor)
        || !same(a.BackGroundColor, b.BackGroundColor) || !same(a.m_Ifontdesign, b.m_Ifontdesign)
        || !same(a.m_Istyletext, b.m_Istyletext) || !same(a.m_Istylefontname, b.m_Istylefontname)
        || !same(a.m_Befontdesign, b.m_Befontdesign) || !same(a.m_Bestyletext, b.m_Bestyletext)
        || !same(a.m_Bestylefontname, b.m_Bestylefontname))
        return false;
#define TL_SAME_MS_TASK(name, constructed, appended)                                                                   \
    if (!same(a.m_micro##name, b.m_micro##name))                                                                       \
        return false;
    // The list macro expands the test once for each name it holds, so a text added to that list is
    // compared here without another edit.
    TL_MS_TASK_TEXTS(TL_SAME_MS_TASK)
#undef TL_SAME_MS_TASK
#define TL_SAME_MS_ASSIGN(name, appended)                                                                              \
    if (!same(a.m_assign##name, b.m_assign##name))                                                                     \
        return false;
    TL_MS_ASSIGN_TEXTS(TL_SAME_MS_ASSIGN)
#undef TL_SAME_MS_ASSIGN
    return a.Font == b.Font && same(a.ResourceList, b.ResourceList) && same(a.Hyperlinks, b.Hyperlinks);
}
