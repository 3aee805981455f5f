/*
 * Builds plans in memory, writes them to .xls with XLSDataEngine and checks the sheets in three
 * ways: through xlrd in a Python process, through the Biff8 reader, and by opening the workbook
 * into a second document. A test fills a TLDocument, has chooseAllColumns set the static title
 * lists, and then exports; those lists decide which columns are written, so they must be set
 * before exportData. Reading back goes in a fixed order: initImportMapList, initExcelTitles,
 * importData. The title lists, the sheet names and the date setting are static and outlive a test,
 * so init sets up the shared state again before each one. Where xlrd is not installed, a test
 * skips or relies on the import alone.
 */
#include "biff/xlscell.h"
#include "biff/xlsworkbook.h"
#include "biff/xlsworksheet.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "outsidetools.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheetfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace SpreadsheetFixture;
using ScheduleFixture::day;

namespace {

// Sheet name to (row, column) to the text xlrd reads there.
using Sheets = QList<QPair<QString, QMap<QPair<int, int>, QString>>>;

// Fills `skip` only when Python with xlrd is not found. If the script cannot be opened, the list
// comes back empty with `skip` still empty, so the caller's comparisons fail instead of the test
// being skipped.
Sheets readWithXlrd(const QString &path, QString *skip)
{
    const QString python = OutsideTools::pythonWith(QStringLiteral("xlrd"));
    if (python.isEmpty()) {
        *skip = QStringLiteral("python3 with xlrd is not installed");
        return {};
    }
    // TAVLO_TEST_DIR is a string literal set outside this code and joined to the file name by the
    // compiler. The script's text, not its path, is handed to runPython, with the workbook's path
    // as its argument.
    QFile script(QStringLiteral(TAVLO_TEST_DIR "/xlsdump.py"));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(script.readAll()), { path }, &errors);
    Sheets sheets;
    const QJsonArray list = QJsonDocument::fromJson(out.toUtf8()).object().value("sheets").toArray();
    for (const QJsonValue &sheet : list) {
        QMap<QPair<int, int>, QString> cells;
        for (const QJsonValue &cell : sheet.toObject().value("cells").toArray()) {
            const QJsonArray c = cell.toArray();
            // Each cell arrives as row, column, kind and value. A value that is not text goes
            // through QString::number, so a numeric 4.0 is compared as "4"; numbers of more than
            // six significant digits would be rounded by it.
            cells.insert({ c.at(0).toInt(), c.at(1).toInt() },
                c.at(2).toString() == "text" ? c.at(3).toString() : QString::number(c.at(3).toDouble()));
        }
        sheets.append({ sheet.toObject().value("name").toString(), cells });
    }
    return sheets;
}

// The text of a sheet cell below the column titled `title`.
QString cellUnder(const QMap<QPair<int, int>, QString> &cells, const QString &title, int row)
{
    // The map is ordered by row and then column, so of two columns with the same title the
    // leftmost is used. Row 0 holds the titles, which makes row 1 the first data row.
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.key().first == 0 && it.value() == title)
            return cells.value({ row, it.key().second });
    }
    // A text no sheet is expected to hold, so that a missing column is not taken for an empty
    // cell: several checks expect an empty string.
    return QStringLiteral("<no column>");
}

// An ID that belongs to no task gives an empty string, so two tasks without a parent compare as
// equal.
QString nameOf(const TLDocument &doc, unsigned int id)
{
    const TLTaskInfo *task = doc.getTaskInfoByID(id);
    return task ? task->Name : QString();
}

// Links are compared by task name, since the IDs of the two documents need not agree, and sorted,
// so the order in which the links were made does not count.
QStringList namesOf(const TLDocument &doc, const QList<unsigned int> &ids)
{
    QStringList names;
    for (unsigned int id : ids)
        names << nameOf(doc, id);
    names.sort();
    return names;
}

} // namespace

class TestXlsExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void exportReadByXlrd();
    void roundTrip();
    void assignmentWorkFollowsTheWorkingDay_data();
    void assignmentWorkFollowsTheWorkingDay();
    void summaryRowsKeepTheHoursOfTheirTask();
    void summaryRowsSumTheirSubTasks();
    void ownWorkbookComesBackWhole();
    void exportCellRules();
    void exportRefusesRowsPastTheSheet();
    void exportFailures();

