/*
 * Drives the task grid the way a user does, with clicks, keys, menus and clipboard, and checks the
 * document behind it. A test builds its own GridHarness from a short text outline, selects rows or
 * sets a current cell, runs a grid command and compares row names, selection and recorded undo
 * steps. Where a step must be reversible, a snapshot taken before the command goes to
 * undoRedoRoundTrip with the expected undo name, so the snapshot has to come first. The round trip
 * leaves the command applied, and later parts of some tests build on that. Dialog answers and the
 * text edit guard are static state shared by the tests, so they are reset before each one.
 */
#include "gridharness.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "model/resourceinfodata.h"
#include "model/tltaskcollection.h"
#include "testsupport/tlprojectgenerator.h"
#include "tlversion.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

using namespace ViewDriver;

namespace {
// Rows: 0 Plan, 1 Design, 2 Build, 3 Wire, 4 Loose, 5 Gate, 6 Last.
const char *const plan = "Plan\n"
                         "  Design | days=3\n"
                         "  Build | days=2\n"
                         "    Wire | days=1\n"
                         "Loose | start=2024-01-15 | res=Anna\n"
                         "Gate | milestone\n"
                         "Last | res=Ben\n";

// An empty list means that nothing was recorded, which is how the tests check a command that had
// nothing to do.
QStringList undoNames(const TLDocument *doc) { return doc->m_actionManager.undoActionNames(); }

// Walks the visible rows, so tasks inside a collapsed summary are missing: the plan with Plan
// collapsed gives Plan, Loose, Gate, Last.
QStringList rowNames(const TLDocument *doc)
{
    QStringList names;
    for (int row = 0; row < doc->visibleRowCount(); ++row)
        names.append(doc->getTaskInfoByRow(row)->Name);
    return names;
}

// The first click has no modifier and so starts a new selection; the later ones hold Ctrl and add
// to it. The clicks go to column 0, the ID column, so that no name editor opens. An empty list
// clicks nothing and leaves the old selection standing.
void select(GridHarness &h, const QList<int> &rows)
{
    for (int i = 0; i < rows.size(); ++i)
        click(h.viewport(), h.cell(rows.at(i), 0), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}
} // namespace

// The row, outline, link and milestone commands, the keys, the menus and the clipboard:
// each command one undo step that undo reverses exactly.
class TestGridCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, before the first test, and init and cleanup around each
    // test function, or around each data row where a function has a table.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs these by name: the _data slot fills a table first, then the slot without the
    // suffix runs once per row of it. Renaming one without the other breaks the pair.
    void rowCommands_data();
    void rowCommands();
    void defaultNames_data();
    void defaultNames();
    void subTaskWithoutCurrentRow();
    void removeLastRowMovesToNewLast();
    void moveUpOfFirstRowRecordsNothing();
    void moveUpOfSummaryWithItsSubTaskRecordsNothing();
    void indentUnderMilestone();
    void linkChainsSelection();
    void linkSkipsRefused();
    void linkOneRowRecordsNothing();
    void unlinkEitherDirection();
    void milestoneToggles();
    void expandCollapse();
    void expandCollapseAll();
    void keyMap_data();
    void keyMap();
    void navigationWraps_data();
    void navigationWraps();
    void ctrlHomeAndEndGoToTheEnds();
    void pageKeysLayNothingOut_data();
    void pageKeysLayNothingOut();
    void tabNeverAddsSubTask();
    void clipboard();
    void refusedPasteSaysWhy();
    void resourceToggles();
    void hideColumn();
};

void TestGridCommands::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    // A fixed locale keeps text formed with it from following the machine's settings;
    // refusedPasteSaysWhy expects a number grouped with a comma.
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Has to be on before a test reaches a dialog or menu, since the tests queue their answers in
    // advance and nobody is there to click.
    DialogSeam::setTestMode(true);
}

// Both are static and outlive a GridHarness. A failed QCOMPARE returns from its test at once, so
// queued answers or a raised guard could otherwise leak into the next test.
void TestGridCommands::init()
{
    DialogSeam::clear();
    GtTreeView::s_textEditGuard = 0;
}

// Runs after each test, so anything the dialog seam still lists as unanswered fails that test even
// when its own checks passed.
void TestGridCommands::cleanup() { QCOMPARE(DialogSeam::unanswered(), QStringList()); }

