// Reading a workbook of the exported layout back into a project.
#include "spreadsheet/xlsdataengine.h"

#include "biff/xlscell.h"
#include "biff/xlsworkbook.h"
#include "biff/xlsworksheet.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlhyperlink.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "spreadsheet/exceltitles.h"
#include "tlversion.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace {

QString fromWide(const wchar_t *text)
{
    QString result;
    if (!text)
        return result;
    for (const wchar_t *c = text; *c; ++c)
        result.append(QChar(ushort(*c)));
    return result;
}

// The characters "1" to "8" of a text as one number: how the exported priority and
// outline texts ("Priority3", "The task of 2") carry their value.
int digitsOneToEight(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('8'))
            digits.append(c);
    }
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

double numberOf(const QString &text, int decimals)
{
    return DataFormat::numberStringFromString(text, decimals).toDouble();
}

// The field title of sheet column `column`, with its entry; empty without an entry.
QString fieldTitle(const QList<ExcelData *> &sheetSide, const QList<ExcelData *> &projectSide, int column,
    const ExcelData **entryOut = nullptr)
{
    const ExcelData *entry = column < sheetSide.size() ? sheetSide.at(column) : nullptr;
    if (entryOut)
        *entryOut = entry;
    return ExcelTitles::fieldTitle(entry, projectSide);
}

const int kPredecessorsText = 1000; // the translated "Predecessors" title, tried last

int taskKeyOfTitle(const QString &title)
{
    const int key = ExcelTitles::keyOfTitle(title, RowColumnData::s_columnNames,
        { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 14, 15, 16, 17, 19, 25, 20, 21, 18, 11, 23, 24 });
    if (key < 0 && !title.isEmpty() && title == XLSDataEngine::tr("Predecessors"))
        return kPredecessorsText;
    return key;
}

unsigned int secsOf(const QDateTime &dateTime)
{
    const qint64 secs = dateTime.toSecsSinceEpoch();
    return secs <= 0 ? 0u : secs >= qint64(UINT_MAX) ? UINT_MAX : unsigned(secs);
}

bool hasTimeOfDay(const QDateTime &dateTime) { return dateTime.time() != QTime(0, 0); }

// A Duration cell as the export writes it, "3 h" or "1,234.5 d": its number and the unit
// its short name gives (-1 when it names none). False when the cell holds no number.
bool durationOf(const QString &text, double &value, int &unit)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9][0-9,]*(?:\\.[0-9]*)?)\\s*(\\S*)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    value = match.captured(1).remove(QLatin1Char(',')).toDouble(&ok);
    unit = -1;
    for (int u = TLTaskInfo::Year; u <= TLTaskInfo::Minute; ++u) {
        if (match.captured(2) == TLDocument::getNameByMinorUnit(unsigned(u), false))
            unit = u;
    }
    return ok;
}

// A start in task time from a cell's date: off days and hours skipped forward.
unsigned int startFromDate(TLDocument *doc, const QDateTime &date)
{
    const unsigned int taskTime = secsOf(TLTaskInfo::editTimeTransDayTime(doc, date, true));
    return TLTaskCollection::moveForwarstartOnDayOff(doc, taskTime, true);
}

// An exclusive finish in task time. A date alone names the last day of the task, so
// the finish is the midnight after it; a date with time names the instant itself, read
// as the grid reads a finish typed with its time.
unsigned int finishFromDate(TLDocument *doc, const QDateTime &date)
{
    if (hasTimeOfDay(date))
        return TLTaskEdits::finishFromClock(doc, date);
    const unsigned int taskTime = secsOf(QDateTime(date.date().addDays(1), QTime(0, 0)));
    return TLTaskCollection::addFinishOnDayOff(doc, taskTime, true);
}

unsigned int todayAtMidnight(int days = 0)
{
    return secsOf(QDateTime(QDate::currentDate().addDays(days), QTime(0, 0)));
}

