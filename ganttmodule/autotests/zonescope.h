// The process's time zone for one test: set on construction, given back however the test
// ends. The zone data may be missing on a minimal system; such rows are skipped.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ctime>

class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone)
        : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        qputenv("TZ", m_old);
        tzset();
    }
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

    static bool installed(const QByteArray &zone)
    {
        return zone == "UTC" || QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone));
    }

private:
    QByteArray m_old;
};