// The numbers in selected are rows before the command; currentRow and selectedAfter are rows after
// it, when the same number may stand for another task.
void TestGridCommands::rowCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("undoName");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QList<int>>("selectedAfter");
    const QString n = QStringLiteral("New Task");
    // The new task goes to the end whichever row is selected: with Build at row 2 selected, it
    // still lands at row 7.
    QTest::newRow("add") << "add" << QList<int> { 2 } << "Add"
                         << QStringList { "Plan", "Design", "Build", "Wire", "Loose", "Gate", "Last", "Task1" } << 7
                         << QList<int> { 7 };
    // The new task takes the selected row's place, so Loose moves from row 4 to row 5.
    QTest::newRow("insert") << "insert" << QList<int> { 4 } << "Insert"
                            << QStringList { "Plan", "Design", "Build", "Wire", "Task1", "Loose", "Gate", "Last" } << 4
                            << QList<int> { 4 };
    // The new task goes below the selected row, at 5, where insert would put it at 4. Both
    // commands record their step as Insert.
    QTest::newRow("sub-task") << "sub" << QList<int> { 4 } << "Insert"
                              << QStringList { "Plan", "Design", "Build", "Wire", "Loose", "Task1", "Gate", "Last" }
                              << 5 << QList<int> { 5 };
    // Rows 6, 4 and 1 must go in that order for the numbers to stay right. From the top, removing
    // row 1 would shift Loose to row 3, and row 4 would then be Gate. Four rows remain, so the
    // current row ends on the last one, 3.
    QTest::newRow("remove bottom up") << "remove" << QList<int> { 1, 4, 6 } << "Delete"
                                      << QStringList { "Plan", "Build", "Wire", "Gate" } << 3 << QList<int> { 3 };
    // Indent and outdent leave the order of the names as it was, so this list cannot show their
    // effect; rowCommands checks the parent of the moved task as well.
    QTest::newRow("indent") << "indent" << QList<int> { 4 } << "Indent"
                            << QStringList { "Plan", "Design", "Build", "Wire", "Loose", "Gate", "Last" } << 4
                            << QList<int> { 4 };
    QTest::newRow("outdent") << "outdent" << QList<int> { 2 } << "Outdent"
                             << QStringList { "Plan", "Design", "Build", "Wire", "Loose", "Gate", "Last" } << 2
                             << QList<int> { 2 };
    // Gate and Last pass Loose as a block and keep their order. The selection follows them from
    // rows 5 and 6 to rows 4 and 5, and the upper one becomes current.
    QTest::newRow("move up") << "up" << QList<int> { 5, 6 } << "Move Up"
                             << QStringList { "Plan", "Design", "Build", "Wire", "Gate", "Last", "Loose" } << 4
                             << QList<int> { 4, 5 };
    // Moving down has to start with the lowest row. Taking row 4 first would swap Loose with Gate,
    // and row 5, by then Loose again, with Last, giving Gate, Last, Loose instead of Last, Loose,
    // Gate.
    QTest::newRow("move down") << "down" << QList<int> { 4, 5 } << "Move Down"
                               << QStringList { "Plan", "Design", "Build", "Wire", "Last", "Loose", "Gate" } << 5
                               << QList<int> { 5, 6 };
    Q_UNUSED(n)
}

// Runs one command of the table on a fresh plan, then checks the rows, the selection, the modified
// mark, the single undo step and the round trip. The sub-task row goes on to look at the column
// width, the indent and outdent rows at the new parent.
void TestGridCommands::rowCommands()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, selected);
    QFETCH(QString, undoName);
    QFETCH(QStringList, rows);
    QFETCH(int, currentRow);
    QFETCH(QList<int>, selectedAfter);
    GridHarness h(QString::fromLatin1(plan));
    // A wide grid gives a new sub-task's outline more room, outside the step; a narrow one
    // keeps the widths, so that the whole document compares.
    const double taskWidth = h.grid->columnWidth(1);
    if (command == QStringLiteral("sub"))
        h.grid->resize(300, 420);
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    select(h, selected);
    // Checked before the command, so that a wrong result further down cannot come from clicks that
    // missed their rows.
    QCOMPARE(h.grid->selectedRows(), selected);
    using Slot = void (GtTreeView::*)();
    // The table's word picks the member function to call. For a word that is not in the map,
    // value() returns a null member pointer, and calling through it is undefined, so a new command
    // in the table needs its entry here.
    const QMap<QString, Slot> commands = { { "add", &GtTreeView::addTask }, { "insert", &GtTreeView::insertTask },
        { "sub", &GtTreeView::addSubTask }, { "remove", &GtTreeView::removeTask },
        { "indent", &GtTreeView::indentTask }, { "outdent", &GtTreeView::outdentTask }, { "up", &GtTreeView::moveUp },
        { "down", &GtTreeView::moveDown } };
    (h.grid.get()->*commands.value(command))();
    QCOMPARE(rowNames(h.doc()), rows);
    QCOMPARE(h.grid->currentRow(), currentRow);
    QCOMPARE(h.grid->selectedRows(), selectedAfter);
    QVERIFY(h.doc()->m_modified);
    // One step however many rows were selected: removing rows 1, 4 and 6 is a single Delete.
    QCOMPARE(undoNames(h.doc()).size(), 1);
    QVERIFY(h.undoRedoRoundTrip(before, undoName));
    QCOMPARE(h.grid->columnWidth(1), taskWidth);
    if (command == QStringLiteral("sub")) {
        // With room to spare, a further sub-task widens the name column by 11. Undo takes the task
        // away but leaves the width, so the widening is not part of the undo step.
        h.grid->resize(1200, 420);
        h.grid->addSubTask();
        QCOMPARE(h.grid->columnWidth(1), taskWidth + 11);
        h.doc()->m_actionManager.undo();
        QCOMPARE(h.grid->columnWidth(1), taskWidth + 11);
    }
    // IDs count the plan's tasks from 1, so the task at row 4, Loose, has ID 5. Its new parent is
    // Plan, the task before it on its own level, and not Wire, which stands directly above it.
    if (command == QStringLiteral("indent"))
        QCOMPARE(h.doc()->getTaskInfoByID(5)->ParentID, 1u);
    // A ParentID of 0 means the top level: Build, ID 3, has left Plan.
    if (command == QStringLiteral("outdent"))
        QCOMPARE(h.doc()->getTaskInfoByID(3)->ParentID, 0u);
}

