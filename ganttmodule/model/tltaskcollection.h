#ifndef TLTASKCOLLECTION_H
#define TLTASKCOLLECTION_H

#include "model/tlaxisdates.h"
#include "tlganttmodule_export.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QVector>

#include <functional>
#include <memory>

class ScheduleRun;
class TLDocumentBase;
class TLTaskInfo;
struct TLLaidBars;

// The document's time axis, bar geometry and moves of dependent tasks: the range the
// chart shows, the mapping between task time and chart x, the bars, the link rules
// and the shifts of starts and finishes out of non-working time.
class TLGANTTMODULE_EXPORT TLTaskCollection
{
public:
    explicit TLTaskCollection(TLDocumentBase *doc)
        : m_document(doc)
    {
    }
    TLDocumentBase *document() const { return m_document; }

    // isTaskTime says whether the time given and returned is task time or clock time.
    static unsigned int moveForwarstartOnDayOff(TLDocumentBase *doc, unsigned int t, bool isTaskTime);
    static unsigned int moveBackOneDayStartOnDayOff(TLDocumentBase *doc, unsigned int t, bool isTaskTime);
    static unsigned int addFinishOnDayOff(TLDocumentBase *doc, unsigned int f, bool isTaskTime);
    static unsigned int reduceFinishOnDayOff(TLDocumentBase *doc, unsigned int f, bool isTaskTime);
    static int continuousDayOff(TLDocumentBase *doc, unsigned int t);

    // --- Scheduling: time axis, bar geometry, links and split bars ---------------

    // Refreshes of the axis: the range, the five date lists, the width, auto zoom.
    void updateTaskCollection();
    void updateOptionTaskTime();
    void updateRageAndTaskPoint();
    void updateRange();
    double updateMinDateStartSecs(unsigned int secs, int unit) const;
    double updateMaxDateFinishSecs(unsigned int secs, int unit) const;
    static unsigned int getQuarterMinDateStartSecs(unsigned int secs);
    static unsigned int getMonthMinDateStartSecs(unsigned int secs);
    static unsigned int getWeekMinDateStartSecs(unsigned int secs);
    void appendMinorTypeDateTime();
    void setStDateToFiDate(const QDateTime &start, const QDateTime &finish);
    QDateTime getYearDateListAt(int i) const;
    QDateTime getQuarterDateListAt(int i) const;
    QDateTime getMonthDateListAt(int i) const;
    QDateTime getWeekDateListAt(int i) const;
    QDateTime getDayDateListAt(int i) const;
    void updateTotalWidth();
    // The cells of a unit on the axis: the size of that unit's date list (times the hours
    // shown for hours and minutes), without making the list.
    qint64 cellsOfUnit(int unit) const;
    void updateTooSmallTotalWidth(int width, int unit);
    void firstOpenFitWidth();
    // The timescale's units as the user chose them: those the last auto zoom started from
    // while the document still shows that zoom's result, else the document's own. A file
    // keeps these, so that the zoom chooses again from them when it is opened rather than
    // from its own result (years over quarters would become years over years).
    void chosenUnits(int *major, int *minor, int *width) const;
    // The range found again, the scale fitted when Auto Zoom is on, and every bar laid out
    // once on the axis that results (updateRageAndTaskPoint then firstOpenFitWidth lays them
    // twice when the scale is kept).
    void layoutAndFit();
    // How many times every bar has been laid out: what a whole-plan layout costs is counted
    // by it, not timed.
    int fullLayouts() const { return m_fullLayouts; }
    unsigned int getMaxTaskFinishSecs() const;
    unsigned int getMinTaskStartSecs() const;

    // Time and chart position (pixels from the axis start, screen scale included).
    double positionFromSecs(unsigned int secs) const;
    double dayPositionFromSecs(unsigned int secs) const;
    double hourPositionFromSecs(unsigned int clockSecs) const;
    double minutePositionFromSecs(unsigned int clockSecs) const;
    unsigned int secsFromPosition(double x) const;
    unsigned int clockSecsFromPosition(double x, double cellsPerHour) const;
    static unsigned int lessThanMaximum(unsigned int start, unsigned int finish);
    double getTaskPtBeginX(TLTaskInfo *task) const;
    double getTaskPtEndX(TLTaskInfo *task) const;
    void updateTaskPoint();

