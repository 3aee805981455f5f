// One screen of the chart, painted from projects of 1,000 to 100,000 tasks: painting
// looks only at the exposed rows and cells, so the time per screen should not grow
// with the project.
#include "chart/ganttgraphicsview.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "testsupport/tlprojectgenerator.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TLDocument *project(int tasks)
{
    static QHash<int, TLDocument *> made;
    if (TLDocument *doc = made.value(tasks))
        return doc;
    auto *doc = new TLDocument;
    TLProjectGenerator generator(7, tasks);
    generator.generate(*doc);
    // Every row as tall as the grid makes a new one, as in a saved file.
    while (doc->m_rowColumn->m_rowHeights.size() < doc->taskCount())
        doc->m_rowColumn->m_rowHeights.append(30.0);
    doc->m_autoZoom = false;
    doc->m_majorUnit = TLTaskInfo::Week;
    doc->m_minorUnit = 0;
    doc->m_unitWidth = 60;
    doc->rescheduleAll();
    made.insert(tasks, doc);
    return doc;
}

void paintScreen(benchmark::State &state)
{
    TLDocument *doc = project(int(state.range(0)));
    GanttGraphicsView chart;
    chart.resize(1200, 800);
    chart.setDocument(doc);
    chart.show();
    // The middle of the project, both ways.
    chart.verticalScrollBar()->setValue(chart.verticalScrollBar()->maximum() / 2);
    chart.horizontalScrollBar()->setValue(chart.horizontalScrollBar()->maximum() / 2);
    QImage image(chart.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["tasks"] = double(doc->taskCount());
}

} // namespace

BENCHMARK(paintScreen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
