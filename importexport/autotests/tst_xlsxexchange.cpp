/*
 * Exercises the .xlsx export and import of XLSXDataEngine through real packages. In most tests a
 * plan built in a TLDocument is exported as a folder of parts and zipped into a workbook, which is
 * then read by openpyxl or imported into a second, empty document for comparison. Other workbooks
 * come from openpyxl itself or from hand-written XML, to bring in forms the exporter need not
 * produce and packages the import must refuse. Title reading fills static lists in ExcelTitles,
 * and the configuration is static too, so the tests share state beyond the document in hand.
 * Checks that depend on Python or xmllint are skipped where these are not installed.
 */
#include "document/taskedits.h"
#include "model/tltaskcollection.h"
#include "outsidetools.h"
#include "spreadsheet/xlsxdataengine.h"
#include "spreadsheetfixture.h"
#include "tlzip.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using namespace SpreadsheetFixture;

namespace {

// Every sheet as openpyxl reads it: name, then rows of cell texts.
const char kDump[] = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in book.worksheets:
    rows = [[None if v is None else str(v) for v in row] for row in ws.iter_rows(values_only=True)]
    out.append({"name": ws.title, "rows": rows})
print(json.dumps(out))
)";

// A workbook written by openpyxl: sheets in another order, typed and inline cells,
// a date with a date style, gaps between cells, an empty sheet.
const char kWrite[] = R"(
import sys, datetime, openpyxl
book = openpyxl.Workbook()
empty = book.active
empty.title = "Spare"
res = book.create_sheet("Resource", 0)
res.append(["ID", "Name", "Max Units"])
res.append([1, "Alice", "100%"])
tasks = book.create_sheet("Task", 0)
tasks["A1"] = "ID"; tasks["B1"] = "Task"; tasks["D1"] = "Start"; tasks["E1"] = "Finish"
tasks["A2"] = 7; tasks["B2"] = "Typed"; tasks["D2"] = datetime.datetime(2024, 1, 8); tasks["E2"] = datetime.datetime(2024, 1, 10)
tasks["A4"] = 9; tasks["B4"] = "After a gap"
book.save(sys.argv[1])
)";

// Lists the files of a folder and its subfolders with their paths. QDir::Hidden matters on Unix,
// where a part such as _rels/.rels begins with a dot and would otherwise be passed over.
QStringList partsOf(const QString &folder)
{
    QStringList parts;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        parts << it.next();
    return parts;
}

} // namespace

// Qt Test runs the private slots as tests, calls init() before each one and before each row of its
// data, and takes the rows from the slot of the same name ending in _data. The helpers below the
// slots are not run as tests because they are plain private methods.
class TestXlsxExchange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exportIsValidAndReadable();
    void roundTrip();
    void begunTasksKeepTheirDates();
    void summaryRowsKeepTheHoursOfTheirTask();
    void summaryRowsSumTheirSubTasks();
    void ownWorkbookComesBackWhole();
    void importsOpenpyxlWorkbook();
    void summaryProgressOverWorkingTime();
    void importsInlineStringsAndTypes();
    void refusesDamagedPackages_data();
    void refusesDamagedPackages();
    void workbookPartInADeclaredEncoding_data();
    void workbookPartInADeclaredEncoding();
    void formatCodes_data();
    void formatCodes();

private:
    QString exportSample(TLDocument &doc);
    // Helpers that build a workbook answer with an empty path on failure, so a caller checks the
    // path before it reads anything from it.
    QString packFolder(const QString &folder, const QString &name);
    QString package(const QMap<QString, QByteArray> &parts, const QString &name);
    // Lives as long as the test object, so workbooks of different tests lie side by side here. A
    // new test needs a file name of its own.
    QTemporaryDir m_dir;
};

// The configuration is static and survives from one test to the next, so it is set again before
// each test rather than once.
void TestXlsxExchange::init()
{
    TLDocument::s_config.m_isShowSpecificTime = false;
    fillVocabulary();
}

QString TestXlsxExchange::packFolder(const QString &folder, const QString &name)
{
    const QString path = m_dir.filePath(name);
    return TLZip::zip(path, QDir(folder)) ? path : QString();
}

