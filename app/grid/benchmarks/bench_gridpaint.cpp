// Painting one screen of the task grid: the cost must follow the rows on screen, not the
// size of the project, at the top and after scrolling to the last row.
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"

#include "model/rowcolumndata.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

class BenchHost : public GridHost
{
public:
    // The document is borrowed, not owned. It is null until Project sets it, and a grid whose host
    // returns null paints nothing.
    TLDocument *currentDocument() const override { return m_doc; }
    TLDocument *m_doc = nullptr;
};

struct Project
{
    explicit Project(int tasks, bool allColumns = false)
    {
        TLProjectGenerator(42, tasks).generate(doc);
        // Every column shown: money and work cells of summaries look below them.
        for (RowColumnData::ColumnData *entry : qAsConst(doc.m_rowColumn->m_colDataList))
            entry->IsHide = entry->IsHide && !allColumns;
        // Gives every task a row height, adding 30.0 for each one still missing, before the rows
        // are invalidated and the grid measures them.
        while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
            doc.m_rowColumn->m_rowHeights.append(30.0);
        doc.invalidateRows();
        // Set before the grid is made, so that whatever the grid asks of its host already meets
        // the filled document.
        host.m_doc = &doc;
        grid = std::make_unique<GtTreeView>(&scene, &host);
        // The height stays at 800 for every project size, so the number of rows on screen does not
        // grow with the task count. The 4000 width makes room for the columns that are no longer
        // hidden.
        grid->resize(allColumns ? 4000 : 1000, 800);
        grid->updateSceneWidth();
        grid->updateSceneHeight();
    }
    TLDocument doc;
    BenchHost host;
    QGraphicsScene scene { 0, 0, 500, 400 };
    // Declared last so that it is destroyed first: the grid holds pointers to the scene and the
    // host, and the host one to the document.
    std::unique_ptr<GtTreeView> grid;
};

void paintScreen(benchmark::State &state, bool atEnd, bool allColumns = false)
{
    Project project(int(state.range(0)), allColumns);
    GtTreeView &grid = *project.grid;
    // Scrolling happens before the timed loop, so paintEnd measures painting alone;
    // scrollToEndAndPaint times both.
    if (atEnd)
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // The painter ends with each iteration, so the image is free again when the next one fills
        // it.
        QPainter painter(&image);
        grid.drawTreeView(painter, true, grid.viewport()->rect());
    }
    // Reports the scroll position beside the time, which shows whether the run really painted away
    // from the top.
    state.counters["scroll"] = grid.vScroll();
}

void paintTop(benchmark::State &state) { paintScreen(state, false); }
void paintEnd(benchmark::State &state) { paintScreen(state, true); }
void paintTopAllColumns(benchmark::State &state) { paintScreen(state, false, true); }

// Scrolling to the end and painting there, as one step: no walk over all rows.
void scrollToEndAndPaint(benchmark::State &state)
{
    Project project(int(state.range(0)));
    GtTreeView &grid = *project.grid;
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    bool end = false;
    for (auto _ : state) {
        // Alternates between the end and the top, because setting a scroll bar to the value it
        // already has does nothing. Half the iterations therefore paint the first rows.
        end = !end;
        grid.verticalScrollBar()->setValue(end ? grid.verticalScrollBar()->maximum() : 0);
        QPainter painter(&image);
        grid.drawTreeView(painter, true, grid.viewport()->rect());
    }
}

} // namespace

// The second project is 100 times the first; times that stay close show that the cost follows the
// screen.
BENCHMARK(paintTop)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(paintEnd)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(paintTopAllColumns)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(scrollToEndAndPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    // Must come before QApplication, whose constructor picks the platform plugin; offscreen lets
    // the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