private:
    QString exportSample(TLDocument &doc, const QString &name);
    // Shared by the tests and removed with the test object. The tests use file names of their own,
    // so one test's workbook is not read by another; the data rows of
    // assignmentWorkFollowsTheWorkingDay write over the same work.xls.
    QTemporaryDir m_dir;
};

// Runs once before the tests. If it fails, Qt Test runs none of them, so a missing temporary
// folder is reported here and not as a string of failed exports.
void TestXlsExchange::initTestCase()
{
    QVERIFY(m_dir.isValid());
    fillVocabulary();
}

// Runs before each test and each data row. exportCellRules turns m_isShowSpecificTime on and does
// not put it back, and other tests edit the title lists and sheet names; without this a result
// would depend on which test ran before.
void TestXlsExchange::init()
{
    TLDocument::s_config.m_isShowSpecificTime = false;
    fillVocabulary();
}

// Returns the path written, or an empty string if the export failed, which the callers test first.
// The document is the caller's, so it can still be compared with what is read back.
QString TestXlsExchange::exportSample(TLDocument &doc, const QString &name)
{
    buildSample(doc);
    chooseAllColumns(doc);
    const QString path = m_dir.filePath(name);
    XLSDataEngine engine(&doc);
    if (!engine.exportData(path))
        return QString();
    return path;
}

