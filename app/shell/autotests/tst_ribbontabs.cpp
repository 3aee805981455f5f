// The Home and View tabs as the window builds them: which commands stand where, the view
// and report buttons' check marks, the report titles, and the edits of the progress,
// outline, font and colour commands, each one undo step.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "widgets/stylebutton.h"
#include "windowtest.h"

#include "grid/gttreeview.h"
#include "reports/reportsview.h"
#include "reports/resourcetableview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// Builds a real MainWindow in every test, drives it through its actions, menus and command
// methods, and reads the result back from the ribbon, the views and the document. The free helpers
// turn ribbon and action state into string lists, so that a failed comparison shows which titles
// or check marks differ. Tests that need a project build one from an indented text outline and
// hand it to the window; the editing tests take a snapshot before the command and give it to the
// undo check afterwards. Rows are numbered by what is visible, so folding a summary changes which
// task a row number means. The configuration is static and outlives the windows, which is why
// init() puts the window rectangle back before each test.
class TestRibbonTabs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tabsAndGroups();
    void unplacedCommandsHaveNoButton();
    void menus();
    void captionsAreSpelledForTheUser();
    void viewSwitchesCheckTheirButtons();
    void reportsCheckOnlyTheirButton();
    void reportTitles();
    void progressRollsUpResetSuccessors();
    void outlineLevel_data();
    void outlineLevel();
    void outlineLevelKeepsFoldedSubTasksHidden();
    void outlineLevelFoldsResourceRows();
    void fontSizeAppliesOnCommit();
    void fontPreviewLeavesDocument();
    void longFamilyShownFromItsStart();
    void colorsAreUndoable_data();
    void colorsAreUndoable();
    void renders();
};

namespace {

// Visible rows: 0 Phase 1, 1 Draft, 2 Phase 2, 3 Print (after Draft, done), 4 Bind.
const char *const Phases = "Phase 1\n"
                           "  Draft\n"
                           "Phase 2\n"
                           "  Print | after=2 | pct=100\n"
                           "  Bind\n";

// Three outline levels: Top (1) > Mid (2) > Leaf parent (3) > Leaf.
const char *const Deep = "Top\n"
                         "  Mid\n"
                         "    Low\n"
                         "      Leaf\n"
                         "  Side\n"
                         "Other\n"
                         "  Child\n";

// Asks isHidden() and not isVisible(): a group on a page that is not current, or in a window never
// shown, counts as not visible although nobody hid it. Only groups hidden on purpose are left out,
// so the helper works without show().
QStringList groupTitles(Ribbon::RibbonPage *page)
{
    QStringList titles;
    for (Ribbon::RibbonGroup *group : page->groups()) {
        if (!group->isHidden())
            titles << group->title();
    }
    return titles;
}

// Titles are compared exactly and the first match wins. The result is null when no page has the
// title, and the callers use it unchecked, so they may only ask for pages that tabsAndGroups()
// lists.
Ribbon::RibbonPage *pageTitled(MainWindow &window, const QString &title)
{
    for (int i = 0; i < window.ribbonBar()->pageCount(); ++i) {
        if (window.ribbonBar()->page(i)->title() == title)
            return window.ribbonBar()->page(i);
    }
    return nullptr;
}

// Searches the groups of all pages, not just of the current one, and does not skip hidden groups:
// a button standing in a hidden group still counts as placed.
bool placed(MainWindow &window, const QString &caption)
{
    QAction *act = window.action(caption);
    for (int i = 0; i < window.ribbonBar()->pageCount(); ++i) {
        for (Ribbon::RibbonGroup *group : window.ribbonBar()->page(i)->groups()) {
            if (group->buttonForAction(act))
                return true;
        }
    }
    return false;
}

// The keys of the view switches, three without and three with the "View/" prefix. Their order
// matters: checkedOf() answers in the order of its keys, and the tests compare whole lists.
const QStringList &sixViewButtons()
{
    static const QStringList keys = { QStringLiteral("Gantt Chart"), QStringLiteral("Resource Status"),
        QStringLiteral("Working Calendar"), QStringLiteral("View/Gantt Chart"), QStringLiteral("View/Resource Status"),
        QStringLiteral("View/Calendar") };
    return keys;
}

// Returns the checked keys in the order given, not in the order they were checked. Comparing the
// whole list proves two things at once: the expected buttons are marked and the other ones asked
// about are not.
QStringList checkedOf(MainWindow &window, const QStringList &keys)
{
    QStringList on;
    for (const QString &key : keys) {
        if (window.action(key)->isChecked())
            on << key;
    }
    return on;
}

} // namespace