    // Summary spans, sub-tasks following their summary, outline walks.
    void updateTaskTimeToChildsTask(TLTaskInfo *summary, bool checkLinks);
    // After an outline edit, the full layout's rule over what the edit can reach: each task
    // in `entered` (come under other summaries) placed after the predecessors of its new
    // summaries, then every summary above a task of `entered` or `around`, from the bottom
    // of the list up, spanned, held after its predecessors and holding its successors, as
    // updateOptionTaskTime does at each summary; the moves carry on to every successor.
    // Returns the tasks it moved or spanned, whose summaries roll up again.
    QList<TLTaskInfo *> settleOutline(const QList<TLTaskInfo *> &entered, const QList<TLTaskInfo *> &around);
    // The tasks the propagation running now moved or spanned, each once: read inside
    // beginDeferredLayout and endDeferredLayout, whose outermost end forgets them.
    QList<TLTaskInfo *> changedInRun() const;
    void updateTaskInfoParentTime(TLTaskInfo *task);
    void moveAllSubTask(TLTaskInfo *summary, unsigned int oldStart);
    void recalculateTask(TLTaskInfo *task, unsigned int oldStart);
    void subIDListByTask(TLTaskInfo *task, QList<unsigned int> &ids) const;
    void parentIDListByTask(TLTaskInfo *task, QList<TLTaskInfo *> &out) const;
    TLTaskInfo *sameParentTask(TLTaskInfo *a, TLTaskInfo *b) const;
    void setTaskInfoActive(TLTaskInfo *task) { activeTask = task; }
    void clearDependOrDependOnActive();

    // Finish-to-start links: the rules for adding one and how successors follow.
    bool taskDependTask(TLTaskInfo *pred, TLTaskInfo *succ);
    bool taskEqualDependTask(TLTaskInfo *a, TLTaskInfo *b) const;
    // Drops the links of a summary that would close a loop through its sub-tasks, each
    // added to `dropped` when given.
    void deleteDependOrDependOnID(TLTaskInfo *summary, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped = nullptr);
    // After tasks came under other summaries: drops the links that close a loop through the
    // outline from them (a sub-task that leads, through links, to its own summary's start,
    // or a summary that leads to its own sub-task), which no schedule can keep. Of each loop
    // the link at the summary's end goes (TLLinkLoops, the walk that refuses a new link
    // closing a loop). Returns how many links it dropped.
    int dropOutlineLoops(const QList<TLTaskInfo *> &entered);
    void deleteDependIDFromParent(TLTaskInfo *task, TLTaskInfo *parent);
    void deleteDependOnIDFromParent(TLTaskInfo *task, TLTaskInfo *parent);
    bool compareTaskAndDepenTask(TLTaskInfo *pred, TLTaskInfo *succ, unsigned int oldFinish, unsigned int = 0);
    void updateDependonTask(TLTaskInfo *task, TLDocumentBase *doc, unsigned int oldStart);
    void moveBackDependOnTask(TLTaskInfo *task, TLDocumentBase *doc, unsigned int oldStart, unsigned int = 0);
    bool isStrechOrMoveToChange(TLDocumentBase *doc, TLTaskInfo *task, int x, bool isFinish);
    // The lag of a link in working days, at every zoom, rounded to one decimal.
    static double linkLag(TLDocumentBase *doc, unsigned int predFinish, unsigned int succStart);

