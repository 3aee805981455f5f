#pragma once
// The column titles the reports and the resource views compare head names with: the tables
// the program fills at start-up, read in one place so that commands and builders agree.
#include <QString>

namespace ReportTitles {

// The task grid's column titles by key ("ID", "Task", "Start", ...).
QString task(int key);
// The resource sheet's column titles by key ("ID", "Name", "Max Units", ...).
QString resource(int key);
// The work-assignment titles by key ("Task", "Resource", "Progress", "Work", "Unit").
QString assignment(int key);
// The resource table's "Remaining Work".
QString remainingWork();

} // namespace ReportTitles
