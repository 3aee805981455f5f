#ifndef TLTASKINFO_H
#define TLTASKINFO_H

#include "model/tlhyperlink.h"
#include "model/tlmsretained.h"
#include "tlganttmodule_export.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QDomDocument;
class QDomElement;
class QStringList;
class Resource;
class TLDocumentBase;
class TLLateDates;
class TLTaskCollection;
class UndoItemData;
class XmlSafeReader;
struct TLMsTaskReading;

// One task, one row of a project. All dates are task time: unsigned seconds since
// 1970 on a scale where each day's working window fills the whole day; a finish
// is exclusive. Containers and texts are Qt's implicitly shared values, so a copy
// of a task costs little more than its resource assignments, which each copy owns.
class TLGANTTMODULE_EXPORT TLTaskInfo
{
public:
    enum DurationUnit
    {
        Year = 0,
        Quarter = 1,
        Month = 2,
        Week = 3,
        Day = 4,
        Hour = 5,
        Minute = 6
    };

    TLTaskInfo();
    TLTaskInfo(const TLTaskInfo &other);
    ~TLTaskInfo();
    TLTaskInfo &operator=(const TLTaskInfo &other);
    TLTaskInfo &assign(const TLTaskInfo &other);

    void clear();
    bool isEmpty() const;
    void clearResources();
    bool isHaveResource() const { return !ResourceList.isEmpty(); }

    // Id lists.
    void insertDependID(int pos, unsigned int id);
    void insertDependOnID(int pos, unsigned int id);
    void insertTaskChildID(int pos, unsigned int id);
    unsigned int getDependIDAt(int i) const;
    unsigned int getDependOnIDAt(int i) const;
    unsigned int getTaskChildIDAt(int i) const;
    void replaceDependIDAt(int i, unsigned int id);
    void replaceDependOnIDAt(int i, unsigned int id);
    void replaceChlidIDAt(int i, unsigned int id);
    void removeDependIDByID(unsigned int id);
    void removeDependOnIDByID(unsigned int id);
    void removeTaskChildIDByID(unsigned int id);
    void removeTaskChildIDAt(int i);
    unsigned int getTaskChildIDByID(unsigned int id) const;
    void replaceChlidIDByID(unsigned int oldId, unsigned int newId);
    void addTaskInfoChildID(TLDocumentBase *doc, unsigned int id);
    bool isParent() const { return !Childs.isEmpty(); }

    // Progress steps and units.
    static double percentOfIndex(int index);
    static double percentOfIndex(const QString &text);
    static int indexFromPercent(double fraction);
    static bool isPercentOfIndex(double fraction);
    static QString unitString(unsigned int unit);
    void setPercent(double percent) { Percent = percent; }

    // Outline display.
    static bool recurveShowOrHide(TLDocumentBase *doc, TLTaskInfo *summary, TLTaskInfo *from, bool hide);
    void initFont();
    // The font initFont gives a summary or another task: one shared copy serves many tasks.
    static QFont defaultFont(bool parent);

    // Row colours and bar labels.
    QString getFontColor() const { return FontColor; }
    void setFontColor(const QString &color) { FontColor = color; }
    QString getBackgroundColor() const { return BackGroundColor; }
    void setBackgroundColor(const QString &color) { BackGroundColor = color; }
    QString getItext() const { return m_Istyletext; }
    void setIText(const QString &text) { m_Istyletext = text; }
    QString getIfontName() const { return m_Istylefontname; }
    void setIfontName(const QString &name) { m_Istylefontname = name; }
    QString getIfontDesign() const { return m_Ifontdesign; }
    void setIfontDesign(const QString &design) { m_Ifontdesign = design; }
    QColor getItextColor() const { return m_IstyletextCol; }
    void setItextColor(const QColor &color) { m_IstyletextCol = color; }
    int getItextsize() const { return m_Istyletextsize > 0 ? m_Istyletextsize : 10; }
    QString getBetext() const { return m_Bestyletext; }
    void setBeText(const QString &text) { m_Bestyletext = text; }
    QString getBefontName() const { return m_Bestylefontname; }
    void setBefontName(const QString &name) { m_Bestylefontname = name; }
    QString getBefontDesign() const { return m_Befontdesign; }
    void setBefontDesign(const QString &design) { m_Befontdesign = design; }
    QColor getBetextColor() const { return m_BestyletextCol; }
    void setBetextColor(const QColor &color) { m_BestyletextCol = color; }
    int getBetextsize() const { return m_Bestyletextsize > 0 ? m_Bestyletextsize : 10; }

