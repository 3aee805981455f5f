#ifndef TLMSTIME_H
#define TLMSTIME_H

#include "tlganttmodule_export.h"

#include <QHash>
#include <QString>

#include <functional>

class QDate;
class QDateTime;

// The working day by which Microsoft Project XML date-times map onto task time: the
// clock window from the file's DefaultStartTime to its DefaultFinishTime is laid over
// the 24 hours of a task-time day. A window without length (missing, unreadable or
// reversed texts) would divide by zero, so it falls back to 08:00:00 to 17:00:00.
class TLGANTTMODULE_EXPORT TLMsTime
{
public:
    TLMsTime(const QString &startText, const QString &finishText);

    bool isFallback() const { return m_fallback; }
    const QString &startText() const { return m_startText; }
    const QString &finishText() const { return m_finishText; }
    unsigned int dayStart() const { return m_dayStart; }
    unsigned int dayFinish() const { return m_dayFinish; }

    // The clock seconds onto which a task-time of day falls (truncated).
    unsigned int clockOf(unsigned int timeOfDay) const;
    // A start-like instant: its date and mapped clock time.
    QString startText(unsigned int taskTime) const;
    // A finish-like instant. A finish is exclusive: at a task-time midnight it ends the
    // previous working day and shows that date with the day-finish text; inside the
    // noon hour it shows 12:00:00.
    QString finishText(unsigned int taskTime) const;
    // A finish that does not lie after its start is shown like the start, so that a
    // milestone's finish never precedes its start in the file.
    QString finishText(unsigned int taskTime, unsigned int start) const;

    // Reads "yyyy-MM-ddThh:mm:ss" into task time. A clock time outside the window is
    // held to its edges; the task time is rounded up so that a clock time read and
    // written back comes out unchanged. False (and `taskTime` untouched) for a text
    // that is not one date and one time, a date that does not parse or a date outside
    // the range of task time.
    bool readDateTime(const QString &text, unsigned int *taskTime) const;
    // As readDateTime, but a date outside the range of task time is held to the
    // nearer end of it, with a warning, rather than left unread.
    bool readDateTimeHeld(const QString &text, unsigned int *taskTime) const;

    // The working task time from `from` to `to` (0 unless `to` comes later): the task
    // time of the dates `working` accepts, less the noon hour where the working day
    // holds it, as a Microsoft Project day does. A Stop and Resume across a night, a
    // weekend or the noon hour span none.
    qint64 workBetween(unsigned int from, unsigned int to, const std::function<bool(const QDate &)> &working) const;
    // The instant `work` of working task time, counted the same way, before `finish`.
    unsigned int workBack(unsigned int finish, qint64 work, const std::function<bool(const QDate &)> &working) const;

    // "PT8H0M0S" to 86,400 task-time seconds; missing or unreadable parts count 0,
    // a value past the range of task time is held to its end.
    static unsigned int readDuration(const QString &text);
    // A clock instant "yyyy-MM-ddThh:mm:ss" without the window mapping; false when unreadable.
    static bool readClockInstant(const QString &text, unsigned int *instant);
    // "hh:mm:ss" of clock seconds.
    static QString clockText(unsigned int secs);
    // The current local date and time in the date-time text form.
    static QString nowText();
    // The time nowText writes; a test may fix it, else it is the clock's.
    static QDateTime s_fixedNow;
    // The day a task without a start begins on; a test may fix it, else it is today.
    static QDate today();
    static QDate s_fixedToday;

private:
    // The task time of day of a clock time inside the window, rounded up as dates are read.
    qint64 taskTimeOfDay(unsigned int clock) const;
    // Local midnight of a date, from the table of local days: a file's dates repeat.
    static qint64 midnightOf(const QDate &date);
    // Working task time between two task times of one working day.
    qint64 workOfDay(qint64 from, qint64 to) const;

    QString m_startText;
    QString m_finishText;
    unsigned int m_dayStart = 0;
    unsigned int m_dayFinish = 0;
    bool m_fallback = false;
    // The noon hour in task time of day; empty when the window does not hold it.
    qint64 m_noonFrom = 0;
    qint64 m_noonTo = 0;
};

#endif
