// Summary roll-ups: cost, work, remaining cost, baseline cost and dates, names and
// progress of summary tasks, from the tasks below them.
#include "model/tltaskinfo.h"

#include "model/resource.h"
#include "model/tldocumentbase.h"
#include "model/tltaskcollection.h"
#include "model/tltaskoutline_p.h"

#include <QSet>
#include <QStringList>

namespace {
// Keeps the figures of summary tasks in step with the outline in two ways. The updateParent
// methods for cost, work, remaining cost and baseline cost start at a changed task and add a
// signed difference to its ancestors, without reading its siblings. The basisSub methods,
// sumCostsOfSubTasks and updateSummaryPercent instead rebuild a summary from the tasks below it,
// so they can be repeated without drift. Rebuilds from leaves need no order among summaries, but
// those reading direct children (sumCostsOfSubTasks, updateSummaryPercent) rely on lower summaries
// being current, so they climb from the bottom up.
bool hasCollection(TLDocumentBase *doc) { return doc && doc->m_taskCollection; }

// Names texts compare whole names, so a name that merely occurs inside another
// ("Ann" in "Joanna") is still listed.
class NamesText
{
public:
    bool contains(const QString &name) const { return m_seen.contains(name.trimmed()); }
    // Adds the name without testing for repeats; callers ask contains() first. The text keeps the
    // name as given, while the set holds it trimmed, so "Ann " and "Ann" count as the same name.
    void append(const QString &name)
    {
        if (!m_text.isEmpty())
            m_text += QLatin1String("; ");
        m_text += name;
        m_seen.insert(name.trimmed());
    }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
    QSet<QString> m_seen;
};
} // namespace

// The task's own values stay as they are; the same two differences go to each ancestor. A costDiff
// of 50 under two nested summaries raises both by 50. workInTaskUnit forces the conversion to
// hours even when this task is a summary.
void TLTaskInfo::updateParentCostAndWork(TLDocumentBase *doc, double costDiff, double workDiff, bool workInTaskUnit)
{
    if (!hasCollection(doc))
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    if (above.isEmpty())
        return;
    // A summary's own differences are already in hours.
    const double hours = (!isParent() || workInTaskUnit) ? transforHourWork(doc, workDiff) : workDiff;
    for (TLTaskInfo *ancestor : above) {
        if (ancestor->isHaveResource())
            ancestor->clearResources();
        ancestor->Cost += costDiff;
        ancestor->Work += hours;
    }
}

// Only direct children are read, and a child summary contributes its stored totals, so those must
// already be current. The sums stay in locals until the end.
void TLTaskInfo::sumCostsOfSubTasks(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    double cost = 0.0;
    double work = 0.0;
    double remaining = 0.0;
    // A sub-task listed twice counts once, as in the full roll-up.
    QSet<unsigned int> taken;
    taken.reserve(Childs.size());
    for (unsigned int id : qAsConst(Childs)) {
        if (taken.contains(id))
            continue;
        taken.insert(id);
        const TLTaskInfo *child = doc->getTaskInfoByID(id);
        // An id with no task behind it is passed over, and a task listed as its own child must not
        // add its old total to the new one.
        if (!child || child == this)
            continue;
        cost += child->Cost;
        // A child summary's work is already in hours and is added as it stands; a leaf's is
        // converted first. Remaining cost of a leaf counts only while it has an assignment, but a
        // summary has none of its own, so that test would wrongly drop its total.
        if (child->isParent()) {
            work += child->Work;
            remaining += child->RemainingCost;
        } else {
            work += child->transforHourWork(doc, child->Work);
            if (child->isHaveResource())
                remaining += child->RemainingCost;
        }
    }
    // A summary holds no assignments of its own.
    if (isHaveResource())
        clearResources();
    Cost = cost;
    Work = work;
    RemainingCost = remaining;
}

// The ancestors come nearest first, and that order matters: each one adds up the stored totals of
// its children, so the parent has to be finished before the grandparent reads it.
void TLTaskInfo::sumCostsAbove(TLDocumentBase *doc)
{
    if (!hasCollection(doc))
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    for (TLTaskInfo *ancestor : above)
        ancestor->sumCostsOfSubTasks(doc);
}

void TLTaskInfo::updateParentCompletCost(TLDocumentBase *doc, double diff)
{
    if (!hasCollection(doc))
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    for (TLTaskInfo *ancestor : above)
        ancestor->RemainingCost += diff;
}

void TLTaskInfo::updateParentStrBaseCost(TLDocumentBase *doc, double diff)
{
    // A zero difference returns early so that an ancestor with an empty baseline text stays empty;
    // going on would turn it into "0".
    if (!hasCollection(doc) || diff == 0.0)
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    // The baseline cost is kept as text, so it is parsed, changed and written back. An empty text
    // parses as 0: with a difference of 120 it becomes "120".
    for (TLTaskInfo *ancestor : above)
        ancestor->BaselineCost = QString::number(ancestor->BaselineCost.toDouble() + diff, 'g', 6);
}

