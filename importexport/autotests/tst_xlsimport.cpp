/*
 * Writes small workbooks cell by cell with the Biff8 classes, opens them with XLSDataEngine and
 * checks the tasks, resources and links that come out. writeBook turns nested lists into sheets,
 * and the import method runs the three steps of an open in their order: initImportMapList,
 * initExcelTitles, importData. The tests cover how loosely written cells are understood, how IDs,
 * names and outline levels are put right, and that a damaged file is refused with the document
 * unchanged. The title lists that the steps pass between them are static, so init fills the
 * vocabulary again before each test.
 */
#include "biff/compoundfile.h"
#include "biff/xlscell.h"
#include "biff/xlsworkbook.h"
#include "biff/xlsworksheet.h"
#include "model/tlhyperlink.h"
#include "model/tltaskinfo.h"
#include "outsidetools.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheetfixture.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace SpreadsheetFixture;

namespace {

using Rows = QList<QVariantList>;

// Writes one value by its type: a double or an int becomes a number cell, anything else a text
// cell. An invalid QVariant writes nothing, which is how the tables below leave a cell empty.
void put(Biff8::XlsWorksheet *sheet, int row, int column, const QVariant &value)
{
    if (!value.isValid())
        return;
    Biff8::XlsCell *cell = sheet->Cell(size_t(row), size_t(column));
    if (value.userType() == QMetaType::Double) {
        cell->SetDouble(value.toDouble());
    } else if (value.userType() == QMetaType::Int) {
        cell->SetInteger(value.toInt());
    } else {
        const QString text = value.toString();
        // Copies the text one UTF-16 unit at a time. That is enough for the texts used here,
        // including the Chinese level name, since none of their characters needs a surrogate pair.
        std::wstring wide;
        for (const QChar c : text)
            wide.push_back(wchar_t(c.unicode()));
        cell->SetWString(wide.c_str());
    }
}

// A workbook of up to three sheets, each a title row and data rows.
QString writeBook(const QString &path, const QList<Rows> &sheets)
{
    Biff8::XlsWorkbook book;
    // The sheets are made by number and filled by position, so the caller's order matters: tasks
    // first, then resources, then assignments. Rows may be shorter than the title row, and an
    // empty list leaves a gap in the sheet.
    book.New(int(sheets.size()));
    for (int s = 0; s < sheets.size(); ++s) {
        Biff8::XlsWorksheet *sheet = book.GetWorksheet(size_t(s));
        for (int r = 0; r < sheets[s].size(); ++r) {
            for (int c = 0; c < sheets[s][r].size(); ++c)
                put(sheet, r, c, sheets[s][r][c]);
        }
    }
    // Gives an empty string if the file could not be saved, which the tests check before they
    // import. SaveAs takes a byte string, hence the file system's encoding of the name.
    return book.SaveAs(QFile::encodeName(path).constData()) ? path : QString();
}

} // namespace

class TestXlsImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void digitRules_data();
    void digitRules();
    void serialDates_data();
    void serialDates();
    void messyTaskSheet();
    void timesAndDurations_data();
    void timesAndDurations();
    void idsPastTheRange();
    void titleRowOnly();
    void outlineFromLevels();
    void resourcesAndAssignments();
    void badFilesLeaveTheDocumentAlone_data();
    void badFilesLeaveTheDocumentAlone();
    void oneRecordLengthChanged_data();
    void oneRecordLengthChanged();

private:
    bool import(TLDocument &doc, const QString &path, XLSDataEngine *engineOut = nullptr);
    // One folder for the whole run. Data rows of a test mostly write the same file name again,
    // each replacing the workbook of the row before.
    QTemporaryDir m_dir;
};

void TestXlsImport::init() { fillVocabulary(); }

// Opens a workbook as the program does. importData is not tried when the titles could not be read;
// tests that need both results call the engine themselves. A caller may pass its own engine, which
// must have been made for the same document.
bool TestXlsImport::import(TLDocument &doc, const QString &path, XLSDataEngine *engineOut)
{
    XLSDataEngine local(&doc);
    XLSDataEngine &engine = engineOut ? *engineOut : local;
    // Comes first, because initExcelTitles links the titles found in the file to the project's
    // columns listed here.
    ExcelTitles::initImportMapList(&doc);
    return engine.initExcelTitles(path) && engine.importData(path);
}

