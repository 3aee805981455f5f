// The rooms tell the window what changed through one notification, and the window brings its
// own state up to date from it: after an edit through any room, Undo and Save are enabled and
// the commands follow the changed outline; after a change that records nothing, Undo stays off.
// Grid and chart follow every edit, undo and redo as one: the same task at the same height of
// the window, and each bar under its own date in the chart's header.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tleditcheck.h"
#include "testsupport/tleditjudges.h"
#include "widgets/dialogseam.h"
#include "windowtest.h"

#include "chart/charttimescale.h"
#include "chart/ganttgraphicsview.h"
#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

namespace {

using Route = std::function<void(MainWindow &)>;

const char *const Flat = "A | days=5\nB | days=5\nC | days=2\n";
const char *const Nested = "A | days=5\n  B | days=5\nC | days=2\n";

// Where grid and chart part at the same height of the window: each grid row shown in both
// views against the chart's row there, and the chart's selection band against the grid's.
// Empty when they agree; `compared` counts the rows looked at.
QString rowsApart(MainWindow &window, int *compared)
{
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    GanttGraphicsView *chart = window.ganttView();
    const double header = doc->getRowYByRow(-1, false);
    QStringList apart;
    *compared = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int middle = int(doc->getRowYByRow(row, true)) - grid->vScroll();
        if (middle < header || middle >= grid->viewport()->height())
            continue;
        const QPoint at = chart->viewport()->mapFrom(&window, grid->viewport()->mapTo(&window, QPoint(10, middle)));
        if (at.y() < header || at.y() >= chart->viewport()->height())
            continue;
        ++*compared;
        const TLTaskInfo *shown = doc->getTaskInfoByRow(row);
        const TLTaskInfo *drawn = doc->getTaskInfoByRow(doc->getRowByPtY(at.y() + chart->vScrollValue(), false));
        if (shown != drawn)
            apart << QStringLiteral("grid row %1 shows %2, the chart beside it %3")
                         .arg(row)
                         .arg(shown ? shown->Name : QStringLiteral("nothing"),
                             drawn ? drawn->Name : QStringLiteral("nothing"));
        else if (shown && shown->Highlighted != grid->selectedRows().contains(row))
            apart << QStringLiteral("grid row %1 (%2) is %3 in the grid, %4 in the chart")
                         .arg(row)
                         .arg(shown->Name, grid->selectedRows().contains(row) ? "selected" : "not selected",
                             shown->Highlighted ? "banded" : "not banded");
    }
    return apart.join(QLatin1Char('\n'));
}

// The bars the chart's header places under another date than their start's: a bar begins in the
// header's cell of its start, read from the scale the chart paints with.
QString barsOffTheirDates(MainWindow &window)
{
    TLDocument *doc = window.currentDocument();
    GanttGraphicsView *chart = window.ganttView();
    // What a paint reads.
    chart->viewport()->grab();
    const ChartTimescale scale(doc, chart->minorUnit(), chart->majorUnit(), chart->unitWidth());
    const double cellWidth = chart->unitWidth() * UnitUtil::dpiScale96();
    QStringList off;
    for (const TLTaskInfo *task : doc->taskList()) {
        // Task time, which the axis' cells share: the last cell opening at or before the start.
        const QDateTime start = QDateTime::fromSecsSinceEpoch(task->Start);
        qint64 low = 0;
        qint64 high = scale.cellCount() - 1;
        while (low < high) {
            const qint64 middle = (low + high + 1) / 2;
            if (scale.cellAt(middle).date <= start)
                low = middle;
            else
                high = middle - 1;
        }
        const double left = low * cellWidth;
        const double x = task->BarBegin.x();
        if (scale.cellCount() == 0 || scale.cellAt(low).date > start || x < left - 1 || x >= left + cellWidth)
            off << QStringLiteral("%1 starts %2 at x %3, its date's cell spans %4..%5 (%6 px a cell)")
                       .arg(task->Name, start.toString(Qt::ISODate))
                       .arg(x)
                       .arg(left)
                       .arg(left + cellWidth)
                       .arg(cellWidth);
    }
    return off.join(QLatin1Char('\n'));
}