// Applies the whole contribution of this task to its ancestors, or takes it away when add is
// false. With Cost 200 and Percent 0.25, removal passes up -200 as cost and -150 as remaining
// cost. The remaining part is worked out from Percent, a fraction of 1, and not from
// RemainingCost.
void TLTaskInfo::updateParentInfoFromSomeColumn(TLDocumentBase *doc, bool add, bool workInTaskUnit)
{
    if (!doc)
        return;
    const double s = add ? 1.0 : -1.0;
    updateParentCostAndWork(doc, s * Cost, s * Work, workInTaskUnit);
    updateParentCompletCost(doc, s * (1.0 - Percent) * Cost);
    updateParentStrBaseCost(doc, s * BaselineCost.toDouble());
    // Dates cannot be carried as a signed difference: a minimum or maximum does not tell what it
    // was without one task. They are therefore rebuilt from the leaves.
    updateParentBaselineStartAndFinish(doc);
    updateResourceName(doc);
}

// Summaries in between are skipped, as their totals already contain the same leaves and would
// count them twice. Their own fields are not refreshed here. With no leaves both sums end at 0.
void TLTaskInfo::basisSubUpdateCostAndWork(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    Cost = 0.0;
    Work = 0.0;
    const QList<TLTaskInfo *> leaves = TLTaskOutline::leafDescendants(doc, this);
    for (const TLTaskInfo *leaf : leaves) {
        Cost += leaf->Cost;
        Work += leaf->transforHourWork(doc, leaf->Work);
    }
}

void TLTaskInfo::basisSubUpdateCompletCost(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    double remaining = 0.0;
    const QList<TLTaskInfo *> leaves = TLTaskOutline::leafDescendants(doc, this);
    for (const TLTaskInfo *leaf : leaves) {
        if (leaf->isHaveResource())
            remaining += leaf->RemainingCost;
    }
    RemainingCost = remaining;
}

void TLTaskInfo::basisSubUpdateStrBaseCost(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    double sum = 0.0;
    // Tells "no leaf has a baseline cost" from "the costs add up to 0". Leaves "", "100" and
    // "50.5" give "150.5"; leaves that are all empty give an empty text, not "0".
    bool any = false;
    const QList<TLTaskInfo *> leaves = TLTaskOutline::leafDescendants(doc, this);
    for (const TLTaskInfo *leaf : leaves) {
        if (leaf->BaselineCost.isEmpty())
            continue;
        any = true;
        sum += leaf->BaselineCost.toDouble();
    }
    BaselineCost = any ? QString::number(sum, 'g', 6) : QString();
}

void TLTaskInfo::basisSubUpdateBaselineStartAndFinish(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    const QList<TLTaskInfo *> leaves = TLTaskOutline::leafDescendants(doc, this);
    if (leaves.isEmpty()) {
        BaseStart = 0;
        BaseFinish = 0;
        return;
    }
    // The search starts from a real leaf, because a starting value of 0 would hold the minimum at
    // 0.
    BaseStart = leaves.first()->BaseStart;
    BaseFinish = leaves.first()->BaseFinish;
    for (const TLTaskInfo *leaf : leaves) {
        BaseStart = qMin(BaseStart, leaf->BaseStart);
        BaseFinish = qMax(BaseFinish, leaf->BaseFinish);
    }
}

// Builds the text from the leaves' assignments in outline order, each name once. Leaves holding
// "Ann", "Joanna" and "Ann" again give "Ann; Joanna".
void TLTaskInfo::basisSubUpdateResourceName(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    clearResources();
    NamesText names;
    const QList<TLTaskInfo *> leaves = TLTaskOutline::leafDescendants(doc, this);
    for (const TLTaskInfo *leaf : leaves) {
        for (const Resource *assignment : leaf->ResourceList) {
            if (assignment && (names.isEmpty() || !names.contains(assignment->Name)))
                names.append(assignment->Name);
        }
    }
    Resources = names.text();
}

// Rebuilds this one summary only. Each step reads the leaves directly, so summaries in between may
// be stale without harming the result, but they have to be rebuilt by calls of their own.
void TLTaskInfo::basisSubUpdateFromSomeColumn(TLDocumentBase *doc)
{
    if (!hasCollection(doc) || !isParent())
        return;
    clearResources();
    basisSubUpdateCostAndWork(doc);
    basisSubUpdateResourceName(doc);
    basisSubUpdateCompletCost(doc);
    basisSubUpdateStrBaseCost(doc);
    basisSubUpdateBaselineStartAndFinish(doc);
}

void TLTaskInfo::basisSubUpdateParentStrBaseCost(TLDocumentBase *doc)
{
    if (!hasCollection(doc))
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    for (TLTaskInfo *ancestor : above)
        ancestor->basisSubUpdateStrBaseCost(doc);
}

void TLTaskInfo::updateParentBaselineStartAndFinish(TLDocumentBase *doc)
{
    if (!doc)
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    for (TLTaskInfo *ancestor : above)
        ancestor->basisSubUpdateBaselineStartAndFinish(doc);
}