void TestGridCommands::defaultNames_data()
{
    // Steps on the rows One, Two: add, insert:<row>, sub:<row>, remove:<row>,
    // rename:<row>:<name>, undo, redo. A new task takes "Task1" when no task has that name,
    // else the first free number from 2, whatever the number of tasks.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("adds count up") << "add add add" << QStringList { "One", "Two", "Task1", "Task2", "Task3" };
    // The adds fill rows 2, 3 and 4 with Task1, Task2 and Task3. Renaming row 3 frees Task2, which
    // the last add takes although Task3 exists already.
    QTest::newRow("a renamed task's number is free")
        << "add add add rename:3:Design add" << QStringList { "One", "Two", "Task1", "Design", "Task3", "Task2" };
    QTest::newRow("the first name is free again")
        << "add add rename:2:Alpha add" << QStringList { "One", "Two", "Alpha", "Task2", "Task1" };
    QTest::newRow("a removed task's number is free")
        << "add add add remove:3 add" << QStringList { "One", "Two", "Task1", "Task3", "Task2" };
    QTest::newRow("undo of an add frees its number")
        << "add add undo add" << QStringList { "One", "Two", "Task1", "Task2" };
    QTest::newRow("redo of an add takes it again")
        << "add add undo redo add" << QStringList { "One", "Two", "Task1", "Task2", "Task3" };
    // Removing row 2 frees Task1 and the next add takes it. The first undo drops that new task and
    // the second restores the old Task1, so the numbers 1 to 3 are in use and the last add gets
    // Task4.
    QTest::newRow("undo of a remove takes the number back")
        << "add add add remove:2 add undo undo add" << QStringList { "One", "Two", "Task1", "Task2", "Task3", "Task4" };
    QTest::newRow("a typed default name is skipped")
        << "add rename:2:Task2 add add" << QStringList { "One", "Two", "Task2", "Task1", "Task3" };
    // Row 3, first Task2, becomes Task5. The four adds then take 2, 3 and 4, and skip 5 for 6.
    QTest::newRow("numbers past the count")
        << "add add rename:3:Task5 add add add add"
        << QStringList { "One", "Two", "Task1", "Task5", "Task2", "Task3", "Task4", "Task6" };
    // The add puts Task1 at the end, insert:0 puts Task2 at the top, and sub:0 puts Task3 right
    // below it.
    QTest::newRow("insert and sub-task count on")
        << "add insert:0 sub:0" << QStringList { "Task2", "Task3", "One", "Two", "Task1" };
}

// Plays the steps of the table in order on one grid, so each new name depends on what the steps
// before it left behind.
void TestGridCommands::defaultNames()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, names);
    GridHarness h(QStringLiteral("One\nTwo\n"));
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QStringList parts = step.split(QLatin1Char(':'));
        // A step without a row, such as add, yields an empty part and so 0; its branch does not
        // read the number.
        const int row = parts.value(1).toInt();
        if (parts.first() == QLatin1String("add")) {
            h.grid->addTask();
        } else if (parts.first() == QLatin1String("insert")) {
            select(h, { row });
            h.grid->insertTask();
        } else if (parts.first() == QLatin1String("sub")) {
            select(h, { row });
            h.grid->addSubTask();
        } else if (parts.first() == QLatin1String("remove")) {
            select(h, { row });
            h.grid->removeTask();
        } else if (parts.first() == QLatin1String("rename")) {
            // Typed into the cell: a letter opens its editor, Return commits.
            const QString name = parts.value(2);
            h.grid->updataItem(row, h.column(GridColumnKind::Task), false);
            // The grid gets a key press whose text is the name's first letter. The key code stays
            // A for every name, because the text is what reaches the editor. The rest is typed
            // into the editor which that press opened.
            ViewDriver::key(h.grid.get(), Qt::Key_A, Qt::NoModifier, name.left(1));
            QTest::keyClicks(h.grid->textEdit(), name.mid(1));
            QTest::keyClick(h.grid->textEdit(), Qt::Key_Return);
            // Checked here so that a rename that did not take fails at its own step and not as a
            // wrong number later.
            QCOMPARE(h.doc()->getTaskInfoByRow(row)->Name, name);
        } else if (parts.first() == QLatin1String("undo")) {
            h.doc()->m_actionManager.undo();
        } else if (parts.first() == QLatin1String("redo")) {
            h.doc()->m_actionManager.redo();
        } else {
            // A misspelled step fails the test; skipping it would leave the names wrong with no
            // hint why.
            QFAIL(qPrintable(step));
        }
    }
    QCOMPARE(rowNames(h.doc()), names);
}

// Nothing is clicked before the command. It falls back on the first row: Task1 becomes a child of
// One and the current cell is its name, row 1, column 1.
void TestGridCommands::subTaskWithoutCurrentRow()
{
    GridHarness h(QStringLiteral("One\nTwo\n"));
    h.grid->addSubTask();
    QCOMPARE(rowNames(h.doc()), QStringList({ "One", "Task1", "Two" }));
    QCOMPARE(h.doc()->getTaskInfoByRow(1)->ParentID, 1u);
    QCOMPARE(h.grid->currentRow(), 1);
    QCOMPARE(h.grid->currentColumn(), 1);
}

void TestGridCommands::removeLastRowMovesToNewLast()
{
    GridHarness h(QString::fromLatin1(plan));
    select(h, { 6 });
    h.grid->removeTask();
    // Row 6 is gone, so the current row and the selection fall back to 5, the new last row.
    QCOMPARE(h.grid->currentRow(), 5);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 5 }));

    // Without a current row nothing happens, even with rows selected.
    h.grid->clearInterface();
    h.grid->removeTask();
    QCOMPARE(h.doc()->visibleRowCount(), 6);
    // The one step belongs to the first removal; the second call added none.
    QCOMPARE(undoNames(h.doc()).size(), 1);
}

