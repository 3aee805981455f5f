#ifndef TASKEDITS_H
#define TASKEDITS_H

#include "document/clipbdmanager.h"
#include "document/tlopeaction.h"
#include "tlganttmodule_export.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

class ResourceInfo;
class ResourceInfoData;
class TLDocument;
class TLTaskInfo;
class TLWorkingTimeReach;

// What an edit changed of the document, as bits of one mask: every edit returns it, every
// step keeps it, and the document announces it when the step is committed, undone or redone
// (TLDocument::changed). What only the views know (selection, scale, colours) is the
// program's own and no bit of this mask.
namespace TLChange {
enum : unsigned int
{
    None = 0x0,
    Text = 0x1, // names, notes and other task texts
    Dates = 0x2, // start, finish, duration: bars, late dates and roll-ups follow
    Progress = 0x4, // percent complete and what rolls up from it
    Links = 0x8, // predecessors and successors
    Baseline = 0x10, // baseline dates and cost
    Axis = 0x20, // the chart's time range grew or no longer fills it: its scale is widened
    Outline = 0x40, // rows added, removed, moved, indented, expanded or collapsed
    Columns = 0x80, // grid columns shown, hidden, moved, sized or renamed
    Resources = 0x100,
    Look = 0x200, // colours, theme, fonts, watermark
    // Not a change, and never announced: the progress rule held a percent back, and the
    // route says so once.
    HeldBack = 0x10000,
    Tasks = Text | Dates | Progress | Links | Baseline,
    // The changes of the document itself, after which every view catches up (Axis comes
    // with Dates, and on its own only widens the chart).
    Document = Tasks | Outline | Columns | Resources | Look
};
}

// One undo step, opened on construction and abandoned on destruction unless committed:
// an edit that returns early, or finds it changed nothing, leaves no step behind.
class TLGANTTMODULE_EXPORT TLUndoStep
{
public:
    TLUndoStep(TLDocument *doc, int name, unsigned int kind = UndoKind::ChangedTasks);
    ~TLUndoStep();
    TLUndoStep(const TLUndoStep &) = delete;
    TLUndoStep &operator=(const TLUndoStep &) = delete;

    // Snapshots: every task (an edit that pushes successors or rolls up into summaries),
    // or the one it touches.
    void saveAllTasks();
    void saveTask(TLTaskInfo *task);
    void saveColumns();
    void saveHyperlinks(TLTaskInfo *task);
    void saveResource(ResourceInfo *resource);
    void saveAllResources();
    void saveTaskResources(TLTaskInfo *task);
    void saveResourceName(ResourceInfo *resource);
    void saveThemeIndex(int index);
    // Records the step, marks the document modified and announces what the edit changed
    // (TLChange bits), which undo and redo announce again.
    void commit(unsigned int changes);
    bool isCommitted() const { return m_committed; }

private:
    TLDocument *m_document;
    // The pending step this object opened: a step opened after it (which drops it) is
    // never committed or abandoned through this one.
    const void *m_action = nullptr;
    bool m_committed = false;
    bool m_tookDates = false;
};

// The places an outline edit changes, noted by the edit as it goes: the tasks it is about to
// move or remove with every task above them (the tasks it moved are passed beside). After the edit
// every summary whose sub-tasks changed is one of these or above one, so the roll-up of
// the outlines they are in is the roll-up of every summary.
class TLGANTTMODULE_EXPORT TLOutlineTouch
{
public:
    // Before the edit changes the outline around `task`.
    void before(const TLDocument *doc, const TLTaskInfo *task);
    // The noted tasks that still exist.
    QList<TLTaskInfo *> tasks(const TLDocument *doc) const;
    // The noted summaries that the edit left without sub-tasks.
    QList<TLTaskInfo *> emptiedSummaries(const TLDocument *doc) const;

private:
    QList<unsigned int> m_ids;
    QList<unsigned int> m_summaries;
};