int gridColumn(GtTreeView *grid, GridColumnKind kind)
{
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->columnKind(column) == kind)
            return column;
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestEditNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { DialogSeam::clear(); }
    void windowFollowsEveryRoom_data();
    void windowFollowsEveryRoom();
    void chartRowsStayGridRows();
    void barsStayUnderTheirDates_data();
    void barsStayUnderTheirDates();
    void userZoomStaysAcrossEdits_data();
    void userZoomStaysAcrossEdits();
    void editsAfterIdleWorkUndoExactly();
    void randomEditsWithIdleWorkKeepLinksAndSpans();
};

void TestEditNotice::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void TestEditNotice::windowFollowsEveryRoom_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("step");
    // A command whose state the edit changes, and the state it must show after; none when empty.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("grid indent") << Flat << QList<int> { 1 } << Route([](MainWindow &w) { w.treeView()->indentTask(); })
                                 << true << "Outdent Task" << true;
    QTest::newRow("grid outdent") << Nested << QList<int> { 1 }
                                  << Route([](MainWindow &w) { w.treeView()->outdentTask(); }) << true << "Outdent Task"
                                  << false;
    QTest::newRow("grid move down") << Flat << QList<int> { 1 }
                                    << Route([](MainWindow &w) { w.treeView()->moveDown(); }) << true << "Move Down"
                                    << false;
    QTest::newRow("grid collapse all") << Nested << QList<int> { 0 }
                                       << Route([](MainWindow &w) { w.treeView()->collapseAllItem(); }) << true
                                       << QString() << false;
    QTest::newRow("grid paste") << Flat << QList<int> { 0 } << Route([](MainWindow &w) {
        w.treeView()->copy();
        WindowTest::select(w, { 2 });
        w.treeView()->paste();
    }) << true << QString() << false;
    QTest::newRow("grid milestone") << Flat << QList<int> { 0 }
                                    << Route([](MainWindow &w) { w.treeView()->milestone(); }) << true << QString()
                                    << false;
    QTest::newRow("baseline dialog") << Flat << QList<int> { 0 } << Route([](MainWindow &w) {
        DialogSeam::queueButton(QStringLiteral("OK"));
        w.action(QStringLiteral("Set Baseline"))->menu()->actions().at(0)->trigger();
    }) << true << QString() << false;
    // A copy records nothing: Undo stays as it was.
    QTest::newRow("grid copy") << Flat << QList<int> { 0 } << Route([](MainWindow &w) { w.treeView()->copy(); })
                               << false << QString() << false;
}

void TestEditNotice::windowFollowsEveryRoom()
{
    QFETCH(QString, plan);
    QFETCH(QList<int>, selected);
    QFETCH(Route, route);
    QFETCH(bool, step);
    QFETCH(QString, command);
    QFETCH(bool, enabled);

    MainWindow window;
    window.resize(1600, 800);
    window.addDocument(ProjectFixture::build(plan).release());
    TLDocument *doc = window.currentDocument();
    // The timescale zooms to fit after a layout: view state that no step keeps.
    doc->m_autoZoom = false;
    doc->m_modified = false;
    WindowTest::select(window, selected);
    QVERIFY(!window.action(QStringLiteral("Undo"))->isEnabled());
    QVERIFY(!window.action(QStringLiteral("Save"))->isEnabled());
    const QByteArray before = ProjectFixture::snapshot(*doc);

    route(window);

    QCOMPARE(doc->m_actionManager.m_undoStack.size(), step ? 1 : 0);
    QCOMPARE(window.action(QStringLiteral("Undo"))->isEnabled(), step);
    QCOMPARE(window.action(QStringLiteral("Save"))->isEnabled(), step);
    if (!command.isEmpty())
        QCOMPARE(window.action(command)->isEnabled(), enabled);
    if (step)
        WindowTest::checkUndoRedo(window, before);
}

