#ifndef TLCALENDAR_H
#define TLCALENDAR_H

#include "tlganttmodule_export.h"

#include <QDate>
#include <QList>
#include <QString>

class QDomElement;

// One working period of a day, in seconds from midnight.
class TLGANTTMODULE_EXPORT TLDayTime
{
public:
    TLDayTime(unsigned int start, unsigned int finish)
        : start(start)
        , finish(finish)
    {
    }
    TLDayTime(const TLDayTime &other) = default;
    TLDayTime &operator=(const TLDayTime &other) = default;

    unsigned int start;
    unsigned int finish;
};

// One calendar exception: a named date range declared working or not, with its own periods.
class TLGANTTMODULE_EXPORT TLCalendar
{
public:
    TLCalendar();
    TLCalendar(const TLCalendar &other);
    virtual ~TLCalendar();
    TLCalendar &operator=(const TLCalendar &other);

    void clear();
    TLDayTime *getDayTimeAt(int index) const;
    void removeDayTimesAt(int index);
    bool contains(const QDate &date) const { return date >= CdStartDate && date <= CdFinishDate; }

    void saveTo(QDomElement &list, unsigned int version) const;
    void parse(const QDomElement &calendar, unsigned int version);

    QString CdExceptionName;
    QDate CdStartDate;
    QDate CdFinishDate;
    bool CdIsException = false;
    bool CdIsWork = true;
    QList<TLDayTime *> m_dayTimes;
};

#endif
