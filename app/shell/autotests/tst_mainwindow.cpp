// The main window offscreen: its ribbon, the word tables it fills, the command state it
// derives from small projects, the text-format steps and the window events.
#include "format/spellcheckwidget.h"
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "widgets/stylebutton.h"
#include "windowtest.h"

#include "chart/ganttgraphicsview.h"
#include "dialogs/calendarwidget.h"
#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"
#include "panels/mdititle.h"
#include "panels/taskpage.h"
#include "reports/customview.h"
#include "reports/reportsview.h"
#include "reports/resourcetableview.h"
#include "ribbon/findreplacedialog.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbonpage.h"
#include "widgets/clock.h"
#include "widgets/colorbutton.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/xlsxdatabase.h"
#include "tlversion.h"
#include "wordpdf/wordtitles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void constructsWithDefaults();
    void fillsWordTables();
    void commandState_data();
    void commandState();
    void noDocumentDisablesCommands();
    void textFormatIsOneUndoStep();
    void formatAlreadySetRecordsNothing_data();
    void formatAlreadySetRecordsNothing();
    void modifiedMarksGoThroughTheDocument_data();
    void modifiedMarksGoThroughTheDocument();
    void boldFollowsWeight();
    void fontSizeSteps();
    void delaySwitchesExcludeEachOther();
    void closeStoresGeometry();
    void commandsFollowUndoAndRedo_data();
    void commandsFollowUndoAndRedo();
    void undoLaysEveryBarOnce_data();
    void undoLaysEveryBarOnce();
    void backToChartLaysBarsOnlyAfterChange_data();
    void backToChartLaysBarsOnlyAfterChange();
    void broughtToFrontKeepsItsState_data();
    void broughtToFrontKeepsItsState();
    void dockFoldsAndIgnoresClicksWhileMoving();
    void dockComesBackAsWideAsItWas();
    void scrollingFollowsBothWays();
    void commandIsOneUndoStep_data();
    void commandIsOneUndoStep();
    void commandsReachGridAndChart();
    void progressWaitsForPredecessors();
    void themeGalleryIsOneUndoStep();
    void colorIsOneUndoStep();
    void colorMenuRowsAct();
    void closeAsksToSave_data();
    void closeAsksToSave();
    void returnInTheCloseQuestionSaves_data();
    void returnInTheCloseQuestionSaves();
    void closeSavesUnnamedDocument();
    void viewsSwitchWithTabsAndButtons();
    void singleViewsShowBesideTheOthers();
    void saveAllFileWritesNothing();
    void gridShowsWholeColumns();
    void dialogHostsReachTheViews();
    void renders();

private:
    static void select(MainWindow &window, const QList<int> &rows);
};

void TestMainWindow::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
}

void TestMainWindow::init() { TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1)); }

void TestMainWindow::select(MainWindow &window, const QList<int> &rows) { WindowTest::select(window, rows); }

void TestMainWindow::constructsWithDefaults()
{
    MainWindow window;
    // The default placement, kept inside the screen: without a window manager the first
    // show cannot maximise a window that is larger than the screen.
    QCOMPARE(MainWindow::defaultGeometry(QRect(0, 0, 1920, 1080)), QRect(140, 120, 1670, 840));
    QCOMPARE(MainWindow::defaultGeometry(QRect(0, 0, 1500, 900)), QRect(0, 60, 1500, 840));
    QCOMPARE(MainWindow::defaultGeometry(QRect(0, 0, 1366, 768)), QRect(0, 0, 1366, 768));
    // A stored placement is fitted to the screen it opens on.
    QCOMPARE(MainWindow::storedGeometry(QRect(100, 50, 800, 600), QRect(0, 0, 1920, 1080)), QRect(100, 50, 800, 600));
    QCOMPARE(MainWindow::storedGeometry(QRect(100, 50, 16384, 9000), QRect(0, 0, 1920, 1080)), QRect(0, 0, 1920, 1080));
    QCOMPARE(
        MainWindow::storedGeometry(QRect(1800, 900, 800, 600), QRect(0, 0, 1920, 1080)), QRect(1120, 480, 800, 600));
    QCOMPARE(
        MainWindow::storedGeometry(QRect(10, 10, 800, 600), QRect(1920, 0, 1280, 1024)), QRect(1920, 10, 800, 600));
    QVERIFY(window.screen()->availableGeometry().contains(window.geometry())
        || window.geometry().size() == window.minimumSize());
    Ribbon::RibbonBar *bar = window.ribbonBar();
    QStringList tabs;
    for (int i = 0; i < bar->pageCount(); ++i)
        tabs << bar->page(i)->title();
    QCOMPARE(tabs, (QStringList { QStringLiteral("Home"), QStringLiteral("View"), QStringLiteral("Help") }));
    // The taken-off pages still hold their commands for the refresh to drive.
    QVERIFY(window.action(QStringLiteral("Auto Zoom")));
    QVERIFY(window.action(QStringLiteral("Mobile Project")));
    QCOMPARE(window.saveTimer()->interval(), 600 * 1000);
    QCOMPARE(window.dockStack()->count(), 4);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillfern Tavloplan"));
}

void TestMainWindow::fillsWordTables()
{
    MainWindow window;
    QCOMPARE(ActionManager::s_undoString.value(9), QStringLiteral("Mileston"));
    QCOMPARE(ActionManager::s_undoString.size(), 31);
    QCOMPARE(RowColumnData::s_columnNames.value(24), QStringLiteral("Predecessors"));
    QCOMPARE(RowColumnData::s_columnNames.value(25), QStringLiteral("Customize"));
    QCOMPARE(ExcelTitles::s_strResourceList.mid(8),
        (QStringList { QStringLiteral("E-Mail"), QStringLiteral("OverWork"), QStringLiteral("Notes") }));
    QCOMPARE(WordTitles::s_strResourceList.mid(8),
        (QStringList { QStringLiteral("E-Mail"), QStringLiteral("Notes"), QStringLiteral("Overwork") }));
    const QStringList sheets { QStringLiteral("Task"), QStringLiteral("Resource"), QStringLiteral("Assignments") };
    QCOMPARE(XLSXDataBase::s_xmlNameList, sheets);
    QCOMPARE(ExcelTitles::s_projectTaskTitles.size(), 26);
    for (const ExcelData *entry : ExcelTitles::s_projectTaskTitles) {
        QCOMPARE(entry->m_nPos, -1);
        QVERIFY(!entry->m_bHide);
    }
    // A second window leaves the tables as they are, and the recent-file list too: the
    // first window's close saved it, and loading it again would double it.
    TLDocument::s_config.m_recentFiles.addSaveFileInfo(QStringLiteral("/tmp/recent.tlpx"), 1, QString());
    const int recent = TLDocument::s_config.m_recentFiles.m_files.size();
    window.close();
    MainWindow second;
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.size(), recent);
    QCOMPARE(XLSXDataBase::s_xmlNameList, sheets);
    QCOMPARE(ExcelTitles::s_strResourceList.size(), 11);
}

