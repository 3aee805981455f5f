/*
 * Writes a project as an Excel 97-2003 workbook with a task, a resource and an assignment sheet.
 * exportData checks the row limits, adds a sheet for each name and calls the row writers; these
 * hand text to a CellSink, and BiffSink passes it through setCellCont into the worksheet. The
 * columns come from the sheet-side lists of ExcelTitles, which must be filled beforehand. Cells
 * are written as text, numbers and dates included.
 */
#include "spreadsheet/xlsdataengine.h"

#include "biff/xlscell.h"
#include "biff/xlsworkbook.h"
#include "biff/xlsworksheet.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/xlsxdatabase.h"
#include "tlversion.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <string>

namespace {

// The workbook keeps UTF-16 code units, one to a wchar_t.
std::wstring toWide(const QString &text)
{
    // Copying unit by unit keeps a character beyond U+FFFF as its two surrogates; toStdWString
    // would join them into one wchar_t where that type has 32 bits.
    std::wstring wide;
    wide.reserve(size_t(text.size()));
    for (const QChar c : text)
        wide.push_back(wchar_t(c.unicode()));
    return wide;
}

QString number(double value, int decimals) { return DataFormat::formatNumber(value, 3, decimals, 1); }

QString money(double value) { return DataFormat::deftCurrencySign() + number(value, 2); }

// The argument is a fraction of one: 0.5 is formatted as 50.
QString percentage(double fraction) { return number(fraction * 100.0, 1) + QLatin1Char('%'); }

QString dateText(TLDocument *doc, unsigned int taskTime, bool isStart, bool withTime)
{
    QString pattern = DataFormat::deftDateFormat();
    if (withTime)
        pattern += QLatin1String(" hh:mm");
    return DataFormat::toLocalDateString(TLTaskInfo::showDateTime(doc, taskTime, isStart), pattern);
}

// The order in which keyOfTitle tries the task fields, so for equal titles the earlier key wins: 9
// comes long before 11, and 22 before 12. A key added here also needs a case in taskFieldText, or
// its column stays blank.
const QVector<int> kExportTaskKeys
    = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 12, 13, 14, 15, 16, 17, 19, 25, 20, 21, 18, 11, 23, 24 };

bool subHasResource(TLDocument *doc, const TLTaskInfo *task)
{
    return task->isParent() && task->isSubHaveResource(doc);
}

} // namespace

// What a summary's assignment row carries for one resource: the assignments of that name on
// every task below it together. Work in hours (in minutes when each is kept in minutes),
// units for a resource that is not a work resource.
struct XLSDataEngine::SummedAssignment
{
    // The three totals are added up side by side whatever the kind of resource; assignmentCells
    // picks the one to show.
    double hours = 0.0;
    double minutes = 0.0;
    double units = 0.0;
    // Starts true so that it can be and-ed with each assignment; a single task kept in another
    // unit turns it false for good, and the total is then shown in hours.
    bool allMinutes = true;
};

namespace {

using Sums = QHash<QString, XLSDataEngine::SummedAssignment>;

// The sums of every summary, from the tasks below it: one pass up the list, each task
// handing its own assignments or its sums to its parent once, so a deep outline costs what
// it holds.
QHash<const TLTaskInfo *, Sums> summarySums(TLDocument *doc)
{
    QHash<const TLTaskInfo *, Sums> sums;
    // Walking from the last position to the first relies on a summary standing before the tasks
    // below it: its sums are then complete when its own turn comes to hand them to its parent.
    for (int pos = doc->taskCount() - 1; pos >= 0; --pos) {
        const TLTaskInfo *task = doc->getTaskInfoAt(pos);
        const TLTaskInfo *parent = task && task->ParentID != 0 ? doc->getTaskInfoByID(task->ParentID) : nullptr;
        // A top-level task, one whose parent is not found and one that names itself as parent hand
        // nothing on.
        if (!parent || parent == task)
            continue;
        Sums &into = sums[parent];
        if (task->isParent()) {
            // value() inserts nothing for a summary without sums, so the hash does not grow while
            // `into` refers to an element of it. The summary's own ResourceList is not read; only
            // what came from below goes up.
            const Sums below = sums.value(task);
            for (auto it = below.cbegin(); it != below.cend(); ++it) {
                XLSDataEngine::SummedAssignment &sum = into[it.key()];
                sum.hours += it->hours;
                sum.minutes += it->minutes;
                sum.units += it->units;
                sum.allMinutes = sum.allMinutes && it->allMinutes;
            }
            continue;
        }
        for (const Resource *resource : qAsConst(task->ResourceList)) {
            if (!resource)
                continue;
            // Sums are kept by resource name, so equal names fall together: 0.5 units on one
            // sub-task and 1 on another make 1.5.
            XLSDataEngine::SummedAssignment &sum = into[resource->Name];
            sum.units += resource->Percent;
            // Two steps: the work is first expressed in the task's own duration unit, then
            // transforHourWork takes that figure to hours. assignmentCells does the same for a
            // single assignment, and the two must stay in step or a summary would not match its
            // sub-tasks.
            const double inUnit = TLTaskInfo::getDurationValue(doc, resource->WorkSecs, int(task->DurationUnits));
            sum.hours += task->transforHourWork(doc, inUnit);
            sum.minutes += TLTaskInfo::getDurationValue(doc, resource->WorkSecs, TLTaskInfo::Minute);
            sum.allMinutes = sum.allMinutes && task->DurationUnits == TLTaskInfo::Minute;
        }
    }
    return sums;
}

} // namespace

