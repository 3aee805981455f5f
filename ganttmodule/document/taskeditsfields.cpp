// The one door's field edits beside the schedule's: a duration or a percent typed as text,
// priority, notes and the custom text, baselines, and the tasks placed again on a new working
// time.
#include "document/taskedits.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "document/tlsummaryprogress_p.h"
#include "document/tlworkingtimereach_p.h"
#include "model/durationtext.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"

#include <QColor>
#include <QCoreApplication>
#include <QLocale>
#include <QVector>

#include <climits>
#include <cmath>

namespace {
const int highestPriority = 8;

// A summary's baseline dates are those of the tasks below it: after baselines were set or
// cleared, every summary takes them again, each after the summaries below it.
void rollUpBaselineDates(TLDocument *doc)
{
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    for (int pos = tasks.size() - 1; pos >= 0; --pos) {
        if (TLTaskInfo *task = tasks.at(pos); task && task->isParent())
            task->basisSubUpdateBaselineStartAndFinish(doc);
    }
}

// Every task's baseline, to tell an edit that set it from one that found it as it was:
// a summary's baseline dates come back to its tasks' in the roll-up.
struct Baseline
{
    unsigned int start, finish, begin, end;
    int number;
    QString saved;
    bool operator==(const Baseline &o) const
    {
        return start == o.start && finish == o.finish && begin == o.begin && end == o.end && number == o.number
            && saved == o.saved;
    }
};

QVector<Baseline> baselinesOf(const TLDocument *doc)
{
    QVector<Baseline> all;
    all.reserve(doc->taskCount());
    for (const TLTaskInfo *t : doc->taskList()) {
        if (t)
            all.append({ t->BaseStart, t->BaseFinish, unsigned(t->BaseLinePointxBegin), unsigned(t->BaseLinePointxEnd),
                t->BaseLineNumber, t->LastSaveDate });
    }
    return all;
}
} // namespace

// ---- duration typed -----------------------------------------------------------------------

bool TLTaskEdits::durationFromText(TLDocument *doc, const TLTaskInfo *task, const QString &text, const QString &suffix,
    double *value, QString *refusal)
{
    if (refusal)
        refusal->clear();
    if (!doc || !task)
        return false;
    const DurationText::Status status = DurationText::parse(doc, task->DurationUnits, text, suffix, value);
    if (status == DurationText::Ok)
        return true;
    if (refusal)
        *refusal = DurationText::message(doc, task->DurationUnits, status, text);
    return false;
}

unsigned int TLTaskEdits::setDurationText(
    TLDocument *doc, TLTaskInfo *task, const QString &text, QString *refusal, const QString &suffix)
{
    double value = 0.0;
    if (!durationFromText(doc, task, text, suffix, &value, refusal) || task->isParent())
        return TLChange::None;
    return setDuration(doc, task, value);
}

// ---- progress typed -----------------------------------------------------------------------

bool TLTaskEdits::progressFromText(const QString &text, double *fraction, QString *refusal)
{
    if (refusal)
        refusal->clear();
    QString number = text.trimmed();
    const QLocale &language = TLVersion::s_locale;
    if (number.endsWith(QLatin1Char('%')) || number.endsWith(language.percent()))
        number.chop(1);
    number = number.trimmed();
    // The written form first, then the language's own (its decimal comma). Digit groups are
    // refused in both: "50,5" where a comma groups digits is no percent, and reading it as
    // 505 or as 50.5 would be a guess.
    bool ok = false;
    double value = 0.0;
    for (QLocale reading : { QLocale::c(), language }) {
        reading.setNumberOptions(reading.numberOptions() | QLocale::RejectGroupSeparator);
        value = reading.toDouble(number, &ok);
        if (ok)
            break;
    }
    if (ok && std::isfinite(value) && value >= 0.0 && value <= 100.0) {
        if (fraction)
            *fraction = value / 100.0;
        return true;
    }
    if (refusal) {
        *refusal = QCoreApplication::translate(
            "TLTaskEdits", "\"%1\" is not a percentage. Type a number from 0 to 100, such as 50.")
                       .arg(text.trimmed());
    }
    return false;
}

// ---- texts and priority -------------------------------------------------------------------

unsigned int TLTaskEdits::applyPriority(TLDocument *doc, TLTaskInfo *task, int priority)
{
    if (!doc || !task)
        return TLChange::None;
    priority = qBound(0, priority, highestPriority);
    if (task->Priority == priority)
        return TLChange::None;
    task->Priority = priority;
    return TLChange::Text;
}