void TestRibbonTabs::initTestCase()
{
    // Set once before the first window is built, since the tests run unattended and nobody could
    // answer a dialog.
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
}

void TestRibbonTabs::init()
{
    // A rectangle from (0,0) to (-1,-1) has width and height 0, because QRect counts its right and
    // bottom edges as inside. This null rectangle wipes out a size left by an earlier test, such
    // as the 1400 by 800 of renders().
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    // Drops what an earlier test left in the seam, so that a test which expects no message sees
    // only its own.
    DialogSeam::clear();
}

void TestRibbonTabs::tabsAndGroups()
{
    MainWindow window;
    QStringList pages;
    for (int i = 0; i < window.ribbonBar()->pageCount(); ++i)
        pages << window.ribbonBar()->page(i)->title();
    // The order counts as well as the titles: renders() selects the View page by index 1.
    QCOMPARE(pages, (QStringList { "Home", "View", "Help" }));
    QCOMPARE(groupTitles(pageTitled(window, QStringLiteral("Home"))),
        (QStringList { "Gantt", "Clip", "Format Font", "Task", "General", "Work", "Tools" }));
    // "Task Reports" and "Sort" are built and hidden.
    QCOMPARE(groupTitles(pageTitled(window, QStringLiteral("View"))),
        (QStringList { "Gantt", "Resource", "Task Information", "Cost", "Work", "Deal" }));
}

