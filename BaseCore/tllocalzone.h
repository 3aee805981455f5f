#ifndef TLLOCALZONE_H
#define TLLOCALZONE_H

#include "tlbasecore_export.h"

#include <QString>

// Task times are read as local clock times, so scheduling converts between seconds and
// local dates millions of times. With TZ unset, the C library looks at the system zone
// file again on every conversion that asks it to refresh its zone (mktime does), which
// makes each one a file-system call. Naming the same file in TZ once, at start-up, lets
// the library load it once and keep it; the zone and every converted time stay the same.
class TLBASECORE_EXPORT TLLocalZone
{
public:
    // The file the C library reads for the local zone when TZ is unset.
    static QString systemZoneFile();

    // Call once at start-up, before any other thread runs: when TZ is unset and
    // zoneFile exists, TZ becomes ":" followed by zoneFile. A TZ that is set (even to
    // an empty value) is the user's choice and is left alone. True when TZ was set here.
    static bool pinSystemZone(const QString &zoneFile = systemZoneFile());
};

#endif