    // Task time and working days. Task time stretches each date's working window
    // (window start hour to window finish hour) over the whole date; clock time is
    // the same kind of number read as an ordinary local date-time.
    static bool hasWorkingTime(TLDocumentBase *doc);
    static bool isHaveWorkDay(TLDocumentBase *doc);
    static int isWorkday(TLDocumentBase *doc, const QDateTime &date);
    static bool isWorkTime(TLDocumentBase *doc, const QDateTime &clock);
    static int startOrFinishHour(TLDocumentBase *doc, bool start);
    // The window's bounds to the minute, in seconds of the day (86,400: the end of the day).
    static int startOrFinishSecs(TLDocumentBase *doc, bool start);
    static void onWeekWorkDays(TLDocumentBase *doc, QList<unsigned int> &days, bool work);
    static unsigned int secsHourTransDay(TLDocumentBase *doc, unsigned int clock);
    static unsigned int secsDayTransHour(TLDocumentBase *doc, unsigned int taskTime);
    static QTime secsToTime(unsigned int secs, bool unused = false);
    static int timeToSecs(const QTime &time, bool start);
    static QDateTime editTimeTransDayTime(TLDocumentBase *doc, const QDateTime &clock, bool isStart);
    static QDateTime showDateTime(TLDocumentBase *doc, unsigned int taskTime, bool isStart);
    static int totalDayOff(TLDocumentBase *doc, unsigned int from, unsigned int to);
    static double stretchDayOff(TLDocumentBase *doc, unsigned int from, unsigned int to);
    static double totalWorkDays(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit = Day);
    static int dayWorkTime(TLDocumentBase *doc, const QDateTime &date = QDateTime());
    // The working time of a day to the minute; dayWorkTime is its whole hours.
    static qint64 dayWorkSecs(TLDocumentBase *doc);
    static double dayTimeStartToFinishOff(TLDocumentBase *doc, const QDateTime &a, const QDateTime &b);
    static int dayTimeOff(TLDocumentBase *doc, const QDateTime &date);
    static double dayTimeStartToFinishWorkTime(TLDocumentBase *doc, const QDateTime &a, const QDateTime &b);
    static QDateTime removeLastDayOff(TLDocumentBase *doc, const QDateTime &date);
    static QDateTime dateOnDayOff(TLDocumentBase *doc, const QDateTime &date, bool isStart, bool forward);
    static QDateTime getDateTime(const QDateTime &date);

    // Durations: seconds whose meaning follows the unit (elapsed task time for year to
    // month, working days x 86,400 for week and day, working hours x 3,600 below).
    static unsigned int durationSecs(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit);
    // The same to the second, by the clock that lays a split task's parts around its gaps,
    // for a unit of working time (week to minute); durationSecs for the others.
    static unsigned int partSecs(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit);
    static double getDurationValue(TLDocumentBase *doc, unsigned int secs, int unit);
    static double getDurValueByTaskInfo(TLDocumentBase *doc, const TLTaskInfo *task);
    // The working time the task holds less its split gaps, in task time (86,400 s a
    // working day) whatever unit it is shown in: tasks of different units compare by it.
    static double workingTaskTime(TLDocumentBase *doc, const TLTaskInfo *task);
    static unsigned int backwardsDateTime(TLDocumentBase *doc, unsigned int taskTime, double amount, unsigned int unit);
    void setDurationSecs(unsigned int secs) { DurationSecs = secs; }

