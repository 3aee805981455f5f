/*
 * Turns names into small integer ids and back, from one fixed table. The first lookup in either
 * direction calls init(), which passes the table's names in order to addAndVerify(); that fills a
 * list for id to name and a map for name to id. An id is a name's position in the list, counted
 * from 1, and 0 stands for no name.
 */
#include "quarkmanager.h"

bool QuarkManager::m_inited = false;
QVector<QString> QuarkManager::m_names;
QMap<QString, unsigned int> QuarkManager::m_idMap;

namespace {
// Fixed names for ids 20, 75 and the text shared by ids 32 and 119; stored files use them.
const char *const kHex20 = "3ac992793a46119c918e6bc79e8b5759";
const char *const kHex75 = "84f1836df1b4a73ada75962d3ca76d76";
const char *const kHexShared = "1672b2304b0237e39a74954dce0259f7";

// In id order from 1. Ids 1 to 17 follow the measuring-unit codes of the units utility.
const char *const kNames[] = {
    "mm",
    "cm",
    "m",
    "km",
    "in",
    "ft in",
    "ft",
    "yd",
    "mi",
    "pt",
    "p",
    "d",
    "c",
    "px",
    "deg",
    "rad",
    "da",
    "V",
    "Page",
    kHex20,
    "Width",
    "Height",
    "X",
    "Y",
    "Document",
    "Version",
    "PrintSetup",
    "GanttOption",
    "Type",
    "ID",
    "Value",
    kHexShared,
    "Task",
    "WorkDay",
    "MajorUnit",
    "MinorUnit",
    "ProjectUnit",
    "BaselineCost",
    "StartDate",
    "FinishDate",
    "StartTime",
    "FinishTime",
    "UnitWidth",
    "TaskList",
    "AutoZoom",
    "Auto",
    "ThemeIndex",
    "ResourceInfo",
    "RowColumn",
    "RowHeightList",
    "ColumnList",
    "PrintCfg",
    "Format",
    "ResourceList",
    "Hyperlinks",
    "Hyperlink",
    "Description",
    "Address",
    "SubAddress",
    "RelatAddress",
    "ExtraInfo",
    "Default",
    "HSpacing",
    "VSpacing",
    "Color",
    "Character",
    "Paragraph",
    "List",
    "LineFormat",
    "Solid",
    "Hatch",
    "Linear",
    "Radial",
    "Rectangle",
    kHex75,
    "Lib",
    "OpenLibIdx",
    "MouseSensitive",
    "MinValidDist",
    "MinValidSize",
    "HideCptsMinSize",
    "AutoSaveElapse",
    "UndoLevel",
    "RecentTemplates",
    "RecentFileNum",
    "DefaultTheme",
    "AntiAlias",
    "CheckUpdate",
    "Recovery",
    "ClipArtWHRatio",
    "LastCrashTime",
    "ServerIP",
    "ServerPort",
    "NameToServer",
    "NumberToServer",
    "ShowServerDlg",
    "Language",
    "ShapeColors",
    "ShapeFonts",
    "CdStartTime",
    "CdFinishTime",
    "CdCalendar",
    "CdCalendarList",
    "CdExceptionName",
    "CdStartDate",
    "CdFinishDate",
    "CdIsException",
    "CdIsWork",
    "CdDayTimes",
    "ExpSize",
    "ExpZoom",
    "ExpShapes",
    "ExpSolution",
    "ExpSolutionX",
    "ExpSolutionY",
    "ExpUnit",
    "ApplyTheme",
    "ExportFlag",
    kHexShared,
    "DateFormat",
    "TimeFormat",
    "CurrencyUnit",
    "WindowPos",
    "None",
    "WaterMark",
    "Picture",
    "Text",
    "lineStyleInformation",
    "ExportFilename",
    "CustomizeColunmName",
    "CustomizeTitlt",
    "m_isShowSpecificTime",
    "m_isChangDelaytime",
    "m_isKeepTimeFromtask",
};
// Checks the count only, not the order. Inserting or removing a name shifts every later id, so a
// new one goes at the end, with this number raised.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == 134, "the name table holds 134 names");
} // namespace

// Has to run once: a second run would append the table again, and "mm" would then map to 135
// instead of 1.
void QuarkManager::init()
{
    m_inited = true;
    // Leaves no entry, since empty names are dropped; the list starts with "mm" at id 1.
    addAndVerify(0, QString());
    unsigned int id = 1;
    for (const char *name : kNames)
        addAndVerify(id++, QString::fromLatin1(name));
}

void QuarkManager::addAndVerify(unsigned int, const QString &name)
{
    if (name.isEmpty())
        return;
    // The append comes first because the id is the list's new size: the 20th name gets 20.
    m_names.append(name);
    // A text registered twice maps to its latest id; both ids keep the text.
    m_idMap.insert(name, static_cast<unsigned int>(m_names.size()));
}

QString QuarkManager::quarkToString(int id)
{
    if (!m_inited)
        init();
    // Id 1 sits at index 0 and id 134 at index 133; zero, negative and larger ids give a null
    // string.
    if (id < 1 || id > m_names.size())
        return QString();
    return m_names.at(id - 1);
}

int QuarkManager::quarkFromString(const QString &name)
{
    if (!m_inited)
        init();
    if (name.isEmpty())
        return 0;
    // Unknown names give 0 too. Matching is case-sensitive, and the text shared by ids 32 and 119
    // gives 119, so id 32 does not survive a round trip.
    return static_cast<int>(m_idMap.value(name, 0));
}