namespace {
const char *const Plan = "Design | days=2\n"
                         "  Sketch\n"
                         "  Review\n"
                         "Build | collapsed\n"
                         "  Frame\n"
                         "Test\n"
                         "Ship | milestone\n";
// Visible rows: 0 Design, 1 Sketch, 2 Review, 3 Build (collapsed), 4 Test, 5 Ship.
}

void TestMainWindow::commandState_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    const auto l
        = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts); };
    QTest::newRow("none")
        << QList<int> {} << l("Add Task,Insert Task,Print,Find")
        << l("Cut,Copy,Outdent Task,Indent Task,Milestone,Move Up,Move Down,Link,Unlink,Expand,Collapse");
    QTest::newRow("first and later top task")
        << QList<int> { 0, 4 } << l("Indent Task,Link,Unlink,Cut,Move Down") << l("Outdent Task,Expand");
    QTest::newRow("first child") << QList<int> { 1 } << l("Outdent Task,Move Down,Milestone,Split Task")
                                 << l("Indent Task,Link,Unlink");
    QTest::newRow("second child") << QList<int> { 2 } << l("Outdent Task,Indent Task,Move Up") << l("Link");
    QTest::newRow("collapsed and expanded summary")
        << QList<int> { 0, 3 } << l("Expand,Collapse") << l("Milestone,Split Task");
    QTest::newRow("plain tasks") << QList<int> { 4 } << l("Milestone,Split Task") << l("Expand,Collapse");
    QTest::newRow("milestone") << QList<int> { 5 } << l("Milestone,Move Up") << l("Split Task,Move Down");
}

void TestMainWindow::commandState()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    select(window, rows);
    for (const QString &caption : enabled)
        QVERIFY2(window.action(caption)->isEnabled(), qPrintable(caption));
    for (const QString &caption : disabled)
        QVERIFY2(!window.action(caption)->isEnabled(), qPrintable(caption));
    if (rows == QList<int> { 5 })
        QVERIFY(window.action(QStringLiteral("Milestone"))->isChecked());
}

// After every edit, undo and redo the commands show what the selected rows allow, as a fresh
// selection of the same rows shows it. Undone adds once left the selection on rows no longer
// there while the commands were read: Milestone, Progress and Indent went grey with a task
// selected, and the font buttons showed no task.
void TestMainWindow::commandsFollowUndoAndRedo_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("selected");
    const auto l = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(',')); };
    QTest::newRow("two adds undone") << l("Add Task,Add Task,Undo,Undo") << 5;
    QTest::newRow("two adds undone and redone") << l("Add Task,Add Task,Undo,Undo,Redo,Redo") << 5;
    QTest::newRow("an added row made italic, both undone") << l("Add Task,Italic,Undo,Undo") << 5;
    QTest::newRow("adds undone onto an italic row") << l("Italic,Add Task,Add Task,Undo,Undo") << 5;
    QTest::newRow("italic undone") << l("Italic,Undo") << 5;
    QTest::newRow("italic redone") << l("Italic,Undo,Redo") << 5;
    QTest::newRow("last row removed") << l("Remove Task") << 4;
    QTest::newRow("last row removed, undone") << l("Remove Task,Undo") << 4;
    QTest::newRow("indented") << l("Indent Task") << 5;
    QTest::newRow("indented, undone") << l("Indent Task,Undo") << 5;
    QTest::newRow("milestone taken off, undone, redone") << l("Milestone,Undo,Redo") << 5;
    QTest::newRow("added, removed, undone twice") << l("Add Task,Remove Task,Undo,Undo") << 5;
}

void TestMainWindow::commandsFollowUndoAndRedo()
{
    QFETCH(QStringList, steps);
    QFETCH(int, selected);
    MainWindow window;
    window.resize(1400, 800);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto states = [&window] {
        QStringList shown;
        for (const char *caption : { "Milestone", "Progress", "Indent Task", "Outdent Task", "Add Sub Task",
                 "Remove Task", "Move Up", "Move Down", "Split Task", "Bold", "Italic", "Underline" }) {
            const QAction *act = window.action(QLatin1String(caption));
            shown << QStringLiteral("%1 %2%3").arg(QLatin1String(caption),
                act->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                act->isChecked() ? QStringLiteral(" checked") : QString());
        }
        return shown;
    };
    select(window, { 5 });
    for (const QString &step : steps) {
        if (step == QLatin1String("Undo"))
            window.undoSlot();
        else if (step == QLatin1String("Redo"))
            window.redoSlot();
        else
            window.action(step)->trigger();
    }
    const QList<int> rows = window.treeView()->selectedRows();
    QCOMPARE(rows, QList<int> { selected });
    QCOMPARE(window.treeView()->currentRow(), selected);
    const QStringList shown = states();
    select(window, rows);
    QCOMPARE(shown, states());
}

void TestMainWindow::undoLaysEveryBarOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("autoZoom");
    QTest::newRow("indent, Auto Zoom") << QStringLiteral("Indent Task") << true;
    QTest::newRow("indent, fixed scale") << QStringLiteral("Indent Task") << false;
    QTest::newRow("added task, Auto Zoom") << QStringLiteral("Add Task") << true;
    QTest::newRow("milestone, fixed scale") << QStringLiteral("Milestone") << false;
}

// Laying out every bar is what an undo or a redo costs in a large plan: each lays them once,
// and where a full layout of its own would have put them.
void TestMainWindow::undoLaysEveryBarOnce()
{
    QFETCH(QString, command);
    QFETCH(bool, autoZoom);
    MainWindow window;
    window.resize(1400, 800);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    TLTaskCollection *c = doc->m_taskCollection;
    doc->m_autoZoom = autoZoom;
    select(window, { 5 });
    window.action(command)->trigger();
    const auto bars = [doc] {
        QStringList laid;
        for (const TLTaskInfo *task : doc->taskList())
            laid << QStringLiteral("%1 %2,%3 %4,%5")
                        .arg(task->ID)
                        .arg(task->BarBegin.x())
                        .arg(task->BarBegin.y())
                        .arg(task->BarEnd.x())
                        .arg(task->BarEnd.y());
        return laid;
    };
    for (const bool undo : { true, false, true }) {
        const int before = c->fullLayouts();
        if (undo)
            window.undoSlot();
        else
            window.redoSlot();
        QCOMPARE(c->fullLayouts() - before, 1);
        const QStringList stepped = bars();
        c->updateRageAndTaskPoint();
        c->firstOpenFitWidth();
        QCOMPARE(bars(), stepped);
    }
}

void TestMainWindow::backToChartLaysBarsOnlyAfterChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("layouts");
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("indent before leaving") << QStringLiteral("indent") << 1;
    QTest::newRow("window narrowed while away") << QStringLiteral("resize") << 1;
    QTest::newRow("zoomed in while away") << QStringLiteral("zoom") << 1;
}