unsigned int TLTaskEdits::setPriority(TLDocument *doc, const QList<TLTaskInfo *> &tasks, int priority)
{
    if (!doc)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    const int p = qBound(0, priority, highestPriority);
    bool changed = false;
    for (TLTaskInfo *task : tasks) {
        if (!task || task->Priority == p)
            continue;
        step.saveTask(task);
        changed = applyPriority(doc, task, p) != TLChange::None || changed;
    }
    if (!changed)
        return TLChange::None;
    step.commit(TLChange::Text);
    return TLChange::Text;
}

unsigned int TLTaskEdits::applyText(TLDocument *doc, TLTaskInfo *task, QString TLTaskInfo::*field, const QString &text)
{
    if (!doc || !task || task->*field == text)
        return TLChange::None;
    task->*field = text;
    return TLChange::Text;
}

namespace {
unsigned int setTextField(TLDocument *doc, TLTaskInfo *task, QString TLTaskInfo::*field, const QString &text)
{
    if (!doc || !task || task->*field == text)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveTask(task);
    const unsigned int changes = TLTaskEdits::applyText(doc, task, field, text);
    step.commit(changes);
    return changes;
}
} // namespace

unsigned int TLTaskEdits::setNotes(TLDocument *doc, TLTaskInfo *task, const QString &text)
{
    return setTextField(doc, task, &TLTaskInfo::Notes, text);
}

unsigned int TLTaskEdits::setCustomText(TLDocument *doc, TLTaskInfo *task, const QString &text)
{
    return setTextField(doc, task, &TLTaskInfo::CustomizeColunmName, text);
}

// ---- resources ----------------------------------------------------------------------------

unsigned int TLTaskEdits::assignResource(TLDocument *doc, TLTaskInfo *task, const QString &name, bool assigned)
{
    if (!doc || !task || name.isEmpty())
        return TLChange::None;
    // Undoable with the roll-ups it causes in the summaries above.
    TLUndoStep step(doc, UndoName::TaskResource, UndoKind::AllTasks);
    step.saveAllTasks();
    // The work of a new assignment is counted from the task's duration as it stands: kept as
    // stored, which an assignment does not change. Measured again from the span to the clock
    // minute, a split task's came out seconds over. Only a task with working time and no
    // duration counts what its span holds, to the second.
    if (task->DurationSecs == 0 && qint64(task->Finish) - task->Start > 1)
        task->DurationSecs = TLTaskInfo::workedSecs(doc, task->Start, task->Finish, task->DurationUnits);
    task->addOrDelResourceByName(doc, name, assigned);
    task->updateParentResources(doc, true);
    // Its cost, work and remaining cost follow the assignments; the summaries' are summed
    // afresh, as a full recompute sums them, not moved by the difference.
    task->updateCostAndWork(doc);
    doc->rollUpAll();
    step.commit(TLChange::Resources);
    return TLChange::Resources;
}

// ---- labels and colours ------------------------------------------------------------------

namespace {
// Which of a task's label members one part of one label is.
template <typename T> T TLTaskInfo::*labelMember(bool inside, TLTaskEdits::LabelPart part);
template <> QString TLTaskInfo::*labelMember<QString>(bool inside, TLTaskEdits::LabelPart part)
{
    switch (part) {
    case TLTaskEdits::LabelPart::Text:
        return inside ? &TLTaskInfo::m_Istyletext : &TLTaskInfo::m_Bestyletext;
    case TLTaskEdits::LabelPart::Family:
        return inside ? &TLTaskInfo::m_Istylefontname : &TLTaskInfo::m_Bestylefontname;
    default:
        return inside ? &TLTaskInfo::m_Ifontdesign : &TLTaskInfo::m_Befontdesign;
    }
}

template <typename T> bool changeMember(TLTaskInfo *task, T TLTaskInfo::*member, const T &value)
{
    if (task->*member == value)
        return false;
    task->*member = value;
    return true;
}
} // namespace