// The one door for task edits every route shares (grid cell, side panel, chart, find and
// replace, link page, ribbon): each converts the user's value by one rule, is one undo step,
// runs the recompute that keeps bars, late dates and roll-ups true, and returns what changed.
// The `apply*` forms do the same inside a step the caller holds.
class TLGANTTMODULE_EXPORT TLTaskEdits
{
public:
    // The rule that turns a date and time the user picked into task time: a start on a day
    // off moves to the next working day, and so does a finish (it ends with that working
    // day); a finish at midnight (a date picked without a time) ends with that day; a finish
    // on a working day ends with the work done by the time picked, never later (in a break
    // or at its end, at the break); a finish is returned exclusive.
    static unsigned int startFromClock(TLDocument *doc, const QDateTime &clock);
    static unsigned int finishFromClock(TLDocument *doc, const QDateTime &clock);
    // A baseline date typed as text: a date alone, or midnight, as a finish means the end
    // of that day.
    static unsigned int baselineFromClock(TLDocument *doc, const QDateTime &clock, bool start, bool dateOnly);

    static unsigned int setStart(TLDocument *doc, TLTaskInfo *task, const QDateTime &clock);
    static unsigned int setFinish(TLDocument *doc, TLTaskInfo *task, const QDateTime &clock);
    static unsigned int setDuration(TLDocument *doc, TLTaskInfo *task, double value);
    // The unit, the work counted in it and the duration in the new unit, together.
    static unsigned int setDurationUnit(TLDocument *doc, TLTaskInfo *task, unsigned int unit, double value);
    // A fraction 0 … 1 on every task given; summaries are skipped. A non-zero percent on a
    // task whose predecessor is unfinished is held back to 0 (HeldBack in the result); a
    // percent below 100 resets the successors, whose work cannot have started.
    static unsigned int setProgress(TLDocument *doc, const QList<TLTaskInfo *> &tasks, double fraction);
    // A percent typed as text ("50", "50%", "50.5" or the language's own "50,5"), read by one
    // rule: true with the fraction 0 … 1; a text that is no number from 0 to 100 is refused
    // and `refusal` says why.
    static bool progressFromText(const QString &text, double *fraction, QString *refusal);
    // Each task follows the one before it in the list: a chain, never a fan.
    static unsigned int link(TLDocument *doc, const QList<TLTaskInfo *> &chain);
    // Every link between any two of the tasks given.
    static unsigned int unlink(TLDocument *doc, const QList<TLTaskInfo *> &tasks);
    static unsigned int unlinkPair(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ);
    // A baseline date in task time, 0 to clear it; the other end is kept after it.
    static unsigned int setBaselineDate(TLDocument *doc, TLTaskInfo *task, bool start, unsigned int secs);
    // Every task moved by `amount` of working time in the chart's minor unit (negative: earlier).
    static unsigned int shiftAll(TLDocument *doc, double amount);
    static unsigned int rename(TLDocument *doc, TLTaskInfo *task, const QString &name, int undoName = UndoName::Modify);
    // A baseline cost typed as text: empty, or the currency sign alone, clears it; a negative
    // amount is none. Stored as a plain number; it rolls up into the summaries.
    static QString baselineCostText(const QString &typed, double *value = nullptr);
    static unsigned int setBaselineCost(TLDocument *doc, TLTaskInfo *task, const QString &typed);

    // A duration typed as text (`suffix`: the unit name the field shows after the number),
    // by the one rule every route shares (DurationText): a text that is no number, a negative
    // one or one beyond what the schedule can count is refused, and `refusal` says why; the
    // task and the undo history are left as they were.
    static unsigned int setDurationText(
        TLDocument *doc, TLTaskInfo *task, const QString &text, QString *refusal, const QString &suffix = QString());
    // The check alone: true with the number when the text is a duration the task can take.
    static bool durationFromText(TLDocument *doc, const TLTaskInfo *task, const QString &text, const QString &suffix,
        double *value, QString *refusal);
    // The priority 0 … 8 on every task given (a stored priority above 8 counts as 8).
    static unsigned int setPriority(TLDocument *doc, const QList<TLTaskInfo *> &tasks, int priority);
    static unsigned int setNotes(TLDocument *doc, TLTaskInfo *task, const QString &text);
    static unsigned int setCustomText(TLDocument *doc, TLTaskInfo *task, const QString &text);
    // A resource of the sheet assigned to the task, or taken off it, by name; the summaries
    // above list it and sum its work and cost.
    static unsigned int assignResource(TLDocument *doc, TLTaskInfo *task, const QString &name, bool assigned);
    // The side panel's assignments: each name made or taken off as its flag says, as one step,
    // the task's cost and work counted again; nothing is recorded when none changed.
    static unsigned int setAssignments(
        TLDocument *doc, TLTaskInfo *task, const QList<QPair<QString, bool>> &assignments);
    // One assignment's value as typed in the side panel, the assignment made when missing:
    // its units in percent (a material resource's amount as it stands), or its work, which
    // sets the units as the work over `shownDuration` (the duration the panel shows, in the
    // task's unit). Typed values are kept between 0 and ten million; an assignment's work
    // is kept within 14,000 days.
    enum class AssignmentValue
    {
        Units,
        Work
    };
    static unsigned int setAssignmentValue(TLDocument *doc, TLTaskInfo *task, const QString &name, AssignmentValue kind,
        double typed, double shownDuration);
    // The resource at `row` of the sheet taken off it and off every task, as one step.
    static unsigned int removeSheetResource(TLDocument *doc, ResourceInfoData *sheet, int row);
    // A part of the label drawn inside a bar (`inside`) or beside it: its text, font family,
    // style ("Bold", "Italic" …), point size (int) or colour (QColor).
    enum class LabelPart
    {
        Text,
        Family,
        Design,
        Size,
        Color
    };
    static unsigned int setBarLabel(
        TLDocument *doc, TLTaskInfo *task, bool inside, LabelPart part, const QVariant &value);
    // A row's fill (`fill`) or text colour by name, empty for none, on every task given.
    static unsigned int setRowColor(TLDocument *doc, const QList<TLTaskInfo *> &tasks, bool fill, const QString &name);