// Fills the caller's document as well as writing it, so the caller can compare the import with the
// same plan. The folder of parts goes away on return, which is early enough because the archive is
// already packed into m_dir by then.
QString TestXlsxExchange::exportSample(TLDocument &doc)
{
    buildSample(doc);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    XLSXDataEngine engine(&doc);
    if (!engine.exportData(parts.path()))
        return QString();
    return packFolder(parts.path(), QStringLiteral("sample.xlsx"));
}

// Builds a workbook from hand-written parts. The keys are paths inside the package, such as
// xl/worksheets/first.xml, and nothing is added to what the map holds, so a test decides exactly
// which parts exist.
QString TestXlsxExchange::package(const QMap<QString, QByteArray> &parts, const QString &name)
{
    QTemporaryDir folder;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        const QString path = folder.filePath(it.key());
        // Opening a file for writing does not create its folders, so the path down to the part is
        // made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The file is closed, and its buffer written out, when it leaves scope at the end of this
        // pass, so the parts are complete on disk before packing begins.
        file.write(it.value());
    }
    return packFolder(folder.path(), name);
}

void TestXlsxExchange::exportIsValidAndReadable()
{
    TLDocument doc;
    buildSample(doc);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    XLSXDataEngine engine(&doc);
    QVERIFY(engine.exportData(parts.path()));
    const QStringList files = partsOf(parts.path());
    QVERIFY(files.size() >= 10);
    // The check for well-formed XML is an extra: without xmllint the test goes on to the next
    // step. The tool reads one part at a time, and --noout keeps it from printing the document, so
    // a failure names the part together with the parser's message.
    if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        for (const QString &file : files) {
            QProcess lint;
            lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), file });
            QVERIFY(lint.waitForFinished(20000));
            QVERIFY2(lint.exitCode() == 0, qPrintable(file + QString::fromUtf8(lint.readAllStandardError())));
        }
    }
    const QString path = packFolder(parts.path(), QStringLiteral("valid.xlsx"));
    QVERIFY(!path.isEmpty());

    const QString python = OutsideTools::pythonWith(QStringLiteral("openpyxl"));
    // The skip stands after the export, the XML check and the packing, so those still count on a
    // machine without openpyxl.
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(kDump), { path }, &errors);
    QVERIFY2(!out.isEmpty(), qPrintable(errors));
    const QJsonArray sheets = QJsonDocument::fromJson(out.toUtf8()).array();
    QCOMPARE(sheets.size(), 3);
    QCOMPARE(sheets[0].toObject()["name"].toString(), QStringLiteral("Task"));
    QCOMPARE(sheets[2].toObject()["name"].toString(), QStringLiteral("Assignments"));
    const QJsonArray taskRows = sheets[0].toObject()["rows"].toArray();
    // One title row comes before the tasks, so the task at position n is in row n + 1: row 3 below
    // is the third task, whose name has a comma in it.
    QCOMPARE(taskRows.size(), doc.taskCount() + 1);
    QCOMPARE(taskRows[0].toArray()[1].toString(), QStringLiteral("Task"));
    QCOMPARE(taskRows[1].toArray()[1].toString(), QStringLiteral("Design"));
    QCOMPARE(taskRows[3].toArray()[1].toString(), QStringLiteral("Review, final"));
    QCOMPARE(taskRows[1].toArray()[2].toString(), QStringLiteral("2024-01-08 08:00"));
    const QJsonArray resources = sheets[1].toObject()["rows"].toArray();
    // The title row and three resources; row 2 is therefore the second resource.
    QCOMPARE(resources.size(), 4);
    QCOMPARE(resources[2].toArray()[1].toString(), QStringLiteral("Bob"));
}