// Cells of the shared row writers into a worksheet of the workbook.
class XLSDataEngine::BiffSink : public CellSink
{
public:
    BiffSink(XLSDataEngine *engine, Biff8::XlsWorksheet *sheet)
        : m_engine(engine)
        , m_sheet(sheet)
    {
    }
    void put(unsigned int row, unsigned int column, const QString &text) override
    {
        // Going through the engine puts each cell under the checks of setCellCont.
        m_engine->setCellCont(row, column, m_sheet, text);
    }

private:
    // Both pointers are borrowed; the sinks made here are locals that end with the call that fills
    // the sheet.
    XLSDataEngine *m_engine;
    Biff8::XlsWorksheet *m_sheet;
};

void XLSDataEngine::writeTitleRow(CellSink &sink, int table)
{
    // Indexed by table number: 0 for tasks, 1 for resources, 2 for assignments, the same order in
    // which exportData fills its sheets.
    const QList<ExcelData *> *titleLists[]
        = { &ExcelTitles::s_excelTaskTitles, &ExcelTitles::s_excelResourceTitles, &ExcelTitles::s_excelWorkTitles };
    if (table < 0 || table > 2)
        return;
    // Titles stand above their data: a null entry takes no column in either.
    unsigned int column = 0;
    for (const ExcelData *entry : *titleLists[table]) {
        if (entry)
            sink.put(0, column++, entry->m_strTitle);
    }
}

void XLSDataEngine::writeTaskRows(CellSink &sink)
{
    if (!m_doc)
        return;
    QList<unsigned int> topIds;
    m_doc->taskParentZeroIDList(topIds);
    // Starts on the title row and moves on before each top-level task. parserTaskCont takes it by
    // reference and leaves it at the last row written: a task with two sub-tasks fills rows 1 to
    // 3, and the next top-level task starts at 4.
    unsigned int row = 0;
    for (unsigned int id : qAsConst(topIds)) {
        if (TLTaskInfo *task = m_doc->getTaskInfoByID(id)) {
            ++row;
            parserTaskCont(task, row, 0, sink);
        }
    }
}

XLSDataEngine::XLSDataEngine(TLDocument *doc)
    : m_doc(doc)
{
}

XLSDataEngine::~XLSDataEngine() = default;