void TestRibbonTabs::unplacedCommandsHaveNoButton()
{
    MainWindow window;
    // Having no button does not mean having no action: "Working Calendar" and "View/Calendar" are
    // listed here, yet viewSwitchesCheckTheirButtons() reads their check marks. The caption is
    // also the failure message, since the loop would otherwise not tell which command failed.
    for (const char *caption : { "Working Calendar", "Form Brush", "Periodicity Task", "Insert Hyperlink",
             "Edit Resources", "Export PDF", "Insert Task", "Remove Task", "Move Up", "Move Down", "Selected", "Today",
             "Plus", "Minus", "Strikethrough", "View/Calendar" })
        QVERIFY2(!placed(window, QLatin1String(caption)), caption);
    // The strings are lookup keys and must match the window's spelling letter by letter, "Patse"
    // and "Scoll to task" included. Changing one here alone would look up a command that does not
    // exist.
    for (const char *caption : { "Copy", "Patse", "Cut", "Add Task", "Milestone", "Progress", "Link", "Scoll to task",
             "Find", "Spelling Check", "Report/Critical Tasks", "Report/Task Allocation", "File Recovery",
             "Set Baseline", "Outline Level", "WaterMark" })
        QVERIFY2(placed(window, QLatin1String(caption)), caption);
    // The taken-off Report page keeps its commands and their shortcuts.
    QCOMPARE(window.action(QStringLiteral("Expand"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // Expand and Collapse carry the same key, Ctrl+D, so a change to one shortcut has to be
    // weighed against the other.
    QCOMPARE(window.action(QStringLiteral("Collapse"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(window.action(QStringLiteral("In"))->shortcuts().size(), 2);
}

// The commands keep their keys as designed; what the user reads is spelled as English.
void TestRibbonTabs::captionsAreSpelledForTheUser()
{
    MainWindow window;
    QCOMPARE(window.action(QStringLiteral("Scoll to task"))->text(), QStringLiteral("Scroll to task"));
    Ribbon::RibbonGalleryGroup *marks = window.createWaterMarkGalleryItems();
    // The number in the caption is not the item's position: the item at index 0 ends in 1, the
    // sixth one, at index 5, in 2.
    QCOMPARE(marks->item(0)->caption(), QStringLiteral("Built-In 1"));
    QCOMPARE(marks->item(5)->caption(), QStringLiteral("Built-In 2"));
}

void TestRibbonTabs::menus()
{
    MainWindow window;
    QStringList views;
    for (QAction *entry : window.viewMenu()->actions())
        views << entry->text();
    QCOMPARE(views, (QStringList { "Gantt Chart", "Resource Status" }));

    const QList<QAction *> outline = window.outlineMenu()->actions();
    // Nine levels, a separator and "Show all levels" make 11 entries. The outline tests trigger
    // entries by index, so an entry put in front would shift the level they ask for.
    QCOMPARE(outline.size(), 11);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(outline.at(i)->text(), QStringLiteral("Outline Level %1").arg(i + 1));
        // Qt's key codes for the digits follow one another, so Key_1 + i runs from Alt+1 for index
        // 0 to Alt+9 for index 8. Alt+0 is left for showing all levels.
        QCOMPARE(outline.at(i)->shortcut(), QKeySequence(Qt::ALT | (Qt::Key_1 + i)));
    }
    QVERIFY(outline.at(9)->isSeparator());
    QCOMPARE(outline.at(10)->text(), QStringLiteral("Show all levels"));
    QCOMPARE(outline.at(10)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_0));

    QStringList progress;
    for (QAction *entry : window.action(QStringLiteral("Progress"))->menu()->actions())
        progress << entry->text();
    // progressRollsUpResetSuccessors() takes its entry by position: index 2 is "50".
    QCOMPARE(progress, (QStringList { "0", "25", "50", "75", "100" }));
}

void TestRibbonTabs::viewSwitchesCheckTheirButtons()
{
    MainWindow window;
    // release() makes the smart pointer give the document up. Without it the document would be
    // destroyed at the end of this statement while the window still shows it.
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    window.action(QStringLiteral("View/Resource Status"))->trigger();
    QCOMPARE(window.currentViewKind(), 1);
    // A view has one switch with the "View/" prefix and one without. Triggering either must mark
    // both, so the pair is expected although only one was clicked.
    QCOMPARE(checkedOf(window, sixViewButtons()), (QStringList { "Resource Status", "View/Resource Status" }));
    // Commands that work on the task grid are off while the resource view is shown; the end of the
    // test checks that Add Task comes back with the Gantt view.
    QVERIFY(!window.action(QStringLiteral("Selected"))->isEnabled());
    QVERIFY(!window.action(QStringLiteral("Add Task"))->isEnabled());

    // Clicking the shown view again only marks its buttons.
    window.action(QStringLiteral("Resource Status"))->trigger();
    // Triggering a checkable action by itself flips its mark, so a second click on the shown view
    // could clear it. The view kind must stay 1 and both marks must stay on.
    QCOMPARE(window.currentViewKind(), 1);
    QCOMPARE(checkedOf(window, sixViewButtons()), (QStringList { "Resource Status", "View/Resource Status" }));

    window.showWorkingCalendar();
    QCOMPARE(window.currentViewKind(), 3);
    QCOMPARE(checkedOf(window, sixViewButtons()), (QStringList { "Working Calendar", "View/Calendar" }));

    // This third way to the Gantt view is not among the six keys. It still has to move the marks
    // from the calendar pair to the Gantt pair.
    window.action(QStringLiteral("Home/Gantt View"))->trigger();
    QCOMPARE(window.currentViewKind(), 0);
    QCOMPARE(checkedOf(window, sixViewButtons()), (QStringList { "Gantt Chart", "View/Gantt Chart" }));
    QVERIFY(window.action(QStringLiteral("Add Task"))->isEnabled());
}

void TestRibbonTabs::reportsCheckOnlyTheirButton()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    // Drop-down buttons such as Underway are in the list too, so that a report chosen from a
    // drop-down is seen to mark its own button and not the one the menu hangs on.
    QStringList reports;
    for (const char *caption : { "Resources", "Cost", "Underway", "Recent", "Export", "Critical Tasks", "Delay Tasks",
             "Behind Tasks", "Top Level Cost", "Resource Cost", "Task Work", "Resource Work", "Task Allocation" })
        reports << QStringLiteral("Report/") + QLatin1String(caption);
    reports << QStringLiteral("WaterMark");

    window.action(QStringLiteral("Report/Delay Tasks"))->trigger();
    QCOMPARE(window.currentViewKind(), 2);
    // The view keys are appended here because opening a report must also clear the marks of the
    // view shown before. View kind 2 stands for the reports.
    QCOMPARE(checkedOf(window, reports + sixViewButtons()), QStringList { "Report/Delay Tasks" });
    // The checked button clicked again stays checked.
    window.action(QStringLiteral("Report/Delay Tasks"))->trigger();
    QCOMPARE(checkedOf(window, reports), QStringList { "Report/Delay Tasks" });
    window.action(QStringLiteral("Report/Resource Work"))->trigger();
    QCOMPARE(checkedOf(window, reports), QStringList { "Report/Resource Work" });
    // The Underway drop-down's first entry is the critical tasks report.
    window.action(QStringLiteral("Report/Underway"))->menu()->actions().first()->trigger();
    QCOMPARE(checkedOf(window, reports), QStringList { "Report/Critical Tasks" });

    // A view switch unchecks every report button.
    window.showGanttView();
    QCOMPARE(checkedOf(window, reports), QStringList());
    QCOMPARE(checkedOf(window, sixViewButtons()), (QStringList { "Gantt Chart", "View/Gantt Chart" }));
}

void TestRibbonTabs::reportTitles()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    ReportsView *view = window.reportsView();
    // Reads the table anew at each call, so the one lambda serves for every report opened below
    // and keeps no column heads from the report before.
    const auto titles = [view] {
        QStringList names;
        for (const HeadItem *head : view->table()->m_heads)
            names << head->m_name;
        return names;
    };
    // Critical and behind tasks share this set of columns, while task allocation has five columns
    // of its own.
    const QStringList six = { "Task", "Start", "Finish", "Progress", "Remaining Work", "Resources" };
    window.criticalTasks();
    QCOMPARE(titles(), six);
    window.behindTasks();
    QCOMPARE(titles(), six);
    window.taskAllocation();
    QCOMPARE(titles(), (QStringList { "Task", "Name", "Progress", "Work", "Unit" }));

    // The visible-columns report lists the shown grid columns only, in their order.
    TLDocument *doc = window.currentDocument();
    QStringList shown;
    for (RowColumnData::ColumnData *column : doc->m_rowColumn->m_colDataList) {
        // Hides one column before its IsHide is tested, so the loop leaves that column out of the
        // expected list in the same pass. The change goes through the pointer into the document's
        // own column, which is where the report has to find it.
        if (column->Key == RowColumnData::s_columnNames.value(2))
            column->IsHide = true;
        if (!column->IsHide)
            shown << column->Key;
    }
    window.taskVisibleCol();
    // Guards the set-up: it proves that the name at index 2 really was "Start" and that a column
    // was hidden. Without a hidden column the comparison below could pass for a report that lists
    // them all.
    QVERIFY(!shown.contains(QStringLiteral("Start")));
    QCOMPARE(titles(), shown);
    QCOMPARE(checkedOf(window, sixViewButtons()), QStringList());
}

void TestRibbonTabs::progressRollsUpResetSuccessors()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *phase2 = doc->getTaskInfoByRow(2);
    // Phase 2 starts above zero because its sub-task Print is done. If it began at zero, the check
    // for 0.0 further down would prove nothing.
    QVERIFY(phase2->Percent > 0.0);
    WindowTest::select(window, { 1 });
    // Taken after the selection and right before the command, so it holds the state that undo has
    // to bring back.
    const QByteArray before = ProjectFixture::snapshot(*doc);
    // Entry 2 of the menu is "50". The menu counts in percent and Percent is a fraction, so Draft
    // ends at 0.5. Draft is then no longer finished, and Print, which comes after it, falls from
    // 100 percent to 0.
    window.action(QStringLiteral("Progress"))->menu()->actions().at(2)->trigger();
    QCOMPARE(doc->getTaskInfoByRow(1)->Percent, 0.5);
    QCOMPARE(doc->getTaskInfoByRow(3)->Percent, 0.0);
    // Print's summary, under another parent than Draft, follows its reset sub-task.
    QCOMPARE(phase2->Percent, 0.0);
    // Successors are reset without a message to the user.
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    WindowTest::checkUndoRedo(window, before);
}

void TestRibbonTabs::outlineLevel_data()
{
    // The column "entry" is the index in the outline menu, one less than the level: entry 0 is
    // level 1 and entry 4 is level 5.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("level 1") << 0 << QStringList { "Top", "Other" };
    // At level 2 the summaries Top and Other are open and Mid is folded. Mid itself stays visible,
    // but Low and Leaf below it disappear.
    QTest::newRow("level 2") << 1 << QStringList { "Top", "Mid", "Side", "Other", "Child" };
    // The outline has four levels, so level 5 finds nothing to fold and opens everything. The
    // start has Low folded; Leaf is therefore the one row this case brings back.
    QTest::newRow("deeper than any summary")
        << 4 << QStringList { "Top", "Mid", "Low", "Leaf", "Side", "Other", "Child" };
}

void TestRibbonTabs::outlineLevel()
{
    QFETCH(int, entry);
    QFETCH(QStringList, visible);
    MainWindow window;
    // Start from a partly folded outline so that every entry has something to change.
    window.addDocument(ProjectFixture::build(
        QString::fromLatin1(Deep).replace(QLatin1String("    Low\n"), QLatin1String("    Low | collapsed\n")))
                           .release());
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    // Stack sizes are compared with the size at the start, so the test does not depend on whether
    // building or adding the document records steps.
    const int steps = doc->m_actionManager.m_undoStack.size();
    window.outlineMenu()->actions().at(entry)->trigger();
    QStringList names;
    // The row lookup gives null past the last visible row, and that ends the loop. Folded tasks
    // have no row, so the names are just what the grid shows.
    for (int row = 0; TLTaskInfo *task = doc->getTaskInfoByRow(row); ++row)
        names << task->Name;
    QCOMPARE(names, visible);
    // Level 1 folds both Top and Other, and still only one step may be recorded, or the user would
    // have to undo summary by summary.
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    QCOMPARE(doc->m_actionManager.m_undoStack.last()->m_name, QStringLiteral("Outline Level"));
    WindowTest::checkUndoRedo(window, before);

    // The level already in force changes nothing and records nothing.
    window.outlineMenu()->actions().at(entry)->trigger();
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
}

void TestRibbonTabs::outlineLevelKeepsFoldedSubTasksHidden()
{
    // S folded, then level 2: S opens and P folds, so B stays hidden by a folded summary,
    // in the window as in the saved file opened again.
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("S | collapsed\n  A\n  P\n    B\n")).release());
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    // Entry 1 is level 2. S stands on level 1, A and P on level 2, B on level 3, so opening S
    // alone would show B as well; folding P in the same command keeps it out of sight.
    window.outlineMenu()->actions().at(1)->trigger();
    // Takes the document as a parameter because the same question is put to the window's document
    // and to the one loaded from the file.
    const auto shown = [](const TLDocument &d) {
        QStringList names;
        for (int row = 0; const TLTaskInfo *task = d.getTaskInfoByRow(row); ++row)
            names << task->Name;
        return names;
    };
    QCOMPARE(shown(*doc), (QStringList { "S", "A", "P" }));
    const TLTaskInfo *p = doc->getTaskInfoByName(QStringLiteral("P"));
    QVERIFY(p->IsToggler);
    // HideID names the summary that hides a task. It has to point to P and not to S, which is open
    // now; the fold and the hidden task must agree.
    QCOMPARE(doc->getTaskInfoByName(QStringLiteral("B"))->HideID, p->ID);

    // The directory and the file in it are removed when this object goes out of scope, also when a
    // failed check leaves the test early.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("folded.tlpx"));
    QVERIFY(doc->saveToTLGT(path, true, false));
    TLDocument reopened;
    QVERIFY(reopened.loadFromTLGT(path));
    QCOMPARE(shown(reopened), shown(*doc));
    // Runs after the save on purpose of order: the outline step must still be there to undo once
    // the document has been written to a file.
    WindowTest::checkUndoRedo(window, before);
}

