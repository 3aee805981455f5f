/*
 * Drives the grid widget with synthetic mouse, wheel, key and drag events and checks what it
 * paints, selects, edits and records. Each test builds its own GridHarness from a text plan, asks
 * the harness for the viewport point of a cell, header or column edge, sends events there, and
 * then reads the result from the grid, the document, the undo names or grabbed pixels. Dialog
 * answers, the grid's static paint flags, the clock and the link opener are shared by the whole
 * process, so a test that changes one relies on its being put back. A menu's answer is queued
 * before the press that opens the menu.
 */
#include "gridharness.h"

#include "document/actionmanager.h"
#include "model/tltaskcollection.h"
#include "tlversion.h"
#include "widgets/clock.h"
#include "widgets/doublespinbox.h"
#include "widgets/externalopener.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QtTest>

using namespace ViewDriver;

namespace {
// Indentation nests the tasks, and IDs count from 1 in plan order while rows count from 0. Row 0
// is Plan (ID 1), then Design, Build, Wire, Loose and Last (row 5, ID 6). "after=2" therefore
// makes Build follow Design. Plan and Build are summaries, and collapsing Plan leaves three rows:
// Plan, Loose and Last. Many row numbers and expected texts below depend on this order, so a new
// line belongs at the end, and even there the row counts change.
const char *const smallPlan = "Plan\n"
                              "  Design | days=3 | res=Anna | prio=9 | notes=n\n"
                              "  Build | after=2 | days=2\n"
                              "    Wire | days=1\n"
                              "Loose | start=2024-01-15 | link=https://example.org | tasklink=Wire\n"
                              "Last\n";

// Comparing the whole list, not just its last name, also shows that an action left no second step
// behind.
QStringList undoNames(const TLDocument *doc) { return doc->m_actionManager.undoActionNames(); }
} // namespace

// The grid as the user sees and drives it: painting, selection, header drags, editors,
// tooltips and hyperlinks.
class TestGtTreeView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, while init() and cleanup() run around every
    // test, and around every data row of those that have a table.
    void initTestCase();
    void init();
    void cleanup();

    void geometry();
    void paintsOutlineLightAndDark();
    void collapseIsOneUndoStep();
    void pressSelects();
    void pressLeavesOnlySelectedMarked();
    void ctrlTogglesAndRightKeeps();
    void bandSelection();
    void pressBelowLastRowClears();
    void columnResize();
    void columnMove();
    // Qt Test pairs a slot with its table by name: X_data fills the rows and X runs once for each.
    // Renaming one without the other breaks the pair.
    void editorPerColumn_data();
    void editorPerColumn();
    void editorScrollsRowIntoView();
    void ctrlOrRightPressOpensNoEditor();
    void priorityShownAsEightLeavesTask();
    void tooltipsEscapeNames();
    void inDocumentHyperlinkSelectsTask();
    void hyperlinkPopupListsLinks();
    void noDocumentPaintsNothing();
    void longTextsAreElided();
    void wheelAndTabCloseEditors();
    void printingLeavesOutSelection();
    void printedFileNameTakesItsOwnBand();
    void rowFillAndSummaryTextColour();
    void headerPresses();
    void customTitleEditorCoversItsHeader();
    void pressAfterCommitMessageOnlyClosesEditors();
    void outlineLabel();
    void dragsAndDrops_data();
    void dragsAndDrops();
    void passingPointerRepaintsNothing();
    void paintLaysOutOnlyShownRows_data();
    void paintLaysOutOnlyShownRows();
    void durationLimits_data();
    void durationLimits();
};

// The vocabulary and formats are filled before any harness exists, because plans are built and
// texts shown with them. The locale is fixed because tests compare shown texts such as "$"
// literally. Test mode lets queued answers stand in for dialogs that would otherwise wait for a
// user.
void TestGtTreeView::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    DialogSeam::setTestMode(true);
}

// Starts each test with an empty dialog record, so that counts such as asked().count("menu") cover
// the current test only.
void TestGtTreeView::init() { DialogSeam::clear(); }

// Runs after a failed test as well. The dark flag is static and would carry over into the next
// test's colours, so it is reset here and not at the end of the test that sets it. The comparison
// then fails a test that raised a dialog for which it had queued no answer.
void TestGtTreeView::cleanup()
{
    GtTreeView::s_isDark = false;
    QCOMPARE(DialogSeam::unanswered(), QStringList());
}

// columnX(c) is the right edge of column c, so column c begins at columnX(c - 1), and columnX(-1)
// is the table's left edge. Many tests below compute cell positions in this way. A column past the
// last gives 0 rather than the table's width.
void TestGtTreeView::geometry()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    // Default columns: ID 30, Task 240, Start 128 ...
    QCOMPARE(h.grid->columnX(-1), 0.0);
    QCOMPARE(h.grid->columnX(0), 30.0);
    QCOMPARE(h.grid->columnX(1), 270.0);
    QCOMPARE(h.grid->columnX(h.grid->columnCount()), 0.0);
    // With false the result is the column under the point, where an edge keeps the 2 px to its
    // right. x = 2 thus still belongs to the left border at 0 and gives -1, while 33 is 3 px past
    // the edge at 30 and gives column 1.
    QCOMPARE(h.grid->columnFromPos(2, false), -1);
    QCOMPARE(h.grid->columnFromPos(10, false), 0);
    QCOMPARE(h.grid->columnFromPos(32, false), 0); // 2 px right of the edge still belongs to it
    QCOMPARE(h.grid->columnFromPos(33, false), 1);
    // With true only edges count, as a resize needs: 31 is 1 px from column 0's edge at 30 and
    // hits it, while 20 lies inside the column, away from either edge, and gives -1.
    QCOMPARE(h.grid->columnFromPos(31, true), 0);
    QCOMPARE(h.grid->columnFromPos(20, true), -1);
    // The first row starts right under the 40 px header, and rows are 30 px high here, so row n
    // starts at 40 + 30n.
    QCOMPARE(h.grid->rowTop(0), 40.0);
    QCOMPARE(h.grid->rowTop(1), 70.0);
    // The scene keeps 30 px right of the table, never less than the widget.
    const double table = h.grid->columnX(h.grid->columnCount() - 1);
    QCOMPARE(h.scene.sceneRect().width(), qMax(double(h.grid->width()), double(int(table + 30))));
}