void TestXlsImport::digitRules_data()
{
    QTest::addColumn<QString>("priority");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("expectedPriority");
    QTest::addColumn<double>("expectedPercent");
    // The expected priorities are single digits from 0 to 8: "Priority3" gives 3, "10" gives 1,
    // and "9090", which has no digit from 1 to 8, gives 0. Progress is held between 0 and 1:
    // "150%" becomes 1.0 and "-20%" becomes 0.0. Without the percent sign "40" is forty times the
    // whole and is cut to 1.0.
    QTest::newRow("none") << "None"
                          << "150%" << 0 << 1.0;
    QTest::newRow("empty") << ""
                           << "40" << 0 << 1.0;
    QTest::newRow("exported text") << "Priority3"
                                   << "40%" << 3 << 0.4;
    QTest::newRow("nines and zeros") << "9090"
                                     << "0" << 0 << 0.0;
    QTest::newRow("ten reads its one") << "10"
                                       << "-20%" << 1 << 0.0;
    QTest::newRow("text in a number column") << "high"
                                             << "lots" << 0 << 0.0;
}

void TestXlsImport::digitRules()
{
    QFETCH(QString, priority);
    QFETCH(QString, progress);
    QFETCH(int, expectedPriority);
    QFETCH(double, expectedPercent);
    // A workbook with one task, so that a value that cannot be understood shows as a default in
    // that task and not as a lost row.
    const QString path = writeBook(
        m_dir.filePath("digits.xls"), { { { "Task", "Priority", "Progress" }, { "One", priority, progress } } });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    QVERIFY(import(doc, path));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Priority, expectedPriority);
    QCOMPARE(doc.getTaskInfoAt(0)->Percent, expectedPercent);
}

void TestXlsImport::serialDates_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("expected");
    // Serial dates count days, and the fraction is the part of the day: 61.5 is noon. Excel's
    // calendar counts a 29 February 1900 that never was, as day 60, so 61 is the first serial
    // after it, 1 March.
    QTest::newRow("serial 61") << QVariant(61.0) << "1900-03-01 00:00:00";
    QTest::newRow("serial 61.5") << QVariant(61.5) << "1900-03-01 12:00:00";
    QTest::newRow("serial as integer") << QVariant(45299) << "2024-01-08 00:00:00";
    QTest::newRow("default format") << QVariant("2024-01-08") << "2024-01-08 00:00:00";
    // The month is expected first here: 01/09 is 9 January, not 1 September.
    QTest::newRow("other format with time") << QVariant("01/09/2024 13:30") << "2024-01-09 13:30:00";
    QTest::newRow("month name in the locale") << QVariant("10 Jan 2024") << "2024-01-10 00:00:00";
    QTest::newRow("not a date") << QVariant("soon") << "";
}

void TestXlsImport::serialDates()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, expected);
    // A cell that belongs to no sheet is enough, since the two static functions under test work on
    // the cell alone.
    Biff8::XlsCell c;
    if (cell.userType() == QMetaType::Double)
        c.SetDouble(cell.toDouble());
    else if (cell.userType() == QMetaType::Int)
        c.SetInteger(cell.toInt());
    else
        c.SetString(cell.toString().toLatin1().constData());
    // The cell is turned into text first and the date is read from the text. A serial number must
    // therefore survive the step through text, its fraction included.
    const QDateTime date = XLSDataEngine::dateFromCellText(XLSDataEngine::cellText(&c, true));
    // A text that is no date is expected to give an invalid QDateTime, which is turned into the
    // empty string of the data row.
    QCOMPARE(date.isValid() ? date.toString("yyyy-MM-dd HH:mm:ss") : QString(), expected);
}