void TestRibbonTabs::outlineLevelFoldsResourceRows()
{
    MainWindow window;
    window.addDocument(
        ProjectFixture::build(QStringLiteral("Plan\n  Draft | res=Anna\n  Print | res=Anna,Ben\n")).release());
    TLDocument *doc = window.currentDocument();
    window.resourceStatus();
    // Counted after the switch to the resource view, so that only steps added by the outline
    // commands could make a difference.
    const int steps = doc->m_actionManager.m_undoStack.size();
    const auto folded = [&window] {
        QList<bool> states;
        for (TableRow *row : window.resourceTable()->table()->m_rows) {
            auto *resource = static_cast<ResourceTableRow *>(row);
            // The table mixes rows with and without children. Only those with children can fold,
            // so the others are skipped; Anna with two tasks and Ben with one give the two states
            // expected below.
            if (!resource->m_childIds.isEmpty())
                states << resource->m_collapsed;
        }
        return states;
    };
    QCOMPARE(folded(), (QList<bool> { false, false }));
    window.outlineMenu()->actions().at(0)->trigger();
    QCOMPARE(folded(), (QList<bool> { true, true }));
    // Entry 3 is level 4, deeper than this two-level table, so both resources open again.
    window.outlineMenu()->actions().at(3)->trigger();
    QCOMPARE(folded(), (QList<bool> { false, false }));
    // The resource rows are no document data: no undo step.
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps);
}