unsigned int TLTaskEdits::setBarLabel(
    TLDocument *doc, TLTaskInfo *task, bool inside, LabelPart part, const QVariant &value)
{
    if (!doc || !task)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveTask(task);
    bool changed = false;
    switch (part) {
    case LabelPart::Size:
        changed = changeMember(
            task, inside ? &TLTaskInfo::m_Istyletextsize : &TLTaskInfo::m_Bestyletextsize, value.toInt());
        break;
    case LabelPart::Color:
        changed = changeMember(
            task, inside ? &TLTaskInfo::m_IstyletextCol : &TLTaskInfo::m_BestyletextCol, value.value<QColor>());
        break;
    default:
        changed = changeMember(task, labelMember<QString>(inside, part), value.toString());
        break;
    }
    if (!changed)
        return TLChange::None;
    step.commit(TLChange::Look);
    return TLChange::Look;
}

unsigned int TLTaskEdits::setRowColor(TLDocument *doc, const QList<TLTaskInfo *> &tasks, bool fill, const QString &name)
{
    if (!doc)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    bool changed = false;
    for (TLTaskInfo *task : tasks) {
        if (!task || (fill ? task->BackGroundColor : task->FontColor) == name)
            continue;
        step.saveTask(task);
        (fill ? task->BackGroundColor : task->FontColor) = name;
        changed = true;
    }
    if (!changed)
        return TLChange::None;
    step.commit(TLChange::Look);
    return TLChange::Look;
}

// ---- baselines ----------------------------------------------------------------------------

unsigned int TLTaskEdits::setBaseline(
    TLDocument *doc, const QList<TLTaskInfo *> &tasks, bool wholeProject, int number, const QDate &today)
{
    if (!doc)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::SetBaseLine);
    step.saveAllTasks();
    const QVector<Baseline> before = baselinesOf(doc);
    const QString saved = today.toString(QStringLiteral("yyyy-MM-dd"));
    bool changed = false;
    for (TLTaskInfo *task : tasks) {
        // A task without a span has no baseline to take: it keeps the one it had.
        if (!task || (wholeProject ? task->Finish == task->Start : task->DurationSecs == 0))
            continue;
        if (task->BaseStart == task->Start && task->BaseFinish == task->Finish
            && task->BaseLinePointxBegin == task->Start && task->BaseLinePointxEnd == task->Finish
            && task->BaseLineNumber == number && task->LastSaveDate == saved)
            continue;
        // The baseline is the task's own span, not what the chart's scale happens to draw.
        task->BaseStart = task->Start;
        task->BaseFinish = task->Finish;
        task->BaseLinePointxBegin = task->Start;
        task->BaseLinePointxEnd = task->Finish;
        task->BaseLineNumber = number;
        task->LastSaveDate = saved;
        changed = true;
    }
    if (!changed)
        return TLChange::None;
    rollUpBaselineDates(doc);
    if (baselinesOf(doc) == before)
        return TLChange::None;
    step.commit(TLChange::Baseline);
    return TLChange::Baseline;
}

unsigned int TLTaskEdits::clearBaseline(TLDocument *doc, const QList<TLTaskInfo *> &tasks, int number)
{
    if (!doc)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::SetBaseLine);
    step.saveAllTasks();
    const QVector<Baseline> before = baselinesOf(doc);
    bool changed = false;
    for (TLTaskInfo *task : tasks) {
        if (!task || task->BaseLineNumber != number)
            continue;
        task->BaseLinePointxBegin = 0;
        task->BaseLinePointxEnd = 0;
        task->BaseStart = 0;
        task->BaseFinish = 0;
        task->BaseLineNumber = -1;
        task->LastSaveDate.clear();
        changed = true;
    }
    if (!changed)
        return TLChange::None;
    rollUpBaselineDates(doc);
    if (baselinesOf(doc) == before)
        return TLChange::None;
    step.commit(TLChange::Baseline);
    return TLChange::Baseline;
}

// ---- working time -------------------------------------------------------------------------