// A worksheet of the workbook as the shared builders read it.
class BiffCells : public SheetCells
{
public:
    BiffCells(Biff8::XlsWorksheet *sheet, bool taskSheet, int rows = -1, int columns = -1)
        : m_sheet(sheet)
        , m_taskSheet(taskSheet)
        , m_rows(rows >= 0 ? rows
                  : sheet  ? int(sheet->GetTotalRows())
                           : 0)
        , m_columns(columns >= 0 ? columns
                  : sheet        ? int(sheet->GetTotalCols())
                                 : 0)
    {
    }
    int rowCount() const override { return m_rows; }
    int columnCount() const override { return m_columns; }
    bool hasRow(int row) const override { return m_sheet->Rows().find(size_t(row)) != m_sheet->Rows().end(); }
    int nextRow(int row) const override
    {
        const auto next = row < 0 ? m_sheet->Rows().begin() : m_sheet->Rows().upper_bound(size_t(row));
        return next == m_sheet->Rows().end() || next->first >= size_t(m_rows) ? -1 : int(next->first);
    }
    QVector<int> columnsOfRow(int row) const override
    {
        QVector<int> columns;
        const auto found = m_sheet->Rows().find(size_t(row));
        if (found == m_sheet->Rows().end())
            return columns;
        for (const auto &cell : found->second) {
            if (cell.first < size_t(m_columns))
                columns.append(int(cell.first));
        }
        return columns;
    }
    bool cellText(int row, int column, QString &text) const override
    {
        const Biff8::XlsCell *cell = m_sheet->PeekCell(size_t(row), size_t(column));
        if (!cell)
            return false;
        text = XLSDataEngine::cellText(cell, m_taskSheet);
        return true;
    }

private:
    Biff8::XlsWorksheet *m_sheet;
    bool m_taskSheet;
    int m_rows;
    int m_columns;
};

} // namespace

QString XLSDataEngine::cellText(const Biff8::XlsCell *cell, bool taskSheet)
{
    if (!cell)
        return QString();
    switch (cell->Type()) {
    case Biff8::XlsCell::Integer:
        return QString::number(cell->GetInteger());
    case Biff8::XlsCell::Double:
        return taskSheet ? QString::number(cell->GetDouble(), 'f', 10) : QString::number(cell->GetDouble(), 'g', 6);
    case Biff8::XlsCell::String:
        return cell->GetString() ? QString::fromLatin1(cell->GetString()) : QString();
    case Biff8::XlsCell::WString:
        return fromWide(cell->GetWString());
    default:
        return QString();
    }
}

QDateTime XLSDataEngine::dateFromCellText(const QString &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (isNumber && value > 0 && value < 2958466.0) { // the last serial Excel knows is 9999-12-31
        const double whole = std::trunc(value);
        QDateTime date(QDate(1900, 1, 1).addDays(qint64(whole - 2)), QTime(0, 0));
        return date.addSecs(qint64((value - whole) * 86400.0 + 0.5));
    }
    if (text.isEmpty())
        return QDateTime();
    // The export writes dates with the interface locale: read them with it too.
    const QLocale locale(TLVersion::s_locale);
    for (const QString &format : qAsConst(DataFormat::s_dateFormats)) {
        const QStringList patterns { format, format + QLatin1String(" hh:mm") };
        for (const QString &pattern : patterns) {
            QDateTime date = locale.toDateTime(text, pattern);
            if (!date.isValid())
                date = QDateTime::fromString(text, pattern);
            if (date.isValid())
                return date;
        }
    }
    return QDateTime();
}

bool XLSDataEngine::loadWorkbook(Biff8::XlsWorkbook &book, const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (book.Load(encoded.constData()))
        return true;
    qDebug() << "Open Excel File Error ! " << path;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        m_errorText = tr("\"%1\" is not a file that can be read.").arg(path);
        return false;
    }
    m_errorText = tr("The file \"%1\" could not be read as an Excel 97-2003 workbook (.xls): "
                     "it is missing or damaged.")
                      .arg(path);
    return false;
}