void TestEditNotice::chartRowsStayGridRows()
{
    // Five summaries of nine sub-tasks: more rows than the window shows.
    QString plan;
    for (int i = 0; i < 50; ++i)
        plan += QStringLiteral("%1Task %2 | days=%3\n")
                    .arg(i % 10 ? QStringLiteral("  ") : QString())
                    .arg(i + 1)
                    .arg(1 + i % 3);
    MainWindow window;
    window.resize(1100, 700);
    window.addDocument(ProjectFixture::build(plan).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GtTreeView *grid = window.treeView();
    grid->setFocus();

    // Rows added at the end and undone shrink both scroll ranges under a scrolled view.
    const QStringList commands
        = { "Add Task", "Insert Task", "Remove Task", "Move Up", "Move Down", "Undo", "Redo", "Undo", "Redo" };
    QRandomGenerator random(20261215);
    QStringList done;
    for (int i = 0; i < 160; ++i) {
        QString what;
        const int pick = int(random.bounded(14));
        if (i < 11) {
            // First as the fault was met: the last row, five tasks added there, five undone.
            what = i == 0 ? QStringLiteral("ctrl+end") : i <= 5 ? QStringLiteral("Add Task") : QStringLiteral("Undo");
        } else if (pick < commands.size()) {
            what = commands.at(pick);
        } else if (pick == 9) {
            what = QStringLiteral("ctrl+end");
        } else if (pick == 10) {
            what = QStringLiteral("ctrl+home");
        } else {
            what = QStringLiteral("down %1").arg(random.bounded(1, 25));
        }
        if (what == QLatin1String("ctrl+end") || what == QLatin1String("ctrl+home")) {
            QTest::keyClick(
                grid, what.endsWith(QLatin1String("end")) ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
        } else if (what.startsWith(QLatin1String("down"))) {
            for (int n = what.mid(5).toInt(); n > 0; --n)
                QTest::keyClick(grid, Qt::Key_Down);
        } else {
            QAction *act = window.action(what);
            QVERIFY2(act, qPrintable(what));
            if (!act->isEnabled())
                continue;
            act->trigger();
        }
        QCoreApplication::processEvents();
        done << what;
        int compared = 0;
        const QString apart = rowsApart(window, &compared);
        QVERIFY2(
            apart.isEmpty(), qPrintable(QStringLiteral("after %1:\n%2").arg(done.join(QStringLiteral(", ")), apart)));
        QVERIFY2(compared >= 5,
            qPrintable(
                QStringLiteral("after %1: %2 rows side by side").arg(done.join(QStringLiteral(", "))).arg(compared)));
    }
}

void TestEditNotice::barsStayUnderTheirDates_data()
{
    QTest::addColumn<int>("row"); // of the task edited
    QTest::addColumn<int>("days"); // it lasts in the plan
    QTest::addColumn<QString>("typed"); // into its Duration cell
    // Eight tasks one after the other from a Monday, one day each but the one edited: they end a
    // week later, on Wednesday, which the chart fits at its widest days; two days more do not.
    QTest::newRow("longer pushes the finish out") << 1 << 1 << "3";
    QTest::newRow("much longer") << 1 << 1 << "9";
    QTest::newRow("the last shorter") << 7 << 3 << "1";
}

void TestEditNotice::barsStayUnderTheirDates()
{
    QFETCH(int, row);
    QFETCH(int, days);
    QFETCH(QString, typed);
    QString plan;
    for (int i = 0; i < 8; ++i)
        plan += QStringLiteral("Task %1 | days=%2%3\n")
                    .arg(i + 1)
                    .arg(i == row ? days : 1)
                    .arg(i > 0 ? QStringLiteral(" | after=%1").arg(i) : QString());
    MainWindow window;
    window.resize(1400, 700);
    window.addDocument(ProjectFixture::build(plan).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    QVERIFY2(barsOffTheirDates(window).isEmpty(), qPrintable(barsOffTheirDates(window)));
    const unsigned int finish = doc->getTaskInfoAt(doc->taskCount() - 1)->Finish;
    const int width = window.ganttView()->unitWidth();

    grid->updataItem(row, gridColumn(grid, GridColumnKind::Duration), false);
    grid->durationEditText(typed);
    QVERIFY(doc->getTaskInfoAt(doc->taskCount() - 1)->Finish != finish);
    QString off = barsOffTheirDates(window);
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("after the edit (%1 px a cell before)\n%2").arg(width).arg(off)));
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(doc->getTaskInfoAt(doc->taskCount() - 1)->Finish, finish);
    off = barsOffTheirDates(window);
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("after undo\n") + off));
    window.action(QStringLiteral("Redo"))->trigger();
    off = barsOffTheirDates(window);
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("after redo\n") + off));
}

