// The column-mapping dialogs: export rows from the grid's columns, renaming and leaving
// columns out, import matching by title, the swap question, the columns an import needs,
// and the headers of the written files as outside readers see them.
#include "standinwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"

#include "backstage/exceldialog.h"
#include "backstage/officeexport.h"
#include "backstage/worddialog.h"

#include "spreadsheet/xlsxdatabase.h"
#include "wordpdf/worddatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Keeps the order of the list, because the tests compare the order of the written columns as well
// as their names.
QStringList titles(const QList<ExcelData *> &list)
{
    QStringList out;
    for (const ExcelData *d : list)
        out << d->m_strTitle;
    return out;
}

// A cell without an item gives an empty string, so the result has one entry per row and its
// indexes match the table's rows.
QStringList column(QTableWidget *table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

// Returns the first row whose left cell has this title, or -1. The callers use the result without
// testing it, and item(-1, c) is null, so the title asked for has to be in the table.
int rowOf(QTableWidget *table, const QString &title)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0) && table->item(r, 0)->text() == title)
            return r;
    return -1;
}

// An item without a box has no check state stored at all. checkState() would report Unchecked for
// it, the same as for a box that is cleared, so the role itself is asked.
bool hasBox(QTableWidget *table, int row) { return table->item(row, 0)->data(Qt::CheckStateRole).isValid(); }

// The first line of each table of a file, read by the outside library for it.
QString readHeaders(const QString &kind, const QString &path)
{
    // Prints the first row of the first sheet or table as one line joined by '|'. An empty xlsx
    // cell is read as None and printed as nothing, so it does not turn into the word "None".
    static const char *const script = R"(
import sys
kind, path = sys.argv[1], sys.argv[2]
if kind == 'xlsx':
    import openpyxl
    sheet = openpyxl.load_workbook(path).worksheets[0]
    print('|'.join('' if c.value is None else str(c.value) for c in next(sheet.iter_rows(max_row=1))))
elif kind == 'xls':
    import xlrd
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    print('|'.join(str(v) for v in sheet.row_values(0)))
else:
    import docx
    table = docx.Document(path).tables[0]
    print('|'.join(c.text for c in table.rows[0].cells))
)";
    QProcess python;
    // With -c, Python puts "-c" itself in sys.argv[0], so kind and path arrive as arguments 1 and
    // 2. Passed this way, the path needs no quoting inside the script.
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QString::fromLatin1(script), kind, path });
    // On failure Python's own error text is returned in place of the headers, so the comparison in
    // the test fails and shows the reason.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(python.readAllStandardError()));
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Tries the import in a separate process. A missing interpreter gives false just as a missing
// module does, and the caller then skips its test.
bool pythonHas(const char *module)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), QStringLiteral("import %1").arg(QLatin1String(module)) });
    return python.waitForFinished(30000) && python.exitCode() == 0;
}

} // namespace

class TestColumnMapDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportRowsFollowTheGrid();
    void renamingAndLeavingOut();
    void pagesStopAtTheEnds();
    void importMatchesByTitle();
    void choosingATakenColumnAsksFirst();
    void importNeedsTheKeyColumns_data();
    void importNeedsTheKeyColumns();
    void exportedHeadersReadBack_data();
    void exportedHeadersReadBack();
    void withoutWindowTheDialogStaysEmpty();

private:
    // An import dialog over a file whose title row reads `fileTitles`.
    std::unique_ptr<ExcelDialog> importDialog(const QStringList &fileTitles);

    // Declared before the window, which keeps a plain pointer to it: members are destroyed in
    // reverse order, so the window goes first.
    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<StandInWindow> m_window;
};

// Test mode has to be on before the first dialog can ask anything. The vocabulary is filled once
// for all tests, while the document is built anew for each.
void TestColumnMapDialogs::initTestCase()
{
    DialogSeam::setTestMode(true);
    BackstageFixture::fillVocabulary();
}

void TestColumnMapDialogs::init()
{
    DialogSeam::clear();
    // Two tasks, the first with a resource and the second following the first.
    m_doc = ProjectFixture::build(QStringLiteral("Survey | res=Anna\nBuild | after=1\n"));
    // The grid hides Duration and shows Notes.
    m_doc->m_rowColumn->getColumnDataByName(QStringLiteral("Duration"))->IsHide = true;
    m_doc->m_rowColumn->getColumnDataByName(QStringLiteral("Notes"))->IsHide = false;
    m_window = std::make_unique<StandInWindow>();
    m_window->m_doc = m_doc.get();
}

