// Edits of a large project as a user meets them in the main window, offscreen: a package of
// 100,000 tasks opened in the window, a row clicked, then real key events to the grid (Insert
// for Add Task; a digit and Return for a duration), the event loop run until the screen holds
// still. Each edit is timed from the key to the end of the last paint it caused, with the
// window's idle work in between, as the screen shows it; memory is the process's resident set
// after the idle work has run.
//
// keyToSettled: the first and the tenth Add Task, the first and the tenth duration edit after
// them (firstAddMs, tenthAddMs, firstDurationMs, tenthDurationMs): each < 100 ms, and the
// tenth no slower than the first.
// memoryPerEdit: the resident set when opened and after 1, 10 and 60 Add Task (openedMiB,
// after1MiB, after10MiB, after60MiB, and after60Ratio against the opened project): the undo
// history of 60 edits keeps what they changed, < 1.5 times the opened project. With the
// second argument 1 the package is a chain and each edit is a longer duration typed into its
// first task, which pushes every task after it (`pushedTasks`, the tasks each edit moves):
// the steps keep the dates and bars each push changed, not a copy of each task; with it the
// longest the event loop waits once a push's keys are handled (slowestWaitAfterPushMs: the
// late dates and the undo history's comparison run in slices, < 100 ms).
// saveInWindow/<tasks>/<route>: three saves of the package with Ctrl+S (route 0), three
// autosave copies (1), three Save As to new files (2) or three closes of the tab answered
// Save in the save question (3, the package opened again after each), each after a duration
// edit, with the
// longest time a key pressed meanwhile waits for its answer (firstInputWaitMs,
// slowestInputWaitMs: < 250 ms) and the Save command's own time (slowestCommandMs).
// resourceStatusSwitches: Resource Status entered and left ten times, each switch timed from
// the command to the settled screen (firstEnterMs, slowestEnterMs, slowestLeaveMs: < 100 ms
// at 10,000 tasks; the view computes what it shows, so 100,000 tasks cost the same order),
// and from the command to its return (slowestEnterCallMs, slowestLeaveCallMs): the settled
// screen of an entry includes the busy overlay, which hides 100 ms after the work closes it;
// the resident memory when opened, after the first switch and after the tenth
// (openedMiB, afterFirstMiB, afterTenthMiB: the tenth no more than the first) and the peak
// (peakMiB, the process's high-water mark).
// pageDown/<tasks>: Page Down pressed ten times in the grid with a row a third down current,
// each timed from the key to the settled screen (firstPageDownMs, slowestPageDownMs) and the
// key's handling alone (slowestKeyMs): a page shows the same number of rows whatever the plan
// holds, so 1,000,000 tasks answer as 100,000 do, < 100 ms.
// idleAfterOpening/<tasks>: once the opened plan's first frame is painted, the longest the
// event loop waits while the window's idle work runs (slowestIdleWaitMs: the late dates in
// parts, the undo history's copy of every task; a key pressed then waits as long, < 100 ms),
// and how long the late dates take to be counted (lateDatesMs).
#include "grid/gttreeview.h"
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "widgets/dialogseam.h"

#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/tltaskinfo.h"
#include "scratchhome.h"
#include "tlfilepathmanager.h"
#include "tllocalzone.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// Notes when the last paint ended: the screen holds still once no paint follows for a while.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool paint = type == QEvent::Paint || type == QEvent::UpdateRequest;
        const bool result = QApplication::notify(receiver, event);
        if (paint)
            m_lastPaint = m_clock.nsecsElapsed();
        return result;
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    qint64 lastPaint() const { return m_lastPaint; }

private:
    QElapsedTimer m_clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    qint64 m_lastPaint = 0;
};

BenchApplication *benchApp() { return static_cast<BenchApplication *>(QCoreApplication::instance()); }