void TestEditNotice::userZoomStaysAcrossEdits_data()
{
    QTest::addColumn<Route>("zoom");
    QTest::addColumn<int>("row"); // of the task edited
    QTest::addColumn<QString>("typed"); // into its Duration cell
    QTest::addColumn<bool>("finishMoves");
    const Route button = [](MainWindow &w) {
        GanttGraphicsView *chart = w.ganttView();
        // The buttons show while the pointer is over the chart.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(chart, &enter);
        chart->viewport()->grab();
        QVERIFY(!chart->zoomInRect().isEmpty());
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->zoomInRect().center().toPoint());
    };
    const Route ribbon = [](MainWindow &w) { w.action(QStringLiteral("In"))->trigger(); };
    const Route wheel = [](MainWindow &w) {
        QWidget *viewport = w.ganttView()->viewport();
        const QPoint at(200, 200);
        QWheelEvent in(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &in);
    };
    // Rows 0 to 5 a chain of one-day tasks, row 6 a long task beside it that ends the plan.
    QTest::newRow("+ button, the finish moves") << button << 5 << "9" << true;
    QTest::newRow("+ button, the finish stays") << button << 2 << "2" << false;
    QTest::newRow("ribbon In, the finish moves") << ribbon << 5 << "9" << true;
    QTest::newRow("Ctrl+wheel, the finish stays") << wheel << 2 << "2" << false;
}

// The user's zoom is the chart's scale until the user zooms again or asks for the automatic
// fit: an edit, its undo and its redo keep it, and the header, the shading and the bars are
// drawn from that one scale.
void TestEditNotice::userZoomStaysAcrossEdits()
{
    QFETCH(Route, zoom);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, finishMoves);
    QString plan;
    for (int i = 0; i < 6; ++i)
        plan += QStringLiteral("Task %1 | days=1%2\n")
                    .arg(i + 1)
                    .arg(i > 0 ? QStringLiteral(" | after=%1").arg(i) : QStringLiteral(" | start=2024-01-08"));
    plan += QStringLiteral("Long | start=2024-01-08 | days=12\n");
    MainWindow window;
    window.resize(1400, 700);
    window.addDocument(ProjectFixture::build(plan).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    GanttGraphicsView *chart = window.ganttView();
    GtTreeView *grid = window.treeView();
    QVERIFY(doc->m_autoZoom);
    const auto scaleOf = [chart] {
        return QStringLiteral("%1/%2/%3").arg(chart->majorUnit()).arg(chart->minorUnit()).arg(chart->unitWidth());
    };
    const QString fitted = scaleOf();
    zoom(window);
    const QString zoomed = scaleOf();
    QVERIFY2(zoomed != fitted, qPrintable(fitted));
    QVERIFY(!window.action(QStringLiteral("Auto Zoom"))->isChecked());
    const unsigned int finish = doc->m_taskCollection->getMaxTaskFinishSecs();

    const auto keepsTheZoom = [&](const char *after) {
        const QString shown = scaleOf();
        const QString laid
            = QStringLiteral("%1/%2/%3").arg(doc->m_majorUnit).arg(doc->getMinorUnit()).arg(doc->m_unitWidth);
        const QString off = barsOffTheirDates(window);
        return shown == zoomed && laid == zoomed && off.isEmpty()
            ? QString()
            : QStringLiteral("after %1: the chart shows %2, the bars are laid on %3, zoomed to %4 (fitted %5)\n%6")
                  .arg(QLatin1String(after), shown, laid, zoomed, fitted, off);
    };
    grid->updataItem(row, gridColumn(grid, GridColumnKind::Duration), false);
    grid->durationEditText(typed);
    QCOMPARE(doc->m_taskCollection->getMaxTaskFinishSecs() != finish, finishMoves);
    QString apart = keepsTheZoom("the edit");
    QVERIFY2(apart.isEmpty(), qPrintable(apart));
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(doc->m_taskCollection->getMaxTaskFinishSecs(), finish);
    apart = keepsTheZoom("undo");
    QVERIFY2(apart.isEmpty(), qPrintable(apart));
    window.action(QStringLiteral("Redo"))->trigger();
    apart = keepsTheZoom("redo");
    QVERIFY2(apart.isEmpty(), qPrintable(apart));

    // Asking for the automatic fit again fits the plan into the window's width.
    window.action(QStringLiteral("Auto Zoom"))->setChecked(true);
    QVERIFY(doc->m_autoZoom);
    QVERIFY(doc->m_taskCollection->totalWidth <= 1300 * UnitUtil::dpiScale96());
    QCOMPARE(
        scaleOf(), QStringLiteral("%1/%2/%3").arg(doc->m_majorUnit).arg(doc->getMinorUnit()).arg(doc->m_unitWidth));
    QVERIFY2(barsOffTheirDates(window).isEmpty(), qPrintable(barsOffTheirDates(window)));
}