void TestXlsxExchange::roundTrip()
{
    TLDocument doc;
    const QString path = exportSample(doc);
    QVERIFY(!path.isEmpty());
    TLDocument back;
    XLSXDataEngine engine(&back);
    // Reading the titles fills the static lists of ExcelTitles, which is why the count below is
    // asked of the class and not of the engine.
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    QCOMPARE(ExcelTitles::s_excelResourceTitles.size(), 11);
    QVERIFY2(engine.importData(path), qPrintable(engine.errorString()));
    QCOMPARE(back.taskCount(), doc.taskCount());
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *a = doc.getTaskInfoAt(pos);
        const TLTaskInfo *b = back.getTaskInfoAt(pos);
        QCOMPARE(b->Name, a->Name);
        QCOMPARE(b->Level, a->Level);
        // Dates are compared as the text the fixture makes of them, so a failure prints both in
        // readable form.
        QCOMPARE(ScheduleFixture::text(b->Start), ScheduleFixture::text(a->Start));
        QCOMPARE(ScheduleFixture::text(b->Finish), ScheduleFixture::text(a->Finish));
        // Only the number of links is compared here, not which tasks they lead to or their kind.
        QCOMPARE(b->Predecessors.size(), a->Predecessors.size());
        QCOMPARE(b->Priority, a->Priority);
        QCOMPARE(b->Percent, a->Percent);
        QCOMPARE(b->Notes, a->Notes);
        // The sizes must agree before the loop, which takes the entries of both lists by the same
        // index.
        QCOMPARE(b->ResourceList.size(), a->ResourceList.size());
        for (int i = 0; i < a->ResourceList.size(); ++i)
            QCOMPARE(b->ResourceList.at(i)->Percent, a->ResourceList.at(i)->Percent);
    }
    QCOMPARE(back.m_resourceInfo->m_resources.size(), doc.m_resourceInfo->m_resources.size());
    QCOMPARE(back.m_resourceInfo->m_resources.at(1)->Group, QStringLiteral("Crew"));
}

// A workbook is a file from elsewhere: a task it shows begun keeps its dates even where its
// link would not allow them, and the unbegun one beside it follows the link.
void TestXlsxExchange::begunTasksKeepTheirDates()
{
    using namespace ScheduleFixture;
    // Three tasks of the same dates, 8 to 10, with both b and c linked behind a. The link asks for
    // a start on the 10th, and the only difference between b and c is the progress set on b.
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *b = addTask(doc, 2, day(8), day(10));
    TLTaskInfo *c = addTask(doc, 3, day(8), day(10));
    link(a, b);
    link(a, c);
    b->setPercent(0.5);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    QVERIFY(XLSXDataEngine(&doc).exportData(parts.path()));
    const QString path = packFolder(parts.path(), QStringLiteral("begun.xlsx"));
    QVERIFY(!path.isEmpty());

    TLDocument back;
    XLSXDataEngine engine(&back);
    // Imported without a call to initExcelTitles() first, unlike the round trip above.
    QVERIFY2(engine.importData(path), qPrintable(engine.errorString()));
    QCOMPARE(back.taskCount(), 3);
    QCOMPARE(back.getTaskInfoAt(1)->Predecessors.size(), 1);
    // The second task is the begun one: its link came in, as the line above shows, yet its start
    // stays on the 8th.
    QCOMPARE(text(back.getTaskInfoAt(1)->Start), text(day(8)));
    QCOMPARE(back.getTaskInfoAt(1)->Percent, 0.5);
    // The unbegun task starts where the first one ends and keeps its length, so 8 to 10 becomes 10
    // to 12.
    QCOMPARE(text(back.getTaskInfoAt(2)->Start), text(day(10)));
    QCOMPARE(text(back.getTaskInfoAt(2)->Finish), text(day(12)));
}

void TestXlsxExchange::summaryRowsKeepTheHoursOfTheirTask()
{
    TLDocument doc;
    buildHourTaskUnderSummary(doc);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    QVERIFY(XLSXDataEngine(&doc).exportData(parts.path()));
    const QString path = packFolder(parts.path(), QStringLiteral("hours.xlsx"));
    QVERIFY(!path.isEmpty());
    const QString python = OutsideTools::pythonWith(QStringLiteral("openpyxl"));
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(kDump), { path }, &errors);
    QVERIFY2(!out.isEmpty(), qPrintable(errors));
    // The third sheet, at index 2, holds the assignments. Of its columns the test reads the first,
    // second and fourth: task, resource and amount of work.
    const QJsonArray rows = QJsonDocument::fromJson(out.toUtf8()).array().at(2).toObject()["rows"].toArray();
    QStringList work;
    // Starts at 1 to leave out the titles. The rows are gathered in sheet order and compared as a
    // list, so a change in their order fails the test as much as a wrong figure.
    for (int row = 1; row < rows.size(); ++row) {
        const QJsonArray cells = rows.at(row).toArray();
        work << cells.at(0).toString() + QLatin1String(" / ") + cells.at(1).toString() + QLatin1Char(' ')
                + cells.at(3).toString();
    }
    // The summary's rows carry the hours their own tasks give.
    QCOMPARE(
        work, QStringList({ "Planning / Bob 3 h", "Planning / Alice 8 h", "Brief / Bob 3 h", "Survey / Alice 8 h" }));
}

