// The Gantt PDF export of a generated project of 1,000 and 10,000 tasks: the time per
// task should stay the same, the page being sized, the table and the chart drawn in
// one pass over the tasks.
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "ganttpdfexport.h"
#include "rowcolumndata.h"
#include "tldocument.h"

#include <QTemporaryDir>

namespace {
void exportPdf(benchmark::State &state)
{
    const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources" };
    for (int id = 0; id < 8; ++id)
        RowColumnData::s_columnNames.insert(id, QLatin1String(titles[id]));
    TLDocument doc;
    doc.m_rowColumn->initColumnDataList();
    TLProjectGenerator(7, int(state.range(0))).generate(doc);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plan.pdf"));
    for (auto _ : state) {
        GanttPdfExport exporter(&doc);
        if (!exporter.exportGannt(target))
            state.SkipWithError("export failed");
    }
    state.counters["us/task"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(exportPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