// A move that moves no row changes nothing: no step, and the selection stays.
void TestGridCommands::moveUpOfFirstRowRecordsNothing()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    select(h, { 0 });
    h.grid->moveUp();
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 0 }));
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    QVERIFY(undoNames(h.doc()).isEmpty());
}

// Build and its sub-task Wire, selected down the ID column: Build goes up above Design,
// then the row Wire stood on, now Design's, goes back above it. Nothing moved in the end,
// so nothing is recorded and the document is not modified.
void TestGridCommands::moveUpOfSummaryWithItsSubTaskRecordsNothing()
{
    GridHarness h(QString::fromLatin1(plan));
    // Cleared by hand, so that the check at the end speaks of the move alone and not of how the
    // document was built.
    h.doc()->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    drag(h.viewport(), h.cell(2, 0), h.cell(3, 0));
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 2, 3 }));
    // In rows: moving row 2 up gives Build 1, Wire 2, Design 3. Then row 3, now Design, moves up
    // past Build and its sub-task and is back at row 1. The selection still reads 2 and 3.
    key(h.grid.get(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    QVERIFY(undoNames(h.doc()).isEmpty());
    QVERIFY(!h.doc()->m_modified);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 2, 3 }));
}

// Last, at row 6, goes under Gate, ID 6. A task with sub-tasks is a summary and cannot stay a
// milestone, so the indent also clears Gate's flag, and undo has to bring back both the outline
// and the flag.
void TestGridCommands::indentUnderMilestone()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    select(h, { 6 });
    h.grid->indentTask();
    const TLTaskInfo *gate = h.doc()->getTaskInfoByID(6);
    QVERIFY(gate->isParent());
    QVERIFY(!gate->Milestone);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Indent")));
}

void TestGridCommands::linkChainsSelection()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    select(h, { 1, 4, 6 }); // Design, Loose, Last
    h.grid->link();
    const TLDocument *doc = h.doc();
    // Depends lists the tasks that come after this one, Predecessors those before it. The
    // selection is linked neighbour to neighbour, 2 to 5 and 5 to 7.
    QCOMPARE(doc->getTaskInfoByID(2)->Depends, QList<unsigned int>({ 5 }));
    QCOMPARE(doc->getTaskInfoByID(5)->Depends, QList<unsigned int>({ 7 }));
    QVERIFY(doc->getTaskInfoByID(7)->Predecessors == QList<unsigned int>({ 5 })); // never 2 -> 7
    // A linked task may not start before the one ahead of it finishes, so making the link also
    // moves dates.
    QVERIFY(doc->getTaskInfoByID(5)->Start >= doc->getTaskInfoByID(2)->Finish);
    QVERIFY(doc->getTaskInfoByID(7)->Start >= doc->getTaskInfoByID(5)->Finish);
    // One notification: the links, and the dates they pushed.
    QCOMPARE(h.host.m_edits, QList<unsigned int> { TLChange::Links | TLChange::Dates | ViewChange::History });
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Link")));
}

void TestGridCommands::linkSkipsRefused()
{
    GridHarness h(QString::fromLatin1(plan));
    select(h, { 2, 3, 4 }); // Build is Wire's summary: refused; Wire -> Loose is made
    h.grid->link();
    // A refused pair does not end the command: 3 to 4 is dropped, 4 to 5 is still tried, and the
    // one link made is enough for a Link step.
    QVERIFY(h.doc()->getTaskInfoByID(3)->Depends.isEmpty());
    QCOMPARE(h.doc()->getTaskInfoByID(4)->Depends, QList<unsigned int>({ 5 }));
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Link") }));
}

// A single row forms no pair, so there is nothing to link or to unlink.
void TestGridCommands::linkOneRowRecordsNothing()
{
    GridHarness h(QString::fromLatin1(plan));
    select(h, { 1 });
    h.grid->link();
    QVERIFY(undoNames(h.doc()).isEmpty());
    QVERIFY(!h.doc()->m_modified);
    h.grid->unLink();
    QVERIFY(undoNames(h.doc()).isEmpty());
    // Nothing changed: no notification either.
    QVERIFY(h.host.m_edits.isEmpty());
}

// The first pass gives Last the predecessor 2, the second gives Design the predecessor 7. The rows
// are selected from top to bottom both times, so unLink has to find the link whichever way it
// runs. Both lists of both tasks are checked, since a link is stored at each of its ends.
void TestGridCommands::unlinkEitherDirection()
{
    for (bool downward : { true, false }) {
        GridHarness h(
            QString::fromLatin1(plan).replace(downward ? QStringLiteral("Last |") : QStringLiteral("Design |"),
                downward ? QStringLiteral("Last | after=2 |") : QStringLiteral("Design | after=7 |")));
        const QByteArray before = ProjectFixture::snapshot(*h.doc());
        select(h, { 1, 6 });
        h.grid->unLink();
        QVERIFY(h.doc()->getTaskInfoByID(2)->Depends.isEmpty());
        QVERIFY(h.doc()->getTaskInfoByID(2)->Predecessors.isEmpty());
        QVERIFY(h.doc()->getTaskInfoByID(7)->Depends.isEmpty());
        QVERIFY(h.doc()->getTaskInfoByID(7)->Predecessors.isEmpty());
        QVERIFY(h.doc()->m_modified);
        QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("UnLink")));
    }
}

