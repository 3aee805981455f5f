#ifndef TLWORKINGTIMEREACH_P_H
#define TLWORKINGTIMEREACH_P_H

// The tasks a change of the working time reaches: those with a date under their bar that
// now works otherwise in task time (a holiday, a working weekend day, a weekday on or off,
// an exception taken away, other periods of the day), and with other working hours in a day
// every task in hours or minutes. Taken before the change over the
// dates the leaf tasks span, compared after it. A task it does not reach works as it did on
// the dates it has: laid again from its duration it would only move by what the walk and
// the measure part by, and its gaps would be snapped again.

#include <QVector>

class TLDocumentBase;
class TLTaskInfo;

class TLWorkingTimeReach
{
public:
    explicit TLWorkingTimeReach(TLDocumentBase *doc);

    // After the change: which dates work otherwise.
    void compare();

    bool reaches(const TLTaskInfo *task) const;

private:
    // What a date works: whether it works at all, its breaks in task time and the periods
    // of the exceptions covering it.
    QVector<qint64> dateWork(qint64 julianDay) const;
    // What marks the periods of a date's own in what it works.
    static constexpr qint64 ownMark = -1;
    static bool ownPeriods(const QVector<qint64> &work);

    TLDocumentBase *m_doc = nullptr;
    qint64 m_first = 0; // Julian day of the first date taken
    QVector<QVector<qint64>> m_before;
    qint64 m_dayBefore = 0; // the working seconds of a day
    bool m_hours = false; // other hours in a day
    bool m_all = false;
    // Dates that work otherwise up to each date taken, so that a span asks in two looks.
    QVector<int> m_changedUpTo;
    // Dates with periods of their own (an exception's hours) up to each date taken: a day of
    // duration is a plain day's work, so new hours of the day reach a task in days or weeks
    // there even where the date's own periods stay as they were.
    QVector<int> m_ownUpTo;
};

#endif