void TestColumnMapDialogs::cleanup()
{
    // A question that no test expected fails here, even when every comparison in the test itself
    // passed.
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
    // The window points at the document, so it is dropped first.
    m_window.reset();
    m_doc.reset();
}

void TestColumnMapDialogs::exportRowsFollowTheGrid()
{
    ExcelDialog dialog(ExcelTitles::Task, m_window.get(), true);
    QTableWidget *table = dialog.table();
    // One row for each column of the grid, hidden ones included, and one more for Predecessors,
    // which is not among them.
    QCOMPARE(table->rowCount(), m_doc->m_rowColumn->m_colDataList.size() + 1);
    QCOMPARE(column(table, 0).last(), QStringLiteral("Predecessors"));
    QCOMPARE(dialog.sheetLabel()->text(), QStringLiteral("Task"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillfern Tavloplan Map Excel"));
    // The fixed columns carry no check box, so the user cannot leave them out of the file.
    for (const char *fixed : { "ID", "Task", "Start", "Finish", "Outline Level", "Predecessors" })
        QVERIFY2(!hasBox(table, rowOf(table, QLatin1String(fixed))), fixed);
    // The check marks start from the grid's visibility: init() hid Duration and showed Notes.
    QCOMPARE(table->item(rowOf(table, QStringLiteral("Duration")), 0)->checkState(), Qt::Unchecked);
    QCOMPARE(table->item(rowOf(table, QStringLiteral("Notes")), 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(rowOf(table, QStringLiteral("Cost")), 0)->checkState(), Qt::Unchecked);
    // What will be written: the shown columns and the fixed ones, Predecessors last.
    QCOMPARE(titles(ExcelTitles::s_excelTaskTitles),
        QStringList({ "ID", "Task", "Start", "Finish", "Progress", "Priority", "Resources", "Notes", "Outline Level",
            "Customize", "Predecessors" }));
    QCOMPARE(table->columnWidth(0), 199);
}

// Edits the task page as a user would and checks that the static list follows at once, without the
// dialog being accepted.
void TestColumnMapDialogs::renamingAndLeavingOut()
{
    ExcelDialog dialog(ExcelTitles::Task, m_window.get(), true);
    QTableWidget *table = dialog.table();
    const int task = rowOf(table, QStringLiteral("Task"));
    dialog.onDoubleClicked(table->item(task, 1));
    // A double click makes the right cell editable, the title in the file; the left one, the
    // project's own name for the column, stays fixed.
    QVERIFY(table->item(task, 1)->flags() & Qt::ItemIsEditable);
    table->item(task, 1)->setText(QStringLiteral("Name of task"));
    QVERIFY(titles(ExcelTitles::s_excelTaskTitles).contains(QStringLiteral("Name of task")));
    dialog.onDoubleClicked(table->item(task, 0));
    QVERIFY(!(table->item(task, 0)->flags() & Qt::ItemIsEditable));

    for (const char *name : { "Progress", "Priority" })
        table->item(rowOf(table, QLatin1String(name)), 0)->setCheckState(Qt::Unchecked);
    // Eleven columns are written at the start; two are unchecked and the renamed one still counts,
    // which leaves nine.
    QCOMPARE(ExcelTitles::s_excelTaskTitles.size(), 9);
    QVERIFY(!titles(ExcelTitles::s_excelTaskTitles).contains(QStringLiteral("Progress")));
    QCOMPARE(table->columnWidth(0), 208);
    QCOMPARE(table->columnWidth(1), 208);

    // Back and forth: check marks return from the grid, the taken row keeps its new title.
    dialog.onNext();
    QCOMPARE(dialog.sheetLabel()->text(), QStringLiteral("Resource"));
    dialog.onPrevious();
    // Progress was unchecked above, but the grid shows it, so the rebuilt page has it checked
    // again.
    QCOMPARE(table->item(rowOf(table, QStringLiteral("Progress")), 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(rowOf(table, QStringLiteral("Task")), 1)->text(), QStringLiteral("Name of task"));
}

void TestColumnMapDialogs::pagesStopAtTheEnds()
{
    ExcelDialog excel(ExcelTitles::Task, m_window.get(), true);
    QVERIFY(!excel.previousButton()->isEnabled());
    excel.onNext();
    excel.onNext();
    QCOMPARE(excel.sheetLabel()->text(), QStringLiteral("Assignments"));
    QVERIFY(!excel.nextButton()->isEnabled());
    QVERIFY(excel.previousButton()->isEnabled());
    // Calling the slot directly goes past the disabled button, so the slot itself has to stop. The
    // pages count from 0, and the third call leaves the type at 2, Assignments.
    excel.onNext();
    QCOMPARE(ExcelTitles::s_nType, 2);

    WordDialog word(WordTitles::Task, m_window.get(), true);
    QCOMPARE(word.windowTitle(), QStringLiteral("Quillfern Tavloplan Map Word"));
    word.onNext();
    // Word has two pages, so Resource is already the last.
    QCOMPARE(word.sheetLabel()->text(), QStringLiteral("Resource"));
    QVERIFY(!word.nextButton()->isEnabled());
}

// The order matters: the project's side is prepared first, then the file's titles, and the dialog
// last, because the tests find the columns already matched when the constructor returns. The false
// makes it an import dialog.
std::unique_ptr<ExcelDialog> TestColumnMapDialogs::importDialog(const QStringList &fileTitles)
{
    ExcelTitles::initImportMapList(m_doc.get());
    BackstageFixture::fillList(ExcelTitles::s_excelTaskTitles, fileTitles);
    return std::make_unique<ExcelDialog>(ExcelTitles::Task, m_window.get(), false);
}

void TestColumnMapDialogs::importMatchesByTitle()
{
    auto dialog = importDialog({ "ID", "Task", "Start", "Finish", "Predecessors", "Remarks" });
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Excel Map Quillfern Tavloplan"));
    QTableWidget *table = dialog->table();
    // In an import the rows are the file's columns and the right cell names the project column
    // matched by title. "Remarks" has no counterpart and stays empty.
    QCOMPARE(column(table, 1), QStringList({ "ID", "Task", "Start", "Finish", "Predecessors", "" }));
    // The match is kept on both sides: a file title's m_nPos is the index of its project column,
    // and the project title's m_nPos is the index in the file, or -1 for none. Start is the third
    // title of the file, so its project title holds 2.
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(1)->m_nPos, ExcelTitles::getPosByTaskTitles(QStringLiteral("Task")));
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(5)->m_nPos, -1);
    QCOMPARE(ExcelTitles::s_projectTaskTitles.at(ExcelTitles::getPosByTaskTitles(QStringLiteral("Start")))->m_nPos, 2);
    dialog->onOk();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

// "Title" matches nothing, so row 4 starts empty. The test gives it the Task column that row 1
// already holds, first answering Cancel and then Ok.
void TestColumnMapDialogs::choosingATakenColumnAsksFirst()
{
    auto dialog = importDialog({ "ID", "Task", "Start", "Finish", "Title" });
    QTableWidget *table = dialog->table();
    // importCoBox is handed a title but no row, so the row is chosen beforehand by the current
    // cell and the click.
    table->setCurrentCell(4, 1);
    dialog->onItemClicked(table->item(4, 1));
    // The dialog is never shown, so isVisible() would be false in any case; isVisibleTo asks
    // whether the box would appear if the table did.
    QVERIFY(dialog->importComboBox()->isVisibleTo(table));

    // The answer must be waiting before the call, which asks its question and goes on with the
    // result. Cancel leaves the mapping as it was.
    DialogSeam::queueButton(QStringLiteral("Cancel"));
    dialog->importCoBox(QStringLiteral("Task"));
    QCOMPARE(column(table, 1), QStringList({ "ID", "Task", "Start", "Finish", "" }));
    // value(0) gives an empty string when no message came, so the check fails cleanly where at(0)
    // would stop the program.
    QVERIFY(DialogSeam::messageTexts().value(0).startsWith(QStringLiteral("Already exists in this map.")));

    DialogSeam::queueButton(QStringLiteral("Ok"));
    dialog->importCoBox(QStringLiteral("Task"));
    // With Ok the column moves: row 1 loses Task and row 4 gains it, so no project column is
    // mapped twice.
    QCOMPARE(column(table, 1), QStringList({ "ID", "", "Start", "Finish", "Task" }));
    const int task = ExcelTitles::getPosByTaskTitles(QStringLiteral("Task"));
    // Three links have to change together: the project's Task now points at file column 4, that
    // column points back, and the former owner, column 1, is set to -1.
    QCOMPARE(ExcelTitles::s_projectTaskTitles.at(task)->m_nPos, 4);
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(4)->m_nPos, task);
    QCOMPARE(ExcelTitles::s_excelTaskTitles.at(1)->m_nPos, -1);

    // A click on a file column's own cell puts the chooser away.
    dialog->onItemClicked(table->item(0, 0));
    QVERIFY(!dialog->importComboBox()->isVisibleTo(table));
}

// A refused row misses a key column because the file calls it something else: "Begins" for Start,
// "Number" for ID.
void TestColumnMapDialogs::importNeedsTheKeyColumns_data()
{
    QTest::addColumn<QStringList>("fileTitles");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("all four") << QStringList({ "ID", "Task", "Start", "Finish" }) << true;
    QTest::newRow("no Start") << QStringList({ "ID", "Task", "Begins", "Finish" }) << false;
    QTest::newRow("no ID") << QStringList({ "Number", "Task", "Start", "Finish" }) << false;
}

void TestColumnMapDialogs::importNeedsTheKeyColumns()
{
    QFETCH(QStringList, fileTitles);
    QFETCH(bool, accepted);
    auto dialog = importDialog(fileTitles);
    dialog->onNext(); // the test reads the task page whatever page is shown
    // The answer is queued for the refused files alone, since an accepted import shows no message
    // to use it up.
    if (!accepted)
        DialogSeam::queueButton(QStringLiteral("Ok"));
    dialog->onOk();
    // A QDialog that was not accepted keeps the result 0, which is Rejected, so a refusal leaves
    // the dialog open and reads as false here.
    QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
    QCOMPARE(DialogSeam::messageTexts(),
        accepted ? QStringList() : QStringList({ "Must map at least ID, Task, Start, Finish columns!" }));
}

// `kind` also serves as the file's extension, and `module` is the Python package that must be
// present to read it.
void TestColumnMapDialogs::exportedHeadersReadBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("module");
    QTest::newRow("xlsx") << "xlsx"
                          << "openpyxl";
    QTest::newRow("xls") << "xls"
                         << "xlrd";
    QTest::newRow("docx") << "docx"
                          << "docx";
}

// Takes a renamed and a left-out column all the way into a file and reads the headers back with a
// library that shares no code with the writer.
void TestColumnMapDialogs::exportedHeadersReadBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, module);
    if (!pythonHas(module.toLatin1().constData()))
        QSKIP("the Python reader for this format is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.") + kind);
    // Both dialogs are handled through their common base, so the same editing steps serve all
    // three formats.
    std::unique_ptr<ColumnMapDialog> dialog;
    if (kind == QLatin1String("docx"))
        dialog = std::make_unique<WordDialog>(WordTitles::Task, m_window.get(), true);
    else
        dialog = std::make_unique<ExcelDialog>(ExcelTitles::Task, m_window.get(), true);
    QTableWidget *table = dialog->table();
    const int task = rowOf(table, QStringLiteral("Task"));
    dialog->onDoubleClicked(table->item(task, 1));
    table->item(task, 1)->setText(QStringLiteral("Name of task"));
    table->item(rowOf(table, QStringLiteral("Priority")), 0)->setCheckState(Qt::Unchecked);
    // The expectation is taken from the table itself: rows without a box are fixed and count, rows
    // with one count when checked, and the right cell gives the title after renaming. "Name of
    // task" is therefore in and Priority is out.
    QStringList expected;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *left = table->item(r, 0);
        if (!left->data(Qt::CheckStateRole).isValid() || left->checkState() == Qt::Checked)
            expected << table->item(r, 1)->text();
    }
    QVERIFY(expected.contains(QStringLiteral("Predecessors")));
    // The writers are not given the dialog; they take the titles from the static lists it has
    // filled. The last argument of writeWorkbook chooses between xlsx and xls.
    const bool written = kind == QLatin1String("docx")
        ? WordDataBase::exportPackage(m_doc.get(), path, false)
        : OfficeExport::writeWorkbook(m_doc.get(), path, kind == QLatin1String("xlsx"));
    QVERIFY(written);
    QCOMPARE(readHeaders(kind, path), expected.join(QLatin1Char('|')));
}

// A plain QWidget is not one of the hosts the dialog draws its document from, so the constructor
// must stop before building the table, and table() stays null.
void TestColumnMapDialogs::withoutWindowTheDialogStaysEmpty()
{
    QWidget plain;
    ExcelDialog dialog(ExcelTitles::Task, &plain, true);
    QVERIFY(!dialog.table());
    QVERIFY(dialog.findChildren<QWidget *>().isEmpty() || !dialog.findChild<QTableWidget *>());
}

QTEST_MAIN(TestColumnMapDialogs)
#include "tst_columnmapdialogs.moc"