void TestXlsImport::messyTaskSheet()
{
    using ScheduleFixture::text;
    // Longer than the 8224 bytes of data a BIFF8 record may hold, even at one byte a character, so
    // the note has to be split over records when written and joined again when read.
    const QString longNote(9000, QLatin1Char('n'));
    const QString path = writeBook(m_dir.filePath("messy.xls"),
        { {
            // Another order than the grid's, optional columns missing, one unknown.
            { "Finish", "Notes", "Task", "Colour", "Start", "ID", "Baseline Start", "Predecessors" },
            { "2024-01-12", longNote, "Alpha", "red", "2024-01-08", 1.0, "never", QVariant() },
            {},
            { "2024-01-10", QVariant(), "Beta", QVariant(), "2024-01-10", "seven", QVariant(), "1; 9; 3; 0; x" },
            { QVariant(), QVariant(), "Alpha", QVariant(), "someday", 1, 45299.0, QVariant(1.0) },
        } });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    // Text where a date or a number belongs must not fail the import: the row is still read, with
    // a default for that cell.
    QVERIFY(import(doc, path));
    // The empty row makes no task.
    QCOMPARE(doc.taskCount(), 3);
    const TLTaskInfo *alpha = doc.getTaskInfoAt(0);
    const TLTaskInfo *beta = doc.getTaskInfoAt(1);
    const TLTaskInfo *again = doc.getTaskInfoAt(2);
    QCOMPARE(alpha->Notes, longNote);
    QCOMPARE(text(alpha->Start), QStringLiteral("2024-01-08 00:00:00"));
    // The finish date is the last day of the task, so 12 January in the file is the midnight that
    // begins the 13th in task time.
    QCOMPARE(text(alpha->Finish), QStringLiteral("2024-01-13 00:00:00"));
    // "never" is no date; 0 stands for a baseline that is not set.
    QCOMPARE(alpha->BaseStart, 0u);
    // Start not before finish: one day long.
    QCOMPARE(beta->Finish - beta->Start, 86400u);
    // Text in the ID column gives the next free ID; a repeated ID and name are made unique.
    QCOMPARE(beta->ID, 2u);
    QCOMPARE(again->ID, 3u);
    QVERIFY(again->Name != alpha->Name);
    QVERIFY(again->Name.startsWith("Alpha"));
    // The cell holds the number 45299, so a date column takes a serial number as well as text.
    QCOMPARE(text(again->BaseStart), QStringLiteral("2024-01-08 00:00:00"));
    // Tags name rows: 1 is Alpha, 3 is the third task; 9, 0 and text are no rows.
    QCOMPARE(beta->Predecessors, (QList<unsigned int> { 1, 3 }));
    // The link is kept at both ends: Beta lists Alpha among its predecessors, and Alpha lists
    // Beta, ID 2, among its dependents.
    QVERIFY(alpha->Depends.contains(2));
    // A link to itself is dropped.
    QCOMPARE(again->Predecessors, (QList<unsigned int> { 1 }));
    // The grid shows the file's known columns in the file's order, the rest hidden.
    QCOMPARE(doc.m_rowColumn->getColumnDataByColumn(0)->Key, QStringLiteral("Finish"));
    QCOMPARE(doc.m_rowColumn->getColumnDataByColumn(1)->Key, QStringLiteral("Notes"));
    QCOMPARE(doc.m_rowColumn->getColumnDataByColumn(2)->Key, QStringLiteral("Task"));
    // Eight titles are in the file; without the unknown Colour and without Predecessors, six are
    // left.
    QCOMPARE(doc.m_rowColumn->columnCount(), 6); // the predecessors column is no grid column
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), 3);
}