// Back from Resource Status the chart lays its bars and rolls the summaries up again only if
// something they are counted from changed; either way the bars stand where a full layout
// puts them.
void TestMainWindow::backToChartLaysBarsOnlyAfterChange()
{
    QFETCH(QString, change);
    QFETCH(int, layouts);
    MainWindow window;
    window.resize(1400, 800);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    TLTaskCollection *c = doc->m_taskCollection;
    doc->m_autoZoom = false;
    // One round trip first: the chart has then been shown once since the plan was opened.
    window.resourceStatus();
    window.showGanttView();
    QTest::qWait(0);
    const auto shown = [doc] {
        QStringList laid;
        for (const TLTaskInfo *task : doc->taskList())
            laid << QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
                        .arg(task->ID)
                        .arg(task->BarBegin.x())
                        .arg(task->BarBegin.y())
                        .arg(task->BarEnd.x())
                        .arg(task->BarEnd.y())
                        .arg(task->Resources)
                        .arg(task->RemainingCost);
        return laid;
    };
    if (change == QLatin1String("indent")) {
        select(window, { 5 });
        window.action(QStringLiteral("Indent Task"))->trigger();
        QTest::qWait(0);
    }
    const int before = c->fullLayouts();
    window.resourceStatus();
    if (change == QLatin1String("resize"))
        window.resize(1000, 800);
    if (change == QLatin1String("zoom"))
        doc->m_unitWidth = doc->m_unitWidth * 2;
    window.showGanttView();
    QCOMPARE(c->fullLayouts() - before, layouts);
    const QStringList back = shown();
    c->updateRageAndTaskPoint();
    doc->updateRemainingCostsAndNames();
    QCOMPARE(shown(), back);
    // Once more with nothing changed: nothing is laid again. A window resized while the chart
    // was hidden gives the chart its new width once shown, which the trip after that lays for.
    QTest::qWait(0);
    window.resourceStatus();
    window.showGanttView();
    QTest::qWait(0);
    const int again = c->fullLayouts();
    window.resourceStatus();
    window.showGanttView();
    QCOMPARE(c->fullLayouts(), again);
}

void TestMainWindow::broughtToFrontKeepsItsState_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen) << int(Qt::WindowFullScreen);
    QTest::newRow("minimised") << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
    QTest::newRow("minimised from maximised")
        << int(Qt::WindowMinimized | Qt::WindowMaximized) << int(Qt::WindowMaximized);
    QTest::newRow("normal") << int(Qt::WindowNoState) << int(Qt::WindowNoState);
}

// Another start hands its file over, or the start itself brings the window to the front
// before the window manager has made it active: the window comes out of the minimised
// state and keeps a maximised one.
void TestMainWindow::broughtToFrontKeepsItsState()
{
    QFETCH(int, before);
    QFETCH(int, after);
    MainWindow window;
    window.show();
    window.setWindowState(Qt::WindowStates(before));
    QVERIFY(!window.isActiveWindow());
    window.windowActivated();
    QCOMPARE(int(window.windowState() & ~Qt::WindowActive), after);
    QVERIFY(window.isVisible());
    window.otherClientOpen(QString());
    QCOMPARE(int(window.windowState() & ~Qt::WindowActive), after);
}

void TestMainWindow::noDocumentDisablesCommands()
{
    MainWindow window;
    const char *const rowCommands[] = { "Milestone", "Progress", "Indent Task", "Link", "Unlink" };
    for (const char *caption : { "Cut", "Save", "Print", "Undo", "Redo", "Add Task", "In", "Expand", "Gantt Chart" })
        QVERIFY2(!window.action(QLatin1String(caption))->isEnabled(), caption);
    for (const char *caption : rowCommands)
        QVERIFY2(!window.action(QLatin1String(caption))->isEnabled(), caption);
    QVERIFY(window.action(QStringLiteral("New"))->isEnabled());
    QVERIFY(window.action(QStringLiteral("Open"))->isEnabled());

    // A document whose selection enabled them, then closed: they are grey again.
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    select(window, { 0, 4 });
    for (const char *caption : rowCommands)
        QVERIFY2(window.action(QLatin1String(caption))->isEnabled(), caption);
    QVERIFY(window.closeDocument(0));
    QVERIFY(!window.currentDocument());
    for (const char *caption : rowCommands)
        QVERIFY2(!window.action(QLatin1String(caption))->isEnabled(), caption);

    // A modified document without tasks: Save follows the modified flag only in the
    // undo refresh, which a mask of 0x008 does not run.
    auto doc = std::make_unique<TLDocument>();
    doc->m_modified = true;
    TLDocument *raw = doc.get();
    window.addDocument(doc.release());
    window.updateUIBtnStatus(0x008);
    QVERIFY(!window.action(QStringLiteral("Save"))->isEnabled());
    window.updateUIBtnStatus(GridHost::AllGroups);
    QCOMPARE(window.action(QStringLiteral("Save"))->isEnabled(), raw->m_modified);
}

void TestMainWindow::textFormatIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, { 0, 1, 2 });
    const int steps = doc->m_actionManager.m_undoStack.size();
    QFont font;
    font.setPointSize(8);
    window.setTextFormat(font, 16);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    for (int row : { 0, 1, 2 }) {
        QCOMPARE(doc->getTaskInfoByRow(row)->Font.pointSize(), 8);
        QCOMPARE(doc->m_rowColumn->getRowHeightByRow(row), 30.0);
    }
    QVERIFY(window.action(QStringLiteral("Undo"))->isEnabled());

    font.setPointSize(12);
    window.setTextFormat(font, 16);
    QCOMPARE(doc->m_rowColumn->getRowHeightByRow(1), 34.8);
    window.undoSlot();
    QCOMPARE(doc->getTaskInfoByRow(1)->Font.pointSize(), 8);
    window.redoSlot();
    QCOMPARE(doc->getTaskInfoByRow(1)->Font.pointSize(), 12);
}

void TestMainWindow::formatAlreadySetRecordsNothing_data()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("font family") << 32;
    QTest::newRow("font size") << 16;
    QTest::newRow("bold") << 64;
    QTest::newRow("italic") << 128;
    QTest::newRow("underline") << 256;
    QTest::newRow("strikethrough") << 512;
    QTest::newRow("text colour") << 1024;
}

// Picking what the selected rows already have changes nothing: no step, Redo kept, the
// document not marked and nothing announced.
void TestMainWindow::formatAlreadySetRecordsNothing()
{
    QFETCH(int, selector);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, { 0, 1, 2 });
    // A step to redo: a font size given and taken back.
    QFont other;
    other.setPointSize(20);
    window.setTextFormat(other, 16);
    window.undoSlot();
    QCOMPARE(doc->m_actionManager.m_redoStack.size(), 1);
    doc->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*doc);
    const QFont shown = doc->getTaskInfoByRow(0)->Font;
    QCOMPARE(doc->getTaskInfoByRow(2)->Font, shown);
    QSignalSpy announced(doc, &TLDocument::changed);

    if (selector == 32)
        window.textFamily(shown.family());
    else if (selector == 1024)
        window.textColorSlot();
    else
        window.setTextFormat(shown, unsigned(selector));
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(doc->m_actionManager.m_redoStack.size(), 1);
    QVERIFY(!doc->m_modified);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(window.action(QStringLiteral("Redo"))->isEnabled());
}