void TestGridCommands::milestoneToggles()
{
    GridHarness h(QString::fromLatin1(plan));
    // Cleared before the snapshot, because milestone() leaves a milestone that is shown with its
    // bar alone, and Gate is meant to lose its flag here.
    h.doc()->getTaskInfoByID(6)->MilestoneBar = false;
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    select(h, { 0, 4, 5 }); // a summary, a plain task, a milestone
    h.grid->milestone();
    QVERIFY(!h.doc()->getTaskInfoByID(1)->Milestone); // summaries are never changed
    QVERIFY(h.doc()->getTaskInfoByID(5)->Milestone);
    QVERIFY(!h.doc()->getTaskInfoByID(6)->Milestone);
    QCOMPARE(undoNames(h.doc()).size(), 1);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Mileston")));

    // A milestone shown with its bar stays a milestone.
    h.doc()->m_actionManager.undo();
    h.doc()->invalidateRows();
    h.doc()->getTaskInfoByID(6)->MilestoneBar = true;
    select(h, { 5 });
    h.grid->milestone();
    QVERIFY(h.doc()->getTaskInfoByID(6)->Milestone);
    // Milestone with bar flips the flag only.
    h.grid->milestoneBar();
    QVERIFY(!h.doc()->getTaskInfoByID(6)->MilestoneBar);
    QVERIFY(h.doc()->getTaskInfoByID(6)->Milestone);
}

void TestGridCommands::expandCollapse()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    // Both Plan and Build, which lies inside it, are collapsed by one command. That matters below,
    // when only Plan is opened again.
    select(h, { 0, 2, 6 });
    h.grid->collapseItem();
    QCOMPARE(rowNames(h.doc()), QStringList({ "Plan", "Loose", "Gate", "Last" }));
    // The selection is kept as row numbers, not as tasks: row 2 was Build and is now Gate. Row 6
    // no longer exists, and 3, the new last row, is selected.
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 0, 2, 3 }));
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Collapse")));
    const QByteArray collapsed = ProjectFixture::snapshot(*h.doc());

    select(h, { 0, 2 });
    h.grid->expandItem();
    QCOMPARE(h.doc()->visibleRowCount(), 6); // Plan open, Build inside it still collapsed
    // Expanding ends on row 0 alone, although row 2 was selected too and clicked last.
    QCOMPARE(h.grid->currentRow(), 0);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 0 }));
    QVERIFY(h.undoRedoRoundTrip(collapsed, QStringLiteral("Expand")));

    // Nothing to change: no step.
    select(h, { 4 });
    h.grid->collapseItem();
    h.grid->expandItem();
    // The two steps are the Collapse and Expand from above. Row 4 is Gate by now, which has no
    // sub-tasks.
    QCOMPARE(undoNames(h.doc()).size(), 2);
}

// Unlike the commands on selected rows, these drop the selection and the current cell, which then
// reads -1 for both row and column.
void TestGridCommands::expandCollapseAll()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    select(h, { 2 });
    h.grid->collapseAllItem();
    QCOMPARE(rowNames(h.doc()), QStringList({ "Plan", "Loose", "Gate", "Last" }));
    QVERIFY(h.grid->selectedRows().isEmpty());
    QCOMPARE(h.grid->currentRow(), -1);
    QCOMPARE(h.grid->currentColumn(), -1);
    QCOMPARE(h.host.m_undoButtonCalls, 1);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Collapse All")));
    const QByteArray collapsed = ProjectFixture::snapshot(*h.doc());
    h.grid->expandAllItem();
    // All seven rows are back, Build's sub-task included, where expanding Plan alone gave six.
    QCOMPARE(h.doc()->visibleRowCount(), 7);
    QVERIFY(h.undoRedoRoundTrip(collapsed, QStringLiteral("Expand All")));

    // The resource view shown: its table toggles, the tasks and the history stay.
    h.host.m_ganttShown = false;
    const QByteArray now = ProjectFixture::snapshot(*h.doc());
    h.grid->collapseAllItem();
    // The host is handed false for collapse, and the command stops there without touching the
    // document.
    QCOMPARE(h.host.m_resourceToggles, QList<bool>({ false }));
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), now);
    QCOMPARE(undoNames(h.doc()).size(), 2);
}

