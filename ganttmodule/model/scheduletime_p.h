#ifndef SCHEDULETIME_P_H
#define SCHEDULETIME_P_H

// Small conversions shared by the scheduling code: task time is unsigned seconds since
// 1970 read as a local date-time, and every day step goes through the local date.
#include <QDateTime>

#include <limits>

namespace ScheduleTime {
constexpr qint64 maxTime = std::numeric_limits<unsigned int>::max();

inline QDateTime clockOf(qint64 secs) { return QDateTime::fromSecsSinceEpoch(qBound<qint64>(0, secs, maxTime)); }

inline unsigned int secsOf(const QDateTime &dt)
{
    return dt.isValid() ? unsigned(qBound<qint64>(0, dt.toSecsSinceEpoch(), maxTime)) : 0u;
}

inline unsigned int bounded(qint64 secs) { return unsigned(qBound<qint64>(0, secs, maxTime)); }

inline QDateTime midnight(const QDate &date) { return QDateTime(date, QTime(0, 0)); }

inline unsigned int midnightOf(unsigned int secs) { return secsOf(midnight(clockOf(secs).date())); }

// The same time of day a number of dates later (earlier for a negative count).
inline unsigned int addDays(unsigned int secs, qint64 days) { return secsOf(clockOf(secs).addDays(days)); }
} // namespace ScheduleTime

#endif