void TestMainWindow::modifiedMarksGoThroughTheDocument_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Remove Watermark without one") << "watermark";
    QTest::newRow("Auto Zoom off") << "auto zoom";
}

// A change kept without an undo step marks the document through the document, which says so
// once; the window follows it (Save, the tab's mark).
void TestMainWindow::modifiedMarksGoThroughTheDocument()
{
    QFETCH(QString, command);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    doc->m_modified = false;
    window.updateUIBtnStatus(GridHost::AllGroups);
    QVERIFY(!window.action(QStringLiteral("Save"))->isEnabled());
    QSignalSpy announced(doc, &TLDocument::changed);
    if (command == QLatin1String("watermark")) {
        QCOMPARE(doc->m_watermark.Type, 0);
        window.removeWatermark();
    } else {
        window.action(QStringLiteral("Auto Zoom"))->trigger();
    }
    QVERIFY(doc->m_modified);
    QCOMPARE(announced.count(), 1);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QVERIFY(window.action(QStringLiteral("Save"))->isEnabled());
}

void TestMainWindow::boldFollowsWeight()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    select(window, { 4 });
    QFont font;
    font.setWeight(63);
    window.setTextFormat(font, 64);
    TLTaskInfo *task = window.currentDocument()->getTaskInfoByRow(4);
    QCOMPARE(task->Font.weight(), 75);
    font.setWeight(50);
    window.setTextFormat(font, 64);
    QCOMPARE(task->Font.weight(), 50);
    font.setItalic(true);
    window.setTextFormat(font, 128);
    QVERIFY(task->Font.italic());
}

void TestMainWindow::fontSizeSteps()
{
    MainWindow window;
    QComboBox *box = window.fontSizeBox();
    box->setEditText(QStringLiteral("10.5"));
    window.fontSizeUpOrDown(true);
    QCOMPARE(box->currentText(), QStringLiteral("11.5"));
    box->setEditText(QStringLiteral("0"));
    window.fontSizeUpOrDown(false);
    QCOMPARE(box->currentText(), QStringLiteral("0"));
}

void TestMainWindow::delaySwitchesExcludeEachOther()
{
    MainWindow window;
    window.keepTheDelayTime(true);
    window.ChangeDelaytime(true);
    QVERIFY(TLDocument::s_config.m_isChangDelaytime);
    QVERIFY(!TLDocument::s_config.m_isKeepTimeFromtask);
    window.keepTheDelayTime(true);
    QVERIFY(!TLDocument::s_config.m_isChangDelaytime);
    window.keepTheDelayTime(false);
    QVERIFY(!TLDocument::s_config.m_isChangDelaytime);
    QVERIFY(!TLDocument::s_config.m_isKeepTimeFromtask);
    // The Options page's boxes: checking one delay switch unchecks the other.
    QVERIFY(window.keepDelayBox() && window.changeDelayBox());
    window.keepDelayBox()->setChecked(false);
    window.keepDelayBox()->click();
    QVERIFY(TLDocument::s_config.m_isKeepTimeFromtask);
    window.changeDelayBox()->setChecked(false);
    window.changeDelayBox()->click();
    QVERIFY(!window.keepDelayBox()->isChecked());
    QVERIFY(TLDocument::s_config.m_isChangDelaytime);
    QVERIFY(!TLDocument::s_config.m_isKeepTimeFromtask);
    window.changeDelayBox()->click();
    QVERIFY(!TLDocument::s_config.m_isChangDelaytime);
    window.AddProjectName_checked(false);
    QVERIFY(!MainWindow::AddProjectName_flag);
    QVERIFY(!TLDocument::s_config.m_exportFilename);
    window.AddProjectName_checked(true);
}

void TestMainWindow::closeStoresGeometry()
{
    TLDocument::s_config.m_windowRect = QRect(QPoint(200, 100), QPoint(1399, 899));
    MainWindow window;
    QCOMPARE(window.pos(), QPoint(200, 100));
    QCOMPARE(window.size(), QSize(1200, 800));
    window.addDocument(ProjectFixture::build(QStringLiteral("A\n")).release());
    window.move(210, 110);
    window.close();
    QCOMPARE(TLDocument::s_config.m_windowRect, QRect(QPoint(210, 110), QPoint(1409, 909)));
    QVERIFY(MainWindow::m_documents.isEmpty());

    MainWindow maximised;
    maximised.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&maximised));
    maximised.close();
    const QRect stored = TLDocument::s_config.m_windowRect;
    QVERIFY(stored.right() < stored.left());
}