bool XLSDataEngine::exportData(const QString &path)
{
    // Each way out with false sets a message, so an empty text after the call means the export
    // succeeded.
    m_errorText.clear();
    if (!m_doc || path.isEmpty()) {
        m_errorText = tr("There is no project or no file name to export to.");
        return false;
    }
    // Every summary's sub-tasks looked at once, not once a summary and column.
    const TLSubTaskResources::Scope subTasks(m_doc);
    // Both scopes are named locals of the whole function because they must last until the last
    // cell is written; an unnamed temporary would end with its own statement.
    const TLShownTime::Scope shownFinishes(m_doc);
    // A worksheet past its last row would silently lose the tasks below it.
    int assignmentRows = 0;
    // The count follows writeAssignmentRows: a summary counts the assignments gathered from its
    // sub-tasks, another task its own. Null resources are counted though they get no row, so the
    // check errs on the strict side.
    for (const TLTaskInfo *task : m_doc->taskList()) {
        if (!task)
            continue;
        if (task->isParent()) {
            QList<Resource *> list;
            task->allSubTaskResourceList(m_doc, list);
            assignmentRows += list.size();
        } else {
            assignmentRows += task->ResourceList.size();
        }
    }
    // Tested before the workbook is built, so a refused export leaves a file already at `path`
    // untouched. The 65,535 in the message is the format's 65,536 rows less the title row.
    if (m_doc->taskCount() > MaxDataRows || assignmentRows > MaxDataRows) {
        m_errorText = tr("The project has more rows than an Excel 97-2003 worksheet holds (65,535). "
                         "Save it as an Excel workbook (.xlsx) instead.");
        return false;
    }

    Biff8::XlsWorkbook book;
    book.New(3);
    for (int i = 0; i < XLSXDataBase::s_xmlNameList.size(); ++i) {
        const std::wstring name = toWide(XLSXDataBase::s_xmlNameList.at(i));
        // A name already taken is not added: the sheet found would be the other one.
        Biff8::XlsWorksheet *sheet = book.AddWorksheet(name.c_str(), -1) ? book.GetWorksheet(name.c_str()) : nullptr;
        if (!sheet) {
            m_errorText
                = tr("The sheet \"%1\" could not be added to the workbook.").arg(XLSXDataBase::s_xmlNameList.at(i));
            return false;
        }
        // A name's place in the list decides the contents, not its wording, and `i` doubles as the
        // table number for writeTitleRow.
        if (i < 3) {
            BiffSink sink(this, sheet);
            writeTitleRow(sink, i);
            if (i == 0)
                writeTaskRows(sink);
            else if (i == 1)
                writeResourceRows(sink);
            else
                writeAssignmentRows(sink);
        }
        // One sheet goes for each one added, so the number stays at the three that New made. This
        // comes after the last use of `sheet` in the pass.
        book.DeleteWorksheet(size_t(0));
    }
    const QByteArray encoded = QFile::encodeName(path);
    if (!book.SaveAs(encoded.constData())) {
        m_errorText = tr("The file \"%1\" could not be written.").arg(path);
        return false;
    }
    return true;
}

// The same rows as the sink form, for a caller that holds a worksheet; `row` comes back as the
// last row written.
void XLSDataEngine::parserTaskCont(TLTaskInfo *task, unsigned int &row, unsigned int level, Biff8::XlsWorksheet *sheet)
{
    if (!sheet)
        return;
    BiffSink sink(this, sheet);
    parserTaskCont(task, row, level, sink);
}

void XLSDataEngine::parserTaskCont(TLTaskInfo *task, unsigned int &row, unsigned int level, CellSink &sink)
{
    if (!task || !m_doc)
        return;
    // Depth first with a work list: a deep outline must not exhaust the stack, and a
    // damaged child list that loops is written once.
    struct Item
    {
        TLTaskInfo *task;
        unsigned int level;
    };
    QVector<Item> work { { task, level } };
    QSet<unsigned int> seen;
    // The field of each sheet column, found once: the n-th non-null entry fills column n - 1.
    QVector<int> keys;
    for (const ExcelData *entry : qAsConst(ExcelTitles::s_excelTaskTitles)) {
        if (entry)
            keys.append(ExcelTitles::keyOfTitle(ExcelTitles::fieldTitle(entry, ExcelTitles::s_projectTaskTitles),
                RowColumnData::s_columnNames, kExportTaskKeys));
    }
    // The caller has already set `row` for the first task, so only the later ones move it on.
    bool first = true;
    while (!work.isEmpty()) {
        const Item item = work.takeLast();
        // Tested before `row` moves, so a task reached a second time leaves no blank row behind.
        if (seen.contains(item.task->ID))
            continue;
        seen.insert(item.task->ID);
        if (!first)
            ++row;
        first = false;
        for (int column = 0; column < keys.size(); ++column) {
            // A title that names no known field has key -1: its column is left blank but still
            // counted, which keeps the following columns under their titles.
            if (keys.at(column) >= 0)
                sink.put(row, unsigned(column), taskFieldText(item.task, keys.at(column)));
        }
        // takeLast returns the newest item, so the children go in from last to first: with
        // children A and B, A comes out first, then what lies below A, then B.
        for (int i = item.task->Childs.size() - 1; i >= 0; --i) {
            if (TLTaskInfo *child = m_doc->getTaskInfoByID(item.task->Childs.at(i)))
                work.append({ child, item.level + 1 });
        }
    }
}