    // --- Scheduling: moves on the chart and split bars ----------------------------
    // x is a chart position of the document's axis. Times are task time except where
    // the hour and minute scales give clock time.
    unsigned int onHalfOrOneDaySecs(TLDocumentBase *doc, unsigned int secs);
    void moveToStop(TLDocumentBase *doc, double x, TLTaskInfo *summary, bool snap);
    // The task moved to start at task time t, to the second, or at the first working time
    // after it, and no sooner than its predecessors end (those inside `summary` aside):
    // the schedule's own placement, which no chart position rounds.
    void moveToTime(TLDocumentBase *doc, unsigned int t, TLTaskInfo *summary);
    // A start t carried along by the working time from `from` to `to` (a summary's or the
    // plan's start moving), to the second.
    static unsigned int carriedBy(TLDocumentBase *doc, unsigned int t, unsigned int from, unsigned int to);
    // Where a start after a lag of working days past t lies, to the second: the first working
    // instant once that much working time has passed (t itself for no lag).
    static unsigned int workingDaysAfter(TLDocumentBase *doc, unsigned int t, double days);
    // The working days from `from` to `to` (none when `to` is not later), breaks and days off
    // left out, to the second.
    static double workingDaysBetween(TLDocumentBase *doc, unsigned int from, unsigned int to);
    // A task whose span works more or less than its duration by more than the second its
    // finish is kept short (a summary left without sub-tasks keeps their span, to the
    // second, and a duration measured from it to the clock minute) ends where its duration's
    // working time is done. True when the finish moved.
    bool finishOnDuration(TLDocumentBase *doc);
    // The time whose position moveToStop takes to start the task at `start`: a milestone
    // without a bar is placed by its end, which its span puts after that start.
    unsigned int placeTimeFor(TLDocumentBase *doc, unsigned int start) const;
    // `was`: the finish the successors measure their lags from, when an edit set the finish
    // before the bar follows it; 0 for the finish the task has.
    void stretch(TLDocumentBase *doc, double x, bool snap, unsigned int was = 0);
    // The finish set to task time `finish` itself, with the duration `secs` (in the unit's
    // seconds) that it holds, as a typed duration lays them; then as stretch goes on.
    void stretchToTime(TLDocumentBase *doc, unsigned int finish, unsigned int secs, unsigned int was);
    // Where `value` of the unit's working time from `start` is done, to the second, by the
    // clock that places tasks, and that amount in the unit's seconds (`secs`). 0 where the
    // clock does not lay it: elapsed units (years to months) or no working time.
    static unsigned int workedFinish(
        TLDocumentBase *doc, unsigned int start, double value, unsigned int unit, unsigned int &secs);
    // The same for a split task from `start`: the work goes on after each gap it reaches;
    // `secs` is the duration the bar then spans, its gaps before the finish too.
    unsigned int workedFinishAroundGaps(
        TLDocumentBase *doc, unsigned int start, double value, unsigned int unit, unsigned int &secs) const;
    // The finish a date or a bar's end at `finish` gives the task, to the second, and the
    // duration it then spans (`secs`): its parts' working time in whole seconds of the unit, laid
    // again so that it is what they work, and its gaps before the finish, a part of a second
    // counted whole so that the duration less its gaps is what the parts work.
    unsigned int heldFinish(TLDocumentBase *doc, unsigned int finish, unsigned int &secs) const;
    // The same for an amount already in the unit's seconds.
    static unsigned int finishOfSecs(TLDocumentBase *doc, unsigned int start, unsigned int secs, unsigned int unit);
    // The working time of [start, finish) in the unit's seconds, to the second of task time, by
    // the clock that places tasks: what a finish set by a date or a bar's end holds, so that the
    // duration kept is the working time laid. Elapsed units count the span, as durationSecs.
    static unsigned int workedSecs(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit);
    // A finish at `t` where the task's working time ends, to the second: on a day off or in a
    // break, the end of the working time before it.
    static unsigned int workedEnd(TLDocumentBase *doc, unsigned int t);
    void updateMoveAfter(TLDocumentBase *doc, double x);
    // The same for a start given in task time (a typed date): placed at that time, to the
    // second, with no chart position between.
    void updateMoveAfterTo(TLDocumentBase *doc, unsigned int t);
    void milestoneSecs(TLDocumentBase *doc, unsigned int secs);
    double taskDayPoint(TLDocumentBase *doc, bool start) const;
    double taskHourPoint(TLDocumentBase *doc, bool start) const;
    unsigned int taskMinutePoint(TLDocumentBase *doc, bool start) const;
    void projectMove(TLDocumentBase *doc, unsigned int secs);
    static unsigned int getTaskPercentFinishSecs(TLDocumentBase *doc, TLTaskInfo *task);
    static void updateOneTaskFirstWidth(TLDocumentBase *doc, TLTaskInfo *task);