QString XLSDataEngine::getColNameByColumn(int column, Biff8::XlsWorksheet *sheet)
{
    if (column < 0 || !sheet)
        return QString();
    return cellText(sheet->PeekCell(0, size_t(column)), false);
}

bool XLSDataEngine::initExcelTitles(const QString &path)
{
    m_errorText.clear();
    if (path.isEmpty()) {
        m_errorText = tr("There is no file to open.");
        return false;
    }
    Biff8::XlsWorkbook book;
    if (!loadWorkbook(book, path))
        return false;
    const size_t count = qMin(book.GetTotalWorkSheets(), size_t(3));
    QList<BiffCells> cells;
    QVector<const SheetCells *> sheets;
    for (size_t i = 0; i < count; ++i) {
        cells.append(BiffCells(book.GetWorksheet(i), false));
        sheets.append(book.GetWorksheet(i) ? &cells.last() : nullptr);
    }
    readTitles(sheets);
    return true;
}

void XLSDataEngine::readTitles(const QVector<const SheetCells *> &sheets)
{
    QList<ExcelData *> *lists[]
        = { &ExcelTitles::s_excelTaskTitles, &ExcelTitles::s_excelResourceTitles, &ExcelTitles::s_excelWorkTitles };
    int (*lookups[])(const QString &)
        = { &ExcelTitles::getPosByTaskTitles, &ExcelTitles::getPosByResTitles, &ExcelTitles::getPosByWorkTitls };
    for (int i = 0; i < qMin(sheets.size(), 3); ++i) {
        const SheetCells *sheet = sheets.at(i);
        if (!sheet)
            continue;
        ExcelTitles::clearExcelTitles(*lists[i]);
        const int columns = sheet->columnCount();
        for (int j = 0; j < columns; ++j) {
            auto *entry = new ExcelData;
            sheet->cellText(0, j, entry->m_strTitle);
            // A title the project does not know links to nothing: taking the project
            // column at the same index would fill some unrelated field with its cells.
            entry->m_nPos = lookups[i](entry->m_strTitle);
            lists[i]->append(entry);
        }
    }
}

void XLSDataEngine::importSheets(const QVector<const SheetCells *> &sheets)
{
    if (!m_doc)
        return;
    bool tasksRead = false;
    for (int i = 0; i < qMin(sheets.size(), 3); ++i) {
        const SheetCells *sheet = sheets.at(i);
        if (!sheet || sheet->rowCount() < 1 || sheet->columnCount() < 1)
            continue;
        if (i == 0) {
            createDocTaskInfo(*sheet);
            tasksRead = true;
        } else if (i == 1) {
            createDocResource(*sheet);
        } else {
            createWorkAssign(*sheet);
        }
    }
    // Every task and assignment is in: tasks placed after their predecessors, then
    // summaries, costs and late dates once for all.
    if (tasksRead)
        m_doc->rescheduleAll(true);
}

bool XLSDataEngine::importData(const QString &path)
{
    m_errorText.clear();
    if (!m_doc || path.isEmpty()) {
        m_errorText = tr("There is no project or no file to import.");
        return false;
    }
    // Everything that can fail happens before the document is touched.
    Biff8::XlsWorkbook book;
    if (!loadWorkbook(book, path))
        return false;
    const size_t count = qMin(book.GetTotalWorkSheets(), size_t(3));
    QList<BiffCells> cells;
    QVector<const SheetCells *> sheets;
    for (size_t i = 0; i < count; ++i) {
        cells.append(BiffCells(book.GetWorksheet(i), i == 0));
        sheets.append(book.GetWorksheet(i) ? &cells.last() : nullptr);
    }
    importSheets(sheets);
    return true;
}

void XLSDataEngine::createDocTaskInfo(int rows, int columns, Biff8::XlsWorksheet *sheet)
{
    if (sheet)
        createDocTaskInfo(BiffCells(sheet, true, rows, columns));
}