// A resource on several tasks below a summary: the summary's row carries all of them.
void TestXlsxExchange::summaryRowsSumTheirSubTasks()
{
    TLDocument doc;
    // Reads the same sheet in the same way as the test above, with resources that return on more
    // than one sub-task.
    buildPhasePlan(doc);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    QVERIFY(XLSXDataEngine(&doc).exportData(parts.path()));
    const QString path = packFolder(parts.path(), QStringLiteral("phase.xlsx"));
    QVERIFY(!path.isEmpty());
    const QString python = OutsideTools::pythonWith(QStringLiteral("openpyxl"));
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(kDump), { path }, &errors);
    QVERIFY2(!out.isEmpty(), qPrintable(errors));
    const QJsonArray rows = QJsonDocument::fromJson(out.toUtf8()).array().at(2).toObject()["rows"].toArray();
    QStringList work;
    for (int row = 1; row < rows.size(); ++row) {
        const QJsonArray cells = rows.at(row).toArray();
        work << cells.at(0).toString() + QLatin1String(" / ") + cells.at(1).toString() + QLatin1Char(' ')
                + cells.at(3).toString();
    }
    // Alice's 72 h are the 40 h of Design and the 32 h of Build; Bob's 35 h are 3 h of Review and
    // 32 h of Build. Concrete is on one task only, and its amount is carried up as 1, without a
    // unit of hours.
    QCOMPARE(work,
        QStringList({ "Phase A / Alice 72 h", "Phase A / Bob 35 h", "Phase A / Concrete 1", "Design / Alice 40 h",
            "Review / Bob 3 h", "Build / Alice 32 h", "Build / Bob 32 h", "Build / Concrete 1" }));
}

// The program's own workbook opened again is the plan it wrote: hours stay hours, a
// milestone a milestone, and the summary's progress and cost roll up to what they were.
void TestXlsxExchange::ownWorkbookComesBackWhole()
{
    TLDocument doc;
    buildPhasePlan(doc);
    // The state is taken before the export, so the comparison at the end also shows any change the
    // export itself made to the plan.
    const QStringList written = planState(doc);
    // Fixes the summary's figures as numbers. Without this, two states that were wrong in the same
    // way would still compare equal. value(0) gives an empty text for an empty list, so that case
    // fails here with a message instead of stopping the program.
    QVERIFY2(written.value(0).contains("26.6667 %, cost 5012.5000"), qPrintable(written.value(0)));
    chooseAllColumns(doc);
    QTemporaryDir parts;
    QVERIFY(XLSXDataEngine(&doc).exportData(parts.path()));
    const QString path = packFolder(parts.path(), QStringLiteral("whole.xlsx"));
    QVERIFY(!path.isEmpty());

    TLDocument back;
    XLSXDataEngine engine(&back);
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    QVERIFY2(engine.importData(path), qPrintable(engine.errorString()));
    QCOMPARE(planState(back), written);
    // The dates hold their durations on this working time: nothing to tell.
    QVERIFY(back.takeNotice().isEmpty());
}

void TestXlsxExchange::importsOpenpyxlWorkbook()
{
    const QString python = OutsideTools::pythonWith(QStringLiteral("openpyxl"));
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    const QString path = m_dir.filePath(QStringLiteral("openpyxl.xlsx"));
    QString errors;
    // The script prints nothing when it succeeds, so its output says nothing of the result; the
    // existence of the workbook is tested instead.
    OutsideTools::runPython(python, QString::fromUtf8(kWrite), { path }, &errors);
    QVERIFY2(QFileInfo::exists(path), qPrintable(errors));
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    // The gap at column C keeps the later titles at their own columns.
    QCOMPARE(ExcelTitles::s_excelTaskTitles.size(), 5);
    // The titles stand in columns A, B, D and E. The empty C takes a place in the list, which
    // makes five entries and puts Start at index 3.
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(3)->m_strTitle, QStringLiteral("Start"));
    QVERIFY2(engine.importData(path), qPrintable(engine.errorString()));
    // Rows 2 and 4 are filled and row 3 is blank: the gap neither ends the table nor becomes a
    // task.
    QCOMPARE(doc.taskCount(), 2);
    const TLTaskInfo *typed = doc.getTaskInfoAt(0);
    QCOMPARE(typed->ID, 7u);
    QCOMPARE(typed->Name, QStringLiteral("Typed"));
    // The cell holds a date at midnight, and only the ten characters of the date are compared, so
    // the test does not settle which hour the import gives the start.
    QCOMPARE(ScheduleFixture::text(typed->Start).left(10), QStringLiteral("2024-01-08"));
    QCOMPARE(doc.getTaskInfoAt(1)->Name, QStringLiteral("After a gap"));
    // The workbook's sheets are in the order Task, Resource, Spare, and Spare is empty: it adds
    // nothing to the one resource.
    QCOMPARE(doc.m_resourceInfo->m_resources.size(), 1);
    QCOMPARE(doc.m_resourceInfo->m_resources.at(0)->Name, QStringLiteral("Alice"));
}