// Runs the event loop until no paint came for `quietMs` (the idle work included); returns the
// nanoseconds from `since` to the end of the last paint, or -1 when nothing was painted.
qint64 settle(qint64 since, int quietMs = 600, int capMs = 30000)
{
    BenchApplication *app = benchApp();
    while (app->now() - since < qint64(capMs) * 1000000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 last = qMax(app->lastPaint(), since);
        if (app->now() - last >= qint64(quietMs) * 1000000)
            break;
        QThread::usleep(500);
    }
    return app->lastPaint() > since ? app->lastPaint() - since : -1;
}

// The longest the event loop goes without turning once started: a key pressed then waits
// as long.
struct LoopWaits
{
    LoopWaits()
    {
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = benchApp()->now();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        last = benchApp()->now();
        tick.start();
    }
    QTimer tick;
    qint64 longest = 0;
    qint64 last = 0;
};

double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

double residentMiB()
{
    // Freed memory the allocator keeps is no memory the document holds.
    malloc_trim(0);
    return statusMiB("VmRSS:");
}

QString packagePath(int tasks, bool chain = false)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(
        QStringLiteral("generated-%1%2.tlpx").arg(tasks).arg(chain ? QStringLiteral("-chain") : QString()));
    if (!QFile::exists(file)) {
        TLDocument doc;
        TLProjectGenerator::Options options;
        if (chain) {
            // Eighth-day tasks each starting where the one before ends, without resources: a
            // hundred thousand of them fit into task time, and a longer first task moves all.
            options.chain = true;
            options.resourceCount = 0;
            options.leafDurationSecs = 86400 / 8;
        }
        TLProjectGenerator(42, tasks, options).generate(doc);
        doc.m_projectName = QStringLiteral("Generated %1").arg(tasks);
        doc.saveTo(file, true, false);
    }
    return file;
}

// One window with the package opened and its idle work done, a row a third down current.
struct Window
{
    // With `chain`, a chain of tasks and its first task current.
    explicit Window(int tasks, bool chain = false)
    {
        window.resize(1500, 900);
        window.show();
        window.otherClientOpen(packagePath(tasks, chain));
        settle(benchApp()->now(), 1500, 120000);
        window.finishBuilding();
        settle(benchApp()->now(), 1500, 120000);
        grid = window.treeView();
        TLDocument *doc = window.currentDocument();
        if (!grid || !doc || doc->taskCount() < tasks)
            return;
        row = chain ? 0 : doc->visibleRowCount() / 3;
        while (row < doc->visibleRowCount() && doc->getTaskInfoByRow(row)->isParent())
            ++row;
        select(1);
        settle(benchApp()->now());
    }
    bool ready() const { return grid && window.currentDocument(); }
    // The row's cell clicked: the row selected and the cell current.
    void select(int column)
    {
        grid->setFocus();
        grid->clickMutiRow(false, false, row);
        grid->updataItem(row, column, false);
    }
    int column(GridColumnKind kind) const
    {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->columnKind(c) == kind)
                return c;
        }
        return -1;
    }
    // A key as the keyboard gives it, to the widget with the focus.
    static void key(int code, const QString &text = QString())
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &release);
    }
    // Add Task on the current row: milliseconds from the key to the settled screen.
    double addTask(int quietMs = 600)
    {
        grid->setFocus();
        const qint64 since = benchApp()->now();
        key(Qt::Key_Insert);
        return settle(since, quietMs) / 1e6;
    }
    // A new duration typed into the current plain task's cell and committed with Return.
    double editDuration(const QString &days)
    {
        select(column(GridColumnKind::Duration));
        settle(benchApp()->now());
        grid->setFocus();
        const qint64 since = benchApp()->now();
        for (const QChar digit : days)
            key(Qt::Key_0 + digit.digitValue(), digit);
        key(Qt::Key_Return);
        if (afterKeys)
            afterKeys();
        return settle(since) / 1e6;
    }
    // Called once a typed edit's keys are handled, before the window settles.
    std::function<void()> afterKeys;

    MainWindow window;
    GtTreeView *grid = nullptr;
    int row = 0;
};