    // How the forward pass treats the plan. `releaseOf` gives the task time a link lets its
    // task start at, its lag past the predecessor's finish included, or -1 when the link
    // holds nothing back (without it, the predecessor's finish); `keepsDates` names tasks whose
    // dates stay. A summary held back by a predecessor (its own or one of its summaries')
    // moves as a block with its sub-tasks, as a link push moves it, or each sub-task that
    // starts too early moves on its own, the others keeping the dates a file gave them.
    struct SettleRules
    {
        std::function<bool(const TLTaskInfo *)> keepsDates;
        std::function<qint64(const TLTaskInfo *, const TLTaskInfo *)> releaseOf;
        enum Summaries
        {
            EachSubTask,
            AsBlock
        };
        Summaries summaries = EachSubTask;
    };
    // The one forward pass over the whole plan: each task that starts before a predecessor
    // it must follow lets it is placed at the latest of those times, as a link push places
    // it. Each task moves at most once, in an order that places every predecessor first; the
    // summaries above a moved task span it again; the bars are laid for the axis before the
    // first move, and not at all when nothing moves. Returns the number of tasks moved.
    int settleLinks(const SettleRules &rules);
    // The same pass over what an edit reaches from the tasks it changed (`seeds`): their
    // summaries and successors, transitively, and the sub-tasks of those that are
    // summaries; summaries move as blocks and links hold back by their release
    // (linkRelease). Runs inside the edit's propagation.
    int settleFrom(ScheduleRun &run, const QVector<TLTaskInfo *> &seeds);
    // That pass from the tasks an edit changed, in a propagation of its own.
    void settleChanged(const QList<TLTaskInfo *> &changed);
    // The task time a link from pred lets succ start at (see SettleRules::releaseOf); a day
    // of a file's lag counts minutesPerDay of its minutes.
    static qint64 linkRelease(
        TLDocumentBase *doc, const TLTaskInfo *pred, const TLTaskInfo *succ, double minutesPerDay);
    // The task time a successor may start at after a predecessor that finishes at `finish`
    // and a lag of `workDays` working days, counted as the link rules count lag.
    static unsigned int startAfterLag(TLDocumentBase *doc, unsigned int finish, double workDays);

    // Damaged files may hold parent ids or links that loop: those are made top level or
    // dropped, so that every walk and every propagation ends. Returns the number of repairs.
    int repairOutlineAndLinks();

    // Split bars.
    void moveSplitPoint(TLTaskInfo *task, double dx);
    void moveSplitAbscissaPoint(TLTaskInfo *task, double dx);
    void assignmentsplitlist(TLTaskInfo *task);
    void assignmentsplitxpointlist(TLTaskInfo *task);
    void ishalfmoveSplitPoint(TLDocumentBase *doc, TLTaskInfo *task, double dx);

    // A propagation moves many tasks; while one runs, a moved task refreshes only its own
    // bar unless it leaves the axis, and the full layout runs once when the outermost ends.
    void beginDeferredLayout();
    void endDeferredLayout();
    void taskMoved(TLTaskInfo *task, unsigned int oldStart);
    // A task's dates and bar set in place during a propagation (a summary spanning its
    // children): the next change of the axis lays its bar again.
    void taskSpanned(TLTaskInfo *task, unsigned int oldStart);
    // A task whose finish and bar its caller set in place, reported inside the
    // propagation that follows: the layout that ends it lays that bar again with the
    // others it moved. Outside a propagation every bar is laid at once.
    void taskStretched(TLTaskInfo *task);
    // The layout after an edit: the same bars as the full layout, but while the axis
    // stays where it was only the bars whose task changed since the last call are laid.
    void layoutChangedBars();
    // A bar a propagation is about to read: laid for the axis first when the axis grew
    // past it (see growAxisTo).
    void catchUpBar(TLTaskInfo *task);
    // Where a bar a propagation reads begins and ends, measured from the task's dates on the
    // axis as it is now. The geometry a bar keeps is that of its last laying: a task under a
    // folded summary is not laid at all, and an edit may move the axis and leave the views
    // to lay the bars again after it.
    double barBeginX(TLTaskInfo *task);
    double barEndX(TLTaskInfo *task);
    // Every bar laid at each growth of the axis over cells of uneven length, as it was
    // before bars were laid when read: the yardstick a benchmark compares with, off
    // everywhere else.
    static bool s_layBarsAtEachGrowth;
    // True once a running propagation met a task moved again and again along links
    // that loop (damaged data): the rest of that propagation is dropped.
    bool propagationStopped() const { return m_stopPropagation; }