void TestMainWindow::dockFoldsAndIgnoresClicksWhileMoving()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("A\n")).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int open = window.dockWidget()->width();
    window.DockWidgetStatus();
    QTRY_VERIFY(!window.isDockIdle());
    window.clickedButton(2); // ignored while the dock moves
    QCOMPARE(window.dockStack()->currentIndex(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(window.isDockIdle(), 3000);
    QVERIFY(window.isDockFolded());
    QCOMPARE(window.dockWidget()->width(), 35);
    window.clickedButton(2);
    QCOMPARE(window.dockStack()->currentIndex(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(window.isDockIdle() && !window.isDockFolded(), 3000);
    QTRY_COMPARE(window.dockWidget()->width(), open);
}

// Folded and unfolded, the side panel is as wide as it was: held at its least open width,
// the Task page came back cut ("Assign Resou…", the units hidden, a scroll bar), and no
// splitter could widen it again.
void TestMainWindow::dockComesBackAsWideAsItWas()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("A\n")).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDockWidget *dock = window.dockWidget();
    auto *area = qobject_cast<QScrollArea *>(window.dockStack()->currentWidget());
    QVERIFY(area && area->widget());
    const int open = dock->width();
    QVERIFY2(open > 318, "the Task page asks for more than the least open width");
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    window.DockWidgetStatus();
    QTRY_VERIFY_WITH_TIMEOUT(window.isDockIdle() && window.isDockFolded(), 3000);
    QCOMPARE(dock->width(), 35);
    window.DockWidgetStatus();
    QTRY_VERIFY_WITH_TIMEOUT(window.isDockIdle() && !window.isDockFolded(), 3000);
    QTRY_COMPARE(dock->width(), open);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(dock->minimumWidth(), 318);
    QVERIFY(dock->maximumWidth() > open); // a splitter may widen it again
}

void TestMainWindow::scrollingFollowsBothWays()
{
    QString plan;
    for (int i = 0; i < 80; ++i)
        plan += QStringLiteral("Task %1\n").arg(i);
    MainWindow window;
    window.resize(1000, 700);
    window.addDocument(ProjectFixture::build(plan).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.updateViewPort(true);
    window.treeView()->verticalScrollBar()->setValue(120);
    QCOMPARE(window.ganttView()->vScrollValue(), 120);
    window.ganttView()->verticalScrollBar()->setValue(60);
    QTRY_COMPARE(window.treeView()->verticalScrollBar()->value(), 60);
}

namespace {
// Visible rows: 0 Design, 1 Sketch, 2 Review (after Sketch), 3 Build (collapsed), 4 Test, 5 Ship.
const char *const LinkedPlan = "Design | days=2\n"
                               "  Sketch\n"
                               "  Review | after=2\n"
                               "Build | collapsed\n"
                               "  Frame\n"
                               "Test | days=2 | pct=50\n"
                               "Ship | milestone\n";

QAction *menuEntry(MainWindow &window, const QString &caption, int index)
{
    QAction *act = window.action(caption);
    return act && act->menu() ? act->menu()->actions().value(index) : nullptr;
}
} // namespace

void TestMainWindow::commandIsOneUndoStep_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("menuIndex"); // -1: the button itself
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("first"); // run before, not part of the step
    QTest::newRow("indent") << "Indent Task" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("outdent") << "Outdent Task" << -1 << QList<int> { 2 } << QString();
    QTest::newRow("link") << "Link" << -1 << QList<int> { 4, 5 } << QString();
    QTest::newRow("unlink") << "Unlink" << -1 << QList<int> { 1, 2 } << QString();
    QTest::newRow("milestone") << "Milestone" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("add task") << "Add Task" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("insert task") << "Insert Task" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("add sub task") << "Add Sub Task" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("remove task") << "Remove Task" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("move up") << "Move Up" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("move down") << "Move Down" << -1 << QList<int> { 1 } << QString();
    QTest::newRow("cut") << "Cut" << -1 << QList<int> { 4 } << QString();
    QTest::newRow("paste") << "Patse" << -1 << QList<int> { 4 } << "Copy";
    QTest::newRow("expand") << "Expand" << -1 << QList<int> { 3 } << QString();
    QTest::newRow("collapse") << "Collapse" << -1 << QList<int> { 0 } << QString();
    QTest::newRow("expand all") << "Expand All" << -1 << QList<int> { 0 } << QString();
    QTest::newRow("collapse all") << "Collapse All" << -1 << QList<int> { 0 } << QString();
    QTest::newRow("outline level 1") << "Outline Level" << 0 << QList<int> {} << QString();
    QTest::newRow("progress 50") << "Progress" << 2 << QList<int> { 1, 4 } << QString();
    QTest::newRow("progress 0") << "Progress" << 0 << QList<int> { 4 } << QString();
    QTest::newRow("bold") << "Bold" << -1 << QList<int> { 0, 1 } << QString();
}

void TestMainWindow::commandIsOneUndoStep()
{
    QFETCH(QString, caption);
    QFETCH(int, menuIndex);
    QFETCH(QList<int>, rows);
    QFETCH(QString, first);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(LinkedPlan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, rows);
    if (!first.isEmpty())
        window.action(first)->trigger();
    QAction *act = menuIndex < 0 ? window.action(caption) : menuEntry(window, caption, menuIndex);
    QVERIFY2(act, qPrintable(caption));
    QVERIFY2(menuIndex >= 0 || act->isEnabled(), qPrintable(caption));

    const QByteArray before = ProjectFixture::snapshot(*doc);
    const int steps = doc->m_actionManager.m_undoStack.size();
    act->trigger();
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    WindowTest::checkUndoRedo(window, before);
}

void TestMainWindow::commandsReachGridAndChart()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(LinkedPlan)).release());
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    QCOMPARE(window.ganttView()->host(), static_cast<ChartHost *>(&window));

    // A start typed in the grid moves the task and its bar on the chart.
    TLTaskInfo *test = doc->getTaskInfoByRow(4);
    const unsigned int start = test->Start;
    const double barBegin = test->BarBegin.x();
    int startColumn = -1;
    for (int c = 0; c < grid->columnCount() && startColumn < 0; ++c) {
        if (grid->columnKind(c) == GridColumnKind::Start)
            startColumn = c;
    }
    QVERIFY(startColumn >= 0);
    grid->updataItem(4, startColumn, false);
    grid->enterToEditTask();
    grid->dateTimeEdit()->setDateTime(TLTaskInfo::showDateTime(doc, start + 7 * 86400, true));
    grid->dateTimeEditingFinished();
    QCOMPARE(test->Start, start + 7 * 86400);
    QVERIFY(test->BarBegin.x() > barBegin);

    // A press on a chart row selects it in the grid; with Ctrl it is added.
    window.pressRow(1, false, false);
    QCOMPARE(grid->selectedRows(), QList<int> { 1 });
    QCOMPARE(grid->currentRow(), 1);
    window.pressRow(4, true, true);
    QCOMPARE(grid->selectedRows(), (QList<int> { 1, 4 }));
    QVERIFY(doc->getTaskInfoByRow(4)->Highlighted);

    // Split mode is the grid's, armed from the ribbon and read by the chart.
    select(window, { 4 });
    window.action(QStringLiteral("Split Task"))->trigger();
    QVERIFY(window.isSplitMode());
    window.setSplitMode(false);
    QVERIFY(!grid->isSplitMode());

    // Zoom follows the chart's limits.
    window.setZoomEnabled(false, true);
    QVERIFY(!window.action(QStringLiteral("In"))->isEnabled());
    QVERIFY(window.action(QStringLiteral("Out"))->isEnabled());

    // Dialog commands go through the seam and change nothing.
    DialogSeam::clear();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    for (const char *caption : { "Working Hours", "Edit Resources", "Columns" })
        window.action(QLatin1String(caption))->trigger();
    QCOMPARE(DialogSeam::asked().size(), 3);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    // Find shows the floating pane instead of a modal dialog.
    window.action(QStringLiteral("Find"))->trigger();
    FindReplaceDialog *pane = window.findReplaceDialog();
    QVERIFY(!pane->isHidden());
    QCOMPARE(pane->parentWidget(), &window);
    // Its buttons reach the window's walks over the grid.
    pane->findEdit()->setText(QStringLiteral("Review"));
    QTest::keyClick(pane->findEdit(), Qt::Key_Return);
    QCOMPARE(grid->currentRow(), 2);
    pane->replaceEdit()->setText(QStringLiteral("Check"));
    pane->replaceAllButton()->click();
    QCOMPARE(doc->getTaskInfoByRow(2)->Name, QStringLiteral("Check"));
    QCOMPARE(doc->m_actionManager.undoActionNames().first(), QStringLiteral("Replace Text"));
    window.undoSlot();
    QCOMPARE(doc->getTaskInfoByRow(2)->Name, QStringLiteral("Review"));
    // Shown over a shown window, the pane sits at the top right of the views.
    pane->hide();
    window.show();
    window.action(QStringLiteral("Find"))->trigger();
    const QRect views = window.centralWidget()->geometry();
    QCOMPARE(pane->pos(), QPoint(views.right() + 1 - pane->width() + 2, views.y() + 24));
    emit pane->closeClicked();
    QVERIFY(pane->isHidden());

    // The custom column goes by the current document's title for it, or by the default.
    auto *named = ProjectFixture::build(QStringLiteral("Other\n")).release();
    named->m_customizeTitle = QStringLiteral("Supplier");
    window.addDocument(named);
    QCOMPARE(RowColumnData::s_columnNames.value(25), QStringLiteral("Supplier"));
    window.activeDocChanged(doc);
    QCOMPARE(RowColumnData::s_columnNames.value(25), QStringLiteral("Customize"));

    // The spelling pane floats beside the grid and walks the names; it changes nothing by itself.
    window.action(QStringLiteral("Spelling Check"))->trigger();
    QVERIFY(window.spellCheckWidget());
    QCOMPARE(window.spellCheckWidget()->parentWidget(), &window);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    window.spellCheckWidget()->hide();
    DialogSeam::clear();
}