void keyToSettled(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        Window w(tasks);
        if (!w.ready()) {
            state.SkipWithError("the package did not open");
            return;
        }
        std::vector<double> adds;
        for (int i = 0; i < 10; ++i)
            adds.push_back(w.addTask());
        std::vector<double> durations;
        for (int i = 0; i < 10; ++i)
            durations.push_back(w.editDuration(i % 2 ? QStringLiteral("3") : QStringLiteral("5")));
        state.SetIterationTime((adds.front() + adds.back() + durations.front() + durations.back()) / 4e3);
        state.counters["firstAddMs"] = adds.front();
        state.counters["tenthAddMs"] = adds.back();
        state.counters["slowestAddMs"] = *std::max_element(adds.begin(), adds.end());
        state.counters["firstDurationMs"] = durations.front();
        state.counters["tenthDurationMs"] = durations.back();
        state.counters["slowestDurationMs"] = *std::max_element(durations.begin(), durations.end());
        state.counters["undoSteps"] = double(w.window.currentDocument()->m_actionManager.m_undoStack.size());
    }
}

void memoryPerEdit(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const bool pushing = state.range(1) != 0;
    for (auto _ : state) {
        Window w(tasks, pushing);
        if (!w.ready()) {
            state.SkipWithError("the package did not open");
            return;
        }
        TLDocument *doc = w.window.currentDocument();
        const double opened = residentMiB();
        double after1 = 0.0;
        double after10 = 0.0;
        double after60 = 0.0;
        double pushed = 0.0;
        // The longest the event loop waits once a push's keys are handled: the frame, the
        // late dates counted after it and the undo history's comparison, in the slices
        // they take. A key pressed then waits as long.
        LoopWaits waits;
        if (pushing)
            w.afterKeys = [&waits] { waits.start(); };
        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= 60; ++i) {
            if (pushing) {
                // Each duration longer than the last: every task after the first moves.
                const TLTaskInfo *last = doc->getTaskInfoAt(doc->taskCount() - 1);
                const unsigned int finishBefore = last ? last->Finish : 0;
                w.editDuration(QString::number(i + 1));
                waits.tick.stop();
                pushed += last && last->Finish != finishBefore ? doc->taskCount() - 1 : 0;
            } else {
                w.addTask(300);
            }
            if (i == 1)
                after1 = residentMiB();
            else if (i == 10)
                after10 = residentMiB();
            else if (i == 60)
                after60 = residentMiB();
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["openedMiB"] = opened;
        state.counters["after1MiB"] = after1;
        state.counters["after10MiB"] = after10;
        state.counters["after60MiB"] = after60;
        state.counters["after60Ratio"] = opened > 0 ? after60 / opened : 0.0;
        state.counters["undoSteps"] = double(doc->m_actionManager.m_undoStack.size());
        if (pushing) {
            state.counters["pushedTasks"] = pushed / 60.0;
            state.counters["slowestWaitAfterPushMs"] = waits.longest / 1e6;
            // What the steps keep of the pushed tasks, beside what the resident set says.
            double kept = 0.0;
            for (const TLOpeAction *action : doc->m_actionManager.m_undoStack) {
                if (const auto *step = dynamic_cast<const TaskAction *>(action))
                    kept += double(step->moves().bytes());
            }
            state.counters["keptBytesPerPushedTask"] = pushed > 0 ? kept / pushed : 0.0;
        }
    }
}