// The text of one task cell, where `key` is a key of RowColumnData::s_columnNames. An empty result
// means no cell, since setCellCont skips empty text.
QString XLSDataEngine::taskFieldText(TLTaskInfo *task, int key)
{
    TLDocument *doc = m_doc;
    doc->settleLateDates();
    switch (key) {
    case 0:
        return number(doc->getTagByTaskID(task->ID), 0);
    case 1:
        return task->Name;
    case 2:
        // With the time of day, whatever the grid shows: read back, a date alone would make
        // a task of hours a day long.
        return TLShownTime::startText(doc, task, true);
    case 3:
        return TLShownTime::finishText(doc, task, true);
    case 4:
        return number(TLTaskInfo::getDurValueByTaskInfo(doc, task), 1) + QLatin1Char(' ')
            + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    case 5:
        return percentage(task->Percent);
    // Zero has a text of its own and a negative value gives a blank cell. Otherwise the number
    // follows the column's title: priority 5 ends in 5, priority 12 in 8.
    case 6:
        // Shown at most 8; the task keeps what it has.
        if (task->Priority == 0)
            return TranslateText::s_translateText.value(0);
        if (task->Priority < 0)
            return QString();
        return RowColumnData::s_columnNames.value(6) + QString::number(qMin(task->Priority, 8));
    case 7:
        return task->Resources;
    case 8:
        return task->Hyperlinks.isEmpty() ? QString() : task->getHyperlinksContent(true);
    case 9:
    case 11:
        // An amount is shown only where the task has a resource or, for a summary, something below
        // it has one; elsewhere the cell is blank rather than a zero amount.
        if (task->isHaveResource() || subHasResource(doc, task))
            return money(key == 9 ? task->Cost : task->RemainingCost);
        return QString();
    case 10:
        // The summary test comes first because the tasks below may be kept in different units: a
        // summary's work is labelled in hours, another task's in its own duration unit.
        if (subHasResource(doc, task))
            return number(task->Work, 2) + QLatin1Char(' ') + TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false);
        if (task->isHaveResource())
            return number(task->Work, 2) + QLatin1Char(' ')
                + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
        return QString();
    case 12:
        return TLShownTime::startText(doc, task, true);
    case 13:
        return TLShownTime::finishText(doc, task, true);
    case 14:
        return dateText(doc, task->LateStart, true, true);
    case 15:
        return dateText(doc, task->LateFinish, false, true);
    case 16:
        return task->EarlySlack;
    case 17:
        return task->LateSlack;
    case 18:
        return task->CriticalPath ? TranslateText::s_translateText.value(1) : QString();
    case 19:
        return task->Notes;
    case 20:
        // 0 stands for no stored baseline; passed on to dateText it would come out as a date.
        return task->BaseStart == 0 ? QString() : dateText(doc, task->BaseStart, true, true);
    case 21:
        return task->BaseFinish == 0 ? QString() : dateText(doc, task->BaseFinish, false, true);
    case 22:
        // The cost is kept as text, so empty can mean none and differs from a stored 0, which is
        // shown as an amount. Text that is no number reads as 0.
        return task->BaselineCost.isEmpty() ? QString() : money(task->BaselineCost.toDouble());
    case 23:
        // Language 0 uses the literal with the number in front, so level 2 gives "2级任务"; other
        // languages go through the translation, which places the number itself.
        if (TLVersion::s_langID == 0)
            return QString::number(task->Level) + QStringLiteral("级任务");
        return tr("The task of %1").arg(task->Level);
    case 24:
        return task->getDependOnListTagContent(doc, true);
    case 25:
        return task->CustomizeColunmName;
    default:
        return QString();
    }
}

void XLSDataEngine::parserResourceCont(Biff8::XlsWorksheet *sheet)
{
    if (!sheet)
        return;
    BiffSink sink(this, sheet);
    writeResourceRows(sink);
}

