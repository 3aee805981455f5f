#ifndef TLAXISDATES_H
#define TLAXISDATES_H

#include <QDateTime>
#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <limits>

// The dates that open the cells of one unit of the chart's time axis. A project's axis
// lists a cell for every day of its span (some 9,000 for a plan of 24 years), while a
// screen shows a few dozen: the dates are kept as seconds and made into local date-times
// only when asked for, which spares each layout one conversion to the local clock a day.
class TLAxisDates
{
public:
    TLAxisDates() = default;
    TLAxisDates(std::initializer_list<QDateTime> dates)
    {
        for (const QDateTime &d : dates)
            append(d);
    }

    int size() const { return m_secs.size(); }
    bool isEmpty() const { return m_secs.isEmpty(); }
    void clear() { m_secs.resize(0); }
    void reserve(int size) { m_secs.reserve(size); }

    void append(const QDateTime &date) { m_secs.append(secsOf(date)); }
    void appendSecs(qint64 secs) { m_secs.append(secs); }

    QDateTime at(int i) const
    {
        const qint64 secs = m_secs.at(i);
        return secs == invalid ? QDateTime() : QDateTime::fromSecsSinceEpoch(secs);
    }
    QDateTime first() const { return at(0); }
    QDateTime last() const { return at(size() - 1); }
    // The seconds since the epoch (invalid for a date that is not valid), for searches
    // that need no local date.
    qint64 secsAt(int i) const { return m_secs.at(i); }
    // The first index whose date is later than secs.
    int upperBound(qint64 secs) const
    {
        return int(std::upper_bound(m_secs.cbegin(), m_secs.cend(), secs) - m_secs.cbegin());
    }
    int indexOf(const QDateTime &date) const { return m_secs.indexOf(secsOf(date)); }

    QVector<QDateTime> toVector() const
    {
        QVector<QDateTime> dates;
        dates.reserve(size());
        for (int i = 0; i < size(); ++i)
            dates.append(at(i));
        return dates;
    }

    bool operator==(const TLAxisDates &other) const { return m_secs == other.m_secs; }
    bool operator!=(const TLAxisDates &other) const { return m_secs != other.m_secs; }

    // Kept for a date that is not valid: a midnight the clocks skip, as QDateTime has it.
    static constexpr qint64 invalid = std::numeric_limits<qint64>::min();
    static qint64 secsOf(const QDateTime &date) { return date.isValid() ? date.toSecsSinceEpoch() : invalid; }

private:
    QVector<qint64> m_secs;
};

#endif // TLAXISDATES_H
