#ifndef TLDOCUMENTBASE_H
#define TLDOCUMENTBASE_H

#include "model/tlconfig.h"
#include "tlganttmodule_export.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ResourceInfoData;
class RowColumnData;
class TLCalendar;
class TLDayTime;
class TLTaskCollection;
class TLTaskInfo;

// What the task model needs of the document it belongs to: the task list with its
// look-ups by ID and by row, the timescale units, the working week and calendars, and
// the document's parts. TLDocument is the one implementation; the model reaches it only
// through this class, so the model's code never depends on the document's. Look-ups are
// plain member calls, not virtual ones: scheduling makes millions of them.
// A position indexes the list (hidden tasks included), a row counts only the shown
// tasks, a tag is a row's position plus 1 (0: no task).
class TLGANTTMODULE_EXPORT TLDocumentBase
{
public:
    TLDocumentBase() = default;
    virtual ~TLDocumentBase();
    TLDocumentBase(const TLDocumentBase &) = delete;
    TLDocumentBase &operator=(const TLDocumentBase &) = delete;

    // "TRUE" in any case or "1".
    static bool stringToBool(const QString &text);

    const QList<TLTaskInfo *> &taskList() const { return m_taskList; }
    int taskCount() const { return m_taskList.size(); }
    // Must be called after writing a task's HideID (collapse, expand, outline edits)
    // so that the row index is rebuilt; list changes through the document do it themselves.
    void invalidateRows() { m_rowsValid = false; }

    TLTaskInfo *getTaskInfoAt(int pos) const
    {
        return (pos >= 0 && pos < m_taskList.size()) ? m_taskList.at(pos) : nullptr;
    }
    TLTaskInfo *getTaskInfoByID(unsigned int id) const { return getTaskInfoAt(getPosByID(id)); }
    int getPosByID(unsigned int id) const;
    TLTaskInfo *getTaskInfoByRow(int row) const { return getTaskInfoAt(getPosByRow(row)); }
    int getPosByRow(int row) const;
    int getRowByTaskID(unsigned int id) const { return getRowByPos(getPosByID(id)); }
    int getRowByPos(int pos) const;
    int getTagByRow(int row) const;
    int getTagByTaskID(unsigned int id) const { return getTagByRow(getRowByTaskID(id)); }
    int visibleRowCount() const;

    double getDurationValue(unsigned int start, unsigned int finish, unsigned int unit, bool forDisplay);
    // A duration value as the grid shows it: rounded to the unit's decimals.
    static double roundedAsShown(double value, unsigned int unit);

    // Timescale units.
    int getMinorUnit() const { return m_minorUnit + (m_majorUnit == 0 ? 0 : m_majorUnit + 1); }
    static QString getNameByMinorUnit(unsigned int unit, bool fullName);

    // Working weekdays by QDate::dayOfWeek (1 Monday ... 7 Sunday).
    bool isWorkDayOfWeek(int dayOfWeek) const { return dayOfWeek >= 1 && dayOfWeek <= 7 && m_workDays[dayOfWeek - 1]; }

    // A key that changes whenever anything that measures working time changes: the
    // minor unit, the working week, the day's periods, the calendars or the time zone.
    quint64 workingTimeKey() const;
    // The same without the minor unit: for what is counted in working time alone, which
    // a change of the chart's scale (the automatic zoom) leaves as it was.
    quint64 workingHoursKey() const;

    // To be called after every change of the calendar exceptions: the list, its order,
    // an exception's dates, flags or periods. The date index of the exceptions is kept
    // by this revision, so an exception changed without it keeps its old answers.
    void calendarsChanged()
    {
        m_calendarRevision = nextCalendarRevision();
        touchTasks();
        touchPlan();
    }
    // Never the same for two documents, nor for one before and after a change.
    quint64 calendarRevision() const { return m_calendarRevision; }
    // Counts the changes made to the tasks that the undo history may not have seen: every
    // announced edit, list change, working time change and value left due to count. The
    // history's copies of the tasks, compared with every task when idle, hold good for the
    // next step without comparing again only while this stays as it was then. Moved bars
    // need not count: an undo lays every bar out again.
    void touchTasks() { ++m_taskStamp; }
    quint64 taskStamp() const { return m_taskStamp; }
    // Counts the changes of the plan itself: announced edits, list changes, calendar changes
    // and assignments a roll-up took from summaries. Not what the chart's full recompute
    // counts again from the plan (remaining costs, resource texts, late dates, completed
    // parts, slack texts), which moves the task stamp alone: what is counted from the tasks'
    // dates, progress and assignments may be kept while this stays as it was.
    void touchPlan() { ++m_planStamp; }
    quint64 planStamp() const { return m_planStamp; }

    // The completed part of every bar, after the bars were laid out.
    virtual void updateAllTaskFirstWidth() = 0;
    // How many minutes a day of a link's lag counts, as the file the links were read from
    // says; a plan of our own has no such lags.
    virtual double linkMinutesPerDay() const { return 480.0; }

    // Late dates, slack and the critical flag that an edit left to be counted when they are
    // first needed: a bar drag commits its step without them, and the chart has them counted
    // once the event loop is idle. Whatever reads those fields of a task (a grid column, the
    // critical bars, a report, a save or export, an undo step) settles them first; when none
    // are due that is a flag test.
    void deferLateDates()
    {
        m_lateDatesDue = true;
        touchTasks();
    }
    // Set by a view that has due late dates counted once its frame is out and the event loop
    // is idle: the edits then leave them due instead of counting them before the frame.
    void setLateDatesWhenIdle(bool on) { m_lateDatesWhenIdle = on; }
    bool lateDatesWhenIdle() const { return m_lateDatesWhenIdle; }
    bool lateDatesDue() const { return m_lateDatesDue; }
    void settleLateDates() const
    {
        if (m_lateDatesDue)
            const_cast<TLDocumentBase *>(this)->countDueLateDates();
    }