// Everything here is read by xlrd, so the test is skipped without it. A row number given to
// cellUnder is the task's or resource's place in its sheet, counted from 1.
void TestXlsExchange::exportReadByXlrd()
{
    TLDocument doc;
    const QString path = exportSample(doc, "sample.xls");
    QVERIFY(!path.isEmpty());
    QString skip;
    const Sheets sheets = readWithXlrd(path, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    // The sheets are indexed directly below. QCOMPARE leaves the test on a mismatch, so a shorter
    // list is never indexed past its end.
    QCOMPARE(sheets.size(), 3);
    QCOMPARE(sheets[0].first, QStringLiteral("Task"));
    QCOMPARE(sheets[1].first, QStringLiteral("Resource"));
    QCOMPARE(sheets[2].first, QStringLiteral("Assignments"));

    const auto &tasks = sheets[0].second;
    // Titles follow the grid's order, the predecessors column last.
    QCOMPARE(tasks.value({ 0, 0 }), QStringLiteral("ID"));
    QCOMPARE(tasks.value({ 0, 1 }), QStringLiteral("Task"));
    // The title list gives one column to each entry from column 0 on, so the last title stands at
    // size minus one.
    QCOMPARE(tasks.value({ 0, int(ExcelTitles::s_excelTaskTitles.size()) - 1 }), QStringLiteral("Predecessors"));
    // Depth first: the summary, its two sub-tasks, then the rest.
    QCOMPARE(cellUnder(tasks, "Task", 1), QStringLiteral("Design"));
    QCOMPARE(cellUnder(tasks, "Task", 3), QStringLiteral("Review, final"));
    QCOMPARE(cellUnder(tasks, "ID", 4), QStringLiteral("4"));
    // Start and finish with their times of day, even where the grid shows dates alone.
    QCOMPARE(cellUnder(tasks, "Start", 2), QStringLiteral("2024-01-08 08:00"));
    // Monday 8 January to Friday 12 January is five working days, which agrees with the "5 d"
    // expected below. The finish is written as the end of the last working day, not as the
    // midnight after it, which is how the task itself holds it.
    QCOMPARE(cellUnder(tasks, "Finish", 2), QStringLiteral("2024-01-12 17:00"));
    QCOMPARE(cellUnder(tasks, "Early Start", 2), QStringLiteral("2024-01-08 08:00"));
    QCOMPARE(cellUnder(tasks, "Duration", 2), QStringLiteral("5 d"));
    QCOMPARE(cellUnder(tasks, "Progress", 4), QStringLiteral("50%"));
    QCOMPARE(cellUnder(tasks, "Priority", 4), QStringLiteral("Priority3"));
    QCOMPARE(cellUnder(tasks, "Priority", 1), QStringLiteral("None"));
    QCOMPARE(cellUnder(tasks, "Outline Level", 2), QStringLiteral("The task of 2"));
    // Predecessor row tags, as the grid shows them.
    QCOMPARE(cellUnder(tasks, "Predecessors", 3), QStringLiteral("2"));
    QCOMPARE(cellUnder(tasks, "Predecessors", 4), QStringLiteral("3; 2")); // in the order the links were made
    QCOMPARE(cellUnder(tasks, "Notes", 4), QStringLiteral("Notes with \"quotes\" and äöü"));
    QCOMPARE(cellUnder(tasks, "Cost", 5), QString()); // no resources: no cost
    QCOMPARE(cellUnder(tasks, "Work", 1), QStringLiteral("80 h")); // a summary's work is in hours

    const auto &resources = sheets[1].second;
    QCOMPARE(cellUnder(resources, "Name", 2), QStringLiteral("Bob"));
    QCOMPARE(cellUnder(resources, "Type", 3), QStringLiteral("Material"));
    QCOMPARE(cellUnder(resources, "Standard Rate", 1), QStringLiteral("$50/h"));
    QCOMPARE(cellUnder(resources, "Standard Rate", 3), QStringLiteral("$12.5"));
    QCOMPARE(cellUnder(resources, "Max Units", 1), QStringLiteral("100%"));
    QCOMPARE(cellUnder(resources, "OverWork", 1), QString());
    QCOMPARE(cellUnder(resources, "Notes", 3), QStringLiteral("bags"));

    // A summary lists its sub-tasks' assignments under its own name.
    const auto &work = sheets[2].second;
    // These cells are found by position: column 0 is the task, 1 the resource, 3 the work and 4
    // the units. Design fills rows 1 and 2, so Draft starts at row 3 and Build at row 5, whose
    // work is a bare number without the "h".
    QCOMPARE(work.value({ 1, 0 }), QStringLiteral("Design"));
    QCOMPARE(work.value({ 1, 1 }), QStringLiteral("Alice"));
    QCOMPARE(work.value({ 3, 0 }), QStringLiteral("Draft"));
    QCOMPARE(work.value({ 3, 3 }), QStringLiteral("40 h"));
    QCOMPARE(work.value({ 3, 4 }), QStringLiteral("100%"));
    QCOMPARE(work.value({ 5, 0 }), QStringLiteral("Build"));
    QCOMPARE(work.value({ 5, 3 }), QStringLiteral("4"));
}

// Exports the sample, opens it into an empty document and compares the two position by position.
// Parents, predecessors and dependents are compared through nameOf and namesOf, so a renumbered
// task does not count as a difference.
void TestXlsExchange::roundTrip()
{
    TLDocument doc;
    const QString path = exportSample(doc, "roundtrip.xls");
    QVERIFY(!path.isEmpty());

    TLDocument back;
    XLSDataEngine engine(&back);
    ExcelTitles::initImportMapList(&back);
    QVERIFY(engine.initExcelTitles(path));
    // chooseAllColumns put each project column into the file, so the titles read from it must be
    // as many as the project has. A smaller count would mean that a column was lost before any
    // data is read.
    QCOMPARE(ExcelTitles::s_excelTaskTitles.size(), ExcelTitles::s_projectTaskTitles.size());
    QCOMPARE(ExcelTitles::s_excelResourceTitles.size(), 11);
    QVERIFY(engine.importData(path));
    QVERIFY(engine.errorString().isEmpty());

    // Compared before the loop, because the loop takes its bound from `doc` and reads the same
    // positions in `back`.
    QCOMPARE(back.taskCount(), doc.taskCount());
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *a = doc.getTaskInfoAt(pos);
        const TLTaskInfo *b = back.getTaskInfoAt(pos);
        QCOMPARE(b->Name, a->Name);
        QCOMPARE(b->Level, a->Level);
        QCOMPARE(nameOf(back, b->ParentID), nameOf(doc, a->ParentID));
        QCOMPARE(ScheduleFixture::text(b->Start), ScheduleFixture::text(a->Start));
        QCOMPARE(ScheduleFixture::text(b->Finish), ScheduleFixture::text(a->Finish));
        QCOMPARE(b->DurationSecs, a->DurationSecs);
        QCOMPARE(namesOf(back, b->Predecessors), namesOf(doc, a->Predecessors));
        QCOMPARE(namesOf(back, b->Depends), namesOf(doc, a->Depends));
        QCOMPARE(b->Priority, a->Priority);
        QCOMPARE(b->Percent, a->Percent);
        QCOMPARE(b->Notes, a->Notes);
        QCOMPARE(b->Resources, a->Resources);
        // The sizes must agree before the lists are walked side by side; the index runs over the
        // written task's list. The same holds for the resources further down.
        QCOMPARE(b->ResourceList.size(), a->ResourceList.size());
        for (int i = 0; i < a->ResourceList.size(); ++i) {
            QCOMPARE(b->ResourceList.at(i)->Name, a->ResourceList.at(i)->Name);
            QCOMPARE(b->ResourceList.at(i)->Percent, a->ResourceList.at(i)->Percent);
            QCOMPARE(b->ResourceList.at(i)->WorkSecs, a->ResourceList.at(i)->WorkSecs);
        }
        QCOMPARE(b->Cost, a->Cost);
    }
    QCOMPARE(back.m_resourceInfo->m_resources.size(), doc.m_resourceInfo->m_resources.size());
    for (int i = 0; i < doc.m_resourceInfo->m_resources.size(); ++i) {
        const ResourceInfo *a = doc.m_resourceInfo->m_resources.at(i);
        const ResourceInfo *b = back.m_resourceInfo->m_resources.at(i);
        QCOMPARE(b->Name, a->Name);
        QCOMPARE(b->Type, a->Type);
        QCOMPARE(b->Cost, a->Cost);
        QCOMPARE(b->CostUnit, a->CostUnit);
        QCOMPARE(b->Unit, a->Unit);
        QCOMPARE(b->Group, a->Group);
        QCOMPARE(b->Notes, a->Notes);
    }
}