void TestRibbonTabs::fontSizeAppliesOnCommit()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    window.show();
    // The test moves the keyboard focus into the size box and out again, which needs a window that
    // is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    // Draft and Bind, under different summaries and not next to each other, so the size must reach
    // each selected row and not just the first or a block.
    WindowTest::select(window, { 1, 4 });
    const int steps = doc->m_actionManager.m_undoStack.size();
    const int size = doc->getTaskInfoByRow(1)->Font.pointSize();
    QLineEdit *edit = window.fontSizeBox()->lineEdit();

    // Typing alone applies nothing; Enter commits the text as one step.
    edit->setFocus();
    // Selects the old number so that the typed digits replace it and are not added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("20"));
    QCOMPARE(doc->getTaskInfoByRow(1)->Font.pointSize(), size);
    // Taken after the typing and before Enter. As typing changed nothing, this is still the state
    // that undo must return to.
    const QByteArray before = ProjectFixture::snapshot(*doc);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(doc->getTaskInfoByRow(1)->Font.pointSize(), 20);
    QCOMPARE(doc->getTaskInfoByRow(4)->Font.pointSize(), 20);
    // The height of the row is part of the expected result too. QCOMPARE compares doubles with a
    // small tolerance, so the value need not match to the last bit.
    QCOMPARE(doc->m_rowColumn->getRowHeightByRow(4), 47.6);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    WindowTest::checkUndoRedo(window, before);

    // Text that is no size is ignored.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("big"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    QCOMPARE(doc->getTaskInfoByRow(1)->Font.pointSize(), 20);

    // Showing another row's size, then leaving the box, applies nothing either.
    WindowTest::select(window, { 0 });
    // Moving the focus away ends the editing in the box. If that alone counted as a commit, row 0
    // would get the size just shown and the stack would grow past steps + 1.
    window.treeView()->setFocus();
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
}