void XLSDataEngine::writeResourceRows(CellSink &sink)
{
    if (!m_doc || !m_doc->m_resourceInfo)
        return;
    const int count = m_doc->m_resourceInfo->m_resources.size();
    for (int k = 0; k < count; ++k) {
        // The row follows from the index, so a null resource leaves its row empty and the others
        // keep their places: index 4 is written to row 5 and shows the number 5 under key 0.
        if (!m_doc->m_resourceInfo->getResourceInfoAt(k))
            continue;
        unsigned int column = 0;
        for (const ExcelData *entry : qAsConst(ExcelTitles::s_excelResourceTitles)) {
            if (!entry)
                continue;
            const QString title = ExcelTitles::fieldTitle(entry, ExcelTitles::s_projectResTitles);
            const int key
                = ExcelTitles::keyOfTitle(title, ExcelTitles::s_resourcNames, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 });
            if (key >= 0)
                sink.put(unsigned(k + 1), column, resourceFieldText(k, key));
            // Counted even when the title named no field, so the next value still lands under its
            // own title.
            ++column;
        }
    }
}

// The caller must know that `index` holds a resource: the pointer is used unchecked here, and
// writeResourceRows tests it beforehand.
QString XLSDataEngine::resourceFieldText(int index, int key) const
{
    const ResourceInfoData *sheet = m_doc->m_resourceInfo;
    const ResourceInfo *resource = sheet->getResourceInfoAt(index);
    switch (key) {
    case 0:
        // The number the resource dialog shows beside the row: the resource's place.
        return number(index + 1, 0);
    case 1:
        return resource->Name;
    case 2:
        return percentage(resource->Unit);
    case 3:
        return sheet->getTypeTextByIndex(resource->Type);
    case 4:
        // Only Type 0, the work resource, has a rate per unit of time, so the unit's text follows
        // its cost; another type shows the bare amount and, in the next case, no overtime cost.
        return money(resource->Cost)
            + (resource->Type == 0 ? ResourceInfoData::getCostUintText(resource->CostUnit) : QString());
    case 5:
        if (resource->Type != 0)
            return QString();
        return money(resource->OvertimeCost) + ResourceInfoData::getCostUintText(resource->OvertimeUnit);
    case 6:
        return money(resource->CostPer);
    case 7:
        return resource->Group;
    case 8:
        return resource->Email;
    case 9:
        return resource->Notes;
    default:
        return QString();
    }
}

void XLSDataEngine::parserWorkAssignCont(Biff8::XlsWorksheet *sheet)
{
    if (!sheet)
        return;
    BiffSink sink(this, sheet);
    writeAssignmentRows(sink);
}

void XLSDataEngine::writeAssignmentRows(CellSink &sink)
{
    if (!m_doc)
        return;
    // A summary repeats its sub-tasks' assignments under its own name, but their work is
    // kept in the unit of the task that holds them: read in the summary's unit, an hour
    // task's 3 h came out as 1 h.
    QHash<const Resource *, TLTaskInfo *> holders;
    for (int pos = 0; pos < m_doc->taskCount(); ++pos) {
        TLTaskInfo *task = m_doc->getTaskInfoAt(pos);
        if (task && !task->isParent()) {
            // The key is the assignment's address, not its name. One that is missing from the hash
            // falls back to the row's own task in the call below.
            for (const Resource *resource : qAsConst(task->ResourceList))
                holders.insert(resource, task);
        }
    }
    // A summary's row for a resource carries all its sub-tasks give that resource, not the
    // first assignment of the name alone.
    const QHash<const TLTaskInfo *, Sums> sums = summarySums(m_doc);
    // Row 0 holds the titles. The number moves on only after an assignment is written, so null
    // tasks and null resources leave no gap, unlike on the resource sheet.
    unsigned int row = 1;
    for (int pos = 0; pos < m_doc->taskCount(); ++pos) {
        TLTaskInfo *task = m_doc->getTaskInfoAt(pos);
        if (!task)
            continue;
        QList<Resource *> list;
        if (task->isParent())
            task->allSubTaskResourceList(m_doc, list);
        else
            list = task->ResourceList;
        for (Resource *resource : qAsConst(list)) {
            if (!resource)
                continue;
            // Looked up by name, with zeros when the summary has no sum for it. The copy lives
            // until the call below is over, which takes its address; a task that is no summary
            // passes null and has its single assignment shown.
            const SummedAssignment sum = task->isParent() ? sums.value(task).value(resource->Name) : SummedAssignment();
            assignmentCells(
                sink, row, task, resource, holders.value(resource, task), task->isParent() ? &sum : nullptr);
            ++row;
        }
    }
}

