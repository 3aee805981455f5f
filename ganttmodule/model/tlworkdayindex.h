#ifndef TLWORKDAYINDEX_H
#define TLWORKDAYINDEX_H

#include "tlganttmodule_export.h"

#include <QDate>
#include <QVector>

class TLCalendar;
class TLDocumentBase;

// The working days of a document as an index: the calendar exceptions resolved into
// sorted runs of dates (the first exception in list order wins where they overlap),
// and the week counted whole weeks at a time. A day test is a binary search and a
// count of days off over any span costs the same as over a week.
class TLGANTTMODULE_EXPORT TLWorkdayIndex
{
public:
    // The index of the document's week and exceptions as they are now. It is kept
    // between calls and built again when the week or the exceptions changed (these
    // through TLDocumentBase::calendarsChanged()).
    static const TLWorkdayIndex &of(const TLDocumentBase *doc);

    // The date-by-date and hour-by-hour walks the index stands for, kept as the
    // reference the index is checked against; on only in those checks.
    static bool s_literalWalks;

    // 0 for a day off, 1 for a working day by an exception, 2 by the week.
    int workday(const QDate &date) const;
    // Days off from first to last, both included; 0 when last is before first.
    qint64 daysOff(const QDate &first, const QDate &last) const;
    // The calendar days to step from a date to pass n working days: forward, the fewest
    // days from it (itself included) that hold n; back (n below 0), the fewest days
    // before it that hold -n. n itself where the working days are too sparse to hold them,
    // or where n passes every date.
    qint64 daysForWorkdays(const QDate &from, qint64 n) const;

private:
    // A run of dates an exception decides, as Julian day numbers, both included.
    struct Run
    {
        qint64 first;
        qint64 last;
        bool work;
    };
    // What the index was built from: equal keys give the same index.
    struct Key
    {
        const TLCalendar *calendar;
        qint64 first;
        qint64 last;
        bool exception;
        bool work;
        bool operator==(const Key &o) const
        {
            return calendar == o.calendar && first == o.first && last == o.last && exception == o.exception
                && work == o.work;
        }
    };

    static int weekOf(const TLDocumentBase *doc);
    static void keysOf(const TLDocumentBase *doc, QVector<Key> &keys, int &week);
    void build();
    bool weekOff(qint64 day) const;
    qint64 weekDaysOff(qint64 first, qint64 last) const;
    // Days off the runs add over the week's count inside [first, last] of run i.
    qint64 runExtra(int i, qint64 first, qint64 last) const;
    int runAtOrAfter(qint64 day) const;

    QVector<Key> m_keys;
    int m_week = -1; // bit d - 1 set when week day d works
    int m_offPerWeek = 0;
    QVector<Run> m_runs;
    QVector<qint64> m_extraBefore; // runExtra of the whole runs before each run
};

#endif