void XLSDataEngine::createDocTaskInfo(const SheetCells &sheet)
{
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    if (columns < 1 || rows < 1 || !m_doc || !m_doc->m_taskCollection)
        return;
    m_doc->clearTaskInfoList();
    RowColumnData *grid = m_doc->m_rowColumn;
    if (!grid)
        return;
    grid->m_rowHeights.clear();
    grid->setAllColDataHide();
    m_ids.clear();
    m_names.clear();
    m_maxId = 0;
    m_lastOfLevel.clear();

    // The grid shows the file's columns in the file's order.
    QVector<int> keys(columns, -1);
    for (int j = 0; j < columns; ++j) {
        const ExcelData *entry = nullptr;
        const QString title = fieldTitle(ExcelTitles::s_excelTaskTitles, ExcelTitles::s_projectTaskTitles, j, &entry);
        if (!entry)
            continue;
        keys[j] = taskKeyOfTitle(title);
        const int pos = grid->getPosByName(title);
        const int count = grid->m_colDataList.size();
        if (pos >= 0 && pos != j && pos < count && j < count)
            grid->m_colDataList.move(pos, j);
        RowColumnData::ColumnData *column = grid->getColumnDataByName(title);
        if (column)
            column->IsHide = entry->m_bHide;
        // The custom column goes by the title the sheet gives it, as it did in the plan that
        // wrote it, unless that title names another column.
        if (keys.at(j) == 25) {
            const QString own = entry->m_strTitle.trimmed();
            const int ownKey = taskKeyOfTitle(own);
            const QString custom = !own.isEmpty() && (ownKey < 0 || ownKey == 25) ? own : title;
            if (column)
                column->Key = custom;
            m_doc->m_customizeTitle = custom;
        }
    }

    QList<QList<unsigned int>> tags; // the predecessor tags of each task, resolved at the end
    // The duration each row writes, kept to the end, when it is known which rows are summaries.
    struct WrittenDuration
    {
        double value = 0.0;
        bool kept = false; // written by this program: dates with their times, a unit it names
    };
    QVector<WrittenDuration> durations;
    // An empty row is no task.
    for (int r = sheet.nextRow(0); r >= 0 && r < rows; r = sheet.nextRow(r)) {
        auto *task = new TLTaskInfo;
        QList<unsigned int> rowTags;
        bool timed = false; // a start or finish with its time of day, as this program writes them
        bool hasDuration = false;
        double duration = 0.0;
        int durationUnit = -1;
        for (int j : sheet.columnsOfRow(r)) {
            QString text;
            if (j >= columns || keys.at(j) < 0 || !sheet.cellText(r, j, text))
                continue;
            if (keys.at(j) == 4) {
                hasDuration = durationOf(text, duration, durationUnit);
                continue;
            }
            if ((keys.at(j) == 2 || keys.at(j) == 3) && hasTimeOfDay(dateFromCellText(text)))
                timed = true;
            if (keys.at(j) == 24 || keys.at(j) == kPredecessorsText) {
                for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const double tag = DataFormat::numberStringFromString(part, 0).toDouble();
                    if (tag >= 1 && tag <= double(rows) && !rowTags.contains(unsigned(tag)))
                        rowTags.append(unsigned(tag));
                }
                continue;
            }
            readTaskField(task, keys.at(j), text);
        }
        if (task->ID == 0 || m_ids.contains(task->ID)) {
            // Past the largest ID, the lowest free one: counting on would wrap to 0.
            task->ID = m_maxId < TLTaskInfo::MaxID ? m_maxId + 1 : 1;
            while (m_ids.contains(task->ID))
                ++task->ID;
        }
        m_ids.insert(task->ID);
        m_maxId = qMax(m_maxId, task->ID);
        m_names.insert(task->Name.trimmed());

        if (task->Start == 0 || task->Finish == 0) {
            task->Start = todayAtMidnight();
            task->Finish = todayAtMidnight(1);
        } else if (task->Start >= task->Finish) {
            task->Finish = task->Start + 86400;
        }
        // Times of day span a task in hours as well as in days: its unit is the one its
        // Duration names. Dates alone keep the whole days they always gave.
        if (timed && durationUnit >= 0)
            task->DurationUnits = unsigned(durationUnit);
        task->setDurationSecs(TLTaskInfo::durationSecs(m_doc, task->Start, task->Finish, task->DurationUnits));
        if (hasDuration && duration == 0.0) {
            // No duration is a milestone, as the program writes one: it ends a second after
            // its start.
            task->Milestone = true;
            task->Finish = task->Start < UINT_MAX ? task->Start + 1 : task->Start;
            task->setDurationSecs(0);
        }
        updateTaskInfoParentID(task);
        m_doc->appendTaskInfoList(task);
        grid->m_rowHeights.append(30.0);
        tags.append(rowTags);
        durations.append(
            { duration, timed && hasDuration && duration > 0.0 && durationUnit == int(task->DurationUnits) });
    }

    // Tags are row positions: each becomes the ID of the task at that position.
    const QList<TLTaskInfo *> &list = m_doc->taskList();
    // A summary spans its sub-tasks, whatever its row said.
    for (TLTaskInfo *task : list) {
        if (task->isParent())
            task->Milestone = false;
    }
    for (int pos = 0; pos < list.size(); ++pos) {
        TLTaskInfo *task = list.at(pos);
        for (unsigned int tag : tags.at(pos)) {
            if (tag == 0 || int(tag) > list.size() || int(tag) == pos + 1)
                continue;
            const unsigned int id = list.at(int(tag) - 1)->ID;
            if (!task->Predecessors.contains(id))
                task->Predecessors.append(id);
        }
    }
    m_doc->updateDependTask(true);

    // A workbook carries no working time: dates written over a holiday of the plan they came
    // from span more working time here than the task holds, and measured again they would
    // charge the holiday as work. The duration the row writes is the task's; its finish is
    // laid by it on this plan's working time, and the open says so. Dates that fit stay as
    // written, and so do the dates of sheets this program did not write.
    QVector<TLTaskInfo *> relaid;
    for (int pos = 0; pos < list.size() && pos < durations.size(); ++pos) {
        TLTaskInfo *task = list.at(pos);
        const WrittenDuration &written = durations.at(pos);
        if (!written.kept || task->isParent() || task->Milestone || task->DurationUnits <= TLTaskInfo::Month)
            continue;
        // Written to one decimal: a duration that rounds to the text fits it.
        const double measured = TLTaskInfo::getDurationValue(m_doc, task->DurationSecs, int(task->DurationUnits));
        if (qAbs(measured - written.value) <= 0.05 + 1e-9)
            continue;
        const unsigned int finish = task->finishAroundGaps(m_doc, task->Start, written.value, task->DurationUnits);
        if (finish <= task->Start || finish == task->Finish)
            continue;
        task->Finish = finish;
        task->setDurationSecs(TLTaskInfo::durationSecs(m_doc, task->Start, task->Finish, task->DurationUnits));
        m_doc->noteDurationKept(task);
        relaid.append(task);
    }
    // The plan that wrote the workbook placed each successor where its predecessors let it
    // there: behind a finish laid here, it follows. In the order of the links, each task once
    // all its predecessors among those reached from a re-laid task are placed; a loop of
    // links is left to the repair that drops it.
    QHash<TLTaskInfo *, int> waiting;
    for (TLTaskInfo *task : qAsConst(relaid))
        waiting.insert(task, 0);
    QVector<TLTaskInfo *> reached = relaid;
    for (int i = 0; i < reached.size(); ++i) {
        for (unsigned int id : qAsConst(reached.at(i)->Depends)) {
            TLTaskInfo *next = m_doc->getTaskInfoByID(id);
            if (!next || next->isParent())
                continue;
            if (!waiting.contains(next))
                reached.append(next);
            ++waiting[next];
        }
    }
    // The first of each chain keeps the start its row gives.
    QVector<TLTaskInfo *> placed;
    for (TLTaskInfo *task : qAsConst(relaid)) {
        if (waiting.value(task) == 0)
            placed.append(task);
    }
    const int firsts = placed.size();
    for (int i = 0; i < placed.size(); ++i) {
        TLTaskInfo *task = placed.at(i);
        // Work reported done stays where it was reported.
        if (i >= firsts && task->Percent <= 0.0)
            task->moveToTime(m_doc, 0, nullptr);
        for (unsigned int id : qAsConst(task->Depends)) {
            TLTaskInfo *next = m_doc->getTaskInfoByID(id);
            if (next && waiting.contains(next) && --waiting[next] == 0)
                placed.append(next);
        }
    }
}