// Colours are sampled at single pixels in both modes. The sample points are computed once from the
// light picture's layout and used again for the dark one, which holds because only the static flag
// changes between the two grabs.
void TestGtTreeView::paintsOutlineLightAndDark()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const int task = h.column(GridColumnKind::Task);
    // The press selects row 2 and makes its Task cell current, but also opens the name editor. The
    // editor is hidden before the grab, or it would cover the cell frame that is checked further
    // down.
    click(h.viewport(), h.cell(2, task) + QPoint(60, 0));
    h.grid->hideEditors();
    QImage light = grab(h.viewport(), QStringLiteral("/tmp/grid_light.png"));

    // Header fill, the selected row's fill and a toggler square on the summary "Plan".
    QCOMPARE(light.pixelColor(h.header(2).x() - 50, 5), QColor(241, 241, 241));
    const QPoint selected = h.cell(2, h.column(GridColumnKind::Duration)) + QPoint(30, 0);
    // The expected selection colour is found by painting theme colour 1 over one white pixel, so
    // that a translucent colour is blended and rounded by QPainter just as it is in the grid.
    QImage blend(1, 1, QImage::Format_RGB32);
    blend.fill(Qt::white);
    QPainter(&blend).fillRect(0, 0, 1, 1, h.doc()->themeColor(1));
    QCOMPARE(light.pixelColor(selected), blend.pixelColor(0, 0));
    // The toggler square starts 4 px (18 - 14) right of the Task column's left edge, so with the
    // default 30 px ID column squareX is 34. Its centre is 6 px further right and down. The minus
    // sign crosses the centre, and a plus sign would also colour the pixel 2 px above it, which is
    // the one that tells the two apart.
    const int squareX = int(h.grid->columnX(task - 1)) + 18 - 14;
    const int squareY = int(h.doc()->getRowYByRow(0, true)) + 1;
    QCOMPARE(light.pixelColor(squareX, squareY + 6), QColor(25, 50, 76)); // left side of the square
    QCOMPARE(light.pixelColor(squareX + 6, squareY + 6), QColor(25, 50, 76)); // the minus sign
    QVERIFY(light.pixelColor(squareX + 6, squareY + 4) != QColor(25, 50, 76)); // no plus: expanded
    // The current cell's frame in theme colour 0.
    const QRectF cell = h.grid->cellRect();
    QCOMPARE(light.pixelColor(int(cell.x()) + 20, int(cell.y())), h.doc()->themeColor(0));

    // The flag is static and nothing tells the widget that it changed, so a repaint is asked for
    // explicitly.
    GtTreeView::s_isDark = true;
    h.viewport()->repaint();
    const QImage dark = grab(h.viewport(), QStringLiteral("/tmp/grid_dark.png"));
    QCOMPARE(dark.pixelColor(h.header(2).x() - 50, 5), QColor(72, 70, 70));
    QCOMPARE(dark.pixelColor(selected), QColor(60, 60, 60));
    QCOMPARE(dark.pixelColor(squareX, squareY + 6), QColor(0, 255, 0));
    QCOMPARE(dark.pixelColor(int(cell.x()) + 20, int(cell.y())), QColor(255, 255, 255));
}

// Follows one collapse through the row count, the task's flag, the undo list and the painted sign,
// then back and forth through undo and redo. The document snapshots show that undo restores
// everything and not only the number of rows.
void TestGtTreeView::collapseIsOneUndoStep()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    QCOMPARE(h.doc()->visibleRowCount(), 6);
    const int task = h.column(GridColumnKind::Task);
    // The centre of the toggler square: 4 + 6 px right of the column's left edge and 1 + 6 px
    // below the row's top.
    const QPoint toggler(int(h.grid->columnX(task - 1)) + 18 - 14 + 6, int(h.doc()->getRowYByRow(0, true)) + 7);
    click(h.viewport(), toggler);
    // Of the six rows, Design, Build and Wire disappear beneath Plan.
    QCOMPARE(h.doc()->visibleRowCount(), 3);
    QVERIFY(h.doc()->getTaskInfoByID(1)->IsToggler);
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Collapse") }));
    QVERIFY(!h.grid->textEdit()->isVisible()); // a toggle opens no editor
    const QByteArray collapsed = ProjectFixture::snapshot(*h.doc());

    const QImage image = grab(h.viewport(), QStringLiteral("/tmp/grid_collapsed.png"));
    const int squareX = int(h.grid->columnX(task - 1)) + 4;
    const int squareY = int(h.doc()->getRowYByRow(0, true)) + 1;
    // This pixel lies above the centre, on the upright stroke that only the plus sign has.
    QCOMPARE(image.pixelColor(squareX + 6, squareY + 4), QColor(25, 50, 76)); // the plus sign

    // Undo changes which tasks are collapsed, and invalidateRows() follows so that the visible row
    // count is read from the restored state and not from the earlier one.
    h.doc()->m_actionManager.undo();
    h.doc()->invalidateRows();
    QCOMPARE(h.doc()->visibleRowCount(), 6);
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    h.doc()->m_actionManager.redo();
    h.doc()->invalidateRows();
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), collapsed);

    // Pressing beside the square in the same cell opens the name editor instead.
    click(h.viewport(), h.cell(0, task) + QPoint(40, 0));
    // The press is 40 px right of the one that toggled, in the same cell, so the plan must stay
    // collapsed at three rows while the editor opens.
    QVERIFY(h.grid->textEdit()->isVisible());
    QCOMPARE(h.doc()->visibleRowCount(), 3);
}

// One press has to keep four things in step: the grid's current cell, its selected rows, the
// task's Highlighted mark and the collection's active task. The host must also hear of the change,
// since other views follow the selection through it.
void TestGtTreeView::pressSelects()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    click(h.viewport(), h.cell(1, 0));
    QCOMPARE(h.grid->currentRow(), 1);
    QCOMPARE(h.grid->currentColumn(), 0);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 1 }));
    QVERIFY(h.doc()->getTaskInfoByRow(1)->Highlighted);
    QCOMPARE(h.doc()->m_taskCollection->activeTask, h.doc()->getTaskInfoByRow(1));
    QVERIFY(h.host.m_changes.contains(ViewChange::Selection));
    // Shift has no effect: the press selects the row alone.
    click(h.viewport(), h.cell(3, 0), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 3 }));
    QVERIFY(!h.doc()->getTaskInfoByRow(1)->Highlighted);
    // A press always ends split mode.
    h.grid->setSplitMode(true);
    // The press lands 5 px above the bottom of the viewport, showing that split mode ends wherever
    // in the grid the press falls.
    click(h.viewport(), QPoint(h.cell(0, 0).x(), h.viewport()->height() - 5));
    QVERIFY(!h.grid->isSplitMode());
}