void resourceStatusSwitches(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        Window w(tasks);
        if (!w.ready()) {
            state.SkipWithError("the package did not open");
            return;
        }
        const double opened = residentMiB();
        double afterFirst = 0.0;
        std::vector<double> enters;
        std::vector<double> leaves;
        std::vector<double> enterCalls;
        std::vector<double> leaveCalls;
        for (int i = 0; i < 10; ++i) {
            qint64 since = benchApp()->now();
            w.window.resourceStatus();
            enterCalls.push_back((benchApp()->now() - since) / 1e6);
            enters.push_back(settle(since) / 1e6);
            since = benchApp()->now();
            w.window.showGanttView();
            leaveCalls.push_back((benchApp()->now() - since) / 1e6);
            leaves.push_back(settle(since) / 1e6);
            if (i == 0)
                afterFirst = residentMiB();
        }
        const double afterTenth = residentMiB();
        state.SetIterationTime(std::accumulate(enters.begin(), enters.end(), 0.0) / enters.size() / 1e3);
        state.counters["firstEnterMs"] = enters.front();
        state.counters["slowestEnterMs"] = *std::max_element(enters.begin(), enters.end());
        state.counters["slowestLeaveMs"] = *std::max_element(leaves.begin(), leaves.end());
        state.counters["slowestEnterCallMs"] = *std::max_element(enterCalls.begin(), enterCalls.end());
        state.counters["slowestLeaveCallMs"] = *std::max_element(leaveCalls.begin(), leaveCalls.end());
        state.counters["openedMiB"] = opened;
        state.counters["afterFirstMiB"] = afterFirst;
        state.counters["afterTenthMiB"] = afterTenth;
        state.counters["peakMiB"] = statusMiB("VmHWM:");
    }
}

void pageDown(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        Window w(tasks);
        if (!w.ready()) {
            state.SkipWithError("the package did not open");
            return;
        }
        const int before = w.grid->verticalScrollBar()->value();
        std::vector<double> pages;
        std::vector<double> keys;
        for (int i = 0; i < 10; ++i) {
            w.grid->setFocus();
            const qint64 since = benchApp()->now();
            Window::key(Qt::Key_PageDown);
            keys.push_back((benchApp()->now() - since) / 1e6);
            pages.push_back(settle(since, 300) / 1e6);
        }
        if (w.grid->verticalScrollBar()->value() <= before) {
            state.SkipWithError("Page Down did not scroll");
            return;
        }
        state.SetIterationTime(std::accumulate(pages.begin(), pages.end(), 0.0) / pages.size() / 1e3);
        state.counters["firstPageDownMs"] = pages.front();
        state.counters["slowestPageDownMs"] = *std::max_element(pages.begin(), pages.end());
        state.counters["slowestKeyMs"] = *std::max_element(keys.begin(), keys.end());
    }
}

// Indent of the current row, then five undos and redos of it as the Undo and Redo commands
// make them, each timed from the command to the settled screen (slowestUndoMs, slowestRedoMs,
// and the indent itself, indentMs).
void undoRedoIndent(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        Window w(tasks);
        if (!w.ready()) {
            state.SkipWithError("the package did not open");
            return;
        }
        qint64 since = benchApp()->now();
        w.grid->indentTask();
        const double indentMs = settle(since) / 1e6;
        std::vector<double> undos;
        std::vector<double> redos;
        for (int i = 0; i < 5; ++i) {
            since = benchApp()->now();
            w.window.undoSlot();
            undos.push_back(settle(since) / 1e6);
            since = benchApp()->now();
            w.window.redoSlot();
            redos.push_back(settle(since) / 1e6);
        }
        state.SetIterationTime((undos.back() + redos.back()) / 2e3);
        state.counters["indentMs"] = indentMs;
        state.counters["firstUndoMs"] = undos.front();
        state.counters["slowestUndoMs"] = *std::max_element(undos.begin(), undos.end());
        state.counters["slowestRedoMs"] = *std::max_element(redos.begin(), redos.end());
    }
}