// Each key is pressed with Loose, row 4, selected. Of the seven rows, 8 means one was added, 6
// that one was removed, and 7 that the count stayed. An empty undo name means that no step may be
// recorded.
void TestGridCommands::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("undoName");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("Return adds at the end") << int(Qt::Key_Return) << 0 << "Add" << 8;
    // Enter on the number pad arrives with KeypadModifier set, so it must not be taken for a key
    // held with a modifier.
    QTest::newRow("Enter adds at the end") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Add" << 8;
    QTest::newRow("Ctrl+Return adds a sub-task") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "Insert" << 8;
    QTest::newRow("Insert inserts") << int(Qt::Key_Insert) << 0 << "Insert" << 8;
    QTest::newRow("Delete removes") << int(Qt::Key_Delete) << 0 << "Delete" << 6;
    QTest::newRow("Backspace removes") << int(Qt::Key_Backspace) << 0 << "Delete" << 6;
    QTest::newRow("Ctrl+Right indents") << int(Qt::Key_Right) << int(Qt::ControlModifier) << "Indent" << 7;
    // The row is at the top level already.
    QTest::newRow("Ctrl+Left at level 1 changes nothing")
        << int(Qt::Key_Left) << int(Qt::ControlModifier) << QString() << 7;
    QTest::newRow("Ctrl+Up moves up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << "Move Up" << 7;
    // Ctrl has to be held alone; with Shift as well the key is no longer the move command.
    QTest::newRow("Ctrl+Shift+Up does nothing")
        << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString() << 7;
    QTest::newRow("Ctrl+Down moves down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << "Move Down" << 7;
    QTest::newRow("Ctrl+Q does nothing") << int(Qt::Key_Q) << int(Qt::ControlModifier) << QString() << 7;
    QTest::newRow("Tab adds nothing") << int(Qt::Key_Tab) << 0 << QString() << 7;
}

void TestGridCommands::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, undoName);
    QFETCH(int, rowCount);
    GridHarness h(QString::fromLatin1(plan));
    // Loose is on the top level with rows above and below it, so it can be indented and moved both
    // ways, while outdenting has nowhere to go.
    select(h, { 4 });
    // The fetched column is also called key and hides the helper of that name, hence the qualified
    // call.
    ViewDriver::key(h.grid.get(), key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(h.doc()->visibleRowCount(), rowCount);
    QCOMPARE(undoNames(h.doc()), undoName.isEmpty() ? QStringList() : QStringList({ undoName }));
}

// Left and right run through the cells from column 1 to the last and go on in the neighbouring
// row, while up and down keep their column. Both wrap at the ends of the grid: right from row 6,
// last column, leads to row 0, column 1.
void TestGridCommands::navigationWraps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column"); // -1: the last column
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::newRow("right") << int(Qt::Key_Right) << 2 << 1 << 2 << 2;
    QTest::newRow("right at the last column") << int(Qt::Key_Right) << 2 << -1 << 3 << 1;
    QTest::newRow("right at the very end") << int(Qt::Key_Right) << 6 << -1 << 0 << 1;
    QTest::newRow("left") << int(Qt::Key_Left) << 2 << 3 << 2 << 2;
    QTest::newRow("left at column 1") << int(Qt::Key_Left) << 2 << 1 << 1 << -1;
    QTest::newRow("left at the very start") << int(Qt::Key_Left) << 0 << 1 << 6 << -1;
    QTest::newRow("up") << int(Qt::Key_Up) << 2 << 2 << 1 << 2;
    QTest::newRow("up at the top") << int(Qt::Key_Up) << 0 << 2 << 6 << 2;
    QTest::newRow("down") << int(Qt::Key_Down) << 2 << 2 << 3 << 2;
    QTest::newRow("down at the bottom") << int(Qt::Key_Down) << 6 << 2 << 0 << 2;
    // Starting from column 0, the move up to row 2 also shifts to column 1.
    QTest::newRow("never the ID column") << int(Qt::Key_Up) << 3 << 0 << 2 << 1;
}

void TestGridCommands::navigationWraps()
{
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    GridHarness h(QString::fromLatin1(plan));
    // The table writes -1 for this column, since the number of columns is known only once the grid
    // exists.
    const int last = h.grid->columnCount() - 1;
    h.grid->updataItem(row, column < 0 ? last : column, false);
    // The keys are tested from a cell that has been entered for editing, the state in which an
    // arrow key could stay with the editor.
    h.grid->enterToEditTask();
    ViewDriver::key(h.grid.get(), key);
    QCOMPARE(h.grid->currentRow(), toRow);
    QCOMPARE(h.grid->currentColumn(), toColumn < 0 ? last : toColumn);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ toRow }));
    QVERIFY(!h.grid->isHaveBtnShow());
    QVERIFY(undoNames(h.doc()).isEmpty());

    // A letter opens the new cell's editor with that letter in place of the text.
    h.grid->updataItem(1, 1, false);
    ViewDriver::key(h.grid.get(), Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QVERIFY(h.grid->textEdit()->isVisible());
    QCOMPARE(h.grid->textEdit()->text(), QStringLiteral("k"));

    // A real keyboard sends Shift on its own before a capital letter; the editor keeps the
    // focus and takes the letter.
    QApplication::setActiveWindow(h.grid.get());
    // A widget gets keyboard focus only in an active window, so without this wait the hasFocus
    // check below could fail on timing alone.
    QVERIFY(QTest::qWaitForWindowActive(h.grid.get()));
    h.grid->textEdit()->setFocus();
    QTest::keyPress(h.grid->textEdit(), Qt::Key_Shift);
    QTest::keyRelease(h.grid->textEdit(), Qt::Key_Shift);
    QVERIFY(h.grid->textEdit()->isVisible());
    QVERIFY(h.grid->textEdit()->hasFocus());
    QCOMPARE(h.grid->currentRow(), 1);
    QTest::keyClicks(h.grid->textEdit(), QStringLiteral("X"));
    // The first letter is still there, so Shift alone neither closed the editor nor started the
    // text afresh.
    QCOMPARE(h.grid->textEdit()->text(), QStringLiteral("kX"));
}