    // Baselines. Set: every task of the project with a span (finish after start), or each of
    // the selected tasks with a duration, takes its own start and finish as baseline
    // `number`, saved on `today`. Clear: the tasks given that hold baseline `number` lose it.
    static unsigned int setBaseline(
        TLDocument *doc, const QList<TLTaskInfo *> &tasks, bool wholeProject, int number, const QDate &today);
    static unsigned int clearBaseline(TLDocument *doc, const QList<TLTaskInfo *> &tasks, int number);

    // A change of the working time (week, exceptions, periods) with the settings changed
    // beside it, as one step named `undoName`. `change` applies them to the document and
    // says what it changed (WorkingTimeChanged, SettingsChanged); after a new working time
    // every task keeps its duration: it starts at the first working time at or after its
    // start, its successors pushed behind it and its summaries following. Recorded only
    // when something changed.
    enum WorkingTimeChange : unsigned int
    {
        NothingChanged = 0,
        WorkingTimeChanged = 1,
        SettingsChanged = 2
    };
    static unsigned int setWorkingTime(
        TLDocument *doc, const std::function<unsigned int()> &change, const QDateTime &now, int undoName);

    // ---- outline: each edit one step, none when it changed nothing; the outlines it
    // touched are rolled up after it.
    static unsigned int addTask(TLDocument *doc);
    static unsigned int insertTask(TLDocument *doc, int row);
    static unsigned int addSubTask(TLDocument *doc, int row);
    static unsigned int removeTasks(TLDocument *doc, QList<int> rows);
    static unsigned int cut(TLDocument *doc, QList<int> rows);
    // `copied`: the top tasks the last copy or cut took. A paste the clipboard refuses, or one
    // that runs out of memory, leaves the document as it was and records no step; `refusal`
    // then says why, empty when the clipboard held nothing to paste.
    static unsigned int paste(
        TLDocument *doc, int row, int column, const QList<unsigned int> &copied, QString *refusal = nullptr);
    // The message for a ClipbdManager::Refusal, empty for none.
    static QString pasteRefusalText(ClipbdManager::Refusal refusal);
    // The top rows of a selection: a task that cannot be indented (or outdented) stays and
    // records nothing.
    static unsigned int indent(TLDocument *doc, QList<int> topRows);
    static unsigned int outdent(TLDocument *doc, QList<int> topRows);
    // Each row one place up or down among its siblings; `moved` gives the rows they took.
    static unsigned int moveRows(TLDocument *doc, const QList<int> &rows, bool up, QList<int> *moved);
    // Expands (or collapses) the summaries given, in their order.
    static unsigned int fold(TLDocument *doc, const QList<TLTaskInfo *> &summaries, bool collapse, int undoName);
    // Collapses the summaries in `collapsed` and expands every other one.
    static unsigned int foldToLevel(TLDocument *doc, const QSet<unsigned int> &collapsed);
    // The Milestone command: each task (summaries skipped) becomes a milestone, unless it is
    // one already without its bar, which it then stops being; `made` says which way the
    // last went. A task of no duration ends a second after it starts.
    static unsigned int toggleMilestone(TLDocument *doc, const QList<TLTaskInfo *> &tasks, bool *made = nullptr);
    static unsigned int toggleMilestoneBar(TLDocument *doc, const QList<TLTaskInfo *> &tasks);
    // The gaps of a split task closed; its start and finish stay.
    static unsigned int removeSplits(TLDocument *doc, TLTaskInfo *task);