// An assignment sheet without its units column: the import finds the units from the
// work, counting the working day's hours to the minute as the export does.
void TestXlsExchange::assignmentWorkFollowsTheWorkingDay_data()
{
    QTest::addColumn<QList<int>>("periods"); // minutes of the day: start, finish, ...
    QTest::addColumn<QString>("work"); // five days at 200 %
    // The hours come from the length of the day. 510 to 1050 is 540 minutes, or 9 h: 5 days x 9 h
    // x 2 = 90 h. 540 to 1050 is 8.5 h and gives 85 h. With lunch taken out, 240 + 240 minutes is
    // 8 h and gives 80 h.
    QTest::newRow("8:30 to 17:30") << QList<int> { 510, 1050 } << "90 h";
    QTest::newRow("9:00 to 17:30") << QList<int> { 540, 1050 } << "85 h";
    QTest::newRow("8:00 to 17:00, lunch 12:00 to 13:00") << QList<int> { 480, 720, 780, 1020 } << "80 h";
}

void TestXlsExchange::assignmentWorkFollowsTheWorkingDay()
{
    QFETCH(QList<int>, periods);
    QFETCH(QString, work);
    // Replaces the working day of a document by the periods of the data row. The list is read in
    // pairs of start and finish, and minutes become seconds of the day: 510 becomes 30600. A last
    // value without a partner would be ignored.
    const auto setPeriods = [&periods](TLDocument &doc) {
        doc.clearDayTimes();
        for (int i = 0; i + 1 < periods.size(); i += 2)
            doc.m_dayTimes.append(new TLDayTime(unsigned(periods.at(i) * 60), unsigned(periods.at(i + 1) * 60)));
    };
    TLDocument doc;
    setPeriods(doc);
    addResource(doc, QStringLiteral("Alice"), 0, 50.0);
    // Task time runs from midnight to midnight, so day(8) to day(13) is five whole days, whatever
    // the length of the working day.
    TLTaskInfo *task = ScheduleFixture::addTask(doc, 1, day(8), day(13));
    task->Name = QStringLiteral("Pour");
    task->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    Resource *assignment = task->getResourceByName(QStringLiteral("Alice"));
    QVERIFY(assignment);
    assignment->Percent = 2.0; // two people's worth: the work is twice the duration
    assignment->WorkSecs = task->DurationSecs * 2;
    // Called after the assignment was changed by hand, so that the task's own cost and work are
    // brought in line with it before the export.
    task->updateCostAndWork(&doc);
    chooseAllColumns(doc);
    // Must follow chooseAllColumns, whose choice for the assignment sheet it replaces. Without a
    // units column the import has to divide the work by the duration: 90 h over 5 days of 9 h
    // gives 2.0.
    setSheetTitles(ExcelTitles::s_excelWorkTitles, ExcelTitles::s_projectWorkTitls,
        { QStringLiteral("Task"), QStringLiteral("Resource"), QStringLiteral("Progress"), QStringLiteral("Work") });
    const QString path = m_dir.filePath(QStringLiteral("work.xls"));
    QVERIFY(XLSDataEngine(&doc).exportData(path));
    QString skip;
    const Sheets sheets = readWithXlrd(path, &skip);
    if (skip.isEmpty())
        QCOMPARE(cellUnder(sheets.value(2).second, "Work", 1), work);
    else
        qWarning("%s: the work cell is checked by the import only", qPrintable(skip));

    TLDocument back;
    // The workbook does not carry the working time, so the reading document needs the same
    // periods. On a day of another length, 90 h would come out as other units than 200 %.
    setPeriods(back);
    XLSDataEngine engine(&back);
    ExcelTitles::initImportMapList(&back);
    QVERIFY(engine.initExcelTitles(path));
    QVERIFY(engine.importData(path));
    // Position 0 is asked for only when there is exactly one task; otherwise the null pointer
    // makes the next check fail.
    const TLTaskInfo *read = back.taskCount() == 1 ? back.getTaskInfoAt(0) : nullptr;
    QVERIFY(read);
    QCOMPARE(read->DurationSecs, task->DurationSecs);
    const Resource *readAssignment = read->getResourceByName(QStringLiteral("Alice"));
    QVERIFY(readAssignment);
    QCOMPARE(readAssignment->Percent, 2.0);
    QCOMPARE(readAssignment->WorkSecs, assignment->WorkSecs);
}

