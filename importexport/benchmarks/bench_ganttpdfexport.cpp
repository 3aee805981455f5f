// The Gantt PDF export of generated projects of 1,000, 10,000 and 100,000 tasks. The
// per-task counters must stay level from size to size.
//
// cairo keeps every drawing command of a page until the page is written (some 6 KB a
// task here), so the first export of a size touches that much fresh memory, and page
// faults are costly on some machines. Each size therefore makes one export before
// the timed ones and reports it apart ("firstUsPerTask"); measured together, a size
// timed in one iteration would carry that cost alone and look super-linear beside a
// size whose many iterations reuse the pages.
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "wordpdf/ganttpdfexport.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool exportOnce(TLDocument &doc, const QString &target)
{
    GanttPdfExport exporter(&doc);
    return exporter.exportGannt(target);
}

void exportPdf(benchmark::State &state)
{
    const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources" };
    for (int id = 0; id < 8; ++id)
        RowColumnData::s_columnNames.insert(id, QLatin1String(titles[id]));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plan.pdf"));
    // Fonts are found and loaded once per process: not a cost of any one size.
    static const bool primed = [&target] {
        TLDocument small;
        small.m_rowColumn->initColumnDataList();
        TLProjectGenerator(7, 10).generate(small);
        return exportOnce(small, target);
    }();
    benchmark::DoNotOptimize(primed);

    const int tasks = int(state.range(0));
    TLDocument doc;
    doc.m_rowColumn->initColumnDataList();
    TLProjectGenerator(7, tasks).generate(doc);
    double began = BenchSupport::cpuSecs();
    if (!exportOnce(doc, target))
        state.SkipWithError("export failed");
    const double firstSecs = BenchSupport::cpuSecs() - began;

    double secs = 0.0;
    for (auto _ : state) {
        began = BenchSupport::cpuSecs();
        if (!exportOnce(doc, target))
            state.SkipWithError("export failed");
        secs += BenchSupport::cpuSecs() - began;
    }
    state.counters["usPerTask"] = secs * 1e6 / double(state.iterations()) / tasks;
    state.counters["firstUsPerTask"] = firstSecs * 1e6 / tasks;
    state.counters["pdfBytesPerTask"] = double(QFileInfo(target).size()) / tasks;
    state.SetItemsProcessed(state.iterations() * tasks);
}

} // namespace

BENCHMARK(exportPdf)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