    // The completed part of every bar (FirstWidth), left to count after the first frame of a
    // document newly shown: that frame counts it for the rows it shows, and the chart has
    // the rest counted once the event loop is idle. While it is due the layouts leave it as
    // it is; whatever reads FirstWidth (the bars drawn, a drag, a tip, an export, a save, an
    // undo step or its copies) settles it first, which is a flag test when nothing is due.
    void deferFirstWidths()
    {
        m_firstWidthsDue = true;
        touchTasks();
    }
    bool firstWidthsDue() const { return m_firstWidthsDue; }
    void settleFirstWidths() const
    {
        if (!m_firstWidthsDue)
            return;
        auto *self = const_cast<TLDocumentBase *>(this);
        self->m_firstWidthsDue = false;
        self->updateAllTaskFirstWidth();
    }

    // What the program had to change of what a file or an edit said, for the shell to
    // tell the user once: the links dropped because they closed a loop, each as "from →
    // to", the tasks held at the last time a task can take, which the links or the lags
    // would have carried past it, and the tasks of a file without working time (a workbook)
    // whose dates did not hold their durations on this plan's working time, whose finishes
    // were laid by their durations. Taken, it is forgotten.
    struct Notice
    {
        QStringList droppedLinks;
        QStringList heldTasks;
        QStringList durationsKept;
        bool isEmpty() const { return droppedLinks.isEmpty() && heldTasks.isEmpty() && durationsKept.isEmpty(); }
    };
    void noteDroppedLink(const TLTaskInfo *from, const TLTaskInfo *to);
    // Links from a file that loop through the outline (a summary linked to its own sub-task)
    // lose one link each, noted as dropped; returns how many went.
    int dropLinksLoopingThroughOutline();
    void noteHeldTask(const TLTaskInfo *task);
    void noteDurationKept(const TLTaskInfo *task);
    Notice takeNotice();
    bool hasNotice() const { return !m_notice.isEmpty(); }
    // How a task is named to the user in a notice: its name, or its ID when it has none.
    static QString noticeLabel(const TLTaskInfo *task);

    // With "Keep the time interval between linked tasks unchanged", an edit measures each
    // lag between the dates the tasks had when it began, whichever step moves them: the
    // edit's step takes them (when the setting is on) and drops them when it ends.
    bool takeDatesBeforeEdit();
    void dropDatesBeforeEdit() { m_datesBeforeEdit.clear(); }
    // The start and finish a task had when the edit began; false outside an edit or for a
    // task the edit made.
    bool datesBeforeEdit(const TLTaskInfo *task, unsigned int &start, unsigned int &finish) const;
    // Whether the link was there when the edit began (a new link has no interval to keep);
    // true outside an edit.
    bool linkedBeforeEdit(const TLTaskInfo *pred, const TLTaskInfo *succ) const;

    static TLConfig s_config;

    TLTaskCollection *m_taskCollection = nullptr;
    ResourceInfoData *m_resourceInfo = nullptr;
    RowColumnData *m_rowColumn = nullptr;
    bool m_workDays[7] = { true, true, true, true, true, false, false };
    int m_majorUnit = 3;
    int m_minorUnit = 0;
    int m_unitWidth = 100;
    bool m_autoZoom = true;
    QString m_filePath;
    QList<TLCalendar *> m_calendars;
    QList<TLDayTime *> m_dayTimes;

protected:
    // Counts the late dates that are due and clears the mark.
    virtual void countDueLateDates() = 0;
    quint64 workingTimeKeyFrom(quint64 seed) const;
    void rebuildIdIndex() const;
    int indexedPos(unsigned int id) const; // -1 where the index has no such id
    bool idsUnchanged() const;
    void rebuildRows() const;

    QList<TLTaskInfo *> m_taskList;
    // Look-up indexes beside the list. The id index checks every hit against the
    // list and is rebuilt on a miss, so writing a task's ID can never give a
    // wrong answer. The row index is rebuilt after list changes and invalidateRows().
    // Ids are mostly 1..n: those are indexed in a table by id, four bytes a task where
    // a hash takes ten times that; only ids spread wider than the list go in the hash.
    mutable QVector<int> m_posById; // position of each id, -1 where none
    mutable QHash<unsigned int, int> m_idIndex;
    mutable bool m_idIndexValid = false;
    mutable QVector<unsigned int> m_indexedIds; // the id of each position when the index was built
    mutable QVector<int> m_rowPositions; // position of each shown row
    mutable QVector<int> m_shownUpTo; // shown tasks at positions 0..pos
    mutable bool m_rowsValid = false;
    // Whether the document's row geometry (built on the row index) still holds.
    mutable bool m_rowBottomsValid = false;
    bool m_lateDatesDue = false;
    bool m_lateDatesWhenIdle = false;
    bool m_firstWidthsDue = false;

private:
    static quint64 nextCalendarRevision();
    Notice m_notice;
    QSet<unsigned int> m_heldNoted; // ids of the tasks in the notice
    struct DatesBefore
    {
        unsigned int start = 0;
        unsigned int finish = 0;
        QList<unsigned int> predecessors; // shared with the task's until it changes
    };
    QHash<const TLTaskInfo *, DatesBefore> m_datesBeforeEdit;
    quint64 m_calendarRevision = nextCalendarRevision();
    quint64 m_taskStamp = 0;
    quint64 m_planStamp = 0;
};

#endif
