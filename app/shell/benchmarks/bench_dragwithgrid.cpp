// A bar dragged in the chart with the task grid beside it, event by event, each event with
// the frame it leaves on screen in both views: the press, the two moves, the release (the
// edit committed with its undo step, its late dates left due) and what the event loop runs
// once it is idle afterwards. The views are not shown, so each frame is painted once, here,
// as the window paints it, and not again by an update the event loop delivers. The
// argument picks what the frames show of the late dates: 0 none, 1 a grid column of slack,
// 2 that column and the chart's critical bars. The release's frame should stay within a
// frame (16 ms) whatever the grid shows.
#include "chart/charthost.h"
#include "chart/ganttgraphicsview.h"
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "testsupport/documentfollower.h"
#include "testsupport/draggesture.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "testsupport/viewdriver.h"
#include "widgets/dialogseam.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The window's part between the two views: the grid follows the chart's rows and is
// repainted with it.
class BenchHost : public GridHost, public ChartHost
{
public:
    TLDocument *currentDocument() const override { return m_follower.follow(m_doc); }
    void edited(unsigned int changes) override
    {
        if (changes & (TLChange::Document | ViewChange::Spans)) {
            m_grid->updateSceneHeight();
            m_chart->updateSceneRect();
        }
        m_grid->viewport()->update();
    }
    void repaintGrid() override { m_grid->viewport()->update(); }
    TLDocument *m_doc = nullptr;
    GtTreeView *m_grid = nullptr;
    GanttGraphicsView *m_chart = nullptr;
    DocumentFollower m_follower { this };
};

// A chain of 10,000 tasks, its head dragged right at every step: the whole chain and the
// plan's finish move each time, and with them every task's late dates.
std::unique_ptr<TLDocument> chain() { return dragChain(10000); }

std::unique_ptr<TLDocument> generated()
{
    auto doc = std::make_unique<TLDocument>();
    TLProjectGenerator(7, 10000).generate(*doc);
    dragDayScale(*doc);
    return doc;
}

// The slack column shown second, after the task names, so that it is in view.
void showSlackColumn(TLDocument &doc)
{
    RowColumnData *columns = doc.m_rowColumn;
    for (int pos = 0; pos < columns->m_colDataList.size(); ++pos) {
        RowColumnData::ColumnData *entry = columns->m_colDataList.at(pos);
        if (GridCellText::kindOfTitle(&doc, entry->Key) == GridColumnKind::LateSlack) {
            entry->IsHide = false;
            columns->m_colDataList.move(pos, 2);
            return;
        }
    }
}

void dragEvents(benchmark::State &state, TLDocument *doc, TLTaskInfo *task, bool pushing)
{
    const int shows = int(state.range(0));
    if (shows >= 1)
        showSlackColumn(*doc);
    doc->m_showCritical = shows >= 2;
    BenchHost host;
    host.m_doc = doc;
    QGraphicsScene scene(0, 0, 500, 400);
    GtTreeView grid(&scene, &host);
    GanttGraphicsView chart;
    host.m_grid = &grid;
    host.m_chart = &chart;
    grid.resize(700, 800);
    grid.updateSceneWidth();
    grid.updateSceneHeight();
    chart.resize(1200, 800);
    chart.setHost(&host);
    chart.setDocument(doc);
    chart.updateGtGraphicsView();
    // As the window leaves the bars once it has been idle after opening.
    doc->settleFirstWidths();
    if (shows >= 1 && grid.columnKind(1) != GridColumnKind::LateSlack
        && grid.columnKind(2) != GridColumnKind::LateSlack) {
        state.SkipWithError("the slack column is not in view");
        return;
    }
    QWidget *vp = chart.viewport();
    QImage image(vp->size(), QImage::Format_ARGB32_Premultiplied);
    QImage gridImage(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    DragGestureTimes times;
    int direction = 1;
    QElapsedTimer t;
    auto render = [&] {
        vp->render(&image);
        grid.viewport()->render(&gridImage);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::DoNotOptimize(gridImage.constBits());
    };
    auto frame = [&](double *sum) {
        render();
        *sum += t.nsecsElapsed() / 1e6;
    };
    for (auto _ : state) {
        state.PauseTiming();
        // The bar in view in the chart and its row in the grid, then pressed in its body.
        const int row = doc->getRowByTaskID(task->ID);
        chart.verticalScrollBar()->setValue(int(doc->getRowYByRow(row, false)) - 300);
        chart.horizontalScrollBar()->setValue(int(task->BarBegin.x()) - 300);
        grid.verticalScrollBar()->setValue(chart.vScrollValue());
        const QPoint from(int(task->BarBegin.x() + task->CountWidth / 2) - chart.hScrollValue(),
            int(task->BarBegin.y()) + 8 - chart.vScrollValue());
        render();
        state.ResumeTiming();

        timeDragGesture(vp, from, direction * 60, t, frame, times);

        state.PauseTiming();
        if (doc->lateDatesDue())
            state.SkipWithError("the idle pass left late dates due");
        ActionManager::emptyActionStack(doc->m_actionManager.m_undoStack);
        if (!pushing)
            direction = -direction;
        state.ResumeTiming();
    }
    times.report(state);
    chart.setHost(nullptr);
}

void dragChainHeadWithGrid(benchmark::State &state)
{
    std::unique_ptr<TLDocument> doc = chain();
    dragEvents(state, doc.get(), doc->taskList().first(), true);
}

void dragGeneratedWithGrid(benchmark::State &state)
{
    std::unique_ptr<TLDocument> doc = generated();
    dragEvents(state, doc.get(), middleTask(doc.get()), false);
}

} // namespace

BENCHMARK(dragChainHeadWithGrid)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(dragGeneratedWithGrid)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