void XLSDataEngine::readTaskField(TLTaskInfo *task, int key, const QString &text)
{
    switch (key) {
    case 0: {
        const double id = numberOf(text, 0);
        task->ID = (id >= 1 && id <= double(TLTaskInfo::MaxID)) ? unsigned(id) : 0u;
        break;
    }
    case 1:
        task->Name = text;
        if (m_names.contains(text.trimmed())) {
            qint64 n = m_doc->taskCount() + 1;
            QString unique;
            do {
                unique = QStringLiteral("%1%2").arg(text).arg(n++);
            } while (m_names.contains(unique.trimmed()));
            task->Name = unique;
        }
        break;
    case 2:
    case 3:
    case 14:
    case 15:
    case 20:
    case 21: {
        // Baseline dates stay empty when unreadable; the others fall back to today.
        const bool baseline = key == 20 || key == 21;
        QDateTime date = dateFromCellText(text);
        if (!date.isValid() && !baseline)
            date = QDateTime(QDate::currentDate(), QTime(0, 0));
        unsigned int *field = key == 2 ? &task->Start
            : key == 3                 ? &task->Finish
            : key == 14                ? &task->LateStart
            : key == 15                ? &task->LateFinish
            : key == 20                ? &task->BaseStart
                                       : &task->BaseFinish;
        const bool isStart = key == 2 || key == 14 || key == 20;
        *field = !date.isValid() ? 0u : isStart ? startFromDate(m_doc, date) : finishFromDate(m_doc, date);
        break;
    }
    case 5: {
        double value = numberOf(text, 10);
        if (text.trimmed().endsWith(QLatin1Char('%')))
            value /= 100.0;
        task->setPercent(qBound(0.0, value, 1.0));
        break;
    }
    case 6:
        task->Priority = qBound(0, digitsOneToEight(text), 8);
        break;
    case 7:
        task->Resources = text;
        break;
    case 8: {
        if (text.isEmpty())
            break;
        task->Hyperlinks.clear();
        const QStringList parts = text.split(QLatin1Char(';'));
        for (int n = 0; n < parts.size(); ++n) {
            const QString address = parts.at(n).trimmed();
            auto *link = new TLHyperlink;
            link->Type = TLHyperlink::hyperlinkType(address);
            (link->Type == TLHyperlink::ThisProject ? link->SubAddress : link->Address) = address;
            link->Description = QStringLiteral("Hyperlink%1").arg(n + 1);
            task->Hyperlinks.appendHyperlink(link);
        }
        break;
    }
    case 9:
        task->Cost = 0;
        break;
    case 10:
        task->Work = 0;
        break;
    case 22:
        if (!text.isEmpty())
            task->BaselineCost = DataFormat::numberStringFromString(text, 2);
        break;
    case 16:
        task->EarlySlack = text;
        break;
    case 17:
        task->LateSlack = text;
        break;
    case 19:
        task->Notes = text;
        break;
    case 25:
        task->CustomizeColunmName = text;
        break;
    case 18: {
        // "Yes" as the export writes it, or any number but 0.
        const QString trimmed = text.trimmed();
        task->CriticalPath = (!trimmed.isEmpty() && trimmed == TranslateText::s_translateText.value(1))
            || numberOf(trimmed, 10) != 0.0;
        break;
    }
    case 11:
        task->RemainingCost = numberOf(text, 2);
        break;
    case 23:
        task->Level = qMax(1, digitsOneToEight(text));
        break;
    default:
        break;
    }
}

