// Replace All over every task name of a 10,000-task project, as one undo step, with the undo
// that takes it back: it must stay well under a second.
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "ribbon/findreplacedialog.h"
#include "ribbon/gridsearch.h"
#include "ribbon/ribbondialoghost.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "widgets/dialogseam.h"

#include "document/actionmanager.h"
#include "model/rowcolumndata.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// Plays the main window for both the grid and the Find & Replace pane, so a benchmark can run the
// real replace code on a generated document. The pane gets its host through
// RibbonDialogHost::of(parent), which is why the class is a widget and a host at once.
class BenchWindow : public QWidget, public GridHost, public RibbonDialogHost
{
public:
    explicit BenchWindow(int tasks)
    {
        TLProjectGenerator(42, tasks).generate(doc);
        // Tops the heights up to one per task; entries already there keep their values.
        while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
            doc.m_rowColumn->m_rowHeights.append(30.0);
        doc.invalidateRows();
        // Every name holds the search text once.
        for (TLTaskInfo *task : doc.taskList())
            task->Name = QStringLiteral("Task %1 of the plan").arg(task->ID);
        grid = new GtTreeView(&scene, this, this);
        grid->resize(1000, 800);
        grid->updateSceneWidth();
        grid->updateSceneHeight();
        pane = new FindReplaceDialog(this);
        // Limits the search to the column registered under id 1. If findText finds no such title
        // it gives -1, which updateColumnsBox turns into 0, all columns.
        pane->onActivated(pane->columnsBox()->findText(RowColumnData::s_columnNames.value(1)));
    }
    // The grid was handed a pointer to scene, a member. Left to the QWidget base, the children
    // would be deleted only after the members are gone, so they go here first.
    ~BenchWindow() override { qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)); }
    TLDocument *currentDocument() const override { return const_cast<TLDocument *>(&doc); }
    GtTreeView *taskGrid() const override { return grid; }

    TLDocument doc;
    QGraphicsScene scene { 0, 0, 500, 400 };
    GtTreeView *grid = nullptr;
    FindReplaceDialog *pane = nullptr;
};

void replaceAllNames(benchmark::State &state)
{
    // Built before the timed loop, so generating the tasks is not measured.
    BenchWindow window(int(state.range(0)));
    bool there = true;
    for (auto _ : state) {
        // Back and forth, so that every turn replaces every name.
        GridSearch(&window, window.pane)
            .replaceTheAllText(there ? QStringLiteral("plan") : QStringLiteral("project"),
                there ? QStringLiteral("project") : QStringLiteral("plan"));
        // Turn 1 writes "project" over "plan", turn 2 writes "plan" back. Without the flip, later
        // turns would find nothing to replace.
        there = !there;
    }
    state.counters["undo steps"] = window.doc.m_actionManager.m_undoStack.size();
}

void replaceAllAndUndo(benchmark::State &state)
{
    BenchWindow window(int(state.range(0)));
    for (auto _ : state) {
        GridSearch(&window, window.pane).replaceTheAllText(QStringLiteral("plan"), QStringLiteral("project"));
        // Brings "plan" back, so the next turn again has a match in every name.
        window.doc.m_actionManager.undo();
        window.doc.invalidateRows();
    }
}

} // namespace

BENCHMARK(replaceAllNames)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(replaceAllAndUndo)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    // Must precede the QApplication, which picks its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
