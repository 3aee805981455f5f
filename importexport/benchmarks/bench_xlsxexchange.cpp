// Export and import of an Excel workbook (.xlsx): both must grow linearly with the
// number of tasks (compare the 10,000 and 100,000 task cases per task).
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "../autotests/spreadsheetfixture.h"
#include "spreadsheet/xlsxdataengine.h"
#include "testsupport/tlprojectgenerator.h"
#include "tlzip.h"

#include <QTemporaryDir>

namespace {

// The engine writes the workbook's parts into a temporary directory, which is then zipped into one
// file. The && skips the zipping after a failed export, and the directory is removed on return, so
// repeated calls start from an empty one.
bool exportTo(TLDocument &doc, const QString &file)
{
    QTemporaryDir parts;
    XLSXDataEngine engine(&doc);
    return engine.exportData(parts.path()) && TLZip::zip(file, QDir(parts.path()));
}

void exportXlsx(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    SpreadsheetFixture::fillVocabulary();
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    SpreadsheetFixture::chooseAllColumns(doc);
    QTemporaryDir dir;
    // The project is built before this loop, so its generation stays out of the measured time.
    for (auto _ : state) {
        if (!exportTo(doc, dir.filePath(QStringLiteral("out.xlsx"))))
            state.SkipWithError("export failed");
    }
    // Counting tasks gives a rate per task: with linear cost, 100,000 tasks show about the same
    // rate as 10,000.
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(exportXlsx)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void importXlsx(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    SpreadsheetFixture::fillVocabulary();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.xlsx"));
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        SpreadsheetFixture::chooseAllColumns(doc);
        if (!exportTo(doc, path)) {
            state.SkipWithError("export failed");
            return;
        }
    }
    for (auto _ : state) {
        // A fresh document per iteration keeps imported tasks from adding up, which the exact
        // count check below relies on. Building and destroying it is part of the measured time.
        TLDocument doc;
        XLSXDataEngine engine(&doc);
        if (!engine.initExcelTitles(path) || !engine.importData(path) || doc.taskCount() != tasks)
            state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importXlsx)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

TAVLO_BENCHMARK_MAIN()