// Exports tasks measured in hours below a summary and reads the assignment sheet as one list of
// lines, so that the order of the rows and their number are checked along with their text.
void TestXlsExchange::summaryRowsKeepTheHoursOfTheirTask()
{
    TLDocument doc;
    buildHourTaskUnderSummary(doc);
    chooseAllColumns(doc);
    const QString path = m_dir.filePath(QStringLiteral("hours.xls"));
    QVERIFY(XLSDataEngine(&doc).exportData(path));
    QString skip;
    const Sheets sheets = readWithXlrd(path, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    const auto &work = sheets.value(2).second;
    QStringList rows;
    // value() gives an empty string for a cell that is not there, so the loop ends at the first
    // row without a task name. If the sheet itself is missing, no lines are gathered and the
    // comparison below fails.
    for (int row = 1; !work.value({ row, 0 }).isEmpty(); ++row)
        rows << work.value({ row, 0 }) + QLatin1String(" / ") + work.value({ row, 1 }) + QLatin1Char(' ')
                + work.value({ row, 3 });
    // The summary's rows carry the hours their own tasks give.
    QCOMPARE(
        rows, QStringList({ "Planning / Bob 3 h", "Planning / Alice 8 h", "Brief / Bob 3 h", "Survey / Alice 8 h" }));
}

// A resource on several tasks below a summary: the summary's row carries all of them.
void TestXlsExchange::summaryRowsSumTheirSubTasks()
{
    TLDocument doc;
    buildPhasePlan(doc);
    chooseAllColumns(doc);
    const QString path = m_dir.filePath(QStringLiteral("phase.xls"));
    QVERIFY(XLSDataEngine(&doc).exportData(path));
    QString skip;
    const Sheets sheets = readWithXlrd(path, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    const auto &work = sheets.value(2).second;
    QStringList rows;
    for (int row = 1; !work.value({ row, 0 }).isEmpty(); ++row)
        rows << work.value({ row, 0 }) + QLatin1String(" / ") + work.value({ row, 1 }) + QLatin1Char(' ')
                + work.value({ row, 3 });
    // Phase A adds up the rows of its sub-tasks by resource: Alice 40 h + 32 h = 72 h, Bob 3 h +
    // 32 h = 35 h. Concrete stands on Build alone, so its quantity of 1 is carried up unchanged.
    QCOMPARE(rows,
        QStringList({ "Phase A / Alice 72 h", "Phase A / Bob 35 h", "Phase A / Concrete 1", "Design / Alice 40 h",
            "Review / Bob 3 h", "Build / Alice 32 h", "Build / Bob 32 h", "Build / Concrete 1" }));
}

// The program's own workbook opened again is the plan it wrote: hours stay hours, a
// milestone a milestone, and the summary's progress and cost roll up to what they were.
void TestXlsExchange::ownWorkbookComesBackWhole()
{
    TLDocument doc;
    buildPhasePlan(doc);
    const QStringList written = planState(doc);
    // The summary's progress and cost are pinned to numbers before the export. Comparing only the
    // two states would also pass if both were wrong in the same way.
    QVERIFY2(written.value(0).contains("26.6667 %, cost 5012.5000"), qPrintable(written.value(0)));
    chooseAllColumns(doc);
    const QString path = m_dir.filePath(QStringLiteral("whole.xls"));
    QVERIFY(XLSDataEngine(&doc).exportData(path));

    TLDocument back;
    XLSDataEngine engine(&back);
    ExcelTitles::initImportMapList(&back);
    QVERIFY(engine.initExcelTitles(path));
    QVERIFY(engine.importData(path));
    QCOMPARE(planState(back), written);
    // The dates hold their durations on this working time: nothing to tell.
    QVERIFY(back.takeNotice().isEmpty());
}

// Checks the rules for single cells: a priority out of range, columns without a project column,
// empty dates, and a file name with an accented letter. It reads the file with the import and with
// the Biff8 reader, so it needs no Python.
void TestXlsExchange::exportCellRules()
{
    TLDocument doc;
    buildSample(doc);
    TLTaskInfo *build = doc.getTaskInfoByID(4);
    build->Priority = 12;
    // Only this task gets a baseline start, so that the checks at the end can tell a written date
    // from the empty cell of a task that has none.
    build->BaseStart = day(22);
    TLDocument::s_config.m_isShowSpecificTime = true;
    chooseAllColumns(doc);
    // A column linked to no project column is filled by its own title.
    auto *notes = new ExcelData;
    notes->m_strTitle = QStringLiteral("Notes");
    // -1 stands for a column linked to no project column, so only the title is left to choose the
    // content by.
    notes->m_nPos = -1;
    // After the two insertions the list begins with Notes, null, ID. The null entry takes no
    // column, so ID is expected in column 1 and not in column 2. The sheet then holds a second
    // Notes column further right.
    ExcelTitles::s_excelTaskTitles.prepend(notes);
    ExcelTitles::s_excelTaskTitles.insert(1, nullptr); // a null entry takes no column
    const QString path = m_dir.filePath(QStringLiteral("Caf\u00e9 rules.xls"));
    XLSDataEngine engine(&doc);
    QVERIFY(engine.exportData(path));
    // The workbook is saved under the name asked for: a recomposed name would be another
    // file to the desktop and to every program that opens it by that name.
    QVERIFY(QFile::exists(path));
    // The same visible name spelt with a plain e and a combining accent. The path above uses the
    // single character U+00E9, and the bytes of the two names differ.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Cafe\u0301 rules.xls"))));
    QCOMPARE(build->Priority, 12); // written as 8, kept as it is
    TLDocument back;
    XLSDataEngine reader(&back);
    ExcelTitles::initImportMapList(&back);
    QVERIFY(reader.initExcelTitles(m_dir.filePath(QStringLiteral("Caf\u00e9 rules.xls"))));
    QVERIFY(reader.importData(m_dir.filePath(QStringLiteral("Caf\u00e9 rules.xls"))));
    QCOMPARE(back.taskCount(), doc.taskCount());
    // The change from 12 to 8 happens in the written cell only: the exported document still holds
    // 12, and the document read back gets 8.
    QCOMPARE(back.getTaskInfoAt(3)->Priority, 8);

    Biff8::XlsWorkbook book;
    QVERIFY(book.Load(QFile::encodeName(path).constData()));
    Biff8::XlsWorksheet *sheet = book.GetWorksheet(size_t(0));
    QVERIFY(sheet);
    // Does the work of cellUnder on a Biff8 sheet: finds the first column whose title in row 0
    // matches and gives the text of its cell in `row`.
    auto text = [&](int row, const QString &title) {
        for (int c = 0; c < int(sheet->GetTotalCols()); ++c) {
            if (XLSDataEngine::cellText(sheet->PeekCell(0, size_t(c)), true) == title)
                return XLSDataEngine::cellText(sheet->PeekCell(size_t(row), size_t(c)), true);
        }
        return QStringLiteral("<no column>");
    };
    QCOMPARE(XLSDataEngine::cellText(sheet->PeekCell(4, 0), true), build->Notes);
    QCOMPARE(XLSDataEngine::cellText(sheet->PeekCell(0, 1), true), QStringLiteral("ID"));
    QCOMPARE(text(4, "Priority"), QStringLiteral("Priority8"));
    QCOMPARE(text(4, "Start"), QStringLiteral("2024-01-22 08:00"));
    QCOMPARE(text(4, "Finish"), QStringLiteral("2024-01-26 17:00"));
    QCOMPARE(text(4, "Baseline Start"), QStringLiteral("2024-01-22 08:00"));
    QCOMPARE(text(3, "Baseline Start"), QString());
    QCOMPARE(text(2, "Cost"), QStringLiteral("$2,000"));
}

// The loop runs up to and including MaxDataRows and so makes one assignment more than a sheet may
// hold. They all hang on one task, so it is the assignment sheet that overflows and not the task
// sheet. The export must refuse, name .xlsx in its message and leave no file.
void TestXlsExchange::exportRefusesRowsPastTheSheet()
{
    TLDocument doc;
    TLTaskInfo *task = ScheduleFixture::addTask(doc, 1, day(8), day(9));
    for (int i = 0; i <= XLSDataEngine::MaxDataRows; ++i) {
        auto *assignment = new Resource;
        assignment->Name = QString::number(i);
        task->ResourceList.append(assignment);
    }
    chooseAllColumns(doc);
    const QString path = m_dir.filePath("too-many.xls");
    XLSDataEngine engine(&doc);
    QVERIFY(!engine.exportData(path));
    QVERIFY2(engine.errorString().contains(".xlsx"), qPrintable(engine.errorString()));
    QVERIFY(!QFile::exists(path));
}

// Walks through the ways an export can fail: no document, an empty path, a folder that does not
// exist, and sheet names that clash. One engine is used for all but the first, so it must still be
// able to export after a failure, as the last step shows.
void TestXlsExchange::exportFailures()
{
    TLDocument doc;
    buildSample(doc);
    chooseAllColumns(doc);
    XLSDataEngine none(nullptr);
    QVERIFY(!none.exportData(m_dir.filePath("none.xls")));
    XLSDataEngine engine(&doc);
    QVERIFY(!engine.exportData(QString()));
    QVERIFY(!engine.exportData(m_dir.filePath("missing-folder/out.xls")));
    QVERIFY(!engine.errorString().isEmpty());
    // Two sheets of a workbook may not share a name, so the export has to fail, and it must not
    // leave a half-made file behind.
    XLSXDataBase::s_xmlNameList = QStringList { "Same", "Same", "Other" };
    QVERIFY(!engine.exportData(m_dir.filePath("same.xls")));
    QVERIFY(!QFile::exists(m_dir.filePath("same.xls")));
    // Without sheet names the workbook keeps its three blank sheets.
    XLSXDataBase::s_xmlNameList.clear();
    QVERIFY(engine.exportData(m_dir.filePath("blank.xls")));
    Biff8::XlsWorkbook book;
    QVERIFY(book.Load(QFile::encodeName(m_dir.filePath("blank.xls")).constData()));
    QCOMPARE(book.GetTotalWorkSheets(), size_t(3));
}

QTEST_MAIN(TestXlsExchange)
#include "tst_xlsexchange.moc"