void TestRibbonTabs::fontPreviewLeavesDocument()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    TLDocument *doc = window.currentDocument();
    WindowTest::select(window, { 1 });
    const QByteArray before = ProjectFixture::snapshot(*doc);
    const int steps = doc->m_actionManager.m_undoStack.size();
    window.textFamilyPreview(0);
    // The mode tells what is being previewed: 1 a family, 2 a size, 0 nothing. The size preview
    // below starts without leaving the family preview first and simply takes its place.
    QCOMPARE(window.treeView()->previewFontMode(), 1);
    window.textSizePreview(3);
    QCOMPARE(window.treeView()->previewFontMode(), 2);
    window.hoverLeave();
    QCOMPARE(window.treeView()->previewFontMode(), 0);
    // A preview may live in the view only. Equal snapshots, an unchanged stack and a clear
    // modified flag together show that none of it reached the document.
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps);
    QVERIFY(!doc->m_modified);

    // Applying a format ends a preview.
    window.textSizePreview(3);
    // No hoverLeave() comes before this call, so it is the applying itself that has to end the
    // size preview.
    window.textFamily(window.fontFamilyBox()->itemText(0));
    QCOMPARE(window.treeView()->previewFontMode(), 0);
}

// The family box shows the selected row's family from its first letter, however long.
void TestRibbonTabs::longFamilyShownFromItsStart()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    TLDocument *doc = window.currentDocument();
    const QString family = QStringLiteral("DejaVu LGC Sans Condensed Family Of A Long Name");
    // Set straight on the task and before the row is selected, because selecting is what fills the
    // box. The family need not be installed: QFont keeps the name it was given.
    doc->getTaskInfoByRow(1)->Font.setFamily(family);
    WindowTest::select(window, { 1 });
    QLineEdit *edit = window.fontFamilyBox()->lineEdit();
    QVERIFY(edit);
    QCOMPARE(edit->text(), family);
    // QLineEdit puts the cursor at the end of a text it is given and scrolls to keep it in view,
    // so a long name would show only its tail. Position 0 brings the first letters into view.
    QCOMPARE(edit->cursorPosition(), 0);
}

void TestRibbonTabs::colorsAreUndoable_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("gallery fill") << "fill";
    QTest::newRow("gallery text") << "text";
    QTest::newRow("no colors") << "none";
}