unsigned int TLTaskEdits::setWorkingTime(
    TLDocument *doc, const std::function<unsigned int()> &change, const QDateTime &now, int undoName)
{
    if (!doc || !doc->m_taskCollection || !change)
        return TLChange::None;
    TLUndoStep step(doc, undoName);
    step.saveAllTasks();
    // Each task keeps the duration it had on the old working time.
    QList<double> durations;
    for (const TLTaskInfo *task : doc->taskList()) {
        // A split bar keeps what its stored duration holds less its gaps.
        const bool split = task && !task->SplitPointList.isEmpty() && task->DurationUnits > TLTaskInfo::Month;
        durations.append(!task ? 0.0
                : split ? TLTaskInfo::getDurationValue(doc, task->fullUnitsWorkSecs(doc), int(task->DurationUnits))
                        : TLTaskInfo::getDurValueByTaskInfo(doc, task));
    }
    TLWorkingTimeReach reach(doc);
    // A week counts the working days of the week, and a duration is held in working days: a
    // value in weeks taken on the old week is another number of weeks on a week of more or
    // fewer working days.
    const double weekBefore = TLTaskInfo::getDurationValue(doc, 604800u, TLTaskInfo::Week);
    const unsigned int changed = change();
    if (changed & WorkingTimeChanged) {
        reach.compare();
        const double weekAfter = TLTaskInfo::getDurationValue(doc, 604800u, TLTaskInfo::Week);
        const QList<TLTaskInfo *> &tasks = doc->taskList();
        for (int pos = 0; pos < durations.size() && pos < tasks.size(); ++pos) {
            const TLTaskInfo *task = tasks.at(pos);
            if (!task)
                continue;
            // A bar without gaps is laid from its stored duration, which holds the same
            // working days or hours on any working time; a split bar from its parts, less
            // its gaps, as they worked, and a milestone from the span it shows.
            // A task read without a duration (a Project XML task given by its dates alone)
            // keeps the working time its dates held.
            if (task->SplitPointList.isEmpty() && !task->Milestone && task->DurationSecs > 0)
                durations[pos] = TLTaskInfo::getDurationValue(doc, task->DurationSecs, int(task->DurationUnits));
            else if (task->DurationUnits == TLTaskInfo::Week && weekAfter != weekBefore)
                durations[pos] *= weekAfter / weekBefore;
        }
        placeTasksAgain(doc, reach, durations);
    }
    // Automatic progress moves with the working time, inside the same step.
    const unsigned int changes = afterWorkingTime(doc, now);
    if (changed == NothingChanged)
        return TLChange::None;
    step.commit(changes);
    return changes;
}

bool TLTaskEdits::layOnWorkingTime(TLDocument *doc, TLTaskInfo *task, double value)
{
    TLTaskCollection *collection = doc->m_taskCollection;
    const unsigned int s0 = task->Start;
    const unsigned int start = TLTaskCollection::moveForwarstartOnDayOff(doc, task->Start, true);
    // A split task's gaps go with its start and keep their dates otherwise: its work is laid
    // on the new working time around them, so that its bar still ends after them, or
    // before the gaps its work no longer reaches.
    unsigned int finish = 0;
    if (task->SplitPointList.isEmpty()) {
        // Where its working time is done, to the second, by the clock that places tasks: the
        // walk to the clock minute kept a finish as its last working second, short of it.
        unsigned int secs = 0;
        finish = TLTaskInfo::workedFinish(doc, start, value, task->DurationUnits, secs);
        // Months, quarters and years are the elapsed span itself, to the second: the walk
        // lays whole days of it and drops the rest of a day.
        const double perUnit = TLTaskInfo::getDurationValue(doc, 1u, int(task->DurationUnits));
        if (finish <= start && task->DurationUnits <= TLTaskInfo::Month && perUnit > 0.0)
            finish = unsigned(qBound<qint64>(0, qint64(start) + std::llround(value / perUnit), UINT_MAX));
        if (finish <= start)
            finish = TLTaskInfo::backwardsDateTime(doc, start, value, task->DurationUnits);
    } else {
        if (start != s0)
            task->allSplitPointMove(int(qBound<qint64>(INT_MIN, qint64(start) - s0, INT_MAX)));
        task->gapsOnWorkingTime(doc);
        finish = task->finishAroundGaps(doc, start, value, task->DurationUnits);
    }
    // A task without working time ends a second after its start, as it did before; held at
    // the end of task time, it has no second left to end at.
    if (finish <= start)
        finish = start == UINT_MAX ? start : start + 1;
    task->dropGapsFrom(finish);
    bool moved = false;
    if (start != task->Start || finish != task->Finish) {
        task->Start = start;
        task->Finish = finish;
        // Successors are pushed to the bar's end, so the bar follows the new dates first.
        task->BarBegin.setX(collection->getTaskPtBeginX(task));
        task->BarEnd.setX(collection->getTaskPtEndX(task));
        task->CountWidth = task->BarEnd.x() - task->BarBegin.x();
        moved = true;
    }
    // The duration is what the task was laid from, to the second: measured again from the new
    // dates it would take the seconds the measure and the walk part by. The gaps the bar
    // still holds count on the working time they now lie on.
    const unsigned int unit = task->DurationUnits;
    const double perUnit = TLTaskInfo::getDurationValue(doc, 1u, int(unit));
    double secs = perUnit > 0.0 && finish > start + 1 ? value / perUnit : 0.0;
    // Each gap in the duration's seconds, measured by the clock that laid the parts around it.
    for (int i = 1; i < task->SplitPointList.size(); i += 2) {
        const unsigned int open = task->SplitPointList.at(i - 1);
        const unsigned int close = task->SplitPointList.at(i);
        if (open == 0 || close == 0 || open >= close)
            continue;
        secs += double(TLTaskInfo::partSecs(doc, open, close, unit));
    }
    task->DurationSecs = unsigned(qBound<qint64>(0, std::llround(secs), UINT_MAX));
    task->updateResourceWorkSecs(doc);
    return moved;
}