// Marks come back with an undo or redo (the step's copies hold them as they were when it
// opened); a press still leaves only its row marked.
void TestGtTreeView::pressLeavesOnlySelectedMarked()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    // Collects the marks from the tasks themselves and not from selectedRows(), because the two
    // can differ after an undo.
    const auto marked = [&h] {
        QList<int> rows;
        for (int row = 0; row < h.doc()->visibleRowCount(); ++row) {
            if (h.doc()->getTaskInfoByRow(row)->Highlighted)
                rows.append(row);
        }
        return rows;
    };
    click(h.viewport(), h.cell(1, 0));
    // The step opens while row 1 is marked, so its copies carry that mark. After row 3 is pressed,
    // undo brings the mark of row 1 back beside the selection, and the press on row 4 has to clear
    // rows it did not itself select. The presses are in the ID column, which has no editor, so
    // they add no steps of their own.
    QVERIFY(TLTaskEdits::rename(h.doc(), h.doc()->getTaskInfoByRow(1), QStringLiteral("Drafted")));
    click(h.viewport(), h.cell(3, 0));
    QCOMPARE(marked(), QList<int>({ 3 }));
    h.doc()->m_actionManager.undo();
    click(h.viewport(), h.cell(4, 0));
    QCOMPARE(marked(), QList<int>({ 4 }));
    h.doc()->m_actionManager.redo();
    click(h.viewport(), h.cell(2, 0));
    QCOMPARE(marked(), QList<int>({ 2 }));
}

// Walks one selection through growing, staying and shrinking: {1}, {1, 3}, still {1, 3} after the
// right press, {1} and finally empty. Each press builds on the state left by the one before it, so
// the order matters.
void TestGtTreeView::ctrlTogglesAndRightKeeps()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    click(h.viewport(), h.cell(1, 0));
    click(h.viewport(), h.cell(3, 0), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 1, 3 }));
    // A right press with Ctrl keeps the selection and shows the row menu.
    DialogSeam::queueMenuAction(QString());
    click(h.viewport(), h.cell(3, 1), Qt::RightButton, Qt::ControlModifier);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 1, 3 }));
    QCOMPARE(DialogSeam::asked().count(QStringLiteral("menu")), 1);
    // Ctrl+left on a selected row removes it; the current row leaves with it, to a row
    // still selected, whose task the side panel shows (not the plan's last row).
    click(h.viewport(), h.cell(3, 0), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 1 }));
    QCOMPARE(h.grid->currentRow(), 1);
    QCOMPARE(h.doc()->m_taskCollection->activeTask, h.doc()->getTaskInfoByRow(1));
    // Ctrl+left on the only selected row empties the selection and the current cell.
    click(h.viewport(), h.cell(1, 0), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(h.grid->selectedRows().isEmpty());
    QCOMPARE(h.grid->currentRow(), -1);
}

// A band selects every row between press and release, whichever way it is drawn, and the list
// comes out in ascending order. It has no single current cell, hence the column of -1.
void TestGtTreeView::bandSelection()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    drag(h.viewport(), h.cell(1, 0), h.cell(4, 0));
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 1, 2, 3, 4 }));
    QCOMPARE(h.grid->currentColumn(), -1);
    // Back above the header: the band stops at the first visible row.
    drag(h.viewport(), h.cell(3, 0), QPoint(h.cell(0, 0).x(), 10));
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 0, 1, 2, 3 }));
    // Press and release in one row keep the press's selection.
    drag(h.viewport(), h.cell(2, 0), h.cell(2, 0) + QPoint(0, 5));
    // The pointer moved 5 px but stayed in row 2, so no band was formed.
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 2 }));
}

void TestGtTreeView::pressBelowLastRowClears()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    click(h.viewport(), h.cell(1, 0));
    // rowTop(6) is where a seventh row would begin, which is the bottom of the six rows. 20 px
    // further down is clear of the last one.
    const QPoint below(h.cell(0, 1).x(), int(h.grid->rowTop(6)) + 20);
    // Ctrl usually keeps what is selected, but with no row under the pointer even a Ctrl press
    // clears the selection.
    click(h.viewport(), below, Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(h.grid->selectedRows().isEmpty());
    QCOMPARE(h.grid->currentRow(), -1);
    // A right press there still shows the row menu, with the task actions off.
    DialogSeam::queueMenuAction(QString());
    click(h.viewport(), below, Qt::RightButton);
    QCOMPARE(DialogSeam::asked(), QStringList({ QStringLiteral("menu") }));
    QHash<QString, bool> enabled;
    // Actions are looked up by their shown text, so the check does not depend on their order in
    // the menu. Those that need a task are off, while adding one needs none.
    for (QAction *action : h.grid->treeMenu()->actions())
        enabled.insert(action->text(), action->isEnabled());
    QVERIFY(!enabled.value(QStringLiteral("Remove Task")));
    QVERIFY(!enabled.value(QStringLiteral("Milestone")));
    QVERIFY(!enabled.value(QStringLiteral("Indent")));
    QVERIFY(enabled.value(QStringLiteral("Add Task")));
}

// Each drag starts at the column's right edge in the header. h.edge(2) is asked for again every
// time, since the previous drag moved that edge.
void TestGtTreeView::columnResize()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    RowColumnData::ColumnData *start = h.doc()->m_rowColumn->getColumnDataByColumn(2);
    const double width = start->Width;
    // Released where it was pressed: no step.
    drag(h.viewport(), QPoint(h.edge(2), 20), QPoint(h.edge(2), 20));
    QVERIFY(undoNames(h.doc()).isEmpty());
    QCOMPARE(start->Width, width);
    // Wider by 40.
    drag(h.viewport(), QPoint(h.edge(2), 20), QPoint(h.edge(2) + 40, 20));
    QCOMPARE(start->Width, width + 40);
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Column Size") }));
    // The last notice to the host must carry both flags in one value: columns changed, and the
    // undo list changed.
    QCOMPARE(h.host.m_changes.last(), unsigned(TLChange::Columns | ViewChange::History));
    // Far to the left: never below 20 px.
    drag(h.viewport(), QPoint(h.edge(2), 20), QPoint(h.edge(1) - 100, 20));
    QCOMPARE(start->Width, 20.0);
    // Two undos for two drags: the first takes back the narrowing, the second the widening by 40.
    // The single redo then gives the widened column, not the 20 px one.
    h.doc()->m_actionManager.undo();
    h.doc()->m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    h.doc()->m_actionManager.redo();
    // The column is looked up again instead of being read through "start", so the check does not
    // rely on undo and redo keeping the same column object.
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(2)->Width, width + 40);
}