// A start and finish with their times of day, as this program writes them, span the task
// in the unit its Duration names; dates alone, as other programs write them, open as whole
// days whatever the Duration says. A Duration of 0 is a milestone either way.
void TestXlsImport::timesAndDurations_data()
{
    // The first row traced: from 08:00 to 11:00 is 3 of the 9 hours between 08:00 and 17:00, a
    // third. A third of the 24 hours of task time is 8 hours, so the expected finish is 08:00 on
    // the same date, and the duration is still 3 in hours.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("expectedStart");
    QTest::addColumn<QString>("expectedFinish");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("milestone");
    QTest::addColumn<double>("durationValue");
    // The working day of 08:00 to 17:00 fills the whole day of task time; a finish at 11:00
    // is kept as the grid keeps one typed there, at its third.
    QTest::newRow("hours with times") << "2024-01-08 08:00"
                                      << "2024-01-08 11:00"
                                      << "3 h"
                                      << "2024-01-08 00:00:00"
                                      << "2024-01-08 08:00:00" << int(TLTaskInfo::Hour) << false << 3.0;
    // 17:00 ends the working day and so becomes the midnight after it: 9 January 17:00 is 10
    // January 00:00, two whole days after the start.
    QTest::newRow("days with times") << "2024-01-08 08:00"
                                     << "2024-01-09 17:00"
                                     << "2 d"
                                     << "2024-01-08 00:00:00"
                                     << "2024-01-10 00:00:00" << int(TLTaskInfo::Day) << false << 2.0;
    QTest::newRow("dates alone: whole days, as before")
        << "2024-01-08"
        << "2024-01-08"
        << "3 h"
        << "2024-01-08 00:00:00"
        << "2024-01-09 00:00:00" << int(TLTaskInfo::Day) << false << 1.0;
    // A milestone's finish is kept one second after its start, so the finish still lies later than
    // the start while the duration shown is 0.
    QTest::newRow("milestone with times") << "2024-01-10 08:00"
                                          << "2024-01-10 08:00"
                                          << "0 d"
                                          << "2024-01-10 00:00:00"
                                          << "2024-01-10 00:00:01" << int(TLTaskInfo::Day) << true << 0.0;
    QTest::newRow("milestone of dates alone") << "2024-01-10"
                                              << "2024-01-10"
                                              << "0"
                                              << "2024-01-10 00:00:00"
                                              << "2024-01-10 00:00:01" << int(TLTaskInfo::Day) << true << 0.0;
    // An unreadable Duration is passed over and the dates decide: 10 and 11 January, both counted,
    // make two days and end at midnight of the 12th.
    QTest::newRow("a Duration that is no number") << "2024-01-10"
                                                  << "2024-01-11"
                                                  << "soon"
                                                  << "2024-01-10 00:00:00"
                                                  << "2024-01-12 00:00:00" << int(TLTaskInfo::Day) << false << 2.0;
}

void TestXlsImport::timesAndDurations()
{
    QFETCH(QString, start);
    QFETCH(QString, finish);
    QFETCH(QString, duration);
    QFETCH(QString, expectedStart);
    QFETCH(QString, expectedFinish);
    QFETCH(int, unit);
    QFETCH(bool, milestone);
    QFETCH(double, durationValue);
    const QString path = writeBook(m_dir.filePath("times.xls"),
        { { { "Task", "Start", "Finish", "Duration" }, { "One", start, finish, duration } } });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    QVERIFY(import(doc, path));
    QCOMPARE(doc.taskCount(), 1);
    const TLTaskInfo *task = doc.getTaskInfoAt(0);
    QCOMPARE(ScheduleFixture::text(task->Start), expectedStart);
    QCOMPARE(ScheduleFixture::text(task->Finish), expectedFinish);
    QCOMPARE(int(task->DurationUnits), unit);
    QCOMPARE(task->Milestone, milestone);
    // The value is counted in the task's own unit, checked just above: 3.0 with the unit Hour is
    // three hours, 2.0 with Day is two days.
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, task), durationValue);
}

// IDs past the range the program counts new IDs in are given free ones, and rows without an
// ID never wrap to 0 or to a taken ID; the predecessors, named by row, follow. Before, the
// row after a row with ID 4294967294 took 4294967295 and the next one 0.
void TestXlsImport::idsPastTheRange()
{
    // Alpha's ID is above the range, and Beta's is the highest one allowed. Gamma and Delta have
    // none, and simply counting on from Beta would leave the range. The large IDs are given as
    // doubles because they do not all fit into an int.
    const QString path = writeBook(m_dir.filePath("ids.xls"),
        { {
            { "ID", "Task", "Start", "Finish", "Predecessors" },
            { 4294967294.0, "Alpha", "2024-01-08", "2024-01-09", QVariant() },
            { double(TLTaskInfo::MaxID), "Beta", "2024-01-08", "2024-01-09", QVariant() },
            { QVariant(), "Gamma", "2024-01-08", "2024-01-09", QVariant() },
            { QVariant(), "Delta", "2024-01-10", "2024-01-11", "1" },
        } });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    QVERIFY(import(doc, path));
    QCOMPARE(doc.taskCount(), 4);
    // A set drops duplicates, so a size of four after the loop proves that the four IDs differ.
    QSet<unsigned int> ids;
    for (const TLTaskInfo *t : doc.taskList()) {
        QVERIFY2(t->ID != 0 && t->ID <= TLTaskInfo::MaxID, qPrintable(QString::number(t->ID)));
        ids.insert(t->ID);
    }
    QCOMPARE(ids.size(), 4);
    QCOMPARE(doc.getTaskInfoAt(1)->ID, TLTaskInfo::MaxID);
    // Delta names row 1 and not an ID, so the link must point to the ID Alpha was given in place
    // of the one in the file.
    QCOMPARE(doc.getTaskInfoAt(3)->Predecessors, QList<unsigned int> { doc.getTaskInfoAt(0)->ID });
}