// After an edit the window counts the late dates and has the undo history compare every task
// once the frame is out; the next edit then begins from that comparison instead of its own.
// Edits made that way, with zooms (bars moved outside any step) between them, undo and redo
// exactly, one step at a time, and the views show what a full refresh shows.
void TestEditNotice::editsAfterIdleWorkUndoExactly()
{
    QString plan;
    for (int i = 0; i < 24; ++i) {
        plan += QStringLiteral("%1Task %2 | days=%3%4\n")
                    .arg(i % 6 ? QStringLiteral("  ") : QString())
                    .arg(i + 1)
                    .arg(1 + i % 4)
                    .arg(i % 6 > 1 ? QStringLiteral(" | after=%1").arg(i) : QString());
    }
    MainWindow window;
    window.resize(1200, 700);
    window.addDocument(ProjectFixture::build(plan).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    doc->m_showCritical = true;
    GtTreeView *grid = window.treeView();
    QAction *zoomIn = window.action(QStringLiteral("In"));
    QAction *zoomOut = window.action(QStringLiteral("Out"));
    QVERIFY(zoomIn && zoomOut);
    // The document without the zoom's scale (which ends the automatic fit) and what is shown in
    // its units: the bar widths and the slack texts (checked against a full count instead).
    const auto state = [doc] {
        QString xml = QString::fromUtf8(ProjectFixture::snapshot(*doc));
        xml.remove(QRegularExpression(QStringLiteral("<(MajorUnit|MinorUnit|UnitWidth|AutoZoom) V=\"[^\"]*\"/>")));
        xml.remove(QRegularExpression(QStringLiteral(" (CountWidth|FirstWidth|EarlySlack|LateSlack)=\"[^\"]*\"")));
        return xml;
    };
    const auto slackCounted = [doc] {
        doc->settleLateDates();
        QStringList held;
        for (const TLTaskInfo *t : doc->taskList())
            held << t->EarlySlack + QLatin1Char('/') + t->LateSlack;
        doc->updateAllTaskEarlyLate();
        QStringList counted;
        for (const TLTaskInfo *t : doc->taskList())
            counted << t->EarlySlack + QLatin1Char('/') + t->LateSlack;
        return held == counted;
    };
    // Until the window has counted what the last change left due and compared every task.
    const auto idle = [&] { QTRY_VERIFY(!doc->lateDatesDue() && doc->m_actionManager.shadowCurrent()); };
    const QList<std::pair<QList<int>, Route>> edits = {
        { { 3 }, [](MainWindow &w) { QTest::keyClick(w.treeView(), Qt::Key_Insert); } },
        { { 4 }, [](MainWindow &w) { w.treeView()->indentTask(); } },
        { { 9 }, [](MainWindow &w) { w.treeView()->milestone(); } },
        { { 1, 2 }, [](MainWindow &w) { w.treeView()->unLink(); } },
        { { 14 }, [](MainWindow &w) { w.treeView()->removeTask(); } },
        { { 4 }, [](MainWindow &w) { w.treeView()->outdentTask(); } },
        { { 20 }, [](MainWindow &w) { QTest::keyClick(w.treeView(), Qt::Key_Insert); } },
        { { 11 }, [](MainWindow &w) { w.treeView()->moveDown(); } },
    };
    idle();
    QStringList states { state() };
    QSet<int> units { doc->getMinorUnit() };
    for (int i = 0; i < edits.size(); ++i) {
        WindowTest::select(window, edits.at(i).first);
        // Every other edit after a zoom, which lays every bar out again outside any step; the
        // others begin from the comparison made when idle.
        if (i % 2) {
            // In far enough for hours, whose slack texts change with the scale, and back.
            for (int z = 0; z < 8; ++z)
                (i % 4 == 1 ? zoomIn : zoomOut)->trigger();
            QTest::qWait(100);
        } else {
            QVERIFY(doc->m_actionManager.shadowCurrent());
        }
        grid->setFocus();
        const int steps = doc->m_actionManager.m_undoStack.size();
        edits.at(i).second(window);
        idle();
        QVERIFY2(doc->m_actionManager.m_undoStack.size() == steps + 1,
            qPrintable(QStringLiteral("edit %1: %2")
                           .arg(i)
                           .arg(doc->m_actionManager.undoActionNames().join(QLatin1Char(',')))));
        states.append(state());
        units.insert(doc->getMinorUnit());
        QVERIFY2(states.last() != states.at(states.size() - 2),
            qPrintable(QStringLiteral("edit %1 changed nothing").arg(i)));
    }
    QVERIFY2(units.size() > 1, "the zooms never changed the lower unit");
    for (int i = states.size() - 2; i >= 0; --i) {
        window.action(QStringLiteral("Undo"))->trigger();
        QCOMPARE(state(), states.at(i));
        QVERIFY(slackCounted());
        idle();
    }
    for (int i = 1; i < states.size(); ++i) {
        window.action(QStringLiteral("Redo"))->trigger();
        QCOMPARE(state(), states.at(i));
        QVERIFY(slackCounted());
        idle();
    }
    const QString shown = WindowTest::viewsShow(window);
    const QString full = WindowTest::viewsRefreshed(window);
    QVERIFY2(shown == full, qPrintable(WindowTest::differentLines(shown, full)));
}

// Random edits through the window's commands on a linked plan with summaries, each followed
// by the window's idle work (late dates counted, the undo history's comparison made): after
// each the document is the one a full recompute gives (what a view switch or opening the saved
// file runs) and keeps every link and summary span, and no command records more than one
// step. Then every step is undone, each giving back the document before it, and redone.
void TestEditNotice::randomEditsWithIdleWorkKeepLinksAndSpans()
{
    // Three summaries of five, the second and third linked after tasks of the one before, with
    // links inside and across them.
    QString plan;
    for (int i = 0; i < 18; ++i) {
        const int id = i + 1;
        QString line = QStringLiteral("%1Task %2 | days=%3").arg(i % 6 ? QStringLiteral("  ") : QString()).arg(id);
        line = line.arg(1 + i % 3);
        if (i % 6 == 0 && i > 0)
            line += QStringLiteral(" | after=%1").arg(id - 2);
        else if (i % 6 > 2)
            line += QStringLiteral(" | after=%1").arg(id - 2);
        plan += line + QLatin1Char('\n');
    }
    MainWindow window;
    window.resize(1200, 700);
    window.addDocument(ProjectFixture::build(plan).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    // Until the window has counted what the last change left due and compared every task.
    const auto idle = [doc] {
        return QTest::qWaitFor([doc] { return !doc->lateDatesDue() && doc->m_actionManager.shadowCurrent(); });
    };
    // The document as the file keeps it, without the chart's scale, which a full layout fits.
    const auto stateOf = [](const TLDocument &d) {
        QString text = TLEditCheck::state(d);
        text.remove(QRegularExpression(QStringLiteral("<(MajorUnit|MinorUnit|UnitWidth) V=\"[^\"]*\"/>")));
        text.remove(QRegularExpression(QStringLiteral(" (EarlySlack|LateSlack)=\"[^\"]*\"")));
        text.remove(QRegularExpression(QStringLiteral("\ntask [^\n]*")));
        return text;
    };
    const auto state = [&stateOf, doc] { return stateOf(*doc); };
    using Command = std::function<void(QRandomGenerator &)>;
    const auto row = [doc](QRandomGenerator &random) { return int(random.bounded(doc->visibleRowCount())); };
    // The task a command changes directly (its milestone mark, its duration), for the judges of
    // what the others keep.
    unsigned int touched = 0;
    const QList<QPair<QString, Command>> commands = {
        { QStringLiteral("insert"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r) });
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Insert);
            } },
        { QStringLiteral("sub-task"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r) });
                grid->addSubTask();
            } },
        { QStringLiteral("indent"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r) });
                grid->indentTask();
            } },
        { QStringLiteral("outdent"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r) });
                grid->outdentTask();
            } },
        { QStringLiteral("milestone"),
            [&](QRandomGenerator &r) {
                const int at = row(r);
                WindowTest::select(window, { at });
                if (TLTaskInfo *t = doc->getTaskInfoByRow(at))
                    touched = t->ID;
                grid->milestone();
            } },
        { QStringLiteral("link"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r), row(r) });
                grid->link();
            } },
        { QStringLiteral("unlink"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r), row(r) });
                grid->unLink();
            } },
        { QStringLiteral("move down"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r) });
                grid->moveDown();
            } },
        { QStringLiteral("cut"),
            [&](QRandomGenerator &r) {
                if (doc->taskCount() < 12)
                    return;
                WindowTest::select(window, { row(r) });
                grid->cut();
            } },
        { QStringLiteral("paste"),
            [&](QRandomGenerator &r) {
                WindowTest::select(window, { row(r) });
                grid->paste();
            } },
        { QStringLiteral("remove"),
            [&](QRandomGenerator &r) {
                if (doc->taskCount() < 12)
                    return;
                WindowTest::select(window, { row(r) });
                grid->removeTask();
            } },
        { QStringLiteral("duration"),
            [&](QRandomGenerator &r) {
                if (TLTaskInfo *t = doc->getTaskInfoByRow(row(r)); t && !t->isParent()) {
                    touched = t->ID;
                    TLTaskEdits::setDuration(doc, t, 1 + r.bounded(4));
                }
            } },
    };
    QRandomGenerator random(90);
    QVERIFY(idle());
    QStringList states { state() };
    for (int i = 0; i < 40; ++i) {
        const auto &command = commands.at(int(random.bounded(commands.size())));
        const int steps = doc->m_actionManager.m_undoStack.size();
        const TLEditJudges::Plan plan = TLEditJudges::take(*doc);
        touched = 0;
        command.second(random);
        const QString what = QStringLiteral("edit %1 (%2)").arg(i).arg(command.first);
        QTest::qWait(20);
        const int made = doc->m_actionManager.m_undoStack.size() - steps;
        QVERIFY2(made == 0 || made == 1, qPrintable(what));
        const QString after = state();
        if (made == 0) {
            QVERIFY2(after == states.last(),
                qPrintable(what + QStringLiteral(" changed the document without a step: ")
                    + TLEditCheck::firstDifference(after, states.last())));
            continue;
        }
        // What the command conserves, judged apart from the scheduler; a removal and a cut take
        // their links with them.
        TLEditJudges::Edit facts;
        facts.name = command.first == QLatin1String("remove") ? QStringLiteral("delete")
            : command.first == QLatin1String("cut")           ? QStringLiteral("cut and paste")
                                                              : command.first;
        if (touched)
            facts.direct.insert(touched);
        const QString judged = TLEditJudges::judge(plan, *doc, facts);
        QVERIFY2(judged.isEmpty(), qPrintable(what + QStringLiteral(": ") + judged));
        // The next edit begins from the comparison the idle window makes.
        QVERIFY2(idle(), qPrintable(what + QStringLiteral(": the idle work never ended")));
        const QString broken = TLEditCheck::brokenRules(*doc);
        QVERIFY2(broken.isEmpty(), qPrintable(what + QStringLiteral(": ") + broken));
        // The saved document opened again: read, then laid out and rolled up in full.
        TLDocument reopened;
        QVERIFY(reopened.readDocumentBytes(doc->documentXml(), 0));
        reopened.settleLinksOnOpen();
        reopened.rescheduleAll();
        QVERIFY2(stateOf(reopened) == after,
            qPrintable(what + QStringLiteral(" is not what a full recompute gives: ")
                + TLEditCheck::firstDifference(after, stateOf(reopened))));
        states.append(after);
    }
    QVERIFY2(states.size() > 20, qPrintable(QString::number(states.size())));
    for (int i = states.size() - 2; i >= 0; --i) {
        window.action(QStringLiteral("Undo"))->trigger();
        QVERIFY(idle());
        QVERIFY2(state() == states.at(i),
            qPrintable(
                QStringLiteral("undo to %1: %2").arg(i).arg(TLEditCheck::firstDifference(state(), states.at(i)))));
    }
    for (int i = 1; i < states.size(); ++i) {
        window.action(QStringLiteral("Redo"))->trigger();
        QVERIFY(idle());
        QVERIFY2(state() == states.at(i),
            qPrintable(
                QStringLiteral("redo to %1: %2").arg(i).arg(TLEditCheck::firstDifference(state(), states.at(i)))));
    }
}

QTEST_MAIN(TestEditNotice)
#include "tst_editnotice.moc"