    unsigned int getSplitPointListAt(int i) const;
    void setSplitPointList(unsigned int t) { SplitPointList.append(t); }
    void setSplitPointListAt(int i, unsigned int t);
    double getSplitAbscissaPointListAt(int i) const;
    void setSplitAbscissaPointList(double x) { SplitAbscissaList.append(x); }
    void setSplitAbscissaPointListAt(int i, double x);
    void setSplitOffsetList(unsigned int secs) { SplitOffsetDuration.append(secs); }
    unsigned int getSplitOffsetListAT(int i) const;
    void move(int dx);
    void splitEndMove(double dx);
    void SplitPointMove(unsigned int after, int dt, double dx);
    void SplitPointAbscissaMove(double afterX, double dx);
    void allSplitPointMove(int dt);
    void SplitPointAddOffset(int dt);
    void spltAbscissaAddOffset(double dx);
    void Splitmovewhenreless(double dx, int dt);
    // The bar without gaps: its points, their positions and their working lengths.
    void clearSplits();
    // Where work of `value` in `unit` laid from `start` ends, going on after each gap it
    // reaches; the gaps it does not reach are past that finish (dropGapsFrom).
    unsigned int finishAroundGaps(TLDocumentBase *doc, unsigned int start, double value, unsigned int unit) const;
    // Where the working time from `from` to `finish`, laid again from `at`, ends, to the
    // second: the finish of the work a gap opened at `from` and closed at `at` moves on.
    static unsigned int workCarriedTo(TLDocumentBase *doc, unsigned int from, unsigned int finish, unsigned int at);
    // Drops the gaps that do not close before `finish`: a bar ends after its last gap.
    void dropGapsFrom(unsigned int finish);
    // Moves gap points that lie inside days off to the working time's edge next to them.
    void gapsOnWorkingTime(TLDocumentBase *doc);
    void initpreSplitpointlis();
    void setmaxpoint(int dt, TLTaskCollection *collection);
    unsigned int getmaxpoint() const;
    void addSplitOffset(TLDocumentBase *doc, unsigned int unit);
    void makeMinumisAllDaywithSplit(TLDocumentBase *doc, unsigned int unit);
    void makeMinumisAllDay(TLDocumentBase *doc, unsigned int unit);
    void reduceSplitpointAt(TLDocumentBase *doc, unsigned int unit);
    // --- end of scheduling ---------------------------------------------------------

    // Undo snapshots: the values an undo step swaps, as plain lists.
    void getUndoVal(UndoItemData *record) const;
    int setUndoVal(UndoItemData *record);

    // The "Task" element.
    void saveTo(QDomElement &parent, unsigned int version) const;
    bool parse(const QDomElement &task, unsigned int version);

