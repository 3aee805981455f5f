#ifndef UNDOITEMDATA_H
#define UNDOITEMDATA_H

#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/tlhyperlink.h"
#include "tlganttmodule_export.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class TLTaskInfo;

// The snapshot of one task kept by an undo step: plain lists of values.
class TLGANTTMODULE_EXPORT UndoItemData
{
public:
    UndoItemData() = default;

    unsigned int m_taskID = 0;
    QVector<int> m_intList;
    QVector<double> m_doubleList;
    QVector<QString> m_stringList;
    TLHyperlinkSheet m_hyperlinks;

    // The undo steps keep a whole copy of the task instead of the lists, so that every
    // value comes back, the kept Microsoft Project ones included. The copy shares its
    // texts and lists with the task until either changes, and an exchange hands the
    // copy on instead of copying it again.
    std::shared_ptr<const TLTaskInfo> m_task;
    bool m_hasRowHeight = false;
    double m_rowHeight = 0.0;
};

// The snapshot of one grid column kept by an undo step.
class TLGANTTMODULE_EXPORT UndoColData
{
public:
    UndoColData() = default;

    QVector<int> m_intList;
    QVector<double> m_doubleList;
    QVector<QString> m_stringList;
};

// One working period of a snapshot.
class TLGANTTMODULE_EXPORT UndoDayTime
{
public:
    unsigned int m_start = 0;
    unsigned int m_finish = 0;
};

// One calendar exception of a snapshot.
class TLGANTTMODULE_EXPORT UndoCalendar
{
public:
    UndoCalendar() = default;
    ~UndoCalendar() { clear(); }
    UndoCalendar(const UndoCalendar &) = delete;
    UndoCalendar &operator=(const UndoCalendar &) = delete;
    void clear()
    {
        qDeleteAll(m_dayTimes);
        m_dayTimes.clear();
    }

    QString m_name;
    QDate m_startDate = QDate::currentDate();
    QDate m_finishDate = QDate::currentDate();
    bool m_isException = false;
    bool m_isWork = true;
    QList<UndoDayTime *> m_dayTimes;
};

// The working time of a document: week, automatic progress, periods and exceptions.
class TLGANTTMODULE_EXPORT UndoOptionItemData
{
public:
    UndoOptionItemData() = default;
    ~UndoOptionItemData()
    {
        clearDayTimes();
        clearCalendars();
    }
    UndoOptionItemData(const UndoOptionItemData &) = delete;
    UndoOptionItemData &operator=(const UndoOptionItemData &) = delete;
    void clearDayTimes()
    {
        qDeleteAll(m_dayTimes);
        m_dayTimes.clear();
    }
    void clearCalendars()
    {
        qDeleteAll(m_calendars);
        m_calendars.clear();
    }

    bool m_workDays[7] = { true, true, true, true, true, false, false };
    bool m_autoPercent = false;
    QList<UndoDayTime *> m_dayTimes;
    QList<UndoCalendar *> m_calendars;
};

// The hyperlinks of one task.
class TLGANTTMODULE_EXPORT UndoHyperlinkItem
{
public:
    unsigned int m_taskId = 0;
    TLHyperlinkSheet m_hyperlinks;
};

// One assignment of a task as an undo step keeps it.
class TLGANTTMODULE_EXPORT UndoResource : public Resource
{
public:
    UndoResource() = default;
    explicit UndoResource(const Resource &assignment)
        : Resource(assignment)
    {
    }
    Resource *toResource() const { return new Resource(*this); }
};

// One task's assignments with the cost and work they give it.
class TLGANTTMODULE_EXPORT UndoTaskResourceItem
{
public:
    UndoTaskResourceItem() = default;
    ~UndoTaskResourceItem() { clear(); }
    UndoTaskResourceItem(const UndoTaskResourceItem &) = delete;
    UndoTaskResourceItem &operator=(const UndoTaskResourceItem &) = delete;
    void clear()
    {
        qDeleteAll(m_resources);
        m_resources.clear();
    }

    double m_cost = 0.0;
    double m_work = 0.0;
    unsigned int m_taskId = 0;
    QList<UndoResource *> m_resources;
};

// One row of the resource sheet. In a snapshot of the whole sheet it also holds, for
// every assignment of the row's resource, the task's ID and copies of all its assignments.
class TLGANTTMODULE_EXPORT UndoDocResourceItem
{
public:
    using TaskResources = QPair<unsigned int, QList<Resource *>>;

    UndoDocResourceItem() = default;
    explicit UndoDocResourceItem(const ResourceInfo &row);
    ~UndoDocResourceItem() { clearTaskResources(); }
    UndoDocResourceItem(const UndoDocResourceItem &) = delete;
    UndoDocResourceItem &operator=(const UndoDocResourceItem &) = delete;
    // Writes all the saved values, the ID included.
    void toRow(ResourceInfo &row) const;
    void clearTaskResources();

    ResourceInfo m_row; // the saved values only: the totals stay at zero
    QList<TaskResources *> m_taskResources;
};

// The name of one row of the resource sheet.
class TLGANTTMODULE_EXPORT UndoEditResourceName
{
public:
    unsigned int m_id = 0;
    QString m_name;
};

#endif