// Identifies a file by where it lies on disk: a save puts a new file in the old one's place.
QByteArray fileIdentity(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

// Save with its key (Ctrl+S, the command's shortcut), after a duration edit, three times, with
// a key pressed right after it and then every 10 ms until the file is in place: a key pressed
// while the window holds input back is answered once it takes input again, and the longest
// wait of a key, pressed to answered, is what the user meets (firstInputWaitMs,
// slowestInputWaitMs). Beside it the Save command's own time, from the key until the window
// takes input again (firstCommandMs, slowestCommandMs: the copy of the plan that the file is
// written from), the longest time between two ticks of a timer firing all along (firstSaveWaitMs,
// slowestSaveWaitMs) and the whole save, from the key until the file is in place (firstSaveMs).
//
// The second argument names the save: 0 Save with its key, 1 the autosave's tick (the copy
// in place of the file, the document left modified), 2 Save As to a new file each time, 3 the
// tab closed and Save answered in the question (the save is over when the file is in place
// and the tab gone; the package is opened again for the next one).
void saveInWindow(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const int route = int(state.range(1));
    for (auto _ : state) {
        Window w(tasks);
        if (!w.ready()) {
            state.SkipWithError("the package did not open");
            return;
        }
        TLDocument *doc = w.window.currentDocument();
        const QString packageFile = doc->m_filePath;
        QAction *saveAction = nullptr;
        for (QAction *action : w.window.findChildren<QAction *>()) {
            if (action->shortcut() == QKeySequence(QKeySequence::Save))
                saveAction = action;
        }
        if (!saveAction) {
            state.SkipWithError("no command has the Save key");
            return;
        }
        BenchApplication *app = benchApp();
        qint64 last = 0;
        qint64 longest = 0;
        // Keys pressed while the Save command runs: the window takes them once it returns.
        bool inCommand = false;
        std::vector<qint64> pressed;
        qint64 longestInput = 0;
        bool down = true;
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = app->now();
            longest = std::max(longest, now - last);
            last = now;
        });
        QTimer keys;
        keys.setInterval(10);
        QObject::connect(&keys, &QTimer::timeout, [&] {
            pressed.push_back(app->now());
            if (inCommand)
                return;
            // Up and down a row in turns: a key the grid answers, which changes no task.
            Window::key(down ? Qt::Key_Down : Qt::Key_Up);
            down = !down;
            const qint64 answered = app->now();
            for (const qint64 at : pressed)
                longestInput = std::max(longestInput, answered - at);
            pressed.clear();
        });
        std::vector<double> waits;
        std::vector<double> inputWaits;
        std::vector<double> commands;
        std::vector<double> saves;
        const QString folder = QFileInfo(doc->m_filePath).absolutePath();
        for (int i = 0; i < 3; ++i) {
            if (route == 3 && !doc) {
                // The tab closed by the save before: the package opened again, as at the start.
                w.window.otherClientOpen(packageFile);
                settle(app->now(), 1500, 120000);
                doc = w.window.currentDocument();
                if (!doc) {
                    state.SkipWithError("the package did not open again");
                    return;
                }
                w.select(1);
                settle(app->now());
            }
            w.editDuration(i % 2 ? QStringLiteral("3") : QStringLiteral("5"));
            // A package opened again holds the duration an earlier save wrote: another one.
            if (!doc->m_modified)
                w.editDuration(QStringLiteral("7"));
            if (!doc->m_modified) {
                state.SkipWithError("the edit left the document unmodified");
                return;
            }
            QString path = doc->m_filePath;
            if (route == 1) {
                path = TLFilePathManager::configDir(QStringLiteral("autosave")) + QLatin1Char('/') + doc->m_autosaveName
                    + QStringLiteral(".tlpx");
            } else if (route == 2) {
                path = folder + QStringLiteral("/saved as %1.tlpx").arg(i);
                DialogSeam::queueFile(path, QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
            }
            const auto writing = [&] {
                if (route == 3)
                    return MainWindow::m_documents.contains(doc);
                return (route == 1 ? TLPackageSave::copying(doc) : TLPackageSave::running(doc)) != nullptr;
            };
            w.grid->setFocus();
            const QByteArray before = fileIdentity(path);
            tick.start();
            keys.start();
            longest = 0;
            longestInput = 0;
            last = app->now();
            const qint64 since = last;
            // The key right after Ctrl+S.
            pressed.assign(1, since);
            inCommand = true;
            if (route == 1) {
                w.window.saveTimerTimeOut();
            } else if (route == 2) {
                w.window.saveAs();
            } else if (route == 3) {
                DialogSeam::queueButton(QStringLiteral("Save"));
                w.window.closeDocument(0);
            } else {
                saveAction->trigger();
            }
            inCommand = false;
            const qint64 returned = app->now();
            longest = std::max(longest, returned - last);
            while ((writing() || fileIdentity(path) == before) && app->now() - since < 120000000000LL)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 done = app->now();
            // The keys still waiting are answered now.
            keys.stop();
            tick.stop();
            if (!pressed.empty()) {
                Window::key(down ? Qt::Key_Down : Qt::Key_Up);
                down = !down;
                for (const qint64 at : pressed)
                    longestInput = std::max(longestInput, app->now() - at);
                pressed.clear();
            }
            if (fileIdentity(path) == before) {
                state.SkipWithError("the save did not replace the file");
                return;
            }
            waits.push_back(longest / 1e6);
            inputWaits.push_back(longestInput / 1e6);
            commands.push_back((returned - since) / 1e6);
            saves.push_back((done - since) / 1e6);
            if (route == 3) {
                if (MainWindow::m_documents.contains(doc)) {
                    state.SkipWithError("the save left the tab open");
                    return;
                }
                doc = nullptr;
            } else if (route != 1 && doc->m_modified) {
                state.SkipWithError("the save left the document modified");
                return;
            }
            settle(app->now());
        }
        state.SetIterationTime(saves.front() / 1e3);
        state.counters["firstInputWaitMs"] = inputWaits.front();
        state.counters["slowestInputWaitMs"] = *std::max_element(inputWaits.begin(), inputWaits.end());
        state.counters["firstCommandMs"] = commands.front();
        state.counters["slowestCommandMs"] = *std::max_element(commands.begin(), commands.end());
        state.counters["firstSaveWaitMs"] = waits.front();
        state.counters["slowestSaveWaitMs"] = *std::max_element(waits.begin(), waits.end());
        state.counters["firstSaveMs"] = saves.front();
    }
}