void TestMainWindow::progressWaitsForPredecessors()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(LinkedPlan)).release());
    TLDocument *doc = window.currentDocument();
    DialogSeam::clear();
    DialogSeam::queueButton(QStringLiteral("OK"));
    select(window, { 2, 4 }); // Review waits for Sketch at 0 %
    menuEntry(window, QStringLiteral("Progress"), 3)->trigger();
    QCOMPARE(doc->getTaskInfoByRow(2)->Percent, 0.0);
    QCOMPARE(doc->getTaskInfoByRow(4)->Percent, 0.75);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Make sure the front task is complete.") });

    // 50 % on Sketch puts its successor back to 0.
    doc->getTaskInfoByRow(2)->setPercent(1.0);
    select(window, { 1 });
    menuEntry(window, QStringLiteral("Progress"), 2)->trigger();
    QCOMPARE(doc->getTaskInfoByRow(1)->Percent, 0.5);
    QCOMPARE(doc->getTaskInfoByRow(2)->Percent, 0.0);

    // Summaries only: nothing changes and no step is recorded.
    const int steps = doc->m_actionManager.m_undoStack.size();
    select(window, { 0 });
    menuEntry(window, QStringLiteral("Progress"), 4)->trigger();
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps);
    DialogSeam::clear();
}

void TestMainWindow::themeGalleryIsOneUndoStep()
{
    MainWindow window;
    QCOMPARE(window.textBkGalleryGroup()->item(0)->toolTip(), QStringLiteral("Hex = {#6eb7ff}"));
    Ribbon::RibbonGalleryGroup *themes = window.themeGalleryGroup();
    QCOMPARE(themes->itemCount(), 8);
    QCOMPARE(themes->item(4)->caption(), QStringLiteral("Theme 4"));
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();

    // A hover previews without a step; leaving restores the applied theme.
    window.moveHoverThemes(themes->item(5));
    QCOMPARE(doc->m_themeIndex, 5);
    window.themesLeaveGallery();
    QCOMPARE(doc->m_themeIndex, 0);
    QVERIFY(!doc->m_modified);

    const QByteArray before = ProjectFixture::snapshot(*doc);
    const int steps = doc->m_actionManager.m_undoStack.size();
    window.clickedThemeItem(themes->item(3));
    QCOMPARE(doc->m_themeIndex, 3);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    const QByteArray after = ProjectFixture::snapshot(*doc);
    window.clickedThemeItem(themes->item(3)); // already checked: nothing
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    window.undoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QCOMPARE(window.themeIndex(), 0);
    window.redoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), after);
    QCOMPARE(window.themeGallery()->checkedItem(), themes->item(3));
}

void TestMainWindow::colorIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, { 1, 4 });
    QVERIFY(window.fillColorButton()->isEnabled());
    const QByteArray before = ProjectFixture::snapshot(*doc);
    const int steps = doc->m_actionManager.m_undoStack.size();

    // A colour of the shared panel, as its gallery hands it over.
    Ribbon::RibbonGalleryItem *red = WindowTest::colorItem(window, QStringLiteral("Red"));
    QVERIFY(red);
    // Every colour gallery (the format pane's too) reads the swatch through the window.
    QCOMPARE(window.galleryItemColor(red), QColor(Qt::red));
    window.setTaskColor(true, window.galleryItemColor(red));
    QCOMPARE(doc->getTaskInfoByRow(1)->getBackgroundColor(), QStringLiteral("#ff0000"));
    QCOMPARE(doc->getTaskInfoByRow(4)->getBackgroundColor(), QStringLiteral("#ff0000"));
    QCOMPARE(window.fillColorButton()->colorBrush().color(), QColor(Qt::red));
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);
    const QByteArray after = ProjectFixture::snapshot(*doc);
    // The same colour again changes nothing and records nothing.
    window.setTaskColor(true, QColor(Qt::red));
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1);

    window.undoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    window.redoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), after);

    // No Colors takes the fill away again; the text colour is its own property.
    window.setTaskColor(true, QColor());
    QVERIFY(doc->getTaskInfoByRow(1)->getBackgroundColor().isEmpty());
    window.setTaskColor(false, QColor(Qt::blue));
    QCOMPARE(doc->getTaskInfoByRow(4)->getFontColor(), QStringLiteral("#0000ff"));
}

// The colour drop-down is filled when it first opens, shows all its colours, and its rows
// act on the selection.
void TestMainWindow::colorMenuRowsAct()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, { 1 });
    // Taken from the gallery, the colour joins the recently used ones above the others.
    window.defaultFillColorChange(WindowTest::colorItem(window, QStringLiteral("Red")));
    QCOMPARE(doc->getTaskInfoByRow(1)->getBackgroundColor(), QStringLiteral("#ff0000"));
    QMenu *menu = window.fillColorMenu();
    QVERIFY(menu);
    QVERIFY(menu->findChildren<ColorButton *>().isEmpty());
    menu->popup(QPoint(0, 0));
    // The recent colour heads the gallery; the standard colours below it still show.
    const auto *gallery = menu->findChild<Ribbon::RibbonGallery *>();
    QVERIFY(gallery);
    QVERIFY(gallery->contentHeight() > 0);
    QVERIFY(gallery->height() >= gallery->contentHeight());
    ColorButton *none = nullptr;
    for (ColorButton *row : menu->findChildren<ColorButton *>()) {
        if (row->textLabel()->text() == QLatin1String("No Colors"))
            none = row;
    }
    QVERIFY(none);
    QTest::mouseClick(none, Qt::LeftButton);
    QVERIFY(doc->getTaskInfoByRow(1)->getBackgroundColor().isEmpty());
    // Opened again, it keeps the rows it has.
    menu->hide();
    const int rows = menu->findChildren<ColorButton *>().size();
    menu->popup(QPoint(0, 0));
    QCOMPARE(menu->findChildren<ColorButton *>().size(), rows);
    menu->hide();
}

void TestMainWindow::closeAsksToSave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("cancel") << "Cancel" << false << false;
    QTest::newRow("escape") << QString() << false << false;
    QTest::newRow("don't save") << "Don't Save" << true << false;
    QTest::newRow("save") << "Save" << true << true;
}