// Columns are recognised by Key, because their positions are what changes. The drop point's half
// decides the side: on the right half the dragged column goes after the target, and the target
// moves one place left to fill the gap.
void TestGtTreeView::columnMove()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    const QString startKey = h.doc()->m_rowColumn->getColumnDataByColumn(2)->Key;
    const QString durationKey = h.doc()->m_rowColumn->getColumnDataByColumn(4)->Key;
    // Start (2) dropped on the right half of Duration (4): it lands after Duration.
    drag(h.viewport(), h.header(2), h.header(4) + QPoint(20, 0));
    // From ID, Task, Start, Finish, Duration the order becomes ID, Task, Finish, Duration, Start:
    // Start goes from 2 to 4 and Duration from 4 to 3.
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(4)->Key, startKey);
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(3)->Key, durationKey);
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Column Move") }));
    h.doc()->m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    h.doc()->m_actionManager.redo();
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(4)->Key, startKey);
    h.doc()->m_actionManager.undo();

    // Nothing moves before the first column, and the first column never moves.
    const QString first = h.doc()->m_rowColumn->getColumnDataByColumn(0)->Key;
    // x = 8 lies in the left part of the 30 px first column, where a drop would otherwise mean
    // "before it".
    drag(h.viewport(), h.header(3), QPoint(8, 20));
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(0)->Key, first);
    drag(h.viewport(), h.header(0), h.header(3));
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(0)->Key, first);
    // These drags may or may not record a move, but whatever they recorded must be a column move:
    // the number of such names equals the length of the list.
    QCOMPARE(undoNames(h.doc()).count(QStringLiteral("Column Move")), undoNames(h.doc()).size());
    QVERIFY(h.doc()->m_rowColumn->getColumnDataByColumn(1)->Key != first);
}

// Each row names a cell, the editor that a press there should open and the text it should hold. An
// empty editor name means that the cell opens none. Row 0 is the summary Plan, whose finish,
// duration and resources open no editor although its start does. Row 1 is Design, which starts on
// 8 January and lasts 3 days, the 8th, 9th and 10th, hence its finish. Build in row 2 has no
// priority set and so shows "None".
void TestGtTreeView::editorPerColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("content");
    QTest::newRow("task name") << int(GridColumnKind::Task) << 1 << "text"
                               << "Design";
    QTest::newRow("start") << int(GridColumnKind::Start) << 1 << "date"
                           << "2024-01-08";
    QTest::newRow("finish") << int(GridColumnKind::Finish) << 1 << "date"
                            << "2024-01-10";
    QTest::newRow("summary start") << int(GridColumnKind::Start) << 0 << "date"
                                   << "2024-01-08";
    QTest::newRow("summary finish") << int(GridColumnKind::Finish) << 0 << ""
                                    << "";
    QTest::newRow("duration") << int(GridColumnKind::Duration) << 1 << "value"
                              << "3";
    QTest::newRow("progress") << int(GridColumnKind::Progress) << 1 << "value"
                              << "0";
    QTest::newRow("summary duration") << int(GridColumnKind::Duration) << 0 << ""
                                      << "";
    QTest::newRow("priority") << int(GridColumnKind::Priority) << 2 << "priority"
                              << "None";
    QTest::newRow("resources") << int(GridColumnKind::Resources) << 1 << "resources"
                               << "Anna";
    QTest::newRow("summary resources") << int(GridColumnKind::Resources) << 0 << ""
                                       << "";
    QTest::newRow("notes") << int(GridColumnKind::Notes) << 1 << "text"
                           << "n";
    QTest::newRow("custom") << int(GridColumnKind::Customize) << 1 << "text"
                            << "";
    QTest::newRow("baseline start") << int(GridColumnKind::BaselineStart) << 1 << "baseline"
                                    << "";
    QTest::newRow("baseline cost") << int(GridColumnKind::BaselineCost) << 1 << "text"
                                   << "$";
    QTest::newRow("id") << int(GridColumnKind::Id) << 1 << ""
                        << "";
    QTest::newRow("cost") << int(GridColumnKind::Cost) << 1 << ""
                          << "";
}

// Shows every column, scrolls to the wanted one, presses the cell and then checks three things:
// that at most one editor is visible, that it is the expected one with the expected text, and that
// it lies over its cell.
void TestGtTreeView::editorPerColumn()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, editor);
    QFETCH(QString, content);
    GridHarness h(QString::fromLatin1(smallPlan));
    // The list holds pointers, so clearing IsHide changes the document's own columns. qAsConst
    // keeps the loop from detaching the shared list. The refresh comes next, before any column
    // index is looked up, since showing columns shifts the indexes.
    for (RowColumnData::ColumnData *entry : qAsConst(h.doc()->m_rowColumn->m_colDataList))
        entry->IsHide = false;
    h.host.refreshViews(true);
    const int column = h.column(GridColumnKind(kind));
    QVERIFY(column >= 0);
    // Scroll the column into view first, as the user would.
    h.grid->horizontalScrollBar()->setValue(qMax(0, int(h.grid->columnX(column)) - h.viewport()->width() + 20));
    click(h.viewport(), h.cell(row, column));
    QCOMPARE(h.grid->currentColumn(), column);

    // Built after the press, because the texts are copied into the list at this moment. Hidden
    // editors are listed too, with whatever they hold, and the loop below skips them.
    const QList<std::tuple<QString, QWidget *, QString>> editors = {
        { QStringLiteral("date"), h.grid->dateTimeEdit(), h.grid->dateTimeEdit()->text() },
        { QStringLiteral("text"), h.grid->textEdit(), h.grid->textEdit()->text() },
        { QStringLiteral("value"), h.grid->valueSpinBox(), QString::number(h.grid->valueSpinBox()->value()) },
        { QStringLiteral("priority"), h.grid->priorityBox(), h.grid->priorityBox()->currentText() },
        { QStringLiteral("resources"), h.grid->resourcesEdit(), h.grid->resourcesEdit()->text() },
        { QStringLiteral("baseline"), h.grid->baselineEdit(), h.grid->baselineEdit()->text() },
    };
    QWidget *shown = nullptr;
    QString text;
    for (const auto &[name, widget, value] : editors) {
        if (!widget->isVisible())
            continue;
        // Checked before "shown" is set, so a second visible editor fails here instead of
        // replacing the first.
        QVERIFY2(!shown, "one editor at a time");
        QCOMPARE(name, editor);
        shown = widget;
        text = value;
    }
    if (editor.isEmpty()) {
        QVERIFY2(!shown, "no editor for this cell");
        return;
    }
    QVERIFY(shown);
    QCOMPARE(text, content);
    // Placed over the cell: inside it, and not more than the indent away from its left edge.
    const QRect cell(int(h.grid->columnX(column - 1)) - h.grid->hScroll(), int(h.grid->rowTop(row)) - h.grid->vScroll(),
        int(h.grid->columnWidth(column)), int(h.doc()->m_rowColumn->getRowHeightByRow(row)) + 3);
    QVERIFY2(cell.contains(shown->geometry()), qPrintable(QStringLiteral("editor outside its cell")));
    QVERIFY(shown->geometry().left() - cell.left() <= 40);
    // A press on a cell must not bring up the editor that belongs to the column titles.
    QVERIFY(!h.grid->customizeTitleEdit()->isVisible());
}