void TestXlsxExchange::summaryProgressOverWorkingTime()
{
    // S { 2 d done, 5 d half done, 3 h not begun }: the sheet carries the summary's
    // progress over the working time of its sub-tasks, 4.5 of 7.375 days, not 4.5 of 10
    // figures of mixed units.
    const QString python = OutsideTools::pythonWith(QStringLiteral("openpyxl"));
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    using ScheduleFixture::day;
    TLDocument doc;
    doc.m_autoZoom = false;
    // The first task becomes the summary of the three that follow, which are added with level 1.
    ScheduleFixture::addTask(doc, 1, day(8), day(13));
    ScheduleFixture::addTask(doc, 2, day(8), day(10), 1)->Percent = 1.0;
    ScheduleFixture::addTask(doc, 3, day(8), day(13), 1)->Percent = 0.5;
    TLTaskInfo *hours = ScheduleFixture::addTask(doc, 4, day(8), day(9), 1);
    // The unit is set before the duration, so that the 3.0 given below means hours; the check
    // after it confirms that the value reads back as 3 in that unit.
    hours->DurationUnits = TLTaskInfo::Hour;
    doc.rescheduleAll();
    QVERIFY(TLTaskEdits::setDuration(&doc, hours, 3.0) != 0);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, hours), 3.0);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    XLSXDataEngine engine(&doc);
    QVERIFY(engine.exportData(parts.path()));
    const QString path = packFolder(parts.path(), QStringLiteral("progress.xlsx"));
    QVERIFY(!path.isEmpty());

    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(kDump), { path }, &errors);
    QVERIFY2(!out.isEmpty(), qPrintable(errors));
    const QJsonArray rows = QJsonDocument::fromJson(out.toUtf8()).array()[0].toObject()["rows"].toArray();
    QCOMPARE(rows.size(), 5);
    const QJsonArray titles = rows[0].toArray();
    // The column is found by its title, so the test does not depend on where the export places it;
    // -1 remains if no title matches.
    int column = -1;
    for (int i = 0; i < titles.size(); ++i) {
        if (titles[i].toString() == QLatin1String("Progress"))
            column = i;
    }
    QVERIFY(column >= 0);
    // Done work is 2 × 1.0 + 5 × 0.5 = 4.5 days, and 3 h of an 8-hour day are 0.375, so the total
    // is 7.375 days and 4.5 / 7.375 = 0.610, shown as 61%. Counting the 3 hours as 3 days would
    // give 45%.
    QCOMPARE(rows[1].toArray()[column].toString(), QStringLiteral("61%"));
}

void TestXlsxExchange::importsInlineStringsAndTypes()
{
    // The ids run against the order of the sheets: Task has the id b, which leads to first.xml,
    // and Resource has a, which leads to second.xml. Taking sheets by position among the
    // relationships would swap them. One target is relative to xl/ and the other starts at the
    // package root, so both forms must resolve.
    const QByteArray rels
        = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="a" Type="x" Target="worksheets/second.xml"/><Relationship Id="b" Type="x" Target="/xl/worksheets/first.xml"/></Relationships>)";
    const QByteArray book
        = R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Task" sheetId="2" r:id="b"/><sheet name="Resource" sheetId="1" r:id="a"/></sheets></workbook>)";
    // The title in B1 is split into two formatted runs, "Ta" and "sk", which must be joined to be
    // recognised as Task. Row 5 follows row 2 directly, has no ID cell, takes its name from the
    // text result of a formula, and has an error value in a column without a title.
    const QByteArray first
        = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>ID</t></is></c><c r="B1" t="inlineStr"><is><r><t>Ta</t></r><r><t>sk</t></r></is></c></row>
