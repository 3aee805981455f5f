#ifndef RUNINGLOG_H
#define RUNINGLOG_H

#include "tlbasecore_export.h"

#include <QString>

// The optional run log: plain lines appended to "runinglog.xml" in the configuration
// folder, written only when "runingconfig.xml" beside it switches logging on.
class TLBASECORE_EXPORT RuningLog
{
public:
    // Reads the switch file once per process.
    static void init();
    static void log(const QString &text);
    static void errorLog(const QString &text);
    // Appends the line whether or not logging is on.
    static void save(const QString &line);

    static bool isOn();
    // Forgets the switch, so that the next line reads the switch file again.
    static void resetSwitch();

private:
    static bool s_inited;
    static bool s_log;
};

#endif