void XLSDataEngine::updateTaskInfoParentID(TLTaskInfo *task)
{
    if (!task || !m_doc)
        return;
    task->ParentID = 0;
    // The nearest task above of one level less: the last one read of that level.
    TLTaskInfo *parent
        = task->Level > 1 && task->Level - 2 < m_lastOfLevel.size() ? m_lastOfLevel.at(task->Level - 2) : nullptr;
    if (parent) {
        task->ParentID = parent->ID;
        parent->insertTaskChildID(parent->Childs.size(), task->ID);
        parent->Font.setWeight(QFont::Bold);
    } else {
        // A level that skips its parent's would leave the outline without a summary.
        task->Level = 1;
    }
    while (m_lastOfLevel.size() < task->Level)
        m_lastOfLevel.append(nullptr);
    m_lastOfLevel[task->Level - 1] = task;
    // A deeper level now belongs to an earlier branch.
    m_lastOfLevel.erase(m_lastOfLevel.begin() + task->Level, m_lastOfLevel.end());
    task->initFont();
}

void XLSDataEngine::createDocResource(int rows, int columns, Biff8::XlsWorksheet *sheet)
{
    if (sheet)
        createDocResource(BiffCells(sheet, false, rows, columns));
}

void XLSDataEngine::createDocResource(const SheetCells &sheet)
{
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    if (columns < 1 || rows < 1 || !m_doc || !m_doc->m_resourceInfo)
        return;
    ResourceInfoData *resources = m_doc->m_resourceInfo;
    resources->clearResourceInfoData();
    QVector<int> keys(columns, -1);
    for (int j = 0; j < columns; ++j) {
        const QString title = fieldTitle(ExcelTitles::s_excelResourceTitles, ExcelTitles::s_projectResTitles, j);
        keys[j] = ExcelTitles::keyOfTitle(title, ExcelTitles::s_resourcNames, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 });
    }
    for (int r = sheet.nextRow(0); r >= 0 && r < rows; r = sheet.nextRow(r)) {
        auto *resource = new ResourceInfo;
        bool named = false;
        bool rateUnitWritten = false;
        bool overtimeUnitWritten = false;
        for (int j : sheet.columnsOfRow(r)) {
            QString text;
            if (j >= columns || keys.at(j) < 0 || !sheet.cellText(r, j, text))
                continue;
            switch (keys.at(j)) {
            case 0:
                resource->ID = int(qBound(0.0, numberOf(text, 0), double(INT_MAX)));
                break;
            case 1:
                resource->Name = text.isEmpty() ? ExcelTitles::s_workAssignNames.value(1) + QString::number(r) : text;
                resource->Name = resources->differentSuffixResourceName(resource->Name);
                named = true;
                break;
            case 2:
                resource->Unit = qMax(0.0, numberOf(text, 1) / 100.0);
                break;
            case 3:
                resource->Type = qBound(0, resources->getTypeIndex(text), 4);
                break;
            case 4:
            case 5: {
                const int slash = text.lastIndexOf(QLatin1Char('/'));
                const int unit = slash < 0 ? -1 : ResourceInfoData::getCostUnitIndex(text.mid(slash));
                (keys.at(j) == 4 ? resource->Cost : resource->OvertimeCost) = numberOf(text, 2);
                (keys.at(j) == 4 ? resource->CostUnit : resource->OvertimeUnit) = unit;
                (keys.at(j) == 4 ? rateUnitWritten : overtimeUnitWritten) = unit >= 0;
                break;
            }
            case 6:
                resource->CostPer = numberOf(text, 2);
                break;
            case 7:
                resource->Group = text;
                break;
            case 8:
                resource->Email = text;
                break;
            case 9:
                resource->Notes = text;
                break;
            }
        }
        // The rates of a resource that is no work resource are written without a unit, which
        // it keeps as a new row has it: its cost counts by amount, not by time.
        if (resource->Type != 0) {
            if (!rateUnitWritten)
                resource->CostUnit = ResourceInfo().CostUnit;
            if (!overtimeUnitWritten)
                resource->OvertimeUnit = ResourceInfo().OvertimeUnit;
        }
        // Assignments tie to a resource by name: a nameless one could never be assigned.
        if (!named)
            resource->Name
                = resources->differentSuffixResourceName(ExcelTitles::s_workAssignNames.value(1) + QString::number(r));
        resources->m_resources.append(resource);
    }
}