// In a project of ten thousand tasks Ctrl+End goes to the last row and Ctrl+Home to the
// first, in the current column and in view, with one notification that lays nothing out.
// The keys once did nothing, and left the name's editor open with its caret blinking.
void TestGridCommands::ctrlHomeAndEndGoToTheEnds()
{
    GridHarness h(QString::fromLatin1("Seed"));
    // The harness needs some outline to start from, and its document is then replaced. The old one
    // is destroyed here, so a pointer to it must not be kept; doc is fetched afterwards.
    h.host.m_doc = std::make_unique<TLDocument>();
    TLDocument *doc = h.doc();
    doc->m_rowColumn->initColumnDataList();
    TLProjectGenerator(7, 10000).generate(*doc);
    // Each task needs its own row height, so the list is filled up to the number of tasks. This
    // comes before the rows are invalidated and the views refreshed, which then see the finished
    // document.
    while (doc->m_rowColumn->m_rowHeights.size() < doc->taskCount())
        doc->m_rowColumn->m_rowHeights.append(30.0);
    doc->invalidateRows();
    h.host.refreshViews(true);
    const int rows = h.grid->rowCount();
    // Guards the test itself: with too few rows the ends could be in view without scrolling.
    QVERIFY(rows > 5000);
    QApplication::setActiveWindow(h.grid.get());
    // A click on a name opens its editor, which has the keys.
    click(h.viewport(), h.cell(1, 1));
    QCOMPARE(h.grid->currentRow(), 1);
    QVERIFY(h.grid->textEdit()->isVisible());
    // Drops what the click caused, so that the count below is about Ctrl+End alone.
    h.host.m_changes.clear();

    // In view means the whole row: its top not above the viewport and its bottom not below it.
    const auto inView = [&h](int row) {
        const double top = h.grid->rowTop(row) - h.grid->vScroll();
        return top >= 0 && top + h.doc()->m_rowColumn->getRowHeightByRow(row) <= h.viewport()->height();
    };
    // Sent to the editor, which holds the focus after the click; it has to let the key through to
    // the grid and close.
    QTest::keyClick(h.grid->textEdit(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(h.grid->currentRow(), rows - 1);
    QCOMPARE(h.grid->currentColumn(), 1);
    QVERIFY(!h.grid->textEdit()->isVisible());
    QCOMPARE(h.grid->selectedRows(), QList<int>({ rows - 1 }));
    QCOMPARE(doc->m_taskCollection->activeTask, doc->getTaskInfoByRow(rows - 1));
    QVERIFY2(inView(rows - 1), qPrintable(QString::number(h.grid->vScroll())));
    // Apart from the editor's closing, which Save follows alone.
    h.host.m_changes.removeAll(unsigned(ViewChange::History));
    QCOMPARE(h.host.m_changes.size(), 1);
    // Neither bit may be set: a change that carries one of them would have the views lay out their
    // bars again.
    QCOMPARE(h.host.m_changes.first() & (ViewChange::Spans | TLChange::Document), 0u);

    // The editor is closed by now, so this key goes to the grid itself.
    QTest::keyClick(h.grid.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(h.grid->currentRow(), 0);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 0 }));
    QCOMPARE(h.grid->vScroll(), 0);
    QVERIFY(undoNames(doc).isEmpty());
}

// Keys the grid leaves to its scroll area (Page Down, Page Up, Home, End) or ignores move no
// bar: their one notification repaints. Laying every bar out again made a Page Down cost as
// much as a reschedule, a third of a second at a million tasks.
void TestGridCommands::pageKeysLayNothingOut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scrolls"); // 1 down, -1 up, 0 where it was
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 1;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -1;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0;
}

void TestGridCommands::pageKeysLayNothingOut()
{
    QFETCH(int, key);
    QFETCH(int, scrolls);
    GridHarness h(QString::fromLatin1("Seed"));
    h.host.m_doc = std::make_unique<TLDocument>();
    TLDocument *doc = h.doc();
    doc->m_rowColumn->initColumnDataList();
    TLProjectGenerator(7, 500).generate(*doc);
    while (doc->m_rowColumn->m_rowHeights.size() < doc->taskCount())
        doc->m_rowColumn->m_rowHeights.append(30.0);
    doc->invalidateRows();
    h.host.refreshViews(true);
    QApplication::setActiveWindow(h.grid.get());
    // A row in the middle leaves room to scroll both ways, so Page Up and Page Down can each show
    // an effect.
    const int row = h.grid->rowCount() / 2;
    h.grid->clickMutiRow(false, false, row);
    h.grid->updataItem(row, 1, false);
    QCOMPARE(h.grid->currentRow(), row);
    const int scroll = h.grid->vScroll();
    QVERIFY(scroll > 0);
    h.host.m_changes.clear();

    QTest::keyClick(h.grid.get(), Qt::Key(key));
    QCOMPARE(h.grid->currentRow(), row);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ row }));
    // Reduces the movement to its direction, 1, -1 or 0, because the distance depends on the
    // height of the window.
    QCOMPARE(h.grid->vScroll() > scroll ? 1 : h.grid->vScroll() < scroll ? -1 : 0, scrolls);
    // Without this the loop below would pass on an empty list, having checked nothing.
    QVERIFY(!h.host.m_changes.isEmpty());
    for (const unsigned int changes : qAsConst(h.host.m_changes))
        QCOMPARE(changes & (ViewChange::Spans | TLChange::Document), 0u);
    QVERIFY(undoNames(doc).isEmpty());
}

// Tab is sent to the grid and to its viewport, since either of them can be the widget that
// receives a key.
void TestGridCommands::tabNeverAddsSubTask()
{
    GridHarness h(QString::fromLatin1(plan));
    select(h, { 1 });
    QTest::keyClick(h.grid.get(), Qt::Key_Tab);
    QTest::keyClick(h.viewport(), Qt::Key_Tab);
    QCOMPARE(h.doc()->visibleRowCount(), 7);
    QVERIFY(undoNames(h.doc()).isEmpty());
}

