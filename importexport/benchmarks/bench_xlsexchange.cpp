// Export and import of an Excel 97-2003 workbook: both must grow linearly with the
// number of tasks (compare the 1,000 and 10,000 task cases per task).
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "../autotests/spreadsheetfixture.h"
#include "spreadsheet/xlsdataengine.h"
#include "testsupport/tlprojectgenerator.h"

#include <QTemporaryDir>

namespace {

QString exportedProject(const QTemporaryDir &dir, int tasks)
{
    SpreadsheetFixture::fillVocabulary();
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    SpreadsheetFixture::chooseAllColumns(doc);
    const QString path = dir.filePath(QStringLiteral("project-%1.xls").arg(tasks));
    XLSDataEngine engine(&doc);
    return engine.exportData(path) ? path : QString();
}

void exportXls(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    SpreadsheetFixture::fillVocabulary();
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    SpreadsheetFixture::chooseAllColumns(doc);
    QTemporaryDir dir;
    for (auto _ : state) {
        XLSDataEngine engine(&doc);
        if (!engine.exportData(dir.filePath(QStringLiteral("out.xls"))))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(exportXls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void importXls(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = exportedProject(dir, tasks);
    if (path.isEmpty()) {
        state.SkipWithError("export failed");
        return;
    }
    for (auto _ : state) {
        TLDocument doc;
        ExcelTitles::initImportMapList(&doc);
        XLSDataEngine engine(&doc);
        if (!engine.initExcelTitles(path) || !engine.importData(path) || doc.taskCount() != tasks)
            state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importXls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

TAVLO_BENCHMARK_MAIN()