void TestRibbonTabs::colorsAreUndoable()
{
    QFETCH(QString, command);
    MainWindow window;
    // The first task starts with a fill, so that the "no colors" case has something to remove.
    window.addDocument(ProjectFixture::build(QString::fromLatin1("One | fill=#ffcc00\nTwo\n")).release());
    TLDocument *doc = window.currentDocument();
    // Cleared by hand, so that the flag found set below can only come from the colour command.
    doc->m_modified = false;
    WindowTest::select(window, { 0 });
    // Fetched before the command and read again after it, so the group must be refilled in place;
    // a new group would leave this pointer with the old colours.
    Ribbon::RibbonGalleryGroup *panel = window.colorPanel();
    Ribbon::RibbonGalleryItem *red = WindowTest::colorItem(window, QStringLiteral("Red"));
    QVERIFY(red);
    const QByteArray before = ProjectFixture::snapshot(*doc);
    if (command == QLatin1String("fill"))
        window.defaultFillColorChange(red);
    else if (command == QLatin1String("text"))
        window.defaultFontColorChange(red);
    else
        window.NoColor();
    QVERIFY(doc->m_modified);
    TLTaskInfo *task = doc->getTaskInfoByRow(0);
    if (command == QLatin1String("none")) {
        // No colour is stored as an empty string and not as white or some other colour value.
        QVERIFY(task->getBackgroundColor().isEmpty());
    } else {
        QCOMPARE(command == QLatin1String("fill") ? task->getBackgroundColor() : task->getFontColor(),
            QStringLiteral("#ff0000"));
        // The list belongs to the static configuration and init() does not reset it, so a colour
        // put in front stays there for the data rows and tests that follow.
        QCOMPARE(TLDocument::s_config.m_shapeColors.value(0), QStringLiteral("#ff0000"));
        // The colour now leads the recently used ones (the panel starts with their heading).
        QColor first;
        // Items without a colour, such as the heading, give an invalid QColor and are passed over.
        // The loop stops at the first valid one, which must be the colour just used.
        for (int i = 0; i < panel->itemCount() && !first.isValid(); ++i)
            first = window.galleryItemColor(panel->item(i));
        QCOMPARE(first.name(), QStringLiteral("#ff0000"));
    }
    WindowTest::checkUndoRedo(window, before);
}

void TestRibbonTabs::renders()
{
    // Set before the window is built, since the window takes its place from the configuration. A
    // fixed size keeps the pictures and the layout checks alike from run to run.
    TLDocument::s_config.m_windowRect = QRect(0, 0, 1400, 800);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Phases)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowTest::select(window, { 1 });
    // The picture is for looking at only. The result of save() is not checked, so a folder that
    // cannot be written to does not fail the test.
    window.grab().toImage().save(QStringLiteral("/tmp/tavlo-hometab.png"));
    Ribbon::RibbonPage *home = pageTitled(window, QStringLiteral("Home"));
    for (Ribbon::RibbonGroup *group : home->groups())
        QVERIFY2(group->isVisible() && group->width() > 0, qPrintable(group->title()));
    QVERIFY(window.fontSizeBox()->isVisible());
    QVERIFY(window.fillColorButton()->isVisible());

    window.ribbonBar()->setCurrentPageIndex(1);
    // Gives the event loop a moment to lay out the new page; the positions read below would
    // otherwise be those from before the switch.
    QTest::qWait(20);
    window.grab().toImage().save(QStringLiteral("/tmp/tavlo-viewtab.png"));
    Ribbon::RibbonPage *view = pageTitled(window, QStringLiteral("View"));
    QVERIFY(view->isVisible());
    QVERIFY(!home->isVisible());
    // The hidden groups leave no gap: Resource and Task Information stand side by side.
    const QList<Ribbon::RibbonGroup *> groups = view->groups();
    QCOMPARE(groups.at(4)->title(), QStringLiteral("Task Information"));
    // Indexes 2 and 3 are the hidden groups. QRect::right() is the last column inside the
    // rectangle, so right() + 3 leaves two empty pixels between the neighbours.
    QCOMPARE(groups.at(4)->geometry().left(), groups.at(1)->geometry().right() + 3);
}

// Creates the application object and runs the private slots in the order they are declared. The
// moc file is included below because a Q_OBJECT class in a .cpp file has no header for it to go
// with.
QTEST_MAIN(TestRibbonTabs)
#include "tst_ribbontabs.moc"