    TLTaskInfo *activeTask = nullptr;
    TLAxisDates yearDateList;
    TLAxisDates quarterDateList;
    TLAxisDates monthDateList;
    TLAxisDates weekDateList;
    TLAxisDates dayDateList;
    unsigned int rangeStart = 0;
    unsigned int rangeFinish = 0;
    int unitWidth = 100;
    unsigned int totalWidth = 0;

private:
    void layoutNow();
    // The automatic zoom; false when it left the axis and the bars as they were.
    bool zoomToFitWidth();
    // The last zoom's input and result: the zoom starts again from the units it started
    // from while the document keeps the units it chose, so that the same span always
    // gives the same scale.
    struct ZoomMemo
    {
        bool valid = false;
        int fromMajor = 0;
        int fromMinor = 0;
        int fromWidth = 0;
        int toMajor = 0;
        int toMinor = 0;
        int toWidth = 0;
        unsigned int spanStart = 0;
        unsigned int spanFinish = 0;
        double scale = 0.0;
        int window = 0;
    };
    // The zoom met its last input again: the axis as the zoom leaves it for these units,
    // laid again only when it is not already that axis.
    bool keepZoomedAxis(unsigned int spanStart, unsigned int spanFinish);
    bool datesListed() const;
    void widthFromCells(qint64 count);
    // The width of one zoom step, from the cells alone.
    void zoomStepWidth();
    void updateTaskBar(TLTaskInfo *task);
    // The layout after a propagation that changed only the tasks it reported: their bars
    // alone are laid; false when the axis or anything else may have changed.
    bool layoutReportedBars();
    // A propagation pushing tasks past the plan's finish: the axis grows at its end
    // alone; false when it cannot be grown without measuring every task again.
    bool growAxisTo(unsigned int finish);

    bool hasMoveLoop() const;

    template <class PosOf>
    int settleOver(const QList<TLTaskInfo *> &tasks, PosOf posOf, const SettleRules &rules, ScheduleRun *given,
        const QVector<char> &changed, const QVector<char> &whole);

    // settleFrom's table of reached tasks by their place in the plan, -1 between passes.
    QVector<int> m_settleLocal;
    int m_deferDepth = 0;
    // While settleLinks runs: a moved task's bar waits for the one layout that ends the
    // pass. Each task moves at most once, but many of them past the plan's finish, and
    // growing the axis for each would lay every bar again and again.
    bool m_settling = false;
    QHash<const TLTaskInfo *, int> m_movesInRun;
    bool m_loopChecked = false;
    bool m_stopPropagation = false;
    bool m_layoutPending = false;
    // What layoutChangedBars laid last.
    std::shared_ptr<TLLaidBars> m_laidBars;
    // True while every bar is as m_laidBars says but for the tasks reported in the running
    // propagation: a full layout, or a refresh asked for inside a propagation, clears it.
    bool m_laidExact = false;
    int m_fullLayouts = 0;
    bool m_layoutUntracked = false;
    // The ids of the tasks moved or spanned by the running propagation, repeats included,
    // with the task each was: a task removed meanwhile is found missing, never read.
    QVector<QPair<unsigned int, const TLTaskInfo *>> m_changedInRun;
    unsigned int m_laidRangeStart = 0;
    // The rest of the axis the bars were last laid on.
    unsigned int m_laidRangeFinish = 0;
    unsigned int m_laidTotalWidth = 0;
    int m_laidUnit = -1;
    bool m_haveTaskSpan = false;
    // True while the span as last measured still holds inside a propagation: its start
    // is the plan's first start (no task that began there has moved later since) and no
    // task has ended past it but the one being moved.
    bool m_spanKnown = false;
    // Bars set in place since the bars were last laid, which a layout lays again.
    QVector<TLTaskInfo *> m_barsSetInPlace;
    // True while the axis has grown in a propagation in a way that moves every bar (cells
    // of uneven length): only the bars in m_barsOnAxis are laid for it, the others are laid
    // when read (catchUpBar) or by the layout that ends the propagation.
    bool m_barsBehindAxis = false;
    QSet<const TLTaskInfo *> m_barsOnAxis;
    // The midnights of the last day list from its first date, for the time zone of that
    // generation, kept apart from the list others may change.
    TLAxisDates m_midnights;
    QDate m_midnightsFirst;
    quint64 m_midnightsZone = 0;
    unsigned int m_taskSpanStart = 0;
    unsigned int m_taskSpanFinish = 0;
    ZoomMemo m_zoom;
    // --- end of scheduling ---------------------------------------------------------

private:
    TLDocumentBase *m_document;
};

#endif
