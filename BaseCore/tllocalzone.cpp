#include "tllocalzone.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <ctime>
#include <utility>

extern char **environ;

namespace {
// The C library and our day tables look TZ up on every local-time conversion, and a
// variable added by setenv sits at the end of the environment, so each look-up walks it
// all. The order of the environment means nothing, so TZ moves to the front.
void moveZoneToFront()
{
    if (!environ)
        return;
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "TZ=", 3) == 0) {
            std::swap(*entry, environ[0]);
            return;
        }
    }
}
} // namespace

QString TLLocalZone::systemZoneFile() { return QStringLiteral("/etc/localtime"); }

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
    moveZoneToFront();
    tzset();
    return true;
}