void TestXlsImport::titleRowOnly()
{
    const QString path = writeBook(m_dir.filePath("titles.xls"), { { { "ID", "Task", "Start" } } });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    // The document starts with a task, which must be gone afterwards: a readable sheet without
    // data rows is a valid, empty plan and replaces what was there, unlike the damaged files
    // further down.
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9));
    XLSDataEngine engine(&doc);
    QVERIFY(import(doc, path, &engine));
    QCOMPARE(doc.taskCount(), 0);
    // The titles were read and linked to the project's columns.
    QCOMPARE(ExcelTitles::s_excelTaskTitles.size(), 3);
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(2)->m_nPos, ExcelTitles::getPosByTaskTitles("Start"));
}

void TestXlsImport::outlineFromLevels()
{
    // The level may be written in English, in Chinese or as a bare number, and the three are mixed
    // here. Rows without an ID are numbered in order, so A is 1, B is 2 and so on, which the
    // parent numbers below rely on.
    const QString path = writeBook(m_dir.filePath("outline.xls"),
        { {
            { "Task", "Outline Level" },
            { "A", "The task of 1" },
            { "B", "The task of 2" },
            { "C", "2级任务" },
            { "D", "The task of 3" },
            { "E", "1" },
            { "F", "The task of 3" },
            { "G", QVariant() },
        } });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    QVERIFY(import(doc, path));
    QCOMPARE(doc.taskCount(), 7);
    // Each task becomes its name, its level, "<" and its parent's ID: "D3<3" is D on level 3 below
    // task 3, which is C. An ID of 0 means no parent. G, with no level in the file, is expected at
    // the top.
    QStringList outline;
    for (const TLTaskInfo *task : doc.taskList())
        outline << QStringLiteral("%1%2<%3").arg(task->Name).arg(task->Level).arg(task->ParentID);
    // C goes to the nearest level-1 task above it; F, whose level skips one, becomes top level.
    QCOMPARE(outline.join(' '), QStringLiteral("A1<0 B2<1 C2<1 D3<3 E1<0 F1<0 G1<0"));
    QCOMPARE(doc.getTaskInfoAt(0)->Childs, (QList<unsigned int> { 2, 3 }));
    QCOMPARE(doc.getTaskInfoAt(0)->Font.weight(), int(QFont::Bold));
}

void TestXlsImport::resourcesAndAssignments()
{
    // The sheets stand in the order tasks, resources, assignments. The second resource has no name
    // and the third repeats the first one's, so both need a name made up for them.
    const QString path = writeBook(m_dir.filePath("resources.xls"),
        {
            { { "Task", "Start", "Finish" }, { "Pour", "2024-01-08", "2024-01-09" },
                { "Set", "2024-01-10", "2024-01-11" } },
            {
                { "Name", "Type", "Standard Rate", "Max Units", "OverWork" },
                { "Alice", "Work", "$50/h", "50%", "x" },
                { "", "Work", "12", 1.0 },
                { "Alice", "Material", "$3/t", "100" },
            },
            {
                { "Resource", "Task", "Work", "Unit" },
                { "Alice", "Pour", "480 min", "100%" },
                { "Resource2", "Set", "8 h", "100%" },
            },
        });
    QVERIFY(!path.isEmpty());
    TLDocument doc;
    QVERIFY(import(doc, path));
    const QVector<ResourceInfo *> &rows = doc.m_resourceInfo->m_resources;
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0]->CostUnit, ResourceInfoData::getCostUnitIndex("/h"));
    QCOMPARE(rows[0]->Unit, 0.5);
    // The made-up name counts the resource's row, the second. The assignment sheet uses that name,
    // so the resources must have been read and named before the assignments.
    QCOMPARE(rows[1]->Name, QStringLiteral("Resource2"));
    // -1 marks a rate without a unit: "12" has nothing after the number, where "$50/h" has "/h".
    QCOMPARE(rows[1]->CostUnit, -1);
    QVERIFY(rows[2]->Name != QStringLiteral("Alice"));
    QCOMPARE(rows[2]->Type, 1);
    // The resource column stands left of the task column: each row's resource goes to
    // the task of the row before, and the first row's to none.
    const TLTaskInfo *pour = doc.getTaskInfoAt(0);
    const TLTaskInfo *set = doc.getTaskInfoAt(1);
    QCOMPARE(pour->ResourceList.size(), 1);
    QCOMPARE(pour->ResourceList.at(0)->Name, QStringLiteral("Resource2"));
    QCOMPARE(set->ResourceList.size(), 0);
    // 8 hours on a one-day task of 8 working hours: 100 %.
    QCOMPARE(pour->ResourceList.at(0)->Percent, 1.0);
}