void idleAfterOpening(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    BenchApplication *app = benchApp();
    for (auto _ : state) {
        MainWindow window;
        window.resize(1500, 900);
        window.show();
        settle(app->now());
        window.finishBuilding();
        window.otherClientOpen(packagePath(tasks, false));
        TLDocument *doc = window.currentDocument();
        if (!doc || doc->taskCount() < tasks) {
            state.SkipWithError("the package did not open");
            return;
        }
        // The first frame of the plan, then the idle work: the late dates are counted when
        // the window has nothing else to do.
        const qint64 opened = app->now();
        while (app->lastPaint() <= opened)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        LoopWaits waits;
        waits.start();
        const qint64 began = app->now();
        qint64 counted = 0;
        while (app->now() - began < qint64(600) * 1000000000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!doc->lateDatesDue() && counted == 0)
                counted = app->now();
            // A second more for what follows the late dates.
            if (counted != 0 && app->now() - counted > 1000000000)
                break;
        }
        waits.tick.stop();
        state.SetIterationTime(double(counted - began) / 1e9);
        state.counters["slowestIdleWaitMs"] = waits.longest / 1e6;
        state.counters["lateDatesMs"] = (counted - began) / 1e6;
    }
}

} // namespace

BENCHMARK(keyToSettled)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(memoryPerEdit)
    ->Args({ 100000, 0 })
    ->Args({ 10000, 1 })
    ->Args({ 100000, 1 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(resourceStatusSwitches)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(pageDown)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(idleAfterOpening)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(undoRedoIndent)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(saveInWindow)
    ->Args({ 100000, 0 })
    ->Args({ 100000, 1 })
    ->Args({ 100000, 2 })
    ->Args({ 100000, 3 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The package is opened as a running instance opens a file it is handed, which records it
    // in the recent-files list: the list of a scratch home, not the user's.
    const ScratchHome home;
    if (!home.isReady())
        return 1;
    BenchApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