<row r="2"><c r="A2"><v>3</v></c><c r="B2" t="inlineStr"><is><t>Inline</t></is></c></row>
<row r="5"><c r="B5" t="str"><v>Formula text</v></c><c r="C5" t="e"><v>#DIV/0!</v></c></row></sheetData></worksheet>)";
    const QByteArray second
        = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";
    // The package has just these four parts. It has no shared strings and no styles, and its
    // workbook names neither, so the import must do without them.
    const QString path = package({ { "xl/workbook.xml", book }, { "xl/_rels/workbook.xml.rels", rels },
                                     { "xl/worksheets/first.xml", first }, { "xl/worksheets/second.xml", second } },
        QStringLiteral("inline.xlsx"));
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    QCOMPARE(ExcelTitles::s_excelTaskTitles.size(), 2);
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(1)->m_strTitle, QStringLiteral("Task"));
    QVERIFY2(engine.importData(path), qPrintable(engine.errorString()));
    // Two tasks, from rows 2 and 5: the error cell in C5 does not make the import fail.
    QCOMPARE(doc.taskCount(), 2);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Inline"));
    QCOMPARE(doc.getTaskInfoAt(0)->ID, 3u);
    QCOMPARE(doc.getTaskInfoAt(1)->Name, QStringLiteral("Formula text"));
}

void TestXlsxExchange::refusesDamagedPackages_data()
{
    // Each kind is a key that the test below turns into a package; one it does not name there
    // falls to the last branch, which points at the sheet with the entities.
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a zip") << "notzip";
    QTest::newRow("no workbook part") << "noworkbook";
    QTest::newRow("entity declarations") << "entities";
    QTest::newRow("part outside the package") << "escape";
    QTest::newRow("sheet missing") << "nosheet";
}

void TestXlsxExchange::refusesDamagedPackages()
{
    QFETCH(QString, kind);
    const QByteArray rels
        = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="a" Type="x" Target="TARGET"/></Relationships>)";
    const QByteArray book
        = R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Task" sheetId="1" r:id="a"/></sheets></workbook>)";
    // The entity b stands for eight times a, which is ten letters, so the cell would expand to 80
    // characters. That is small enough to do no harm if expanded: the test is about the
    // declarations being refused, not about time or memory.
    const QByteArray bomb
        = R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&b;</t></is></c></row></sheetData></worksheet>)";
    QString path;
    if (kind == "notzip") {
        path = m_dir.filePath(QStringLiteral("notzip.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Begins with the two letters that open a zip archive, so a look at those alone would take
        // it for one.
        file.write("PK this is not an archive");
    } else if (kind == "noworkbook") {
        path = package({ { "xl/worksheets/sheet1.xml", bomb } }, kind + ".xlsx");
    } else {
        // Targets are resolved from xl/, so one step up reaches the package root and the three
        // steps here lead above it. The kind nosheet stays inside but names a part that is not
        // packed.
        QByteArray target = kind == "escape" ? "../../../outside.xml"
            : kind == "nosheet"              ? "worksheets/none.xml"
                                             : "worksheets/sheet1.xml";
        path = package(
            { { "xl/workbook.xml", book }, { "xl/_rels/workbook.xml.rels", QByteArray(rels).replace("TARGET", target) },
                { "xl/worksheets/sheet1.xml", bomb } },
            kind + ".xlsx");
    }
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    // A task already in the project, so that the checks at the end can tell a refused import from
    // one that cleared or replaced the plan first.
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9))->Name = QStringLiteral("Kept");
    XLSXDataEngine engine(&doc);
    // The data is asked for before the titles, so importData() has to refuse the package by itself
    // and not because an earlier step failed.
    QVERIFY(!engine.importData(path));
    QVERIFY(!engine.errorString().isEmpty());
    QVERIFY(!engine.initExcelTitles(path));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Kept"));
}