void TestMainWindow::closeAsksToSave()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
    DialogSeam::clear();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto doc = ProjectFixture::build(QString::fromLatin1(Plan));
    doc->setFilePath(path, QString());
    doc->m_modified = true;
    window.addDocument(doc.release());
    window.setRestartOnExit(true);
    if (answer.isEmpty())
        DialogSeam::queueEscape();
    else
        DialogSeam::queueButton(answer);
    // A save is written aside: the window closes once the file is whole, after the call.
    QCOMPARE(window.close(), closes && !written);
    QTRY_COMPARE_WITH_TIMEOUT(window.isVisible(), !closes, 30000);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Do you want to save plan?") });
    QCOMPARE(MainWindow::m_documents.size(), closes ? 0 : 1);
    QCOMPARE(window.restartOnExit(), closes);
    QCOMPARE(QFile::exists(path), written);
    QVERIFY(DialogSeam::unanswered().isEmpty());
    DialogSeam::clear();
}

// The save question of a tab's close button, of quitting and of the restart a language
// change asks for: one Return, as a user types it out of habit, saves the edits.
void TestMainWindow::returnInTheCloseQuestionSaves_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("tab close button") << "tab";
    QTest::newRow("quit") << "quit";
    QTest::newRow("restart after a language change") << "language";
}

void TestMainWindow::returnInTheCloseQuestionSaves()
{
    QFETCH(QString, route);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
    DialogSeam::clear();
    const int language = TLVersion::s_langID;
    const TLConfig config = TLDocument::s_config;
    const auto restore = qScopeGuard([&] {
        TLVersion::s_langID = language;
        TLDocument::s_config = config;
    });
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto doc = ProjectFixture::build(QString::fromLatin1(Plan));
    doc->setFilePath(path, QString());
    doc->m_modified = true;
    window.addDocument(doc.release());
    QString defaultButton;
    if (route == QLatin1String("language"))
        DialogSeam::queueButton(TLVersion::s_langID == 0 ? QStringLiteral("Restart Now") : QStringLiteral("现在重启"));
    DialogSeam::queueHandler([&defaultButton](QDialog *dialog) {
        dialog->show();
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Return);
        dialog->hide();
        return dialog->result();
    });
    if (route == QLatin1String("tab")) {
        QTest::mouseClick(window.mdiTitle()->buttons().first()->closeButton(), Qt::LeftButton);
    } else if (route == QLatin1String("quit")) {
        window.close();
    } else {
        QComboBox *languages = window.languageCombo();
        languages->setCurrentIndex(TLVersion::s_langID == 0 ? 1 : 0);
        QVERIFY(window.restartOnExit());
    }
    QCOMPARE(defaultButton, QStringLiteral("Save"));
    QVERIFY(DialogSeam::messageTexts().contains(QStringLiteral("Do you want to save plan?")));
    // Written aside: the document goes once the file is whole.
    QTRY_VERIFY_WITH_TIMEOUT(MainWindow::m_documents.isEmpty(), 30000);
    QVERIFY2(QFile::exists(path), "Return saved the document");
    QTRY_COMPARE(window.isVisible(), route == QLatin1String("tab"));
    QVERIFY(DialogSeam::unanswered().isEmpty());
    DialogSeam::clear();
}

void TestMainWindow::closeSavesUnnamedDocument()
{
    QTemporaryDir dir;
    DialogSeam::clear();
    MainWindow window;
    auto fresh = ProjectFixture::build(QStringLiteral("A\n"));
    fresh->m_modified = true;
    window.addDocument(ProjectFixture::build(QStringLiteral("Kept\n")).release());
    window.addDocument(fresh.release());
    // Save, then the file dialog is cancelled: nothing closes, not even the unmodified one.
    DialogSeam::queueButton(QStringLiteral("Save"));
    DialogSeam::queueFile(QString());
    QVERIFY(!window.close());
    QCOMPARE(MainWindow::m_documents.size(), 2);
    // Save into a named file: the suffix of the chosen filter is added.
    DialogSeam::queueButton(QStringLiteral("Save"));
    DialogSeam::queueFile(
        dir.filePath(QStringLiteral("fresh")), QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    // Written aside: the window closes once the file is whole, after the call.
    QVERIFY(!window.close());
    QTRY_VERIFY_WITH_TIMEOUT(MainWindow::m_documents.isEmpty(), 30000);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("fresh.tlpx"))));
    QVERIFY(DialogSeam::unanswered().isEmpty());
    DialogSeam::clear();
}

void TestMainWindow::viewsSwitchWithTabsAndButtons()
{
    TLDocument::s_config.m_windowRect = QRect(0, 0, 1200, 700);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Before a document only the tab strip and the welcome text show.
    QVERIFY(window.mdiTitle()->isVisible());
    QVERIFY(!window.calendarView()->isVisible());
    window.addDocument(ProjectFixture::build(QStringLiteral("A | res=Anna\nB | res=Anna\nC\n")).release());
    const auto checked = [&window](const char *key) { return window.action(QLatin1String(key))->isChecked(); };
    // The first document in a shown window: the grid shows its ID and name columns whole, so
    // that editing a name scrolls nothing away.
    QTest::qWait(20);
    QVERIFY2(window.treeView()->viewport()->width() >= int(window.treeView()->columnX(1)),
        qPrintable(QString::number(window.treeView()->viewport()->width())));

    window.action(QStringLiteral("Resource Status"))->trigger();
    QCOMPARE(window.currentViewKind(), 1);
    QVERIFY(!window.mdiTitle()->isVisible());
    QVERIFY(checked("Resource Status") && checked("View/Resource Status"));
    QVERIFY(!checked("Gantt Chart") && !checked("View/Gantt Chart"));
    // Both halves of the resource view get room, not the usage half alone.
    QTest::qWait(50);
    QVERIFY2(window.resourceTable()->width() > 200, qPrintable(QString::number(window.resourceTable()->width())));
    // Expand all and collapse all fold the resource groups while the resource view shows.
    const QByteArray before = ProjectFixture::snapshot(*window.currentDocument());
    QVERIFY(window.toggleResourceRows(false));
    QVERIFY(!window.toggleResourceRows(false));
    QVERIFY(window.toggleResourceRows(true));
    QCOMPARE(ProjectFixture::snapshot(*window.currentDocument()), before);

    window.action(QStringLiteral("View/Calendar"))->trigger();
    QCOMPARE(window.currentViewKind(), 3);
    QVERIFY(window.mdiTitle()->isVisible());
    QVERIFY(window.calendarView()->isVisible());
    const QList<CalendarWidget *> months = window.calendarView()->findChildren<CalendarWidget *>();
    QCOMPARE(months.size(), 2);
    // Both months whole: side by side in height, their page within the first cell.
    QVERIFY(months.at(1)->geometry().top() > months.at(0)->geometry().bottom());
    QVERIFY(static_cast<QTableWidget *>(window.calendarView())->columnWidth(0) > months.at(0)->width());
    QVERIFY(checked("Working Calendar") && !checked("Resource Status"));
    window.showView(7);
    QCOMPARE(window.currentViewKind(), 3);
    QVERIFY(!window.toggleResourceRows(true));

    // The Gantt button of either tab shows the task view and stays checked.
    window.action(QStringLiteral("View/Gantt Chart"))->trigger();
    QCOMPARE(window.currentViewKind(), 0);
    QVERIFY(checked("Gantt Chart") && checked("View/Gantt Chart") && !checked("Working Calendar"));
    window.action(QStringLiteral("Gantt Chart"))->trigger();
    QVERIFY(checked("Gantt Chart"));
}

