#ifndef TLPERFORMANCE_H
#define TLPERFORMANCE_H

#include "tlbasecore_export.h"

#include <QElapsedTimer>
#include <QMap>
#include <QString>

// A scoped timing probe for developers: the time from construction to destruction is
// added to a process-wide table of named timings, which can be reported as text.
class TLBASECORE_EXPORT TLPerformance
{
public:
    // Accumulated timings of one name, in nanoseconds of a monotonic clock.
    struct TimerData
    {
        qint64 minTime = 0;
        qint64 maxTime = 0;
        qint64 totalTime = 0;
        qint32 count = 0;
    };

    explicit TLPerformance(const QString &name);
    ~TLPerformance();
    TLPerformance(const TLPerformance &) = delete;
    TLPerformance &operator=(const TLPerformance &) = delete;

    // Milliseconds; 0 for a name without measurements.
    static double getAverageDuration(QString name);
    static QString allToString();
    // Writes the report to "reports.txt" in the temporary area and returns that path.
    static QString toTextFile();

    // Adds one measurement of `nanoseconds` to `name`, as a probe's destruction does.
    static void record(const QString &name, qint64 nanoseconds);
    static TimerData timerData(const QString &name);

private:
    QString m_name;
    QElapsedTimer m_timer;
    static QMap<QString, TimerData> s_dataMap;
};

#endif