void TestGridCommands::clipboard()
{
    GridHarness h(QString::fromLatin1(plan));
    select(h, { 2 }); // Build with its sub-task Wire
    h.grid->copy();
    QVERIFY(undoNames(h.doc()).isEmpty());
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    // Makes Gate, row 5, the target of the paste. The copy goes in above it: Build and Wire take
    // rows 5 and 6, and Gate moves to 7.
    h.grid->updataItem(5, 1, false);
    h.grid->paste();
    QCOMPARE(rowNames(h.doc()),
        QStringList({ "Plan", "Design", "Build", "Wire", "Loose", "Build", "Wire", "Gate", "Last" }));
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Paste")));

    const QByteArray pasted = ProjectFixture::snapshot(*h.doc());
    select(h, { 4 });
    h.grid->cut();
    QCOMPARE(rowNames(h.doc()), QStringList({ "Plan", "Design", "Build", "Wire", "Build", "Wire", "Gate", "Last" }));
    // The selection stays at row 4, where the pasted Build has moved up into the place of Loose.
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 4 }));
    QVERIFY(h.undoRedoRoundTrip(pasted, QStringLiteral("Cut")));

    // Ctrl+X, C, V with an editor open go through the main window's commands.
    h.grid->updataItem(1, 1, false);
    h.grid->enterToEditTask();
    for (int key : { Qt::Key_X, Qt::Key_C, Qt::Key_V }) {
        // A bare release is enough to trigger each command; the host notes one letter per call, in
        // the order of the keys.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(h.grid.get(), &release);
    }
    QCOMPARE(h.host.m_clipboardCalls, QStringLiteral("xcv"));
}

// A flood of empty tasks well under the clipboard's size bound is refused before it is read,
// with the reason, and leaves no step and no modified mark; before, it froze the window and
// could end the program.
void TestGridCommands::refusedPasteSaysWhy()
{
    GridHarness h(QString::fromLatin1(plan));
    h.doc()->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    QByteArray data("<Clipboard><TaskList>");
    // Counting up to and including the limit makes one task more than a paste may hold.
    for (int i = 0; i <= ClipbdManager::MaxPasteTasks; ++i)
        data += "<Task/>";
    data += "</TaskList></Clipboard>";
    auto *mime = new QMimeData;
    mime->setData(ClipbdManager::s_mimeType, data);
    // The clipboard takes ownership of the data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(mime);
    h.grid->updataItem(2, 1, false);
    // Queued before the paste, because the message appears inside that call and needs its answer
    // ready.
    DialogSeam::queueButton(QStringLiteral("OK"));
    h.grid->paste();
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY2(DialogSeam::messageTexts().first().contains(QStringLiteral("200,000")),
        qPrintable(DialogSeam::messageTexts().first()));
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    QVERIFY(undoNames(h.doc()).isEmpty());
    QVERIFY(!h.doc()->m_modified);
}

void TestGridCommands::resourceToggles()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    click(h.viewport(), h.cell(1, GridColumnKind::Resources));
    QVERIFY(h.grid->resourcesEdit()->isVisible());
    QCOMPARE(h.grid->resourcesEdit()->text(), QString());
    // Fills the menu whose entries the calls below address by index.
    h.grid->updateResourcesMenu();
    // Anna, Ben, separator, Edit Resources.
    h.grid->resourcesTriggered(0);
    QCOMPARE(h.grid->resourcesEdit()->text(), QStringLiteral("Anna"));
    QCOMPARE(h.doc()->getTaskInfoByID(2)->Resources, QStringLiteral("Anna"));
    QVERIFY(h.doc()->getTaskInfoByID(1)->Resources.contains(QStringLiteral("Anna"))); // rolled up
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Task Resource")));
    const QByteArray one = ProjectFixture::snapshot(*h.doc());
    // The same entry again takes Anna off, and this is a step of its own with its own round trip.
    h.grid->resourcesTriggered(0);
    QCOMPARE(h.grid->resourcesEdit()->text(), QString());
    QCOMPARE(h.doc()->getTaskInfoByID(2)->Resources, QString());
    QVERIFY(h.undoRedoRoundTrip(one, QStringLiteral("Task Resource")));
    // The separator counts as an entry, which is why Edit Resources is number 3.
    h.grid->resourcesTriggered(3);
    QCOMPARE(h.host.m_editResourcesCalls, 1);
}

void TestGridCommands::hideColumn()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    const int columns = h.grid->columnCount();
    click(h.viewport(), h.header(0), Qt::RightButton);
    QVERIFY(!DialogSeam::asked().contains(QStringLiteral("menu"))); // the first column cannot hide
    // The choice must be waiting before the right click, since the menu opens and is answered
    // while the click is handled.
    DialogSeam::queueMenuAction(QStringLiteral("Hide Column"));
    click(h.viewport(), h.header(2), Qt::RightButton);
    QCOMPARE(h.grid->columnCount(), columns - 1);
    // Hiding a column leaves no current column, so no later command can act on a number that now
    // means another column.
    QCOMPARE(h.grid->currentColumn(), -1);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Column Hide/Show")));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end, after the class; Qt Test finds the test slots through it.
QTEST_MAIN(TestGridCommands)
#include "tst_gridcommands.moc"