void TestMainWindow::singleViewsShowBesideTheOthers()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("A | res=Anna\nB\n")).release());
    QWidget *gantt = window.treeView()->parentWidget();
    QWidget *resources = window.resourceTable()->parentWidget();
    QWidget *reports = window.reportsView();
    QWidget *calendar = window.calendarView();
    QVERIFY(!gantt->isHidden() && resources->isHidden() && reports->isHidden() && calendar->isHidden());

    // Each shows the view it names and leaves the others as they are; the tab strip goes
    // with the view shown last.
    window.resourceView(true);
    QVERIFY(!resources->isHidden() && !gantt->isHidden());
    QVERIFY(window.mdiTitle()->isHidden());
    window.calendarView(true);
    QVERIFY(!calendar->isHidden() && !resources->isHidden());
    QVERIFY(!window.mdiTitle()->isHidden());
    window.reportsView(true);
    QVERIFY(!reports->isHidden() && !calendar->isHidden());
    window.taskView(false);
    QVERIFY(gantt->isHidden() && !reports->isHidden());
    window.resourceView(false);
    window.reportsView(false);
    window.calendarView(false);
    QVERIFY(resources->isHidden() && reports->isHidden() && calendar->isHidden());
    window.taskView(true);
    QVERIFY(!gantt->isHidden());
    // The view switch of the commands stays showView's.
    QCOMPARE(window.currentViewKind(), 0);
}

void TestMainWindow::saveAllFileWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
    DialogSeam::clear();
    MainWindow window;
    auto doc = ProjectFixture::build(QString::fromLatin1(Plan));
    doc->setFilePath(path, QString());
    doc->m_modified = true;
    window.addDocument(doc.release());
    window.saveAllFile();
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.currentDocument()->m_modified);
    QVERIFY(DialogSeam::messageTexts().isEmpty());
}

void TestMainWindow::dialogHostsReachTheViews()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();

    window.setChartUnits(0, 2);
    QCOMPARE(window.ganttView()->majorUnit(), 0);
    QCOMPARE(window.ganttView()->minorUnit(), 2);
    const QColor title = window.reportTitleColor();
    window.setReportTitleColor(Qt::darkGreen);
    QCOMPARE(CustomView::s_titleColor, QColor(Qt::darkGreen));
    window.setReportTitleColor(title);

    // A hidden column made visible is scrolled into view with 5 pixels to spare.
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int key = 8;
    RowColumnData::ColumnData *links = doc->m_rowColumn->getColumnDataByName(RowColumnData::s_columnNames.value(key));
    QVERIFY(links);
    links->IsHide = false;
    window.revealGridColumn(key);
    GtTreeView *grid = window.treeView();
    const int column = doc->m_rowColumn->getColumnByName(RowColumnData::s_columnNames.value(key));
    const int right = int(grid->columnX(column));
    const int value = grid->horizontalScrollBar()->value();
    QVERIFY2(right <= value + grid->width(), qPrintable(QStringLiteral("%1 %2").arg(right).arg(value)));
    QVERIFY(value > 0);

    // Automatic progress: done before today, open after it.
    Clock::setNow(QDateTime(QDate(2024, 1, 10), QTime(12, 0)));
    doc->m_autoPercent = true;
    doc->m_taskCollection->updateTaskPoint();
    doc->updateAutoPercent(Clock::now());
    QCOMPARE(doc->getTaskInfoByRow(1)->Percent, 1.0); // Sketch, 8 January
    QCOMPARE(doc->getTaskInfoByRow(5)->Percent, 0.0); // Ship, later
    Clock::reset();
}

void TestMainWindow::renders()
{
    // A stored placement keeps the window off the small offscreen screen's maximised size.
    TLDocument::s_config.m_windowRect = QRect(0, 0, 1400, 800);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    select(window, { 1 });
    const QImage image = window.grab().toImage();
    image.save(QStringLiteral("/tmp/tavlo-mainwindow.png"));
    // The ribbon sits above the grid, and the dock at the right edge.
    QVERIFY(window.ribbonBar()->geometry().bottom() < window.treeView()->mapTo(&window, QPoint(0, 0)).y());
    QVERIFY(window.dockWidget()->geometry().left() > window.ganttView()->mapTo(&window, QPoint(0, 0)).x());
    QVERIFY(window.treeView()->isVisible());
    QVERIFY(window.ganttView()->isVisible());
    // The grid keeps its first column at the left edge through the first layout.
    QCOMPARE(window.treeView()->horizontalScrollBar()->value(), 0);
    // The chart has the larger share of the splitter; the task page shows the current task.
    QVERIFY(window.ganttView()->width() > window.treeView()->width());
    // The grid shows its ID and name columns whole, so editing a name scrolls nothing away.
    QVERIFY2(window.treeView()->viewport()->width() >= int(window.treeView()->columnX(1)),
        qPrintable(QString::number(window.treeView()->viewport()->width())));
    QVERIFY(window.taskPage()->isVisible());
    QCOMPARE(window.taskPage()->nameEdit()->text(), QStringLiteral("Sketch"));
}

// The grid's right edge, in its own columns: the index of the last column it shows whole,
// or -1 when the edge cuts one.
static int lastWholeColumn(const MainWindow &window)
{
    GtTreeView *grid = window.treeView();
    const int edge = grid->viewport()->width();
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (int(grid->columnX(c)) == edge)
            return c;
    }
    return -1;
}

void TestMainWindow::gridShowsWholeColumns()
{
    TLDocument::s_config.m_windowRect = QRect(0, 0, 1200, 700);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.addDocument(ProjectFixture::build(QStringLiteral("A\nB\n")).release());
    auto *splitter = qobject_cast<QSplitter *>(window.treeView()->parentWidget());
    QVERIFY(splitter);
    // As many whole columns as fit in half of grid and chart; more room shows more of them.
    QTRY_VERIFY(lastWholeColumn(window) >= 1);
    const int narrow = lastWholeColumn(window);
    QVERIFY(window.treeView()->width() <= (window.treeView()->width() + window.ganttView()->width()) / 2 + 3);
    window.resize(1900, 900);
    QTRY_VERIFY(lastWholeColumn(window) > narrow);

    // Once the user has placed the splitter, the grid keeps the width they chose.
    const QList<int> sizes = splitter->sizes();
    const int chosen = int(window.treeView()->columnX(1)) + 150;
    splitter->setSizes({ chosen, sizes.at(0) + sizes.at(1) - chosen });
    emit splitter->splitterMoved(chosen, 1);
    window.action(QStringLiteral("Resource Status"))->trigger();
    window.action(QStringLiteral("Gantt Chart"))->trigger();
    QTest::qWait(20);
    QCOMPARE(splitter->sizes().at(0), chosen);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