void XLSDataEngine::setWorkAssignCellCont(
    unsigned int row, TLTaskInfo *task, Resource *resource, Biff8::XlsWorksheet *sheet)
{
    if (!sheet)
        return;
    BiffSink sink(this, sheet);
    assignmentCells(sink, row, task, resource);
}

// `holder` is the task in whose unit the work is read, `task` itself when null. `sum` is given for
// a summary and replaces the work column alone; the other columns still come from `task` and
// `resource`.
void XLSDataEngine::assignmentCells(CellSink &sink, unsigned int row, TLTaskInfo *task, Resource *resource,
    const TLTaskInfo *holder, const SummedAssignment *sum)
{
    if (!task || !resource || !m_doc)
        return;
    const TLTaskInfo *unitTask = holder ? holder : task;
    // Here a column's place decides its field, not its title. The title list only limits the
    // length: with three titles the row ends after the task's percentage.
    for (int column = 0; column < ExcelTitles::s_excelWorkTitles.size() && column < 5; ++column) {
        QString text;
        switch (column) {
        case 0:
            text = task->Name;
            break;
        case 1:
            text = resource->Name;
            break;
        case 2:
            text = percentage(task->Percent);
            break;
        case 3:
            // Resources that are not work resources are measured in units, so they are sorted out
            // before a time unit is chosen, for sums and single assignments alike.
            if (sum && resource->Type != 0) {
                text = number(sum->units, 1);
            } else if (sum) {
                // Sums of 30 and 45 minutes show as 75 minutes; once a task kept in hours adds to
                // them, the whole total is shown in hours.
                text = sum->allMinutes ? number(sum->minutes, m_workDecimals) + QLatin1Char(' ')
                        + TLDocument::getNameByMinorUnit(TLTaskInfo::Minute, false)
                                       : number(sum->hours, m_workDecimals) + QLatin1Char(' ')
                        + TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false);
            } else if (resource->Type != 0) {
                text = number(resource->Percent, 1);
            } else if (unitTask->DurationUnits == TLTaskInfo::Minute) {
                // Minutes are taken straight from the stored seconds, without the step through
                // transforHourWork that the other units need to reach hours.
                text = number(
                           TLTaskInfo::getDurationValue(m_doc, resource->WorkSecs, TLTaskInfo::Minute), m_workDecimals)
                    + QLatin1Char(' ') + TLDocument::getNameByMinorUnit(TLTaskInfo::Minute, false);
            } else {
                const double inUnit
                    = TLTaskInfo::getDurationValue(m_doc, resource->WorkSecs, int(unitTask->DurationUnits));
                text = number(unitTask->transforHourWork(m_doc, inUnit), m_workDecimals) + QLatin1Char(' ')
                    + TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false);
            }
            break;
        case 4:
            // For a work resource Percent is a share, 1 being 100 percent; for another type the
            // same member is a plain quantity, so it gets no percent sign.
            text = resource->Type != 0 ? number(resource->Percent, 1) : percentage(resource->Percent);
            break;
        }
        sink.put(row, unsigned(column), text);
    }
}

void XLSDataEngine::setCellCont(
    const unsigned int &row, const unsigned int &column, Biff8::XlsWorksheet *sheet, const QString &text)
{
    // Empty text creates no cell, so blank fields add nothing to the file.
    if (!sheet || !m_doc || text.isEmpty())
        return;
    // A cell beyond the sheet's limits is dropped without a message, which is why exportData
    // compares the row counts before it writes anything.
    if (row >= Biff8::XlsWorksheet::MaxRows || column >= Biff8::XlsWorksheet::MaxCols)
        return;
    if (Biff8::XlsCell *cell = sheet->Cell(row, column)) {
        const std::wstring wide = toWide(text);
        cell->SetWString(wide.c_str());
    }
}