    // Inside a step the caller holds.
    static unsigned int applyStart(TLDocument *doc, TLTaskInfo *task, unsigned int secs);
    static unsigned int applyFinish(TLDocument *doc, TLTaskInfo *task, unsigned int exclusiveFinish);
    // `typed`: a value typed in a cell is kept to the second; one that follows a unit change
    // lands on a half or whole day.
    static unsigned int applyDuration(TLDocument *doc, TLTaskInfo *task, double value, bool typed = true);
    static unsigned int applyProgress(TLDocument *doc, const QList<TLTaskInfo *> &tasks, double fraction);
    static unsigned int applyLink(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ);
    static unsigned int applyUnlink(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ);
    static unsigned int applyBaselineCost(TLDocument *doc, TLTaskInfo *task, const QString &typed);
    static unsigned int applyPriority(TLDocument *doc, TLTaskInfo *task, int priority);
    static unsigned int applyText(TLDocument *doc, TLTaskInfo *task, QString TLTaskInfo::*field, const QString &text);
    // After the working time changed inside the caller's step: bars laid out again, automatic
    // progress read at `now` (TLDocument::updateAutoPercent), late dates counted again.
    static unsigned int afterWorkingTime(TLDocument *doc, const QDateTime &now);
    // After rows were added, removed, pasted, indented or outdented inside the caller's step:
    // the summaries' roll-ups from the new outline, then the late dates (a new row may move
    // the project's finish).
    // `moved`: the tasks that changed place, whose ancestors' completed parts are measured again;
    // they are the tasks that came under other summaries, too.
    static unsigned int afterOutline(TLDocument *doc, const QList<TLTaskInfo *> &moved = {});
    // The same, where the edit noted what it touched: only the outlines of the moved tasks
    // and of the tasks in `touched` are rolled up. `entered`: the tasks the edit put under
    // other summaries, placed after those summaries' predecessors.
    // Both first lay the dates as the full layout does over what the edit reaches
    // (TLTaskCollection::settleOutline): the summaries around the edit span their sub-tasks
    // and keep their links, and the tasks that pushes move roll up with the others.
    static unsigned int afterOutline(TLDocument *doc, const QList<TLTaskInfo *> &moved, const TLOutlineTouch &touched,
        const QList<TLTaskInfo *> &entered = {});
    // After summaries were expanded or collapsed inside the caller's step: the bars follow
    // their rows.
    static unsigned int afterFolding(TLDocument *doc);
    // The recompute after a bar was moved, stretched or split on the chart, inside the drag's
    // step: the bar's completed part and summaries when given, then the late dates. With
    // `lateDatesNow` false the late dates are only marked due (TLDocumentBase::deferLateDates):
    // the chart's release has them counted when idle, or by whatever reads them first.
    static unsigned int afterBarEdit(TLDocument *doc, TLTaskInfo *task = nullptr, bool lateDatesNow = true);

    // The late dates after an edit: counted now, or left due when the document is shown in a
    // view that counts them once its frame is out (TLDocumentBase::lateDatesWhenIdle).
    static void countLateDates(TLDocument *doc);

private:
    // A new row made by `make` at or under `row`, as one step.
    static unsigned int insertRow(TLDocument *doc, int row, void (TLDocument::*make)(int));
    // The leaf tasks a new working time reaches placed again, each keeping its `durations`
    // entry; the others keep their dates.
    static void placeTasksAgain(TLDocument *doc, const TLWorkingTimeReach &reach, const QList<double> &durations);
    // One leaf laid from its start on the document's working time to hold `value` of its unit
    // (its split gaps kept); true when its dates changed. Its duration, work and cost follow.
    static bool layOnWorkingTime(TLDocument *doc, TLTaskInfo *task, double value);
    // Pasted leaves copied on another working time (another document's, or this one's before
    // it changed), whose spans no longer hold the durations they came with, laid again.
    static void layPastedAgain(TLDocument *doc, const QList<TLTaskInfo *> &tops);
    // What follows the roll-up after an outline edit.
    static unsigned int afterRollUp(TLDocument *doc, const QList<TLTaskInfo *> &moved);
};

#endif