// A press on a row partly hidden by the header has to scroll it out before the editor is placed,
// or the editor would lie over the header.
void TestGtTreeView::editorScrollsRowIntoView()
{
    QString plan;
    for (int i = 1; i <= 40; ++i)
        plan += QStringLiteral("Task %1\n").arg(i);
    GridHarness h(plan);
    h.grid->verticalScrollBar()->setValue(315); // row 10 starts at 340: 25 px of it under the header
    QCOMPARE(h.grid->vScroll(), 315);
    const int task = h.column(GridColumnKind::Task);
    // At scroll 315 row 10 spans viewport y 25 to 55, and the header covers everything above 40. y
    // = 50 therefore hits the part of the row that still shows.
    click(h.viewport(), QPoint(h.cell(10, task).x(), 50));
    QCOMPARE(h.grid->currentRow(), 10);
    QVERIFY(h.grid->textEdit()->isVisible());
    // Solved for the scroll this gives 300: row 10 starts at 340, is now drawn at 40, right under
    // the header, and its editor sits 2 px lower, at 42.
    QCOMPARE(h.grid->rowTop(10) - h.grid->vScroll() + 2, 42.0);
    QCOMPARE(h.grid->textEdit()->geometry().top(), 42);
    // The default name is there to be typed over.
    QCOMPARE(h.grid->textEdit()->selectedText(), QStringLiteral("Task 11"));
}

// Starts each case with an open editor, so the checks show that a press elsewhere closes it and
// does not merely fail to open another. isHaveBtnShow() covers whichever editor is open, while
// textEdit() is only one of them.
void TestGtTreeView::ctrlOrRightPressOpensNoEditor()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const int notes = h.column(GridColumnKind::Task);
    click(h.viewport(), h.cell(1, notes) + QPoint(40, 0));
    QVERIFY(h.grid->textEdit()->isVisible());
    click(h.viewport(), h.cell(2, notes) + QPoint(40, 0), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(!h.grid->isHaveBtnShow());
    DialogSeam::queueMenuAction(QString());
    click(h.viewport(), h.cell(2, notes) + QPoint(40, 0), Qt::RightButton);
    QVERIFY(!h.grid->isHaveBtnShow());
    // A cell without editor ends the open one's edit as any other cell does: what it holds
    // went into its task, and no editor stays over a row that is no longer current.
    click(h.viewport(), h.cell(1, notes) + QPoint(40, 0));
    QVERIFY(h.grid->textEdit()->isVisible());
    // The text is set in the editor alone, without Enter. It reaches the task only because the
    // press on the ID cell ends the edit.
    h.grid->textEdit()->setText(QStringLiteral("Renamed"));
    click(h.viewport(), h.cell(2, h.column(GridColumnKind::Id)));
    QVERIFY(!h.grid->isHaveBtnShow());
    QCOMPARE(h.doc()->getTaskInfoByRow(1)->Name, QStringLiteral("Renamed"));
}

// The plan gives Design priority 9, but the box shows index 8. Setting up the editor and painting
// the grid must not write that shown value back, so both the task's field and the whole document
// are compared.
void TestGtTreeView::priorityShownAsEightLeavesTask()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    click(h.viewport(), h.cell(1, GridColumnKind::Priority));
    QVERIFY(h.grid->priorityBox()->isVisible());
    QCOMPARE(h.grid->priorityBox()->currentIndex(), 8);
    QCOMPARE(h.grid->priorityBox()->currentText(), QStringLiteral("Priority 8"));
    QCOMPARE(h.doc()->getTaskInfoByRow(1)->Priority, 9);
    grab(h.viewport());
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
}

// The name goes through two stages: tooltipText() returns it as typed, and the tip that is shown
// has it escaped. Without the escaping a name such as "<b>bold</b>" would be taken as markup by
// the rich-text tooltip.
void TestGtTreeView::tooltipsEscapeNames()
{
    GridHarness h(QStringLiteral("<b>bold</b> & co\nPlain\n"));
    const int task = h.column(GridColumnKind::Task);
    const QString text = tooltip(h.viewport(), h.cell(0, task) + QPoint(40, 0));
    QVERIFY2(!text.contains(QLatin1String("<b>")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("&lt;b&gt;bold&lt;/b&gt; &amp; co")));
    QCOMPARE(h.grid->tooltipText(h.cell(0, task)), QStringLiteral("<b>bold</b> & co"));
    // Columns without a tooltip, and rows without a task, show none.
    QVERIFY(tooltip(h.viewport(), h.cell(0, h.column(GridColumnKind::Id))).isEmpty());
    // The plan has two rows, so rowTop(2) is the bottom of the last one and the point lies 20 px
    // below it.
    QVERIFY(tooltip(h.viewport(), QPoint(h.cell(0, task).x(), int(h.grid->rowTop(2)) + 20)).isEmpty());
    // The tooltip belongs to the application and not to this harness, so it is taken down before
    // the next test.
    QToolTip::hideText();
}

// With Plan collapsed only Plan and Loose are visible, so Loose is row 1 and the link's target is
// hidden. Following the link has to reveal Wire before it can make it the current row.
void TestGtTreeView::inDocumentHyperlinkSelectsTask()
{
    GridHarness h(QStringLiteral("Plan | collapsed\n"
                                 "  Design\n"
                                 "  Build\n"
                                 "    Wire\n"
                                 "Loose | tasklink=Wire\n"));
    QCOMPARE(h.doc()->visibleRowCount(), 2);
    h.doc()->m_rowColumn->getColumnDataByName(QStringLiteral("Hyperlinks"))->IsHide = false;
    h.host.refreshViews(true);
    // Taken after the Hyperlinks column was shown, since that change is not an undo step and would
    // otherwise make the last comparison fail.
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    // Press the hyperlink mark of "Loose" and choose the link in the pop-up.
    DialogSeam::queueMenuAction(QStringLiteral("Wire(4)"));
    click(h.viewport(), h.cell(1, GridColumnKind::Hyperlinks));
    QCOMPARE(h.grid->hyperlinkSheet().count(), 1);
    // The summaries above "Wire" were expanded, as one step, and "Wire" is the current row.
    QCOMPARE(h.doc()->visibleRowCount(), 5);
    // Once expanded, the rows are Plan, Design, Build, Wire and Loose, which puts Wire at row 3.
    QCOMPARE(h.grid->currentRow(), 3);
    QCOMPARE(h.grid->currentColumn(), 1);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 3 }));
    QCOMPARE(h.doc()->getTaskInfoByRow(3)->Name, QStringLiteral("Wire"));
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Expand") }));
    h.doc()->m_actionManager.undo();
    h.doc()->invalidateRows();
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
}

