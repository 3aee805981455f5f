#include "tllocalzone.h"

#include <QFile>
#include <QFileInfo>

#include <ctime>

QString TLLocalZone::systemZoneFile()
{
    return QStringLiteral("/etc/localtime");
}

bool TLLocalZone::pinSystemZone(const QString &zoneFile)
{
    if (qEnvironmentVariableIsSet("TZ") || zoneFile.isEmpty())
        return false;
    // Only a readable file, links followed: a missing one leaves the library's own
    // fallback (UTC) in place, which TZ naming a missing file might not match.
    const QFileInfo info(zoneFile);
    if (!info.isAbsolute() || !info.isFile() || !info.isReadable())
        return false;
    if (!qputenv("TZ", QByteArray(":") + QFile::encodeName(zoneFile)))
        return false;
    tzset();
    return true;
}