void TLTaskEdits::placeTasksAgain(TLDocument *doc, const TLWorkingTimeReach &reach, const QList<double> &durations)
{
    TLTaskCollection *collection = doc->m_taskCollection;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    // Every leaf takes its place on the new working time before anything is pushed: a push
    // measured from a task still on its old dates would carry its successors to where no
    // task ends.
    QList<TLTaskInfo *> moved;
    for (int pos = 0; pos < tasks.size(); ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task || task->isParent())
            continue;
        // A task whose dates the change leaves working as they did (a holiday far from it)
        // stays as it is, its gaps too; so does one in months, quarters or years, whose
        // duration is its span. One that starts on a day off (a milestone at the end of its
        // predecessor's week) starts on the first working day, which the change may move.
        const bool startWorks = TLTaskInfo::isWorkday(doc, QDateTime::fromSecsSinceEpoch(qint64(task->Start))) != 0;
        if (startWorks && (!reach.reaches(task) || task->DurationUnits <= TLTaskInfo::Month))
            continue;
        if (layOnWorkingTime(doc, task, durations.value(pos)))
            moved.append(task);
    }
    // Each summary spans its sub-tasks where they now lie, the lowest first, before anything
    // is pushed: a summary pushed from its old start would carry its sub-tasks by their
    // distance from a start it no longer has, past where their predecessors let them start.
    for (int pos = tasks.size() - 1; pos >= 0; --pos) {
        if (TLTaskInfo *task = tasks.at(pos); task && task->isParent())
            collection->updateTaskTimeToChildsTask(task, false);
    }
    // A task that moved may now start before a predecessor that kept its dates ends (a split
    // task whose gap keeps its place ends where its work lies around it), or end after a
    // successor's start: one pass from every task that moved places them all, as the full
    // layout does.
    collection->settleChanged(moved);
    // A new working time reaches every summary, moved or not: its span counts other working
    // days, and weighs otherwise in the summary above it. Each spans its sub-tasks as they
    // landed, the lowest first, and holds its successors behind it, as the full layout does.
    collection->updateOptionTaskTime();
    // Costs are counted once everything has landed: a task pushed by a successor's new
    // place, or by a summary's, costs what its assignments cost where it now lies.
    doc->rollUpAll();
    doc->updateAllSummaryPercent();
}

// ---- splits ---------------------------------------------------------------------------------

unsigned int TLTaskEdits::removeSplits(TLDocument *doc, TLTaskInfo *task)
{
    if (!doc || !task || task->SplitPointList.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const TLSummaryProgress summaries(doc);
    // The start and finish stay: only the gaps go, and their time is work again. The bar's
    // completed part is measured over it, and the summaries above weigh the longer task, as
    // every edit that changes a task's working time rolls it up.
    task->clearSplits();
    // The time the gaps held is charged as the work it now is, at once: the span's working
    // time to the second, which a measure to the clock minute missed by seconds.
    task->DurationSecs = TLTaskInfo::workedSecs(doc, task->Start, task->Finish, task->DurationUnits);
    task->updateResourceWorkSecs(doc);
    task->updateCostAndWork(doc);
    TLTaskInfo::updateOneTaskFirstWidth(doc, task);
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    const unsigned int changes = TLChange::Dates | TLChange::Progress;
    step.commit(changes);
    return changes;
}