// The menu lists the links in the order given: the address first, then the task. openHyperlink()
// takes a position in that list, so 0 is the address.
void TestGtTreeView::hyperlinkPopupListsLinks()
{
    GridHarness h(QStringLiteral("A | link=https://example.org | tasklink=A\nB\n"));
    h.doc()->m_rowColumn->getColumnDataByName(QStringLiteral("Hyperlinks"))->IsHide = false;
    h.host.refreshViews(true);
    DialogSeam::queueMenuAction(QString());
    QUrl opened;
    // The handler catches the address instead of letting the desktop open it. It holds a reference
    // to the local "opened", so it must not stay installed after this test, and the last line
    // takes it out.
    ExternalOpener::setHandler([&opened](const QUrl &url) {
        opened = url;
        return true;
    });
    click(h.viewport(), h.cell(0, GridColumnKind::Hyperlinks));
    QStringList seen;
    for (QAction *action : h.grid->hyperlinkMenuWidget()->actions())
        seen << action->text();
    QCOMPARE(seen, QStringList({ QStringLiteral("https://example.org"), QStringLiteral("A(1)") }));
    // Outside the icon square: no pop-up.
    click(h.viewport(), h.cell(0, GridColumnKind::Hyperlinks) + QPoint(30, 0));
    // Still one: the second press asked for no menu, and no answer had been queued for it.
    QCOMPARE(DialogSeam::asked().count(QStringLiteral("menu")), 1);
    h.grid->openHyperlink(0);
    QCOMPARE(opened, QUrl(QStringLiteral("https://example.org")));
    ExternalOpener::setHandler({});
}

// The document is taken away under a grid that is already set up. Painting and pressing must both
// cope with that, and the press must not make a row current.
void TestGtTreeView::noDocumentPaintsNothing()
{
    GridHarness h(QStringLiteral("A\n"));
    h.host.m_doc.reset();
    const QImage image = grab(h.viewport());
    // The header is not painted without a document.
    QVERIFY(image.pixelColor(h.header(1)) != QColor(241, 241, 241));
    // With a document this point would be in row 0, which spans y 40 to 70, in the Task column
    // between x 30 and 270.
    click(h.viewport(), QPoint(100, 60));
    QCOMPARE(h.grid->currentRow(), -1);
}

// The given width is the cell's and not the text's: 12 px of it stay free, so a cell of 80 leaves
// 68 for the text including the ellipsis (U+2026). A text that fits comes back unchanged.
void TestGtTreeView::longTextsAreElided()
{
    GridHarness h(QStringLiteral("A\n"));
    const QString text = QStringLiteral("A rather long note that cannot fit");
    const QString shortened = h.grid->getElidedText(text, 80);
    QVERIFY(shortened.endsWith(QChar(0x2026)));
    QVERIFY(h.grid->fontMetrics().horizontalAdvance(shortened) <= 80 - 12);
    QCOMPARE(h.grid->getElidedText(QStringLiteral("Fits"), 80), QStringLiteral("Fits"));
}

void TestGtTreeView::wheelAndTabCloseEditors()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const int task = h.column(GridColumnKind::Task);
    click(h.viewport(), h.cell(1, task) + QPoint(40, 0));
    QVERIFY(h.grid->textEdit()->isVisible());
    // -120 is one notch of an ordinary mouse wheel, turned towards the user.
    wheel(h.viewport(), h.cell(1, task), -120);
    QVERIFY(!h.grid->isHaveBtnShow());

    click(h.viewport(), h.cell(1, task) + QPoint(40, 0));
    QVERIFY(h.grid->textEdit()->isVisible());
    // Tab is consumed by the grid on press and release alike, and never adds a task.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    // sendEvent() returns whether the event was handled. The release is sent without a press
    // before it and must close the editor by itself.
    QVERIFY(QApplication::sendEvent(h.grid.get(), &release));
    QVERIFY(!h.grid->isHaveBtnShow());
    key(h.grid.get(), Qt::Key_Tab);
    // The same six tasks as in the plan.
    QCOMPARE(h.doc()->taskCount(), 6);
}

// Paints into an image as a print does. The page starts white, so a selected cell that is still
// white shows that no selection fill was drawn.
void TestGtTreeView::printingLeavesOutSelection()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    click(h.viewport(), h.cell(2, 0));
    QImage page(h.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    // A static flag that changes how every grid paints. It is cleared right after the drawing and
    // ahead of the comparisons, because a failing QCOMPARE returns at once and would leave it set
    // for later tests. The inner block ends the painter before the image is read.
    GtTreeView::s_isPreView = true;
    {
        QPainter painter(&page);
        h.grid->drawTreeView(painter, false);
    }
    GtTreeView::s_isPreView = false;
    const QPoint selected = h.cell(2, h.column(GridColumnKind::Duration)) + QPoint(30, 0);
    QCOMPARE(page.pixelColor(selected), QColor(Qt::white));
    // The header reaches the table's right edge, not the widget's.
    const int right = int(h.grid->columnX(h.grid->columnCount() - 1));
    QCOMPARE(page.pixelColor(right - 3, 5), QColor(241, 241, 241));
    QCOMPARE(page.pixelColor(right + 20, 5), QColor(Qt::white));
}

// Prints the same grid with and without the file name and compares the two pictures by region: the
// band must differ, and everything below it must match pixel for pixel.
void TestGtTreeView::printedFileNameTakesItsOwnBand()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    h.doc()->setFileName(QStringLiteral("Harbour"));
    // The band lies above the header: the picture starts 40 pixels higher to show it.
    const auto print = [&](bool withFileName) {
        QImage page(h.viewport()->width(), h.viewport()->height() + 40, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        GtTreeView::s_isPreView = true;
        {
            QPainter painter(&page);
            painter.translate(0, 40);
            h.grid->paintForPrint(painter, withFileName);
        }
        GtTreeView::s_isPreView = false;
        return page;
    };
    const QImage with = print(true);
    const QImage without = print(false);
    // Counts dark pixels, those with a grey value below 100. The bounds are inclusive because
    // QRect::bottom() and right() name the last pixel inside the area.
    const auto ink = [](const QImage &image, const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    };
    const QRect band = GtTreeView::FileNameBand.translated(0, 40).intersected(with.rect());
    QVERIFY(band.bottom() < 40);
    // More than 20 dark pixels is a low bar that lettering passes, so the check does not depend on
    // the font. Without the name there must be none at all.
    QVERIFY(ink(with, band) > 20);
    QCOMPARE(ink(without, band), 0);
    // Header and rows stay where they were.
    const QRect below(0, 40, with.width(), with.height() - 40);
    QCOMPARE(with.copy(below), without.copy(below));
}

namespace {
// Looks for an exact match, so for text at least one pixel must be fully covered by the stroke.
// Blended pixels at the edges of letters do not count.
bool hasPixel(const QImage &image, const QRect &area, const QColor &color)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}
} // namespace