    // Resources, cost and work. Assignments tie to sheet rows and to each other by
    // their trimmed names; Work is in the task's own unit, a summary's in hours.
    Resource *getResourceAt(int index) const;
    Resource *getResourceByName(QString name) const;
    bool isActiveTaskResource(QString name) const;
    bool isSubHaveResource(TLDocumentBase *doc) const;
    void allSubTaskResourceList(TLDocumentBase *doc, QList<Resource *> &list) const;
    static bool isResourceContains(QList<Resource *> &list, Resource *resource);
    void addOrDelResourceByName(TLDocumentBase *doc, QString name, bool add);
    void replaceResourceName(TLDocumentBase *doc, QString oldName, QString newName);
    void deleteResourceByID(int id);
    void deleteNotResourceInfoID(TLDocumentBase *doc);
    // What an assignment at 100 % works, in the duration seconds of the task's unit: its
    // duration, or a split task's parts, its gaps left out.
    unsigned int fullUnitsWorkSecs(TLDocumentBase *doc) const;
    void updateResourceWorkSecs(TLDocumentBase *doc);
    double resourceCost(TLDocumentBase *doc, const Resource *a) const;
    double resourceWork(TLDocumentBase *doc, const Resource *a) const;
    void updateCostAndWork(TLDocumentBase *doc);
    // A task without sub-tasks: its cost and work counted from its assignments where it
    // lies (elapsed units count the working days under them), nothing else touched.
    void countOwnCostAndWork(TLDocumentBase *doc);
    // A task without sub-tasks but with assignments, after an edit moved, pushed or
    // stretched it: its cost, work and remaining cost counted again where it now lies, as
    // the full roll-up counts them. True when one of them moved, so its summaries sum again.
    bool recountWhereItLies(TLDocumentBase *doc);
    void updateRemainCost(TLDocumentBase *doc);
    // The remaining cost of a task without sub-tasks, from its own cost and resources.
    double ownRemainingCost() const;
    void updateResourceName(TLDocumentBase *doc);
    double transforHourWork(TLDocumentBase *doc, double value) const;
    double transforNewUnitWork(TLDocumentBase *doc, unsigned int newUnit) const;
    double workDaysTransforNewUnitWork(TLDocumentBase *doc, double days, unsigned int newUnit) const;

    // Summary roll-ups: differences passed to the ancestors, and summaries rebuilt
    // from their leaves.
    void updateParentCostAndWork(TLDocumentBase *doc, double costDiff, double workDiff, bool workInTaskUnit);
    // Cost, work and remaining cost of this summary summed afresh from its direct sub-tasks
    // as they stand, as the full roll-up sums them (TLDocument::rollUpAll): each sub-task
    // once, in order; a task without sub-tasks gives its work in hours and its remaining
    // cost when it has resources, a summary what it holds. Nothing on a task without.
    void sumCostsOfSubTasks(TLDocumentBase *doc);
    // The same for every summary above this task, nearest first: after a change of the
    // task's cost, work or remaining cost its summaries hold the sums, not sums moved by
    // the difference.
    void sumCostsAbove(TLDocumentBase *doc);
    void updateParentCompletCost(TLDocumentBase *doc, double diff);
    void updateParentStrBaseCost(TLDocumentBase *doc, double diff);
    void updateParentInfoFromSomeColumn(TLDocumentBase *doc, bool add, bool workInTaskUnit);
    void basisSubUpdateCostAndWork(TLDocumentBase *doc);
    void basisSubUpdateCompletCost(TLDocumentBase *doc);
    void basisSubUpdateStrBaseCost(TLDocumentBase *doc);
    void basisSubUpdateBaselineStartAndFinish(TLDocumentBase *doc);
    void basisSubUpdateResourceName(TLDocumentBase *doc);
    void basisSubUpdateFromSomeColumn(TLDocumentBase *doc);
    void basisSubUpdateParentStrBaseCost(TLDocumentBase *doc);
    void updateParentBaselineStartAndFinish(TLDocumentBase *doc);
    void updateParentResources(TLDocumentBase *doc, bool recompute);
    void outdentUpateParentResources(TLDocumentBase *doc);
    void updateParentPercent(TLDocumentBase *doc);
    // This summary's Percent and FirstWidth from its direct sub-tasks as they stand
    // (Percent 0 without any), its ancestors left alone.
    void updateSummaryPercent(TLDocumentBase *doc);
    void basisUpdateParentFromSomeColumn(TLDocumentBase *doc);
    static void subTaskResourceName(TLDocumentBase *doc, TLTaskInfo *summary, QStringList &names, TLTaskInfo *except);