void XLSDataEngine::createWorkAssign(int rows, int columns, Biff8::XlsWorksheet *sheet)
{
    if (sheet)
        createWorkAssign(BiffCells(sheet, false, rows, columns));
}

void XLSDataEngine::createWorkAssign(const SheetCells &sheet)
{
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    if (columns < 1 || rows < 1 || !m_doc || !m_doc->m_resourceInfo)
        return;
    QVector<int> keys(columns, -1);
    for (int j = 0; j < columns; ++j) {
        const QString title = fieldTitle(ExcelTitles::s_excelWorkTitles, ExcelTitles::s_projectWorkTitls, j);
        keys[j] = ExcelTitles::keyOfTitle(title, ExcelTitles::s_workAssignNames, { 0, 1, 3, 4 });
    }
    // Tasks by trimmed name, the first of equal names winning, built once for all rows.
    QHash<QString, TLTaskInfo *> byName;
    const QList<TLTaskInfo *> &list = m_doc->taskList();
    for (int pos = list.size() - 1; pos >= 0; --pos) {
        if (list.at(pos))
            byName.insert(list.at(pos)->Name.trimmed(), list.at(pos));
    }
    TLTaskInfo *task = nullptr;
    QString name;
    double work = 0;
    double units = 0;
    // A row without cells would only repeat the assignment of the row before it.
    for (int r = sheet.nextRow(0); r >= 0 && r < rows; r = sheet.nextRow(r)) {
        for (int j : sheet.columnsOfRow(r)) {
            QString text;
            if (j >= columns || keys.at(j) < 0 || !sheet.cellText(r, j, text))
                continue;
            switch (keys.at(j)) {
            case 0:
                task = byName.value(text.trimmed(), nullptr);
                break;
            case 1:
                name = text.trimmed();
                if (task && !task->isParent())
                    task->addOrDelResourceByName(m_doc, name, true);
                break;
            case 3:
                work = numberOf(text, 1);
                if (text.trimmed().endsWith(QLatin1String("min")))
                    work /= 60.0;
                break;
            case 4:
                units = numberOf(text, 2);
                if (text.trimmed().endsWith(QLatin1Char('%')))
                    units /= 100.0;
                break;
            }
        }
        Resource *assignment = task ? task->getResourceByName(name) : nullptr;
        if (!assignment)
            continue;
        if (assignment->Type == 0) {
            // The task's working hours as the export counted the work: a day to the minute
            // without breaks (whole hours would read 8:30 to 17:30 as ten hours), an hour as
            // an hour.
            const double span = task->transforHourWork(
                m_doc, TLTaskInfo::getDurationValue(m_doc, task->DurationSecs, int(task->DurationUnits)));
            double u = span > 0 ? work / span : 0.0;
            if (u < units)
                u = units;
            assignment->Percent = u;
            const double secs = double(task->DurationSecs) * u;
            assignment->WorkSecs = secs >= double(UINT_MAX) ? UINT_MAX : unsigned(qMax(0.0, secs));
        } else {
            assignment->Percent = units;
            assignment->WorkSecs = 0;
        }
        task->updateCostAndWork(m_doc);
    }
}