void TestXlsxExchange::workbookPartInADeclaredEncoding_data()
{
    // Besides the codec, a row gives the number of attribute definitions to write into the
    // document type, where 0 means no document type at all, and whether the titles are expected to
    // be read.
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("definitions");
    QTest::addColumn<bool>("read");
    // In EBCDIC no markup keeps its ASCII byte: the measures saw one long text and the
    // parser, switched at the declaration, read the subset in quadratic time (45 s).
    for (const char *codec : { "IBM037", "IBM500", "IBM1140" }) {
        QTest::addRow("%s, a subset of 100,000", codec) << QByteArray(codec) << 100000 << false;
        // The same encoding without a document type is refused as well, which shows that the
        // encoding alone is reason enough.
        QTest::addRow("%s, no subset", codec) << QByteArray(codec) << 0 << false;
    }
    // The counterpart that must be read: in this encoding the markup has the same bytes as in
    // ASCII, so declaring an encoding is not in itself a reason to refuse.
    QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << 0 << true;
}

void TestXlsxExchange::workbookPartInADeclaredEncoding()
{
    QFETCH(QByteArray, codec);
    QFETCH(int, definitions);
    QFETCH(bool, read);
    const QByteArray rels
        = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="a" Type="x" Target="worksheets/sheet1.xml"/></Relationships>)";
    // Collects all that follows the XML declaration, which is kept apart because the two are
    // encoded differently.
    QString rest;
    if (definitions > 0) {
        rest = QStringLiteral("<!DOCTYPE workbook [<!ATTLIST workbook");
        // Declares the attributes a0, a1 and so on for one element, up to a99999 in the large
        // rows.
        for (int i = 0; i < definitions; ++i)
            rest += QStringLiteral(" a%1 ID #IMPLIED").arg(i);
        rest += QStringLiteral(">]>");
    }
    rest += QStringLiteral(
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Task" sheetId="1" r:id="a"/></sheets></workbook>)");
    // The declaration stays in ASCII and only the rest goes through the codec. A parser can
    // therefore read the name of the encoding and would switch to it for the remaining bytes.
    const QByteArray book
        = "<?xml version=\"1.0\" encoding=\"" + codec + "\"?>" + QTextCodec::codecForName(codec)->fromUnicode(rest);
    const QByteArray sheet
        = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Task</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>Alpha</t></is></c></row></sheetData></worksheet>)";
    const QString path = package(
        { { "xl/workbook.xml", book }, { "xl/_rels/workbook.xml.rels", rels }, { "xl/worksheets/sheet1.xml", sheet } },
        QStringLiteral("declared.xlsx"));
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    QCOMPARE(engine.initExcelTitles(path), read);
    // A readable encoding is followed no further than the titles; the data is not imported in that
    // row.
    if (read)
        return;
    // The reason must name the encoding, so that a refusal for some other cause does not pass.
    QVERIFY2(engine.errorString().contains(QLatin1String(codec)), qPrintable(engine.errorString()));
    QVERIFY(!engine.importData(path));
    QCOMPARE(doc.taskCount(), 0);
}

void TestXlsxExchange::formatCodes_data()
{
    // The codes use m for both months and minutes, while Qt's date patterns write M for the month
    // and m for the minute. The rows fix how each m is told apart: beside years or days it is a
    // month, after hours a minute, and a lone mm counts as minutes.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("y/m/d") << "yyyy/m/d"
                           << "yyyy/M/d";
    QTest::newRow("full") << "yyyy-mm-dd hh:mm:ss"
                          << "yyyy-MM-dd hh:mm:ss";
    QTest::newRow("short") << "m/d/yy h:mm"
                           << "M/d/yy h:mm";
    QTest::newRow("month name") << "d-mmm-yy"
                                << "d-MMM-yy";
    // The tag in square brackets is dropped and the rest is converted as usual.
    QTest::newRow("locale tag") << "[$-F800]dddd, mmmm dd, yyyy"
                                << "dddd, MMMM dd, yyyy";
    QTest::newRow("am/pm") << "h:mm:ss AM/PM"
                           << "h:mm:ss ap";
    // The part from the semicolon on, which formats text, does not reach the pattern.
    QTest::newRow("text marker") << "yyyy/m/d;@"
                                 << "yyyy/M/d";
    QTest::newRow("minutes alone") << "mm"
                                   << "mm";
    // An empty pattern is the answer for a code that describes no date.
    QTest::newRow("no date") << "0.00%"
                             << "";
}

void TestXlsxExchange::formatCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, pattern);
    // The conversion is static and needs neither an engine nor a document.
    QCOMPARE(XLSXDataEngine::parseFormatType(code), pattern);
}

// The class is declared in a .cpp file, so the code moc generates for it has to be included here,
// after the declaration.
QTEST_MAIN(TestXlsxExchange)
#include "tst_xlsxexchange.moc"