    // Late dates and slack, counted back from the project finish along the longest
    // chain of successors. The overload with a TLLateDates shares the chain lengths
    // between the tasks of one recomputation.
    void updateEarlyLate(TLDocumentBase *doc, unsigned int projectFinish);
    void updateEarlyLate(TLDocumentBase *doc, unsigned int projectFinish, TLLateDates &chains);
    void recurDependTaskMaxDurValue(TLDocumentBase *doc, TLTaskInfo *task, double &sum, QList<double> &chains) const;
    QString getDependOnListTagContent(TLDocumentBase *doc, bool predecessors) const;
    QString getHyperlinksContent(bool fullPath) const;

    // Microsoft Project XML exchange (ganttmodule/mspdi).
    // Gives a task appended to a document the values of a new Microsoft Project task.
    bool initMicroAttr(bool unused = true);
    // One Task element of an imported file, the reader standing on its start (left on
    // its end); the dates are read in the reading's working day.
    bool parseXml(XmlSafeReader &reader, TLMsTaskReading &reading);
    // Fills `task` (created by the caller) with the elements named by `templ`.
    bool saveXml(QDomElement &task, QDomElement &templ, QDomDocument &doc, QString startText, QString finishText,
        TLDocumentBase *document) const;
    bool saveAssign(
        QDomElement &assignment, QDomElement &templ, QDomDocument &doc, QString startText, QString finishText) const;
    // "hh:mm:ss" to seconds after midnight; 0 for any other form.
    static unsigned int stringTimeToUint(const QString &text);
    // Task-time seconds as "PT<h>H<m>M<s>S", three task-time seconds to a real second.
    static QString durTomicroFormat(unsigned int secs);
    // The kept link from `predecessor` that is no plain finish-to-start; null for a plain one.
    const TLMsLink *looseLinkFrom(const TLTaskInfo *predecessor) const;
    // The kept values ride along in undo snapshots, after the task's own values.
    void getMicroUndoVal(UndoItemData *record) const;
    void setMicroUndoVal(const UndoItemData *record);

    // Set while a typed date or finish is placed, so that the move keeps it as typed rather
    // than snapping it to the chart's grid. Only for that edit: a push, a recompute or a
    // reopen after it must place tasks as they always do, or the same plan would get other
    // dates for having last been typed into.
    static bool s_isSetTime;
    class TypedTime
    {
    public:
        TypedTime()
            : m_was(s_isSetTime)
        {
            s_isSetTime = true;
        }
        ~TypedTime() { s_isSetTime = m_was; }
        TypedTime(const TypedTime &) = delete;
        TypedTime &operator=(const TypedTime &) = delete;

    private:
        bool m_was;
    };

