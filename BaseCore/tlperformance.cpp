/*
 * Sums up named timings in one static map. A probe starts its clock when constructed and passes
 * the elapsed nanoseconds to record() when destroyed; the report functions read the map and turn
 * the sums into milliseconds. The map is shared by every probe and has no lock, so calls from
 * different threads must not overlap.
 */
#include "tlperformance.h"

#include "tlfilepathmanager.h"
#include "xmlparser.h"

#include <limits>

QMap<QString, TLPerformance::TimerData> TLPerformance::s_dataMap;

TLPerformance::TLPerformance(const QString &name)
    : m_name(name)
{
    // The zero entry makes a name appear in the report while its first probe is still running.
    if (!s_dataMap.contains(name))
        s_dataMap.insert(name, TimerData());
    m_timer.start();
}

TLPerformance::~TLPerformance() { record(m_name, m_timer.nsecsElapsed()); }

void TLPerformance::record(const QString &name, qint64 nanoseconds)
{
    TimerData &data = s_dataMap[name];
    // The first measurement replaces the default 0, which qMin would otherwise keep as the
    // minimum.
    data.minTime = data.count == 0 ? nanoseconds : qMin(data.minTime, nanoseconds);
    data.maxTime = qMax(data.maxTime, nanoseconds);
    // Totals and counts stop at their largest value instead of wrapping to nonsense.
    const qint64 room = std::numeric_limits<qint64>::max() - data.totalTime;
    data.totalTime = nanoseconds > room ? std::numeric_limits<qint64>::max() : data.totalTime + nanoseconds;
    if (data.count < std::numeric_limits<qint32>::max())
        ++data.count;
}

// value() hands back zeros for an unknown name without adding it to the map.
TLPerformance::TimerData TLPerformance::timerData(const QString &name) { return s_dataMap.value(name); }

double TLPerformance::getAverageDuration(QString name)
{
    const auto it = s_dataMap.constFind(name);
    if (it == s_dataMap.constEnd() || it->count == 0)
        return 0.0;
    // A total of 3000000 ns over 2 measurements gives 1.5 ms.
    return double(it->totalTime) * 1e-6 / it->count;
}

QString TLPerformance::allToString()
{
    QString text;
    for (auto it = s_dataMap.constBegin(); it != s_dataMap.constEnd(); ++it) {
        text += QStringLiteral("Name = %1 : \r\n\tTotal Time = %2\r\n\tCount Number = %3\r\n\tAverage Time = %4\r\n\n")
                    // One pass, so a "%1" inside a name is never filled in turn.
                    .arg(it.key(), QString::number(double(it->totalTime) * 1e-6, 'g', 6), QString::number(it->count),
                        QString::number(getAverageDuration(it.key()), 'g', 6));
    }
    return text;
}

QString TLPerformance::toTextFile()
{
    const QString path = TLFilePathManager::templatePath(QStringLiteral("reports.txt"));
    if (!path.isEmpty())
        XmlParser::writeFileAtomic(path, allToString().toUtf8());
    return path;
}