void TestXlsImport::badFilesLeaveTheDocumentAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not a workbook") << "text";
    QTest::newRow("damaged record stream") << "damaged";
    QTest::newRow("cut short") << "truncated";
}

// Each kind of bad file is tried on a document that holds a task. Opening it must fail, give a
// message and leave the document's XML as it was.
void TestXlsImport::badFilesLeaveTheDocumentAlone()
{
    QFETCH(QString, kind);
    const QString good = writeBook(
        m_dir.filePath("good.xls"), { { { "Task", "Start" }, { "One", "2024-01-08" }, { "Two", "2024-01-09" } } });
    QVERIFY(!good.isEmpty());
    const QString path = m_dir.filePath("bad-" + kind + ".xls");
    // "missing" writes nothing afterwards, so the path must not exist at this point.
    QFile::remove(path);
    if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID,Task\n1,One\n");
    } else if (kind != "missing") {
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        if (kind == "truncated") {
            // A compound file begins with a header of 512 bytes, so 700 bytes keep the header and
            // only part of the sector after it.
            bytes.truncate(700);
        } else {
            // Every record length in the stream's first sector overstated.
            const int stream = bytes.indexOf(QByteArray::fromHex("0908100000060500"));
            // The file's own header comes before the streams, so a match cannot lie at 0, and -1
            // would mean that the pattern was not found.
            QVERIFY(stream > 0);
            // Begins at the low length byte of the first record, just after its two-byte code, and
            // overwrites every seventh byte up to 512 bytes from there. The lengths it hits send
            // the reader to wrong places.
            for (int i = stream + 2; i < stream + 512; i += 7)
                bytes[i] = char(0xff);
        }
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    TLDocument doc;
    // The task gives the document something to lose, and the XML taken on the next line is what it
    // is compared with at the end.
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9))->Name = "Kept";
    const QByteArray before = doc.documentXml();
    XLSDataEngine engine(&doc);
    ExcelTitles::initImportMapList(&doc);
    // Both steps are called whatever the first one gives, unlike in import, so importData must
    // refuse the file by itself too.
    const bool titles = engine.initExcelTitles(path);
    const bool imported = engine.importData(path);
    QVERIFY(!imported);
    QVERIFY(!titles);
    QVERIFY(!engine.errorString().isEmpty());
    QCOMPARE(doc.documentXml(), before);
}

void TestXlsImport::oneRecordLengthChanged_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("occurrence"); // among the records of that code in the stream
    // Counted from 0. For the code 0x0809 the workbook's own start is 0 and the sheets follow, so
    // 3 is the third sheet, the assignments. Adding 256 to a length changes only its high byte.
    QTest::addColumn<int>("change"); // to the record's length
    QTest::newRow("a task name's cell a byte longer") << 0x00FD << 12 << 1;
    QTest::newRow("a row of the task sheet a byte shorter") << 0x0208 << 3 << -1;
    QTest::newRow("the assignment sheet's start 256 bytes longer") << 0x0809 << 3 << 256;
    QTest::newRow("a cell format a byte shorter") << 0x00E0 << 5 << -1;
    QTest::newRow("a style a byte shorter") << 0x0293 << 0 << -1;
}