    int Priority = 0;
    int Progress = 0;
    double Percent = 0.0;
    unsigned int Start = 0;
    unsigned int Finish = 0;
    QList<unsigned int> SplitOffsetDuration;
    QList<unsigned int> SplitPointList;
    QList<double> SplitAbscissaList;
    QList<unsigned int> PreSplitPointList;
    unsigned int BaseLinePointxBegin = 0;
    unsigned int BaseLinePointxEnd = 0;
    int BaseLineNumber = -1;
    QString LastSaveDate;
    unsigned int LateStart = 0;
    unsigned int LateFinish = 0;
    QString EarlySlack;
    QString LateSlack;
    unsigned int DurationSecs = 0;
    unsigned int DurationUnits = Day;
    bool Milestone = false;
    bool MilestoneBar = false;
    // The largest task ID the program gives or keeps: IDs are written as Microsoft Project
    // XML's signed integers, and one counted past the largest unsigned number would wrap
    // to 0 and collide with the IDs that links name. A file's larger IDs are renumbered.
    static constexpr unsigned int MaxID = 0x7FFFFFFFu;
    unsigned int ID = 0;
    unsigned int ParentID = 0;
    unsigned int HideID = 0;
    bool IsToggler = false;
    QString Resources;
    QString Name;
    int Level = 1;
    QPointF BarBegin;
    QPointF BarEnd;
    double CountWidth = 0.0;
    double FirstWidth = 0.0;
    bool Highlighted = false;
    QList<unsigned int> Childs;
    QList<unsigned int> Depends;
    unsigned int LinkMarkFinish = 0;
    unsigned int LinkMarkStart = 0;
    QList<unsigned int> Predecessors;
    QFont Font;
    TLHyperlinkSheet Hyperlinks;
    QList<Resource *> ResourceList;
    double Cost = 0.0;
    double Work = 0.0;
    double RemainingCost = 0.0;
    QString BaselineCost;
    QString Notes;
    QString CustomizeColunmName;
    unsigned int BaseStart = 0;
    unsigned int BaseFinish = 0;
    bool CriticalPath = false;
    int m_Istyletextsize = 10;
    QString m_Ifontdesign;
    QString m_Istyletext;
    QString m_Istylefontname;
    QColor m_IstyletextCol;
    int m_Bestyletextsize = 10;
    QString m_Befontdesign;
    QString m_Bestyletext;
    QString m_Bestylefontname;
    QColor m_BestyletextCol;
    // Microsoft Project XML exchange (ganttmodule/mspdi): the values a task keeps
    // from an imported file so that an export can write them back.
    unsigned int m_uid = 0;
    QList<unsigned int> m_predecessorUIDs; // PredecessorUID texts as read, in file order
    QVector<TLMsLink> m_looseLinks; // the links read that are no plain finish-to-start
    unsigned int m_stop = 0; // the last Stop read, task time
#define TL_DECLARE_MS_TASK(name, constructed, appended) QString m_micro##name;
    TL_MS_TASK_TEXTS(TL_DECLARE_MS_TASK)
#undef TL_DECLARE_MS_TASK
#define TL_DECLARE_MS_ASSIGN(name, appended) QString m_assign##name;
    TL_MS_ASSIGN_TEXTS(TL_DECLARE_MS_ASSIGN)
#undef TL_DECLARE_MS_ASSIGN
    QString FontColor;
    QString BackGroundColor;

private:
    struct Blank
    {
    };
    explicit TLTaskInfo(Blank);
    void copyShared(const TLTaskInfo &other);
    void copyResources(const TLTaskInfo &other);
    void resetRetainedTexts();
    // The task moved to start at `start`, keeping its working time and its gaps' places in it.
    void landAt(TLDocumentBase *doc, unsigned int start);
    // totalWorkDays without the memo of a running pass, and its date-time walk.
    static double workDaysMeasured(TLDocumentBase *doc, unsigned int start, unsigned int finish);
    static double workDaysByDateTimes(TLDocumentBase *doc, unsigned int start, unsigned int finish);
    // backwardsDateTime without the memo of a running pass.
    static unsigned int walkWorkingTime(TLDocumentBase *doc, unsigned int taskTime, double amount, unsigned int unit);
};

// For a walk over every task of a list: asks for the task some places ahead. The tasks lie
// apart in memory and a walk that reads one field of each waits for every read in turn;
// asked for ahead, the reads overlap.
inline void prefetchTaskAhead(const QList<TLTaskInfo *> &tasks, int pos)
{
    constexpr int ahead = 16;
    if (pos + ahead < tasks.size()) {
        if (const TLTaskInfo *task = tasks.at(pos + ahead))
            __builtin_prefetch(task);
    }
}

#endif