// The summary has its own fill and text colour and its subtask has neither. The fill covers the
// summary's whole row but is not passed on to the row below, while the text colour applies to the
// name alone.
void TestGtTreeView::rowFillAndSummaryTextColour()
{
    GridHarness h(QStringLiteral("Summary | color=#0000ff | fill=#ffcc00\n  Sub\n"));
    const QImage image = grab(h.viewport(), QStringLiteral("/tmp/grid_colours.png"));
    const int task = h.column(GridColumnKind::Task);
    const int duration = h.column(GridColumnKind::Duration);
    QCOMPARE(image.pixelColor(h.cell(0, duration) + QPoint(30, 0)), QColor(0xff, 0xcc, 0x00));
    QCOMPARE(image.pixelColor(h.cell(1, duration) + QPoint(30, 0)), QColor(Qt::white));
    // The summary's name in its own colour, the cells right of it in the default one.
    const auto area = [&](int column) {
        const QPoint c = h.cell(0, column);
        return QRect(int(h.grid->columnX(column - 1)) + 2, c.y() - 8, int(h.grid->columnWidth(column)) - 4, 16);
    };
    QVERIFY(hasPixel(image, area(task), QColor(0, 0, 255)));
    QVERIFY(!hasPixel(image, area(duration), QColor(0, 0, 255)));
    QVERIFY(hasPixel(image, area(duration), QColor(30, 30, 30)));
}

// The steps are ordered: the first column's check expects that no menu has been asked for at all,
// so it must precede the presses that bring one up.
void TestGtTreeView::headerPresses()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    click(h.viewport(), h.cell(1, 2));
    // A left press right of the table, in the header: nothing changes.
    const QPoint beyond(h.edge(h.grid->columnCount() - 1) + 40, 20);
    click(h.viewport(), beyond);
    QCOMPARE(h.grid->currentRow(), 1);
    QCOMPARE(h.grid->currentColumn(), 2);
    // The first column's header gets no menu.
    click(h.viewport(), h.header(0), Qt::RightButton);
    QVERIFY(DialogSeam::asked().isEmpty());
    // Right of the table: the header menu with "Hide Column" off, and no current cell.
    DialogSeam::queueMenuAction(QString());
    click(h.viewport(), beyond, Qt::RightButton);
    QCOMPARE(DialogSeam::asked(), QStringList({ QStringLiteral("menu") }));
    QCOMPARE(h.grid->currentRow(), -1);
    QCOMPARE(h.grid->currentColumn(), -1);
    // These pointers are read again after the second right press, which relies on the header menu
    // keeping its actions and switching them on or off for each press.
    const QList<QAction *> actions = h.grid->headerMenu()->actions();
    QCOMPARE(actions.first()->text(), QStringLiteral("Hide Column"));
    QVERIFY(!actions.first()->isEnabled());
    // On another column's header it is on.
    DialogSeam::queueMenuAction(QString());
    click(h.viewport(), h.header(2), Qt::RightButton);
    QVERIFY(actions.first()->isEnabled());
}

// The window is only 700 px wide, so that the table does not fit and can be scrolled sideways. At
// the far right, the editor's place must take the scroll offset into account.
void TestGtTreeView::customTitleEditorCoversItsHeader()
{
    GridHarness h(QString::fromLatin1(smallPlan), QSize(700, 300));
    const int custom = h.column(GridColumnKind::Customize);
    QVERIFY(custom > 0);
    h.grid->horizontalScrollBar()->setValue(h.grid->horizontalScrollBar()->maximum());
    QVERIFY(h.grid->hScroll() > 0);
    click(h.viewport(), h.header(custom));
    QLineEdit *edit = h.grid->customizeTitleEdit();
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("Customize"));
    // The column's left edge in viewport coordinates plus 2 px. The width is 2 px less than the
    // column's, so the editor ends exactly at the column's right edge.
    QCOMPARE(edit->x(), int(h.grid->columnX(custom - 1)) - h.grid->hScroll() + 2);
    QCOMPARE(edit->width(), int(h.grid->columnWidth(custom)) - 2);
    // Another column's header hides it.
    click(h.viewport(), h.header(custom - 1));
    QVERIFY(!edit->isVisible());
    // Scrolled sideways, the titles move under it: it stayed where the title had been, over
    // another column's, and was still painted there.
    click(h.viewport(), h.header(custom));
    QVERIFY(edit->isVisible());
    h.grid->horizontalScrollBar()->setValue(0);
    QVERIFY(!edit->isVisible());
    // The title editor was opened and closed twice without a change to its text, and that must
    // leave no undo step.
    QVERIFY(h.doc()->m_actionManager.undoActionNames().isEmpty());
}

// The flag makes one press do nothing but close the editors: row 3 is under the pointer, yet row 1
// stays current. That press also uses the flag up, so the following one works as usual.
void TestGtTreeView::pressAfterCommitMessageOnlyClosesEditors()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    const int task = h.column(GridColumnKind::Task);
    click(h.viewport(), h.cell(1, task) + QPoint(40, 0));
    QVERIFY(h.grid->textEdit()->isVisible());
    h.grid->setSkipNextPress(true);
    click(h.viewport(), h.cell(3, task) + QPoint(40, 0));
    QVERIFY(!h.grid->isHaveBtnShow());
    QCOMPARE(h.grid->currentRow(), 1);
    QVERIFY(!h.grid->skipNextPress());
}

// B is the second task and gives "2" behind the prefix "x". Deep, with ID 6, lies two levels below
// Top, and its label ends in 4, not in its own ID. Without a task nothing is added, and the empty
// prefix comes back empty.
void TestGtTreeView::outlineLabel()
{
    GridHarness h(QStringLiteral("A\nB\nC\nTop\n  Mid\n    Deep\n"));
    QCOMPARE(h.grid->getTaskNumLever(h.doc()->getTaskInfoByID(6), QString()), QStringLiteral(".4"));
    QCOMPARE(h.grid->getTaskNumLever(h.doc()->getTaskInfoByID(2), QStringLiteral("x")), QStringLiteral("x2"));
    QCOMPARE(h.grid->getTaskNumLever(nullptr, QString()), QString());
}

// Each row gives a unit, a value and what is kept of it. 3428.5 weeks pass unchanged, but 3429
// fall back to 3428, so the cap is a whole number slightly below the limit itself. Hours and
// minutes scale with the working day: 17144 days of 8 hours, and 1028640, which is 17144 x 60,
// times 8 for the minutes. All three limits therefore stand for the same number of days.
void TestGtTreeView::durationLimits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("kept");
    QTest::newRow("years capped") << int(TLTaskInfo::Year) << 51.0 << 50.0;
    QTest::newRow("quarters within") << int(TLTaskInfo::Quarter) << 266.0 << 266.0;
    QTest::newRow("months capped") << int(TLTaskInfo::Month) << 900.0 << 800.0;
    QTest::newRow("weeks just below") << int(TLTaskInfo::Week) << 3428.5 << 3428.5;
    QTest::newRow("weeks capped to whole") << int(TLTaskInfo::Week) << 3429.0 << 3428.0;
    QTest::newRow("days capped") << int(TLTaskInfo::Day) << 20000.0 << 17144.0;
    QTest::newRow("hours by the working day") << int(TLTaskInfo::Hour) << 1e9 << 17144.0 * 8;
    QTest::newRow("minutes by the working day") << int(TLTaskInfo::Minute) << 1e9 << 1028640.0 * 8;
}