// One byte of one record's length changed in the program's own workbook: the records after
// it are read out of step. The open refused nothing, and took one task, or none, or the tasks
// without their assignments; it says the file is damaged now, as xlrd finds it.
void TestXlsImport::oneRecordLengthChanged()
{
    QFETCH(int, code);
    QFETCH(int, occurrence);
    QFETCH(int, change);
    TLDocument plan;
    buildPhasePlan(plan);
    // Two more tasks bring the plan to eight, the count expected below from the undamaged file.
    ScheduleFixture::addTask(plan, 7, ScheduleFixture::day(29), ScheduleFixture::day(30))->Name = "Seven";
    ScheduleFixture::addTask(plan, 8, ScheduleFixture::day(30), ScheduleFixture::day(31))->Name = "Eight";
    chooseAllColumns(plan);
    const QString path = m_dir.filePath(QStringLiteral("damaged-%1-%2.xls").arg(code, 0, 16).arg(occurrence));
    QVERIFY(XLSDataEngine(&plan).exportData(path));
    {
        // The undamaged workbook must open first. Otherwise the refusal at the end could come from
        // something other than the changed length.
        TLDocument whole;
        QVERIFY(import(whole, path));
        QCOMPARE(whole.taskCount(), 8);
    }
    {
        OleStorage::CompoundFile file;
        QVERIFY(file.Open(QFile::encodeName(path).constData()));
        std::vector<char> stream;
        QCOMPARE(file.ReadFile("Workbook", stream), 1);
        size_t at = 0;
        int seen = 0;
        bool changed = false;
        // Walks the records of the stream. Each has a header of four bytes, code and then length,
        // both with the low byte first, followed by as many bytes of data as the length says. The
        // loop needs a whole header to go on.
        while (at + 4 <= stream.size() && !changed) {
            const int recordCode = quint8(stream[at]) | (quint8(stream[at + 1]) << 8);
            const int length = quint8(stream[at + 2]) | (quint8(stream[at + 3]) << 8);
            // `seen` goes up only for records of the code looked for, because the right side is
            // not evaluated for the others. Occurrence 3 is thus the fourth match.
            if (recordCode == code && seen++ == occurrence) {
                stream[at + 2] = char((length + change) & 0xFF);
                stream[at + 3] = char(((length + change) >> 8) & 0xFF);
                changed = true;
            }
            // Steps by the length read before the change. The data itself is not touched, so the
            // stream keeps its size.
            at += 4 + size_t(length);
        }
        // If the workbook held fewer records of that code than asked for, nothing would have been
        // changed and the checks below would be run on a whole file.
        QVERIFY(changed);
        QCOMPARE(file.WriteFile("Workbook", stream, stream.size()), 1);
        // Closed before the file is opened again by xlrd and by the engine, so that both read the
        // changed stream.
        QVERIFY(file.Close());
    }
    const QString python = OutsideTools::pythonWith(QStringLiteral("xlrd"));
    if (!python.isEmpty()) {
        // xlrd refuses the file, or reads less than the 9, 4 and 9 rows of the whole one.
        const QString out = OutsideTools::runPython(python,
            QStringLiteral("import sys, xlrd\n"
                           "try:\n"
                           "    print(sum(s.nrows for s in xlrd.open_workbook(sys.argv[1]).sheets()))\n"
                           "except Exception:\n"
                           "    print('refused')\n"),
            { path });
        // 9 + 4 + 9 rows make 22, title rows included, so a smaller sum shows that xlrd lost rows
        // too.
        QVERIFY2(out.trimmed() == QLatin1String("refused") || out.trimmed().toInt() < 22, qPrintable(out));
    }

    TLDocument doc;
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9))->Name = "Kept";
    const QByteArray before = doc.documentXml();
    XLSDataEngine engine(&doc);
    ExcelTitles::initImportMapList(&doc);
    // The damage must be found while the titles are read, before any data is taken, and the
    // message must say so. importData is then called all the same, and must refuse without
    // touching the document.
    QVERIFY(!engine.initExcelTitles(path));
    QVERIFY2(engine.errorString().contains(QLatin1String("damaged")), qPrintable(engine.errorString()));
    QVERIFY(!engine.importData(path));
    QCOMPARE(doc.documentXml(), before);
}

QTEST_MAIN(TestXlsImport)
#include "tst_xlsimport.moc"