// With recompute, each ancestor is rebuilt from its leaves. Otherwise this task is left out by
// passing it as the exception. If the parent's other tasks use "Ann" and the grandparent also has
// "Bob" below it, the texts become "Ann" and "Ann; Bob".
void TLTaskInfo::updateParentResources(TLDocumentBase *doc, bool recompute)
{
    if (!hasCollection(doc))
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    if (recompute) {
        for (TLTaskInfo *ancestor : above)
            ancestor->basisSubUpdateResourceName(doc);
        return;
    }
    // The task is about to leave: one text grows across the ancestors, nearest first,
    // so higher ones list the names of lower ones first.
    NamesText text;
    QStringList names;
    for (TLTaskInfo *ancestor : above) {
        subTaskResourceName(doc, ancestor, names, this);
        for (const QString &name : qAsConst(names)) {
            const QString trimmed = name.trimmed();
            if (text.isEmpty() || !text.contains(trimmed))
                text.append(trimmed);
        }
        ancestor->Resources = text.text();
    }
}

// Works on the stored text: for each distinct name found below an ancestor, one matching entry is
// taken out. Entries are compared whole and trimmed, so "Ann" does not touch "Joanna".
void TLTaskInfo::outdentUpateParentResources(TLDocumentBase *doc)
{
    if (!hasCollection(doc))
        return;
    const QList<TLTaskInfo *> above = TLTaskOutline::ancestors(doc, this);
    QStringList names;
    for (TLTaskInfo *ancestor : above) {
        subTaskResourceName(doc, ancestor, names, nullptr);
        QStringList parts = ancestor->Resources.split(QLatin1Char(';'));
        for (const QString &name : qAsConst(names)) {
            const QString key = name.trimmed();
            for (int i = 0; i < parts.size(); ++i) {
                // Only the first match goes: "Ann; Bob; Ann" without one "Ann" becomes "Bob; Ann".
                // Leaving the loop at once also avoids going on with an index that the removal has
                // shifted.
                if (parts.at(i).trimmed() == key) {
                    parts.removeAt(i);
                    break;
                }
            }
        }
        for (QString &part : parts)
            part = part.trimmed();
        ancestor->Resources = parts.join(QLatin1String("; "));
    }
}

// Begins at this task if it is a summary, otherwise at its parent, and climbs by ParentID until 0.
// Each level is finished before the next one reads its Percent.
void TLTaskInfo::updateParentPercent(TLDocumentBase *doc)
{
    if (!doc)
        return;
    TLTaskInfo *summary = isParent() ? this : doc->getTaskInfoByID(ParentID);
    QSet<const TLTaskInfo *> seen;
    // The set of visited summaries ends the climb if the parent ids form a ring.
    while (summary && !seen.contains(summary)) {
        seen.insert(summary);
        summary->updateSummaryPercent(doc);
        if (summary->ParentID == 0)
            break;
        summary = doc->getTaskInfoByID(summary->ParentID);
    }
}

void TLTaskInfo::updateSummaryPercent(TLDocumentBase *doc)
{
    if (!doc)
        return;
    // A summary's progress is the duration-weighted mean of its direct children. The
    // weights are their working time in one measure: by the figure each shows in its own
    // unit, three hours would outweigh two days.
    double sumD = 0.0;
    double sumDP = 0.0;
    for (unsigned int id : qAsConst(Childs)) {
        const TLTaskInfo *child = doc->getTaskInfoByID(id);
        if (!child || child == this)
            continue;
        // With an eight-hour day, a finished child of three hours beside an unstarted one of two
        // days gives 3 / (3 + 16), about 0.16.
        const double d = workingTaskTime(doc, child);
        sumD += d;
        sumDP += d * child->Percent;
    }
    // No children, or children without working time, give 0 instead of a division by zero.
    Percent = (sumD != 0.0 && sumDP != 0.0) ? sumDP / sumD : 0.0;
    // The completed part of the bar follows the new progress.
    updateOneTaskFirstWidth(doc, this);
}

void TLTaskInfo::basisUpdateParentFromSomeColumn(TLDocumentBase *doc)
{
    // Kept for its callers; visiting the ancestors changes nothing.
    Q_UNUSED(doc)
}

// Collects distinct assignment names from all levels below the summary, not just the leaves. The
// list is emptied first, even when nothing can be read, so callers can reuse one list. The
// exception is matched by ID.
void TLTaskInfo::subTaskResourceName(TLDocumentBase *doc, TLTaskInfo *summary, QStringList &names, TLTaskInfo *except)
{
    names.clear();
    if (!hasCollection(doc) || !summary)
        return;
    const QList<TLTaskInfo *> below = TLTaskOutline::descendants(doc, summary);
    for (const TLTaskInfo *task : below) {
        if (except && task->ID == except->ID)
            continue;
        for (const Resource *assignment : task->ResourceList) {
            if (assignment && !names.contains(assignment->Name))
                names.append(assignment->Name);
        }
    }
}