void TestGtTreeView::durationLimits()
{
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(double, kept);
    GridHarness h(QStringLiteral("A\n"));
    // The hour and minute limits depend on the length of a working day, so the current day is
    // fixed to one with 8 hours. Otherwise the result would change with the day on which the test
    // runs.
    Clock::setNow(QDateTime(QDate(2024, 1, 10), QTime(9, 0))); // a Wednesday: an 8-hour day
    QCOMPARE(h.grid->accordToUnitSetSboxValue(h.doc(), unit, value), kept);
    // Without a document the result is 0 for every unit, not the value passed in.
    QCOMPARE(h.grid->accordToUnitSetSboxValue(nullptr, unit, value), 0.0);
    Clock::reset();
}

// The macro needs only the class declaration, so it can stand ahead of the slots defined below.
// The moc include has to come after the class, because the class is declared in a source file and
// not in a header.
QTEST_MAIN(TestGtTreeView)
// Library items are moved, text (file addresses) is taken as offered, and every drop goes
// to the window, which opens the files it knows.
void TestGtTreeView::dragsAndDrops_data()
{
    // The table pairs a format with the answer to a drag move. Where the move is refused, the
    // action stays the copy that the test had set.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("action");
    QTest::newRow("library item") << "tavlo/library-item" << true << int(Qt::MoveAction);
    QTest::newRow("file address") << "text/plain" << true << int(Qt::CopyAction);
    QTest::newRow("anything else") << "image/png" << false << int(Qt::CopyAction);
}

void TestGtTreeView::dragsAndDrops()
{
    QFETCH(QString, format);
    QFETCH(bool, accepted);
    QFETCH(int, action);
    GridHarness h(QString::fromLatin1(smallPlan));
    QMimeData mime;
    // The same address serves as content for every format, even the image: the expected answers
    // differ by format name alone.
    mime.setData(format, QByteArrayLiteral("file:///tmp/plan.tlpx"));
    const QPoint at = h.cell(1, GridColumnKind::Task);
    // The enter makes the grid the drag's target; the moves and the drop then come to it.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event starts out as an ignored copy, so that an accepted state or a move action found
    // afterwards can only come from its handling and not from the event's defaults.
    move.setDropAction(Qt::CopyAction);
    move.ignore();
    QCoreApplication::sendEvent(h.viewport(), &move);
    QCOMPARE(move.isAccepted(), accepted);
    QCOMPARE(int(move.dropAction()), action);

    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(h.viewport(), &drop);
    // The window gets the drop even for the format whose move was refused, so the answer to a move
    // does not decide who sees the drop.
    QCOMPARE(h.host.m_drops, 1);
    QVERIFY(drop.isAccepted());
    // What the window leaves goes on to the view's own handling.
    h.host.m_takesDrops = false;
    QDragEnterEvent again(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.viewport(), &again);
    QDropEvent refused(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    refused.ignore();
    QCoreApplication::sendEvent(h.viewport(), &refused);
    QCOMPARE(h.host.m_drops, 2);
}

namespace {
// Counts paint events on the widget it is installed on. Returning false passes each event on, so
// the widget still paints as usual while being watched.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};
} // namespace

// A large plan would repaint every shown row on each pointer move; a passing pointer
// changes only the cursor, while a column drag guide still follows it.
void TestGtTreeView::passingPointerRepaintsNothing()
{
    GridHarness h(QString::fromLatin1(smallPlan));
    // Delivers the paints still pending from building the grid before the counter is installed, or
    // they would be counted against the pointer moves.
    QCoreApplication::processEvents();
    PaintCounter counter;
    h.viewport()->installEventFilter(&counter);
    move(h.viewport(), h.cell(1, GridColumnKind::Task));
    move(h.viewport(), h.cell(2, GridColumnKind::Task));
    // Repaints asked for with update() arrive only through the event loop, so without this call
    // the count would be 0 whatever the moves had caused.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    const int column = h.column(GridColumnKind::Task);
    // The press is on a column edge in the header, which starts a resize. The move that follows
    // holds the left button, unlike the two before it, and has to repaint for the guide. The
    // release ends the drag.
    press(h.viewport(), QPoint(h.edge(column), 20));
    move(h.viewport(), QPoint(h.edge(column) + 30, 20), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
    release(h.viewport(), QPoint(h.edge(column) + 30, 20));
}

// A repaint of part of the grid lays out the rows under that part. A strip that ends above
// the first row (the header, or a button of a page over the grid repainted with what lies
// beneath it, as when a file dialog opens) laid out every row of the plan: seconds at
// 100,000 tasks before the dialog showed.
void TestGtTreeView::paintLaysOutOnlyShownRows_data()
{
    // "most" is an upper bound, not the exact count. The strip from y = 100, 60 px high, touches
    // rows 2 (100 to 129) and 3 (130 to 159), and 4 leaves room for a neighbour on each side. The
    // header's foot ends on the last line above the first row. An empty rectangle stands for the
    // whole viewport.
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<int>("most");
    QTest::newRow("header only") << QRect(0, 0, 300, 30) << 1;
    QTest::newRow("header's foot") << QRect(400, 10, 80, GtTreeView::HeaderHeight - 10) << 1;
    QTest::newRow("three rows") << QRect(0, 100, 300, 60) << 4;
    QTest::newRow("whole view") << QRect() << 16;
}

void TestGtTreeView::paintLaysOutOnlyShownRows()
{
    QFETCH(QRect, strip);
    QFETCH(int, most);
    QString plan;
    for (int i = 1; i <= 400; ++i)
        plan += QStringLiteral("Task %1 | days=1\n").arg(i);
    GridHarness h(plan);
    QCOMPARE(h.grid->rowCount(), 400);
    // Delivers paints left over from the set-up, so that they fall before the first reading of the
    // counter.
    QCoreApplication::processEvents();
    const QRect area = strip.isNull() ? h.viewport()->rect() : strip;
    // The counter only adds up over the grid's life, so the difference of two readings gives the
    // cost of one repaint. repaint() paints before it returns, and the second reading can follow
    // directly.
    const int before = h.grid->rowsLaidOut();
    h.viewport()->repaint(area);
    const int laidOut = h.grid->rowsLaidOut() - before;
    // The plan has 400 rows, so laying out all of them exceeds even the largest bound of 16. The
    // check after it sets a lower bound for strips that reach below the header, so that a grid
    // laying out nothing does not pass.
    QVERIFY2(laidOut <= most, qPrintable(QStringLiteral("%1 rows laid out").arg(laidOut)));
    // The strips that hold rows still show them.
    if (area.bottom() > GtTreeView::HeaderHeight)
        QVERIFY(laidOut >= 2);
}

#include "tst_gttreeview.moc"
